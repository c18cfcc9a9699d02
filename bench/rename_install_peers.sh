#!/usr/bin/env bash
# Installs the rename peer the whole-process rename benchmark compares against (mmv, a Debian
# package). Not part of the build: bench/rename_cli.sh skips it when it is missing.
set -euo pipefail
status=$(dpkg-query -W -f='${Status}' mmv 2>/dev/null || true)
[[ "$status" == "install ok installed" ]] && exit 0
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
APT=(apt-get -o DPkg::Lock::Timeout=600 -y -q)
$SUDO "${APT[@]}" update >/dev/null
$SUDO "${APT[@]}" install --no-install-recommends mmv >/dev/null
