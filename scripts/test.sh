#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails on its own instead of holding up the whole run.
ctest --test-dir build --output-on-failure --timeout 300 -j"$(nproc)"
