#include "panel/DefaultsFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "panel/WindowLayout.h"
#include "platform/FileRead.h"
#include "platform/FileReplace.h"
#include "platform/NumberText.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

// How a line's value is cut from its field. Number lines keep the apostrophe,
// so a line that holds only its comment still counts and reads as 0; text
// lines stop before it, so such a line is skipped.
enum class Cut { Keep, Before };

struct LineForm {
  Cut cut;
  const char* comment;
};

constexpr int LineCount = 45;

// Users read and edit the file by these comments: they are part of the file
// format and stay exactly as they are, odd spacing included.
constexpr LineForm Lines[LineCount] = {
    {Cut::Keep, " ' foreground red minimum (0-255)"},
    {Cut::Keep, " ' foreground red maximum (0-255)"},
    {Cut::Keep, " ' foreground red contrast (-50 - 50)"},
    {Cut::Keep, " ' foreground red randomize (0-100)"},
    {Cut::Keep, " ' foreground red effect (0=one color 1-16=color effects 17=random)"},
    {Cut::Keep, " ' foreground green minimum (0-255)"},
    {Cut::Keep, " ' foreground green maximum (0-255)"},
    {Cut::Keep, " ' foreground green contrast (-50 - 50)"},
    {Cut::Keep, " ' foreground green randomize (0-100)"},
    {Cut::Keep, " ' foreground green effect (0=one color 1-16=color effects 17=random)"},
    {Cut::Keep, " ' foreground blue minimum (0-255)"},
    {Cut::Keep, " ' foreground blue maximum (0-255)"},
    {Cut::Keep, " ' foreground blue contrast (-50 - 50)"},
    {Cut::Keep, " ' foreground blue randomize (0-100)"},
    {Cut::Keep, " ' foreground blue effect (0=one color 1-16=color effects 17=random)"},
    {Cut::Keep, " ' background red (0-255)"},
    {Cut::Keep, " ' background green (0-255)  <- all three = 255 results in white"},
    {Cut::Keep, " ' background blue (0-255)"},
    {Cut::Keep, " ' frame background color (RGB-value=65536*blue+256*green+red)"},
    {Cut::Before, " ' frame foreground color (RGB-value=65536*blue+256*green+red)"},
    {Cut::Keep, " ' 0=no auto run 1=auto run 2-6=autorun with change of colors"},
    {Cut::Keep, " ' Auto clean (1=yes 0=no)"},
    {Cut::Keep, " ' Auto redraw (1=yes 0=no - auto redraw is necessary for print/save!)"},
    {Cut::Before, " ' step size (default: 100)"},
    {Cut::Before, " ' numbers of times drawn (default: 1)"},
    {Cut::Before, " ' pen size (1=default)"},
    {Cut::Keep, " ' pen mode (0=Copy Pen... read more in README.TXT)"},
    {Cut::Keep,
     " ' pen style (0=dot 1-5 lines 6-11 rectangles 12 circle 13-32 ellipses 33-41 radiate)"},
    {Cut::Before, " ' pen style value (1 for dot and 100-1000 for lines and circles)"},
    {Cut::Keep,
     " ' height of program window (0=screen height - else absolute value for example: 10000)"},
    {Cut::Keep, " ' window offset from top of screen (absolute value)"},
    {Cut::Keep,
     " ' width of program window (0=sized to screen height - else absolute value e.g.: 8000)"},
    {Cut::Keep, " ' window offset from left side of screen (absolute value)"},
    {Cut::Keep, " ' drawing offset from left side of program window"},
    {Cut::Keep, " ' drawing offset from top of program window"},
    {Cut::Keep, " ' part of screen in x-direction used for drawing (1=recommended)"},
    {Cut::Keep, " ' part of screen in y-direction used for drawing (1=recommended)"},
    {Cut::Keep, " ' delay between new drawings when auto run is running"},
    {Cut::Keep, " ' preview radius (0=no preview <0=always use frame foreground color)"},
    {Cut::Keep, " ' preview number of times drawn"},
    {Cut::Keep, " ' preview step size"},
    {Cut::Keep, " ' 0=enter values/numbers 1=use sliders "},
    {Cut::Keep, " ' Ink color RGB (used when pattern is not transparent)"},
    {Cut::Keep, " ' 0=no mirror  1=x mirror  2=y mirror  3=x and y mirror"},
    {Cut::Before, " ' text editor to be used for opening readme.txt from the program"},
};

