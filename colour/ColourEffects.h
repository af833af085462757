// The colour-effect table: 88 effects per channel that turn a prepared
// position into a channel value.
#pragma once

#include <array>

#include "app/Module1.h"

// The entries of the Colors dialog's effect lists, in list order.
extern const std::array<const char*, 88> ColourEffectNames;

// Evaluates effect `c.Effect` for the channel coordinates (cx, cy), both in
// -1..1, writing the channel value w. An effect outside 0..87 leaves w as it
// is. Fails with a vb::Error (a zero divisor is vb::ErrDivisionByZero).
void EvaluateColourEffect(const ColorChannelSettings& c, Single cx, Single cy, Long& w);

// A colour failure is shown once per figure: a new figure (or a new grid
// refresh) allows the next message.
void BeginColourRun();
