// Changes that are waiting when another change's handler yields or draws its
// preview: keys pasted as keystrokes, key automation, a key held during a
// slow preview, a slider or switch clicked meanwhile. They are scripted here
// as a queue that the program's yields deliver from, as the event loop does.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

// Where the waiting changes reach the program.
enum class Arrival {
  HandlerYield,  // all at once, in the first change handler's own yield
  PreviewStart,  // all at once, at the first point of a preview
  PreviewEnd,    // all at once, in a preview's closing yield
  OnePerYield,   // one at each yield of the previews, as keys typed while they draw
};

const char* NameOf(Arrival a) {
  switch (a) {
    case Arrival::HandlerYield: return "in the handler's yield";
    case Arrival::PreviewStart: return "at the preview's first point";
    case Arrival::PreviewEnd: return "in the preview's closing yield";
    case Arrival::OnePerYield: return "one per yield of the previews";
  }
  return "";
}

class QueuedChanges : public DrawingPanel {
 protected:
  void SetUp() override {
    DrawingPanel::SetUp();
    Module1::PreviewSettings.PreviewRadius = 0.12f;
    services.atYield = [this] { Deliver(); };
  }

  // Keys typed into `box` over its whole text: each key is one change.
  void Type(platform::TextBox& box, const std::string& text) {
    for (std::size_t n = 1; n <= text.size(); ++n)
      waiting.push_back([&box, t = text.substr(0, n)] { box.setText(t); });
  }
  // Backspace until `box` is empty.
  void Erase(platform::TextBox& box, std::size_t length) {
    for (std::size_t n = length; n-- > 0;)
      waiting.push_back([&box, n] { box.setText(box.text().substr(0, n)); });
  }

  void Deliver() {
    const bool engine = Module1::CurveEngine.CurveLoopBusy;
    const bool firstPoint = engine && Module1::CurveEngine.CurveStepIndex == 0;
    bool here = false;
    switch (arrival) {
      case Arrival::HandlerYield: here = !engine; break;
      case Arrival::PreviewStart:
        here = firstPoint && Module1::DrawingRunState.PreviewActive;
        break;
      case Arrival::PreviewEnd: here = engine && !firstPoint; break;
      case Arrival::OnePerYield: here = engine; break;
    }
    if (!here) return;
    do {
      if (waiting.empty()) return;
      std::function<void()> change = std::move(waiting.front());
      waiting.pop_front();
      change();
    } while (arrival != Arrival::OnePerYield);
  }

  void DeliverTheRest() {
    while (!waiting.empty()) {
      std::function<void()> change = std::move(waiting.front());
      waiting.pop_front();
      change();
    }
  }

  // The panel must show what a preview drawn now, straight from the texts
  // and switches as they stand, shows; and that preview must show a figure.
  void ExpectThePreviewOfTheFinalState() {
    services.atYield = nullptr;
    const platform::Bitmap left = panel->canvas.shown();
    panel->canvas.cls();
    const platform::Bitmap blank = panel->canvas.shown();
    bool isPreview = true;
    panel->TegnFigur(isPreview);
    const platform::Bitmap fresh = panel->canvas.shown();
    EXPECT_FALSE(fresh == blank) << "the final figure draws no dots";
    EXPECT_TRUE(left == fresh) << "the panel shows another preview than that of its final texts";
  }

  // After a burst the next change is handled afresh: one yield, one preview.
  void ExpectALaterChangeToRunAsAlone() {
    services.atYield = nullptr;
    const int previews = services.previews(), yields = services.yields;
    panel->txtCombineY.setText(panel->txtCombineY.text() == "0.5" ? "0.25" : "0.5");
    EXPECT_EQ(services.previews() - previews, 1);
    // The handler's own yield, the engine's first poll and its closing yield.
    EXPECT_EQ(services.yields - yields, 3);
  }

  Arrival arrival = Arrival::HandlerYield;
  std::deque<std::function<void()>> waiting;
};

constexpr Arrival AllArrivals[] = {Arrival::HandlerYield, Arrival::PreviewStart,
                                   Arrival::PreviewEnd, Arrival::OnePerYield};

TEST_F(QueuedChanges, ThousandsOfKeysNestNoYieldsAndLeaveThePreviewOfTheFinalTexts) {
  for (Arrival a : AllArrivals) {
    SCOPED_TRACE(NameOf(a));
    arrival = a;
    panel->txtRadiusY.setText("");
    panel->txtAmplitudeX.setText("1");
    panel->txtFrequencyX.setText("3");
    services.runs.clear();
    services.deepestYield = 0;
    // "0.9" into Radius Y, then 5,000 keys into Amplitude X, which is
    // sometimes empty (a refresh then clears the panel), then the last keys.
    Type(panel->txtRadiusY, "0.9");
    waiting.pop_front();  // the "0" is typed first, below
    for (int i = 0; i < 625; ++i) {
      Erase(panel->txtAmplitudeX, 4);
      Type(panel->txtAmplitudeX, "1.25");
    }
    Erase(panel->txtAmplitudeX, 4);
    Type(panel->txtAmplitudeX, "0.75");
    Type(panel->txtFrequencyX, "35");
    ASSERT_GT(waiting.size(), 5000u);

    services.atYield = [this] { Deliver(); };
    panel->txtRadiusY.setText("0");
    // Keys that come when no preview is drawn (Amplitude X empty, say) are
    // handled as they come.
    if (a == Arrival::OnePerYield) DeliverTheRest();

    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(services.deepestYield, 1);  // no yield runs inside another
    EXPECT_EQ(panel->txtRadiusY.text(), "0.9");
    EXPECT_EQ(panel->txtAmplitudeX.text(), "0.75");
    EXPECT_EQ(panel->txtFrequencyX.text(), "35");
    // All the changes that waited cost one preview more, not one each.
    if (a != Arrival::OnePerYield) {
      EXPECT_EQ(services.previews(), 2);
    }
    EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
    ExpectThePreviewOfTheFinalState();
    ExpectALaterChangeToRunAsAlone();
  }
}

