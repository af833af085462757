// The results of the per-point path, pinned: every plotted point with its
// colour and step index, the number of event-loop services, and the image
// that the point plotter leaves, hashed for a set of figures that together
// use every term, option, effect and failure of the curve engine and the
// colour function. The hashes were taken from the code as it stood before
// the per-point path was made fast; any change that moves one bit of one
// point, one colour, one pixel or one poll changes a hash here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ColourChannel.h"
#include "PlainFigure.h"
#include "TwistFixtures.h"
#include "TestWindows.h"
#include "app/Module1.h"
#include "colour/ColourEffects.h"
#include "figure/CurveEngine.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

// FNV-1a, 64 bits.
class Fnv {
 public:
  // Folds the raw bytes of the value into the hash, so its width and byte order count as well as
  // its value. A type with padding would bring in indeterminate bytes, and for that reason the
  // callers add plain numbers one at a time and never a whole struct.
  template <class T>
  void add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    // The byte goes in before the multiplication, so the order of the bytes matters. The unsigned
    // product wraps modulo 2 to the 64th, which the language defines, so the result doesn't depend
    // on the compiler.
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 0x100000001b3ULL;
  }
  // There is no closing step: the running state is the hash, and reading it leaves it unchanged.
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// A fixed random sequence, yields and message boxes counted, and hooks that
// act inside a yield or inside a message box as a user would.
class GuardServices : public platform::Services {
 public:
  // Seeds at once, so that a run which draws random numbers without a randomize call still starts
  // from the same place. The call inside the constructor reaches this class's own override.
  GuardServices() { randomize(); }
  // Puts the sequence back to the same start every time instead of taking a new seed. Without this
  // the figures that use random colours would have no repeatable hash.
  void randomize() override { seed_ = 0x9E3779B97F4A7C15ULL; }
  std::string appPath() override { return "/nonexistent/cyclo-guard"; }
  // Counts first and calls the hook second, so a hook that reads the counter sees 1 on the first
  // yield. The figures that act at yield 7 or 300 depend on this order.
  void yield() override {
    ++yields;
    if (onYield) onYield();
  }
  // Returns without waiting for anyone: Yes for a Yes/No box, OK for the others. The hook runs
  // before the return, while the caller is still inside its message box, which is how a figure
  // changes the colours under an open box.
  int msgBox(const std::string& prompt, int buttons, const std::string&) override {
    ++boxes;
    lastPrompt = prompt;
    if (onMsgBox) onMsgBox();
    return buttons == platform::YesNo ? platform::ResultYes : platform::ResultOk;
  }
  int yields = 0;
  int boxes = 0;
  std::string lastPrompt;
  // Both may be empty, and are tested before each call. They live in the services object, which
  // Fresh() replaces, so a hook set by one figure is gone before the next one is set up.
  std::function<void()> onYield, onMsgBox;
};

class HashingSink : public PointSink {
 public:
  // Takes each point in the order in which the engine plots it; two points exchanged change the
  // hash even if the set of points is the same. The step index is read from the engine's global
  // state during the call, so the same point plotted at another step shows too.
  void plot(Integer X, Integer Y, Long colour) override {
    hash.add(X);
    hash.add(Y);
    hash.add(colour);
    hash.add(CurveEngine.CurveStepIndex);
    ++points;
  }
  Fnv hash;
  // Counts only what reaches the sink. A point that the engine leaves out lowers this number while
  // the yields can stay as they were, as in the quadrant filter figure with 31415 points and 630
  // yields.
  long points = 0;
};

// The size goes in ahead of the pixels, so two images with the same run of pixels but another
// width and height get different hashes.
std::uint64_t ImageHash(const platform::Bitmap& b) {
  Fnv h;
  h.add(b.width);
  h.add(b.height);
  for (std::uint32_t p : b.pixels) h.add(p);
  return h.value();
}

// What one run is judged by. The counts stand next to the hash because they tell what kind of
// change happened: a lost point, a changed poll or an extra box is visible there, while a changed
// hash alone only says that something differs.
struct Outcome {
  long points = 0;
  int yields = 0;
  int boxes = 0;
  std::uint64_t hash = 0;
  // Compares all four members, so a run with the right hash but one yield too many still fails.
  bool operator==(const Outcome&) const = default;
};

