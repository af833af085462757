// The key filters of the 26 parameter boxes and the four count boxes: which
// typed characters reach a box, and what the step keys write.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

constexpr char Backspace = 8;

class KeyFilter : public DrawingPanel {
 protected:
  // Types one character: what the box would insert (0 for nothing).
  static int Type(platform::TextBox& box, int key) { return box.filterKey(key); }

  // Sets the text with every handler off, then records the writes of `key`.
  std::vector<std::string> Step(platform::TextBox& box, const std::string& start, int key) {
    auto handler = box.onChange;
    box.onChange = nullptr;
    box.setText(start);
    box.onChange = handler;
    std::vector<std::string> writes;
    box.onChange = [&] {
      writes.push_back(box.text());
      if (handler) handler();
    };
    EXPECT_EQ(Type(box, key), 0) << "a step key is never inserted";
    box.onChange = handler;
    return writes;
  }

  platform::TextBox* Box(const std::string& name) {
    return static_cast<platform::TextBox*>(panel->find(name));
  }
};

// Characters that no box takes, control characters and non-ASCII included.
const int Foreign[] = {' ', 'a', 'e', 'E', 'x', 'Z', '*', ';', '=', '>', '&', '\t', '\r',
                       27,  1,   21,  127, 0xe9, 0x4e2d, -5};

TEST_F(KeyFilter, ParameterBoxesPassNumberCharactersMakeACommaAPointAndSwallowTheRest) {
  const std::set<std::string> takesPlus = {"txtPower1X",      "txtRotationX",    "txtStretchX",
                                           "txtRadiusX",      "txtRadiusY",      "txtSpiralFixedX",
                                           "txtSpiralFixedY", "txtSpiralMoveX",  "txtSpiralMoveY"};
  const std::set<std::string> takesParentheses = {"txtRotationX", "txtRotationY"};
  for (platform::TextBox* box : panel->parameterBoxes()) {
    SCOPED_TRACE(box->name());
    box->setText("7");
    const auto& writes = RecordWrites(*box);
    for (int key : {'0', '5', '9', '-', '/', '.', '<', Backspace})
      EXPECT_EQ(Type(*box, key), key) << key;
    EXPECT_EQ(Type(*box, ','), '.');
    EXPECT_EQ(Type(*box, '+'), takesPlus.count(box->name()) ? '+' : 0);
    EXPECT_EQ(Type(*box, '('), takesParentheses.count(box->name()) ? '(' : 0);
    EXPECT_EQ(Type(*box, ')'), takesParentheses.count(box->name()) ? ')' : 0);
    for (int key : Foreign) EXPECT_EQ(Type(*box, key), 0) << key;
    // Filtering alone writes nothing: the box inserts what comes back.
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(box->text(), "7");
  }
}

