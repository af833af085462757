// Twisting-effect settings that the tests share.
#pragma once

#include "app/Module1.h"

// Factors that differ from each other and between X and Y, so that a formula
// reading the wrong factor, the wrong centre or the wrong exponent shows up.
inline TwistSettingsRecord MixedTwistSettings(Integer effect) {
  TwistSettingsRecord s;
  s.TwistEffect = effect;
  s.TwistCentreX = 0.3f;
  s.TwistCentreY = -0.4f;
  s.TwistXFac1 = 1.5f;
  s.TwistXFac2 = 0.7f;
  s.TwistXFac3 = 0.8f;
  s.TwistXFac4 = 1.3f;
  s.TwistXFac5 = 0.9f;
  s.TwistYFac1 = 2.5f;
  s.TwistYFac2 = 0.6f;
  s.TwistYFac3 = 1.2f;
  s.TwistYFac4 = -0.7f;
  s.TwistYFac5 = 1.1f;
  return s;
}