// The test library prints a failed comparison through this operator. The text has the form of the
// initialisers in the tables below, suffix included, and can be compared with a row directly.
// Leading zeros are not printed, so some hashes there have only 15 digits.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{" << o.points << ", " << o.yields << ", " << o.boxes << ", 0x" << std::hex << o.hash
            << std::dec << "ULL}";
}


// The figures' set-ups reach into the fixture, so its members are public.
class ResultGuard : public ::testing::Test, public TestWindows {
 public:
  void SetUp() override { Fresh(); }
  // The windows close while the services are still installed, and the platform lets go of its
  // pointer before the fixture destroys the object it points to.
  void TearDown() override {
    CloseWindows();
    platform::setServices(nullptr);
    ResetRecords();
  }

  // A fresh process after the panel's load, with the plain figure.
  void Fresh() {
    // The old windows have to go first, because the next line destroys the services they ran with.
    // The new services are then installed before the new windows open, since loading the panel may
    // already call them.
    CloseWindows();
    services = std::make_unique<GuardServices>();
    platform::setServices(services.get());
    OpenWindows();
    panel->Form_Load();
    // The persistent image is what RunToImage hashes, so both canvases must keep one, whatever the
    // load has set.
    tegn->canvas.setAutoRedraw(true);
    panel->canvas.setAutoRedraw(true);
    // Comes last, so that the plain figure replaces what the panel's load has put in the drawing
    // records.
    SetPlainDrawing();
  }

  // Option switches and texts run their handlers, which draw a live
  // preview over the figure parameters; with no preview radius they don't.
  void Option(platform::CheckBox& box, int value) {
    // The radius is kept and put back rather than set to a fixed value, because the setting is
    // itself part of what a preview figure draws with.
    const Single kept = PreviewSettings.PreviewRadius;
    PreviewSettings.PreviewRadius = 0;
    box.setValue(value);
    PreviewSettings.PreviewRadius = kept;
  }
  // Goes through the text box and not straight to the parameter, because some texts say more than
  // their number: "+2" and "2" both give the value 2, and only the text still has the plus sign.
  void Text(platform::TextBox& box, const std::string& text) {
    const Single kept = PreviewSettings.PreviewRadius;
    PreviewSettings.PreviewRadius = 0;
    box.setText(text);
    PreviewSettings.PreviewRadius = kept;
  }

  // Called after the set-up and directly before the drawing, so yields and boxes from the panel's
  // load or from option handlers don't count. It also makes yield numbers in the hooks relative to
  // the run: 1 is the first yield of the drawing.
  void StartCounting() {
    services->yields = 0;
    services->boxes = 0;
    BeginColourRun();
  }

  // The sink takes the place of the point plotter, so this outcome covers the engine and the
  // colour function without the pens. The sink starts empty for each run, and its hash is read
  // only after the engine has returned.
  Outcome RunToSink(bool preview) {
    StartCounting();
    HashingSink sink;
    RunCurveEngine(*tegn, preview, &sink);
    return {sink.points, services->yields, services->boxes, sink.hash.value()};
  }

  // Through the point plotter into the persistent image of the drawing
  // window (or the panel for a preview).
  Outcome RunToImage(bool preview) {
    // No sink counts points on this path, so the first number of the outcome is 0 here and in
    // every expected row of the pictures.
    StartCounting();
    if (preview)
      tegn->Tegn(true);
    else
      tegn->Tegn(false);
    // A preview is drawn on the panel and a full drawing in the drawing window, so the image must
    // be taken from the matching canvas; the other one would hash the same whatever the run did.
    const platform::Canvas& c = preview ? panel->canvas : tegn->canvas;
    return {0, services->yields, services->boxes, ImageHash(c.image())};
  }

  // The fixture owns the object and the platform only gets a plain pointer to it. Each replacement
  // must therefore be followed by a new setServices call, as Fresh() does.
  std::unique_ptr<GuardServices> services;
};

using Setup = std::function<void(ResultGuard&)>;

// One row of the table. The set-up runs on a fresh fixture and only changes settings; the run
// itself comes afterwards, so a hook installed by the set-up first acts during the drawing.
struct Figure {
  const char* name;
  Setup setup;
  bool preview;
  Outcome expected;
};

