#!/usr/bin/env bash
# Installs what is missing, builds both test suites with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer into ./build-sanitize and runs
# them headless. Every test case runs in a process of its own, so the first
# report fails its test, ctest names it, and no further test is started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# -O1 keeps the instrumented build quick and the reports' stacks whole.
cmake -S . -B build-sanitize -DCYCLO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target cyclo_tests cyclo_qt_tests

export QT_QPA_PLATFORM=offscreen
# A leak is reported when its test's process ends; the whole stack through
# the libraries needs the slow unwinder, as they keep no frame pointers.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure --stop-on-failure --timeout 300 -j"$(nproc)"
