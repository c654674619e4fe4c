# Twizzer: tweezers snapping shut, looped while they are held: a pair of small bright metal clicks every
# half second, each with a short ring; 1 s a loop.
note click.wav 0.012 square 3200 gain -6 highpass 1500 gain -6
note ring.wav 0.2 sine 5200 vol 0.6
mixdown snap.wav click.wav ring.wav
at s2.wav snap.wav 0.09
at s3.wav snap.wav 0.5
at s4.wav snap.wav 0.59
note pad.wav 1 sine 20 vol 0
mixdown loop.wav snap.wav s2.wav s3.wav s4.wav pad.wav
finish loop.wav trim 0 1
