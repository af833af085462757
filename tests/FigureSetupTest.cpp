#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

using Texts = std::vector<std::string>;

const std::string DivisionByZeroMessage =
    std::string("An error has occurred\r\n") + vb::Description(vb::ErrDivisionByZero);

class FigureSetup : public DrawingPanel {
 protected:
  static constexpr platform::Color Marker = 0x0000ff;
  // A pixel that no figure of these tests reaches.
  void MarkDrawingWindow() { tegn->canvas.pset(0, 0, Marker); }
  bool DrawingWindowMarked() const { return tegn->canvas.pixel(0, 0) == Marker; }
  void MarkPanel() { panel->canvas.pset(3000, 105, Marker); }
  bool PanelMarked() const { return panel->canvas.pixel(200, 7) == Marker; }

  void ExpectIdle() {
    EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
    EXPECT_EQ(panel->Command17.caption(), "Autorun");
    EXPECT_NE(panel->cancelButton(), &panel->Command17);
    EXPECT_TRUE(panel->Command1.enabled());
  }
};

TEST_F(FigureSetup, ADrawingOwnsTheRunAndGivesThePanelBackItsIdleState) {
  MarkDrawingWindow();
  Draw();
  std::vector<RunStart> drawings = services.drawings();
  ASSERT_EQ(drawings.size(), 1u);
  EXPECT_EQ(drawings[0].drawingBusy, 1);
  EXPECT_EQ(drawings[0].autorunCaption, "Sto&p");
  EXPECT_TRUE(drawings[0].stopIsCancel);
  EXPECT_FALSE(drawings[0].drawEnabled);
  // Auto Clean cleaned the window before the figure.
  EXPECT_FALSE(DrawingWindowMarked());
  ExpectIdle();
  // Exit was the cancel button before the first set-up; no button is now.
  EXPECT_EQ(panel->cancelButton(), nullptr);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(FigureSetup, OnlyADrawingWithAutoCleanCleansTheDrawingWindow) {
  const struct {
    bool autoClean, preview, cleaned;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "auto clean " << c.autoClean << " preview " << c.preview);
    panel->chkAutoClean.setValue(c.autoClean ? 1 : 0);
    MarkDrawingWindow();
    bool isPreview = c.preview;
    panel->TegnFigur(isPreview);
    EXPECT_EQ(DrawingWindowMarked(), !c.cleaned);
    ExpectIdle();
  }
}

TEST_F(FigureSetup, TakesThePenFromTheListsAndTheCountBoxes) {
  Select(panel->lstPenMode, "Xor Pen", 7);
  Select(panel->lstPattern, "Horizontal Line", 2);
  Select(panel->lstPenstyle, "Line", 0);
  const struct {
    const char *penSize, *stepSize, *times;
    int width;
    Long step;
    float timesValue;
    const char* timesShown;
  } cases[] = {
      {"", "", "", 1, 100, 1.0f, ""},
      {"0", "250.5", "1,5", 1, 250, 1.5f, "1.5"},
      {"2.5", "1234567", "2", 2, 1234567, 2.0f, "2"},
      {"3.5", "1234567", "1,5,0", 4, 1234567, 1.5f, "1.5.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.penSize << " " << c.stepSize << " " << c.times);
    panel->txtPenSize.setText(c.penSize);
    panel->txtStepSize.setText(c.stepSize);
    panel->txtTimes.setText(c.times);
    Draw();
    EXPECT_EQ(tegn->canvas.drawMode(), 7);
    EXPECT_EQ(tegn->canvas.fillStyle(), 2);
    EXPECT_EQ(tegn->canvas.drawWidth(), c.width);
    EXPECT_EQ(Module1::PenSettings.PenStyle, 0);
    EXPECT_EQ(Module1::FigureParameters.StepSize, c.step);
    EXPECT_EQ(Module1::FigureParameters.Times, c.timesValue);
    EXPECT_EQ(panel->txtTimes.text(), c.timesShown);
    EXPECT_TRUE(services.messages.empty());
  }
}

TEST_F(FigureSetup, APenWidthTheWindowRefusesEndsTheSetUpWithItsMessage) {
  for (const char* penSize : {"-1", "0.4"}) {
    SCOPED_TRACE(penSize);
    services.messages.clear();
    panel->txtPenSize.setText(penSize);
    Draw();
    EXPECT_TRUE(services.drawings().empty());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].prompt.rfind("An error has occurred\r\n", 0), 0u);
    ExpectIdle();
  }
}

TEST_F(FigureSetup, APlusInRotationXBecomesHalfATurnOfFrequencyX) {
  const struct {
    char separator;
    const char *frequency, *rotationAfter;
  } cases[] = {
      {'.', "3", "0.5/3"},   {'.', "2,5", "0.5/2"}, {',', "2.5", "0.5/2,5"},
      {'.', "", "+"},        {'.', "0", "+"},       {'.', "/3", "+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frequency << " with '" << c.separator << "'");
    vb::SetDecimalSeparator(c.separator);
    panel->txtFrequencyX.setText(c.frequency);
    panel->txtRotationX.setText("+");
    Draw();
    EXPECT_EQ(panel->txtRotationX.text(), c.rotationAfter);
    EXPECT_TRUE(services.messages.empty());
  }
}

TEST_F(FigureSetup, ThePreviewOfTheRotationXRewriteIsNestedAndDrawsFirst) {
  panel->txtRotationX.setText("+");
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  services.watched = &panel->txtRotationX;
  Draw();
  ASSERT_EQ(services.runs.size(), 2u);
  // The nested preview sees the new text and draws in full before the
  // owner's figure; the owner has not yet turned Autorun into Stop.
  EXPECT_TRUE(services.runs[0].preview);
  EXPECT_EQ(services.runs[0].watched, "0.5/3");
  EXPECT_EQ(services.runs[0].drawingBusy, 1);
  EXPECT_EQ(services.runs[0].autorunCaption, "Autorun");
  EXPECT_FALSE(services.runs[1].preview);
  EXPECT_EQ(services.runs[1].autorunCaption, "Sto&p");
  ExpectIdle();
}

TEST_F(FigureSetup, AFailingDrawingIsReportedAndLeavesTheRunIdle) {
  panel->txtRotationX.setText("0.25");
  panel->txtAmplitudeX.setText("1/0");
  Module1::DrawingRunState.AutorunMode = 3;
  Draw();
  EXPECT_TRUE(services.runs.empty());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].prompt, DivisionByZeroMessage);
  EXPECT_EQ(services.messages[0].buttons, platform::OkOnly);
  EXPECT_EQ(services.messages[0].title, "");
  EXPECT_EQ(panel->txtRotationX.text(), "0.25");
  EXPECT_EQ(Module1::DrawingRunState.AutorunMode, 0);
  ExpectIdle();
}

