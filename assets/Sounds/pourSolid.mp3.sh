# pourSolid: powder running out of a jar, a soft dry hiss with a grainy flutter. Looped for the whole
# pour, so it has no fade at either end: its last 0.2 s is folded over its start and the end runs
# straight into the beginning.
sox -n "${WORKFMT[@]}" "$WORK/hiss.wav" synth 1.2 pinknoise sinc 1400-7500 tremolo 31 35 gain -6
sox -n "${WORKFMT[@]}" "$WORK/body.wav" synth 1.2 brownnoise highpass 40 highpass 40 sinc 300-1200 tremolo 7 20 gain -14
mixdown sand.wav hiss.wav body.wav
fold_loop sand.wav loop.wav 1.0 0.2
finish_loop loop.wav
