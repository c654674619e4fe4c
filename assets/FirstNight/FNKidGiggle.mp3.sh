# FNKidGiggle: the nephew running off: a quick run of high bouncing "hee" notes, like a child's giggle,
# over the patter of small bare feet.
parts=()
n=0
for step in 0.00:820 0.11:900 0.21:860 0.30:960 0.40:900 0.49:1010; do
  t=${step%%:*}
  f=${step##*:}
  note "h$n.wav" 0.08 triangle "$f-$(calc "$f * 0.82")" tremolo 28 60 vol 0.6
  at "hd$n.wav" "h$n.wav" "$t"
  parts+=("hd$n.wav")
  n=$((n + 1))
done
for t in 0.05 0.2 0.35 0.5 0.65; do
  sox -n "${WORKFMT[@]}" "$WORK/p$n.wav" synth 0.03 brownnoise highpass 40 sinc 120-900 fade q 0.003 0.03 0.02 gain -6
  at "pd$n.wav" "p$n.wav" "$t"
  parts+=("pd$n.wav")
  n=$((n + 1))
done
mixdown giggle.wav "${parts[@]}"
finish giggle.wav pad 0 0.1 reverb 20 50 40
