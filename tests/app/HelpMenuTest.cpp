/*
 * Checks the Help menu, the quick guide and the about boxes on a freshly started main window, and
 * the desktop identity on the application object. The menu tests find actions by object name and
 * trigger them, or send keys to the window, then look at the guide that hangs below the form or at
 * the modal box that opened. The guide's text is compared with the live menus, so a new menu
 * command needs a mention there. The version test borrows the process-wide application identity
 * and puts it back before it checks anything.
 */
#include "TestSupport.h"

#include "app/AppIdentity.h"
#include "app/HelpMenu.h"
#include "app/QuickGuide.h"
#include "app/Sdimain.h"
#include "cli/ApplicationIdentity.h"

#include "ArvenVersion.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Searches the whole object tree by object name, so it does not depend on the shown text. The
// result is null when no action has the name, and the callers use it at once.
QAction* FindAction(TForm1& form, const char* name)
{
    return form.findChild<QAction*>(QLatin1String(name));
}

} // namespace

TEST(HelpMenu, IsTheLastMenuWithGuideAndAboutBoxes)
{
    auto form = StartMainWindow();
    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    // A plain action in the menu bar would give null here; only an entry with a drop-down has a
    // menu.
    QMenu* help = menus.last()->menu();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title(), QStringLiteral("&Help"));

    QStringList texts;
    for (QAction* action : help->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts,
        QStringList({ QStringLiteral("&Quick Guide"), QStringLiteral("&About ARVEN"),
            QStringLiteral("About Q&t") }));
    EXPECT_EQ(FindAction(*form, "QuickGuide1")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(HelpMenu, F1OpensOneQuickGuideBesideTheWindow)
{
    auto form = StartMainWindow();
    QTest::keyClick(form.get(), Qt::Key_F1);
    auto* guide = form->findChild<TQuickGuide*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal());
    // The guide is found as a child of the form and still has to be a window of its own, not a
    // widget drawn inside the form.
    EXPECT_TRUE(guide->isWindow());

    // The guide comes from the program's resources and explains every input and result.
    const QString text = guide->Text->toPlainText();
    // Screen readers announce this name, which is set apart from the text the browser shows.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(guide->Text)->text(QAccessible::Name), "Quick Guide");
    for (const char* term : { "Horizontal", "Vertical", "Distance", "Asymmetry", "Frequency",
             "Duration", "Coupling", "Lifting Index", "Action Limit", "Maximum Permissible Limit",
             "Model - 1991", "25 to 63 cm", "0 to 135 degrees" })
        EXPECT_TRUE(text.contains(QLatin1String(term))) << term;

    // A second request brings back the same window, even after it was closed.
    guide->close();
    // The pointer from the first request is used again, so closing may only hide the guide, not
    // delete it.
    FindAction(*form, "QuickGuide1")->trigger();
    EXPECT_EQ(form->findChildren<TQuickGuide*>().size(), 1);
    EXPECT_TRUE(guide->isVisible());
}

