/*
 * Starts the program window by window, leaving the parameter file to the end because loading and
 * drawing it go through frmIndstil, which must already exist.
 */
#include "app/CommandLine.h"
#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"

namespace Module1 {

// The window pointers are not among the records and keep their values.
void ResetRecords() {
  FigureParameters = {};
  PenSettings = {};
  PlotterState = {};
  ColorSettings = {};
  TwistSettings = {};
  PreviewSettings = {};
  DrawingRunState = {};
  DrawingLayout = {};
  DrawingColors = {};
  FilesAndTools = {};
  QuadrantSwitches = {};
  MouseState = {};
  CurveEngine = {};
}

void Main(const std::string& commandLine) {
  DrawingRunState.PreviewActive = false;
  frmTegn = new FrmTegn();
  frmTegn->show();
  frmIndstil = new FrmIndstil();
  frmIndstil->Form_Load();
  frmIndstil->show();
  OpenCommandLineParameterFile(commandLine);
}

}  // namespace Module1
