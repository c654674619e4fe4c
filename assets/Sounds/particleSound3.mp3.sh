# particleSound3: one glassy bell (G6) with inharmonic partials, and a quiet echo a sixth above.
note p1.wav 0.7 sine 1568
note p2.wav 0.6 sine 4327.7 vol 0.4
note p3.wav 0.35 sine 8467 vol 0.15
note echo.wav 0.5 sine 2637 vol 0.35
at echo-later.wav echo.wav 0.12
mixdown bell.wav p1.wav p2.wav p3.wav echo-later.wav
finish bell.wav tremolo 9 20 pad 0 0.15 reverb 30 50 50
