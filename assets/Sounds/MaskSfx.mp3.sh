# MaskSfx: a short wet dab of a fan brush in thick clay, about 0.35 s so the 0.42 s guard keeps it apart:
# a squelchy low smear with a tiny sticky pop at the end.
sox -n "${WORKFMT[@]}" "$WORK/dab.wav" synth 0.35 brownnoise gain -6 highpass 40 highpass 40 sinc 120-900 tremolo 21 60 fade q 0.06 0.35 0.2 gain -4
note pop.wav 0.04 sine 700-300 lowpass 1800 vol 0.6
at pop-late.wav pop.wav 0.27
mixdown squelch.wav dab.wav pop-late.wav
finish squelch.wav
