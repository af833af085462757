// The Colors dialog on the screen: its inside holds its controls under the
// border the window system draws, and closing it from its own button or
// close box lets its window go without touching a dead form.
#include <QPointer>
#include <QPushButton>
#include <memory>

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
}  // namespace cyclo_test
