#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QRect>

#include <functional>

class QPushButton;

// A dialog form: a fixed client size with the dialog border, the button-face colour, the
// form font, and shown centred on the screen. Each time the dialog is shown (not when a
// minimised one comes back) it runs activated(), the form's activation handler, and then
// gives the focus to the first control of the tab order.
class FixedDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(FixedDialog)

public:
    FixedDialog(
        const QString& caption, int clientWidth, int clientHeight, QWidget* parent = nullptr);

    // The default button "OK", which runs onClick (the handler accepts when the values are
    // good), and the cancel button "Cancel", which closes without a change.
    QPushButton* createOkButton(QRect place, std::function<void()> onClick);
    QPushButton* createCancelButton(QRect place);

    // The control that gets the focus each time the dialog is shown.
    void setFirstFocus(QWidget* control) { m_firstFocus = control; }

protected:
    virtual void activated() { }
    // Sets the form's own texts again in the language now in force (the buttons are done).
    virtual void retranslate() { }
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_firstFocus = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
