#!/usr/bin/env bash
# Regenerates the README's pictures in docs/screenshots/: the three pages of the
# settings window, the server detail dialog, the log/trace dialog and the file
# transfer dialog (its four kinds, read-only, two refusals, the tip naming dropped
# characters), the tip of a server cell naming dropped characters, on the
# reference host's sample project, and the result of a transfer check against
# an FTP server on 127.0.0.1 (at its opening size and enlarged), drawn without a display
# (Qt's offscreen platform).
#   JOBS  parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXFTP_WERROR=ON >/dev/null
cmake --build build/release -j "${JOBS:-$(nproc)}" --target readme_screenshots transfer_check_picture
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime build/release/tools/screenshots/readme_screenshots docs/screenshots
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime build/release/tests/ui/entry/transfer_check_picture \
  docs/screenshots/transfer-check
