# FNCurtains: the two velvet curtains drawn shut: the rings sliding along the rail (a light metallic
# rattle) over the heavy swish of the cloth, for the second they take to close.
sox -n "${WORKFMT[@]}" "$WORK/swish.wav" synth 1.1 pinknoise sinc 250-2600 tremolo 4 40 fade q 0.15 1.1 0.4 gain -8
parts=(swish.wav)
n=0
for t in 0.05 0.16 0.3 0.41 0.55 0.66 0.8; do
  note "r$n.wav" 0.05 sine 3300 vol 0.15 fade q 0.001 0.05 0.045
  at "rd$n.wav" "r$n.wav" "$t"
  parts+=("rd$n.wav")
  n=$((n + 1))
done
mixdown curtains.wav "${parts[@]}"
finish curtains.wav
