# CardQuill: the wording written anew. Three quick scratches of a quill nib on paper (narrow bands of
# noise, each with a flutter of the nib), the last a little longer; about 0.6 s.
sox -n "${WORKFMT[@]}" "$WORK/s1.wav" synth 0.12 whitenoise sinc 2500-6500 tremolo 38 60 fade q 0.01 0.12 0.05 gain -6
sox -n "${WORKFMT[@]}" "$WORK/s2.wav" synth 0.1 whitenoise sinc 2200-6000 tremolo 44 60 fade q 0.01 0.1 0.04 gain -7
sox -n "${WORKFMT[@]}" "$WORK/s3.wav" synth 0.2 whitenoise sinc 2000-5600 tremolo 32 60 fade q 0.01 0.2 0.1 gain -6
at s2-late.wav s2.wav 0.17
at s3-late.wav s3.wav 0.33
mixdown quill.wav s1.wav s2-late.wav s3-late.wav
finish quill.wav pad 0 0.08
