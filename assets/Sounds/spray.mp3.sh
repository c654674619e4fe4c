# spray: a pump bottle misting rose water, looped while it is held: two short airy "psst" bursts a second
# (bright hiss swelling in quickly and cut off by the trigger).
sox -n "${WORKFMT[@]}" "$WORK/psst.wav" synth 0.28 whitenoise gain -6 sinc 3000-11000 fade q 0.03 0.28 0.1 gain -3
note pad.wav 1 sine 20 vol 0
at p2.wav psst.wav 0.5
mixdown loop.wav psst.wav p2.wav pad.wav
finish loop.wav trim 0 1
