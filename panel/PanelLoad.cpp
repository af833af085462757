#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Services.h"

using namespace Module1;

void FrmIndstil::Form_Load() {
  DrawingRunState.DrawingBusy = 0;
  DrawingRunState.StopRequest = 0;
  DrawingRunState.AutorunMode = 0;
  DrawingRunState.AutorunDelay = 0;
  DrawingRunState.AutoClean = 1;
  DrawingRunState.AutorunCaption = "Autorun";
  DrawingRunState.StopCaption = "Sto&p";
  stands = false;
  PreviewSettings.PreviewRadius = 0.12f;
  PreviewSettings.PreviewTimes = 2;
  PreviewSettings.PreviewStepSize = 7003;
  DrawingLayout.DrawPartX = 1.0f;
  DrawingLayout.DrawPartY = 1.0f;
  DrawingLayout.DrawOffsetX = 250;
  DrawingLayout.DrawOffsetY = 250;
  DrawingColors.BackgroundRed = DrawingColors.BackgroundGreen = DrawingColors.BackgroundBlue = 0;
  DrawingColors.BackgroundColor = 0;
  FilesAndTools.ParameterFileName.clear();
  FilesAndTools.EditorCommand = "notepad.exe";
  ColorSettings.Red = {0, 255, 255, 0, 0};
  ColorSettings.Green = {0, 255, 255, 0, 0};
  ColorSettings.Blue = {0, 0, 0, 0, 0};
  ColorSettings.ColorMirrorX = ColorSettings.ColorMirrorY = ColorSettings.ColorSwapXY = 0;
  TwistSettings.TwistCentreX = TwistSettings.TwistCentreY = 1.0f;
  TwistSettings.TwistXFac1 = TwistSettings.TwistYFac1 = 2.0f;
  TwistSettings.TwistXFac2 = TwistSettings.TwistYFac2 = 0.5f;
  TwistSettings.TwistXFac3 = TwistSettings.TwistYFac3 = 1.0f;
  TwistSettings.TwistXFac4 = TwistSettings.TwistYFac4 = 1.0f;
  TwistSettings.TwistXFac5 = TwistSettings.TwistYFac5 = 1.0f;
  PenSettings.PenStyle = -1;
  FigureParameters.StepSize = 100;
  FigureParameters.Times = 1.0f;
  PlotterState.LineAnchorX = PlotterState.LineAnchorY = -1;
  QuadrantSwitches = {};
  MouseState = {};
  CurveEngine.CurveLoopBusy = false;
  platform::services().randomize();
}
