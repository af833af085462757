// A failure that no procedure handles never leaves an event handler: it is
// shown in a message box with the program's title, and the event loop goes
// on to the next event.
#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>

#include "platform/Numeric.h"
#include "platform/qt/Application.h"
#include "tests/qt/QtTestSupport.h"

namespace cyclo_test {
namespace {

// A widget of no program window: its handlers run straight from Qt's
// dispatch, with nothing of the program's own between.
class ThrowingWidget : public QWidget {
 public:
  std::function<void()> onPress, onKey, onPaint;
  int presses = 0, keys = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    ++presses;
    if (onPress) onPress();
  }
  void keyPressEvent(QKeyEvent*) override {
    ++keys;
    if (onKey) onKey();
  }
  void paintEvent(QPaintEvent*) override {
    if (onPaint) onPaint();
  }
};

struct ButtonForm : platform::Form {
  ButtonForm() : platform::Form("buttons") {
    move(0, 0, 4500, 3000);
    ok.move(150, 150, 1200, 450);
  }
  platform::CommandButton ok{*this, "ok"};
};

class UnhandledFailure : public QtViewTest {
 protected:
  void SetUp() override {
    QtViewTest::SetUp();
    ASSERT_NE(dynamic_cast<platform::qt::Application*>(QCoreApplication::instance()), nullptr)
        << "the tests run under the program's own application object";
  }
};

const struct {
  const char* what;
  std::function<void()> fail;
  const char* message;
} Failures[] = {
    {"a fault", [] { throw std::runtime_error("the handler broke"); },
     "Run-time error '51':\n\nthe handler broke"},
    {"memory", [] { throw std::bad_alloc(); }, "Run-time error '7':\n\nOut of memory"},
    {"the program's own", [] { vb::Raise(vb::ErrOverflow); }, "Run-time error '6':\n\nOverflow"},
};

TEST_F(UnhandledFailure, FromAnEventHandlerIsShownAndTheNextEventIsHandled) {
  for (const auto& f : Failures) {
    SCOPED_TRACE(f.what);
    services.messages.clear();
    services.titles.clear();
    ThrowingWidget w;
    w.resize(120, 80);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.onPress = f.fail;
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w.presses, 1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], f.message);
    EXPECT_EQ(services.titles[0], "") << "the program's name is the title";

    // The loop goes on: the same widget takes its next events.
    w.onPress = nullptr;
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_EQ(w.presses, 2);
    EXPECT_EQ(w.keys, 1);
    EXPECT_EQ(services.messages.size(), 1u);
  }
}

TEST_F(UnhandledFailure, FromPaintingATimerOrAQueuedCallIsShownToo) {
  ThrowingWidget w;
  w.resize(120, 80);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

  w.onPaint = [] { throw std::runtime_error("cannot paint"); };
  w.repaint();
  w.onPaint = nullptr;
  QTimer::singleShot(0, &w, [] { throw std::bad_alloc(); });
  QMetaObject::invokeMethod(
      &w, [] { throw std::runtime_error("queued"); }, Qt::QueuedConnection);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{"Run-time error '51':\n\ncannot paint",
                                      "Run-time error '7':\n\nOut of memory",
                                      "Run-time error '51':\n\nqueued"}));
  w.repaint();
  EXPECT_EQ(services.messages.size(), 3u) << "painting works again";
}

TEST_F(UnhandledFailure, FromAProgramHandlerIsShownAndTheWindowStaysUsable) {
  ButtonForm form;
  showWindow(form);
  auto* button = widgetOf<QPushButton>(form.ok);
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  for (const auto& f : Failures) {
    SCOPED_TRACE(f.what);
    services.messages.clear();
    form.ok.onClick = [&] {
      ++clicks;
      f.fail();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], f.message);
  }
  form.ok.onClick = [&] { ++clicks; };
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(services.messages.size(), 1u);
}

}  // namespace
}  // namespace cyclo_test