TEST_F(KeyFilter, ParameterStepKeysWriteTheNumberAtTheTextsStartPlusTheStep) {
  const std::string huge = "1" + std::string(400, '0');
  const struct {
    const char* box;
    std::string start;
    int key;
    std::vector<std::string> writes;
  } cases[] = {
      {"txtAmplitudeX", "", 'u', {"0.1"}},
      {"txtAmplitudeX", "", 'U', {"1"}},
      {"txtAmplitudeX", "", 'd', {"-0.1"}},
      {"txtAmplitudeX", "", 'D', {"-1"}},
      {"txtAmplitudeX", "-0.1", 'u', {"0"}},
      {"txtAmplitudeX", "0.1", 'd', {"0"}},
      {"txtAmplitudeX", "0.2", 'u', {"0.3"}},
      {"txtAmplitudeX", "2.5", 'U', {"3.5"}},
      {"txtAmplitudeX", "0.5", 'D', {"-0.5"}},
      // Only the number at the start counts; the rest of the text goes.
      {"txtFrequencyX", "1/3", 'U', {"2"}},
      {"txtFrequencyX", "/3", 'u', {"0.1"}},
      {"txtOffsetY", "-", 'u', {"0.1"}},
      {"txtRotationX", "(2", 'u', {"0.1"}},
      {"txtRotationX", "2(rad)", 'u', {"2.1"}},
      {"txtRadiusX", "+0.5", 'u', {"0.6"}},
      {"txtCombineY", "1e3", 'd', {"999.9"}},
      // The first comma becomes a point in a write of its own.
      {"txtPower2Y", "1<0,5<3", 'u', {"1<0.5<3", "1.1"}},
      {"txtCycloX", "1,5,7", 'u', {"1.5,7", "1.6"}},
      {"txtCycloPowerY", "0,5", 'D', {"0.5", "-0.5"}},
      // A number beyond the Double range is not stepped; the mended comma
      // stays.
      {"txtSpiralMoveY", huge, 'u', {}},
      {"txtSpiralMoveY", huge + ",5", 'U', {huge + ".5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box << " '" << c.start << "' " << char(c.key));
    EXPECT_EQ(Step(*Box(c.box), c.start, c.key), c.writes);
  }
}

TEST_F(KeyFilter, RepeatedStepsLeaveNoRoundingResidue) {
  std::vector<std::string> texts;
  panel->txtStretchY.setText("0.3");
  for (int i = 0; i < 3; ++i) {
    Type(panel->txtStretchY, 'd');
    texts.push_back(panel->txtStretchY.text());
  }
  for (int i = 0; i < 12; ++i) Type(panel->txtStretchY, 'u');
  texts.push_back(panel->txtStretchY.text());
  EXPECT_EQ(texts, (std::vector<std::string>{"0.2", "0.1", "0", "1.2"}));
}

TEST_F(KeyFilter, InACommaLocaleAStepWritesACommaThatTheNextStepMendsFirst) {
  vb::SetDecimalSeparator(',');
  EXPECT_EQ(Step(panel->txtAmplitudeY, "1.5", 'u'), std::vector<std::string>{"1,6"});
  EXPECT_EQ(Step(panel->txtAmplitudeY, "1,6", 'u'), (std::vector<std::string>{"1.6", "1,7"}));
  EXPECT_EQ(Step(panel->txtAmplitudeY, "1,5,7", 'd'), (std::vector<std::string>{"1.5,7", "1,4"}));
  EXPECT_EQ(Step(panel->txtAmplitudeY, "3", 'D'), std::vector<std::string>{"2"});
  vb::SetDecimalSeparator('.');
}

TEST_F(KeyFilter, AStepReadsTheTextAfreshAfterTheYieldOfItsCommaWrite) {
  // A held key repeats during the Change handler's yield: the nested step
  // runs on the mended text, and the outer one goes on from its result.
  panel->txtPower1Y.setText("1,5");
  bool typed = false;
  services.atIdleYield = [&] {
    if (typed) return;
    typed = true;
    Type(panel->txtPower1Y, 'u');
  };
  EXPECT_EQ(Type(panel->txtPower1Y, 'u'), 0);
  services.atIdleYield = nullptr;
  EXPECT_EQ(panel->txtPower1Y.text(), "1.7");
}

TEST_F(KeyFilter, EveryStepWriteRedrawsThePreview) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  services.watched = &panel->txtOffsetX;
  panel->txtOffsetX.setText("0,5");
  services.runs.clear();
  Type(panel->txtOffsetX, 'U');
  ASSERT_EQ(services.previews(), 2);
  EXPECT_EQ(services.runs[0].watched, "0.5");
  EXPECT_EQ(services.runs[1].watched, "1.5");
}

// ------------------------------------------------------------ count boxes

TEST_F(KeyFilter, CountBoxesPassDigitsAndTheirDecimalsOnly) {
  struct Case {
    platform::TextBox* box;
    bool decimals;
  };
  for (const Case& c : {Case{&panel->txtPenSize, false}, Case{&panel->txtStepSize, true},
                        Case{&panel->txtTimes, true}, Case{&panel->txtPenStyleValue, true}}) {
    platform::TextBox& box = *c.box;
    SCOPED_TRACE(box.name());
    box.setText("7");
    const auto& writes = RecordWrites(box);
    for (int key : {'0', '4', '9', Backspace}) EXPECT_EQ(Type(box, key), key) << key;
    EXPECT_EQ(Type(box, '-'), c.decimals ? '-' : 0);
    EXPECT_EQ(Type(box, '.'), c.decimals ? '.' : 0);
    EXPECT_EQ(Type(box, ','), c.decimals ? '.' : 0);
    for (int key : {'/', '<', '+', '(', ')'}) EXPECT_EQ(Type(box, key), 0) << key;
    for (int key : Foreign) EXPECT_EQ(Type(box, key), 0) << key;
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(box.text(), "7");
  }
}

TEST_F(KeyFilter, CountStepKeysStepByWholeNumbersAndStepDownOnlyAboveTheirGuard) {
  const std::string huge = "1" + std::string(400, '0');
  const struct {
    const char* box;
    std::string start;
    int key;
    std::vector<std::string> writes;
  } cases[] = {
      // An empty box.
      {"txtPenSize", "", 'u', {"1"}},
      {"txtPenSize", "", 'U', {"1"}},
      {"txtTimes", "", 'U', {"1"}},
      {"txtStepSize", "", 'U', {"10"}},
      {"txtPenStyleValue", "", 'U', {"10"}},
      {"txtTimes", "", 'd', {}},
      {"txtStepSize", "", 'D', {}},
      // The guard tests the number before the step, strictly.
      {"txtTimes", "1", 'd', {}},
      {"txtTimes", "1", 'D', {}},
      {"txtTimes", "2", 'd', {"1"}},
      {"txtTimes", "1.5", 'd', {"0.5"}},
      {"txtTimes", "0.5", 'd', {}},
      {"txtPenSize", "3", 'D', {"2"}},
      {"txtPenSize", "1", 'D', {}},
      {"txtStepSize", "10", 'D', {}},
      {"txtStepSize", "10", 'd', {"9"}},
      {"txtStepSize", "11", 'D', {"1"}},
      {"txtStepSize", "100", 'U', {"110"}},
      {"txtPenStyleValue", "10", 'D', {}},
      {"txtPenStyleValue", "15", 'D', {"5"}},
      {"txtPenStyleValue", "15", 'd', {"14"}},
      // Negative numbers go up but never down.
      {"txtStepSize", "-100", 'U', {"-90"}},
      {"txtStepSize", "-100", 'd', {}},
      {"txtStepSize", "-100", 'D', {}},
      {"txtPenStyleValue", "-200", 'u', {"-199"}},
      // The bare number replaces the text.
      {"txtStepSize", "100-", 'u', {"101"}},
      // The guard reads the text before its comma is mended.
      {"txtTimes", "1,5", 'd', {}},
      {"txtTimes", "2,5", 'd', {"2.5", "1.5"}},
      {"txtTimes", "1,5", 'u', {"1.5", "2.5"}},
      // An unreadable number passes the guard, gets its comma mended and is
      // not stepped.
      {"txtStepSize", huge, 'd', {}},
      {"txtStepSize", huge + ",5", 'D', {huge + ".5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box << " '" << c.start << "' " << char(c.key));
    EXPECT_EQ(Step(*Box(c.box), c.start, c.key), c.writes);
  }
}

TEST_F(KeyFilter, InACommaLocaleTimesStepsThroughCommaTexts) {
  vb::SetDecimalSeparator(',');
  panel->txtTimes.setText("1.5");
  const auto& writes = RecordWrites(panel->txtTimes);
  for (int key : {'u', 'd', 'd'}) EXPECT_EQ(Type(panel->txtTimes, key), 0);
  // The last "d" finds 1,5, which its guard reads as 1.
  EXPECT_EQ(writes, (std::vector<std::string>{"2,5", "2.5", "1,5"}));
  vb::SetDecimalSeparator('.');
}

TEST_F(KeyFilter, CountBoxesNeverTouchThePreview) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  const int yields = services.yields;
  const std::size_t runs = services.runs.size();
  const platform::Color marker = 0x00ff00;
  panel->canvas.pset(3000, 105, marker);
  for (platform::TextBox* box :
       {&panel->txtPenSize, &panel->txtStepSize, &panel->txtTimes, &panel->txtPenStyleValue}) {
    box->setText("5,5");
    for (int key : {'u', 'U', 'd', 'D', '3', ','}) Type(*box, key);
  }
  EXPECT_EQ(services.runs.size(), runs);
  EXPECT_EQ(services.yields, yields);
  EXPECT_EQ(panel->canvas.pixel(200, 7), marker);
}

}  // namespace
}  // namespace drawtest
