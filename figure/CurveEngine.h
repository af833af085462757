// The curve engine's seams for tests and benchmarks.
#pragma once

#include "app/Module1.h"

class FrmTegn;

// Receives every point that passes the quadrant filter, in place of the
// point plotter. Like the plotter, it leaves the records as they are: the
// engine reads them once per poll interval.
class PointSink {
 public:
  virtual ~PointSink() = default;
  virtual void plot(Integer X, Integer Y, Long colour) = 0;
};

// Runs the curve engine of `window` as Tegn does, handing the points to
// `sink` (nullptr: the window's own plotter).
void RunCurveEngine(FrmTegn& window, bool IsPreview, PointSink* sink);

// Index units per turn of the running or last run.
Long CurvePeriodOfLastRun();
