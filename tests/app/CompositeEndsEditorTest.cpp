/*
 * Drives the editor of a task's destination through its check boxes and input fields, and compares
 * the document's job, the task table's cells and the editor's own label after the steps. The
 * worked cases cover both outcomes, the destination governing and the origin governing, with and
 * without significant control. A second test covers refused input and the editor following the
 * table's current row. Editor and model are both reached through the job window, which works on
 * the job in the main window's document.
 */
#include "TestSupport.h"

#include "app/CompositeEndsEditor.h"
#include "app/CompositeJobWindow.h"
#include "app/CompositeTaskModel.h"
#include "app/Sdimain.h"
#include "document/AssessmentDocument.h"
#include "model/CompositeJobText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

struct JobEndsCase {
    const char* name;
    AssessmentTask origin; // the main window's task, added to the job
    const char* destination[3]; // typed H, V, A
    bool control;
    const char* governs; // the table's Governs cell
    const char* label;
};

// The worked cases (2/min is 3, 3/min 4, 5/min 6 in the frequency list; <= 8 h is 0, <= 1 h 2).
const JobEndsCase Cases[] = {
    { "O1", { 9.0909f, 50.8f, 111.76f, 93.98f, 30, 6, 2, 0, {} }, { "50.8", "17.78", "30" }, true,
        "Destination", "Destination governs: the end with the lower STRWL." },
    { "O1 without control", { 9.0909f, 50.8f, 111.76f, 93.98f, 30, 6, 2, 0, {} },
        { "50.8", "17.78", "30" }, false, "Origin",
        "Origin governs: without significant control the destination is for information." },
    { "O2", { 9, 30, 80, 70, 0, 4, 2, 1, {} }, { "45", "150", "90" }, true, "Destination",
        "Destination governs: the end with the lower STRWL." },
    { "O3", { 11, 45, 15, 125, 0, 3, 0, 1, {} }, { "30", "140", "60" }, true, "Origin",
        "Origin governs: the end with the lower STRWL." },
};

void Type(QLineEdit* edit, const char* text)
{
    edit->setText(QString::fromLatin1(text));
    // setText does not emit editingFinished, so the signal that ends an edit is sent by hand.
    emit edit->editingFinished();
}

TEST(CompositeEndsEditor, GivesAndClearsATasksDestinationAndShowsTheEndThatGoverns)
{
    for (const JobEndsCase& c : Cases) {
        SCOPED_TRACE(c.name);
        auto form = StartMainWindow();
        Assessment a = NewAssessment();
        a.task = c.origin;
        form->ApplyAssessment(a);
        CompositeJobWindow& window = form->JobWindow();
        window.ShowBesideMainWindow();
        window.AddCurrentTask();
        CompositeEndsEditor& editor = *window.EndsEditor;
        const CompositeTaskModel& model = *window.taskModel();
        EXPECT_FALSE(editor.cbDestination->isChecked());
        EXPECT_FALSE(editor.eInputs[0]->isEnabled());
        EXPECT_EQ(editor.lGoverns->text(), QStringLiteral("No destination: the origin governs."));

        // Read while the task has no destination, so this is the origin's figure, to be compared
        // once an end governs.
        const QString originStrwl = model.index(0, TaskSTRWL).data().toString();
        editor.cbDestination->click();
        ASSERT_TRUE(form->Document.Job.Tasks[0].Destination);
        EXPECT_EQ(form->Document.Job.Tasks[0].Destination->V, form->Document.Job.Tasks[0].V)
            << "a new destination starts at the origin";
        for (int input = 0; input < 3; ++input)
            Type(editor.eInputs[size_t(input)], c.destination[input]);
        // A new destination starts without control. The first two cases type the same ends, so
        // this click alone moves the governing end from origin to destination.
        if (c.control)
            editor.cbControl->click();
        EXPECT_EQ(form->Document.Job.Tasks[0].SignificantControl, c.control);
        EXPECT_EQ(model.index(0, TaskGoverning).data().toString(), QLatin1String(c.governs));
        EXPECT_EQ(editor.lGoverns->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(model.headerData(TaskGoverning, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Governs"));

        // The table's figures are the governing end's.
        const bool destinationGoverns = QLatin1String(c.governs) == QLatin1String("Destination");
        EXPECT_EQ(model.index(0, TaskSTRWL).data().toString() != originStrwl, destinationGoverns);

        editor.cbDestination->click();
        EXPECT_FALSE(form->Document.Job.Tasks[0].Destination);
        EXPECT_EQ(model.index(0, TaskGoverning).data().toString(), QString());
        EXPECT_FALSE(editor.eInputs[1]->isEnabled());
    }
}

TEST(CompositeEndsEditor, RefusesWhatIsNotANumberAndFollowsTheChosenTask)
{
    auto form = StartMainWindow();
    CompositeJobWindow& window = form->JobWindow();
    window.ShowBesideMainWindow();
    CompositeEndsEditor& editor = *window.EndsEditor;
    EXPECT_FALSE(editor.cbDestination->isEnabled()) << "no task, nothing to edit";

    window.AddCurrentTask();
    window.AddCurrentTask();
    editor.cbDestination->click(); // the second task, just added, is chosen
    EXPECT_FALSE(form->Document.Job.Tasks[0].Destination);
    ASSERT_TRUE(form->Document.Job.Tasks[1].Destination);

    editor.eInputs[0]->setText(QStringLiteral("x"));
    // Called directly because setText ends no edit; the return value tells whether the text was
    // taken.
    EXPECT_FALSE(editor.InputEdited(0));
    EXPECT_EQ(form->Document.Job.Tasks[1].Destination->H, 25.0);
    editor.eInputs[0]->setText(QStringLiteral("1e40")); // beyond what a task's float holds
    EXPECT_FALSE(editor.InputEdited(0));

    // The first task has no destination, so the field empties. Going back to the second shows 25
    // again, which proves that neither refused text was kept.
    window.tvTasks->setCurrentIndex(window.taskModel()->index(0, 0));
    EXPECT_FALSE(editor.cbDestination->isChecked());
    EXPECT_TRUE(editor.eInputs[0]->text().isEmpty());
    window.tvTasks->setCurrentIndex(window.taskModel()->index(1, 0));
    EXPECT_TRUE(editor.cbDestination->isChecked());
    EXPECT_EQ(editor.eInputs[0]->text(), QStringLiteral("25"));
}

} // namespace