// Colour settings that vary over the window, for figures about the terms.
void Ramps() {
  // The three channels get different effects and different ranges, and blue runs from 255 down to
  // 0. A mix-up between channels or between the ends of a range therefore changes the colours.
  ColorSettings.Red = Channel(1, 0, 255);
  ColorSettings.Green = Channel(3, 20, 230);
  ColorSettings.Blue = Channel(13, 255, 0);
}


// Each figure starts from Fresh(): the plain figure, the start-up colours.
const std::vector<Figure>& PointFigures() {
  // Built on the first call and then shared. The set-ups hold no reference to a fixture; they get
  // the current one as an argument, which lets the table outlive a single test.
  static const std::vector<Figure> figures = {
      {"start-up figure", [](ResultGuard&) {}, false, {62833, 630, 0, 0x18058253a2521f88ULL}},
      {"colour ramps", [](ResultGuard&) { Ramps(); }, false, {62833, 630, 0, 0x6b998a879816c182ULL}},
      {"contrast above 0",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(9, 0, 255, 30);
         ColorSettings.Green = Channel(21, 10, 240, 45);
         ColorSettings.Blue = Channel(37, 200, 30, 10);
       },
       false, {62833, 630, 0, 0x6b2ec590ce8016f8ULL}},
      {"contrast below 0",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(5, 0, 255, -20);
         ColorSettings.Green = Channel(55, 0, 255, -35);
         ColorSettings.Blue = Channel(61, 40, 220, -25);
       },
       false, {62833, 630, 0, 0x625a8aa87e9ea4c6ULL}},
      {"shapes and powers with contrast",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(62, 0, 255, 25);
         ColorSettings.Green = Channel(75, 30, 200, -50);
         ColorSettings.Blue = Channel(58, 255, 0, 50);
         // A larger step cuts the points from 62833 to 20947. The yields fall to 211 here, yet
         // steps of 200, 400 and 500 in other rows keep 630, so the number of yields does not
         // simply follow the number of points.
         FigureParameters.StepSize = 300;
       },
       false, {20947, 211, 0, 0x266d1523aa58a0dcULL}},
      {"more shapes",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(69, 0, 255, 15);
         ColorSettings.Green = Channel(83, 255, 0, -40);
         ColorSettings.Blue = Channel(81, 60, 180, 5);
         FigureParameters.StepSize = 300;
       },
       false, {20947, 211, 0, 0xfdc23b89941ba5aaULL}},
      {"pair patterns and ratios",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(34, 100, 200);
         ColorSettings.Green = Channel(44, 0, 255);
         ColorSettings.Blue = Channel(52, 0, 255, 5);
         FigureParameters.StepSize = 300;
       },
       false, {20947, 211, 0, 0x51a6bf6d4d9432d3ULL}},
      {"randomize and random",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(0, 128, 0, 0, 40);
         ColorSettings.Green = Channel(87, 10, 250);
         ColorSettings.Blue = Channel(13, 0, 255, 15, 200);
         FigureParameters.StepSize = 200;
       },
       false, {31417, 630, 0, 0x8eca0ca9cbe04ad2ULL}},
      {"colour mirrors and swap",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(1, 0, 255);
         ColorSettings.Green = Channel(3, 0, 255);
         ColorSettings.Blue = Channel(6, 0, 255, 20);
         // One mirror is switched on with -1 and the other with 1, so that both forms of a true
         // value pass through the colour function.
         ColorSettings.ColorMirrorX = -1;
         ColorSettings.ColorMirrorY = 1;
         ColorSettings.ColorSwapXY = -1;
       },
       false, {62833, 630, 0, 0xb7e0012856044a1cULL}},
      {"powers",
       [](ResultGuard&) {
         Ramps();
         auto& F = FigureParameters;
         F.AmplitudeX = 1.3;
         F.AmplitudeY = 0.8;
         F.AmplitudeShiftX = 2.3;
         F.AmplitudeShiftY = 1.8f;
         F.Power1X = 2;
         F.Power2X = 0.5f;
         F.Power1Y = -1.5f;
         F.Power2Y = 3;
       },
       false, {62833, 630, 0, 0x20ba181cdf844721ULL}},
      {"amplitude in front of the power",
       [](ResultGuard& g) {
         // The plus sign exists only in the text, so it has to be entered in the box. This is done
         // before the parameters are written, because the box's handler runs at once, and the
         // numbers below should be the ones the engine reads.
         g.Text(g.panel->txtPower1X, "+2");
         Ramps();
         auto& F = FigureParameters;
         F.AmplitudeX = 2;
         F.AmplitudeY = 0.5;
         F.AmplitudeShiftX = 3;
         F.AmplitudeShiftY = 1.5f;
         F.Power1X = 2;
         F.Power2X = 2;
         F.Power2Y = 0.7f;
       },
       false, {62833, 630, 0, 0x2d35ea7a0d0c1ae0ULL}},
      {"spirals fixed and moving",
       [](ResultGuard&) {
         Ramps();
         auto& F = FigureParameters;
         F.SpiralFixedX = 0.6;
         F.SpiralFixedY = 1.3;
         F.SpiralMoveX = 0.8;
         F.SpiralMoveY = 0.5;
         F.Times = 2;
         F.StepSize = 250;
       },
       false, {50273, 1258, 0, 0x664c8331b3a8ac44ULL}},
      {"Spiral",
       [](ResultGuard& g) {
         g.Option(g.panel->chkAltSpiral, 1);
         Ramps();
         auto& F = FigureParameters;
         F.SpiralFixedX = 0.6;
         F.SpiralFixedY = 0.4;
         F.SpiralMoveX = 0.9;
         // The length of the run grows with this factor: 1.5 times the 62833 points of the plain
         // figure gives the 94249 expected, and the yields grow from 630 to 944.
         F.Times = 1.5f;
       },
       false, {94249, 944, 0, 0xe76567eeac99b98dULL}},
      {"Spiral and Propeller",
       [](ResultGuard& g) {
         g.Option(g.panel->chkAltSpiral, 1);
         g.Option(g.panel->chkPropeller, 1);
         Ramps();
         auto& F = FigureParameters;
         F.SpiralFixedX = 0.6;
         F.SpiralFixedY = 0.4;
         F.SpiralMoveY = 1.2;
       },
       false, {62833, 630, 0, 0x1929363d73d76c44ULL}},
      {"Propeller alone and plus texts",
       [](ResultGuard& g) {
         g.Option(g.panel->chkPropeller, 1);
         g.Text(g.panel->txtSpiralFixedY, "+0.5");
         g.Text(g.panel->txtSpiralMoveX, "+0.7");
         Ramps();
         auto& F = FigureParameters;
         F.SpiralFixedX = 0.7;
         F.SpiralFixedY = 0.5;
         F.SpiralMoveX = 0.7;
       },
       false, {62833, 630, 0, 0xf5bdd255781eab35ULL}},
      {"cyclo",
       [](ResultGuard&) {
         Ramps();
         auto& F = FigureParameters;
         F.CycloX = 0.4f;
         F.CycloY = -0.3f;
         F.CycloPowerX = 2;
         F.CycloPowerY = 0.5f;
         F.Times = 1.25f;
       },
       false, {78541, 787, 0, 0x9449c8dc8d280d40ULL}},
      {"plus radius and Squeeze",
       [](ResultGuard& g) {
         g.Text(g.panel->txtRadiusX, "+0.5");
         g.Option(g.panel->chkSqueeze, 1);
         Ramps();
         auto& F = FigureParameters;
         F.RadiusX = 0.5;
         F.RadiusY = 0.7;
         F.CycloPowerX = 3;
       },
       false, {62833, 630, 0, 0xd04c67cae34fcaa3ULL}},
      {"combine",
       [](ResultGuard&) {
         Ramps();
         FigureParameters.CombineX = 0.5;
         FigureParameters.CombineY = -0.3;
       },
       false, {62833, 630, 0, 0x6345e77c717bcbfULL}},
      {"mirrors and Centre",
       [](ResultGuard& g) {
         g.Option(g.panel->chkXMirror, 1);
         g.Option(g.panel->chkYMirror, 1);
         g.Option(g.panel->chkCentreMirror, 1);
         Ramps();
       },
       false, {62833, 630, 0, 0x86b359d8c11e5d79ULL}},
      {"quadrant filter",
       [](ResultGuard&) {
         Ramps();
         // Hiding two opposite quadrants takes away about half of the points, 31415 of 62833 being
         // left. The yields stay at 630, so the hidden steps are still walked and polled.
         QuadrantSwitches.HideQuadrantTopLeft = 1;
         QuadrantSwitches.HideQuadrantBottomRight = 1;
       },
       false, {31415, 630, 0, 0xc3e6aaabf0201515ULL}},
      {"negative step",
       [](ResultGuard&) {
         Ramps();
         // The sign of the step doesn't change the length of the run: points and yields are the
         // same as in the plain figure.
         FigureParameters.StepSize = -100;
         FigureParameters.CycloX = 0.2f;
       },
       false, {62833, 630, 0, 0xcb92541810165fb4ULL}},
      {"X and Y apart",
       [](ResultGuard&) {
         Ramps();
         auto& F = FigureParameters;
         F.RotationFactorY = 1.5f;
         F.RotationPhaseX = 0.3f;
         F.StretchPhaseY = -0.2f;
         F.StretchFactorX = 2;
         // The float division gives about -333.33, a coefficient that has no exact binary form;
         // with whole numbers it would be -333. Rounding in the order of the calculations can show
         // up in the hash this way.
         F.FrequencyCoefY = -1000.0f / 3;
         F.OffsetTwipsX = 300;
         F.OffsetTwipsY = -200;
         PenSettings.PenStyleValueX = 3;
         PenSettings.PenStyleValueY = -2;
       },
       false, {62833, 630, 0, 0xdb083ee3d36d7ae4ULL}},
      {"phases and frequencies alike",
       [](ResultGuard&) {
         Ramps();
         auto& F = FigureParameters;
         // Here X and Y share every phase, factor and coefficient, while in the row above they
         // differ. The two rows together hold the engine to its results both where work could be
         // shared between the axes and where it must not be.
         F.RotationPhaseX = F.RotationPhaseY = 0.25f;
         F.StretchPhaseX = F.StretchPhaseY = -1.5f;
         F.RotationFactorX = F.RotationFactorY = 3;
         F.FrequencyCoefX = F.FrequencyCoefY = -1000.0f / 7;
         PenSettings.PenStyleValueX = PenSettings.PenStyleValueY = 2;
       },
       false, {62833, 630, 0, 0xe4c8ddf42fbba012ULL}},
      {"16-bit overflow",
       [](ResultGuard&) {
         Ramps();
         // At this scale many points no longer fit in 16 bits. They are left out without a
         // message: 14144 points remain, the boxes stay at 0 and the run goes on to its full 630
         // yields.
         FigureParameters.ScaleX = 30000;
       },
       false, {14144, 630, 0, 0x3098591d808be785ULL}},
      {"failing powers",
       [](ResultGuard&) {
         Ramps();
         auto& F = FigureParameters;
         F.AmplitudeX = 5;
         F.AmplitudeShiftX = 6;
         // Exponents this large can leave the range of a double, which ends near 1.8e308; 5 to the
         // power 500 is already about 1e349. The run still finishes without a box, with 32772
         // points plotted.
         F.Power2X = 500;
         F.Power1Y = 200;
         F.AmplitudeY = 1.2;
         F.Power2Y = 300;
         F.ScaleX = 300;
         F.ScaleY = 300;
       },
       false, {32772, 630, 0, 0xbd1dc75e72e604a8ULL}},
      {"zero divisors",
       [](ResultGuard&) {
         Ramps();
         auto& F = FigureParameters;
         // The zeros cost no points: 12569 is also what each twisting effect gives at the same
         // step of 500.
         PenSettings.PenStyleValueX = 0;
         F.FrequencyCoefY = 0;
         F.RadiusY = 0;
         F.SpiralFixedY = 0.5;
         F.SpiralMoveX = 0.5;
         F.StepSize = 500;
       },
       false, {12569, 630, 0, 0xfd3b667134270528ULL}},
      {"times 0",
       [](ResultGuard&) {
         Ramps();
         // Even a run of no length plots one point, and it yields twice.
         FigureParameters.Times = 0;
       },
       false, {1, 2, 0, 0xae6c62a6af7bbb8aULL}},
      {"step size 0 until a stop",
       [](ResultGuard& g) {
         Ramps();
         FigureParameters.StepSize = 0;
         // With a step of 0 the run doesn't advance, so the stop request is what ends it. It is
         // set during the seventh yield; by then 6 points are plotted, and one more yield follows,
         // which makes the expected 8.
         g.services->onYield = [&g] {
           if (g.services->yields == 7) DrawingRunState.StopRequest = 1;
         };
       },
       false, {6, 8, 0, 0x56a4dd761ad36549ULL}},
      {"autorun colour changes",
       [](ResultGuard&) {
         DrawingRunState.AutorunMode = 6;
         // The points are as many as in the next row, which has the same step, but there are 640
         // yields instead of 630, so the yields made outside the plain polling are pinned as well.
         DrawingRunState.AutorunDelay = 1;
         FigureParameters.StepSize = 400;
       },
       false, {15711, 640, 0, 0xe75c2e89bd55bcf6ULL}},
      {"changes during the yields",
       [](ResultGuard& g) {
         Ramps();
         ColorSettings.Red.Contrast = 20;
         FigureParameters.StepSize = 400;
         // Changes nearly everything that the engine or the colour function could keep from one
         // point to the next. All values are computed from the yield number, so the run is wild
         // but repeatable. A value that is cached and not renewed after a yield changes the hash.
         g.services->onYield = [&g] {
           const int n = g.services->yields;
           // Runs through -50 to 50: the first yield gives 7 - 50 = -43, and the fifteenth gives
           // 105 % 101 - 50 = -46.
           ColorSettings.Red.Contrast = static_cast<Single>((n * 7) % 101 - 50);
           ColorSettings.Green.Effect = static_cast<Integer>((n * 5) % 88);
           ColorSettings.Green.Contrast = static_cast<Single>((n * 3) % 61 - 30);
           ColorSettings.Blue.Minimum = static_cast<Integer>((n * 37) % 256);
           ColorSettings.Blue.Randomize = static_cast<Integer>(n % 3 == 0 ? 30 : 0);
           ColorSettings.ColorSwapXY = static_cast<Integer>(n % 2 ? -1 : 0);
           // The remainder runs from 0 to 30, so over the drawing every twisting effect takes its
           // turn, along with the value 0.
           TwistSettings = MixedTwistSettings(static_cast<Integer>(n % 31));
           FigureParameters.ScaleX = 1851 + n % 5 * 100;
           FigureParameters.Power2Y = n % 4 == 0 ? 1.0f : 0.5f;
           PreviewSettings.PreviewRadius = n % 2 ? 0.12f : -0.12f;
         };
       },
       false, {15711, 630, 0, 0x211361f4a626637bULL}},
      {"colour failure and its message box",
       [](ResultGuard& g) {
         // Effect 47 with contrast 50 overflows where y is near 0; the box
         // is modal and lets the user change the colours.
         ColorSettings.Red = Channel(47, 0, 255, 50);
         ColorSettings.Green = Channel(3, 0, 255, 10);
         ColorSettings.Blue = Channel(1, 0, 255);
         // The first box replaces the failing red effect, so the rest of the drawing goes on with
         // other colours. Blue's contrast changes too, which shows whether the colours after the
         // box are computed from the new settings.
         g.services->onMsgBox = [] {
           ColorSettings.Red = Channel(48, 0, 255, -10);
           ColorSettings.Blue.Contrast = 30;
         };
         g.services->onYield = [&g] {
           // Brings the failing effect back in the middle of the drawing and begins a new colour
           // run, which leads to the second of the two expected boxes. No point is lost to either
           // failure, as the count is still 62833.
           if (g.services->yields == 300) {
             ColorSettings.Red = Channel(47, 0, 255, 50);
             BeginColourRun();
           }
         };
       },
       false, {62833, 630, 2, 0x3b9e7fbfe55ca4a4ULL}},
      {"twist failures",
       [](ResultGuard&) {
         Ramps();
         TwistSettings.TwistEffect = 27;
         TwistSettings.TwistXFac4 = 400;
         TwistSettings.TwistYFac4 = 300;
         TwistSettings.TwistXFac2 = 2;
         FigureParameters.StepSize = 250;
       },
       false, {19830, 630, 0, 0x65cb2c18d2542633ULL}},
      {"start-up preview", [](ResultGuard&) {}, true, {1797, 2, 0, 0x7329517aa34b978dULL}},
      {"preview in the frame colour",
       [](ResultGuard& g) {
         Ramps();
         PreviewSettings.PreviewRadius = -0.2f;
         g.panel->Label1.setForeColor(0x3399cc);
       },
       true, {1797, 2, 0, 0x31fbcfd80bb5edabULL}},
      {"preview with ratios and spirals",
       [](ResultGuard&) {
         ColorSettings.Red = Channel(41, 0, 255);
         ColorSettings.Green = Channel(47, 0, 255);
         ColorSettings.Blue = Channel(54, 0, 255, 10);
         FigureParameters.SpiralFixedX = 0.5;
         FigureParameters.SpiralMoveY = 0.3;
         FigureParameters.CycloX = 0.25f;
         // A preview takes its own radius, step size and number of times. With a step of 1000
         // there are 6285 points, against 1797 for the start-up preview.
         PreviewSettings.PreviewRadius = 0.3f;
         PreviewSettings.PreviewStepSize = 1000;
         PreviewSettings.PreviewTimes = 1;
       },
       true, {6285, 630, 0, 0xd9bc03839eee821eULL}},
  };
  return figures;
}

