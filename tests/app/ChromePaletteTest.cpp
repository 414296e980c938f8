/*
 * Starts the main window under a desktop theme whose general palette is dark while its menu
 * palettes are light, and checks that the menu bar, the status bar and the menus all take the dark
 * one while the client area keeps the button-face colour. The palettes belong to the whole
 * application, so a scoped object sets them and puts them back at the end of each pass of the
 * loop.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "platform/Colors.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

QPalette Plain(QColor window, QColor text)
{
    QPalette palette(window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    return palette;
}

// The desktop's palettes as a theme gives them, put back after the test.
struct DesktopPalettes {
    DesktopPalettes(const QPalette& general, const QPalette& menus)
    {
        QApplication::setPalette(general);
        QApplication::setPalette(menus, "QMenu");
        QApplication::setPalette(menus, "QMenuBar");
    }
    ~DesktopPalettes()
    {
        QApplication::setPalette(QPalette(), "QMenu");
        QApplication::setPalette(QPalette(), "QMenuBar");
        QApplication::setPalette(m_before);
    }
    // Initialised before the constructor's body runs, so it holds the palette from before the
    // first setPalette.
    QPalette m_before = QApplication::palette();
};

} // namespace

TEST(ChromePalette, MenusAndTheStatusBarShareTheDesktopsPaletteTheClientKeepsItsColours)
{
    const QPalette dark = Plain(QColor(30, 30, 30), Qt::white);
    const QPalette light = Plain(QColor(240, 240, 240), Qt::black);
    for (const bool atStart : { true, false }) {
        SCOPED_TRACE(atStart ? "a dark desktop at the start" : "the desktop turns dark");
        // Declared before the form and so destroyed after it: the window is gone when the palettes
        // change back.
        std::unique_ptr<DesktopPalettes> desktop;
        if (atStart)
            desktop = std::make_unique<DesktopPalettes>(dark, light);
        auto form = StartMainWindow();
        if (!atStart)
            desktop = std::make_unique<DesktopPalettes>(dark, light);
        // Lets a palette change made after the start reach the widgets before their colours are
        // read.
        QCoreApplication::processEvents();
        std::vector<const QWidget*> chrome { form->menuBar(), form->statusBar() };
        for (const QMenu* menu : form->findChildren<QMenu*>())
            chrome.push_back(menu);
        for (const QWidget* widget : chrome) {
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_EQ(widget->palette().color(QPalette::Window), dark.color(QPalette::Window));
            EXPECT_EQ(widget->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
        }
        EXPECT_EQ(form->clientArea()->palette().color(QPalette::Window), ButtonFaceColor());
    }
}
