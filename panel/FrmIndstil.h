// The Parameters panel: the figure's parameters as texts, the option
// switches, the pen lists and the commands.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/Module1.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"

class FrmIndstil : public platform::Form {
 public:
  FrmIndstil();

  // Public members, in the order of the panel's interface.
  bool stands = false;  // stops the Draw command's parameter sweep
  void Command1_Click();
  void TegnFigur(bool& IsPreview);
  void HentParameterfil();
  void VisProgress(Long& X);

  // Runs the panel's load handler: start values, lists, layout.
  void Form_Load();
  // Design-time places, captions and values of the controls, and the
  // wiring of the panel's own handlers; run once by the constructor.
  void LayOutControls();

  // The panel's own handlers.
  void Command3_Click();   // Clean
  void Command17_Click();  // Autorun, or Stop while a figure set-up runs
  void lstPenstyle_Click();
  void Label12_Click();
  void Form_MouseDown(int Button, int Shift, double X, double Y);
  void Form_Unload();
  void Command2_MouseDown(int Button, int Shift, double X, double Y);  // Exit
  void Command2_Click();

  // Parameter files and the Save and Load commands.
  void GemParameterfil();                 // writes the file ParameterFileName names
  void CheckLoadedValue(std::string& s);  // screens a loaded text against Sliders and Auto Clean
  void Command4_Click();                  // Save
  void Command5_Click();                  // Load

  // Undo, Preserve, Print, Ink, Backgnd, Color and Help.
  void Command8_Click();
  void Command9_Click();
  void Command16_Click();
  void cmdInk_Click();
  void Command6_Click();
  void Command7_Click();
  void Command10_Click();

  // Parameter entry handlers.
  void ParameterBox_Change();  // the one Change handler of the 26 boxes
  void OptionSwitch_Click();   // the ten option switches
  void QuadrantSwitch_Click(platform::CheckBox& box, Integer& hideFlag);
  void chkAutoClean_Click();
  // The change handlers above that are running now. A change that comes in
  // while one of them yields or draws its preview is queued behind it: it
  // does not yield in turn, and the running handler refreshes again once its
  // own refresh is done.
  struct ChangeQueue {
    bool running = false;   // a handler is between the start of its yield and its last refresh
    bool yielding = false;  // it is in its yield
    bool stale = false;     // a queued change asks for one more refresh
  } changeQueue;
  // Typed characters of the 26 parameter boxes; `extras` are the characters
  // the box takes besides those of every number form.
  void ParameterBox_KeyPress(platform::TextBox& box, std::string_view extras, int& KeyAscii);
  // Typed characters of the four count boxes: `bigStep` (1 or 10) is the
  // step of "U" and "D", `decimals` whether the box takes "-" and ".".
  void CountBox_KeyPress(platform::TextBox& box, int bigStep, bool decimals, int& KeyAscii);
  // Sliders mode on or off, from the check box's value; the Load command
  // also runs it after loading a parameter file in Sliders mode.
  void chkSliders_Click();
  // A slider's value, divided by `divisor`, written into its box.
  void Slider_Change(platform::ScrollBar& slider, platform::TextBox& box, int divisor);

  using TextBox = platform::TextBox;
  using CheckBox = platform::CheckBox;
  using ScrollBar = platform::ScrollBar;
  using ComboBox = platform::ComboBox;
  using CommandButton = platform::CommandButton;
  using Label = platform::Label;

  // The 26 parameter boxes.
  TextBox txtAmplitudeX{*this, "txtAmplitudeX"}, txtAmplitudeY{*this, "txtAmplitudeY"};
  TextBox txtFrequencyX{*this, "txtFrequencyX"}, txtFrequencyY{*this, "txtFrequencyY"};
  TextBox txtPower1X{*this, "txtPower1X"}, txtPower1Y{*this, "txtPower1Y"};
  TextBox txtPower2X{*this, "txtPower2X"}, txtPower2Y{*this, "txtPower2Y"};
  TextBox txtRotationX{*this, "txtRotationX"}, txtRotationY{*this, "txtRotationY"};
  TextBox txtStretchX{*this, "txtStretchX"}, txtStretchY{*this, "txtStretchY"};
  TextBox txtRadiusX{*this, "txtRadiusX"}, txtRadiusY{*this, "txtRadiusY"};
  TextBox txtOffsetX{*this, "txtOffsetX"}, txtOffsetY{*this, "txtOffsetY"};
  TextBox txtSpiralFixedX{*this, "txtSpiralFixedX"}, txtSpiralFixedY{*this, "txtSpiralFixedY"};
  TextBox txtSpiralMoveX{*this, "txtSpiralMoveX"}, txtSpiralMoveY{*this, "txtSpiralMoveY"};
  TextBox txtCycloX{*this, "txtCycloX"}, txtCycloY{*this, "txtCycloY"};
  TextBox txtCycloPowerX{*this, "txtCycloPowerX"}, txtCycloPowerY{*this, "txtCycloPowerY"};
  TextBox txtCombineX{*this, "txtCombineX"}, txtCombineY{*this, "txtCombineY"};
  // The four count boxes.
  TextBox txtPenSize{*this, "txtPenSize"}, txtStepSize{*this, "txtStepSize"};
  TextBox txtTimes{*this, "txtTimes"}, txtPenStyleValue{*this, "txtPenStyleValue"};

