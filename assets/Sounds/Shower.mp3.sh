# Shower: water running from a hand shower onto skin, played in a loop while the shower is held. A steady
# band of rushing noise with a faint splashy flutter on top; 2 s, level all the way so the loop seam is quiet.
sox -n "${WORKFMT[@]}" "$WORK/rush.wav" synth 2 pinknoise gain -6 sinc 400-6000 gain -4
sox -n "${WORKFMT[@]}" "$WORK/splash.wav" synth 2 whitenoise gain -6 sinc 2500-9000 tremolo 13 45 gain -14
sox -n "${WORKFMT[@]}" "$WORK/low.wav" synth 2 brownnoise gain -6 highpass 40 highpass 40 sinc 80-400 gain -12
mixdown water.wav rush.wav splash.wav low.wav
finish water.wav
