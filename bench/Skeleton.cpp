// The yardstick of the start-up: a bare Qt window with the program's skeleton (a menu bar, four
// tabs, seven framed areas with their title strips, each area filled), ended at its first
// painted frame.
#include "FirstFrame.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QVBoxLayout>

#include <vector>

namespace {

// Fills itself with one plain colour, the least an area can paint and still count as painted.
class Area : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The temporary painter lasts until the end of the statement, so painting is finished before
    // the handler returns.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), palette().button()); }
};

} // namespace

int main(int argc, char* argv[])
{
    // Before QApplication, which picks its platform when constructed; a value already set wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* text : { "&Print...", "Print Pre&view...", "&Export PDF...", "&Quit" })
        file->addAction(QString::fromLatin1(text));
    auto* client = new QWidget;
    window.setCentralWidget(client);
    auto* tabs = new QTabBar(client);
    for (const char* text : { "Dialog View", "Graphic View", "Composite Summary", "Energy" })
        tabs->addTab(QString::fromLatin1(text));
    tabs->setCurrentIndex(1);
    tabs->setGeometry(0, 0, 732, 26);

    // The Graphic View's grid at the first client size (732 x 508).
    const int w = 208;
    const int h = 240;
    // Three columns of two areas start at x = 1, 209 and 417, below the 26-pixel tab bar. The last
    // area fills what is left: from x = 625, 732 - 624 - 1 = 107 wide and as high as both rows,
    // 480.
    const QRect places[] = { { 1, 27, w, h }, { 1, 27 + h, w, h }, { w + 1, 27, w, h },
        { w + 1, 27 + h, w, h }, { 2 * w + 1, 27, w, h }, { 2 * w + 1, 27 + h, w, h },
        { 3 * w + 1, 27, 732 - 3 * w - 1, 2 * h } };
    // Matched to the places by index; the null entry leaves the tall last area without a title
    // strip.
    const char* titles[] = { "Horizontal Factor", "Distance Factor", "Vertical Factor",
        "Load & Tabular Factors", "Summary of Factors", "Asymmetry Factor", nullptr };
    std::vector<QWidget*> areas;
    for (int i = 0; i < 7; ++i) {
        auto* frame = new QFrame(client);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(2);
        frame->setGeometry(places[i]);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(3, 3, 3, 3);
        column->setSpacing(0);
        if (titles[i]) {
            auto* title = new QLabel(QString::fromLatin1(titles[i]), frame);
            title->setAlignment(Qt::AlignCenter);
            title->setFixedHeight(24);
            column->addWidget(title);
        }
        auto* area = new Area(frame);
        // The stretch gives the area all the height that the fixed title leaves.
        column->addWidget(area, 1);
        areas.push_back(area);
    }
    // Made before the window is shown, so that the first paint cannot be missed, and kept in scope
    // until exec returns.
    const ExitAfterFirstPaint exit(areas);
    // The menu bar takes its height from the window, so it is added to leave 508 for the client
    // area. It is asked only now that the menu has its entries.
    window.resize(732, 508 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
