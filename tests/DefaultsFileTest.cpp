#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "DefaultsFileSupport.h"
#include "platform/NumberText.h"

using namespace Module1;
using defaultstest::DefaultsFixture;
using defaultstest::StartLines;

namespace {

class DefaultsFile : public DefaultsFixture {
 protected:
  // The user's locale writes a decimal comma; the file must not.
  void TearDown() override {
    // The separator is set by a free function and not through the panel, so it is put back here
    // for the next test. TearDown runs even when an ASSERT has left the test body early.
    vb::SetDecimalSeparator('.');
    DefaultsFixture::TearDown();
  }
};

// ------------------------------------------------------------- the writer

TEST_F(DefaultsFile, AStartWithoutAFileWritesTheStartSettingsInACommaLocale) {
  // Set before the load, so that both the load and the writer run under the comma.
  vb::SetDecimalSeparator(',');
  Load();
  ASSERT_FALSE(std::filesystem::exists(FileName())) << "the load never creates the file";
  WriteDefaultsFile(*panel);

  EXPECT_EQ(FileLines(), StartLines());
  // The expected size adds two bytes per line for CR LF to the lengths of the start lines.
  EXPECT_EQ(FileBytes().size(), [] {
    std::size_t n = 0;
    for (const auto& l : StartLines()) n += l.size() + 2;
    return n;
  }()) << "45 lines, each ended by CR LF, nothing else";
}

TEST_F(DefaultsFile, WritesTheStateAsItStandsInEachLinesForm) {
  vb::SetDecimalSeparator(',');
  Load();
  ColorSettings.Green.Contrast = -12.5f;
  DrawingColors.BackgroundBlue = -3;
  panel->chkSliders.setBackColor(0x00ff00);
  // A system colour is written as its signed 32-bit number and not as the colour it shows: index 8
  // is 0x80000008, which reads as -2147483640.
  panel->Label1.setForeColorValue(platform::SystemColorValue(8));
  DrawingRunState.AutoClean = 0.25;
  tegn->canvas.setAutoRedraw(false);
  // The text is not parsed on the way out: each comma simply becomes a point, so this nonsense
  // arrives as 1.5<1..2. A comma left in the file would split the line for the reader.
  panel->txtStepSize.setText("1,5<1,,2");
  panel->txtTimes.setText("");
  panel->txtPenSize.setText(" 3 ");
  panel->lstPenMode.setListIndex(12);
  panel->lstPenstyle.setListIndex(110);
  tegn->move(-120.5, 30, 9000.25, 4000);
  // The nearest Single to 0.1 is slightly off, yet the line must show 0.1 and not the digits of
  // the widened Double.
  DrawingLayout.DrawPartX = 0.1f;
  PreviewSettings.PreviewRadius = -1e-5f;
  panel->chkSliders.setValue(2);
  tegn->canvas.setFillColor(0x0080ff);
  // The mirror line is expected to say 0 although X Mirror is checked here.
  panel->chkXMirror.setValue(1);
  // Unlike the step size text, the editor command keeps its comma, its quotes and its bytes beyond
  // ASCII exactly as they are.
  FilesAndTools.EditorCommand = "\"/opt/my ed\" -n,x \xc3\xa6";

  WriteDefaultsFile(*panel);
  auto lines = FileLines();
  ASSERT_EQ(lines.size(), 45u);
  const std::pair<int, std::string> expected[] = {
      {8, "-12.5 ' foreground green contrast (-50 - 50)"},
      {18, "-3 ' background blue (0-255)"},
      {19, "65280 ' frame background color (RGB-value=65536*blue+256*green+red)"},
      {20, "-2147483640 ' frame foreground color (RGB-value=65536*blue+256*green+red)"},
      {22, "0.25 ' Auto clean (1=yes 0=no)"},
      {23, "0 ' Auto redraw (1=yes 0=no - auto redraw is necessary for print/save!)"},
      {24, "1.5<1..2 ' step size (default: 100)"},
      {25, " ' numbers of times drawn (default: 1)"},
      {26, " 3  ' pen size (1=default)"},
      {27, "12 ' pen mode (0=Copy Pen... read more in README.TXT)"},
      {28, "110 ' pen style (0=dot 1-5 lines 6-11 rectangles 12 circle 13-32 ellipses 33-41 radiate)"},
      {30, "4000 ' height of program window (0=screen height - else absolute value for example: 10000)"},
      {31, "30 ' window offset from top of screen (absolute value)"},
      {32, "9000.25 ' width of program window (0=sized to screen height - else absolute value e.g.: 8000)"},
      {33, "-120.5 ' window offset from left side of screen (absolute value)"},
      {36, "0.1 ' part of screen in x-direction used for drawing (1=recommended)"},
      {39, "-1E-05 ' preview radius (0=no preview <0=always use frame foreground color)"},
      {42, "2 ' 0=enter values/numbers 1=use sliders "},
      {43, "33023 ' Ink color RGB (used when pattern is not transparent)"},
      {44, "0 ' 0=no mirror  1=x mirror  2=y mirror  3=x and y mirror"},
      {45, "\"/opt/my ed\" -n,x \xc3\xa6 ' text editor to be used for opening readme.txt from the program"},
  };
  for (const auto& [number, line] : expected)
    EXPECT_EQ(lines[static_cast<std::size_t>(number - 1)], line) << "line " << number;
}

TEST_F(DefaultsFile, SizesEqualToTheScreenHeightAreWrittenAsZero) {
  // The scripted screen is set before the load, and its height of 12000 is what both sizes are
  // compared with.
  svc.screenW = 24000;
  svc.screenH = 12000;
  Load();
  struct {
    double width, height;
    const char* line30;
    const char* line32;
  } cases[] = {
      {12000, 12000, "0", "0"},
      {24000, 12000, "0", "24000"},  // the width is compared with the height
      {12000, 8000, "8000", "0"},
      {11999.5, 12000.5, "12000.5", "11999.5"},
  };
  for (const auto& c : cases) {
    // The arguments are left, top, width and height. The last case misses 12000 by half a unit
    // each way, so a comparison with rounding would wrongly write 0.
    tegn->move(0, 0, c.width, c.height);
    WriteDefaultsFile(*panel);
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 45u);
    // Both 6990 and 8055 have four characters, so substr(4) leaves the blank and the comment, and
    // the case's number is put in front.
    EXPECT_EQ(lines[29], std::string(c.line30) + StartLines()[29].substr(4)) << c.height;
    EXPECT_EQ(lines[31], std::string(c.line32) + StartLines()[31].substr(4)) << c.width;
  }
}

