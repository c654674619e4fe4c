# CardPaper: a fresh card slid onto the desk. A short breath of paper noise that brightens as it goes,
# with a soft tap where the card lands; about 0.35 s.
sox -n "${WORKFMT[@]}" "$WORK/slide.wav" synth 0.26 pinknoise sinc 1200-7000 fade q 0.05 0.26 0.14 gain -8
sox -n "${WORKFMT[@]}" "$WORK/land.wav" synth 0.08 brownnoise sinc 150-900 fade q 0.005 0.08 0.06 gain -4
at land-late.wav land.wav 0.22
mixdown card.wav slide.wav land-late.wav
finish card.wav pad 0 0.1 reverb 15 50 40
