#include "RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>

#include <algorithm>

RadioGroup::RadioGroup(
    const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
    , m_columns(std::max(1, columns))
{
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        m_group->addButton(button, i);
        m_buttons.push_back(button);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int) {
        if (onClick)
            onClick();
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

// Items fill the columns top to bottom inside the box, each column an equal share of the width
// less a margin, as the form library places them. The style decides where the caption ends.
void RadioGroup::arrangeButtons()
{
    if (m_buttons.empty())
        return;
    const QRect inside = contentsRect();
    const int perColumn = (count() + m_columns - 1) / m_columns;
    const int buttonWidth = std::max(0, (width() - 10) / m_columns);
    const int rowHeight = inside.height() / perColumn;
    const int buttonHeight = std::max(rowHeight, QFontMetrics(font()).height());
    for (int i = 0; i < count(); ++i) {
        const int rowTop = inside.top() + (i % perColumn) * rowHeight;
        m_buttons[size_t(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
            rowTop + (rowHeight - buttonHeight) / 2, buttonWidth, buttonHeight);
    }
}
