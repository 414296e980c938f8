#pragma once

#include <QIcon>
#include <QString>

// The program's reverse-DNS id: the name of its desktop file, icon and AppStream data.
QString ApplicationId();

// The window icon, in every size the program ships, from its resources (PNG, so no image
// plugin is needed to show it).
QIcon ApplicationIcon();

// Ties the running program to its desktop file (the window manager matches the window with its
// menu entry) and gives every window the icon. Call once the application object exists.
void InstallDesktopIdentity();
