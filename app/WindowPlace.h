#pragma once

class QWidget;

// The main window's size and place from one session to the next (QSettings).
// Puts the window where it was last left, at that size, where the whole frame lies on a screen
// of the present set-up; elsewhere it keeps the place it was fitted to. Call before showing.
void RestoreWindowPlace(QWidget& window);
// Keeps the window's size and place, its frame and whether it was maximised.
void RememberWindowPlace(const QWidget& window);
