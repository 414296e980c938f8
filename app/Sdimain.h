#pragma once

#include "SdimainEnergy.h"
#include "document/AssessmentDocument.h"
#include "model/Energy.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class AssessmentFileCommands;
class Canvas;
class CompositeJobWindow;
struct MainWindowLink;
class CutOffsSetting;
class OriginDestinationWindow;
class Panel;
class PaintBox;
class PrinterService;
class QAction;
class QDialog;
class QScrollArea;
class QPageLayout;
class QPrinter;
class QTabBar;
class TDataDlg;
class TFactorView;
class TaskCheckWindow;
class TaskStatusBar;

// The main window: a tab bar over four views. The Graphic View's seven areas are laid out by
// FormResize; FormPaint recomputes the model and redraws them.
class TForm1 : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TForm1();
    ~TForm1() override;

    // The assessment in hand; the views and windows are handed what they use of it.
    AssessmentDocument Document;
    // Its task, which every view draws and every edit changes.
    TLiftTask& LiftTask = Document.LiftTask;

    // Form-declared controls.
    QTabBar* TC = nullptr;
    Panel* pFreq = nullptr;
    Panel* Panel10 = nullptr;
    PaintBox* pbFreq = nullptr;
    Panel* pSumm = nullptr;
    Panel* Panel12 = nullptr;
    PaintBox* pbSumm = nullptr;
    Panel* pHist = nullptr;
    PaintBox* pbHist = nullptr;
    Panel* pEnergy = nullptr;
    Panel* Panel1 = nullptr;

    // Created by FormCreate.
    TFactorView* HorizontalView = nullptr;
    TFactorView* VerticalView = nullptr;
    TFactorView* DistanceView = nullptr;
    TFactorView* AsymmetryView = nullptr;
    // The Dialog View's entry form, made on first use; EntryForm makes it.
    TDataDlg* DataDlg = nullptr;
    TDataDlg& EntryForm();

    QAction* Print1 = nullptr;
    QAction* PrintPreview1 = nullptr;
    QAction* ExportPdf1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* CompositeJob1 = nullptr;

    void FormCreate();
    void FormActivate();
    void FormResize();
    // Recomputes the limit and redraws every Graphic View area at once.
    void FormPaint();
    void TCChanging(bool& AllowChange);
    void TCChange();
    void Exit1Click();
    void UpdateFactorViews();
    // What leaving the Dialog View does: reads the form into LiftTask and hands the lengths
    // and the angle to the curve panels. False when a field could not be read (its message
    // has been shown).
    bool CarryDialogViewValues();

    // The client area: everything below the menu bar.
    QWidget* clientArea() const { return m_client; }

    void pbFreqPaint();
    void pbFreqMouseDown(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);
    void pbSummPaint();
    void pbSummMouseDown(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);
    void pbHistPaint();
    // The dialog a press at y in the load panel opens (none outside its three bands), and
    // showing it as that press does.
    QDialog* LoadPanelDialogAt(int y) const;
    void ShowLoadPanelDialog(QDialog* dialog);
    // Whether y in the summary is on its title line, and the guideline switch a press there
    // makes.
    bool InSummaryTitleLine(int y) const;
    void SwitchGuideline();

    // The Energy tab: its fields show the assessment's Energy inputs and edit them.
    TEnergyInputs ReadEnergyInputs() const;
    void rgTypeClick();
    void ShowEnergyInputs();
    // Made on first use, by EnergyControls, and filled from the document then.
    TEnergyControls Energy;
    TEnergyControls& EnergyControls();
    // Holds the Energy panel only while the panel does not fit the window.
    QScrollArea* EnergyScroll = nullptr;
    // The entry form's scroll area, made when the client area first is too small for it.
    QScrollArea* EntryFormScroll = nullptr;

    // The printed factor sheet. Print1Click prints through the print dialog; the preview and
    // the PDF export draw the same sheet through PrintFactorSheet, the one drawing routine.
    void Print1Click();
    void PrintPreview1Click();
    void ExportPdf1Click();
    // Draws the sheet on one landscape page; false, with the reason, when the printer or file
    // cannot be begun.
    bool PrintFactorSheet(PrinterService& printer, QString& error);
    bool ExportPdf(const QString& fileName, QString& error);
    // The printing commands print what the form shows: from the Dialog View they first carry
    // its values and paint, as leaving that tab does. False, after the field's message, when a
    // field could not be read; nothing is then printed.
    bool PrepareFactorSheet();

    // The task check: the status bar under the client area and View > Task Check (F9), a
    // window made on first use.
    TaskStatusBar* TaskStatus = nullptr;
    QAction* TaskCheck1 = nullptr;
    TaskCheckWindow* TaskCheckWin = nullptr;
    void TaskCheck1Click();

    // The assessment as data (SdimainFile.cpp). AssessmentInPlace is what the document holds;
    // it reads no field (PrepareFactorSheet first takes what is typed in the Dialog View).
    // ApplyAssessment puts one in place: the document, then the entry form, the Energy tab and
    // the views follow, and the Graphic View recomputes and repaints as after any edit.
    // ShowTask makes the views follow a task just put into the document.
    Assessment AssessmentInPlace() const { return Document.assessment(); }
    void ApplyAssessment(const Assessment& assessment);
    void ShowTask();
    // The File menu's assessment commands, the title and the modified mark.
    AssessmentFileCommands* Files = nullptr;
    // View > Apply the Equation's Cut-offs.
    CutOffsSetting* CutOffs = nullptr;
    // Tools > Composite Job...: the window, made on first use, beside the main window.
    CompositeJobWindow* CompositeJobWin = nullptr;
    CompositeJobWindow& JobWindow();
    // What a tool window may ask of the main window.
    MainWindowLink linkForToolWindow();
    void CompositeJob1Click();
    // Tools > Origin and Destination: the window, made on first use, and the status bar's
    // words about both ends (hidden while the task has no destination).
    OriginDestinationWindow* EndsWin = nullptr;
    QAction* OriginDestination1 = nullptr;
    QLabel* EndsStatus = nullptr;
    OriginDestinationWindow& EndsWindow();
    void OriginDestination1Click();
    void showEndsStatus();
    // Runs the step once start-up has completed (at once if it has): what FormActivate resets
    // comes before it.
    void RunWhenActivated(std::function<void()> step);

    // The screen height that decides between a maximised and a normal first window; tests set
    // it.
    std::function<int()> ScreenHeight;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // View > Language, and every text of the window set again when the language changes.
    void createLanguageMenu(QMenu* view);
    void retranslateUi();
    void createControls();
    void createActions();
    // File, Edit, View, Tools and Help, in one place, from the actions the modules offer.
    void createMenus();
    void createEnergyPanel();
    void retranslateEnergy(); // the Energy tab's fixed texts, once it is made
    // The Energy panel in the room below the tab bar; in a scroll area only where it does not
    // fit (a small screen at a large scale), so that the result stays in reach.
    void placeEnergyPanel(const QRect& room);
    void createTaskCheck();
    void createEnds();
    void showDocument();
    // Keyboard use, tooltips and what assistive tools read (SdimainAccess.cpp).
    void createAccess();
    void retranslateAccess(); // the tooltips set once, in the language in force
    // The menu bar, its menus and the status bar in one palette, the desktop's (a desktop
    // theme may give menus a palette of their own); the client area keeps its fixed colours.
    void useOneChromePalette();
    void alignClientChildren();
    void ensureActivated();

    QPrinter& printer();
    bool savePdf(const QString& fileName, const QPageLayout& layout, QString& error);

    QWidget* m_client = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    int m_currentTab = -1;
    bool m_activated = false;
    std::vector<std::function<void()>> m_whenActivated;
    bool m_shown = false;
};

extern TForm1* Form1;
