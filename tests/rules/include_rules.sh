#!/usr/bin/env bash
# The layering rules of the source tree: core never includes gui; gui never includes raw OS headers
# or a platform implementation file; core never spins the event loop; no tool's widgets include
# the explorer pane's folder.
set -u
src="${1:?usage: include_rules.sh <src folder>}"
status=0
check() {
  local what="$1" hits
  hits="$(grep -rnE --include='*.h' --include='*.cpp' "$2" "$3" || true)"
  if [[ -n "$hits" ]]; then
    echo "include rule broken: $what" >&2
    echo "$hits" >&2
    status=1
  fi
}
check "src/core includes gui/" '^\s*#\s*include\s*[<"]gui/' "$src/core"
check "src/gui includes a raw OS header" '^\s*#\s*include\s*<(unistd\.h|fcntl\.h|dirent\.h|dlfcn\.h|poll\.h|pwd\.h|grp\.h|mntent\.h|sys/[^>]*|linux/[^>]*)>' "$src/gui"
check "src/gui includes a platform implementation file" '^\s*#\s*include\s*"[^"]*_posix[^"]*"' "$src/gui"
check "src/core processes events" 'processEvents' "$src/core"
# tools see a pane through gui/common/PaneList.h only
for dir in "$src"/gui/*/; do
  case "$(basename "$dir")" in explorer|shell) continue ;; esac
  check "a tool folder includes gui/explorer" '^\s*#\s*include\s*[<"]gui/explorer/' "$dir"
done
exit $status
