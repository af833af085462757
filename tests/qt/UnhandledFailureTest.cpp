// A failure that no procedure handles is caught where it happens, in the
// window's own handler, before it can unwind through Qt: it is shown in a
// message box with the program's title, Qt finishes the event as usual, and
// the window goes on taking its events.
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>

#include "platform/Numeric.h"
#include "platform/qt/Application.h"
#include "platform/qt/QtBridge.h"
#include "tests/qt/QtTestSupport.h"

namespace cyclo_test {
namespace {

using platform::qt::FormWindow;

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

struct HandlerForm : platform::Form {
  HandlerForm() : platform::Form("handlers") {
    move(0, 0, 6000, 4500);
    ok.move(150, 150, 1200, 450);
    box.move(150, 750, 1200, 300);
    check.move(150, 1200, 1500, 300);
    caption.move(150, 1650, 1200, 300);
    caption.setCaption("Caption");
  }
  platform::CommandButton ok{*this, "ok"};
  platform::TextBox box{*this, "box"};
  platform::CheckBox check{*this, "check"};
  platform::Label caption{*this, "caption"};
};

class UnhandledFailure : public QtViewTest {
 protected:
  void SetUp() override {
    QtViewTest::SetUp();
    app = dynamic_cast<platform::qt::Application*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr) << "the tests run under the program's own application object";
    netBefore = app->lastResortCatches();
  }
  // The failures that went through Qt's frames to the application's net.
  int reachedTheNet() const { return app->lastResortCatches() - netBefore; }

  // What the user sees of one failure: its message alone, under the
  // program's name.
  void ExpectShownOnce(const char* message) {
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], message);
    EXPECT_EQ(services.titles[0], "") << "the program's name is the title";
    services.messages.clear();
    services.titles.clear();
  }

  platform::qt::Application* app = nullptr;
  int netBefore = 0;
};

// Each handler fails once, for each kind of failure, and is then run again
// the same way: it must be reached, with no further message.
struct HandlerCase {
  const char* handler;
  // Makes the handler run `body` (counting its runs), as the user's action
  // would.
  std::function<void(HandlerForm&, std::function<void()> body)> arm;
  std::function<void(HandlerForm&, FormWindow&)> act;
};

const HandlerCase Handlers[] = {
    {"a button's Click", [](HandlerForm& f, auto body) { f.ok.onClick = body; },
     [](HandlerForm& f, FormWindow&) {
       QTest::mouseClick(QtViewTest::widgetOf<QPushButton>(f.ok), Qt::LeftButton);
     }},
    {"the window's MouseDown",
     [](HandlerForm& f, auto body) { f.onMouseDown = [body](int, int, double, double) { body(); }; },
     [](HandlerForm&, FormWindow& w) {
       QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(300, 250));
       QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(300, 250));
     }},
    {"the window's MouseUp",
     [](HandlerForm& f, auto body) { f.onMouseUp = [body](int, int, double, double) { body(); }; },
     [](HandlerForm&, FormWindow& w) {
       QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(300, 250));
     }},
    {"the window's DblClick", [](HandlerForm& f, auto body) { f.onDblClick = body; },
     [](HandlerForm&, FormWindow& w) {
       QTest::mouseDClick(w.windowHandle(), Qt::RightButton, {}, QPoint(300, 250));
     }},
    {"closing the window", [](HandlerForm& f, auto body) { f.onClose = body; },
     [](HandlerForm&, FormWindow& w) { EXPECT_FALSE(w.close()); }},
    {"a box's key filter",
     [](HandlerForm& f, auto body) { f.box.onKeyPress = [body](int&) { body(); }; },
     [](HandlerForm& f, FormWindow&) {
       QTest::keyClick(QtViewTest::widgetOf<QLineEdit>(f.box), Qt::Key_A);
     }},
    {"a box's Change", [](HandlerForm& f, auto body) { f.box.onChange = body; },
     [](HandlerForm& f, FormWindow&) {
       QTest::keyClick(QtViewTest::widgetOf<QLineEdit>(f.box), Qt::Key_A);
     }},
    {"a box's LostFocus", [](HandlerForm& f, auto body) { f.box.onLostFocus = body; },
     [](HandlerForm& f, FormWindow&) {
       QtViewTest::widgetOf(f.box)->setFocus(Qt::TabFocusReason);
       QtViewTest::widgetOf(f.ok)->setFocus(Qt::TabFocusReason);
     }},
    {"a check box's Click", [](HandlerForm& f, auto body) { f.check.onClick = body; },
     [](HandlerForm& f, FormWindow&) {
       QTest::mouseClick(QtViewTest::widgetOf<QCheckBox>(f.check), Qt::LeftButton);
     }},
    {"a caption's Click", [](HandlerForm& f, auto body) { f.caption.onClick = body; },
     [](HandlerForm& f, FormWindow&) {
       QTest::mouseClick(QtViewTest::widgetOf<QLabel>(f.caption), Qt::LeftButton);
     }},
};

