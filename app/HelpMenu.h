#pragma once

#include <QString>

class QAction;
class QWidget;

// The Help menu's commands for a window: Quick Guide (F1), About ARVEN, About Qt.
struct HelpActions {
    QAction* QuickGuide1 = nullptr;
    QAction* About1 = nullptr;
    QAction* AboutQt1 = nullptr;
};
HelpActions CreateHelpActions(QWidget& window);

// The text of About ARVEN: version, what the program computes, licence and Qt version.
QString AboutText();
