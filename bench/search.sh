#!/usr/bin/env bash
# Whole-process search speed: "varnelle-cli find" against a bare openat + getdents64 + fstatat
# walk in C and a single-threaded block read + memmem scan of its own, and against find, fd and
# grep/rg where installed (bench/install-peers.sh), on one generated tree of 200 000 files with
# warm caches. Medians of RUNS runs, the commands taking turns.
#   bench/search.sh [build-folder]     env: SEARCH_TREE (tree folder), RUNS (default 5)
set -euo pipefail

BUILD=${1:-build}
CLI="$BUILD/src/varnelle-cli"
TREE=${SEARCH_TREE:-/tmp/varnelle-search-tree}
RUNS=${RUNS:-5}
PHRASE=Quartzblende
[[ -x "$CLI" ]] || { echo "search.sh: $CLI not built" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The tree: 20 x 50 folders of 200 files, text of 0 to 6300 bytes (about 630 MB), the phrase in
# one file of 500. Deterministic, so every run and machine sees the same tree.
cat > "$WORK/gen.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
static unsigned long long s = 88172645463325252ull;
static unsigned rnd(void) { s ^= s << 13; s ^= s >> 7; s ^= s << 17; return (unsigned)(s >> 11); }
static const char *words[] = {"alpha", "Beta", "gamma", "delta", "river", "stone", "Wolke", "haus",
    "line", "report", "the", "and", "of", "file", "data", "Quarz", "blende", "zebra", "north", "x1"};
int main(int argc, char **argv)
{
    char path[4096], buf[8192];
    const char *root = argv[1];
    mkdir(root, 0755);
    for (int a = 0; a < 20; ++a) {
        snprintf(path, sizeof path, "%s/top%02d", root, a);
        mkdir(path, 0755);
        for (int b = 0; b < 50; ++b) {
            snprintf(path, sizeof path, "%s/top%02d/dir%02d", root, a, b);
            mkdir(path, 0755);
            for (int f = 0; f < 200; ++f) {
                const int n = (int)(rnd() % 6301);
                int len = 0;
                while (len < n) {
                    const char *w = words[rnd() % 20];
                    const int wl = (int)strlen(w);
                    memcpy(buf + len, w, wl);
                    len += wl;
                    buf[len++] = rnd() % 12 ? ' ' : '\n';
                }
                len = n;
                if (n > 20 && rnd() % 500 == 0)
                    memcpy(buf + rnd() % (n - 12), "Quartzblende", 12);
                static const char *ext[] = {"txt", "log", "dat", "md"};
                snprintf(path, sizeof path, "%s/top%02d/dir%02d/file%03d.%s", root, a, b, f, ext[rnd() % 4]);
                FILE *fp = fopen(path, "wb");
                if (!fp) { perror(path); return 1; }
                fwrite(buf, 1, (size_t)len, fp);
                fclose(fp);
            }
        }
    }
    return 0;
}
C

# The floor for names: every entry read with getdents64 and statted with fstatat, paths printed.
# With a phrase, also the floor for content: every regular file read in 256 KiB blocks and
# scanned with memmem (the tail of a block carried over), matching paths printed.
cat > "$WORK/walk.c" <<'C'
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
struct d64 { unsigned long long ino; long long off; unsigned short reclen; unsigned char type; char name[]; };
static const char *phrase;
static size_t plen;
static char *block;
enum { BLOCK = 256 * 1024 };
static int contains(int dir, const char *name)
{
    const int fd = openat(dir, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    size_t have = 0;
    int found = 0;
    for (;;) {
        const ssize_t n = read(fd, block + have, BLOCK - have);
        if (n <= 0) break;
        have += (size_t)n;
        if (memmem(block, have, phrase, plen)) { found = 1; break; }
        const size_t keep = have < plen - 1 ? have : plen - 1;
        memmove(block, block + have - keep, keep);
        have = keep;
    }
    close(fd);
    return found;
}
static void walk(int fd, char *path, size_t len)
{
    char buf[65536];
    long n;
    while ((n = syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0) {
        for (long pos = 0; pos < n;) {
            struct d64 *d = (struct d64 *)(buf + pos);
            pos += d->reclen;
            if (d->name[0] == '.' && (!d->name[1] || (d->name[1] == '.' && !d->name[2]))) continue;
            struct stat st;
            if (fstatat(fd, d->name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            const size_t nl = strlen(d->name);
            memcpy(path + len, d->name, nl + 1);
            if (S_ISDIR(st.st_mode)) {
                const int sub = openat(fd, d->name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (sub >= 0) {
                    path[len + nl] = '/';
                    walk(sub, path, len + nl + 1);
                    close(sub);
                }
            } else if (!phrase || (S_ISREG(st.st_mode) && contains(fd, d->name))) {
                fputs(path, stdout);
                fputc('\n', stdout);
            }
        }
    }
}
int main(int argc, char **argv)
{
    static char path[8192];
    if (argc > 2) { phrase = argv[2]; plen = strlen(phrase); block = malloc(BLOCK); }
    const int fd = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    snprintf(path, sizeof path, "%s/", argv[1]);
    walk(fd, path, strlen(path));
    return 0;
}
C

CC=${CC:-cc}
$CC -O2 -o "$WORK/walk" "$WORK/walk.c"
if [[ ! -f "$TREE/.complete" ]]; then
  echo "search.sh: generating $TREE" >&2
  rm -rf "$TREE"
  $CC -O2 -o "$WORK/gen" "$WORK/gen.c"
  "$WORK/gen" "$TREE"
  touch "$TREE/.complete"
fi

FD=$(command -v fdfind || command -v fd || true)
RG=$(command -v rg || true)

declare -A CMDS
names=(walk varnelle find)
CMDS[walk]="$WORK/walk $TREE"
CMDS[varnelle]="$CLI find --name * --location $TREE"
CMDS[find]="find $TREE -type f -printf %p\\n"
if [[ -n "$FD" ]]; then names+=(fd); CMDS[fd]="$FD -u -t f . $TREE"; fi
content=(scan varnelle_content varnelle_nocase grep)
CMDS[scan]="$WORK/walk $TREE $PHRASE"
CMDS[varnelle_content]="$CLI find --name * --location $TREE --content $PHRASE --case-sensitive"
CMDS[varnelle_nocase]="$CLI find --name * --location $TREE --content $PHRASE"
CMDS[grep]="grep -rlF $PHRASE $TREE"
if [[ -n "$RG" ]]; then content+=(rg); CMDS[rg]="$RG -l -uuu -F $PHRASE $TREE"; fi

# Same answers first, or the timings mean nothing.
"$WORK/walk" "$TREE" | sort > "$WORK/expect.names"
$CLI find --name '*' --location "$TREE" | sort > "$WORK/got.names"
cmp -s "$WORK/expect.names" "$WORK/got.names" || { echo "search.sh: name results differ" >&2; exit 1; }
"$WORK/walk" "$TREE" "$PHRASE" | sort > "$WORK/expect.content"
$CLI find --name '*' --location "$TREE" --content "$PHRASE" --case-sensitive | sort > "$WORK/got.content"
cmp -s "$WORK/expect.content" "$WORK/got.content" || { echo "search.sh: content results differ" >&2; exit 1; }

ms_of() {  # runs the named command once, prints its wall time in ms
  local start end
  set -f
  start=$(date +%s%N)
  ${CMDS[$1]} > /dev/null 2>&1 || true
  end=$(date +%s%N)
  set +f
  echo $(( (end - start) / 1000000 ))
}

declare -A TIMES
for ((r = 0; r < RUNS; r++)); do
  for n in "${names[@]}" "${content[@]}"; do
    TIMES[$n]="${TIMES[$n]:-} $(ms_of "$n")"
  done
done

median() { tr ' ' '\n' <<< "$1" | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
declare -A MED
for n in "${names[@]}" "${content[@]}"; do
  MED[$n]=$(median "${TIMES[$n]}")
  echo "figure search_${n}_ms ${MED[$n]} ms"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "figure search_names_vs_walk $(ratio "${MED[varnelle]}" "${MED[walk]}") ratio"
echo "figure search_content_vs_scan $(ratio "${MED[varnelle_content]}" "${MED[scan]}") ratio"
echo "figure search_content_vs_grep $(ratio "${MED[varnelle_content]}" "${MED[grep]}") ratio"
echo "figure search_tree_MB $(du -sm "$TREE" | cut -f1) MB"
