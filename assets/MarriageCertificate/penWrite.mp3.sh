# penWrite: a nib scratching across paper while the pen signs. A few short bursts of bright, narrow
# noise with a fast flutter (the nib's strokes), over a faint paper hiss; about 0.3 s, so the 0.35 s
# guard lets it follow itself while the pen moves.
sox -n "${WORKFMT[@]}" "$WORK/s1.wav" synth 0.09 whitenoise sinc 2500-7500 tremolo 60 60 fade q 0.01 0.09 0.05 gain -8
sox -n "${WORKFMT[@]}" "$WORK/s2.wav" synth 0.07 whitenoise sinc 3000-8000 tremolo 75 60 fade q 0.01 0.07 0.04 gain -9
sox -n "${WORKFMT[@]}" "$WORK/hiss.wav" synth 0.3 pinknoise sinc 1500-5000 fade q 0.05 0.3 0.12 gain -20
at s2-late.wav s2.wav 0.11
at s1-late.wav s1.wav 0.2
mixdown scratch.wav s1.wav s2-late.wav s1-late.wav hiss.wav
finish scratch.wav
