// The parameter file (".par"): one figure's complete set-up in 74 lines of
// one value each, with no header, no comments and no version. Old files that
// stop after line 14, 22, 28, 43, 45, 58 or 61 are still read.

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/FileRead.h"
#include "platform/FileReplace.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

using Panel = FrmIndstil;
using platform::TextBox;

// One line of the file: how it is written and how a field read back from it
// is applied. `read` may fail; the reader then skips it and goes on.
struct Line {
  std::function<std::string(Panel&)> write;
  std::function<void(Panel&, const std::string&)> read;
};

std::string TextWithPoints(const TextBox& box) {
  std::string text = box.text();  // a copy: the box keeps its own text
  return CommaToPoint(text);
}

// The boxes whose loaded text is screened first (a sweep or a fraction that
// Sliders mode cannot show).
Line ScreenedBox(TextBox Panel::*box) {
  return {[box](Panel& p) { return TextWithPoints(p.*box); },
          [box](Panel& p, const std::string& field) {
            std::string s = field;
            vb::Try([&] { p.CheckLoadedValue(s); });
            (p.*box).setText(s);
          }};
}

Line PlainBox(TextBox Panel::*box) {
  return {[box](Panel& p) { return TextWithPoints(p.*box); },
          [box](Panel& p, const std::string& s) { (p.*box).setText(s); }};
}

std::string IntegerText(long long v) { return std::to_string(v); }

Line SignColumnLong(Long& field) {
  return {[&field](Panel&) { return vb::SignText(field); },
          [&field](Panel&, const std::string& s) { field = vb::CLng(vb::Val(s)); }};
}

Line BackgroundColour() {
  return {[](Panel&) { return vb::SignText(DrawingColors.BackgroundColor); },
          [](Panel& p, const std::string& s) {
            vb::Try([&] { DrawingColors.BackgroundColor = vb::CLng(vb::Val(s)); });
            const auto wanted = static_cast<platform::Color>(DrawingColors.BackgroundColor);
            platform::Canvas& drawing = frmTegn->canvas;
            if (drawing.backColor() != wanted) {
              drawing.setBackColor(wanted);
              p.Command3_Click();
            }
          }};
}

// The pattern list is taken from a file only while the pen style shows it.
Line ListIndex(platform::ComboBox Panel::*list, bool onlyWhileEnabled = false) {
  return {[list](Panel& p) { return IntegerText((p.*list).listIndex()); },
          [list, onlyWhileEnabled](Panel& p, const std::string& s) {
            if (onlyWhileEnabled && !(p.*list).enabled()) return;
            (p.*list).setListIndex(vb::CInt(vb::Val(s)));
          }};
}

// A channel's minimum carries one of the colour flags in its sign: the line
// is the minimum - 256 while the flag is set.
Line MinimumWithFlag(Integer& minimum, Integer& flag) {
  return {[&minimum, &flag](Panel&) { return IntegerText(flag != 0 ? minimum - 256 : minimum); },
          [&minimum, &flag](Panel&, const std::string& s) {
            const double v = vb::Val(s);
            if (v < 0) {
              vb::Try([&] { minimum = vb::CInt(v + 256); });
              flag = vb::True;
            } else {
              vb::Try([&] { minimum = vb::CInt(v); });
              flag = vb::False;
            }
          }};
}

Line WholeInteger(Integer& field) {
  return {[&field](Panel&) { return IntegerText(field); },
          [&field](Panel&, const std::string& s) { field = vb::CInt(vb::Val(s)); }};
}

Line DecimalSingle(Single& field) {
  return {[&field](Panel&) { return vb::PointTextSingle(field); },
          [&field](Panel&, const std::string& s) { field = vb::CSng(vb::Val(s)); }};
}

Line SignColumnInteger(Integer& field) {
  return {[&field](Panel&) { return vb::SignText(field); },
          [&field](Panel&, const std::string& s) { field = vb::CInt(vb::Val(s)); }};
}

Line SignColumnSingle(Single& field) {
  return {[&field](Panel&) { return vb::SignTextSingle(field); },
          [&field](Panel&, const std::string& s) { field = vb::CSng(vb::Val(s)); }};
}

// The ink is the drawing window's fill colour, taken only while the pen
// style offers the Ink button. It goes as a colour value, as in the defaults
// file: an ink given as a window-system colour is written as that colour's
// number, not the colour it stands for here, and comes back as the same
// reference. A number that is neither an RGB colour nor a known system
// colour fails, and the ink stays as it was.
Line InkColour() {
  return {[](Panel&) { return IntegerText(frmTegn->fillColorValue()); },
          [](Panel& p, const std::string& s) {
            if (!p.cmdInk.enabled()) return;
            frmTegn->setFillColorValue(vb::CLng(vb::Val(s)));
          }};
}

