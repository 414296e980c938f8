// Renders what the user sees for a set of lift tasks and window sizes: the flushed window (what
// reached the screen), each Graphic View area's backing image, the other tabs, the dialogs, the
// printed sheet at 300 dpi and an exported PDF; also the window in the middle of cursor drags.
// Writes one PNG per picture and a list of checksums, so that two builds compare pixel for
// pixel (scripts/identity.sh). ARVEN_DUMP_PNG=1 also writes each picture as a PNG.
//
// Usage: arven_imagedump OUTDIR [--quick]
#include "ClientSize.h"

#include "app/Sdimain.h"
#include "forms/ProgramDialogs.h"
#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTextStream>
#include <QWindow>
#include <QtTest/QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

// The dump also draws an older tree of the program (scripts/identity.sh), whose task was one
// record for the whole process: the same calls reach either.
#if __has_include("document/AssessmentDocument.h")
TLiftTask& TaskOf(TForm1& form) { return form.LiftTask; }
// Dialogs made on first use are made at once, in the program's order, so that the dump reaches
// them through the globals (older trees make them with the ProgramDialogs).
template <typename Dialogs> void MakeDialogs(Dialogs& dialogs)
{
    // The test works because Dialogs is a template parameter: where freqDlg() does not exist, the
    // branch is discarded and its calls are never compiled.
    if constexpr (requires { dialogs.freqDlg(); }) {
        dialogs.freqDlg();
        dialogs.loadDlg();
        dialogs.cfDlg();
    }
}
struct TaskDialogs : ProgramDialogs {
    explicit TaskDialogs(TLiftTask& task)
        : ProgramDialogs(task)
    {
        // The base is complete at this point, so its members may be called; DumpDialogs() later
        // relies on the globals being set.
        MakeDialogs(*this);
    }
};
#else
// The form is ignored here, as the task is the global record.
TLiftTask& TaskOf(TForm1&) { return LiftTask; }
// The inner call has no argument and so picks the other overload, not this one again.
void InitLiftTask(TLiftTask&) { InitLiftTask(); }
struct TaskDialogs : ProgramDialogs {
    explicit TaskDialogs(TLiftTask&) { }
};
#endif

namespace {

// One case to draw. apply sets just the fields that differ from the initial task, and ApplyTask()
// sets model1991 after it. The name becomes a directory and file name, so it has to be unique and
// valid in a path.
struct Task {
    const char* name;
    bool model1991;
    std::function<void(TLiftTask&)> apply;
};

// Still finite, as a float reaches about 3.4e38, but doubling it in float arithmetic already
// overflows to infinity.
const float Huge = 3e38f;

// The first entry must stay the plain default, because main() applies Tasks[0] before the drags;
// the quick run looks for "default1991" by name.
const Task Tasks[] = {
    { "default1991", true, [](TLiftTask&) {} },
    { "default1981", false, [](TLiftTask&) {} },
    { "heavy1991", true,
        [](TLiftTask& t) {
            t.LoadKg = 30;
            t.H = 40;
            t.V = 120;
            t.D = 60;
            t.A = 45;
            t.FrequencyIndex = 9;
            t.DurationIndex = 0;
            t.CouplingIndex = 1;
        } },
    { "between1981", false,
        [](TLiftTask& t) {
            t.LoadKg = 25;
            t.H = 30;
            t.V = 40;
            t.D = 100;
            t.FrequencyIndex = 5;
        } },
    { "over1981", false,
        [](TLiftTask& t) {
            t.LoadKg = 120;
            t.H = 70;
            t.V = 180;
            t.D = 130;
            t.FrequencyIndex = 12;
            t.DurationIndex = 2;
        } },
    { "zerolimit", true,
        [](TLiftTask& t) {
            t.LoadKg = 10;
            t.FrequencyIndex = 17;
            t.CouplingIndex = 2;
        } },
    { "negative", true,
        [](TLiftTask& t) {
            t.LoadKg = -5;
            t.H = -10;
            t.V = -50;
            t.D = -20;
            t.A = -400;
            t.DurationIndex = 0;
        } },
    { "tiny", true,
        [](TLiftTask& t) {
            t.LoadKg = 0.01f;
            t.H = 0.001f;
            t.V = 0;
            // Small enough that its square, 1e-60, underflows to zero in a float.
            t.D = 1e-30f;
            t.A = 0;
        } },
    { "huge", true,
        [](TLiftTask& t) {
            t.LoadKg = Huge;
            t.H = Huge;
            t.V = Huge;
            t.D = Huge;
            t.A = Huge;
            t.FrequencyIndex = 0;
            t.DurationIndex = 2;
        } },
    { "huge1981", false,
        [](TLiftTask& t) {
            t.LoadKg = -Huge;
            // Below the smallest normal float, about 1.18e-38, so this is a subnormal value.
            t.H = 1e-38f;
            t.V = -Huge;
            t.D = 1e20f;
        } },
    { "imperial", true,
        [](TLiftTask& t) {
            // The numbers stay in kilograms and centimetres and only the flag differs: 33.3 cm is
            // 13.1 in.
            t.MetricUnits = false;
            t.LoadKg = 12.5f;
            t.H = 33.3f;
        } },
};

// Receives every picture and adds one line to checksums.txt for each: name, size and hash. The
// list is emptied when the object is made and closed when it goes, so one Dumper has to serve the
// whole run.
class Dumper {
public:
    Dumper(const QString& dir)
        : m_dir(dir)
    {
        QDir().mkpath(dir);
        m_list.setFileName(QDir(dir).filePath(QStringLiteral("checksums.txt")));
        m_list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }

