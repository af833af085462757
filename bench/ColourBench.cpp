/*
 * Times the colour function over a square grid of coordinates for four mixes of channel effects.
 * ColourGrid fills the shared colour settings once, then each timed pass begins a colour run and
 * calls SætFarve for every cell. The result is read from the shared CurrentColor, which keeps the
 * work from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "app/Module1.h"
#include "colour/ColourEffects.h"
#include "drawing_window/FrmTegn.h"

namespace {

ColorChannelSettings Channel(Integer effect, Single contrast, Integer randomize) {
  ColorChannelSettings c;
  c.Effect = effect;
  c.Minimum = 0;
  c.Maximum = 255;
  c.Contrast = contrast;
  c.Randomize = randomize;
  return c;
}

// One refresh of the Colors dialog's 29 x 29 preview grid.
void ColourGrid(benchmark::State& state, Integer red, Integer green, Integer blue, Single contrast,
                Integer randomize) {
  Module1::ResetRecords();
  FrmTegn tegn;
  Module1::ColorSettings.Red = Channel(red, contrast, randomize);
  Module1::ColorSettings.Green = Channel(green, contrast, randomize);
  Module1::ColorSettings.Blue = Channel(blue, contrast, randomize);
  for (auto _ : state) {
    BeginColourRun();
    for (int i = 0; i < 29; ++i) {
      for (int j = 0; j < 29; ++j) {
        // Maps 0..28 onto -1..1; index 14 gives exactly 0, so the middle row and column have a
        // zero coordinate.
        tegn.SætFarve(i / 14.0f - 1.0f, j / 14.0f - 1.0f);
        benchmark::DoNotOptimize(Module1::DrawingColors.CurrentColor);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 29 * 29);
  // The records are process-wide, so these settings would otherwise carry over into whatever runs
  // next.
  Module1::ResetRecords();
}

BENCHMARK_CAPTURE(ColourGrid, ramps, Integer(1), Integer(3), Integer(13), 0.0f, Integer(0));
BENCHMARK_CAPTURE(ColourGrid, contrast_and_jitter, Integer(9), Integer(21), Integer(37), 30.0f,
                  Integer(20));
BENCHMARK_CAPTURE(ColourGrid, ratios_with_zero_divisors, Integer(41), Integer(47), Integer(49),
                  0.0f, Integer(0));
BENCHMARK_CAPTURE(ColourGrid, powers_and_shapes, Integer(57), Integer(61), Integer(83), -20.0f,
                  Integer(0));

}  // namespace
