#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, if any is missing.
set -euo pipefail
pkgs=(g++ clang cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
      libgtest-dev googletest libbenchmark-dev nlohmann-json3-dev xvfb xauth fonts-arphic-uming fonts-wqy-zenhei
      libclang-rt-14-dev clang-format imagemagick libcurl4-openssl-dev python3-pyftpdlib
      qt6-translations-l10n
      # the release packages (scripts/package.sh) and their checks
      dpkg-dev fakeroot lintian man-db zip unzip)
bash "$(dirname "$0")/install-missing.sh" "${pkgs[@]}"
