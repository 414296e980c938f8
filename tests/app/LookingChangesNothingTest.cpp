// Looking at an assessment in the Dialog View changes nothing: the fields show the stored values
// rounded, and a field the user did not change is not read back.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "document/AssessmentFile.h"
#include "forms/Indlg.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One assessment to store and reopen. The name is both the trace label and the base of the file
// name, so two rows with the same name would write to the same file.
struct OpenedTask {
    const char* name;
    bool metric;
    bool model1991;
    AssessmentTask task;
};

// 24.892 cm is exactly 9.8 in, so that row loses nothing to rounding, yet converting it there and
// back could still change the last bits of the float.
const OpenedTask OpenedTasks[] = {
    // The Graphic View shows RWL 2.7, LI 1.87; 75 cm as 29.5 in read back would be 74.93 cm.
    { "imperial V 75 cm", false, true,
        { .loadKg = 5, .hCm = 30, .vCm = 75, .dCm = 40, .aDeg = 0, .frequency = 10, .duration = 0,
            .coupling = 1, .ends = {} } },
    { "metric load 20.24 kg", true, true, { .loadKg = 20.24f, .ends = {} } },
    { "imperial H 24.892 cm", false, true, { .loadKg = 10, .hCm = 24.892f, .ends = {} } },
    { "1981", true, false,
        { .loadKg = 19.99f, .hCm = 33.33f, .vCm = 81.27f, .dCm = 47.01f, .frequency = 5, .ends = {} } },
};

// Compares the stored representation without tolerance: a change in the last bit of a float, or -0
// in place of 0, already counts as a change.
bool SameBytes(const TLiftTask& a, const TLiftTask& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(LookingChangesNothing, DialogViewComputeAndPreviewKeepTheTask)
{
    QSettings().clear();
    QTemporaryDir folder;
    for (const OpenedTask& c : OpenedTasks) {
        SCOPED_TRACE(c.name);
        Assessment assessment;
        assessment.metricUnits = c.metric;
        assessment.model1991 = c.model1991;
        assessment.task = c.task;
        const QString path = folder.filePath(QLatin1String(c.name) + QStringLiteral(".arven"));
        QString error;
        ASSERT_TRUE(SaveAssessmentFile(path, assessment, &error)) << error.toStdString();

        auto form = StartMainWindow();
        ASSERT_TRUE(form->Files->openFile(path));
        // The reference is a copy of the record as opened, not c.task, so whatever saving and
        // loading do to the values is not blamed on the views.
        TLiftTask opened = form->LiftTask;

        // The window starts on tab 1, so this is a real change of tab; selecting the current tab
        // again would raise no signal.
        form->TC->setCurrentIndex(0); // Dialog View
        form->TC->setCurrentIndex(1); // Graphic View
        EXPECT_TRUE(SameBytes(opened, form->LiftTask)) << "after the Dialog View and back";
        EXPECT_FALSE(form->Files->isModified());

        form->TC->setCurrentIndex(0);
        form->EntryForm().Button1->click();
        EXPECT_TRUE(SameBytes(opened, form->LiftTask)) << "after Compute";

        // The answer is arranged before the trigger, because a modal preview holds the trigger
        // call until it is closed.
        AnswerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        form->PrintPreview1->trigger();
        EXPECT_TRUE(SameBytes(opened, form->LiftTask)) << "after Print Preview";
        form->TC->setCurrentIndex(1);
        EXPECT_TRUE(SameBytes(opened, form->LiftTask)) << "back in the Graphic View";
        EXPECT_FALSE(form->Files->isModified());
        EXPECT_TRUE(ShownMessages().isEmpty());
    }
}

} // namespace
