// The mouse on the drawing window: a left drag marks the area of the next
// figure, a plain click resets it, a double-click sets the twist centre and
// opens the Twisting effect dialog, and presses with Shift, Ctrl and Alt are
// pen tools that also work while a figure is being drawn.
#include <cmath>
#include <string>

#include "app/Module1.h"
#include "drawing_window/FrmEffect.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;
using platform::AltMask;
using platform::CtrlMask;
using platform::ShiftMask;

namespace {

// Single-precision quotient, as the window's own Single coordinates give it.
Single DivSingle(Single a, Single b) {
  if (b == 0.0f) vb::Raise(a == 0.0f ? vb::ErrOverflow : vb::ErrDivisionByZero);
  return vb::CSng(static_cast<double>(a / b));
}

// A window position mapped to -1..1 across the window's extent.
Single ToUnitSquare(Single position, double extent) {
  return vb::CSng(static_cast<double>(DivSingle(position, static_cast<Single>(extent))) * 2.0 - 1.0);
}

FrmIndstil& Panel() {
  if (frmIndstil == nullptr) vb::Raise(vb::ErrInvalidCall);
  return *frmIndstil;
}

long SelectedCode(const platform::ComboBox& list) { return list.itemData(list.listIndex()); }

// One pen stroke at the press position, plotted as a point of a figure.
// Each step that fails is left out and the next one runs.
void Stroke(FrmTegn& window, Single X, Single Y, bool colourFunction) {
  vb::Try([&] { PenSettings.PenStyle = vb::CInt(SelectedCode(Panel().lstPenstyle)); });
  vb::Try([&] { window.canvas.setFillStyle(vb::CLng(SelectedCode(Panel().lstPattern))); });
  vb::Try([&] {
    const double size = vb::Val(Panel().txtPenSize.text());
    window.canvas.setDrawWidth(size == 0 ? 1 : vb::CInt(size));
  });

  if (colourFunction) {
    vb::Try([&] {
      window.SætFarve(ToUnitSquare(X, window.width()), ToUnitSquare(Y, window.height()));
    });
  }
  const Long colour = colourFunction ? DrawingColors.CurrentColor : DrawingColors.BackgroundColor;

  const bool wasPreview = DrawingRunState.PreviewActive;
  DrawingRunState.PreviewActive = false;
  vb::Try([&] { window.CycloPSet(vb::CInt(X), vb::CInt(Y), colour); });
  DrawingRunState.PreviewActive = wasPreview;
}

// The dragged rectangle as the drawing area. False, with nothing changed,
// when the window is too small to scale a figure into a part of it or the
// numbers do not fit their fields.
bool SetDrawingArea(const FrmTegn& window, Single X, Single Y, double dx, double dy) {
  DrawingLayoutRecord& area = DrawingLayout;
  const double freeWidth = static_cast<double>(static_cast<Single>(window.width())) - 2300.0;
  const double freeHeight = static_cast<double>(static_cast<Single>(window.height())) - 300.0;
  if (!(freeWidth > 0 && freeHeight > 0)) return false;
  DrawingLayoutRecord next = area;
  const bool fits = vb::Try([&] {
    next.DrawPartX = vb::CSng(dx / freeWidth);
    next.DrawPartY = vb::CSng(dy / freeHeight);
    if (X < next.DrawOffsetX) next.DrawOffsetX = vb::CLng(X);
    if (Y < next.DrawOffsetY) next.DrawOffsetY = vb::CLng(Y);
  });
  if (fits) area = next;
  return fits;
}

}  // namespace

