# SaltShaker: grains rattling in a shaker, looped while a shaker or the spoon works over the pot: four
# shakes a second, each a short burst of bright high-passed noise with a soft tick at its start; 1 s a loop.
sox -n "${WORKFMT[@]}" "$WORK/grains.wav" synth 0.09 whitenoise gain -6 highpass 3500 fade q 0.005 0.09 0.06 gain -14
note tick.wav 0.01 square 2400 highpass 1200 gain -4
mixdown shake.wav grains.wav tick.wav
at s2.wav shake.wav 0.25
at s3.wav shake.wav 0.5
at s4.wav shake.wav 0.75
note pad.wav 1 sine 20 vol 0
mixdown loop.wav shake.wav s2.wav s3.wav s4.wav pad.wav
finish loop.wav trim 0 1
