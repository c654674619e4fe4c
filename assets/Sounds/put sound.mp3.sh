# put sound: a wooden spoon set into a brass bowl. A dull knock of wood with the bowl's bright ring
# (three inharmonic partials, the high ones dying first).
note knock.wav 0.06 triangle 210-120 lowpass 900
note p1.wav 0.7 sine 1185
note p2.wav 0.45 sine 2960 vol 0.55
note p3.wav 0.25 sine 4410 vol 0.3
mixdown clink.wav knock.wav p1.wav p2.wav p3.wav
finish clink.wav pad 0 0.1 reverb 25 50 40
