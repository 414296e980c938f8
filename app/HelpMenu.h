#pragma once

#include <QString>

class QMainWindow;
class QMenu;

// Adds the Help menu: Quick Guide (F1), About ARVEN, About Qt.
QMenu* CreateHelpMenu(QMainWindow& window);

// The text of About ARVEN: version, what the program computes, licence and Qt version.
QString AboutText();