// ------------------------------------------------------ writer and reader

TEST_F(DefaultsFile, ReadsBackWhatItWrote) {
  Load();
  // The contrast comes first and the minimum second, so the three minima are 1, 10 and 100. The
  // values differ between the channels, which lets a swapped line show up.
  ColorSettings.Red = {7.25f, 1, 2, 3, 4};
  ColorSettings.Green = {-50, 10, 20, 87, 200};
  ColorSettings.Blue = {0.5f, 100, 200, 17, 0};
  DrawingColors.BackgroundRed = 10;
  DrawingColors.BackgroundGreen = 20;
  DrawingColors.BackgroundBlue = 30;
  panel->chkSliders.setBackColor(0x123456);
  panel->Label1.setForeColor(0x00ff00);
  tegn->canvas.setAutoRedraw(false);
  panel->txtStepSize.setText("250");
  // Typed with a comma, it goes into the file as 2.5, and that is also the text the box shows
  // after the restart.
  panel->txtTimes.setText("2,5");
  panel->txtPenSize.setText("3");
  panel->lstPenMode.setListIndex(4);
  panel->lstPenstyle.setListIndex(12);
  panel->txtPenStyleValue.setText("500");
  tegn->move(100, 200, 7000, 5000);
  DrawingLayout.DrawOffsetX = 300;
  DrawingLayout.DrawOffsetY = -310;
  DrawingLayout.DrawPartX = 0.75f;
  DrawingLayout.DrawPartY = 0.5f;
  DrawingRunState.AutorunDelay = 5;
  PreviewSettings.PreviewRadius = -0.25f;
  PreviewSettings.PreviewTimes = 3;
  PreviewSettings.PreviewStepSize = 5000;
  panel->chkSliders.setValue(1);
  tegn->canvas.setFillColor(0x0000ff);
  // Both mirrors are checked before writing, so that finding them unchecked after the restart
  // shows that the file does not carry them.
  panel->chkXMirror.setValue(1);
  panel->chkYMirror.setValue(1);
  FilesAndTools.EditorCommand = "gedit";
  WriteDefaultsFile(*panel);
  // Kept in memory because the file is written a second time at the end and compared with this
  // first version.
  const std::vector<std::string> written = FileLines();

  // Records and windows are fresh after this, so the values set above can only come back through
  // the file.
  Restart();

  const ColorChannelSettings* channels[] = {&ColorSettings.Red, &ColorSettings.Green,
                                            &ColorSettings.Blue};
  const ColorChannelSettings expected[] = {{7.25f, 1, 2, 3, 4}, {-50, 10, 20, 87, 200},
                                           {0.5f, 100, 200, 17, 0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(channels[i]->Contrast, expected[i].Contrast);
    EXPECT_EQ(channels[i]->Minimum, expected[i].Minimum);
    EXPECT_EQ(channels[i]->Maximum, expected[i].Maximum);
    EXPECT_EQ(channels[i]->Effect, expected[i].Effect);
    EXPECT_EQ(channels[i]->Randomize, expected[i].Randomize);
  }
  // The start pen is the three minima; the panel takes the background.
  EXPECT_EQ(DrawingColors.CurrentColor, 1 + 256 * 10 + 65536 * 100);
  EXPECT_EQ(DrawingColors.BackgroundColor, 10 + 256 * 20 + 65536 * 30);
  // The bytes run blue, green, red from the top: 0x1e is 30, 0x14 is 20 and 0x0a is 10.
  EXPECT_EQ(panel->canvas.backColor(), 0x1e140au);
  // One box and one label are written; every box and label is read.
  for (platform::Control* c : std::vector<platform::Control*>{&panel->chkAutoClean, &panel->chkRotate})
    EXPECT_EQ(c->backColor(), 0x123456u) << c->name();
  for (platform::Control* c :
       std::vector<platform::Control*>{&panel->Label12, &panel->lblPenstyle, &panel->chkFlower})
    EXPECT_EQ(c->foreColor(), 0x00ff00u) << c->name();
  EXPECT_NE(panel->Check1.backColor(), 0x123456u) << "the quadrant boxes keep their colours";
  EXPECT_FALSE(panel->Command16.enabled()) << "the image was not kept when the file was written";
  EXPECT_TRUE(tegn->canvas.autoRedraw()) << "the file does not set the persistent image";
  EXPECT_EQ(FigureParameters.StepSize, 250);
  EXPECT_EQ(panel->txtStepSize.text(), "250");
  EXPECT_EQ(FigureParameters.Times, 2.5f);
  EXPECT_EQ(panel->txtTimes.text(), "2.5");
  EXPECT_EQ(panel->canvas.drawWidth(), 3);
  EXPECT_EQ(panel->txtPenSize.text(), "3");
  EXPECT_EQ(panel->lstPenMode.listIndex(), 4);
  EXPECT_EQ(panel->lstPenstyle.listIndex(), 12);
  EXPECT_TRUE(panel->lstPattern.enabled()) << "the pen style's Click ran: a circle has an inside";
  // The file has one line for the pen style value, and it fills both the X and the Y field.
  EXPECT_EQ(PenSettings.PenStyleValueX, 500);
  EXPECT_EQ(PenSettings.PenStyleValueY, 500);
  EXPECT_EQ(panel->txtPenStyleValue.text(), "500");
  EXPECT_EQ(tegn->left(), 100);
  EXPECT_EQ(tegn->top(), 200);
  EXPECT_EQ(tegn->width(), 7000);
  EXPECT_EQ(tegn->height(), 5000);
  // The panel stands at the right edge of the drawing window: left 100 plus width 7000.
  EXPECT_EQ(panel->left(), 7100);
  EXPECT_EQ(panel->top(), 200);
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 300);
  EXPECT_EQ(DrawingLayout.DrawOffsetY, -310);
  EXPECT_EQ(DrawingLayout.DrawPartX, 0.75f);
  EXPECT_EQ(DrawingLayout.DrawPartY, 0.5f);
  EXPECT_EQ(DrawingRunState.AutorunDelay, 5);
  EXPECT_EQ(PreviewSettings.PreviewRadius, -0.25f);
  EXPECT_EQ(PreviewSettings.PreviewTimes, 3);
  EXPECT_EQ(PreviewSettings.PreviewStepSize, 5000);
  EXPECT_EQ(panel->chkSliders.value(), 1);
  EXPECT_EQ(tegn->canvas.fillColor(), 0x0000ffu);
  EXPECT_EQ(panel->chkXMirror.value(), 0) << "the mirrors are never carried over";
  EXPECT_EQ(panel->chkYMirror.value(), 0);
  EXPECT_EQ(FilesAndTools.EditorCommand, "gedit");
  EXPECT_TRUE(svc.boxes.empty());

  // Written again, only the persistent image differs: the start keeps it.
  auto again = written;
  again[22] = "1 ' Auto redraw (1=yes 0=no - auto redraw is necessary for print/save!)";
  WriteDefaultsFile(*panel);
  EXPECT_EQ(FileLines(), again);
}

