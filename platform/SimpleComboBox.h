#pragma once

#include <QWidget>

class ListBox;
class QLineEdit;

// A combo box of the simple style: an edit field over a list that is always visible. Typing
// selects the first item that begins with the typed text; a text no item begins with (or an
// empty one) leaves the list without a selection. Picking an item puts its text in the field.
class SimpleComboBox : public QWidget {
public:
    explicit SimpleComboBox(QWidget* parent = nullptr);

    void addItem(const QString& text);
    int count() const;
    QString itemText(int index) const;

    // The selected item, or -1 when none is selected.
    int itemIndex() const;
    // Selects the item and shows its text in the field; an index outside the items clears
    // the selection and the field.
    void setItemIndex(int index);

    // The height of each list item, in pixels.
    void setItemHeight(int height);

    QLineEdit* edit() const { return m_edit; }
    ListBox* list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeChildren();
    void editTextEdited(const QString& text);
    void listSelectionChanged();

    QLineEdit* m_edit = nullptr;
    ListBox* m_list = nullptr;
    bool m_typing = false;
};
