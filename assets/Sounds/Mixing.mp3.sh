# Mixing: one stir of a wooden spoon through thick paste in a brass bowl. A wet, swelling scrape (brown
# noise in the low mids, fluttering like paste dragged over metal) with a faint ring where the spoon
# brushes the bowl; about 0.6 s, so the 0.65 s guard lets the strokes follow one another.
sox -n "${WORKFMT[@]}" "$WORK/scrape.wav" synth 0.6 brownnoise highpass 40 highpass 40 sinc 280-1600 tremolo 11 45 fade q 0.2 0.6 0.32 gain -4
sox -n "${WORKFMT[@]}" "$WORK/squelch.wav" synth 0.6 pinknoise sinc 120-520 tremolo 23 70 fade q 0.05 0.6 0.4 gain -10
note ring.wav 0.45 sine 1730 vol 0.25
note ring2.wav 0.35 sine 2890 vol 0.12
at ring-late.wav ring.wav 0.08
at ring2-late.wav ring2.wav 0.08
mixdown stir.wav scrape.wav squelch.wav ring-late.wav ring2-late.wav
finish stir.wav lowpass 6000
