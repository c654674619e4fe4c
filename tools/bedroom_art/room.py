"""The bridal room's fixed pieces: the floor, the headboard, the bed, the petals on the sheet and the
canopy's frame (posts and top rail); and the five walls, drawn tall and wide as backdrops."""
from kit import (Box, Pic, placed, lin, rad, f, p, line, gold, marigold, rose, jasmine, petal, scatter, leaf,
                 shadow_ellipse, mirror_x, OUTLINE, MAROON, RED, ROSE, BLUSH, GOLD, LIGHT_GOLD, DARK_GOLD,
                 EMERALD, TEAL, IVORY, CREAM, FLOOR_LINE, BED_X, MATTRESS_FRONT, MATTRESS_BACK, BED_FRONT_HALF,
                 BED_BACK_HALF, FOOT_BOTTOM, POST_X, POST_FOOT, RAIL_Y)

# ---------------------------------------------------------------------------------------------- floor

FLOOR_W, FLOOR_H, FLOOR_SCALE = 800, 522, 1.3  # hung from its top edge at FLOOR_LINE, shown at 1.3
VANISH_Y = 1000


def floor():
    """Marble tiles in perspective, a rug before the bed. The picture is shown 1.3 times its size, hung
    from the wall line, so its content is written in design coordinates and mapped back."""
    a = 1 / FLOOR_SCALE
    to_picture = f'matrix({a:.6f} 0 0 {-a:.6f} {FLOOR_W / 2 - BED_X * a:.3f} {FLOOR_LINE * a:.3f})'

    def x_at(j, y):
        return BED_X + 64 * j * (VANISH_Y - y) / (VANISH_Y - FLOOR_LINE)

    rows = [FLOOR_LINE, 446, 414, 372, 316, 240, 136, -8, -210, -460]
    tiles = []
    for r in range(len(rows) - 1):
        for j in range(-16, 16):
            y0, y1 = rows[r], rows[r + 1]
            col = '#F4E3CC' if (r + j) % 2 == 0 else '#E6CDB0'
            tiles.append(f'<path d="M{p((x_at(j, y0), y0), (x_at(j + 1, y0), y0), (x_at(j + 1, y1), y1), (x_at(j, y1), y1))} Z" '
                         f'fill="{col}"/>')
    joints = ''.join(f'<path d="M{p((x_at(j, FLOOR_LINE), FLOOR_LINE), (x_at(j, -460), -460))}" stroke="#B8906A" '
                     f'stroke-width="2" opacity="0.6"/>' for j in range(-16, 17))
    joints += ''.join(f'<path d="M-200,{y} L968,{y}" stroke="#B8906A" stroke-width="2" opacity="0.6"/>' for y in rows)
    veins = ''.join(f'<path d="M{x},{y} q40,-10 80,6 t90,-4" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.5"/>'
                    for x, y in ((-120, 420), (120, 330), (520, 360), (700, 250), (-60, 120), (300, 40), (640, 60)))

    # The rug: a trapezoid on the floor before the bed, maroon with a gold border.
    def rug_quad(inset):
        top, bottom = 340 - inset * 0.6, -150 + inset
        corners = ((BED_X - 300 + inset, top), (BED_X + 300 - inset, top), (BED_X + 380 - inset * 1.2, bottom),
                   (BED_X - 380 + inset * 1.2, bottom))
        return f'M{p(*corners)} Z'
    rug = (f'<path d="{rug_quad(-6)}" fill="{OUTLINE}" opacity="0.3" transform="translate(0 -6)"/>'
           f'<path d="{rug_quad(0)}" fill="url(#rugGold)" {line(4)}/>'
           f'<path d="{rug_quad(16)}" fill="url(#rugRed)" {line(3)}/>'
           f'<path d="{rug_quad(34)}" fill="none" stroke="{LIGHT_GOLD}" stroke-width="4" stroke-dasharray="10 8" opacity="0.8"/>'
           f'<ellipse cx="{BED_X}" cy="110" rx="150" ry="60" fill="none" stroke="{LIGHT_GOLD}" stroke-width="4" opacity="0.7"/>'
           f'<ellipse cx="{BED_X}" cy="110" rx="80" ry="30" fill="{MAROON}" stroke="{LIGHT_GOLD}" stroke-width="3" opacity="0.9"/>'
           + ''.join(f'<path d="M{x},{y - 16} l12,16 l-12,16 l-12,-16 Z" fill="{LIGHT_GOLD}" opacity="0.45"/>'
                     for x, y in ((BED_X - 220, 120), (BED_X + 220, 120), (BED_X, 230), (BED_X, -10))))
    # The bed's shadow on the floor.
    shade = shadow_ellipse(BED_X, 326, 330, 36, 0.28)
    d = (lin('rugRed', 0, 312, 0, -150, [(0, '#9E1430'), (1, '#5E0A1A')]) + gold('rugGold', 312, -150))
    content = ''.join(tiles) + veins + joints + rug + shade
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{FLOOR_W}" height="{FLOOR_H}" viewBox="0 0 {FLOOR_W} {FLOOR_H}">\n'
            f'<title>bedroom floor</title>\n<defs>{d}</defs>\n'
            f'<rect width="{FLOOR_W}" height="{FLOOR_H}" fill="#E6CDB0"/>'
            f'<g transform="{to_picture}">{content}</g>\n</svg>\n')


