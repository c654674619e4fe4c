# FlowerDone: a welcome flourish as the petals and confetti fly: a soft whoosh of air under a rising
# run of four bright bell notes (C6 E6 G6 C7) with a little room.
sox -n "${WORKFMT[@]}" "$WORK/whoosh.wav" synth 0.7 pinknoise gain -10 bandpass 1800 1.2 fade q 0.25 0.7 0.35 gain -14
note b1.wav 0.5 sine 1046.5
note b2.wav 0.5 sine 1318.5
note b3.wav 0.5 sine 1568
note b4.wav 0.8 sine 2093
note h4.wav 0.6 sine 6279 vol 0.2
at n2.wav b2.wav 0.09
at n3.wav b3.wav 0.18
at n4.wav b4.wav 0.27
at m4.wav h4.wav 0.27
mixdown flourish.wav whoosh.wav b1.wav n2.wav n3.wav n4.wav m4.wav
finish flourish.wav pad 0 0.2 reverb 35 50 60
