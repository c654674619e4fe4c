"""The gift levels' room: the long low table with its cloth ("SagunTable.png") and the full-screen
background ("SagubBg.jpg": the wall with its arches, the bride's settee, the marigold strings, the floor).

    python3 tools/gift_art/room.py           # writes into assets/SagunView/
The table is 1040 wide so that it runs on to the edges of wide frames; its cloth's back edge stands at
design y 612 (the picture's top) and its front edge at y 250, with the valance below. The background is
drawn 1024 x 1664 about the 3:4 screen (assets/STYLE.md): the settee stands behind the bride at x 426.
"""
import math
import os

here = os.path.dirname(os.path.abspath(__file__))
OUT = '#3B1F1A'


def f(v):
    s = f'{v:.1f}'.rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def table():
    W, H = 1040, 460
    front = 362   # the cloth's front edge (design y 250)
    folds = ''.join(f'<path d="M{f(520 + (x - 520) * 0.55)},4 L{x},{front - 6}" stroke="#5E0A18" stroke-width="3" opacity="0.35"/>'
                    for x in range(40, 1040, 120))
    sheen = ''.join(f'<path d="M{f(520 + (x - 520) * 0.55)},4 L{x},{front - 6}" stroke="#D9466A" stroke-width="2" opacity="0.18"/>'
                    for x in range(100, 1040, 120))
    # a gold zari band along the front, with a row of small buti
    buti = ''.join(f'<path d="M{x},{front + 30} l7,-9 l7,9 l-7,9 Z" fill="#B3122E" stroke="{OUT}" stroke-width="1.5"/>' for x in range(6, W, 40))
    scallops = ''.join(f'<path d="M{x},{front + 60} q20,34 40,0" fill="#7A1020" stroke="{OUT}" stroke-width="3"/>' for x in range(0, W, 40))
    tassels = ''.join(f'<path d="M{x + 20},{front + 80} l0,18" stroke="#D4A017" stroke-width="4"/>'
                      f'<circle cx="{x + 20}" cy="{front + 100}" r="5" fill="#F3D37A" stroke="{OUT}" stroke-width="1.5"/>' for x in range(0, W, 40))
    marigolds = ''.join(f'<circle cx="{x}" cy="{front + 2}" r="9" fill="{"#F59A23" if (x // 18) % 2 else "#F6C12A"}" stroke="#B35A0A" stroke-width="1.5"/>'
                        for x in range(9, W, 18))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
<title>the long low table under a red velvet cloth, gold border, marigold string and tassels</title>
<defs>
 <linearGradient id="cloth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7A1020"/><stop offset="0.55" stop-color="#9C1630"/><stop offset="1" stop-color="#B3122E"/></linearGradient>
 <linearGradient id="zari" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0B8"/><stop offset="0.4" stop-color="#F3D37A"/><stop offset="1" stop-color="#A87A0E"/></linearGradient>
 <linearGradient id="valance" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8E1528"/><stop offset="1" stop-color="#5E0A18"/></linearGradient>
 <linearGradient id="backShade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3B1F1A" stop-opacity="0.45"/><stop offset="1" stop-color="#3B1F1A" stop-opacity="0"/></linearGradient>
