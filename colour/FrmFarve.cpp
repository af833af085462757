// The Colors dialog.
//
// Lifetime: the dialog is made when the panel's Color command opens it and
// given up on OK, Cancel or the close box. Giving up hides it at once and
// moves it out of `openDialog` into `closedDialogs`; it is destroyed from the
// event loop once the closing handler has returned, or at the next opening
// (ReleaseClosedColorsDialogs), provided none of its handlers is still
// running, else at a later opening. A close always happens inside
// one of the dialog's own handlers (the button's Click, the close request),
// often with more of them below on the stack: the Backgnd painting yields to
// the event loop once per column, so Cancel can come while that handler
// still has columns to paint. Destroying the dialog there would free the
// std::function that is running and the controls that the painting handler
// touches when it ends. Every handler is therefore installed through
// Handler(), which counts the dialog's running handlers.
#include "colour/FrmFarve.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "colour/ColourEffects.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

std::unique_ptr<FrmFarve> openDialog;
std::vector<std::unique_ptr<FrmFarve>> closedDialogs;
int liveDialogs = 0;

// The dialog's own face, the colour the controls are drawn on.
constexpr platform::Color ButtonFace = 0xc0c0c0;

constexpr int ErrObjectNotSet = 91;

FrmTegn& DrawingWindow() {
  if (frmTegn == nullptr) vb::Raise(ErrObjectNotSet, "The drawing window is not open");
  return *frmTegn;
}

FrmIndstil& Panel() {
  if (frmIndstil == nullptr) vb::Raise(ErrObjectNotSet, "The Parameters panel is not open");
  return *frmIndstil;
}

void Tell(const std::string& prompt) { platform::services().msgBox(prompt, platform::OkOnly, ""); }

// Place and size in twips.
struct Box {
  double left, top, width, height;
};

constexpr Box FramePlaces[3] = {
    {60, 60, 3015, 2175},    // red
    {3180, 60, 3015, 2175},  // green
    {60, 2280, 3015, 2175},  // blue
};

// The rows inside a frame: caption left, control right.
constexpr double LabelLeft = 180, LabelWidth = 855, LabelHeight = 255;
constexpr double ControlLeft = 1080, ControlWidth = 1815;
constexpr double ScrollHeight = 255, ComboHeight = 315;
constexpr double MinimumTop = 300, MaximumTop = 660, EffectTop = 1020, EffectLabelTop = 1080;
constexpr double ContrastTop = 1440, RandomizeTop = 1800;

// The preview grid, in twips on the dialog: 29 columns and 29 rows.
constexpr int GridFirstX = 3220, GridEndX = 5230, GridFirstY = 2420, GridEndY = 4430;
constexpr int GridStep = 70, GridCentreX = 4200, GridCentreY = 3420;

}  // namespace

FrmFarve::FrmFarve() : platform::Form("frmFarve") {
  ++liveDialogs;
  setCaption("Colors");
  fixedBorder = true;
  // The grid is drawn straight onto the window and is not kept.
  canvas.setAutoRedraw(false);
  canvas.setBackColor(ButtonFace);
  // The designed size is the inside: the OK button ends 60 twips above its
  // bottom edge. The window system's border comes on top, whatever it is.
  setSizeIsInside(true);
  move(left(), top(), InsideWidth, InsideHeight);
  LayOut();
  Wire();
}

FrmFarve::~FrmFarve() { --liveDialogs; }

int FrmFarve::instances() { return liveDialogs; }

