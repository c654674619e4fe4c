# boiling: tea bubbling in the pot, looped from the tea leaves until the gas goes off: a low simmer of
# brown noise with bubbles popping (short falling sine blips) through it; 2 s a loop, folded over its start.
sox -n "${WORKFMT[@]}" "$WORK/simmer.wav" synth 2.3 brownnoise highpass 40 highpass 40 sinc 60-700 tremolo 3 40 gain -10
pops=()
n=0
for pop in 0.07:520 0.21:380 0.33:610 0.52:450 0.66:700 0.8:400 0.97:560 1.1:480 1.26:640 1.41:420 1.55:590 1.72:500 1.88:660 2.02:440; do
  t=${pop%%:*}
  f=${pop##*:}
  note "p$n.wav" 0.05 sine "$f-$(calc "$f * 0.6")" vol 0.5
  at "pd$n.wav" "p$n.wav" "$t"
  pops+=("pd$n.wav")
  n=$((n + 1))
done
mixdown pot.wav simmer.wav "${pops[@]}"
fold_loop pot.wav loop.wav 2.0 0.3
finish_loop loop.wav