    void write(const QString& name, const QImage& source)
    {
        // Compared by colour: the unused byte of an RGB32 pixel is not part of the picture.
        const QImage image = source.convertToFormat(QImage::Format_RGB32);
        // The hash is a fingerprint for comparing pictures and guards nothing.
        QCryptographicHash hash(QCryptographicHash::Md5);
        std::vector<quint32> line(size_t(image.width()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* pixels = reinterpret_cast<const quint32*>(image.constScanLine(y));
            // Clears the top byte: 0xFF102030 and 0x00102030 both count as 0x00102030. The masked
            // row is a copy, so the image saved below is unchanged.
            for (size_t x = 0; x < line.size(); ++x)
                line[x] = pixels[x] & 0xFFFFFFu;
            // Four bytes a pixel, so a row of 200 pixels adds 800 bytes. They are hashed in the
            // machine's byte order, so lists compare only between machines of the same order.
            hash.addData(QByteArrayView(
                reinterpret_cast<const char*>(line.data()), qsizetype(line.size() * 4)));
        }
        // The size is written too because the hash sees only a run of pixels: a 4x2 and a 2x4
        // picture could share one. The temporary stream flushes to the file at the end of the
        // statement.
        QTextStream(&m_list) << name << ' ' << image.width() << 'x' << image.height() << ' '
                             << hash.result().toHex() << '\n';
        if (!m_png)
            return;
        const QString path = QDir(m_dir).filePath(name + QStringLiteral(".png"));
        // Names such as "sheet/default1991" contain directories, which save() does not create.
        QDir().mkpath(QFileInfo(path).path());
        image.save(path);
    }

    QString path(const QString& name) const { return QDir(m_dir).filePath(name); }

private:
    QString m_dir;
    QFile m_list;
    // Writing the pictures themselves takes most of the run; only on request.
    bool m_png = qEnvironmentVariableIntValue("ARVEN_DUMP_PNG") == 1;
};

// Handling one event can post others, such as a layout that asks for a repaint, so a single pass
// might leave the window half updated.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Reads the window back from the screen instead of rendering the widget anew, so a region that was
// painted but not flushed shows up as a difference. Pending events are handled first.
QImage Flushed(QWidget* window)
{
    Settle();
    return window->screen()->grabWindow(window->winId()).toImage();
}

void SetClientSize(TForm1& form, QSize size)
{
    // A size that can't be reached is reported and the run goes on, with the pictures filed under
    // the size asked for.
    if (!ResizeClientArea(form, size))
        std::fprintf(stderr, "client area %dx%d instead of %dx%d\n", form.clientArea()->width(),
            form.clientArea()->height(), size.width(), size.height());
    Settle();
}

void ApplyTask(TForm1& form, const Task& task)
{
    // Starting from the initial task keeps values of the previous case out of this one. The fields
    // are written directly, so the calls below have to bring the views up to date.
    InitLiftTask(TaskOf(form));
    task.apply(TaskOf(form));
    TaskOf(form).Model1991 = task.model1991;
    // As the summary's guideline switch does: lay out, then refresh.
    form.FormResize();
    form.UpdateFactorViews();
    form.FormPaint();
    Settle();
}

void DumpAreas(Dumper& out, TForm1& form, const QString& prefix)
{
    out.write(prefix + QStringLiteral("window"), Flushed(&form));
    const std::pair<const char*, PaintBox*> boxes[] = {
        { "pbFreq", form.pbFreq },
        { "pbSumm", form.pbSumm },
        { "pbHist", form.pbHist },
        { "HorizontalView", form.HorizontalView->ViewTab },
        { "VerticalView", form.VerticalView->ViewTab },
        { "DistanceView", form.DistanceView->ViewTab },
        { "AsymmetryView", form.AsymmetryView->ViewTab },
    };
    // An area that has no backing image gets no line in the list, rather than one for an empty
    // picture.
    for (const auto& [name, box] : boxes)
        if (!box->image().isNull())
            out.write(prefix + QLatin1String(name), box->image());
}

void DumpSheet(Dumper& out, TForm1& form, const QString& name)
{
    // 2550 by 3300 pixels at 300 dpi make a page of 8.5 by 11 inches.
    ImagePrinterService page(2550, 3300, 300, ImagePrinterService::Mode::Render);
    QString error;
    form.PrintFactorSheet(page, error);
    out.write(QStringLiteral("sheet/") + name, page.page());
}

// Drags the cursor of each curve through fixed positions and captures the window after every
// event. Positions come from the geometry read before the press, so they don't shift as the drag
// changes the task.
void DumpDrags(Dumper& out, TForm1& form, const QString& prefix)
{
    TFactorView* views[] = { form.HorizontalView, form.VerticalView, form.DistanceView,
        form.AsymmetryView };
    const char* names[] = { "H", "V", "D", "A" };
    for (int i = 0; i < 4; ++i) {
        TViewTab* tab = views[i]->ViewTab;
        const TPlotGeometry g = tab->plotGeometry();
        // In a narrower plot the fractions of the span fall together: a span of 4 gives span / 5 =
        // 0.
        if (tab->width() <= 0 || g.PlotRight - g.PlotLeft < 8)
            continue;
        const int y = (g.PlotTop + g.PlotBottom) / 2;
        const QString p = prefix + QStringLiteral("drag") + QLatin1String(names[i]);
        QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(g.CursorX, y));
        out.write(p + QStringLiteral("-press"), Flushed(&form));
        const int span = g.PlotRight - g.PlotLeft;
        // With the plot from 40 to 190 and the cursor at 100, the span is 150 and the stops are
        // 101, 102, 150, 70, 41, 189, 200 and 115. They mix single pixels, long jumps both ways,
        // both edges and a point beyond the right edge.
        const int steps[] = { g.CursorX + 1, g.CursorX + 2, g.CursorX + span / 3,
            g.PlotLeft + span / 5, g.PlotLeft + 1, g.PlotRight - 1, g.PlotRight + 10,
            g.PlotLeft + span / 2 };
        int k = 0;
        for (int x : steps) {
            QTest::mouseMove(tab, QPoint(x, y));
            out.write(p + QStringLiteral("-move%1").arg(k++), Flushed(&form));
        }
        out.write(p + QStringLiteral("-image"), tab->image());
        // A repaint in the middle of the drag, then one more step.
        form.FormPaint();
        out.write(p + QStringLiteral("-repaint"), Flushed(&form));
        QTest::mouseMove(tab, QPoint(g.PlotLeft + span / 4, y));
        out.write(p + QStringLiteral("-after-repaint"), Flushed(&form));
        // Released where the last move ended, so the release itself adds no movement.
        QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(g.PlotLeft + span / 4, y));
        out.write(p + QStringLiteral("-release"), Flushed(&form));
        // Undoes the drag, so the next curve starts from the initial task and not from the value
        // left here.
        InitLiftTask(TaskOf(form));
        form.UpdateFactorViews();
        form.FormPaint();
        Settle();
    }
}

