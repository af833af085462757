// A yield serves whatever is pending when it is called, also now that it
// returns early when the event loop has nothing to do. Each case yields
// from inside a handler that the event loop dispatches, where the
// program's long work runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/qt/QtServices.h"

namespace {

using platform::qt::QtServices;

// Runs `work` as a handler of the event loop and waits until it is done.
void InsideTheLoop(const std::function<void()>& work) {
  QEventLoop loop;
  QMetaObject::invokeMethod(
      &loop,
      [&] {
        work();
        loop.quit();
      },
      Qt::QueuedConnection);
  loop.exec();
}

TEST(EventLoopYield, ServesEveryKindOfPendingEventAfterIdleYields) {
  QtServices services;
  InsideTheLoop([&] {
    // Many yields with nothing to do first, as a drawing makes them.
    for (int i = 0; i < 1000; ++i) services.yield();

    bool queued = false;
    QMetaObject::invokeMethod(qApp, [&] { queued = true; }, Qt::QueuedConnection);
    services.yield();
    EXPECT_TRUE(queued) << "a call queued from this thread";

    std::atomic<bool> posted{false};
    std::thread other([&] {
      QMetaObject::invokeMethod(qApp, [&] { posted = true; }, Qt::QueuedConnection);
    });
    other.join();
    services.yield();
    EXPECT_TRUE(posted) << "a call queued from another thread";

    bool fired = false;
    QTimer::singleShot(2, qApp, [&] { fired = true; });
    services.yield();
    EXPECT_FALSE(fired) << "a timer that is not due yet";
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 10) {
    }
    services.yield();
    EXPECT_TRUE(fired) << "a timer that has come due";
  });
}

}  // namespace