</defs>
<rect x="0" y="0" width="{W}" height="{front}" fill="url(#cloth)"/>
{folds}{sheen}
<rect x="0" y="0" width="{W}" height="60" fill="url(#backShade)"/>
<path d="M0,2 L{W},2" stroke="{OUT}" stroke-width="4"/>
<path d="M0,16 L{W},16" stroke="#D4A017" stroke-width="3" opacity="0.7"/>
<path d="M0,16 L{W},16" stroke="#FFF0B8" stroke-width="1.2" stroke-dasharray="2 6" opacity="0.7"/>
<rect x="0" y="{front}" width="{W}" height="{H - front}" fill="url(#valance)"/>
<rect x="0" y="{front + 12}" width="{W}" height="40" fill="url(#zari)" stroke="{OUT}" stroke-width="3"/>
{buti}
{scallops}
<path d="M0,{front + 60} L{W},{front + 60}" stroke="{OUT}" stroke-width="3"/>
{tassels}
<path d="M0,{front} L{W},{front}" stroke="{OUT}" stroke-width="4"/>
{marigolds}
</svg>
'''


def background():
    # y down; design y = 1024 - y. The wall runs from the top to the floor line at y 760 (design 264).
    floor = 760
    arches = ''
    for cx in (-40, 140, 712, 892):
        arches += (f'<path d="M{cx - 70},{floor - 40} L{cx - 70},250 Q{cx - 70},150 {cx},110 Q{cx + 70},150 {cx + 70},250 L{cx + 70},{floor - 40} Z" '
                   f'fill="#F6C1CC" stroke="#D4A017" stroke-width="8"/>'
                   f'<path d="M{cx - 54},{floor - 40} L{cx - 54},256 Q{cx - 54},170 {cx},134 Q{cx + 54},170 {cx + 54},256 L{cx + 54},{floor - 40} Z" '
                   f'fill="url(#archGlow)" stroke="{OUT}" stroke-width="3"/>'
                   f'<path d="M{cx},134 L{cx},{floor - 40}" stroke="#E8577A" stroke-width="2" opacity="0.4"/>'
                   + ''.join(f'<circle cx="{cx + dx}" cy="{y}" r="3" fill="#FFF0B8"/>' for dx in (-38, 38) for y in range(300, floor - 60, 60)))
    # strings of marigolds hanging from the cornice across the whole wall
    strings = ''
    for i, x in enumerate(range(-112, 900, 56)):
        # long enough to hang into the 3:4 screen's top (y 0), never down to the arches' tops
        drop = 330 + (i * 37) % 60 + (30 if i % 2 else 0)
        strings += ''.join(f'<circle cx="{x}" cy="{y}" r="8" fill="{"#F59A23" if (y // 16 + i) % 2 else "#F6C12A"}" stroke="#B35A0A" stroke-width="1.4"/>'
                           for y in range(-280, -280 + drop, 16))
        strings += f'<path d="M{x - 6},{-280 + drop} l6,12 l6,-12 Z" fill="#0F7B5F"/>'
    # the settee behind the bride: a carved gold frame with a rose cushion back
    settee = (f'<path d="M226,520 L226,290 Q226,170 426,140 Q626,170 626,290 L626,520 Z" fill="url(#gold)" stroke="{OUT}" stroke-width="5"/>'
              f'<path d="M252,520 L252,300 Q252,196 426,170 Q600,196 600,300 L600,520 Z" fill="url(#rose)" stroke="{OUT}" stroke-width="4"/>'
              + ''.join(f'<path d="M{426 + dx},{y} l8,-10 l8,10 l-8,10 Z" fill="#F3D37A" opacity="0.6"/>' for dx in (-110, -40, 30, 100) for y in (260, 360, 460))
              + f'<path d="M210,520 Q210,470 250,470 L602,470 Q642,470 642,520 L642,600 L210,600 Z" fill="url(#gold)" stroke="{OUT}" stroke-width="5"/>'
              f'<path d="M226,540 L626,540" stroke="#A87A0E" stroke-width="4"/>'
              + ''.join(f'<circle cx="{x}" cy="{y}" r="14" fill="url(#gold)" stroke="{OUT}" stroke-width="4"/>' for x, y in ((226, 286), (626, 286), (426, 134))))
    lights = ''.join(f'<circle cx="{f(x)}" cy="{f(-20 + 40 * math.sin((x + 128) / 1024 * math.pi * 5) ** 2)}" r="5" fill="#FFF6C0" stroke="#D4A017" stroke-width="1.5"/>'
                     for x in range(-120, 900, 28))
    floor_tiles = ''.join(f'<path d="M{x},{floor} L{f(384 + (x - 384) * 2.2)},1344" stroke="#A87A5A" stroke-width="3" opacity="0.5"/>' for x in range(-128, 900, 64))
    floor_rows = ''.join(f'<path d="M-128,{y} L896,{y}" stroke="#A87A5A" stroke-width="3" opacity="0.5"/>' for y in (800, 860, 940, 1040, 1160, 1300))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1664" viewBox="-128 -320 1024 1664">
<title>the shagun room: a rose wall with gilded arches, marigold strings, the bride's gold settee, a tiled floor</title>
<defs>
 <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F9E0D6"/><stop offset="1" stop-color="#F3CFC2"/></linearGradient>
 <radialGradient id="archGlow" cx="0.5" cy="0.35" r="0.8"><stop offset="0" stop-color="#FFF6E5"/><stop offset="1" stop-color="#F6C1CC"/></radialGradient>
 <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0B8"/><stop offset="0.35" stop-color="#F3D37A"/><stop offset="0.7" stop-color="#D4A017"/><stop offset="1" stop-color="#A87A0E"/></linearGradient>
 <linearGradient id="rose" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#B3122E"/><stop offset="1" stop-color="#7A1020"/></linearGradient>
 <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D9B08C"/><stop offset="1" stop-color="#C4946C"/></linearGradient>
 <pattern id="damask" width="64" height="64" patternUnits="userSpaceOnUse"><path d="M32,10 l10,22 l-10,22 l-10,-22 Z" fill="#F0C2B3" opacity="0.6"/><circle cx="0" cy="0" r="5" fill="#F0C2B3" opacity="0.6"/><circle cx="64" cy="64" r="5" fill="#F0C2B3" opacity="0.6"/><circle cx="64" cy="0" r="5" fill="#F0C2B3" opacity="0.6"/><circle cx="0" cy="64" r="5" fill="#F0C2B3" opacity="0.6"/></pattern>
</defs>
<rect x="-128" y="-320" width="1024" height="{floor + 320}" fill="url(#wall)"/>
<rect x="-128" y="-320" width="1024" height="{floor + 320}" fill="url(#damask)"/>
{arches}
<rect x="-128" y="-320" width="1024" height="40" fill="#7A1020"/>
<rect x="-128" y="-284" width="1024" height="12" fill="url(#gold)"/>
{strings}
{lights}
{settee}
<rect x="-128" y="{floor - 40}" width="1024" height="40" fill="#E9B8A8" stroke="{OUT}" stroke-width="3"/>
<rect x="-128" y="{floor}" width="1024" height="{1344 - floor}" fill="url(#floor)"/>
{floor_tiles}{floor_rows}
<path d="M-128,{floor} L896,{floor}" stroke="{OUT}" stroke-width="4"/>
</svg>
'''


def main():
    out = os.environ.get('OUT', os.path.join(here, '..', '..', 'assets', 'SagunView'))
    open(os.path.join(out, 'SagunTable.png.svg'), 'w').write(table())
    open(os.path.join(out, 'SagubBg.jpg.svg'), 'w').write(background())
    print('wrote the table and the room')


if __name__ == '__main__':
    main()
