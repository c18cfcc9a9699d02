#!/usr/bin/env bash
# Whole-process rename speed: "varnelle-cli rename" of one folder of FILES files (paths from
# --from-file, and the folder scanned with --recursive) against a bare C program that lists the
# folder and renames every file with renameat2(RENAME_NOREPLACE) (the floor), and against mmv
# where installed (bench/rename_install_peers.sh). Every timed run gets a fresh hard-linked copy
# of the folder (copying is not timed); the commands take turns; medians of RUNS runs. Prints wall
# time ratios (each the median of the ratios of a round) and, beside them, CPU time ratios.
#   bench/rename_cli.sh [build-folder]     env: FILES (default 100000), RUNS (default 7)
# The times of one command fall in two groups (the machine's speed drifts between two levels), so
# a median wants more than a handful of runs.
set -euo pipefail

BUILD=${1:-build}
CLI="$(cd "$BUILD" && pwd)/src/varnelle-cli"
FILES=${FILES:-100000}
RUNS=${RUNS:-7}
HERE=$(cd "$(dirname "$0")" && pwd)
[[ -x "$CLI" ]] || { echo "rename_cli.sh: $CLI not built" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/varnelle-rename-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cc -O2 -o "$WORK/floor" "$HERE/rename_floor.c"
# the floor of --recursive: the same plus the attribute read per file that finds system files
cc -O2 -o "$WORK/floor_attr" "$HERE/rename_floor_attr.c"

# the master folder: empty files with names as a photo folder has them
mkdir -p "$WORK/master" "$WORK/record"
(cd "$WORK/master" && seq -f 'Holiday Photo %06g of 2024.jpg' 1 "$FILES" | tr '\n' '\0' | xargs -0 touch)
export XDG_CONFIG_HOME="$WORK/config"  # the settings store of a fresh user

now() { date +%s%N; }
declare -A times cpus

# run NAME COMMAND...: a fresh copy at $WORK/run, the command timed, the result checked
run() {
  local name=$1; shift
  rm -rf "$WORK/run"
  cp -al "$WORK/master" "$WORK/run"
  if [[ $name == list ]]; then
    find "$WORK/run" -maxdepth 1 -type f -print0 > "$WORK/list"
  fi
  sync
  local t0 t1
  t0=$(now)
  /usr/bin/time -o "$WORK/cpu" -f '%U %S' "$@" > /dev/null 2> "$WORK/err" ||
    { echo "rename_cli.sh: $name failed:" >&2; head -5 "$WORK/err" >&2; exit 1; }
  t1=$(now)
  cpus[$name]+="$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$WORK/cpu") "
  local renamed
  renamed=$(find "$WORK/run" -maxdepth 1 -name 'x_*' | wc -l)
  [[ $renamed -eq $FILES ]] || { echo "rename_cli.sh: $name renamed $renamed of $FILES" >&2; exit 1; }
  times[$name]+="$(( (t1 - t0) / 1000000 )) "
}

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

have_mmv=0
command -v mmv > /dev/null && have_mmv=1
for ((r = 0; r < RUNS; ++r)); do
  run floor "$WORK/floor" "$WORK/run" x_
  run list "$CLI" rename --yes --working-dir "$WORK/record" --rule insert --text x_ -0 --from-file "$WORK/list"
  run floor_attr "$WORK/floor_attr" "$WORK/run" x_
  run recursive "$CLI" rename --yes --working-dir "$WORK/record" --recursive --rule insert --text x_ "$WORK/run"
  if [[ $have_mmv == 1 ]]; then
    run mmv mmv -r "$WORK/run/*" 'x_#1'
  fi
done

# Wall time as asked; the CPU time (user + system) of each process beside it, which other load on
# the machine disturbs less. A ratio is the median of the ratios within each round: the machine's
# speed drifts over minutes, and a command is best compared with the floor run next to it.
# ratio_median "A1 A2 ..." "B1 B2 ...": the median of Ai / Bi
ratio_median() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    n = split(a, x, " "); split(b, y, " ")
    for (i = 1; i <= n; ++i) r[i] = x[i] / y[i]
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && r[j - 1] > r[j]; --j) { t = r[j]; r[j] = r[j - 1]; r[j - 1] = t }
    printf "%.2f", r[int((n + 1) / 2)]
  }'
}
floor=$(echo "${times[floor]}" | median)
floorCpu=$(echo "${cpus[floor]}" | median)
echo "figure cli_rename_floor_${FILES} $floor ms"
echo "figure cli_rename_floor_${FILES}_cpu $floorCpu ms"
for name in list recursive mmv floor_attr; do
  [[ -n "${times[$name]:-}" ]] || continue
  echo "figure cli_rename_${name}_${FILES} $(echo "${times[$name]}" | median) ms"
  echo "figure cli_rename_${name}_vs_floor $(ratio_median "${times[$name]}" "${times[floor]}") ratio"
  echo "figure cli_rename_${name}_vs_floor_cpu $(ratio_median "${cpus[$name]}" "${cpus[floor]}") ratio"
done
# the recursive rename against its own floor (listing, attribute read and rename per file)
if [[ -n "${times[floor_attr]:-}" ]]; then
  echo "figure cli_rename_recursive_vs_floor_attr $(ratio_median "${times[recursive]}" "${times[floor_attr]}") ratio"
  echo "figure cli_rename_recursive_vs_floor_attr_cpu $(ratio_median "${cpus[recursive]}" "${cpus[floor_attr]}") ratio"
fi
