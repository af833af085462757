// The sliders of Sliders mode: each writes its scaled value into its own box,
// and the Sliders switch carries the boxes' numbers into the sliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

// Both halves of a pair are reached by control name, so one table can drive all the tests. State
// is prepared with handlers detached, and writes are observed by wrapping each box's onChange.
class Sliders : public DrawingPanel {
 protected:
  // The cast is unchecked, so the name must be that of a scroll bar on the panel. Box() has the
  // same rule for text boxes.
  platform::ScrollBar& Slider(const std::string& name) {
    return *static_cast<platform::ScrollBar*>(panel->find(name));
  }
  platform::TextBox& Box(const std::string& name) {
    return *static_cast<platform::TextBox*>(panel->find(name));
  }
  // Sets a box's text with no handler running, as a file would leave it
  // before the test begins.
  static void Quietly(platform::TextBox& box, const std::string& text) {
    // The handler is copied and put back rather than rebuilt, so a wrapper that LogAllWrites
    // installed earlier is still in place afterwards.
    auto handler = box.onChange;
    box.onChange = nullptr;
    box.setText(text);
    box.onChange = handler;
  }
  // With the handler detached the slider moves without writing its box. Tests need this to start a
  // pair with a slider and a text that disagree.
  static void QuietlySet(platform::ScrollBar& slider, int value) {
    auto handler = slider.onChange;
    slider.onChange = nullptr;
    slider.setValue(value);
    slider.onChange = handler;
  }
  // Blank boxes are not read by the switch, so after this call only the boxes that a test fills
  // itself can move a slider. The pen size box is emptied apart from those that parameterBoxes()
  // gives.
  void EmptyAllBoxes() {
    for (platform::TextBox* box : panel->parameterBoxes()) Quietly(*box, "");
    Quietly(panel->txtPenSize, "");
  }
  // Every write into any of the 27 boxes, as "box=text", in order.
  std::vector<std::string> LogAllWrites() {
    std::vector<std::string> names;
    for (platform::TextBox* box : panel->parameterBoxes()) names.push_back(box->name());
    names.push_back("txtPenSize");
    for (const std::string& name : names) {
      platform::TextBox& box = Box(name);
      auto handler = box.onChange;
      // The text is logged before the wrapped handler runs, so a write made from inside that
      // handler comes later in the log. Calling LogAllWrites twice in one test would wrap the
      // wrapper and log each write twice.
      box.onChange = [this, &box, handler] {
        allWrites.push_back(box.name() + "=" + box.text());
        if (handler) handler();
      };
    }
    return names;
  }
  void SwitchOn() { panel->chkSliders.setValue(1); }

  std::vector<std::string> allWrites;
};

// The 27 pairs with the texts their sliders write at Min and at Max.
const struct Pair {
  const char* slider;
  const char* box;
  // Texts and not slider positions: scrPower1X counts in tenths, so "0.2" belongs to position 2
  // and "3" to position 30.
  const char* atMin;
  const char* atMax;
} Pairs[] = {
    {"scrAmplitudeX", "txtAmplitudeX", "0", "5"},
    {"scrAmplitudeY", "txtAmplitudeY", "0", "5"},
    {"scrFrequencyX", "txtFrequencyX", "2", "50"},
    {"scrFrequencyY", "txtFrequencyY", "2", "50"},
    {"scrPenSize", "txtPenSize", "1", "10"},
    {"scrPower1X", "txtPower1X", "0.2", "3"},
    {"scrPower1Y", "txtPower1Y", "0.2", "3"},
    {"scrPower2X", "txtPower2X", "0.2", "3"},
    {"scrPower2Y", "txtPower2Y", "0.2", "3"},
    {"scrRadiusX", "txtRadiusX", "0.1", "1"},
    {"scrRadiusY", "txtRadiusY", "0.1", "1"},
    {"scrRotationX", "txtRotationX", "0", "1"},
    {"scrRotationY", "txtRotationY", "0", "1"},
    {"scrOffsetX", "txtOffsetX", "-1", "1"},
    {"scrOffsetY", "txtOffsetY", "-1", "1"},
    {"scrSpiralFixedX", "txtSpiralFixedX", "0", "1"},
    {"scrSpiralFixedY", "txtSpiralFixedY", "0", "1"},
    {"scrSpiralMoveX", "txtSpiralMoveX", "0", "1"},
    {"scrSpiralMoveY", "txtSpiralMoveY", "0", "1"},
    {"scrStretchX", "txtStretchX", "0", "1"},
    {"scrStretchY", "txtStretchY", "0", "1"},
    {"scrCycloX", "txtCycloX", "0", "1"},
    {"scrCycloY", "txtCycloY", "0", "1"},
    {"scrCycloPowerX", "txtCycloPowerX", "0.2", "3"},
    {"scrCycloPowerY", "txtCycloPowerY", "0.2", "3"},
    {"scrCombineX", "txtCombineX", "0", "1"},
    {"scrCombineY", "txtCombineY", "0", "1"},
};

