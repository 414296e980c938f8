#include "DetailsDialog.h"

#include "platform/WrappedText.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

DetailsDialog::DetailsDialog(const AssessmentDetails& details, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DetailsDialog"));
    setWindowTitle(tr("Assessment Details"));

    eTitle = new QLineEdit(details.title, this);
    eTitle->setObjectName(QStringLiteral("eTitle"));
    eAnalyst = new QLineEdit(details.analyst, this);
    eAnalyst->setObjectName(QStringLiteral("eAnalyst"));
    eDate = new QDateEdit(this);
    eDate->setObjectName(QStringLiteral("eDate"));
    eDate->setCalendarPopup(true);
    eDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    const QDate date = QDate::fromString(details.date, Qt::ISODate);
    eDate->setDate(date.isValid() ? date : QDate::currentDate());
    eNotes = new QPlainTextEdit(details.notes, this);
    eNotes->setObjectName(QStringLiteral("eNotes"));
    eNotes->setTabChangesFocus(true);
    WrapToTheBox(eNotes);

    auto* form = new QFormLayout;
    form->addRow(tr("&Title:"), eTitle);
    form->addRow(tr("&Analyst:"), eAnalyst);
    form->addRow(tr("&Date:"), eDate);
    form->addRow(tr("&Notes:"), eNotes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(420, 300);
}

AssessmentDetails DetailsDialog::details() const
{
    return { eTitle->text(), eAnalyst->text(), eDate->date().toString(Qt::ISODate),
        eNotes->toPlainText() };
}

DetailsDialog::~DetailsDialog()
{
    // A key typed into the date's calendar starts a typed date that Qt frees only when its own
    // timer ends it, a moment later: a calendar destroyed before then leaks it. Escape ends
    // it at once (what was typed is not applied, as the dialog's result was taken before).
    if (auto* view = eDate->calendarWidget()->findChild<QAbstractItemView*>()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &escape);
    }
}
