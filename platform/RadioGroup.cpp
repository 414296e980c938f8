#include "RadioGroup.h"

#include "GroupFrame.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>

#include <algorithm>

void TabLandsOnCheckedButton(QButtonGroup* group)
{
    // Only the checked button takes the focus by Tab; the arrow keys still move through all of
    // them, as they do in an exclusive group whatever the focus policy.
    const auto update = [group] {
        QAbstractButton* checked = group->checkedButton();
        for (QAbstractButton* button : group->buttons())
            button->setFocusPolicy(!checked || button == checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, update);
    update();
}

RadioGroup::RadioGroup(
    const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
    , m_columns(std::max(1, columns))
{
    UseClassicGroupFrame(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        m_group->addButton(button, i);
        m_buttons.push_back(button);
        // Mouse, Space and the arrow keys all press before they click.
        connect(button, &QAbstractButton::pressed, this, [this] { m_indexAtPress = itemIndex(); });
    }
    TabLandsOnCheckedButton(m_group);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        // A click on the item already selected changes nothing and raises no click event.
        if (id != m_indexAtPress && onClick)
            onClick();
    });
    // Items are named after the group ("rgTypeItem0"), so tests and focus chains find them.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        for (int i = 0; i < count(); ++i)
            m_buttons[size_t(i)]->setObjectName(name + QStringLiteral("Item") + QString::number(i));
    });
    arrangeButtons();
}

int RadioGroup::itemIndex() const { return m_group->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < count()) {
        m_buttons[size_t(index)]->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last button; lift that for a moment.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? m_buttons[size_t(index)] : nullptr;
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeButtons();
}

// Items fill the area below the caption in columns, each an equal share of it, as the form
// library arranges them; the font decides the caption height.
void RadioGroup::arrangeButtons()
{
    if (m_buttons.empty())
        return;
    const int perColumn = (count() + m_columns - 1) / m_columns;
    const int textHeight = QFontMetrics(font()).height();
    const int itemsHeight = std::max(0, height() - textHeight - 5);
    const int itemWidth = std::max(0, (width() - 10) / m_columns);
    const int itemHeight = itemsHeight / perColumn;
    const int topMargin = textHeight + 1 + (itemsHeight % perColumn) / 2;
    for (int i = 0; i < count(); ++i)
        m_buttons[size_t(i)]->setGeometry((i / perColumn) * itemWidth + 8,
            (i % perColumn) * itemHeight + topMargin, itemWidth, itemHeight);
}