std::array<FrmFarve::Channel, 3> FrmFarve::channels() {
  return {{
      {Frame2, lblRedminimum, scrRedMinimum, lblRedmaximum, scrRedMaximum, lblRedEffect,
       cboRedEffect, lblRedContrast, scrRedContrast, lblRedRandomize, scrRedRandomize,
       ColorSettings.Red},
      {Frame3, lblGreenMinimum, scrGreenMinimum, lblGreenMaximum, scrGreenMaximum, lblGreenEffect,
       cboGreenEffect, lblGreenContrast, scrGreenContrast, lblGreenRandomize, scrGreenRandomize,
       ColorSettings.Green},
      {Frame1, lblBlueMinimum, scrBlueMinimum, lblBlueMaximum, scrBlueMaximum, lblBlueEffect,
       cboBlueEffect, lblBlueContrast, scrBlueContrast, lblBlueRandomize, scrBlueRandomize,
       ColorSettings.Blue},
  }};
}

void FrmFarve::LayOut() {
  static const char* const FrameCaptions[3] = {"Red", "Green", "Blue"};
  auto channel = channels();
  for (int i = 0; i < 3; ++i) {
    Channel& c = channel[static_cast<std::size_t>(i)];
    const Box& f = FramePlaces[i];
    c.frame.setCaption(FrameCaptions[i]);
    c.frame.move(f.left, f.top, f.width, f.height);
    // Controls are placed on the window; the frame only lies under them.
    auto row = [&](Label& label, const char* caption, double labelTop, platform::Control& control,
                   double controlTop, double controlHeight) {
      label.setCaption(caption);
      label.move(f.left + LabelLeft, f.top + labelTop, LabelWidth, LabelHeight);
      label.accessKeyTargets = {&control};
      control.move(f.left + ControlLeft, f.top + controlTop, ControlWidth, controlHeight);
    };
    row(c.lblMinimum, "Mi&nimum", MinimumTop, c.scrMinimum, MinimumTop, ScrollHeight);
    row(c.lblMaximum, "Ma&ximum", MaximumTop, c.scrMaximum, MaximumTop, ScrollHeight);
    row(c.lblEffect, "&Effect", EffectLabelTop, c.cboEffect, EffectTop, ComboHeight);
    row(c.lblContrast, "&Contrast", ContrastTop, c.scrContrast, ContrastTop, ScrollHeight);
    row(c.lblRandomize, "&Randomize", RandomizeTop, c.scrRandomize, RandomizeTop, ScrollHeight);

    c.scrMinimum.setRange(0, 255);
    c.scrMinimum.setLargeChange(15);
    c.scrMaximum.setRange(0, 255);
    c.scrMaximum.setLargeChange(15);
    c.scrContrast.setRange(-50, 50);
    c.scrContrast.setLargeChange(10);
    c.scrRandomize.setRange(0, 200);
    c.scrRandomize.setLargeChange(10);
  }

  chkReverseX.setCaption("X");
  chkReverseX.move(5340, 2320, 435, 255);
  chkReverseX.setToolTip("Mirror in x-direction");
  chkReverseY.setCaption("Y");
  chkReverseY.move(5805, 2320, 435, 255);
  chkReverseY.setToolTip("Mirror in y-direction");
  chkRotate.setCaption("X <-> Y");
  chkRotate.move(5340, 2590, 855, 255);
  chkRotate.setToolTip("Switch x and y coordinates");

  cmdColorBackground.setCaption("&Backgnd");
  cmdColorBackground.move(5340, 2880, 855, 315);
  cmdPalette.setCaption("&Palette...");
  cmdPalette.move(5340, 3300, 855, 315);
  cmdColorAnnuller.setCaption("Cancel");
  cmdColorAnnuller.move(5340, 3720, 855, 315);
  cmdColorOK.setCaption("OK");
  cmdColorOK.move(5340, 4140, 855, 315);
  setDefaultButton(&cmdColorOK);
  setCancelButton(&cmdColorAnnuller);
}

std::function<void()> FrmFarve::Handler(void (FrmFarve::*handler)()) {
  return [this, handler] {
    struct Running {
      int& count;
      explicit Running(int& n) : count(n) { ++count; }
      ~Running() { --count; }
    } running(runningHandlers_);
    (this->*handler)();
  };
}