TEST_F(DefaultsFile, HeightAndWidthZeroGiveASquareWindowAsHighAsTheScreen) {
  // The screen is wider than high, so a width of 12000 shows that a 0 on the width line means the
  // height and not the screen's width.
  svc.screenW = 24000;
  svc.screenH = 12000;
  auto lines = StartLines();
  lines[29] = "0 ' height of program window (0=screen height - else absolute value for example: 10000)";
  lines[31] = "0 ' width of program window (0=sized to screen height - else absolute value e.g.: 8000)";
  lines[32] = "15000 ' window offset from left side of screen (absolute value)";
  lines[33] = "0 ' drawing offset from left side of program window";
  PutLines(lines);
  Load();
  EXPECT_EQ(tegn->height(), 12000);
  EXPECT_EQ(tegn->width(), 12000);
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 400) << "a thirtieth of the height";
  EXPECT_EQ(DrawingLayout.DrawOffsetY, 250);
  // The drawing window reaches from 15000 to 27000, past the screen's 24000, so the panel cannot
  // stand at its right edge and lands at 20250 instead.
  EXPECT_EQ(panel->left(), 24000 - 3750) << "pulled back onto the screen";

  WriteDefaultsFile(*panel);
  // The offset worked out during the load is written as 400, whereas the two sizes turn back into
  // 0 because they equal the screen height.
  lines[33] = "400 ' drawing offset from left side of program window";
  EXPECT_EQ(FileLines(), lines) << "both sizes come back as 0";
}

