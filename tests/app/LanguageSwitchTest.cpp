// A change of language reaches every open window at once: the menus, the tabs, the captions,
// the drawn areas' texts and the dialogs, and back to English.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "cli/Language.h"
#include "forms/CFfrm.h"
#include "graphics/AreaTexts.h"
#include "graphics/Viewer.h"
#include "platform/Panel.h"

#include <QApplication>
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
        // A null string tells Qt that this translator has no text, so the source text of Qt's own
        // contexts stays unmarked.
        if (name.startsWith(QLatin1Char('Q')))
            return QString(); // Qt's own
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
    // A translator without loaded data reports itself empty, and Qt announces no language change
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
};

// A missing menu gives a text that no expectation matches, so the test fails with a readable
// message instead of using a null pointer.
QString MenuTitle(TForm1& form, const char* name)
{
    auto* menu = form.findChild<QMenu*>(QLatin1String(name));
    return menu ? menu->title() : QStringLiteral("(no menu)");
}

} // namespace

TEST(LanguageSwitch, RetranslatesTheOpenWindowAndComesBack)
{
    auto form = StartMainWindow();
    // Made before the translator is installed, so its caption starts out in English and can change
    // only by being translated again.
    TCFDlg coupling(form->LiftTask, form.get());
    // The coupling line exists only under the 1991 model, and index 1 stands for FAIR in it.
    form->LiftTask.Model1991 = true;
    form->LiftTask.CouplingIndex = 1;

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // Qt passes the language change to the windows through the event queue, so the captions are
    // renewed only after the events have run.
    QApplication::processEvents();

    EXPECT_EQ(MenuTitle(*form, "FileMenu"), QStringLiteral("[&File]"));
    EXPECT_EQ(MenuTitle(*form, "OpenRecent1"), QStringLiteral("[Open &Recent]"));
    EXPECT_EQ(form->TC->tabText(1), QStringLiteral("[Graphic View]"));
    EXPECT_EQ(form->Panel12->caption(), QStringLiteral("[Summary of Factors]"));
    EXPECT_EQ(form->HorizontalView->TitleStrip->caption(), QStringLiteral("[Horizontal Factor]"));
    EXPECT_EQ(coupling.windowTitle(), QStringLiteral("[Coupling Factor]"));
    // This line is built anew on each call, so it shows the language in force without waiting for
    // a repaint.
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
    // Where native settings are files, this sends them to a temporary directory and keeps the
    // user's own untouched. It has to come before the first QSettings object that should use the
    // new path.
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
    // The running language and the stored preference are separate: the first shows that the switch
    // took effect, the second that it was remembered.
    EXPECT_EQ(PreferredLanguage(), QStringLiteral("de"));
    EXPECT_TRUE(german->isChecked());
    // Going back to English checks the return and also leaves English behind for the tests that
    // follow in the same process.
    form->findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(CurrentProgramLanguage(), QStringLiteral("en"));
    EXPECT_EQ(form->TC->tabText(1), QStringLiteral("Graphic View"));
}

TEST(LanguageSwitch, TheEnvironmentsLanguageIsTheFirstOneSpoken)
{
    // The list is searched in order and the first language on offer wins: Dutch is passed over and
    // "fr-CA" gives "fr". Any Portuguese leads to the Brazilian one, and a list without a match,
    // or an empty one, gives English.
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
    // Region, encoding and modifier are ignored in the match. An unknown code gives an empty
    // string here, where EnvironmentLanguage falls back to English.
    EXPECT_EQ(MatchLanguage(QStringLiteral("it_CH.UTF-8@euro")), QStringLiteral("it"));
    EXPECT_TRUE(MatchLanguage(QStringLiteral("xx")).isEmpty());
}
