# Level_Complete_Done: a short happy fanfare. Three quick rising notes (C5 E5 G5), then a bright C major
# chord that rings out; brass-like (sawtooth, softened), slightly detuned pairs for width.
brass() {  # brass OUT SECONDS FREQ
  note "$1.a.wav" "$2" sawtooth "$3" lowpass 2600 lowpass 3500
  note "$1.b.wav" "$2" sawtooth "$(calc "$3 * 1.003")" lowpass 2600 vol 0.6
  mixdown "$1" "$1.a.wav" "$1.b.wav"
}
brass n1.wav 0.16 523.25
brass n2.wav 0.16 659.25
brass n3.wav 0.2 783.99
for f in 523.25 659.25 783.99 1046.5; do brass "c$f.wav" 1.45 "$f"; done
mixdown chord.wav c523.25.wav c659.25.wav c783.99.wav c1046.5.wav
at n2-later.wav n2.wav 0.13
at n3-later.wav n3.wav 0.26
at chord-later.wav chord.wav 0.42
mixdown fanfare.wav n1.wav n2-later.wav n3-later.wav chord-later.wav
finish fanfare.wav pad 0 0.2 reverb 35 50 70
