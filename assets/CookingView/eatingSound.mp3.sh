# eatingSound: a happy mouthful: three soft chewing crunches (short low-passed noise bursts, each a little
# quieter) and a pleased "mm" hum rising at the end, 1 s.
sox -n "${WORKFMT[@]}" "$WORK/c1.wav" synth 0.09 brownnoise highpass 40 highpass 40 sinc 200-1800 fade q 0.005 0.09 0.06 gain -4
sox "$WORK/c1.wav" "$WORK/c2.wav" gain -2
sox "$WORK/c1.wav" "$WORK/c3.wav" gain -4
at c2d.wav c2.wav 0.22
at c3d.wav c3.wav 0.44
note hum.wav 0.35 sine 210-260 vol 0.6
at humd.wav hum.wav 0.62
mixdown eat.wav c1.wav c2d.wav c3d.wav humd.wav
finish eat.wav
