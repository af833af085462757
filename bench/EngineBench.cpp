// Per-point cost of the curve engine beside the bare maths of the same
// points, and the time of one live preview.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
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
    SetPlainDrawing();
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

// The limit of the per-point path: exactly the operations of the start-up
// figure's formulas, in their order and precision, with nothing around
// them. A pen style value of 1 divides by nothing (i / 1 is i), the X and Y
// terms share their angles (one sincos each), the powers are 1, the spiral
// factors 1; the window position is rounded half to even to 16 bits as the
// plot call takes it. range(0) = 1 adds the colour coordinates of the point
// and one pixel write into a window-sized image.
void BM_LimitLoop(benchmark::State& state) {
  const bool colourAndPixel = state.range(0) != 0;
  const double W = 8055, H = 6990;
  const int widthPx = 537, heightPx = 466;
  std::vector<std::uint32_t> image(static_cast<std::size_t>(widthPx) * heightPx);
  const Single rotation = 1, phase = 0, innerAmplitude = 1, outerAmplitude = 1;
  const double frequencyCoefX = -500, spiral = 1, radius = 1, shiftX = 2, offset = 0;
  const Single frequencyCoefY = -500, shiftY = 2;
  const Long scaleX = 1851, scaleY = 1606, drawOffset = 250;
  auto roundEven = [](double v) {
    constexpr double kMagic = 6755399441055744.0;
    return (v + kMagic) - kMagic;
  };
  for (auto _ : state) {
    for (Long i = 0; i <= 6283200; i += 100) {
      const double u = i;
      const double t = u / 1000.0;
      const double ax = rotation * (t + phase), ay = rotation * (t + phase);
      const double bx = rotation * (phase + u / frequencyCoefX);
      const double by = rotation * (phase + u / static_cast<double>(frequencyCoefY));
      double cosA, sinA, cosB, sinB;
      sincos(ax, &sinA, &cosA);
      sincos(bx, &sinB, &cosB);
      benchmark::DoNotOptimize(ay);
      benchmark::DoNotOptimize(by);
      const Single c1 = static_cast<Single>(cosA), c2 = static_cast<Single>(innerAmplitude * cosB);
      const Single s1 = static_cast<Single>(sinA), s2 = static_cast<Single>(innerAmplitude * sinB);
      const Single curveX = static_cast<Single>((double(c1) - double(outerAmplitude) * c2) * spiral);
      const Single curveY = static_cast<Single>((double(s1) - double(outerAmplitude) * s2) * spiral);
      const double windowX = (curveX + shiftX) * spiral * std::fabs(radius) * scaleX + offset + drawOffset;
      const double windowY =
          (double(curveY) + shiftY) * spiral * std::fabs(radius) * scaleY + offset + drawOffset;
      const double px = roundEven(windowX), py = roundEven(windowY);
      if (!(px >= -32768.0 && px <= 32767.0 && py >= -32768.0 && py <= 32767.0)) continue;
      const Integer X = static_cast<Integer>(px), Y = static_cast<Integer>(py);
      if (!colourAndPixel) {
        benchmark::DoNotOptimize(X);
        benchmark::DoNotOptimize(Y);
        continue;
      }
      const Single cx = static_cast<Single>(windowX / W * 2 - 1);
      const Single cy = static_cast<Single>(windowY / H * 2 - 1);
      benchmark::DoNotOptimize(cx);
      benchmark::DoNotOptimize(cy);
      const int x = static_cast<int>(roundEven(X / 15.0)), y = static_cast<int>(roundEven(Y / 15.0));
      if (x >= 0 && x < widthPx && y >= 0 && y < heightPx)
        image[static_cast<std::size_t>(y) * widthPx + x] = 0xff00ffffu;
    }
    benchmark::DoNotOptimize(image.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * PointsPerDrawing);
  state.SetLabel(colourAndPixel ? "with colour coordinates and pixel" : "to the window position");
}
BENCHMARK(BM_LimitLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// The BM_EnginePoint figure with most points beyond the 16-bit range:
// 48689 of its 62833 steps fail the conversion for the plot call. Every
// step counts as an item, plotted or not.
void BM_FailingPoints(benchmark::State& state) {
  Session s;
  NullSink sink;
  for (auto _ : state) {
    s.Figure();
    FigureParameters.ScaleX = 30000;
    RunCurveEngine(*s.tegn, false, &sink);
  }
  state.SetItemsProcessed(state.iterations() * PointsPerDrawing);
}
BENCHMARK(BM_FailingPoints)->Unit(benchmark::kMillisecond);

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
