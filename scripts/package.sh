#!/usr/bin/env bash
# Builds the release artifacts into dist/, each from a clean release build of its own:
#   wexftpclient_<version>_<arch>.deb       the library, its header, pkg-config file and CMake
#                                           package, wexftp-settings with its manual page
#   WexFTPClient-<version>-win32.zip        (and -win64.zip) the stripped DLL and tool, the header,
#                                           the import library, the CMake package, the front
#                                           (where front/ exists) and README.txt for integrators
#   WexFTPClient-<version>-win32-debug.zip  (and -win64-debug.zip) their debug information, in
#                                           the same folders, found through each file's debug link
# The version is project()'s in CMakeLists.txt; the Debian changelog must name it.
# Usage: package.sh [--reuse] [--out DIR] [deb] [win32] [win64]      (default: all three)
#   --reuse    package the test stages' builds (build/release, build/windows-<arch>) as they
#              are instead of clean ones; the test stage's checks use it
#   --out DIR  where the artifacts go (default dist/)
#   JOBS       parallel build jobs (default: all cores)
#   WEXFTP_WINDOWS_CACHE  Qt and libcurl for Windows (default ~/.cache/wexftp); a clean Windows
#              build needs both and builds what is missing (Qt: about 30 CPU-minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
reuse=0
out=$repo/dist
parts=()
while [ $# -gt 0 ]; do
  case $1 in
    --reuse) reuse=1; shift ;;
    --out) out=$(realpath -m "$2"); shift 2 ;;
    deb|win32|win64) parts+=("$1"); shift ;;
    *) echo "usage: $0 [--reuse] [--out DIR] [deb] [win32] [win64]" >&2; exit 2 ;;
  esac