// A switch takes 0, 1 or 2 (grayed); anything else leaves it as it is.
Line Switch(platform::CheckBox Panel::*box) {
  return {[box](Panel& p) { return IntegerText((p.*box).value()); },
          [box](Panel& p, const std::string& s) { (p.*box).setValue(vb::CInt(vb::Val(s))); }};
}

const std::vector<Line>& FileLines() {
  static const std::vector<Line> lines = [] {
    ColorSettingsRecord& C = ColorSettings;
    TwistSettingsRecord& T = TwistSettings;
    std::vector<Line> l = {
        ScreenedBox(&Panel::txtAmplitudeX),  // 1
        ScreenedBox(&Panel::txtFrequencyX),
        ScreenedBox(&Panel::txtAmplitudeY),
        ScreenedBox(&Panel::txtFrequencyY),
        ScreenedBox(&Panel::txtPower1X),  // 5
        ScreenedBox(&Panel::txtPower2X),
        ScreenedBox(&Panel::txtPower1Y),
        ScreenedBox(&Panel::txtPower2Y),
        ScreenedBox(&Panel::txtRotationX),
        ScreenedBox(&Panel::txtStretchX),  // 10
        ScreenedBox(&Panel::txtRotationY),
        ScreenedBox(&Panel::txtStretchY),
        SignColumnLong(DrawingColors.CurrentColor),
        BackgroundColour(),
        ScreenedBox(&Panel::txtRadiusX),  // 15
        ScreenedBox(&Panel::txtRadiusY),
        ScreenedBox(&Panel::txtOffsetX),
        ScreenedBox(&Panel::txtOffsetY),
        ScreenedBox(&Panel::txtPenSize),
        ScreenedBox(&Panel::txtStepSize),  // 20
        ScreenedBox(&Panel::txtTimes),
        ScreenedBox(&Panel::txtSpiralFixedX),
        ScreenedBox(&Panel::txtSpiralFixedY),
        ScreenedBox(&Panel::txtSpiralMoveX),
        ScreenedBox(&Panel::txtSpiralMoveY),  // 25
        PlainBox(&Panel::txtPenStyleValue),
        ListIndex(&Panel::lstPenMode),
        ListIndex(&Panel::lstPenstyle),
        MinimumWithFlag(C.Red.Minimum, C.ColorMirrorX),
        WholeInteger(C.Red.Maximum),  // 30
        DecimalSingle(C.Red.Contrast),
        WholeInteger(C.Red.Randomize),
        WholeInteger(C.Red.Effect),
        MinimumWithFlag(C.Green.Minimum, C.ColorMirrorY),
        WholeInteger(C.Green.Maximum),  // 35
        DecimalSingle(C.Green.Contrast),
        WholeInteger(C.Green.Randomize),
        WholeInteger(C.Green.Effect),
        MinimumWithFlag(C.Blue.Minimum, C.ColorSwapXY),
        WholeInteger(C.Blue.Maximum),  // 40
        DecimalSingle(C.Blue.Contrast),
        WholeInteger(C.Blue.Randomize),
        WholeInteger(C.Blue.Effect),
        ListIndex(&Panel::lstPattern, true),
        InkColour(),  // 45
        PlainBox(&Panel::txtCycloX),
        PlainBox(&Panel::txtCycloY),
        PlainBox(&Panel::txtCycloPowerX),
        PlainBox(&Panel::txtCycloPowerY),
        PlainBox(&Panel::txtCombineX),  // 50
        PlainBox(&Panel::txtCombineY),
        Switch(&Panel::chkAltPower),
        Switch(&Panel::chkAltSpiral),
        Switch(&Panel::chkCentreMirror),
        Switch(&Panel::chkXMirror),  // 55
        Switch(&Panel::chkYMirror),
        Switch(&Panel::chkRibbon),
        Switch(&Panel::chkSqueeze),
        Switch(&Panel::chkRotate),
        Switch(&Panel::chkPropeller),  // 60
        Switch(&Panel::chkFlower),
        SignColumnInteger(T.TwistEffect),
        SignColumnSingle(T.TwistCentreX),
        SignColumnSingle(T.TwistCentreY),
        // The factors alternate X and Y.
        SignColumnSingle(T.TwistXFac1),  // 65
        SignColumnSingle(T.TwistYFac1),
        SignColumnSingle(T.TwistXFac2),
        SignColumnSingle(T.TwistYFac2),
        SignColumnSingle(T.TwistXFac3),
        SignColumnSingle(T.TwistYFac3),  // 70
        SignColumnSingle(T.TwistXFac4),
        SignColumnSingle(T.TwistYFac4),
        SignColumnSingle(T.TwistXFac5),
        SignColumnSingle(T.TwistYFac5),
    };
    return l;
  }();
  return lines;
}

