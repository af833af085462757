// The Twisting effect dialog: the twisting effect, its centre and its ten
// factors. Modeless; it exists only while it is shown, and it stores the
// settings on OK only.
#pragma once

#include <array>
#include <string>

#include "app/Module1.h"
#include "platform/Forms.h"

class FrmEffect : public platform::Form {
 public:
  FrmEffect();
  ~FrmEffect() override;

  // Shows the dialog without making it modal. When none is open it is
  // created and loaded first; an open one is only brought to the front and
  // keeps what it shows. A failure of the load still shows the dialog, so
  // that a bad effect number can be put right, and then goes to the caller.
  static void ShowModeless();
  // The open dialog, or null.
  static FrmEffect* Current();

  // Event handlers.
  void Form_Load();
  void cboEffect_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Label2_Click();
  void Form_Unload();  // the close box

  using TextBox = platform::TextBox;
  using ComboBox = platform::ComboBox;
  using CommandButton = platform::CommandButton;
  using Label = platform::Label;

  Label Label1{*this, "Label1"};
  ComboBox cboEffect{*this, "cboEffect"};
  Label Label2{*this, "Label2"}, Label3{*this, "Label3"};
  TextBox txtX{*this, "txtX"}, txtY{*this, "txtY"};
  Label Label4{*this, "Label4"}, Label5{*this, "Label5"};
  TextBox txtPX1{*this, "txtPX1"}, txtPY1{*this, "txtPY1"};
  Label Label6{*this, "Label6"}, Label7{*this, "Label7"};
  TextBox txtPX2{*this, "txtPX2"}, txtPY2{*this, "txtPY2"};
  Label Label8{*this, "Label8"}, Label9{*this, "Label9"};
  TextBox txtPX3{*this, "txtPX3"}, txtPY3{*this, "txtPY3"};
  Label Label11{*this, "Label11"}, Label10{*this, "Label10"};
  TextBox txtPX4{*this, "txtPX4"}, txtPY4{*this, "txtPY4"};
  Label Label12{*this, "Label12"}, Label13{*this, "Label13"};
  TextBox txtPX5{*this, "txtPX5"}, txtPY5{*this, "txtPY5"};
  CommandButton cmdOK{*this, "cmdOK"}, cmdCancel{*this, "cmdCancel"};

  // The twelve boxes in the order OK reads them: the centre, then the
  // factors X and Y of each row.
  std::array<TextBox*, 12> numberBoxes();

 private:
  class HandlerScope;

  // Hides the dialog, lets a new one be opened, and has this one destroyed
  // from the event loop once none of its handlers is running.
  void CloseDialog();
  void PostDestruction();

  // The dialog's own comma-to-point operation for its number texts.
  static std::string& CommaToPoint(std::string& s);
  static Single ReadBox(const TextBox& box);

  int runningHandlers_ = 0;
  bool closing_ = false;
  bool destructionPosted_ = false;
};
