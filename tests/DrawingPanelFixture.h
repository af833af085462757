// A panel and a drawing window with the start values of the records, the
// pen lists holding the entries the tests choose, and scripted services that
// watch every yield: a yield at the first point of a curve-engine run marks
// the start of a drawing or a preview, which the tests record together with
// the run state at that moment.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "app/Module1.h"
#include "entry/ParameterEntry.h"
#include "panel/DrawCommand.h"
#include "panel/FrmIndstil.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "tests/EmptyProgramFolder.h"

namespace drawtest {

// What a test sees at the first point of every curve-engine run.
struct RunStart {
  bool preview = false;
  std::string watched;  // the text of the box the test watches
  Integer drawingBusy = 0;
  Integer stopRequest = 0;
  Integer autorunMode = 0;
  std::string autorunCaption;
  bool stopIsCancel = false;
  bool drawEnabled = true;
  FigureParametersRecord figure;
};

struct Message {
  std::string prompt;
  int buttons = 0;
  std::string title;
};

class ScriptedServices : public platform::Services {
 public:
  std::string appPath() override { return EmptyProgramFolder(); }
  void yield() override {
    ++yields;
    ++yieldDepth;
    deepestYield = std::max(deepestYield, yieldDepth);
    Observe();
    if (atYield) atYield();
    --yieldDepth;
  }

  int msgBox(const std::string& prompt, int buttons, const std::string& title) override {
    messages.push_back({prompt, buttons, title});
    if (answer) return answer(messages.back());
    return buttons == platform::YesNo ? platform::ResultNo : platform::ResultOk;
  }

  std::vector<RunStart> drawings() const {
    std::vector<RunStart> d;
    for (const RunStart& r : runs)
      if (!r.preview) d.push_back(r);
    return d;
  }
  std::vector<std::string> drawnTexts() const {
    std::vector<std::string> t;
    for (const RunStart& r : drawings()) t.push_back(r.watched);
    return t;
  }
  int previews() const {
    int n = 0;
    for (const RunStart& r : runs) n += r.preview ? 1 : 0;
    return n;
  }

  const platform::TextBox* watched = nullptr;
  std::vector<RunStart> runs;
  std::vector<Message> messages;
  int yields = 0;
  // Runs at the first point of every curve-engine run, inside its yield.
  std::function<void(const RunStart&)> atRunStart;
  // Runs at every yield made while no curve-engine run is in progress.
  std::function<void()> atIdleYield;
  std::function<int(const Message&)> answer;
  // Runs at every yield, after the hooks above.
  std::function<void()> atYield;
  // Yields in progress, one inside the other, and the most there have been.
  int yieldDepth = 0, deepestYield = 0;

 private:
  // Records the start of a curve-engine run and runs the hooks above.
  void Observe() {
    if (inRunStart > 0) return;
    // A run stopped at its first poll still stands at index 0 when it makes
    // its closing yield; that yield is not the start of another run.
    const bool atFirstPoint =
        Module1::CurveEngine.CurveLoopBusy && Module1::CurveEngine.CurveStepIndex == 0;
    const bool closingStoppedRun = atFirstPoint && lastWasRunStart;
    lastWasRunStart = false;
    if (atFirstPoint && !closingStoppedRun) {
      lastWasRunStart = true;
      ++inRunStart;
      RunStart r;
      r.preview = Module1::DrawingRunState.PreviewActive;
      r.watched = watched ? watched->text() : std::string();
      r.drawingBusy = Module1::DrawingRunState.DrawingBusy;
      r.stopRequest = Module1::DrawingRunState.StopRequest;
      r.autorunMode = Module1::DrawingRunState.AutorunMode;
      FrmIndstil& p = *Module1::frmIndstil;
      r.autorunCaption = p.Command17.caption();
      r.stopIsCancel = p.cancelButton() == &p.Command17;
      r.drawEnabled = p.Command1.enabled();
      r.figure = Module1::FigureParameters;
      runs.push_back(r);
      if (atRunStart) atRunStart(runs.back());
      --inRunStart;
      return;
    }
    if (!Module1::CurveEngine.CurveLoopBusy && atIdleYield) atIdleYield();
  }

  int inRunStart = 0;
  bool lastWasRunStart = false;
};

class DrawingPanel : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    Module1::ResetRecords();
    platform::setServices(&services);
    vb::SetDecimalSeparator('.');
    MakeWindows();

    // The start values of the records that a drawing reads.
    auto& run = Module1::DrawingRunState;
    run.AutorunCaption = "Autorun";
    run.StopCaption = "Sto&p";
    run.AutoClean = 1;
    Module1::PreviewSettings = {0.0f, 7003, 2};
    Module1::DrawingLayout = {250, 250, 1.0f, 1.0f};
    Module1::PenSettings.PenStyle = -1;
    Module1::FigureParameters.StepSize = 100;
    Module1::FigureParameters.Times = 1.0f;
    Module1::PlotterState.LineAnchorX = Module1::PlotterState.LineAnchorY = -1;
    Module1::ColorSettings.Red = {0, 255, 255, 0, 0};
    Module1::ColorSettings.Green = {0, 255, 255, 0, 0};
    tegn->canvas.setAutoRedraw(true);

    Select(panel->lstPenMode, "Copy Pen", 13);
    Select(panel->lstPenstyle, "Dot", -1);
    Select(panel->lstPattern, "Transparent", 1);
    Select(panel->lstPattern, "Horizontal Line", 2);
    Select(panel->lstPattern, "Transparent", 1);

    WireParameterEntry(*panel);
    WireDrawCommands(*panel);
    panel->Command17.setCaption("Autorun");
    panel->setCancelButton(&panel->Command2);
    panel->chkAutoClean.setValue(1);
    panel->Check1.setValue(1);
    panel->Check2.setValue(1);
    panel->Check3.setValue(1);
    panel->Check4.setValue(1);
    // Few points per drawing: the engine polls only at its first point.
    panel->txtStepSize.setText("1234567");
    panel->txtAmplitudeX.setText("1");
    panel->txtFrequencyX.setText("3");
  }

  void TearDown() override {
    platform::setServices(nullptr);
    vb::SetDecimalSeparator('.');
    CloseWindows();
    Module1::ResetRecords();
  }

  // Selects the entry with `code`, adding it first when the list lacks it.
  static void Select(platform::ComboBox& list, const std::string& text, long code) {
    for (int i = 0; i < list.listCount(); ++i) {
      if (list.itemData(i) == code) {
        list.setListIndex(i);
        return;
      }
    }
    list.addItem(text, code);
    list.setListIndex(list.listCount() - 1);
  }

  // Records every text written into `box`, then runs its own handler.
  std::vector<std::string>& RecordWrites(platform::TextBox& box) {
    auto log = std::make_shared<std::vector<std::string>>();
    writeLogs.push_back(log);
    auto handler = box.onChange;
    box.onChange = [log, &box, handler] {
      log->push_back(box.text());
      if (handler) handler();
    };
    return *log;
  }

  void Draw() { panel->Command1.click(); }

  ScriptedServices services;
  std::vector<std::shared_ptr<std::vector<std::string>>> writeLogs;
};

}  // namespace drawtest
