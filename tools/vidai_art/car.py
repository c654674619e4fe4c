"""The decorated wedding car (VidaiCar.png, 1836 x 600: drawn larger than it shows, the scene scales it),
its tyre (VidaiTyre.png, turned by the scene as the car rolls) and its shadow on the road. The tyres'
places are the scene's, in the picture's units from its bottom left: front (330, 158), rear (1505, 165),
that is (330, 442) and (1505, 435) in the SVG; the wheel arches are drawn round them."""
import math

from family import OUTLINE, GOLD, LIGHT_GOLD, fmt, svgDoc

W, H = 1836, 600
FRONT = (330, 442)
REAR = (1505, 435)
TYRE_R = 122


def marigold(x, y, r=16, petal='#F59A1B', dark='#F08A12'):
    out = [f'<g transform="translate({fmt(x)},{fmt(y)})">']
    for k in range(10):
        a = k * 36
        c = petal if k % 2 else dark
        out.append(f'<ellipse cx="0" cy="{fmt(-r * 0.55)}" rx="{fmt(r * 0.42)}" ry="{fmt(r * 0.55)}" fill="{c}" '
                   f'stroke="{OUTLINE}" stroke-width="1.5" transform="rotate({a})"/>')
    out.append(f'<circle r="{fmt(r * 0.4)}" fill="#FFC23A" stroke="{OUTLINE}" stroke-width="1.5"/>'
               f'<circle r="{fmt(r * 0.13)}" fill="#B3122E"/></g>')
    return ''.join(out)


def rose(x, y, r=15, c='#B3122E'):
    return (f'<g transform="translate({fmt(x)},{fmt(y)})"><circle r="{fmt(r)}" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{fmt(-r * 0.5)},0 C{fmt(-r * 0.5)},{fmt(-r * 0.6)} {fmt(r * 0.5)},{fmt(-r * 0.6)} {fmt(r * 0.45)},0 '
            f'C{fmt(r * 0.4)},{fmt(r * 0.5)} {fmt(-r * 0.2)},{fmt(r * 0.5)} {fmt(-r * 0.15)},{fmt(r * 0.05)} '
            f'C{fmt(-r * 0.1)},{fmt(-r * 0.25)} {fmt(r * 0.2)},{fmt(-r * 0.2)} {fmt(r * 0.15)},{fmt(r * 0.1)}" fill="none" '
            f'stroke="#E8577A" stroke-width="2.2" stroke-linecap="round"/></g>')


def leaf(x, y, angle, size=18):
    return (f'<path d="M0,0 C{fmt(size * 0.4)},{fmt(-size * 0.35)} {fmt(size)},{fmt(-size * 0.2)} {fmt(size * 1.2)},0 '
            f'C{fmt(size)},{fmt(size * 0.2)} {fmt(size * 0.4)},{fmt(size * 0.35)} 0,0 Z" fill="#2E7D32" stroke="{OUTLINE}" '
            f'stroke-width="1.5" transform="translate({fmt(x)},{fmt(y)}) rotate({fmt(angle)})"/>')


