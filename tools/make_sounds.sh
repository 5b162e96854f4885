#!/usr/bin/env bash
# Makes the game's sound clips in assets/sounds/: two synthesised effects that the program plays
# from its own folder (Down.wav, bam.wav) and nine short spoken or breathed clips built into it.
#
# Usage:
#   tools/make_sounds.sh [OUTDIR]   write the clips (default: assets/sounds beside this folder)
#   tools/make_sounds.sh --check [OUTDIR]
#                                   only check the clips already there
#
# Needs espeak-ng and sox (tools/sound-packages.txt). Every clip ends up as PCM wave, mono,
# 8-bit unsigned, 22,050 samples per second, trimmed of silence and under 1.5 seconds.
# The output is the same on every run (sox -R), so regenerating leaves git clean.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check_only=0
if [[ "${1:-}" == "--check" ]]; then
  check_only=1
  shift
fi
out="${1:-$here/assets/sounds}"

rate=22050
max_seconds=1.45
# Quieter than this (RMS, full scale = 1) counts as silent.
min_rms=0.02

clips=(Down.wav bam.wav zub0.wav zub1.wav haha.wav hs0.wav hs1.wav nmv.wav sigh.wav bonusword.wav tie.wav)

need() {
  command -v "$1" >/dev/null || {
    echo "make_sounds: $1 is missing; install the packages in tools/sound-packages.txt" >&2
    exit 1
  }
}

# The final format, applied to every clip: 8-bit unsigned mono at 22,050 Hz, peak at -1 dB.
final_format=(-r "$rate" -c 1 -b 8 -e unsigned-integer)

# Turns a raw recording into a finished clip: silence cut at both ends, normalised, a short
# fade at the end so it never stops on a click. A clip that is still too long is an error rather
# than cut mid-word: speak it faster.
finish() {
  local raw="$1" target="$2" trimmed="$1.trimmed.wav" seconds
  sox -R "$raw" "$trimmed" silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse
  seconds="$(soxi -D "$trimmed")"
  awk -v d="$seconds" -v m="$max_seconds" 'BEGIN { exit !(d <= m) }' ||
    { echo "make_sounds: $(basename "$target") lasts $seconds s, over $max_seconds s" >&2; return 1; }
  sox -R "$trimmed" "${final_format[@]}" "$target" norm -1 fade q 0.002 "$seconds" 0.03
}

# say NAME VOICE SPEED PITCH TEXT: a spoken clip.
say() {
  local name="$1" voice="$2" speed="$3" pitch="$4" text="$5"
  espeak-ng -v "$voice" -s "$speed" -p "$pitch" -w "$work/$name.raw.wav" "$text"
  finish "$work/$name.raw.wav" "$out/$name.wav"
}

make_all() {
  need sox
  need espeak-ng
  mkdir -p "$out"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT

  # A tile of a found word blanks: a short falling blip.
  sox -R -n "${final_format[@]}" "$out/Down.wav" \
    synth 0.12 sine 1100-350 fade q 0.004 0.12 0.06 norm -3
  # A letter drops onto the board: a low thud with a little rumble.
  sox -R -n "${final_format[@]}" "$out/bam.wav" \
    synth 0.25 sine 150-40 synth 0.25 brownnoise mix fade q 0.003 0.25 0.2 norm -1

  say zub0 en-us+m3 150 35 "Zub!"
  say zub1 en-us+f3 175 70 "Zub zub!"
  say haha en-us+m1 190 75 "Ha ha ha ha!"
  say hs0 en-us+m3 170 50 "High score!"
  say hs1 en-us+f2 175 60 "New high score!"
  say nmv en-us 175 45 "No more vowels."
  say bonusword en-us+f3 175 65 "Bonus word!"
  say tie en-us+m2 170 50 "It's a tie!"

  # A sigh: a slow whispered "haah", shortened to a single breath.
  espeak-ng -v en-us+whisper -s 70 -p 25 -w "$work/sigh.raw.wav" "[[h'A::]]"
  finish "$work/sigh.raw.wav" "$out/sigh.wav"
}

# Checks one clip's format, length and loudness; prints a line and fails on the first fault.
check_clip() {
  local file="$1" name
  name="$(basename "$file")"
  [[ -f "$file" ]] || { echo "$name: missing" >&2; return 1; }
  local r c b e d rms
  r="$(soxi -r "$file")"
  c="$(soxi -c "$file")"
  b="$(soxi -b "$file")"
  e="$(soxi -e "$file")"
  d="$(soxi -D "$file")"
  rms="$(sox "$file" -n stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')"
  printf '%-14s %5s Hz  %s ch  %s bit  %-23s %6.3f s  RMS %s\n' "$name" "$r" "$c" "$b" "$e" "$d" "$rms"
  [[ "$r" == "$rate" && "$c" == 1 && "$b" == 8 && "$e" == "Unsigned Integer PCM" ]] ||
    { echo "$name: wrong format" >&2; return 1; }
  awk -v d="$d" 'BEGIN { exit !(d > 0.05 && d < 1.5) }' || { echo "$name: wrong length" >&2; return 1; }
  awk -v v="$rms" -v m="$min_rms" 'BEGIN { exit !(v >= m) }' || { echo "$name: silent" >&2; return 1; }
}

check_all() {
  need sox
  local f
  for f in "${clips[@]}"; do check_clip "$out/$f"; done
}

if ((check_only == 0)); then make_all; fi
check_all
