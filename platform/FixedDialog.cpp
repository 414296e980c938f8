/*
 * Builds a dialog of fixed size, colours and font, and runs the steps its shows and language
 * changes have in common. A derived form creates its buttons and names its first control;
 * activated() then runs at each show, and retranslate() once the buttons have their new texts.
 */
#include "FixedDialog.h"

#include "Colors.h"

#include <QFont>
#include <QEvent>
#include <QPushButton>
#include <QShowEvent>

FixedDialog::FixedDialog(const QString& caption, int clientWidth, int clientHeight, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setSizeGripEnabled(false);

    // The platform's default form font: 8 points, 11 pixels at 96 dpi.
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    setFont(formFont);

    UseFormPalette(this);
    setAutoFillBackground(true);
}

void FixedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Runs before the focus is given, so the handler can still enable the first control or name
    // another with setFirstFocus().
    activated();
    if (m_firstFocus)
        m_firstFocus->setFocus(Qt::ActiveWindowFocusReason);
}

QPushButton* FixedDialog::createOkButton(QRect place, std::function<void()> onClick)
{
    auto* button = new QPushButton(tr("OK"), this);
    button->setObjectName(QStringLiteral("OKBtn"));
    m_ok = button;
    button->setGeometry(place);
    button->setDefault(true);
    // onClick must hold a function, as calling an empty one throws; the dialog stays open unless
    // onClick closes it.
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

QPushButton* FixedDialog::createCancelButton(QRect place)
{
    auto* button = new QPushButton(tr("Cancel"), this);
    button->setObjectName(QStringLiteral("CancelBtn"));
    m_cancel = button;
    button->setGeometry(place);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

void FixedDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Null in a dialog that has not created this button.
    if (m_ok)
        m_ok->setText(tr("OK"));
    if (m_cancel)
        m_cancel->setText(tr("Cancel"));
    retranslate();
}
