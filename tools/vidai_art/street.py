"""The vidai's backdrop (VidaiBG.jpg): the bride's family home on its street at dusk, drawn on the tall and
wide canvas (1024 x 1664, viewBox -128 -320): the house front with its carved door, jaali windows and
garlands stands behind the family; the neighbour's wall and gate run on to the left, a neem tree and the
next house to the right; the porch steps and the street with its kerbs and lane marks run the whole
width. In the SVG y runs down: the screen's top edge is y 0, its bottom edge y 1024."""
import math

from family import OUTLINE, GOLD, LIGHT_GOLD, fmt
from car import marigold, leaf

X0, Y0, W, H = -128, -320, 1024, 1664


def cuspedArch(x, y, w, h, shoulder=0.35):
    """A Mughal arch opening: straight sides from the foot (x..x+w, y+h) up, shoulders to an ogee point."""
    s = h * shoulder
    cx = x + w / 2
    return (f'M{fmt(x)},{fmt(y + h)} L{fmt(x)},{fmt(y + s)} C{fmt(x)},{fmt(y + s * 0.3)} {fmt(cx - w * 0.2)},{fmt(y + s * 0.25)} '
            f'{fmt(cx)},{fmt(y)} C{fmt(cx + w * 0.2)},{fmt(y + s * 0.25)} {fmt(x + w)},{fmt(y + s * 0.3)} {fmt(x + w)},{fmt(y + s)} '
            f'L{fmt(x + w)},{fmt(y + h)} Z')


def stringOfLights(x0, y0, x1, y1, depth, n):
    out = [f'<path d="M{x0},{y0} Q{(x0 + x1) / 2},{y0 + 2 * depth} {x1},{y1}" fill="none" stroke="#3B2A20" stroke-width="2"/>']
    for k in range(1, n):
        t = k / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 2 * depth) + t * t * y1
        c = ['#FFE27A', '#FF9AB4', '#9FE3FF'][k % 3]
        out.append(f'<circle cx="{fmt(x)}" cy="{fmt(y + 5)}" r="5" fill="{c}" stroke="#3B2A20" stroke-width="1.5"/>'
                   f'<circle cx="{fmt(x)}" cy="{fmt(y + 5)}" r="11" fill="{c}" opacity="0.25"/>')
    return ''.join(out)


def marigoldStrand(x0, y0, x1, y1, depth, n, r=11):
    out = []
    for k in range(n + 1):
        t = k / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + depth * math.sin(math.pi * t)
        out.append(leaf(x, y, 80 + (k * 53) % 200, r))
        out.append(marigold(x, y, r))
    return ''.join(out)


def hangingTassel(x, y, length, n, r=10):
    out = [f'<path d="M{x},{y} L{x},{y + length}" stroke="#2E7D32" stroke-width="2"/>']
    for k in range(n):
        out.append(marigold(x, y + k * length / max(1, n - 1), r))
    return ''.join(out)


def window(x, y, w, h):
    return (f'<path d="{cuspedArch(x - 10, y - 14, w + 20, h + 22)}" fill="#E9C89A" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="{cuspedArch(x, y, w, h)}" fill="#2F4B63" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="{cuspedArch(x, y, w, h)}" fill="url(#jaali)" stroke="none"/>'
            f'<rect x="{x - 16}" y="{y + h}" width="{w + 32}" height="14" rx="3" fill="#D9B27C" stroke="{OUTLINE}" stroke-width="3.5"/>'
            f'<path d="M{x + w / 2},{y + 40} L{x + w / 2},{y + h}" stroke="#E9C89A" stroke-width="5"/>')


