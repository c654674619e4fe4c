"""SagunGirl: the bride of the shagun, seated behind the gift table with her hands folded in her lap.

She is the menu's bride (girl.py: face, hennaed hands, lehenga with its folds, dupatta over her head)
dressed for the day in rani pink and gold with a plum veil. Animations: "animation" (3 s), a gentle
idle - she breathes, tilts her head, glances down at the gifts and smiles; "eb" (0.3 s), a blink; "eat"
(1 s), a mouthful at the dinner: her mouth opens twice as she chews, then she smiles. All start and end in
the setup pose, so the scene's repeats flow on.
"""
import re

import girl
from common import rot, move, swap, tint

PINK = ('<linearGradient id="gRed" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E8457E"/>'
        '<stop offset="0.55" stop-color="#D02C68"/><stop offset="1" stop-color="#A81B50"/></linearGradient>')
PLUM = ('<linearGradient id="gMaroon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7E1D4F"/>'
        '<stop offset="1" stop-color="#54103A"/></linearGradient>')


def redress(fig, name, dress=PINK, veil=PLUM):
    """The same bride in other colours: the dress and veil gradients are swapped in the page's defs."""
    fig.name = name
    fig.defs = re.sub(r'<linearGradient id="gRed".*?</linearGradient>', dress, fig.defs)
    fig.defs = re.sub(r'<linearGradient id="gMaroon".*?</linearGradient>', veil, fig.defs)
    return fig


def mouth_open():
    """Open to take a bite: dark inside, a row of teeth and the tongue, over the soft mouth's place."""
    return girl.g(f'<ellipse cx="15" cy="-436.5" rx="7" ry="5.5" fill="{girl.P["maroon"]}" stroke="{girl.OUT}" stroke-width="{girl.SW_FINE}"/>',
                  '<path d="M9.5,-439.5 Q15,-441.5 20.5,-439.5 L19.5,-438 Q15,-439 10.5,-438 Z" fill="#FFFFFF"/>',
                  f'<ellipse cx="15" cy="-433.6" rx="3.8" ry="2.1" fill="{girl.P["rose"]}"/>')


def build():
    fig = redress(girl.build(), 'SagunGirl')
    for s in fig.slots:
        if s['name'] == 'mouth':
            s['attachments']['mouthOpen'] = mouth_open()
    return fig


def animate(fig):
    idle = {'duration': 3.0, 'bones': {
        'torso': {'rotate': rot([(0, 0), (1.0, 1.2), (2.0, -0.8), (3.0, 0)]),
                  'scale': move([(0, (1, 1)), (0.8, (1.01, 1.015)), (1.6, (1, 1)), (2.4, (1.01, 1.015)), (3.0, (1, 1))])},
        'head': {'rotate': rot([(0, 0), (0.9, -4), (1.8, 3), (3.0, 0)])},
        'face': {'translate': move([(0, (0, 0)), (0.9, (-2, -1.5)), (1.8, (1.5, -1)), (3.0, (0, 0))])},
    }, 'slots': {
        'eyes': {'attachment': swap([(0.0, 'eyesOpen'), (0.9, 'eyesDown'), (1.6, 'eyesHappy'), (2.4, 'eyesOpen')])},
        'mouth': {'attachment': swap([(0.0, 'mouthSoft'), (1.5, 'mouthSmile'), (2.5, 'mouthSoft')])},
        'blush': {'color': tint([(0, girl.BLUSH_SETUP), (1.4, 'FFFFFFD0'), (3.0, girl.BLUSH_SETUP)])},
    }}
    blink = {'duration': 0.3, 'slots': {
        'eyes': {'attachment': swap([(0.0, 'eyesClosed'), (0.14, 'eyesOpen')])},
    }}
    eat = {'duration': 1.0, 'bones': {
        'head': {'rotate': rot([(0, 0), (0.3, 2), (0.7, -1.5), (1.0, 0)])},
    }, 'slots': {
        'mouth': {'attachment': swap([(0.0, 'mouthOpen'), (0.25, 'mouthSoft'), (0.45, 'mouthOpen'), (0.65, 'mouthSoft'),
                                      (0.8, 'mouthSmile'), (0.98, 'mouthSoft')])},
        'eyes': {'attachment': swap([(0.0, 'eyesOpen'), (0.2, 'eyesHappy'), (0.9, 'eyesOpen')])},
    }}
    fig.animations = {'animation': idle, 'eb': blink, 'eat': eat}
