/*
 * Checks how the panel writes a figure to a parameter file and reads one back, down to single
 * lines, line ends and file lengths. The saving tests set the panel and the global records by
 * hand, save, and compare the bytes with the sample lines; the loading tests write such lines,
 * often with one changed or the tail cut off, load them and look at the boxes, lists, records and
 * canvas. Two tables tie line numbers to controls, so both directions share one mapping. The
 * records are global and the windows last for a whole test, so cases that need a clean start call
 * Restart first. Answers for dialogs and message boxes must be queued before the load or click
 * that uses them.
 */
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ParameterFileFixture.h"
#include "panel/DefaultsFile.h"

using namespace Module1;
using parfiletest::ParameterFilePanel;
using parfiletest::SampleLines;

namespace {

constexpr platform::Color Teal = 0x808000, Red = 0x0000ff;

// A line number, counted from 1, with a pointer to member instead of a pointer to a box, so that
// the table stays valid when a restart replaces the panel.
struct BoxLine {
  int line;
  platform::TextBox FrmIndstil::*box;
};

// The file's text lines and the boxes they belong to.
const std::vector<BoxLine>& TextLines() {
  using P = FrmIndstil;
  static const std::vector<BoxLine> lines = {
      {1, &P::txtAmplitudeX},    {2, &P::txtFrequencyX},    {3, &P::txtAmplitudeY},
      {4, &P::txtFrequencyY},    {5, &P::txtPower1X},       {6, &P::txtPower2X},
      {7, &P::txtPower1Y},       {8, &P::txtPower2Y},       {9, &P::txtRotationX},
      {10, &P::txtStretchX},     {11, &P::txtRotationY},    {12, &P::txtStretchY},
      {15, &P::txtRadiusX},      {16, &P::txtRadiusY},      {17, &P::txtOffsetX},
      {18, &P::txtOffsetY},      {19, &P::txtPenSize},      {20, &P::txtStepSize},
      {21, &P::txtTimes},        {22, &P::txtSpiralFixedX}, {23, &P::txtSpiralFixedY},
      {24, &P::txtSpiralMoveX},  {25, &P::txtSpiralMoveY},  {26, &P::txtPenStyleValue},
      {46, &P::txtCycloX},       {47, &P::txtCycloY},       {48, &P::txtCycloPowerX},
      {49, &P::txtCycloPowerY},  {50, &P::txtCombineX},     {51, &P::txtCombineY},
  };
  return lines;
}

// The same pairing for check boxes. They are kept apart from the text boxes because their lines
// are compared as whole numbers, not as text.
struct SwitchLine {
  int line;
  platform::CheckBox FrmIndstil::*box;
};

const std::vector<SwitchLine>& SwitchLines() {
  using P = FrmIndstil;
  static const std::vector<SwitchLine> lines = {
      {52, &P::chkAltPower}, {53, &P::chkAltSpiral}, {54, &P::chkCentreMirror},
      {55, &P::chkXMirror},  {56, &P::chkYMirror},   {57, &P::chkRibbon},
      {58, &P::chkSqueeze},  {59, &P::chkRotate},    {60, &P::chkPropeller},
      {61, &P::chkFlower},
  };
  return lines;
}

// Ends every line with CR LF, the last one too, so a saved file must also finish with a line break
// to compare equal.
std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  return bytes;
}

// Makes a shorter file by cutting the sample after n lines. An n above 74 would add empty lines
// instead.
std::vector<std::string> FirstLines(std::size_t n) {
  auto lines = SampleLines();
  lines.resize(n);
  return lines;
}

std::vector<std::string> SampleWith(int line, const std::string& text) {
  auto lines = SampleLines();
  lines[static_cast<std::size_t>(line - 1)] = text;
  return lines;
}

// Holds the sample figure in two matching forms, one that sets it and one that expects it. A value
// changed in SampleLines must be changed in both, because the colours, lists and twist factors are
// written out here as numbers.
class ParameterFile : public ParameterFilePanel {
 protected:
  // Every preview colours points and so rewrites CurrentColor; with the
  // preview off the colour stays as the file left it.
  void SetUp() override {
    // The radius is set after the base SetUp, which starts the process and puts the records at
    // their start. Restart has to repeat it for the same reason.
    ParameterFilePanel::SetUp();
    PreviewSettings.PreviewRadius = 0;
  }
  // Gives new windows and fresh records in the middle of a test. Pointers to controls taken from
  // the old panel must not be used afterwards; the files in the test's folder stay, which the
  // round trip relies on.
  void Restart() {
    StartProcess();
    PreviewSettings.PreviewRadius = 0;
  }

