# panSizzle: wet food meeting hot oil: a burst of bright crackling noise that settles into a hiss, with
# scattered pops, 1.6 s.
sox -n "${WORKFMT[@]}" "$WORK/hiss.wav" synth 1.6 whitenoise highpass 2500 lowpass 9000 fade q 0.02 1.6 0.9 gain -8
pops=()
n=0
for p in 0.03 0.11 0.18 0.29 0.37 0.52 0.66 0.81 0.97 1.18; do
  note "p$n.wav" 0.015 square 1800 highpass 900 gain -6
  at "pd$n.wav" "p$n.wav" "$p"
  pops+=("pd$n.wav")
  n=$((n + 1))
done
mixdown sizzle.wav hiss.wav "${pops[@]}"
finish sizzle.wav
