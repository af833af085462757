// The event loop's share of a long drawing in the running program: the
// program started as its main starts it, with the real Qt services and both
// windows on the screen, draws the same figure once with the real yield and
// once with a yield that serves nothing; the difference is what the event
// loop and the repaints it runs cost. Run it on a real display (or under
// xvfb-run with QT_QPA_PLATFORM=xcb) for the repaint costs of X.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/qt/FormView.h"
#include "platform/qt/QtServices.h"

using namespace Module1;

namespace {

// The real services, in an empty program folder (no defaults file), with
// the yield counted and, when asked, skipped.
class BenchServices : public platform::qt::QtServices {
 public:
  bool serve = true;
  long yields = 0;
  std::chrono::steady_clock::duration inYield{};
  std::string folder;
  std::string appPath() override { return folder; }
  void yield() override {
    ++yields;
    if (!serve) return;
    const auto start = std::chrono::steady_clock::now();
    QtServices::yield();
    inYield += std::chrono::steady_clock::now() - start;
  }
};

// Counts the paints of a window.
class PaintCounter : public QObject {
 public:
  long paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The program as its main starts it.
struct Program {
  BenchServices services;
  QWidget* drawing = nullptr;

  Program() {
    services.folder = (std::filesystem::temp_directory_path() /
                       ("cyclo-bench-" + std::to_string(::getpid())))
                          .string();
    std::filesystem::create_directories(services.folder);
    platform::setServices(&services);
    ResetRecords();
    Main("");
    drawing = dynamic_cast<QWidget*>(frmTegn->view);
    settle();
  }
  ~Program() {
    delete frmIndstil;
    frmIndstil = nullptr;
    delete frmTegn;
    frmTegn = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setServices(nullptr);
    ResetRecords();
    std::error_code ec;
    std::filesystem::remove_all(services.folder, ec);
  }
  // Lets the window system show both windows and everything settle.
  static void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // The start-up figure at a step size, as many turns as the points ask.
  // The step index is a Long, so a figure at step size 100 ends before 21.5
  // million points; the curve engine yields at every multiple of 10000 of
  // the index, every 100 points at step size 100 and every 500 at 20.
  void figure(double points, int stepSize) {
    frmIndstil->txtStepSize.setText(std::to_string(stepSize));
    frmIndstil->txtTimes.setText(std::to_string(points * stepSize / 6283200.0));
  }
};

// One service of the event loop with both windows shown and nothing
// pending: what every yield of the curve engine costs at least.
void BM_IdleYield(benchmark::State& state) {
  Program p;
  for (auto _ : state) p.services.QtServices::yield();
}
BENCHMARK(BM_IdleYield)->Unit(benchmark::kMicrosecond);

// One full repaint of the drawing window, the most a throttled repaint
// sends to the screen.
void BM_FullRepaint(benchmark::State& state) {
  Program p;
  for (auto _ : state) p.drawing->repaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// Arguments: 1 to serve the event loop at every yield, 0 to skip it; the
// figure's points in millions; its step size. The Draw button's handler
// draws it in the dot pen; counters give the yields, the paints of the
// drawing window and how much the resident memory grew.
void BM_LongDrawing(benchmark::State& state) {
  Program p;
  p.services.serve = state.range(0) != 0;
  const double points = state.range(1) * 1e6;
  p.figure(points, static_cast<int>(state.range(2)));
  PaintCounter counter;
  p.drawing->installEventFilter(&counter);
  const long before = ResidentKiB();
  p.services.yields = 0;
  p.services.inYield = {};
  for (auto _ : state) frmIndstil->Command1_Click();
  p.drawing->removeEventFilter(&counter);
  state.counters["yields"] = static_cast<double>(p.services.yields);
  // Time spent inside the yields themselves; what the yields cost besides
  // (caches the event loop cooled) shows only against the skipped run.
  state.counters["in_yield_ms"] =
      std::chrono::duration<double, std::milli>(p.services.inYield).count();
  state.counters["paints"] = static_cast<double>(counter.paints);
  state.counters["rss_growth_KiB"] = static_cast<double>(ResidentKiB() - before);
  state.counters["ns_per_point"] =
      benchmark::Counter(points * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(p.services.serve ? "event loop served" : "yield skipped");
}
BENCHMARK(BM_LongDrawing)
    ->ArgNames({"served", "Mpoints", "step"})
    ->Args({1, 10, 100})
    ->Args({0, 10, 100})
    ->Args({1, 100, 20})
    ->Args({0, 100, 20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