// Every item of every menu is named in the guide, as the menu shows it, and so is every code a
// finding can have.
TEST(HelpMenu, TheGuideNamesEveryCommandAndEveryFindingsCode)
{
    auto form = StartMainWindow();
    const QString text = ShowQuickGuide(*form)->Text->toPlainText();
    // The search is recursive, so submenus are visited as menus of their own; the entry that opens
    // one is therefore skipped below.
    for (QMenu* menu : form->menuBar()->findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu()
                || (action->isCheckable() && action->actionGroup()))
                continue; // the languages are listed by their own names
            // QAction::text returns a copy, so stripping it leaves the menu alone. The guide has
            // names without mnemonic marks or dots: "&Quick Guide" is looked up as "Quick Guide".
            QString name = action->text().remove(QLatin1Char('&'));
            name.remove(QStringLiteral("..."));
            if (name.startsWith(QStringLiteral("About")) || name == QStringLiteral("Clear Menu"))
                continue;
            EXPECT_TRUE(text.contains(name)) << name.toStdString();
        }
    }
    // This list is kept by hand, unlike the menu names above: a new findings code is covered only
    // once it is added here.
    for (const char* code : { "H_BELOW_MIN", "H_ABOVE_MAX", "V_BELOW_FLOOR", "V_ABOVE_MAX",
             "D_BELOW_MIN", "D_ABOVE_MAX", "D_ENDS_MISMATCH", "A_NEGATIVE", "A_ABOVE_MAX",
             "F_AT_MAX", "FM_ZERO", "LIMIT_ZERO", "LOAD_NEGATIVE", "LI_ABOVE_1", "LI_ABOVE_3",
             "LOAD_ABOVE_AL", "LOAD_ABOVE_MPL" })
        EXPECT_TRUE(text.contains(QLatin1String(code))) << code;
    for (const char* key : { "Ctrl+Shift+Tab", "Ctrl+Z", "Ctrl+Shift+C", "F9", "Home and End" })
        EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
}

// Found by the monkey: F1 after F9 showed the Task Check window in place of the guide.
TEST(HelpMenu, F1AfterTheTaskCheckOpensTheGuide)
{
    auto form = StartMainWindow();
    QTest::keyClick(form.get(), Qt::Key_F9);
    // Both keys go to the main window itself, not to whichever widget has the focus, so this
    // checks what the window does with F1 once F9 has been handled.
    QTest::keyClick(form.get(), Qt::Key_F1);
    QWidget* guide = form->findChild<QWidget*>(QStringLiteral("QuickGuide"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
}

TEST(HelpMenu, AboutShowsTheVersionLicenceAndQt)
{
    // The program's own identity, as main sets it: the version comes from the build.
    const QString organization = QCoreApplication::organizationName();
    // These names belong to the whole process, and a default QSettings finds its place by them, so
    // they are restored as soon as the text has been built.
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    SetApplicationIdentity();
    const QString about = AboutText();
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);

    EXPECT_TRUE(about.contains(QLatin1String("ARVEN " ARVEN_VERSION)));
    EXPECT_TRUE(about.contains(QLatin1String(qVersion())));
    EXPECT_TRUE(about.contains(QLatin1String("GNU General Public License, version 3 or later")));
    EXPECT_TRUE(about.contains(QLatin1String("does not replace")));
}

TEST(HelpMenu, AboutBoxesOpenFromTheMenu)
{
    auto form = StartMainWindow();
    struct Case {
        const char* action;
        QString title;
        QString text; // empty: not checked
    };
    for (const Case& c : { Case { "About1", QStringLiteral("About ARVEN"), AboutText() },
             Case { "AboutQt1", QStringLiteral("About Qt"), QString() } }) {
        SCOPED_TRACE(c.action);
        QString shownTitle, shownText;
        // The answer is set up before the trigger, because the lambda fills both strings by
        // reference and they are read as soon as the trigger returns.
        AnswerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Inside the lambda a failed ASSERT leaves only the lambda, not the test.
            ASSERT_NE(box, nullptr);
            shownTitle = box->windowTitle();
            shownText = box->text();
            box->close();
        });
        FindAction(*form, c.action)->trigger();
        EXPECT_EQ(shownTitle, c.title);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(shownText, c.text);
        }
    }
}

TEST(AppIdentity, TiesTheProgramToItsDesktopFileAndIcon)
{
    InstallDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.arven.Arven"));
    const QIcon icon = QApplication::windowIcon();
    QList<QSize> sizes = icon.availableSizes();
    // The sizes are sorted by width first, so the comparison does not depend on the order in which
    // the icon lists them.
    std::sort(sizes.begin(), sizes.end(),
        [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes,
        QList<QSize>({ { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 }, { 64, 64 } }));
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());

    // The icon belongs to the frame: the client area keeps its size.
    auto form = StartMainWindow();
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->clientArea()->size(), QSize(732, 508));
}