// ------------------------------------------------------------ the reader

TEST_F(DefaultsFile, AFileOfTenLinesSetsOnlyTheirSettings) {
  // Five lines belong to a channel, in the order minimum, maximum, contrast, randomize and effect.
  // Some carry a comment and some do not, and both forms must read alike.
  PutLines({"10 ' r min", "11", "-2.5", "12", "13", "20 ' g min", "21", "3", "22", "23"});
  Load();
  EXPECT_EQ(ColorSettings.Red.Minimum, 10);
  EXPECT_EQ(ColorSettings.Red.Maximum, 11);
  EXPECT_EQ(ColorSettings.Red.Contrast, -2.5f);
  EXPECT_EQ(ColorSettings.Red.Randomize, 12);
  EXPECT_EQ(ColorSettings.Red.Effect, 13);
  EXPECT_EQ(ColorSettings.Green.Minimum, 20);
  EXPECT_EQ(ColorSettings.Green.Effect, 23);
  // Line 11 was never read: the blue minimum stays 0 and the start pen's
  // blue stays 255.
  EXPECT_EQ(ColorSettings.Blue.Minimum, 0);
  // The start pen begins as white, and each minimum that is read replaces only its own byte, here
  // red with 10 and green with 20.
  EXPECT_EQ(DrawingColors.CurrentColor, 10 + 256 * 20 + 65536 * 255);
  EXPECT_EQ(DrawingColors.BackgroundColor, 0);
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f);
  EXPECT_EQ(FigureParameters.StepSize, 100);
  EXPECT_EQ(FilesAndTools.EditorCommand, "notepad.exe");
  EXPECT_EQ(tegn->height(), 6990);
  EXPECT_FALSE(panel->Command16.enabled());
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(DefaultsFile, AnythingButAReadableFileIsAFileThatCannotBeOpened) {
  namespace fs = std::filesystem;
  // A folder opens as a stream on this platform and fails at its first
  // read; a pipe would wait for a writer that never comes.
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"an empty folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a folder with files",
       [](const fs::path& p) {
         fs::create_directory(p);
         std::ofstream(p / "inside.txt") << "9 ' red minimum\r\n";
       }},
      {"a link to a folder",
       [](const fs::path& p) {
         fs::create_directory(p.parent_path() / "elsewhere");
         fs::create_directory_symlink(p.parent_path() / "elsewhere", p);
       }},
      {"a link that leads nowhere", [](const fs::path& p) { fs::create_symlink("gone.txt", p); }},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path name = FileName();
    // remove_all deletes a link itself and not what it leads to, so the folder behind the link of
    // an earlier case is removed by its own name.
    for (const char* old : {"cyclodef.txt", "elsewhere"}) fs::remove_all(fs::path(svc.folder) / old);
    c.make(name);
    Restart();
    EXPECT_EQ(ColorSettings.Red.Minimum, 255);
    EXPECT_EQ(DrawingColors.CurrentColor, 0xffffff) << "the start pen stays white";
    EXPECT_EQ(FilesAndTools.EditorCommand, "notepad.exe");
    EXPECT_FALSE(panel->Command16.enabled());
    // 9450 is the start position 1395 plus the start width 8055, the right edge of the drawing
    // window. Reaching it shows that the load did not stop at the file.
    EXPECT_EQ(panel->left(), 9450) << "the load went on to place the panel";
    EXPECT_TRUE(svc.boxes.empty());
    // symlink_status looks at the link itself. A plain exists() follows links and would report the
    // one that leads nowhere as gone.
    EXPECT_TRUE(fs::exists(fs::symlink_status(name))) << "the reader leaves it where it is";
  }

  // A link to a file is that file.
  fs::remove_all(fs::path(svc.folder) / "cyclodef.txt");
  WriteLines("real.txt", {"9 ' red minimum"});
  // The relative target is resolved against the folder of the link, which is where real.txt was
  // written.
  fs::create_symlink("real.txt", FileName());
  Restart();
  EXPECT_EQ(ColorSettings.Red.Minimum, 9);
}

