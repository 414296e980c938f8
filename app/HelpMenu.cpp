#include "HelpMenu.h"

#include "QuickGuide.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

QMenu* CreateHelpMenu(QMainWindow& window)
{
    QMenu* help = window.menuBar()->addMenu(QObject::tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));

    QAction* guide = help->addAction(QObject::tr("&Quick Guide"));
    guide->setObjectName(QStringLiteral("QuickGuide1"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    QObject::connect(guide, &QAction::triggered, &window, [&window] { ShowQuickGuide(window); });

    help->addSeparator();
    QAction* about = help->addAction(QObject::tr("&About ARVEN"));
    about->setObjectName(QStringLiteral("About1"));
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, &window,
        [&window] { QMessageBox::about(&window, QObject::tr("About ARVEN"), AboutText()); });

    QAction* aboutQt = help->addAction(QObject::tr("About &Qt"));
    aboutQt->setObjectName(QStringLiteral("AboutQt1"));
    aboutQt->setMenuRole(QAction::AboutQtRole);
    QObject::connect(aboutQt, &QAction::triggered, qApp, &QApplication::aboutQt);
    return help;
}

QString AboutText()
{
    const QString version = QCoreApplication::applicationVersion();
    return QObject::tr(
        "<h3>ARVEN %1</h3>"
        "<p>A calculator for the ergonomic assessment of a manual lifting task. For the 1991 "
        "revised lifting equation it computes the Recommended Weight Limit (RWL) and the Lifting "
        "Index (LI = load / RWL); for the 1981 lifting guideline the Action Limit (AL) and the "
        "Maximum Permissible Limit (MPL = 3 &times; AL), each with the multipliers it is made "
        "of.</p>"
        "<p>ARVEN supports professional judgement; it does not replace it. Its results are only "
        "as sound as the measurements entered, and they mean something only for tasks within "
        "the equations' limits (Help &gt; Quick Guide).</p>"
        "<p>Licence: GNU General Public License, version 3 or later. ARVEN comes with "
        "absolutely no warranty.</p>"
        "<p>Qt version %2 (built with %3).</p>")
        .arg(version.toHtmlEscaped(), QString::fromLatin1(qVersion()),
            QStringLiteral(QT_VERSION_STR));
}