TEST_F(ResultGuard, PointsColoursAndPollsOfEveryTerm) {
  for (const Figure& f : PointFigures()) {
    // The set-ups write to global records and install hooks, so each figure needs its own fresh
    // start; without it a row's result would depend on the rows before it.
    Fresh();
    f.setup(*this);
    // A failed row doesn't end the loop, so one run shows all the figures that a change has
    // touched, each by its name.
    EXPECT_EQ(RunToSink(f.preview), f.expected) << f.name;
  }
}

// The 30 twisting effects with factors that differ between X and Y, the
// colours following the twisted point.
TEST_F(ResultGuard, TheThirtyTwistingEffects) {
  const Outcome expected[30] = {
      {12569, 630, 0, 0x82c3124d08623f56ULL},  // 1
      {12569, 630, 0, 0xcefc1d08f654e280ULL},  // 2
      {12569, 630, 0, 0xdf76f53687da25f8ULL},  // 3
      {12569, 630, 0, 0xd4878e1056eea30cULL},  // 4
      {12569, 630, 0, 0x49d987099f0941b0ULL},  // 5
      {12569, 630, 0, 0xb6bc58df2bea17ffULL},  // 6
      {12569, 630, 0, 0x354eadc90a974eedULL},  // 7
      {12569, 630, 0, 0x94f121e2f9c8e1cULL},  // 8
      {12569, 630, 0, 0x3bf5f2c976056f50ULL},  // 9
      {12569, 630, 0, 0xf6a46f9a3026219eULL},  // 10
      {12569, 630, 0, 0xd147cffae45adfc1ULL},  // 11
      {12569, 630, 0, 0xc6d02f5175990a3eULL},  // 12
      {12569, 630, 0, 0xfac090496c4533feULL},  // 13
      {12569, 630, 0, 0x3e71754fb6e01830ULL},  // 14
      {12569, 630, 0, 0xe339397a2719b8e2ULL},  // 15
      {12569, 630, 0, 0xa0469b2ed618efcaULL},  // 16
      {12569, 630, 0, 0xd3d1fc2bbc90d5e7ULL},  // 17
      {12569, 630, 0, 0xd5edeefaeaf2e52aULL},  // 18
      {12569, 630, 0, 0xee7ae7aceb692e9aULL},  // 19
      {12569, 630, 0, 0xceaf30918dde5725ULL},  // 20
      {12569, 630, 0, 0x8dd7f8aaf5d623c4ULL},  // 21
      {12569, 630, 0, 0x2bfbde38adcf8586ULL},  // 22
      {12569, 630, 0, 0xb3036ddb4ed31f08ULL},  // 23
      {12569, 630, 0, 0x40c0bc8b9ef2357fULL},  // 24
      {12569, 630, 0, 0x946f8b2ff4a00717ULL},  // 25
      {12569, 630, 0, 0xf9cf006bae3a9608ULL},  // 26
      {12569, 630, 0, 0x44e6a3fc59105229ULL},  // 27
      {12569, 630, 0, 0xde0bf17f48152a1ULL},  // 28
      {12569, 630, 0, 0x83afa9f31065f9d6ULL},  // 29
      {12569, 630, 0, 0xe40b44cba1d28914ULL},  // 30
  };
  for (Integer effect = 1; effect <= 30; ++effect) {
    Fresh();
    Ramps();
    ColorSettings.Red.Contrast = 15;
    // Replaces the whole twist record, so nothing of the previous effect's factors is left.
    TwistSettings = MixedTwistSettings(effect);
    FigureParameters.StepSize = 500;
    FigureParameters.ScaleX = 900;
    FigureParameters.ScaleY = 800;
    // Effects are numbered from 1 and the array from 0, so effect 30 is compared with element 29.
    EXPECT_EQ(RunToSink(false), expected[effect - 1]) << "effect " << effect;
  }
}

