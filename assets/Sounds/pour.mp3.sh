# pour: water running from a jug into a bowl. A rushing band of noise with bubbles (short rising sine
# blips) scattered through it. Looped for the whole pour: the last 0.2 s is folded over the start so the
# end runs straight into the beginning.
sox -n "${WORKFMT[@]}" "$WORK/rush.wav" synth 1.2 pinknoise sinc 450-3200 tremolo 13 30 gain -6
sox -n "${WORKFMT[@]}" "$WORK/low.wav" synth 1.2 brownnoise highpass 40 highpass 40 sinc 90-500 gain -12
bubbles=()
n=0
for bubble in 0.05:620 0.17:840 0.26:700 0.38:980 0.47:760 0.58:900 0.69:660 0.81:1040 0.9:720 1.02:880 1.11:800; do
  t=${bubble%%:*}
  f=${bubble##*:}
  note "b$n.wav" 0.06 sine "$f-$(calc "$f * 1.6")" vol 0.35
  at "bd$n.wav" "b$n.wav" "$t"
  bubbles+=("bd$n.wav")
  n=$((n + 1))
done
mixdown water.wav rush.wav low.wav "${bubbles[@]}"
sox "$WORK/water.wav" "$WORK/water-cut.wav" trim 0 1.2
fold_loop water-cut.wav loop.wav 1.0 0.2
finish_loop loop.wav