// The fields of a text file: a field ends at a comma or at the end of its
// line, leading blanks are skipped, and an empty line is an empty field. A
// line ends with CR LF, CR or LF, so files edited elsewhere still read.
class FieldReader {
 public:
  explicit FieldReader(std::istream& in) : in_(in) {}

  bool atEnd() { return in_.peek() == std::char_traits<char>::eof(); }

  // Fails past the end of the file, leaving `s` alone.
  void next(std::string& s) {
    if (atEnd()) vb::Raise(vb::ErrInputPastEnd);
    std::string field;
    int c = in_.get();
    while (c == ' ' || c == '\t') c = in_.get();
    for (;; c = in_.get()) {
      if (c == std::char_traits<char>::eof() || c == ',' || c == '\n') break;
      if (c == '\r') {
        if (in_.peek() == '\n') in_.get();
        break;
      }
      field.push_back(static_cast<char>(c));
    }
    s = std::move(field);
  }

 private:
  std::istream& in_;
};

bool Holds(const std::string& s, char c) { return s.find(c) != std::string::npos; }

}  // namespace

void FrmIndstil::GemParameterfil() {
  std::string content;
  for (const Line& line : FileLines()) {
    content += line.write(*this);
    content += "\r\n";
  }
  platform::ReplaceFile(FilesAndTools.ParameterFileName, content);
}

void FrmIndstil::HentParameterfil() {
  try {
    std::ifstream file;
    if (!platform::OpenForReading(FilesAndTools.ParameterFileName, file)) return;
    FieldReader fields(file);
    const std::vector<Line>& lines = FileLines();

    // One work text for the whole file: a field read past the end leaves it
    // as it was, so the lines up to the next end test take the last field.
    std::string s;
    for (std::size_t n = 1; n <= lines.size(); ++n) {
      vb::Try([&] { fields.next(s); });

      if (n == 22 && fields.atEnd()) {
        // An old file without the spiral rows, pen style value and lists.
        for (TextBox* box : {&txtSpiralFixedX, &txtSpiralFixedY, &txtSpiralMoveX,
                             &txtSpiralMoveY, &txtPenStyleValue})
          vb::Try([&] { box->setText(""); });
        vb::Try([&] { lstPenMode.setListIndex(0); });
        vb::Try([&] { lstPenstyle.setListIndex(0); });
        return;
      }

      vb::Try([&] { lines[n - 1].read(*this, s); });

      if (n == 14 && fields.atEnd()) {
        // An old file that holds only the first twelve boxes and the colours.
        for (TextBox* box : {&txtRadiusX, &txtRadiusY, &txtOffsetX, &txtOffsetY, &txtPenSize,
                             &txtStepSize, &txtTimes, &txtSpiralFixedX, &txtSpiralFixedY,
                             &txtSpiralMoveX, &txtSpiralMoveY, &txtCycloX, &txtCycloY,
                             &txtCycloPowerX, &txtCycloPowerY, &txtCombineX, &txtCombineY,
                             &txtPenStyleValue})
          vb::Try([&] { box->setText(""); });
        return;
      }
      if ((n == 28 || n == 43 || n == 45 || n == 58 || n == 61) && fields.atEnd()) return;
    }
  } catch (const std::exception&) {
    // The reader reports nothing: what it has set so far stays.
  }
}

void FrmIndstil::CheckLoadedValue(std::string& s) {
  auto& svc = platform::services();
  if ((Holds(s, '<') || Holds(s, '/')) && chkSliders.value() == 1) {
    svc.msgBox(
        "Sliders box will be unchecked, as parameters cannot be shown correct with Sliders box "
        "checked.",
        platform::OkOnly, "Loading parameters");
    chkSliders.setValue(0);
  }
  if (Holds(s, '<') && chkAutoClean.value() == 1) {
    const int answer = svc.msgBox(
        "The figure is intended to be drawn with the Auto Clean box unchecked.\r\n"
        "Do you want the Auto Clean box to be unchecked?",
        platform::YesNo, "Loading parameters");
    if (answer == platform::ResultYes) chkAutoClean.setValue(0);
  }
}
