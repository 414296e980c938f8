// What users feel, each beside a yardstick measured in the same run: a drag step, a whole
// repaint flushed to the screen, the allocations of a repaint, the limit computation, the
// start-up to the first painted Graphic View, the printed sheet and a PDF export. Each round
// measures a thing and its yardstick back to back; the table gives the ratios' minimum, median
// and maximum over the rounds.
//
// Usage: arven_ratios [ROUNDS [GROUP]]      (scripts/bench.sh builds and runs it)
#include "AllocationCounter.h"
#include "ClientSize.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// Declared by hand since POSIX leaves it out of the headers; Run hands it to the child processes.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Takes its list by value, so the sort leaves the caller's order alone: PrintTable still pairs
// things and yardsticks by round after calling it. {3, 1, 2} gives 2, {1, 2, 3, 10} gives 2.5, and
// an empty list gives 0 instead of reading past the end.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median time of one call, in microseconds.
double MedianMicroseconds(int iterations, const std::function<void(int)>& step)
{
    // The step gets its index so that it can alternate between two states. The room is reserved up
    // front, which keeps the list from growing between timed calls.
    std::vector<double> times;
    times.reserve(size_t(iterations));
    for (int i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        step(i);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return Median(times);
}

// One line of the table. thing and yardstick are filled together, so the same index means the same
// round.
struct Row {
    std::string what;
    std::string unit;
    std::vector<double> thing; // one value per round
    std::vector<double> yardstick; // empty: no yardstick
    std::string yardstickName;
    // Met when the median of the thing (absolute) or of the ratio is at most the target.
    double target = 0;
    // With this set, a target of 0 means there is no target and no verdict; without it, 0 is a
    // real limit, as for the allocations of ComputeLimit.
    bool targetIsRatio = false;
};

std::deque<Row> Rows; // a deque: rows stay in place while more are added

// Callers keep the reference and append one value per round, often while adding a second row:
// MeasureComputeLimit fills two rows in turn.
Row& AddRow(const std::string& what, const std::string& unit, const std::string& yardstick,
    double target, bool targetIsRatio)
{
    Rows.push_back({ what, unit, {}, {}, yardstick, target, targetIsRatio });
    return Rows.back();
}

// Two passes, as handling the first events can post new ones, such as a paint after a resize.
void Settle()
{
    for (int i = 0; i < 2; ++i)
        QCoreApplication::processEvents();
}

void SetClientSize(TForm1& form, QSize size)
{
    ResizeClientArea(form, size);
    Settle();
}

// Delivers the event at once, past the queue, so the handler has finished on return and only the
// painting it asked for is still pending. button is the one that changed and held the state
// afterwards: a drag move passes NoButton with LeftButton held, a release passes LeftButton with
// none held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
    Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The bare minimum of the same screen: seven plain areas at the paint boxes' places, each
// filling its own image and blitting it.
class BareArea : public QWidget {
public:
    explicit BareArea(QWidget* parent)
        : QWidget(parent)
    {
        // The image covers the whole area, so Qt need not clear the background first; that would
        // add work to the yardstick.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The image is allocated anew only when the size changes, so a repeated call costs just the
    // fill. update() merely schedules the blit, which happens in the next processEvents.
    void fill()
    {
        if (m_image.size() != size())
            m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(QColor(240, 240, 240));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

// Only the place and size of each box are taken from this list, so its order has no effect on the
// yardstick.
std::vector<PaintBox*> Boxes(TForm1& form)
{
    return { form.pbSumm, form.HorizontalView->ViewTab, form.DistanceView->ViewTab, form.pbHist,
        form.VerticalView->ViewTab, form.pbFreq, form.AsymmetryView->ViewTab };
}

// Goes through three client sizes and adds a drag row and a repaint row for each. The flags choose
// which of the two gets measured rounds; the set-up and warm-up run either way, so both
// measurements start from the same steps.
void MeasureScreen(TForm1& form, int rounds, bool drags, bool repaints)
{
    const QSize sizes[] = { { 732, 508 }, { 1920, 1080 }, { 3840, 2160 } };
    for (const QSize& size : sizes) {
        SetClientSize(form, size);
        InitLiftTask(form.LiftTask);
        form.UpdateFactorViews();
        form.FormPaint();
        Settle();
        const std::string name = std::to_string(size.width()) + " x " + std::to_string(size.height());

        // The drag step: a mouse move with the cursor grabbed, up to the flushed screen.
        TViewTab* tab = form.HorizontalView->ViewTab;
        // Read once the new size has settled, as the plot's edges and the cursor are pixel
        // positions that change with it. The press has to land on CursorX to take hold of the
        // cursor.
        const TPlotGeometry g = tab->plotGeometry();
        const int y = (g.PlotTop + g.PlotBottom) / 2;
        SendMouse(tab, QEvent::MouseButtonPress, { g.CursorX, y }, Qt::LeftButton, Qt::LeftButton);
        Settle();
        const int span = g.PlotRight - g.PlotLeft;
        // Two places taken in turn, so each move shifts the cursor; repeated moves to one place
        // could leave nothing to redraw.
        const int xs[] = { g.PlotLeft + span / 3, g.PlotLeft + span / 2 + 7 };
        const auto dragStep = [&](int i) {
            SendMouse(tab, QEvent::MouseMove, { xs[i % 2], y }, Qt::NoButton, Qt::LeftButton);
            // Inside the timed step, so that the repaint the move asks for is counted along with
            // the handler.
            QCoreApplication::processEvents();
        };
        // The yardstick: XOR of the same two 3-pixel strips straight into an image of the size.
        QImage image(tab->size(), QImage::Format_RGB32);
        image.fill(QColor(240, 240, 240));
        // Each call flips both strips, three columns wide and as high as the plot. XOR undoes
        // itself, so an even number of calls, such as the 200 of a round, leaves the image as it
        // was filled.
        const auto xorStrips = [&](int i) {
            uchar* bits = image.bits();
            const qsizetype stride = image.bytesPerLine();
            for (int x : { xs[(i + 1) % 2], xs[i % 2] })
                for (int row = g.PlotTop; row < g.PlotBottom; ++row) {
                    auto* line = reinterpret_cast<quint32*>(bits + row * stride);
                    for (int column = x - 1; column <= x + 1; ++column)
                        line[column] ^= 0xFFFF00u;
                }
        };
        // Untimed steps first, so that one-time work such as filling caches stays out of the
        // rounds.
        for (int i = 0; i < 50; ++i)
            dragStep(i);
        // The target is 10 us for the step itself; the ratio to the XOR is printed but not judged.
        Row& drag = AddRow("drag step, " + name, "us", "XOR of the strips", 10, false);
        for (int r = 0; r < (drags ? rounds : 0); ++r) {
            drag.thing.push_back(MedianMicroseconds(200, dragStep));
            drag.yardstick.push_back(MedianMicroseconds(200, xorStrips));
        }
        // Lets go of the cursor and sets the task up afresh, since the drag may have changed it
        // and the repaint below should start from the same values at each size.
        SendMouse(tab, QEvent::MouseButtonRelease, { xs[0], y }, Qt::LeftButton, Qt::NoButton);
        InitLiftTask(form.LiftTask);
        form.UpdateFactorViews();
        form.FormPaint();
        Settle();

        // The whole repaint, flushed, beside a bare fill and blit of the same pixels.
        QWidget bare;
        bare.setAttribute(Qt::WA_OpaquePaintEvent);
        bare.setGeometry(form.geometry());
        std::vector<BareArea*> areas;
        for (PaintBox* box : Boxes(form)) {
            auto* area = new BareArea(&bare);
            // The boxes can sit several parents deep, so their corners are mapped up to the form
            // before they serve as places in the bare window.
            area->setGeometry(QRect(box->mapTo(&form, QPoint(0, 0)), box->size()));
            areas.push_back(area);
        }
        bare.show();
        Settle();
        const auto repaint = [&](int) {
            form.FormPaint();
            QCoreApplication::processEvents();
        };
        // All areas are filled before the events run, so their blits can share one flush, as the
        // form's boxes do after FormPaint.
        const auto bareRepaint = [&](int) {
            for (BareArea* area : areas)
                area->fill();
            QCoreApplication::processEvents();
        };
        // 3840 x 2160 has four times the pixels of 1920 x 1080, so fewer calls keep the round
        // short.
        const int iterations = size.width() > 2000 ? 10 : 30;
        for (int i = 0; i < 5; ++i) {
            repaint(i);
            bareRepaint(i);
        }
        // At 732 pixels wide the repaint may take 4 times the bare one, at 1920 and 3840 only 1.5
        // times: filling pixels weighs more in a large window and the fixed drawing work less.
        Row& full = AddRow("repaint flushed, " + name, "us", "bare fill + blit",
            size.width() < 1000 ? 4.0 : 1.5, true);
        for (int r = 0; r < (repaints ? rounds : 0); ++r) {
            full.thing.push_back(MedianMicroseconds(iterations, repaint));
            full.yardstick.push_back(MedianMicroseconds(iterations, bareRepaint));
        }
        bare.hide();
        Settle();
    }
}

void MeasureAllocations(TForm1& form, int rounds)
{
    SetClientSize(form, QSize(732, 508));
    InitLiftTask(form.LiftTask);
    form.UpdateFactorViews();
    // Twenty repaints before counting, so that buffers and caches made on first use do not show up
    // as allocations of a steady repaint.
    for (int i = 0; i < 20; ++i) {
        form.FormPaint();
        QCoreApplication::processEvents();
    }
    Row& paint = AddRow("allocations per FormPaint", "", "", 20, false);
    Row& flushed = AddRow("allocations per FormPaint + its flush", "", "", 20, false);
    const int n = 20;
    for (int r = 0; r < rounds; ++r) {
        // Counting stops before the events run, so this sum holds FormPaint alone; the second loop
        // keeps counting through the flush. Both are divided by the 20 repaints: 50 allocations in
        // all would show as 2.5.
        uint64_t count = 0;
        for (int i = 0; i < n; ++i) {
            AllocationCounter::start();
            form.FormPaint();
            count += AllocationCounter::stop();
            QCoreApplication::processEvents();
        }
        paint.thing.push_back(double(count) / n);
        AllocationCounter::start();
        for (int i = 0; i < n; ++i) {
            form.FormPaint();
            QCoreApplication::processEvents();
        }
        flushed.thing.push_back(double(AllocationCounter::stop()) / n);
    }
}

void MeasureComputeLimit(int rounds)
{
    struct Inputs {
        float LoadKg, H, V, D, A;
        int32_t FrequencyIndex, DurationIndex, CouplingIndex;
    };
    // The fixed seed gives each run of the same build the same records, so results can be compared
    // between runs.
    std::mt19937 random(13);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    std::vector<Inputs> records(1024);
    // A braced list is evaluated from left to right, which fixes which draw goes to which field.
    // The remainders keep each index from 0 to its count less one.
    for (Inputs& in : records) {
        in = { uniform(0, 60), uniform(-10, 120), uniform(-20, 220), uniform(-10, 200),
            uniform(-30, 150), int32_t(random() % FrequencyCount), int32_t(random() % DurationCount),
            int32_t(random() % CouplingCount) };
    }
    // One record for both guidelines, as the program's own was before the window existed.
    TLiftTask task {};
    for (bool model1991 : { true, false }) {
        InitLiftTask(task);
        // Set after InitLiftTask, so that the reset cannot overwrite the choice of guideline.
        task.Model1991 = model1991;
        float sink = 0;
        // Copies the 1024 records into the task one by one, with or without computing. The run
        // without shows what the copying and the summing cost; the run with includes that cost
        // too, so the ratio compares the full loop with the empty one.
        const auto batch = [&](bool compute) {
            for (const Inputs& in : records) {
                TLiftTask& t = task;
                t.LoadKg = in.LoadKg;
                t.H = in.H;
                t.V = in.V;
                t.D = in.D;
                t.A = in.A;
                t.FrequencyIndex = in.FrequencyIndex;
                t.DurationIndex = in.DurationIndex;
                t.CouplingIndex = in.CouplingIndex;
                if (compute)
                    ComputeLimit(t);
                sink += t.Limit;
                // Tells the compiler that the task may be read and changed here. Without it the
                // stores of the loop alone could be dropped or merged, and the yardstick would
                // shrink to nothing.
                asm volatile("" : : "r"(&t) : "memory");
            }
        };
        const std::string guideline = model1991 ? "1991" : "1981";
        Row& row = AddRow("ComputeLimit, " + guideline, "ns", "the loop alone", 10, false);
        Row& allocations = AddRow("allocations per ComputeLimit, " + guideline, "", "", 0, false);
        // From microseconds per batch to nanoseconds per call: a batch of 1024 us gives 1024 x
        // 1000 / 1024 = 1000 ns.
        const double perCall = 1000.0 / double(records.size());
        for (int r = 0; r < rounds; ++r) {
            row.thing.push_back(perCall * MedianMicroseconds(101, [&](int) { batch(true); }));
            row.yardstick.push_back(perCall * MedianMicroseconds(101, [&](int) { batch(false); }));
            // Counts over a whole batch, so with a target of 0 a single allocation among the 1024
            // calls turns the verdict to NO.
            AllocationCounter::start();
            batch(true);
            allocations.thing.push_back(double(AllocationCounter::stop()));
        }
        // Gives the sum a visible use, so that the compiler cannot discard the reads that feed it.
        if (sink == 12345.0f)
            std::puts("");
    }
}

void MeasurePrinting(TForm1& form, int rounds)
{
    InitLiftTask(form.LiftTask);
    form.UpdateFactorViews();
    form.FormPaint();
    Settle();
    // Makes a new page of 8.5 x 11 inches at 300 dpi for each call, so creating the page is part
    // of the time, as it is for the blank page.
    const auto sheet = [&](int) {
        ImagePrinterService page(2550, 3300, 300, ImagePrinterService::Mode::Render);
        QString error;
        form.PrintFactorSheet(page, error);
    };
    // The same number of pixels as the sheet, lying on its side: allocating and filling them is
    // the least any printed page costs.
    const auto blankPage = [&](int) {
        QImage page(3300, 2550, QImage::Format_RGB32);
        page.fill(Qt::white);
    };
    // A ratio target of 0: the row is shown for information, with a dash and no verdict.
    Row& print = AddRow("printed sheet, 300 dpi", "us", "a blank page", 0, true);
    for (int r = 0; r < rounds; ++r) {
        print.thing.push_back(MedianMicroseconds(5, sheet));
        print.yardstick.push_back(MedianMicroseconds(5, blankPage));
    }

    // Removed with its contents when the function returns. Both exports write the same file, each
    // over the last.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    const auto pdf = [&](int) {
        QString error;
        form.ExportPdf(file, error);
    };
    // The printer's settings come before the painter, which opens the document with them. The
    // painter is destroyed first, and that completes the page, so the writing of the file falls
    // within the timed call.
    const auto emptyPdf = [&](int) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFileName(file);
        QPainter painter(&printer);
    };
    Row& row = AddRow("PDF export", "us", "an empty PDF page", 0, true);
    for (int r = 0; r < rounds; ++r) {
        row.thing.push_back(MedianMicroseconds(3, pdf));
        row.yardstick.push_back(MedianMicroseconds(3, emptyPdf));
    }
}

// Stays at zero when the program could not be started; PrintTable turns a zero yardstick into a
// ratio of 0 instead of dividing by it.
struct RunResult {
    double milliseconds = 0;
    double peakKilobytes = 0;
};

// Starts a program and waits for its end, so the time runs from the spawn to the exit of the
// process. The child gets this process's environment, including the QT_QPA_PLATFORM that main may
// have set, and so draws on the same platform.
RunResult Run(const QString& program)
{
    const QByteArray path = program.toLocal8Bit();
    // The list must end with a null pointer and points into path, which has to live until the
    // spawn is done.
    char* argv[] = { const_cast<char*>(path.constData()), nullptr };
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) != 0)
        return {};
    int status = 0;
    rusage usage {};
    // wait4 reports the usage of this one child; getrusage would give the largest of all children
    // so far. On Linux ru_maxrss is in kilobytes.
    wait4(pid, &status, 0, &usage);
    return { std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
        double(usage.ru_maxrss) };
}

