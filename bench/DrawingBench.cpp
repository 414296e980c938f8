// Costs of the work a repaint does: the model, one curve panel, and the whole Graphic View.
// Build with -DARVEN_BUILD_BENCHMARKS=ON; run build/bench/arven_bench.
#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void BM_ComputeLimit(benchmark::State& state)
{
    TLiftTask task {};
    InitLiftTask(task);
    for (auto _ : state) {
        task.H += 0.001f;
        ComputeLimit(task);
        benchmark::DoNotOptimize(task.Limit);
    }
}
BENCHMARK(BM_ComputeLimit);

void BM_DrawFactorCurve(benchmark::State& state)
{
    const TLiftTask task = DefaultLiftTask();
    QImage image(200, 207, QImage::Format_RGB32);
    PainterCanvas canvas(&image);
    // Arguments 1 to 4: the H, V, D and A curves.
    const LiftFactor kind = LiftFactor(state.range(0) - 1);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(DrawFactorCurve(canvas, 0, 0, 200, 207, task, kind, 40.0f, false));
        canvas.end();
    }
}
BENCHMARK(BM_DrawFactorCurve)->DenseRange(1, 4);

void BM_FormPaint(benchmark::State& state)
{
    TForm1 form;
    Form1 = &form;
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        form.FormPaint();
    Form1 = nullptr;
}
BENCHMARK(BM_FormPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
