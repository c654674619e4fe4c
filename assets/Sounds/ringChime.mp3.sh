# ringChime: a ring in its place: two bright bells a fifth apart, the second a moment later, with a
# little shimmer of high partials.
note b1.wav 0.9 sine 1760
note b1h.wav 0.6 sine 5280 vol 0.25
note b2.wav 1.0 sine 2637
note b2h.wav 0.5 sine 7040 vol 0.15
at b2l.wav b2.wav 0.09
at b2hl.wav b2h.wav 0.09
mixdown chime.wav b1.wav b1h.wav b2l.wav b2hl.wav
finish chime.wav tremolo 7 15 pad 0 0.1 reverb 35 50 60