# ---------------------------------------------------------------------------------------------- headboard

def cusped_arch(x0, x1, y_bottom, y_shoulder, y_tip):
    """A cusped arch in design coordinates: straight sides up to the shoulders, curving in to a point."""
    m = (x0 + x1) / 2
    w = x1 - x0
    rise = y_tip - y_shoulder
    left = p((x0, y_shoulder + rise * 0.55), (m - w * 0.22, y_tip - rise * 0.25), (m, y_tip))
    right = p((m + w * 0.22, y_tip - rise * 0.25), (x1, y_shoulder + rise * 0.55), (x1, y_shoulder))
    return f'M{p((x0, y_bottom), (x0, y_shoulder))} C{left} C{right} L{p((x1, y_bottom))} Z'


def headboard():
    box = Box(387, 624, 560, 340)
    outer = cusped_arch(162, 606, 470, 680, 786)
    inner = cusped_arch(184, 584, 470, 672, 758)
    tufts = ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="{LIGHT_GOLD}" {line(1.2)}/>'
                    for y in range(520, 720, 36) for x in range(206 + (y // 36 % 2) * 22, 566, 44)
                    if not (y > 672 and abs(x - BED_X) > 150 - (y - 672) * 1.3))
    diamonds = ''.join(f'<path d="M{x},{y} L{x + 22},{y + 18} L{x},{y + 36} L{x - 22},{y + 18} Z" fill="none" '
                       f'stroke="#4F0914" stroke-width="2" opacity="0.5"/>'
                       for y in range(484, 720, 36) for x in range(206 + (y // 36 % 2) * 22, 566, 44))
    crest = (f'<path d="M{BED_X - 34},{770} Q{BED_X},{806} {BED_X + 34},{770} Q{BED_X},{786} {BED_X - 34},{770} Z" '
             f'fill="url(#hbGold)" {line(2.5)}/>'
             f'<circle cx="{BED_X}" cy="786" r="9" fill="{RED}" {line(2)}/>')

    def back_post(x):
        return (f'<rect x="{x - 11}" y="470" width="22" height="212" rx="6" fill="url(#hbWood)" {line(3)}/>'
                + ''.join(f'<rect x="{x - 15}" y="{y}" width="30" height="10" rx="4" fill="url(#hbGold)" {line(2)}/>'
                          for y in (520, 600, 672))
                + f'<circle cx="{x}" cy="698" r="15" fill="url(#hbGold)" {line(3)}/>'
                  f'<path d="M{x},{713} L{x},{728}" {line(3)}/><circle cx="{x}" cy="731" r="5" fill="{GOLD}" {line(2)}/>')
    d = (gold('hbGold', 790, 470) + lin('hbVel', 0, 760, 0, 470, [(0, '#B3122E'), (1, '#6E0C1E')]) +
         lin('hbWood', 0, 700, 0, 470, [(0, '#9C5632'), (1, '#5A2A18')]))
    content = (back_post(150) + back_post(624) +
               f'<path d="{outer}" fill="url(#hbGold)" {line(4)}/>'
               f'<path d="{inner}" fill="url(#hbVel)" {line(3)}/>' + diamonds + tufts +
               f'<path d="{cusped_arch(198, 570, 470, 664, 742)}" fill="none" stroke="{LIGHT_GOLD}" stroke-width="2.5" '
               f'stroke-dasharray="3 7" opacity="0.9"/>' + crest)
    return Pic(box, content, d, 'headboard')


# ---------------------------------------------------------------------------------------------- bed

def mattress_top(y0, y1, inset=0):
    """The quad of the mattress top between two heights (front to back), narrowing with depth."""
    def half(y):
        t = (y - MATTRESS_FRONT) / (MATTRESS_BACK - MATTRESS_FRONT)
        return BED_FRONT_HALF + (BED_BACK_HALF - BED_FRONT_HALF) * t - inset
    return (f'M{p((BED_X - half(y0), y0), (BED_X + half(y0), y0), (BED_X + half(y1), y1), (BED_X - half(y1), y1))} Z')


def pillow(x, y, w, h, fill, trim, stroke_w=3):
    rx, ry = w / 2, h / 2
    shape = (f'M{p((x - rx, y))} C{p((x - rx, y + ry * 1.2), (x - rx * 0.3, y + ry), (x, y + ry))} '
             f'C{p((x + rx * 0.3, y + ry), (x + rx, y + ry * 1.2), (x + rx, y))} '
             f'C{p((x + rx, y - ry * 1.2), (x + rx * 0.3, y - ry), (x, y - ry))} '
             f'C{p((x - rx * 0.3, y - ry), (x - rx, y - ry * 1.2), (x - rx, y))} Z')
    return (f'<path d="{shape}" fill="{OUTLINE}" opacity="0.3" transform="translate(0 -5)"/>'
            f'<path d="{shape}" fill="{fill}" {line(stroke_w)}/>'
            f'<path d="M{p((x - rx * 0.8, y))} C{p((x - rx * 0.3, y + ry * 0.7), (x + rx * 0.3, y + ry * 0.7), (x + rx * 0.8, y))}" '
            f'fill="none" stroke="{trim}" stroke-width="3" opacity="0.8"/>'
            f'<path d="M{p((x - rx * 0.6, y - ry * 0.35))} Q{p((x, y - ry * 0.55), (x + rx * 0.6, y - ry * 0.35))}" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="2" opacity="0.25"/>')


def bed():
    box = Box(384, 443, 600, 340)
    fx0, fx1 = BED_X - BED_FRONT_HALF - 6, BED_X + BED_FRONT_HALF + 6
    face_top = MATTRESS_FRONT - 24
    legs = ''.join(f'<path d="M{x - 14},{FOOT_BOTTOM} L{x + 14},{FOOT_BOTTOM} L{x + 8},{FOOT_BOTTOM - 18} '
                   f'L{x - 8},{FOOT_BOTTOM - 18} Z" fill="url(#bdGold)" {line(3)}/>' for x in (fx0 + 20, fx1 - 20))
    face = (f'<rect x="{fx0}" y="{FOOT_BOTTOM}" width="{fx1 - fx0}" height="{face_top - FOOT_BOTTOM}" rx="6" '
            f'fill="url(#bdWood)" {line(4)}/>'
            f'<rect x="{fx0 + 12}" y="{FOOT_BOTTOM + 10}" width="{fx1 - fx0 - 24}" height="{face_top - FOOT_BOTTOM - 20}" '
            f'rx="4" fill="none" stroke="url(#bdGold)" stroke-width="5"/>'
            + ''.join(f'<path d="M{x},{(FOOT_BOTTOM + face_top) / 2 - 16} q14,16 0,32 q-14,-16 0,-32 Z" fill="{LIGHT_GOLD}" '
                      f'opacity="0.55"/>' for x in range(fx0 + 44, fx1 - 30, 52))
            + f'<ellipse cx="{BED_X}" cy="{(FOOT_BOTTOM + face_top) / 2}" rx="40" ry="24" fill="url(#bdGold)" {line(3)}/>'
              f'<ellipse cx="{BED_X}" cy="{(FOOT_BOTTOM + face_top) / 2}" rx="24" ry="13" fill="{RED}" {line(2)}/>')
    side = (f'<path d="M{p((fx0 + 4, face_top), (fx1 - 4, face_top), (fx1 - 2, MATTRESS_FRONT), (fx0 + 2, MATTRESS_FRONT))} Z" '
            f'fill="#F1E2C8" {line(3)}/>'
            f'<path d="M{fx0 + 10},{face_top + 12} L{fx1 - 10},{face_top + 12}" stroke="{GOLD}" stroke-width="3" '
            f'stroke-dasharray="2 6" opacity="0.8"/>')
    top = (f'<path d="{mattress_top(MATTRESS_FRONT, MATTRESS_BACK + 10)}" fill="url(#bdSheet)" {line(4)}/>'
           + ''.join(f'<path d="M{BED_X - 200 + k * 80},{MATTRESS_FRONT + 18} Q{BED_X - 190 + k * 80},{MATTRESS_FRONT + 70} '
                     f'{BED_X - 170 + k * 72},{MATTRESS_BACK - 10}" fill="none" stroke="#D9C3A0" stroke-width="2" opacity="0.55"/>'
                     for k in range(6)))
    pillows = pillow(BED_X - 84, 574, 150, 58, IVORY, GOLD) + pillow(BED_X + 84, 574, 150, 58, IVORY, GOLD)
    d = (gold('bdGold', 400, 270) + lin('bdWood', 0, face_top, 0, FOOT_BOTTOM, [(0, '#8E4A2A'), (1, '#4F2412')]) +
         lin('bdSheet', 0, MATTRESS_BACK, 0, MATTRESS_FRONT, [(0, '#FFFDF6'), (1, '#F3E6CE')]))
    content = shadow_ellipse(BED_X, FOOT_BOTTOM - 8, 300, 20, 0.25) + legs + face + side + top + pillows
    return Pic(box, content, d, 'bed')


def petals_on_bed():
    """A heart of rose blooms on the sheet, petals strewn round it."""
    import math
    box = Box(383, 535, 380, 200)
    cx, cy, s = BED_X, 492, 4.4
    blooms = []
    for k in range(30):
        t = 2 * math.pi * k / 30
        hx = 16 * math.sin(t) ** 3
        hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        blooms.append(rose(round(cx + hx * s, 1), round(cy + hy * s * 0.5, 1), 8, RED if k % 3 else '#D01E3C'))
    inside = scatter(7, 26, cx - 40, cx + 40, cy - 18, cy + 20, [RED, '#D01E3C', ROSE], 6)
    around = scatter(11, 30, cx - 170, cx + 170, 456, 540, [RED, ROSE, '#D01E3C'], 6)
    content = around + inside + ''.join(blooms)
    return Pic(box, content, '', 'rose heart on the bed')


# ---------------------------------------------------------------------------------------------- canopy frame

def canopy_frame():
    box = Box(387, 536, 700, 780)

    def post(x):
        rings = ''.join(f'<rect x="{x - 17}" y="{y}" width="34" height="12" rx="5" fill="url(#cfGold)" {line(2.5)}/>'
                        for y in (330, 470, 610, 750))
        bulbs = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="18" ry="26" fill="url(#cfWood)" {line(3)}/>' for y in (400, 680))
        return (f'<rect x="{x - 24}" y="{POST_FOOT}" width="48" height="44" rx="5" fill="url(#cfWood)" {line(4)}/>'
                f'<rect x="{x - 20}" y="{POST_FOOT + 30}" width="40" height="10" fill="url(#cfGold)" {line(2)}/>'
                f'<rect x="{x - 12}" y="{POST_FOOT + 44}" width="24" height="{RAIL_Y - 20 - POST_FOOT - 44}" fill="url(#cfWood)" {line(3.5)}/>'
                + bulbs + rings +
                f'<rect x="{x - 20}" y="{RAIL_Y - 34}" width="40" height="16" rx="4" fill="url(#cfGold)" {line(3)}/>')
    x0, x1 = POST_X[0] - 34, POST_X[1] + 34
    rail = (f'<rect x="{x0}" y="{RAIL_Y - 20}" width="{x1 - x0}" height="40" rx="6" fill="url(#cfWood)" {line(4)}/>'
            f'<rect x="{x0 + 6}" y="{RAIL_Y - 8}" width="{x1 - x0 - 12}" height="14" fill="url(#cfGold)" {line(2.5)}/>'
            + ''.join(f'<circle cx="{x}" cy="{RAIL_Y - 1}" r="3.5" fill="{RED}"/>' for x in range(x0 + 24, x1 - 10, 36))
            + f'<path d="M{BED_X - 60},{RAIL_Y + 20} Q{BED_X - 30},{RAIL_Y + 24} {BED_X},{RAIL_Y + 28} '
              f'Q{BED_X + 30},{RAIL_Y + 24} {BED_X + 60},{RAIL_Y + 20} Z" fill="url(#cfGold)" {line(3)}/>'
            + ''.join(f'<circle cx="{x}" cy="{RAIL_Y + 26}" r="8" fill="url(#cfGold)" {line(2.5)}/>' for x in (x0 + 4, x1 - 4)))
    d = gold('cfGold', 930, 260) + lin('cfWood', 0, 930, 0, 260, [(0, '#9C5632'), (0.5, '#8E4A2A'), (1, '#5A2A18')])
    return Pic(box, post(POST_X[0]) + post(POST_X[1]) + rail, d, 'canopy posts and rail')


# ---------------------------------------------------------------------------------------------- walls

X0, X1, Y0, Y1 = -128, 896, -320, 1344  # the backdrop canvas in design coordinates
CORNICE = 1150

WALLS = [
    # base top, base bottom, pattern colour, pattern opacity, trim, title
    dict(top='#FBEBD2', bottom='#EBCFA8', ink='#B8862A', opacity=0.45, trim=GOLD, dado='#D9B98A', kind='damask',
         title='cream wall with gold damask'),
    dict(top='#FBE0E6', bottom='#EDB3C1', ink='#FFFFFF', opacity=0.55, trim=GOLD, dado='#C2426A', kind='jaali',
         title='blush wall with white jaali'),
    dict(top='#2FA896', bottom='#17675C', ink=LIGHT_GOLD, opacity=0.45, trim=GOLD, dado='#0E4E46', kind='paisley',
         title='teal wall with gold paisleys'),
    dict(top='#96203A', bottom='#5A0A1C', ink=LIGHT_GOLD, opacity=0.4, trim=GOLD, dado='#3F0610', kind='jaali',
         title='maroon wall with gold jaali'),
    dict(top='#FFF8EC', bottom='#F2DEC2', ink='#D8577A', opacity=0.5, trim=GOLD, dado='#C9A06A', kind='vines',
         title='ivory wall with rose vines'),
]


def wall_pattern(w):
    ink, op = w['ink'], w['opacity']
    out = []
    if w['kind'] == 'damask':
        for y in range(-300, CORNICE, 96):
            for x in range(X0 - 40 + (y // 96 % 2) * 48, X1 + 40, 96):
                out.append(f'<path d="M{x},{y + 30} C{x + 18},{y + 16} {x + 18},{y - 10} {x},{y - 30} C{x - 18},{y - 10} '
                           f'{x - 18},{y + 16} {x},{y + 30} Z M{x - 26},{y} Q{x - 10},{y + 12} {x},{y} Q{x + 10},{y + 12} '
                           f'{x + 26},{y}" fill="none" stroke="{ink}" stroke-width="2.5" opacity="{op}"/>'
                           f'<circle cx="{x}" cy="{y}" r="4" fill="{ink}" opacity="{op}"/>')
    elif w['kind'] == 'jaali':
        for y in range(-300, CORNICE, 56):
            for x in range(X0 - 40 + (y // 56 % 2) * 32, X1 + 40, 64):
                out.append(f'<path d="M{x},{y + 28} L{x + 32},{y} L{x},{y - 28} L{x - 32},{y} Z" fill="none" stroke="{ink}" '
                           f'stroke-width="2.5" opacity="{op}"/><circle cx="{x}" cy="{y}" r="5" fill="none" stroke="{ink}" '
                           f'stroke-width="2" opacity="{op}"/>')
    elif w['kind'] == 'paisley':
        for y in range(-300, CORNICE, 110):
            for x in range(X0 - 40 + (y // 110 % 2) * 60, X1 + 40, 120):
                out.append(f'<path d="M{x - 14},{y - 22} C{x - 34},{y} {x - 14},{y + 30} {x + 6},{y + 24} C{x + 22},{y + 18} '
                           f'{x + 18},{y} {x + 4},{y + 4} C{x - 4},{y + 8} {x - 8},{y - 6} {x + 16},{y - 30} '
                           f'C{x + 2},{y - 34} {x - 8},{y - 30} {x - 14},{y - 22} Z" fill="none" stroke="{ink}" '
                           f'stroke-width="2.5" opacity="{op}"/><circle cx="{x - 6}" cy="{y + 4}" r="4" fill="{ink}" opacity="{op}"/>')
    else:  # vines: climbing stems with roses and leaves, in stripes
        for k, x in enumerate(range(X0 - 20, X1 + 40, 96)):
            stem = ' '.join(f'Q{x + (18 if (y // 80) % 2 else -18)},{y + 40} {x},{y + 80}' for y in range(-320, CORNICE, 80))
            out.append(f'<path d="M{x},-320 {stem}" fill="none" stroke="#6C9A6A" stroke-width="3" opacity="0.55"/>')
            for y in range(-280 + (k % 2) * 40, CORNICE - 40, 80):
                side = 1 if (y // 80) % 2 else -1
                out.append(f'<g opacity="{op}">' + leaf(x, y + 20, 200 if side < 0 else -20, 14, '#6C9A6A') + '</g>')
                if (y // 80 + k) % 3 == 0:
                    out.append(f'<g opacity="0.7">' + rose(x + side * 14, y + 44, 9, '#E8577A', '#A8244A') + '</g>')
    return ''.join(out)


def chandelier():
    x = BED_X
    arms = ''.join(f'<path d="M{x},{1080} Q{x + dx * 0.6},{1040} {x + dx},{1068}" fill="none" stroke="url(#wGold)" '
                   f'stroke-width="6" stroke-linecap="round"/>'
                   f'<rect x="{x + dx - 8}" y="{1066}" width="16" height="24" rx="3" fill="{IVORY}" {line(2.5)}/>'
                   f'<ellipse cx="{x + dx}" cy="1064" rx="14" ry="5" fill="url(#wGold)" {line(2)}/>'
                   + f'<path d="M{x + dx},{1092} q6,10 0,20 q-6,-10 0,-20 Z" fill="#FFB020" stroke="#C0560A" stroke-width="1.5"/>'
                   for dx in (-90, -45, 45, 90))
    drops = ''.join(f'<path d="M{x + dx},{1050} L{x + dx},{1030}" stroke="{DARK_GOLD}" stroke-width="2"/>'
                    f'<path d="M{x + dx},{1030} l6,-10 l-6,-12 l-6,12 Z" fill="#E8F4FF" {line(1.5)}/>'
                    for dx in (-70, -24, 24, 70))
    return (f'<path d="M{x},{CORNICE} L{x},{1100}" stroke="{DARK_GOLD}" stroke-width="4"/>'
            f'<ellipse cx="{x}" cy="1080" rx="34" ry="26" fill="url(#wGold)" {line(3)}/>' + arms + drops +
            f'<path d="M{x},{1054} l10,-16 l-10,-20 l-10,20 Z" fill="#E8F4FF" {line(2)}/>')


def window_left(w):
    """A tall jaali window in the left band (seen on wide frames)."""
    x0, x1 = -112, -24
    arch = cusped_arch(x0, x1, 600, 900, 980)
    inner = cusped_arch(x0 + 10, x1 - 10, 610, 896, 962)
    lattice = ''.join(f'<path d="M{x},{y + 14} L{x + 14},{y} L{x},{y - 14} L{x - 14},{y} Z" fill="none" stroke="#FFFFFF" '
                      f'stroke-width="2" opacity="0.7"/>' for y in range(624, 960, 28) for x in range(x0 + 14, x1, 28))
    return (f'<path d="{arch}" fill="url(#wGold)" {line(4)}/>'
            f'<clipPath id="winClip"><path d="{inner}"/></clipPath>'
            f'<path d="{inner}" fill="url(#wSky)" {line(3)}/>'
            f'<g clip-path="url(#winClip)">{lattice}</g>'
            f'<rect x="{x0 - 8}" y="588" width="{x1 - x0 + 16}" height="14" rx="4" fill="url(#wGold)" {line(3)}/>')


def niche_right(w):
    """An arched niche with a vase of roses in the right band (seen on wide frames)."""
    x0, x1 = 792, 880
    arch = cusped_arch(x0, x1, 560, 780, 850)
    vase = (f'<path d="M{p((822, 566), (850, 566))} C{p((866, 600), (852, 632), (842, 644))} L{p((830, 644))} '
            f'C{p((820, 632), (806, 600), (822, 566))} Z" fill="url(#wGold)" {line(3)}/>')
    stems = ''.join(f'<path d="M836,640 Q{836 + dx * 0.5},{690} {836 + dx},{720 + abs(dx)}" fill="none" stroke="{EMERALD}" '
                    f'stroke-width="3"/>' for dx in (-24, 0, 22))
    blooms = ''.join(rose(836 + dx, 720 + abs(dx), 10, RED) for dx in (-24, 0, 22))
    return (f'<path d="{arch}" fill="url(#wGold)" {line(4)}/>'
            f'<path d="{cusped_arch(x0 + 10, x1 - 10, 566, 776, 834)}" fill="{w["dado"]}" opacity="0.85" {line(3)}/>'
            + stems + blooms + vase +
            f'<rect x="{x0 - 8}" y="548" width="{x1 - x0 + 16}" height="14" rx="4" fill="url(#wGold)" {line(3)}/>')


def wall(w):
    d = (lin('wBase', 0, Y1, 0, FLOOR_LINE, [(0, w['top']), (1, w['bottom'])]) + gold('wGold', 1190, 470) +
         lin('wSky', 0, 980, 0, 600, [(0, '#3A4C8A'), (1, '#1B2350')]) +
         lin('wCeil', 0, Y1, 0, CORNICE, [(0, '#FFF6E5'), (1, '#EAD6B8')]))
    content = (f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" fill="url(#wBase)"/>' + wall_pattern(w) +
               # the dado band above the skirting
               f'<rect x="{X0}" y="{FLOOR_LINE}" width="{X1 - X0}" height="150" fill="{w["dado"]}" opacity="0.35"/>'
               f'<rect x="{X0}" y="{FLOOR_LINE + 144}" width="{X1 - X0}" height="12" fill="url(#wGold)" {line(3)}/>'
               # the skirting board and, below the wall line, floor colour for what the floor leaves open
               f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{FLOOR_LINE - Y0}" fill="#E6CDB0"/>'
               f'<rect x="{X0}" y="{FLOOR_LINE - 4}" width="{X1 - X0}" height="28" fill="{w["dado"]}" {line(3)}/>'
               # the cornice, the ceiling above it for tall phones, and the chandelier
               f'<rect x="{X0}" y="{CORNICE}" width="{X1 - X0}" height="{Y1 - CORNICE}" fill="url(#wCeil)"/>'
               f'<rect x="{X0}" y="{CORNICE - 20}" width="{X1 - X0}" height="26" fill="url(#wGold)" {line(3)}/>'
               f'<rect x="{X0}" y="{CORNICE - 34}" width="{X1 - X0}" height="14" fill="{w["dado"]}" {line(2.5)}/>'
               + ''.join(f'<circle cx="{x}" cy="{CORNICE - 27}" r="3" fill="{LIGHT_GOLD}"/>' for x in range(X0 + 12, X1, 32))
               + window_left(w) + niche_right(w))
    flip = 'matrix(1 0 0 -1 0 1024)'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1664" viewBox="-128 -320 1024 1664">\n'
            f'<title>{w["title"]}</title>\n<defs>{d}</defs>\n<g transform="{flip}">{content}</g>\n</svg>\n')


def wall_swatch(n):
    """What a wall's thumbnail shows: a piece of its pattern above the dado."""
    w = WALLS[n - 1]
    d = lin(f'sw{n}', 0, 1000, 0, 600, [(0, w['top']), (1, w['bottom'])])
    content = (f'<rect x="-200" y="500" width="1100" height="600" fill="url(#sw{n})"/>' + wall_pattern(w) +
               f'<rect x="-200" y="{FLOOR_LINE + 144}" width="1100" height="12" fill="{GOLD}" {line(3)}/>'
               f'<rect x="-200" y="500" width="1100" height="114" fill="{w["dado"]}" opacity="0.35"/>')
    return content, d