void MeasureStartup(int rounds)
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = QDir(dir).filePath(QStringLiteral("arven_startup"));
    const QString skeleton = QDir(dir).filePath(QStringLiteral("arven_skeleton"));
    // One unrecorded run of each, so that loading the files and libraries from disk does not
    // burden the first round.
    Run(program);
    Run(skeleton);
    Row& time = AddRow("start-up to the first painted Graphic View", "ms", "skeleton window",
        1.15, true);
    Row& memory = AddRow("peak memory at the first painted Graphic View", "kB", "skeleton window",
        1.15, true);
    for (int r = 0; r < rounds; ++r) {
        // Several runs per round, the fastest kept: a start-up is a few tens of milliseconds.
        std::vector<double> a, b, ma, mb;
        for (int i = 0; i < 3; ++i) {
            // The two programs take turns, so a slow spell of the machine weighs on both sides of
            // the ratio.
            const RunResult x = Run(program);
            const RunResult y = Run(skeleton);
            a.push_back(x.milliseconds);
            b.push_back(y.milliseconds);
            ma.push_back(x.peakKilobytes);
            mb.push_back(y.peakKilobytes);
        }
        // A round enters the table as the median of its three runs, for time and for memory alike.
        time.thing.push_back(Median(a));
        time.yardstick.push_back(Median(b));
        memory.thing.push_back(Median(ma));
        memory.yardstick.push_back(Median(mb));
    }
}