// ---------------------------------------------------------------- mirroring

TEST_F(Sliders, EverySliderWritesOnlyItsOwnBoxFromMinToMax) {
  LogAllWrites();
  for (const Pair& p : Pairs) {
    SCOPED_TRACE(p.slider);
    platform::ScrollBar& s = Slider(p.slider);
    // Starting at Min makes the step to Max a real change, and the step back a second one, so
    // exactly two writes are due.
    QuietlySet(s, s.min());
    allWrites.clear();
    s.setValue(s.max());
    s.setValue(s.min());
    const std::string box = p.box;
    // Comparing the log of all the boxes also catches a write into another pair's box or a doubled
    // write, which reading the one box would miss.
    EXPECT_EQ(allWrites, (std::vector<std::string>{box + "=" + p.atMax, box + "=" + p.atMin}));
    // The slider is disabled while its handler runs and must be usable again once setValue
    // returns.
    EXPECT_TRUE(s.enabled());
  }
}

// Three scales occur here: amplitude, offset, power and radius count in tenths (13 gives 1.3), the
// cyclo sliders in fiftieths (7 / 50 gives 0.14), and frequency in whole numbers (37 gives 37).
TEST_F(Sliders, ValuesBecomeTextsOnTheSlidersGrid) {
  const struct {
    const char* slider;
    int value;
    const char* text;
  } cases[] = {
      {"scrAmplitudeX", 0, "0"},     {"scrAmplitudeX", 5, "0.5"},   {"scrAmplitudeX", 25, "2.5"},
      {"scrAmplitudeX", 50, "5"},    {"scrOffsetX", -10, "-1"},     {"scrOffsetX", -5, "-0.5"},
      {"scrOffsetY", -1, "-0.1"},    {"scrCycloX", 1, "0.02"},      {"scrCycloX", 7, "0.14"},
      {"scrCycloY", 25, "0.5"},      {"scrCycloY", 50, "1"},        {"scrFrequencyX", 37, "37"},
      {"scrPower2Y", 13, "1.3"},     {"scrRadiusX", 3, "0.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slider << " " << c.value);
    platform::ScrollBar& s = Slider(c.slider);
    // Stand elsewhere first, so that the value is a change.
    QuietlySet(s, c.value == s.max() ? s.min() : s.max());
    s.setValue(c.value);
    const Pair* pair = nullptr;
    for (const Pair& p : Pairs)
      if (std::string(p.slider) == c.slider) pair = &p;
    // A misspelt slider name in the table stops the test here instead of dereferencing null on the
    // next line.
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(Box(pair->box).text(), c.text);
  }
}

TEST_F(Sliders, InACommaLocaleTheTextStillTakesAPoint) {
  vb::SetDecimalSeparator(',');
  panel->scrAmplitudeX.setValue(15);
  panel->scrCycloY.setValue(7);
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1.5");
  EXPECT_EQ(panel->txtCycloY.text(), "0.14");
  // The separator is not part of the panel, so it has to be put back or later tests would read and
  // write numbers with a comma.
  vb::SetDecimalSeparator('.');
}

TEST_F(Sliders, AMoveRedrawsThePreviewOnceWithTheSliderDisabledMeanwhile) {
  // A radius above zero turns the live preview on; without it the move below would draw nothing to
  // count.
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  services.watched = &panel->txtAmplitudeX;
  std::vector<bool> movedEnabled, otherEnabled;
  // The enabled states are sampled from inside the run, because by the time setValue returns the
  // slider is enabled again and the difference can no longer be seen.
  services.atRunStart = [&](const RunStart&) {
    movedEnabled.push_back(panel->scrAmplitudeX.enabled());
    otherEnabled.push_back(panel->scrAmplitudeY.enabled());
  };
  services.runs.clear();
  panel->scrAmplitudeX.setValue(15);
  ASSERT_EQ(services.previews(), 1);
  // The box already held the new text when the run began, so the preview is drawn from 1.5 and not
  // from the value before the move.
  EXPECT_EQ(services.runs[0].watched, "1.5");
  // One entry, and it is false: a single run started, with the moved slider disabled.
  EXPECT_EQ(movedEnabled, std::vector<bool>{false});
  EXPECT_EQ(otherEnabled, std::vector<bool>{true});  // another slider stays usable
  EXPECT_TRUE(panel->scrAmplitudeX.enabled());

  // The pen size has no preview of its own.
  panel->scrPenSize.setValue(10);
  EXPECT_EQ(panel->txtPenSize.text(), "10");
  // Still the one run of the amplitude move; the pen size changed its text without adding a
  // second.
  EXPECT_EQ(services.previews(), 1);
  EXPECT_TRUE(panel->scrPenSize.enabled());
}

TEST_F(Sliders, AnotherSliderMovedDuringTheYieldMirrorsInsideTheRunningOne) {
  LogAllWrites();
  bool moved = false;
  services.atIdleYield = [&] {
    // The inner move yields as well and would come back in here. The flag is set before that move,
    // so the hook acts once.
    if (moved) return;
    moved = true;
    panel->scrCombineY.setValue(4);
    // The inner run has ended and enabled its slider; the outer one still
    // holds its own disabled.
    EXPECT_TRUE(panel->scrCombineY.enabled());
    EXPECT_FALSE(panel->scrCombineX.enabled());
  };
  panel->scrCombineX.setValue(3);
  // The hook holds a reference to the local flag, so it is removed before the test's locals go.
  services.atIdleYield = nullptr;
  // Each slider writes its box before it yields, so the outer text comes first, and the nested run
  // causes no second write of either.
  EXPECT_EQ(allWrites, (std::vector<std::string>{"txtCombineX=0.3", "txtCombineY=0.4"}));
  EXPECT_TRUE(panel->scrCombineX.enabled());
}

// ---------------------------------------------------------------- the switch

TEST_F(Sliders, SwitchingOnCarriesEachNumberTimesItsScaleRoundedHalfToEven) {
  // A 1 with 400 zeros lies beyond the range of a Double, about 1.8e308, so even reading it as a
  // number cannot succeed.
  const std::string huge = "1" + std::string(400, '0');
  // The slider takes the number times its scale, and the box is then rewritten from the slider.
  // For example 0.25 * 10 = 2.5 goes to the even 2 and shows 0.2, 0.75 * 10 = 7.5 goes to 8 and
  // shows 0.8, and 0.123 * 50 = 6.15 goes to 6 and shows 0.12. Reading stops at the first
  // character that fits no number, so "1/3" counts as 1.
  const struct {
    const char* box;
    std::string text;
    int sliderBefore;
    int sliderAfter;
    std::string textAfter;
  } cases[] = {
      {"txtAmplitudeX", "1.23", 10, 12, "1.2"},
      {"txtAmplitudeX", "0.25", 10, 2, "0.2"},
      {"txtAmplitudeX", "0.75", 10, 8, "0.8"},
      {"txtCycloX", "0.123", 0, 6, "0.12"},
      {"txtFrequencyX", "2.7", 2, 3, "3"},
      {"txtFrequencyY", "3.5", 2, 4, "4"},
      {"txtFrequencyY", "2.5", 3, 2, "2"},
      {"txtAmplitudeX", "3<5", 10, 30, "3"},
      {"txtPower1X", "1/3", 5, 10, "1"},
      {"txtOffsetX", "-0.5", 0, -5, "-0.5"},
      {"txtPenSize", "3", 1, 3, "3"},
      {"txtFrequencyY", " 1 5", 2, 15, "15"},  // blanks inside are read past
      // A text on the slider's current value stays as typed.
      {"txtAmplitudeX", "1.04", 10, 10, "1.04"},
      {"txtAmplitudeX", "1.0", 10, 10, "1.0"},
      {"txtPower1X", "1/3", 10, 10, "1/3"},
      {"txtFrequencyY", "2.5", 2, 2, "2.5"},
      // A number the slider cannot take leaves both as they are.
      {"txtAmplitudeX", "100", 10, 10, "100"},
      {"txtAmplitudeX", "4000", 10, 10, "4000"},  // beyond a 16-bit value
      {"txtAmplitudeX", huge, 10, 10, huge},
      {"txtRotationX", "-0.5", 3, 3, "-0.5"},
      {"txtFrequencyX", "abc", 7, 7, "abc"},
      {"txtFrequencyX", "/3", 7, 7, "/3"},
      {"txtRadiusY", "0", 4, 4, "0"},
      // No number at the start reads 0, which these sliders can show.
      {"txtAmplitudeX", "abc", 10, 0, "0"},
      {"txtSpiralMoveY", "-", 10, 0, "0"},
      // Blank texts are not read.
      {"txtOffsetY", "", 4, 4, ""},
      {"txtOffsetY", "   ", 4, 4, "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box << " '" << c.text << "' at " << c.sliderBefore);
    const Pair* pair = nullptr;
    for (const Pair& p : Pairs)
      if (std::string(p.box) == c.box) pair = &p;
    ASSERT_NE(pair, nullptr);
    platform::TextBox& box = Box(c.box);
    platform::ScrollBar& slider = Slider(pair->slider);
    // The case before left the switch on, so each case first returns to text mode to make SwitchOn
    // a change.
    panel->chkSliders.setValue(0);
    EmptyAllBoxes();
    Quietly(box, c.text);
    QuietlySet(slider, c.sliderBefore);
    // Recording starts after the quiet set-up, so only writes caused by the switch are counted.
    const auto& writes = RecordWrites(box);
    SwitchOn();
    EXPECT_EQ(slider.value(), c.sliderAfter);
    EXPECT_EQ(box.text(), c.textAfter);
    // A rewrite that gives the same text is no change.
    EXPECT_EQ(writes.size(), c.textAfter == c.text ? 0u : 1u);
    EXPECT_TRUE(slider.visible());
    EXPECT_FALSE(box.visible());
    // The handler used for recording is dropped and the panel's entry handlers are wired again, so
    // the next case does not run through this case's recorder.
    box.onChange = nullptr;
    WireParameterEntry(*panel);
  }
  // No case may raise a message box, neither the text beyond a Double nor those without a number.
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(Sliders, SwitchingOnShowsEachSliderAndSetsItBeforeTheNextThenHidesTheBoxes) {
  EmptyAllBoxes();
  // The five texts lie off their sliders' grids, so each is rewritten and its handler runs: 2.04 *
  // 10 = 20.4 goes to 20 and shows 2, and 0.54 * 10 = 5.4 goes to 5 and shows 0.5.
  Quietly(panel->txtAmplitudeX, "2.04");
  Quietly(panel->txtFrequencyY, "9.2");
  Quietly(panel->txtPenSize, "4.4");
  Quietly(panel->txtRotationY, "0.54");
  Quietly(panel->txtCombineY, "0.61");
  LogAllWrites();
  struct Seen {
    std::string write;
    bool ownSliderShown, lastSliderShown, boxesShown;
  };
  std::vector<Seen> seen;
  for (platform::TextBox* box :
       {&panel->txtAmplitudeX, &panel->txtFrequencyY, &panel->txtPenSize, &panel->txtRotationY,
        &panel->txtCombineY}) {
    auto handler = box->onChange;
    box->onChange = [this, box, handler, &seen] {
      const Pair* pair = nullptr;
      for (const Pair& p : Pairs)
        if (p.box == box->name()) pair = &p;
      // The combine Y pair comes last in the switch's order. Its slider tells whether the pass has
      // reached the end, and its box whether hiding has begun.
      seen.push_back({box->name() + "=" + box->text(), Slider(pair->slider).visible(),
                      panel->scrCombineY.visible(), panel->txtCombineY.visible()});
      // LogAllWrites has given every one of these boxes a handler, so the call needs no null test.
      handler();
    };
  }
  SwitchOn();
  ASSERT_EQ(seen.size(), 5u);
  const char* order[] = {"txtAmplitudeX=2", "txtFrequencyY=9", "txtPenSize=4", "txtRotationY=0.5",
                         "txtCombineY=0.6"};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(seen[i].write, order[i]);
    EXPECT_TRUE(seen[i].ownSliderShown);
    // Only the fifth write sees the last slider. This shows that sliders appear one by one, each
    // set before the next is shown, and not all at once ahead of the copying.
    EXPECT_EQ(seen[i].lastSliderShown, i == 4);
    // Even at the last write the boxes are still there, so they are hidden only after all the
    // copying.
    EXPECT_TRUE(seen[i].boxesShown);
  }
}

TEST_F(Sliders, EmptyBoxesMoveNoSliderAndSwitchingOffCopiesNothingBack) {
  EmptyAllBoxes();
  LogAllWrites();
  std::vector<int> before;
  // The positions are noted first because a blank box must leave its slider where it stood,
  // whatever that position is, and not send it to 0 or Min.
  for (const Pair& p : Pairs) before.push_back(Slider(p.slider).value());
  SwitchOn();
  EXPECT_TRUE(allWrites.empty());
  for (std::size_t i = 0; i < std::size(Pairs); ++i) {
    SCOPED_TRACE(Pairs[i].slider);
    EXPECT_EQ(Slider(Pairs[i].slider).value(), before[i]);
    EXPECT_TRUE(Slider(Pairs[i].slider).visible());
    EXPECT_FALSE(Box(Pairs[i].box).visible());
  }
  // The boxes without a slider stay in both modes.
  for (platform::TextBox* box : {&panel->txtStepSize, &panel->txtTimes, &panel->txtPenStyleValue})
    EXPECT_TRUE(box->visible());

  // A moved slider has written its box already; leaving writes nothing.
  panel->scrRadiusX.setValue(4);
  // The move to 4 has logged its own "0.4"; clearing the log leaves only what switching off might
  // write.
  allWrites.clear();
  panel->chkSliders.setValue(0);
  EXPECT_TRUE(allWrites.empty());
  EXPECT_EQ(panel->txtRadiusX.text(), "0.4");
  EXPECT_EQ(panel->scrRadiusX.value(), 4);
  for (const Pair& p : Pairs) {
    SCOPED_TRACE(p.slider);
    EXPECT_FALSE(Slider(p.slider).visible());
    EXPECT_TRUE(Box(p.box).visible());
  }
}

TEST_F(Sliders, AGrayedSwitchIsTextMode) {
  SwitchOn();
  // The value 2 is the grayed state. Only 1 means Sliders mode, so a test for "not 0" in the
  // switch would fail here.
  panel->chkSliders.setValue(2);
  for (const Pair& p : Pairs) {
    SCOPED_TRACE(p.slider);
    EXPECT_FALSE(Slider(p.slider).visible());
    EXPECT_TRUE(Box(p.box).visible());
  }
}

TEST_F(Sliders, EachRewrittenTextRedrawsThePreviewAndASecondSwitchOnMovesNothing) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  EmptyAllBoxes();
  Quietly(panel->txtAmplitudeX, "1.23");
  Quietly(panel->txtFrequencyX, "3");     // slider 2 to 3, the same text again
  Quietly(panel->txtPower1Y, "2.04");     // slider 10 to 20, text 2
  Quietly(panel->txtPenSize, "5");        // no preview of its own
  Quietly(panel->txtRadiusX, "0.9");      // slider 10 to 9, text 0.9 again
  services.runs.clear();
  SwitchOn();
  // Amplitude X (1.23 to 1.2) and power 1 Y (2.04 to 2) change their texts and draw one preview
  // each. The frequency and radius sliders move but write the text already there, which is no
  // change.
  EXPECT_EQ(services.previews(), 2);
  EXPECT_EQ(panel->txtPower1Y.text(), "2");
  EXPECT_EQ(panel->txtFrequencyX.text(), "3");
  EXPECT_EQ(panel->scrFrequencyX.value(), 3);
  EXPECT_EQ(panel->scrRadiusX.value(), 9);

  // The Load command's own call after a load in Sliders mode.
  services.runs.clear();
  // The handler is called directly since the switch already stands at 1. Every text now matches
  // its slider, as 1.2 * 10 = 12 does, so nothing moves and nothing is drawn.
  panel->chkSliders_Click();
  EXPECT_EQ(services.previews(), 0);
}

TEST_F(Sliders, ASwitchOffDuringASwitchOnIsFollowedByTheRestOfTheSwitchOn) {
  EmptyAllBoxes();
  Quietly(panel->txtAmplitudeX, "2.04");
  bool clicked = false;
  // Rewriting 2.04 as 2 leads to a yield in the middle of the switch-on, and the hook turns the
  // switch off there. The flag limits it to one click.
  services.atIdleYield = [&] {
    if (clicked) return;
    clicked = true;
    panel->chkSliders.setValue(0);
  };
  SwitchOn();
  services.atIdleYield = nullptr;
  // The outer run still shows the remaining sliders and hides the boxes.
  EXPECT_FALSE(panel->scrAmplitudeX.visible());
  // The nested switch-off hid all the sliders, then the outer pass went on after amplitude X. It
  // shows the sliders that follow but does not return to the first one.
  EXPECT_TRUE(panel->scrAmplitudeY.visible());
  EXPECT_TRUE(panel->scrCombineY.visible());
  EXPECT_FALSE(panel->txtAmplitudeX.visible());
  // The outer pass does not set the switch again, so it keeps the value of the click made
  // meanwhile.
  EXPECT_EQ(panel->chkSliders.value(), 0);
}

}  // namespace
}  // namespace drawtest
