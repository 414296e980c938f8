/*
 * Keeps one fixed height for all rows and a selection that clicks can move but not remove. Code
 * can still clear it through setItemIndex, and itemIndex reads the state back from both the
 * current row and its selected flag.
 */
#include "ListBox.h"

#include <QStyle>

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::addItem(const QString& text)
{
    // Constructing the item with the list as parent appends it and gives the list ownership.
    auto* item = new QListWidgetItem(text, this);
    item->setSizeHint(QSize(0, m_itemHeight));
}

void ListBox::setItemHeight(int height)
{
    m_itemHeight = height;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, height));
}

int ListBox::textRoom()
{
    // The style must be in force before its metrics are read. With width 100, frame 1, no
    // permanent scroll bar and a focus margin of 2, the room is 100 - 2 - 0 - 6 = 92.
    ensurePolished();
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int scrollBar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
        : 0;
    return width() - 2 * frameWidth() - scrollBar - 2 * margin;
}

int ListBox::itemIndex() const
{
    const int row = currentRow();
    const QListWidgetItem* current = item(row);
    // A row can be current without being selected, so the current row alone is not enough.
    return current && current->isSelected() ? row : -1;
}

void ListBox::setItemIndex(int row)
{
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(row));
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(
    const QModelIndex& index, const QEvent* event) const
{
    // A click beside the items (the strip under the last one) selects nothing and clears nothing.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // A Ctrl click on the selected item would otherwise deselect it.
    if (index.isValid()
        && (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect;
    return command;
}
