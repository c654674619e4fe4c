# gasOn: the stove lights: the knob's click, the igniter's tick, then the soft whoosh of the flame.
note click.wav 0.015 square 1800 highpass 900
note tick.wav 0.01 square 4200 highpass 2500 vol 0.6
at tick2.wav tick.wav 0.08
sox -n "${WORKFMT[@]}" "$WORK/whoosh0.wav" synth 0.6 pinknoise sinc 200-1800 fade q 0.12 0.6 0.4 gain -9
at whoosh.wav whoosh0.wav 0.12
mixdown light.wav click.wav tick2.wav whoosh.wav
finish light.wav
