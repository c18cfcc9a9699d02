#!/usr/bin/env bash
# Whole-process tag and font reading: "varnelle-cli id3 show" over 5 000 generated MP3 files
# (4 251 tagged) against "id3v2 -l" on the same files and a floor of one "tail -c 128" process,
# checking that both tools find the same tags; and "varnelle-cli ttf show" over 100 font files.
# Usage: bench/tags.sh [build folder, default build]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
cli="$build/src/varnelle-cli"
[[ -x "$cli" ]] || { echo "tags.sh: $cli not built" >&2; exit 1; }
"$here/install-peers-tags.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

python3 - "$work/mp3" "$work/fonts" <<'PY'
import os, shutil, sys
mp3, fonts = sys.argv[1], sys.argv[2]
os.makedirs(mp3); os.makedirs(fonts)
def field(s, n): return s.encode('latin-1')[:n].ljust(n, b' ')
audio = b'\xff\xfb\x90\x64' + b'\x55' * 8188
for i in range(5000):
    data = audio
    if i < 4251:
        data += (b'TAG' + field('Title %d' % i, 30) + field('Artist %d' % (i % 97), 30) +
                 field('Album %d' % (i % 13), 30) + field('19%02d' % (i % 100), 4) +
                 field('', 28) + b'\0' + bytes([i % 255 + 1]) + bytes([17]))
    with open(os.path.join(mp3, 'track %05d.mp3' % i), 'wb') as f:
        f.write(data)
src = '/usr/share/fonts/truetype/dejavu'
system = sorted(n for n in os.listdir(src) if n.endswith('.ttf')) if os.path.isdir(src) else []
for i in range(100):
    p = os.path.join(fonts, 'font%03d.ttf' % i)
    if not system or i % 10 == 9:
        with open(p, 'wb') as f:   # odd ones: no font header at all
            f.write(bytes([i]) * 65536)
    else:
        shutil.copyfile(os.path.join(src, system[i % len(system)]), p)
PY

# The floor: a C program doing only what each file needs (open, fstat, one read of the last
# 128 bytes, close) and printing the titles, in one process without any library set-up.
cat > "$work/floor.c" <<'C'
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
int main(int argc, char **argv)
{
    FILE *list = fopen(argv[1], "r");
    char path[4096], tag[128];
    struct stat st;
    while (list && fgets(path, sizeof path, list)) {
        path[strcspn(path, "\n")] = 0;
        int fd = open(path, O_RDONLY);
        if (fd < 0)
            continue;
        if (fstat(fd, &st) == 0 && st.st_size >= 128 && pread(fd, tag, 128, st.st_size - 128) == 128
            && memcmp(tag, "TAG", 3) == 0)
            printf("%.30s\n", tag + 3);
        close(fd);
    }
    return 0;
}
C
cc -O2 -o "$work/floor" "$work/floor.c"

cd "$work/mp3"
ls > "$work/list"
mapfile -t files < "$work/list"

# best of three runs, in ms
best() {
  local best=999999999 t0 t1 ms
  for _ in 1 2 3; do
    t0=$(date +%s%N); "$@" > "$work/out" 2>/dev/null || true; t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000 ))
    (( ms < best )) && best=$ms
  done
  echo "$best"
}
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
# least CPU time (user + system) of three runs, in ms: steadier than wall time on a shared machine
cpu() {
  local best=999999999 t
  for _ in 1 2 3; do
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" > /dev/null 2>&1 || true
    t=$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$work/time")
    (( t < best )) && best=$t
  done
  echo "$best"
}

ours_us=$(best "$cli" id3 show --from-file "$work/list"); cp "$work/out" "$work/ours"
peer_us=$(best id3v2 -l "${files[@]}"); cp "$work/out" "$work/peer"
floor_us=$(best xargs -d '\n' -a "$work/list" tail -q -c 128)
c_floor_us=$(best "$work/floor" "$work/list")
start_us=$(best "$cli" --help)

# same tags found: the number of tagged files and their titles
ours_tagged=$(awk -F'\t' '$8 != "none"' "$work/ours" | wc -l)
peer_tagged=$(grep -c '^id3v1 tag info for' "$work/peer" || true)
awk -F'\t' '$8 != "none" { print $1 }' "$work/ours" | sort > "$work/ours.titles"
sed -n 's/^Title  : \(.*\)Artist:.*/\1/p' "$work/peer" | sed 's/ *$//' | sort > "$work/peer.titles"
if [[ "$ours_tagged" != "$peer_tagged" ]] || ! cmp -s "$work/ours.titles" "$work/peer.titles"; then
  echo "tags.sh: different tags found: varnelle-cli $ours_tagged, id3v2 $peer_tagged" >&2
  exit 1
fi
echo "tags found: $ours_tagged of ${#files[@]} by both tools"

if [[ -x /usr/bin/time ]]; then
  ours_cpu=$(cpu "$cli" id3 show --from-file "$work/list")
  peer_cpu=$(cpu id3v2 -l "${files[@]}")
  floor_cpu=$(cpu "$work/floor" "$work/list")
fi

ttf_us=$(best "$cli" ttf show "$work"/fonts/*.ttf)
fonts_named=$(awk -F'\t' '$4 != ""' "$work/out" | wc -l)
echo "fonts named: $fonts_named of 100"

echo "figure id3_show_5000 $(ms "$ours_us") ms"
echo "figure id3v2_l_5000 $(ms "$peer_us") ms"
echo "figure tail_128_5000_floor $(ms "$floor_us") ms"
echo "figure id3_show_5000_vs_id3v2 $(awk -v a="$ours_us" -v b="$peer_us" 'BEGIN { printf "%.3f", a / b }') ratio"
echo "figure id3_read_5000_c_floor $(ms "$c_floor_us") ms"
echo "figure id3_show_5000_floor_vs_id3v2 $(awk -v a="$c_floor_us" -v b="$peer_us" 'BEGIN { printf "%.3f", a / b }') ratio"
if [[ -n "${ours_cpu:-}" ]]; then
  echo "figure id3_show_5000_cpu_vs_id3v2 $(awk -v a="$ours_cpu" -v b="$peer_cpu" 'BEGIN { printf "%.3f", a / b }') ratio"
  echo "figure id3_show_5000_floor_cpu_vs_id3v2 $(awk -v a="$floor_cpu" -v b="$peer_cpu" 'BEGIN { printf "%.3f", a / b }') ratio"
fi
echo "figure cli_start_help $(ms "$start_us") ms"
echo "figure ttf_read_100 $(ms "$ttf_us") ms"
