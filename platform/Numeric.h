// The number types of the program and their checked arithmetic.
//
// Integer is 16-bit, Long 32-bit, Single float, Double double. Every
// conversion to an integer rounds half to even and fails with an overflow
// outside the target's range; arithmetic that C++ would turn into an
// infinity, a NaN or undefined behaviour fails instead. A failure is a
// vb::Error carrying a number and a description that a message box can show.
#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

namespace vb {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Double = double;

// Boolean flags hold -1 for true and 0 for false.
constexpr Integer True = -1;
constexpr Integer False = 0;

enum ErrorNumber : int {
  ErrInvalidCall = 5,
  ErrOverflow = 6,
  ErrOutOfMemory = 7,
  ErrDivisionByZero = 11,
  ErrTypeMismatch = 13,
  ErrInternal = 51,
  ErrBadFileName = 52,
  ErrFileNotFound = 53,
  ErrDeviceIO = 57,
  ErrDiskFull = 61,
  ErrInputPastEnd = 62,
  ErrPermissionDenied = 70,
  ErrPathFileAccess = 75,
  ErrPathNotFound = 76,
  ErrInvalidPicture = 481,
  ErrPrinterError = 482,
  ErrInvalidProperty = 380,
  ErrCancel = 32755,
};

// The text a message box shows for an error number.
const char* Description(int number) noexcept;

class Error : public std::exception {
 public:
  explicit Error(int number);
  Error(int number, std::string description);
  int number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int number_;
  std::string description_;
};

[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, std::string description);

// A Double result that left the range is an overflow; a NaN (0 * inf, inf -
// inf) is treated the same way.
inline double Checked(double v) {
  if (!std::isfinite(v)) Raise(ErrOverflow);
  return v;
}

// Round half to even in the default rounding mode, as every conversion does.
inline double RoundEven(double v) { return std::nearbyint(v); }

inline Integer CInt(double v) {
  double r = RoundEven(v);
  if (!(r >= -32768.0 && r <= 32767.0)) Raise(ErrOverflow);
  return static_cast<Integer>(r);
}

inline Long CLng(double v) {
  double r = RoundEven(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(ErrOverflow);
  return static_cast<Long>(r);
}

inline Single CSng(double v) {
  if (std::isnan(v)) Raise(ErrOverflow);
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    // Values that round to FLT_MAX still fit.
    float f = static_cast<float>(v);
    if (std::isinf(f)) Raise(ErrOverflow);
    return f;
  }
  return static_cast<float>(v);
}

inline double CDbl(double v) { return Checked(v); }

// Int: the floor.
inline double Int(double v) { return std::floor(v); }

inline int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Division of floating values: a zero divisor fails, 0 / 0 included.
inline double Div(double a, double b) {
  if (b == 0.0) Raise(ErrDivisionByZero);
  return Checked(a / b);
}

inline double Log(double v) {
  if (!(v > 0.0)) Raise(ErrInvalidCall);
  return std::log(v);
}

inline double Exp(double v) {
  if (v > 709.782712893384) Raise(ErrOverflow);
  return std::exp(v);
}

inline double Sqr(double v) {
  if (v < 0.0) Raise(ErrInvalidCall);
  return std::sqrt(v);
}

inline Long AddL(Long a, Long b) {
  Long r;
  if (__builtin_add_overflow(a, b, &r)) Raise(ErrOverflow);
  return r;
}
inline Long SubL(Long a, Long b) {
  Long r;
  if (__builtin_sub_overflow(a, b, &r)) Raise(ErrOverflow);
  return r;
}
inline Long MulL(Long a, Long b) {
  Long r;
  if (__builtin_mul_overflow(a, b, &r)) Raise(ErrOverflow);
  return r;
}
inline Integer AddI(Integer a, Integer b) {
  Integer r;
  if (__builtin_add_overflow(a, b, &r)) Raise(ErrOverflow);
  return r;
}
inline Integer SubI(Integer a, Integer b) {
  Integer r;
  if (__builtin_sub_overflow(a, b, &r)) Raise(ErrOverflow);
  return r;
}
inline Integer MulI(Integer a, Integer b) {
  Integer r;
  if (__builtin_mul_overflow(a, b, &r)) Raise(ErrOverflow);
  return r;
}

// Runs one step of a procedure whose rule is "skip the failing statement and
// go on": a failure leaves whatever the step had not yet committed. Any
// failure is one, not only the program's own: a stream that breaks off or
// memory that runs out fails the step, and never the program.
template <class F>
inline bool Try(F&& step) noexcept {
  try {
    step();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vb
