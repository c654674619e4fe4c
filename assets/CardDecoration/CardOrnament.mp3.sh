# CardOrnament: an ornament pressed onto the card. A soft felt thump under a small gold chime (A6 and a
# fifth above, quickly fading); about 0.5 s.
sox -n "${WORKFMT[@]}" "$WORK/press.wav" synth 0.09 brownnoise sinc 120-700 fade q 0.004 0.09 0.07 gain -3
note c1.wav 0.45 sine 1760 fade q 0.005 0.45 0.4
note c2.wav 0.35 sine 2637 vol 0.5 fade q 0.005 0.35 0.3
mixdown chime.wav c1.wav c2.wav
at chime-late.wav chime.wav 0.03
mixdown ornament.wav press.wav chime-late.wav
finish ornament.wav pad 0 0.1 reverb 25 50 50
