"""Draws the bridal room into assets/BedRoom: python3 tools/bedroom_art/main.py

The room (the room decoration level, and the wedding night that shows it decorated):
  BR4<n>.png      the walls, drawn tall and wide as backdrops
  BRFloor.jpg     the floor, hung from the wall line and shown at 1.3
  BR1<n>.png      lamps on the floor          BR2<n>.png  drapes, runner and pillows
  BR5<n>.png      the canopy's back cloth that goes with BR2<n>
  BR3<n>.png      flower strings              BRBack/BRBed/BRFlower/BRFront.png  the bed and its canopy frame
  BRthumb<c><n>.png, BRTool<c>.png  the strip's thumbnails and the panel's category icons
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import decor  # noqa: E402
import room  # noqa: E402
from kit import badge, rose, line, BED_X, GOLD, MAROON, OUTLINE, LIGHT_GOLD, IVORY, BLUSH  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'BedRoom')
ITEMS = range(1, 6)


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(text)


# What each thumbnail shows of its item (a design rectangle x0, y0, x1, y1).
STRING_FOCUS = (110, 560, 360, 880)
BED_FOCUS = (40, 250, 728, 940)      # the whole dressed bed (the category icon)
DRESSED_FOCUS = (90, 380, 678, 930)  # the canopy, the drapes and the pillows (a fabric's thumbnail)
WALL_FOCUS = (150, 600, 470, 920)


def dressed_bed(n, headboard=True):
    """The bed in the sheets and canopy of item n, layered as the room stacks them. A fabric's thumbnail
    leaves out the headboard (the same red in every item) so that the back cloth shows the fabric."""
    layers = ([decor.back_cloth(n)] + ([room.headboard()] if headboard else []) +
              [room.bed(), room.petals_on_bed(), room.canopy_frame(), decor.drapes(n)])
    return ''.join(pic.content for pic in layers), ''.join(pic.defs for pic in layers)


def thumbnails():
    for n in ITEMS:
        lamp = decor.lamps(n)
        content, focus = decor.lamp_vignette(n)
        write(f'BRthumb1{n}.png.svg', badge(100, content, focus, lamp.defs, title=lamp.title, margin=10))
        content, defs = dressed_bed(n, headboard=False)
        write(f'BRthumb2{n}.png.svg', badge(100, content, DRESSED_FOCUS, defs, title=decor.FABRICS[n - 1]['title'], margin=6))
        strings = decor.flower_strings(n)
        write(f'BRthumb3{n}.png.svg', badge(100, strings.content, STRING_FOCUS, strings.defs, title=strings.title, margin=8))
        content, defs = room.wall_swatch(n)
        write(f'BRthumb4{n}.png.svg', badge(100, content, WALL_FOCUS, defs, title=room.WALLS[n - 1]['title'], margin=4))


def tool_icons():
    # 124 so that the lowest icon (at y 132, 70 lower on short screens) stays whole on the screen.
    size = 124
    lamp = decor.lamps(1)
    write('BRTool1.png.svg', badge(size, lamp.content, (338, 236, 432, 304), lamp.defs, disc=(IVORY, '#F3D37A'),
                                   title='lamps', margin=16))
    content, defs = dressed_bed(1)
    write('BRTool2.png.svg', badge(size, content, BED_FOCUS, defs, disc=(IVORY, BLUSH), title='bed and canopy', margin=14))
    strings = decor.flower_strings(2)
    write('BRTool3.png.svg', badge(size, strings.content, (110, 420, 380, 890), strings.defs, disc=(IVORY, '#CDEBDD'),
                                   title='flower strings', margin=14))
    content, defs = room.wall_swatch(2)
    roller = (f'<path d="M330,700 L330,640 L360,640 L360,560" fill="none" {line(8)}/>'
              f'<path d="M330,700 L330,640 L360,640 L360,560" fill="none" stroke="{LIGHT_GOLD}" stroke-width="4"/>'
              f'<rect x="352" y="540" width="16" height="50" rx="6" fill="{MAROON}" {line(3)}/>'
              f'<rect x="250" y="700" width="160" height="44" rx="14" fill="{GOLD}" {line(4)}/>'
              f'<rect x="262" y="724" width="136" height="10" rx="5" fill="#FFFFFF" opacity="0.5"/>')
    write('BRTool4.png.svg', badge(size, content + roller, (200, 530, 460, 790), defs, disc=(IVORY, BLUSH), title='wall',
                                   margin=10))


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, w in enumerate(room.WALLS, 1):
        write(f'BR4{n}.png.svg', room.wall(w))
    write('BRFloor.jpg.svg', room.floor())
    for name, pic in (('BRBack', room.headboard()), ('BRBed', room.bed()), ('BRFlower', room.petals_on_bed()),
                      ('BRFront', room.canopy_frame())):
        write(f'{name}.png.svg', pic.svg())
    for n in ITEMS:
        write(f'BR1{n}.png.svg', decor.lamps(n).svg())
        write(f'BR2{n}.png.svg', decor.drapes(n).svg())
        write(f'BR3{n}.png.svg', decor.flower_strings(n).svg())
        write(f'BR5{n}.png.svg', decor.back_cloth(n).svg())
    thumbnails()
    tool_icons()


if __name__ == '__main__':
    main()
