#!/usr/bin/env bash
# Builds one sound of the resource tree from its recipe and encodes it to MP3.
#
#   make_sound.sh RECIPE OUT.mp3 SOUNDLEVEL [TUNESYNTH]
#
# A recipe is either
#   NAME.mp3.sh     a bash fragment run with tools/sound/lib.sh loaded; it must leave a WAV at "$WAV"
#                   and may set LAME_OPTS (default: mono effect quality)
#   NAME.mp3.score  a music score for tools/tunesynth (needs the TUNESYNTH argument)
# Every sound is then set to its place on one loudness scale by tools/soundlevel (LEVEL_* below).
# Work happens in a private temporary folder; OUT appears only when everything succeeded.
set -euo pipefail

if (($# < 3)); then
  echo "usage: make_sound.sh RECIPE OUT.mp3 SOUNDLEVEL [TUNESYNTH]" >&2
  exit 2
fi
recipe=$1
out=$2
SOUNDLEVEL=$3
TUNESYNTH=${4:-}

# The loudness scale, in LUFS (K-weighted, a mono sound counted on both speakers; see tools/soundlevel).
# Effects and voices are measured by their loudest 400 ms, the way a tap, a tool's stroke or a praise
# word is heard, and all sit at one level, so no kind of sound jumps out of the others. Music is measured
# over its whole loop and sits 4 LU under them: a bed that a voice or a tool is always heard over. -18 rather
# than louder leaves the mixer headroom for music, a looping tool and a voice at once without clipping.
LEVEL_EFFECT=-18
LEVEL_VOICE=-18
LEVEL_MUSIC=-22
LEVEL_CEILING=-1  # dBFS: no sample above it (a short look-ahead limiter holds the odd peak under it)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-sound.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
WAV=$WORK/final.wav
LAME_OPTS="-m m -V 4"
SOUND_KIND=effect  # `speak` makes it a voice, a score music

# shellcheck source=lib.sh
source "$here/lib.sh"

case "$recipe" in
  *.mp3.sh)
    # shellcheck disable=SC1090
    source "$recipe"
    ;;
  *.mp3.score)
    [ -n "$TUNESYNTH" ] || { echo "make_sound: error: $recipe: a score needs the tunesynth program" >&2; exit 2; }
    "$TUNESYNTH" "$recipe" "$WAV" >/dev/null
    # Music: stereo, constant bit rate. lame writes its delay/padding into the Info tag, which gapless
    # decoders (libmpg123, used by SDL_mixer) use to trim; the score's quiet seam covers the others.
    LAME_OPTS="-b 128 -q 2"
    SOUND_KIND=music
    ;;
  *)
    echo "make_sound: error: $recipe: not a sound recipe (NAME.mp3.sh or NAME.mp3.score)" >&2
    exit 2
    ;;
esac

[ -s "$WAV" ] || { echo "make_sound: error: $recipe made no sound (nothing at \$WAV)" >&2; exit 1; }

case "$SOUND_KIND" in
  voice) target=$LEVEL_VOICE by=momentary ;;
  music) target=$LEVEL_MUSIC by=integrated ;;
  *) target=$LEVEL_EFFECT by=momentary ;;
esac
rate=$(soxi -r "$WAV")
channels=$(soxi -c "$WAV")

encode_at() {  # encode_at LUFS: $WAV levelled to LUFS, encoded to $WORK/out.mp3
  if ! sox "$WAV" -t f32 - | "$SOUNDLEVEL" -r "$rate" -c "$channels" --to "$1" --by "$by" --ceiling "$LEVEL_CEILING" \
    >"$WORK/levelled.f32" 2>"$WORK/level.log"; then
    echo "make_sound: error: $recipe: $(sed 's/^soundlevel: error: -: //' "$WORK/level.log")" >&2
    exit 1
  fi
  sox -t f32 -r "$rate" -c "$channels" "$WORK/levelled.f32" -b 16 "$WORK/levelled.wav"
  # shellcheck disable=SC2086
  lame --quiet $LAME_OPTS "$WORK/levelled.wav" "$WORK/out.mp3"
}

heard_level() {  # the level of the encoded file, as a player decodes it
  local reading
  reading=$(sox "$WORK/out.mp3" -t f32 - | "$SOUNDLEVEL" -r "$(soxi -r "$WORK/out.mp3")" -c "$channels")
  if [ "$by" = momentary ]; then echo "${reading%% *}"; else echo "$reading" | cut -d' ' -f2; fi
}

# The encoder drops what it cannot hear (above ~16 kHz, and more at lower bit rates), which takes up to
# 2 LU off a bright hiss; so the encoded file is measured and, when it missed, encoded again with the
# difference made up.
encode_at "$target"
miss=$(calc "$target - $(heard_level)")
if awk "BEGIN { exit !($miss > 0.2 || $miss < -0.2) }"; then
  encode_at "$(calc "$target + $miss")"
fi

mkdir -p "$(dirname "$out")"
mv -f "$WORK/out.mp3" "$out"