  // The figure of SampleLines, set by hand on the panel and in the records.
  void SetSampleState() {
    const auto sample = SampleLines();
    for (const BoxLine& b : TextLines()) (panel.get()->*b.box).setText(sample[b.line - 1]);
    panel->lstPenMode.setListIndex(7);
    panel->lstPenstyle.setListIndex(12);
    panel->lstPattern.setListIndex(3);
    tegn->canvas.setFillColor(255);
    DrawingColors.CurrentColor = 65535;
    DrawingColors.BackgroundColor = 8421376;
    ColorSettings.Red = {2.5f, 100, 200, 4, 10};
    ColorSettings.Green = {-1.5f, 20, 220, 17, 0};
    ColorSettings.Blue = {0.0f, 0, 255, 87, 5};
    ColorSettings.ColorMirrorX = vb::True;
    ColorSettings.ColorMirrorY = vb::False;
    ColorSettings.ColorSwapXY = vb::True;
    for (const SwitchLine& s : SwitchLines())
      (panel.get()->*s.box).setValue(std::stoi(sample[s.line - 1]));
    TwistSettings = {7, 0.5f, -0.25f, 3, 0.75f, 5, 7, 9, 4, 1.25f, 6, 8, 10};
  }

  // Uses EXPECT throughout, so one run reports every line that went wrong. The sample differs from
  // what the panel's load leaves, so a skipped line fails here.
  void ExpectSampleState() {
    const auto sample = SampleLines();
    for (const BoxLine& b : TextLines())
      EXPECT_EQ((panel.get()->*b.box).text(), sample[b.line - 1]) << "line " << b.line;
    for (const SwitchLine& s : SwitchLines())
      EXPECT_EQ((panel.get()->*s.box).value(), std::stoi(sample[s.line - 1])) << "line " << s.line;
    EXPECT_EQ(panel->lstPenMode.listIndex(), 7);
    EXPECT_EQ(panel->lstPenstyle.listIndex(), 12);
    EXPECT_EQ(panel->lstPattern.listIndex(), 3);
    EXPECT_EQ(tegn->canvas.fillColor(), 255u);
    EXPECT_EQ(DrawingColors.CurrentColor, 65535);
    EXPECT_EQ(DrawingColors.BackgroundColor, 8421376);
    // The record and the canvas are checked separately, since a load has to pass the background on
    // to the drawing window as well as store it.
    EXPECT_EQ(tegn->canvas.backColor(), Teal);

    const ColorSettingsRecord& C = ColorSettings;
    auto expectChannel = [](const ColorChannelSettings& c, ColorChannelSettings want,
                            const char* name) {
      EXPECT_EQ(c.Contrast, want.Contrast) << name;
      EXPECT_EQ(c.Minimum, want.Minimum) << name;
      EXPECT_EQ(c.Maximum, want.Maximum) << name;
      EXPECT_EQ(c.Effect, want.Effect) << name;
      EXPECT_EQ(c.Randomize, want.Randomize) << name;
    };
    expectChannel(C.Red, {2.5f, 100, 200, 4, 10}, "red");
    expectChannel(C.Green, {-1.5f, 20, 220, 17, 0}, "green");
    expectChannel(C.Blue, {0.0f, 0, 255, 87, 5}, "blue");
    EXPECT_EQ(C.ColorMirrorX, vb::True);
    EXPECT_EQ(C.ColorMirrorY, vb::False);
    EXPECT_EQ(C.ColorSwapXY, vb::True);

    const TwistSettingsRecord& T = TwistSettings;
    EXPECT_EQ(T.TwistEffect, 7);
    EXPECT_EQ(T.TwistCentreX, 0.5f);
    EXPECT_EQ(T.TwistCentreY, -0.25f);
    // Collected by axis so that a swap of X and Y, easy to make with alternating lines, shows with
    // the number of the factor.
    const float xs[] = {T.TwistXFac1, T.TwistXFac2, T.TwistXFac3, T.TwistXFac4, T.TwistXFac5};
    const float ys[] = {T.TwistYFac1, T.TwistYFac2, T.TwistYFac3, T.TwistYFac4, T.TwistYFac5};
    const float wantX[] = {3, 0.75f, 5, 7, 9}, wantY[] = {4, 1.25f, 6, 8, 10};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(xs[i], wantX[i]) << "X factor " << i + 1;
      EXPECT_EQ(ys[i], wantY[i]) << "Y factor " << i + 1;
    }
  }
};

// --- Writing ------------------------------------------------------------------

TEST_F(ParameterFile, WritesEveryLineInItsFormWithPointsInACommaLocale) {
  SetSampleState();
  // A step key in a comma locale leaves a decimal comma in a box.
  vb::SetDecimalSeparator(',');
  // Only these two boxes get a comma; the others still hold points. The file must say 1.5 and 0.2
  // all the same, because a comma in a file ends a field on reading and would shift everything
  // after it.
  panel->txtAmplitudeY.setText("1,5");
  panel->txtCycloX.setText("0,2");

  SaveFile(PathOf("fig.par"));

  EXPECT_EQ(ReadFile("fig.par"), Joined(SampleLines()));
  EXPECT_EQ(panel->txtAmplitudeY.text(), "1,5") << "the box keeps its own text";
}

