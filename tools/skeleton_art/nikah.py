"""nikah: the groom at his nikah, seated at the front of the groom's side, in the menu groom's ivory
sherwani and safa (boy.py), drawn larger because he sits right behind the table, close to us.

Animation "Tap" (2 s, looped by the scene): as the qazi asks, he listens, nods twice ("qubool") and taps
his knee lightly with his right hand, closes his eyes for a moment and smiles; it starts and ends in the
setup pose, so the loop flows on.
    python3 tools/skeleton_art/main.py nikah      # writes into assets/MarriageCertificate/
"""
import boy
from common import rot, move, swap

OUTDIR = 'MarriageCertificate'
SIZE = 1.7


def build():
    fig = boy.build()
    fig.name = 'nikah'
    fig.root_scale = SIZE
    return fig


def animate(fig):
    nod = [(0, 0), (0.35, 0), (0.55, 7), (0.75, 0), (0.95, 7), (1.15, 0), (2.0, 0)]
    tap = {'duration': 2.0, 'bones': {
        'head': {'rotate': rot(nod)},
        'face': {'translate': move([(0, (0, 0)), (0.55, (0, -2)), (0.75, (0, 0)), (0.95, (0, -2)), (1.15, (0, 0)), (2.0, (0, 0))])},
        'torso': {'scale': move([(0, (1, 1)), (1.0, (1, 1.012)), (2.0, (1, 1))])},
        'forearmR': {'rotate': rot([(0, 0), (1.3, 0), (1.42, 9), (1.54, 0), (1.66, 9), (1.78, 0), (2.0, 0)])},
    }, 'slots': {
        'eyes': {'attachment': swap([(0.0, 'eyesOpen'), (0.5, 'eyesClosed'), (0.62, 'eyesOpen'), (1.2, 'eyesHappy'),
                                     (1.8, 'eyesOpen')])},
        'mouth': {'attachment': swap([(0.0, 'mouthSoft'), (0.55, 'mouthSmile'), (1.8, 'mouthSoft')])},
    }}
    fig.animations = {'Tap': tap}
