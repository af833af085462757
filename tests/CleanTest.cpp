#include "PanelTestSupport.h"

using namespace Module1;
using paneltest::PanelFixture;

namespace {

constexpr platform::Color Red = 0x0000ff, Teal = 0x808000, Blue = 0xff0000;

class Clean : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Load();
  }
  platform::Bitmap Picture(platform::Color c) {
    const platform::Canvas& k = tegn->canvas;
    return platform::Bitmap(k.widthPx(), k.heightPx(), platform::ToPixel(c));
  }
  // Every pixel shown, and kept for a save, is `c`.
  void ExpectWholly(platform::Color c) {
    const platform::Canvas& k = tegn->canvas;
    for (auto [x, y] : {std::pair{0, 0}, {k.widthPx() / 2, k.heightPx() / 3},
                        {k.widthPx() - 1, k.heightPx() - 1}}) {
      EXPECT_EQ(k.pixel(x, y), c) << x << "," << y;
      EXPECT_EQ(platform::FromPixel(k.image().at(x, y)), c) << x << "," << y;
    }
  }
};

TEST_F(Clean, WipesTheDrawingToTheBackgroundColour) {
  tegn->canvas.pset(3000, 3000, Red);
  ASSERT_EQ(tegn->canvas.pixel(200, 200), Red);
  DrawingColors.BackgroundColor = Teal;
  panel->Command3.click();
  ExpectWholly(Teal);
  EXPECT_EQ(tegn->canvas.backColor(), Teal);
}

TEST_F(Clean, WipesWhatIsShownWhileThePersistentImageIsOff) {
  tegn->canvas.pset(3000, 3000, Red);
  tegn->canvas.setAutoRedraw(false);
  tegn->canvas.pset(4500, 3000, Red);
  panel->Command3_Click();
  EXPECT_EQ(tegn->canvas.pixel(200, 200), 0u);
  EXPECT_EQ(tegn->canvas.pixel(300, 200), 0u);
  tegn->canvas.setAutoRedraw(true);
  EXPECT_EQ(tegn->canvas.pixel(200, 200), 0u) << "the kept drawing went too";
}

TEST_F(Clean, LeavesALoadedPictureUntilAPictureMayLieUnderTheDrawing) {
  svc.files["a.bmp"] = Picture(Blue);
  tegn->LoadPic("a.bmp");
  ASSERT_TRUE(svc.boxes.empty());
  ExpectWholly(Blue);

  // Before any Save, Load or Undo, Clean only clears: the picture shows.
  panel->Command3_Click();
  ExpectWholly(Blue);

  panel->Command3.tag = "slet";
  DrawingColors.BackgroundColor = Teal;
  panel->Command3_Click();
  ExpectWholly(Teal);

  // The picture is still the window's background: a plain clear shows it.
  tegn->canvas.cls();
  ExpectWholly(Blue);
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(Clean, PaintsPlainlyInAnXorPenModeAndPutsTheModeBack) {
  svc.files["a.bmp"] = Picture(Blue);
  tegn->LoadPic("a.bmp");
  panel->Command3.tag = "slet";
  DrawingColors.BackgroundColor = Teal;
  for (int mode : {platform::XorPen, platform::Invert, platform::NotXorPen}) {
    SCOPED_TRACE(mode);
    tegn->canvas.setDrawMode(mode);
    panel->Command3_Click();
    // Twice in a row: an XOR wipe would undo itself the second time.
    panel->Command3_Click();
    ExpectWholly(Teal);
    EXPECT_EQ(tegn->canvas.drawMode(), mode);
  }
}

TEST_F(Clean, StartsTheDrawingWindowBlackWhateverItShowedBefore) {
  // A second load on a window that shows a picture and another background.
  svc.files["a.bmp"] = Picture(Blue);
  tegn->LoadPic("a.bmp");
  panel->Command3.tag = "slet";
  tegn->canvas.setBackColor(Red);
  DrawingColors.BackgroundColor = Red;
  panel->Form_Load();
  ExpectWholly(0);
}

}  // namespace
