#!/usr/bin/env bash
# Whole-process JPEG completeness test: "varnelle-cli jpeg-test" (listing mode) against a floor
# program that reads the last two bytes of every file, and against "jpeginfo -c" where installed
# (bench/install-peers.sh), on 2 000 generated JPEGs of which about 10 % are cut off, warm caches.
# Medians of RUNS runs. The files found invalid are compared with jpeginfo's; differences are
# listed with the reason.
#   bench/jpegtest.sh [build-folder]     env: RUNS (default 3)
set -euo pipefail

BUILD=${1:-build}
CLI="$BUILD/src/varnelle-cli"
RUNS=${RUNS:-3}
[[ -x "$CLI" ]] || { echo "jpegtest.sh: $CLI not built" >&2; exit 1; }
command -v ffmpeg > /dev/null || { echo "jpegtest.sh: ffmpeg is needed to make the pictures" >&2; exit 1; }

WORK=$(mktemp -d /tmp/varnelle-jpegtest.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/base" "$WORK/tree"
# 20 base pictures of different sizes, then 2 000 files made from them, every tenth cut off at a
# random point in its second half. Deterministic.
for i in $(seq 0 19); do
  ffmpeg -loglevel error -f lavfi -i "testsrc=size=$((320 + i * 32))x$((240 + i * 24)):rate=1" \
         -frames:v 1 -q:v $((2 + i % 8)) "$WORK/base/b$i.jpg"
done
python3 - "$WORK" <<'PY'
import random, sys
work = sys.argv[1]
rnd = random.Random(32)
base = [open(f"{work}/base/b{i}.jpg", "rb").read() for i in range(20)]
for n in range(2000):
    data = base[n % 20]
    if rnd.random() < 0.1:
        data = data[:rnd.randint(len(data) // 2, len(data) - 3)]
    open(f"{work}/tree/p{n:04d}.jpg", "wb").write(data)
PY

cat > "$WORK/floor.c" <<'C'
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
int main(int argc, char **argv)
{
    DIR *d = opendir(argv[1]);
    struct dirent *e;
    char path[4096], tail[2];
    while ((e = readdir(d))) {
        if (e->d_name[0] == '.') continue;
        snprintf(path, sizeof path, "%s/%s", argv[1], e->d_name);
        int fd = open(path, O_RDONLY);
        struct stat st;
        if (fd < 0 || fstat(fd, &st) != 0) continue;
        if (pread(fd, tail, 2, st.st_size - 2) != 2 || tail[0] != (char)0xFF || tail[1] != (char)0xD9)
            puts(path);
        close(fd);
    }
    closedir(d);
    return 0;
}
C
cc -O2 -o "$WORK/floor" "$WORK/floor.c"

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
ms() { awk '{printf "%.0f", $1 * 1000}' "$WORK/$1.time"; }

cat "$WORK"/tree/* > /dev/null
timed floor "$WORK/floor.out" "$WORK/floor" "$WORK/tree"
timed ours "$WORK/ours.out" "$CLI" jpeg-test --recursive "$WORK/tree"
sort "$WORK/ours.out" > "$WORK/ours.sorted"
echo "invalid: $(wc -l < "$WORK/ours.sorted") of 2000"
echo "figure jpegtest_floor_ms $(ms floor) ms"
echo "figure jpegtest_ms $(ms ours) ms"
if command -v jpeginfo > /dev/null; then
  timed jpeginfo "$WORK/jpeginfo.out" sh -c "jpeginfo -c '$WORK'/tree/*.jpg"
  grep -E 'WARNING|ERROR' "$WORK/jpeginfo.out" | awk '{print $1}' | sort > "$WORK/jpeginfo.sorted"
  echo "jpeginfo invalid: $(wc -l < "$WORK/jpeginfo.sorted")"
  if cmp -s "$WORK/ours.sorted" "$WORK/jpeginfo.sorted"; then
    echo "jpeginfo: same files found invalid"
  else
    echo "jpeginfo: differences (ours only: no FF D9 in the last quarter though the picture decodes;"
    echo "jpeginfo only: damaged inside though it ends with FF D9):"
    diff "$WORK/ours.sorted" "$WORK/jpeginfo.sorted" | head -10
  fi
  echo "figure jpegtest_jpeginfo_ms $(ms jpeginfo) ms"
  awk -v a="$(cat "$WORK/ours.time")" '{printf "figure jpegtest_vs_jpeginfo %.3f ratio\n", a / $1}' "$WORK/jpeginfo.time"
  # what the target allows at best: the floor program against jpeginfo
  awk -v a="$(cat "$WORK/floor.time")" '{printf "figure jpegtest_floor_vs_jpeginfo %.3f ratio\n", a / $1}' "$WORK/jpeginfo.time"
  if [[ -x /usr/bin/time ]]; then
    # least CPU time (user + system) of RUNS runs: steadier than wall time on a shared machine
    cpu() {
      for _ in $(seq "$RUNS"); do
        /usr/bin/time -f '%U %S' -o "$WORK/cpu" "$@" > /dev/null 2>&1 || true
        tail -n 1 "$WORK/cpu" | awk '{ print $1 + $2 }'  # after a "non-zero status" line
      done | sort -n | head -1
    }
    ours_cpu=$(cpu "$CLI" jpeg-test --recursive "$WORK/tree")
    floor_cpu=$(cpu "$WORK/floor" "$WORK/tree")
    peer_cpu=$(cpu sh -c "jpeginfo -c '$WORK'/tree/*.jpg")
    awk -v a="$ours_cpu" -v f="$floor_cpu" -v b="$peer_cpu" 'BEGIN {
      printf "figure jpegtest_cpu_vs_jpeginfo %.3f ratio\n", a / b
      printf "figure jpegtest_floor_cpu_vs_jpeginfo %.3f ratio\n", f / b }'
  fi
fi