TEST_F(FigureSetup, AFailingPreviewIsSilentAndKeepsThePreviousPreview) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  panel->txtAmplitudeX.setText("1/0");
  MarkPanel();
  panel->txtOffsetY.setText("0.1");
  EXPECT_TRUE(services.runs.empty());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(PanelMarked());
  ExpectIdle();
}

TEST_F(FigureSetup, AFailureWritesThePlusBackOnceWithoutAChainOfPreviews) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  panel->txtAmplitudeX.setText("1/0");
  Texts& rotation = RecordWrites(panel->txtRotationX);

  // Typed while the preview is on: the preview's set-up expands the "+",
  // fails, and puts the "+" back; the preview that the write-back runs is
  // nested and neither expands nor writes again.
  panel->txtRotationX.setText("+");
  EXPECT_EQ(rotation, (Texts{"+", "0.5/3", "+"}));
  EXPECT_TRUE(services.messages.empty());
  ExpectIdle();

  // The same failure in a drawing: one message, the box shows "+" again.
  rotation.clear();
  Draw();
  EXPECT_EQ(rotation, (Texts{"0.5/3", "+"}));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].prompt, DivisionByZeroMessage);
  EXPECT_EQ(panel->txtRotationX.text(), "+");
  ExpectIdle();
}

TEST_F(FigureSetup, ANestedSetUpRewritesTheRecordsAndLeavesTheRunToItsOwner) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  bool checked = false;
  services.atRunStart = [&](const RunStart& r) {
    if (r.preview) return;
    panel->txtPower1X.setText("2");
    // Typed during the figure: the records follow, nothing is drawn, and
    // the owner keeps the busy flag, Stop and the disabled Draw button.
    EXPECT_EQ(Module1::FigureParameters.Power1X, 2.0f);
    EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 1);
    EXPECT_EQ(panel->Command17.caption(), "Sto&p");
    EXPECT_EQ(panel->cancelButton(), &panel->Command17);
    EXPECT_FALSE(panel->Command1.enabled());
    // A nested preview that fails is silent and leaves the run alone.
    panel->txtAmplitudeY.setText("1/0");
    EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 1);
    EXPECT_EQ(panel->Command17.caption(), "Sto&p");
    checked = true;
  };
  Draw();
  EXPECT_TRUE(checked);
  EXPECT_EQ(services.previews(), 0);
  EXPECT_EQ(services.drawings().size(), 1u);
  EXPECT_TRUE(services.messages.empty());
  ExpectIdle();
}

TEST_F(FigureSetup, ANestedFailureDuringAutorunDoesNotEndTheSeries) {
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  Integer modeAfterNestedFailure = -1;
  services.atRunStart = [&](const RunStart& r) {
    if (r.preview || services.drawings().size() != 1) return;
    panel->txtAmplitudeY.setText("1/0");
    panel->txtAmplitudeX.setText("1");
    panel->txtFrequencyX.setText("3");  // the refresh now asks for a preview
    modeAfterNestedFailure = Module1::DrawingRunState.AutorunMode;
  };
  panel->Command17.click();
  EXPECT_EQ(modeAfterNestedFailure, 6);
  // The next figure's own set-up fails on Amplitude Y and ends the series.
  EXPECT_EQ(services.drawings().size(), 1u);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].prompt, DivisionByZeroMessage);
  EXPECT_EQ(Module1::DrawingRunState.AutorunMode, 0);
  ExpectIdle();
}

TEST_F(FigureSetup, AStopDuringTheRotationXRewriteLetsTheFigureBeDrawnInFull) {
  // The Stop arrives in the Change handler's yield, before the first pass:
  // the pass clears StopRequest, so the figure is drawn, and AutorunMode 0
  // starts no further figure although the series was on.
  panel->txtRotationX.setText("+");
  services.watched = &panel->txtRotationX;
  Module1::DrawingRunState.AutorunMode = 3;
  bool pressed = false;
  services.atIdleYield = [&] {
    if (pressed || Module1::DrawingRunState.DrawingBusy == 0) return;
    pressed = true;
    panel->Command17.click();
  };
  Draw();
  EXPECT_TRUE(pressed);
  std::vector<RunStart> drawings = services.drawings();
  ASSERT_EQ(drawings.size(), 1u);
  EXPECT_EQ(drawings[0].stopRequest, 0);
  EXPECT_EQ(drawings[0].watched, "0.5/3");
  EXPECT_EQ(Module1::DrawingRunState.AutorunMode, 0);
  ExpectIdle();
}

}  // namespace
}  // namespace drawtest