void DumpTabs(Dumper& out, TForm1& form, const QString& prefix)
{
    // Tab 1 comes last and stays selected for whatever is dumped next.
    for (int tab : { 0, 2, 3, 1 }) {
        form.TC->setCurrentIndex(tab);
        out.write(prefix + QStringLiteral("tab%1").arg(tab), Flushed(&form));
    }
}

// Takes the dialogs from their globals at the time of the call, so a TaskDialogs must exist by
// then. show() returns at once, where a modal exec() would wait for a user.
void DumpDialogs(Dumper& out)
{
    const std::pair<const char*, QDialog*> dialogs[] = {
        { "FreqDlg", FreqDlg },
        { "LoadDlg", LoadDlg },
        { "CFDlg", CFDlg },
    };
    for (const auto& [name, dialog] : dialogs) {
        dialog->show();
        out.write(QStringLiteral("dialog/") + QLatin1String(name), Flushed(dialog));
        dialog->hide();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication picks its platform plugin when constructed, so the default has to be in place
    // before; a value set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ARVEN"));
    InstallFontSubstitutions();
    // Checked after QApplication has removed the options Qt handles itself, so only the program's
    // own arguments are counted.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--quick]\n", argv[0]);
        return 2;
    }
    const bool quick = argc > 2 && QByteArray(argv[2]) == "--quick";
    Dumper out(QString::fromLocal8Bit(argv[1]));

    TForm1 form;
    Form1 = &form;
    // A fixed answer, set before the window is shown, keeps the height of the real screen out of
    // the pictures.
    form.ScreenHeight = [] { return 800; };
    // Declared after the form, and so destroyed before it, as the dialogs are given the form's
    // task.
    const TaskDialogs dialogs(TaskOf(form));
    form.show();
    form.activateWindow();
    (void)QTest::qWaitFor([&] { return form.clientArea()->size() == QSize(732, 508); }, 2000);
    out.write(QStringLiteral("startup/window"), Flushed(&form));
    DumpTabs(out, form, QStringLiteral("startup/"));
    DumpDialogs(out);

    QList<QSize> sizes { { 732, 508 }, { 640, 400 }, { 1920, 1080 }, { 160, 120 } };
    if (!quick)
        sizes.append(QSize(3840, 2160));
    for (const QSize& size : sizes) {
        SetClientSize(form, size);
        const QString dir = QStringLiteral("%1x%2/").arg(size.width()).arg(size.height());
        for (const Task& task : Tasks) {
            // A quick run draws all tasks at widths 732 and 1920, but only the default at 640 and
            // 160.
            if (quick && size.width() < 700 && QByteArray(task.name) != "default1991")
                continue;
            ApplyTask(form, task);
            DumpAreas(out, form, dir + QLatin1String(task.name) + QLatin1Char('/'));
        }
        // The loop ends on its last task, so the default is put back before the drags and tabs.
        ApplyTask(form, Tasks[0]);
        DumpDrags(out, form, dir);
        DumpTabs(out, form, dir);
    }

    // Sheets and PDFs follow from one fixed window size, not from whichever size came last in the
    // list.
    SetClientSize(form, QSize(732, 508));
    // ExportPdf() is handed a path inside this directory, so it is made first. The PDFs don't pass
    // through write() and get no line in the list.
    QDir().mkpath(out.path(QStringLiteral("pdf")));
    for (const Task& task : Tasks) {
        ApplyTask(form, task);
        DumpSheet(out, form, QLatin1String(task.name));
        QString error;
        form.ExportPdf(out.path(QStringLiteral("pdf/%1.pdf").arg(QLatin1String(task.name))),
            error);
    }
    // Cleared while the form still exists, so the global does not point to a destroyed window
    // during the teardown that follows.
    Form1 = nullptr;
    return 0;
}
