# CardSparkle: the card dressed for the party. A falling run of four small bells (E7 C7 A6 E6) over a
# breath of shimmer; about 0.7 s.
n=0
for fr in 2637 2093 1760 1318.5; do
  note "b$n.wav" 0.4 sine "$fr" fade q 0.003 0.4 0.36
  at "d$n.wav" "b$n.wav" "$(calc "$n * 0.07")"
  n=$((n + 1))
done
sox -n "${WORKFMT[@]}" "$WORK/air.wav" synth 0.5 whitenoise sinc 6000-11000 fade q 0.1 0.5 0.3 gain -22
mixdown sparkle.wav d0.wav d1.wav d2.wav d3.wav air.wav
finish sparkle.wav pad 0 0.15 reverb 35 50 60
