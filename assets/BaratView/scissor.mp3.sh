# scissor: the ribbon's snip: the blades' scrape closing (a short falling band of bright noise), the crisp
# click of their meeting and a faint metal ring after it.
sox -n "${WORKFMT[@]}" "$WORK/scrape.wav" synth 0.14 whitenoise gain -8 highpass 2800 lowpass 9000 fade q 0.01 0.14 0.05 gain -10
note click.wav 0.015 square 2600 highpass 1400 gain -5
note ring.wav 0.25 sine 4700 vol 0.35
at click2.wav click.wav 0.13
at ring2.wav ring.wav 0.13
mixdown snip.wav scrape.wav click2.wav ring2.wav
finish snip.wav fade q 0 0.42 0.15
