# weldMachine: the welder's arc, looped while it is held: a buzzing hum (100 Hz with harmonics) under a
# crackle of sparks (noise chopped by a fast random-sounding tremolo); 1 s a loop, folded over its start.
note hum.wav 1.3 sawtooth 100 lowpass 900 vol 0.5
sox -n "${WORKFMT[@]}" "$WORK/fizz.wav" synth 1.3 whitenoise gain -6 highpass 2500 tremolo 37 90 tremolo 11 70 gain -4
mixdown arc.wav hum.wav fizz.wav
fold_loop arc.wav loop.wav 1.0 0.2
finish_loop loop.wav
