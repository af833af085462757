// A form's window: what it paints, where it stands, the mouse on its free
// area, closing it, and the form going away under its own handlers.
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <cmath>

#include "tests/qt/QtTestSupport.h"

namespace cyclo_test {
namespace {

using platform::qt::FormWindow;

// At 15 twips to a pixel this is a window at 100, 100 of 400 x 300 pixels; the expected rectangles
// in the tests below are worked out from these four numbers.
struct CanvasForm : platform::Form {
  CanvasForm() : platform::Form("canvas") { move(1500, 1500, 6000, 4500); }
};

// 300 x 200 pixels, with the button covering 10, 10 to 90, 40. The member `ok` is built before the
// constructor body runs, so the body can already move it.
struct DialogForm : platform::Form {
  DialogForm() : platform::Form("dialog") {
    move(0, 0, 4500, 3000);
    ok.move(150, 150, 1200, 450);
  }
  platform::CommandButton ok{*this, "ok"};
};

class FormViewTest : public QtViewTest {};

TEST_F(FormViewTest, PaintsTheCanvasPixels) {
  CanvasForm f;
  FormWindow* w = showWindow(f);
  const int width = f.canvas.widthPx(), height = f.canvas.heightPx();
  ASSERT_GT(width, 0);
  ASSERT_EQ(QSize(width, height), w->size());

  // The picture has exactly the canvas's size, so each pixel of the grab has one counterpart and
  // no scaling can blur the comparison.
  platform::Bitmap picture(width, height);
  // The three channels run differently over x and y, so a shift, a swapped axis or a swapped
  // channel shows. At x = 40, y = 60: red 280 & 255 = 24, green 300 & 255 = 44, blue 100.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.at(x, y) = 0xff000000u | ((x * 7u & 0xffu) << 16) | ((y * 5u & 0xffu) << 8) |
                         ((x + y) & 0xffu);
  f.canvas.setPicture(picture);
  w->flushCanvas();

  // In Format_RGB32 `pixel()` returns an alpha of 0xff, which matches the 0xff000000 put into the
  // pattern; other formats could differ in alpha alone.
  QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(width, height));
  // Counted rather than expected one by one, so a wrong picture gives one failure and not one for
  // each pixel.
  int wrong = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (shown.pixel(x, y) != picture.at(x, y)) ++wrong;
  EXPECT_EQ(wrong, 0);
}

TEST_F(FormViewTest, ReportsTheRealBorderSoTheInsideIsWhatIsShown) {
  CanvasForm f;
  FormWindow* w = showWindow(f);
  // `frameGeometry()` includes the window's border while `width()` and `height()` do not, so the
  // difference is both sides of the border together, here turned into twips.
  const QRect outer = w->frameGeometry();
  const double borderW = (outer.width() - w->width()) * 15.0;
  const double borderH = (outer.height() - w->height()) * 15.0;
  // The model's border starts at a guess that no window system here draws.
  EXPECT_EQ(f.width() - f.scaleWidth(), borderW);
  EXPECT_EQ(f.height() - f.scaleHeight(), borderH);
  // Offscreen windows have a border; X without a window manager has none.
  if (QGuiApplication::platformName() == "offscreen") {
    EXPECT_GT(borderW, 0);
    EXPECT_LT(f.scaleWidth(), f.width());
    EXPECT_LT(f.scaleHeight(), f.height());
  }
  // The outer place and size are the program's; the inside gave way.
  EXPECT_EQ(outer, QRect(100, 100, 400, 300));
  // The inside in twips is the outer size less the border; divided by 15 it must come back to the
  // window's own pixel width.
  EXPECT_EQ(w->width(), std::lround(f.scaleWidth() / 15));
  EXPECT_EQ(f.canvas.widthPx(), w->width());
  EXPECT_EQ(f.canvas.heightPx(), w->height());
}

TEST_F(FormViewTest, ProgramMovesTheWindowAndTheUserMovesTheModel) {
  CanvasForm f;
  int resizes = 0;
  f.onResize = [&] { ++resizes; };
  FormWindow* w = showWindow(f);
  // Drops whatever showing the window has counted, so that the 1 expected below belongs to the
  // move alone.
  resizes = 0;

  // 3000 / 15 = 200, 750 / 15 = 50, 7500 / 15 = 500 and 6000 / 15 = 400. Place and size change in
  // one call and must raise one resize, not two.
  f.move(3000, 750, 7500, 6000);
  EXPECT_EQ(w->frameGeometry(), QRect(200, 50, 500, 400));
  EXPECT_EQ(resizes, 1);

  // A size that is no whole number of pixels survives a move by the user.
  f.setWidth(8000);
  resizes = 0;
  // `QWidget::move` places the outer corner, border included, so the model gets 40 * 15 = 600 and
  // 60 * 15 = 900.
  w->move(40, 60);
  EXPECT_EQ(f.left(), 600);
  EXPECT_EQ(f.top(), 900);
  // 8000 / 15 is 533.33 pixels. A width read back from the window would turn into 533 * 15 = 7995,
  // so a mere move must leave the model's size alone.
  EXPECT_EQ(f.width(), 8000);
  EXPECT_EQ(resizes, 0);

  // A resize by the user gives the model the new outer size.
  w->resize(300, 200);
  // `resize` sets the inside, so the model's outer size has to be taken from the frame and is
  // larger wherever there is a border.
  const QRect outer = w->frameGeometry();
  EXPECT_EQ(f.width(), outer.width() * 15.0);
  EXPECT_EQ(f.height(), outer.height() * 15.0);
  EXPECT_EQ(f.canvas.widthPx(), 300);
  EXPECT_EQ(f.canvas.heightPx(), 200);
  EXPECT_EQ(resizes, 1);
  // The model's new size must not travel back and resize the window a second time.
  EXPECT_EQ(w->size(), QSize(300, 200));
}

TEST_F(FormViewTest, FixedBorderWindowHasOneSizeAndNoMinimizeOrMaximize) {
  CanvasForm f;
  f.fixedBorder = true;
  FormWindow* w = showWindow(f);
  // Equal minimum and maximum sizes are what keep a Qt window from being resized.
  EXPECT_EQ(w->minimumSize(), w->size());
  EXPECT_EQ(w->maximumSize(), w->size());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(FormViewTest, CaptionAndMousePointerFollowTheModel) {
  CanvasForm f;
  f.setCaption("Cyclotrace 4.2");
  FormWindow* w = showWindow(f);
  EXPECT_EQ(w->windowTitle(), "Cyclotrace 4.2");
  f.setCaption("Parameters");
  EXPECT_EQ(w->windowTitle(), "Parameters");
  f.setMousePointer(11);
  EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
  f.setMousePointer(0);
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FormViewTest, MouseOnTheFreeAreaReachesTheFormInTwips) {
  CanvasForm f;
  std::vector<std::string> seen;
  // Builds a handler that notes its event as "name button shift x,y". `what` is copied because the
  // call to `record` has returned long before the handler runs.
  auto record = [&](const char* what) {
    return [&seen, what](int b, int s, double x, double y) {
      seen.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                     std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
  };
  f.onMouseDown = record("down");
  f.onMouseMove = record("move");
  f.onMouseUp = record("up");
  FormWindow* w = showWindow(f);

  struct Case {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    std::string down;
  };
  // The point 20, 30 is 300, 450 in twips. Left, right and middle report 1, 2 and 4; Shift reports
  // 1, Control together with Alt 6, and no modifier 0.
  for (const Case& c : {Case{Qt::LeftButton, Qt::ShiftModifier, "down 1 1 300,450"},
                        Case{Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, "down 2 6 300,450"},
                        Case{Qt::MiddleButton, {}, "down 4 0 300,450"}}) {
    // Also throws away the release noted at the end of the previous case.
    seen.clear();
    QTest::mousePress(w, c.button, c.modifiers, QPoint(20, 30));
    // Stops here unless exactly one event came, since the next line reads the first entry.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.down);
    QTest::mouseRelease(w, c.button, c.modifiers, QPoint(20, 30));
  }

  seen.clear();
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10));
  // The move names no button, yet the handler must report button 1, because the left one is still
  // held. 11 * 15 = 165 and 12 * 15 = 180.
  QTest::mouseMove(w, QPoint(11, 12));
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(11, 12));
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 0 150,150", "move 1 0 165,180", "up 1 0 165,180"}));
}