std::function<void()> FrmFarve::Handler(void (FrmFarve::*handler)(int), int channel) {
  return [this, handler, channel] {
    struct Running {
      int& count;
      explicit Running(int& n) : count(n) { ++count; }
      ~Running() { --count; }
    } running(runningHandlers_);
    (this->*handler)(channel);
  };
}

void FrmFarve::Wire() {
  auto channel = channels();
  for (int i = 0; i < 3; ++i) {
    Channel& c = channel[static_cast<std::size_t>(i)];
    c.scrMinimum.onChange = Handler(&FrmFarve::Minimum_Change, i);
    c.scrMaximum.onChange = Handler(&FrmFarve::Maximum_Change, i);
    c.scrContrast.onChange = Handler(&FrmFarve::Contrast_Change, i);
    c.scrRandomize.onChange = Handler(&FrmFarve::Randomize_Change, i);
    c.cboEffect.onClick = Handler(&FrmFarve::Effect_Click, i);
  }
  chkReverseX.onClick = Handler(&FrmFarve::chkReverseX_Click);
  chkReverseY.onClick = Handler(&FrmFarve::chkReverseY_Click);
  chkRotate.onClick = Handler(&FrmFarve::chkRotate_Click);
  cmdColorOK.onClick = Handler(&FrmFarve::cmdColorOK_Click);
  cmdColorAnnuller.onClick = Handler(&FrmFarve::cmdColorAnnuller_Click);
  cmdColorBackground.onClick = Handler(&FrmFarve::cmdColorBackground_Click);
  cmdPalette.onClick = Handler(&FrmFarve::cmdPalette_Click);
  onClose = Handler(&FrmFarve::Form_Unload);
}

void FrmFarve::Form_Load() {
  move(500, 500, width(), height());
  SetupColorDialog();
}

void FrmFarve::SetupColorDialog() {
  try {
    if (ColorSettings.ColorMirrorX != 0) chkReverseX.setValue(1);
    if (ColorSettings.ColorMirrorY != 0) chkReverseY.setValue(1);
    if (ColorSettings.ColorSwapXY != 0) chkRotate.setValue(1);

    auto channel = channels();
    for (int i : {Red, Blue, Green}) {
      const ColorChannelSettings& s = channel[static_cast<std::size_t>(i)].settings;
      SavedChannel saved;
      saved.Contrast = vb::CInt(s.Contrast);
      saved.Effect = s.Effect;
      saved.Minimum = s.Minimum;
      saved.Maximum = s.Maximum;
      saved.Randomize = s.Randomize;
      saved.taken = true;
      SavedChannels[static_cast<std::size_t>(i)] = saved;
    }

    for (ComboBox* box : {&cboRedEffect, &cboGreenEffect, &cboBlueEffect})
      for (const char* name : ColourEffectNames) box->addItem(name);

    // Each control whose value changes writes it back through its handler,
    // which also redraws the grid and, for the effect, sets the enabling.
    for (int i : {Red, Blue, Green}) {
      Channel& c = channel[static_cast<std::size_t>(i)];
      c.scrMinimum.setValue(c.settings.Minimum);
      c.scrMaximum.setValue(c.settings.Maximum);
      c.scrRandomize.setValue(c.settings.Randomize);
      c.scrContrast.setValue(vb::CInt(c.settings.Contrast));
      c.cboEffect.setListIndex(c.settings.Effect);
    }

    show();
    DrawColorPreview();
  } catch (const std::exception& e) {
    Tell("Opsæt form: " + vb::DescriptionOf(e));
  }
}

void FrmFarve::DrawColorPreview() {
  FrmTegn& tegn = DrawingWindow();
  // One refresh is one run of the colour function: at most one message.
  BeginColourRun();
  canvas.setDrawWidth(5);
  for (Integer x = GridFirstX; x <= GridEndX; x = static_cast<Integer>(x + GridStep)) {
    for (Integer y = GridFirstY; y <= GridEndY; y = static_cast<Integer>(y + GridStep)) {
      tegn.SætFarve(vb::CSng((x - GridCentreX) / 1000.0), vb::CSng((y - GridCentreY) / 1000.0));
      canvas.pset(x, y, static_cast<platform::Color>(DrawingColors.CurrentColor));
    }
  }
}

