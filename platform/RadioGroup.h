#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

// Tab and Shift+Tab into the group's buttons land on the checked one (Qt lands on whichever
// comes first in the focus chain, where Space would then change the selection); with none
// checked, on the one reached.
void TabLandsOnCheckedButton(QButtonGroup* group);

// A radio group as the form library has it: a captioned box (classic frame) whose items are
// laid out in columns, a selected item index (-1 for none) and a click event raised by the user
// only (mouse or keys) when the selection changes: never by setItemIndex, nor by a click on the
// item that is already selected.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(
        const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    int count() const { return int(m_buttons.size()); }
    QRadioButton* button(int index) const;

    std::function<void()> onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrangeButtons();

    QButtonGroup* m_group = nullptr;
    std::vector<QRadioButton*> m_buttons;
    int m_columns = 1;
    int m_indexAtPress = -1;
};
