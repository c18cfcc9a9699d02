#!/usr/bin/env bash
# Builds a screenshot program (tools/shots/NAME.cpp) and runs it on a virtual X display, where it
# shows its windows and writes PNG files into screenshots/.
#   scripts/screenshot.sh NAME [ARGS...]     e.g. scripts/screenshot.sh dialogs
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?usage: scripts/screenshot.sh NAME [ARGS...]}; shift
scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNELLE_TESTS=OFF >/dev/null
cmake --build build --target "shot_$name"
mkdir -p screenshots
tmp=$(mktemp -d); chmod 700 "$tmp"
export XDG_RUNTIME_DIR="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export QTWEBENGINE_DISABLE_SANDBOX=1
xvfb-run -a -s "-screen 0 1600x1000x24" "build/tools/shot_$name" "$PWD/screenshots" "$@"
rm -rf "$tmp"
ls -1 screenshots/
