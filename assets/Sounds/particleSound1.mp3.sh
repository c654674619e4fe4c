# particleSound1: a rising sparkle, E6 G6 B6 E7 struck one after another, ringing into a small room.
n=0
for f in 1318.5 1568 1975.5 2637; do
  note "s$n.wav" 0.5 sine "$f"
  at "d$n.wav" "s$n.wav" "$(calc "$n * 0.06")"
  n=$((n + 1))
done
mixdown sparkle.wav d0.wav d1.wav d2.wav d3.wav
finish sparkle.wav pad 0 0.2 reverb 40 50 60