TEST_F(UnhandledFailure, FromAProgramHandlerIsShownAndTheWindowStaysUsable) {
  for (const HandlerCase& h : Handlers) {
    SCOPED_TRACE(h.handler);
    HandlerForm form;
    FormWindow* w = showWindow(form);
    ASSERT_NE(w, nullptr);
    int runs = 0;
    const std::function<void()>* failure = nullptr;
    h.arm(form, [&] {
      ++runs;
      if (failure) (*failure)();
    });
    for (const auto& f : Failures) {
      SCOPED_TRACE(f.what);
      failure = &f.fail;
      const int before = runs;
      h.act(form, *w);
      EXPECT_GT(runs, before);
      ExpectShownOnce(f.message);
    }
    failure = nullptr;
    const int before = runs;
    h.act(form, *w);
    EXPECT_GT(runs, before) << "the handler is reached again";
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(w->isVisible());
  }
  EXPECT_EQ(reachedTheNet(), 0) << "every failure is caught in the window's own handler";
}

TEST_F(UnhandledFailure, AFailedPressLeavesTheMouseWithTheWindow) {
  // Qt's mouse state for the press (the grab, the buttons held) is finished
  // as usual: the release and the next press reach the program in order.
  HandlerForm form;
  std::vector<std::string> seen;
  bool fail = true;
  form.onMouseDown = [&](int b, int, double, double) {
    seen.push_back("down " + std::to_string(b));
    if (fail) throw std::runtime_error("press");
  };
  form.onMouseUp = [&](int b, int, double, double) { seen.push_back("up " + std::to_string(b)); };
  FormWindow* w = showWindow(form);
  ASSERT_NE(w, nullptr);
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(300, 250));
  ExpectShownOnce("Run-time error '51':\n\npress");
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(310, 250));
  fail = false;
  QTest::mousePress(w, Qt::RightButton, {}, QPoint(320, 250));
  QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(320, 250));
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "up 1", "down 2", "up 2"}));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(reachedTheNet(), 0);
}

// Fails while it paints the check box's square, as long as it is told to.
class FailingStyle : public QProxyStyle {
 public:
  mutable int fails = 0, painted = 0;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_IndicatorCheckBox) {
      if (fails > 0) {
        --fails;
        throw std::runtime_error("cannot paint");
      }
      ++painted;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

TEST_F(UnhandledFailure, FromPaintingIsShownAndTheNextPaintingWorks) {
  HandlerForm form;
  showWindow(form);
  auto* box = widgetOf<QCheckBox>(form.check);
  ASSERT_NE(box, nullptr);
  auto* style = new FailingStyle;
  style->setParent(box);  // goes with the box
  box->setStyle(style);
  style->fails = 1;
  box->repaint();
  ExpectShownOnce("Run-time error '51':\n\ncannot paint");
  EXPECT_EQ(style->painted, 0);
  box->repaint();
  EXPECT_GE(style->painted, 1) << "the square is painted again";
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(reachedTheNet(), 0) << "caught in the box's own painting";
}

TEST_F(UnhandledFailure, FromATimerOrAQueuedCallIsShownToo) {
  // Every timer and connection of the windows takes its slot through
  // GuardedSlot; the program's posted tasks go through the services.
  HandlerForm form;
  FormWindow* w = showWindow(form);
  ASSERT_NE(w, nullptr);
  QString changed;
  QLineEdit edit;
  QObject::connect(&edit, &QLineEdit::textChanged, &edit,
                   platform::qt::GuardedSlot([&](const QString& t) {
                     changed = t;
                     throw std::runtime_error("changed");
                   }));
  QTimer::singleShot(0, w, platform::qt::GuardedSlot([] { throw std::bad_alloc(); }));
  services.post([] { throw std::runtime_error("queued"); });
  int laterTasks = 0;
  services.post([&] { ++laterTasks; });
  edit.setText("5");
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(changed, "5") << "the slot gets the signal's arguments";
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{"Run-time error '51':\n\nchanged",
                                      "Run-time error '7':\n\nOut of memory",
                                      "Run-time error '51':\n\nqueued"}));
  EXPECT_EQ(laterTasks, 1);
  EXPECT_EQ(reachedTheNet(), 0);
}

// A plain object whose handling of a plain event fails.
class FailingReceiver : public QObject {
 public:
  int events = 0;
  bool fail = true;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++events;
    if (fail) throw std::runtime_error("from inside Qt");
    return true;
  }
};

TEST_F(UnhandledFailure, WhatReachesTheApplicationIsStillShownThere) {
  // The last net, for failures that Qt's own code raises. Here a handler
  // that breaks the rule stands in for them: Qt's dispatch of a plain event
  // to a plain object holds nothing to clean up on the way to the net.
  FailingReceiver r;
  QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
  QCoreApplication::sendPostedEvents(&r, QEvent::User);
  ExpectShownOnce("Run-time error '51':\n\nfrom inside Qt");
  EXPECT_EQ(reachedTheNet(), 1);
  r.fail = false;
  QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
  QCoreApplication::sendPostedEvents(&r, QEvent::User);
  EXPECT_EQ(r.events, 2);
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace cyclo_test
