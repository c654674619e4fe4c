"""The bride: her face in layers for the makeup level (MakeupView) and her dresses for the dress-up
(DressupView). Every layer is drawn in design coordinates at the place the scene puts it, so any
combination of items lines up on the one face.

Face landmarks (design units, y up): eyes at (254, 704) and (370, 704), brows near 748, forehead 790,
hairline 836, nose 660, lips 608, chin 552, ear lobes (178, 650) and (446, 650), neck 268..358."""
import math

from svgkit import (Box, placed, badge, plaque, lin, rad, mirror, pts, f, OUTLINE, MAROON, RED, ROSE, GOLD,
                    LIGHT_GOLD, DARK_GOLD, EMERALD, IVORY, CREAM, SKIN, SKIN_LIGHT, HAIR, GOLD_STOPS)

EYES = [(254, 704), (370, 704)]
LOBES = [(178, 650), (446, 650)]
AXIS = 312  # the face's middle line

# The face is drawn at FACE_SCALE about the eyes' middle (all face layers alike), so that the head reads
# well both as a close-up and at a third of its size on the standing bride.
FACE_SCALE = 1.3
FACE_CENTRE = (312, 704)


def scaled(content):
    cx, cy = FACE_CENTRE
    return f'<g transform="translate({cx} {cy}) scale({FACE_SCALE}) translate({-cx} {-cy})">{content}</g>'


def scaled_rect(r):
    cx, cy = FACE_CENTRE
    k = FACE_SCALE
    return (cx + k * (r[0] - cx), cy + k * (r[1] - cy), cx + k * (r[2] - cx), cy + k * (r[3] - cy))


# Where each layer sits (the scene's positions); sizes are the pictures' own (room for the scaled face).
BOX = {
    'eyeWhite': Box(309, 704, 260, 84),
    'face': Box(312, 715, 460, 500),
    'eyeLiner': Box(313, 708, 340, 110),
    'body': Box(316, 191, 780, 1120),
    1: Box(261, 441, 860, 1200),  # hair and dupatta
    2: Box(311, 704, 260, 84),    # eye colour
    3: Box(312, 713, 360, 220),   # brows and lashes
    4: Box(314, 723, 340, 130),   # eye shadow
    5: Box(312, 559, 360, 420),   # lips and blush
    6: Box(311, 520, 400, 460),   # necklace
    7: Box(313, 788, 180, 290),   # maang tikka
    8: Box(305, 553, 430, 320),   # earrings
}


def gold_grad(id_, y0, y1):
    return lin(id_, 0, y1, 0, y0, GOLD_STOPS)


def almond(ex, ey, hw=36, up=17, down=13):
    return (f'M{ex - hw},{ey} Q{ex},{ey + 2 * up} {ex + hw},{ey} Q{ex},{ey - 2 * down} {ex - hw},{ey} Z')


