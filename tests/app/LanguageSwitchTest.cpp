// A change of language reaches every open window at once: the menus, the tabs, the captions,
// the drawn areas' texts and the dialogs, and back to English.
#include "TestSupport.h"

#include "app/CompositeJobWindow.h"
#include "app/DetailsDialog.h"
#include "app/OriginDestinationWindow.h"
#include "app/Sdimain.h"
#include "app/SdimainEnergy.h"
#include "app/SdimainFile.h"
#include "app/TaskCheckWindow.h"
#include "app/UndoCommands.h"
#include "cli/Language.h"
#include "forms/CFfrm.h"
#include "graphics/AreaTexts.h"
#include "graphics/Viewer.h"
#include "model/CompositeJobText.h"
#include "model/Translate.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextBrowser>
#include <QUndoStack>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Stands for any language: every text of the program's contexts comes back marked.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr,
        int = -1) const override
    {
        const QString name = QLatin1String(context);
        if (name.startsWith(QLatin1Char('Q')))
            return QString(); // Qt's own
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

// The model's texts through the translator installed, as the program's hook passes them.
std::string TranslatedForModel(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

QString MenuTitle(TForm1& form, const char* name)
{
    auto* menu = form.findChild<QMenu*>(QLatin1String(name));
    return menu ? menu->title() : QStringLiteral("(no menu)");
}

} // namespace

TEST(LanguageSwitch, RetranslatesTheOpenWindowAndComesBack)
{
    auto form = StartMainWindow();
    TCFDlg coupling(form->LiftTask, form.get());
    form->LiftTask.Model1991 = true;
    form->LiftTask.CouplingIndex = 1;

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QApplication::processEvents();

    EXPECT_EQ(MenuTitle(*form, "FileMenu"), QStringLiteral("[&File]"));
    EXPECT_EQ(MenuTitle(*form, "OpenRecent1"), QStringLiteral("[Open &Recent]"));
    EXPECT_EQ(form->TC->tabText(1), QStringLiteral("[Graphic View]"));
    EXPECT_EQ(form->Panel12->caption(), QStringLiteral("[Summary of Factors]"));
    EXPECT_EQ(form->HorizontalView->TitleStrip->caption(), QStringLiteral("[Horizontal Factor]"));
    EXPECT_EQ(coupling.windowTitle(), QStringLiteral("[Coupling Factor]"));
    EXPECT_EQ(LoadPanelCouplingLine(form->LiftTask), QStringLiteral("[FAIR Coupling]"));

    QCoreApplication::removeTranslator(&marking);
    QApplication::processEvents();
    EXPECT_EQ(MenuTitle(*form, "FileMenu"), QStringLiteral("&File"));
    EXPECT_EQ(form->TC->tabText(1), QStringLiteral("Graphic View"));
    EXPECT_EQ(coupling.windowTitle(), QStringLiteral("Coupling Factor"));
    EXPECT_EQ(LoadPanelCouplingLine(form->LiftTask), QStringLiteral("FAIR Coupling"));
}

TEST(LanguageSwitch, ViewLanguageNamesEachLanguageInItselfAndRemembersTheChoice)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("settings"));
    QSettings().clear();
    auto form = StartMainWindow();
    auto* menu = form->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction* action : menu->actions())
        names.append(action->text());
    EXPECT_EQ(names,
        QStringList({ "English", "Español", "Português (Brasil)", "Deutsch", "Français",
            "Italiano" }));
    auto* german = form->findChild<QAction*>(QStringLiteral("Language_de"));
    ASSERT_NE(german, nullptr);
    german->trigger();
    QApplication::processEvents();
    EXPECT_EQ(CurrentProgramLanguage(), QStringLiteral("de"));
    EXPECT_EQ(PreferredLanguage(), QStringLiteral("de"));
    EXPECT_TRUE(german->isChecked());
    form->findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(CurrentProgramLanguage(), QStringLiteral("en"));
    EXPECT_EQ(form->TC->tabText(1), QStringLiteral("Graphic View"));
}

