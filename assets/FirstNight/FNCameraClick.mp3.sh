# FNCameraClick: the cousin's camera: the shutter's clack (a small click over the mirror's dull thump
# and the slap of the shutter curtain) and the whine of the flash charging again as he walks off.
note c1.wav 0.012 square 3200 highpass 1500 vol 0.3
note thump.wav 0.09 sine 210-120 vol 0.9 fade q 0.005 0.09 0.06
sox -n "${WORKFMT[@]}" "$WORK/slap.wav" synth 0.07 pinknoise sinc 500-4000 fade q 0.005 0.07 0.05 gain -8
at slapd.wav slap.wav 0.05
note whine.wav 0.5 sine 2200-4800 vol 0.3 fade q 0.08 0.5 0.2
at whined.wav whine.wav 0.14
mixdown shot.wav c1.wav thump.wav slapd.wav whined.wav
finish shot.wav pad 0 0.05