TEST_F(QueuedChanges, KeysTypedWhileAPreviewEndsGetAPreviewOfTheirOwn) {
  // "0.9" into Radius Y, the "." and the "9" arriving while the preview of
  // the "0" makes its closing yield.
  arrival = Arrival::PreviewEnd;
  services.watched = &panel->txtRadiusY;
  Type(panel->txtRadiusY, "0.9");
  waiting.pop_front();
  services.runs.clear();
  panel->txtRadiusY.setText("0");
  ASSERT_FALSE(services.runs.empty());
  EXPECT_EQ(services.runs.front().watched, "0");
  EXPECT_EQ(services.runs.back().watched, "0.9");
  ExpectThePreviewOfTheFinalState();
}

TEST_F(QueuedChanges, SliderMovesWaitingMeanwhileLeaveThePreviewOfTheirTexts) {
  struct Moved {
    platform::ScrollBar* slider;
    platform::TextBox* box;
    int scale;
  };
  const Moved moved[] = {{&panel->scrAmplitudeX, &panel->txtAmplitudeX, 10},
                         {&panel->scrFrequencyX, &panel->txtFrequencyX, 1},
                         {&panel->scrRadiusX, &panel->txtRadiusX, 10},
                         {&panel->scrCycloX, &panel->txtCycloX, 50}};
  for (Arrival a : {Arrival::HandlerYield, Arrival::OnePerYield}) {
    SCOPED_TRACE(NameOf(a));
    arrival = a;
    services.runs.clear();
    services.deepestYield = 0;
    // Each move lands inside its slider's range.
    std::vector<int> last(std::size(moved), 0);
    for (int i = 0; i < 3000; ++i) {
      const std::size_t k = static_cast<std::size_t>(i) % std::size(moved);
      platform::ScrollBar& s = *moved[k].slider;
      const int v = s.min() + 1 + (i / 4 * 7 + static_cast<int>(k)) % (s.max() - s.min());
      last[k] = v;
      waiting.push_back([&s, v] {
        // The user cannot move a disabled slider.
        ASSERT_TRUE(s.enabled());
        s.setValue(v);
      });
    }
    services.atYield = [this] { Deliver(); };
    // The slider moved first stays disabled until its refresh has returned,
    // so only the others are moved meanwhile.
    panel->scrRadiusY.setValue(panel->scrRadiusY.value() == 6 ? 4 : 6);

    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(services.deepestYield, 1);  // no yield runs inside another
    for (std::size_t k = 0; k < std::size(moved); ++k) {
      EXPECT_EQ(moved[k].slider->value(), last[k]);
      EXPECT_EQ(std::lround(vb::Val(moved[k].box->text()) * moved[k].scale), last[k])
          << moved[k].box->name();
      EXPECT_TRUE(moved[k].slider->enabled());
    }
    EXPECT_TRUE(panel->scrRadiusY.enabled());
    if (a == Arrival::HandlerYield) {
      EXPECT_EQ(services.previews(), 2);
    }
    ExpectThePreviewOfTheFinalState();
    ExpectALaterChangeToRunAsAlone();
  }
}

