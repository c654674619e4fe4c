# tap button: a short soft pop. A sine that drops in pitch as it rings out (most of it is gone after 50 ms;
# the long ring-out gives the pop enough body to be heard beside the tools), with a faint tick on top for
# definition.
note pop.wav 0.2 sine 700-160 lowpass 2500
note tick.wav 0.012 triangle 2400 vol 0.3
mixdown tap.wav pop.wav tick.wav
finish tap.wav
