// The point plotter alone: the start-up figure's points, recorded once from
// the curve engine, plotted again and again in one pen style, so that only
// the plotter and the canvas are timed.
#include <benchmark/benchmark.h>

#include <vector>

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

struct Point {
  Integer x, y;
  Long colour;
};

class Recorder : public PointSink {
 public:
  void plot(Integer X, Integer Y, Long colour) override { points.push_back({X, Y, colour}); }
  std::vector<Point> points;
};

struct Plotter : TestWindows {
  QuietServices services;
  std::vector<Point> figure;

  explicit Plotter(int mode) {
    platform::setServices(&services);
    OpenWindows();
    panel->Form_Load();
    tegn->canvas.setAutoRedraw(true);
    SetPlainFigure();
    Recorder r;
    RunCurveEngine(*tegn, false, &r);
    figure = std::move(r.points);
    PenSettings.ShapeDivisorLarge = 50;
    PenSettings.ShapeDivisorMedium = 100;
    PenSettings.ShapeDivisorSmall = 200;
    tegn->canvas.setDrawMode(mode);
  }
  ~Plotter() {
    CloseWindows();
    platform::setServices(nullptr);
  }
};

// Arguments: the pen style code and the drawing mode.
void BM_PlotFigure(benchmark::State& state) {
  Plotter p(static_cast<int>(state.range(1)));
  PenSettings.PenStyle = static_cast<Integer>(state.range(0));
  for (auto _ : state) {
    PlotterState.LastPenX = PlotterState.LastPenY = -999;
    for (const Point& q : p.figure) p.tegn->CycloPSet(q.x, q.y, q.colour);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(p.figure.size()));
}
BENCHMARK(BM_PlotFigure)
    ->ArgNames({"pen", "mode"})
    ->Args({-1, platform::CopyPen})
    ->Args({-1, platform::XorPen})
    ->Args({0, platform::CopyPen})
    ->Args({0, platform::XorPen})
    ->Args({3, platform::CopyPen})
    ->Args({7, platform::CopyPen})
    ->Args({-2, platform::CopyPen})
    ->Args({-45, platform::CopyPen})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
