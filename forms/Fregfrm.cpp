#include "Fregfrm.h"

#include "model/LiftTask.h"
#include "platform/Fonts.h"
#include "platform/ListBox.h"
#include "platform/SimpleComboBox.h"
#include "platform/Text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFreqDlg* FreqDlg = nullptr;

namespace {

QLabel* CreateWrappedLabel(
    QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

} // namespace

TFreqDlg::TFreqDlg(TLiftTask& task, QWidget* owner)
    : FixedDialog(tr("Duration and Frequency"), 181, 179, owner)
    , LiftTask(task)
{
    setObjectName(QStringLiteral("FreqDlg"));

    Label2 = CreateWrappedLabel(
        this, "Label2", tr("Frequency per minute"), QRect(20, 8, 53, 26));
    Label1
        = CreateWrappedLabel(this, "Label1", tr("Duration hr"), QRect(108, 16, 52, 13));
    // Its place holds one line, so the caption must not wrap in a wider substitute font.
    CondenseToFitWhenShown(Label1, { Label1->text() }, [this] { return Label1->width(); });

    cbFreq = new SimpleComboBox(this);
    cbFreq->setObjectName(QStringLiteral("cbFreq"));
    cbFreq->setItemHeight(13);
    for (std::string_view label : FrequencyLabels)
        cbFreq->addItem(ToQString(label));
    cbFreq->setGeometry(16, 36, 61, 129);

    lbDur = new ListBox(this);
    lbDur->setObjectName(QStringLiteral("lbDur"));
    lbDur->setItemHeight(13);
    for (const char* item : { "  <= 8", "  <= 2", "  <= 1" })
        lbDur->addItem(QString::fromLatin1(item));
    lbDur->setGeometry(112, 36, 45, 49);

    // The lists are named by their labels for assistive tools. A list view takes no name from
    // its buddy, and the simple combo's field and list are not the label's siblings, so they
    // are named directly too.
    Label2->setBuddy(cbFreq);
    cbFreq->edit()->setAccessibleName(Label2->text());
    cbFreq->list()->setAccessibleName(Label2->text());
    Label1->setBuddy(lbDur);
    lbDur->setAccessibleName(Label1->text());

    OKBtn = createOkButton(QRect(111, 108, 50, 25), [this] { OKBtnClick(); });
    CancelBtn = createCancelButton(QRect(111, 140, 50, 25));

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, lbDur);
    setTabOrder(lbDur, cbFreq);
    // The keys work the lists at once: the duration first, as the caption and the tab order
    // name it, then Tab to the frequency and on to OK.
    setFirstFocus(lbDur);
}

TFreqDlg::~TFreqDlg()
{
    if (FreqDlg == this)
        FreqDlg = nullptr;
}

void TFreqDlg::FormActivate()
{
    cbFreq->setItemIndex(LiftTask.FrequencyIndex);
    lbDur->setItemIndex(LiftTask.DurationIndex);
}

void TFreqDlg::OKBtnClick()
{
    const int frequency = cbFreq->itemIndex();
    if (frequency >= 0 && frequency < FrequencyCount)
        LiftTask.FrequencyIndex = frequency;
    const int duration = lbDur->itemIndex();
    if (duration >= 0 && duration < DurationCount)
        LiftTask.DurationIndex = duration;
    accept();
}

void TFreqDlg::retranslate()
{
    setWindowTitle(tr("Duration and Frequency"));
    Label2->setText(tr("Frequency per minute"));
    Label1->setText(tr("Duration hr"));
    cbFreq->edit()->setAccessibleName(Label2->text());
    cbFreq->list()->setAccessibleName(Label2->text());
    lbDur->setAccessibleName(Label1->text());
}
