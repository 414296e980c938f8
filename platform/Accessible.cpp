#include "Accessible.h"

#include "Panel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace {

struct Described {
    QPointer<Panel> widget;
    AccessibleArea area;
    QString announced;
    double announcedValue = 0;
};

std::function<void(QAccessibleEvent*)>& Observer()
{
    static std::function<void(QAccessibleEvent*)> observer;
    return observer;
}

void Send(QAccessibleEvent& event)
{
    if (Observer())
        Observer()(&event);
    QAccessible::updateAccessibility(&event);
}

std::vector<Described>& DescribedAreas()
{
    static std::vector<Described> areas;
    return areas;
}

const Described* FindDescribed(const QObject* object)
{
    for (const Described& d : DescribedAreas())
        if (d.widget == object)
            return &d;
    return nullptr;
}

// A panel reads as its caption; one without a caption is a plain pane. A described panel
// reads as its description says, asked afresh each time, so it never matters whether the
// interface was made before the description was given.
class PanelInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PanelInterface(Panel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        if (const Described* d = described())
            return d->area.role;
        return panel()->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        const Described* d = described();
        if (d && t == QAccessible::Name && d->area.name)
            return d->area.name();
        if (d && t == QAccessible::Description && d->area.description)
            return d->area.description();
        if (!d && t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return panel()->caption();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const Described* d = described();
        if (type == QAccessible::ValueInterface && d && d->area.value)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override
    {
        const Described* d = described();
        return d && d->area.value ? QVariant(d->area.value()) : QVariant();
    }
    // The value is set through the area's own keys, which store it as the mouse does.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override
    {
        const Described* d = described();
        return d ? QVariant(d->area.maximum) : QVariant();
    }
    QVariant minimumValue() const override
    {
        const Described* d = described();
        return d ? QVariant(d->area.minimum) : QVariant();
    }
    QVariant minimumStepSize() const override { return QVariant(); }

private:
    Panel* panel() const { return static_cast<Panel*>(widget()); }
    const Described* described() const { return FindDescribed(object()); }
};

// A combo box reads as its label (or its own accessible name), its value as the text it shows.
// Qt's own interface on Linux names a combo box by its current text, so a field would be
// renamed "<= 2" the moment it shows a value. An unnamed combo box keeps that behaviour.
class ComboInterface : public QAccessibleWidget {
public:
    explicit ComboInterface(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString shown = combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        if (t == QAccessible::Value)
            return shown;
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? shown : own;
    }

    // The list of items, and the field where one can be typed, as Qt's own interface has them.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object() == combo()->view())
            return 0;
        if (child && combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ProgramInterfaces(const QString&, QObject* object)
{
    if (auto* panel = dynamic_cast<Panel*>(object))
        return new PanelInterface(panel);
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return new ComboInterface(combo);
    // A tool window made of a plain widget is a window, not a filler inside one.
    if (object && object->metaObject() == &QWidget::staticMetaObject
        && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ProgramInterfaces);
}

void DescribeArea(Panel* area, AccessibleArea description)
{
    std::vector<Described>& areas = DescribedAreas();
    std::erase_if(areas, [area](const Described& d) { return !d.widget || d.widget == area; });
    areas.push_back({ area, std::move(description), {}, 0 });
}

void AnnounceAreaChanges()
{
    for (Described& d : DescribedAreas()) {
        if (!d.widget)
            continue;
        const QString now = d.area.description ? d.area.description() : QString();
        if (now != d.announced) {
            d.announced = now;
            QAccessibleEvent event(d.widget.data(), QAccessible::DescriptionChanged);
            Send(event);
        }
        if (d.area.value && d.area.value() != d.announcedValue) {
            d.announcedValue = d.area.value();
            QAccessibleValueChangeEvent event(d.widget.data(), d.announcedValue);
            Send(event);
        }
    }
}

void AnnounceNameChange(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    Send(event);
}

void ObserveAccessibleEvents(std::function<void(QAccessibleEvent*)> observer)
{
    Observer() = std::move(observer);
}
