# VidaiCarEngine: the wedding car's engine as it drives in or away: a low purr that rises a little as it
# pulls, with the tyres hissing on the road under it, fading away at the end.
note purr.wav 2.6 sawtooth 48-62 lowpass 220 tremolo 22 40
note purr2.wav 2.6 square 96-124 lowpass 300 vol 0.35
sox -n "${WORKFMT[@]}" "$WORK/road.wav" synth 2.6 brownnoise highpass 40 highpass 40 sinc 150-900 fade q 0.4 2.6 1.2 gain -14
mixdown engine.wav purr.wav purr2.wav road.wav
finish engine.wav fade q 0.25 2.6 1.0
