// A user's first figure, through the widgets only: the figure typed into
// the panel's boxes, which redraws the live preview, then Draw pressed with
// the mouse. The drawing runs inside the click, so once the click returns
// the figure is complete; what the windows show in between is looked at from
// the program's own yields.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/qt/ProgramTestSupport.h"

namespace cyclo_test {
namespace {

constexpr platform::Color Black = 0x000000, Yellow = 0x00ffff;

int Px(double twips) { return static_cast<int>(std::lround(twips / platform::TwipsPerPixel)); }

// Canvas pixels in [x0, x1) x [y0, y1) that are not `back`.
int LitPixels(const platform::Canvas& c, int x0, int y0, int x1, int y1,
              platform::Color back = Black) {
  int lit = 0;
  for (int y = std::max(0, y0); y < std::min(y1, c.heightPx()); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, c.widthPx()); ++x)
      if (c.pixel(x, y) != back) ++lit;
  return lit;
}

class EndToEndTest : public ProgramTest {
 protected:
  FrmIndstil& p() { return *Module1::frmIndstil; }
  FrmTegn& t() { return *Module1::frmTegn; }

  void type(platform::TextBox& box, const char* text) {
    auto* edit = widgetOf<QLineEdit>(box);
    ASSERT_NE(edit, nullptr) << box.name();
    edit->setFocus();
    QTest::keyClicks(edit, text);
    EXPECT_EQ(box.text(), text) << box.name();
    settle();
  }

  // The preview area of the panel, between its quadrant switches.
  int previewPixels() {
    return LitPixels(p().canvas, Px(250), Px(7000), Px(1750), Px(8300));
  }

  // The progress line's column on the panel.
  int progressPixels() { return LitPixels(p().canvas, Px(1750), Px(7020), Px(1750) + 1, Px(8320)); }
};

TEST_F(EndToEndTest, TypingAFigureRedrawsThePreviewOnThePanel) {
  const QImage before = shownImage(panel);
  EXPECT_EQ(previewPixels(), 0);

  // Amplitude alone gives no figure yet: the panel stays clear.
  type(p().txtAmplitudeX, "1");
  EXPECT_EQ(previewPixels(), 0);
  type(p().txtFrequencyX, "3");
  EXPECT_GT(previewPixels(), 50);
  // The preview stays in its own corner of the panel.
  EXPECT_EQ(LitPixels(p().canvas, 0, 0, p().canvas.widthPx(), Px(6900)), 0);

  // And the window shows it: the area changed where no control lies.
  const QImage after = shownImage(panel);
  ASSERT_EQ(after.size(), before.size());
  int changed = 0;
  for (int y = Px(7000); y < std::min(Px(8300), after.height()); ++y)
    for (int x = Px(250); x < Px(1750); ++x)
      if (after.pixel(x, y) != before.pixel(x, y) && !panel->childAt(x, y)) ++changed;
  EXPECT_GT(changed, 50);

  // No amplitude, no figure: the preview goes again.
  auto* amplitude = widgetOf<QLineEdit>(p().txtAmplitudeX);
  amplitude->setFocus();
  QTest::keyClick(amplitude, Qt::Key_Backspace);
  EXPECT_EQ(p().txtAmplitudeX.text(), "");
  settle();
  EXPECT_EQ(previewPixels(), 0);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(EndToEndTest, DrawPressedWithTheMouseDrawsTheFigure) {
  type(p().txtAmplitudeX, "1");
  type(p().txtFrequencyX, "3");
  const platform::Canvas& drawn = t().canvas;
  ASSERT_EQ(LitPixels(drawn, 0, 0, drawn.widthPx(), drawn.heightPx()), 0);

  auto* draw = widgetOf<QPushButton>(p().Command1);
  auto* autorun = widgetOf<QPushButton>(p().Command17);
  ASSERT_NE(draw, nullptr);
  ASSERT_NE(autorun, nullptr);
  ASSERT_TRUE(draw->isEnabled());

  // While the figure is drawn: Draw cannot be pressed again, Autorun is the
  // Stop button, and the progress line grows on the panel.
  int drawingYields = 0, progressSeen = 0;
  bool drawDisabled = true, stopShown = true;
  services.onYield = [&] {
    if (Module1::DrawingRunState.PreviewActive || Module1::DrawingRunState.DrawingBusy == 0) return;
    ++drawingYields;
    drawDisabled = drawDisabled && !draw->isEnabled();
    stopShown = stopShown && autorun->text() == "Sto&p";
    progressSeen = std::max(progressSeen, progressPixels());
  };
  QTest::mouseClick(draw, Qt::LeftButton);
  services.onYield = nullptr;
  settle();

  EXPECT_GT(drawingYields, 10);
  EXPECT_TRUE(drawDisabled);
  EXPECT_TRUE(stopShown);
  EXPECT_GT(progressSeen, 40);

  // The figure: yellow points, in the middle of the window and not only there.
  const int w = drawn.widthPx(), h = drawn.heightPx();
  EXPECT_GT(LitPixels(drawn, 0, 0, w, h), 1000);
  EXPECT_GT(LitPixels(drawn, w / 3, h / 3, 2 * w / 3, 2 * h / 3), 50);
  int notYellow = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (drawn.pixel(x, y) != Black && drawn.pixel(x, y) != Yellow) ++notYellow;
  EXPECT_EQ(notYellow, 0);

  // The window shows what was drawn.
  const QImage shown = shownImage(drawing);
  ASSERT_EQ(shown.size(), QSize(w, h));
  int differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((shown.pixel(x, y) & 0xffffffu) != (platform::ToPixel(drawn.pixel(x, y)) & 0xffffffu))
        ++differ;
  EXPECT_EQ(differ, 0);
  shown.save(QDir(QCoreApplication::applicationDirPath()).filePath("screenshot-first-figure.png"),
             "PNG");

  shownImage(panel).save(
      QDir(QCoreApplication::applicationDirPath()).filePath("screenshot-panel-after-draw.png"), "PNG");

  // Afterwards: the progress line is gone, the buttons are back.
  EXPECT_EQ(progressPixels(), 0);
  EXPECT_TRUE(draw->isEnabled());
  EXPECT_EQ(autorun->text(), "Autorun");
  EXPECT_EQ(Module1::DrawingRunState.DrawingBusy, 0);
  EXPECT_TRUE(services.messages.empty());
}

// A folder where the defaults file belongs is a file that cannot be
// opened: the program starts on its start values, says nothing and works.
class FolderForDefaultsTest : public EndToEndTest {
 protected:
  void PrepareFolder(const std::filesystem::path& folder) override {
    std::filesystem::create_directory(folder / "cyclodef.txt");
  }
};

TEST_F(FolderForDefaultsTest, StartsOnTheStartValuesAndDraws) {
  EXPECT_TRUE(drawing->isVisible());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Module1::FilesAndTools.EditorCommand, "notepad.exe");
  type(p().txtAmplitudeX, "1");
  type(p().txtFrequencyX, "3");
  EXPECT_GT(previewPixels(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(services.folder) / "cyclodef.txt"));
}

}  // namespace
}  // namespace cyclo_test