TEST(LanguageSwitch, TheEnvironmentsLanguageIsTheFirstOneSpoken)
{
    const struct {
        QStringList ui;
        const char* code;
    } cases[] = {
        { { "de-DE", "en-US" }, "de" },
        { { "pt-PT" }, "pt_BR" },
        { { "pt_BR.UTF-8" }, "pt_BR" },
        { { "nl-NL", "fr-CA" }, "fr" },
        { { "ja-JP" }, "en" },
        { { "C" }, "en" },
        { {}, "en" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnvironmentLanguage(c.ui), QLatin1String(c.code)) << qPrintable(c.ui.join(','));
    EXPECT_EQ(MatchLanguage(QStringLiteral("it_CH.UTF-8@euro")), QStringLiteral("it"));
    EXPECT_TRUE(MatchLanguage(QStringLiteral("xx")).isEmpty());
}

// The windows that are made once and kept set their fixed texts again, and the texts the model
// makes (the verdict, the ends' names, the severities) come through the translation too.
TEST(LanguageSwitch, TheToolWindowsAndTheUndoItemsFollowAndComeBack)
{
    auto form = StartMainWindow();
    CompositeJobWindow& job = form->JobWindow();
    job.AddCurrentTask();
    OriginDestinationWindow& ends = form->EndsWindow();
    form->TaskCheck1->trigger();
    QApplication::processEvents();
    TaskCheckWindow* check = form->TaskCheckWin;
    ASSERT_NE(check, nullptr);
    DetailsDialog details({ "Pallet", "K. Lee", "2024-03-05", "" }, form.get());
    TEnergyControls& energy = form->EnergyControls();
    AssessmentHistory* history = form->Files->History;
    form->LiftTask.H = 40;
    form->HorizontalView->ViewTab->OnValueChanged();
    ASSERT_EQ(history->Undo1->text(), QStringLiteral("&Undo Move H to 40.0 cm"));
    const auto detailsLabel = [&] {
        const auto labels = details.findChildren<QLabel*>();
        for (QLabel* label : labels)
            if (label->buddy() == details.eTitle)
                return label->text();
        return QStringLiteral("(no label)");
    };
    const auto header = [&] {
        return job.tvTasks->model()->headerData(TaskLoad, Qt::Horizontal).toString();
    };

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    SetTranslateHook(&TranslatedForModel);
    QApplication::processEvents();

    EXPECT_EQ(job.windowTitle(), QStringLiteral("[Composite Job - ARVEN]"));
    EXPECT_EQ(job.bAddCurrent->text(), QStringLiteral("[&Add Current Task]"));
    EXPECT_EQ(header(), QStringLiteral("[Load (kg)]"));
    EXPECT_EQ(job.lCli->text().left(4), QStringLiteral("[CLI"));
    EXPECT_TRUE(job.lJobVerdict->text().startsWith(QStringLiteral("[Composite lifting index CLI = ")))
        << qPrintable(job.lJobVerdict->text());
    EXPECT_EQ(ends.windowTitle(), QStringLiteral("[Origin and Destination]"));
    EXPECT_EQ(ends.cbControl->text(), QStringLiteral("[Significant control at the destination]"));
    EXPECT_EQ(ends.bSetD->text(), QStringLiteral("[Set D From the Ends]"));
    EXPECT_EQ(ends.rbShowOrigin->text(), QStringLiteral("[Origin]"));
    EXPECT_EQ(check->windowTitle(), QStringLiteral("[Task Check]"));
    EXPECT_TRUE(check->Report->toPlainText().contains(QStringLiteral("[Verdict]")));
    EXPECT_EQ(details.windowTitle(), QStringLiteral("[Assessment Details]"));
    EXPECT_EQ(detailsLabel(), QStringLiteral("[&Title:]"));
    EXPECT_EQ(energy.GroupBox1->title(), QStringLiteral("[Parameters]"));
    EXPECT_EQ(energy.rgType->button(0)->text(), QStringLiteral("[Sitting]"));
    EXPECT_EQ(energy.Label11->text(), QStringLiteral("[time. min]"));
    EXPECT_EQ(history->Undo1->text(), QStringLiteral("[&Undo %1]").replace(
        QStringLiteral("%1"), history->Stack->undoText()));

    SetTranslateHook(nullptr);
    QCoreApplication::removeTranslator(&marking);
    QApplication::processEvents();
    EXPECT_EQ(job.windowTitle(), QStringLiteral("Composite Job - ARVEN"));
    EXPECT_EQ(header(), QStringLiteral("Load (kg)"));
    EXPECT_TRUE(job.lJobVerdict->text().startsWith(QStringLiteral("Composite lifting index CLI = ")));
    EXPECT_EQ(ends.bSetD->text(), QStringLiteral("Set D From the Ends"));
    EXPECT_EQ(check->windowTitle(), QStringLiteral("Task Check"));
    EXPECT_EQ(detailsLabel(), QStringLiteral("&Title:"));
    EXPECT_EQ(energy.GroupBox1->title(), QStringLiteral("Parameters"));
    EXPECT_EQ(energy.rgType->button(0)->text(), QStringLiteral("Sitting"));
    EXPECT_EQ(history->Undo1->text(), QStringLiteral("&Undo Move H to 40.0 cm"));
}
