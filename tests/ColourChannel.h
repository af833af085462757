// One colour channel's settings in the order the Colors dialog shows them.
#pragma once

#include "app/Module1.h"

inline ColorChannelSettings Channel(Integer effect, Integer minimum, Integer maximum,
                                    Single contrast = 0, Integer randomize = 0) {
  ColorChannelSettings c;
  c.Effect = effect;
  c.Minimum = minimum;
  c.Maximum = maximum;
  c.Contrast = contrast;
  c.Randomize = randomize;
  return c;
}
