// The error number that a call fails with, 0 when it does not fail.
#pragma once

#include <functional>

#include "platform/Numeric.h"

inline int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.number();
  }
  return 0;
}
