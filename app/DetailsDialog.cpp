#include "DetailsDialog.h"

#include "platform/WrappedText.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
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
