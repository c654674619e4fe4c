# towel rub: a soft towel wiped twice across skin. Two strokes of breathy cloth noise (white noise in the
# upper mids, gently fluttering) the second a little shorter and brighter; about 0.7 s, so the 0.75 s
# guard lets the rubbing follow itself without overlap.
sox -n "${WORKFMT[@]}" "$WORK/stroke1.wav" synth 0.34 whitenoise sinc 700-4200 tremolo 19 35 fade q 0.09 0.34 0.2 gain -6
sox -n "${WORKFMT[@]}" "$WORK/stroke2.wav" synth 0.28 whitenoise sinc 900-5200 tremolo 23 35 fade q 0.07 0.28 0.16 gain -7
sox -n "${WORKFMT[@]}" "$WORK/body.wav" synth 0.7 pinknoise sinc 200-900 fade q 0.15 0.7 0.4 gain -14
at stroke2-late.wav stroke2.wav 0.38
mixdown rub.wav stroke1.wav stroke2-late.wav body.wav
finish rub.wav lowpass 7000
