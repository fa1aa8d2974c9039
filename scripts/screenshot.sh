#!/usr/bin/env bash
# Saves pictures of the settings window on the sample project, at its first
# size and enlarged: build/screenshots/sheet-initial.png and -enlarged.png.
# Arguments go to the program: --read-only, --page N.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DWEXFTP_WERROR=ON > /dev/null
cmake --build build/release -j "$(nproc)" --target sheet_screenshot
mkdir -p build/screenshots
QT_QPA_PLATFORM=offscreen build/release/tests/ui/sheet/sheet_screenshot build/screenshots/sheet "$@"
