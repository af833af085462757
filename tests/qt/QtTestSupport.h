// Shared set-up of the widget tests: the real Qt services, with message
// boxes recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/qt/ControlViews.h"
#include "platform/qt/FormView.h"
#include "platform/qt/QtServices.h"
#include "tests/EmptyProgramFolder.h"

namespace cyclo_test {

class RecordingServices : public platform::qt::QtServices {
 public:
  std::vector<std::string> messages, titles;
  int answer = platform::ResultOk;
  std::string appPath() override { return EmptyProgramFolder(); }
  int msgBox(const std::string& prompt, int, const std::string& title) override {
    messages.push_back(prompt);
    titles.push_back(title);
    return answer;
  }
};

class QtViewTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::setServices(&services); }
  void TearDown() override {
    platform::setServices(nullptr);
    // Windows of destroyed forms go with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Shows the form and waits until the window system has it on screen.
  static platform::qt::FormWindow* showWindow(platform::Form& form) {
    form.show();
    auto* w = static_cast<platform::qt::FormWindow*>(form.view);
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
      w->activateWindow();
      QCoreApplication::processEvents();
    }
    return w;
  }

 public:
  // The widget that shows `c`, or null.
  template <class W = QWidget>
  static W* widgetOf(const platform::Control& c) {
    auto* b = dynamic_cast<platform::qt::ControlBinding*>(c.view);
    return b ? qobject_cast<W*>(b->widget()) : nullptr;
  }

 protected:
  RecordingServices services;
};

}  // namespace cyclo_test
