// The Twisting effect dialog on the screen: it goes when its own buttons or
// its close box end it, from the event loop and not under the handler.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "QtTestSupport.h"
#include "app/Module1.h"
#include "drawing_window/FrmEffect.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"

namespace cyclo_test {
namespace {

using namespace Module1;

// Work handed to post() waits in the queue: runs is still 0 right after the call and becomes 1
// only once processEvents() turns the event loop.
TEST(PostedTaskTest, RunsFromTheEventLoopAfterTheCurrentHandler) {
  platform::qt::QtServices services;
  int runs = 0;
  services.post([&runs] { ++runs; });
  EXPECT_EQ(runs, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

// The fixture owns both forms, while the Module1 globals only borrow them, so the globals are set
// after construction and cleared before destruction. Each test starts from centre 1.0 and factor
// 2.0, values that differ from what the tests type, so a stored edit can be told from a discarded
// one.
class EffectDialogViewTest : public QtViewTest {
 protected:
  void SetUp() override {
    QtViewTest::SetUp();
    ResetRecords();
    tegn = std::make_unique<FrmTegn>();
    panel = std::make_unique<FrmIndstil>();
    frmTegn = tegn.get();
    frmIndstil = panel.get();
    TwistSettings.TwistCentreX = TwistSettings.TwistCentreY = 1.0f;
    TwistSettings.TwistXFac1 = TwistSettings.TwistYFac1 = 2.0f;
    PreviewSettings.PreviewRadius = 0.12f;
    PreviewSettings.PreviewStepSize = 7003;
    PreviewSettings.PreviewTimes = 2;
  }
  void TearDown() override {
    // A test that stopped early may leave the dialog open. Closing it and running the queued
    // events comes first, while the forms and globals still exist.
    if (FrmEffect* open = FrmEffect::Current()) open->onClose();
    QCoreApplication::processEvents();
    frmTegn = nullptr;
    frmIndstil = nullptr;
    panel.reset();
    tegn.reset();
    QtViewTest::TearDown();
  }

  // Opens the dialog and waits for its window.
  QPointer<platform::qt::FormWindow> open() {
    // The result is a QPointer, which turns null when the window is destroyed, so callers can test
    // whether it is still alive. It is also null if no dialog came up.
    FrmEffect::ShowModeless();
    FrmEffect* dialog = FrmEffect::Current();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    auto* w = static_cast<platform::qt::FormWindow*>(dialog->view);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }

  std::unique_ptr<FrmTegn> tegn;
  std::unique_ptr<FrmIndstil> panel;
};

TEST_F(EffectDialogViewTest, ButtonsAndCloseBoxEndTheDialog) {
  for (const char* way : {"OK", "Cancel", "close box"}) {
    SCOPED_TRACE(way);
    QPointer<platform::qt::FormWindow> window = open();
    ASSERT_TRUE(window);
    FrmEffect* dialog = FrmEffect::Current();
    QPointer<QLineEdit> centre = widgetOf<QLineEdit>(dialog->txtX);
    ASSERT_TRUE(centre);
    dialog->txtX.setText("0.5");
    if (std::string(way) == "close box") {
      window->close();
    } else {
      QPointer<QPushButton> button =
          widgetOf<QPushButton>(std::string(way) == "OK" ? dialog->cmdOK : dialog->cmdCancel);
      ASSERT_TRUE(button);
      QTest::mouseClick(button, Qt::LeftButton);
    }
    // The dialog stops being current within the click or close itself, but its window must outlive
    // the handler: here it is hidden, not yet deleted.
    EXPECT_EQ(FrmEffect::Current(), nullptr);
    EXPECT_FLOAT_EQ(TwistSettings.TwistCentreX, std::string(way) == "OK" ? 0.5f : 1.0f);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out deleteLater() requests at this level, so they are
    // delivered explicitly before both pointers are expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(centre);
    // The OK pass leaves 0.5 behind; without this reset the Cancel pass would fail its check for
    // 1.0.
    TwistSettings.TwistCentreX = 1.0f;
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(EffectDialogViewTest, EnterIsOkAndEscIsCancel) {
  QPointer<platform::qt::FormWindow> window = open();
  ASSERT_TRUE(window);
  FrmEffect* dialog = FrmEffect::Current();
  dialog->txtPX1.setText("7");
  window->activateWindow();
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_EQ(FrmEffect::Current(), nullptr);
  EXPECT_FLOAT_EQ(TwistSettings.TwistXFac1, 2.0f);
  // Lets the first dialog's queued work run before a second one is opened.
  QCoreApplication::processEvents();

  window = open();
  ASSERT_TRUE(window);
  FrmEffect::Current()->txtPX1.setText("7");
  window->activateWindow();
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(FrmEffect::Current(), nullptr);
  EXPECT_FLOAT_EQ(TwistSettings.TwistXFac1, 7.0f);
}

TEST_F(EffectDialogViewTest, TheEffectCaptionsAccessKeyFocusesTheEffectList) {
  QPointer<platform::qt::FormWindow> window = open();
  ASSERT_TRUE(window);
  FrmEffect* dialog = FrmEffect::Current();
  QWidget* ok = window->widgetFor(dialog->cmdOK);
  QWidget* list = window->widgetFor(dialog->cboEffect);
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(list, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Focus starts on another control, so finding it at the list afterwards proves that Alt+E moved
  // it.
  ok->setFocus();
  ASSERT_TRUE(ok->hasFocus());
  QTest::keyClick(ok, Qt::Key_E, Qt::AltModifier);
  // Focus may land on a child inside the list widget, so the parents are climbed until the list or
  // null is reached.
  QWidget* now = QApplication::focusWidget();
  while (now && now != list) now = now->parentWidget();
  EXPECT_EQ(now, list);
  EXPECT_NE(FrmEffect::Current(), nullptr);  // the chord pressed no button
}

}  // namespace
}  // namespace cyclo_test
