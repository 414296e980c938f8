/*
 * Builds the main window and keeps the views of one lift assessment in step with each other. The
 * constructor makes the controls, actions and menus in dependency order, and the entry form, the
 * Energy controls and the job window wait until they are first needed. LiftTask is the shared
 * state: a tab change carries values between it and the entry form, and a moved curve cursor leads
 * to FormPaint, which recomputes the limit, repaints the areas and signals ResultsChanged.
 * Start-up finishes only at the first activation, when FormActivate sets the starting model and
 * tab; steps that must survive that reset are queued through RunWhenActivated. Layout runs from a
 * resize of the client area through alignClientChildren to FormResize.
 */
#include "Sdimain.h"

#include "CompositeJobWindow.h"
#include "CutOffsSetting.h"
#include "OriginDestinationWindow.h"
#include "TaskCheckWindow.h"
#include "HelpMenu.h"
#include "ReportCommands.h"
#include "SdimainFile.h"
#include "TaskCheckWindow.h"
#include "UndoCommands.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Accessible.h"
#include "platform/Colors.h"
#include "platform/FlatTabBar.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Rounding.h"
#include "platform/ScreenFit.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

constexpr int TabBarHeight = 26;
// The size wanted for the client area alone. The constructor adds the heights of the menu bar and
// the status bar, and FitToScreen has the last word.
constexpr int InitialClientWidth = 732;
constexpr int InitialClientHeight = 508;

// The client area below the menu bar; its size drives the layout.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent)
        : QWidget(parent)
    {
    }
    // Empty until the constructor has made every area. Resize events that come earlier, such as
    // those from setCentralWidget, must not reach the layout, which dereferences the views and
    // panels.
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (onResize)
            onResize();
    }
};

