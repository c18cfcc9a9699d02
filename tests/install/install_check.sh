#!/usr/bin/env bash
# What "cmake --install" puts into a prefix: the programs and their links, the manual pages, the
# completion, the menu entry, the metainfo and the file managers' entries; the menu entry and the
# metainfo pass desktop-file-validate and appstreamcli. Skipped (77) without those two tools.
#   install_check.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: install_check.sh BUILD_DIR}
for tool in desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh)"; exit 77; }
done
[[ -s $build/docs/varnelle-cli.1 ]] || { echo "FAIL: build the varnelle-docs target first"; exit 1; }
dest=$(mktemp -d); trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
root=$dest/usr
failed=0
fail() { echo "FAIL: $*"; failed=1; }
for f in bin/varnelle bin/varnelle-cli lib/varnelle/varnelle lib/varnelle/varnelle-cli \
         share/man/man1/varnelle.1 share/man/man1/varnelle-cli.1 \
         share/bash-completion/completions/varnelle-cli share/applications/varnelle.desktop \
         share/metainfo/varnelle.metainfo.xml share/icons/hicolor/scalable/apps/varnelle.svg \
         share/kio/servicemenus/varnelle-rename.desktop share/nemo/actions/varnelle-rename.nemo_action \
         share/varnelle/help/en/index.html; do
  [[ -e $root/$f ]] || fail "$f is not installed"
done
[[ -x $root/share/kio/servicemenus/varnelle-rename.desktop ]] || fail "the service menu is not executable"
grep -qx 'Exec=varnelle %F' "$root/share/applications/varnelle.desktop" || fail "the menu entry does not pass files"
for f in "$root/share/kio/servicemenus/varnelle-rename.desktop" "$root/share/nemo/actions/varnelle-rename.nemo_action"; do
  grep -qx 'Exec=varnelle %F' "$f" || fail "$f does not open varnelle with the selection"
  grep -qx 'Name\[de\]=Mit Varnelle umbenennen' "$f" || fail "$f has no German name"
done
desktop-file-validate "$root/share/applications/varnelle.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/varnelle.metainfo.xml" || fail "appstreamcli validate"
[[ $failed -eq 0 ]] && echo "install_check: installed files fine"
exit $failed
