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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A failure recorded instead of thrown. The per-point path of the figure
// engine meets failures at many points of some figures (a coordinate beyond
// 16 bits, a power beyond the float range), and a thrown error costs far
// more than the point: there each check records its failure here, the step
// goes on to its end with a value that is thrown away, and the step commits
// nothing when a failure was recorded. The checks are the same as those of
// the throwing forms below, which are built on these; only the first
// failure of a step counts, as only the first throw would.
class Fault {
 public:
  void raise(int number) noexcept {
    if (number_ == 0) number_ = number;
  }
  explicit operator bool() const noexcept { return number_ != 0; }
  int number() const noexcept { return number_; }
  // Throws the recorded failure, if any.
  void rethrow() const {
    if (number_ != 0) Raise(number_);
  }

 private:
  int number_ = 0;
};

// Whether v is finite: v - v is 0 for a finite v and a NaN for an infinity
// or a NaN. It tests the result against itself, where isfinite compares a
// masked copy with a bound, both loaded again after every call, since no
// vector register survives a call.
inline bool IsFinite(double v) noexcept {
  const double d = v - v;
  return d == d;
}
inline bool IsFinite(float v) noexcept {
  const float d = v - v;
  return d == d;
}

// A Double result that left the range is an overflow; a NaN (0 * inf, inf -
// inf) is treated the same way.
inline double Checked(double v, Fault& f) noexcept {
  if (!IsFinite(v)) f.raise(ErrOverflow);
  return v;
}

// Round half to even in the default rounding mode, as every conversion does.
// Below 2^51 adding and taking away 1.5 * 2^52 is exactly that rounding and
// costs two additions, where nearbyint is a library call on plain x86-64.
// Larger values are whole already (or not finite) and go to nearbyint. The
// sign of a zero result may differ from nearbyint's; every caller converts
// the result to an integer.
inline double RoundEven(double v) {
  constexpr double kMagic = 6755399441055744.0;  // 1.5 * 2^52
  if (std::fabs(v) < 2251799813685248.0) return (v + kMagic) - kMagic;
  return std::nearbyint(v);
}

// The whole number nearest to v, half to even, for a v that rounds into
// the 32-bit range. The processor's conversion rounds in the default
// rounding mode as RoundEven does, in one instruction where RoundEven takes
// three; elsewhere RoundEven serves.
inline Long RoundEvenToLong(double v) noexcept {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(v));
#else
  return static_cast<Long>(RoundEven(v));
#endif
}

// The values that round half to even into [lo, hi] are those in
// [lo - 0.5, hi + 0.5): in both ranges lo is even and hi odd, so lo - 0.5
// rounds to lo and hi + 0.5 to hi + 1. A NaN fails both comparisons.
inline Integer CInt(double v, Fault& f) noexcept {
  if (!(v >= -32768.5 && v < 32767.5)) {
    f.raise(ErrOverflow);
    return 0;
  }
  return static_cast<Integer>(RoundEvenToLong(v));
}

inline Long CLng(double v, Fault& f) noexcept {
  if (!(v >= -2147483648.5 && v < 2147483647.5)) {
    f.raise(ErrOverflow);
    return 0;
  }
  return RoundEvenToLong(v);
}

// A NaN, an infinity and a value beyond the float range fail; a value
// beyond the largest float that rounds to it still fits. Each of them, and
// nothing else, rounds to a float that is not finite.
inline Single CSng(double v, Fault& f) noexcept {
  const float r = static_cast<float>(v);
  if (!IsFinite(r)) f.raise(ErrOverflow);
  return r;
}

// Division of floating values: a zero divisor fails, 0 / 0 included.
inline double Div(double a, double b, Fault& f) noexcept {
  if (b == 0.0) {
    f.raise(ErrDivisionByZero);
    return 0.0;
  }
  return Checked(a / b, f);
}

inline double Log(double v, Fault& f) noexcept {
  if (!(v > 0.0)) {
    f.raise(ErrInvalidCall);
    return 0.0;
  }
  return std::log(v);
}

inline double Exp(double v, Fault& f) noexcept {
  if (v > 709.782712893384) {
    f.raise(ErrOverflow);
    return 0.0;
  }
  return std::exp(v);
}

// The throwing forms: the same checks, with the failure thrown.
template <class Check>
inline auto Thrown(Check check) {
  Fault f;
  auto r = check(f);
  f.rethrow();
  return r;
}
inline double Checked(double v) { return Thrown([v](Fault& f) { return Checked(v, f); }); }
inline Integer CInt(double v) { return Thrown([v](Fault& f) { return CInt(v, f); }); }
inline Long CLng(double v) { return Thrown([v](Fault& f) { return CLng(v, f); }); }
inline Single CSng(double v) { return Thrown([v](Fault& f) { return CSng(v, f); }); }
inline double Div(double a, double b) { return Thrown([a, b](Fault& f) { return Div(a, b, f); }); }
inline double Log(double v) { return Thrown([v](Fault& f) { return Log(v, f); }); }
inline double Exp(double v) { return Thrown([v](Fault& f) { return Exp(v, f); }); }

inline double CDbl(double v) { return Checked(v); }

// Int: the floor.
inline double Int(double v) { return std::floor(v); }

inline int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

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

// The same rule without a throw: `compute` records its failures in the
// Fault it is given, and `target` takes the value only when there was none.
template <class T, class F>
inline bool Step(T& target, F&& compute) noexcept {
  Fault fault;
  const T value = compute(fault);
  if (fault) return false;
  target = value;
  return true;
}

}  // namespace vb
