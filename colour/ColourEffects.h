// The colour-effect table: 88 effects per channel that turn a prepared
// position into a channel value.
#pragma once

#include <array>

#include "app/Module1.h"

// The entries of the Colors dialog's effect lists, in list order.
extern const std::array<const char*, 88> ColourEffectNames;

// What a channel takes from its settings alone, worked out once for many
// positions: the contrast power's exponent and the exponent of the
// two-colour effects 75, 76 and 83 to 86, each a logarithm and an
// exponential. Each keeps the failure that working it out met, and the
// colour function meets that failure where it uses the value, as it would
// have met it working the value out there. The settings themselves are read
// where they stand.
struct ColourChannelPlan {
  const ColorChannelSettings* settings = nullptr;
  Single contrastExponent = 0;  // 10^(Contrast / 100), when Contrast is not 0
  vb::Fault contrastFault;
  Single shapeExponent = 0;  // SignedPower(10, Contrast / 100), for the effects that use it
  vb::Fault shapeFault;
};

void PlanChannel(const ColorChannelSettings& c, ColourChannelPlan& plan);

// Evaluates effect `c.Effect` for the channel coordinates (cx, cy), both in
// -1..1, writing the channel value w (not yet limited to 0..255). An effect
// outside 0..87 leaves w as it is. A ratio whose divisor is 0 abandons only
// its dividing step, without a failure; any other failure (an overflow of
// Maximum - Minimum or of a value beyond the 32-bit range) is a vb::Error.
// Effect 87 draws one number from platform::services().rnd().
void EvaluateColourEffect(const ColourChannelPlan& c, Single cx, Single cy, Long& w);
void EvaluateColourEffect(const ColorChannelSettings& c, Single cx, Single cy, Long& w);

// The colour function's view of ColorSettings as they stand. The settings
// change only in event handlers: a caller that colours many positions
// between two services of the event loop (the curve engine between its
// polls) plans once and plans again after every service of the event loop,
// the modal failure message included.
struct ColourPlan {
  const ColorSettingsRecord* settings = nullptr;
  ColourChannelPlan red, green, blue;
  // The colour does not depend on the position: a preview in the frame
  // colour, or no channel that looks at the position (each "Self-colored"
  // without jitter). It was worked out once, here.
  bool fixed = false;
  Long fixedColour = 0;
};

// Plans from ColorSettings, PreviewSettings, DrawingRunState and the frame
// colour as they stand.
void PlanColours(ColourPlan& plan);

// The colour of a position whose colour is not fixed; returns what
// SetColour does.
bool SetChannelColours(const ColourPlan& plan, Single x, Single y);

// SætFarve on a plan: CurrentColor becomes the colour of (x, y). Returns
// true when it showed the failure message, during which the settings may
// have changed.
inline bool SetColour(const ColourPlan& plan, Single x, Single y) {
  if (!plan.fixed) return SetChannelColours(plan, x, y);
  Module1::DrawingColors.CurrentColor = plan.fixedColour;
  return false;
}

// A colour failure is shown once per figure: a new figure (or a new grid
// refresh) allows the next message.
void BeginColourRun();

// Shows "SætFarve Error: " and the failure's description, unless a failure
// was already shown since the last BeginColourRun; returns whether it did.
bool ReportColourFailure(const vb::Error& failure);
