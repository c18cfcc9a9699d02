#!/usr/bin/env bash
# Installs the tools the whole-process benchmarks compare against (Debian packages). Not part of
# the build: the benchmarks skip a peer that is missing.
set -euo pipefail
PEERS="fd-find ripgrep jdupes rdfind fdupes jpeginfo"
missing=()
for p in $PEERS; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
APT=(apt-get -o DPkg::Lock::Timeout=600 -y -q)
$SUDO "${APT[@]}" update >/dev/null
$SUDO "${APT[@]}" install --no-install-recommends "${missing[@]}" >/dev/null