done
[ ${#parts[@]} -gt 0 ] || parts=(deb win32 win64)
jobs=${JOBS:-$(nproc)}
cache=${WEXFTP_WINDOWS_CACHE:-$HOME/.cache/wexftp}
source scripts/release-common.sh
version=$(project_version)
[ -n "$version" ] || { echo "no version in project() of CMakeLists.txt" >&2; exit 1; }
mkdir -p "$out"
# ccache where there is one, as in the test stages: a clean build folder, compiled anew
# only where the sources changed.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$repo CCACHE_NOHASHDIR=1
fi

# The version a build was configured with must be the one packaged.
check_build_version() {
  local built
  built=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt")
  if [ "$built" != "$version" ]; then
    echo "$1 was configured for version '$built', CMakeLists.txt says $version" >&2
    exit 1
  fi
}

build_deb() {
  bash scripts/install-missing.sh dpkg-dev fakeroot
  local multiarch debarch build
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  debarch=$(dpkg-architecture -qDEB_HOST_ARCH)
  local changelog_version
  changelog_version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
  if [ "$changelog_version" != "$version" ]; then
    echo "packaging/debian/changelog is at $changelog_version, CMakeLists.txt at $version:" \
         "add an entry for $version" >&2
    exit 1
  fi
  # Installed under /usr, the library in the multiarch folder as Debian has it. A reused
  # build keeps its other settings, its own install prefix too.
  local libdir=-DCMAKE_INSTALL_LIBDIR=lib/$multiarch
  if [ "$reuse" = 1 ]; then
    build=build/release
    cmake -S . -B "$build" "$libdir" >/dev/null
  else
    build=build/package-linux
    rm -rf "$build"
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXFTP_WERROR=ON \
      -DWEXFTP_BUILD_TESTS=OFF -DWEXFTP_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr "$libdir" "${launcher[@]}"
  fi
  check_build_version "$build"
  cmake --build "$build" -j "$jobs"

  local work=$repo/build/package-deb
  local root=$work/root
  rm -rf "$work"
  mkdir -p "$root"
  DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
  # Stripped as Debian strips: no symbol table, no compiler notes.
  strip --strip-unneeded --remove-section=.comment --remove-section=.note \
    "$root/usr/lib/$multiarch/libWexFTPClient.so.$version"
  strip --remove-section=.comment --remove-section=.note "$root/usr/bin/wexftp-settings"
  # The library as libWexFTPClient.so.<version> with its soname link libWexFTPClient.so.0 and
  # the plain libWexFTPClient.so beside it: hosts dlopen() that name, so it stays in this
  # package rather than a -dev one.
  local doc=$root/usr/share/doc/wexftpclient
  mkdir -p "$doc"
  cp packaging/debian/copyright docs/hosts.md docs/settings-tool.md docs/settings-file.md "$doc/"
  gzip -9n -c packaging/debian/changelog >"$doc/changelog.gz"
  gzip -9n "$root/usr/share/man/man1/wexftp-settings.1"
  mkdir -p "$root/usr/share/lintian/overrides"
  cp packaging/debian/lintian-overrides "$root/usr/share/lintian/overrides/wexftpclient"
  find "$root" -type d -exec chmod 0755 {} +
  find "$root" -type f -exec chmod 0644 {} +
  chmod 0755 "$root/usr/bin/"*

  mkdir -p "$root/DEBIAN" "$work/debian"
  # Packages built against the library depend on this version or later.
  echo "libWexFTPClient 0 wexftpclient (>= $version)" >"$root/DEBIAN/shlibs"
  echo "activate-noawait ldconfig" >"$root/DEBIAN/triggers"
  printf 'Source: wexftpclient\n\nPackage: wexftpclient\nArchitecture: any\n' >"$work/debian/control"
  local shlibs
  shlibs=$(cd "$work" && dpkg-shlibdeps -O -e"$root/usr/lib/$multiarch/libWexFTPClient.so.$version" \
    -e"$root/usr/bin/wexftp-settings" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
  [ -n "$shlibs" ] || { echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }
  # The window needs a Qt platform plugin (xcb, wayland), which Qt itself only recommends.
  local depends="$shlibs, qt6-qpa-plugins"
  local size
  size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
  sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$debarch/" -e "s/@SIZE@/$size/" \
      -e "s/@DEPENDS@/$depends/" packaging/debian/control.in >"$root/DEBIAN/control"
  (cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
  chmod 0644 "$root/DEBIAN/"*
  local deb=$out/wexftpclient_${version}_$debarch.deb
  rm -f "$deb"
  dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
  echo "$deb"
}

build_zip() {
  local name=$1 arch
  case $name in win32) arch=i686 ;; win64) arch=x86_64 ;; esac
  local triple=$arch-w64-mingw32 build
  bash scripts/install-missing.sh zip
  if [ "$reuse" = 1 ]; then
    build=build/windows-$arch
    [ -f "$build/CMakeCache.txt" ] || { echo "no $build: run scripts/run-windows-tests.sh --arch $arch" >&2; exit 1; }
  else
    bash scripts/install-windows-deps.sh
    JOBS=$jobs bash scripts/build-windows-deps.sh --arch "$arch" curl qt
    local prefixes="$cache/qt6-mingw-$arch;$cache/curl-mingw-$arch"
    build=build/package-$name
    rm -rf "$build"
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchains/mingw-$arch.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXFTP_WERROR=ON -DWEXFTP_BUILD_TESTS=OFF -DWEXFTP_BUILD_BENCH=OFF \
      -DWEXFTP_BUILD_UI=ON -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_FIND_ROOT_PATH="$prefixes" -DQT_HOST_PATH=/usr \
      "${launcher[@]}"
  fi
  check_build_version "$build"
  cmake --build "$build" -j "$jobs"

  local top=WexFTPClient-$version-$name
  local work=$repo/build/package-$name-zip
  rm -rf "$work"
  mkdir -p "$work/release" "$work/debug"
  cmake --install "$build" --prefix "$work/release/$top" >/dev/null
  local stage=$work/release/$top
  # Each program and DLL without its debug information, which goes to a .debug file of the
  # same name in the debug zip; the debug link names it for gdb and crash tools.
  mkdir -p "$work/debug/$top/bin"
  local f base
  for f in "$stage"/bin/*.dll "$stage"/bin/*.exe; do
    [ -f "$f" ] || continue
    base=$(basename "$f")
    "$triple-objcopy" --only-keep-debug "$f" "$work/debug/$top/bin/$base.debug"
    "$triple-strip" --strip-all "$f"
    (cd "$work/debug/$top/bin" && "$triple-objcopy" --add-gnu-debuglink="$base.debug" "$f")
  done
  # The front that hosts of another compiler build (front/), where the tree has one: its
  # sources beside what its build installed.
  if [ -d front ]; then
    mkdir -p "$stage/front"
    (cd front && find . -type f ! -name CMakeLists.txt ! -path './tests/*' -print0 |
      xargs -0 -r cp --parents -t "$stage/front")
  fi
  local gcc
  gcc=$("$triple-g++-posix" -dumpfullversion)
  gcc=${gcc%-posix}
  sed -e "s/@VERSION@/$version/g" -e "s/@ARCH@/$arch/g" -e "s/@NAME@/$name/g" -e "s/@GCC@/$gcc/g" \
      packaging/windows/README.txt.in | sed 's/$/\r/' >"$stage/README.txt"
  local zip=$out/$top.zip debug_zip=$out/$top-debug.zip
  rm -f "$zip" "$debug_zip"
  (cd "$work/release" && zip -qrX9 "$zip" "$top")
  (cd "$work/debug" && zip -qrX9 "$debug_zip" "$top")
  echo "$zip"
  echo "$debug_zip"
}

for part in "${parts[@]}"; do
  case $part in
    deb) build_deb ;;
    win32|win64) build_zip "$part" ;;
  esac
done
