#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests under Wine need,
# if any is missing.
#   --build  only what building the Windows libraries needs (no Wine)
# The tests run the 32-bit DLL, as a host loads it, under 32-bit Wine; that
# needs the i386 architecture, which this adds to dpkg once.
set -euo pipefail
build_only=0
[ "${1:-}" = "--build" ] && build_only=1
pkgs=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev
      qt6-base-dev-tools googletest nlohmann-json3-dev)
if [ "$build_only" -eq 0 ]; then
  pkgs+=(wine wine32:i386 wine64 xvfb xauth fonts-wqy-zenhei ccache)
fi
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$build_only" -eq 0 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo_cmd dpkg --add-architecture i386
  fi
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
