# FNMilkSip: the groom drinking the glass of milk: three soft gulps, each a low throaty swallow with a
# little liquid bubble, over the two seconds the glass empties.
parts=()
n=0
for t in 0.1 0.75 1.4; do
  note "g$n.wav" 0.16 sine 260-140 vol 0.8 fade q 0.02 0.16 0.08
  sox -n "${WORKFMT[@]}" "$WORK/w$n.wav" synth 0.14 pinknoise sinc 300-1400 fade q 0.02 0.14 0.08 gain -14
  note "b$n.wav" 0.05 sine 700-1100 vol 0.3
  at "gd$n.wav" "g$n.wav" "$t"
  at "wd$n.wav" "w$n.wav" "$t"
  at "bd$n.wav" "b$n.wav" "$(calc "$t + 0.12")"
  parts+=("gd$n.wav" "wd$n.wav" "bd$n.wav")
  n=$((n + 1))
done
mixdown sip.wav "${parts[@]}"
finish sip.wav pad 0 0.1
