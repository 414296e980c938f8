/*
 * Checks that the texts of the load panel, the summary and the limit chart are never stale. One
 * test makes a text, changes a single field of the task and asks for the text again. The other
 * leaves the task alone and switches the default locale to German and back, comparing the texts at
 * each stage. Both start from InitLiftTask followed by ComputeLimit, since the expected numbers
 * include derived values such as the limit and the multipliers.
 */
#include "TestSupport.h"

#include "graphics/AreaTexts.h"
#include "model/LiftTask.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every area text is kept between repaints; each must still follow every input it shows the
// moment that input changes, after it was made from the inputs before.
TEST(AreaTexts, FollowEachInputTheyShowAfterBeingMadeOnce)
{
    // `change` writes straight into the task and ComputeLimit is not run afterwards, so an altered
    // multiplier or limit stays as set and the other derived fields keep their first values.
    struct Case {
        const char* what;
        std::function<void(TLiftTask&)> change;
        std::function<QString(const TLiftTask&)> text;
        const char* expected;
    };
    // Which multiplier stands last depends on the guideline: A under 1991, F under 1981.
    const auto firstBoxed = [](const TLiftTask& t) { return SummaryRows(t).front().boxed; };
    const auto lastBoxed = [](const TLiftTask& t) { return SummaryRows(t).back().boxed; };
    // The starting limit is 23 kg * 0.88 = 20.24 kg, shown as 20.2. A load of 30 kg then gives 30
    // / 20.24 = 1.48, over the limit, while a limit of zero gives "n/a" instead of a quotient.
    const Case cases[] = {
        { "the load line", [](TLiftTask& t) { t.LoadKg = 12.5f; }, &LoadPanelLoadLine,
            "LOAD = 12.5 kg" },
        { "the frequency line", [](TLiftTask& t) { t.FrequencyIndex = 17; },
            &LoadPanelFrequencyLine, "lifts/minute = >15" },
        { "the duration line", [](TLiftTask& t) { t.DurationIndex = 0; }, &LoadPanelDurationLine,
            "hours of work <= 8" },
        { "the coupling line", [](TLiftTask& t) { t.CouplingIndex = 2; }, &LoadPanelCouplingLine,
            "POOR Coupling" },
        { "the coupling line under 1981", [](TLiftTask& t) { t.Model1991 = false; },
            &LoadPanelCouplingLine, "" },
        { "a boxed multiplier", [](TLiftTask& t) { t.HM = 0.5f; }, firstBoxed, "H = 0.50" },
        { "the last multiplier", [](TLiftTask& t) { t.AM = 0.25f; }, lastBoxed, "A = 0.25" },
        { "the rows of the other guideline", [](TLiftTask& t) { t.Model1991 = false; },
            lastBoxed, "F = 0.88" },
        { "a multiplier as read", [](TLiftTask& t) { t.FM = 0.5f; }, &SummaryDescription,
            "Model - 1991; H = 1.00, 25/H; V = 1.00, 1-0.003*|V-75|; D = 1.00, 0.82+4.5/D; "
            "F = 0.50, TABLE; C = 1.00, TABLE; A = 1.00, 1-0.0032*A; (LOAD CONSTANT = 23 kg)" },
        { "the load panel as read", [](TLiftTask& t) { t.DurationIndex = 2; },
            &LoadPanelDescription,
            "LOAD = 0.0 kg; lifts/minute = 1, hours of work <= 1; GOOD Coupling" },
        { "the limit as read", [](TLiftTask& t) { t.Limit = 15.0f; }, &LimitChartDescription,
            "RWL 15.0 kg, load 0.0 kg, LI 0.00, within the limit" },
        { "the load as read", [](TLiftTask& t) { t.LoadKg = 30.0f; }, &LimitChartDescription,
            "RWL 20.2 kg, load 30.0 kg, LI 1.48, over the limit" },
        { "the curve's multiplier as read", [](TLiftTask& t) { t.HM = 0.5f; },
            [](const TLiftTask& t) { return CurveDescription(t, LiftFactor::H, 25.0f); },
            "H = 25.0 cm, HM = 0.50" },
        { "the lifting index of a zero limit", [](TLiftTask& t) { t.Limit = 0.0f; },
            [](const TLiftTask& t) { return LiftingIndexNumber(t.LoadKg, t.Limit); }, "n/a" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new task for each case keeps one change from leaking into the next.
        TLiftTask task {};
        InitLiftTask(task);
        ComputeLimit(task);
        // This first call matters: it gives the function a text to keep, which the call after the
        // change must not return.
        const QString before = c.text(task);
        c.change(task);
        EXPECT_EQ(c.text(task), QString::fromUtf8(c.expected));
        // Guards the case itself: a change that left the text as it was would prove nothing.
        EXPECT_NE(c.text(task), before);
    }
}

TEST(AreaTexts, FollowTheDecimalSeparatorOfTheDefaultLocale)
{
    TLiftTask task {};
    InitLiftTask(task);
    ComputeLimit(task);
    task.LoadKg = 12.5f;
    // (The summary's formulas keep their points: only its numbers follow the locale.)
    const std::function<QString(const TLiftTask&)> texts[] = { &LoadPanelLoadLine,
        &LoadPanelDescription, &LimitChartDescription,
        [](const TLiftTask& t) { return SummaryRows(t).front().boxed; },
        [](const TLiftTask& t) { return CurveDescription(t, LiftFactor::A, 0.5f); },
        [](const TLiftTask& t) { return LiftingIndexNumber(t.LoadKg, t.Limit); } };
    // The task stays fixed from here on, so a text kept by its inputs alone would come back with
    // the old separator.
    std::vector<QString> made;
    for (const auto& text : texts)
        made.push_back(text(task));
    // A default-constructed QLocale copies the current default, which applies to the whole process
    // and has to be put back for later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (size_t k = 0; k < std::size(texts); ++k) {
        SCOPED_TRACE(made[k].toStdString());
        QString expected = made[k];
        // Every point is replaced, which suits only texts whose points all belong to numbers:
        // "LOAD = 12.5 kg" becomes "LOAD = 12,5 kg".
        expected.replace(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_EQ(texts[k](task), expected);
    }
    QLocale::setDefault(saved);
    // The way back is checked too, so the German texts must not outlast their locale.
    for (size_t k = 0; k < std::size(texts); ++k)
        EXPECT_EQ(texts[k](task), made[k]);
}

} // namespace
