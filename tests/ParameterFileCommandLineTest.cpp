/*
 * Checks which command-line texts lead to a parameter file being loaded and drawn, first by
 * calling OpenCommandLineParameterFile directly and finally through Main. The record of runs kept
 * by the services shows whether a drawing or a preview took place.
 */
#include <string>
#include <vector>

#include "ParameterFileFixture.h"
#include "app/CommandLine.h"

using namespace Module1;
using parfiletest::ParameterFilePanel;
using parfiletest::SampleLines;

namespace {

class CommandLine : public ParameterFilePanel {
 protected:
  void SetUp() override {
    ParameterFilePanel::SetUp();
    // A few points per drawing keep the tests quick.
    panel->txtStepSize.setText("20000");
    // Changing a box can start a preview, so the record is emptied after the step size is set.
    svc.runs.clear();
  }
};

TEST_F(CommandLine, AParFileIsLoadedAndDrawnOnce) {
  for (const char* name : {"figure.par", "my figure.par"}) {
    SCOPED_TRACE(name);
    // A new process for each name keeps the first drawing out of the second count.
    StartProcess();
    WriteLines(name, SampleLines());
    OpenCommandLineParameterFile(PathOf(name));
    EXPECT_EQ(FilesAndTools.ParameterFileName, PathOf(name));
    EXPECT_EQ(panel->txtAmplitudeX.text(), "2");
    EXPECT_EQ(TwistSettings.TwistYFac5, 10.0f);
    EXPECT_EQ(svc.drawings(), 1);
    // The live preview was on, so the loaded boxes previewed one by one.
    EXPECT_GT(svc.previews(), 1);
  }
}

TEST_F(CommandLine, OnlyATextEndingExactlyInDotParIsTaken) {
  WriteLines("figure.par", SampleLines());
  WriteLines("figure.PAR", SampleLines());
  WriteLines("figure.par ", SampleLines());
  // The last four characters must be ".par" in lower case, so a trailing blank, quote or line
  // break rules a text out. Three of the texts are too short to hold it.
  const std::vector<std::string> ignored = {
      "", "par", ".pa", PathOf("figure.PAR"), PathOf("figure.par "),
      "\"" + PathOf("figure.par") + "\"", PathOf("figure.par") + "\n"};
  for (const std::string& line : ignored) {
    SCOPED_TRACE("'" + line + "'");
    OpenCommandLineParameterFile(line);
    EXPECT_EQ(FilesAndTools.ParameterFileName, "");
    EXPECT_EQ(panel->txtAmplitudeX.text(), "");
    EXPECT_TRUE(svc.runs.empty());
  }
}

TEST_F(CommandLine, AMissingFileStillDrawsThePanelAsTheStartLeftIt) {
  panel->txtAmplitudeX.setText("1");
  panel->txtFrequencyX.setText("3");
  svc.runs.clear();
  OpenCommandLineParameterFile(PathOf("gone.par"));
  EXPECT_EQ(FilesAndTools.ParameterFileName, PathOf("gone.par"));
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1");
  // Exactly one run took place, and false marks it as a drawing and not a preview.
  EXPECT_EQ(svc.runs, std::vector<bool>{false});
}

TEST_F(CommandLine, TheProgramsStartEndsWithTheCommandLineStep) {
  WriteLines("figure.par", SampleLines());
  // Main makes windows of its own; the fixture's stay out of its way.
  Module1::Main(PathOf("figure.par"));
  FrmIndstil* started = Module1::frmIndstil;
  FrmTegn* drawing = Module1::frmTegn;
  EXPECT_NE(started, panel.get());
  EXPECT_EQ(started->txtAmplitudeX.text(), "2");
  EXPECT_TRUE(started->visible());
  EXPECT_EQ(svc.drawings(), 1);
  // The globals go back to the fixture's windows before the new ones are deleted, so they are not
  // left pointing at freed objects.
  Module1::frmIndstil = panel.get();
  Module1::frmTegn = tegn.get();
  delete started;
  delete drawing;
}

}  // namespace
