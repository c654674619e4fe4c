# pourSolid: powder running out of a jar, a soft dry hiss with a grainy flutter. Looped for the whole
# pour, so it has no fade at either end: its last 0.2 s is folded over its start and the end runs
# straight into the beginning.
fold_loop() {  # fold_loop IN OUT SECONDS OVERLAP
  local in=$1 out=$2 len=$3 x=$4
  sox "$WORK/$in" "$WORK/loop-head.wav" trim 0 "$x" fade q "$x"
  sox "$WORK/$in" "$WORK/loop-tail.wav" trim "$len" "$x" fade q 0 "$x" "$x"
  sox "$WORK/$in" "$WORK/loop-body.wav" trim "$x" "$(calc "$len - $x")"
  sox -m -v 1 "$WORK/loop-head.wav" -v 1 "$WORK/loop-tail.wav" "$WORK/loop-joint.wav"
  sox "$WORK/loop-joint.wav" "$WORK/loop-body.wav" "$WORK/$out"
}
sox -n "${WORKFMT[@]}" "$WORK/hiss.wav" synth 1.2 pinknoise sinc 1400-7500 tremolo 31 35 gain -6
sox -n "${WORKFMT[@]}" "$WORK/body.wav" synth 1.2 brownnoise sinc 300-1200 tremolo 7 20 gain -14
mixdown sand.wav hiss.wav body.wav
fold_loop sand.wav loop.wav 1.0 0.2
sox "$WORK/loop.wav" -r "$RATE" -c 1 -b 16 "$WAV" gain -n -6
