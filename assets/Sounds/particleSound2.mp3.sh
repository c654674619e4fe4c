# particleSound2: a falling shimmer, C7 A6 F6 D6, each with a soft octave above.
n=0
for f in 2093 1760 1397 1174.7; do
  note "s$n.wav" 0.45 sine "$f"
  note "o$n.wav" 0.25 sine "$(calc "$f * 2")" vol 0.25
  mixdown "t$n.wav" "s$n.wav" "o$n.wav"
  at "d$n.wav" "t$n.wav" "$(calc "$n * 0.07")"
  n=$((n + 1))
done
mixdown shimmer.wav d0.wav d1.wav d2.wav d3.wav
finish shimmer.wav pad 0 0.2 reverb 35 50 60
