#!/usr/bin/env bash
# Builds one sound of the resource tree from its recipe and encodes it to MP3.
#
#   make_sound.sh RECIPE OUT.mp3 [TUNESYNTH]
#
# A recipe is either
#   NAME.mp3.sh     a bash fragment run with tools/sound/lib.sh loaded; it must leave a WAV at "$WAV"
#                   and may set LAME_OPTS (default: mono effect quality)
#   NAME.mp3.score  a music score for tools/tunesynth (needs the TUNESYNTH argument)
# Work happens in a private temporary folder; OUT appears only when everything succeeded.
set -euo pipefail

if (($# < 2)); then
  echo "usage: make_sound.sh RECIPE OUT.mp3 [TUNESYNTH]" >&2
  exit 2
fi
recipe=$1
out=$2
TUNESYNTH=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-sound.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
WAV=$WORK/final.wav
LAME_OPTS="-m m -V 4"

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
    ;;
  *)
    echo "make_sound: error: $recipe: not a sound recipe (NAME.mp3.sh or NAME.mp3.score)" >&2
    exit 2
    ;;
esac

[ -s "$WAV" ] || { echo "make_sound: error: $recipe made no sound (nothing at \$WAV)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
# shellcheck disable=SC2086
lame --quiet $LAME_OPTS "$WAV" "$WORK/out.mp3"
mv -f "$WORK/out.mp3" "$out"