  // The 27 sliders of Sliders mode.
  ScrollBar scrAmplitudeX{*this, "scrAmplitudeX"}, scrAmplitudeY{*this, "scrAmplitudeY"};
  ScrollBar scrFrequencyX{*this, "scrFrequencyX"}, scrFrequencyY{*this, "scrFrequencyY"};
  ScrollBar scrPenSize{*this, "scrPenSize"};
  ScrollBar scrPower1X{*this, "scrPower1X"}, scrPower1Y{*this, "scrPower1Y"};
  ScrollBar scrPower2X{*this, "scrPower2X"}, scrPower2Y{*this, "scrPower2Y"};
  ScrollBar scrRadiusX{*this, "scrRadiusX"}, scrRadiusY{*this, "scrRadiusY"};
  ScrollBar scrRotationX{*this, "scrRotationX"}, scrRotationY{*this, "scrRotationY"};
  ScrollBar scrOffsetX{*this, "scrOffsetX"}, scrOffsetY{*this, "scrOffsetY"};
  ScrollBar scrSpiralFixedX{*this, "scrSpiralFixedX"}, scrSpiralFixedY{*this, "scrSpiralFixedY"};
  ScrollBar scrSpiralMoveX{*this, "scrSpiralMoveX"}, scrSpiralMoveY{*this, "scrSpiralMoveY"};
  ScrollBar scrStretchX{*this, "scrStretchX"}, scrStretchY{*this, "scrStretchY"};
  ScrollBar scrCycloX{*this, "scrCycloX"}, scrCycloY{*this, "scrCycloY"};
  ScrollBar scrCycloPowerX{*this, "scrCycloPowerX"}, scrCycloPowerY{*this, "scrCycloPowerY"};
  ScrollBar scrCombineX{*this, "scrCombineX"}, scrCombineY{*this, "scrCombineY"};

  // The option switches.
  CheckBox chkXMirror{*this, "chkXMirror"}, chkYMirror{*this, "chkYMirror"};
  CheckBox chkRotate{*this, "chkRotate"}, chkCentreMirror{*this, "chkCentreMirror"};
  CheckBox chkAltPower{*this, "chkAltPower"}, chkAltSpiral{*this, "chkAltSpiral"};
  CheckBox chkPropeller{*this, "chkPropeller"}, chkSqueeze{*this, "chkSqueeze"};
  CheckBox chkRibbon{*this, "chkRibbon"}, chkFlower{*this, "chkFlower"};
  CheckBox chkAutoClean{*this, "chkAutoClean"}, chkSliders{*this, "chkSliders"};
  // The quadrant switches in the corners of the preview area.
  CheckBox Check1{*this, "Check1"}, Check2{*this, "Check2"};
  CheckBox Check3{*this, "Check3"}, Check4{*this, "Check4"};

  // The pen lists.
  ComboBox lstPenMode{*this, "lstPenMode"}, lstPenstyle{*this, "lstPenstyle"};
  ComboBox lstPattern{*this, "lstPattern"};

  // The commands.
  CommandButton Command1{*this, "Command1"};    // Draw
  CommandButton Command2{*this, "Command2"};    // Exit
  CommandButton Command3{*this, "Command3"};    // Clean
  CommandButton Command4{*this, "Command4"};    // Save
  CommandButton Command5{*this, "Command5"};    // Load
  CommandButton Command6{*this, "Command6"};    // Backgnd
  CommandButton Command7{*this, "Command7"};    // Color
  CommandButton Command8{*this, "Command8"};    // Undo
  CommandButton Command9{*this, "Command9"};    // Preserve
  CommandButton Command10{*this, "Command10"};  // Help
  CommandButton Command16{*this, "Command16"};  // Print
  CommandButton Command17{*this, "Command17"};  // Autorun / Stop
  CommandButton cmdInk{*this, "cmdInk"};

  // Captions.
  Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"};
  Label Label4{*this, "Label4"}, Label5{*this, "Label5"}, Label6{*this, "Label6"};
  Label Label7{*this, "Label7"}, Label8{*this, "Label8"}, Label9{*this, "Label9"};
  Label Label10{*this, "Label10"}, Label11{*this, "Label11"}, Label12{*this, "Label12"};
  Label Label13{*this, "Label13"}, Label14{*this, "Label14"}, Label15{*this, "Label15"};
  Label Label16{*this, "Label16"}, Label17{*this, "Label17"}, Label18{*this, "Label18"};
  Label Label19{*this, "Label19"}, Label20{*this, "Label20"}, Label21{*this, "Label21"};
  Label lblPattern{*this, "lblPattern"}, lblPenstyle{*this, "lblPenstyle"};

  // The one file dialog of Save, Load, Ink, Backgnd and Print.
  platform::CommonDialog CommonDialog1;

  // The 26 parameter boxes, X and Y of each row in turn.
  std::array<TextBox*, 26> parameterBoxes();
};
