#include "figure/FigureParameters.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

// The panel writes angles with this value of pi, not with the full one; the
// stored figures depend on it.
constexpr double Pi = 3.1415926536;

std::string FirstCommaToPoint(std::string text) {
  auto comma = text.find(',');
  if (comma != std::string::npos) text[comma] = '.';
  return text;
}

bool BeginsWith(std::string_view text, char c) { return !text.empty() && text.front() == c; }
bool HasSlash(std::string_view text) { return text.find('/') != std::string_view::npos; }

std::string TrimBlanks(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// a/b with the text before and after the first "/"; the part after it may
// hold further slashes, at which the reading stops.
double Fraction(std::string_view text) {
  auto slash = text.find('/');
  return vb::Div(vb::Val(text.substr(0, slash)), vb::Val(text.substr(slash + 1)));
}

double NumberOrFraction(std::string_view text) {
  return HasSlash(text) ? Fraction(text) : vb::Val(text);
}

// The frequency f of a box, stored as -1000 / f. A numerator of 0 is a
// division by zero; a denominator of 0 gives 0, which asks for a random
// figure later.
double FrequencyCoefficient(const std::string& boxText, bool flower) {
  std::string w = FirstCommaToPoint(boxText);
  if (flower) w = vb::PointText(vb::Val(w) + 1) + "/" + w;
  if (BeginsWith(w, '/')) {
    std::string rest = w.substr(1);
    w = vb::PointText(vb::Val(rest) + 1) + "/" + rest;
  }
  auto slash = w.find('/');
  if (slash == std::string::npos) {
    double v = vb::Val(w);
    return v == 0 ? 0.0 : vb::Div(-1000.0, v);
  }
  double numerator = vb::Val(std::string_view(w).substr(0, slash));
  double denominator = vb::Val(std::string_view(w).substr(slash + 1));
  return vb::Checked(vb::Div(-1000.0, numerator) * denominator);
}

vb::Single Power(const std::string& boxText) {
  std::string w = FirstCommaToPoint(boxText);
  if (BeginsWith(w, '/')) {
    double n = vb::Val(std::string_view(w).substr(1));
    return n != 0 ? vb::CSng(vb::Div(1.0, n)) : 0.0f;
  }
  return vb::CSng(NumberOrFraction(w));
}

enum class AngleKind { Rotation, Stretch };

// Phase and factor of a Rotation or Stretch box. A factor entry zeroes the
// Rotation phase of its axis, whichever of the two boxes it came from.
// Returns the work text as it stands after the slash is taken off.
std::string Angle(const std::string& boxText, AngleKind kind, bool ribbon, vb::Single& phase,
                  vb::Single& factor, vb::Single& rotationPhaseOfAxis) {
  std::string w = FirstCommaToPoint(boxText);

  auto slash = w.find('/');
  if (slash == std::string::npos || slash == 0) {
    phase = vb::CSng(std::fabs(vb::Val(w) * Pi * 2));
  } else {
    std::string_view sw(w);
    double ratio = vb::Div(vb::Val(sw.substr(0, slash)), vb::Val(sw.substr(slash + 1)));
    phase = vb::CSng(std::fabs(ratio) * Pi * 2);
  }

  bool slashFlag = BeginsWith(w, '/');
  if (slashFlag) w.erase(0, 1);

  bool factorEntry = BeginsWith(w, '-') || (kind == AngleKind::Stretch && ribbon);
  if (factorEntry) {
    vb::Single m = vb::CSng(std::fabs(vb::Val(w)) / 100);
    if (m != 0 && slashFlag) m = vb::CSng(vb::Div(0.01, m));
    factor = m;
    rotationPhaseOfAxis = 0;
  }
  return w;
}

// The three preparation steps of the boxes that take a plain number: a
// missing zero before the point is supplied, then the first comma fixed.
std::string PrepareNumberText(const std::string& boxText) {
  std::string w = boxText;
  std::string trimmed = TrimBlanks(w);
  if (BeginsWith(trimmed, '.')) w = "0" + trimmed;
  trimmed = TrimBlanks(w);
  if (trimmed.size() >= 2 && trimmed[0] == '-' && trimmed[1] == '.')
    w = "-0." + trimmed.substr(2);
  return FirstCommaToPoint(w);
}

enum class NumberKind { Number, Fraction, Neither };

struct NumberReading {
  NumberKind kind;
  double value;  // N(W) or F(W); 0 for Neither
};

NumberReading ReadNumberBox(const std::string& boxText) {
  std::string w = PrepareNumberText(boxText);
  if (vb::IsNumeric(w)) return {NumberKind::Number, vb::Val(w)};
  if (!HasSlash(w)) return {NumberKind::Neither, 0};
  return {NumberKind::Fraction, Fraction(w)};
}

// A box whose number and fraction are taken as they are, with a default
// for any other text.
double NumberBox(const std::string& boxText, double fallBack) {
  NumberReading r = ReadNumberBox(boxText);
  return r.kind == NumberKind::Neither ? fallBack : r.value;
}

// The offsets scale a plain number by the panel's height; a fraction is
// taken in twips as it stands.
double OffsetBox(const std::string& boxText, double panelHeight, double margin) {
  NumberReading r = ReadNumberBox(boxText);
  switch (r.kind) {
    case NumberKind::Number: return vb::Checked(r.value * (panelHeight - margin) / 2);
    case NumberKind::Fraction: return r.value;
    case NumberKind::Neither: break;
  }
  return 0;
}

void ReadPenStyleValue(const std::string& boxText) {
  std::string w = PrepareNumberText(boxText);
  if (!vb::IsNumeric(w)) {
    PenSettings.PenStyleValueX = PenSettings.PenStyleValueY = 1;
    return;
  }
  vb::Long v = vb::CLng(vb::Val(w));
  PenSettings.PenStyleValueX = v;
  PenSettings.PenStyleValueY = v;
  if (v < 0) {
    PenSettings.ShapeDivisorLarge = 75;
    PenSettings.ShapeDivisorMedium = 150;
    PenSettings.ShapeDivisorSmall = 300;
    if (PenSettings.PenStyle < -32) {
      // The magnitude of the smallest Long has no Long of its own.
      if (v == std::numeric_limits<vb::Long>::min()) vb::Raise(vb::ErrOverflow);
      PenSettings.PenStyleValueX = -v;
    }
  } else {
    PenSettings.ShapeDivisorLarge = 50;
    PenSettings.ShapeDivisorMedium = 100;
    PenSettings.ShapeDivisorSmall = 200;
  }
}

}  // namespace