TEST_F(ParameterFile, MinimumLinesCarryTheirFlagInTheSign) {
  struct Case {
    Integer minimum;
    Integer flag;
    const char* line;
  };
  // A set flag takes 256 off the minimum, so the sign tells the flag even for a minimum of 0: 0 -
  // 256 = -256. The last case has a flag of 1 instead of vb::True and shows that any nonzero flag
  // counts as set: 1 - 256 = -255.
  const Case cases[] = {{100, vb::True, "-156"}, {0, vb::True, "-256"}, {0, vb::False, "0"},
                        {255, vb::False, "255"}, {1, 1, "-255"}};
  for (const Case& c : cases) {
    ColorSettings.Green.Minimum = c.minimum;
    ColorSettings.ColorMirrorY = c.flag;
    SaveFile(PathOf("m.par"));
    std::vector<std::string> lines;
    std::istringstream in(ReadFile("m.par"));
    // getline splits at the line feed and leaves the carriage return, which is why the expected
    // text below ends in one.
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 74u);
    EXPECT_EQ(lines[33], std::string(c.line) + "\r") << c.minimum << " flag " << c.flag;
  }
}

TEST_F(ParameterFile, ReplacesAnExistingFileWholly) {
  // Far longer than 74 lines take, so a save that wrote over the start without cutting the rest
  // would leave x's at the end.
  WriteFile("fig.par", std::string(5000, 'x'));
  SetSampleState();
  SaveFile(PathOf("fig.par"));
  EXPECT_EQ(ReadFile("fig.par"), Joined(SampleLines()));
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"fig.par"}) << "no temporary file stays";
}

// The save must fail with this error number and leave nothing behind in the folder. An exception
// of another type is not caught here and fails the test as well.
TEST_F(ParameterFile, AFolderThatDoesNotExistIsAPathNotFound) {
  try {
    SaveFile(PathOf("missing/fig.par"));
    FAIL() << "no failure";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::ErrPathNotFound);
  }
  EXPECT_TRUE(FolderNames().empty());
}

// --- Reading ------------------------------------------------------------------

