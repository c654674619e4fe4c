# Helpers for sound recipes (assets/**/NAME.mp3.sh), loaded by make_sound.sh before the recipe runs.
# Every name is a file in the recipe's private work folder ($WORK); work files are 32-bit float so that
# mixing never clips. A recipe ends with `finish`, `finish_loop` or `speak`, which write $WAV; make_sound.sh
# then sets every sound to the game's one loudness scale (see LEVEL_* there), so a recipe says nothing
# about how loud it is, only how it sounds. Brown noise is high-passed at 40 Hz before anything else
# ("synth 1 brownnoise highpass 40 highpass 40 sinc ..."): the band-pass alone leaves it a rumble under
# 40 Hz that a phone cannot play but that takes up to 7 dB of the headroom.
#
#   note OUT SECONDS WAVE FREQ [EFFECT...]   one synthesised tone: quick attack, logarithmic ring-out.
#                                            WAVE is a sox synth wave (sine square triangle sawtooth pluck);
#                                            FREQ may glide ("900-300"); extra sox effects go after
#                                            (they get the tone 9 dB under full scale)
#   at OUT IN SECONDS                        IN, starting SECONDS later
#   mixdown OUT IN...                        the sum of the inputs
#   finish IN [EFFECT...]                    IN through EFFECTs, with a short closing fade, into $WAV;
#                                            for a reverb tail, pad first: "pad 0 0.4 reverb 40 50 60"
#   finish_loop IN                           IN as it is into $WAV, for a seamless loop (no fade at the seam)
#   speak "TEXT" [CENTS] [RATE]              an English line in Festival's HTS voice (US female), shifted by CENTS
#                                            (default -200), spoken at RATE times its pace (default 1), trimmed
#                                            and lifted for phone speakers into $WAV
#   fold_loop IN OUT SECONDS OVERLAP         the first SECONDS of IN as a seamless loop: its OVERLAP after SECONDS
#                                            is cross-faded over its start
#   calc EXPR                                arithmetic with decimals ("$(calc "3 * 0.06")")

RATE=44100
# Repeatable: sox seeds its dither from the clock otherwise, and the same recipe would not give the same file.
export SOX_OPTS="-R"
WORKFMT=(-r "$RATE" -c 1 -e floating-point -b 32)

calc() {
  awk "BEGIN { print $* }"
}

note() {
  local out=$1 secs=$2 wave=$3 freq=$4
  shift 4
  # 18 dB of headroom: a dozen full-scale tones can be summed before anything clips. Half of it comes before
  # the recipe's effects, because sox works in fixed point inside a chain: a square wave through a high-pass
  # overshoots to twice its height, and a tone raised by "gain 4" would clip before any later gain.
  sox -n "${WORKFMT[@]}" "$WORK/$out" synth "$secs" "$wave" "$freq" fade l 0.004 "$secs" "$secs" gain -9 "$@" gain -9
}

at() {
  sox "$WORK/$2" "$WORK/$1" pad "$3" 0
}

mixdown() {
  local out=$1
  shift
  local inputs=()
  for f in "$@"; do inputs+=(-v 1 "$WORK/$f"); done
  if (($# == 1)); then
    cp "$WORK/$1" "$WORK/$out"
  else
    sox -m "${inputs[@]}" "${WORKFMT[@]}" "$WORK/$out"
  fi
}

# The recipe's last effects run first, on their own, so that the closing fade knows the true length; the
# file then ends on the exact silence of a short fade and can never end on a click.
finish() {
  local in=$1
  shift
  if (($# > 0)) && [[ $1 =~ ^-?[0-9.]+$ ]]; then
    echo "make_sound: note: finish $in $1: the level is no longer the recipe's to set; every sound is levelled after it" >&2
    shift
  fi
  sox "$WORK/$in" "${WORKFMT[@]}" "$WORK/finishing.wav" "$@"
  sox "$WORK/finishing.wav" "${WORKFMT[@]}" "$WAV" fade q 0.002 -0 0.03
}

finish_loop() {
  sox "$WORK/$1" "${WORKFMT[@]}" "$WAV"
}

# Speech: Festival with the CMU US SLT HTS voice, the clearest English voice Debian ships. Of the voices,
# shifts and effects tried, a pitch two semitones under the voice's own was the one at which an
# off-the-shelf recogniser (pocketsphinx, tests/assets) heard every praise line; higher, brighter
# settings lost "wow" to "well" and "awesome" to "ten". Effects stay light for the same reason: a
# gentle presence lift and a small room, no strong high-pass.
SPEECH_VOICE=${SPEECH_VOICE:-voice_cmu_us_slt_arctic_hts}
speak() {
  local text=$1 cents=${2:--200} rate=${3:-1}
  printf '%s\n' "$text" >"$WORK/line.txt"
  # -r is the HTS engine's speaking-rate factor (above 1 is faster, so the reciprocal of RATE).
  text2wave -eval "($SPEECH_VOICE)" \
    -eval "(set! hts_engine_params (cons (list \"-r\" $(calc "1 / $rate")) hts_engine_params))" \
    -o "$WORK/voice.wav" "$WORK/line.txt"
  local shift=()
  [ "$cents" = 0 ] || shift=(pitch "$cents")
  sox "$WORK/voice.wav" "${WORKFMT[@]}" "$WORK/voiced.wav" gain -9 \
    silence 1 0.002 0.05% reverse silence 1 0.002 0.05% reverse \
    "${shift[@]}" highpass 80 equalizer 2800 1.0q 2 pad 0.02 0.12 reverb 8 50 20
  finish voiced.wav
  SOUND_KIND=voice
  LAME_OPTS="-m m -V 2"  # speech keeps its consonants better a step up from the effects' quality
}

fold_loop() {  # fold_loop IN OUT SECONDS OVERLAP
  local in=$1 out=$2 len=$3 x=$4
  sox "$WORK/$in" "$WORK/loop-head.wav" trim 0 "$x" fade q "$x"
  sox "$WORK/$in" "$WORK/loop-tail.wav" trim "$len" "$x" fade q 0 "$x" "$x"
  sox "$WORK/$in" "$WORK/loop-body.wav" trim "$x" "$(calc "$len - $x")"
  sox -m -v 1 "$WORK/loop-head.wav" -v 1 "$WORK/loop-tail.wav" "$WORK/loop-joint.wav"
  sox "$WORK/loop-joint.wav" "$WORK/loop-body.wav" "$WORK/$out"
}