TEST_F(DefaultsFile, ALineWithOnlyItsCommentCountsOnNumberLinesAndIsSkippedOnTextLines) {
  auto lines = StartLines();
  lines[0] = " ' foreground red minimum (0-255)";
  lines[19] = " ' frame foreground color (RGB-value=65536*blue+256*green+red)";
  lines[23] = " ' step size (default: 100)";
  lines[38] = " ' preview radius (0=no preview <0=always use frame foreground color)";
  lines[44] = " ' text editor to be used for opening readme.txt from the program";
  PutLines(lines);
  Load();
  EXPECT_EQ(ColorSettings.Red.Minimum, 0);
  EXPECT_EQ(DrawingColors.CurrentColor, 0 + 256 * 255 + 65536 * 0);
  EXPECT_EQ(panel->Label1.foreColor(), 0xffffffu);
  EXPECT_EQ(FigureParameters.StepSize, 100);
  EXPECT_EQ(panel->txtStepSize.text(), "100");
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.0f) << "no live preview";
  EXPECT_EQ(FilesAndTools.EditorCommand, "notepad.exe");
}

TEST_F(DefaultsFile, ACommaSplitsALineAndShiftsEverySettingAfterIt) {
  auto lines = StartLines();
  // The comma ends a value, so this line supplies two: 0 for the X part and 5 for the Y part. From
  // here on each setting takes the line before its own, and the 45 lines hold 46 values, one more
  // than is read.
  lines[35] = "0,5 ' part of screen in x-direction used for drawing (1=recommended)";
  lines[36] = "7.5 ' part of screen in y-direction used for drawing (1=recommended)";
  lines[37] = "9 ' delay";
  lines[38] = "0.25 ' preview radius";
  lines[39] = "3 ' preview times";
  lines[40] = "1 ' preview step size";
  lines[41] = "255 ' sliders";
  lines[42] = "2 ' ink";
  lines[43] = "gedit ' mirror";
  lines[44] = "kate ' editor";
  PutLines(lines);
  // Checked before the load so that the 2 arriving at the mirror setting has something to uncheck.
  panel->chkXMirror.setValue(1);
  Load();
  EXPECT_EQ(DrawingLayout.DrawPartX, 0.0f);
  EXPECT_EQ(DrawingLayout.DrawPartY, 5.0f) << "the rest after the comma";
  EXPECT_EQ(DrawingRunState.AutorunDelay, 8) << "line 37's 7.5, rounded to even";
  EXPECT_EQ(PreviewSettings.PreviewRadius, 9.0f);
  EXPECT_EQ(PreviewSettings.PreviewTimes, 0) << "0.25 rounded";
  EXPECT_EQ(PreviewSettings.PreviewStepSize, 3);
  EXPECT_EQ(panel->chkSliders.value(), 1);
  EXPECT_EQ(tegn->canvas.fillColor(), 255u);
  EXPECT_EQ(panel->chkXMirror.value(), 0) << "line 43's 2 unchecks X Mirror";
  EXPECT_EQ(panel->chkYMirror.value(), 1);
  EXPECT_EQ(FilesAndTools.EditorCommand, "gedit") << "line 45 stays unread";
}

TEST_F(DefaultsFile, ReadsLineEndsAndBlanksAsAHandEditLeavesThem) {
  // LF alone, a lone CR, an empty line, blanks around values.
  std::string bytes;
  for (int i = 0; i < 23; ++i) bytes += StartLines()[static_cast<std::size_t>(i)] + "\n";
  bytes += "   250   ' step size\r";
  bytes += "\r\n";  // an empty line 25: the times keep their start value
  bytes += "   \t2 ' pen size\r\n";
  // Written as raw bytes because PutLines would end every line with CR LF and hide the differences
  // under test.
  PutBytes(bytes);
  Load();
  EXPECT_EQ(FigureParameters.StepSize, 250);
  EXPECT_EQ(panel->txtStepSize.text(), "250") << "without its outer blanks";
  EXPECT_EQ(FigureParameters.Times, 1.0f);
  EXPECT_EQ(panel->txtTimes.text(), "1");
  // The number is found behind the tab, although the box beside it keeps the tab in its text.
  EXPECT_EQ(panel->canvas.drawWidth(), 2);
  EXPECT_EQ(panel->txtPenSize.text(), "\t2") << "only blanks are trimmed";
  EXPECT_TRUE(panel->Command16.enabled()) << "line 23 held 1";
  EXPECT_EQ(panel->lstPenMode.listIndex(), 0);
}

