# FNLightSwitch: the lantern's pull cord: a short tug of the cord, then the switch inside snapping over
# with a hollow plastic clunk.
sox -n "${WORKFMT[@]}" "$WORK/tug.wav" synth 0.09 pinknoise sinc 300-2000 fade q 0.02 0.09 0.05 gain -10
note snap.wav 0.015 square 2400 highpass 1200 vol 0.25
note body.wav 0.14 triangle 430-220 vol 0.8 fade q 0.004 0.14 0.1
at snap2.wav snap.wav 0.07
at body2.wav body.wav 0.07
mixdown switch.wav tug.wav snap2.wav body2.wav
finish switch.wav pad 0 0.08 reverb 20 50 30