void ReadFigureParameters() {
  FrmIndstil& panel = *frmIndstil;
  FigureParametersRecord& fp = FigureParameters;
  const bool flower = panel.chkFlower.value() == 1;
  const bool ribbon = panel.chkRibbon.value() == 1;

  fp.AmplitudeX = NumberOrFraction(FirstCommaToPoint(panel.txtAmplitudeX.text()));
  fp.FrequencyCoefX = FrequencyCoefficient(panel.txtFrequencyX.text(), flower);
  fp.AmplitudeY = NumberOrFraction(FirstCommaToPoint(panel.txtAmplitudeY.text()));
  fp.FrequencyCoefY = vb::CSng(FrequencyCoefficient(panel.txtFrequencyY.text(), flower));

  fp.Power1X = panel.txtPower1X.text().empty() ? 1.0f : Power(panel.txtPower1X.text());
  fp.Power2X = panel.txtPower2X.text().empty() ? fp.Power1X : Power(panel.txtPower2X.text());
  fp.Power1Y = panel.txtPower1Y.text().empty() ? fp.Power1X : Power(panel.txtPower1Y.text());
  fp.Power2Y = panel.txtPower2Y.text().empty() ? fp.Power2X : Power(panel.txtPower2Y.text());

  fp.RadiusX = NumberBox(panel.txtRadiusX.text(), 1.0);
  fp.RadiusY = NumberBox(panel.txtRadiusY.text(), 1.0);
  if (panel.txtRadiusY.text().empty()) fp.RadiusY = fp.RadiusX;

  const double panelHeight = panel.height();
  fp.OffsetTwipsX = OffsetBox(panel.txtOffsetX.text(), panelHeight, 560);
  fp.OffsetTwipsY = OffsetBox(panel.txtOffsetY.text(), panelHeight, 900);

  fp.SpiralFixedX = NumberBox(panel.txtSpiralFixedX.text(), 1.0);
  fp.SpiralFixedY = NumberBox(panel.txtSpiralFixedY.text(), fp.SpiralFixedX);
  fp.SpiralMoveX = NumberBox(panel.txtSpiralMoveX.text(), 1.0);
  fp.SpiralMoveY = NumberBox(panel.txtSpiralMoveY.text(), fp.SpiralMoveX);
  fp.CycloX = vb::CSng(NumberBox(panel.txtCycloX.text(), 0));
  fp.CycloY = vb::CSng(NumberBox(panel.txtCycloY.text(), fp.CycloX));
  fp.CycloPowerX = vb::CSng(NumberBox(panel.txtCycloPowerX.text(), 1.0));
  fp.CycloPowerY = vb::CSng(NumberBox(panel.txtCycloPowerY.text(), fp.CycloPowerX));
  fp.CombineX = NumberBox(panel.txtCombineX.text(), 0);
  fp.CombineY = NumberBox(panel.txtCombineY.text(), fp.CombineX);

  ReadPenStyleValue(panel.txtPenStyleValue.text());

  fp.RotationFactorX = fp.RotationFactorY = 1.0f;
  fp.StretchFactorX = fp.StretchFactorY = 1.0f;
  Angle(panel.txtRotationX.text(), AngleKind::Rotation, ribbon, fp.RotationPhaseX,
        fp.RotationFactorX, fp.RotationPhaseX);
  Angle(panel.txtStretchX.text(), AngleKind::Stretch, ribbon, fp.StretchPhaseX, fp.StretchFactorX,
        fp.RotationPhaseX);
  Angle(panel.txtRotationY.text(), AngleKind::Rotation, ribbon, fp.RotationPhaseY,
        fp.RotationFactorY, fp.RotationPhaseY);
  std::string stretchY = Angle(panel.txtStretchY.text(), AngleKind::Stretch, ribbon,
                               fp.StretchPhaseY, fp.StretchFactorY, fp.RotationPhaseY);

  // Under Ribbon an empty Stretch Y keeps the plain factor; Stretch X has no
  // such rule and reads as factor 0.
  if (ribbon && OnlyBlanks(stretchY)) fp.StretchFactorY = 1.0f;
  if (panel.txtRotationY.text().empty() && !BeginsWith(panel.txtRotationX.text(), '-'))
    fp.RotationPhaseY = fp.RotationPhaseX;
}

