// Permissions do not bind root, and the tests often run as root: this runs
// a piece of a test as an ordinary user, in a child process when need be.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/Numeric.h"

// Runs `f` as an ordinary user and returns the number of the vb::Error it
// failed with, 0 when it did not fail, -1 when it failed in another way and
// below -1 when it could not be run. Run as root, it runs in a child that
// has given up root for the user "nobody": what it touches must be open to
// that user, and it must report through its result, not through test
// assertions, which the child cannot hand back.
inline int ErrorAsOrdinaryUser(const std::function<void()>& f) {
  auto run = [&]() -> int {
    try {
      f();
      return 0;
    } catch (const vb::Error& e) {
      return e.number();
    } catch (...) {
      return -1;
    }
  };
  if (::geteuid() != 0) return run();
  const pid_t child = ::fork();
  if (child < 0) return -2;
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(255);
    const int r = run();
    ::_exit(r >= 0 && r < 250 ? r : 254);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -3;
  const int code = WEXITSTATUS(status);
  return code == 254 ? -1 : code == 255 ? -4 : code;
}
