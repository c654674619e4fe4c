# PartyPopper: three poppers going off close together: each a sharp low thump with a burst of noise,
# then the paper confetti rustling down for a moment.
sox -n "${WORKFMT[@]}" "$WORK/bang.wav" synth 0.09 brownnoise gain -2 lowpass 1800 fade q 0.002 0.09 0.07
note thump.wav 0.08 sine 110 vol 0.9
mixdown pop.wav bang.wav thump.wav
at pop2.wav pop.wav 0.11
at pop3.wav pop.wav 0.23
sox -n "${WORKFMT[@]}" "$WORK/rustle0.wav" synth 0.8 pinknoise gain -10 highpass 2500 tremolo 19 70 fade q 0.1 0.8 0.4 gain -12
at rustle.wav rustle0.wav 0.25
mixdown popper.wav pop.wav pop2.wav pop3.wav rustle.wav
finish popper.wav
