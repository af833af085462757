// The drawing window and the Parameters panel of a process under test, with
// Module1 pointing at them while they exist. The program's code reaches the
// windows only through those two pointers, so they are cleared before the
// windows go: nothing is left pointing at a destroyed window for the next
// test. Plain C++, so the benchmarks can use it as well as the tests.
#pragma once

#include <memory>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"

struct TestWindows {
  std::unique_ptr<FrmTegn> tegn;
  std::unique_ptr<FrmIndstil> panel;

  TestWindows() = default;
  TestWindows(const TestWindows&) = delete;
  TestWindows& operator=(const TestWindows&) = delete;
  ~TestWindows() { CloseWindows(); }

  // A fresh process's records, then both windows.
  void OpenWindows() {
    Module1::ResetRecords();
    MakeWindows();
  }

  // Both windows over the records as they stand, for a test that sets some
  // records before the windows exist. Neither window is shown and the
  // panel's load has not run.
  void MakeWindows() {
    tegn = std::make_unique<FrmTegn>();
    panel = std::make_unique<FrmIndstil>();
    Module1::frmTegn = tegn.get();
    Module1::frmIndstil = panel.get();
  }

  // A fresh process's records, then the windows in the order the program's
  // start makes them: the drawing window is made and shown (so it gets its
  // view from the services installed now) before the panel exists. The
  // panel's load is left to the test.
  void StartWindows() {
    Module1::ResetRecords();
    tegn = std::make_unique<FrmTegn>();
    Module1::frmTegn = tegn.get();
    tegn->show();
    panel = std::make_unique<FrmIndstil>();
    Module1::frmIndstil = panel.get();
  }

  // Clears the pointers first, then destroys the panel and the drawing
  // window. Fixtures call this from TearDown so that the windows go before
  // the services that may have given them their views.
  void CloseWindows() {
    Module1::frmIndstil = nullptr;
    Module1::frmTegn = nullptr;
    panel.reset();
    tegn.reset();
  }
};
