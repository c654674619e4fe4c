"""Draws the art of the makeup and dress-up levels as SVG sources in assets/ (the build renders them):
the bride's face in layers with eight categories of ten items (MakeupView), her dresses and the
dress-up hall (DressupView), the groom with his outfits and turbans (BoyDressup).

    python3 tools/dressup_art/main.py            # writes into assets/
    OUT=DIR python3 tools/dressup_art/main.py    # writes into DIR/<folder>/ instead
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bride  # noqa: E402
import groom  # noqa: E402
import rooms  # noqa: E402
from svgkit import write  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
root = os.environ.get('OUT', os.path.join(here, '..', '..', 'assets'))
makeup, dressup, boy = (os.path.join(root, f) for f in ('MakeupView', 'DressupView', 'BoyDressup'))
bride.write_all(makeup, dressup, write)
groom.write_all(boy, write)
rooms.write_all(makeup, dressup, boy, write)
print('wrote', root)
