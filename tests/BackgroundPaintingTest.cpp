#include "PanelTestSupport.h"

using namespace Module1;
using paneltest::PanelFixture;

namespace {

constexpr platform::Color Yellow = 0x00ffff;

// The set-up the Colors dialog's Backgnd button makes before it paints.
class BackgroundPainting : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Load();
    PenSettings.PenStyle = -1;
    DrawingRunState.PreviewActive = false;
  }
};

TEST_F(BackgroundPainting, CoversTheWindowColumnByColumnWithAYieldAfterEach) {
  // The start colour settings give yellow everywhere.
  ASSERT_EQ(tegn->width(), 8055);
  ASSERT_EQ(tegn->height(), 6990);
  tegn->TegnBaggrund();
  EXPECT_EQ(svc.yields, 538) << "x = 0, 15, ..., 8055";
  EXPECT_TRUE(svc.boxes.empty());
  const platform::Canvas& c = tegn->canvas;
  for (int y = 0; y < c.heightPx(); y += 37)
    for (int x = 0; x < c.widthPx(); x += 41) ASSERT_EQ(c.pixel(x, y), Yellow) << x << "," << y;
  EXPECT_EQ(DrawingColors.CurrentColor, static_cast<Long>(Yellow));
}

TEST_F(BackgroundPainting, EventsDuringAYieldReachTheRemainingColumns) {
  // A handler that runs mid-way turns the window's x and y round: the rest
  // of the grid is plotted swapped, like a figure drawn with "X <-> Y".
  tegn->move(tegn->left(), tegn->top(), 4500, 2000);
  int columns = 0;
  svc.onYield = [&] {
    if (++columns == 1) PlotterState.PlotSwapXY = -1;
  };
  tegn->TegnBaggrund();
  EXPECT_EQ(columns, 301);
  // Swapped, the grid reaches only as far right as the window is high.
  const platform::Canvas& c = tegn->canvas;
  ASSERT_GT(c.widthPx(), 200);
  EXPECT_EQ(c.pixel(100, 50), Yellow);
  EXPECT_EQ(c.pixel(200, 50), 0u);
}

TEST_F(BackgroundPainting, StopsWithAnOverflowPastThePlottersRange) {
  struct {
    double width, height;
    int columnsDone;
  } cases[] = {
      {33000, 1500, 2185},  // x = 32775 is the first point past 32767
      {1500, 33000, 0},     // the first column fails at y = 32774
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.width);
    svc.boxes.clear();
    svc.yields = 0;
    tegn->move(0, 0, k.width, k.height);
    tegn->TegnBaggrund();
    EXPECT_EQ(svc.yields, k.columnsDone);
    EXPECT_EQ(svc.prompts(), std::vector<std::string>{"An error has occurred\r\nOverflow"});
  }
}

}  // namespace