def background():
    defs = f'''<defs>
<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="-320" x2="0" y2="300">
 <stop offset="0" stop-color="#2B4C8A"/><stop offset="0.45" stop-color="#6B7FB8"/><stop offset="0.8" stop-color="#F1A98A"/>
 <stop offset="1" stop-color="#FBD3A0"/></linearGradient>
<linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="80" x2="0" y2="560">
 <stop offset="0" stop-color="#FFF1D8"/><stop offset="1" stop-color="#F0D2A6"/></linearGradient>
<linearGradient id="pinkwall" gradientUnits="userSpaceOnUse" x1="0" y1="180" x2="0" y2="560">
 <stop offset="0" stop-color="#F6C1CC"/><stop offset="1" stop-color="#D99AA6"/></linearGradient>
<linearGradient id="road" gradientUnits="userSpaceOnUse" x1="0" y1="640" x2="0" y2="1344">
 <stop offset="0" stop-color="#6E625C"/><stop offset="1" stop-color="#4A403C"/></linearGradient>
<linearGradient id="door" gradientUnits="userSpaceOnUse" x1="0" y1="260" x2="0" y2="560">
 <stop offset="0" stop-color="#9C5632"/><stop offset="1" stop-color="#5A2A18"/></linearGradient>
<pattern id="damask" patternUnits="userSpaceOnUse" width="64" height="64">
 <path d="M32,8 C40,20 40,28 32,36 C24,28 24,20 32,8 Z M0,40 C8,52 8,60 0,64 M64,40 C56,52 56,60 64,64" fill="none" stroke="#E2B983" stroke-width="2" opacity="0.6"/>
 <circle cx="32" cy="50" r="3" fill="#E2B983" opacity="0.6"/></pattern>
<pattern id="jaali" patternUnits="userSpaceOnUse" width="28" height="28">
 <path d="M14,0 L28,14 L14,28 L0,14 Z" fill="none" stroke="#FFF6E5" stroke-width="2.5" opacity="0.8"/>
 <circle cx="14" cy="14" r="3" fill="#FFF6E5" opacity="0.8"/></pattern>
<pattern id="bricks" patternUnits="userSpaceOnUse" width="60" height="30">
 <path d="M0,15 L60,15 M0,30 L60,30 M20,0 L20,15 M50,15 L50,30" stroke="#B9828C" stroke-width="2" opacity="0.55"/></pattern>
<pattern id="marble" patternUnits="userSpaceOnUse" width="80" height="40">
 <path d="M0,0 L80,0 M0,0 L0,40 M40,0 L40,40" stroke="#CDBBA3" stroke-width="2"/></pattern>
<pattern id="petals" patternUnits="userSpaceOnUse" width="230" height="170">
 <ellipse cx="30" cy="40" rx="7" ry="4" fill="#B3122E" transform="rotate(20 30 40)"/>
 <ellipse cx="140" cy="20" rx="6" ry="4" fill="#E8577A" transform="rotate(-30 140 20)"/>
 <ellipse cx="90" cy="110" rx="7" ry="4" fill="#F59A1B" transform="rotate(60 90 110)"/>
 <ellipse cx="200" cy="140" rx="6" ry="4" fill="#B3122E" transform="rotate(-10 200 140)"/>
 <ellipse cx="180" cy="80" rx="5" ry="3" fill="#FFC23A"/></pattern>
</defs>'''
    o = [defs]
    o.append(f'<rect x="{X0}" y="{Y0}" width="{W}" height="{H}" fill="url(#sky)"/>')
    # a few early stars and a thin moon high up, for the tall phones
    for x, y in ((-60, -260), (90, -200), (300, -280), (520, -230), (700, -270), (850, -180), (180, -120), (640, -100)):
        o.append(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#FFF6E5" opacity="0.8"/>')
    o.append('<path d="M610,-190 A36,36 0 1 0 650,-140 A28,28 0 1 1 610,-190 Z" fill="#FFF6E5" opacity="0.9"/>')
    # distant rooftops along the horizon, across the whole width
    o.append('<path d="M-128,220 L-128,140 L-60,140 L-60,110 L10,110 L10,150 L120,150 L120,90 L150,70 L180,90 L180,150 '
             'L600,150 L600,100 L700,100 L700,130 L790,130 L790,80 L830,60 L870,80 L870,120 L896,120 L896,220 Z" '
             'fill="#9C7F9E" opacity="0.55"/>')
    # left: the neighbour's pink wall, its gate pillar with a lamp
    o.append('<rect x="-128" y="230" width="120" height="340" fill="url(#pinkwall)" stroke="#3B1F1A" stroke-width="4"/>')
    o.append('<rect x="-128" y="230" width="120" height="340" fill="url(#bricks)"/>')
    o.append('<rect x="-132" y="220" width="128" height="18" fill="#C97A88" stroke="#3B1F1A" stroke-width="3.5"/>')
    o.append('<rect x="-70" y="180" width="52" height="390" fill="#E8D3B0" stroke="#3B1F1A" stroke-width="4"/>'
             '<rect x="-78" y="170" width="68" height="18" fill="#D9B27C" stroke="#3B1F1A" stroke-width="3.5"/>'
             '<path d="M-60,170 L-60,146 L-28,146 L-28,170" fill="#F3D37A" stroke="#3B1F1A" stroke-width="3"/>'
             '<circle cx="-44" cy="136" r="16" fill="#FFE9A0" stroke="#3B1F1A" stroke-width="3"/>'
             '<circle cx="-44" cy="136" r="30" fill="#FFE9A0" opacity="0.3"/>')
    # right: the next house, lower and blue, and a neem tree before it
    o.append('<rect x="790" y="190" width="106" height="380" fill="#A9C7D6" stroke="#3B1F1A" stroke-width="4"/>'
             '<rect x="786" y="180" width="114" height="18" fill="#7FA6B9" stroke="#3B1F1A" stroke-width="3.5"/>'
             '<path d="M820,300 L820,250 C820,230 860,230 860,250 L860,300 Z" fill="#2F4B63" stroke="#3B1F1A" stroke-width="3.5"/>'
             '<path d="M814,300 L866,300" stroke="#5E8597" stroke-width="8"/>')
    o.append('<path d="M846,570 C842,500 850,430 838,360 L858,360 C866,430 862,500 866,570 Z" fill="#6B4A32" stroke="#3B1F1A" stroke-width="4"/>'
             '<path d="M846,420 C830,400 816,396 800,398 M858,390 C874,370 884,366 896,368" fill="none" stroke="#6B4A32" stroke-width="10" stroke-linecap="round"/>')
    for x, y, r in ((810, 330, 50), (870, 300, 56), (840, 260, 48), (896, 350, 40), (790, 380, 34)):
        o.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#2E7D32" stroke="#3B1F1A" stroke-width="4"/>'
                 f'<circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.3:.0f}" r="{r * 0.45:.0f}" fill="#4E9E50" opacity="0.7"/>')
    # the family home: facade, parapet with three chhatris, damask on the plaster
    o.append('<rect x="-10" y="110" width="796" height="460" fill="url(#wall)" stroke="#3B1F1A" stroke-width="5"/>')
    o.append('<rect x="-10" y="110" width="796" height="460" fill="url(#damask)"/>')
    o.append('<rect x="-18" y="96" width="812" height="24" fill="#E9C89A" stroke="#3B1F1A" stroke-width="4"/>')
    for k in range(27):
        x = -4 + k * 30
        o.append(f'<path d="M{x},96 L{x},80 C{x},72 {x + 16},72 {x + 16},80 L{x + 16},96" fill="#F6E2BE" stroke="#3B1F1A" stroke-width="2.5"/>')
    for cx in (30, 384, 740):
        o.append(f'<path d="M{cx - 34},80 L{cx - 34},40 L{cx + 34},40 L{cx + 34},80 Z" fill="#F6E2BE" stroke="#3B1F1A" stroke-width="3.5"/>'
                 f'<path d="M{cx - 40},42 C{cx - 40},-4 {cx + 40},-4 {cx + 40},42 Z" fill="#E9C89A" stroke="#3B1F1A" stroke-width="3.5"/>'
                 f'<path d="M{cx},-2 L{cx},-20" stroke="{GOLD}" stroke-width="4"/><circle cx="{cx}" cy="-22" r="5" fill="{GOLD}" stroke="#3B1F1A" stroke-width="2"/>'
                 f'<path d="M{cx - 20},80 L{cx - 20},56 C{cx - 20},46 {cx - 4},46 {cx - 4},56 L{cx - 4},80 M{cx + 4},80 L{cx + 4},56 '
                 f'C{cx + 4},46 {cx + 20},46 {cx + 20},56 L{cx + 20},80" fill="#2F4B63" stroke="#3B1F1A" stroke-width="2.5"/>')
    # a cornice band under the parapet
    o.append(f'<rect x="-10" y="128" width="796" height="10" fill="{GOLD}" opacity="0.5"/>')
    # jaali windows either side of the door
    o.append(window(86, 200, 110, 170))
    o.append(window(572, 200, 110, 170))
    # the carved door in its arch, garlanded
    o.append(f'<path d="{cuspedArch(282, 236, 204, 334)}" fill="#E2B983" stroke="#3B1F1A" stroke-width="5"/>')
    o.append(f'<path d="{cuspedArch(300, 256, 168, 314)}" fill="url(#door)" stroke="#3B1F1A" stroke-width="4"/>')
    o.append('<path d="M384,300 L384,570" stroke="#3B1F1A" stroke-width="4"/>')
    for x in (316, 352, 400, 436):
        for y in range(330, 560, 36):
            o.append(f'<circle cx="{x + 8}" cy="{y}" r="4" fill="{GOLD}" stroke="#3B1F1A" stroke-width="1.5"/>')
    o.append(f'<rect x="370" y="420" width="8" height="30" rx="3" fill="{GOLD}" stroke="#3B1F1A" stroke-width="2"/>'
             f'<rect x="390" y="420" width="8" height="30" rx="3" fill="{GOLD}" stroke="#3B1F1A" stroke-width="2"/>')
    o.append(marigoldStrand(282, 250, 486, 250, 40, 14, 10))
    # garlands and string lights along the parapet, the whole width of the house and on to the neighbours
    o.append(stringOfLights(-128, 230, -10, 150, 20, 5))
    o.append(stringOfLights(-10, 146, 390, 150, 26, 16))
    o.append(stringOfLights(390, 150, 786, 146, 26, 16))
    o.append(stringOfLights(786, 150, 896, 200, 18, 5))
    for x0 in (-10, 190, 390, 590):
        o.append(marigoldStrand(x0, 140, x0 + 196, 140, 30, 10, 10))
    for x in (-10, 190, 390, 590, 786):
        o.append(hangingTassel(x, 140, 70, 5, 9))
    # the porch: marble floor and two steps down to the street, the whole width
    o.append('<rect x="-128" y="566" width="1024" height="40" fill="#F4EBDD" stroke="#3B1F1A" stroke-width="4"/>')
    o.append('<rect x="-128" y="566" width="1024" height="40" fill="url(#marble)"/>')
    o.append('<rect x="-128" y="604" width="1024" height="18" fill="#E2D4BF" stroke="#3B1F1A" stroke-width="4"/>')
    o.append('<rect x="-128" y="620" width="1024" height="16" fill="#CDBBA3" stroke="#3B1F1A" stroke-width="4"/>')
    # potted plants at the house's corners
    for x in (-2, 770):
        o.append(f'<path d="M{x - 20},566 L{x - 14},530 L{x + 14},530 L{x + 20},566 Z" fill="#B5502A" stroke="#3B1F1A" stroke-width="3.5"/>'
                 f'<circle cx="{x - 10}" cy="516" r="16" fill="#2E7D32" stroke="#3B1F1A" stroke-width="3"/>'
                 f'<circle cx="{x + 10}" cy="512" r="16" fill="#2E7D32" stroke="#3B1F1A" stroke-width="3"/>'
                 f'<circle cx="{x}" cy="500" r="9" fill="#E8577A" stroke="#3B1F1A" stroke-width="2.5"/>')
    # the street: kerb, tarmac, lane marks, petals thrown for the bride, the far kerb for tall phones
    o.append('<rect x="-128" y="636" width="1024" height="20" fill="#B7ADA3" stroke="#3B1F1A" stroke-width="4"/>')
    o.append('<rect x="-128" y="656" width="1024" height="560" fill="url(#road)"/>')
    o.append('<rect x="-128" y="656" width="1024" height="560" fill="url(#petals)"/>')
    for x in range(-120, 900, 150):
        o.append(f'<rect x="{x}" y="1010" width="86" height="12" rx="4" fill="#EDE5D8" opacity="0.85"/>')
    o.append('<rect x="-128" y="1212" width="1024" height="22" fill="#B7ADA3" stroke="#3B1F1A" stroke-width="4"/>'
             '<rect x="-128" y="1232" width="1024" height="112" fill="#CFC3B4"/>')
    for x in range(-128, 900, 64):
        o.append(f'<path d="M{x},1234 L{x},1344" stroke="#A89A8A" stroke-width="2"/>')
    o.append('<path d="M-128,1290 L896,1290" stroke="#A89A8A" stroke-width="2"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1664" viewBox="-128 -320 1024 1664">\n'
            f'<title>the bride\'s home on its street at dusk</title>\n' + '\n'.join(o) + '\n</svg>\n')
