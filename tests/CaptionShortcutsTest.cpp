// The captions that empty rows and columns of parameter boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

class CaptionShortcuts : public DrawingPanel {
 protected:
  void SetUp() override {
    DrawingPanel::SetUp();
    Refill();
    // Every write is logged by name.
    for (platform::TextBox* box : AllBoxes()) {
      auto handler = box->onChange;
      box->onChange = [this, box, handler] {
        emptied.push_back(box->name());
        if (handler) handler();
      };
    }
  }

  // Every box holds a text of its own, written with no handler running; the
  // count boxes hold counts a preview can run with.
  void Refill() {
    int n = 1;
    for (platform::TextBox* box : AllBoxes()) {
      auto handler = box->onChange;
      box->onChange = nullptr;
      box->setText(n <= 26 ? "0." + std::to_string(n) : std::to_string(n));
      ++n;
      box->onChange = handler;
      filled[box->name()] = box->text();
    }
    emptied.clear();
  }

  std::vector<platform::TextBox*> AllBoxes() {
    const auto parameters = panel->parameterBoxes();
    std::vector<platform::TextBox*> all(parameters.begin(), parameters.end());
    for (platform::TextBox* box :
         {&panel->txtPenSize, &panel->txtStepSize, &panel->txtTimes, &panel->txtPenStyleValue})
      all.push_back(box);
    return all;
  }

  platform::Label& Caption(const std::string& name) {
    return *static_cast<platform::Label*>(panel->find(name));
  }

  static void Fire(const std::function<void()>& handler) {
    if (handler) handler();
  }

  // The boxes in `names` are empty, every other box holds its own text.
  void ExpectOnlyEmptied(const std::vector<std::string>& names) {
    for (platform::TextBox* box : AllBoxes()) {
      bool listed = std::find(names.begin(), names.end(), box->name()) != names.end();
      EXPECT_EQ(box->text(), listed ? "" : filled[box->name()]) << box->name();
    }
  }

  std::map<std::string, std::string> filled;
  std::vector<std::string> emptied;
};

const std::vector<std::string> ColumnX = {
    "txtAmplitudeX", "txtFrequencyX",  "txtPower1X",     "txtPower2X",     "txtRotationX",
    "txtStretchX",   "txtRadiusX",     "txtOffsetX",     "txtSpiralFixedX", "txtSpiralMoveX",
    "txtCombineX",   "txtCycloPowerX", "txtCycloX"};
const std::vector<std::string> ColumnY = {
    "txtAmplitudeY", "txtFrequencyY",  "txtPower1Y",     "txtPower2Y",     "txtRotationY",
    "txtStretchY",   "txtRadiusY",     "txtOffsetY",     "txtSpiralFixedY", "txtSpiralMoveY",
    "txtCombineY",   "txtCycloPowerY", "txtCycloY"};
const std::vector<std::string> HiddenArea = {
    "txtAmplitudeX",   "txtFrequencyX",  "txtPower1X",     "txtPower2X",     "txtRotationX",
    "txtStretchX",     "txtRadiusX",     "txtOffsetX",     "txtAmplitudeY",  "txtFrequencyY",
    "txtPower1Y",      "txtPower2Y",     "txtRotationY",   "txtStretchY",    "txtRadiusY",
    "txtOffsetY",      "txtCombineX",    "txtCycloPowerX", "txtCycloX",      "txtCombineY",
    "txtCycloPowerY",  "txtCycloY",      "txtSpiralFixedX", "txtSpiralMoveX", "txtSpiralFixedY",
    "txtSpiralMoveY"};

enum Event { Click, DblClick };

const struct Shortcut {
  const char* label;
  Event event;
  std::vector<std::string> boxes;
} Shortcuts[] = {
    {"Label1", DblClick, ColumnX},
    {"Label2", DblClick, ColumnY},
    {"Label11", DblClick, HiddenArea},
    {"Label13", DblClick, {"txtAmplitudeX", "txtAmplitudeY"}},
    {"Label14", DblClick, {"txtFrequencyX", "txtFrequencyY"}},
    {"Label15", DblClick, {"txtPower1X", "txtPower1Y"}},
    {"Label16", DblClick, {"txtPower2X", "txtPower2Y"}},
    {"Label5", Click, {"txtRotationX", "txtRotationY"}},
    {"Label6", DblClick, {"txtStretchX", "txtStretchY"}},
    {"Label7", DblClick, {"txtRadiusX", "txtRadiusY"}},
    {"Label8", DblClick, {"txtOffsetX", "txtOffsetY"}},
    {"Label19", Click, {"txtSpiralFixedX", "txtSpiralFixedY"}},
    {"Label20", Click, {"txtSpiralMoveX", "txtSpiralMoveY"}},
};

