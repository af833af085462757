// Keys that are waiting while the Load command fills the panel from a
// parameter file, with the live preview suspended.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ParameterFileFixture.h"

namespace {

using parfiletest::ParameterFilePanel;
using parfiletest::SampleLines;

class QueuedLoad : public ParameterFilePanel {};

TEST_F(QueuedLoad, KeysWaitingAtTheFirstFieldShowInTheOnePreviewOfTheLoad) {
  // The first 14 fields only: the sample's colour effects draw random
  // numbers, so that no two previews of it match.
  std::vector<std::string> lines = SampleLines();
  lines.resize(14);
  WriteLines("fig.par", lines);
  // Typed into Amplitude X, the first box the file fills, while the fill
  // yields after that box: every later field is written after them.
  std::deque<std::string> waiting;
  for (int i = 0; i < 1250; ++i)
    for (const char* t : {"2.", "2.5", "2.", "2"}) waiting.push_back(t);
  for (const char* t : {"0", "0.", "0.7", "0.75"}) waiting.push_back(t);
  svc.onYield = [&] {
    while (!waiting.empty() && Module1::PreviewSettings.PreviewRadius == 0) {
      const std::string t = waiting.front();
      waiting.pop_front();
      panel->txtAmplitudeX.setText(t);
    }
  };
  svc.chosenFiles.push_back(PathOf("fig.par"));
  panel->Command5.click();
  svc.onYield = nullptr;

  EXPECT_TRUE(waiting.empty());
  EXPECT_EQ(svc.deepestYield, 1);
  EXPECT_EQ(panel->txtAmplitudeX.text(), "0.75");
  EXPECT_EQ(panel->txtFrequencyX.text(), "3");
  // Neither the fill nor the keys drew while the preview was suspended; the
  // Load command's own preview is that of the final texts.
  EXPECT_EQ(svc.runs, std::vector<bool>{true});
  EXPECT_EQ(Module1::PreviewSettings.PreviewRadius, 0.12f);
  const platform::Bitmap left = panel->canvas.shown();
  panel->canvas.cls();
  const platform::Bitmap blank = panel->canvas.shown();
  bool isPreview = true;
  panel->TegnFigur(isPreview);
  EXPECT_FALSE(left == blank);
  EXPECT_TRUE(left == panel->canvas.shown());
  EXPECT_TRUE(svc.boxes.empty());
}

}  // namespace