void PrintTable()
{
    std::printf("\n%-46s %10s %10s %-18s %7s %7s %7s %8s %s\n", "what", "median", "yardstick",
        "(yardstick)", "min", "median", "max", "target", "met");
    for (const Row& row : Rows) {
        const double thing = Median(row.thing);
        std::string yard = "";
        // As wide as three "%7.2f" fields with their spaces, so rows without a yardstick keep the
        // columns aligned.
        std::string ratios = "      -       -       -";
        double ratioMedian = 0;
        if (!row.yardstick.empty()) {
            // One ratio per round, then their median, which need not equal the quotient of the
            // medians: things {10, 20, 30} beside yardsticks {10, 10, 30} give the ratios 1, 2, 1
            // and a median of 1, while the medians give 20 / 10 = 2. Pairing by round cancels
            // drift that hits both.
            std::vector<double> ratio;
            for (size_t i = 0; i < row.thing.size(); ++i)
                ratio.push_back(row.yardstick[i] > 0 ? row.thing[i] / row.yardstick[i] : 0);
            ratioMedian = Median(ratio);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%7.2f %7.2f %7.2f",
                *std::min_element(ratio.begin(), ratio.end()), ratioMedian,
                *std::max_element(ratio.begin(), ratio.end()));
            ratios = buffer;
            std::snprintf(buffer, sizeof buffer, "%10.1f", Median(row.yardstick));
            yard = buffer;
        } else {
            yard = "         -";
        }
        std::string target = "-";
        std::string met = "";
        // Skips only the ratio rows with a target of 0. An absolute 0 passes and prints as "<= 0".
        if (row.target > 0 || !row.targetIsRatio) {
            char buffer[32];
            // Prints "<= 1.15x" for a ratio and "<= 10us" for an absolute target; the ratio format
            // leaves the last argument unused, which printf allows.
            std::snprintf(buffer, sizeof buffer, row.targetIsRatio ? "<= %.2fx" : "<= %.0f%s",
                row.target, row.targetIsRatio ? "" : row.unit.c_str());
            target = buffer;
            met = (row.targetIsRatio ? ratioMedian : thing) <= row.target ? "yes" : "NO";
        }
        const std::string unit = row.unit.empty() ? "" : " " + row.unit;
        std::printf("%-46s %10.1f %s %-18s %s %8s %s\n", (row.what + (unit.empty() ? "" : ",") + unit).c_str(),
            thing, yard.c_str(), row.yardstickName.c_str(), ratios.c_str(), target.c_str(),
            met.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which loads its platform plugin when constructed. A platform
    // already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // At least one round: "0" or a word that is no number, which atoi reads as 0, gives 1.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ARVEN"));
    InstallFontSubstitutions();

    // A second argument picks one group: startup, model, allocations,
    // screen (drag and repaint) or printing.
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    // Without a group each one is wanted; a name that matches none leaves the table with its
    // heading only.
    const auto wanted = [&](const char* group) { return only.isEmpty() || only == group; };
    if (wanted("startup"))
        MeasureStartup(rounds);
    if (wanted("model"))
        MeasureComputeLimit(rounds);
    {
        // The block destroys the form while the application object still exists, as widgets
        // require.
        TForm1 form;
        Form1 = &form;
        // A fixed height in place of the real screen's, so the form does not depend on the machine
        // it is measured on.
        form.ScreenHeight = [] { return 800; };
        form.show();
        (void)QTest::qWaitFor([&] { return form.clientArea()->size() == QSize(732, 508); }, 2000);
        Settle();
        if (wanted("allocations"))
            MeasureAllocations(form, rounds);
        // "drag" and "repaint" each pick one half of the screen group; "screen", or no group at
        // all, measures both.
        if (wanted("screen") || wanted("drag") || wanted("repaint"))
            MeasureScreen(form, rounds, wanted("screen") || only == "drag",
                wanted("screen") || only == "repaint");
        if (wanted("printing"))
            MeasurePrinting(form, rounds);
        // Cleared while the form is still alive, so the global pointer is not left on a destroyed
        // form.
        Form1 = nullptr;
    }
    PrintTable();
    return 0;
}
