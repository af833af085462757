// The Colors dialog: the colour settings of the three channels and the three
// position flags, each written into ColorSettings the moment it changes, with
// a 29 x 29 grid of dots that shows the colour function over its square.
// Modeless; it exists only while it is open.
#pragma once

#include <array>

#include "app/Module1.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"

class FrmFarve : public platform::Form {
 public:
  FrmFarve();
  ~FrmFarve() override;

  using Frame = platform::Frame;
  using Label = platform::Label;
  using ScrollBar = platform::ScrollBar;
  using ComboBox = platform::ComboBox;
  using CheckBox = platform::CheckBox;
  using CommandButton = platform::CommandButton;

  // The window's inside, which holds the controls and the grid.
  static constexpr double InsideWidth = 6240, InsideHeight = 4515;

  // The three channel frames and what they hold.
  Frame Frame2{*this, "Frame2"};  // "Red"
  Frame Frame3{*this, "Frame3"};  // "Green"
  Frame Frame1{*this, "Frame1"};  // "Blue"

  Label lblRedminimum{*this, "lblRedminimum"}, lblRedmaximum{*this, "lblRedmaximum"};
  Label lblRedEffect{*this, "lblRedEffect"}, lblRedContrast{*this, "lblRedContrast"};
  Label lblRedRandomize{*this, "lblRedRandomize"};
  ScrollBar scrRedMinimum{*this, "scrRedMinimum"}, scrRedMaximum{*this, "scrRedMaximum"};
  ComboBox cboRedEffect{*this, "cboRedEffect"};
  ScrollBar scrRedContrast{*this, "scrRedContrast"}, scrRedRandomize{*this, "scrRedRandomize"};

  Label lblGreenMinimum{*this, "lblGreenMinimum"}, lblGreenMaximum{*this, "lblGreenMaximum"};
  Label lblGreenEffect{*this, "lblGreenEffect"}, lblGreenContrast{*this, "lblGreenContrast"};
  Label lblGreenRandomize{*this, "lblGreenRandomize"};
  ScrollBar scrGreenMinimum{*this, "scrGreenMinimum"}, scrGreenMaximum{*this, "scrGreenMaximum"};
  ComboBox cboGreenEffect{*this, "cboGreenEffect"};
  ScrollBar scrGreenContrast{*this, "scrGreenContrast"};
  ScrollBar scrGreenRandomize{*this, "scrGreenRandomize"};

  Label lblBlueMinimum{*this, "lblBlueMinimum"}, lblBlueMaximum{*this, "lblBlueMaximum"};
  Label lblBlueEffect{*this, "lblBlueEffect"}, lblBlueContrast{*this, "lblBlueContrast"};
  Label lblBlueRandomize{*this, "lblBlueRandomize"};
  ScrollBar scrBlueMinimum{*this, "scrBlueMinimum"}, scrBlueMaximum{*this, "scrBlueMaximum"};
  ComboBox cboBlueEffect{*this, "cboBlueEffect"};
  ScrollBar scrBlueContrast{*this, "scrBlueContrast"}, scrBlueRandomize{*this, "scrBlueRandomize"};

  // Right of the frames.
  CheckBox chkReverseX{*this, "chkReverseX"}, chkReverseY{*this, "chkReverseY"};
  CheckBox chkRotate{*this, "chkRotate"};
  CommandButton cmdColorBackground{*this, "cmdColorBackground"};
  CommandButton cmdPalette{*this, "cmdPalette"};
  CommandButton cmdColorAnnuller{*this, "cmdColorAnnuller"};  // Cancel
  CommandButton cmdColorOK{*this, "cmdColorOK"};
  // The platform's colour dialog, for Palette.
  platform::CommonDialog CommonDialog1;

  // Dialogs that exist, open or closed but not yet destroyed.
  static int instances();

 private:
  friend void ShowColorsDialog();
  friend void ReleaseClosedColorsDialogs();

  // One channel's controls and its record.
  struct Channel {
    Frame& frame;
    Label& lblMinimum;
    ScrollBar& scrMinimum;
    Label& lblMaximum;
    ScrollBar& scrMaximum;
    Label& lblEffect;
    ComboBox& cboEffect;
    Label& lblContrast;
    ScrollBar& scrContrast;
    Label& lblRandomize;
    ScrollBar& scrRandomize;
    ColorChannelSettings& settings;
  };
  // The values a channel had when the dialog opened, for Cancel.
  struct SavedChannel {
    bool taken = false;
    Integer Contrast = 0, Effect = 0, Minimum = 0, Maximum = 0, Randomize = 0;
  };
  enum { Red, Green, Blue };

  std::array<Channel, 3> channels();
  void LayOut();
  void Wire();
  // Installs `handler` so that the dialog knows while any of its handlers
  // runs: it is never destroyed under one.
  std::function<void()> Handler(void (FrmFarve::*handler)());
  std::function<void()> Handler(void (FrmFarve::*handler)(int), int channel);

  void Form_Load();
  void SetupColorDialog();
  void DrawColorPreview();
  void ApplyEnablingRule(const Channel& c);
  // Hides the dialog and gives it up; it is destroyed later, once none of
  // its handlers runs any more.
  void Unload();

  void Minimum_Change(int channel);
  void Maximum_Change(int channel);
  void Contrast_Change(int channel);
  void Randomize_Change(int channel);
  void Effect_Click(int channel);
  void chkReverseX_Click();
  void chkReverseY_Click();
  void chkRotate_Click();
  void cmdColorOK_Click();
  void cmdColorAnnuller_Click();
  void cmdColorBackground_Click();
  void cmdPalette_Click();
  void Form_Unload();

  // In the order red, green, blue.
  std::array<SavedChannel, 3> SavedChannels;
  int runningHandlers_ = 0;
  bool unloaded_ = false;
};

// The panel's Color command: opens the Colors dialog, or brings the open one
// to the front without reading or saving anything again. Failures to create
// the window are vb::Error values for the caller to report.
void ShowColorsDialog();

// The open Colors dialog, or nullptr when it is closed.
FrmFarve* ColorsDialog();

// Destroys the closed dialogs none of whose handlers is running any more.
// ShowColorsDialog does it first; a closed dialog is hidden and inert
// meanwhile.
void ReleaseClosedColorsDialogs();