def quad(p0, c, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * c[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * c[1] + t * t * p2[1])


def beads(p0, c, p2, n, r, fill, stroke=OUTLINE, sw=1.5, t0=0.0, t1=1.0):
    out = []
    for k in range(n):
        t = t0 + (t1 - t0) * k / max(1, n - 1)
        x, y = quad(p0, c, p2, t)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')
    return ''.join(out)


# ------------------------------------------------------------------ fixed face layers

FACE_PATH = 'M312,870 C402,870 450,800 450,712 C450,630 404,560 312,552 C220,560 174,630 174,712 C174,800 222,870 312,870 Z'


def face_defs(p='f'):
    return rad(f'{p}Skin', 280, 770, 240, [(0, SKIN_LIGHT), (0.6, SKIN), (1, '#E4B083')])


def face_plain(p='f', holes=True):
    """The face with its ears, nose and natural lips; the eye openings are holes."""
    hole = ''.join(' ' + almond(x, y) for x, y in EYES) if holes else ''
    ears = ''.join(f'<ellipse cx="{x}" cy="690" rx="17" ry="32" fill="url(#{p}Skin)" stroke="{OUTLINE}" stroke-width="4"/>'
                   f'<path d="M{x + (6 if x < AXIS else -6)},708 q{-6 if x < AXIS else 6},-14 0,-30" fill="none" '
                   f'stroke="#C98B5E" stroke-width="2.5"/>' for x in (176, 448))
    lips = ('<path d="M283,609 C293,619 303,622 312,616 C321,622 331,619 341,609 C330,594 294,594 283,609 Z" '
            f'fill="#D98B86" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M286,609 Q312,605 338,609" fill="none" stroke="{OUTLINE}" stroke-width="2"/>')
    nose = (f'<path d="M318,690 Q324,664 314,656" fill="none" stroke="#C98B5E" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M300,660 q4,-6 10,-3 M324,660 q-4,-6 -10,-3" fill="none" stroke="#B87A52" stroke-width="2.5" '
            'stroke-linecap="round"/>')
    cheeks = ''.join(f'<ellipse cx="{x}" cy="642" rx="30" ry="18" fill="{ROSE}" opacity="0.14"/>' for x in (242, 382))
    return (ears + f'<path d="{FACE_PATH}{hole}" fill="url(#{p}Skin)" fill-rule="evenodd" stroke="{OUTLINE}" '
            f'stroke-width="4"/>' + cheeks + nose + lips)


def eye_white():
    return (lin('ewG', 0, 724, 0, 688, [(0, '#E9DCD4'), (0.5, '#FFFDF8'), (1, '#FFFFFF')]),
            ''.join(f'<path d="{almond(x, y, 39, 19, 15)}" fill="url(#ewG)"/>' for x, y in EYES))


def eye_liner():
    out = []
    for i, (x, y) in enumerate(EYES):
        outer = -1 if i == 0 else 1
        ox = x + outer * 36
        out.append(f'<path d="M{x - 36},{y} Q{x},{y + 34} {x + 36},{y}" fill="none" stroke="#1A0E0B" stroke-width="5" '
                   'stroke-linecap="round"/>')
        out.append(f'<path d="M{ox},{y} l{outer * 14},{9}" stroke="#1A0E0B" stroke-width="4.5" stroke-linecap="round"/>')
        out.append(f'<path d="M{x - 34},{y - 1} Q{x},{y - 26} {x + 34},{y - 1}" fill="none" stroke="#3B1F1A" '
                   'stroke-width="2" opacity="0.6"/>')
        out.append(f'<path d="M{x - 30},{y + 16} Q{x},{y + 40} {x + 30},{y + 16}" fill="none" stroke="#B87A52" '
                   'stroke-width="2" opacity="0.45"/>')
        for k in range(4):
            t = 0.12 + 0.11 * k if outer < 0 else 0.88 - 0.11 * k
            px, py = quad((x - 36, y), (x, y + 34), (x + 36, y), t)
            out.append(f'<path d="M{px:.1f},{py:.1f} l{outer * (6 + k):.1f},{7 - k * 0.5:.1f}" stroke="#1A0E0B" '
                       'stroke-width="2" stroke-linecap="round"/>')
    return '', ''.join(out)


def body():
    skin = ('M266,612 C270,562 268,522 256,490 C220,470 160,456 120,432 C80,406 60,340 56,262 L40,-219 '
            'L592,-219 L576,262 C572,340 552,406 512,432 C472,456 410,470 372,490 C360,522 358,562 362,612 Z')
    blouse = ('M46,-219 L62,300 C70,370 95,410 130,430 C190,400 252,344 314,334 C376,344 438,400 498,430 '
              'C533,410 558,370 566,300 L582,-219 Z')
    neckline = 'M130,430 C190,400 252,344 314,334 C376,344 438,400 498,430'
    d = (rad('bSkin', 300, 520, 260, [(0, SKIN_LIGHT), (0.7, SKIN), (1, '#E4B083')]) +
         lin('bRed', 0, 430, 0, -219, [(0, '#D01E3C'), (0.5, RED), (1, MAROON)]) + gold_grad('bGold', 300, 440))
    dots = ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{LIGHT_GOLD}" opacity="0.45"/>'
                   for y in range(-180, 300, 44) for x in range(80 + (y // 44 % 2) * 22, 560, 44))
    neck_shade = '<path d="M268,560 Q314,530 360,560" fill="none" stroke="#C98B5E" stroke-width="3" opacity="0.6"/>'
    return d, (f'<path d="{skin}" fill="url(#bSkin)" stroke="{OUTLINE}" stroke-width="4"/>' + neck_shade +
               f'<path d="{blouse}" fill="url(#bRed)" stroke="{OUTLINE}" stroke-width="4"/>'
               f'<g clip-path="url(#bClip)">{dots}</g>'
               f'<path d="{neckline}" fill="none" stroke="url(#bGold)" stroke-width="14"/>'
               f'<path d="{neckline}" fill="none" stroke="{OUTLINE}" stroke-width="2" transform="translate(0,7)"/>'
               f'<path d="{neckline}" fill="none" stroke="{OUTLINE}" stroke-width="2" transform="translate(0,-7)"/>'
               + beads((130, 430), (314, 300), (498, 430), 17, 2.5, MAROON, MAROON, 0, 0.05, 0.95))


# ------------------------------------------------------------------ category items (c, item) -> (defs, content)

IRIS = ['#3B2218', '#4A2A18', '#8A5A2A', '#3E7D4A', '#3A6FB0', '#7A8790', '#B07A20', '#A0662A', '#6A4A9A',
        '#1E7C7A', '#1A1210']


def iris(i):
    col = IRIS[i]
    d = rad(f'ir{i}', 0, 0, 17, [(0, '#FFFFFF'), (0.25, col), (1, '#120A08')])
    out = []
    for x, y in EYES:
        out.append(f'<g transform="translate({x},{y + 1})"><circle r="17" fill="url(#ir{i})" stroke="#1A0E0B" '
                   'stroke-width="2"/><circle r="7" fill="#0C0706"/><circle cx="5" cy="6" r="4" fill="#FFFFFF" '
                   'opacity="0.9"/></g>')
    return d, ''.join(out)


BROWS = [  # colour, thickness, arch, lash length
    ('#4A2E26', 6, 12, 0), ('#2B1B17', 9, 14, 6), ('#3B2218', 7, 18, 8), ('#1A1210', 11, 12, 10),
    ('#5A3A2A', 6, 20, 7), ('#2B1B17', 8, 10, 12), ('#6A4030', 9, 16, 9), ('#1A1210', 7, 22, 11),
    ('#3B2218', 12, 14, 8), ('#4A2E26', 8, 8, 13), ('#2B1B17', 10, 18, 14)]


def brows(i):
    col, t, arch, lash = BROWS[i]
    out = []
    for k, (x, y) in enumerate(EYES):
        s = -1 if k == 0 else 1  # outer side
        inner_x, outer_x = x - s * 40, x + s * 44
        peak_x = x + s * 12
        by = y + 40
        path = (f'M{inner_x},{by - 2} Q{peak_x},{by + arch + t} {outer_x},{by - 6} '
                f'Q{peak_x},{by + arch - 2} {inner_x},{by - 2 - t} Z')
        out.append(f'<path d="{path}" fill="{col}" stroke="{col}" stroke-width="2" stroke-linejoin="round"/>')
        for n in range(5 if lash else 0):
            tt = (0.55 + 0.1 * n) if s > 0 else (0.45 - 0.1 * n)
            px, py = quad((x - 36, y), (x, y + 34), (x + 36, y), tt)
            out.append(f'<path d="M{px:.1f},{py:.1f} q{s * lash * 0.4:.1f},{lash * 0.7:.1f} {s * lash * 0.9:.1f},{lash:.1f}" '
                       'fill="none" stroke="#120A08" stroke-width="2.2" stroke-linecap="round"/>')
    return '', ''.join(out)


SHADOWS = ['#C9A27A', '#D4A017', '#A0622A', '#E8577A', '#7A2A5A', '#0F7B5F', '#2A3A7A', '#5A5058', '#B5542A',
           '#F08FB0', '#6A3A9A']


def shadow(i):
    col = SHADOWS[i]
    d = lin(f'sh{i}', 0, 704, 0, 740, [(0, col), (1, col + '00')]) if False else ''
    out = []
    for k, (x, y) in enumerate(EYES):
        out.append(f'<path d="M{x - 39},{y + 1} Q{x},{y + 36} {x + 39},{y + 1} Q{x},{y + 66} {x - 39},{y + 3} Z" '
                   f'fill="{col}" opacity="0.78"/>')
        out.append(f'<path d="M{x - 30},{y + 12} Q{x},{y + 40} {x + 30},{y + 12}" fill="none" stroke="#FFFFFF" '
                   'stroke-width="3" opacity="0.25"/>')
        if i % 3 == 1:
            for n in range(6):
                px, py = quad((x - 30, y + 14), (x, y + 50), (x + 30, y + 14), n / 5)
                out.append(f'<circle cx="{px:.1f}" cy="{py + 4:.1f}" r="1.8" fill="{LIGHT_GOLD}"/>')
    return d, ''.join(out)


LIPS = ['#D9787A', '#C0102A', '#7A1020', '#E8577A', '#F0604A', '#C97B6B', '#F48FB1', '#9C1F5A', '#E8572A',
        '#6A1B4D', '#B3122E']


def lips(i):
    col = LIPS[i]
    d = lin(f'lp{i}', 0, 622, 0, 596, [(0, col), (1, '#3F0610')])
    upper = 'M281,609 C292,620 303,623 312,617 C321,623 332,620 343,609 Q312,606 281,609 Z'
    lower = 'M281,609 Q312,606 343,609 C331,591 293,591 281,609 Z'
    cheeks = ''.join(f'<ellipse cx="{x}" cy="644" rx="32" ry="18" fill="{col}" opacity="0.16"/>' for x in (240, 384))
    return d, (cheeks + f'<path d="{upper}" fill="{col}" stroke="{OUTLINE}" stroke-width="2.5"/>'
               f'<path d="{lower}" fill="url(#lp{i})" stroke="{OUTLINE}" stroke-width="2.5"/>'
               '<ellipse cx="318" cy="600" rx="9" ry="3" fill="#FFFFFF" opacity="0.45"/>')


STONES = ['#B3122E', '#B3122E', '#FFFFFF', '#FFF6E5', '#0F7B5F', '#B3122E', '#D4A017', '#E8F4FF', '#E8577A',
          '#D4A017', '#2A4AA0']


def necklace(i):
    d = gold_grad('nk', 380, 560)
    stone = STONES[i]
    L, C, R = (270, 548), (314, 500), (358, 548)
    out = []
    if i == 0:
        out.append(f'<path d="M272,548 Q314,470 356,548" fill="none" stroke="{GOLD}" stroke-width="3"/>')
        out.append(f'<path d="M314,510 l8,-12 l-8,-12 l-8,12 Z" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2"/>')
        return d, ''.join(out)
    choker = i in (1, 4, 7, 8, 10)
    pearls = i in (3,)
    if choker:
        out.append(f'<path d="M{L[0]},{L[1]} Q{C[0]},{C[1] - 8} {R[0]},{R[1]}" fill="none" stroke="{OUTLINE}" stroke-width="22"/>')
        out.append(f'<path d="M{L[0]},{L[1]} Q{C[0]},{C[1] - 8} {R[0]},{R[1]}" fill="none" stroke="url(#nk)" stroke-width="16"/>')
        out.append(beads(L, (C[0], C[1] - 8), R, 7, 5, stone, OUTLINE, 1.5, 0.1, 0.9))
        for k in range(5):
            x, y = quad(L, (C[0], C[1] - 8), R, 0.2 + 0.15 * k)
            out.append(f'<path d="M{x:.1f},{y - 8:.1f} l5,-10 l-5,-8 l-5,8 Z" fill="{stone}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    drops = {2: 3, 5: 1, 6: 1, 9: 2, 1: 1, 4: 1, 7: 2, 8: 1, 10: 1, 3: 2}[i]
    for k in range(drops):
        depth = 440 - 34 * k
        p0, c, p2 = (262 - 6 * k, 552), (314, depth - 70), (366 + 6 * k, 552)
        if pearls:
            out.append(beads(p0, c, p2, 24, 4, '#FFFDF5', '#A89A8A', 1.2))
        elif i == 6:
            out.append(f'<path d="M{p0[0]},{p0[1]} Q{c[0]},{c[1]} {p2[0]},{p2[1]}" fill="none" stroke="{DARK_GOLD}" stroke-width="3"/>')
            out.append(beads(p0, c, p2, 11, 7, 'url(#nk)', OUTLINE, 1.5, 0.1, 0.9))
        else:
            out.append(f'<path d="M{p0[0]},{p0[1]} Q{c[0]},{c[1]} {p2[0]},{p2[1]}" fill="none" stroke="{OUTLINE}" stroke-width="8"/>')
            out.append(f'<path d="M{p0[0]},{p0[1]} Q{c[0]},{c[1]} {p2[0]},{p2[1]}" fill="none" stroke="url(#nk)" stroke-width="5"/>')
            out.append(beads(p0, c, p2, 9, 3.2, stone, OUTLINE, 1, 0.15, 0.85))
    py = quad((262, 552), (314, 440 - 70), (366, 552), 0.5)[1]
    if i == 9:
        out.append(f'<path d="M314,{py:.0f} c-18,-6 -22,-30 -4,-40 c14,-8 26,6 18,18 c-4,6 -10,2 -8,-2" fill="url(#nk)" '
                   f'stroke="{OUTLINE}" stroke-width="2.5"/><circle cx="312" cy="{py - 22:.0f}" r="4" fill="{RED}"/>')
    else:
        out.append(f'<path d="M314,{py + 2:.0f} l16,-20 l-16,-26 l-16,26 Z" fill="url(#nk)" stroke="{OUTLINE}" stroke-width="2.5"/>'
                   f'<circle cx="314" cy="{py - 18:.0f}" r="7" fill="{stone}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    return d, ''.join(out)


def tikka(i):
    d = gold_grad('tk', 770, 840)
    stone = STONES[i] if i else '#B3122E'
    out = [f'<path d="M312,900 L312,{818 if i != 6 else 826}" stroke="{DARK_GOLD}" stroke-width="3"/>']
    out += [f'<circle cx="312" cy="{y}" r="2.6" fill="{LIGHT_GOLD}" stroke="{OUTLINE}" stroke-width="1"/>'
            for y in range(830, 900, 10)]
    shape = i % 5
    if shape == 0:
        out.append(f'<circle cx="312" cy="800" r="17" fill="url(#tk)" stroke="{OUTLINE}" stroke-width="3"/>'
                   f'<circle cx="312" cy="800" r="8" fill="{stone}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    elif shape == 1:
        out.append(f'<path d="M312,818 C334,800 326,780 312,772 C298,780 290,800 312,818 Z" fill="url(#tk)" '
                   f'stroke="{OUTLINE}" stroke-width="3"/><circle cx="312" cy="792" r="7" fill="{stone}"/>')
    elif shape == 2:
        out.append(f'<path d="M292,812 A22,22 0 0 0 332,812 A16,16 0 0 1 292,812 Z" fill="url(#tk)" '
                   f'stroke="{OUTLINE}" stroke-width="3"/><circle cx="312" cy="800" r="6" fill="{stone}"/>')
    elif shape == 3:
        out += [f'<circle cx="{312 + dx}" cy="{800 + dy}" r="6" fill="#FFFDF5" stroke="#A89A8A" stroke-width="1.5"/>'
                for dx, dy in ((0, 0), (-10, 8), (10, 8), (-10, -8), (10, -8), (0, 14), (0, -14))]
        out.append(f'<circle cx="312" cy="800" r="5" fill="{stone}"/>')
    else:
        out.append(f'<path d="M312,820 l18,-18 l-18,-20 l-18,20 Z" fill="url(#tk)" stroke="{OUTLINE}" stroke-width="3"/>'
                   f'<path d="M312,812 l9,-10 l-9,-10 l-9,10 Z" fill="{stone}"/>')
    if i >= 5:
        out += [f'<path d="M{312 + dx},790 l0,-{10 + abs(dx) // 2}" stroke="{DARK_GOLD}" stroke-width="1.5"/>'
                f'<circle cx="{312 + dx}" cy="{778 - abs(dx) // 2}" r="3" fill="#FFFDF5" stroke="#A89A8A" stroke-width="1"/>'
                for dx in (-10, 0, 10)]
    return d, ''.join(out)


def earrings(i):
    d = gold_grad('er', 560, 660)
    stone = STONES[i] if i else '#B3122E'
    shape = i % 5
    one = [f'<circle cx="0" cy="0" r="6" fill="url(#er)" stroke="{OUTLINE}" stroke-width="2"/>']
    if i == 0:
        pass
    elif shape == 1:  # jhumka
        one.append(f'<path d="M0,-6 L0,-16" stroke="{DARK_GOLD}" stroke-width="2.5"/>'
                   f'<path d="M-16,-44 Q-16,-16 0,-16 Q16,-16 16,-44 Z" fill="url(#er)" stroke="{OUTLINE}" stroke-width="2.5"/>'
                   f'<circle cx="0" cy="-30" r="5" fill="{stone}"/>')
        one += [f'<circle cx="{x}" cy="-49" r="3" fill="#FFFDF5" stroke="#A89A8A" stroke-width="1"/>' for x in (-12, -6, 0, 6, 12)]
    elif shape == 2:  # chandbali
        one.append(f'<path d="M-22,-14 A22,26 0 0 0 22,-14 A16,16 0 0 1 -22,-14 Z" fill="url(#er)" stroke="{OUTLINE}" '
                   f'stroke-width="2.5"/><circle cx="0" cy="-32" r="5" fill="{stone}" stroke="{OUTLINE}" stroke-width="1"/>')
        one += [f'<circle cx="{x}" cy="{-40 + abs(x) * 0.6:.0f}" r="2.5" fill="#FFFDF5"/>' for x in (-16, -8, 0, 8, 16)]
    elif shape == 3:  # long drops
        one += [f'<circle cx="0" cy="{-16 - 12 * k}" r="4.5" fill="{stone if k % 2 else LIGHT_GOLD}" stroke="{OUTLINE}" '
                'stroke-width="1.5"/>' for k in range(4)]
        one.append(f'<path d="M0,-62 C12,-74 8,-90 0,-96 C-8,-90 -12,-74 0,-62 Z" fill="{stone}" stroke="{OUTLINE}" '
                   'stroke-width="2"/>')
    elif shape == 4:  # hoop with a bead
        one.append(f'<circle cx="0" cy="-22" r="18" fill="none" stroke="{OUTLINE}" stroke-width="7"/>'
                   f'<circle cx="0" cy="-22" r="18" fill="none" stroke="url(#er)" stroke-width="4"/>'
                   f'<circle cx="0" cy="-40" r="5" fill="{stone}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    else:  # tassel danglers
        one.append(f'<path d="M-12,-10 L12,-10 L0,-26 Z" fill="url(#er)" stroke="{OUTLINE}" stroke-width="2"/>')
        one += [f'<path d="M{x},-24 L{x * 1.4:.0f},-56" stroke="{stone}" stroke-width="3" stroke-linecap="round"/>'
                for x in (-6, -3, 0, 3, 6)]
    g = ''.join(one)
    return d, ''.join(f'<g transform="translate({x},{y})">{g}</g>' for x, y in LOBES)


# Hair: the crown frames the face; each style adds its own fall, flowers or dupatta.
CROWN = ('M150,690 C138,852 214,936 312,936 C410,936 486,852 474,690 L452,690 C450,760 430,806 390,828 '
         'Q350,846 312,836 Q274,846 234,828 C194,806 174,760 172,690 Z')
DUPATTAS = {6: ('#F48FB1', '#C2185B'), 7: ('#D01E3C', '#7A1020'), 8: ('#F3D37A', '#A87A0E'), 10: ('#2E9C6A', '#0B5A40')}


def flower(x, y, r, petal='#FFFDF5', centre='#F3D37A'):
    pet = ''.join(f'<circle cx="{x + r * math.cos(a * math.pi / 3):.1f}" cy="{y + r * math.sin(a * math.pi / 3):.1f}" '
                  f'r="{r * 0.7:.1f}" fill="{petal}" stroke="{OUTLINE}" stroke-width="1.2"/>' for a in range(6))
    return pet + f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="{centre}"/>'


def rose(x, y, r, col=RED):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{col}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{x - r * 0.5:.1f},{y} a{r * 0.5:.1f},{r * 0.5:.1f} 0 1 1 {r * 0.5:.1f},{r * 0.5:.1f}" fill="none" '
            f'stroke="#FFFFFF" stroke-width="1.5" opacity="0.6"/>')


def braid(points, flowers=False):
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for k in range(6):
            t = k / 6
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            tilt = 25 if (len(out) % 2) else -25
            out.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="25" ry="20" transform="rotate({tilt} {x:.1f} {y:.1f})" '
                       f'fill="url(#hr)" stroke="{OUTLINE}" stroke-width="3"/>')
            if flowers and len(out) % 2 == 0:
                out.append(flower(x + 10, y, 5))
    return ''.join(out)


def hair(i):
    d = (lin('hr', 0, 940, 0, 300, [(0, '#4A2E26'), (0.5, HAIR), (1, '#1A100D')]))
    strands = ''.join(f'<path d="M312,{930 - k * 2} C{312 - s * (60 + k * 14)},{920 - k * 6} {312 - s * (110 + k * 10)},{880 - k * 14} '
                      f'{312 - s * (140 + k * 4)},{800 - k * 20}" fill="none" stroke="#5A3A30" stroke-width="2.5" opacity="0.7"/>'
                      for k in range(4) for s in (-1, 1))
    parting = '<path d="M312,838 L312,932" stroke="#6A4A40" stroke-width="3"/>'
    fall = ''
    front = ''
    if i in (1, 5):
        fall = braid([(160, 700), (138, 560), (150, 420), (190, 260), (200, 120)], flowers=(i == 5))
        fall += (f'<path d="M200,110 L184,40 L216,40 Z" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2.5"/>'
                 + ''.join(f'<path d="M{x},40 L{x},{-4 - (x % 3) * 4}" stroke="{RED}" stroke-width="4" stroke-linecap="round"/>'
                           for x in range(188, 214, 6)))
    if i in (0, 2, 3, 4, 9):
        side = ('M152,700 C132,620 124,500 128,380 Q142,350 162,376 C156,470 158,600 168,690 Z')
        fall = f'<path d="{side}" fill="url(#hr)" stroke="{OUTLINE}" stroke-width="3"/>' + mirror(
            f'<path d="{side}" fill="url(#hr)" stroke="{OUTLINE}" stroke-width="3"/>', AXIS)
        if i == 2:
            fall += ''.join(f'<path d="M{140 + k * 6},{660 - k * 40} q-10,-20 0,-40" fill="none" stroke="#5A3A30" stroke-width="2"/>'
                            for k in range(5))
    if i == 3:
        front = rose(196, 800, 16) + rose(176, 770, 12, ROSE) + rose(214, 828, 11, '#F08A12') + \
            f'<path d="M190,780 q-18,-8 -22,-24" fill="none" stroke="{EMERALD}" stroke-width="5" stroke-linecap="round"/>'
    if i == 4:
        front = ''.join(flower(470 - k * 2, 820 - k * 28, 7) for k in range(10))
    if i == 9:
        front = ''.join(rose(*quad((188, 850), (312, 990), (436, 850), k / 8), 13, [RED, ROSE, '#F08A12'][k % 3])
                        for k in range(9))
        front += ''.join(f'<ellipse cx="{quad((188, 850), (312, 990), (436, 850), (k + 0.5) / 8)[0]:.1f}" '
                         f'cy="{quad((188, 850), (312, 990), (436, 850), (k + 0.5) / 8)[1] + 10:.1f}" rx="9" ry="4" fill="{EMERALD}"/>'
                         for k in range(8))
    crown = f'<path d="{CROWN}" fill="url(#hr)" stroke="{OUTLINE}" stroke-width="4"/>' + strands + parting
    if i in DUPATTAS:
        light, dark = DUPATTAS[i]
        d += lin(f'dp{i}', 0, 940, 0, 0, [(0, light), (1, dark)])
        outer = 'M96,0 C104,560 150,940 312,944 C474,940 520,560 528,0 L500,0'
        inner = ' C506,520 480,720 446,800 C414,874 362,904 312,904 C262,904 210,874 178,800 C144,720 118,520 124,0 Z'
        hem = 'M500,0 C506,520 480,720 446,800 C414,874 362,904 312,904 C262,904 210,874 178,800 C144,720 118,520 124,0'
        fall = braid([(160, 700), (140, 560), (150, 420), (180, 300)]) if i == 7 else ''
        front = (f'<path d="{outer}{inner}" fill="url(#dp{i})" stroke="{OUTLINE}" stroke-width="4" opacity="0.94"/>'
                 f'<path d="{hem}" fill="none" stroke="{LIGHT_GOLD}" stroke-width="12"/>'
                 f'<path d="{hem}" fill="none" stroke="{DARK_GOLD}" stroke-width="3" stroke-dasharray="2 9"/>'
                 + ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{LIGHT_GOLD}" opacity="0.5"/>'
                           for y in range(40, 900, 60) for x in (110 + y * 0.03, 514 - y * 0.03)))
    return d, fall + crown + front


ITEMS = {1: hair, 2: iris, 3: brows, 4: shadow, 5: lips, 6: necklace, 7: tikka, 8: earrings}

# What each category's thumbnail shows (design rectangle) and what is drawn behind the item there.
FOCUS = {1: (100, 380, 524, 960), 2: (212, 676, 296, 732), 3: (200, 680, 306, 772), 4: (206, 680, 302, 760),
         5: (270, 580, 354, 636), 6: (236, 404, 392, 560), 7: (272, 760, 352, 906), 8: (150, 540, 206, 664)}


def context(c):
    """The bits of the face that make a thumbnail read (the eye behind an eye colour, the face in the hair)."""
    d_w, white = eye_white()
    d_l, liner = eye_liner()
    skin_rect = f'<rect x="-200" y="-200" width="1200" height="1400" fill="url(#fSkin)"/>'
    if c == 1:
        return face_defs() + d_w + iris(0)[0], face_plain(holes=False) + white + iris(0)[1] + liner
    if c in (2, 3, 4):
        return face_defs() + d_w + (iris(0)[0] if c != 2 else ''), skin_rect + white + (iris(0)[1] if c != 2 else '')
    return face_defs(), skin_rect


def over(c):
    """Drawn over the item in its thumbnail (the liner over an eye colour or a shadow)."""
    return eye_liner()[1] if c in (2, 4) else ''


def write_all(out_makeup, out_dressup, write):
    for name, fn, box in (('MVeyeWhite', eye_white, 'eyeWhite'), ('MVeyeLiner', eye_liner, 'eyeLiner'), ('MVbody', body, 'body')):
        d, content = fn()
        if name == 'MVbody':
            d += f'<clipPath id="bClip"><path d="M46,-219 L62,300 C70,370 95,410 130,430 C190,400 252,344 314,334 C376,344 438,400 498,430 C533,410 558,370 566,300 L582,-219 Z"/></clipPath>'
        write(out_makeup, f'{name}.png.svg', placed(BOX[box], scaled(content), d, name))
    write(out_makeup, 'MVface.png.svg', placed(BOX['face'], scaled(face_plain()), face_defs(), 'bride face'))
    for c, fn in ITEMS.items():
        for i in range(0, 11):
            d, content = fn(i)
            write(out_makeup, f'MVuse{c}{i}.png.svg', placed(BOX[c], scaled(content), d, f'makeup {c} item {i}'))
            if i == 0:
                continue
            cd, ctx = context(c)
            write(out_makeup, f'MVthumb{c}{i}.png.svg',
                  badge(120, ctx + content + over(c), FOCUS[c], cd + d, title=f'makeup {c} item {i}'))
    # category buttons: a sample item of each category on a plaque
    for c, fn in ITEMS.items():
        sample = {1: 7, 2: 4, 3: 3, 4: 5, 5: 1, 6: 2, 7: 1, 8: 1}[c]
        d, content = fn(sample)
        cd, ctx = context(c)
        write(out_makeup, f'MVtool{c}.png.svg', plaque(190, 124, ctx + content + over(c), FOCUS[c], cd + d,
                                                       title=f'makeup category {c}', margin=16))
    write_dresses(out_dressup, write)


# ------------------------------------------------------------------ dresses (stage coordinates of the dress-up)

DRESS_BOX = Box(414, 423, 520, 910)  # x 154..674, y -32..878
# style, main colour (light, dark), trim, dupatta (light, dark) or None
DRESSES = [
    ('sharara', ('#FFD9C2', '#F2A98A'), '#FFF6E5', None),
    ('lehenga', ('#E0203E', '#8A0E22'), GOLD, ('#F0607F', '#B3122E')),
    ('lehenga', ('#A0183A', '#4F0914'), GOLD, ('#D4A017', '#9A6A06')),
    ('lehenga', ('#1FA078', '#0B5A40'), GOLD, ('#F3D37A', '#D4A017')),
    ('sharara', ('#FF8AB0', '#C2185B'), GOLD, ('#FFC2D6', '#E8577A')),
    ('lehenga', ('#F3D37A', '#B8860B'), RED, ('#E0203E', '#8A0E22')),
    ('gharara', ('#E040A0', '#8A1060'), GOLD, ('#F3D37A', '#D4A017')),
    ('gharara', ('#FF7A2A', '#B3122E'), GOLD, ('#FFC23A', '#F08A12')),
    ('sharara', ('#2AB0A0', '#0E5E55'), GOLD, ('#F3D37A', '#D4A017')),
    ('lehenga', ('#FFF6E5', '#E8D2A8'), GOLD, ('#E0203E', '#8A0E22')),
    ('lehenga', ('#8A4AC8', '#3F1A70'), GOLD, ('#F3D37A', '#D4A017')),
]
CX = 376  # the figure's middle line on the stage


# Her figure under the face layer (stage units): the chin at 852, shoulders at 826, elbows near 690, the
# wrists at 590 and the hands resting beside the skirt; the waist at 726.
SHOULDER_Y, ELBOW_Y, WRIST_Y, WAIST_Y = 826, 690, 590, 726
BANGLES = [RED, GOLD, EMERALD, GOLD, RED]


def bride_hand(s, x, y, ln):
    """Her hand hanging from the wrist at (x, y), fingers together and slightly curled, the thumb in
    front, with a little mehndi on the back (s = -1 on the picture's left, 1 on its right)."""
    palm = (f'M{x - 11},{y} C{x - 14},{y - 12} {x - 13},{y - 24} {x - 9},{y - 34} '
            f'C{x - 6},{y - 42} {x + 6},{y - 42} {x + 9},{y - 34} C{x + 13},{y - 24} {x + 14},{y - 12} {x + 11},{y} Z')
    tx = x - s * 9
    thumb = (f'M{tx},{y - 5} C{tx - s * 7},{y - 12} {tx - s * 7},{y - 21} {tx - s * 2},{y - 25} '
             f'C{tx + s * 2},{y - 21} {tx + s * 3},{y - 14} {tx + s * 4},{y - 9}')
    fingers = ''.join(f'<path d="M{x + s * dx},{y - 22} q{s * 1},-9 0,-16" fill="none" stroke="#C98B5E" stroke-width="1.6" '
                      'stroke-linecap="round"/>' for dx in (-1, 4))
    mehndi = (f'<circle cx="{x + s * 2}" cy="{y - 12}" r="3.2" fill="none" stroke="#8A3B12" stroke-width="1.4"/>'
              f'<path d="M{x + s * 2 - 5},{y - 4} q5,3 10,0" fill="none" stroke="#8A3B12" stroke-width="1.2"/>')
    return (f'<path d="{palm}" fill="url(#ds)" {ln}/>' + fingers + mehndi +
            f'<path d="{thumb}" fill="url(#ds)" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def bride_arm(s, ln, sleeve_to, sleeve_fill, trim):
    """One arm: skin from the shoulder to the wrist (a soft bend at the elbow), the sleeve of the blouse or
    kurti down to `sleeve_to`, a stack of bangles at the wrist and the hand."""
    x = lambda dx: CX + s * dx
    arm = (f'M{x(58)},{SHOULDER_Y + 4} C{x(80)},{SHOULDER_Y + 4} {x(92)},{SHOULDER_Y - 16} {x(92)},{SHOULDER_Y - 44} '
           f'C{x(94)},{ELBOW_Y + 60} {x(96)},{ELBOW_Y + 20} {x(96)},{ELBOW_Y} '
           f'C{x(96)},{ELBOW_Y - 40} {x(94)},{WRIST_Y + 30} {x(93)},{WRIST_Y} L{x(75)},{WRIST_Y} '
           f'C{x(75)},{WRIST_Y + 30} {x(72)},{ELBOW_Y - 40} {x(72)},{ELBOW_Y} '
           f'C{x(72)},{ELBOW_Y + 30} {x(70)},{SHOULDER_Y - 80} {x(66)},{SHOULDER_Y - 50} Z')
    elbow = (f'<path d="M{x(78)},{ELBOW_Y + 2} q{s * 7},-4 {s * 13},0" fill="none" stroke="#C98B5E" stroke-width="2" '
             'stroke-linecap="round"/>')
    out = [f'<path d="{arm}" fill="url(#ds)" {ln}/>', elbow]
    if sleeve_to:
        # the sleeve follows the arm from the shoulder to `sleeve_to`, a little wider, with a trimmed edge
        top = SHOULDER_Y - 44
        sl = (f'M{x(54)},{SHOULDER_Y + 8} C{x(82)},{SHOULDER_Y + 8} {x(96)},{SHOULDER_Y - 14} {x(96)},{top} '
              f'C{x(98)},{sleeve_to + 40} {x(99)},{sleeve_to + 10} {x(99)},{sleeve_to} L{x(69)},{sleeve_to} '
              f'C{x(69)},{sleeve_to + 30} {x(68)},{top - 20} {x(64)},{top} Z')
        out.append(f'<path d="{sl}" fill="{sleeve_fill}" {ln}/>')
        out.append(f'<path d="M{x(70)},{sleeve_to + 6} L{x(98)},{sleeve_to + 6}" stroke="{trim}" stroke-width="8" '
                   'stroke-linecap="round"/>')
        out.append(f'<path d="M{x(84)},{SHOULDER_Y - 20} C{x(90)},{SHOULDER_Y - 60} {x(90)},{sleeve_to + 40} {x(88)},{sleeve_to + 16}" '
                   f'fill="none" stroke="{OUTLINE}" stroke-width="2" opacity="0.3"/>')
    for k, col in enumerate(BANGLES):
        y = WRIST_Y + 6 + k * 6
        out.append(f'<path d="M{x(74)},{y} Q{x(84)},{y - 4} {x(94)},{y}" fill="none" stroke="{OUTLINE}" stroke-width="6.5" '
                   f'stroke-linecap="round"/><path d="M{x(74)},{y} Q{x(84)},{y - 4} {x(94)},{y}" fill="none" '
                   f'stroke="{col}" stroke-width="4" stroke-linecap="round"/>')
    out.append(bride_hand(s, x(84), WRIST_Y + 2, ln))
    return ''.join(out)


def dress(i):
    style, (light, dark), trim, dup = DRESSES[i]
    d = (lin('dc', 0, 860, 0, 40, [(0, light), (1, dark)]) + rad('ds', 360, 800, 160, [(0, SKIN_LIGHT), (1, SKIN)]) +
         gold_grad('dg', 40, 120))
    skin = 'url(#ds)'
    ln = f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"'
    neck = (f'<path d="M360,884 L360,836 L392,836 L392,884 Z" fill="{skin}" {ln}/>'
            f'<path d="M362,846 Q376,838 390,846" fill="none" stroke="#C98B5E" stroke-width="2" opacity="0.7"/>')
    shoulders = (f'<path d="M{CX - 60},{SHOULDER_Y + 6} C{CX - 40},{SHOULDER_Y + 16} {CX - 20},{SHOULDER_Y + 18} {CX},{SHOULDER_Y + 18} '
                 f'C{CX + 20},{SHOULDER_Y + 18} {CX + 40},{SHOULDER_Y + 16} {CX + 60},{SHOULDER_Y + 6} '
                 f'L{CX + 60},{SHOULDER_Y - 30} L{CX - 60},{SHOULDER_Y - 30} Z" fill="{skin}" {ln}/>'
                 f'<path d="M{CX - 34},{SHOULDER_Y + 6} Q{CX - 18},{SHOULDER_Y} {CX - 6},{SHOULDER_Y + 4} M{CX + 34},{SHOULDER_Y + 6} '
                 f'Q{CX + 18},{SHOULDER_Y} {CX + 6},{SHOULDER_Y + 4}" fill="none" stroke="#C98B5E" stroke-width="2" opacity="0.6"/>')
    # the bodice: from the shoulders, a scooped neckline, in to the waist
    def bodice(bottom_y, bottom_half, flare=0):
        return (f'M{CX - 62},{SHOULDER_Y + 2} Q{CX - 30},{SHOULDER_Y + 4} {CX - 26},{SHOULDER_Y - 6} '
                f'Q{CX},{SHOULDER_Y - 40} {CX + 26},{SHOULDER_Y - 6} Q{CX + 30},{SHOULDER_Y + 4} {CX + 62},{SHOULDER_Y + 2} '
                f'C{CX + 70},{SHOULDER_Y - 40} {CX + 62},{WAIST_Y + 40} {CX + 50},{WAIST_Y} '
                f'C{CX + 50 + flare * 0.3},{WAIST_Y - 80} {CX + bottom_half - 4},{bottom_y + 60} {CX + bottom_half},{bottom_y} '
                f'Q{CX},{bottom_y - 16} {CX - bottom_half},{bottom_y} '
                f'C{CX - bottom_half + 4},{bottom_y + 60} {CX - 50 - flare * 0.3},{WAIST_Y - 80} {CX - 50},{WAIST_Y} '
                f'C{CX - 62},{WAIST_Y + 40} {CX - 70},{SHOULDER_Y - 40} {CX - 62},{SHOULDER_Y + 2} Z')
    neckline = (f'M{CX - 26},{SHOULDER_Y - 6} Q{CX},{SHOULDER_Y - 40} {CX + 26},{SHOULDER_Y - 6}')
    bust = (f'<path d="M{CX - 44},{SHOULDER_Y - 58} Q{CX - 22},{SHOULDER_Y - 74} {CX - 4},{SHOULDER_Y - 60} '
            f'M{CX + 44},{SHOULDER_Y - 58} Q{CX + 22},{SHOULDER_Y - 74} {CX + 4},{SHOULDER_Y - 60}" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="2" opacity="0.35"/>')
    parts = [neck, shoulders]
    sleeve_to = None
    if style == 'lehenga':
        # choli to the waist, elbow-short sleeves; the skirt of panels (kalis) flares to a weighted hem
        top = (f'<path d="{bodice(WAIST_Y, 50)}" fill="url(#dc)" {ln}/>' + bust +
               f'<path d="{neckline}" fill="none" stroke="{trim}" stroke-width="6"/>'
               f'<path d="M{CX - 50},{WAIST_Y + 14} Q{CX},{WAIST_Y + 4} {CX + 50},{WAIST_Y + 14}" fill="none" stroke="{trim}" '
               'stroke-width="5"/>')
        skirt_path = (f'M{CX - 48},{WAIST_Y} L{CX + 48},{WAIST_Y} C{CX + 96},520 {CX + 164},270 {CX + 214},80 '
                      f'Q{CX + 160},60 {CX + 107},76 Q{CX + 53},58 {CX},74 Q{CX - 53},58 {CX - 107},76 Q{CX - 160},60 {CX - 214},80 '
                      f'C{CX - 164},270 {CX - 96},520 {CX - 48},{WAIST_Y} Z')
        skirt = f'<path d="{skirt_path}" fill="url(#dc)" {ln}/>'
        # panels: light and shade between the kali seams, and the seams themselves
        shades = ''.join(f'<path d="M{CX + k * 10},{WAIST_Y - 2} L{CX + k * 10 + 5},{WAIST_Y - 2} L{CX + k * 46 + 23},80 '
                         f'L{CX + k * 46},80 Z" fill="{"#FFFFFF" if k % 2 else "#000000"}" opacity="0.08"/>'
                         for k in range(-4, 4))
        kalis = ''.join(f'<path d="M{CX + k * 10},{WAIST_Y - 2} C{CX + k * 14},520 {CX + k * 34},300 {CX + k * 46},76" fill="none" '
                        f'stroke="{trim}" stroke-width="3" opacity="0.55"/>' for k in range(-4, 5))
        motifs = ''.join(f'<circle cx="{CX + k * 34 + (r % 2) * 17}" cy="{230 + r * 90}" r="5" fill="{trim}" opacity="0.7"/>'
                         for r in range(5) for k in range(-5 + r // 2, 6 - r // 2))
        hem = (f'<path d="M174,112 Q376,74 578,112" fill="none" stroke="{OUTLINE}" stroke-width="34"/>'
               f'<path d="M174,112 Q376,74 578,112" fill="none" stroke="{trim}" stroke-width="28"/>'
               f'<path d="M174,112 Q376,74 578,112" fill="none" stroke="{dark}" stroke-width="4" stroke-dasharray="3 10"/>')
        belt = (f'<path d="M{CX - 50},{WAIST_Y + 4} L{CX + 50},{WAIST_Y + 4} L{CX + 52},{WAIST_Y - 14} L{CX - 52},{WAIST_Y - 14} Z" '
                f'fill="{trim}" {ln}/>'
                f'<path d="M{CX},{WAIST_Y - 14} l0,-40" stroke="{trim}" stroke-width="3"/>'
                f'<circle cx="{CX}" cy="{WAIST_Y - 58}" r="5" fill="{trim}" stroke="{OUTLINE}" stroke-width="1.5"/>')
        d += f'<clipPath id="dsk"><path d="{skirt_path}"/></clipPath>'
        parts += [skirt, f'<g clip-path="url(#dsk)">{shades}{kalis}{motifs}</g>', hem, top, belt]
        sleeve_to = 752
    elif style == 'sharara':
        legs = (f'<path d="M312,450 L374,450 L372,70 L218,70 Z" fill="url(#dc)" {ln}/>'
                f'<path d="M378,450 L440,450 L534,70 L380,70 Z" fill="url(#dc)" {ln}/>'
                + ''.join(f'<path d="M{a},{440} C{a - 8},300 {b + 10},180 {b},80" fill="none" stroke="{OUTLINE}" stroke-width="2" '
                          'opacity="0.3"/>' for a, b in ((344, 270), (360, 320), (396, 432), (412, 484)))
                + f'<path d="M222,90 L370,90 M382,90 L530,90" stroke="{trim}" stroke-width="18"/>')
        kurti = (f'<path d="{bodice(420, 76, 20)}" fill="url(#dc)" {ln}/>' + bust +
                 f'<path d="{neckline}" fill="none" stroke="{trim}" stroke-width="6"/>'
                 f'<path d="M{CX - 74},432 Q{CX},416 {CX + 74},432" fill="none" stroke="{trim}" stroke-width="12"/>'
                 f'<path d="M{CX},{SHOULDER_Y - 24} L{CX},640" stroke="{trim}" stroke-width="5"/>'
                 + ''.join(f'<path d="M{CX + s * 40},{WAIST_Y - 10} C{CX + s * 50},620 {CX + s * 60},520 {CX + s * 64},436" '
                           f'fill="none" stroke="{OUTLINE}" stroke-width="2" opacity="0.3"/>' for s in (-1, 1))
                 + ''.join(f'<circle cx="{CX + k * 30}" cy="{r}" r="4" fill="{trim}" opacity="0.8"/>'
                           for r in (500, 580, 660) for k in range(-2, 3)))
        parts += [legs, kurti]
        sleeve_to = 676
    else:  # gharara
        pants = (f'<path d="M322,520 L430,520 L424,330 L330,330 Z" fill="url(#dc)" {ln}/>'
                 f'<path d="M330,340 L374,340 L360,70 L216,70 Z" fill="url(#dc)" {ln}/>'
                 f'<path d="M378,340 L424,340 L536,70 L392,70 Z" fill="url(#dc)" {ln}/>'
                 + ''.join(f'<path d="M{a},330 C{a - 6},250 {b + 8},160 {b},80" fill="none" stroke="{OUTLINE}" stroke-width="2" '
                           'opacity="0.3"/>' for a, b in ((346, 262), (362, 312), (392, 440), (408, 490)))
                 + f'<path d="M326,340 L428,340" stroke="{OUTLINE}" stroke-width="22"/><path d="M326,340 L428,340" stroke="{trim}" stroke-width="16"/>'
                 f'<path d="M220,90 L360,90 M394,90 L532,90" stroke="{trim}" stroke-width="16"/>')
        kurti = (f'<path d="{bodice(500, 76, 16)}" fill="url(#dc)" {ln}/>' + bust +
                 f'<path d="{neckline}" fill="none" stroke="{trim}" stroke-width="6"/>'
                 f'<path d="M{CX - 74},512 Q{CX},498 {CX + 74},512" fill="none" stroke="{trim}" stroke-width="12"/>'
                 + ''.join(f'<path d="M{CX + s * 40},{WAIST_Y - 10} C{CX + s * 50},640 {CX + s * 60},580 {CX + s * 64},516" '
                           f'fill="none" stroke="{OUTLINE}" stroke-width="2" opacity="0.3"/>' for s in (-1, 1))
                 + ''.join(f'<circle cx="{CX + k * 28}" cy="{r}" r="4" fill="{trim}" opacity="0.8"/>'
                           for r in (580, 660, 740) for k in range(-2, 3)))
        parts += [pants, kurti]
        sleeve_to = 660
    if dup:
        # the dupatta falls from her left shoulder behind the arm to the floor, in soft folds
        d += lin('dd', 0, 840, 0, 80, [(0, dup[0]), (1, dup[1])])
        sheet = 'M424,836 C480,800 530,620 600,320 L656,100 L612,90 C570,300 520,560 446,760 Z'
        edge = 'M656,100 L612,90 C570,300 520,560 446,760'
        parts.append(f'<path d="{sheet}" fill="url(#dd)" opacity="0.88" {ln}/>'
                     f'<path d="{edge}" fill="none" stroke="{LIGHT_GOLD}" stroke-width="10"/>'
                     '<path d="M470,780 C520,620 566,420 628,120 M452,800 C500,660 540,500 590,330" fill="none" '
                     f'stroke="{OUTLINE}" stroke-width="2" opacity="0.3"/>'
                     + ''.join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{LIGHT_GOLD}" opacity="0.7"/>'
                               for x, y in ((560, 400), (540, 500), (600, 250), (500, 640), (620, 180))))
    parts += [bride_arm(-1, ln, sleeve_to, 'url(#dc)', trim), bride_arm(1, ln, sleeve_to, 'url(#dc)', trim)]
    return d, ''.join(parts)


DRESS_FOCUS = (150, 40, 640, 890)


def write_dresses(out, write):
    for i in range(0, 11):
        d, content = dress(i)
        write(out, f'DVuse{i}.png.svg', placed(DRESS_BOX, content, d, f'dress {i}'))
        if i:
            write(out, f'DVthumb{i}.png.svg', plaque(124, 160, content, DRESS_FOCUS, d, title=f'dress {i}',
                                                     fill=(IVORY, '#F6C1CC'), margin=12))
