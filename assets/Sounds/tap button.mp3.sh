# tap button: a short soft pop. A sine that drops quickly in pitch, with a faint tick on top for definition.
note pop.wav 0.07 sine 700-210 lowpass 2500
note tick.wav 0.012 triangle 2400
mixdown tap.wav pop.wav tick.wav
finish tap.wav -3