TEST_F(ParameterFile, ReadsEveryLineIntoThePanelAndTheRecords) {
  WriteLines("fig.par", SampleLines());
  LoadFile(PathOf("fig.par"));
  ExpectSampleState();
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(ParameterFile, RoundTripsThroughAFreshProcess) {
  SetSampleState();
  SaveFile(PathOf("fig.par"));
  // Without the restart the values set by hand would still be there, and the check would pass even
  // if the load did nothing.
  Restart();
  LoadFile(PathOf("fig.par"));
  ExpectSampleState();
}

TEST_F(ParameterFile, ReadsLinesEndedByLineFeedsAlone) {
  std::string bytes;
  for (const auto& l : SampleLines()) bytes += l + "\n";
  WriteFile("unix.par", bytes);
  LoadFile(PathOf("unix.par"));
  ExpectSampleState();
}

TEST_F(ParameterFile, MinimumRuleTakesTheFlagFromTheSign) {
  struct Case {
    const char* line29;
    Integer minimum;  // 255 from the load where the value does not fit
    Integer flag;
  };
  // A negative number gets 256 added and sets the flag: -156 + 256 = 100. The flag comes from the
  // sign alone, so it is still taken when the number does not fit an Integer: -70000 sets it while
  // the minimum stays at 255.
  const Case cases[] = {
      {"-156", 100, vb::True},  {"-256", 0, vb::True},   {"0", 0, vb::False},
      {"300", 300, vb::False},  // no range check
      {"-0.5", 256, vb::True},  // 255.5 rounds to even
      {"40000", 255, vb::False}, {"-70000", 255, vb::True},
  };
  for (const Case& c : cases) {
    // The minimum starts at 255 and the flag at the opposite of what is expected, so each case
    // shows whether the load wrote the flag and left an oversized minimum alone.
    ColorSettings.Red.Minimum = 255;
    ColorSettings.ColorMirrorX = c.flag == vb::True ? vb::False : vb::True;
    WriteLines("fig.par", SampleWith(29, c.line29));
    LoadFile(PathOf("fig.par"));
    EXPECT_EQ(ColorSettings.Red.Minimum, c.minimum) << c.line29;
    EXPECT_EQ(ColorSettings.ColorMirrorX, c.flag) << c.line29;
    EXPECT_EQ(ColorSettings.Red.Maximum, 200) << c.line29 << ": the next line is read";
  }
}

TEST_F(ParameterFile, FourteenLineFileEmptiesTheBoxesItDoesNotHold) {
  const std::vector<platform::TextBox*> emptied = {
      &panel->txtRadiusX,     &panel->txtRadiusY,      &panel->txtOffsetX,
      &panel->txtOffsetY,     &panel->txtPenSize,      &panel->txtStepSize,
      &panel->txtTimes,       &panel->txtSpiralFixedX, &panel->txtSpiralFixedY,
      &panel->txtSpiralMoveX, &panel->txtSpiralMoveY,  &panel->txtCycloX,
      &panel->txtCycloY,      &panel->txtCycloPowerX,  &panel->txtCycloPowerY,
      &panel->txtCombineX,    &panel->txtCombineY,     &panel->txtPenStyleValue};
  // A marker that is not empty, so that an empty box afterwards can only come from the load.
  for (auto* box : emptied) box->setText("9");
  panel->lstPenMode.setListIndex(3);
  panel->lstPenstyle.setListIndex(6);
  panel->lstPattern.setListIndex(2);
  tegn->canvas.setFillColor(77);
  panel->chkFlower.setValue(1);
  TwistSettings.TwistEffect = 3;

  WriteLines("old.par", FirstLines(14));
  LoadFile(PathOf("old.par"));

  EXPECT_EQ(panel->txtAmplitudeX.text(), "2");
  EXPECT_EQ(panel->txtStretchY.text(), "2");
  EXPECT_EQ(DrawingColors.CurrentColor, 65535);
  EXPECT_EQ(DrawingColors.BackgroundColor, 8421376);
  for (auto* box : emptied) EXPECT_EQ(box->text(), "") << box->name();
  EXPECT_EQ(panel->lstPenMode.listIndex(), 3);
  EXPECT_EQ(panel->lstPenstyle.listIndex(), 6);
  EXPECT_EQ(panel->lstPattern.listIndex(), 2);
  EXPECT_EQ(tegn->canvas.fillColor(), 77u);
  EXPECT_EQ(ColorSettings.Red.Maximum, 255);
  EXPECT_EQ(panel->chkFlower.value(), 1);
  EXPECT_EQ(TwistSettings.TwistEffect, 3);
}

TEST_F(ParameterFile, TwentyTwoLineFileIgnoresItsLastLineAndResetsThePen) {
  for (auto* box : {&panel->txtTimes, &panel->txtSpiralFixedX, &panel->txtSpiralFixedY,
                    &panel->txtSpiralMoveX, &panel->txtSpiralMoveY, &panel->txtPenStyleValue,
                    &panel->txtCycloX, &panel->txtCombineY})
    box->setText("9");
  panel->lstPenMode.setListIndex(3);
  panel->lstPenstyle.setListIndex(12);
  panel->lstPattern.setListIndex(2);
  tegn->canvas.setFillColor(77);
  panel->chkFlower.setValue(1);
  TwistSettings.TwistEffect = 3;

  auto lines = FirstLines(22);
  // Differs from the sample's 1, and the box must still end up empty, so neither value may reach
  // it.
  lines[21] = "4";  // would be Spiral fixed X
  WriteLines("old.par", lines);
  LoadFile(PathOf("old.par"));

  EXPECT_EQ(panel->txtAmplitudeX.text(), "2");
  EXPECT_EQ(panel->txtOffsetY.text(), "-100");
  EXPECT_EQ(panel->txtTimes.text(), "1");
  for (auto* box : {&panel->txtSpiralFixedX, &panel->txtSpiralFixedY, &panel->txtSpiralMoveX,
                    &panel->txtSpiralMoveY, &panel->txtPenStyleValue})
    EXPECT_EQ(box->text(), "") << box->name();
  // Unlike the 14-line file, this length selects a pen mode and a pen style itself, in place of
  // the entries 3 and 12 chosen above.
  EXPECT_EQ(panel->lstPenMode.text(), "Copy Pen");
  EXPECT_EQ(panel->lstPenstyle.text(), "Dot");
  EXPECT_FALSE(panel->cmdInk.enabled()) << "the Dot selection ran the pen-style Click";
  EXPECT_EQ(panel->lstPattern.listIndex(), 2);
  EXPECT_EQ(tegn->canvas.fillColor(), 77u);
  // Another difference from the 14-line file: the cyclo and combine boxes keep their text here
  // instead of being emptied.
  EXPECT_EQ(panel->txtCycloX.text(), "9");
  EXPECT_EQ(panel->txtCombineY.text(), "9");
  EXPECT_EQ(ColorSettings.Red.Maximum, 255);
  EXPECT_EQ(panel->chkFlower.value(), 1);
  EXPECT_EQ(TwistSettings.TwistEffect, 3);
}

TEST_F(ParameterFile, LaterShortFilesStopAfterTheirLastLine) {
  struct Case {
    std::size_t lines;
    // The checks receive the windows as arguments because every case restarts and gets new ones.
    std::function<void(FrmIndstil&, FrmTegn&)> expectLastApplied;
    std::function<void(FrmIndstil&, FrmTegn&)> expectNextUntouched;
  };
  // One case for each length at which reading may stop: 28, 43, 45, 58 and 61 lines. Each checks
  // that the last line held was applied and that the setting after it still has its value from the
  // panel's load.
  const Case cases[] = {
      {28, [](FrmIndstil& p, FrmTegn&) { EXPECT_EQ(p.lstPenstyle.listIndex(), 12); },
       [](FrmIndstil&, FrmTegn&) {
         EXPECT_EQ(ColorSettings.Red.Minimum, 255);
         EXPECT_EQ(ColorSettings.ColorMirrorX, 0);
       }},
      {43, [](FrmIndstil&, FrmTegn&) { EXPECT_EQ(ColorSettings.Blue.Effect, 87); },
       [](FrmIndstil& p, FrmTegn&) { EXPECT_EQ(p.lstPattern.listIndex(), 0); }},
      {45, [](FrmIndstil&, FrmTegn& t) { EXPECT_EQ(t.canvas.fillColor(), 255u); },
       [](FrmIndstil& p, FrmTegn&) { EXPECT_EQ(p.txtCycloX.text(), ""); }},
      {58, [](FrmIndstil& p, FrmTegn&) { EXPECT_EQ(p.chkSqueeze.value(), 1); },
       [](FrmIndstil& p, FrmTegn&) { EXPECT_EQ(p.chkRotate.value(), 0); }},
      {61, [](FrmIndstil& p, FrmTegn&) { EXPECT_EQ(p.chkFlower.value(), 1); },
       [](FrmIndstil&, FrmTegn&) { EXPECT_EQ(TwistSettings.TwistEffect, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines");
    Restart();
    auto lines = FirstLines(c.lines);
    if (c.lines == 58) lines[57] = "1";
    WriteLines("old.par", lines);
    LoadFile(PathOf("old.par"));
    EXPECT_EQ(panel->txtAmplitudeX.text(), "2");
    c.expectLastApplied(*panel, *tegn);
    c.expectNextUntouched(*panel, *tegn);
  }
}

TEST_F(ParameterFile, LinesPastTheEndTakeTheLastFieldUpToTheNextEndTest) {
  // Ends after Offset Y: pen size, step size and times take its text, and
  // the missing line 22 ends the file as a 22-line file does.
  panel->lstPenstyle.setListIndex(12);
  WriteLines("cut.par", FirstLines(18));
  LoadFile(PathOf("cut.par"));
  EXPECT_EQ(panel->txtPenSize.text(), "-100");
  EXPECT_EQ(panel->txtStepSize.text(), "-100");
  EXPECT_EQ(panel->txtTimes.text(), "-100");
  EXPECT_EQ(panel->txtSpiralFixedX.text(), "");
  EXPECT_EQ(panel->lstPenstyle.listIndex(), 0);

  // Ends after Red Maximum: every colour line up to 43 takes its 200.
  Restart();
  WriteLines("cut.par", FirstLines(30));
  LoadFile(PathOf("cut.par"));
  EXPECT_EQ(ColorSettings.Red.Contrast, 200.0f);
  EXPECT_EQ(ColorSettings.Red.Effect, 200);
  EXPECT_EQ(ColorSettings.Green.Minimum, 200);
  EXPECT_EQ(ColorSettings.ColorMirrorY, vb::False);
  EXPECT_EQ(ColorSettings.Blue.Randomize, 200);
  EXPECT_EQ(ColorSettings.Blue.Effect, 200);
  EXPECT_EQ(panel->lstPattern.listIndex(), 0) << "the reading ended after line 43";
}

TEST_F(ParameterFile, DamagedValuesLeaveTheirTargetAndReadingGoesOn) {
  struct Case {
    int line;
    const char* text;
    std::function<void(FrmIndstil&)> expect;
  };
  // Three outcomes are mixed here. A number too large for its target, or outside a list or switch,
  // leaves the old value; text that is no number counts as 0, so yellow gives black; a fraction is
  // rounded, with halves going to the even number: 110.5 gives 110, 2.5 gives 2. An effect of -7
  // is taken, as it has no range check.
  const Case cases[] = {
      {13, "1E400", [](FrmIndstil&) { EXPECT_EQ(DrawingColors.CurrentColor, 0xffffff); }},
      {13, "yellow", [](FrmIndstil&) { EXPECT_EQ(DrawingColors.CurrentColor, 0); }},
      {14, "99999999999", [](FrmIndstil&) { EXPECT_EQ(DrawingColors.BackgroundColor, 0); }},
      {27, "13", [](FrmIndstil& p) { EXPECT_EQ(p.lstPenMode.listIndex(), 0); }},
      {28, "-2", [](FrmIndstil& p) { EXPECT_EQ(p.lstPenstyle.listIndex(), 0); }},
      {28, "110.5", [](FrmIndstil& p) { EXPECT_EQ(p.lstPenstyle.listIndex(), 110); }},
      {30, "40000", [](FrmIndstil&) { EXPECT_EQ(ColorSettings.Red.Maximum, 255); }},
      {31, "1E39", [](FrmIndstil&) { EXPECT_EQ(ColorSettings.Red.Contrast, 0.0f); }},
      {33, "-7", [](FrmIndstil&) { EXPECT_EQ(ColorSettings.Red.Effect, -7); }},
      {52, "3", [](FrmIndstil& p) { EXPECT_EQ(p.chkAltPower.value(), 0); }},
      {52, "0.6", [](FrmIndstil& p) { EXPECT_EQ(p.chkAltPower.value(), 1); }},
      {53, "2.5", [](FrmIndstil& p) { EXPECT_EQ(p.chkAltSpiral.value(), 2); }},
      {53, "-1", [](FrmIndstil& p) { EXPECT_EQ(p.chkAltSpiral.value(), 0); }},
      {62, "40000", [](FrmIndstil&) { EXPECT_EQ(TwistSettings.TwistEffect, 0); }},
      {63, "x", [](FrmIndstil&) { EXPECT_EQ(TwistSettings.TwistCentreX, 0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + " " + c.text);
    Restart();
    WriteLines("bad.par", SampleWith(c.line, c.text));
    LoadFile(PathOf("bad.par"));
    c.expect(*panel);
    EXPECT_EQ(TwistSettings.TwistYFac5, 10.0f) << "the last line is still read";
  }
}

TEST_F(ParameterFile, ACommaInALineShiftsEveryLaterField) {
  WriteLines("comma.par", SampleWith(1, "1,5"));
  LoadFile(PathOf("comma.par"));
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1");
  EXPECT_EQ(panel->txtFrequencyX.text(), "5");
  EXPECT_EQ(panel->txtAmplitudeY.text(), "3");
  EXPECT_EQ(panel->txtFrequencyY.text(), "1.5");
}

TEST_F(ParameterFile, APictureNamedAsAParameterFileIsReadAsFields) {
  // A bitmap header: the first line break ends field 1, a comma field 2.
  const std::string bytes("BM\x8a\0\0\0\0\0|\x7c\0\n\0,\xff\xfe\r\n\x01", 19);
  WriteFile("picture.par", bytes);
  panel->txtRadiusX.setText("9");
  LoadFile(PathOf("picture.par"));
  // The length is given because the text holds zero bytes, which would otherwise end the string
  // early. Field 1 is the 11 bytes before the first line feed, zeros included.
  EXPECT_EQ(panel->txtAmplitudeX.text(), std::string("BM\x8a\0\0\0\0\0|\x7c\0", 11));
  EXPECT_EQ(panel->txtFrequencyX.text(), std::string("\0", 1));
  EXPECT_EQ(panel->txtAmplitudeY.text(), "\xff\xfe");
  EXPECT_EQ(panel->txtStretchY.text(), "\x01") << "lines past the end repeat the last field";
  EXPECT_EQ(panel->txtRadiusX.text(), "") << "then it ends as a 14-line file";
}

TEST_F(ParameterFile, RandomBytesLeaveAPanelThatStillLoads) {
  std::uint32_t seed = 12345;
  for (int round = 0; round < 20; ++round) {
    std::string bytes;
    for (int i = 0; i < 2000; ++i) {
      // The unsigned arithmetic wraps at 32 bits, so the same noise comes on every machine and a
      // failure can be repeated. The top byte is used because the low bits of such a generator
      // repeat after short periods.
      seed = seed * 1664525u + 1013904223u;
      bytes.push_back(static_cast<char>(seed >> 24));
    }
    WriteFile("noise.par", bytes);
    // Nothing is compared in these rounds; they fail when an error escapes the load. Each round
    // starts from whatever the one before left on the panel.
    LoadFile(PathOf("noise.par"));
  }
  Restart();
  WriteLines("fig.par", SampleLines());
  LoadFile(PathOf("fig.par"));
  ExpectSampleState();
}

TEST_F(ParameterFile, PatternAndInkAreTakenOnlyWhileThePenStyleShowsThem) {
  struct Case {
    const char* penStyleIndex;
    bool taken;
  };
  for (const Case& c : {Case{"0", false}, Case{"1", false}, Case{"12", true}, Case{"6", true}}) {
    SCOPED_TRACE(std::string("pen style ") + c.penStyleIndex);
    Restart();
    // An ink that is neither the sample's 255 nor likely by chance, so an untouched ink can be
    // told from one that was read.
    tegn->canvas.setFillColor(0x010203);
    auto lines = SampleWith(28, c.penStyleIndex);
    WriteLines("pen.par", lines);
    LoadFile(PathOf("pen.par"));
    EXPECT_EQ(panel->lstPattern.listIndex(), c.taken ? 3 : 0);
    EXPECT_EQ(tegn->canvas.fillColor(), c.taken ? 255u : 0x010203u);
    EXPECT_EQ(panel->txtCycloX.text(), "0.2");
  }
}

// --- An ink given as a window-system colour -----------------------------------

class ParameterFileSystemInk : public ParameterFile {
 protected:
  // In a file this is the lowest 32-bit number plus the index: -2147483648 + 5 = -2147483643.
  static constexpr platform::ColorValue WindowColour = platform::SystemColorValue(5);
  static constexpr platform::Color White = 0xffffff;  // what it stands for here

  // A start whose defaults file gives the ink as the window colour, with a
  // pen style that offers the Ink button.
  void SetUp() override {
    ParameterFile::SetUp();
    // The defaults file is written from the running panel, changed on one line and picked up by
    // the restart. The base SetUp has to come first, as it supplies that panel.
    WriteDefaultsFile(*panel);
    auto defaults = FileLines("cyclodef.txt");
    ASSERT_EQ(defaults.size(), 45u);
    defaults[42] = "-2147483643 ' the window colour";
    WriteLines("cyclodef.txt", defaults);
    Restart();
    panel->lstPenstyle.setListIndex(12);  // Circle
    ASSERT_TRUE(panel->cmdInk.enabled());
    // The window keeps two views of the ink: the number as given, here a reference, and the plain
    // colour the canvas draws with. The tests check both, since only the first tells a reference
    // from ordinary white.
    ASSERT_EQ(tegn->fillColorValue(), WindowColour);
    ASSERT_EQ(tegn->canvas.fillColor(), White);
  }

  // The lines of a file that the program wrote, without their CR LF.
  std::vector<std::string> FileLines(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(name));
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }

  // A file of the wrong length gives its line count as text, so the comparison fails with a
  // readable reason and no element past the end is touched.
  std::string Line45(const std::string& name) const {
    const auto lines = FileLines(name);
    if (lines.size() != 74) return "<" + std::to_string(lines.size()) + " lines>";
    return lines[44];
  }
};

TEST_F(ParameterFileSystemInk, IsSavedAsItsNumberAndLoadsBackAsTheSameSystemColour) {
  // The Save and Load buttons ask the file dialog for a name, and each click uses up one entry.
  // With none left the script answers Cancel.
  svc.chosenFiles = {PathOf("ink.par")};
  panel->Command4.click();
  EXPECT_EQ(Line45("ink.par"), "-2147483643");

  // Puts a plain colour in place of the reference, so that the load below has something to change
  // back.
  svc.colorAnswers = {Red};
  panel->cmdInk_Click();
  ASSERT_EQ(tegn->fillColorValue(), static_cast<platform::ColorValue>(Red));

  svc.chosenFiles = {PathOf("ink.par")};
  panel->Command5.click();
  EXPECT_EQ(tegn->fillColorValue(), WindowColour);
  EXPECT_EQ(tegn->canvas.fillColor(), White);
  EXPECT_TRUE(svc.boxes.empty());

  // Still the reference, so the next save says so again.
  SaveFile(PathOf("again.par"));
  EXPECT_EQ(Line45("again.par"), "-2147483643");

  // The reading on its own: a window that never had the reference takes it.
  tegn->setFillColorValue(static_cast<platform::ColorValue>(Red));
  WriteLines("sys.par", SampleWith(45, "-2147483643"));
  LoadFile(PathOf("sys.par"));
  EXPECT_EQ(tegn->fillColorValue(), WindowColour);
  EXPECT_EQ(tegn->canvas.fillColor(), White);
}

TEST_F(ParameterFileSystemInk, AnInkChosenSinceIsSavedAndLoadedAsThatColour) {
  struct Case {
    const char* how;
    std::function<void()> choose;
    platform::Color ink;
  };
  // Any ink picked after the start must replace the reference. The second case is the subtle one:
  // white looks the same as the window colour but has to be saved as 16777215, not as the
  // reference.
  const Case cases[] = {
      {"the Ink command",
       [this] {
         svc.colorAnswers = {0x123456};
         panel->cmdInk_Click();
       },
       0x123456},
      {"the Ink command, the system colour's own shade",
       [this] {
         svc.colorAnswers = {White};
         panel->cmdInk_Click();
       },
       White},
      {"a parameter file",
       [this] {
         WriteLines("red.par", SampleLines());  // line 45: 255
         LoadFile(PathOf("red.par"));
       },
       Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    tegn->setFillColorValue(WindowColour);
    c.choose();
    SaveFile(PathOf("ink.par"));
    EXPECT_EQ(Line45("ink.par"), std::to_string(c.ink));

    // The reference is put back before the load, so the chosen ink can only come from the file.
    tegn->setFillColorValue(WindowColour);
    LoadFile(PathOf("ink.par"));
    EXPECT_EQ(tegn->fillColorValue(), static_cast<platform::ColorValue>(c.ink));
    EXPECT_EQ(tegn->canvas.fillColor(), c.ink);
  }
}

TEST_F(ParameterFileSystemInk, ANumberThatIsNoColourLeavesTheInkAndReadingGoesOn) {
  // 16777216 is one above the largest colour, 0xffffff. The third number is -2147483648 + 25 and
  // the fourth -2147483648 + 256, so both look like references, yet neither names a system colour.
  // The last does not fit 32 bits.
  for (const char* line45 : {"16777216", "-5", "-2147483623" /* no such system colour */,
                             "-2147483392" /* a reference with bits above the index */,
                             "99999999999"}) {
    SCOPED_TRACE(line45);
    WriteLines("bad.par", SampleWith(45, line45));
    LoadFile(PathOf("bad.par"));
    EXPECT_EQ(tegn->fillColorValue(), WindowColour);
    EXPECT_EQ(tegn->canvas.fillColor(), White);
    EXPECT_EQ(panel->lstPattern.listIndex(), 3) << "the line before is taken";
    EXPECT_EQ(panel->txtCycloX.text(), "0.2") << "the line after is taken";
    EXPECT_EQ(TwistSettings.TwistYFac5, 10.0f) << "the last line is still read";
    EXPECT_TRUE(svc.boxes.empty());
  }
}

TEST_F(ParameterFile, ADifferentBackgroundRecoloursAndCleansTheDrawingWindow) {
  platform::Canvas& k = tegn->canvas;
  // A mark to see whether the window is cleaned: 3000 on the canvas scale is pixel 200, as the end
  // of this test confirms. The first load changes the background and wipes it; the second finds
  // the same background and leaves it.
  k.pset(3000, 3000, Red);
  WriteLines("fig.par", SampleLines());
  LoadFile(PathOf("fig.par"));
  EXPECT_EQ(k.backColor(), Teal);
  EXPECT_EQ(k.pixel(200, 200), Teal);

  // The same background again cleans nothing.
  k.pset(3000, 3000, Red);
  LoadFile(PathOf("fig.par"));
  EXPECT_EQ(k.pixel(200, 200), Red);
}

TEST_F(ParameterFile, AFileThatCannotBeOpenedChangesNothing) {
  WriteLines("fig.par", SampleLines());
  LoadFile(PathOf("fig.par"));
  // A save before and one after each failed load compare all 74 lines at once. Loading the sample
  // first makes sure that a fall back to the starting values would show too.
  SaveFile(PathOf("before.par"));
  const auto yieldsBefore = svc.runs.size();

  // A folder opens as a stream here, and a pipe would wait for a writer.
  std::filesystem::create_directory(PathOf("folder.par"));
  ASSERT_EQ(::mkfifo(PathOf("pipe.par").c_str(), 0644), 0);
  // The empty name is tried as well as PathOf(""), which adds nothing to the test's own folder.
  for (const std::string& name : {PathOf("missing.par"), PathOf(""), std::string(),
                                  PathOf("folder.par"), PathOf("pipe.par")}) {
    LoadFile(name);
    SaveFile(PathOf("after.par"));
    EXPECT_EQ(ReadFile("after.par"), ReadFile("before.par")) << "'" << name << "'";
  }
  EXPECT_EQ(svc.runs.size(), yieldsBefore) << "no box was written, so no preview ran";
  EXPECT_TRUE(svc.boxes.empty());
}

// --- Screening the loaded values -------------------------------------------

const char* const SlidersMessage =
    "Sliders box will be unchecked, as parameters cannot be shown correct with Sliders box "
    "checked.";
const char* const AutoCleanQuestion =
    "The figure is intended to be drawn with the Auto Clean box unchecked.\r\n"
    "Do you want the Auto Clean box to be unchecked?";

TEST_F(ParameterFile, ASweepWithSlidersAndAutoCleanCheckedAsksInTurn) {
  panel->chkSliders.setValue(1);
  ASSERT_EQ(panel->chkAutoClean.value(), 1);
  std::vector<int> slidersAtBox;
  // Notes the state of the Sliders box at the moment each message opens. The expected 1, 0 means
  // the message comes while the box is still checked, and the box is cleared before the question.
  svc.onMsgBox = [&](const parfiletest::ShownBox&) {
    slidersAtBox.push_back(panel->chkSliders.value());
  };

  // No answers are queued, so the script says Yes to the question and Auto Clean is cleared.
  WriteLines("sweep.par", SampleWith(1, "1<1<3"));
  LoadFile(PathOf("sweep.par"));

  ASSERT_EQ(svc.boxes.size(), 2u);
  EXPECT_EQ(svc.boxes[0].prompt, SlidersMessage);
  EXPECT_EQ(svc.boxes[0].buttons, platform::OkOnly);
  EXPECT_EQ(svc.boxes[0].title, "Loading parameters");
  EXPECT_EQ(svc.boxes[1].prompt, AutoCleanQuestion);
  EXPECT_EQ(svc.boxes[1].buttons, platform::YesNo);
  EXPECT_EQ(svc.boxes[1].title, "Loading parameters");
  EXPECT_EQ(slidersAtBox, (std::vector<int>{1, 0})) << "unchecked before the question";
  EXPECT_EQ(panel->chkSliders.value(), 0);
  EXPECT_EQ(panel->chkAutoClean.value(), 0) << "answered Yes";
  // The record has to follow the box, as the two are held separately.
  EXPECT_EQ(DrawingRunState.AutoClean, 0);
  EXPECT_TRUE(panel->Command3.enabled());
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1<1<3");
}

TEST_F(ParameterFile, AnsweringNoKeepsAutoCleanAndAsksAgainForTheNextSweep) {
  panel->chkSliders.setValue(1);
  svc.answers = {platform::ResultNo, platform::ResultNo};
  auto lines = SampleWith(1, "1<1<3");
  lines[14] = "0.1<0.1<0.9";  // Radius X
  WriteLines("sweep.par", lines);
  LoadFile(PathOf("sweep.par"));
  EXPECT_EQ(svc.prompts(),
            (std::vector<std::string>{SlidersMessage, AutoCleanQuestion, AutoCleanQuestion}));
  EXPECT_EQ(panel->chkAutoClean.value(), 1);
  EXPECT_EQ(DrawingRunState.AutoClean, 1);
}

TEST_F(ParameterFile, OnlyTheScreenedLinesRaiseMessages) {
  struct Case {
    int line;
    const char* text;
    int sliders;
    std::vector<std::string> prompts;
  };
  // A fraction such as 1/3 raises the Sliders message but not the Auto Clean question, which needs
  // a sweep. The pen style value, cyclo and combine lines raise neither, even with Sliders
  // checked.
  const Case cases[] = {
      {2, "1/3", 1, {SlidersMessage}},
      {2, "1/3", 0, {}},
      {20, "100<100<300", 0, {AutoCleanQuestion}},  // Step size is screened too
      {26, "1<1<3", 1, {}},
      {46, "1/2", 1, {}},
      {51, "0<1<2", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + " " + c.text);
    Restart();
    panel->chkSliders.setValue(c.sliders);
    svc.answers = {platform::ResultNo};
    WriteLines("f.par", SampleWith(c.line, c.text));
    LoadFile(PathOf("f.par"));
    EXPECT_EQ(svc.prompts(), c.prompts);
    // Where a message is expected, Sliders must end unchecked; in the step size case it was so
    // from the start. With no message the box keeps its setting.
    EXPECT_EQ(panel->chkSliders.value(), c.prompts.empty() ? c.sliders : 0);
  }
}

}  // namespace