void FrmFarve::ApplyEnablingRule(const Channel& c) {
  const Integer effect = c.settings.Effect;
  const bool maximum = effect != 0;
  const bool contrast = effect != 0 && effect != 17;
  c.scrMaximum.setEnabled(maximum);
  c.lblMaximum.setEnabled(maximum);
  c.scrContrast.setEnabled(contrast);
  c.lblContrast.setEnabled(contrast);
}

void FrmFarve::Minimum_Change(int channel) {
  Channel c = channels()[static_cast<std::size_t>(channel)];
  c.settings.Minimum = static_cast<Integer>(c.scrMinimum.value());
  DrawColorPreview();
}

void FrmFarve::Maximum_Change(int channel) {
  Channel c = channels()[static_cast<std::size_t>(channel)];
  c.settings.Maximum = static_cast<Integer>(c.scrMaximum.value());
  DrawColorPreview();
}

void FrmFarve::Contrast_Change(int channel) {
  Channel c = channels()[static_cast<std::size_t>(channel)];
  c.settings.Contrast = static_cast<Single>(c.scrContrast.value());
  DrawColorPreview();
}

void FrmFarve::Randomize_Change(int channel) {
  Channel c = channels()[static_cast<std::size_t>(channel)];
  c.settings.Randomize = static_cast<Integer>(c.scrRandomize.value());
  DrawColorPreview();
}

void FrmFarve::Effect_Click(int channel) {
  Channel c = channels()[static_cast<std::size_t>(channel)];
  c.settings.Effect = static_cast<Integer>(c.cboEffect.listIndex());
  ApplyEnablingRule(c);
  DrawColorPreview();
}

void FrmFarve::chkReverseX_Click() {
  ColorSettings.ColorMirrorX = chkReverseX.value() == 1 ? vb::True : vb::False;
  DrawColorPreview();
}

void FrmFarve::chkReverseY_Click() {
  ColorSettings.ColorMirrorY = chkReverseY.value() == 1 ? vb::True : vb::False;
  DrawColorPreview();
}

void FrmFarve::chkRotate_Click() {
  ColorSettings.ColorSwapXY = chkRotate.value() == 1 ? vb::True : vb::False;
  DrawColorPreview();
}

void FrmFarve::cmdColorOK_Click() {
  try {
    auto channel = channels();
    for (int i : {Red, Blue, Green}) {
      Channel& c = channel[static_cast<std::size_t>(i)];
      c.settings.Minimum = static_cast<Integer>(c.scrMinimum.value());
      c.settings.Maximum = static_cast<Integer>(c.scrMaximum.value());
      c.settings.Randomize = static_cast<Integer>(c.scrRandomize.value());
      c.settings.Contrast = static_cast<Single>(c.scrContrast.value());
      c.settings.Effect = static_cast<Integer>(c.cboEffect.listIndex());
    }
    bool isPreview = true;
    Panel().TegnFigur(isPreview);
    Unload();
  } catch (const std::exception& e) {
    Tell("ColorClick: " + vb::DescriptionOf(e));
  }
}

void FrmFarve::cmdColorAnnuller_Click() {
  auto channel = channels();
  for (int i : {Red, Green, Blue}) {
    const SavedChannel& saved = SavedChannels[static_cast<std::size_t>(i)];
    // A set-up that failed before it took a channel has nothing to put
    // back for it; zeros would wipe that channel's colours.
    if (!saved.taken) continue;
    ColorChannelSettings& s = channel[static_cast<std::size_t>(i)].settings;
    s.Contrast = static_cast<Single>(saved.Contrast);
    s.Effect = saved.Effect;
    s.Minimum = saved.Minimum;
    s.Maximum = saved.Maximum;
    s.Randomize = saved.Randomize;
  }
  Unload();
}

