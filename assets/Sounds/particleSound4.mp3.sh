# particleSound4: a twinkle: a quick upward glide, then three tiny high pings (E7 G7 E7).
note glide.wav 0.28 sine 1200-3200 vol 0.6
note a.wav 0.25 sine 2637
note b.wav 0.25 sine 3136
note c.wav 0.3 sine 2637 vol 0.7
at a-later.wav a.wav 0.2
at b-later.wav b.wav 0.3
at c-later.wav c.wav 0.4
mixdown twinkle.wav glide.wav a-later.wav b-later.wav c-later.wav
finish twinkle.wav pad 0 0.15 reverb 30 50 50
