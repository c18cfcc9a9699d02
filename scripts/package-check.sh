#!/usr/bin/env bash
# Installs the package of scripts/package.sh with apt, as on a clean machine, runs both programs
# (the window under a virtual X display, with two files to open), checks the installed menu entry,
# metainfo, manual pages and completion, then removes the package with dpkg -r and checks that
# nothing of it stays. BUILD_DIR=DIR takes the package that scripts/package.sh made there. Needs
# root (or sudo) and Debian's package registry for the dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-rel}
deb=$(ls -1 "$build"/varnelle_*_amd64.deb 2>/dev/null | tail -n 1)
[[ -n $deb ]] || { echo "no package: run scripts/package.sh first"; exit 1; }
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO="sudo"
APT=(apt-get -o DPkg::Lock::Timeout=600 -y -q)
step() { echo "== $*"; }
if dpkg-query -W -f='${Status}' varnelle 2>/dev/null | grep -q "install ok installed"; then
  echo "varnelle is installed already; remove it first (dpkg -r varnelle)"
  exit 1
fi

step "apt install ./$deb"
$SUDO env DEBIAN_FRONTEND=noninteractive "${APT[@]}" install "./$deb" 2>&1 | grep -E "^(Setting up|Unpacking) varnelle|newly installed" || true
dpkg-query -W -f='${Package} ${Version} ${Status}\n' varnelle

tmp=$(mktemp -d); chmod 700 "$tmp"
trap 'rm -rf "$tmp"' EXIT
# a package of a sanitizer build (BUILD_DIR) must not fail on leak reports at exit
export ASAN_OPTIONS=detect_leaks=0
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Helmwick"
# no language question on the first start: English
printf '[V2.00]\nSprache=1\nSprachwahl=false\n' >"$XDG_CONFIG_HOME/Helmwick/Varnelle.conf"

step "varnelle-cli --help, --version, a dry run"
command -v varnelle varnelle-cli
varnelle-cli --help | sed -n 1,3p
varnelle --version
mkdir -p "$tmp/photos"
for n in b a c; do printf 'jpeg %s' $n >"$tmp/photos/DSC_$n.jpg"; done
(cd "$tmp/photos" && varnelle-cli rename --dry-run --working-dir "$tmp/work" --rule number-index \
   --main-name Photo_ --positions 3 --start 1 --increment 1 DSC_a.jpg DSC_b.jpg DSC_c.jpg)

step "the window under Xvfb: varnelle DSC_a.jpg DSC_b.jpg"
export QTWEBENGINE_DISABLE_SANDBOX=1
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  varnelle "$1/DSC_a.jpg" "$1/DSC_b.jpg" & pid=$!
  for i in $(seq 1 120); do
    xdotool search --onlyvisible --name "^Varnelle V" >/dev/null 2>&1 && break
    sleep 0.5
  done
  sleep 6  # the first paint, with icons and the file list
  kill -0 $pid 2>/dev/null || { echo "the window did not start"; exit 1; }
  echo "window: $(xdotool search --name "^Varnelle V" getwindowname | head -n 1)"
  import -window root "$1/window.png" && echo "screenshot: $(identify -format "%wx%h" "$1/window.png")"
  kill $pid; wait $pid || true' _ "$tmp/photos"
[[ -d screenshots ]] && cp "$tmp/photos/window.png" screenshots/package-window.png && echo "saved screenshots/package-window.png"

step "installed files"
desktop-file-validate /usr/share/applications/varnelle.desktop && echo "desktop-file-validate: ok"
appstreamcli validate --no-net /usr/share/metainfo/varnelle.metainfo.xml
MANPAGER=cat MANWIDTH=80 man varnelle-cli 2>/dev/null | sed -n 1,6p
man -w varnelle varnelle-cli
bash -c 'source /usr/share/bash-completion/completions/varnelle-cli
         COMP_WORDS=(varnelle-cli ren); COMP_CWORD=1; _varnelle_cli; echo "varnelle-cli ren<TAB>: ${COMPREPLY[*]}"
         COMP_WORDS=(varnelle-cli rename --ru); COMP_CWORD=2; _varnelle_cli; echo "varnelle-cli rename --ru<TAB>: ${COMPREPLY[*]}"'

step "dpkg -r varnelle"
files=$(dpkg-query -L varnelle | while read -r f; do [[ -f $f || -L $f ]] && echo "$f"; done)
$SUDO dpkg -r varnelle | grep -E "^Removing" || true
left=0
for f in $files; do
  [[ -e $f || -L $f ]] && { echo "left behind: $f"; left=1; }
done
dpkg-query -W -f='${Status}\n' varnelle 2>/dev/null | grep -q "install ok installed" && { echo "still installed"; exit 1; }
[[ $left -eq 0 ]] && echo "removed cleanly: $(wc -l <<<"$files") files gone; dpkg: $(dpkg-query -W -f='${Status}' varnelle)"
# dpkg keeps the record of a removed package that has maintainer scripts (the ldconfig call)
$SUDO dpkg -P varnelle >/dev/null
exit $left