// The boxes that carry the frame colours; the quadrant boxes do not.
std::vector<platform::Control*> OptionBoxes(FrmIndstil& p) {
  return {&p.chkAutoClean, &p.chkSliders,  &p.chkAltPower, &p.chkAltSpiral,
          &p.chkCentreMirror, &p.chkRibbon, &p.chkSqueeze,  &p.chkXMirror,
          &p.chkYMirror,   &p.chkFlower,   &p.chkPropeller, &p.chkRotate};
}

// Every caption on the panel, the marker label included.
std::vector<platform::Control*> Captions(FrmIndstil& p) {
  return {&p.Label1,  &p.Label2,  &p.Label3,  &p.Label4,  &p.Label5,  &p.Label6,
          &p.Label7,  &p.Label8,  &p.Label9,  &p.Label10, &p.Label11, &p.Label12,
          &p.Label13, &p.Label14, &p.Label15, &p.Label16, &p.Label17, &p.Label18,
          &p.Label19, &p.Label20, &p.Label21, &p.lblPattern, &p.lblPenstyle};
}

// ------------------------------------------------------------------ reading

bool ReadWholeFile(const std::string& name, std::string& bytes) {
  std::ifstream file;
  if (!platform::OpenForReading(name, file)) return false;
  // A read that breaks off counts as the file ending there: the stream's
  // own reads turn a failing read into its end, where a buffer iterator
  // would throw.
  char chunk[4096];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
    bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
  return true;
}

// Fields end at a comma or a line end (CR LF, or a lone CR or LF from a
// hand edit), and lose their leading blanks. An empty line is an empty
// field, so the settings stay on the lines the user sees them on.
class FieldReader {
 public:
  explicit FieldReader(std::string bytes) : s_(std::move(bytes)) {}

  // False once the file has ended.
  bool next(std::string& field) {
    if (p_ >= s_.size()) return false;
    while (p_ < s_.size() && s_[p_] == ' ') ++p_;
    std::size_t start = p_;
    while (p_ < s_.size() && s_[p_] != ',' && s_[p_] != '\r' && s_[p_] != '\n') ++p_;
    field.assign(s_, start, p_ - start);
    if (p_ < s_.size()) {
      char end = s_[p_++];
      if (end == '\r' && p_ < s_.size() && s_[p_] == '\n') ++p_;
    }
    return true;
  }

 private:
  std::string s_;
  std::size_t p_ = 0;
};

std::string CutField(const std::string& field, Cut cut) {
  std::size_t apostrophe = field.find('\'');
  if (apostrophe == std::string::npos) return field;
  return field.substr(0, cut == Cut::Keep ? apostrophe + 1 : apostrophe);
}

