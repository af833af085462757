/*
 * Exercises saving, loading and undoing the drawing window's picture against scripted services,
 * which keep files in a map and record message boxes. Points are drawn on the canvas, passed
 * through a save or load, and then checked as pixels, file contents or prompts. Failures are
 * expected to end in a message, with the canvas left as it was.
 */
#include "PanelTestSupport.h"

using namespace Module1;
using paneltest::PanelFixture;

namespace {

// Red is the low byte of a colour and blue the high one. Bitmap pixels are converted with ToPixel
// and FromPixel before they are compared with colours.
constexpr platform::Color Green = 0x00ff00, Blue = 0xff0000;

class Pictures : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Load();
  }
  // The bitmap takes the canvas's current size, so it covers whichever pixel a test looks at.
  platform::Bitmap Picture(platform::Color c) {
    return platform::Bitmap(tegn->canvas.widthPx(), tegn->canvas.heightPx(),
                            platform::ToPixel(c));
  }
};

TEST_F(Pictures, SaveWritesThePersistentImageOnly) {
  tegn->canvas.pset(1500, 1500, Green);
  tegn->canvas.setAutoRedraw(false);
  tegn->canvas.pset(3000, 1500, Green);  // shown, not kept
  // Proves that the second point did reach the screen, so its absence from the file comes from
  // AutoRedraw being off. At 15 twips a pixel, 3000 and 1500 twips are pixel (200, 100).
  ASSERT_EQ(tegn->canvas.pixel(200, 100), Green);
  tegn->GemBillede("out.bmp");
  ASSERT_EQ(svc.files.count("out.bmp"), 1u);
  const platform::Bitmap& saved = svc.files["out.bmp"];
  EXPECT_EQ(saved, tegn->canvas.image());
  EXPECT_EQ(platform::FromPixel(saved.at(100, 100)), Green);
  EXPECT_EQ(platform::FromPixel(saved.at(200, 100)), 0u);
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(Pictures, AFailedSaveIsReportedOnceBySavePic) {
  svc.failingSave = "/nowhere/out.bmp";
  tegn->GemBillede("/nowhere/out.bmp");
  tegn->SavePic("/nowhere/out.bmp");
  // Two calls give two messages: GemBillede adds none of its own to the one for the failed save.
  EXPECT_EQ(svc.prompts(),
            (std::vector<std::string>{"Save picture: An error has occurred\r\nPath not found",
                                      "Save picture: An error has occurred\r\nPath not found"}));
  EXPECT_EQ(svc.boxes[0].buttons, platform::OkOnly);
  EXPECT_EQ(svc.boxes[0].title, "");
  EXPECT_EQ(svc.files.count("/nowhere/out.bmp"), 0u);
}

TEST_F(Pictures, LoadMakesThePictureTheBackgroundAndAFailureKeepsTheOldOne) {
  svc.files["blue.bmp"] = Picture(Blue);
  tegn->LoadPic("blue.bmp");
  EXPECT_TRUE(tegn->canvas.hasPicture());
  EXPECT_EQ(tegn->canvas.pixel(10, 10), Blue);

  tegn->LoadPic("missing.bmp");
  EXPECT_EQ(svc.prompts(),
            std::vector<std::string>{"Load picture: An error has occurred\r\nFile not found"});
  EXPECT_EQ(tegn->canvas.pixel(10, 10), Blue);
  // Clearing removes what was drawn on top but not the background, which tells a picture from mere
  // drawn pixels.
  tegn->canvas.cls();
  EXPECT_EQ(tegn->canvas.pixel(10, 10), Blue) << "still the background picture";
}

TEST_F(Pictures, AnyFailureOnASnapshotNameMeansNothingToUndo) {
  // None of these files exists, so each load fails, and the "$$$" ending alone selects the undo
  // message, whatever the folder or the rest of the name.
  for (const std::string& name :
       {FrmTegn::PreserveFileName(), std::string("elsewhere/old.$$$"), std::string("x$$$")})
    tegn->LoadPic(name);
  EXPECT_EQ(svc.prompts(), std::vector<std::string>(3, "Can't undo. 'Preserve' file not found."));
  // Only the last three characters count.
  tegn->LoadPic("old.$$");
  EXPECT_EQ(svc.prompts().back(), "Load picture: An error has occurred\r\nFile not found");
}

TEST_F(Pictures, PreserveAndUndoGoThroughTheSnapshotInTheProgramsFolder) {
  EXPECT_EQ(FrmTegn::PreserveFileName(), platform::JoinPath(svc.folder, "preserve.$$$"));
  tegn->canvas.pset(1500, 1500, Green);
  tegn->SavePic(FrmTegn::PreserveFileName());
  panel->Command3_Click();
  // The point must be gone first, or finding it after the load would prove nothing.
  ASSERT_EQ(tegn->canvas.pixel(100, 100), 0u);
  tegn->LoadPic(FrmTegn::PreserveFileName());
  EXPECT_EQ(tegn->canvas.pixel(100, 100), Green);
  EXPECT_TRUE(svc.boxes.empty());
}

}  // namespace
