# VidaiCarPush: the car rolled a little way by hand: the tyres' grind on the road and a soft spring creak
# of the body as it starts to move.
sox -n "${WORKFMT[@]}" "$WORK/roll.wav" synth 1.3 brownnoise highpass 40 highpass 40 sinc 90-700 tremolo 9 35 fade q 0.15 1.3 0.5 gain -8
note creak.wav 0.22 triangle 380-300 tremolo 30 60 vol 0.4
at creak2.wav creak.wav 0.05
mixdown push.wav roll.wav creak2.wav
finish push.wav
