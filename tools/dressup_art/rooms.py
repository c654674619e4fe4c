"""Backgrounds, panels, the carpet and the dress-up's category buttons."""
import bride
from svgkit import (Box, svg, placed, badge, lin, OUTLINE, MAROON, RED, ROSE, BLUSH, GOLD, LIGHT_GOLD, DARK_GOLD,
                    EMERALD, TEAL, IVORY, CREAM, GOLD_STOPS)


def gold(id_):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
            + ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in GOLD_STOPS) + '</linearGradient>')


def arch(x, y, w, h):
    """A cusped arch: straight sides, shoulders curving in to an ogee point (SVG coordinates, y down)."""
    r = w / 2
    return (f'M{x},{y + h} L{x},{y + r} C{x},{y + r * 0.4} {x + r * 0.6},{y + r * 0.25} {x + r},{y} '
            f'C{x + w - r * 0.6},{y + r * 0.25} {x + w},{y + r * 0.4} {x + w},{y + r} L{x + w},{y + h} Z')


# Full-screen backgrounds are drawn on the backdrop canvas (assets/STYLE.md): the 3:4 screen is x 0..768,
# y 0..1024 (SVG y down); tall phones see up to 320 more above and below, wide frames up to 128 more at
# each side. The room goes on there: walls, patterns and floors continue, no object is mirrored.
X0, X1, Y0, Y1 = -128, 896, -320, 1344