std::string TrimBlanks(const std::string& s) {
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Window sizes and places reach the window system as 16-bit pixel counts;
// anything beyond them is refused rather than wrapped or allocated.
double WindowLength(double twips) {
  Single s = vb::CSng(twips);
  if (!(std::fabs(s) <= 32767.0 * platform::TwipsPerPixel)) vb::Raise(vb::ErrInvalidProperty);
  return s;
}

// Applies line k. Everything that can be refused is worked out before the
// first target changes, so a refused value leaves the whole setting alone.
void ApplyLine(int k, const std::string& cut, FrmIndstil& panel, DefaultsLoadValues& values) {
  FrmTegn& drawing = *frmTegn;
  platform::Services& svc = platform::services();
  auto V = [&] { return vb::Val(cut); };
  ColorChannelSettings* channels[] = {&ColorSettings.Red, &ColorSettings.Green,
                                      &ColorSettings.Blue};

  if (k <= 15) {
    ColorChannelSettings& c = *channels[(k - 1) / 5];
    switch ((k - 1) % 5) {
      case 0: c.Minimum = vb::CInt(V()); break;
      case 1: c.Maximum = vb::CInt(V()); break;
      case 2: c.Contrast = vb::CSng(V()); break;
      case 3: c.Randomize = vb::CInt(V()); break;
      case 4: c.Effect = vb::CInt(V()); break;
    }
    return;
  }

  switch (k) {
    case 16: DrawingColors.BackgroundRed = vb::CInt(V()); break;
    case 17: DrawingColors.BackgroundGreen = vb::CInt(V()); break;
    case 18: DrawingColors.BackgroundBlue = vb::CInt(V()); break;
    case 19: {
      platform::ColorValue colour = vb::CLng(V());
      platform::ResolveColorValue(colour);
      for (platform::Control* box : OptionBoxes(panel)) box->setBackColorValue(colour);
      break;
    }
    case 20: {
      platform::ColorValue colour = vb::CLng(V());
      platform::ResolveColorValue(colour);
      for (platform::Control* label : Captions(panel)) label->setForeColorValue(colour);
      for (platform::Control* box : OptionBoxes(panel)) box->setForeColorValue(colour);
      break;
    }
    case 21: DrawingRunState.AutorunMode = vb::CInt(V()); break;
    case 22: DrawingRunState.AutoClean = V(); break;
    case 23:
      // Only Print hears of this line; the persistent image stays on.
      values.AutoRedrawSetting = vb::PointText(V());
      break;
    case 24: {
      double v = V();
      if (!(v > 0)) break;
      FigureParameters.StepSize = vb::CLng(v);
      panel.txtStepSize.setText(TrimBlanks(cut));
      break;
    }
    case 25: {
      double v = V();
      if (!(v > 0)) break;
      FigureParameters.Times = vb::CSng(v);
      panel.txtTimes.setText(TrimBlanks(cut));
      break;
    }
    case 26: {
      double v = V();
      if (!(v > 0 && v < 32767)) break;
      panel.canvas.setDrawWidth(vb::CInt(v));
      panel.txtPenSize.setText(TrimBlanks(cut));
      break;
    }
    case 27: {
      double v = V();
      if (!(v >= 0)) break;
      int entry = vb::CInt(v);
      if (entry < panel.lstPenMode.listCount()) panel.lstPenMode.setListIndex(entry);
      break;
    }
    case 28: {
      int entry = vb::CInt(V());
      if (entry >= 0 && entry < panel.lstPenstyle.listCount()) panel.lstPenstyle.setListIndex(entry);
      break;
    }
    case 29: {
      double v = V();
      if (!(v > 0)) break;
      Long value = vb::CLng(v);
      PenSettings.PenStyleValueX = PenSettings.PenStyleValueY = value;
      panel.txtPenStyleValue.setText(TrimBlanks(cut));
      break;
    }
    case 30:
      drawing.setHeight(WindowLength(LayoutWindowHeight(V(), svc.screenHeight())));
      break;
    case 31: drawing.setTop(WindowLength(V())); break;
    case 32:
      drawing.setWidth(
          WindowLength(LayoutWindowWidth(V(), svc.screenWidth(), drawing.height())));
      break;
    case 33: drawing.setLeft(WindowLength(V())); break;
    case 34: DrawingLayout.DrawOffsetX = LayoutDrawOffset(V(), drawing.height()); break;
    case 35: DrawingLayout.DrawOffsetY = LayoutDrawOffset(V(), drawing.height()); break;
    case 36: DrawingLayout.DrawPartX = vb::CSng(V()); break;
    case 37: DrawingLayout.DrawPartY = vb::CSng(V()); break;
    case 38: DrawingRunState.AutorunDelay = vb::CLng(V()); break;
    case 39: PreviewSettings.PreviewRadius = vb::CSng(V()); break;
    case 40: PreviewSettings.PreviewTimes = vb::CInt(V()); break;
    case 41: PreviewSettings.PreviewStepSize = vb::CLng(V()); break;
    case 42: {
      int state = vb::CInt(V());
      if (state == 0 || state == 1) panel.chkSliders.setValue(state);
      break;
    }
    case 43:
      drawing.setFillColorValue(vb::CLng(V()));
      break;
    case 44: {
      // 0 to 3: bit 0 is X Mirror, bit 1 Y Mirror; anything else, fractions
      // included, leaves both. X goes first: each box's Click redraws the
      // preview with what it sees.
      double v = V();
      if (v == 0 || v == 1 || v == 2 || v == 3) {
        int mirrors = static_cast<int>(v);
        panel.chkXMirror.setValue(mirrors & 1);
        panel.chkYMirror.setValue(mirrors >> 1);
      }
      break;
    }
    case 45: FilesAndTools.EditorCommand = TrimBlanks(cut); break;
  }
}

// ------------------------------------------------------------------ writing

std::string Whole(long long v) { return std::to_string(v); }

std::string Point(double v) { return vb::PointTextSingle(vb::CSng(v)); }

std::string BoxText(const platform::TextBox& box) {
  std::string text = box.text();
  return CommaToPoint(text);
}

// The value part of every line; the comments follow from the table.
std::vector<std::string> Values(FrmIndstil& panel) {
  const FrmTegn& drawing = *frmTegn;
  const double screenHeight = platform::services().screenHeight();
  std::vector<std::string> v;
  for (const ColorChannelSettings* c :
       {&ColorSettings.Red, &ColorSettings.Green, &ColorSettings.Blue}) {
    v.push_back(Whole(c->Minimum));
    v.push_back(Whole(c->Maximum));
    v.push_back(Point(c->Contrast));
    v.push_back(Whole(c->Randomize));
    v.push_back(Whole(c->Effect));
  }
  v.push_back(Whole(DrawingColors.BackgroundRed));
  v.push_back(Whole(DrawingColors.BackgroundGreen));
  v.push_back(Whole(DrawingColors.BackgroundBlue));
  v.push_back(Whole(panel.chkSliders.backColorValue()));
  v.push_back(Whole(panel.Label1.foreColorValue()));
  v.push_back(Whole(DrawingRunState.AutorunMode));
  v.push_back(vb::PointText(DrawingRunState.AutoClean));
  v.push_back(drawing.canvas.autoRedraw() ? "1" : "0");
  v.push_back(BoxText(panel.txtStepSize));
  v.push_back(BoxText(panel.txtTimes));
  v.push_back(BoxText(panel.txtPenSize));
  v.push_back(Whole(panel.lstPenMode.listIndex()));
  v.push_back(Whole(panel.lstPenstyle.listIndex()));
  v.push_back(BoxText(panel.txtPenStyleValue));
  // Both sizes are compared with the screen's height: 0 means "as high as
  // the screen" for the height and "as wide as high" for the width.
  v.push_back(drawing.height() == screenHeight ? "0" : Point(drawing.height()));
  v.push_back(Point(drawing.top()));
  v.push_back(drawing.width() == screenHeight ? "0" : Point(drawing.width()));
  v.push_back(Point(drawing.left()));
  v.push_back(Whole(DrawingLayout.DrawOffsetX));
  v.push_back(Whole(DrawingLayout.DrawOffsetY));
  v.push_back(Point(DrawingLayout.DrawPartX));
  v.push_back(Point(DrawingLayout.DrawPartY));
  v.push_back(Whole(DrawingRunState.AutorunDelay));
  v.push_back(Point(PreviewSettings.PreviewRadius));
  v.push_back(Whole(PreviewSettings.PreviewTimes));
  v.push_back(Whole(PreviewSettings.PreviewStepSize));
  v.push_back(Whole(panel.chkSliders.value()));
  v.push_back(Whole(drawing.fillColorValue()));
  // The mirror boxes are never carried over to the next start.
  v.push_back("0");
  v.push_back(FilesAndTools.EditorCommand);
  return v;
}

}  // namespace

