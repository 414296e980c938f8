/*
 * Builds the Help actions for a window and the text of its About box. The actions are children of
 * the window and are handed back to the caller, which has to place them in a menu.
 */
#include "HelpMenu.h"

#include "QuickGuide.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

HelpActions CreateHelpActions(QWidget& window)
{
    HelpActions help;
    help.QuickGuide1 = new QAction(QCoreApplication::translate("HelpMenu", "&Quick Guide"), &window);
    help.QuickGuide1->setObjectName(QStringLiteral("QuickGuide1"));
    help.QuickGuide1->setShortcut(QKeySequence(Qt::Key_F1));
    // The window is also the connection's context object, so the lambda and the reference it
    // captures are dropped when the window is destroyed.
    QObject::connect(
        help.QuickGuide1, &QAction::triggered, &window, [&window] { ShowQuickGuide(window); });

    help.About1 = new QAction(QCoreApplication::translate("HelpMenu", "&About ARVEN"), &window);
    help.About1->setObjectName(QStringLiteral("About1"));
    // On macOS the role lets Qt move the action into the application menu.
    help.About1->setMenuRole(QAction::AboutRole);
    // AboutText() runs at each opening, so the text follows the language then in force.
    QObject::connect(help.About1, &QAction::triggered, &window,
        [&window] { QMessageBox::about(&window, QCoreApplication::translate("HelpMenu", "About ARVEN"), AboutText()); });

    help.AboutQt1 = new QAction(QCoreApplication::translate("HelpMenu", "About Q&t"), &window);
    help.AboutQt1->setObjectName(QStringLiteral("AboutQt1"));
    help.AboutQt1->setMenuRole(QAction::AboutQtRole);
    QObject::connect(help.AboutQt1, &QAction::triggered, qApp, &QApplication::aboutQt);
    return help;
}

QString AboutText()
{
    const QString version = QCoreApplication::applicationVersion();
    // The text is HTML, hence the escaped version. %2 is the Qt library loaded at run time and %3
    // the one compiled against; the two can differ.
    return QCoreApplication::translate("HelpMenu", 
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