// Sizes are in pixels, not points, so the text keeps its proportion to the pixel heights set here,
// such as the 24-pixel caption strips, whatever the screen's logical resolution.
QFont ArialPixels(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

// A caption strip aligned to the top of its panel.
Panel* CreateCaptionStrip(Panel* parent, const char* name, const QString& caption, int height)
{
    auto* strip = new Panel(parent);
    strip->setObjectName(QLatin1String(name));
    strip->setCaption(caption);
    strip->setFixedHeight(height);
    strip->setFont(ArialPixels(13));
    parent->columnLayout()->addWidget(strip);
    return strip;
}

// The stretch of 1 gives the box the height that a fixed caption strip leaves over. Widgets stack
// in the order they are added, so a panel with a strip needs CreateCaptionStrip called first.
PaintBox* CreateFillingPaintBox(Panel* parent, const char* name)
{
    auto* box = new PaintBox(parent);
    box->setObjectName(QLatin1String(name));
    parent->columnLayout()->addWidget(box, 1);
    return box;
}

// Clamps sizes because the layout arithmetic goes negative in a tiny window: with a client height
// of 20 and a tab bar of 26, FormResize gets (20 - 26) / 2 - 1 = -4, which becomes 0 here.
void PlaceArea(QWidget* area, int left, int top, int width, int height)
{
    area->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

} // namespace

TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ARVEN"));
    // Without a screen this gives 0, which is not the 480 that FormActivate tests for, so the
    // window then opens at its normal size.
    ScreenHeight = [this] { return screen() ? screen()->geometry().height() : 0; };

    auto* client = new ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(ArialPixels(13));
    client->setAutoFillBackground(true);
    UseFormPalette(client);
    m_client = client;
    setCentralWidget(client);

    // The order matters. FormCreate lays out the panels made by createControls, createAccess needs
    // both the panels and the curve views, and createMenus comes last because it adds action
    // pointers that the earlier steps must already have set.
    createControls();
    FormCreate();
    createActions();
    Files = new AssessmentFileCommands(*this);
    createAccess();
    createTaskCheck();
    createEnds();
    createMenus();
    // Connected only now that all the areas exist. FormCreate has already run the layout once, so
    // the resizes ignored until here lose nothing.
    client->onResize = [this] { alignClientChildren(); };
    Document.Replaced.connect([this] { showDocument(); });

    // The bars above and below come on top of the client area's own size. A screen too small
    // for it (a small one at a large scale) gets a window that fits; the layout follows any
    // size.
    const QSize wanted(InitialClientWidth,
        InitialClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    FitToScreen(*this, wanted);
    // Has to follow createMenus: it sets the palette on the menus it finds, and a menu added later
    // would keep its own.
    useOneChromePalette();
}

void TForm1::useOneChromePalette()
{
    // Every colour set, so that no class palette of the theme shows through.
    const QPalette desktop = QApplication::palette();
    // Setting each brush explicitly marks it as resolved, so the widgets no longer inherit that
    // colour. The price is that the copy does not follow the desktop by itself; event calls this
    // again when the application palette changes.
    QPalette chrome;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            chrome.setBrush(g, r, desktop.brush(g, r));
        }
    menuBar()->setPalette(chrome);
    // The search is recursive, so submenus parented below the menu bar are reached too. The second
    // loop takes the menus that are direct children of the window instead.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setPalette(chrome);
    for (QMenu* menu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->setPalette(chrome);
    statusBar()->setPalette(chrome);
}

TForm1::~TForm1()
{
    // The global is cleared only if it still points to this window, so destroying one window
    // cannot drop the pointer to another.
    if (Form1 == this)
        Form1 = nullptr;
    // The tool windows read the document while they close: they go before it does.
    delete CompositeJobWin;
    // Document is a member and is destroyed before the base class deletes the remaining child
    // widgets, so leaving these windows to Qt's own cleanup would be too late. A window never
    // opened has a null pointer, for which delete does nothing.
    delete EndsWin;
    delete TaskCheckWin;
}

void TForm1::createActions()
{
    // The window is the parent and so owns the action. An empty key sequence leaves the action
    // without a shortcut.
    const auto action = [this](const char* name, const QString& text, const QKeySequence& keys) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        return a;
    };
    Print1 = action("Print1", tr("&Print..."), QKeySequence::Print);
    PrintPreview1 = action("PrintPreview1", tr("Print Pre&view..."), {});
    ExportPdf1 = action("ExportPdf1", tr("&Export PDF..."), {});
    Exit1 = action("Exit1", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(PrintPreview1, &QAction::triggered, this, &TForm1::PrintPreview1Click);
    connect(ExportPdf1, &QAction::triggered, this, &TForm1::ExportPdf1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

    TaskCheck1 = action("TaskCheck1", tr("&Task Check"), QKeySequence(Qt::Key_F9));
    TaskCheck1->setCheckable(true);
    // triggered comes from the user's choice and not from setChecked, so code that only updates
    // the check mark does not run the click handler.
    connect(TaskCheck1, &QAction::triggered, this, &TForm1::TaskCheck1Click);

    CompositeJob1
        = action("CompositeJob1", tr("&Composite Job..."), QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(CompositeJob1, &QAction::triggered, this, &TForm1::CompositeJob1Click);

    CutOffs = new CutOffsSetting(*this);
}

void TForm1::createMenus()
{
    const auto menu = [this](const QString& title, const char* name) {
        QMenu* m = menuBar()->addMenu(title);
        m->setObjectName(QLatin1String(name));
        // The menu and the action that stands for it in the menu bar are separate objects, so both
        // are given the name for lookups.
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    const ReportCommands* reports = new ReportCommands(*this);

    QMenu* file = menu(tr("&File"), "FileMenu");
    file->addActions({ Files->New1, Files->Open1 });
    file->addMenu(Files->OpenRecent1);
    file->addAction(Files->Reload1);
    file->addSeparator();
    file->addActions({ Files->Save1, Files->SaveAs1 });
    file->addSeparator();
    file->addAction(Files->Details1);
    file->addSeparator();
    file->addActions({ Print1, PrintPreview1, ExportPdf1 });
    file->addSeparator();
    file->addActions({ reports->ExportReport1, reports->PrintReport1, reports->PrintReportPreview1 });
    file->addSeparator();
    file->addAction(Exit1);

    QMenu* edit = menu(tr("&Edit"), "EditMenu");
    edit->addActions({ Files->History->Undo1, Files->History->Redo1 });
    edit->addSeparator();
    edit->addAction(reports->CopyResults1);
    QMenu* view = menu(tr("&View"), "ViewMenu");
    view->addAction(TaskCheck1);
    view->addSeparator();
    view->addAction(CutOffs->ApplyCutOffs1);
    createLanguageMenu(view);
    // OriginDestination1 is not made in createActions; it must be set before this runs, as the
    // pointer is added as it stands.
    menu(tr("&Tools"), "ToolsMenu")->addActions({ CompositeJob1, OriginDestination1 });

    const HelpActions help = CreateHelpActions(*this);
    QMenu* helpMenu = menu(tr("&Help"), "Help1");
    helpMenu->addAction(help.QuickGuide1);
    helpMenu->addSeparator();
    helpMenu->addActions({ help.About1, help.AboutQt1 });
}

void TForm1::createControls()
{
    TC = new FlatTabBar(m_client);
    TC->setObjectName(QStringLiteral("TC"));
    TC->setDocumentMode(true);
    TC->setDrawBase(false);
    TC->setExpanding(false);
    TC->setFixedHeight(TabBarHeight);
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; tr looks them up at run
    // time. The order fixes the indexes that TCChanging and TCChange test: 0 Dialog View, 1
    // Graphic View, 2 Composite Summary, 3 Energy.
    for (const char* text : { QT_TRANSLATE_NOOP("TForm1", "Dialog View"), QT_TRANSLATE_NOOP("TForm1", "Graphic View"), QT_TRANSLATE_NOOP("TForm1", "Composite Summary"), QT_TRANSLATE_NOOP("TForm1", "Energy") })
        TC->addTab(tr(text));
    // The first tab is selected before the signal is connected, because the handler would paint
    // curve views that do not exist until FormCreate.
    TC->setCurrentIndex(1);
    m_currentTab = 1;
    // The signal arrives after the switch, so m_currentTab still names the tab being left while
    // TCChanging runs, and is updated before TCChange shows the new one. Going from tab 0 to 1,
    // TCChanging sees 0 and TCChange sees 1.
    connect(TC, &QTabBar::currentChanged, this, [this](int) {
        bool allowChange = true;
        TCChanging(allowChange);
        m_currentTab = TC->currentIndex();
        TCChange();
    });

    pFreq = new Panel(m_client);
    pFreq->setObjectName(QStringLiteral("pFreq"));
    pFreq->setBevelInner(Bevel::Lowered);
    pFreq->setBorderWidth(2);
    Panel10 = CreateCaptionStrip(pFreq, "Panel10", tr("Load & Tabular Factors"), 24);
    pbFreq = CreateFillingPaintBox(pFreq, "pbFreq");
    pbFreq->onPaint = [this](PaintBox&) { pbFreqPaint(); };
    pbFreq->onMouseDown = [this](Qt::MouseButton button, Qt::MouseButtons held,
                              Qt::KeyboardModifiers modifiers, int x, int y) {
        pbFreqMouseDown(button, held, modifiers, x, y);
    };

    pSumm = new Panel(m_client);
    pSumm->setObjectName(QStringLiteral("pSumm"));
    pSumm->setBevelInner(Bevel::Lowered);
    pSumm->setBorderWidth(2);
    pSumm->setFont(ArialPixels(13));
    Panel12 = CreateCaptionStrip(pSumm, "Panel12", tr("Summary of Factors"), 24);
    pbSumm = CreateFillingPaintBox(pSumm, "pbSumm");
    pbSumm->onPaint = [this](PaintBox&) { pbSummPaint(); };
    pbSumm->onMouseDown = [this](Qt::MouseButton button, Qt::MouseButtons held,
                              Qt::KeyboardModifiers modifiers, int x, int y) {
        pbSummMouseDown(button, held, modifiers, x, y);
    };

    pHist = new Panel(m_client);
    pHist->setObjectName(QStringLiteral("pHist"));
    pHist->setBevelInner(Bevel::Lowered);
    pHist->setBorderWidth(1);
    pbHist = CreateFillingPaintBox(pHist, "pbHist");
    pbHist->onPaint = [this](PaintBox&) { pbHistPaint(); };

    // Stays an empty panel until EnergyControls fills it; the layout gives it its room from the
    // start.
    pEnergy = new Panel(m_client);
    pEnergy->setObjectName(QStringLiteral("pEnergy"));

    Panel1 = new Panel(m_client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(78, 43, 534, 36);
    Panel1->setCaption(tr("Not constructed as yet"));
    Panel1->setColor(clRed);
    Panel1->setFont(ArialPixels(17));
    Panel1->setFontColor(clWhite);

    // Everything starts hidden; TCChange decides what is visible for the current tab.
    for (QWidget* area : { static_cast<QWidget*>(pFreq), static_cast<QWidget*>(pSumm),
             static_cast<QWidget*>(pHist), static_cast<QWidget*>(pEnergy),
             static_cast<QWidget*>(Panel1) })
        area->hide();
}

void TForm1::FormCreate()
{
    const auto createView = [this](const char* name) {
        auto* view = new TFactorView(LiftTask, m_client);
        view->setObjectName(QLatin1String(name));
        view->hide();
        // Closes the loop for edits made on a curve: the new value leads to a fresh computation
        // and a repaint of all the areas, not just the one changed.
        view->ViewTab->OnValueChanged = [this] { FormPaint(); };
        return view;
    };
    HorizontalView = createView("HorizontalView");
    VerticalView = createView("VerticalView");
    DistanceView = createView("DistanceView");
    AsymmetryView = createView("AsymmetryView");

    // The entry form and the Energy panel are made when first shown or reached.
    alignClientChildren();
    InitLiftTask(LiftTask);
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        ensureActivated();
    // The menus and bars hold a fully explicit copy of the desktop's colours, so a change of theme
    // reaches them only through this call.
    if (event->type() == QEvent::ApplicationPaletteChange)
        useOneChromePalette();
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window is shown again after being hidden, but the fallback is needed once only. The zero
    // timer lets the current events finish first, and ensureActivated ignores whichever of the two
    // triggers comes second.
    if (!m_shown) {
        m_shown = true;
        // Without a window manager the window may never become active by itself; start-up
        // completes all the same.
        QTimer::singleShot(0, this, [this] { ensureActivated(); });
    }
}

void TForm1::ensureActivated()
{
    if (m_activated)
        return;
    // Set before FormActivate, whose showNormal or showMaximized can activate the window and bring
    // control back here.
    m_activated = true;
    FormActivate();
    // exchange empties the queue before the first step runs. A step that calls RunWhenActivated
    // finds m_activated set and runs its own step at once, so the list being walked does not
    // change.
    for (const std::function<void()>& step : std::exchange(m_whenActivated, {}))
        step();
}

void TForm1::RunWhenActivated(std::function<void()> step)
{
    if (m_activated)
        step();
    else
        m_whenActivated.push_back(std::move(step));
}

void TForm1::FormActivate()
{
    // Calling an empty std::function throws, hence the first test.
    if (ScreenHeight && ScreenHeight() == 480)
        showMaximized();
    else
        showNormal();

    HorizontalView->SetFactorKind(LiftFactor::H);
    HorizontalView->SetTitle(tr("Horizontal Factor"));
    VerticalView->SetFactorKind(LiftFactor::V);
    VerticalView->SetTitle(tr("Vertical Factor"));
    DistanceView->SetFactorKind(LiftFactor::D);
    DistanceView->SetTitle(tr("Distance Factor"));
    AsymmetryView->SetFactorKind(LiftFactor::A);
    AsymmetryView->SetTitle(tr("Asymmetry Factor"));

    LiftTask.Model1991 = true;
    ComputeLimit(LiftTask);
    UpdateFactorViews();

    {
        // If another tab were current, the signal would run TCChanging for it, and leaving the
        // Dialog View would read the form over the values just set. If tab 1 is current already
        // there is no signal at all, so TCChange is called directly below.
        const QSignalBlocker blocker(TC);
        TC->setCurrentIndex(1);
    }
    m_currentTab = 1;
    TCChange();
}

void TForm1::alignClientChildren()
{
    const int cw = m_client->width();
    const int ch = m_client->height();
    TC->setGeometry(0, 0, std::max(0, cw), TabBarHeight);
    const int tabH = TC->height();
    const QRect room(0, tabH, std::max(0, cw), std::max(0, ch - tabH));
    if (DataDlg) {
        // A client area too small for the form (a small screen at a large scale) scrolls it.
        QScrollArea* const before = EntryFormScroll;
        EntryFormScroll = PlaceInRoom(*DataDlg, *m_client, room, EntryFormScroll);
        // This runs on every resize, so the scroll area is set up only when PlaceInRoom has
        // returned a different one.
        if (EntryFormScroll != before) {
            EntryFormScroll->setObjectName(QStringLiteral("EntryFormScroll"));
            EntryFormScroll->setAccessibleName(tr("Dialog View"));
            // Every control of the form is a Tab stop and scrolls into view with the focus:
            // the area adds no stop of its own to the form's order.
            EntryFormScroll->setFocusPolicy(Qt::NoFocus);
        }
    }
    placeEnergyPanel(room);
    FormResize();
}

void TForm1::FormResize()
{
    const int cw = m_client->width();
    const int ch = m_client->height();
    const int tabH = TC->height();
    // cw / 3.5 never ends in exactly one half, so the rounding mode does not matter here.
    const int w = RoundToInt(cw / 3.5) - 1;
    // Two rows share the height below the tab bar. For a client area of 732 by 508, w is 209 - 1 =
    // 208 and h is 482 / 2 - 1 = 240: the columns start at 1, 209 and 417, the rows at 27 and 267,
    // and the chart takes the remaining 107 pixels from 625.
    const int h = (ch - tabH) / 2 - 1;

    PlaceArea(HorizontalView, 1, tabH + 1, w, h);
    PlaceArea(DistanceView, 1, tabH + 1 + h, w, h);
    PlaceArea(VerticalView, w + 1, tabH + 1, w, h);
    PlaceArea(pFreq, w + 1, tabH + 1 + h, w, h);
    PlaceArea(pSumm, 2 * w + 1, tabH + 1, w, h);
    // TCChange makes this view visible whatever the model, so a size of zero is what keeps it off
    // the screen. After Model1991 changes, the layout must run again for the view to appear or go.
    if (LiftTask.Model1991)
        PlaceArea(AsymmetryView, 2 * w + 1, tabH + 1 + h, w, h);
    else
        AsymmetryView->resize(0, 0);
    PlaceArea(pHist, 3 * w + 1, tabH + 1, cw - 3 * w - 1, 2 * h);
}

void TForm1::FormPaint()
{
    // Must come before the repaints, which draw from the task's computed results.
    ComputeLimit(LiftTask);
    pbSumm->refresh();
    HorizontalView->ViewTab->refresh();
    DistanceView->ViewTab->refresh();
    pbHist->refresh();
    VerticalView->ViewTab->refresh();
    pbFreq->refresh();
    AsymmetryView->ViewTab->refresh();
    // Each area sends its own image to the screen; nothing else changed.
    Document.ResultsChanged();
}

TDataDlg& TForm1::EntryForm()
{
    if (DataDlg)
        return *DataDlg;
    // The pointer is set before alignClientChildren is called, because that function skips the
    // form while DataDlg is null.
    DataDlg = new TDataDlg(LiftTask, m_client);
    DataDlg->hide();
    // Where it stood among the client's children when made at start-up: before the views.
    DataDlg->stackUnder(HorizontalView);
    alignClientChildren();
    DataDlg->OnComputed = [this] { Document.ResultsChanged(); };
    Files->watchEntryForm(*DataDlg);
    Files->History->watchEntryForm(*DataDlg);
    // A task check window opened before the form existed could not watch it then, so it is
    // attached here.
    if (TaskCheckWin)
        TaskCheckWin->watchTyping(*DataDlg);
    DataDlg->ShowValues();
    return *DataDlg;
}

TEnergyControls& TForm1::EnergyControls()
{
    // rgType doubles as the mark that the controls exist, so they are built once and later calls
    // only return them.
    if (!Energy.rgType) {
        createEnergyPanel();
        Files->filterDrops(*pEnergy);
        // The room the empty panel was given: a scroll area now if its controls need more.
        placeEnergyPanel(pEnergy->geometry());
    }
    return Energy;
}

bool TForm1::CarryDialogViewValues()
{
    // A form never made holds nothing typed.
    const bool read = !DataDlg || DataDlg->ReadValues();
    // Runs even when a field could not be read, so the curves show what LiftTask holds in either
    // case; the caller learns of the failure from the result.
    UpdateFactorViews();
    return read;
}

void TForm1::TCChanging(bool& AllowChange)
{
    switch (m_currentTab) {
    case 0:
        // The result is not used: the tab has already changed, and an unreadable field does not
        // hold the user back.
        CarryDialogViewValues();
        break;
    case 1:
        // Curve cursors may have changed the task, so the form is refilled from it. A form not
        // made yet needs nothing, since EntryForm fills it on creation.
        if (DataDlg)
            DataDlg->ShowValues();
        break;
    default:
        break;
    }
    AllowChange = true;
}

void TForm1::TCChange()
{
    const int tab = TC->currentIndex();
    // A tab bar without a current tab reports -1.
    if (tab < 0)
        return;
    // Showing the Graphic View exposes its areas, and an exposed client area is painted from
    // a fresh computation. Painted while still hidden, each area renders once, as it appears.
    if (tab == 1)
        FormPaint();
    // Makes the form only when its own tab is reached; on other tabs, a form that exists is just
    // hidden.
    if (DataDlg || tab == 0)
        EntryForm().setVisible(tab == 0);
    Panel1->setVisible(tab == 2);
    // The controls are built before the panel is shown, so it does not appear empty.
    if (tab == 3)
        EnergyControls();
    pEnergy->setVisible(tab == 3);
    for (QWidget* area : { static_cast<QWidget*>(HorizontalView), static_cast<QWidget*>(VerticalView),
             static_cast<QWidget*>(DistanceView), static_cast<QWidget*>(AsymmetryView),
             static_cast<QWidget*>(pFreq), static_cast<QWidget*>(pSumm),
             static_cast<QWidget*>(pHist) })
        area->setVisible(tab == 1);
}

MainWindowLink TForm1::linkForToolWindow()
{
    MainWindowLink link;
    link.window = this;
    // Only on the Dialog View can typed values be ahead of LiftTask. On other tabs the test
    // short-circuits to true and the form is not read; on tab 0 the answer is false when a field
    // could not be read.
    link.readTypedTask = [this] { return TC->currentIndex() != 0 || CarryDialogViewValues(); };
    link.showTask = [this] { ShowTask(); };
    return link;
}

CompositeJobWindow& TForm1::JobWindow()
{
    if (!CompositeJobWin)
        CompositeJobWin = new CompositeJobWindow(Document, linkForToolWindow(), this);
    return *CompositeJobWin;
}

void TForm1::CompositeJob1Click() { JobWindow().ShowBesideMainWindow(); }

void TForm1::Exit1Click()
{
    // close sends a close event, which can still be refused; quitting the application directly
    // would bypass that.
    close();
}

// FormPaint recomputes and repaints but does not hand values to the views, so code that changes
// these lengths or the angle in LiftTask calls this as well.
void TForm1::UpdateFactorViews()
{
    HorizontalView->SetValue(LiftTask.H);
    VerticalView->SetValue(LiftTask.V);
    DistanceView->SetValue(LiftTask.D);
    AsymmetryView->SetValue(LiftTask.A);
}
