/*
 * Adds the origin and destination command to the main window, with a status bar label that sums up
 * the computed ends. createEnds builds both and subscribes the label to the document's signals,
 * and showEndsStatus then takes its text afresh from the document at each signal. The window
 * behind the command is made when EndsWindow is first called and kept for later calls.
 */
#include "Sdimain.h"

#include "OriginDestinationWindow.h"
#include "TaskStatus.h"

#include <QAction>
#include <QTabBar>
#include <QLabel>

void TForm1::createEnds()
{
    OriginDestination1 = new QAction(tr("&Origin and Destination..."), this);
    OriginDestination1->setObjectName(QStringLiteral("OriginDestination1"));
    OriginDestination1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(OriginDestination1, &QAction::triggered, this, &TForm1::OriginDestination1Click);

    EndsStatus = new QLabel(TaskStatus);
    EndsStatus->setObjectName(QStringLiteral("EndsStatus"));
    EndsStatus->setTextFormat(Qt::PlainText);
    TaskStatus->addPermanentWidget(EndsStatus);
    // Hidden until a signal brings a text; showEndsStatus hides it again whenever the text is
    // empty.
    EndsStatus->hide();
    TaskStatus->followEnds(Document);
    Document.ResultsChanged.connect([this] { showEndsStatus(); });
    Document.Replaced.connect([this] { showEndsStatus(); });
    Document.Changed.connect([this] { showEndsStatus(); });
}

void TForm1::showEndsStatus()
{
    const QString text = EndsStatusText(Document.computedEnds(), Document.viewsShow());
    EndsStatus->setText(text);
    EndsStatus->setAccessibleName(text);
    EndsStatus->setVisible(!text.isEmpty());
}

OriginDestinationWindow& TForm1::EndsWindow()
{
    if (!EndsWin) {
        EndsWin = new OriginDestinationWindow(Document, linkForToolWindow(), this);
        EndsWin->addAction(Exit1);
    }
    return *EndsWin;
}

void TForm1::OriginDestination1Click() { EndsWindow().ShowBesideMainWindow(); }