TEST_F(CaptionShortcuts, EachCaptionEmptiesItsBoxesInOrderOnItsOwnEvent) {
  for (const Shortcut& s : Shortcuts) {
    SCOPED_TRACE(s.label);
    Refill();
    platform::Label& label = Caption(s.label);
    // The other event does nothing.
    Fire(s.event == Click ? label.onDblClick : label.onClick);
    EXPECT_TRUE(emptied.empty());
    Fire(s.event == Click ? label.onClick : label.onDblClick);
    EXPECT_EQ(emptied, s.boxes);
    ExpectOnlyEmptied(s.boxes);
  }
}

TEST_F(CaptionShortcuts, TheOtherCaptionsEmptyNothing) {
  for (const char* name : {"Label17", "Label21", "Label18", "Label3", "Label4", "lblPenstyle",
                           "lblPattern", "Label9", "Label10"}) {
    SCOPED_TRACE(name);
    Fire(Caption(name).onClick);
    Fire(Caption(name).onDblClick);
  }
  EXPECT_TRUE(emptied.empty());
  ExpectOnlyEmptied({});
}

TEST_F(CaptionShortcuts, ThePreviewFollowsTheBoxesOneByOne) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  panel->txtAmplitudeX.setText("1");
  panel->txtFrequencyX.setText("3");
  const platform::Color marker = 0x00ff00;
  auto mark = [&] { panel->canvas.pset(3000, 105, marker); };
  auto marked = [&] { return panel->canvas.pixel(200, 7) == marker; };

  // "Y" keeps Amplitude X and Frequency X: one preview per emptied box, the
  // last with the whole column empty.
  services.watched = &panel->txtCycloY;
  services.runs.clear();
  Fire(panel->Label2.onDblClick);
  ASSERT_EQ(services.previews(), 13);
  EXPECT_EQ(services.runs.front().watched, filled["txtCycloY"]);
  EXPECT_EQ(services.runs.back().watched, "");

  // A row caption draws once per box.
  Refill();
  services.runs.clear();
  Fire(panel->Label8.onDblClick);
  EXPECT_EQ(services.previews(), 2);

  // "Frequency:" empties Frequency X first: both refreshes clear the panel.
  services.runs.clear();
  mark();
  Fire(panel->Label14.onDblClick);
  EXPECT_EQ(services.previews(), 0);
  EXPECT_FALSE(marked());

  // With the preview off nothing is drawn or cleared.
  Module1::PreviewSettings.PreviewRadius = 0.0f;
  Refill();
  mark();
  Fire(panel->Label11.onDblClick);
  EXPECT_EQ(emptied, HiddenArea);
  EXPECT_EQ(services.previews(), 0);
  EXPECT_TRUE(marked());
}

TEST_F(CaptionShortcuts, AnEventWaitingDuringAYieldRunsBetweenTwoBoxes) {
  // A click that arrives while the first box's handler yields empties its
  // row there, and the running shortcut goes on with its next box.
  bool clicked = false;
  services.atIdleYield = [&] {
    if (clicked) return;
    clicked = true;
    Fire(panel->Label5.onClick);
  };
  Fire(panel->Label7.onDblClick);
  services.atIdleYield = nullptr;
  EXPECT_EQ(emptied,
            (std::vector<std::string>{"txtRadiusX", "txtRotationX", "txtRotationY", "txtRadiusY"}));
}

TEST_F(CaptionShortcuts, InSlidersModeTheHiddenBoxesAreEmptiedAndTheSlidersStay) {
  panel->chkSliders.setValue(1);
  const int amplitude = panel->scrAmplitudeY.value();
  ASSERT_FALSE(panel->txtAmplitudeY.visible());
  emptied.clear();
  Fire(panel->Label13.onDblClick);
  EXPECT_EQ(emptied, (std::vector<std::string>{"txtAmplitudeX", "txtAmplitudeY"}));
  EXPECT_EQ(panel->txtAmplitudeY.text(), "");
  EXPECT_EQ(panel->scrAmplitudeY.value(), amplitude);
}

}  // namespace
}  // namespace drawtest
