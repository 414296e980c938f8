#pragma once

#include <QListWidget>

// A single-selection list box as the platform's list boxes behave: every item has the same
// fixed height, and a click (with or without Ctrl) selects an item but never removes the
// selection, so once an item is selected one stays selected.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);

    void addItem(const QString& text);
    void setItemHeight(int height);
    int itemHeight() const { return m_itemHeight; }
    // The width an item's text has inside the frame and the item's margins.
    int textRoom();

    // The selected row, or -1 when none is selected.
    int itemIndex() const;
    // Selects the row (and scrolls to it); a row outside the items clears the selection.
    void setItemIndex(int row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    int m_itemHeight = 13;
};
