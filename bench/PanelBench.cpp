// What the user feels on the panel: a text change until its preview is
// drawn, and how long the event loop waits during a very long drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/Module1.h"
#include "platform/Services.h"
#include "tests/TestWindows.h"

using namespace Module1;

namespace {

// Measures the longest stretch between two services of the event loop.
class GapServices : public platform::Services {
 public:
  using Clock = std::chrono::steady_clock;
  void yield() override {
    auto now = Clock::now();
    if (started) longest = std::max(longest, now - last);
    last = now;
    started = true;
    ++yields;
  }
  void randomize() override {}
  bool started = false;
  long yields = 0;
  Clock::time_point last;
  Clock::duration longest{};
};

struct Panel : TestWindows {
  GapServices services;
  Panel() {
    platform::setServices(&services);
    OpenWindows();
    panel->Form_Load();
  }
  ~Panel() {
    CloseWindows();
    platform::setServices(nullptr);
  }
};

// A changed parameter text runs its Change handler: one yield, then the
// figure set-up and the preview of 1797 dots at the start-up settings.
void BM_TextChangeToPreview(benchmark::State& state) {
  Panel p;
  p.panel->txtAmplitudeX.setText("1");
  p.panel->txtFrequencyX.setText("3");
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    p.panel->txtAmplitudeY.setText(flip ? "0.9" : "1");
  }
}
BENCHMARK(BM_TextChangeToPreview)->Unit(benchmark::kMicrosecond);

// A drawing of 10 million points (step size 100, 159.15 turns); the
// counter is the longest time between two services of the event loop.
void BM_TenMillionPointsLongestGap(benchmark::State& state) {
  Panel p;
  p.panel->txtAmplitudeX.setText("1");
  p.panel->txtFrequencyX.setText("3");
  p.panel->txtStepSize.setText("100");
  p.panel->txtTimes.setText("159.15");
  double longestMs = 0;
  for (auto _ : state) {
    p.services.started = false;
    p.services.longest = {};
    bool drawing = false;
    p.panel->TegnFigur(drawing);
    longestMs = std::max(
        longestMs, std::chrono::duration<double, std::milli>(p.services.longest).count());
  }
  state.counters["longest_gap_ms"] = longestMs;
  state.counters["points"] = 159.15 * 6283200 / 100;
}
BENCHMARK(BM_TenMillionPointsLongestGap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
