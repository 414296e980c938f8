#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class Panel;
class QWidget;

// What assistive tools (screen readers) learn about a drawn area, computed when they ask: a
// role, a name, a description of what the area shows and, for an area that sets a number,
// the number with its range.
struct AccessibleArea {
    QAccessible::Role role = QAccessible::Graphic;
    std::function<QString()> name;
    std::function<QString()> description;
    std::function<double()> value; // empty: the area has no value
    double minimum = 0;
    double maximum = 0;
};

// Installs the interfaces of the program's own widgets: a panel with a caption reads as that
// text (a result panel announces each new caption), a described area as its description.
// Every panel calls it when made, so no panel is ever asked about without it.
void InstallAccessibleInterfaces();

// Describes a panel that shows a drawn area to assistive tools, for as long as it lives.
void DescribeArea(Panel* area, AccessibleArea description);

// Tells assistive tools which described areas now show something else: their description
// (and value) changed since the last call.
void AnnounceAreaChanges();

// Tells assistive tools that the widget's name changed (a result panel's new caption).
void AnnounceNameChange(QWidget* widget);

// Tests see every event the program sends to assistive tools here (the platform drops them
// while no tool listens). An empty function stops it.
void ObserveAccessibleEvents(std::function<void(QAccessibleEvent*)> observer);