// Each case: a fresh load, the controls set away from their start state,
// then the reader on the start file with one line changed.
struct OddValue {
  // The line of the start file to replace, counted from 1.
  int line;
  const char* text;
  // The states expected after reading. The test sets 5, 3, 1, 1 and 0 beforehand, so a row with
  // just these numbers says that the value was refused.
  int penMode, penStyle, sliders, xMirror, yMirror;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as OddValue.
// Failures then name the line and its text instead of dumping the bytes of the struct.
void PrintTo(const OddValue& v, std::ostream* os) {
  *os << "line " << v.line << " \"" << v.text << "\"";
}

class OddValues : public DefaultsFixture, public ::testing::WithParamInterface<OddValue> {};

TEST_P(OddValues, AreTakenOnlyWhenTheyNameAnEntryOrAState) {
  const OddValue& c = GetParam();
  Load();
  int slidersClicks = 0, mirrorClicks = 0;
  panel->chkSliders.onClick = [&] { ++slidersClicks; };
  // A copy of the handler already wired to X Mirror. The counter installed below calls it, so the
  // box still does its usual work on a Click.
  auto chain = panel->chkXMirror.onClick;
  panel->lstPenMode.setListIndex(5);
  panel->lstPenstyle.setListIndex(3);
  panel->chkSliders.setValue(1);
  panel->chkXMirror.setValue(1);
  // Installed after the box was checked, so that change is not counted. The copy is captured by
  // value; calling the box's onClick from in here would call this lambda again without end.
  panel->chkXMirror.onClick = [&, chain] {
    ++mirrorClicks;
    if (chain) chain();
  };
  // The slider counter was already in place when the box was checked above, so it starts again
  // from zero for the read.
  slidersClicks = 0;
  // The rest of the start file must leave these five as they are.
  auto lines = StartLines();
  // The start file holds 0 on these four lines, which would undo the states set above. They are
  // given the same states instead, so that only the case's own line can change something.
  lines[26] = "5 ' pen mode";
  lines[27] = "3 ' pen style";
  lines[41] = "1 ' sliders";
  lines[43] = "1 ' keeps X checked, Y unchecked";
  // Comes after the four replacements because the case's line may be one of them.
  lines[static_cast<std::size_t>(c.line - 1)] = c.text;
  PutLines(lines);

  DefaultsLoadValues values;
  // The reader is called directly on the panel that has been set up. A restart would build new
  // controls and lose their states and the counters.
  ReadDefaultsFile(*panel, values);
  EXPECT_EQ(panel->lstPenMode.listIndex(), c.penMode);
  EXPECT_EQ(panel->lstPenstyle.listIndex(), c.penStyle);
  EXPECT_EQ(panel->chkSliders.value(), c.sliders);
  // The box was at 1, so one Click is due exactly when the case expects another value.
  EXPECT_EQ(slidersClicks, c.sliders != 1 ? 1 : 0) << "the Click runs only on a change";
  EXPECT_EQ(panel->chkXMirror.value(), c.xMirror);
  EXPECT_EQ(panel->chkYMirror.value(), c.yMirror);
  EXPECT_EQ(mirrorClicks, c.xMirror != 1 ? 1 : 0);
}

// Entries are rounded half to even, so 12.5 gives 12, the last pen mode. The sign is judged before
// rounding: -0.4 is refused, while 0.4 gives entry 0. For the sliders 0.5 rounds to 0 and is
// taken, but 1.5 rounds to 2 and is refused. The mirror code is not rounded, so 1.5 is refused
// there, and an empty line counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, OddValues,
    ::testing::Values(
        OddValue{27, "13 ' one past the last pen mode", 5, 3, 1, 1, 0},
        OddValue{27, "12.5 ' rounds to even", 12, 3, 1, 1, 0},
        OddValue{27, "-0.4 ' negative", 5, 3, 1, 1, 0},
        OddValue{27, "0.4", 0, 3, 1, 1, 0},
        OddValue{27, "1e10 ' too large for a 16-bit number", 5, 3, 1, 1, 0},
        OddValue{28, "111 ' one past the last pen style", 5, 3, 1, 1, 0},
        OddValue{28, "-1 ' not an entry", 5, 3, 1, 1, 0},
        OddValue{28, "110.4", 5, 110, 1, 1, 0},
        OddValue{42, "2 ' no state the file may set", 5, 3, 1, 1, 0},
        OddValue{42, "1.5 ' rounds to 2", 5, 3, 1, 1, 0},
        OddValue{42, "0.5 ' rounds to 0", 5, 3, 0, 1, 0},
        OddValue{42, "-1", 5, 3, 1, 1, 0},
        OddValue{44, "1.5 ' no mirror code", 5, 3, 1, 1, 0},
        OddValue{44, "4", 5, 3, 1, 1, 0},
        OddValue{44, "0 ' both off", 5, 3, 1, 0, 0},
        OddValue{44, "", 5, 3, 1, 0, 0},
        OddValue{44, " ' only the comment", 5, 3, 1, 0, 0},
        OddValue{44, "2", 5, 3, 1, 0, 1},
        OddValue{44, "3", 5, 3, 1, 1, 1}));