TEST_F(FormViewTest, DoubleClickTakesThePlaceOfTheSecondPress) {
  CanvasForm f;
  int downs = 0, doubles = 0;
  f.onMouseDown = [&](int, int, double, double) { ++downs; };
  f.onDblClick = [&] { ++doubles; };
  FormWindow* w = showWindow(f);
  // Two presses are sent to the native window, and Qt turns the second into a double-click event;
  // so `downs` stays at 1. The right button counts as well.
  QTest::mouseDClick(w->windowHandle(), Qt::RightButton, {}, QPoint(50, 40));
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(doubles, 1);
}

TEST_F(FormViewTest, CloseAsksTheProgramAndOtherwiseKeepsTheWindow) {
  CanvasForm f;
  FormWindow* w = showWindow(f);
  // Without a handler the close is refused; with one, the handler is called and the window still
  // stays, as it is for the program to hide the form.
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  int closes = 0;
  f.onClose = [&] { ++closes; };
  EXPECT_FALSE(w->close());
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(FormViewTest, HideAndShowAgainUseTheSameWindow) {
  CanvasForm f;
  FormWindow* w = showWindow(f);
  f.hide();
  EXPECT_FALSE(w->isVisible());
  f.show();
  EXPECT_EQ(f.view, w);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(FormViewTest, FormDestroyedInItsOwnButtonHandlerTakesItsWindowAlong) {
  auto* dialog = new DialogForm();
  FormWindow* w = showWindow(*dialog);
  // QPointers turn null when their widget is destroyed, so the test can ask for them after the
  // form is gone.
  QPointer<QWidget> window = w;
  QPointer<QPushButton> button = widgetOf<QPushButton>(dialog->ok);
  ASSERT_TRUE(button);
  // The handler is stored in the form it deletes, so its captures die with the form. The pointer
  // is therefore copied to a local and cleared first, and nothing is touched after the delete.
  dialog->ok.onClick = [&dialog] {
    DialogForm* gone = dialog;
    dialog = nullptr;
    delete gone;
  };
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(dialog, nullptr);
  // The window outlives the click, only hidden, because its button is still in the middle of
  // delivering the event.
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->isVisible());
  // Events that still reach the window touch nothing.
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, 150));
  window->close();
  window->update();
  QCoreApplication::processEvents();
  // `processEvents` does not carry out deferred deletes, so they are sent by hand; only then does
  // the window go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace cyclo_test

