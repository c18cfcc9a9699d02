#!/usr/bin/env bash
# Writes the seed corpus of musictag_fuzz into tests/fixtures/fuzz/musictag: short silent files with
# Unicode tags made by ffmpeg, each behind the one byte that picks the format (0 MP3, 1 FLAC,
# 2 Ogg Vorbis, 3 Opus, 4 MP4), plus a cut-off ID3v2 tag and one that claims a huge size.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures/fuzz/musictag"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
tags=(-metadata "artist=Дельфин" -metadata title=Zima -metadata "album=Ágætis" -metadata track=3/12
      -metadata date=1999 -metadata genre=Rock -metadata comment=c)
silence() { ffmpeg -v error -y -f lavfi -i "anullsrc=r=$1:cl=mono" -t 0.05 "${tags[@]}" -fflags +bitexact "${@:2}"; }
silence 8000 -c:a libmp3lame -b:a 8k -id3v2_version 3 -write_xing 0 "$tmp/v23.mp3"
silence 8000 -c:a libmp3lame -b:a 8k -id3v2_version 4 -write_xing 0 "$tmp/v24.mp3"
silence 8000 -c:a flac "$tmp/a.flac"
silence 8000 -c:a libvorbis "$tmp/a.ogg"
silence 48000 -c:a libopus -b:a 6k "$tmp/a.opus"
silence 8000 -c:a aac -b:a 8k "$tmp/a.m4a"
seed() { { printf "\\x$(printf %02x "$1")"; cat "$2"; } > "$out/$3"; }
seed 0 "$tmp/v23.mp3" v23_mp3.seed
seed 0 "$tmp/v24.mp3" v24_mp3.seed
seed 1 "$tmp/a.flac" a_flac.seed
seed 2 "$tmp/a.ogg" a_ogg.seed
seed 3 "$tmp/a.opus" a_opus.seed
seed 4 "$tmp/a.m4a" a_m4a.seed
{ printf '\x00'; head -c 40 "$tmp/v24.mp3"; } > "$out/cut_mp3.seed"
printf '\x00ID3\x04\x00\x00\x7f\x7f\x7f\x7fTIT2\x7f\x7f\x7f\x7f\x00\x00\x03abc' > "$out/huge_id3.seed"
