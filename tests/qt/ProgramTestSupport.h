// The whole program started as its main does, with the real Qt services and
// message boxes recorded instead of shown. The program's folder is a fresh
// empty one, so that no defaults file left in the build folder (one that
// starts autorun, say) changes what the tests see.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/qt/FormView.h"
#include "tests/qt/QtTestSupport.h"

namespace cyclo_test {

class ProgramServices : public RecordingServices {
 public:
  std::string folder;
  // Runs after every yield, so a test can look at the windows "during"
  // long work.
  std::function<void()> onYield;
  // Yields in progress, one inside the other, and the most there have been.
  int yieldDepth = 0, deepestYield = 0;
  std::string appPath() override { return folder; }
  void yield() override {
    deepestYield = std::max(deepestYield, ++yieldDepth);
    RecordingServices::yield();
    if (onYield) onYield();
    --yieldDepth;
  }
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() /
               ("cyclo-program-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    services.folder = dir.string();
    PrepareFolder(dir);
    platform::setServices(&services);
    Module1::ResetRecords();
    Module1::Main("");
    ASSERT_NE(Module1::frmTegn, nullptr);
    ASSERT_NE(Module1::frmIndstil, nullptr);
    drawing = windowOf(*Module1::frmTegn);
    panel = windowOf(*Module1::frmIndstil);
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(drawing));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    settle();
  }

  void TearDown() override {
    delete Module1::frmIndstil;
    Module1::frmIndstil = nullptr;
    delete Module1::frmTegn;
    Module1::frmTegn = nullptr;
    // The windows of the deleted forms go with the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services.onYield = nullptr;
    platform::setServices(nullptr);
    Module1::ResetRecords();
    std::error_code ec;
    std::filesystem::remove_all(services.folder, ec);
  }

  // Puts what the test needs into the program's folder before the start.
  virtual void PrepareFolder(const std::filesystem::path& folder) {}

  static platform::qt::FormWindow* windowOf(platform::Form& form) {
    return dynamic_cast<platform::qt::FormWindow*>(form.view);
  }

  // Runs what is pending, and sends what was drawn to the screen.
  void settle() {
    QCoreApplication::processEvents();
    if (drawing) drawing->flushCanvas();
    if (panel) panel->flushCanvas();
    QCoreApplication::processEvents();
  }

  template <class W = QWidget>
  static W* widgetOf(const platform::Control& c) {
    auto* b = dynamic_cast<platform::qt::ControlBinding*>(c.view);
    return b ? qobject_cast<W*>(b->widget()) : nullptr;
  }

  // What the window shows, its inside only, as 32-bit pixels.
  static QImage shownImage(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  ProgramServices services;
  platform::qt::FormWindow* drawing = nullptr;
  platform::qt::FormWindow* panel = nullptr;
};

}  // namespace cyclo_test