def garland(points, spacing=30, r=15):
    """Flowers along a polyline: marigolds with a rose every third one, leaves between."""
    out = []
    total = 0
    segs = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        L = math.hypot(x1 - x0, y1 - y0)
        segs.append((x0, y0, x1, y1, L))
        total += L
    n = int(total // spacing)
    for i in range(n + 1):
        d = i * spacing
        for x0, y0, x1, y1, L in segs:
            if d <= L:
                t = d / L if L else 0
                x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
                out.append(leaf(x, y, 90 + (i * 47) % 180, r * 1.1))
                out.append(rose(x, y, r * 0.95) if i % 3 == 1 else marigold(x, y, r))
                break
            d -= L
    return ''.join(out)


def sag(x0, y0, x1, y1, depth, n=12):
    return [(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n + depth * math.sin(math.pi * k / n)) for k in range(n + 1)]


def car():
    defs = ('<defs>'
            '<linearGradient id="paint" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="0.55" stop-color="#FFF6E5"/><stop offset="1" stop-color="#E2D2B8"/></linearGradient>'
            '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#5FB7C9"/>'
            '<stop offset="1" stop-color="#1B3F5A"/></linearGradient>'
            '<linearGradient id="chrome" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="0.5" stop-color="#B9BCC2"/><stop offset="1" stop-color="#6F747C"/></linearGradient>'
            '<linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E8577A"/>'
            '<stop offset="0.5" stop-color="#B3122E"/><stop offset="1" stop-color="#7A1020"/></linearGradient>'
            '</defs>')
    body = ('M40,438 C30,400 36,350 58,318 C70,300 110,292 200,286 L520,258 C560,200 610,120 680,96 '
            'C800,78 1130,76 1250,92 C1320,104 1380,180 1420,238 L1700,262 C1760,270 1792,300 1800,340 '
            'L1806,432 C1806,448 1796,456 1780,456 L60,456 C48,456 42,450 40,438 Z')
    out = [defs]
    out.append(f'<path d="{body}" fill="url(#paint)" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>')
    # windows: windscreen side, two door windows, rear quarter
    out.append(f'<path d="M560,250 C600,190 640,128 700,112 L880,104 L880,250 Z" fill="url(#glass)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    out.append(f'<path d="M912,102 L1220,104 C1280,112 1330,170 1370,238 L912,246 Z" fill="url(#glass)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    out.append('<path d="M640,236 L760,118 M700,236 L800,132 M990,240 L1100,110 M1050,240 L1140,130" stroke="#FFFFFF" '
               'stroke-width="10" stroke-linecap="round" opacity="0.35"/>')
    out.append(f'<path d="M894,104 L896,250" stroke="{OUTLINE}" stroke-width="10"/>')
    # the doors, their handles and a gold line along the side
    out.append(f'<path d="M530,262 L540,440 M900,252 L904,440 M1290,248 L1300,440" fill="none" stroke="{OUTLINE}" stroke-width="4"/>')
    for x in (840, 1230):
        out.append(f'<rect x="{x}" y="284" width="44" height="12" rx="6" fill="url(#chrome)" stroke="{OUTLINE}" stroke-width="3"/>')
    out.append(f'<path d="M70,330 C400,300 1400,296 1790,320" fill="none" stroke="{GOLD}" stroke-width="8" stroke-linecap="round"/>')
    out.append(f'<path d="M70,330 C400,300 1400,296 1790,320" fill="none" stroke="{LIGHT_GOLD}" stroke-width="2.5" stroke-dasharray="4 8"/>')
    # a soft fold of light along the flanks
    out.append('<path d="M120,382 C500,366 1300,364 1760,380" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.6" stroke-linecap="round"/>')
    # wheel arches (the tyres are turned by the scene on top of them)
    for (x, y) in (FRONT, REAR):
        out.append(f'<path d="M{x - 160},456 C{x - 160},{y - 170} {x + 160},{y - 170} {x + 160},456 Z" fill="#2A1A16" '
                   f'stroke="{OUTLINE}" stroke-width="5"/>')
        out.append(f'<path d="M{x - 166},452 C{x - 164},{y - 180} {x + 164},{y - 180} {x + 166},452" fill="none" '
                   f'stroke="url(#chrome)" stroke-width="7"/>')
    # bumpers, headlight, tail light
    out.append(f'<path d="M24,400 C20,430 30,452 60,454 L120,454 L120,404 Z" fill="url(#chrome)" stroke="{OUTLINE}" stroke-width="4"/>')
    out.append(f'<path d="M1730,404 L1812,400 C1818,430 1810,452 1790,454 L1730,454 Z" fill="url(#chrome)" stroke="{OUTLINE}" stroke-width="4"/>')
    out.append(f'<ellipse cx="66" cy="344" rx="22" ry="26" fill="#FFF7C2" stroke="{OUTLINE}" stroke-width="4"/>'
               f'<ellipse cx="62" cy="338" rx="8" ry="10" fill="#FFFFFF"/>')
    out.append(f'<path d="M1780,300 L1800,306 L1802,352 L1780,350 Z" fill="#D2232A" stroke="{OUTLINE}" stroke-width="4"/>')
    # the ribbon: from the bonnet along the side, to a bow on the rear door with its tails
    out.append(f'<path d="M150,296 C500,340 800,356 1180,344 L1180,372 C800,384 500,370 146,324 Z" fill="url(#ribbon)" '
               f'stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append(f'<path d="M160,306 C500,348 800,364 1176,352 M158,316 C500,360 800,374 1176,364" fill="none" '
               f'stroke="{LIGHT_GOLD}" stroke-width="2" stroke-dasharray="3 6"/>')
    bx, by = 1200, 356
    out.append(f'<path d="M{bx},{by} C{bx - 40},{by + 60} {bx - 30},{by + 96} {bx - 50},{by + 120} L{bx - 20},{by + 112} '
               f'L{bx - 10},{by + 132} C{bx + 4},{by + 96} {bx + 10},{by + 50} {bx},{by} Z" fill="url(#ribbon)" stroke="{OUTLINE}" stroke-width="3.5"/>')
    out.append(f'<path d="M{bx},{by} C{bx + 30},{by + 50} {bx + 60},{by + 80} {bx + 64},{by + 118} L{bx + 40},{by + 108} '
               f'L{bx + 30},{by + 128} C{bx + 28},{by + 90} {bx + 12},{by + 50} {bx},{by} Z" fill="url(#ribbon)" stroke="{OUTLINE}" stroke-width="3.5"/>')
    out.append(f'<path d="M{bx},{by} C{bx - 70},{by - 70} {bx - 110},{by - 10} {bx - 80},{by + 26} C{bx - 56},{by + 40} {bx - 20},{by + 14} {bx},{by} Z" '
               f'fill="url(#ribbon)" stroke="{OUTLINE}" stroke-width="3.5"/>')
    out.append(f'<path d="M{bx},{by} C{bx + 70},{by - 70} {bx + 112},{by - 8} {bx + 80},{by + 26} C{bx + 56},{by + 40} {bx + 20},{by + 14} {bx},{by} Z" '
               f'fill="url(#ribbon)" stroke="{OUTLINE}" stroke-width="3.5"/>')
    out.append(f'<path d="M{bx - 64},{by - 18} C{bx - 50},{by - 8} {bx - 30},{by} {bx - 14},{by + 2} M{bx + 64},{by - 18} '
               f'C{bx + 50},{by - 8} {bx + 30},{by} {bx + 14},{by + 2}" fill="none" stroke="#7A1020" stroke-width="3"/>')
    out.append(f'<ellipse cx="{bx}" cy="{by}" rx="18" ry="22" fill="url(#ribbon)" stroke="{OUTLINE}" stroke-width="3.5"/>')
    # flowers: along the roof, down the windscreen pillar, over the bonnet, a bouquet on the boot
    out.append(garland(sag(660, 96, 1260, 94, 22, 16), 30, 16))
    out.append(garland([(200, 282), (360, 270), (520, 254)], 30, 15))
    out.append(garland([(520, 254), (560, 196), (610, 130), (670, 100)], 30, 14))
    out.append(garland(sag(1420, 240, 1740, 268, 10, 8), 30, 14))
    for k, (x, y) in enumerate([(300, 262), (330, 250), (360, 262), (1540, 232), (1580, 222), (1620, 236)]):
        out.append(rose(x, y, 18, '#B3122E' if k % 2 == 0 else '#E8577A'))
    # garland strands hanging along the windows' lower edge
    for x0, x1 in ((580, 880), (912, 1360)):
        out.append(garland(sag(x0, 250, x1, 248, 30, 10), 34, 11))
    return svgDoc(W, H, ''.join(out), 'the decorated wedding car')


def tyre():
    c = 125
    out = [f'<circle cx="{c}" cy="{c}" r="{TYRE_R}" fill="#241B19" stroke="{OUTLINE}" stroke-width="5"/>']
    for k in range(24):
        a = math.radians(k * 15)
        x0, y0 = c + math.cos(a) * 104, c + math.sin(a) * 104
        x1, y1 = c + math.cos(a) * 118, c + math.sin(a) * 118
        out.append(f'<path d="M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}" stroke="#4A3C38" stroke-width="5" stroke-linecap="round"/>')
    out.append(f'<circle cx="{c}" cy="{c}" r="80" fill="#C9CCD2" stroke="{OUTLINE}" stroke-width="4"/>'
               f'<circle cx="{c}" cy="{c}" r="70" fill="#8E939B" stroke="#5E636B" stroke-width="2"/>')
    for k in range(6):
        a = k * 60
        out.append(f'<path d="M{c - 9},{c - 14} L{c - 7},{c - 68} L{c + 7},{c - 68} L{c + 9},{c - 14} Z" fill="#E4E6EA" '
                   f'stroke="{OUTLINE}" stroke-width="2.5" transform="rotate({a} {c} {c})"/>')
    out.append(f'<circle cx="{c}" cy="{c}" r="24" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="3"/>'
               f'<circle cx="{c - 6}" cy="{c - 6}" r="7" fill="#FFF0B8"/>')
    out.append(f'<circle cx="{c}" cy="{c - 50}" r="6" fill="#B3122E" stroke="{OUTLINE}" stroke-width="2"/>')
    return svgDoc(250, 250, ''.join(out), 'a tyre of the wedding car')


def shadow():
    return svgDoc(1800, 90, '<defs><radialGradient id="s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#1A0E0B" '
                  'stop-opacity="0.5"/><stop offset="0.7" stop-color="#1A0E0B" stop-opacity="0.35"/><stop offset="1" '
                  'stop-color="#1A0E0B" stop-opacity="0"/></radialGradient></defs>'
                  '<ellipse cx="900" cy="45" rx="900" ry="45" fill="url(#s)"/>', 'the car\'s shadow on the road')