void CompleteFigureParameters() {
  FigureParametersRecord& fp = FigureParameters;

  if (fp.AmplitudeY == 0) fp.AmplitudeY = fp.AmplitudeX;
  if (fp.FrequencyCoefY == 0) fp.FrequencyCoefY = vb::CSng(fp.FrequencyCoefX);

  if (fp.FrequencyCoefX == 0 || fp.FrequencyCoefY == 0) {
    // The amplitude is drawn first; scripted tests rely on the order.
    double r1 = platform::services().rnd();
    fp.AmplitudeX = vb::CSng(2 * r1 - 1);
    fp.AmplitudeY = fp.AmplitudeX;
    double r2 = platform::services().rnd();
    fp.FrequencyCoefX = vb::CSng(vb::Int(r2 * 100 - 50) * 10);
    fp.FrequencyCoefY = static_cast<vb::Single>(fp.FrequencyCoefX);
  }

  if (std::fabs(fp.FrequencyCoefX) < 0.003) fp.FrequencyCoefX = 0.003;
  if (std::fabs(fp.FrequencyCoefY) < 0.003f) fp.FrequencyCoefY = 0.003f;

  const double width = frmTegn->width();
  const double height = frmTegn->height();
  fp.ScaleX = vb::CLng(DrawingLayout.DrawPartX * (width * (3000 / (std::fabs(fp.AmplitudeX) + 1))) /
                       6528);
  fp.ScaleY = vb::CLng(DrawingLayout.DrawPartY * (height * (3000 / (std::fabs(fp.AmplitudeY) + 1))) /
                       6528);

  fp.StepMultiplier = 1;

  fp.AmplitudeShiftX = std::fabs(fp.AmplitudeX) + 1;
  fp.AmplitudeShiftY = vb::CSng(std::fabs(fp.AmplitudeY) + 1);

  fp.OffsetTwipsX = vb::Checked(fp.OffsetTwipsX + fp.ScaleX * (1 - fp.RadiusX) * fp.AmplitudeShiftX);
  fp.OffsetTwipsY = vb::Checked(fp.OffsetTwipsY + (1 - fp.RadiusY) * fp.AmplitudeShiftY * fp.ScaleY);
}