TEST_F(DefaultsFile, AValueItsTargetRefusesLeavesThatSettingAndReadingGoesOn) {
  auto lines = StartLines();
  // The largest 16-bit Integer is 32767, so the assignment overflows and the minimum keeps its
  // 255.
  lines[0] = "40000 ' too large for a 16-bit minimum";
  lines[1] = "7";
  lines[18] = "-1 ' not a colour";
  lines[19] = "16777216 ' not a colour";
  // Rounded to a whole width this is 0, which the canvas does not take. The box must then not show
  // 0.3 either.
  lines[25] = "0.3 ' a pen width of 0";
  lines[29] = "-0.5 ' a negative height";
  lines[30] = "1e300 ' a top the window system cannot take";
  lines[31] = "-8000";
  lines[32] = "9e9";
  lines[33] = "4e9 ' overflows the offset";
  // The largest Single is about 3.4e38, so this fits a Double but not the preview radius.
  lines[38] = "1e39 ' beyond a single";
  lines[42] = "&H1000000 ' not a colour";
  lines[44] = "kate";
  PutLines(lines);
  Load();
  EXPECT_EQ(ColorSettings.Red.Minimum, 255);
  // Red and green are still 255 and the blue minimum is 0, so white turns into yellow.
  EXPECT_EQ(DrawingColors.CurrentColor, 0x00ffff) << "line 1 still copies the minimum";
  EXPECT_EQ(ColorSettings.Red.Maximum, 7);
  EXPECT_EQ(panel->chkSliders.backColorValue(), platform::SystemColorValue(18));
  EXPECT_EQ(panel->Label1.foreColor(), 0xffffffu);
  EXPECT_EQ(panel->canvas.drawWidth(), 1);
  EXPECT_EQ(panel->txtPenSize.text(), "") << "the box keeps its text with its width";
  EXPECT_EQ(tegn->height(), 6990);
  EXPECT_EQ(tegn->top(), 1620);
  EXPECT_EQ(tegn->width(), 8055);
  EXPECT_EQ(tegn->left(), 1395);
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 250);
  EXPECT_EQ(DrawingLayout.DrawOffsetY, 250);
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f);
  EXPECT_EQ(tegn->canvas.fillColor(), 0u);
  EXPECT_EQ(FilesAndTools.EditorCommand, "kate") << "the last line is still read";
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(DefaultsFile, ColourLinesTakeSystemColoursAndReachEveryBoxAndLabel) {
  auto lines = StartLines();
  // As an unsigned number this is 0x80000005, system colour 5.
  lines[18] = "-2147483643 ' the window colour";
  lines[19] = "255 ' red text";
  lines[42] = "-2147483633 ' the button face";
  PutLines(lines);
  Load();
  for (platform::CheckBox* b : {&panel->chkAutoClean, &panel->chkSliders, &panel->chkAltPower,
                                &panel->chkAltSpiral, &panel->chkCentreMirror, &panel->chkRibbon,
                                &panel->chkSqueeze, &panel->chkXMirror, &panel->chkYMirror,
                                &panel->chkFlower, &panel->chkPropeller, &panel->chkRotate}) {
    // The box must remember the system colour itself. The line below checks the colour it resolves
    // to, here white.
    EXPECT_EQ(b->backColorValue(), platform::SystemColorValue(5)) << b->name();
    EXPECT_EQ(b->backColor(), 0xffffffu) << b->name();
    EXPECT_EQ(b->foreColor(), 0x0000ffu) << b->name();
  }
  for (platform::CheckBox* b : {&panel->Check1, &panel->Check4})
    EXPECT_NE(b->backColorValue(), platform::SystemColorValue(5)) << b->name();
  for (platform::Control* c : panel->controls()) {
    if (c->kind() != platform::Control::Kind::Label) continue;
    EXPECT_EQ(c->foreColor(), 0x0000ffu) << c->name();
  }
  // -2147483633 is 0x8000000F, system colour 15, which resolves to this grey.
  EXPECT_EQ(tegn->canvas.fillColor(), 0xc0c0c0u);

  WriteDefaultsFile(*panel);
  auto written = FileLines();
  ASSERT_EQ(written.size(), 45u);
  // The system colour's number is written back and not the white it shows, so the choice survives
  // a save and a restart.
  EXPECT_EQ(written[18], "-2147483643 ' frame background color (RGB-value=65536*blue+256*green+red)");
  EXPECT_EQ(written[19], "255 ' frame foreground color (RGB-value=65536*blue+256*green+red)");
  EXPECT_EQ(written[42], "-2147483633 ' Ink color RGB (used when pattern is not transparent)");

  // A colour set since, by Ink or a parameter file, is written as that colour.
  tegn->canvas.setFillColor(0x123456);
  WriteDefaultsFile(*panel);
  EXPECT_EQ(FileLines()[42], "1193046 ' Ink color RGB (used when pattern is not transparent)");
}

