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
    InitLiftTask();
    for (auto _ : state) {
        LiftTask.H += 0.001f;
        ComputeLimit();
        benchmark::DoNotOptimize(LiftTask.Limit);
    }
}
BENCHMARK(BM_ComputeLimit);

void BM_DrawFactorCurve(benchmark::State& state)
{
    InitLiftTask();
    ComputeLimit();
    QImage image(200, 207, QImage::Format_RGB32);
    PainterCanvas canvas(&image);
    const int kind = int(state.range(0));
    for (auto _ : state) {
        image.fill(Qt::white);
        DrawFactorCurve(canvas, 0, 0, 200, 207, kind, 40.0f, false);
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
