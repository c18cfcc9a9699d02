#!/usr/bin/env bash
# The generated bash completion of varnelle-cli, sourced and asked as the shell asks it, and the
# generated manual pages, read as man reads them.
#   docs_check.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: docs_check.sh BUILD_DIR}
docs=$build/docs
cli=$build/src/varnelle-cli
export ASAN_OPTIONS=detect_leaks=0
failed=0
fail() { echo "FAIL: $*"; failed=1; }
for f in varnelle.1 varnelle-cli.1 varnelle-cli; do
  [[ -s $docs/$f ]] || { echo "FAIL: $docs/$f missing (build the varnelle-docs target)"; exit 1; }
done

# ---- completion: "varnelle-cli WORD... CUR<TAB>" gives these words (all of them, maybe more)
source "$docs/varnelle-cli"
complete_line() {  # the words before the cursor, the last one is completed
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _varnelle_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
expect() {  # expect "WANTED WORDS" [exact] -- line...
  local want=$1 exact=$2; shift 3
  local got; got=$(complete_line "$@" | tr '\n' ' ')
  for w in $want; do
    [[ " $got" == *" $w "* ]] || fail "'$*<TAB>' gives '$got', without '$w'"
  done
  if [[ $exact == exact && $(wc -w <<<"$got") -ne $(wc -w <<<"$want") ]]; then
    fail "'$*<TAB>' gives '$got', wanted only '$want'"
  fi
}
expect "rename" exact -- varnelle-cli ren
expect "--rule" exact -- varnelle-cli rename --ru
expect "number-index character-index complete-name replace insert cut-out case order shorten extension datetime external functions mp3 ttf" exact -- varnelle-cli rename --rule ""
expect "capitalize words upper lower invert" any -- varnelle-cli rename --rule case --case ""
expect "en de nl fr es" exact -- varnelle-cli undo --language ""
expect "--working-dir --protocol --language --help" exact -- varnelle-cli undo --""
expect "show set remove from-names from-album" exact -- varnelle-cli id3 ""
expect "replace insert cut-out case shorten" exact -- varnelle-cli folder-rename --rule ""
expect "--delete --from-file --working-dir --protocol --language --help" exact -- varnelle-cli empty-folders --""
expect "folder types" exact -- varnelle-cli stats ""
# every command is offered, and a file argument completes file names
commands=$("$cli" --commands | sort | tr '\n' ' ')
expect "$commands" any -- varnelle-cli ""
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
touch "$tmp/Urlaub 001.jpg" "$tmp/Urlaub 002.jpg"
got=$(complete_line varnelle-cli rename --rule case --case upper "$tmp/Urlaub 0")
[[ $(wc -l <<<"$got") -eq 2 && $got == *"Urlaub 001.jpg"* ]] || fail "file names: '$got'"

# ---- manual pages: every command and its options are on the page, and the roff is clean
if command -v groff >/dev/null; then
  for page in varnelle.1 varnelle-cli.1; do
    warnings=$(groff -man -Tutf8 -ww -z "$docs/$page" 2>&1)
    [[ -z $warnings ]] || fail "$page: $warnings"
  done
  text=$(groff -man -Tutf8 -P-cbou "$docs/varnelle-cli.1" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION COMMANDS "EXIT STATUS" EXAMPLES; do
    grep -q "^$section" <<<"$text" || fail "varnelle-cli.1 has no $section"
  done
  for command in $commands; do
    grep -q -- "varnelle-cli $command" <<<"$text" || fail "varnelle-cli.1 does not name $command"
    for option in $("$cli" "$command" --help | grep -o -- '--[a-z0-9][a-z0-9-]*' | sort -u); do
      grep -q -- "$option" <<<"$text" || fail "varnelle-cli.1 lacks $option of $command"
    done
  done
  text=$(groff -man -Tutf8 -P-cbou "$docs/varnelle.1" 2>/dev/null)
  for want in SYNOPSIS "EXIT STATUS" EXAMPLES "--version" "PATH"; do
    grep -q -- "$want" <<<"$text" || fail "varnelle.1 lacks $want"
  done
else
  echo "groff is not installed: the manual pages are not read"
fi
[[ $failed -eq 0 ]] && echo "docs_check: completion and manual pages fine"
exit $failed