TEST_F(QueuedChanges, SwitchClicksWaitingMeanwhileLeaveThePreviewOfTheFinalSwitches) {
  platform::CheckBox* options[] = {&panel->chkXMirror,   &panel->chkYMirror, &panel->chkRotate,
                                   &panel->chkCentreMirror, &panel->chkAltPower,
                                   &panel->chkAltSpiral, &panel->chkPropeller,
                                   &panel->chkSqueeze,   &panel->chkRibbon,  &panel->chkFlower};
  struct Quadrant {
    platform::CheckBox* box;
    Integer* flag;
  };
  auto& q = Module1::QuadrantSwitches;
  const Quadrant quadrants[] = {{&panel->Check1, &q.HideQuadrantTopLeft},
                                {&panel->Check2, &q.HideQuadrantTopRight},
                                {&panel->Check3, &q.HideQuadrantBottomRight},
                                {&panel->Check4, &q.HideQuadrantBottomLeft}};
  // The switches take no yield of their own: the clicks wait for the
  // preview's yields.
  for (Arrival a : {Arrival::PreviewStart, Arrival::PreviewEnd, Arrival::OnePerYield}) {
    SCOPED_TRACE(NameOf(a));
    arrival = a;
    services.runs.clear();
    services.deepestYield = 0;
    for (int i = 0; i < 3000; ++i) {
      platform::CheckBox& box = i % 3 == 0 ? *quadrants[(i / 3) % 4].box : *options[i % 10];
      waiting.push_back([&box] { box.setValue(box.value() == 1 ? 0 : 1); });
    }
    // At last two quadrants hidden, in one event.
    waiting.push_back([&] {
      panel->Check1.setValue(0);
      panel->Check2.setValue(1);
      panel->Check3.setValue(0);
      panel->Check4.setValue(1);
      panel->chkRibbon.setValue(0);
      panel->chkSqueeze.setValue(0);
    });
    services.atYield = [this] { Deliver(); };
    panel->chkFlower.setValue(panel->chkFlower.value() == 1 ? 0 : 1);

    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(services.deepestYield, 1);  // no yield runs inside another
    for (const Quadrant& c : quadrants)
      EXPECT_EQ(*c.flag, c.box->value() == 1 ? 0 : 1) << c.box->name();
    if (a != Arrival::OnePerYield) {
      EXPECT_EQ(services.previews(), 2);
    }
    ExpectThePreviewOfTheFinalState();
    ExpectALaterChangeToRunAsAlone();
  }
}

TEST_F(QueuedChanges, TheSetUpsOwnRewriteOfRotationXStillDrawsItsNestedPreviewFirst) {
  // A "+" typed into Rotation X: the preview's set-up writes "0.5/3" inside
  // the running refresh, and that write's preview is drawn at once, before
  // the set-up's own. Keys waiting meanwhile land at the nested preview's
  // first point.
  arrival = Arrival::PreviewStart;
  services.watched = &panel->txtRotationX;
  Type(panel->txtAmplitudeX, "0.75");
  services.runs.clear();
  panel->txtRotationX.setText("+");

  EXPECT_TRUE(waiting.empty());
  ASSERT_GE(services.runs.size(), 2u);
  EXPECT_EQ(services.runs[0].watched, "0.5/3");
  EXPECT_EQ(services.runs[0].drawingBusy, 1);
  // Before the outer set-up has turned Autorun into Stop.
  EXPECT_EQ(services.runs[0].autorunCaption, "Autorun");
  EXPECT_EQ(services.runs[1].watched, "0.5/3");
  EXPECT_EQ(panel->txtRotationX.text(), "0.5/3");
  EXPECT_EQ(services.deepestYield, 1);
  ExpectThePreviewOfTheFinalState();
}

TEST_F(QueuedChanges, ASetUpThatKeepsFailingEndsWithTheQueueDrained) {
  // Every set-up fails on Amplitude Y and writes the "+" of Rotation X back:
  // those write-backs ask for no further refresh, only the waiting keys do.
  panel->txtAmplitudeY.setText("1/0");
  panel->txtRotationX.setText("");
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  for (int i = 0; i < 1000; ++i) Type(panel->txtCombineX, "0.5");
  std::vector<std::string>& rotation = RecordWrites(panel->txtRotationX);
  services.runs.clear();
  panel->txtRotationX.setText("+");

  EXPECT_TRUE(waiting.empty());
  // The handler's own refresh and one more for the keys, each expanding and
  // restoring the "+" once.
  EXPECT_EQ(rotation, (std::vector<std::string>{"+", "0.5/3", "+", "0.5/3", "+"}));
  EXPECT_TRUE(services.runs.empty());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
  EXPECT_TRUE(panel->Command1.enabled());
}

TEST_F(QueuedChanges, KeysWaitingDuringADrawingNestNoYieldsAndTheDrawingFollowsTheLastText) {
  // As ever a drawing follows a text changed during its yields from its next
  // point on, and no preview is drawn while it runs.
  panel->txtStepSize.setText("100");
  panel->txtAmplitudeX.setText("1.25");
  for (int i = 0; i < 625; ++i) {
    Erase(panel->txtAmplitudeX, 4);
    Type(panel->txtAmplitudeX, "1.25");
  }
  Erase(panel->txtAmplitudeX, 4);
  Type(panel->txtAmplitudeX, "0.5");
  ASSERT_GT(waiting.size(), 5000u);
  // All of them at the drawing's first poll.
  services.atYield = [this] {
    if (Module1::CurveEngine.CurveLoopBusy && !Module1::DrawingRunState.PreviewActive)
      DeliverTheRest();
  };
  services.runs.clear();
  Draw();

  EXPECT_TRUE(waiting.empty());
  // The first handler's yield inside the drawing's, and none deeper.
  EXPECT_EQ(services.deepestYield, 2);
  EXPECT_EQ(services.drawings().size(), 1u);
  EXPECT_EQ(services.previews(), 0);
  EXPECT_EQ(Module1::FigureParameters.AmplitudeX, 0.5);
  EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
  EXPECT_TRUE(panel->Command1.enabled());
}

}  // namespace
}  // namespace drawtest
