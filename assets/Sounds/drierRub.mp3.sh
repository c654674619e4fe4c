# drierRub: a small appliance running (the facial steamer, the beard trimmer), looped while it is held.
# A low motor hum with its buzzing overtones under a soft hiss of air or steam; 2 s of steady sound.
note hum.wav 2 sawtooth 118 gain -6 lowpass 900 vol 0.8
note hum2.wav 2 square 236 gain -6 lowpass 1400 vol 0.25
sox -n "${WORKFMT[@]}" "$WORK/air.wav" synth 2 pinknoise gain -6 sinc 900-5000 gain -10
sox "$WORK/hum.wav" "$WORK/hum-flat.wav" fade q 0.01 2 0.01
mixdown motor.wav hum-flat.wav hum2.wav air.wav
finish motor.wav tremolo 30 12