TEST_F(DefaultsFile, AutoCleanKeepsAFractionAndZeroUnchecksTheBox) {
  // Any value but 0 checks the box and disables Command3, so 0.5 acts like 1 on the controls while
  // the record keeps the fraction.
  struct {
    const char* line22;
    double autoClean;
    int box;
    bool cleanEnabled;
  } cases[] = {
      {"0 ' Auto clean (1=yes 0=no)", 0, 0, true},
      {"0.5 ' Auto clean (1=yes 0=no)", 0.5, 1, false},
      {" ' Auto clean (1=yes 0=no)", 0, 0, true},  // a kept apostrophe reads as 0
      {"1", 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line22);
    PutStartFileWith(22, c.line22);
    Restart();
    EXPECT_EQ(DrawingRunState.AutoClean, c.autoClean);
    EXPECT_EQ(panel->chkAutoClean.value(), c.box);
    EXPECT_EQ(panel->Command3.enabled(), c.cleanEnabled);
  }
  PutStartFileWith(22, "0.5 ' Auto clean (1=yes 0=no)");
  Restart();
  // The box can only say checked, so the 0.5 has to come from the record; a writer that asked the
  // box would give 1.
  WriteDefaultsFile(*panel);
  EXPECT_EQ(FileLines()[21], "0.5 ' Auto clean (1=yes 0=no)");
}

TEST_F(DefaultsFile, TheAutoRedrawLineDecidesPrintOnly) {
  // The line is compared as a number with 1: 1.0 enables Command16, while 2 does not, although it
  // is not 0 either. A bare comment counts as 0.
  struct {
    const char* line23;
    bool print;
  } cases[] = {{"1 ' Auto redraw", true}, {"0 ' Auto redraw", false},
               {"1.0", true},            {"2", false},
               {" ' Auto redraw", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line23);
    PutStartFileWith(23, c.line23);
    Restart();
    EXPECT_EQ(panel->Command16.enabled(), c.print);
    // True in each case, also for 0: the line has no say over the canvas.
    EXPECT_TRUE(tegn->canvas.autoRedraw());
  }
}

TEST_F(DefaultsFile, CountBoxesTakeOnlyPositiveValuesAndShowTheirText) {
  // The last column is the text the box shows afterwards. A refused value leaves the start text,
  // such as 100 for a step size of -5, and an accepted one appears as written, so 1.5e0 is not
  // turned into 1.5. The pen size goes up to 32766: 32766.4 is taken and 32767 is refused.
  struct {
    int line;
    const char* text;
    const char* shown;
  } cases[] = {
      {24, " 2.6 ' step size", "2.6"},   {24, "-5 ' step size", "100"},
      {25, "0 ' times", "1"},            {25, "1.5e0 ' times", "1.5e0"},
      {26, "32767 ' pen size", ""},      {26, "32766.4", "32766.4"},
      {29, "abc ' no number", ""},       {29, "12 ' value", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PutStartFileWith(c.line, c.text);
    Restart();
    const platform::TextBox* boxes[] = {&panel->txtStepSize, &panel->txtTimes,
                                        &panel->txtPenSize, &panel->txtPenStyleValue};
    const platform::TextBox* box = c.line == 29 ? boxes[3] : boxes[c.line - 24];
    EXPECT_EQ(box->text(), c.shown);
  }
  PutStartFileWith(24, " 2.6 ' step size");
  Restart();
  // The record takes the rounded whole number although the box shows 2.6.
  EXPECT_EQ(FigureParameters.StepSize, 3);
  PutStartFileWith(26, "32766.4");
  Restart();
  EXPECT_EQ(panel->canvas.drawWidth(), 32766);
  PutStartFileWith(29, "12.5");
  Restart();
  // 12.5 lies halfway and rounds to the even 12, for X and Y alike.
  EXPECT_EQ(PenSettings.PenStyleValueX, 12);
  EXPECT_EQ(PenSettings.PenStyleValueY, 12);
}

}  // namespace
