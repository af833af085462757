/*
 * Times single canvas calls: thin and thick points, lines and filled ellipses. Each benchmark
 * makes its own canvas through Surface before the timed loop, so sizing and pen set-up stay out of
 * the figures. The point benchmarks step through one shared table, while the line and ellipse ones
 * repeat the same shape.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/Canvas.h"

namespace {

using platform::Canvas;

Canvas Surface(int mode) {
  Canvas c;
  c.resize(537, 466);
  c.setAutoRedraw(true);
  c.setDrawMode(mode);
  return c;
}

// Points along a figure, worked out beforehand so that only the canvas is timed.
struct Points {
  // The sine and cosine keep x within 500 to 7500 and y within 500 to 6500.
  double x[4096], y[4096];
  Points() {
    for (int i = 0; i < 4096; ++i) {
      x[i] = 4000 + 3500 * std::sin(i * 0.01);
      y[i] = 3500 + 3000 * std::cos(i * 0.013);
    }
  }
};
const Points kPoints;

// The curve engine's per-point call: one point at width 1.
void BM_PsetWidth1(benchmark::State& state) {
  Canvas c = Surface(static_cast<int>(state.range(0)));
  unsigned i = 0;
  for (auto _ : state) {
    // The table length is a power of two, so the mask wraps the index: 4096 & 4095 is 0 again.
    c.pset(kPoints.x[i & 4095], kPoints.y[i & 4095], 0x3080ff);
    ++i;
  }
}
BENCHMARK(BM_PsetWidth1)->Arg(platform::CopyPen)->Arg(platform::XorPen);

void BM_PsetWidth5(benchmark::State& state) {
  Canvas c = Surface(platform::XorPen);
  c.setDrawWidth(5);
  unsigned i = 0;
  for (auto _ : state) {
    c.pset(kPoints.x[i & 4095], kPoints.y[i & 4095], 0x3080ff);
    ++i;
  }
}
BENCHMARK(BM_PsetWidth5);

void BM_Line(benchmark::State& state) {
  Canvas c = Surface(platform::XorPen);
  // The benchmark argument is the draw width here, not the drawing mode.
  c.setDrawWidth(static_cast<int>(state.range(0)));
  for (auto _ : state) c.line(100, 200, 7000, 5000, 0x3080ff);
}
BENCHMARK(BM_Line)->Arg(1)->Arg(4);

void BM_EllipseFilled(benchmark::State& state) {
  Canvas c = Surface(platform::XorPen);
  c.setFillStyle(platform::FillSolid);
  c.setDrawWidth(static_cast<int>(state.range(0)));
  for (auto _ : state) c.circle(4000, 3500, 2000, 0x3080ff, 0.6);
}
BENCHMARK(BM_EllipseFilled)->Arg(1)->Arg(4);

}  // namespace
