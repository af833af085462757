/*
 * Clicks the panel's draw button with texts of the form start<step<limit in its parameter boxes
 * and checks which values get drawn. A test fills a box, names it in services.watched and calls
 * Draw(); the scripted services then record the box's text at the first point of each curve run,
 * and drawnTexts() returns those texts in drawing order. The box must be named before Draw(),
 * since the text is copied while the run is in progress. Runs and messages pile up within a test,
 * so loops clear what they count. Hooks on the services press stop or answer message boxes in the
 * middle of a sweep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

using Texts = std::vector<std::string>;

class DrawCommand : public DrawingPanel {
 protected:
  // The name must belong to a text box on the panel: the result of find is cast and dereferenced
  // without a check.
  platform::TextBox& Box(const std::string& name) {
    return *static_cast<platform::TextBox*>(panel->find(name));
  }
};

struct SweepCase {
  const char* box;
  const char* sweep;
  Texts drawn;  // the box's text at each drawing, in order
};

TEST_F(DrawCommand, SweepDrawsEveryValueFromStartToItsLimit) {
  // Values are start, start + step and so on until one passes the limit: 0.25<-0.5<-1 gives .25,
  // -.25 and -.75, and -1.25 is past the end. An empty part counts as 0, so 1<2< starts above its
  // limit and draws nothing, while in 1<2<3<4 the last part begins with 3.
  const SweepCase cases[] = {
      {"txtAmplitudeY", "1<1<3", {" 1", " 2", " 3"}},
      {"txtPower1X", "0<0.5<2", {" 0", " .5", " 1", " 1.5", " 2"}},
      {"txtCombineY", "3<1<1", {}},
      // A downward step: the limit 1.0001 keeps 1 out, in every box.
      {"txtOffsetX", "3<-1<1", {" 3", " 2"}},
      {"txtAmplitudeX", "3<-1<1", {" 3", " 2"}},
      // Amplitude X and Frequency X raise a negative end; the others lower it.
      {"txtOffsetX", "-3<1<-1", {"-3", "-2"}},
      {"txtAmplitudeX", "-3<1<-1", {"-3", "-2", "-1"}},
      {"txtFrequencyX", "-3<1<-1", {"-3", "-2", "-1"}},
      {"txtOffsetX", "-1<-1<-3", {"-1", "-2", "-3"}},
      {"txtAmplitudeX", "-1<-1<-3", {"-1", "-2"}},
      // An end of 0 is not widened.
      {"txtRadiusX", "1<1<0", {}},
      {"txtRadiusX", "-1<1<0", {"-1", " 0"}},
      {"txtCycloX", "5<0<1", {}},
      // Parts are read as the number they begin with.
      {"txtSpiralMoveY", "<1<3", {" 0", " 1", " 2", " 3"}},
      {"txtSpiralMoveY", "1<2<", {}},
      {"txtStretchY", "1<2<3<4", {" 1", " 3"}},
      {"txtCycloPowerX", "0.25<-0.5<-1", {" .25", "-.25", "-.75"}},
  };
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.sweep);
    // Without this, drawnTexts() would also return the drawings of the earlier rows.
    services.runs.clear();
    platform::TextBox& box = Box(c.box);
    box.setText(c.sweep);
    services.watched = &box;
    Draw();
    EXPECT_EQ(services.drawnTexts(), c.drawn);
    EXPECT_EQ(box.text(), c.sweep);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(panel->stands);
    // Only one box is swept per draw, so a sweep text left here could be taken instead of the next
    // row's.
    box.setText("");
  }
}

// 0.1 as a single is about 0.100000001490116, and ten such steps from 0 give 1.00000001490116.
// That is slightly over 1, so the eleventh drawing also shows that the upper limit is widened a
// little.
TEST_F(DrawCommand, SweepStepIsASingleAddedToADouble) {
  panel->txtPower2X.setText("0<0.1<1");
  services.watched = &panel->txtPower2X;
  Draw();
  Texts drawn = services.drawnTexts();
  ASSERT_EQ(drawn.size(), 11u);
  EXPECT_EQ(drawn[0], " 0");
  EXPECT_EQ(drawn[1], " .100000001490116");
  EXPECT_EQ(drawn[10], " 1.00000001490116");
}

TEST_F(DrawCommand, DecimalCommasArePointedOneWriteEachAndComeBack) {
  Texts& writes = RecordWrites(panel->txtRadiusY);
  panel->txtRadiusY.setText("0,5<0,5<2");
  // Drops the entry logged by the setText above, leaving only what the draw itself writes.
  writes.clear();
  services.watched = &panel->txtRadiusY;
  Draw();
  EXPECT_EQ(writes, (Texts{"0.5<0,5<2", "0.5<0.5<2", " .5", " 1", " 1.5", " 2", "0,5<0,5<2"}));
  EXPECT_EQ(services.drawnTexts(), (Texts{" .5", " 1", " 1.5", " 2"}));
}

TEST_F(DrawCommand, WithoutSweepTextDrawsOnceAndWritesNoBox) {
  std::vector<Texts*> logs;
  // The recorders go in after SetUp has filled the boxes, so its writes are not in the logs.
  for (platform::TextBox* b : panel->parameterBoxes()) logs.push_back(&RecordWrites(*b));
  Draw();
  EXPECT_EQ(services.drawings().size(), 1u);
  for (Texts* log : logs) EXPECT_TRUE(log->empty());
}

TEST_F(DrawCommand, OnlyTheFirstSweepTextInSearchOrderIsSwept) {
  // Radius X comes before Power 1 Y and Offset Y in the search, although
  // Power 1 Y stands higher on the panel.
  panel->txtPower1Y.setText("1<1<2");
  panel->txtOffsetY.setText("0<1<1");
  panel->txtRadiusX.setText("1<1<2");
  services.watched = &panel->txtRadiusX;
  Texts& power1Y = RecordWrites(panel->txtPower1Y);
  Texts& offsetY = RecordWrites(panel->txtOffsetY);
  Draw();
  // Two drawings, not four or eight: the other sweep texts are not nested inside this one.
  EXPECT_EQ(services.drawnTexts(), (Texts{" 1", " 2"}));
  EXPECT_TRUE(power1Y.empty());
  EXPECT_TRUE(offsetY.empty());
  EXPECT_EQ(panel->txtPower1Y.text(), "1<1<2");
}

TEST_F(DrawCommand, ASingleLessThanSignFailsWithoutDrawing) {
  const struct {
    const char* text;
    const char* shownAfter;
  } cases[] = {{"1<5", "1<5"}, {"1,5<5", "1.5<5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case must produce exactly one message of its own.
    services.messages.clear();
    panel->txtCycloY.setText(c.text);
    Draw();
    EXPECT_TRUE(services.drawings().empty());
    ASSERT_EQ(services.messages.size(), 1u);
    // rfind with position 0 tests for a prefix; the size check below then requires some
    // description after it.
    EXPECT_EQ(services.messages[0].prompt.rfind("An error has occurred\r\n", 0), 0u);
    EXPECT_GT(services.messages[0].prompt.size(), std::string("An error has occurred\r\n").size());
    EXPECT_EQ(services.messages[0].buttons, platform::OkOnly);
    EXPECT_EQ(services.messages[0].title, "");
    // The box keeps what it shows at the failure: the commas made points.
    EXPECT_EQ(panel->txtCycloY.text(), c.shownAfter);
  }
}

TEST_F(DrawCommand, StopDuringASweepEndsItWithThatDrawing) {
  // A step of 0 would draw the start value for ever.
  for (const char* sweep : {"1<1<9", "1<0<5", "1<<5", "a<b<c"}) {
    SCOPED_TRACE(sweep);
    services.runs.clear();
    panel->txtSpiralFixedX.setText(sweep);
    services.watched = &panel->txtSpiralFixedX;
    services.atRunStart = [this](const RunStart&) {
      // The run is recorded before this hook is called, so the count is 3 during the third drawing
      // itself.
      if (services.drawings().size() == 3) panel->Command17.click();
    };
    Draw();
    EXPECT_EQ(services.drawings().size(), 3u);
    EXPECT_EQ(panel->txtSpiralFixedX.text(), sweep);
    EXPECT_FALSE(panel->stands);
    EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
  }
}

TEST_F(DrawCommand, ALeftoverStopOfASingleDrawingIsClearedByTheNextDraw) {
  services.atRunStart = [this](const RunStart&) { panel->Command17.click(); };
  Draw();
  EXPECT_TRUE(panel->stands);
  // Left in place, the hook would press the button again during the next draw.
  services.atRunStart = nullptr;
  panel->txtCombineX.setText("1<1<3");
  Draw();
  // The runs were not cleared: one stopped drawing plus the three of the sweep.
  EXPECT_EQ(services.drawings().size(), 4u);
}

TEST_F(DrawCommand, EveryValueFailingAsksWhetherToGoOn) {
  // Amplitude Y 1/0 fails every drawing; with a step of 0 only the user's
  // answer can end the sweep.
  panel->txtAmplitudeY.setText("1/0");
  panel->txtCycloX.setText("1<0<2");
  int questions = 0;
  services.answer = [&](const Message& m) {
    if (m.buttons != platform::YesNo) return int(platform::ResultOk);
    // Yes to the first two questions and no to the third, which makes three failures with two
    // messages each, six in all.
    return ++questions < 3 ? int(platform::ResultYes) : int(platform::ResultNo);
  };
  Draw();
  ASSERT_EQ(services.messages.size(), 6u);
  // Even entries are the error messages, and the question follows each at the odd index.
  for (int i = 0; i < 6; i += 2) {
    EXPECT_EQ(services.messages[i].prompt,
              std::string("An error has occurred\r\n") + vb::Description(vb::ErrDivisionByZero));
    EXPECT_EQ(services.messages[i + 1].buttons, platform::YesNo);
  }
  EXPECT_TRUE(services.drawings().empty());
  EXPECT_EQ(panel->txtCycloX.text(), "1<0<2");
  EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
}

TEST_F(DrawCommand, AnsweringYesAfterAFailureDrawsTheRemainingValues) {
  panel->txtAmplitudeY.setText("1/0");
  panel->txtCycloX.setText("1<1<3");
  services.watched = &panel->txtCycloX;
  services.answer = [this](const Message& m) {
    if (m.buttons != platform::YesNo) return int(platform::ResultOk);
    // Removes the cause of the failure while the question is still open, so the values after 1 can
    // be drawn.
    panel->txtAmplitudeY.setText("");
    return int(platform::ResultYes);
  };
  Draw();
  EXPECT_EQ(services.messages.size(), 2u);
  // The failed value 1 is not tried again; the sweep goes on with 2.
  EXPECT_EQ(services.drawnTexts(), (Texts{" 2", " 3"}));
}

}  // namespace
}  // namespace drawtest
