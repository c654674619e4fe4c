"""The uphar level's bride as a picture: the seated bride of tools/skeleton_art (sagun_girl.py) in emerald
and gold, drawn flat in her setup pose, and her closed eyes for the scene's blink.

    python3 tools/gift_art/bride.py          # writes UpharGirl.png.svg, UpharGirlEb.png.svg into assets/SagunView/
The picture shows her from the veil down to her folded hands (the table hides the rest): S x -80..110,
y -574..-244 of the figure drawing. The closed eyes cover S x -14..46, y -480..-456.
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'skeleton_art'))
import girl  # noqa: E402
from common import svg_doc  # noqa: E402
from sagun_girl import redress  # noqa: E402

EMERALD = ('<linearGradient id="gRed" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1E9C78"/>'
           '<stop offset="0.55" stop-color="#0F7B5F"/><stop offset="1" stop-color="#095943"/></linearGradient>')
WINE = ('<linearGradient id="gMaroon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8E1528"/>'
        '<stop offset="1" stop-color="#5E0A18"/></linearGradient>')
PICTURE = (-80, -574, 190, 330)
EYES_BOX = (-14, -480, 60, 24)
EYE_SKIN = '#F5D2AD'  # the face's gradient where the eyes are


def main():
    out = os.environ.get('OUT', os.path.join(here, '..', '..', 'assets', 'SagunView'))
    fig = redress(girl.build(), 'UpharGirl', EMERALD, WINE)
    body = '\n'.join(s['attachments'][s['default']] for s in fig.slots if s['default'])
    x, y, w, h = PICTURE
    open(os.path.join(out, 'UpharGirl.png.svg'), 'w').write(
        svg_doc(w, h, '<title>the uphar bride, seated</title>\n' + body, fig.defs, f'{x} {y} {w} {h}'))
    x, y, w, h = EYES_BOX
    lids = ''.join(f'<ellipse cx="{ex + 1.5}" cy="{girl.EY - 1}" rx="12.5" ry="8.5" fill="{EYE_SKIN}"/>' for ex in girl.EYES)
    open(os.path.join(out, 'UpharGirlEb.png.svg'), 'w').write(
        svg_doc(w, h, '<title>the uphar bride\'s closed eyes</title>\n' + lids + girl.eyes_closed(), fig.defs,
                f'{x} {y} {w} {h}'))
    print('wrote UpharGirl')


if __name__ == '__main__':
    main()
