# Coming soon: a soft refusal, two gentle notes falling a fourth (E5 then B4).
note high.wav 0.10 sine 659.3
note low.wav 0.18 sine 493.9
at low-later.wav low.wav 0.09
mixdown refuse.wav high.wav low-later.wav
finish refuse.wav lowpass 3000
