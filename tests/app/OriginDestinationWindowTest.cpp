/*
 * Tests the window that shows a lift's origin and destination side by side, as opened by a menu
 * action on a fresh main form. An assessment goes in through the form; the tests then click or
 * type in the window and check its results, the form's status line and the stored document against
 * each other. The checks keep apart what the views display and what the document saves.
 */
#include "TestSupport.h"

#include "app/OriginDestinationWindow.h"
#include "app/Sdimain.h"
#include "document/AssessmentDocument.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A lift from height 111.76 down to 17.78, so the travel distance 93.98 is exactly their
// difference; control says whether the destination needs significant control.
Assessment O1(bool control)
{
    Assessment a = NewAssessment();
    a.task = { 9.0909f, 50.8f, 111.76f, 93.98f, 30, 6, 2, 0,
        { LiftDestination { 50.8f, 17.78f, 30 }, control } };
    return a;
}

class OriginDestinationWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = StartMainWindow();
        form->findChild<QAction*>(QStringLiteral("OriginDestination1"))->trigger();
        window = form->EndsWin;
        ASSERT_TRUE(window);
    }

    std::unique_ptr<TForm1> form;
    OriginDestinationWindow* window = nullptr;
};

TEST_F(OriginDestinationWindowTest, AWindowOfItsOwnThatFollowsTheDocument)
{
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->cbDestination->isChecked());
    EXPECT_FALSE(form->EndsStatus->isVisibleTo(form.get())) << "no destination, no words";

    form->ApplyAssessment(O1(true));
    EXPECT_TRUE(window->cbDestination->isChecked());
    EXPECT_EQ(window->lResults[0][7]->text(), QStringLiteral("1.44"));
    EXPECT_EQ(window->lResults[1][7]->text(), QStringLiteral("1.54"));
    EXPECT_EQ(window->lResults[1][8]->text(), QStringLiteral("governs"));
    EXPECT_EQ(form->EndsStatus->text(),
        QStringLiteral("Origin LI 1.44 · Destination LI 1.54 (governs) · views: Origin"));
    EXPECT_TRUE(window->tbCheck->toPlainText().startsWith(QStringLiteral("Destination")));

    // The click turns control off. The origin then governs with 1.44, although the destination's
    // 1.54 is higher and still displayed.
    window->cbControl->click();
    EXPECT_EQ(window->lResults[0][8]->text(), QStringLiteral("governs"));
    EXPECT_EQ(window->lResults[1][8]->text(), QStringLiteral("for information"));
    EXPECT_EQ(form->EndsStatus->text(),
        QStringLiteral("Origin LI 1.44 (governs) · Destination LI 1.54 · views: Origin"));
    EXPECT_FALSE(form->Document.ends().SignificantControl);
}

TEST_F(OriginDestinationWindowTest, TheViewsShowTheDestinationAndTheOriginAgainBitForBit)
{
    form->ApplyAssessment(O1(true));
    const TLiftTask before = form->Document.LiftTask;
    const Assessment saved = form->Document.assessment();

    // Only the displayed LiftTask switches to the destination's V; the assessment to be saved must
    // stay equal to the earlier copy.
    window->rbShowDestination->click();
    EXPECT_EQ(form->Document.LiftTask.V, 17.78f);
    EXPECT_TRUE(form->EndsStatus->text().endsWith(QStringLiteral("views: Destination")));
    EXPECT_TRUE(form->Document.assessment() == saved);

    window->rbShowOrigin->click();
    // Comparing raw bytes also catches a last-bit change in a float, which a tolerant comparison
    // would let through.
    EXPECT_EQ(std::memcmp(&before, &form->Document.LiftTask, sizeof before), 0);
    EXPECT_TRUE(form->Document.assessment() == saved);
}

TEST_F(OriginDestinationWindowTest, TypedEndsAndDFromTheEnds)
{
    form->ApplyAssessment(O1(true));
    QLineEdit* v = window->eInputs[1][1];
    // setText emits no textEdited signal, so the test calls InputEdited itself. Row 1 is the
    // destination and column 1 its V.
    v->setText(QStringLiteral("10"));
    EXPECT_TRUE(window->InputEdited(LiftEnd::Destination, 1));
    EXPECT_EQ(form->Document.ends().Destination->V, 10.0f);
    EXPECT_EQ(form->Document.LiftTask.V, 111.76f) << "the views keep the origin";
    EXPECT_TRUE(window->tbCheck->toPlainText().contains(QStringLiteral("travel between the ends")));

    v->setText(QStringLiteral("x"));
    EXPECT_FALSE(window->InputEdited(LiftEnd::Destination, 1));
    EXPECT_EQ(form->Document.ends().Destination->V, 10.0f);

    // D becomes 111.76 - 10 = 101.76, which ends the mismatch with the old 93.98 reported above.
    window->bSetD->click();
    EXPECT_FLOAT_EQ(form->Document.LiftTask.D, 101.76f);
    EXPECT_FALSE(window->tbCheck->toPlainText().contains(QStringLiteral("travel between the ends")));

    window->cbDestination->click();
    EXPECT_FALSE(form->Document.ends().Destination);
    EXPECT_FALSE(window->rbShowDestination->isEnabled());
}

} // namespace
