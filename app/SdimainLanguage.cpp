// View > Language, and the main window's texts set again in the language chosen: every open
// window gets the LanguageChange event and does the same for its own.
#include "Sdimain.h"

#include "model/Translate.h"

#include "cli/Language.h"
#include "graphics/Viewer.h"
#include "platform/Panel.h"
#include "platform/FlatTabBar.h"

#include <QAction>
#include <QScrollArea>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

namespace {

// The menus and the actions of every module, by object name, with the text each was made with.
struct NamedText {
    const char* name;
    const char* context;
    const char* source;
};
constexpr NamedText MenuTexts[] = {
    { "FileMenu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&File") },
    { "EditMenu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Edit") },
    { "ViewMenu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&View") },
    { "ToolsMenu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Tools") },
    { "Help1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Help") },
    { "LanguageMenu", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Language") },
    { "OpenRecent1", "AssessmentFileCommands",
        QT_TRANSLATE_NOOP("AssessmentFileCommands", "Open &Recent") },
};
constexpr NamedText ActionTexts[] = {
    { "Print1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Print...") },
    { "PrintPreview1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Print Pre&view...") },
    { "ExportPdf1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Export PDF...") },
    { "Exit1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Quit") },
    { "TaskCheck1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Task Check") },
    { "CompositeJob1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Composite Job...") },
    { "OriginDestination1", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Origin and Destination...") },
    { "New1", "AssessmentFileCommands", QT_TRANSLATE_NOOP("AssessmentFileCommands", "&New") },
    { "Open1", "AssessmentFileCommands", QT_TRANSLATE_NOOP("AssessmentFileCommands", "&Open...") },
    { "Reload1", "AssessmentFileCommands", QT_TRANSLATE_NOOP("AssessmentFileCommands", "Re&load") },
    { "Save1", "AssessmentFileCommands", QT_TRANSLATE_NOOP("AssessmentFileCommands", "&Save") },
    { "SaveAs1", "AssessmentFileCommands",
        QT_TRANSLATE_NOOP("AssessmentFileCommands", "Save &As...") },
    { "Details1", "AssessmentFileCommands",
        QT_TRANSLATE_NOOP("AssessmentFileCommands", "Assessment &Details...") },
    { "ClearRecent1", "AssessmentFileCommands",
        QT_TRANSLATE_NOOP("AssessmentFileCommands", "&Clear Menu") },
    { "ExportReport1", "ReportCommands", QT_TRANSLATE_NOOP("ReportCommands", "Expor&t Report...") },
    { "PrintReport1", "ReportCommands", QT_TRANSLATE_NOOP("ReportCommands", "Pr&int Report...") },
    { "CopyResults1", "ReportCommands", QT_TRANSLATE_NOOP("ReportCommands", "Copy &Results") },
    { "QuickGuide1", "HelpMenu", QT_TRANSLATE_NOOP("HelpMenu", "&Quick Guide") },
    { "About1", "HelpMenu", QT_TRANSLATE_NOOP("HelpMenu", "&About ARVEN") },
    { "AboutQt1", "HelpMenu", QT_TRANSLATE_NOOP("HelpMenu", "About Q&t") },
    { "ApplyCutOffs1", "CutOffsSetting",
        QT_TRANSLATE_NOOP("CutOffsSetting", "Apply the Equation's &Cut-offs") },
};
constexpr const char* TabTexts[] = { QT_TRANSLATE_NOOP("TForm1", "Dialog View"),
    QT_TRANSLATE_NOOP("TForm1", "Graphic View"), QT_TRANSLATE_NOOP("TForm1", "Composite Summary"),
    QT_TRANSLATE_NOOP("TForm1", "Energy") };

} // namespace

void TForm1::createLanguageMenu(QMenu* view)
{
    QMenu* menu = view->addMenu(tr("&Language"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    // Each language is named in itself, so whoever reads it finds their own.
    for (const ProgramLanguage& language : ProgramLanguages()) {
        QAction* action = menu->addAction(language.nativeName);
        action->setObjectName(QStringLiteral("Language_") + language.code);
        action->setCheckable(true);
        action->setChecked(language.code == CurrentProgramLanguage());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code = language.code] {
            RememberLanguage(code);
            SetProgramLanguage(code);
            // The other windows follow on their LanguageChange events; this one shows the
            // new language's numbers at once.
            retranslateUi();
        });
    }
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // A translator installed or removed by anyone: the texts kept per language are made
        // again.
        LanguageChanged();
        retranslateUi();
    }
}

void TForm1::retranslateUi()
{
    for (const NamedText& text : MenuTexts)
        if (auto* menu = findChild<QMenu*>(QLatin1String(text.name)))
            menu->setTitle(QCoreApplication::translate(text.context, text.source));
    for (const NamedText& text : ActionTexts)
        if (auto* action = findChild<QAction*>(QLatin1String(text.name)))
            action->setText(QCoreApplication::translate(text.context, text.source));
    for (QAction* action : findChildren<QAction*>()) {
        if (action->objectName() == QLatin1String("Language_") + CurrentProgramLanguage())
            action->setChecked(true);
    }
    for (int i = 0; i < TC->count() && i < int(std::size(TabTexts)); ++i)
        TC->setTabText(i, tr(TabTexts[i]));
    // The scroll areas of small screens are named by their tabs.
    if (EntryFormScroll)
        EntryFormScroll->setAccessibleName(TC->tabText(0));
    if (EnergyScroll)
        EnergyScroll->setAccessibleName(TC->tabText(3));
    Panel10->setCaption(tr("Load & Tabular Factors"));
    Panel12->setCaption(tr("Summary of Factors"));
    Panel1->setCaption(tr("Not constructed as yet"));
    HorizontalView->SetTitle(tr("Horizontal Factor"));
    VerticalView->SetTitle(tr("Vertical Factor"));
    DistanceView->SetTitle(tr("Distance Factor"));
    AsymmetryView->SetTitle(tr("Asymmetry Factor"));
    retranslateAccess();
    retranslateEnergy();
    // The drawn areas, the status bar and the Task Check make their texts anew.
    FormPaint();
}
