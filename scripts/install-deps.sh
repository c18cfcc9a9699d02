#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with. Idempotent: installs only
# what is missing and stays quiet when everything is there.
set -euo pipefail

BUILD="cmake g++ ninja-build pkg-config ccache qt6-base-dev qt6-charts-dev qt6-multimedia-dev
qt6-webengine-dev qt6-pdf-dev qt6-svg-dev qt6-tools-dev libexiv2-dev libtag1-dev libjpeg62-turbo-dev
zlib1g-dev libgtest-dev libbenchmark-dev"
RUNTIME="qt6-image-formats-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good
gstreamer1.0-plugins-bad gstreamer1.0-libav adwaita-icon-theme fonts-dejavu-core"
TESTS="xvfb xauth xdotool imagemagick sox ffmpeg attr clang libclang-rt-14-dev"
# the manual pages' and the menu entry's checks, and the Debian package
PACKAGING="desktop-file-utils appstream man-db groff-base dpkg-dev fakeroot file"

missing=()
for p in $BUILD $RUNTIME $TESTS $PACKAGING; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
APT=(apt-get -o DPkg::Lock::Timeout=600 -y -q)
$SUDO "${APT[@]}" update >/dev/null
$SUDO "${APT[@]}" install --no-install-recommends "${missing[@]}" >/dev/null
