/*
 * Changes boxes and switches on the panel and checks whether the live preview is drawn, cleared or
 * left alone, and in what order its yields and runs come. A test sets PreviewRadius, where 0 turns
 * the preview off, and takes the counts of previews or yields just before the change it measures.
 * The services object records runs and lets a hook act during an idle yield or at the start of a
 * run. A marked pixel on the panel tells a cleared panel from an untouched one, which the counts
 * alone cannot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

class LivePreview : public DrawingPanel {
 protected:
  static constexpr platform::Color Marker = 0x00ff00;
  // Drawing takes twips and reading takes pixels, at 15 twips to the pixel: 3000 / 15 = 200 and
  // 105 / 15 = 7, so both name the same point.
  void MarkPanel() { panel->canvas.pset(3000, 105, Marker); }
  bool PanelMarked() const { return panel->canvas.pixel(200, 7) == Marker; }

  enum Outcome { Nothing, Cleared, Drawn };
  // What the last refresh did to the panel, from a marked panel.
  Outcome Observe(std::size_t previewsBefore) {
    // The count is asked first, since a missing mark alone does not tell a drawn preview from a
    // cleared panel. The panel must be marked before the change.
    if (static_cast<std::size_t>(services.previews()) > previewsBefore) return Drawn;
    return PanelMarked() ? Nothing : Cleared;
  }
};

TEST_F(LivePreview, ATextChangeYieldsThenDrawsOrClearsByAmplitudeAndFrequencyX) {
  const std::string huge = "1" + std::string(400, '0');
  const struct {
    float radius;
    std::string amplitude, frequency;
    int outcome;
  } cases[] = {
      {0.0f, "1", "3", Nothing},
      {0.12f, "1", "3", Drawn},
      {-0.12f, "1", "3", Drawn},
      {0.12f, "", "3", Cleared},
      {0.12f, "0", "3", Cleared},
      {0.12f, "abc", "3", Cleared},
      {0.12f, "0,5", "3", Cleared},  // the number stops at the comma
      {0.12f, "1,5", "3", Drawn},
      {0.12f, "/2", "3", Cleared},  // only Frequency X has the "/" rule
      {0.12f, "1", "/3", Drawn},
      {0.12f, "1", "", Cleared},
      {0.12f, "1", "0", Cleared},
      {0.12f, "1", "-/3", Cleared},
      {0.12f, "1", " /3", Cleared},
      // The set-up is asked for and fails before its engine clears anything.
      {0.12f, "1/0", "3", Nothing},
      {0.12f, huge, "3", Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius << " '" << c.amplitude << "' '" << c.frequency
                                    << "'");
    // The preview is off while the two texts go in, so their own handlers neither draw nor clear
    // before the measured change.
    Module1::PreviewSettings.PreviewRadius = 0.0f;
    panel->txtAmplitudeX.setText(c.amplitude);
    panel->txtFrequencyX.setText(c.frequency);
    Module1::PreviewSettings.PreviewRadius = c.radius;
    MarkPanel();
    std::size_t previews = services.previews();
    int yields = services.yields;
    int yieldsBeforeEngine = -1;
    // Only the first idle yield is kept. Had the engine yielded before it, the difference would be
    // above 1; -1 would mean that none came.
    services.atIdleYield = [&] {
      if (yieldsBeforeEngine < 0) yieldsBeforeEngine = services.yields - yields;
    };
    // Any box refreshes the whole preview.
    panel->txtCombineY.setText(panel->txtCombineY.text() == "0.5" ? "0.25" : "0.5");
    services.atIdleYield = nullptr;
    EXPECT_EQ(Observe(previews), c.outcome);
    EXPECT_EQ(yieldsBeforeEngine, 1);  // the handler's own yield comes first
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
  }
}

TEST_F(LivePreview, EveryBoxWriteRefreshesOnceAndNoMore) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  int before = services.previews();
  int yields = services.yields;
  for (platform::TextBox* box : panel->parameterBoxes())
    if (box != &panel->txtAmplitudeX && box != &panel->txtFrequencyX) box->setText("1");
  // 26 boxes less Amplitude X and Frequency X, whose texts stay as they are because they decide
  // whether a preview is drawn.
  EXPECT_EQ(services.previews() - before, 24);
  // The four count boxes have no handler.
  for (platform::TextBox* box :
       {&panel->txtPenSize, &panel->txtStepSize, &panel->txtTimes, &panel->txtPenStyleValue})
    box->setText("2");
  EXPECT_EQ(services.previews() - before, 24);
  // One handler yield plus the engine's first poll and closing yield each.
  EXPECT_EQ(services.yields - yields, 24 * 3);

  // With the preview off a fill only yields once per box.
  Module1::PreviewSettings.PreviewRadius = 0.0f;
  before = services.previews();
  yields = services.yields;
  for (platform::TextBox* box : panel->parameterBoxes()) box->setText("0.5");
  EXPECT_EQ(services.previews(), before);
  EXPECT_EQ(services.yields - yields, 26);
}

TEST_F(LivePreview, AChangeDuringAnotherChangesYieldRefreshesTwiceWithTheFinalTexts) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  services.watched = &panel->txtPower2Y;
  bool typed = false;
  services.atIdleYield = [&] {
    if (typed) return;
    // Set before the write: the write's own handler yields too and calls this hook again, which
    // would otherwise recurse without end.
    typed = true;
    panel->txtPower2Y.setText("3");
  };
  services.runs.clear();
  panel->txtPower1Y.setText("2");
  // The inner change finishes its refresh inside the outer one's yield, then the outer goes on
  // with its own. Both run after Power 2 Y became 3.
  ASSERT_EQ(services.previews(), 2);
  EXPECT_EQ(services.runs[0].watched, "3");
  EXPECT_EQ(services.runs[1].watched, "3");
}

TEST_F(LivePreview, QuadrantSwitchesSetTheirOwnFlagAndRefresh) {
  struct Case {
    platform::CheckBox* box;
    Integer* flag;
  };
  auto& q = Module1::QuadrantSwitches;
  const Case cases[] = {{&panel->Check1, &q.HideQuadrantTopLeft},
                        {&panel->Check2, &q.HideQuadrantTopRight},
                        {&panel->Check3, &q.HideQuadrantBottomRight},
                        {&panel->Check4, &q.HideQuadrantBottomLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->name());
    Module1::PreviewSettings.PreviewRadius = 0.12f;
    int before = services.previews();
    c.box->setValue(0);
    EXPECT_EQ(*c.flag, 1);
    // Each flag is 0 or 1, so a sum of 1 shows that the other three stayed 0.
    EXPECT_EQ(q.HideQuadrantTopLeft + q.HideQuadrantTopRight + q.HideQuadrantBottomLeft +
                  q.HideQuadrantBottomRight,
              1);
    c.box->setValue(2);  // grayed counts as not ticked
    EXPECT_EQ(*c.flag, 1);
    c.box->setValue(1);
    EXPECT_EQ(*c.flag, 0);
    // Three writes, three previews: the change from 0 to 2 refreshes although the flag stays 1.
    EXPECT_EQ(services.previews() - before, 3);

    // With the preview off the flag still follows the box.
    Module1::PreviewSettings.PreviewRadius = 0.0f;
    MarkPanel();
    c.box->setValue(0);
    EXPECT_EQ(*c.flag, 1);
    c.box->setValue(1);
    EXPECT_EQ(*c.flag, 0);
    EXPECT_TRUE(PanelMarked());
  }
}

TEST_F(LivePreview, OptionSwitchesRefreshWithoutAYield) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  platform::CheckBox* options[] = {
      &panel->chkXMirror,   &panel->chkYMirror,  &panel->chkRotate, &panel->chkCentreMirror,
      &panel->chkAltPower,  &panel->chkAltSpiral, &panel->chkPropeller, &panel->chkSqueeze,
      &panel->chkRibbon,    &panel->chkFlower};
  for (platform::CheckBox* option : options) {
    SCOPED_TRACE(option->name());
    int before = services.previews();
    // Counts idle yields alone. The engine's polls during the preview do not come through this
    // hook, so 0 holds although a preview is drawn.
    int idleYields = 0;
    services.atIdleYield = [&] { ++idleYields; };
    option->setValue(1);
    services.atIdleYield = nullptr;
    EXPECT_EQ(services.previews() - before, 1);
    EXPECT_EQ(idleYields, 0);
    option->setValue(0);
  }
  // Amplitude X empty: a click clears the panel.
  panel->txtAmplitudeX.setText("");
  // Marked only now, because emptying Amplitude X has itself cleared the panel.
  MarkPanel();
  int before = services.previews();
  panel->chkXMirror.setValue(1);
  EXPECT_EQ(services.previews(), before);
  EXPECT_FALSE(PanelMarked());
}

TEST_F(LivePreview, AutoCleanEnablesCleanOnlyWhileUnchecked) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  MarkPanel();
  int before = services.previews();
  panel->chkAutoClean.setValue(0);
  EXPECT_TRUE(panel->Command3.enabled());
  EXPECT_EQ(Module1::DrawingRunState.AutoClean, 0);
  panel->chkAutoClean.setValue(1);
  EXPECT_FALSE(panel->Command3.enabled());
  EXPECT_EQ(Module1::DrawingRunState.AutoClean, 1);
  // Auto Clean neither draws a preview nor clears the panel.
  EXPECT_EQ(services.previews(), before);
  EXPECT_TRUE(PanelMarked());
}

TEST_F(LivePreview, ASweepOfFrequencyXPreviewsEachValueBeforeItsDrawing) {
  // The value 0 fails the refresh's test and clears the panel instead.
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  panel->txtFrequencyX.setText("0<1<2");
  services.watched = &panel->txtFrequencyX;
  services.runs.clear();
  int clearedAtZero = -1;
  services.atRunStart = [&](const RunStart& r) {
    // Read at the start of the drawing for 0, since the preview for 1 would wipe the mark later.
    // The sweep writes its values with a leading space, hence " 0". The -1 stays if that drawing
    // never starts.
    if (!r.preview && r.watched == " 0") clearedAtZero = PanelMarked() ? 0 : 1;
  };
  MarkPanel();
  panel->Command1.click();
  std::vector<std::string> order;
  for (const RunStart& r : services.runs)
    order.push_back((r.preview ? "preview" : "drawing") + r.watched);
  // Five runs for three values, as 0 has no preview.
  EXPECT_EQ(order, (std::vector<std::string>{"drawing 0", "preview 1", "drawing 1", "preview 2",
                                             "drawing 2"}));
  EXPECT_EQ(clearedAtZero, 1);
}

}  // namespace
}  // namespace drawtest
