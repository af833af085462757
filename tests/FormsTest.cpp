// A window whose size is its inside, against one whose size takes the
// border: what the inside, the canvas and the resize handler make of the
// border the window system reports.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "platform/Forms.h"

namespace {

struct Window : platform::Form {
  Window() : platform::Form("window") {}
};

TEST(FormSize, OuterSizeGivesTheBorderItsShareOfTheInside) {
  Window f;
  f.move(300, 600, 3750, 8310);
  f.setFrameSize(120, 420);
  EXPECT_EQ(f.width(), 3750);
  EXPECT_EQ(f.height(), 8310);
  EXPECT_EQ(f.scaleWidth(), 3630);
  EXPECT_EQ(f.scaleHeight(), 7890);
  EXPECT_EQ(f.canvas.widthPx(), 242);
  EXPECT_EQ(f.canvas.heightPx(), 526);
}

TEST(FormSize, SizeThatIsTheInsideKeepsItWhateverTheBorder) {
  Window f;
  int resizes = 0;
  f.onResize = [&] { ++resizes; };
  f.move(300, 600, 3750, 8310);
  f.setSizeIsInside(true);
  EXPECT_TRUE(f.sizeIsInside());
  EXPECT_EQ(resizes, 2);  // the move, then the inside grew by the border

  resizes = 0;
  for (double border : {405.0, 0.0, 600.0}) {
    f.setFrameSize(border / 4, border);
    EXPECT_EQ(f.frameHeight(), border);
    EXPECT_EQ(f.width(), 3750);
    EXPECT_EQ(f.height(), 8310);
    EXPECT_EQ(f.scaleWidth(), 3750) << border;
    EXPECT_EQ(f.scaleHeight(), 8310) << border;
    EXPECT_EQ(f.canvas.widthPx(), 250);
    EXPECT_EQ(f.canvas.heightPx(), 554);
  }
  EXPECT_EQ(resizes, 0);
  EXPECT_EQ(f.left(), 300);
  EXPECT_EQ(f.top(), 600);

  // Moving and resizing go on as before; the inside follows the size.
  f.move(0, 0, 3000, 1500);
  EXPECT_EQ(f.scaleWidth(), 3000);
  EXPECT_EQ(f.canvas.heightPx(), 100);
  EXPECT_EQ(resizes, 1);

  // Back to an outer size: the border last reported takes its share again.
  f.setSizeIsInside(false);
  EXPECT_EQ(f.scaleWidth(), 3000 - 150);
  EXPECT_EQ(f.scaleHeight(), 1500 - 600);
  EXPECT_EQ(f.canvas.heightPx(), 60);
  EXPECT_EQ(resizes, 2);
}

class MainWindowSizes : public paneltest::PanelFixture {};

TEST_F(MainWindowSizes, PanelDesignIsItsInsideAndTheDrawingWindowsItsOuterSize) {
  EXPECT_TRUE(panel->sizeIsInside());
  EXPECT_EQ(panel->width(), 3750);
  EXPECT_EQ(panel->height(), 8310);
  EXPECT_EQ(panel->scaleWidth(), 3750);
  EXPECT_EQ(panel->scaleHeight(), 8310);
  EXPECT_EQ(panel->canvas.heightPx(), 554);
  EXPECT_FALSE(tegn->sizeIsInside());
  EXPECT_LT(tegn->scaleHeight(), tegn->height());
}

}  // namespace
