#!/usr/bin/env bash
# Builds the Debian package varnelle_<version>_amd64.deb from a Release build in build-rel/: what
# "cmake --install" installs under /usr, its dependencies read from the programs' own libraries by
# dpkg-shlibdeps. scripts/package-check.sh installs, runs and removes it.
#   scripts/package.sh                   the Release build in build-rel/
#   BUILD_DIR=DIR scripts/package.sh     an existing build folder, as it is configured
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=${BUILD_DIR:-build-rel}
if [[ -z ${BUILD_DIR:-} ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNELLE_TESTS=OFF -DVARNELLE_BENCH=OFF \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
else
  cmake "$build" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
fi
# only what is installed (the package step itself builds nothing more)
cmake --build "$build" --target varnelle varnelle-cli varnelle-cli-info varnelle_underscores varnelle_uppercase \
      varnelle-docs
rm -f "$build"/varnelle_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -1 "$build"/varnelle_*_amd64.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Recommends
dpkg-deb --contents "$deb" | awk '{print $6, $7, $8}' | grep -E 'bin/|man1/|completions/|applications/|metainfo/|servicemenus/|actions/'
