#!/usr/bin/env bash
# Builds what the Windows DLL links beyond MinGW's own libraries, from Debian's
# source packages, into a cache outside the tree, once:
#   curl  static libcurl with FTP only        -> $WEXFTP_WINDOWS_CACHE/curl-mingw-<arch>
#   qt    static Qt base (core, gui, widgets, test; the windows and offscreen
#         platform plugins), the host's moc/rcc/uic -> $WEXFTP_WINDOWS_CACHE/qt6-mingw-<arch>
# Usage: build-windows-deps.sh [--arch i686|x86_64] [curl] [qt]   (default: both)
# A finished prefix holds a .complete stamp and is reused; remove the folder to rebuild.
#   JOBS  parallel build jobs (default: all cores)
#   WEXFTP_WINDOWS_CACHE  cache folder (default ~/.cache/wexftp)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
arch=i686
parts=()
while [ $# -gt 0 ]; do
  case $1 in
    --arch) arch=$2; shift 2 ;;
    curl|qt) parts+=("$1"); shift ;;
    *) echo "usage: $0 [--arch i686|x86_64] [curl] [qt]" >&2; exit 2 ;;
  esac
done
[ ${#parts[@]} -gt 0 ] || parts=(curl qt)
case $arch in i686|x86_64) ;; *) echo "unknown arch: $arch" >&2; exit 2 ;; esac
jobs=${JOBS:-$(nproc)}
cache=${WEXFTP_WINDOWS_CACHE:-$HOME/.cache/wexftp}
work=$cache/work-$arch
mkdir -p "$cache"

bash scripts/install-windows-deps.sh --build

# The toolchain file goes into the cache with the build: Qt's CMake package
# names it, so it must outlive this work tree.
toolchain=$cache/toolchain-mingw-$arch.cmake
sed -e "s/\${WEXFTP_MINGW_ARCH}/$arch/g" cmake/toolchains/mingw.cmake >"$toolchain"

# Fetches and unpacks Debian's source package $1 at version $2 into $work/src,
# through an apt configuration of its own made from the machine's binary
# sources, so the machine's own apt configuration stays as it is.
fetch_source() {
  local pkg=$1 version=$2 apt=$cache/apt
  local dir
  dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" 2>/dev/null | head -n 1)
  if [ -n "$dir" ] && [ -f "$dir/.unpacked" ]; then
    echo "$dir"
    return
  fi
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial" "$work/src"
  rm -f "$apt"/sources.list.d/*
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list.d/src.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  local opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache::Archives="$apt/archives"
              -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq >&2
  (cd "$work/src" && apt-get "${opts[@]}" source -qq "$pkg=$version" >&2)
  dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" | head -n 1)
  touch "$dir/.unpacked"
  echo "$dir"
}

host_version() { dpkg-query -W -f='${source:Version}' "$1"; }

build_curl() {
  local prefix=$cache/curl-mingw-$arch
  if [ -f "$prefix/.complete" ]; then
    echo "curl for $arch: cached in $prefix"
    return
  fi
  echo "== curl for $arch into $prefix"
  local src
  src=$(fetch_source curl "$(host_version libcurl4-openssl-dev)")
  rm -rf "$work/curl-build" "$prefix"
  # FTP is all the connection test speaks (HTTP stays: this curl does not build
  # without it); no TLS, compression or name libraries.
  cmake -S "$src" -B "$work/curl-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DCURL_USE_OPENSSL=OFF -DCURL_USE_SCHANNEL=OFF \
    -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBPSL=OFF -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF \
    -DUSE_LIBIDN2=OFF -DUSE_NGHTTP2=OFF -DUSE_WIN32_IDN=OFF -DCURL_DISABLE_LDAP=ON -DENABLE_MANUAL=OFF \
    -DHTTP_ONLY=OFF -DCURL_DISABLE_DICT=ON -DCURL_DISABLE_FILE=ON \
    -DCURL_DISABLE_GOPHER=ON -DCURL_DISABLE_IMAP=ON -DCURL_DISABLE_MQTT=ON -DCURL_DISABLE_POP3=ON \
    -DCURL_DISABLE_RTSP=ON -DCURL_DISABLE_SMB=ON -DCURL_DISABLE_SMTP=ON -DCURL_DISABLE_TELNET=ON \
    -DCURL_DISABLE_TFTP=ON -DENABLE_THREADED_RESOLVER=ON >/dev/null
  cmake --build "$work/curl-build" -j "$jobs"
  cmake --install "$work/curl-build" >/dev/null
  rm -rf "$work/curl-build"
  echo "curl $(host_version libcurl4-openssl-dev)" >"$prefix/.complete"
}

build_qt() {
  local prefix=$cache/qt6-mingw-$arch
  if [ -f "$prefix/.complete" ]; then
    echo "Qt for $arch: cached in $prefix"
    return
  fi
  echo "== Qt for $arch into $prefix (a long build: about 30 CPU-minutes)"
  local src version
  # The target Qt must be the host tools' version: moc's output is read by both.
  version=$(host_version qt6-base-dev-tools)
  src=$(fetch_source qt6-base "$version")
  rm -rf "$work/qt-build" "$prefix"
  # Only what the window and its tests use. Tablet events off: the repacked
  # source lacks wintab.h. Direct2D stays on: the windows plugin links it.
  # OpenGL off takes its run-time loading (dynamicgl) along, or the plugin fails.
  cmake -S "$src" -B "$work/qt-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DQT_BUILD_BENCHMARKS=OFF -DQT_GENERATE_SBOM=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_icu=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF -DFEATURE_glib=OFF >"$work/qt-configure.log" 2>&1 || {
    tail -n 40 "$work/qt-configure.log"
    exit 1
  }
  cmake --build "$work/qt-build" -j "$jobs"
  cmake --install "$work/qt-build" >/dev/null
  rm -rf "$work/qt-build"
  echo "qt6-base $version" >"$prefix/.complete"
}

for part in "${parts[@]}"; do
  case $part in
    curl) build_curl ;;
    qt) build_qt ;;
  esac
done
