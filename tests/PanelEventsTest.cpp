/*
 * Drives the loaded panel through its event handlers and checks what each one leaves in the shared
 * records, on the two windows and in the recorded message boxes. The fixture builds the windows
 * and runs the load, then a test sends a mouse press, a click, a close or a list choice. The
 * scripted services stand between handler and test: a box is recorded and answered at once, and
 * ending the process arrives as an exception.
 */
#include "PanelTestSupport.h"
#include "panel/PenLists.h"

using namespace Module1;
using paneltest::PanelFixture;
using paneltest::ProcessEnded;

namespace {

class PanelEvents : public PanelFixture {
 protected:
  // The base set-up has to come first, since it creates the panel that Load works on.
  void SetUp() override {
    PanelFixture::SetUp();
    Load();
  }
  // The position is in twips, 15 to a pixel, so the press lands on pixel (40, 500). A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  void Press(int shift, int button = platform::LeftButton) {
    ASSERT_TRUE(panel->onMouseDown) << "the panel's press is wired";
    panel->onMouseDown(button, shift, 600, 7500);
  }
  bool PatternAndInkEnabled() {
    bool on = panel->lstPattern.enabled();
    EXPECT_EQ(panel->lblPattern.enabled(), on);
    EXPECT_EQ(panel->cmdInk.enabled(), on);
    return on;
  }
};

TEST_F(PanelEvents, ShiftTurnsThePreviewOffAndOnAfterTheBoxCloses) {
  PreviewSettings.PreviewRadius = 0.3f;
  panel->canvas.pset(600, 7500, 0x00ff00);
  // A preview running during the box still reads the old radius.
  std::vector<float> radiusWhileShown;
  // The hook runs before msgBox returns, so each entry is the radius while the box is up: 0.3 at
  // the first press and 0 at the second.
  svc.onMsgBox = [&](const std::string&) {
    radiusWhileShown.push_back(PreviewSettings.PreviewRadius);
  };

  Press(platform::ShiftMask);
  ASSERT_EQ(svc.prompts(), std::vector<std::string>{"Preview off"});
  EXPECT_EQ(svc.boxes[0].buttons, platform::OkOnly);
  EXPECT_EQ(svc.boxes[0].title, "");
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.0f);
  EXPECT_EQ(panel->canvas.pixel(40, 500), 0u) << "the preview dots are cleared";

  Press(platform::ShiftMask);
  EXPECT_EQ(svc.prompts().back(), "Preview on");
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f) << "not the 0.3 it had";
  EXPECT_EQ(radiusWhileShown, (std::vector<float>{0.3f, 0.0f}));
}

TEST_F(PanelEvents, ANegativeRadiusCountsAsOn) {
  // The switch asks whether the radius is zero, not whether it is positive, so -0.2 goes to 0 and
  // not to 0.12.
  PreviewSettings.PreviewRadius = -0.2f;
  Press(platform::ShiftMask);
  EXPECT_EQ(svc.prompts(), std::vector<std::string>{"Preview off"});
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.0f);
}

TEST_F(PanelEvents, AltShowsTheParameterFileWithAnyButton) {
  Press(platform::AltMask);
  FilesAndTools.ParameterFileName = "/home/u/figs/rose.par";
  Press(platform::AltMask, platform::RightButton);
  EXPECT_EQ(svc.prompts(),
            (std::vector<std::string>{"File name: ", "File name: /home/u/figs/rose.par"}));
}

TEST_F(PanelEvents, CtrlTogglesThePersistentImageButNotTheMarker) {
  ASSERT_TRUE(tegn->canvas.autoRedraw());
  Press(platform::CtrlMask);
  EXPECT_FALSE(tegn->canvas.autoRedraw());
  Press(platform::CtrlMask);
  EXPECT_TRUE(tegn->canvas.autoRedraw());
  EXPECT_EQ(svc.prompts(),
            (std::vector<std::string>{"Autoredraw off - images cannot be saved or printed!",
                                      "Autoredraw on"}));
  // The caption changes only by Label12's own click, which the test further down covers.
  EXPECT_EQ(panel->Label12.caption(), "");
}

TEST_F(PanelEvents, CombinedOrNoModifiersDoNothing) {
  PreviewSettings.PreviewRadius = 0.3f;
  // These are the masks with none, two or three of the bits 1, 2 and 4 set, so a handler that
  // tested single bits would react here.
  for (int shift : {0, 3, 5, 6, 7}) Press(shift);
  EXPECT_TRUE(svc.boxes.empty());
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.3f);
  EXPECT_TRUE(tegn->canvas.autoRedraw());
}

TEST_F(PanelEvents, Label12TogglesTheImageAndShowsTheMarkerSilently) {
  ASSERT_TRUE(panel->Label12.onClick);
  panel->Label12.onClick();
  EXPECT_FALSE(tegn->canvas.autoRedraw());
  EXPECT_EQ(panel->Label12.caption(), "\u00a4");
  panel->Label12.onClick();
  EXPECT_TRUE(tegn->canvas.autoRedraw());
  EXPECT_EQ(panel->Label12.caption(), "");
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(PanelEvents, ClosingThePanelEndsTheProcessAtOnce) {
  ASSERT_TRUE(panel->onClose);
  // A drawing marked as running must neither delay the close nor bring up a question.
  DrawingRunState.DrawingBusy = 1;
  EXPECT_THROW(panel->onClose(), ProcessEnded);
  EXPECT_TRUE(svc.boxes.empty());
  EXPECT_FALSE(std::filesystem::exists(platform::JoinPath(svc.folder, "cyclodef.txt")));
  // The drawing window's close ends it the same way.
  ASSERT_TRUE(tegn->onClose);
  EXPECT_THROW(tegn->onClose(), ProcessEnded);
}

TEST_F(PanelEvents, ChoosingAPenStyleEnablesPatternAndInkByItsCode) {
  auto& list = panel->lstPenstyle;
  ASSERT_FALSE(PatternAndInkEnabled()) << "Dot after the load";
  // The expected states change back and forth along the table, so a handler that does nothing
  // cannot pass.
  struct {
    int index;
    bool on;
  } picks[] = {
      {11, true},   // Rectangle Fill
      {33, false},  // Radiate from centre
      {56, true},   // Circle small
      {53, false},  // Line / small
      {42, false},  // Line hor. large
      {1, false},   // Line
      {17, true},   // Ellipse hor. 5
      {110, true},  // Ellipse vert. small 9
  };
  for (const auto& p : picks) {
    list.setListIndex(p.index);
    EXPECT_EQ(PatternAndInkEnabled(), p.on) << list.text();
  }
  // A code far outside the plotter's range leaves the state as it was.
  list.addItem("far", 500);
  list.setListIndex(list.listCount() - 1);
  EXPECT_TRUE(PatternAndInkEnabled());
  // Dot turns the controls off, which shows that the far code keeps a disabled state as well as an
  // enabled one.
  list.setListIndex(0);
  list.setListIndex(list.listCount() - 1);
  EXPECT_FALSE(PatternAndInkEnabled());
  // Typed text that names no entry leaves no code to go by.
  list.setListIndex(12);
  list.setText("Spiral");
  ASSERT_EQ(list.listIndex(), -1);
  // Called directly, so the handler is sure to run while listIndex is -1.
  panel->lstPenstyle_Click();
  EXPECT_TRUE(PatternAndInkEnabled());
}

}  // namespace
