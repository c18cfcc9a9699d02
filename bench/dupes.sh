#!/usr/bin/env bash
# Whole-process duplicate search: "varnelle-cli duplicates" against a floor program that only
# reads every file once, and against jdupes, rdfind and fdupes where installed
# (bench/install-peers.sh), on one generated corpus of 20 000 files / about 800 MB with many
# duplicate groups and same-size decoys, warm caches. Medians of RUNS runs. The groups of every
# tool are compared with ours; a difference fails the run.
#   bench/dupes.sh [build-folder]     env: RUNS (default 3)
set -euo pipefail

BUILD=${1:-build}
CLI="$BUILD/src/varnelle-cli"
RUNS=${RUNS:-3}
[[ -x "$CLI" ]] || { echo "dupes.sh: $CLI not built" >&2; exit 1; }

WORK=$(mktemp -d /tmp/varnelle-dupes.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
TREE="$WORK/tree"

# 20 000 files in 100 folders: 9 000 originals of 1 to 128 KB, 5 000 copies of them, and 6 000
# decoys of an original's size that differ in one byte (first, middle or last). Deterministic.
python3 - "$TREE" <<'PY'
import os, random, sys
root = sys.argv[1]
rnd = random.Random(14)
os.makedirs(root)
for d in range(100):
    os.makedirs(f"{root}/d{d:03d}")
blob = rnd.randbytes(1 << 20)
originals = []
def put(data):
    n = put.count
    put.count += 1
    with open(f"{root}/d{n % 100:03d}/f{n:05d}.bin", "wb") as f:
        f.write(data)
put.count = 0
for i in range(9000):
    size = rnd.choice([rnd.randint(1024, 8192), rnd.randint(8192, 131072), 49152])
    start = rnd.randint(0, len(blob) - size)
    data = bytearray(blob[start:start + size])
    data[:8] = i.to_bytes(8, "little")
    originals.append(bytes(data))
    put(data)
for i in range(5000):
    put(rnd.choice(originals))
for i in range(6000):
    data = bytearray(rnd.choice(originals))
    pos = rnd.choice([0, len(data) // 2, len(data) - 1])
    data[pos] ^= 0x5A
    data[8:16] = (100000 + i).to_bytes(8, "little")
    put(data)
PY
du -sh "$TREE" | awk '{print "corpus: " $1}'

cat > "$WORK/floor.c" <<'C'
#define _XOPEN_SOURCE 700
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>
static char buf[1 << 18];
static int visit(const char *p, const struct stat *st, int type, struct FTW *f)
{
    (void)st; (void)f;
    if (type != FTW_F) return 0;
    int fd = open(p, O_RDONLY);
    if (fd < 0) return 0;
    while (read(fd, buf, sizeof buf) > 0) {}
    close(fd);
    return 0;
}
int main(int argc, char **argv) { (void)argc; return nftw(argv[1], visit, 64, FTW_PHYS); }
C
cc -O2 -o "$WORK/floor" "$WORK/floor.c"

# One tool's groups, normalised: each group sorted, groups sorted, one line each.
normalise() {
  python3 -c '
import sys
kind, path = sys.argv[1], sys.argv[2]
groups = []
if kind == "rdfind":
    by = {}
    for line in open(path):
        if line.startswith("#"): continue
        f = line.rstrip("\n").split(" ", 7)
        if len(f) < 8: continue
        by.setdefault(abs(int(f[1])), []).append(f[7])
    groups = [g for g in by.values() if len(g) > 1]
else:
    data = open(path, "rb").read().decode()
    cur = []
    for line in data.split("\n"):
        if line: cur.append(line)
        elif cur: groups.append(cur); cur = []
    if cur: groups.append(cur)
print("\n".join(sorted(" ".join(sorted(g)) for g in groups)))
' "$@"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
now() { date +%s.%N; }
timed() {  # name, output file, command...
  local name=$1 out=$2; shift 2
  for _ in $(seq "$RUNS"); do
    local t0; t0=$(now)
    "$@" > "$out" 2>/dev/null || true
    echo "$(now) - $t0" | bc
  done | median > "$WORK/$name.time"
}

cat "$TREE"/*/* > /dev/null   # warm the caches
timed floor "$WORK/floor.out" "$WORK/floor" "$TREE"
timed ours "$WORK/ours.out" "$CLI" duplicates "$TREE"
normalise ours "$WORK/ours.out" > "$WORK/ours.groups"
echo "groups: $(wc -l < "$WORK/ours.groups")"
ms() { awk '{printf "%.0f", $1 * 1000}' "$WORK/$1.time"; }
echo "figure dupes_floor_ms $(ms floor) ms"
echo "figure dupes_ms $(ms ours) ms"

status=0
check() {  # name
  normalise "$1" "$WORK/$1.norm.in" > "$WORK/$1.groups"
  if cmp -s "$WORK/ours.groups" "$WORK/$1.groups"; then
    echo "$1: same groups"
  else
    echo "$1: groups differ"; diff "$WORK/ours.groups" "$WORK/$1.groups" | head -5; status=1
  fi
  echo "figure dupes_${1}_ms $(ms "$1") ms"
  awk -v a="$(cat "$WORK/ours.time")" '{printf "figure dupes_vs_'"$1"' %.2f ratio\n", a / $1}' "$WORK/$1.time"
}
if command -v jdupes > /dev/null; then
  timed jdupes "$WORK/jdupes.norm.in" jdupes -r -q "$TREE"; check jdupes
fi
if command -v fdupes > /dev/null; then
  timed fdupes "$WORK/fdupes.norm.in" fdupes -r -q "$TREE"; check fdupes
fi
if command -v rdfind > /dev/null; then
  timed rdfind "$WORK/rdfind.log" rdfind -outputname "$WORK/rdfind.norm.in" "$TREE"; check rdfind
fi
exit $status