std::string DefaultsFileName() {
  return platform::JoinPath(platform::services().appPath(), "cyclodef.txt");
}

void ReadDefaultsFile(FrmIndstil& panel, DefaultsLoadValues& values) {
  std::string bytes;
  if (!ReadWholeFile(DefaultsFileName(), bytes)) return;
  FieldReader fields(std::move(bytes));
  std::string field;
  for (int k = 1; k <= LineCount; ++k) {
    if (!fields.next(field)) break;
    const std::string cut = CutField(field, Lines[k - 1].cut);
    // A kept apostrophe is not blank; the mirror line applies even when empty.
    if (k == 44 || !TrimBlanks(cut).empty()) vb::Try([&] { ApplyLine(k, cut, panel, values); });
    // These follow the line whether or not it was applied.
    if (k == 1) values.StartPenRed = ColorSettings.Red.Minimum;
    if (k == 6) values.StartPenGreen = ColorSettings.Green.Minimum;
    if (k == 11) values.StartPenBlue = ColorSettings.Blue.Minimum;
    if (k == 22 && DrawingRunState.AutoClean == 0) vb::Try([&] { panel.chkAutoClean.setValue(0); });
  }
}

void WriteDefaultsFile(FrmIndstil& panel) {
  const std::vector<std::string> values = Values(panel);
  std::string bytes;
  for (int k = 0; k < LineCount; ++k) {
    bytes += values[static_cast<std::size_t>(k)];
    bytes += Lines[k].comment;
    bytes += "\r\n";
  }
  // The new file is complete before it takes the old one's place: a folder
  // that refuses it, or a full disk, leaves the user's earlier defaults.
  platform::ReplaceFile(DefaultsFileName(), bytes);
}
