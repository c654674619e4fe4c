# catchupPouring: a thick sauce leaving a bottle: slow low glugs (short falling sine drops with a soft
# thump) over a thin wet band of noise; looped while a bottle pours, 1.2 s a loop.
sox -n "${WORKFMT[@]}" "$WORK/wet.wav" synth 1.4 pinknoise sinc 300-1800 tremolo 6 40 gain -14
glugs=()
n=0
for glug in 0.04:260 0.31:220 0.55:300 0.83:240 1.08:280; do
  t=${glug%%:*}
  f=${glug##*:}
  note "g$n.wav" 0.14 sine "$f-$(calc "$f * 0.55")" vol 0.8
  note "t$n.wav" 0.05 sine 90-60 vol 0.5
  mixdown "gt$n.wav" "g$n.wav" "t$n.wav"
  at "gd$n.wav" "gt$n.wav" "$t"
  glugs+=("gd$n.wav")
  n=$((n + 1))
done
mixdown sauce.wav wet.wav "${glugs[@]}"
sox "$WORK/sauce.wav" "$WORK/sauce-cut.wav" trim 0 1.4
fold_loop sauce-cut.wav loop.wav 1.2 0.2
finish_loop loop.wav
