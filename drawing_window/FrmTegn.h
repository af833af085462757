// The drawing window: the black canvas on which figures are drawn.
#pragma once

#include <string>

#include "app/Module1.h"
#include "platform/Forms.h"

class FrmTegn : public platform::Form {
 public:
  FrmTegn();

  // Public operations, in the order of the window's interface.
  void GemBillede(const std::string& fileName);  // saves the persistent image
  void TegnBoks();                               // one filled box over the window
  void TegnBaggrund();                           // paints the background grid
  void CycloPSet(Integer X, Integer Y, Long forgrundsfarve);
  void SætFarve(Single xkoord, Single ykoord);
  void Tegn(bool IsPreview);
  void SavePic(const std::string& fileName);
  void LoadPic(const std::string& fileName);

  // The single-slot snapshot that Preserve writes and Undo reads:
  // "preserve.$$$" in the program's folder.
  static std::string PreserveFileName();

  // The fill colour (the ink) as a colour value: a window-system colour
  // reference keeps its number, as the panel's frame colours do, for as
  // long as the window fills in the colour it stands for. The Ink command
  // and the defaults and parameter files set the ink through the value.
  void setFillColorValue(platform::ColorValue v);
  platform::ColorValue fillColorValue() const;

  // Event handlers.
  void Form_DblClick();
  void Form_MouseDown(int Button, int Shift, double X, double Y);
  void Form_MouseMove(int Button, int Shift, double X, double Y);
  void Form_MouseUp(int Button, int Shift, double X, double Y);
  void Form_Unload();

 private:
  platform::ColorValue fillValue_ = 0;
};
