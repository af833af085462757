#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawingPanelFixture.h"

namespace drawtest {
namespace {

class Autorun : public DrawingPanel {
 protected:
  // Presses Stop at the start of the n-th drawing.
  void StopAtDrawing(std::size_t n) {
    services.atRunStart = [this, n](const RunStart&) {
      if (services.drawings().size() == n) panel->Command17.click();
    };
  }
};

TEST_F(Autorun, EmptiesTheFourBoxesThenSetsTheModeAndAutoCleanThenDraws) {
  panel->txtAmplitudeX.setText("5");
  panel->txtFrequencyX.setText("3");
  panel->txtAmplitudeY.setText("2");
  panel->txtFrequencyY.setText("4");
  panel->chkAutoClean.setValue(0);
  std::vector<std::string> steps;
  auto note = [&](const std::string& what) {
    steps.push_back(what + " mode " + std::to_string(Module1::DrawingRunState.AutorunMode) +
                    " clean " + std::to_string(int(Module1::DrawingRunState.AutoClean)));
  };
  for (auto* box : {&panel->txtAmplitudeX, &panel->txtFrequencyX, &panel->txtAmplitudeY,
                    &panel->txtFrequencyY}) {
    auto handler = box->onChange;
    box->onChange = [&, box, handler] {
      note(box->name() + "='" + box->text() + "'");
      handler();
    };
  }
  auto autoClean = panel->chkAutoClean.onClick;
  panel->chkAutoClean.onClick = [&] {
    autoClean();
    note("chkAutoClean");
  };
  services.atRunStart = [&](const RunStart& r) {
    note(r.preview ? "preview" : "drawing");
    if (services.drawings().size() == 1) panel->Command17.click();
  };

  panel->Command17.click();

  EXPECT_EQ(steps, (std::vector<std::string>{
                       "txtAmplitudeX='' mode 0 clean 0", "txtFrequencyX='' mode 0 clean 0",
                       "txtAmplitudeY='' mode 0 clean 0", "txtFrequencyY='' mode 0 clean 0",
                       "chkAutoClean mode 6 clean 1", "drawing mode 6 clean 1"}));
  EXPECT_FALSE(panel->Command3.enabled());
}

TEST_F(Autorun, RepeatsRandomFiguresUntilStop) {
  panel->txtAmplitudeX.setText("5");
  StopAtDrawing(4);
  panel->Command17.click();

  std::vector<RunStart> drawings = services.drawings();
  ASSERT_EQ(drawings.size(), 4u);
  for (const RunStart& d : drawings) {
    EXPECT_EQ(d.stopRequest, 0);
    EXPECT_EQ(d.drawingBusy, 1);
    EXPECT_EQ(d.autorunCaption, "Sto&p");
    EXPECT_TRUE(d.stopIsCancel);
    EXPECT_FALSE(d.drawEnabled);
    // A new random figure every time: the typed amplitude is gone.
    EXPECT_GE(d.figure.AmplitudeX, -1.0);
    EXPECT_LT(d.figure.AmplitudeX, 1.0);
    EXPECT_EQ(d.figure.AmplitudeY, d.figure.AmplitudeX);
    double coef = d.figure.FrequencyCoefX;
    EXPECT_TRUE(std::fmod(coef, 10.0) == 0 || std::fabs(coef) == 0.003f) << coef;
  }
  EXPECT_NE(drawings[0].figure.AmplitudeX, drawings[1].figure.AmplitudeX);

  // Idle again; the boxes stay empty and Auto Clean stays on.
  EXPECT_EQ(Module1::DrawingRunState.AutorunMode, 0);
  EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
  EXPECT_EQ(panel->Command17.caption(), "Autorun");
  EXPECT_EQ(panel->cancelButton(), nullptr);
  EXPECT_TRUE(panel->Command1.enabled());
  EXPECT_EQ(panel->txtAmplitudeX.text(), "");
  EXPECT_EQ(panel->txtFrequencyY.text(), "");
  EXPECT_EQ(panel->chkAutoClean.value(), 1);
}

TEST_F(Autorun, KeepsAModeOfOneOrMoreAndTurnsTheRestIntoSix) {
  const struct {
    Integer before, during;
  } cases[] = {{0, 6}, {-3, 6}, {1, 1}, {3, 3}, {6, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    services.runs.clear();
    Module1::DrawingRunState.AutorunMode = c.before;
    StopAtDrawing(1);
    panel->Command17.click();
    ASSERT_EQ(services.drawings().size(), 1u);
    EXPECT_EQ(services.drawings()[0].autorunMode, c.during);
    EXPECT_EQ(Module1::DrawingRunState.AutorunMode, 0);
  }
}

TEST_F(Autorun, StopEndsTheFigureInProgressAtTheNextPoll) {
  // Step size 100: 629 polls in a whole figure.
  panel->txtStepSize.setText("100");
  int yieldsAfterStop = -1;
  services.atRunStart = [&](const RunStart&) {
    panel->Command17.click();
    yieldsAfterStop = services.yields;
  };
  Draw();
  ASSERT_EQ(services.drawings().size(), 1u);
  // Only the engine's closing yield follows the stopped poll.
  EXPECT_EQ(services.yields - yieldsAfterStop, 1);
  EXPECT_EQ(Module1::DrawingRunState.AutorunMode, 0);
  EXPECT_EQ(Module1::DrawingRunState.StopRequest, 0);
}

TEST_F(Autorun, AFailingFigureEndsTheSeriesAndTheNextDrawMakesOneFigure) {
  // A fraction with a zero denominator typed during the second figure: the
  // series goes on until the next figure's set-up reads it and fails.
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  services.atRunStart = [this](const RunStart& r) {
    if (!r.preview && services.drawings().size() == 2) panel->txtCycloX.setText("1/0");
  };
  panel->Command17.click();
  EXPECT_EQ(services.drawings().size(), 2u);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].prompt,
            std::string("An error has occurred\r\n") + vb::Description(vb::ErrDivisionByZero));
  EXPECT_EQ(Module1::DrawingRunState.AutorunMode, 0);
  EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);

  services.atRunStart = nullptr;
  panel->txtCycloX.setText("");
  services.runs.clear();
  Draw();
  EXPECT_EQ(services.drawings().size(), 1u);
}

TEST_F(Autorun, APreviewAskedForDuringTheSeriesMakesOnePassAndTheSeriesGoesOn) {
  services.atRunStart = [this](const RunStart& r) {
    if (r.preview) return;
    if (services.drawings().size() == 2) {
      // As OK of the Colors dialog does.
      bool isPreview = true;
      panel->TegnFigur(isPreview);
    }
    if (services.drawings().size() == 3) panel->Command17.click();
  };
  panel->Command17.click();
  EXPECT_EQ(services.drawings().size(), 3u);
  EXPECT_EQ(services.previews(), 0);
}

TEST_F(Autorun, WithASweepTextElsewhereTheFirstValueRepeatsUntilStop) {
  // Autorun empties only the first four boxes, so the sweep in Cyclo X
  // stands; its first value is drawn as random figures until Stop, after
  // which the sweep ends and the box gets its text back.
  panel->txtCycloX.setText("2<1<4");
  services.watched = &panel->txtCycloX;
  StopAtDrawing(3);
  panel->Command17.click();
  EXPECT_EQ(services.drawnTexts(), (std::vector<std::string>{" 2", " 2", " 2"}));
  EXPECT_EQ(panel->txtCycloX.text(), "2<1<4");
  EXPECT_FALSE(panel->stands);
  EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
}

}  // namespace
}  // namespace drawtest
