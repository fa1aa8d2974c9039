#!/usr/bin/env bash
# Checks the Debian package that package.sh makes, here from the release build of stage 1
# (package.sh --reuse): lintian finds no error; the unpacked package (dpkg -x) holds the
# library with its soname and plain links, the header, the pkg-config file, the CMake
# package, the tool and its manual page, stripped; a C host compiled with
# `pkg-config --cflags --libs wexftpclient` against the unpacked tree makes the letters of a
# record, and a CMake host finds the package there; a host that dlopen()s
# "libWexFTPClient.so" finds the library; the unpacked tool prints the project's version.
# Ends with "N passed, M failed".
#   JOBS  parallel build jobs (default: all cores)
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/install-missing.sh lintian dpkg-dev fakeroot man-db pkg-config >/dev/null || exit 1
source scripts/release-common.sh

version=$(project_version)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
work=$repo/build/package-check
rm -rf "$work"
mkdir -p "$work"
if ! JOBS=${JOBS:-$(nproc)} bash scripts/package.sh --reuse --out "$work/dist" deb; then
  echo "0 passed, 1 failed (package.sh failed)"
  exit 1
fi
deb=$work/dist/wexftpclient_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
root=$work/root
dpkg -x "$deb" "$root"
lib=$root/usr/lib/$multiarch

no_lintian_error() {
  lintian --pedantic --display-info --tag-display-limit 0 --fail-on error "$deb" | tee "$work/lintian.txt"
  ! grep -q '^E:' "$work/lintian.txt"
}
check "lintian: no error" no_lintian_error

holds_what_it_lists() {
  local f missing=0
  for f in usr/lib/$multiarch/libWexFTPClient.so.$version usr/include/WexFTPClient.h \
           usr/lib/$multiarch/pkgconfig/wexftpclient.pc \
           usr/lib/$multiarch/cmake/WexFTPClient/WexFTPClientConfig.cmake \
           usr/lib/$multiarch/cmake/WexFTPClient/WexFTPClientConfigVersion.cmake \
           usr/lib/$multiarch/cmake/WexFTPClient/WexFTPClientTargets.cmake \
           usr/bin/wexftp-settings usr/share/man/man1/wexftp-settings.1.gz \
           usr/share/doc/wexftpclient/copyright usr/share/doc/wexftpclient/changelog.gz; do
    [ -f "$root/$f" ] || { echo "missing: $f"; missing=1; }
  done
  [ "$(readlink "$lib/libWexFTPClient.so.0")" = "libWexFTPClient.so.$version" ] || { echo "no soname link"; missing=1; }
  [ "$(readlink "$lib/libWexFTPClient.so")" = "libWexFTPClient.so.0" ] || { echo "no plain link"; missing=1; }
  return $missing
}
check "contents: library and links, header, pkg-config, CMake package, tool, manual page" holds_what_it_lists

soname_and_stripped() {
  objdump -p "$lib/libWexFTPClient.so.$version" | grep -E '^ +SONAME +libWexFTPClient\.so\.0$' || return 1
  local f
  for f in "$lib/libWexFTPClient.so.$version" "$root/usr/bin/wexftp-settings"; do
    if readelf -S "$f" | grep -qE '\.(symtab|debug_info)'; then
      echo "not stripped: $f"
      return 1
    fi
  done
}
check "the library's soname is libWexFTPClient.so.0; both binaries stripped" soname_and_stripped

depends_on_what_it_links() {
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  grep -q 'libqt6widgets6' <<<"$depends" && grep -q 'libcurl4' <<<"$depends" && grep -q 'libstdc++6' <<<"$depends"
}
check "Depends names the libraries it links (Qt Widgets, libcurl, libstdc++)" depends_on_what_it_links

check "a C host built with pkg-config against the unpacked tree makes letters" \
  cmake -DPREFIX="$root/usr" -DLIBDIR="lib/$multiarch" -DSOURCE="$repo/tests/tools/package/host.c" \
    -DWORK="$work/pkg-config-host" -DCC=cc -DPKG_CONFIG=pkg-config -P tests/tools/package/pkgconfig_consumer.cmake

check "a CMake host finds the package in the unpacked tree" \
  cmake -DPREFIX="$root/usr" -DHERE="$repo/tests/tools/package" -DWORK="$work/cmake-host" -DGENERATOR=Ninja \
    -DCC=cc -DCXX=c++ -P tests/tools/package/cmake_consumer.cmake

check "dlopen(\"libWexFTPClient.so\") finds the unpacked library" \
  env LD_LIBRARY_PATH="$lib" build/release/tests/host/host_dlopen_probe libWexFTPClient.so

prints_its_version() {
  local said
  said=$("$root/usr/bin/wexftp-settings" --version)
  echo "$said"
  [ "$said" = "wexftp-settings $version" ]
}
check "the unpacked tool prints version $version" prints_its_version

check "the manual page agrees with the unpacked tool's --help" \
  cmake -DTOOL="$root/usr/bin/wexftp-settings" -DPAGE="$root/usr/share/man/man1/wexftp-settings.1.gz" \
    -DMAN="$(command -v man)" -P tests/tools/manual_page_agrees.cmake

echo "package: $(du -k "$deb" | cut -f1) KB $(basename "$deb")"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
