// The colour-effect table: 88 effects per channel that turn a prepared
// position into a channel value.
#pragma once

#include <array>

#include "app/Module1.h"

// The entries of the Colors dialog's effect lists, in list order.
extern const std::array<const char*, 88> ColourEffectNames;

// Evaluates effect `c.Effect` for the channel coordinates (cx, cy), both in
// -1..1, writing the channel value w (not yet limited to 0..255). An effect
// outside 0..87 leaves w as it is. A ratio whose divisor is 0 abandons only
// its dividing step, without a failure; any other failure (an overflow of
// Maximum - Minimum or of a value beyond the 32-bit range) is a vb::Error.
// Effect 87 draws one number from platform::services().rnd().
void EvaluateColourEffect(const ColorChannelSettings& c, Single cx, Single cy, Long& w);

// A colour failure is shown once per figure: a new figure (or a new grid
// refresh) allows the next message.
void BeginColourRun();

// Shows "SætFarve Error: " and the failure's description, unless a failure
// was already shown since the last BeginColourRun.
void ReportColourFailure(const vb::Error& failure);
