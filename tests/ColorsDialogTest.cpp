/*
 * Drives the colour dialog through its real controls and checks what it leaves in the global
 * colour settings, on its own canvas and on the drawing window. The fixture opens the two windows
 * and fills the settings; a test then changes settings, opens the dialog, works its controls and
 * reads the shared records back. A scripted services object stands in for the user and the
 * machine: it answers the colour dialog, records messages and calls back at yields, which lets a
 * test look inside a running handler. Settings that should be seen at opening must be stored
 * before Open(), because the dialog reads them as it is set up. A closed dialog stays alive until
 * it is released, so tests may still read it after OK or Cancel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ColourChannel.h"
#include "ScriptedServices.h"
#include "TestWindows.h"
#include "app/Module1.h"
#include "colour/ColourEffects.h"
#include "colour/FrmFarve.h"
#include "platform/Numeric.h"

using namespace Module1;

namespace {

// The dialog's bare surface. A cell that reads this colour has had no grid dot painted on it.
constexpr platform::Color ButtonFace = 0xc0c0c0;

// Scripted machine with a colour dialog that answers as the test says.
class ColorsServices : public ScriptedServices {
 public:
  struct Request {
    platform::Color start;
    std::string title;
  };
  std::vector<Request> colourDialogs;
  std::optional<platform::Color> pick;  // nothing: the user cancels
  // Non-zero is raised as an error in place of an answer, and takes precedence over `pick`.
  int colourDialogFailure = 0;

  // The request is recorded before the outcome is decided, so cancelled and failing calls are
  // counted too. On a cancel `chosen` is left untouched.
  bool chooseColor(platform::Color start, const std::string& title,
                   platform::Color& chosen) override {
    colourDialogs.push_back({start, title});
    if (colourDialogFailure != 0) vb::Raise(colourDialogFailure);
    if (!pick) return false;
    chosen = *pick;
    return true;
  }
};

// Compares with exact equality, the Single contrast included. That suits these tests, whose
// expected contrasts are whole numbers, which a Single holds exactly.
bool Same(const ColorChannelSettings& a, const ColorChannelSettings& b) {
  return a.Contrast == b.Contrast && a.Minimum == b.Minimum && a.Maximum == b.Maximum &&
         a.Effect == b.Effect && a.Randomize == b.Randomize;
}

// Red is the lowest byte: Rgb(10, 20, 30) is 10 + 5120 + 1966080 = 1971210, the number the palette
// test picks.
Long Rgb(Long r, Long g, Long b) { return r + 256 * g + 65536 * b; }

// The drawing window and the panel as the program has them once started:
// the panel's three pen lists hold an entry each, so a preview can be drawn,
// and the colour settings have their start values.
class ColorsDialogTest : public ::testing::Test, protected TestWindows {
 protected:
  // The windows come first, since the later lines write to their canvas, lists and text boxes. All
  // three channels start with effect 0, which gives a channel its minimum everywhere, so the start
  // colour is red 255, green 255, blue 0.
  void SetUp() override {
    OpenWindows();
    tegn->canvas.setAutoRedraw(true);
    DrawingRunState.AutorunCaption = "Autorun";
    DrawingRunState.StopCaption = "Sto&p";
    PreviewSettings = {0.12f, 7003, 2};
    DrawingLayout = {250, 250, 1.0f, 1.0f};
    PenSettings.PenStyle = -1;
    PlotterState.LineAnchorX = PlotterState.LineAnchorY = -1;
    ColorSettings.Red = Channel(0, 255, 255);
    ColorSettings.Green = Channel(0, 255, 255);
    ColorSettings.Blue = Channel(0, 0, 0);
    for (auto [list, text, code] : {std::tuple{&panel->lstPenMode, "Copy Pen", 13L},
                                    std::tuple{&panel->lstPenstyle, "Dot", -1L},
                                    std::tuple{&panel->lstPattern, "Transparent", 1L}}) {
      // The entry must exist before index 0 can be selected.
      list->addItem(text, code);
      list->setListIndex(0);
    }
    // Few points: a preview polls at its first point only.
    panel->txtStepSize.setText("1234567");
    panel->txtTimes.setText("1");
    BeginColourRun();
  }

  // A dialog that a test left open is closed the way its close box does it, then released. The
  // instance count is taken after that, so every test also checks that no dialog outlives its
  // release. The windows go last, because the dialog works on them.
  void TearDown() override {
    if (FrmFarve* d = ColorsDialog()) d->onClose();
    ReleaseClosedColorsDialogs();
    EXPECT_EQ(FrmFarve::instances(), 0);
    CloseWindows();
    ResetRecords();
    BeginColourRun();
  }

  // Uses EXPECT_NE because a fatal gtest assertion can stand only in a function returning void.
  // The reference stays good until the dialog has been closed and then released, which the next
  // Open() can also do.
  FrmFarve& Open() {
    ShowColorsDialog();
    FrmFarve* d = ColorsDialog();
    EXPECT_NE(d, nullptr);
    return *d;
  }

  // The colour of the grid dot at (x, y) twips on the dialog.
  static Long Cell(const FrmFarve& d, int x, int y) {
    // There are 15 twips to a pixel, and the quotient is rounded to the nearest one: (3220, 2420)
    // is 214.67 and 161.33, so pixel (215, 161).
    return static_cast<Long>(d.canvas.pixel(static_cast<int>(std::nearbyint(x / 15.0)),
                                            static_cast<int>(std::nearbyint(y / 15.0))));
  }

  ColorsServices services;
};

// ---------------------------------------------------------------- the window

TEST_F(ColorsDialogTest, OpensAtItsPlaceWithEveryControlWhereItBelongs) {
  FrmFarve& d = Open();
  EXPECT_EQ(d.caption(), "Colors");
  EXPECT_TRUE(d.visible());
  EXPECT_TRUE(d.fixedBorder);
  EXPECT_EQ(d.left(), 500);
  EXPECT_EQ(d.top(), 500);
  EXPECT_EQ(d.defaultButton(), &d.cmdColorOK);
  EXPECT_EQ(d.cancelButton(), &d.cmdColorAnnuller);

  struct Frame {
    platform::Frame& frame;
    const char* caption;
    double left, top;
    // Laid out in pairs: row r has its caption at index 2r and its control at 2r + 1.
    const char* names[10];  // caption and control of the five rows
  };
  const Frame frames[] = {
      {d.Frame2, "Red", 60, 60,
       {"lblRedminimum", "scrRedMinimum", "lblRedmaximum", "scrRedMaximum", "lblRedEffect",
        "cboRedEffect", "lblRedContrast", "scrRedContrast", "lblRedRandomize",
        "scrRedRandomize"}},
      {d.Frame3, "Green", 3180, 60,
       {"lblGreenMinimum", "scrGreenMinimum", "lblGreenMaximum", "scrGreenMaximum",
        "lblGreenEffect", "cboGreenEffect", "lblGreenContrast", "scrGreenContrast",
        "lblGreenRandomize", "scrGreenRandomize"}},
      {d.Frame1, "Blue", 60, 2280,
       {"lblBlueMinimum", "scrBlueMinimum", "lblBlueMaximum", "scrBlueMaximum", "lblBlueEffect",
        "cboBlueEffect", "lblBlueContrast", "scrBlueContrast", "lblBlueRandomize",
        "scrBlueRandomize"}},
  };
  struct Row {
    const char* caption;
    double labelTop, controlTop, controlHeight;
    int min, max, largeChange;  // min > max: the effect box
  };
  const Row rows[] = {
      {"Mi&nimum", 300, 300, 255, 0, 255, 15},   {"Ma&ximum", 660, 660, 255, 0, 255, 15},
      {"&Effect", 1080, 1020, 315, 1, 0, 0},     {"&Contrast", 1440, 1440, 255, -50, 50, 10},
      {"&Randomize", 1800, 1800, 255, 0, 200, 10},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.caption);
    EXPECT_EQ(f.frame.caption(), f.caption);
    EXPECT_EQ(f.frame.left(), f.left);
    EXPECT_EQ(f.frame.top(), f.top);
    EXPECT_EQ(f.frame.width(), 3015);
    EXPECT_EQ(f.frame.height(), 2175);
    // Positions are in the dialog's coordinates, not the frame's, so the frame's corner is added
    // to each row offset. Blue's Contrast row, for instance, lies at 2280 + 1440 = 3720.
    for (int r = 0; r < 5; ++r) {
      const Row& row = rows[r];
      SCOPED_TRACE(row.caption);
      platform::Control* label = d.find(f.names[2 * r]);
      platform::Control* control = d.find(f.names[2 * r + 1]);
      ASSERT_NE(label, nullptr);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(label->kind(), platform::Control::Kind::Label);
      EXPECT_EQ(label->caption(), row.caption);
      EXPECT_EQ(label->left(), f.left + 180);
      EXPECT_EQ(label->top(), f.top + row.labelTop);
      EXPECT_EQ(label->width(), 855);
      EXPECT_EQ(label->height(), 255);
      EXPECT_EQ(control->left(), f.left + 1080);
      EXPECT_EQ(control->top(), f.top + row.controlTop);
      EXPECT_EQ(control->width(), 1815);
      EXPECT_EQ(control->height(), row.controlHeight);
      // The effect row carries the impossible range 1 to 0 as its mark. The kind is asserted in
      // both branches before the static_cast, which would otherwise be undefined on a control of
      // another type.
      if (row.min > row.max) {
        ASSERT_EQ(control->kind(), platform::Control::Kind::ComboBox);
        auto* box = static_cast<platform::ComboBox*>(control);
        ASSERT_EQ(box->listCount(), 88);
        for (int i = 0; i < 88; ++i) EXPECT_EQ(box->list(i), ColourEffectNames[i]);
      } else {
        ASSERT_EQ(control->kind(), platform::Control::Kind::ScrollBar);
        auto* bar = static_cast<platform::ScrollBar*>(control);
        EXPECT_EQ(bar->min(), row.min);
        EXPECT_EQ(bar->max(), row.max);
        EXPECT_EQ(bar->largeChange(), row.largeChange);
      }
    }
  }

  struct Side {
    platform::Control& control;
    const char* caption;
    double left, top, width, height;
    const char* tip;
  };
  const Side side[] = {
      {d.chkReverseX, "X", 5340, 2320, 435, 255, "Mirror in x-direction"},
      {d.chkReverseY, "Y", 5805, 2320, 435, 255, "Mirror in y-direction"},
      {d.chkRotate, "X <-> Y", 5340, 2590, 855, 255, "Switch x and y coordinates"},
      {d.cmdColorBackground, "&Backgnd", 5340, 2880, 855, 315, ""},
      {d.cmdPalette, "&Palette...", 5340, 3300, 855, 315, ""},
      {d.cmdColorAnnuller, "Cancel", 5340, 3720, 855, 315, ""},
      {d.cmdColorOK, "OK", 5340, 4140, 855, 315, ""},
  };
  for (const Side& s : side) {
    SCOPED_TRACE(s.caption);
    EXPECT_EQ(s.control.caption(), s.caption);
    EXPECT_EQ(s.control.left(), s.left);
    EXPECT_EQ(s.control.top(), s.top);
    EXPECT_EQ(s.control.width(), s.width);
    EXPECT_EQ(s.control.height(), s.height);
    EXPECT_EQ(s.control.toolTip(), s.tip);
  }
}

TEST_F(ColorsDialogTest, TheInsideHoldsEveryControlWhateverBorderTheWindowSystemDraws) {
  FrmFarve& d = Open();
  // The right edge leaves no slack: the Y box ends at 5805 + 435 = 6240, exactly the inside width.
  // Below, OK ends at 4140 + 315 = 4455 of 4515. Taking the border out of the designed size would
  // therefore push controls outside.
  auto everythingInside = [&] {
    for (const platform::Control* c : d.controls()) {
      EXPECT_LE(c->left() + c->width(), d.scaleWidth()) << c->name();
      EXPECT_LE(c->top() + c->height(), d.scaleHeight()) << c->name();
    }
  };
  EXPECT_EQ(d.scaleWidth(), 6240);
  EXPECT_EQ(d.scaleHeight(), 4515);
  everythingInside();
  // A window system with a thicker border and a taller caption.
  d.setFrameSize(90, 600);
  EXPECT_EQ(d.scaleWidth(), 6240);
  EXPECT_EQ(d.scaleHeight(), 4515);
  // The designed size is the inside; the border comes on top of it.
  EXPECT_EQ(d.frameWidth(), 90);
  EXPECT_EQ(d.frameHeight(), 600);
  EXPECT_EQ(d.width(), 6240);
  EXPECT_EQ(d.height(), 4515);
  EXPECT_EQ(d.left(), 500);
  EXPECT_EQ(d.top(), 500);
  everythingInside();
}

// ---------------------------------------------------------------- opening

TEST_F(ColorsDialogTest, OpeningShowsTheSettingsAndTicksTheTrueFlags) {
  // Channel takes effect, minimum, maximum, contrast and randomize in that order; contrast and
  // randomize may be left out. The numbers differ within a channel, so two swapped fields would
  // show up below.
  ColorSettings.Red = Channel(5, 10, 200, -20, 30);
  ColorSettings.Green = Channel(87, 40, 50, 7, 0);
  ColorSettings.Blue = Channel(17, 60, 70, 50, 200);
  ColorSettings.ColorMirrorX = 0;
  ColorSettings.ColorMirrorY = 5;  // any non-zero is true
  ColorSettings.ColorSwapXY = -1;
  FrmFarve& d = Open();

  EXPECT_EQ(d.scrRedMinimum.value(), 10);
  EXPECT_EQ(d.scrRedMaximum.value(), 200);
  EXPECT_EQ(d.scrRedContrast.value(), -20);
  EXPECT_EQ(d.scrRedRandomize.value(), 30);
  EXPECT_EQ(d.cboRedEffect.listIndex(), 5);
  EXPECT_EQ(d.cboRedEffect.text(), "Color effect 5");
  EXPECT_EQ(d.scrGreenMinimum.value(), 40);
  EXPECT_EQ(d.scrGreenContrast.value(), 7);
  EXPECT_EQ(d.cboGreenEffect.text(), "Random");
  EXPECT_EQ(d.scrBlueMaximum.value(), 70);
  EXPECT_EQ(d.scrBlueContrast.value(), 50);
  EXPECT_EQ(d.scrBlueRandomize.value(), 200);
  EXPECT_EQ(d.cboBlueEffect.listIndex(), 17);

  EXPECT_EQ(d.chkReverseX.value(), 0);
  EXPECT_EQ(d.chkReverseY.value(), 1);
  EXPECT_EQ(d.chkRotate.value(), 1);
  // The ticked boxes wrote their flags back as true.
  EXPECT_EQ(ColorSettings.ColorMirrorY, -1);
  EXPECT_EQ(ColorSettings.ColorSwapXY, -1);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ColorsDialogTest, AContrastOpensRoundedAndIsWrittenBackOnlyWhenTheBarMoves) {
  struct Case {
    Single stored;
    int shown;
    Single afterOpening;  // a bar left at its start value 0 writes nothing
  };
  // Halves go to the even neighbour: 12.5 shows 12 but 13.5 shows 14, and -50.5 becomes -50, which
  // is still within the bar's range. 0.4 and -0.5 both round to the 0 the bar already has, so no
  // change event runs and the stored fraction survives the opening.
  const Case cases[] = {{12.4f, 12, 12}, {12.5f, 12, 12}, {13.5f, 14, 14}, {-50.5f, -50, -50},
                        {0.4f, 0, 0.4f}, {-0.5f, 0, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ColorSettings.Red = Channel(5, 0, 255, c.stored);
    FrmFarve& d = Open();
    EXPECT_EQ(d.scrRedContrast.value(), c.shown);
    EXPECT_EQ(ColorSettings.Red.Contrast, c.afterOpening);
    // For 0.4 this is where the fraction is lost: opening left it alone, but Cancel writes back
    // the rounded 0.
    d.cmdColorAnnuller.click();
    // Cancel puts back the whole number the dialog saw.
    EXPECT_EQ(ColorSettings.Red.Contrast, static_cast<Single>(c.shown));
    ReleaseClosedColorsDialogs();
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ColorsDialogTest, TheEffectDecidesWhetherMaximumAndContrastCanBeSet) {
  FrmFarve& d = Open();
  struct State {
    bool maximum, contrast;
  };
  // Reads the state from the bars after checking that each caption is enabled or disabled together
  // with its bar.
  auto state = [&] {
    EXPECT_EQ(d.scrRedMaximum.enabled(), d.lblRedmaximum.enabled());
    EXPECT_EQ(d.scrRedContrast.enabled(), d.lblRedContrast.enabled());
    return State{d.scrRedMaximum.enabled(), d.scrRedContrast.enabled()};
  };
  // Red opens with "Self-colored".
  EXPECT_FALSE(state().maximum);
  EXPECT_FALSE(state().contrast);

  struct Case {
    int effect;
    bool maximum, contrast;
  };
  // Effect 0 uses neither value and 17 uses the maximum without the contrast. The neighbours 16
  // and 18 show that the exception is 17 alone, and 87 covers the end of the list.
  const Case cases[] = {{17, true, false}, {87, true, true}, {0, false, false},
                        {1, true, true},   {16, true, true}, {18, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    d.cboRedEffect.setListIndex(c.effect);
    EXPECT_EQ(state().maximum, c.maximum);
    EXPECT_EQ(state().contrast, c.contrast);
  }
  // Each box rules its own channel only.
  EXPECT_FALSE(d.scrGreenMaximum.enabled());
  EXPECT_FALSE(d.scrBlueContrast.enabled());
  d.cboBlueEffect.setListIndex(3);
  EXPECT_TRUE(d.scrBlueMaximum.enabled());
  EXPECT_TRUE(d.lblBlueContrast.enabled());
  EXPECT_FALSE(d.scrGreenMaximum.enabled());
}

// ---------------------------------------------------------------- changes

TEST_F(ColorsDialogTest, EveryChangeIsWrittenIntoTheSettingsAtOnce) {
  FrmFarve& d = Open();
  struct Bar {
    platform::ScrollBar& bar;
    int value;
    // A function, so that the field is read after the bar has moved. Returning double gives the
    // Single contrast and the other fields one type to compare.
    std::function<double()> field;
  };
  // A reference to the global record, not a copy, so the reads below see what the dialog's
  // handlers write.
  ColorSettingsRecord& s = ColorSettings;
  const Bar bars[] = {
      {d.scrRedMinimum, 11, [&] { return s.Red.Minimum; }},
      {d.scrRedMaximum, 12, [&] { return s.Red.Maximum; }},
      {d.scrRedContrast, -13, [&] { return s.Red.Contrast; }},
      {d.scrRedRandomize, 14, [&] { return s.Red.Randomize; }},
      {d.scrGreenMinimum, 21, [&] { return s.Green.Minimum; }},
      {d.scrGreenMaximum, 22, [&] { return s.Green.Maximum; }},
      {d.scrGreenContrast, 50, [&] { return s.Green.Contrast; }},
      {d.scrGreenRandomize, 200, [&] { return s.Green.Randomize; }},
      {d.scrBlueMinimum, 255, [&] { return s.Blue.Minimum; }},
      {d.scrBlueMaximum, 32, [&] { return s.Blue.Maximum; }},
      {d.scrBlueContrast, -50, [&] { return s.Blue.Contrast; }},
      {d.scrBlueRandomize, 34, [&] { return s.Blue.Randomize; }},
  };
  // The values differ from bar to bar, so a handler that wrote into the wrong channel or field
  // would be caught. Several are range ends: -50 and 50 for contrast, 200 for randomize and 255
  // for minimum.
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.bar.name());
    b.bar.setValue(b.value);
    EXPECT_EQ(b.field(), b.value);
  }

  d.cboRedEffect.setListIndex(41);
  d.cboGreenEffect.setListIndex(87);
  d.cboBlueEffect.setListIndex(86);
  EXPECT_EQ(s.Red.Effect, 41);
  EXPECT_EQ(s.Green.Effect, 87);
  EXPECT_EQ(s.Blue.Effect, 86);
  // Typing an entry's exact name chooses it as a click on it does.
  d.cboBlueEffect.setText("Two color cross");
  EXPECT_EQ(s.Blue.Effect, 81);

  struct Flag {
    platform::CheckBox& box;
    Integer& field;
  };
  const Flag flags[] = {{d.chkReverseX, s.ColorMirrorX},
                        {d.chkReverseY, s.ColorMirrorY},
                        {d.chkRotate, s.ColorSwapXY}};
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.box.name());
    // The check box counts 0 and 1 while the setting stores 0 and -1, so the handler has to
    // translate rather than copy.
    f.box.setValue(1);
    EXPECT_EQ(f.field, -1);
    f.box.setValue(0);
    EXPECT_EQ(f.field, 0);
  }
}

TEST_F(ColorsDialogTest, TheGridShowsTheColourFunctionOverTheSquare) {
  // Red runs with x, green with y, blue is flat.
  ColorSettings.Red = Channel(1, 0, 255);
  // With range 0 to 255 these two effects give (position + 1) * 127.5. Blue has effect 0 and shows
  // its minimum 77, whatever its maximum says.
  ColorSettings.Green = Channel(3, 0, 255);
  ColorSettings.Blue = Channel(0, 77, 0);
  FrmFarve& d = Open();
  // The grid is 29 by 29 dots, 70 twips or 0.07 units apart. Its first dot is at (3220, 2420) for
  // x = -0.98, y = -1.00, and its last at 3220 + 28 * 70 = 5180 and 2420 + 28 * 70 = 4380, for x =
  // 0.98, y = 0.96.
  EXPECT_EQ(d.canvas.drawWidth(), 5);
  // (-0.98, -1.00): red (0.02 * 255 / 2) = 2.55 gives 3.
  EXPECT_EQ(Cell(d, 3220, 2420), Rgb(3, 0, 77));
  // The 15th column is x = 0: red 127.5 goes to the even 128.
  EXPECT_EQ(Cell(d, 4200, 2420), Rgb(128, 0, 77));
  // (-0.02 as a Single, y of the 15th row): green 124.95 gives 125.
  EXPECT_EQ(Cell(d, 4200, 3400), Rgb(128, 125, 77));
  // (0.98, 0.96): 252.45 and 249.9.
  EXPECT_EQ(Cell(d, 5180, 4380), Rgb(252, 250, 77));
  // The last dot is the last colour computed.
  EXPECT_EQ(DrawingColors.CurrentColor, Rgb(252, 250, 77));
  // Nothing beyond the 29th column and row.
  EXPECT_EQ(Cell(d, 5250, 2420), static_cast<Long>(ButtonFace));
  // One step of 70 twips past the last row at 4380, where a 30th row would have been painted.
  EXPECT_EQ(Cell(d, 3220, 4450), static_cast<Long>(ButtonFace));

  // Each flag redraws the grid with the position mirrored or swapped.
  struct Case {
    platform::CheckBox& box;
    Long firstCell;
  };
  const Case cases[] = {
      {d.chkReverseX, Rgb(252, 0, 77)},  // x = 0.98
      {d.chkReverseY, Rgb(3, 255, 77)},  // y = 1
      {d.chkRotate, Rgb(0, 3, 77)},      // red sees y = -1, green x = -0.98
  };
  // Each box is unticked again before the next one is tried, so the flags are tested singly. The
  // second check shows that unticking redraws too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.name());
    c.box.setValue(1);
    EXPECT_EQ(Cell(d, 3220, 2420), c.firstCell);
    c.box.setValue(0);
    EXPECT_EQ(Cell(d, 3220, 2420), Rgb(3, 0, 77));
  }

  // A moved bar redraws as well.
  d.scrBlueMinimum.setValue(0);
  EXPECT_EQ(Cell(d, 4200, 2420), Rgb(128, 0, 0));
}

TEST_F(ColorsDialogTest, EveryRefreshEvaluatesAllCellsAfresh) {
  FrmFarve& d = Open();
  // "Random" draws one number per evaluation and nothing else draws.
  int before = services.draws;
  // One change must cause exactly one refresh. A second refresh, or a cell kept from the last one,
  // would move the count away from 29 * 29 = 841.
  d.cboRedEffect.setListIndex(87);
  EXPECT_EQ(services.draws - before, 29 * 29);
  before = services.draws;
  d.scrRedMaximum.setValue(100);
  EXPECT_EQ(services.draws - before, 29 * 29);
}

TEST_F(ColorsDialogTest, AGridFailureIsReportedOncePerRefresh) {
  FrmFarve& d = Open();
  ASSERT_TRUE(services.messages.empty());
  // As a parameter file can bring while the dialog is open: x / y with a
  // raised contrast leaves the 32-bit range in the row at y = -0.02, for
  // the six columns with |x| >= 0.84.
  ColorSettings.Green = Channel(47, 0, 32767, 50);
  d.scrRedMinimum.setValue(1);
  // Six cells fail, at x = -0.98, -0.91, -0.84 and their positive counterparts, yet the user must
  // get one message and not six.
  EXPECT_EQ(services.messages, std::vector<std::string>{"SætFarve Error: Overflow"});
  d.scrRedMinimum.setValue(2);
  EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(ColorsDialogTest, AFlatPreviewColourShowsUntilBackgndEndsThePreviewState) {
  PreviewSettings.PreviewRadius = -0.12f;
  DrawingRunState.PreviewActive = true;
  panel->Label1.setForeColor(0x00ff00);
  tegn->move(0, 0, 300, 600);
  FrmFarve& d = Open();
  // The first and last dots both have the panel label's colour, so the channel settings do not
  // reach the grid in this state.
  EXPECT_EQ(Cell(d, 3220, 2420), 0x00ff00);
  EXPECT_EQ(Cell(d, 5180, 4380), 0x00ff00);
  d.cmdColorBackground.click();
  EXPECT_FALSE(DrawingRunState.PreviewActive);
  // The bar move redraws the grid, now from the channels again. With effect 0 each gives its
  // minimum: the new red 10, green 255 and blue 0.
  d.scrRedMinimum.setValue(10);
  EXPECT_EQ(Cell(d, 3220, 2420), Rgb(10, 255, 0));
}

// ---------------------------------------------------------------- OK, Cancel, close

TEST_F(ColorsDialogTest, OkWritesTheControlsThenDrawsAPreviewThenCloses) {
  // Neither the live preview nor Amplitude X would let a parameter change
  // draw anything.
  PreviewSettings.PreviewRadius = 0;
  panel->txtAmplitudeX.setText("0");
  ColorSettings.Red = Channel(5, 1, 2, 0.4f, 3);
  FrmFarve& d = Open();
  d.scrBlueMaximum.setValue(99);
  // Text that names no entry leaves the box without a selection.
  d.cboGreenEffect.setText("no such effect");
  ASSERT_EQ(d.cboGreenEffect.listIndex(), -1);
  // Changes from elsewhere are overwritten by what the controls show.
  ColorSettings.Blue.Minimum = 123;

  int previews = 0;
  ColorSettingsRecord during{};
  bool openDuring = false;
  // Runs inside OK's click handler whenever the program yields. Copying the settings there proves
  // the order: the controls are already written and the dialog is still open when the preview
  // starts.
  services.onYield = [&] {
    // The engine yields at its first point, index 0, and again later.
    if (!CurveEngine.CurveLoopBusy || CurveEngine.CurveStepIndex != 0) return;
    // The post-increment counts each preview start but lets the first one through to be recorded.
    // A second preview would raise the count to 2 and fail the check below without overwriting the
    // copy.
    if (!DrawingRunState.PreviewActive || previews++ > 0) return;
    during = ColorSettings;
    openDuring = ColorsDialog() == &d && d.visible();
  };
  // Cleared last, so that a true value seen at the yield must come from the OK handler itself.
  DrawingRunState.PreviewActive = false;
  d.cmdColorOK.click();

  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(openDuring);
  // Red's contrast 0.4 has become the bar's 0. Green's effect is -1, the index of a box without a
  // selection, and blue's minimum is back at 0 although 123 was stored after opening.
  EXPECT_TRUE(Same(during.Red, Channel(5, 1, 2, 0, 3)));
  EXPECT_TRUE(Same(during.Green, Channel(-1, 255, 255)));
  EXPECT_TRUE(Same(during.Blue, Channel(0, 0, 99)));
  EXPECT_EQ(ColorsDialog(), nullptr);
  EXPECT_FALSE(d.visible());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ColorsDialogTest, AFailingOkSaysSoAndStaysOpenWithWhatItWrote) {
  ColorSettings.Red = Channel(5, 1, 2, 0.4f, 3);
  FrmFarve& d = Open();
  // Takes the panel away from the program for the length of the click. It is put back before any
  // assertion can leave the test.
  frmIndstil = nullptr;
  d.cmdColorOK.click();
  frmIndstil = panel.get();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "ColorClick: The Parameters panel is not open");
  EXPECT_EQ(services.titles[0], "");
  EXPECT_EQ(ColorsDialog(), &d);
  EXPECT_TRUE(d.visible());
  // The bar's 0 has replaced 0.4, which shows that the settings were written before the missing
  // panel stopped the handler.
  EXPECT_EQ(ColorSettings.Red.Contrast, 0);
}

TEST_F(ColorsDialogTest, CancelPutsBackTheChannelsButNotTheFlags) {
  const ColorChannelSettings red = Channel(5, 10, 200, -20, 30);
  const ColorChannelSettings green = Channel(87, 40, 50, 7, 0);
  const ColorChannelSettings blue = Channel(17, 60, 70, 50, 200);
  ColorSettings.Red = red;
  ColorSettings.Green = green;
  ColorSettings.Blue = blue;
  FrmFarve& d = Open();
  d.scrRedMinimum.setValue(0);
  d.scrGreenContrast.setValue(-50);
  d.scrBlueRandomize.setValue(0);
  d.cboRedEffect.setListIndex(0);
  d.cboBlueEffect.setListIndex(60);
  d.chkReverseX.setValue(1);
  services.pick = 0x808080;
  d.cmdPalette.click();
  // Makes sure the palette really changed the settings, 0x808080 being 128 in each channel;
  // otherwise the Cancel below would have less to undo.
  ASSERT_EQ(ColorSettings.Blue.Maximum, 128);

  // Taken after the last change, so they measure Cancel alone. A preview would add yields, and a
  // grid refresh would leave its last computed colour in CurrentColor.
  const int yields = services.yields;
  const Long colour = DrawingColors.CurrentColor;
  d.cmdColorAnnuller.click();
  EXPECT_TRUE(Same(ColorSettings.Red, red));
  EXPECT_TRUE(Same(ColorSettings.Green, green));
  EXPECT_TRUE(Same(ColorSettings.Blue, blue));
  EXPECT_EQ(ColorSettings.ColorMirrorX, -1);
  // Closed, with nothing redrawn and no preview.
  EXPECT_EQ(ColorsDialog(), nullptr);
  EXPECT_FALSE(d.visible());
  EXPECT_EQ(services.yields, yields);
  EXPECT_EQ(DrawingColors.CurrentColor, colour);
}

TEST_F(ColorsDialogTest, OkCancelAndTheCloseBoxEachCloseTheDialogForGood) {
  struct Case {
    const char* name;
    std::function<void(FrmFarve&)> close;
    // Changes go into the settings at once, so the close box keeps the 10 just as OK does. Cancel
    // is the one that returns to 255.
    Integer redMinimumAfter;
  };
  const Case cases[] = {
      {"OK", [](FrmFarve& d) { d.cmdColorOK.click(); }, 10},
      {"Cancel", [](FrmFarve& d) { d.cmdColorAnnuller.click(); }, 255},
      {"close box", [](FrmFarve& d) { d.onClose(); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorSettings.Red = Channel(0, 255, 255);
    FrmFarve& d = Open();
    EXPECT_EQ(FrmFarve::instances(), 1);
    d.scrRedMinimum.setValue(10);
    c.close(d);
    EXPECT_EQ(ColorSettings.Red.Minimum, c.redMinimumAfter);
    EXPECT_EQ(ColorsDialog(), nullptr);
    EXPECT_FALSE(d.visible());

    // The next opening makes a new dialog from the settings as they are now
    // and lets the old one go.
    ColorSettings.Red.Minimum = 77;
    // This opening destroys the closed dialog, so `d` dangles from here on and must not be
    // touched.
    FrmFarve& again = Open();
    EXPECT_EQ(FrmFarve::instances(), 1);
    EXPECT_EQ(again.scrRedMinimum.value(), 77);
    again.scrRedMinimum.setValue(5);
    again.cmdColorAnnuller.click();
    // Cancel returns to the value at this dialog's own opening, 77, and not to the 255 that the
    // first one saved.
    EXPECT_EQ(ColorSettings.Red.Minimum, 77);
    ReleaseClosedColorsDialogs();
    EXPECT_EQ(FrmFarve::instances(), 0);
  }
}

TEST_F(ColorsDialogTest, ASecondColorCommandOnlyBringsTheOpenDialogToTheFront) {
  FrmFarve& d = Open();
  d.scrRedMinimum.setValue(10);
  // Changed behind the open dialog's back: a second command that reloaded the controls would show
  // 99 and a ticked X box.
  ColorSettings.Red.Minimum = 99;
  ColorSettings.ColorMirrorX = -1;
  ShowColorsDialog();
  EXPECT_EQ(ColorsDialog(), &d);
  EXPECT_EQ(FrmFarve::instances(), 1);
  EXPECT_EQ(d.scrRedMinimum.value(), 10);
  EXPECT_EQ(d.chkReverseX.value(), 0);
  // The values saved at the first opening still stand.
  d.cmdColorAnnuller.click();
  // Not 99: the second command must not save the channels again, or Cancel would lose the values
  // from before the dialog.
  EXPECT_EQ(ColorSettings.Red.Minimum, 255);
}

// ---------------------------------------------------------------- set-up failures

TEST_F(ColorsDialogTest, AValueTheControlsCannotShowEndsTheSetUpWithAMessage) {
  struct Case {
    const char* name;
    std::function<void()> store;
    std::vector<std::string> messages;
    bool listsFilled;
    // Together the checks pin the order of the set-up: the ticks, the lists, then red, blue and
    // green. A value that fails leaves the earlier steps done and the later ones undone, so
    // reordering the set-up changes what these cases expect.
    std::function<void(FrmFarve&)> check;  // what was done before stays
  };
  // A red contrast of 50.6 fails because it rounds to 51, one past the bar's end. Effect 88 is one
  // past the last entry, and -2 lies below the -1 that means no selection.
  const Case cases[] = {
      {"red effect 88", [] { ColorSettings.Red.Effect = 88; }, {"Opsæt form: Invalid property value"},
       true,
       [](FrmFarve& d) {
         // Red's minimum is set before its effect fails; blue's effect comes later and is still
         // unselected.
         EXPECT_EQ(d.scrRedMinimum.value(), 255);
         EXPECT_EQ(d.cboRedEffect.listIndex(), -1);
         EXPECT_EQ(d.cboBlueEffect.listIndex(), -1);
       }},
      {"blue minimum 300", [] { ColorSettings.Blue.Minimum = 300; },
       {"Opsæt form: Invalid property value"}, true,
       [](FrmFarve& d) {
         // Red is complete by the time blue's minimum fails, while green has not been started and
         // keeps its empty state.
         EXPECT_EQ(d.cboRedEffect.listIndex(), 0);
         EXPECT_EQ(d.cboGreenEffect.listIndex(), -1);
         EXPECT_EQ(d.scrGreenMinimum.value(), 0);
       }},
      {"green randomize 201", [] { ColorSettings.Green.Randomize = 201; },
       {"Opsæt form: Invalid property value"}, true,
       [](FrmFarve& d) {
         // Green comes last: its maximum and blue's effect are already in place when its randomize
         // value fails.
         EXPECT_EQ(d.scrGreenMaximum.value(), 255);
         EXPECT_EQ(d.cboBlueEffect.listIndex(), 0);
       }},
      {"red contrast 50.6", [] { ColorSettings.Red.Contrast = 50.6f; },
       {"Opsæt form: Invalid property value"}, true,
       [](FrmFarve& d) { EXPECT_EQ(d.scrRedContrast.value(), 0); }},
      {"red effect -2", [] { ColorSettings.Red.Effect = -2; }, {"Opsæt form: Invalid property value"},
       true, [](FrmFarve&) {}},
      // The grid that the ticked box draws fails on that contrast as well.
      {"blue contrast 40000", [] { ColorSettings.Blue.Contrast = 40000; },
       {"SætFarve Error: Overflow", "Opsæt form: Overflow"}, false,
       [](FrmFarve& d) { EXPECT_EQ(d.scrRedMinimum.value(), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorSettings.Red = Channel(0, 255, 255);
    ColorSettings.Green = Channel(0, 255, 255);
    ColorSettings.Blue = Channel(0, 0, 0);
    // The ticked box makes the set-up draw a grid before it reaches the channels, which is why the
    // last case gets two messages.
    ColorSettings.ColorMirrorX = -1;
    c.store();
    services.messages.clear();
    FrmFarve& d = Open();
    EXPECT_EQ(services.messages, c.messages);
    // Shown all the same, with the boxes ticked before the failure.
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.chkReverseX.value(), 1);
    EXPECT_EQ(d.cboGreenEffect.listCount(), c.listsFilled ? 88 : 0);
    c.check(d);
    d.onClose();
    ReleaseClosedColorsDialogs();
  }
}

TEST_F(ColorsDialogTest, AnEffectOfMinusOneOpensWithoutSelectionOrMessage) {
  // This is also what OK stores when the box holds a text that names no entry, so such settings
  // must open again quietly.
  ColorSettings.Green.Effect = -1;
  FrmFarve& d = Open();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(d.cboGreenEffect.listIndex(), -1);
  EXPECT_EQ(ColorSettings.Green.Effect, -1);
}

TEST_F(ColorsDialogTest, CancelAfterASetUpThatSavedNoChannelsLeavesThemAlone) {
  ColorSettings.Red = Channel(1, 10, 20);
  ColorSettings.Green = Channel(2, 30, 40);
  ColorSettings.Blue = Channel(3, 50, 60, 40000);
  FrmFarve& d = Open();
  // One message here, against two for the same contrast with the mirror flag on: without a ticked
  // box no grid is drawn before the set-up fails.
  ASSERT_EQ(services.messages, std::vector<std::string>{"Opsæt form: Overflow"});
  // Shown without a grid.
  EXPECT_TRUE(d.visible());
  EXPECT_EQ(Cell(d, 3220, 2420), static_cast<Long>(ButtonFace));
  d.cmdColorAnnuller.click();
  // Red was saved before blue's contrast failed; blue and green were not,
  // and keep their colours rather than taking zeros.
  EXPECT_TRUE(Same(ColorSettings.Red, Channel(1, 10, 20)));
  EXPECT_TRUE(Same(ColorSettings.Green, Channel(2, 30, 40)));
  EXPECT_TRUE(Same(ColorSettings.Blue, Channel(3, 50, 60, 40000)));
}

// ---------------------------------------------------------------- Palette

TEST_F(ColorsDialogTest, PaletteCollapsesEveryChannelToThePickedColour) {
  ColorSettings.Red = Channel(5, 0, 255, 20, 30);
  ColorSettings.Green = Channel(3, 100, 101, -7, 0);
  ColorSettings.Blue = Channel(87, 1, 2, 0, 200);
  FrmFarve& d = Open();
  // The last colour the grid computed, which the colour dialog must offer as its starting point.
  const Long start = DrawingColors.CurrentColor;
  services.pick = 1971210;  // red 10, green 20, blue 30
  d.cmdPalette.click();

  ASSERT_EQ(services.colourDialogs.size(), 1u);
  EXPECT_EQ(services.colourDialogs[0].start, static_cast<platform::Color>(start));
  EXPECT_EQ(services.colourDialogs[0].title, "Select foreground color");
  // Minimum and maximum both become the picked component, while effect, contrast and randomize
  // keep their values.
  EXPECT_TRUE(Same(ColorSettings.Red, Channel(5, 10, 10, 20, 30)));
  EXPECT_TRUE(Same(ColorSettings.Green, Channel(3, 20, 20, -7, 0)));
  EXPECT_TRUE(Same(ColorSettings.Blue, Channel(87, 30, 30, 0, 200)));
  EXPECT_EQ(d.scrRedMinimum.value(), 10);
  EXPECT_EQ(d.scrRedMaximum.value(), 10);
  EXPECT_EQ(d.scrGreenMinimum.value(), 20);
  EXPECT_EQ(d.scrGreenMaximum.value(), 20);
  EXPECT_EQ(d.scrBlueMinimum.value(), 30);
  EXPECT_EQ(d.scrBlueMaximum.value(), 30);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ColorsDialogTest, ACancelledOrFailingPaletteChangesNothing) {
  struct Case {
    const char* name;
    int failure;
    std::vector<std::string> messages;
  };
  // A cancel can arrive as a false answer or as a raised cancel error, and both must pass
  // silently. Another error is reported, but leaves the settings just as untouched.
  const Case cases[] = {
      {"cancelled", 0, {}},
      {"cancel raised", vb::ErrCancel, {}},
      {"failed", vb::ErrInvalidCall, {"PaletteError: Invalid procedure call or argument"}},
  };
  ColorSettings.Red = Channel(5, 0, 255);
  FrmFarve& d = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    services.pick.reset();
    services.colourDialogFailure = c.failure;
    const ColorSettingsRecord before = ColorSettings;
    const Long colour = DrawingColors.CurrentColor;
    d.cmdPalette.click();
    EXPECT_EQ(services.messages, c.messages);
    EXPECT_TRUE(Same(ColorSettings.Red, before.Red));
    EXPECT_TRUE(Same(ColorSettings.Green, before.Green));
    EXPECT_TRUE(Same(ColorSettings.Blue, before.Blue));
    EXPECT_EQ(d.scrRedMaximum.value(), 255);
    EXPECT_EQ(DrawingColors.CurrentColor, colour);  // no redraw
  }
}

// ---------------------------------------------------------------- Backgnd

TEST_F(ColorsDialogTest, BackgndPaintsTheDrawingWindowAndPutsEverythingBack) {
  // 41 columns of 15 twips on a window 600 twips wide.
  tegn->move(0, 0, 600, 840);
  // If the painting ran in this mode, it would mix with what is already on the canvas. The handler
  // has to switch to CopyPen and put this mode back afterwards.
  tegn->canvas.setDrawMode(platform::XorPen);
  ColorSettings.Red = Channel(0, 10, 0);
  ColorSettings.Green = Channel(0, 20, 0);
  ColorSettings.Blue = Channel(0, 30, 0);
  FrmFarve& d = Open();
  // Set after opening, so that the -1 seen during the painting is the Backgnd handler's own doing.
  PenSettings.PenStyle = 4;
  DrawingRunState.PreviewActive = true;

  struct During {
    std::string caption;
    bool enabled;
    int pointer, drawMode, penStyle;
    bool previewActive;
  };
  std::vector<During> during;
  int nestedYields = 0;
  services.onYield = [&] {
    during.push_back({d.cmdColorBackground.caption(), d.cmdColorBackground.enabled(),
                      d.mousePointer(), tegn->canvas.drawMode(), PenSettings.PenStyle,
                      DrawingRunState.PreviewActive});
    // Tried at the first yield only. The yield count around the click shows whether a nested
    // painting ran: one that started would yield for its columns.
    if (during.size() == 1) {
      // A click that still arrives while the button is disabled.
      const int before = services.yields;
      d.cmdColorBackground.click();
      nestedYields = services.yields - before;
    }
  };
  d.cmdColorBackground.click();

  // The painting yields once per column, and 600 / 15 = 40 steps give 41 columns with both edges
  // included.
  ASSERT_EQ(during.size(), 41u);
  EXPECT_EQ(nestedYields, 0);
  for (const During& s : during) {
    EXPECT_EQ(s.caption, "Drawing");
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.pointer, 11);
    EXPECT_EQ(s.drawMode, platform::CopyPen);
    EXPECT_EQ(s.penStyle, -1);
    EXPECT_FALSE(s.previewActive);
  }
  // The caption returns without the ampersand it had at opening, so a check after a painting must
  // compare with this form.
  EXPECT_EQ(d.cmdColorBackground.caption(), "Backgnd");
  EXPECT_TRUE(d.cmdColorBackground.enabled());
  EXPECT_EQ(d.mousePointer(), 1);
  EXPECT_EQ(tegn->canvas.drawMode(), platform::XorPen);
  // The pen and the preview state stay as the painting needed them.
  EXPECT_EQ(PenSettings.PenStyle, -1);
  EXPECT_FALSE(DrawingRunState.PreviewActive);
  // Painted in the colour function's colour, not XORed.
  EXPECT_EQ(tegn->canvas.pixel(5, 5), static_cast<platform::Color>(Rgb(10, 20, 30)));
  EXPECT_EQ(tegn->canvas.pixel(20, 25), static_cast<platform::Color>(Rgb(10, 20, 30)));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ColorsDialogTest, BackgndWhileItsCaptionReadsDrawingDoesNothing) {
  FrmFarve& d = Open();
  // The caption doubles as the busy mark. The button is still enabled here, so it is the text
  // alone that turns the click away.
  d.cmdColorBackground.setCaption("Drawing");
  PenSettings.PenStyle = 4;
  DrawingRunState.PreviewActive = true;
  tegn->canvas.setDrawMode(platform::XorPen);
  d.cmdColorBackground.click();
  EXPECT_EQ(services.yields, 0);
  // Still the pointer from the opening; a handler that had run to its end would have left 1.
  EXPECT_EQ(d.mousePointer(), 0);
  EXPECT_EQ(PenSettings.PenStyle, 4);
  EXPECT_TRUE(DrawingRunState.PreviewActive);
  EXPECT_EQ(tegn->canvas.drawMode(), platform::XorPen);
  EXPECT_TRUE(d.cmdColorBackground.enabled());
}

TEST_F(ColorsDialogTest, BackgndWithoutADrawingWindowSkipsWhatNeedsIt) {
  FrmFarve& d = Open();
  // The program's pointer is cleared for the click while the fixture keeps the window itself, so
  // it can be restored on the next line.
  frmTegn = nullptr;
  d.cmdColorBackground.click();
  frmTegn = tegn.get();
  EXPECT_EQ(services.yields, 0);
  EXPECT_TRUE(services.messages.empty());
  // The closing steps still run without a window, so the button does not stay stuck in its busy
  // state.
  EXPECT_EQ(d.cmdColorBackground.caption(), "Backgnd");
  EXPECT_TRUE(d.cmdColorBackground.enabled());
  EXPECT_EQ(d.mousePointer(), 1);
}

TEST_F(ColorsDialogTest, ADialogClosedWhileItPaintsLivesUntilThePaintingEnds) {
  tegn->move(0, 0, 600, 840);
  tegn->canvas.setDrawMode(platform::XorPen);
  FrmFarve& first = Open();
  FrmFarve* second = nullptr;
  int column = 0;
  services.onYield = [&] {
    ++column;
    // Cancel closes the dialog from inside its own painting handler, which still has 40 columns to
    // go and still uses its members.
    if (column == 1) first.cmdColorAnnuller.click();
    if (column == 2) {
      EXPECT_EQ(ColorsDialog(), nullptr);
      // The Color command during the painting: a new dialog, and the old
      // one stays, since its painting handler is still running.
      second = &Open();
      EXPECT_EQ(FrmFarve::instances(), 2);
    }
  };
  first.cmdColorBackground.click();
  // The callback refers to locals of this test, so it is removed once the painting is over.
  services.onYield = nullptr;

  // The painting ran to its end although its dialog was closed at the first column.
  EXPECT_EQ(column, 41);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, &first);
  EXPECT_EQ(ColorsDialog(), second);
  // Fatal on purpose, because the lines below read `first`, which must still exist.
  ASSERT_EQ(FrmFarve::instances(), 2);
  EXPECT_FALSE(first.visible());
  EXPECT_EQ(first.cmdColorBackground.caption(), "Backgnd");
  EXPECT_EQ(tegn->canvas.drawMode(), platform::XorPen);

  // The painting handler has returned, so nothing holds the first dialog any more and it can go.
  // The second one is open and is left alone.
  ReleaseClosedColorsDialogs();
  EXPECT_EQ(FrmFarve::instances(), 1);
  EXPECT_TRUE(second->visible());
}

TEST_F(ColorsDialogTest, AClosedDialogGoesWithTheEventLoopsNextTurn) {
  FrmFarve& d = Open();
  d.cmdColorAnnuller.click();
  // Not inside the handler that closed it...
  EXPECT_EQ(FrmFarve::instances(), 1);
  // ...but once the event loop runs what was posted.
  services.runPosted();
  // Deletion is posted rather than done in the click, since the handler belongs to the dialog
  // being deleted. After this turn `d` refers to nothing.
  EXPECT_EQ(FrmFarve::instances(), 0);
}

}  // namespace
