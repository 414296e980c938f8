// Showing the Graphic View, and printing from the Dialog View, work on what the form holds.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/PaintBox.h"
#include "platform/Printer.h"
#include "platform/RadioGroup.h"
#include "platform/RecordingCanvas.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

std::vector<PaintBox*> GraphicAreas(TForm1& form)
{
    // The order is fixed, so an index into Images names the same area here.
    return { form.pbSumm, form.HorizontalView->ViewTab, form.DistanceView->ViewTab, form.pbHist,
        form.VerticalView->ViewTab, form.pbFreq, form.AsymmetryView->ViewTab };
}

std::vector<QImage> Images(TForm1& form)
{
    // QImage shares its pixels until one copy is written to, so these images keep their content
    // when the areas are painted again.
    std::vector<QImage> images;
    for (PaintBox* area : GraphicAreas(form))
        images.push_back(area->image());
    return images;
}

// One way from the Dialog View to the Graphic View, with the horizontal multiplier and the limit
// expected at its end.
struct ShowPath {
    const char* name;
    std::function<void(TForm1&)> steps; // run on the Dialog View
    std::vector<int> tabs; // selected in turn afterwards, ending on the Graphic View
    float hm, limit;
};

// setText emits textChanged but not textEdited, and the field needs no focus.
void Type(QLineEdit* edit, const char* text) { edit->setText(QString::fromLatin1(text)); }

// H = 50 gives 25/50 = 0.5 and H = 40 gives 25/40 = 0.625. The limits keep the same ratio: 10.12 /
// 0.5 and 12.65 / 0.625 are both 20.24. The first and last rows expect the same limit, though only
// the first also types into eL.
const ShowPath ShowPaths[] = {
    { "TypedValues",
        [](TForm1& f) {
            Type(f.EntryForm().eH, "50");
            Type(f.EntryForm().eL, "15");
        },
        { 1 }, 0.5f, 10.12f },
    { "AfterCompute",
        [](TForm1& f) {
            Type(f.EntryForm().eH, "40");
            f.EntryForm().Button1->click();
        },
        { 1 }, 0.625f, 12.65f },
    { "Guideline1981",
        [](TForm1& f) { f.EntryForm().rgYear->button(0)->click(); },
        { 1 }, 0.6f, 24.0f },
    { "ThroughTheCompositeSummary",
        [](TForm1& f) { Type(f.EntryForm().eH, "50"); },
        { 2, 1 }, 0.5f, 10.12f },
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const ShowPath& path, std::ostream* os) { *os << path.name; }

class GraphicViewShown : public testing::TestWithParam<ShowPath> { };

// Every area shows what a fresh paint shows, and each is rendered once on the way.
TEST_P(GraphicViewShown, EveryAreaShowsAFreshComputation)
{
    const ShowPath& path = GetParam();
    auto form = StartMainWindow();
    form->TC->setCurrentIndex(0);
    path.steps(*form);

    int renders = 0;
    for (PaintBox* box : { form->pbSumm, form->pbHist, form->pbFreq }) {
        // The old handler is copied into the wrapper before being replaced, so the box still
        // paints. Wrapping after the steps leaves out renders made on the Dialog View.
        box->onPaint = [&renders, paint = box->onPaint](PaintBox& b) {
            ++renders;
            paint(b);
        };
    }
    for (int tab : path.tabs)
        form->TC->setCurrentIndex(tab);
    // Paints still queued must run before the count is read, or a second render would go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(renders, 3) << "each of the three panels renders once";
    EXPECT_FLOAT_EQ(form->LiftTask.HM, path.hm);
    EXPECT_NEAR(form->LiftTask.Limit, path.limit, 0.005);

    // Taken before FormPaint, which repaints the areas and so provides the reference to compare
    // with.
    const std::vector<QImage> shown = Images(*form);
    form->FormPaint();
    const std::vector<QImage> fresh = Images(*form);
    const auto areas = GraphicAreas(*form);
    for (size_t i = 0; i < areas.size(); ++i) {
        const QString name = areas[i]->parentWidget()->objectName();
        EXPECT_FALSE(shown[i].isNull()) << name.toStdString();
        EXPECT_TRUE(shown[i] == fresh[i]) << name.toStdString();
    }
}

// Test names may hold only letters, digits and underscores and must be unique, which binds the
// names in the table.
INSTANTIATE_TEST_SUITE_P(Paths, GraphicViewShown, testing::ValuesIn(ShowPaths),
    [](const testing::TestParamInfo<ShowPath>& info) { return std::string(info.param.name); });

// The preview from the Dialog View draws the guideline and the values that the form shows.
TEST(PrintFromTheDialogView, SheetCarriesTheFormValues)
{
    auto form = StartMainWindow();
    form->TC->setCurrentIndex(0);
    form->EntryForm().rgYear->button(0)->click();
    // Typed without pressing the compute button, so the preview itself has to read the form.
    Type(form->EntryForm().eH, "40");

    std::vector<QString> texts;
    // Set up before the trigger, because the modal dialog holds trigger until it is closed. The
    // callback draws the sheet in recording mode, keeps its texts and then rejects the dialog.
    AnswerNextModal([&](QWidget* modal) {
        ImagePrinterService sheet(2400, 3200, 300, ImagePrinterService::Mode::Record);
        QString error;
        EXPECT_TRUE(form->PrintFactorSheet(sheet, error));
        texts = sheet.recording()->texts();
        static_cast<QDialog*>(modal)->reject();
    });
    form->PrintPreview1->trigger();

    EXPECT_EQ(form->HorizontalView->GetValue(), 40);
    EXPECT_FALSE(form->LiftTask.Model1991);
    EXPECT_FLOAT_EQ(form->LiftTask.HM, 15.0f / 40.0f);
    const auto has = [&](const QString& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("Model - 1981"));
    EXPECT_TRUE(has("15/H"));
    // 15/40 is 0.375, printed to two places as 0.38; the decimal sign may be a point or a comma.
    EXPECT_TRUE(has("H = 0.38") || has("H = 0,38"));
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// A field that cannot be read is named, and no dialog opens: nothing is printed or written.
TEST(PrintFromTheDialogView, UnreadableFieldStopsEveryCommand)
{
    auto form = StartMainWindow();
    form->TC->setCurrentIndex(0);
    Type(form->EntryForm().eV, "abc");
    for (QAction* command : { form->Print1, form->PrintPreview1, form->ExportPdf1 }) {
        SCOPED_TRACE(command->objectName().toStdString());
        // Emptied for each command, so the list below must hold exactly the one message that this
        // command caused.
        ShownMessages().clear();
        command->trigger();
        EXPECT_EQ(ShownMessages(), QStringList { "Vertical not valid" });
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
