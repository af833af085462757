// Typing into the panel's boxes on the screen: the key filters sit between
// the keyboard and the line edits, and the editing keys still work. Access
// keys and the mouse on the captions.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWindow>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "tests/qt/QtTestSupport.h"

namespace cyclo_test {
namespace {

class ParameterBoxTyping : public QtViewTest {
 protected:
  void SetUp() override {
    QtViewTest::SetUp();
    Module1::ResetRecords();  // the live preview is off
    tegn = std::make_unique<FrmTegn>();
    Module1::frmTegn = tegn.get();
    panel = std::make_unique<FrmIndstil>();
    Module1::frmIndstil = panel.get();
    showWindow(*panel);
  }
  void TearDown() override {
    Module1::frmIndstil = nullptr;
    Module1::frmTegn = nullptr;
    panel.reset();
    tegn.reset();
    Module1::ResetRecords();
    QtViewTest::TearDown();
  }

  QLineEdit* Focus(platform::TextBox& box) {
    auto* edit = widgetOf<QLineEdit>(box);
    EXPECT_NE(edit, nullptr);
    if (edit) edit->setFocus();
    return edit;
  }

  std::unique_ptr<FrmTegn> tegn;
  std::unique_ptr<FrmIndstil> panel;
};

TEST_F(ParameterBoxTyping, AParameterBoxTakesNumbersStepsAndKeepsItsEditingKeys) {
  QLineEdit* edit = Focus(panel->txtAmplitudeX);
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "1,5 x+(");
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1.5");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1.");
  QTest::keyClicks(edit, "u");
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1.1");
  EXPECT_EQ(edit->text(), "1.1");
  QTest::keyClicks(edit, "DD");
  EXPECT_EQ(panel->txtAmplitudeX.text(), "-0.9");

  // A Ctrl chord is an editing command, never a step key or a character.
  QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
  EXPECT_NE(panel->txtAmplitudeX.text(), "-0.8");
  EXPECT_EQ(panel->txtAmplitudeX.text().find('u'), std::string::npos);

  // Backspace empties the box key by key; Home and Delete edit as usual.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "0.25");
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text().toStdString(), panel->txtAmplitudeX.text());
  EXPECT_EQ(panel->txtAmplitudeX.text().back(), '2');

  // The "+" and the parentheses where the box takes them.
  QLineEdit* rotation = Focus(panel->txtRotationX);
  QTest::keyClicks(rotation, "+(1)");
  EXPECT_EQ(panel->txtRotationX.text(), "+(1)");
}

TEST_F(ParameterBoxTyping, ThePenSizeBoxTakesDigitsAndStepsAboveOne) {
  QLineEdit* edit = Focus(panel->txtPenSize);
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "3,.-/<");
  EXPECT_EQ(panel->txtPenSize.text(), "3");
  QTest::keyClicks(edit, "uU");
  EXPECT_EQ(panel->txtPenSize.text(), "5");
  QTest::keyClicks(edit, "dddddd");
  EXPECT_EQ(panel->txtPenSize.text(), "1");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(panel->txtPenSize.text(), "");
}

TEST_F(ParameterBoxTyping, TheClipboardWorksAcrossBoxesAndTheUnixLineChordsDoNothing) {
  panel->txtAmplitudeX.setText("1.5");
  panel->txtRadiusX.setText("2");
  QLineEdit* amplitude = Focus(panel->txtAmplitudeX);
  QTest::keyClick(amplitude, Qt::Key_End);
  // Under X11 a plain line edit empties on Ctrl+U and cuts on Ctrl+K.
  for (Qt::Key k : {Qt::Key_U, Qt::Key_K, Qt::Key_W, Qt::Key_H, Qt::Key_Backspace})
    QTest::keyClick(amplitude, k, Qt::ControlModifier);
  QTest::keyClick(amplitude, Qt::Key_Home);
  QTest::keyClick(amplitude, Qt::Key_D, Qt::ControlModifier);
  QTest::keyClick(amplitude, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1.5");

  QTest::keyClick(amplitude, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(amplitude, Qt::Key_C, Qt::ControlModifier);
  QLineEdit* radius = Focus(panel->txtRadiusX);
  QTest::keyClick(radius, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(radius, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(panel->txtRadiusX.text(), "1.5");
  QTest::keyClick(radius, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(panel->txtRadiusX.text(), "1.51.5");
  EXPECT_EQ(QApplication::clipboard()->text(), "1.5");
}

TEST_F(ParameterBoxTyping, OnlyALeftClickOnACaptionEmptiesItsRow) {
  FrmIndstil& p = *panel;
  auto fill = [&] {
    p.txtRotationX.setText("1");
    p.txtRotationY.setText("2");
    p.txtRadiusX.setText("3");
    p.txtRadiusY.setText("4");
  };
  auto click = [](platform::Control& caption, Qt::MouseButton button, bool twice) {
    QWidget* w = widgetOf(caption);
    QWindow* window = w->window()->windowHandle();
    const QPoint at = w->mapTo(w->window(), QPoint(5, 5));
    if (twice)
      QTest::mouseDClick(window, button, {}, at);
    else
      QTest::mouseClick(window, button, {}, at);
  };
  fill();
  for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
    click(p.Label5, b, false);  // "&Rotation:" acts on a click
    click(p.Label5, b, true);
    click(p.Label7, b, true);  // "Ra&dius:" on a double-click
  }
  EXPECT_EQ(p.txtRotationX.text(), "1");
  EXPECT_EQ(p.txtRotationY.text(), "2");
  EXPECT_EQ(p.txtRadiusX.text(), "3");
  EXPECT_EQ(p.txtRadiusY.text(), "4");

  click(p.Label5, Qt::LeftButton, false);
  EXPECT_EQ(p.txtRotationX.text(), "");
  EXPECT_EQ(p.txtRotationY.text(), "");
  EXPECT_EQ(p.txtRadiusX.text(), "3");
  click(p.Label7, Qt::LeftButton, true);
  EXPECT_EQ(p.txtRadiusX.text(), "");
  EXPECT_EQ(p.txtRadiusY.text(), "");
}

}  // namespace
}  // namespace cyclo_test
