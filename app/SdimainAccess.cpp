// Use of the main window without a mouse: tooltips, keys and what assistive tools read.
#include "Sdimain.h"

#include "graphics/AreaTexts.h"
#include "forms/ProgramDialogs.h"
#include "graphics/Viewer.h"
#include "platform/Accessible.h"
#include "platform/KeyboardArea.h"
#include "platform/PaintBox.h"
#include "platform/PlaceToolTip.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QTabBar>

#include <utility>

namespace {

const QString CurveToolTip
    = QStringLiteral("Drag the blue cursor, or focus and use the arrow keys");

// The keys of the areas take no modifier but Shift (and the keypad's own flag).
bool PlainKey(const QKeyEvent& key)
{
    return !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

bool IsPress(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

bool CurveKey(TViewTab* tab, const QKeyEvent& key)
{
    if (!PlainKey(key))
        return false;
    const int step = key.modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (key.key()) {
    case Qt::Key_Left:
        tab->StepCursor(-step);
        return true;
    case Qt::Key_Right:
        tab->StepCursor(step);
        return true;
    case Qt::Key_Home:
        tab->MoveCursorTo(tab->FirstCursorPlace());
        return true;
    case Qt::Key_End:
        tab->MoveCursorTo(tab->LastCursorPlace());
        return true;
    default:
        return false;
    }
}

} // namespace

void TForm1::createAccess()
{
    InstallAccessibleInterfaces();

    const std::pair<TFactorView*, LiftFactor> curves[] = { { HorizontalView, LiftFactor::H },
        { VerticalView, LiftFactor::V }, { DistanceView, LiftFactor::D },
        { AsymmetryView, LiftFactor::A } };
    for (const auto& [view, kind] : curves) {
        view->ViewTab->setToolTip(CurveToolTip);
        auto* keys = new KeyboardArea(view);
        keys->onKey = [tab = view->ViewTab](const QKeyEvent& key) { return CurveKey(tab, key); };
        DescribeArea(view,
            { QAccessible::Slider, [view] { return view->TitleStrip->caption(); },
                [this, view, kind = kind] {
                    return view->ViewTab->FactorKind
                        ? CurveDescription(LiftTask, kind, view->GetValue())
                        : QString();
                },
                [view] { return double(view->GetValue()); }, 0, AxisOf(kind).maximum });
    }

    auto* loadKeys = new KeyboardArea(pFreq);
    loadKeys->onKey = [this](const QKeyEvent& key) {
        if (!PlainKey(key))
            return false;
        if (IsPress(key))
            ShowLoadPanelDialog(ProgramDialogs::loadDialog());
        else if (key.key() == Qt::Key_F)
            ShowLoadPanelDialog(ProgramDialogs::freqDialog());
        else if (key.key() == Qt::Key_C)
            ShowLoadPanelDialog(ProgramDialogs::cfDialog());
        else
            return false;
        return true;
    };
    auto* summaryKeys = new KeyboardArea(pSumm);
    summaryKeys->onKey = [this](const QKeyEvent& key) {
        if (!PlainKey(key) || !IsPress(key))
            return false;
        SwitchGuideline();
        return true;
    };

    // Tab from the tab bar walks the areas in reading order, row by row
    // (the areas take the focus once they are keyboard areas).
    QWidget* const order[]
        = { TC, HorizontalView, VerticalView, pSumm, DistanceView, pFreq, AsymmetryView };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    DescribeArea(pFreq,
        { QAccessible::Pane, [this] { return Panel10->caption(); },
            [this] { return LoadPanelDescription(LiftTask); }, {} });
    DescribeArea(pSumm,
        { QAccessible::Pane, [this] { return Panel12->caption(); },
            [this] { return SummaryDescription(LiftTask); }, {} });
    DescribeArea(pHist,
        { QAccessible::Chart, [] { return QStringLiteral("Limit Chart"); },
            [this] { return LimitChartDescription(LiftTask); }, {} });
    // What the areas say follows every computation of the results.
    Document.ResultsChanged.connect([] { AnnounceAreaChanges(); });

    // Ctrl+Tab and Ctrl+PgDown go to the next tab, with Shift or PgUp to the previous, round
    // the ends; the change runs as a click on the tab does.
    const auto tabShortcut = [this](const QList<QKeySequence>& keys, int step) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        const auto go = [this, step] {
            const int count = TC->count();
            TC->setCurrentIndex((TC->currentIndex() + step + count) % count);
        };
        // A real Ctrl+Shift+Tab matches two of the sequences at once (X reports it as
        // Backtab, with and without Shift), which the shortcut map calls ambiguous; the
        // sequences are all this shortcut's, so either way it is this step.
        connect(shortcut, &QShortcut::activated, this, go);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, go);
    };
    tabShortcut(
        { QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown) }, 1);
    tabShortcut(
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
            QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp) },
        -1);

    SetPlaceToolTip(pbFreq, [this](QPoint place) {
        const QDialog* dialog = LoadPanelDialogAt(place.y());
        if (dialog && dialog == LoadDlg)
            return QStringLiteral("Click to edit the load (Enter)");
        if (dialog && dialog == FreqDlg)
            return QStringLiteral("Click to change the duration and frequency (F)");
        if (dialog && dialog == CFDlg)
            return QStringLiteral("Click to change the coupling (C)");
        return QString();
    });
    SetPlaceToolTip(pbSumm, [this](QPoint place) {
        return InSummaryTitleLine(place.y())
            ? QStringLiteral("Click to switch between the 1981 and 1991 guidelines (Enter)")
            : QString();
    });
}
