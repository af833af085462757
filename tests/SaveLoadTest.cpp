/*
 * Presses the panel's Save and Load buttons with prepared answers from the file dialog, then
 * checks the files, the messages and the settings left behind. A test queues a name or a cancel,
 * clicks, and reads what the fixture's services have recorded: requests, boxes, pictures and
 * preview runs. The preview radius and the drawing window's persistent image are shared state that
 * Load suspends while it reads, so many tests give them unusual values first and expect exactly
 * those back.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "ParameterFileFixture.h"

using namespace Module1;
using parfiletest::ParameterFilePanel;
using parfiletest::SampleLines;

namespace {

// In this colour format blue is the highest of the three bytes. A bitmap pixel may be laid out
// differently, so the picture test converts with ToPixel before filling.
constexpr platform::Color Blue = 0xff0000;

class SaveLoad : public ParameterFilePanel {
 protected:
  void SetUp() override {
    ParameterFilePanel::SetUp();
    // A figure on the panel, so that a preview has something to draw.
    panel->txtAmplitudeX.setText("1");
    panel->txtFrequencyX.setText("3");
    // Filling the boxes above can itself draw previews. They are dropped here, so that a test
    // counts only the runs caused by its own click.
    svc.runs.clear();
  }
  void Choose(const std::string& name) { svc.chosenFiles.push_back(name); }
  // An empty entry in the queue stands for a dialog closed without a file. Names and cancels share
  // one queue, so they must be added in the order in which the dialogs will open.
  void Cancel() { svc.chosenFiles.push_back(std::nullopt); }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(PathOf(name));
  }
};

// --- Save -------------------------------------------------------------------

TEST_F(SaveLoad, SaveDispatchesOnTheExtensionInAnyCase) {
  struct Case {
    const char* name;
    const char* parameterFile;  // the file written, or null
    const char* picture;        // the picture saved, or null
    const char* message;        // or null
  };
  const Case cases[] = {
      {"a.par", "a.par", nullptr, nullptr},
      {"b.PaR", "b.PaR", nullptr, nullptr},
      {"c.bmp", nullptr, "c.bmp", nullptr},
      {"d.BmP", nullptr, "d.BmP", nullptr},
      {"e", nullptr, "e.BMP", nullptr},  // the dialog's default extension
      {"f.jpg", nullptr, nullptr, "Wrong file extension: jpg"},
      {"g.tar", nullptr, nullptr, "Wrong file extension: tar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc.pictures.clear();
    svc.boxes.clear();
    // A known name from before the click, so that the rows which write no parameter file can show
    // that it is left alone.
    FilesAndTools.ParameterFileName = "earlier.par";
    Choose(PathOf(c.name));
    panel->Command4.click();

    // Stops the test here if no dialog was opened, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(svc.fileRequests.empty());
    const platform::FileRequest& asked = svc.fileRequests.back();
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.title, "Save picture");
    EXPECT_EQ(asked.fileName, "");
    EXPECT_EQ(asked.defaultExt, "BMP");
    EXPECT_EQ(asked.filter, "Pictures (*.bmp)|*.bmp|Parameters (*.par)|*.par");

    if (c.parameterFile) {
      EXPECT_TRUE(Exists(c.parameterFile));
      EXPECT_EQ(FilesAndTools.ParameterFileName, PathOf(c.parameterFile));
    } else {
      EXPECT_EQ(FilesAndTools.ParameterFileName, "earlier.par");
    }
    // A row without a picture looks up "-", a name that no row saves, and expects to find nothing.
    EXPECT_EQ(svc.pictures.count(PathOf(c.picture ? c.picture : "-")), c.picture ? 1u : 0u);
    EXPECT_EQ(svc.prompts(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(panel->Command3.tag, "slet");
  }
  EXPECT_FALSE(Exists("f.jpg"));
}

TEST_F(SaveLoad, ACancelledSaveWritesNothingButSetsTheCleanTag) {
  Cancel();
  panel->Command4.click();
  EXPECT_EQ(panel->Command3.tag, "slet");
  EXPECT_TRUE(FolderNames().empty());
  EXPECT_TRUE(svc.boxes.empty());

  // With the cancel signal that Print and Ink leave on, just as silent.
  panel->Command3.tag.clear();
  panel->CommonDialog1.cancelError = true;
  Cancel();
  panel->Command4.click();
  EXPECT_EQ(panel->Command3.tag, "slet");
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(SaveLoad, SavingIntoAFolderThatDoesNotExistIsSilent) {
  Choose(PathOf("nowhere/fig.par"));
  panel->Command4.click();
  EXPECT_FALSE(Exists("nowhere"));
  EXPECT_TRUE(svc.boxes.empty());
  // The name is remembered although nothing could be written under it.
  EXPECT_EQ(FilesAndTools.ParameterFileName, PathOf("nowhere/fig.par"));
}

// A write that runs out of room half-way: the file-size limit stands in for
// a full disk.
TEST_F(SaveLoad, AFailedSaveIsReportedAndKeepsTheEarlierFile) {
  WriteFile("fig.par", "earlier figure\r\n");
  Choose(PathOf("fig.par"));

  rlimit kept{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
  // Only the soft limit is lowered in the copy. The hard limit stays, because an ordinary process
  // could not raise it again afterwards.
  rlimit small = kept;
  // A parameter file has 74 lines that each end in two characters, so it takes at least 148 bytes
  // and cannot fit in 100.
  small.rlim_cur = 100;
  // Going over the limit raises this signal, whose default action ends the process. Ignored, it
  // lets the write fail with an error that the Save command can report.
  auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  panel->Command4.click();
  ::setrlimit(RLIMIT_FSIZE, &kept);
  std::signal(SIGXFSZ, oldSignal);

  EXPECT_EQ(ReadFile("fig.par"), "earlier figure\r\n");
  // The earlier file must be the only one in the folder, so a temporary file left by the broken
  // write would fail here as well.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"fig.par"}) << "no half-written file";
  EXPECT_EQ(svc.prompts(), std::vector<std::string>{"File save error :  61 Disk full"});
}

TEST_F(SaveLoad, SaveReplacesAnExistingFileWithoutAQuestion) {
  WriteFile("fig.par", "earlier figure\r\n");
  Choose(PathOf("fig.par"));
  panel->Command4.click();
  EXPECT_TRUE(svc.boxes.empty());
  const std::string written = ReadFile("fig.par");
  // The first two lines are amplitude X and frequency X as SetUp typed them, each ended by a
  // carriage return and a line feed.
  EXPECT_EQ(written.substr(0, 6), "1\r\n3\r\n");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 74);
}

// --- Load -------------------------------------------------------------------

TEST_F(SaveLoad, LoadingAParameterFileFillsThePanelAndPreviewsItOnce) {
  for (const char* name : {"fig.par", "fig.PAR", "fig.pAr"}) {
    SCOPED_TRACE(name);
    StartProcess();
    WriteLines(name, SampleLines());
    // Not the usual 0.12, and negative, so a Load that put back a fixed radius or lost the sign
    // would be noticed. The persistent image is switched off below for the same reason.
    PreviewSettings.PreviewRadius = -0.3f;
    tegn->canvas.setAutoRedraw(false);
    Choose(PathOf(name));
    panel->Command5.click();

    const platform::FileRequest& asked = svc.fileRequests.back();
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.title, "Load picture");
    EXPECT_EQ(asked.fileName, "");
    EXPECT_EQ(FilesAndTools.ParameterFileName, PathOf(name));
    EXPECT_EQ(panel->txtAmplitudeX.text(), "2");
    EXPECT_EQ(TwistSettings.TwistYFac5, 10.0f);
    EXPECT_EQ(svc.runs, std::vector<bool>{true}) << "one preview, none per field";
    EXPECT_EQ(panel->Command3.tag, "slet");
    EXPECT_EQ(PreviewSettings.PreviewRadius, -0.3f);
    EXPECT_FALSE(tegn->canvas.autoRedraw());
    EXPECT_TRUE(svc.boxes.empty());
  }
}

TEST_F(SaveLoad, LoadSuspendsThePreviewAndThePersistentImageWhileItReads) {
  WriteLines("fig.par", SampleLines());
  std::vector<float> radii;
  std::vector<bool> images;
  // This box is one of those the file fills, so its change handler gives a look at both settings
  // in the middle of the reading. The single entries expected below also show that the box changes
  // only once.
  panel->txtPower1X.onChange = [&] {
    radii.push_back(PreviewSettings.PreviewRadius);
    images.push_back(tegn->canvas.autoRedraw());
  };
  Choose(PathOf("fig.par"));
  panel->Command5.click();
  EXPECT_EQ(radii, std::vector<float>{0.0f});
  EXPECT_EQ(images, std::vector<bool>{false});
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f);
  EXPECT_TRUE(tegn->canvas.autoRedraw());
}

TEST_F(SaveLoad, LoadWithThePreviewOffStillPreviewsTheLoadedFigureOnce) {
  WriteLines("fig.par", SampleLines());
  // With a radius of 0 the preview is off before the Load as well as during it. The command draws
  // its one preview all the same and then puts the 0 back.
  PreviewSettings.PreviewRadius = 0;
  Choose(PathOf("fig.par"));
  panel->Command5.click();
  EXPECT_EQ(svc.runs, std::vector<bool>{true});
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.0f);
}

TEST_F(SaveLoad, LoadingAPictureMakesItTheBackground) {
  const platform::Canvas& k = tegn->canvas;
  // Stored under the full path with the size of the drawing window, so that the loaded picture
  // covers the pixel tested below.
  svc.pictures[PathOf("pic.BMP")] =
      platform::Bitmap(k.widthPx(), k.heightPx(), platform::ToPixel(Blue));
  Choose(PathOf("pic.BMP"));
  panel->Command5.click();
  EXPECT_TRUE(k.hasPicture());
  EXPECT_EQ(k.pixel(10, 10), Blue);
  EXPECT_EQ(panel->Command3.tag, "slet");
  EXPECT_EQ(FilesAndTools.ParameterFileName, "");
  EXPECT_TRUE(svc.runs.empty()) << "no preview after a picture";
  EXPECT_TRUE(k.autoRedraw());
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f);
}

TEST_F(SaveLoad, LoadOfAnotherExtensionLoadsNothing) {
  WriteLines("fig.jpg", SampleLines());
  Choose(PathOf("fig.jpg"));
  panel->Command5.click();
  EXPECT_EQ(svc.prompts(), std::vector<std::string>{"Wrong file extension: jpg"});
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1");
  // A refused Load leaves the tag empty, whereas a refused Save sets it.
  EXPECT_EQ(panel->Command3.tag, "");
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f);
  EXPECT_TRUE(tegn->canvas.autoRedraw());
}

TEST_F(SaveLoad, ACancelledLoadPutsBothSettingsBack) {
  for (bool cancelError : {false, true}) {
    SCOPED_TRACE(cancelError ? "cancel signal on" : "cancel signal off");
    panel->CommonDialog1.cancelError = cancelError;
    // Each setting goes through two rounds, first with unusual values and then with the usual
    // ones, so neither a fixed "on" nor a fixed "off" after a cancel would pass.
    PreviewSettings.PreviewRadius = -0.5f;
    tegn->canvas.setAutoRedraw(false);
    Cancel();
    panel->Command5.click();
    EXPECT_EQ(PreviewSettings.PreviewRadius, -0.5f);
    EXPECT_FALSE(tegn->canvas.autoRedraw());

    PreviewSettings.PreviewRadius = 0.12f;
    tegn->canvas.setAutoRedraw(true);
    Cancel();
    panel->Command5.click();
    EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f);
    EXPECT_TRUE(tegn->canvas.autoRedraw());
  }
  EXPECT_TRUE(svc.boxes.empty());
  EXPECT_EQ(panel->Command3.tag, "");
  EXPECT_TRUE(svc.runs.empty());
  EXPECT_EQ(panel->txtAmplitudeX.text(), "1");
}

TEST_F(SaveLoad, AFailedLoadPutsBothSettingsBackBeforeItsMessage) {
  struct Case {
    int error;
    std::vector<std::string> prompts;
  };
  // Permission denied is reported, but a path that isn't found gives no box, so its list of
  // prompts is empty.
  const Case cases[] = {{vb::ErrPermissionDenied, {"File load error :  70 Permission denied"}},
                        {vb::ErrPathNotFound, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    svc.boxes.clear();
    PreviewSettings.PreviewRadius = 0.25f;
    tegn->canvas.setAutoRedraw(true);
    // Fails inside the dialog, before a file has been chosen. The return type is written out
    // because the body only raises and returns nothing it could be deduced from.
    svc.onChooseFile = [&](const platform::FileRequest&, std::string&) -> bool {
      vb::Raise(c.error);
    };
    // Starting values that differ from the expected ones, so a box that never appears can't pass
    // for one that saw the settings restored.
    float radiusAtMessage = -1;
    bool imageAtMessage = false;
    svc.onMsgBox = [&](const parfiletest::ShownBox&) {
      radiusAtMessage = PreviewSettings.PreviewRadius;
      imageAtMessage = tegn->canvas.autoRedraw();
    };
    panel->Command5.click();
    EXPECT_EQ(svc.prompts(), c.prompts);
    // Without a box the two values were never filled in, so they are compared only for the error
    // that shows one.
    if (!c.prompts.empty()) {
      EXPECT_EQ(radiusAtMessage, 0.25f);
      EXPECT_TRUE(imageAtMessage);
    }
    EXPECT_EQ(PreviewSettings.PreviewRadius, 0.25f);
    EXPECT_TRUE(tegn->canvas.autoRedraw());
  }
}

TEST_F(SaveLoad, AFailureAfterTheReadingPutsBothSettingsBack) {
  // The sliders' refresh is the last step of a Load; here it fails.
  WriteLines("fig.par", SampleLines());
  // Checked before the hook is installed, so that this change doesn't run into the failure meant
  // for the Load.
  panel->chkSliders.setValue(1);
  panel->chkSliders.onClick = [&] {
    if (panel->chkSliders.value() == 1) vb::Raise(vb::ErrOverflow);
  };
  PreviewSettings.PreviewRadius = 0.25f;
  Choose(PathOf("fig.par"));
  panel->Command5.click();
  EXPECT_EQ(svc.prompts(), std::vector<std::string>{"File load error :  6 Overflow"});
  EXPECT_EQ(PreviewSettings.PreviewRadius, 0.25f);
  EXPECT_TRUE(tegn->canvas.autoRedraw());
}

TEST_F(SaveLoad, CheckedSlidersTakeTheLoadedValuesUnlessTheReaderUncheckedThem) {
  struct Case {
    const char* frequencyX;
    int refreshes;
    int unchecks;
  };
  // The second line of the file holds frequency X. With "3" the sliders stay checked and are
  // refreshed once; with "1/3" the reader unchecks them, and no refresh follows.
  for (const Case& c : {Case{"3", 1, 0}, Case{"1/3", 0, 1}}) {
    SCOPED_TRACE(c.frequencyX);
    StartProcess();
    int refreshes = 0, unchecks = 0;
    panel->chkSliders.setValue(1);
    panel->chkSliders.onClick = [&] {
      if (panel->chkSliders.value() == 1) {
        ++refreshes;
        // The radius must be back before the sliders are refreshed; at 0 the refresh would draw no
        // preview.
        EXPECT_EQ(PreviewSettings.PreviewRadius, 0.12f) << "the refresh previews for real";
      } else {
        ++unchecks;
      }
    };
    auto lines = SampleLines();
    lines[1] = c.frequencyX;
    WriteLines("fig.par", lines);
    Choose(PathOf("fig.par"));
    panel->Command5.click();
    EXPECT_EQ(refreshes, c.refreshes);
    EXPECT_EQ(unchecks, c.unchecks);
  }
}

TEST_F(SaveLoad, LoadingAMissingParameterFileChangesOnlyTheNameAndTheTag) {
  // Writes out the whole panel before the Load. The same is done afterwards, and comparing the two
  // files checks every saved field at once.
  SaveFile(PathOf("before.par"));
  Choose(PathOf("gone.par"));
  panel->Command5.click();
  EXPECT_EQ(FilesAndTools.ParameterFileName, PathOf("gone.par"));
  EXPECT_EQ(panel->Command3.tag, "slet");
  EXPECT_EQ(svc.runs, std::vector<bool>{true}) << "the unchanged panel is previewed";
  EXPECT_TRUE(svc.boxes.empty());
  SaveFile(PathOf("after.par"));
  EXPECT_EQ(ReadFile("after.par"), ReadFile("before.par"));
}

}  // namespace

namespace {

TEST_F(SaveLoad, TheSlidersShowTheLoadedFigure) {
  WriteLines("fig.par", SampleLines());
  panel->chkSliders.setValue(1);
  // The sliders must be showing before the Load, or the values read below would say nothing about
  // a refresh.
  ASSERT_TRUE(panel->scrAmplitudeX.visible());
  Choose(PathOf("fig.par"));
  panel->Command5.click();
  EXPECT_EQ(panel->chkSliders.value(), 1);
  // Amplitude X is "2" in the file and its slider counts in tenths, which gives 20. Frequency X is
  // taken unscaled, so 3 stays 3.
  EXPECT_EQ(panel->scrAmplitudeX.value(), 20);
  EXPECT_EQ(panel->scrFrequencyX.value(), 3);
  EXPECT_EQ(panel->scrRotationX.value(), 2) << "0.25 times 10, rounded to even";
  EXPECT_FALSE(panel->txtAmplitudeX.visible());
}

}  // namespace
