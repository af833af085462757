// Per-point cost of the curve engine beside the bare maths of the same
// points, and the time of one live preview.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/Module1.h"
#include "figure/CurveEngine.h"
#include "platform/Services.h"
#include "tests/PlainFigure.h"
#include "tests/TestWindows.h"

using namespace Module1;

namespace {

class QuietServices : public platform::Services {
 public:
  void yield() override {}
};

class NullSink : public PointSink {
 public:
  void plot(Integer X, Integer Y, Long colour) override { benchmark::DoNotOptimize(X + Y + colour); }
};

// The start-up figure: amplitude 1, frequency 2, radius 1 on the default
// window, as a drawing at step size 100 and times 1 sets it up.
struct Session : TestWindows {
  QuietServices services;

  Session() {
    platform::setServices(&services);
    OpenWindows();
    panel->Form_Load();
    tegn->canvas.setAutoRedraw(true);
  }
  ~Session() {
    CloseWindows();
    platform::setServices(nullptr);
  }
  void Figure() {
    SetPlainFigure();
    auto& F = FigureParameters;
    F.RotationPhaseX = F.RotationPhaseY = F.StretchPhaseX = F.StretchPhaseY = 0;
    F.OffsetTwipsX = F.OffsetTwipsY = 0;
    F.CycloX = F.CycloY = 0;
    F.CombineX = F.CombineY = 0;
    PenSettings.ShapeDivisorLarge = 50;
    PenSettings.ShapeDivisorMedium = 100;
    PenSettings.ShapeDivisorSmall = 200;
  }
};

constexpr int PointsPerDrawing = 62833;

// The cosines, sines and signed powers of the same points, nothing else.
void BM_BareMaths(benchmark::State& state) {
  const float p1 = 1, p2 = 1;
  for (auto _ : state) {
    float sum = 0;
    for (int i = 0; i <= 6283200; i += 100) {
      double t = i / 1000.0, b = i / -500.0;
      float c1 = static_cast<float>(std::cos(t)), c2 = static_cast<float>(std::cos(b));
      float s1 = static_cast<float>(std::sin(t)), s2 = static_cast<float>(std::sin(b));
      sum += SignedPower(c1, p1) - SignedPower(c2, p2) + SignedPower(s1, p1) - SignedPower(s2, p2);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * PointsPerDrawing);
}
BENCHMARK(BM_BareMaths)->Unit(benchmark::kMillisecond);

// The engine with a plot call that does nothing.
void BM_EnginePoint(benchmark::State& state) {
  Session s;
  NullSink sink;
  for (auto _ : state) {
    s.Figure();
    RunCurveEngine(*s.tegn, false, &sink);
  }
  state.SetItemsProcessed(state.iterations() * PointsPerDrawing);
}
BENCHMARK(BM_EnginePoint)->Unit(benchmark::kMillisecond);

// Engine, colour function and plotter into the persistent image.
void BM_FullPath(benchmark::State& state) {
  Session s;
  const Integer pen = static_cast<Integer>(state.range(0));
  for (auto _ : state) {
    s.Figure();
    PenSettings.PenStyle = pen;
    s.tegn->Tegn(false);
  }
  state.SetItemsProcessed(state.iterations() * PointsPerDrawing);
  state.SetLabel(pen == -1 ? "dot pen" : "line pen");
}
BENCHMARK(BM_FullPath)->Arg(-1)->Arg(0)->Unit(benchmark::kMillisecond);

// One live preview at the start-up preview settings: 1797 dots on the panel.
void BM_Preview(benchmark::State& state) {
  Session s;
  for (auto _ : state) {
    s.Figure();
    s.tegn->Tegn(true);
  }
  state.SetItemsProcessed(state.iterations() * 1797);
}
BENCHMARK(BM_Preview)->Unit(benchmark::kMicrosecond);

}  // namespace
