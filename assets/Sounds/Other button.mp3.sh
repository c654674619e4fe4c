# Other button: a brighter two-tone blip, up a fifth (A5 then E6).
note low.wav 0.09 triangle 880 gain 9 overdrive 4
note high.wav 0.14 triangle 1318.5 gain 9 overdrive 4
at high-later.wav high.wav 0.07
mixdown blip.wav low.wav high-later.wav
finish blip.wav lowpass 6000
