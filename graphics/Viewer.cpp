#include "Viewer.h"

#include <QBoxLayout>
#include <QFont>

TViewTab::TViewTab(QWidget* parent)
    : PaintBox(parent)
{
    setObjectName(QStringLiteral("ViewTab"));
}

void TViewTab::paint()
{
    DrawFactorCurve(canvas(), 0, 0, width(), height(), FactorKind, Value, false);
}

TFactorView::TFactorView(QWidget* owner)
    : Panel(owner)
{
    setBorderWidth(2);
    setBevelInner(Bevel::Lowered);
    QFont panelFont = font();
    panelFont.setFamily(QStringLiteral("Arial"));
    setFont(panelFont);

    TitleStrip = new Panel(this);
    TitleStrip->setObjectName(QStringLiteral("TitleStrip"));
    TitleStrip->setFixedHeight(25);
    QFont titleFont = TitleStrip->font();
    titleFont.setPointSize(10);
    TitleStrip->setFont(titleFont);

    ViewTab = new TViewTab(this);
    columnLayout()->addWidget(TitleStrip);
    columnLayout()->addWidget(ViewTab, 1);
}

void TFactorView::SetTitle(const QString& title)
{
    TitleStrip->setCaption(title);
}

void TFactorView::SetFactorKind(int32_t kind)
{
    ViewTab->FactorKind = kind;
    ViewTab->refresh();
}

float TFactorView::GetValue() const
{
    return ViewTab->Value;
}

void TFactorView::SetValue(float value)
{
    ViewTab->Value = value;
    ViewTab->refresh();
}

void DrawFactorCurve(Canvas&, int32_t, int32_t, int32_t, int32_t, int32_t, float, bool)
{
}
