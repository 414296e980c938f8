#include "DetailsDialog.h"

#include "platform/ScreenFit.h"
#include "platform/WrappedText.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The date changes only by its own keys (the arrows step the section the cursor is in) or the
// calendar: typed text would change a section without a word, and Tab leaves the field at once
// instead of walking its sections.
class DateField : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool typed = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && !event->text().isEmpty() && event->text().at(0).isPrint();
        if (typed || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
    }
};

} // namespace

DetailsDialog::DetailsDialog(const AssessmentDetails& details, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DetailsDialog"));
    setWindowTitle(tr("Assessment Details"));

    eTitle = new QLineEdit(details.title, this);
    eTitle->setObjectName(QStringLiteral("eTitle"));
    eAnalyst = new QLineEdit(details.analyst, this);
    eAnalyst->setObjectName(QStringLiteral("eAnalyst"));
    eDate = new DateField(this);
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
    // The notes before the date, so that Tab from the analyst reaches them first, in reading
    // order.
    form->addRow(tr("&Notes:"), eNotes);
    form->addRow(tr("&Date:"), eDate);

    setTabOrder(eAnalyst, eNotes);
    setTabOrder(eNotes, eDate);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(420, 300);
    FitToScreen(*this, size());
    retranslate();
}

void DetailsDialog::retranslate()
{
    setWindowTitle(tr("Assessment Details"));
    const auto name = [this](QWidget* field, const QString& text) {
        if (auto* form = findChild<QFormLayout*>())
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
                label->setText(text);
    };
    name(eTitle, tr("&Title:"));
    name(eAnalyst, tr("&Analyst:"));
    name(eNotes, tr("&Notes:"));
    name(eDate, tr("&Date:"));
}

void DetailsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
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
