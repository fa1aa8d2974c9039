#!/usr/bin/env bash
# Checks the Windows zip that package.sh makes, here from stage 5's build (package.sh --reuse):
# the zip holds the DLL and the tool stripped, each with a debug link to its .debug file in
# the debug zip, the header, the import library and README.txt; unpacked into the Wine
# prefix, the DLL there is loaded by the C host of tests/windows, which makes its letters and
# exchanges units; its version resource, read with GetFileVersionInfoW, carries the
# project's version and name and a Chinese description; with the window, the window smoke
# test opens it through the unpacked DLL; the unpacked tool prints the version.
# Ends with "N passed, M failed".
# Usage: check-windows-zip.sh [--arch i686|x86_64]
#   WEXFTP_WINDOWS_CACHE  cache folder with the Wine prefixes (default ~/.cache/wexftp)
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
arch=i686
[ "${1:-}" = "--arch" ] && arch=$2
case $arch in
  i686) name=win32 winearch=win32 ;;
  x86_64) name=win64 winearch=win64 ;;
  *) echo "usage: $0 [--arch i686|x86_64]" >&2; exit 2 ;;
esac
cache=${WEXFTP_WINDOWS_CACHE:-$HOME/.cache/wexftp}
build=build/windows-$arch
triple=$arch-w64-mingw32
source scripts/release-common.sh

version=$(project_version)
work=$repo/build/package-check-$name
rm -rf "$work"
if ! bash scripts/package.sh --reuse --out "$work" "$name"; then
  echo "0 passed, 1 failed (package.sh failed)"
  exit 1
fi
top=WexFTPClient-$version-$name
export WINEPREFIX=$cache/wine-$arch WINEARCH=$winearch WINEDEBUG=-all
# Unpacked where a Windows user would put it: on drive C: of the Wine prefix.
drive=$WINEPREFIX/drive_c
rm -rf "$drive/wexftp-zip-check"
mkdir -p "$drive/wexftp-zip-check"
unzip -q "$work/$top.zip" -d "$drive/wexftp-zip-check"
unzip -q "$work/$top-debug.zip" -d "$work/debug"
unpacked=$drive/wexftp-zip-check/$top
winroot="C:\\wexftp-zip-check\\$top"

holds_what_it_lists() {
  local f missing=0
  for f in bin/WexFTPClient.dll bin/wexftp-settings.exe include/WexFTPClient.h lib/WexFTPClient.dll.a \
           lib/cmake/WexFTPClient/WexFTPClientConfig.cmake README.txt; do
    [ -f "$unpacked/$f" ] || { echo "missing: $f"; missing=1; }
  done
  [ ! -d front ] || [ -d "$unpacked/front" ] || { echo "missing: front/"; missing=1; }
  return $missing
}
check "$top.zip: DLL, tool, header, import library, CMake package, README.txt" holds_what_it_lists

stripped_with_debug_links() {
  local f base
  for f in "$unpacked"/bin/*.dll "$unpacked"/bin/*.exe; do
    base=$(basename "$f")
    if "$triple-objdump" -h "$f" | grep -q '\.debug_'; then
      echo "debug information left in $base"
      return 1
    fi
    "$triple-objdump" -h "$f" | grep -q '\.gnu_debuglink' || { echo "no debug link in $base"; return 1; }
    "$triple-objdump" -h "$work/debug/$top/bin/$base.debug" | grep -q '\.debug_info' ||
      { echo "no debug information in $base.debug"; return 1; }
  done
  ls -l "$unpacked"/bin/
}
check "the DLL and the tool stripped, their debug information in $top-debug.zip" stripped_with_debug_links

# One Wine server for the checks, stopped at the end.
wineserver -p 30
wineboot >/dev/null 2>&1 </dev/null
cp "$build/bin/windows_c_host.exe" "$build/bin/windows_version_info.exe" "$unpacked/"
check "the C host loads the unpacked DLL from the Wine prefix and makes its letters" \
  wine "$winroot\\windows_c_host.exe" "$winroot\\bin\\WexFTPClient.dll"

description=$(sed -n -E 's/^21010 AppName\t//p' res/strings.txt)
check "the unpacked DLL's version resource: $version, WexFTPClient, $description" \
  cmake -DREADER="$winroot\\windows_version_info.exe" -DEMULATOR=wine -DFILE="$winroot\\bin\\WexFTPClient.dll" \
    -DVERSION="$version" -DPRODUCT=WexFTPClient -DDESCRIPTION="$description" \
    -P tests/windows/version_resource.cmake

prints_its_version() {
  local said
  said=$(wine "$winroot\\bin\\wexftp-settings.exe" --version | tr -d '\r')
  echo "$said"
  [ "$said" = "wexftp-settings $version" ]
}
check "the unpacked tool prints version $version" prints_its_version
wineserver -k || true
wineserver -w || true

# With the window (a build with Qt for Windows): the smoke test of tests/windows opens it
# through the unpacked DLL, turns the function switch on and clicks OK. Wine's windows go to
# the display its server was started with: a virtual one, with a server of its own.
if [ -f "$build/bin/windows_window_smoke.exe" ]; then
  cp "$build/bin/windows_window_smoke.exe" "$unpacked/"
  check "the unpacked DLL opens its window and hands the edit back" \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
      wineserver -p 30
      wineboot >/dev/null 2>&1 </dev/null
      rc=0
      QT_QPA_PLATFORM=windows timeout 120 wine "$1\\windows_window_smoke.exe" "$1\\bin\\WexFTPClient.dll" || rc=$?
      wineserver -k || true
      exit $rc' smoke "$winroot"
fi

for f in "$work"/*.zip; do echo "zip: $(du -k "$f" | cut -f1) KB $(basename "$f")"; done
echo "DLL in the zip: $(stat -c %s "$unpacked/bin/WexFTPClient.dll") bytes"
rm -rf "$drive/wexftp-zip-check"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
