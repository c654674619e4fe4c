# Mask Spread: a soft brush laying thick paste on skin. A short wet smear (pink noise in the low mids that
# swells and fades, wobbling like bristles dragged through paste) with a small sticky click as the brush
# lifts; about 0.8 s, just under the 1 s guard of the tools that play it while they move.
sox -n "${WORKFMT[@]}" "$WORK/smear.wav" synth 0.8 pinknoise sinc 180-1300 tremolo 7 40 fade q 0.18 0.8 0.45 gain -3
sox -n "${WORKFMT[@]}" "$WORK/wet.wav" synth 0.8 brownnoise highpass 40 highpass 40 sinc 90-420 tremolo 17 60 fade q 0.1 0.8 0.5 gain -8
note click.wav 0.05 sine 900-400 lowpass 2000 vol 0.5
at click-late.wav click.wav 0.62
mixdown spread.wav smear.wav wet.wav click-late.wav
finish spread.wav lowpass 5000
