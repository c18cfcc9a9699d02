#!/usr/bin/env bash
# The layering rules of the source tree: core never includes gui; no tool folder includes another
# tool's folder, and no tool's widgets include the explorer pane's folder; raw OS headers and
# platform implementation files only in core/platform; no include cycle between files; core
# never spins the event loop.
set -u
src="${1:?usage: include_rules.sh <src folder>}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
status=0
report() {
  echo "include rule broken: $1" >&2
  echo "$2" >&2
  status=1
}
check() {
  local what="$1" hits
  hits="$(grep -rnE --include='*.h' --include='*.cpp' "$2" "${@:3}" || true)"
  [[ -n "$hits" ]] && report "$what" "$hits"
}

# Folders every tool may use; every other folder under core/ and gui/ is a tool's.
shared='common|platform|shell|explorer'
os_headers='unistd\.h|fcntl\.h|dirent\.h|dlfcn\.h|link\.h|poll\.h|pwd\.h|grp\.h|mntent\.h|spawn\.h|termios\.h|utime\.h|sys/[^>]*|linux/[^>]*'

check "src/core includes gui/" '^\s*#\s*include\s*[<"]gui/' "$src/core"
check "src/core processes events" 'processEvents' "$src/core"

# A tool's gui folder may use its own core folder, nothing of another tool.
for layer in core gui; do
  for dir in "$src/$layer"/*/; do
    tool="$(basename "$dir")"
    [[ "$tool" =~ ^($shared)$ ]] && continue
    hits="$(grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"(core|gui)/[^/"]+/' "$dir" \
            | grep -vE "#\s*include\s*\"(core|gui)/($shared|$tool)/" || true)"
    [[ -n "$hits" ]] && report "src/$layer/$tool includes another tool's folder" "$hits"
  done
done

# The shared folders stay below the tools.
for dir in "$src/core/common" "$src/core/platform" "$src/gui/common"; do
  [[ -d "$dir" ]] || continue
  hits="$(grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"(core|gui)/[^/"]+/' "$dir" \
          | grep -vE "#\s*include\s*\"(core|gui)/($shared)/" || true)"
  [[ -n "$hits" ]] && report "${dir#"$src"/} includes a tool's folder" "$hits"
done

# Every OS call goes through core/platform, the command line included.
outside_platform=()
while IFS= read -r -d '' f; do outside_platform+=("$f"); done \
  < <(find "$src" \( -name '*.h' -o -name '*.cpp' \) -not -path "$src/core/platform/*" -print0)
if ((${#outside_platform[@]})); then
  hits="$(grep -nHE "^\s*#\s*include\s*<($os_headers)>" "${outside_platform[@]}" || true)"
  [[ -n "$hits" ]] && report "a raw OS header outside core/platform" "$hits"
  hits="$(grep -nHE '^\s*#\s*include\s*"[^"]*_posix[^"]*"' "${outside_platform[@]}" || true)"
  [[ -n "$hits" ]] && report "a platform implementation file included outside core/platform" "$hits"
fi
hits="$(find "$src" -name '*_posix*' -not -path "$src/core/platform/*")"
[[ -n "$hits" ]] && report "a platform implementation file outside core/platform" "$hits"

# No include cycle between files.
python3 "$here/include_cycles.py" "$src" "$here/accepted_include_cycles.txt" || status=1

# tools see a pane through gui/common/PaneList.h only
for dir in "$src"/gui/*/; do
  case "$(basename "$dir")" in explorer|shell) continue ;; esac
  check "a tool folder includes gui/explorer" '^\s*#\s*include\s*[<"]gui/explorer/' "$dir"
done
exit $status
