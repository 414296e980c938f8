#include "TestSupport.h"

#include "forms/Indlg.h"
#include "model/LiftTask.h"
#include "platform/RadioGroup.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// Every input and derived field, bit for bit (padding left out).
void ExpectSameBits(const TLiftTask& a, const TLiftTask& b, const char* name)
{
    const float TLiftTask::*floats[] = { &TLiftTask::LoadKg, &TLiftTask::H, &TLiftTask::V,
        &TLiftTask::D, &TLiftTask::A, &TLiftTask::Limit, &TLiftTask::HM, &TLiftTask::VM,
        &TLiftTask::DM, &TLiftTask::AM, &TLiftTask::FM, &TLiftTask::CM, &TLiftTask::LoadMargin };
    for (const float TLiftTask::*field : floats)
        EXPECT_EQ(std::bit_cast<uint32_t>(a.*field), std::bit_cast<uint32_t>(b.*field))
            << name << ": " << a.*field << " became " << b.*field;
    EXPECT_EQ(a.FrequencyIndex, b.FrequencyIndex) << name;
    EXPECT_EQ(a.DurationIndex, b.DurationIndex) << name;
    EXPECT_EQ(a.CouplingIndex, b.CouplingIndex) << name;
    EXPECT_EQ(a.MetricUnits, b.MetricUnits) << name;
    EXPECT_EQ(a.Model1991, b.Model1991) << name;
}

struct StoredTask {
    const char* name;
    bool metric;
    bool model1991;
    float h, v, d, a, load;
    int frequency, duration, coupling;
};

// Values the form's one decimal, or inches and pounds, cannot show exactly.
const StoredTask StoredTasks[] = {
    { "imperial, V 75 cm", false, true, 30, 75, 40, 0, 5, 10, 0, 1 },
    { "metric load 20.24 kg", true, true, 25, 75, 25, 0, 20.24f, 2, 1, 0 },
    { "imperial H 24.892 cm", false, true, 24.892f, 75, 25, 0, 10, 2, 1, 0 },
    { "1981", true, false, 33.33f, 81.27f, 47.01f, 12.34f, 19.99f, 5, 0, 2 },
};

TLiftTask MakeTask(const StoredTask& c)
{
    TLiftTask task {};
    InitLiftTask(task);
    task.MetricUnits = c.metric;
    task.Model1991 = c.model1991;
    task.H = c.h;
    task.V = c.v;
    task.D = c.d;
    task.A = c.a;
    task.LoadKg = c.load;
    task.FrequencyIndex = c.frequency;
    task.DurationIndex = c.duration;
    task.CouplingIndex = c.coupling;
    ComputeLimit(task);
    return task;
}

// Showing a task in the form and reading the form back, by leaving it or by Compute, stores
// nothing: the texts are the stored values rounded, not values the user gave.
TEST(EntryFormRead, UntouchedFieldsKeepEveryBitOfTheTask)
{
    for (const StoredTask& c : StoredTasks) {
        const TLiftTask stored = MakeTask(c);
        TLiftTask task = stored;
        TDataDlg dlg(task);
        dlg.show();
        dlg.ShowValues();
        EXPECT_TRUE(dlg.ReadValues()) << c.name;
        ExpectSameBits(stored, task, c.name);
        ExpectSameBits(stored, dlg.TypedValues(), c.name);
        dlg.Button1Click();
        ExpectSameBits(stored, task, c.name);
        dlg.ShowValues(); // again, as each return to the Dialog View does
        EXPECT_TRUE(dlg.ReadValues()) << c.name;
        ExpectSameBits(stored, task, c.name);
        // Switching the units rewrites the fields in the other units; still nothing is stored.
        dlg.rgUnits->setItemIndex(c.metric ? 1 : 0);
        dlg.rgUnitsClick();
        task.MetricUnits = stored.MetricUnits;
        ExpectSameBits(stored, task, c.name);
        EXPECT_TRUE(ShownMessages().isEmpty()) << c.name;
    }
}

// A field the user changed is read as typed, with the form's rounding, and the others keep
// their stored values. A field typed back to the text the form wrote is unchanged.
TEST(EntryFormRead, EditedFieldsAreReadAsTyped)
{
    TLiftTask task = MakeTask(StoredTasks[0]); // imperial, V 75 cm
    TDataDlg dlg(task);
    dlg.show();
    dlg.ShowValues();
    ASSERT_EQ(dlg.eV->text(), "29.5");
    ASSERT_EQ(dlg.eL->text(), "11.0");

    dlg.eL->selectAll();
    QTest::keyClicks(dlg.eL, "12");
    EXPECT_TRUE(dlg.ReadValues());
    EXPECT_FLOAT_EQ(task.LoadKg, float(12 / 2.2));
    EXPECT_EQ(task.V, 75.0f) << "an untouched field";
    EXPECT_FLOAT_EQ(dlg.TypedValues().LoadKg, float(12 / 2.2));

    dlg.ShowValues();
    dlg.eV->selectAll();
    QTest::keyClicks(dlg.eV, "30");
    dlg.eV->selectAll();
    QTest::keyClicks(dlg.eV, "29.5");
    EXPECT_EQ(dlg.TypedValues().V, 75.0f) << "typed back to the text the form wrote";
    dlg.eV->setText("29.6");
    EXPECT_FLOAT_EQ(dlg.TypedValues().V, float(29.6 * 2.54));
    EXPECT_TRUE(dlg.ReadValues());
    EXPECT_FLOAT_EQ(task.V, float(29.6 * 2.54));
}

// Before the form has written a field, its text is read as the user's.
TEST(EntryFormRead, AFieldNeverWrittenIsRead)
{
    TLiftTask task {};
    InitLiftTask(task);
    task.H = 30;
    TDataDlg dlg(task);
    EXPECT_TRUE(dlg.ReadValues());
    EXPECT_EQ(task.H, 25.0f) << "the form's initial text";
    dlg.ShowValues();
    dlg.eH->clear();
    EXPECT_FALSE(dlg.ReadValues());
    EXPECT_EQ(ShownMessages().value(0), "Horizontal not valid");
}

} // namespace
