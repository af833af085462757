// The Colors dialog on the screen: its inside holds its controls under the
// border the window system draws, and closing it from its own button or
// close box lets its window go without touching a dead form.
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <set>

#include "app/Module1.h"
#include "colour/FrmFarve.h"
#include "drawing_window/FrmTegn.h"
#include "tests/qt/QtTestSupport.h"

namespace cyclo_test {
namespace {

using platform::qt::FormWindow;

class ColorsDialogViewTest : public QtViewTest {
 protected:
  void SetUp() override {
    QtViewTest::SetUp();
    Module1::ResetRecords();
    tegn = std::make_unique<FrmTegn>();
    Module1::frmTegn = tegn.get();
  }
  void TearDown() override {
    if (FrmFarve* d = ColorsDialog()) d->onClose();
    ReleaseClosedColorsDialogs();
    Module1::frmTegn = nullptr;
    tegn.reset();
    Module1::ResetRecords();
    QtViewTest::TearDown();
  }

  FrmFarve& Open() {
    ShowColorsDialog();
    FrmFarve* d = ColorsDialog();
    EXPECT_NE(d, nullptr);
    auto* w = static_cast<FormWindow*>(d->view);
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    QCoreApplication::processEvents();
    return *d;
  }

  std::unique_ptr<FrmTegn> tegn;
};

TEST_F(ColorsDialogViewTest, TheOkButtonLiesInsideTheShownWindow) {
  FrmFarve& d = Open();
  auto* w = static_cast<FormWindow*>(d.view);
  EXPECT_EQ(w->size(), QSize(416, 301));  // 6240 x 4515 twips
  QWidget* ok = w->widgetFor(d.cmdColorOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(w->rect().contains(ok->geometry()));
  EXPECT_TRUE(ok->isVisible());
}

TEST_F(ColorsDialogViewTest, ClosingFromItsOwnButtonOrCloseBoxLetsTheWindowGo) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "Cancel" : "close box");
    FrmFarve& d = Open();
    QPointer<FormWindow> w = static_cast<FormWindow*>(d.view);
    ASSERT_TRUE(w);
    if (way == 0) {
      auto* cancel = qobject_cast<QPushButton*>(w->widgetFor(d.cmdColorAnnuller));
      ASSERT_NE(cancel, nullptr);
      QTest::mouseClick(cancel, Qt::LeftButton);
    } else {
      w->close();
    }
    EXPECT_EQ(ColorsDialog(), nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(FrmFarve::instances(), 1);

    // The next opening destroys the closed dialog; its window follows with
    // the next turn of the event loop.
    Open();
    EXPECT_EQ(FrmFarve::instances(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    ColorsDialog()->onClose();
    ReleaseClosedColorsDialogs();
  }
}

}  // namespace
// "&Effect" stands in each channel's frame: its access key takes the focus
// to that channel's list, one channel after the other, and empties nothing.
TEST_F(ColorsDialogViewTest, TheEffectCaptionsAccessKeyVisitsEachChannelsList) {
  FrmFarve& d = Open();
  auto* w = static_cast<FormWindow*>(d.view);
  QWidget* ok = w->widgetFor(d.cmdColorOK);
  ASSERT_NE(ok, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ok->setFocus();
  ASSERT_TRUE(ok->hasFocus());
  const std::set<QWidget*> lists = {w->widgetFor(d.cboRedEffect), w->widgetFor(d.cboGreenEffect),
                                    w->widgetFor(d.cboBlueEffect)};
  std::set<QWidget*> visited;
  for (int press = 0; press < 3; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QWidget* now = QApplication::focusWidget();
    while (now && !lists.count(now)) now = now->parentWidget();
    ASSERT_NE(now, nullptr) << "press " << press;
    visited.insert(now);
  }
  EXPECT_EQ(visited, lists);
}

}  // namespace cyclo_test
