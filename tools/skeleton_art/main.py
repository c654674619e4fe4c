"""Draws the main menu's couple: for each figure, measures its parts, packs the atlas page and writes
<Name>.png.svg, <Name>.atlas and <Name>.json (formats: engine/skeleton/FORMATS.md).

    python3 tools/skeleton_art/main.py [girl] [boy]      # writes into assets/MainScreen/
    python3 tools/skeleton_art/main.py barat_boy          # the barat's groom, into assets/BaratView/
    OUT=DIR python3 tools/skeleton_art/main.py            # writes elsewhere
A figure module may name its own search folder (OUTDIR); the menu couple's is MainScreen.
Needs rsvg-convert (librsvg2-bin) to measure parts.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from common import write_figure  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
which = sys.argv[1:] or ['girl', 'boy']
for w in which:
    mod = __import__(w)
    out = os.environ.get('OUT', os.path.join(here, '..', '..', 'assets', getattr(mod, 'OUTDIR', 'MainScreen')))
    fig = mod.build()
    if hasattr(mod, 'animate'):
        mod.animate(fig)
    with tempfile.TemporaryDirectory(prefix=f'velmora-{w}-') as work:
        write_figure(fig, out, work)
    print('wrote', fig.name)
