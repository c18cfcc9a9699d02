#!/usr/bin/env bash
# Whole-process folder statistic speed: "varnelle-cli stats folder" against a bare openat +
# getdents64 + fstatat walk in C (bench/folderstat_walk.c) and "du -sb", on one generated tree of
# 200 000 files with warm caches. Medians of RUNS runs, the commands taking turns.
#   bench/folderstat.sh [build-folder]     env: FOLDERSTAT_TREE (tree folder), RUNS (default 5)
set -euo pipefail

BUILD=${1:-build}
CLI="$BUILD/src/varnelle-cli"
TREE=${FOLDERSTAT_TREE:-/tmp/varnelle-folderstat-tree}
RUNS=${RUNS:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
[[ -x "$CLI" ]] || { echo "folderstat.sh: $CLI not built" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The tree: 20 x 50 folders of 200 files of 0 to 4095 bytes, deterministic.
cat > "$WORK/gen.c" <<'C'
#include <stdio.h>
#include <sys/stat.h>
static unsigned long long s = 88172645463325252ull;
static unsigned rnd(void) { s ^= s << 13; s ^= s >> 7; s ^= s << 17; return (unsigned)(s >> 11); }
int main(int argc, char **argv)
{
    static char path[4096], buf[4096];
    const char *root = argv[1];
    mkdir(root, 0755);
    for (int a = 0; a < 20; ++a) {
        snprintf(path, sizeof path, "%s/top%02d", root, a);
        mkdir(path, 0755);
        for (int b = 0; b < 50; ++b) {
            snprintf(path, sizeof path, "%s/top%02d/dir%02d", root, a, b);
            mkdir(path, 0755);
            for (int f = 0; f < 200; ++f) {
                snprintf(path, sizeof path, "%s/top%02d/dir%02d/file%03d.dat", root, a, b, f);
                FILE *fp = fopen(path, "wb");
                if (!fp) { perror(path); return 1; }
                fwrite(buf, 1, rnd() % 4096, fp);
                fclose(fp);
            }
        }
    }
    return 0;
}
C

CC=${CC:-cc}
$CC -O2 -o "$WORK/walk" "$HERE/folderstat_walk.c"
if [[ ! -f "$TREE/.complete" ]]; then
  echo "folderstat.sh: generating $TREE" >&2
  rm -rf "$TREE"
  $CC -O2 -o "$WORK/gen" "$WORK/gen.c"
  "$WORK/gen" "$TREE"
  touch "$TREE/.complete"
fi

declare -A CMDS
names=(walk varnelle du)
CMDS[walk]="$WORK/walk $TREE"
CMDS[varnelle]="$CLI stats folder --bytes $TREE"
CMDS[du]="du -sb $TREE"

# Same byte total first (files only: du also counts the folders themselves), or the timings mean
# nothing.
expect=$("$WORK/walk" "$TREE")
got=$($CLI stats folder --bytes "$TREE" | awk -F'\t' '{ s += $2 } END { printf "%d\n", s }')
[[ "$expect" == "$got" ]] || { echo "folderstat.sh: totals differ ($expect, $got)" >&2; exit 1; }

# Wall and processor time (user + system) of one run of the named command, in ms. On a shared
# machine the processor time is the steadier figure: the wall time also holds the waits for a core.
TIMEFORMAT='%R %U %S'
times_of() {
  local t
  t=$( { time ${CMDS[$1]} > /dev/null 2>&1; } 2>&1 )
  awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' <<< "$t"
}

declare -A WALL CPU
for n in "${names[@]}"; do times_of "$n" > /dev/null; done  # warm the caches
for ((r = 0; r < RUNS; r++)); do
  for n in "${names[@]}"; do
    read -r w c < <(times_of "$n")
    WALL[$n]="${WALL[$n]:-} $w"
    CPU[$n]="${CPU[$n]:-} $c"
  done
done

median() { tr ' ' '\n' <<< "$1" | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
declare -A MW MC
for n in "${names[@]}"; do
  MW[$n]=$(median "${WALL[$n]}")
  MC[$n]=$(median "${CPU[$n]}")
  echo "figure folderstat_${n}_ms ${MW[$n]} ms"
  echo "figure folderstat_${n}_cpu_ms ${MC[$n]} ms"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "figure folderstat_vs_walk $(ratio "${MW[varnelle]}" "${MW[walk]}") ratio"
echo "figure folderstat_vs_du $(ratio "${MW[varnelle]}" "${MW[du]}") ratio"
echo "figure folderstat_cpu_vs_walk $(ratio "${MC[varnelle]}" "${MC[walk]}") ratio"
echo "figure folderstat_cpu_vs_du $(ratio "${MC[varnelle]}" "${MC[du]}") ratio"