struct Picture {
  const char* name;
  Setup setup;
  bool preview;
  Outcome expected;
};

// The persistent image after drawings in the pen families: each picture
// starts from a fresh process, the image as the panel's load left it.
TEST_F(ResultGuard, ImagesOfThePenFamilies) {
  auto pen = [](Integer code, Long step, int mode = platform::CopyPen) {
    // Captures by copy, because the returned function runs long after the arguments of this call
    // are gone.
    return [=](ResultGuard& g) {
      Ramps();
      PenSettings.PenStyle = code;
      FigureParameters.StepSize = step;
      // The mode decides which faults show. In XOR mode a pixel drawn twice returns to what it
      // was, so a repeated or missing stroke changes the image where plain copying could hide it.
      g.tegn->canvas.setDrawMode(mode);
    };
  };
  const std::vector<Picture> pictures = {
      {"dot pen", pen(-1, 100), false, {0, 630, 0, 0x5bbb74caded69decULL}},
      {"dot pen, XOR", pen(-1, 100, platform::XorPen), false, {0, 630, 0, 0xe819e22b7ed270ebULL}},
      {"dot pen, wide, swapped",
       [&](ResultGuard& g) {
         // Builds the common set-up and runs it at once on this fixture; the lines after it then
         // add what is special to this picture.
         pen(-1, 300, platform::MergePen)(g);
         g.tegn->canvas.setDrawWidth(3);
         g.Option(g.panel->chkRotate, 1);
       },
       false, {0, 211, 0, 0x4904f400785587fULL}},
      {"line pen", pen(0, 100), false, {0, 630, 0, 0x672fad2a22d8af3eULL}},
      {"line pen, XOR", pen(0, 100, platform::XorPen), false, {0, 630, 0, 0x802e9da38058a252ULL}},
      {"dotted line pen", pen(2, 400), false, {0, 630, 0, 0x54986b6994df938fULL}},
      {"lines from the figure centre",
       [&](ResultGuard& g) {
         pen(0, 1000, platform::XorPen)(g);
         PenSettings.PenStyleValueX = -1;
       },
       false, {0, 630, 0, 0xfe3fb1cd03bf8c92ULL}},
      {"box pen", pen(7, 5000, platform::XorPen), false, {0, 631, 0, 0xae1e33d683649377ULL}},
      {"filled box pen", pen(14, 7000), false, {0, 91, 0, 0x6e21ac37cea8985dULL}},
      {"circle pen", pen(-2, 20000, platform::XorPen), false, {0, 317, 0, 0xd1150f92a2fb11b6ULL}},
      {"ellipse pens",
       [&](ResultGuard& g) {
         pen(-5, 20000, platform::XorPen)(g);
         // Alternates between two pens during one drawing: -5 after odd yields and -17 after even
         // ones. A pen chosen once at the start and kept would give another image.
         g.services->onYield = [&g] { PenSettings.PenStyle = g.services->yields % 2 ? -5 : -17; };
       },
       false, {0, 317, 0, 0x236fd39f7b5097aULL}},
      {"radiate from the centre", pen(-23, 2000, platform::XorPen), false, {0, 631, 0, 0x822b1b6c12537313ULL}},
      {"radiate from a corner", pen(-32, 2000), false, {0, 631, 0, 0xb6536498574a490cULL}},
      {"line stamps", pen(-33, 1000, platform::XorPen), false, {0, 630, 0, 0x2634ebfb2a7b1cebULL}},
      {"circle stamps", pen(-45, 5000, platform::XorPen), false, {0, 631, 0, 0x4add25014ea1869bULL}},
      {"ellipse stamps", pen(-60, 5000, platform::XorPen), false, {0, 631, 0, 0xaf43fe00e33fe6dbULL}},
      {"tall ellipse stamps", pen(-101, 5000), false, {0, 631, 0, 0xb8f07a524c069e24ULL}},
      {"preview on the panel", [](ResultGuard&) { Ramps(); }, true, {0, 2, 0, 0x1c27ae7888f8be24ULL}},
  };
  for (const Picture& p : pictures) {
    Fresh();
    p.setup(*this);
    EXPECT_EQ(RunToImage(p.preview), p.expected) << p.name;
  }
}

}  // namespace