namespace cyclo_test {
namespace {

TEST_F(FormViewTest, WindowWhoseSizeIsItsInsideGetsTheBorderOnTop) {
  CanvasForm f;  // 6000 x 4500 twips at 1500, 1500
  f.setSizeIsInside(true);
  int resizes = 0;
  f.onResize = [&] { ++resizes; };
  FormWindow* w = showWindow(f);

  EXPECT_EQ(w->size(), QSize(400, 300));
  const QRect outer = w->frameGeometry();
  EXPECT_EQ(outer.topLeft(), QPoint(100, 100));
  // The border is reported apart from the size: 6000 x 4500 twips stay the inside of 400 x 300
  // pixels, and the frame comes on top.
  EXPECT_EQ(f.frameWidth(), (outer.width() - 400) * 15.0);
  EXPECT_EQ(f.frameHeight(), (outer.height() - 300) * 15.0);
  if (QGuiApplication::platformName() == "offscreen") {
    EXPECT_GT(outer.height(), 300);
  }
  EXPECT_EQ(f.width(), 6000);
  EXPECT_EQ(f.scaleHeight(), 4500);
  EXPECT_EQ(f.canvas.widthPx(), 400);
  EXPECT_EQ(f.canvas.heightPx(), 300);
  // The inside is already what the program asked for, so showing the window is no resize.
  EXPECT_EQ(resizes, 0);

  // The program's sizes are insides too.
  f.move(3000, 750, 4500, 3000);
  // 4500 / 15 = 300 and 3000 / 15 = 200 for the inside, while the place still means the outer
  // corner.
  EXPECT_EQ(w->size(), QSize(300, 200));
  EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(200, 50));

  // The user's move keeps the size; the user's resize is a new inside.
  w->move(40, 60);
  EXPECT_EQ(f.left(), 600);
  EXPECT_EQ(f.top(), 900);
  EXPECT_EQ(f.width(), 4500);
  w->resize(320, 240);
  // No border is added here, unlike a form whose size is its outside: 320 * 15 = 4800 and 240 * 15
  // = 3600.
  EXPECT_EQ(f.width(), 320 * 15.0);
  EXPECT_EQ(f.height(), 240 * 15.0);
  EXPECT_EQ(f.canvas.heightPx(), 240);
  EXPECT_EQ(w->size(), QSize(320, 240));
}

}  // namespace
}  // namespace cyclo_test
