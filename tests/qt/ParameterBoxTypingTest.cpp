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

// Every text box of the panel, each holding a text of its own.
std::map<std::string, std::string> FillAll(FrmIndstil& p) {
  std::map<std::string, std::string> texts;
  int n = 1;
  for (platform::Control* c : p.controls()) {
    if (c->kind() != platform::Control::Kind::TextBox) continue;
    auto* box = static_cast<platform::TextBox*>(c);
    box->setText(std::to_string(n++));
    texts[box->name()] = box->text();
  }
  return texts;
}

std::map<std::string, std::string> TextsOf(FrmIndstil& p) {
  std::map<std::string, std::string> texts;
  for (platform::Control* c : p.controls())
    if (c->kind() == platform::Control::Kind::TextBox)
      texts[c->name()] = static_cast<platform::TextBox*>(c)->text();
  return texts;
}

TEST_F(ParameterBoxTyping, AnAltChordIsAnAccessKeyAndNeverATypedCharacter) {
  QLineEdit* amplitude = Focus(panel->txtAmplitudeX);
  ASSERT_NE(amplitude, nullptr);
  panel->txtAmplitudeX.setText("1");
  amplitude->setCursorPosition(1);

  // "Ra&dius:" takes the focus to Radius X; "d" is no step for Amplitude X.
  QTest::keyClick(amplitude, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1");
  EXPECT_TRUE(widgetOf(panel->txtRadiusX)->hasFocus());

  // No caption and no button has "g" or "j": those chords do nothing at all.
  amplitude->setFocus();
  for (Qt::Key k : {Qt::Key_G, Qt::Key_J})
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier),
                                    Qt::AltModifier | Qt::ShiftModifier})
      QTest::keyClick(amplitude, k, m);
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1");
  EXPECT_TRUE(amplitude->hasFocus());
  EXPECT_TRUE(services.messages.empty());

  // A character typed with AltGr is a character, and the filter takes it.
  QTest::sendKeyEvent(QTest::Click, amplitude, Qt::Key_Less, QStringLiteral("<"),
                      Qt::GroupSwitchModifier);
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1<");
}

TEST_F(ParameterBoxTyping, EveryCaptionsAccessKeyFocusesItsRowAndEmptiesNothing) {
  const auto filled = FillAll(*panel);
  struct Case {
    Qt::Key key;
    platform::Control* target;
  };
  FrmIndstil& p = *panel;
  const Case cases[] = {
      {Qt::Key_A, &p.txtAmplitudeX},   {Qt::Key_F, &p.txtFrequencyX}, {Qt::Key_1, &p.txtPower1X},
      {Qt::Key_2, &p.txtPower2X},      {Qt::Key_R, &p.txtRotationX},  {Qt::Key_H, &p.txtStretchX},
      {Qt::Key_D, &p.txtRadiusX},      {Qt::Key_T, &p.txtOffsetX},    {Qt::Key_X, &p.txtSpiralFixedX},
      {Qt::Key_M, &p.txtSpiralMoveX},  {Qt::Key_Z, &p.txtPenSize},    {Qt::Key_O, &p.lstPenMode},
      {Qt::Key_Y, &p.lstPenstyle},     {Qt::Key_E, &p.txtStepSize},   {Qt::Key_I, &p.txtTimes},
  };
  QLineEdit* start = Focus(p.txtCombineY);
  for (const Case& c : cases) {
    start->setFocus();
    QTest::keyClick(start, c.key, Qt::AltModifier);
    EXPECT_TRUE(widgetOf(*c.target)->hasFocus()) << c.target->name();
  }
  // "&Rotation:" empties its row on a click, never on its access key.
  EXPECT_EQ(TextsOf(p), filled);

  // "Patter&n:" acts only while the pattern list can be used, which the
  // pen style decides for the list and its caption together.
  start->setFocus();
  p.lblPattern.setEnabled(false);
  p.lstPattern.setEnabled(false);
  QTest::keyClick(start, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(start->hasFocus());
  p.lblPattern.setEnabled(true);
  p.lstPattern.setEnabled(true);
  QTest::keyClick(start, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(widgetOf(p.lstPattern)->hasFocus());
}

TEST_F(ParameterBoxTyping, InSlidersModeAnAccessKeyNeverFocusesAHiddenBox) {
  panel->txtRadiusX.setText("3");
  QLineEdit* steps = Focus(panel->txtStepSize);  // in both modes
  panel->chkSliders.setValue(1);
  ASSERT_FALSE(widgetOf(panel->txtRadiusX)->isVisible());
  steps->setFocus();
  QTest::keyClick(steps, Qt::Key_D, Qt::AltModifier);
  EXPECT_FALSE(widgetOf(panel->txtRadiusX)->hasFocus());
  // The slider in its place, where it takes the focus, or nowhere else.
  EXPECT_TRUE(steps->hasFocus() || widgetOf(panel->scrRadiusX)->hasFocus());
  EXPECT_EQ(panel->txtRadiusX.text(), "3");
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
