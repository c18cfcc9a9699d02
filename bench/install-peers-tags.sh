#!/usr/bin/env bash
# Installs the peer tool the tag benchmark compares against (id3v2). Not a build dependency.
set -euo pipefail
command -v id3v2 >/dev/null && exit 0
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 -y -q install --no-install-recommends id3v2 >/dev/null