void FrmFarve::cmdColorBackground_Click() {
  // The painting yields once per column, so a click can arrive while it
  // runs; the caption says it is running.
  if (cmdColorBackground.caption() == "Drawing") return;
  vb::Try([&] { setMousePointer(11); });
  // Every painted point a single dot on the drawing window.
  vb::Try([&] {
    PenSettings.PenStyle = -1;
    DrawingRunState.PreviewActive = false;
  });
  int savedMode = 0;
  vb::Try([&] {
    platform::Canvas& drawing = DrawingWindow().canvas;
    savedMode = drawing.drawMode();
    drawing.setDrawMode(platform::CopyPen);
  });
  vb::Try([&] {
    cmdColorBackground.setCaption("Drawing");
    cmdColorBackground.setEnabled(false);
  });
  vb::Try([&] { DrawingWindow().TegnBaggrund(); });
  vb::Try([&] {
    cmdColorBackground.setEnabled(true);
    cmdColorBackground.setCaption("Backgnd");
  });
  vb::Try([&] { DrawingWindow().canvas.setDrawMode(savedMode); });
  vb::Try([&] { setMousePointer(1); });
}

void FrmFarve::cmdPalette_Click() {
  try {
    CommonDialog1.color = static_cast<platform::Color>(DrawingColors.CurrentColor);
    CommonDialog1.dialogTitle = "Select foreground color";
    CommonDialog1.cancelError = true;
    CommonDialog1.flags = 0;
    CommonDialog1.showColor();
    const Long c = vb::CLng(static_cast<double>(CommonDialog1.color));
    const Integer red = vb::CInt(c % 256);
    const Integer blue = vb::CInt(c / 65536);
    const Integer green = vb::CInt((c / 256) % 256);
    ColorSettings.Red.Minimum = ColorSettings.Red.Maximum = red;
    ColorSettings.Blue.Minimum = ColorSettings.Blue.Maximum = blue;
    ColorSettings.Green.Minimum = ColorSettings.Green.Maximum = green;
    scrRedMinimum.setValue(red);
    scrRedMaximum.setValue(red);
    scrBlueMinimum.setValue(blue);
    scrBlueMaximum.setValue(blue);
    scrGreenMinimum.setValue(green);
    scrGreenMaximum.setValue(green);
  } catch (const vb::Error& e) {
    if (e.number() == vb::ErrCancel) return;
    Tell("PaletteError: " + e.description());
  } catch (const std::exception& e) {
    Tell("PaletteError: " + vb::DescriptionOf(e));
  }
}

// The close box: closed with nothing else done; what was written stays.
void FrmFarve::Form_Unload() { Unload(); }

void FrmFarve::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  hide();
  if (openDialog.get() == this) closedDialogs.push_back(std::move(openDialog));
  // From the event loop, after the handler that closed it has returned.
  platform::services().post(ReleaseClosedColorsDialogs);
}

void ReleaseClosedColorsDialogs() {
  for (auto it = closedDialogs.begin(); it != closedDialogs.end();) {
    if ((*it)->runningHandlers_ == 0)
      it = closedDialogs.erase(it);
    else
      ++it;
  }
}

void ShowColorsDialog() {
  ReleaseClosedColorsDialogs();
  if (openDialog) {
    openDialog->show();
    return;
  }
  openDialog = std::make_unique<FrmFarve>();
  FrmFarve& dialog = *openDialog;
  dialog.Handler(&FrmFarve::Form_Load)();
  // Also after a set-up that ended early: the dialog shows without a grid.
  if (openDialog.get() == &dialog) dialog.show();
}

FrmFarve* ColorsDialog() { return openDialog.get(); }