def backdrop(body, defs, title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1664" viewBox="-128 -320 1024 1664">\n'
            f'<title>{title}</title>\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def damask(col, opacity, y0=Y0, y1=Y1):
    return ''.join(f'<path d="M{x},{y - 14} q10,14 0,28 q-10,-14 0,-28 M{x - 14},{y} q14,-10 28,0 q-14,10 -28,0" '
                   f'fill="none" stroke="{col}" stroke-width="2" opacity="{opacity}"/>'
                   for y in range(y0 + 40, y1, 80) for x in range(X0 + 8 + (y // 80 % 2) * 40, X1, 80))


def marigold_garland(y, x0, x1, sag, n=14):
    out = []
    for k in range(n + 1):
        t = k / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out.append(f'<circle cx="{x:.0f}" cy="{yy:.0f}" r="11" fill="#F59A1B" stroke="{OUTLINE}" stroke-width="2"/>'
                   f'<circle cx="{x:.0f}" cy="{yy:.0f}" r="5" fill="#FFC23A"/>')
    return ''.join(out)


def hanging_strings(xs, y_top, y_bottom):
    """Marigold strings hanging straight down from the ceiling drape (one per x)."""
    return ''.join(f'<path d="M{x},{y_top} L{x},{y_bottom}" stroke="{DARK_GOLD}" stroke-width="2"/>'
                   + ''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="{"#F59A1B" if (y // 22) % 2 else "#FFC23A"}" '
                             f'stroke="{OUTLINE}" stroke-width="1.5"/>' for y in range(y_top + 14, y_bottom, 22))
                   for x in xs)


def curtain(x_edge, inner_x, fill, side):
    """A full-height curtain on one side of the room, gathered a little at its middle, with its folds."""
    out = (f'M{x_edge},{Y0} L{inner_x},{Y0} C{inner_x - side * 10},200 {inner_x + side * 12},560 {inner_x - side * 40},{Y1} '
           f'L{x_edge},{Y1} Z')
    folds = ''.join(f'<path d="M{inner_x - side * k},{Y0} C{inner_x - side * (k + 8)},200 {inner_x - side * (k - 6)},560 '
                    f'{inner_x - side * (k + 36)},{Y1}" fill="none" stroke="{OUTLINE}" stroke-width="2.5" opacity="0.3"/>'
                    for k in (34, 74, 120))
    shine = (f'<path d="M{inner_x - side * 18},{Y0} C{inner_x - side * 26},200 {inner_x - side * 10},560 {inner_x - side * 52},{Y1}" '
             'fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.12"/>')
    return f'<path d="{out}" fill="{fill}" stroke="{OUTLINE}" stroke-width="4"/>' + folds + shine


def makeup_room():
    d = (lin('w', 0, Y0, 0, Y1, [(0, '#FBE0E6'), (0.4, '#F9D4DC'), (1, '#E3A0B0')]) + gold('g') +
         '<radialGradient id="m" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#FFFFFF"/>'
         '<stop offset="1" stop-color="#CFE6EE"/></radialGradient>' +
         lin('tbl', 0, 930, 0, Y1, [(0, '#E8B4C0'), (0.2, '#C97B8B'), (1, '#9C5064')]))
    import math
    bulbs = ''.join(f'<circle cx="{312 + 250 * math.cos(a / 10 * math.pi):.0f}" '
                    f'cy="{470 - 330 * math.sin(a / 10 * math.pi):.0f}" r="10" fill="#FFF6C8" '
                    f'stroke="{DARK_GOLD}" stroke-width="2"/>' for a in range(11))
    # the dressing table under the mirror: its top edge, drawer fronts and knobs go on below the screen
    table = (f'<rect x="{X0}" y="930" width="{X1 - X0}" height="{Y1 - 930}" fill="url(#tbl)"/>'
             f'<rect x="{X0}" y="922" width="{X1 - X0}" height="16" fill="url(#g)" stroke="{OUTLINE}" stroke-width="3"/>'
             + ''.join(f'<rect x="{x}" y="1000" width="220" height="130" rx="10" fill="none" stroke="{OUTLINE}" '
                       f'stroke-width="3" opacity="0.35"/><circle cx="{x + 110}" cy="1065" r="9" fill="url(#g)" '
                       f'stroke="{OUTLINE}" stroke-width="2"/>' for x in (-96, 150, 396, 642))
             + ''.join(f'<rect x="{x}" y="1180" width="220" height="130" rx="10" fill="none" stroke="{OUTLINE}" '
                       f'stroke-width="3" opacity="0.3"/>' for x in (-96, 150, 396, 642)))
    # above the screen: the maroon ceiling drape in swags, with strings of marigolds
    drape = (f'<path d="M{X0},{Y0} L{X1},{Y0} L{X1},70 Q640,130 384,100 Q128,130 {X0},70 Z" fill="{MAROON}" '
             f'stroke="{OUTLINE}" stroke-width="4"/>'
             + ''.join(f'<path d="M{x},{Y0} C{x + 10},-100 {x - 10},0 {x + 4},{96 if 0 < x < 768 else 80}" fill="none" '
                       f'stroke="{OUTLINE}" stroke-width="2.5" opacity="0.35"/>' for x in range(-100, 900, 96))
             + f'<path d="M{X0},-40 L{X1},-40" stroke="url(#g)" stroke-width="12"/>'
             + hanging_strings((-60, 180, 588, 830), -34, 40))
    body = (f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" fill="url(#w)"/>' + damask('#FFFFFF', 0.35) +
            f'<path d="{arch(62, 120, 500, 820)}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="{arch(82, 142, 460, 800)}" fill="url(#m)" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M140,300 L240,200 M170,340 L300,210 M420,240 L480,180" stroke="#FFFFFF" stroke-width="10" opacity="0.6"/>'
            + bulbs + table
            + curtain(-64, 104, RED, 1) + curtain(832, 644, RED, -1)
            + drape + marigold_garland(70, X0, X1, 50, 18))
    return backdrop(body, d, 'makeup room')


def hall():
    d = (lin('w', 0, Y0, 0, 760, [(0, '#FDF0DA'), (1, '#F3D3A8')]) + gold('g') +
         lin('s', 0, 0, 0, 1, [(0, '#8FD6E8'), (1, '#E8F6F0')]).replace('gradientUnits="userSpaceOnUse" ', '') +
         lin('fl', 0, 760, 0, Y1, [(0, '#9C2A3A'), (0.6, '#5A0E1C'), (1, '#3F0610')]) +
         lin('rd', 0, Y0, 0, 240, [(0, '#8A0E22'), (1, RED)]))
    # a row of windows between pillars, the rhythm going on past both sides of the screen
    arches = ''.join(f'<path d="{arch(x, 220, 170, 420)}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="4"/>'
                     f'<path d="{arch(x + 14, 236, 142, 404)}" fill="url(#s)" stroke="{OUTLINE}" stroke-width="3"/>'
                     f'<path d="M{x + 14},520 L{x + 156},520 M{x + 85},330 L{x + 85},640" stroke="{IVORY}" stroke-width="4" opacity="0.7"/>'
                     for x in (-219, 40, 299, 558, 817))
    pillars = ''.join(f'<rect x="{x}" y="170" width="34" height="590" fill="{IVORY}" stroke="{OUTLINE}" stroke-width="3"/>'
                      f'<rect x="{x - 6}" y="160" width="46" height="18" rx="3" fill="url(#g)" stroke="{OUTLINE}" stroke-width="2.5"/>'
                      f'<rect x="{x - 6}" y="742" width="46" height="18" rx="3" fill="url(#g)" stroke="{OUTLINE}" stroke-width="2.5"/>'
                      for x in (4, 246, 488, 730))
    floor = (f'<rect x="{X0}" y="760" width="{X1 - X0}" height="{Y1 - 760}" fill="url(#fl)"/>'
             f'<path d="M{X0},760 L{X1},760" stroke="{GOLD}" stroke-width="10"/>'
             + ''.join(f'<path d="M{x},780 L{x - 380},{Y1}" stroke="#FFFFFF" stroke-width="2" opacity="0.12"/>'
                       for x in range(-96, 1400, 96))
             + ''.join(f'<path d="M{X0},{y} L{X1},{y}" stroke="#FFFFFF" stroke-width="2" opacity="{0.1 - (y - 900) / 6000:.3f}"/>'
                       for y in range(900, Y1, 110)))
    # the red ceiling drape above the hall, in swags with its hanging lamps
    lamps = ''.join(f'<path d="M{x},{Y0} L{x},-120" stroke="{DARK_GOLD}" stroke-width="3"/>'
                    f'<path d="M{x - 22},-120 L{x + 22},-120 L{x + 14},-80 Q{x},-66 {x - 14},-80 Z" fill="url(#g)" '
                    f'stroke="{OUTLINE}" stroke-width="3"/><circle cx="{x}" cy="-70" r="7" fill="#FFF6C8" stroke="{OUTLINE}" '
                    'stroke-width="2"/>' for x in (-40, 250, 518, 808))
    drape = (f'<path d="M{X0},{Y0} L{X1},{Y0} L{X1},150 Q640,236 384,214 Q128,236 {X0},150 Z" fill="url(#rd)" '
             f'stroke="{OUTLINE}" stroke-width="4"/>'
             + ''.join(f'<path d="M{x},-10 C{x + 14},60 {x - 10},120 {x + 6},{200 if 100 < x < 680 else 160}" fill="none" '
                       f'stroke="{OUTLINE}" stroke-width="2.5" opacity="0.3"/>' for x in range(-80, 900, 110))
             + f'<path d="M{X0},-10 L{X1},-10" stroke="url(#g)" stroke-width="14"/>' + lamps)
    body = (f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" fill="url(#w)"/>' + damask('#D4A017', 0.25)
            + arches + pillars + floor + drape + marigold_garland(150, X0, X1, 70, 18))
    return backdrop(body, d, 'dress-up hall')


def groom_room():
    d = (lin('w', 0, Y0, 0, 800, [(0, '#DDF2EC'), (1, '#8FCFC4')]) + gold('g') +
         lin('fl', 0, 800, 0, Y1, [(0, '#8E4A2A'), (0.5, '#6A3420'), (1, '#4A2414')]))
    planks = (''.join(f'<path d="M{X0},{y} L{X1},{y}" stroke="#3B1F1A" stroke-width="2" opacity="0.25"/>'
                      for y in range(850, Y1, 60))
              + ''.join(f'<path d="M{x + (y // 60 % 2) * 90},{y} l0,60" stroke="#3B1F1A" stroke-width="2" opacity="0.2"/>'
                        for y in range(850, Y1 - 60, 60) for x in range(-120, 900, 180)))
    carpet = (f'<ellipse cx="384" cy="990" rx="300" ry="40" fill="{MAROON}" stroke="{GOLD}" stroke-width="6"/>'
              f'<ellipse cx="384" cy="990" rx="250" ry="28" fill="none" stroke="{LIGHT_GOLD}" stroke-width="3" '
              'stroke-dasharray="6 10" opacity="0.7"/>')
    # above the screen: a carved wooden cornice and the top of the arch's frame
    cornice = (f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="200" fill="#6A3420"/>'
               f'<rect x="{X0}" y="-132" width="{X1 - X0}" height="18" fill="url(#g)" stroke="{OUTLINE}" stroke-width="3"/>'
               + ''.join(f'<path d="M{x},-114 q16,26 32,0" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2"/>'
                         for x in range(X0, X1, 32)))
    body = (f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" fill="url(#w)"/>' + damask('#FFFFFF', 0.4) +
            f'<path d="{arch(184, 120, 400, 700)}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="{arch(206, 142, 356, 678)}" fill="{IVORY}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="{arch(236, 180, 296, 640)}" fill="none" stroke="{GOLD}" stroke-width="3" opacity="0.6"/>'
            f'<rect x="{X0}" y="800" width="{X1 - X0}" height="{Y1 - 800}" fill="url(#fl)"/>' + planks +
            f'<path d="M{X0},800 L{X1},800" stroke="{GOLD}" stroke-width="8"/>' + carpet
            + curtain(-56, 120, EMERALD, 1) + curtain(824, 648, EMERALD, -1) + cornice
            + marigold_garland(20, X0, X1, 60, 18))
    return backdrop(body, d, 'groom room')


def panel(w, h, title):
    d = (gold('g') + f'<linearGradient id="in" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F6C1CC"/>'
         f'<stop offset="0.5" stop-color="{IVORY}"/><stop offset="1" stop-color="#F6C1CC"/></linearGradient>')
    body = (f'<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="30" fill="{OUTLINE}" opacity="0.35"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 10}" rx="30" fill="url(#g)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="14" y="14" width="{w - 28}" height="{h - 30}" rx="22" fill="{MAROON}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<rect x="20" y="20" width="{w - 40}" height="{h - 42}" rx="18" fill="url(#in)"/>'
            + ''.join(f'<circle cx="{w / 2}" cy="{y}" r="3" fill="{GOLD}" opacity="0.5"/>' for y in range(40, h - 30, 40)))
    return svg(w, h, body, d, title)


def carpet():
    box = Box(385, 96, 600, 180)
    d = lin('c', 0, 10, 0, 180, [(0, '#D01E3C'), (1, MAROON)])
    body = (f'<ellipse cx="300" cy="94" rx="294" ry="82" fill="{OUTLINE}" opacity="0.35"/>'
            f'<ellipse cx="300" cy="88" rx="294" ry="82" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<ellipse cx="300" cy="88" rx="270" ry="70" fill="url(#c)" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<ellipse cx="300" cy="88" rx="200" ry="48" fill="none" stroke="{LIGHT_GOLD}" stroke-width="4" stroke-dasharray="6 10"/>'
            f'<ellipse cx="300" cy="88" rx="100" ry="24" fill="none" stroke="{LIGHT_GOLD}" stroke-width="3"/>')
    return svg(box.w, box.h, body, d, 'carpet')


def vanity_tray():
    """The dressing-table top below the makeup strip on tall phones, seen from above: a rose marble slab
    with a gold edge and the bride's things laid out on it. The bottom rows are plain marble, so the
    slab can run on below the screen."""
    w, h = 768, 300
    d = (lin('vm', 0, 0, 0, h, [(0, '#FBE3E8'), (0.5, '#F3CBD4'), (1, '#E9B3C0')]) + gold('vg') +
         lin('vl', 0, 0, 1, 0, [(0, '#7A1020'), (0.5, '#D01E3C'), (1, '#7A1020')]).replace('gradientUnits="userSpaceOnUse" ', ''))
    veins = ''.join(f'<path d="M{x},{y} q60,{18 - (x % 5) * 6} 130,{4 + (x % 3) * 8} t120,-10" fill="none" stroke="#FFFFFF" '
                    'stroke-width="2.5" opacity="0.45"/>' for x, y in ((-20, 70), (200, 150), (420, 96), (600, 210), (60, 240)))
    ln = f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
    lipstick = (f'<g transform="translate(96 110) rotate(-18)">'
                f'<rect x="-46" y="-13" width="56" height="26" rx="4" fill="url(#vg)" {ln}/>'
                f'<rect x="10" y="-11" width="22" height="22" rx="3" fill="{DARK_GOLD}" {ln}/>'
                f'<path d="M32,-9 L52,-9 Q62,-2 58,9 L32,9 Z" fill="{RED}" {ln}/></g>'
                f'<g transform="translate(90 168) rotate(8)"><rect x="-40" y="-13" width="80" height="26" rx="5" '
                f'fill="url(#vl)" {ln}/><path d="M-30,-4 L30,-4" stroke="{LIGHT_GOLD}" stroke-width="2"/></g>')
    compact = (f'<circle cx="246" cy="128" r="52" fill="{OUTLINE}" opacity="0.25"/>'
               f'<circle cx="244" cy="124" r="52" fill="url(#vg)" {ln}/>'
               f'<circle cx="244" cy="124" r="40" fill="#F2C9A0" stroke="{OUTLINE}" stroke-width="2"/>'
               f'<circle cx="244" cy="124" r="28" fill="#F8D9B8" opacity="0.8"/>'
               f'<ellipse cx="236" cy="116" rx="18" ry="10" fill="#FFFFFF" opacity="0.45"/>')
    brushes = ''.join(f'<g transform="translate({x} {y}) rotate({a})"><rect x="-70" y="-6" width="90" height="12" rx="6" '
                      f'fill="{col}" {ln}/><rect x="20" y="-8" width="22" height="16" fill="url(#vg)" {ln}/>'
                      f'<path d="M42,-9 Q76,-16 84,0 Q76,16 42,9 Z" fill="#6A4030" {ln}/></g>'
                      for x, y, a, col in ((400, 92, 12, MAROON), (392, 170, -6, EMERALD)))
    bangles = ''.join(f'<ellipse cx="{560 + k * 10}" cy="{126 - k * 4}" rx="46" ry="40" fill="none" stroke="{OUTLINE}" '
                      f'stroke-width="13"/><ellipse cx="{560 + k * 10}" cy="{126 - k * 4}" rx="46" ry="40" fill="none" '
                      f'stroke="{col}" stroke-width="8"/>' for k, col in enumerate((RED, GOLD, EMERALD, GOLD)))
    bottle = (f'<g transform="translate(690 178) rotate(-28)"><rect x="-30" y="-22" width="60" height="44" rx="14" '
              f'fill="#F6C1CC" {ln}/><rect x="-22" y="-14" width="30" height="28" rx="8" fill="#FFFFFF" opacity="0.45"/>'
              f'<rect x="30" y="-8" width="12" height="16" fill="url(#vg)" {ln}/>'
              f'<circle cx="50" cy="0" r="9" fill="url(#vg)" {ln}/></g>')
    petals = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="6" transform="rotate({a} {x} {y})" fill="{col}" '
                     f'stroke="{OUTLINE}" stroke-width="1.5"/>'
                     for x, y, a, col in ((170, 200, 20, ROSE), (186, 214, -30, RED), (330, 214, 60, ROSE),
                                          (488, 200, -10, '#F08A12'), (640, 96, 40, ROSE), (736, 120, -20, RED),
                                          (20, 200, 10, ROSE), (516, 232, 70, RED)))
    body = (f'<rect width="{w}" height="{h}" fill="url(#vm)"/>' + veins +
            f'<rect x="-4" y="0" width="{w + 8}" height="16" fill="url(#vg)" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<rect y="16" width="{w}" height="10" fill="{OUTLINE}" opacity="0.12"/>'
            + lipstick + compact + brushes + bangles + bottle + petals)
    return svg(w, h, body, d, 'dressing table top')


def current_glow(w, h, rx, title):
    """The glow behind the open category's button: rings of light gold fading outwards (no blur)."""
    rings = ''.join(f'<rect x="{k * 3}" y="{k * 3}" width="{w - 6 * k}" height="{h - 6 * k}" rx="{max(rx - 3 * k, 4)}" '
                    f'fill="#FFE48A" opacity="{0.10 + 0.05 * k:.2f}"/>' for k in range(7))
    edge = (f'<rect x="19" y="19" width="{w - 38}" height="{h - 38}" rx="{max(rx - 19, 4)}" fill="none" stroke="#FFF6C8" '
            'stroke-width="4" opacity="0.9"/>')
    return svg(w, h, rings + edge, '', title)


def write_all(out_makeup, out_dressup, out_boy, write):
    write(out_dressup, 'DVcurrent.png.svg', current_glow(140, 140, 70, 'open category glow'))
    write(out_boy, 'BDcurrent.png.svg', current_glow(184, 184, 40, 'open category glow'))
    write(out_makeup, 'MVbg.jpg.svg', makeup_room())
    write(out_makeup, 'MVvanity.png.svg', vanity_tray())
    write(out_makeup, 'MVPanel2.png.svg', panel(148, 660, 'item strip panel'))
    write(out_dressup, 'DVbg.jpg.svg', hall())
    write(out_dressup, 'DVcarpet.png.svg', carpet())
    write(out_boy, 'BDBg.jpg.svg', groom_room())
    write(out_boy, 'BDPanel.png.svg', panel(180, 760, 'category panel'))
    # the dress-up's categories: the dress, then the four accessories of the makeup level
    d, content = bride.dress(1)
    write(out_dressup, 'DVtool1.png.svg', badge(108, content, (160, 40, 640, 880), d, title='dresses', margin=9))
    for n, c in ((2, 1), (3, 6), (4, 7), (5, 8)):
        d, content = bride.ITEMS[c]({1: 7, 6: 2, 7: 1, 8: 1}[c])
        cd, ctx = bride.context(c)
        write(out_dressup, f'DVtool{n}.png.svg', badge(108, ctx + content, bride.FOCUS[c], cd + d,
                                                       disc=('#FFF0B8', '#F3D37A'), title=f'category {n}'))