void FrmTegn::Form_MouseDown(int Button, int Shift, double X, double Y) {
  const Single x = static_cast<Single>(X), y = static_cast<Single>(Y);

  if (Shift == 0 && DrawingRunState.DrawingBusy == 0) {
    if (Button == platform::LeftButton) {
      vb::Try([&] { DrawingLayout.DrawOffsetX = vb::CLng(x); });
      vb::Try([&] { DrawingLayout.DrawOffsetY = vb::CLng(y); });
      MouseState.AreaDragState = 1;
      MouseState.TwistPickX = -1;
      MouseState.TwistPickY = -1;
    } else {
      vb::Try([&] { MouseState.TwistPickX = vb::CInt(x); });
      vb::Try([&] { MouseState.TwistPickY = vb::CInt(y); });
    }
  }

  // The right button is never a pen tool.
  if (Button == platform::RightButton) return;

  switch (Shift) {
    case ShiftMask:
      Stroke(*this, x, y, true);
      break;
    case AltMask:
      Stroke(*this, x, y, false);
      break;
    case CtrlMask:
      vb::Try([&] { PlotterState.LastPenX = vb::CLng(x); });
      vb::Try([&] { PlotterState.LastPenY = vb::CLng(y); });
      break;
    case CtrlMask | AltMask:
      vb::Try([&] { PlotterState.LineAnchorX = vb::CInt(x); });
      vb::Try([&] { PlotterState.LineAnchorY = vb::CInt(y); });
      break;
    case ShiftMask | CtrlMask:
      PlotterState.LineAnchorX = -1;
      PlotterState.LineAnchorY = -1;
      break;
    case ShiftMask | CtrlMask | AltMask:
      vb::Try([&] {
        platform::services().msgBox(
            "x=" + vb::LocaleTextSingle(x) + "  y=" + vb::LocaleTextSingle(y), platform::OkOnly, "");
      });
      break;
    default:  // Shift+Alt, and no modifier
      break;
  }
}

void FrmTegn::Form_MouseMove(int Button, int Shift, double X, double Y) {
  if (MouseState.AreaDragState != 1 || DrawingRunState.DrawingBusy != 0) return;
  const int mode = canvas.drawMode();
  canvas.setDrawMode(platform::Invert);
  // Drawn twice in place, so the canvas is as it was: a drag shows no band,
  // and whatever the drag passes over is never marked.
  const platform::Color colour = static_cast<platform::Color>(DrawingColors.CurrentColor) & 0xffffffu;
  const double fromX = DrawingLayout.DrawOffsetX, fromY = DrawingLayout.DrawOffsetY;
  const double toX = static_cast<Single>(X), toY = static_cast<Single>(Y);
  canvas.line(fromX, fromY, toX, toY, colour);
  canvas.line(fromX, fromY, toX, toY, colour);
  platform::services().yield();
  canvas.setDrawMode(mode);
}

void FrmTegn::Form_MouseUp(int Button, int Shift, double X, double Y) {
  DrawingLayoutRecord& area = DrawingLayout;
  const Single x = static_cast<Single>(X), y = static_cast<Single>(Y);

  if (DrawingRunState.DrawingBusy == 0 && MouseState.AreaDragState == 1 && area.DrawOffsetX >= 0) {
    MouseState.AreaDragState = 0;
    const double dx = std::fabs(area.DrawOffsetX - static_cast<double>(x));
    const double dy = std::fabs(area.DrawOffsetY - static_cast<double>(y));
    // A click, a drag of 9 twips or less either way, or a drag that gives
    // no usable area: the full window again.
    if (!(dx > 9 && dy > 9 && SetDrawingArea(*this, x, y, dx, dy))) {
      area.DrawOffsetX = -1;
      area.DrawOffsetY = -1;
    }
  }

  if (area.DrawOffsetX == -1) {
    MouseState.AreaDragState = 0;
    vb::Try([&] {
      const Long offset = vb::CLng(height() / 30);
      area.DrawOffsetX = offset;
      area.DrawOffsetY = offset;
    });
    area.DrawPartX = 1.0f;
    area.DrawPartY = 1.0f;
  }
}

void FrmTegn::Form_DblClick() {
  try {
    if (MouseState.TwistPickX == -1 || MouseState.TwistPickY == -1) return;
    TwistSettings.TwistCentreX = ToUnitSquare(MouseState.TwistPickX, width());
    TwistSettings.TwistCentreY = ToUnitSquare(MouseState.TwistPickY, height());
    FrmEffect::ShowModeless();
  } catch (const std::exception& e) {
    platform::services().msgBox("Error: " + vb::DescriptionOf(e), platform::OkOnly, "");
  }
}
