#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests under Wine need,
# if any is missing.
#   --build  only what building the Windows libraries needs (no Wine)
# The tests run the 32-bit DLL, as a host loads it, under 32-bit Wine; that
# needs the i386 architecture, which this adds to dpkg once.
set -euo pipefail
pkgs=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev
      qt6-base-dev qt6-base-dev-tools googletest nlohmann-json3-dev)
if [ "${1:-}" != "--build" ]; then
  pkgs+=(wine wine32:i386 wine64 xvfb xauth fonts-wqy-zenhei ccache)
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd dpkg --add-architecture i386
  fi
fi
bash "$(dirname "$0")/install-missing.sh" "${pkgs[@]}"

# localedef and the locale sources: the tool's test under Wine makes the
# Chinese and English locales that set Wine's code page (936, 1252).
if [ "${1:-}" != "--build" ]; then
  bash "$(dirname "$0")/install-missing.sh" locales
fi
