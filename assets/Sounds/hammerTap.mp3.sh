# hammerTap: a small jeweller's hammer on gold: a dull knock with a short bright metallic ring over it.
note knock.wav 0.05 sine 180-90 vol 0.6
sox -n "${WORKFMT[@]}" "$WORK/hit.wav" synth 0.02 whitenoise lowpass 3000 fade q 0.001 0.02 0.015 gain -10
note ring1.wav 0.35 sine 2960 vol 0.5 fade q 0.001 0.35 0.33
note ring2.wav 0.25 sine 4410 vol 0.25 fade q 0.001 0.25 0.24
mixdown tap.wav knock.wav hit.wav ring1.wav ring2.wav
finish tap.wav pad 0 0.05
