"""Draws the art of the mehndi levels as SVG sources in assets/ (the build renders them): the bride's hand
and her two feet, ten mehndi designs for each in three forms (the paste "HMMehndi%d"/"LMMehndi%d", seen
faint while it waits to be traced and dark once traced; the red stain "HMRedMehndi%d"/"LMRedMehndi%d";
the thumbnail), the foot's toe design (number 0), nails and hem, the four tools, the panel and the
backgrounds (MehndiView), and the ornaments with their thumbnails and category icons (OrnamentView).

Everything is written in design coordinates (768 x 1024, y up) and cut to the box where the game places
the picture, so designs and ornaments line up with the skin they are drawn for.

    python3 tools/mehndi_art/main.py            # writes into assets/
    OUT=DIR python3 tools/mehndi_art/main.py    # writes into DIR/<folder>/ instead
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'dressup_art'))
from svgkit import (OUTLINE, MAROON, RED, GOLD, LIGHT_GOLD, DARK_GOLD, EMERALD, IVORY, CREAM, BLUSH,  # noqa: E402
                    SKIN, SKIN_LIGHT, GOLD_STOPS, Box, placed, badge, lin, rad, svg, write, f)

here = os.path.dirname(os.path.abspath(__file__))
root = os.environ.get('OUT', os.path.join(here, '..', '..', 'assets'))
MEHNDI = os.path.join(root, 'MehndiView')
ORNAMENT = os.path.join(root, 'OrnamentView')

PASTE = '#3A2812'      # fresh paste: dark olive brown
STAIN = '#B0301A'      # the stain once washed: deep red-orange
SKIN_SHADE = '#D9A57C'
NAIL = '#F7D6CF'

# ------------------------------------------------------------------ shapes of the body


def capsule(a, b, r):
    """A rounded finger from a to b (design coordinates) of radius r, as a path."""
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy)
    ux, uy = -dy / n * r, dx / n * r
    return (f'M{f(x1 + ux)} {f(y1 + uy)} L{f(x2 + ux)} {f(y2 + uy)} A{r} {r} 0 0 0 {f(x2 - ux)} {f(y2 - uy)} '
            f'L{f(x1 - ux)} {f(y1 - uy)} A{r} {r} 0 0 0 {f(x1 + ux)} {f(y1 + uy)} Z')


# The hand, back up, fingers to the top, the thumb out to the left (centre of the picture (378, 728)).
HAND_FINGERS = [((300, 700), (268, 930), 34), ((372, 720), (366, 985), 36), ((442, 712), (454, 955), 34),
                ((505, 688), (545, 868), 29)]
HAND_THUMB = ((312, 520), (200, 612), 60)
HAND_PARTS = ([capsule(*fg) for fg in HAND_FINGERS] + [capsule(*HAND_THUMB)] +
              ['M258 228 L250 430 C246 520 250 640 276 720 L520 720 C540 640 536 520 512 430 L508 228 Z',
               'M262 640 C262 780 510 780 520 640 Z'])


def silhouette(parts, fill, outline=OUTLINE, width=6):
    """Parts drawn as one figure: all outlines first, then all fills over them."""
    return (''.join(f'<path d="{p}" fill="{outline}" stroke="{outline}" stroke-width="{width}" '
                    f'stroke-linejoin="round"/>' for p in parts) +
            ''.join(f'<path d="{p}" fill="{fill}"/>' for p in parts))


def clip(id_, parts):
    return f'<clipPath id="{id_}">' + ''.join(f'<path d="{p}"/>' for p in parts) + '</clipPath>'


def nail(tip, towards, r):
    """A nail at a fingertip: an oval just short of the tip, turned along the finger."""
    (tx, ty), (bx, by) = tip, towards
    ang = math.degrees(math.atan2(ty - by, tx - bx)) - 90
    return (f'<g transform="translate({f(float(tx))} {f(float(ty))}) rotate({f(ang)})">'
            f'<ellipse cx="0" cy="{f(-r * 0.55)}" rx="{f(r * 0.62)}" ry="{f(r * 0.8)}" fill="{NAIL}" '
            f'stroke="{OUTLINE}" stroke-width="2"/>'
            f'<ellipse cx="{f(-r * 0.2)}" cy="{f(-r * 0.35)}" rx="{f(r * 0.16)}" ry="{f(r * 0.4)}" '
            f'fill="#FFFFFF" opacity="0.6"/></g>')


def crease(x, y, w, ang=0):
    return (f'<path d="M{f(x - w)} {f(y)} Q{f(x)} {f(y - 5)} {f(x + w)} {f(y)}" transform="rotate({ang} {x} {y})" '
            f'stroke="{SKIN_SHADE}" stroke-width="2.5" fill="none" stroke-linecap="round"/>')


def along(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def hand_picture(shadow=False):
    box = Box(375, 713, 560, 1000) if shadow else Box(378, 728, 560, 1000)
    if shadow:
        body = (f'<g transform="translate(-6 -18)" opacity="0.28" filter="url(#blur)">'
                + ''.join(f'<path d="{p}" fill="#3B1F1A"/>' for p in HAND_PARTS) + '</g>')
        return placed(box, body, '<filter id="blur"><feGaussianBlur stdDeviation="9"/></filter>', 'hand shadow')
    defs = (rad('lit', 360, 640, 380, [(0, SKIN_LIGHT), (0.6, SKIN), (1, SKIN_SHADE)], 330, 700) +
            lin('sleeve', 0, 228, 0, 300, [(0, '#5E0A18'), (1, RED)]))
    body = silhouette(HAND_PARTS, 'url(#lit)')
    for (base, tip, r) in HAND_FINGERS:
        body += nail(tip, base, r)
        for t in (0.42, 0.7):  # knuckle creases
            x, y = along(base, tip, t)
            body += crease(x, y, r * 0.55)
    tb, tt, tr = HAND_THUMB
    body += nail(tt, tb, tr * 0.62)
    x, y = along(tb, tt, 0.6)
    body += crease(x, y, 26, -50)
    for x in (300, 372, 442, 505):  # knuckles of the back of the hand
        body += f'<ellipse cx="{x}" cy="{700 if x != 505 else 680}" rx="16" ry="9" fill="{SKIN_SHADE}" opacity="0.35"/>'
    body += '<ellipse cx="330" cy="560" rx="60" ry="110" fill="#FFFFFF" opacity="0.12"/>'
    # the sleeve's cuff where the arm leaves the picture
    body += (f'<path d="M240 228 L528 228 L524 300 Q384 322 244 300 Z" fill="url(#sleeve)" stroke="{OUTLINE}" '
             f'stroke-width="5"/><path d="M246 292 Q384 314 522 292" stroke="{GOLD}" stroke-width="9" fill="none"/>'
             f'<path d="M246 292 Q384 314 522 292" stroke="{LIGHT_GOLD}" stroke-width="3" fill="none" '
             f'stroke-dasharray="6 8"/>')
    return placed(box, body, defs, 'the bride\'s hand')


# The feet seen from above, toes to the bottom, big toes inside (centre of the picture (378, 627)). The left
# foot is written out; the right one is its mirror about x = 378.
#
# Its outline, from the shin under the hem down the outer side: the outer ankle bone (lower than the inner
# one), the outer edge widening to the little toe, the line of the toe roots, then up the inner side: the
# ball of the big toe, the arch curving in, the inner ankle bone and back up the shin.
FOOT_OUTLINE = [
    (184, 1060), (182, 960), (176, 900), (170, 866),   # shin to the outer ankle
    (159, 846), (158, 816), (165, 796),                  # the outer ankle bone
    (156, 720), (136, 610), (130, 505),                  # the outer edge of the foot
    (125, 440), (127, 398), (140, 370),                  # to the root of the little toe
    (170, 338), (230, 316), (262, 312),                  # the toe roots
    (296, 306), (326, 306), (340, 336),                  # the root of the big toe
    (349, 380), (346, 436), (339, 486),                  # the ball of the big toe
    (330, 556), (316, 628), (313, 700),                  # the arch
    (312, 776), (325, 812), (321, 862),                  # the inner ankle bone
    (316, 912), (304, 966), (302, 1060),                 # and up the shin
]
# The toes as (centre of the tip's round, centre of the root, radius), big toe first: graded in size,
# fanning out a little; their tips pass the cone's first check points.
FOOT_TOES = [((304, 250), (310, 340), 31), ((242, 238), (250, 326), 19), ((198, 262), (210, 340), 17),
             ((161, 297), (178, 356), 15), ((136, 340), (156, 382), 12.5)]
TOE_NAIL = '#FBE4DE'     # light nails with a rose rim
TOE_NAIL_RIM = '#E7A3A8'


def curve_path(points):
    """A closed path through the first point and then cubic segments of three points each."""
    (x0, y0), rest = points[0], points[1:]
    d = f'M{x0} {y0} '
    for i in range(0, len(rest) - 2, 3):
        (a, b), (c, e), (g, h) = rest[i:i + 3]
        d += f'C{a} {b} {c} {e} {g} {h} '
    return d + 'Z'


def mirrored(points, mirror):
    return [(756 - x, y) for x, y in points] if mirror else list(points)


def toe_shape(tip, root, r):
    """A toe: a round tip tapering a little towards its root, which is hidden under the foot's front."""
    (tx, ty), (bx, by) = tip, root
    n = math.hypot(bx - tx, by - ty)
    ux, uy = (bx - tx) / n, (by - ty) / n       # from the tip to the root
    px, py = -uy, ux
    w = r * 1.08                                  # the toe is a little fuller behind its tip
    a = (tx + px * r, ty + py * r)
    b = (tx - px * r, ty - py * r)
    c = (bx - px * w, by - py * w)
    d = (bx + px * w, by + py * w)
    return (f'M{f(a[0])} {f(a[1])} A{f(r)} {f(r)} 0 0 1 {f(b[0])} {f(b[1])} '
            f'C{f(b[0] + ux * n * 0.5)} {f(b[1] + uy * n * 0.5 - 0)} {f(c[0] - ux * n * 0.2)} {f(c[1] - uy * n * 0.2)} '
            f'{f(c[0])} {f(c[1])} L{f(d[0])} {f(d[1])} '
            f'C{f(d[0] - ux * n * 0.2)} {f(d[1] - uy * n * 0.2)} {f(a[0] + ux * n * 0.5)} {f(a[1] + uy * n * 0.5)} '
            f'{f(a[0])} {f(a[1])} Z')


def foot_parts(mirror=False):
    """The foot's outline and its five toes as paths, and the toes as (tip, root, radius)."""
    toes = [(mirrored([t], mirror)[0], mirrored([b], mirror)[0], r) for t, b, r in FOOT_TOES]
    return [curve_path(mirrored(FOOT_OUTLINE, mirror))] + [toe_shape(*t) for t in toes], toes


FOOT_L, TOES_L = foot_parts(False)
FOOT_R, TOES_R = foot_parts(True)
FEET = FOOT_L + FOOT_R
TOES = TOES_L + TOES_R
LEG_BOX = Box(378, 627, 620, 840)
NAIL_BOX = Box(378, 630, 620, 840)


def toe_nail(tip, root, r, fill=TOE_NAIL, rim=TOE_NAIL_RIM):
    """A toe nail on the top of the toe, just behind the tip's round, turned along the toe."""
    (tx, ty), (bx, by) = tip, root
    ang = math.degrees(math.atan2(by - ty, bx - tx)) - 90
    return (f'<g transform="translate({f(float(tx))} {f(float(ty))}) rotate({f(ang)})">'
            f'<path d="M{f(-r * 0.58)} {f(r * 0.25)} C{f(-r * 0.62)} {f(-r * 0.55)} {f(r * 0.62)} {f(-r * 0.55)} '
            f'{f(r * 0.58)} {f(r * 0.25)} C{f(r * 0.5)} {f(r * 0.62)} {f(-r * 0.5)} {f(r * 0.62)} {f(-r * 0.58)} {f(r * 0.25)} Z" '
            f'fill="{fill}" stroke="{rim}" stroke-width="2"/>'
            f'<path d="M{f(-r * 0.4)} {f(r * 0.42)} Q0 {f(r * 0.56)} {f(r * 0.4)} {f(r * 0.42)}" stroke="#FFFFFF" '
            f'stroke-width="2" fill="none" opacity="0.8"/>'
            f'<ellipse cx="{f(-r * 0.22)} " cy="{f(-r * 0.05)}" rx="{f(r * 0.13)}" ry="{f(r * 0.3)}" fill="#FFFFFF" '
            f'opacity="0.75"/></g>')


def foot_shading(mirror, gid):
    """Soft shading of one foot inside its skin: the outer edge and the arch in shade, the instep lit, the
    ankle bones, the tendons running to the toes, shade between the toes and on each toe's knuckle."""
    m = (lambda x: 756 - x) if mirror else (lambda x: x)
    toes = TOES_R if mirror else TOES_L
    out = (f'<path d="M{m(184)} 1060 C{m(182)} 960 {m(176)} 900 {m(170)} 866 C{m(159)} 846 {m(158)} 816 {m(165)} 796 '
           f'C{m(156)} 720 {m(136)} 610 {m(130)} 505 C{m(125)} 440 {m(127)} 398 {m(140)} 370 L{m(190)} 370 '
           f'C{m(176)} 470 {m(186)} 640 {m(206)} 800 L{m(214)} 1060 Z" fill="url(#{gid}edge)"/>'
           # the arch and the inner side in a soft shade, the instep lit
           f'<path d="M{m(349)} 380 C{m(346)} 436 {m(339)} 486 {m(330)} 556 C{m(316)} 628 {m(313)} 700 {m(312)} 776 '
           f'C{m(298)} 700 {m(284)} 560 {m(300)} 380 Z" fill="url(#{gid}arch)"/>'
           f'<ellipse cx="{m(246)}" cy="{600}" rx="50" ry="200" fill="url(#{gid}lit)" '
           f'transform="rotate({-4 if not mirror else 4} {m(246)} 600)"/>')
    # the ankle bones, each a soft round lit from above
    for x, y in ((170, 822), (314, 840)):
        out += f'<ellipse cx="{m(x)}" cy="{y}" rx="15" ry="24" fill="url(#{gid}bone)"/>'
    # the tendons from the toes up over the instep, fading out
    for tip, root, r in toes[:4]:
        top = along(root, (m(250), 760), 0.45)
        out += (f'<path d="M{f(root[0])} {f(root[1] + 16)} L{f(top[0])} {f(top[1])}" stroke="url(#{gid}tendon)" '
                f'stroke-width="3" fill="none" stroke-linecap="round"/>')
    # the roots of the toes in shade, a crease over each knuckle and a light on each toe
    for i, (tip, root, r) in enumerate(toes):
        x, y = along(tip, root, 0.92)
        out += f'<ellipse cx="{f(x)}" cy="{f(y + 2)}" rx="{f(r * 1.05)}" ry="{f(r * 0.4)}" fill="{SKIN_SHADE}" opacity="0.45"/>'
        x, y = along(tip, root, 0.62)
        out += crease(x, y, r * 0.6)
        if i == 0:
            x, y = along(tip, root, 0.95)
            out += crease(x, y + 6, r * 0.7)
        lx, ly = along(tip, root, 0.35)
        out += (f'<ellipse cx="{f(lx - r * 0.35 * (1 if not mirror else -1))}" cy="{f(ly)}" rx="{f(r * 0.2)}" '
                f'ry="{f(r * 0.5)}" fill="#FFFFFF" opacity="0.18"/>')
    return out


def feet_picture(shadow=False):
    if shadow:
        box = Box(379, 630, 620, 840)
        body = (f'<g transform="translate(-5 -14)" opacity="0.28" filter="url(#blur)">'
                + ''.join(f'<path d="{p}" fill="#3B1F1A"/>' for p in FEET) + '</g>')
        return placed(box, body, '<filter id="blur"><feGaussianBlur stdDeviation="9"/></filter>', 'feet shadow')
    defs = ''
    for gid, cx in (('L', 200), ('R', 556)):
        defs += (rad(f'lit{gid}', cx + (30 if gid == 'L' else -30), 700, 420,
                     [(0, SKIN_LIGHT), (0.55, SKIN), (1, SKIN_SHADE)], cx, 760) +
                 lin(f'{gid}edge', cx - 70 if gid == 'L' else cx + 70, 0, cx - 10 if gid == 'L' else cx + 10, 0,
                     [(0, SKIN_SHADE), (1, SKIN)]).replace('<stop offset="1" stop-color="#F2C9A0"/>',
                                                           '<stop offset="1" stop-color="#F2C9A0" stop-opacity="0"/>') +
                 f'<radialGradient id="{gid}lit"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.32"/>'
                 f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
                 f'<linearGradient id="{gid}arch" x1="{1 if gid == "L" else 0}" y1="0" x2="{0 if gid == "L" else 1}" y2="0">'
                 f'<stop offset="0" stop-color="{SKIN_SHADE}" stop-opacity="0.55"/>'
                 f'<stop offset="1" stop-color="{SKIN_SHADE}" stop-opacity="0"/></linearGradient>'
                 f'<radialGradient id="{gid}bone" cx="0.5" cy="0.5" r="0.5" fx="0.45" fy="0.3">'
                 f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35"/>'
                 f'<stop offset="0.55" stop-color="{SKIN}" stop-opacity="0"/>'
                 f'<stop offset="0.8" stop-color="{SKIN_SHADE}" stop-opacity="0.45"/>'
                 f'<stop offset="1" stop-color="{SKIN_SHADE}" stop-opacity="0"/></radialGradient>'
                 f'<linearGradient id="{gid}tendon" x1="0" y1="1" x2="0" y2="0">'
                 f'<stop offset="0" stop-color="{SKIN_SHADE}" stop-opacity="0.45"/>'
                 f'<stop offset="1" stop-color="{SKIN_SHADE}" stop-opacity="0"/></linearGradient>')
    defs += clip('skinL', FOOT_L) + clip('skinR', FOOT_R)
    body = ''
    for parts, mirror, gid in ((FOOT_L, False, 'L'), (FOOT_R, True, 'R')):
        # the toes first, so the foot's front covers their roots; the outlines of all under all fills
        toes, sole = parts[1:], parts[:1]
        body += ''.join(f'<path d="{p}" fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
                        for p in toes + sole)
        body += ''.join(f'<path d="{p}" fill="url(#lit{gid})"/>' for p in toes + sole)
        body += f'<g clip-path="url(#skin{gid})">{foot_shading(mirror, gid)}</g>'
    for tip, root, r in TOES:
        body += toe_nail(tip, root, r)
    return placed(LEG_BOX, body, defs, 'the bride\'s feet')


def nails_picture():
    # Above the stained toe tips: light nails with a rose rim, so they read on the stain.
    body = ''.join(toe_nail(tip, root, r, rim='#C9636F') for tip, root, r in TOES)
    return placed(NAIL_BOX, body, '', 'toe nails')


def cloth_picture():
    # Wider than any frame and tall enough for the tallest phone: it is hung from its bottom edge (the hem) at
    # the top of the feet, and continues up and out to the frame's edges.
    w, h = 1056, 420
    d = lin('c', 0, 0, 0, h, [(0, '#5E0A18'), (0.7, '#8E0F26'), (1, RED)])
    scallop = ''.join(f'Q{x + 16} {h - 8} {x + 32} {h - 26} ' for x in range(-16, w + 2, 32))
    folds = ''.join(f'<path d="M{x} 0 C{x + 10} {h * 0.4} {x - 8} {h * 0.7} {x + 4} {h - 64}" stroke="#3F0610" '
                    f'stroke-width="3" fill="none" opacity="0.35"/>' for x in range(60, w, 132))
    body = (f'<path d="M0 0 H{w} V{h - 26} {scallop} L0 {h - 26} Z" fill="url(#c)" stroke="{OUTLINE}" stroke-width="4"/>'
            + folds +
            f'<rect x="-4" y="{h - 62}" width="{w + 8}" height="24" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M0 {h - 50} H{w}" stroke="{LIGHT_GOLD}" stroke-width="4" stroke-dasharray="8 10"/>'
            + ''.join(f'<circle cx="{x + (30 if (y // 60) % 2 else 0)}" cy="{y}" r="5" fill="{LIGHT_GOLD}"/>'
                      for x in range(18, w, 60) for y in range(50, h - 90, 60)))
    return svg(w, h, body, d, 'the hem of her dress over the ankles')


# ------------------------------------------------------------------ mehndi motifs (design coordinates)


def petals(cx, cy, r, n, width, rot=0):
    out = ''
    for i in range(n):
        a = math.radians(rot + 360 * i / n)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out += (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(width)}" ry="{f(r * 0.55)}" '
                f'transform="rotate({f(math.degrees(a) - 90)} {f(x)} {f(y)})" class="line"/>')
    return out


def mandala(cx, cy, r, n=8, rings=2):
    out = f'<circle cx="{cx}" cy="{cy}" r="{f(r * 0.22)}" class="solid"/>'
    for k in range(rings):
        rr = r * (0.42 + 0.3 * k)
        out += f'<circle cx="{cx}" cy="{cy}" r="{f(rr)}" class="line"/>'
    out += petals(cx, cy, r * 0.62, n, r * 0.12)
    out += petals(cx, cy, r * 0.95, n * 2, r * 0.07, 180 / (n * 2))
    out += ''.join(f'<circle cx="{f(cx + r * 1.12 * math.cos(2 * math.pi * i / (n * 2)))}" '
                   f'cy="{f(cy + r * 1.12 * math.sin(2 * math.pi * i / (n * 2)))}" r="3" class="solid"/>'
                   for i in range(n * 2))
    return out


PAISLEY = 'M0 30 C-24 30 -28 2 -16 -14 C-8 -25 6 -26 12 -42 C22 -30 28 -10 22 8 C17 22 10 30 0 30 Z'


def paisley(x, y, s, ang):
    """A paisley: the mango outline with its curled tip, an inner outline, a seed and a ring of dots."""
    return (f'<g transform="translate({f(float(x))} {f(float(y))}) rotate({f(float(ang))}) scale({s})">'
            f'<path d="{PAISLEY}" class="line"/>'
            f'<path d="{PAISLEY}" transform="translate(0 4) scale(0.58)" class="thin"/>'
            f'<path d="{PAISLEY}" transform="scale(1.3)" class="dots"/>'
            f'<circle cx="0" cy="10" r="6" class="solid"/></g>')


def vine(points, leaves=True):
    (x0, y0) = points[0]
    d = f'M{x0} {y0} ' + ' '.join(f'Q{a[0]} {a[1]} {b[0]} {b[1]}' for a, b in zip(points[1::2], points[2::2]))
    out = f'<path d="{d}" class="line"/>'
    if leaves:
        for i, (x, y) in enumerate(points[1:]):
            side = 1 if i % 2 else -1
            out += (f'<ellipse cx="{x + 10 * side}" cy="{y}" rx="5" ry="11" transform="rotate({25 * side} {x + 10 * side} {y})" '
                    f'class="solid"/>')
    return out


def band(x0, x1, y, scallops=True):
    out = (f'<path d="M{x0} {y} H{x1}" class="line"/><path d="M{x0} {y - 12} H{x1}" class="line"/>'
           + ''.join(f'<circle cx="{x}" cy="{y - 6}" r="3" class="solid"/>' for x in range(x0 + 8, x1, 16)))
    if scallops:
        out += '<path d="M{} {} '.format(x0, y) + ''.join(
            f'Q{x + 10} {y + 16} {x + 20} {y} ' for x in range(x0, x1 - 19, 20)) + '" class="line"/>'
    return out


def finger_tip(base, tip, r, solid=True):
    x, y = along(base, tip, 0.82)
    if solid:
        return f'<path d="{capsule((x, y), tip, r + 2)}" class="solid"/>'
    return f'<path d="{capsule((x, y), tip, r - 5)}" class="line"/>'


def finger_bands(base, tip, r, t):
    x, y = along(base, tip, t)
    return (f'<path d="M{f(x - r)} {f(y)} H{f(x + r)}" class="line"/><path d="M{f(x - r)} {f(y + 10)} H{f(x + r)}" class="line"/>'
            + ''.join(f'<circle cx="{f(x - r + 8 + 11 * k)}" cy="{f(y + 5)}" r="2.5" class="solid"/>'
                      for k in range(int(2 * r / 11))))


def hand_design(n):
    """Design n of the hand: a mandala or flower on the back of the hand, the fingers dressed, a band or
    a vine at the wrist; each number mixes them differently."""
    out = ''
    tb, tt, tr = HAND_THUMB
    cx, cy = 392, 585
    if n in (1, 4, 7, 10):
        out += mandala(cx, cy, 95 if n != 10 else 110, 8 if n != 7 else 12, 2)
    elif n in (2, 5, 8):
        out += petals(cx, cy, 60, 6 + n % 3 * 2, 18) + f'<circle cx="{cx}" cy="{cy}" r="26" class="solid"/>'
        out += ''.join(paisley(cx + 95 * math.cos(a), cy + 95 * math.sin(a), 0.9, math.degrees(a) + 90)
                       for a in (0.5, 2.6, 4.6))
    else:
        out += paisley(cx - 20, cy + 10, 1.9, 20 + n * 10) + paisley(cx + 75, cy - 60, 1.3, -40)
        out += vine([(300, 420), (340, 470), (360, 520), (420, 560), (470, 640)])
    if n in (1, 4, 7, 10, 2, 5, 8):
        # a garland of scallops and dots hanging under the centre motif
        out += '<path d="M282 520 ' + ''.join(f'Q{x + 11} 488 {x + 22} {510 - abs(x - 380) * 0.1:.0f} '
                                             for x in range(282, 480, 22)) + '" class="line"/>'
        out += ''.join(f'<circle cx="{x + 11}" cy="478" r="3" class="solid"/>' for x in range(282, 480, 22))
    for i, (base, tip, r) in enumerate(HAND_FINGERS):
        out += finger_tip(base, tip, r, solid=(n % 2 == 1))
        for t in (0.62, 0.68, 0.74):  # a column of dots below the tip
            x, y = along(base, tip, t)
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="3" class="solid"/>'
        if n % 3 != 2:
            out += finger_bands(base, tip, r, 0.5)
        else:
            x0, y0 = along(base, tip, 0.1)
            x1, y1 = along(base, tip, 0.75)
            out += vine([(x0, y0), (x0 + 8, (y0 + y1) / 2 - 30), ((x0 + x1) / 2, (y0 + y1) / 2),
                         (x1 - 8, (y0 + y1) / 2 + 30), (x1, y1)])
    out += finger_tip(tb, tt, tr * 0.7, solid=(n % 2 == 1))
    out += paisley(*along(tb, tt, 0.45), 1.3, -50)
    if n in (1, 2, 3, 6, 9, 10):
        out += band(262, 512, 400)
    if n in (4, 5, 7, 8):
        out += vine([(270, 320), (320, 360), (330, 420), (300, 470), (320, 520)])
        out += vine([(500, 320), (450, 360), (450, 420), (490, 470), (470, 520)])
    if n >= 6:
        out += ''.join(f'<circle cx="{x}" cy="{y}" r="4" class="solid"/>'
                       for x, y in ((300, 660), (480, 660), (280, 520), (505, 520)))
    return out


def foot_design(n, foot_mirror):
    """Design n of one foot (the left; the right is mirrored): instep motif, ankle band, a vine along
    the arch."""
    cx = 231
    out = ''
    if n in (1, 4, 7, 10):
        out += mandala(cx, 560, 70, 8, 2)
    elif n in (2, 5, 8):
        out += petals(cx, 560, 48, 8, 14) + f'<circle cx="{cx}" cy="560" r="20" class="solid"/>'
    else:
        out += paisley(cx, 560, 1.6, 200 + n * 8)
    out += vine([(cx, 470), (cx - 30, 430), (cx - 10, 390), (cx + 20, 360), (cx + 40, 330)])
    if n % 2:
        out += band(160, 302, 800) + band(162, 300, 760, False)
    else:
        out += vine([(cx - 70, 680), (cx - 60, 720), (cx - 10, 740), (cx + 40, 720), (cx + 62, 680)])
        out += paisley(cx, 720, 1.1, 180)
    if n >= 5:
        out += ''.join(paisley(cx + dx, y, 0.9, a) for dx, y, a in ((-70, 640, 160), (70, 640, 200)))
    if n in (3, 6, 9):
        out += mandala(cx, 900, 36, 6, 1)
    return f'<g transform="matrix(-1 0 0 1 756 0)">{out}</g>' if foot_mirror else out


def toe_design():
    """The toe tips dipped in mehndi up to the nail's root, a line round each toe, and dots along the toe
    roots."""
    out = ''
    for tip, root, r in TOES:
        out += f'<path d="{capsule(tip, along(tip, root, 0.14), r + 3)}" class="solid"/>'
        x, y = along(tip, root, 0.68)
        out += f'<path d="M{f(x - r - 2)} {f(y)} Q{f(x)} {f(y + 5)} {f(x + r + 2)} {f(y)}" class="line"/>'
    for left in (True, False):
        m = (lambda x: x) if left else (lambda x: 756 - x)
        out += ''.join(f'<circle cx="{m(x)}" cy="{y}" r="3.5" class="solid"/>' for x, y in
                       ((152, 394), (182, 374), (214, 362), (248, 354), (284, 350), (318, 354)))
    return out


def ink(colour, width):
    return (f'<style>.line{{fill:none;stroke:{colour};stroke-width:{width};stroke-linecap:round;stroke-linejoin:round}}'
            f'.thin{{fill:none;stroke:{colour};stroke-width:{width * 0.6}}}'
            f'.solid{{fill:{colour};stroke:{colour};stroke-width:1}}'
            f'.dots{{fill:none;stroke:{colour};stroke-width:{width * 1.1};stroke-linecap:round;stroke-dasharray:0 11}}</style>')


HAND_DESIGN_BOX = Box(384, 651, 480, 760)
FOOT_DESIGN_BOX = Box(378, 664, 620, 720)
TOE_BOX = Box(378, 270, 620, 200)


def design_picture(box, content, parts, colour, title):
    defs = ink(colour, 4.5) + clip('skin', parts)
    # Paste stands a little proud of the skin: a soft dark rim under it; the stain lies flat.
    body = f'<g clip-path="url(#skin)">{content}</g>'
    return placed(box, body, defs, title)


def hand_thumb(n):
    parts = ''.join(f'<path d="{p}" fill="{SKIN}"/>' for p in HAND_PARTS)
    content = parts + f'<g clip-path="url(#skin)">{hand_design(n)}</g>'
    return badge(100, content, (180, 300, 590, 1000), ink(STAIN, 6) + clip('skin', HAND_PARTS),
                 title=f'hand design {n}', margin=8)


def foot_thumb(n):
    parts = ''.join(f'<path d="{p}" fill="{SKIN}"/>' for p in FOOT_L)
    content = (parts + f'<g clip-path="url(#skin)">{foot_design(n, False)}{toe_design()}</g>'
               + ''.join(toe_nail(*t, rim='#C9636F') for t in TOES_L))
    return badge(100, content, (110, 230, 350, 1000), ink(STAIN, 6) + clip('skin', FOOT_L),
                 title=f'foot design {n}', margin=8)


# ------------------------------------------------------------------ tools, panel, backgrounds


def slanted_cone(top, tip, half):
    """A paper cone from its capped top to its tip (picture coordinates, y down)."""
    (x0, y0), (x1, y1) = top, tip
    n = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / n, (y1 - y0) / n
    px, py = -uy * half, ux * half
    neck = (x0 + ux * 22, y0 + uy * 22)
    end = (x1 - ux * 14, y1 - uy * 14)
    body = (f'<path d="M{f(neck[0] + px)} {f(neck[1] + py)} L{f(end[0] + 2 * ux)} {f(end[1])} '
            f'L{f(end[0] - 2 * ux)} {f(end[1])} L{f(neck[0] - px)} {f(neck[1] - py)} Z" fill="#C9B27A" '
            f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{f(neck[0] + px * 0.4)} {f(neck[1] + py * 0.4)} L{f(end[0])} {f(end[1])}" stroke="#FFF6E5" '
            f'stroke-width="5" opacity="0.5"/>'
            f'<path d="M{f(end[0])} {f(end[1])} L{f(x1)} {f(y1)}" stroke="{PASTE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{f(x0 + px * 1.2)} {f(y0 + py * 1.2)} L{f(neck[0] + px * 1.2)} {f(neck[1] + py * 1.2)} '
            f'L{f(neck[0] - px * 1.2)} {f(neck[1] - py * 1.2)} L{f(x0 - px * 1.2)} {f(y0 - py * 1.2)} Z" fill="{RED}" '
            f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{f(neck[0] - ux * 8 + px)} {f(neck[1] - uy * 8 + py)} L{f(neck[0] - ux * 8 - px)} '
            f'{f(neck[1] - uy * 8 - py)}" stroke="{GOLD}" stroke-width="5"/>')
    return body


def tool_pictures():
    pics = {}
    # the cone: drawn along its slant inside its box; the held one's tip is 65 left of and 140 below
    # its centre (the stamps go there), the panel one leans the same way
    pics['HMPanelTool1.png'] = svg(110, 170, slanted_cone((82, 20), (18, 160), 22), '', 'mehndi cone')
    pics['HMTool1.png'] = svg(150, 300, slanted_cone((114, 22), (10, 290), 28), '', 'mehndi cone in the hand')
    # the rub tool: a cotton pad soaked in lemon and sugar
    pad = (f'<ellipse cx="60" cy="62" rx="50" ry="40" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="4"/>'
           f'<ellipse cx="60" cy="56" rx="36" ry="26" fill="#F4F0C8"/>'
           f'<circle cx="44" cy="52" r="6" fill="#FFFFFF"/><circle cx="72" cy="66" r="4" fill="#FFFFFF"/>'
           f'<path d="M70 18 A34 34 0 0 1 118 54 L70 54 Z" fill="#F2D33A" stroke="{OUTLINE}" stroke-width="4"/>'
           f'<path d="M76 24 A26 26 0 0 1 110 50 L76 50 Z" fill="#FBEA8A"/>'
           f'<path d="M76 50 L92 30 M76 50 L104 40" stroke="#E6C42A" stroke-width="3"/>')
    pics['HMPanelTool3.png'] = svg(124, 110, pad, '', 'lemon and sugar pad')
    pics['HMTool3.png'] = svg(124, 110, pad, '', 'lemon and sugar pad in use')
    # the shower: the head at the top left, the handle to the lower right
    shower = (lin('steel', 0, 0, 0, 1, [(0, '#F4F8FA'), (0.5, '#B9C7CF'), (1, '#7D8E98')]).replace(
        'gradientUnits="userSpaceOnUse" ', '') +
        f'')
    sh = (f'<path d="M70 130 L180 170" stroke="{OUTLINE}" stroke-width="26" stroke-linecap="round"/>'
          f'<path d="M70 130 L180 170" stroke="#B9C7CF" stroke-width="18" stroke-linecap="round"/>'
          f'<ellipse cx="50" cy="40" rx="44" ry="28" transform="rotate(-25 50 40)" fill="url(#steel)" '
          f'stroke="{OUTLINE}" stroke-width="4"/>'
          f'<path d="M40 62 L70 130" stroke="{OUTLINE}" stroke-width="20" stroke-linecap="round"/>'
          f'<path d="M40 62 L70 130" stroke="#C9D4DA" stroke-width="12" stroke-linecap="round"/>'
          + ''.join(f'<circle cx="{28 + 10 * i}" cy="{30 + 4 * (i % 3) - 4 * i}" r="2.5" fill="#5E7380"/>' for i in range(6)))
    pics['HMPanelTool4.png'] = svg(200, 190, sh, shower, 'hand shower')
    pics['HMTool4.png'] = svg(200, 190, sh, shower, 'hand shower in use')
    towel = (f'<rect x="10" y="20" width="150" height="100" rx="16" fill="#F6C1CC" stroke="{OUTLINE}" stroke-width="4"/>'
             f'<path d="M10 50 H160 M10 92 H160" stroke="#E8577A" stroke-width="6"/>'
             f'<path d="M20 30 Q85 44 150 30" stroke="#FFFFFF" stroke-width="4" fill="none" opacity="0.7"/>'
             + ''.join(f'<path d="M{x} 120 V130" stroke="{OUTLINE}" stroke-width="3"/>' for x in range(20, 160, 12)))
    pics['HMPanelTool5.png'] = svg(170, 140, towel, '', 'soft towel')
    pics['HMTool5.png'] = svg(170, 140, towel, '', 'soft towel in use')
    return pics


def panel_picture():
    # 1024 wide, centred on the screen's middle, so it reaches the frame's edges on the widest frames too;
    # scenes stretch it downwards by repeating its bottom row: below y 70 it is plain from top to bottom.
    w = 1024
    d = (lin('plain', 0, 0, w, 0, [(0, '#E39AAC'), (0.5, '#F6C1CC'), (1, '#E39AAC')]) +
         '<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">' +
         ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in GOLD_STOPS) + '</linearGradient>')
    body = (f'<rect x="0" y="40" width="{w}" height="160" fill="url(#plain)"/>'
            f'<rect x="0" y="14" width="{w}" height="30" fill="{MAROON}"/>'
            + ''.join(f'<path d="M{x} 29 l8 -8 l8 8 l-8 8 Z" fill="{LIGHT_GOLD}"/>' for x in range(4, w, 24)) +
            f'<path d="M0 44 H{w}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<rect x="-4" y="3" width="{w + 8}" height="14" rx="7" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M0 44 ' + ''.join(f'Q{x + 12} 58 {x + 24} 44 ' for x in range(0, w, 24)) +
            f'Z" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2"/>')
    return svg(w, 200, body, d, 'mehndi panel strip')


def backdrop_defs():
    motif = petals(48, 48, 20, 8, 6).replace('class="line"', f'fill="none" stroke="{MAROON}" stroke-width="2"')
    return (rad('glow', 384, 560, 620, [(0, '#FFF3E6'), (0.6, '#F8D7C8'), (1, '#D98C8C')]) +
            f'<pattern id="motif" width="96" height="96" patternUnits="userSpaceOnUse">'
            f'<g opacity="0.18">{motif}'
            f'<circle cx="48" cy="48" r="6" fill="{MAROON}"/><circle cx="0" cy="0" r="4" fill="{GOLD}"/>'
            f'<circle cx="96" cy="96" r="4" fill="{GOLD}"/></g></pattern>')


def hand_backdrop():
    # A backdrop for every frame shape (x -128..896, y -320..1344): wide frames see the flowered cloth go on
    # at both sides, with a paste bowl and loose marigolds there, tall phones more of the cloth above and
    # below; a 3:4 screen sees x 0..768, y 0..1024.
    x0, y0, w, h = WIDE
    defs = (backdrop_defs().replace('r="620"', 'r="700"') +
            '<linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">' +
            ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in GOLD_STOPS) + '</linearGradient>')
    body = (f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="url(#glow)"/>'
            f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="url(#motif)"/>'
            # a velvet cushion under the hand
            f'<ellipse cx="384" cy="560" rx="330" ry="400" fill="{MAROON}" opacity="0.9" stroke="{GOLD}" stroke-width="10"/>'
            f'<ellipse cx="384" cy="560" rx="300" ry="370" fill="none" stroke="{LIGHT_GOLD}" stroke-width="3" '
            f'stroke-dasharray="10 8"/>'
            + brass_bowl(-66, 700) + marigold(-70, 300, 17) + marigold(-40, 820, 14)
            + marigold(840, 420, 18) + marigold(860, 760, 15) + marigold(820, 900, 13)
            # where tall phones see more of the cloth
            + marigold(130, -150, 16) + marigold(640, -230, 14) + marigold(110, 1210, 15) + marigold(670, 1270, 17))
    t = '<title>mehndi backdrop: a flowered cloth with a velvet cushion for the hand</title>\n'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">\n{t}'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


# The feet's backdrop for every frame shape: the 3:4 screen is x 0..768, y 0..1024 (picture coordinates, y
# down); tall phones see up to 320 more above and below, wide frames up to 128 more at each side.
WIDE = (-128, -320, 1024, 1664)
# The rug the bride sits on (its flowered field, then a woven border) and the wooden floor round it.
RUG = (-24, -200, 792, 1528)   # x0, y0, x1, y1 of the border (its middle line)


def rug_border(x0, y0, x1, y1, width=28):
    """A woven border: a maroon band between gold lines with a row of light gold diamonds."""
    out = (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="none" stroke="{MAROON}" '
           f'stroke-width="{width}"/>'
           f'<rect x="{x0 - width / 2}" y="{y0 - width / 2}" width="{x1 - x0 + width}" height="{y1 - y0 + width}" '
           f'fill="none" stroke="{GOLD}" stroke-width="4"/>'
           f'<rect x="{x0 + width / 2}" y="{y0 + width / 2}" width="{x1 - x0 - width}" height="{y1 - y0 - width}" '
           f'fill="none" stroke="{GOLD}" stroke-width="4"/>')
    step = 24
    for x in range(int(x0) + step, int(x1), step):
        for y in (y0, y1):
            out += f'<path d="M{x} {y - 6} l6 6 l-6 6 l-6 -6 Z" fill="{LIGHT_GOLD}"/>'
    for y in range(int(y0) + step, int(y1), step):
        for x in (x0, x1):
            out += f'<path d="M{x} {y - 6} l6 6 l-6 6 l-6 -6 Z" fill="{LIGHT_GOLD}"/>'
    return out


def floor_planks(x0, y0, x1, y1):
    d = lin('wood', 0, y0, 0, y1, [(0, '#5A2A18'), (0.5, '#8E4A2A'), (1, '#9C5632')])
    out = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#wood)"/>'
    for i, x in enumerate(range(int(x0), int(x1), 64)):
        out += f'<path d="M{x} {y0} V{y1}" stroke="#3F1A0E" stroke-width="3" opacity="0.6"/>'
        for y in range(int(y0) + (i % 3) * 120 + 80, int(y1), 360):  # the planks' butt joints
            out += f'<path d="M{x} {y} h64" stroke="#3F1A0E" stroke-width="3" opacity="0.6"/>'
        out += f'<path d="M{x + 20} {y0} V{y1}" stroke="#B8703F" stroke-width="2" opacity="0.25"/>'
    return d, out


def brass_bowl(cx, cy):
    """A small brass bowl of mehndi paste with a cone resting in it."""
    return (f'<ellipse cx="{cx}" cy="{cy + 22}" rx="34" ry="8" fill="{OUTLINE}" opacity="0.3"/>'
            f'<path d="M{cx - 34} {cy} Q{cx - 30} {cy + 26} {cx} {cy + 26} Q{cx + 30} {cy + 26} {cx + 34} {cy} Z" '
            f'fill="url(#brass)" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="34" ry="9" fill="{DARK_GOLD}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<ellipse cx="{cx}" cy="{cy + 1}" rx="27" ry="6" fill="{PASTE}"/>'
            f'<path d="M{cx + 4} {cy - 2} L{cx + 30} {cy - 52}" stroke="{OUTLINE}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M{cx + 4} {cy - 2} L{cx + 30} {cy - 52}" stroke="#C9B27A" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M{cx + 27} {cy - 46} L{cx + 33} {cy - 58}" stroke="{RED}" stroke-width="12" stroke-linecap="butt"/>')


def marigold(cx, cy, r):
    out = ''
    for i in range(10):
        a = 2 * math.pi * i / 10
        out += (f'<ellipse cx="{f(cx + r * 0.55 * math.cos(a))}" cy="{f(cy + r * 0.55 * math.sin(a))}" rx="{f(r * 0.5)}" '
                f'ry="{f(r * 0.32)}" transform="rotate({f(math.degrees(a))} {f(cx + r * 0.55 * math.cos(a))} '
                f'{f(cy + r * 0.55 * math.sin(a))})" fill="{"#F08A12" if i % 2 else "#F59A1B"}" stroke="{OUTLINE}" '
                f'stroke-width="1.5"/>')
    return out + (f'<circle cx="{cx}" cy="{cy}" r="{f(r * 0.38)}" fill="#FFC23A" stroke="{OUTLINE}" stroke-width="1.5"/>'
                  f'<circle cx="{cx}" cy="{cy}" r="{f(r * 0.12)}" fill="{RED}"/>')


def diya(cx, cy):
    """A clay oil lamp with its flame."""
    return (f'<ellipse cx="{cx}" cy="{cy + 16}" rx="28" ry="6" fill="{OUTLINE}" opacity="0.3"/>'
            f'<path d="M{cx - 28} {cy} Q{cx} {cy + 30} {cx + 28} {cy} L{cx + 38} {cy - 6} Q{cx + 24} {cy - 4} {cx + 20} {cy - 6} '
            f'L{cx - 28} {cy - 6} Z" fill="#C0603A" stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M{cx - 22} {cy + 4} Q{cx} {cy + 18} {cx + 22} {cy + 4}" stroke="{LIGHT_GOLD}" stroke-width="3" '
            f'fill="none" stroke-dasharray="3 5"/>'
            f'<path d="M{cx + 32} {cy - 10} Q{cx + 24} {cy - 30} {cx + 34} {cy - 46} Q{cx + 44} {cy - 28} {cx + 36} {cy - 10} Z" '
            f'fill="#FFC23A" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{cx + 34} {cy - 14} Q{cx + 31} {cy - 24} {cx + 35} {cy - 32} Q{cx + 39} {cy - 22} {cx + 36} {cy - 14} Z" '
            f'fill="#FFF3C4"/>')


def small(content, cx, cy, s=0.72):
    """The content drawn smaller about (cx, cy), for things that stand in the narrow side bands."""
    return f'<g transform="translate({cx} {cy}) scale({s}) translate({-cx} {-cy})">{content}</g>'


def feet_backdrop():
    x0, y0, w, h = WIDE
    wood_d, wood = floor_planks(x0, y0, x0 + w, y0 + h)
    rx0, ry0, rx1, ry1 = RUG
    defs = (backdrop_defs() + wood_d +
            '<linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">' +
            ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in GOLD_STOPS) + '</linearGradient>')
    body = (wood +
            # the rug's flowered field under the glow of the lamps
            f'<rect x="{rx0}" y="{ry0}" width="{rx1 - rx0}" height="{ry1 - ry0}" fill="url(#glow)"/>'
            f'<rect x="{rx0}" y="{ry0}" width="{rx1 - rx0}" height="{ry1 - ry0}" fill="url(#motif)"/>'
            + rug_border(rx0, ry0, rx1, ry1) +
            # the green mat the feet rest on
            f'<rect x="40" y="120" width="688" height="760" rx="40" fill="{EMERALD}" stroke="{GOLD}" stroke-width="10"/>'
            f'<rect x="64" y="144" width="640" height="712" rx="30" fill="none" stroke="{LIGHT_GOLD}" stroke-width="3" '
            f'stroke-dasharray="10 8"/>'
            # on the floor beside the rug: a lamp on the left, the paste bowl on the right, loose marigolds
            + small(diya(-72, 330), -72, 330) + marigold(-66, 690, 16) + marigold(-100, 1190, 16)
            + small(brass_bowl(836, 560), 836, 560) + marigold(836, 860, 16) + marigold(850, -90, 16)
            # petals strewn on the rug below the mat, seen on tall phones
            + marigold(250, 985, 15) + marigold(515, 965, 14) + marigold(410, 1180, 16) + marigold(110, 1280, 14)
            + marigold(660, 1300, 15) + marigold(300, -120, 14) + marigold(560, -60, 15))
    t = '<title>mehndi backdrop: a flowered rug with a green mat on a wooden floor</title>\n'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">\n{t}'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


# ------------------------------------------------------------------ ornaments (design coordinates)

GEMS = ['#C8102E', '#0F7B5F', '#1F4FB3', '#7B2A8C', '#E8577A', '#FFFFFF', '#D4571A', '#0E8FA3', '#9A1B3A', '#2E7D32']


def gold_defs():
    return ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">' +
            ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in GOLD_STOPS) + '</linearGradient>')


def gem(x, y, r, colour):
    return (f'<circle cx="{f(float(x))}" cy="{f(float(y))}" r="{r + 3}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<circle cx="{f(float(x))}" cy="{f(float(y))}" r="{r}" fill="{colour}"/>'
            f'<circle cx="{f(x - r * 0.3)}" cy="{f(y + r * 0.3)}" r="{f(r * 0.3)}" fill="#FFFFFF" opacity="0.7"/>')


def chain(a, b, beads=True):
    out = f'<path d="M{f(float(a[0]))} {f(float(a[1]))} L{f(float(b[0]))} {f(float(b[1]))}" stroke="{DARK_GOLD}" stroke-width="4"/>'
    out += f'<path d="M{f(float(a[0]))} {f(float(a[1]))} L{f(float(b[0]))} {f(float(b[1]))}" stroke="{LIGHT_GOLD}" stroke-width="2" stroke-dasharray="3 3"/>'
    if beads:
        out += ''.join(f'<circle cx="{f(along(a, b, t)[0])}" cy="{f(along(a, b, t)[1])}" r="3" fill="{LIGHT_GOLD}" '
                       f'stroke="{OUTLINE}" stroke-width="1"/>' for t in (0.33, 0.66))
    return out


def ring_on(base, tip, r, t, colour, big):
    x, y = along(base, tip, t)
    return (f'<rect x="{f(x - r - 2)}" y="{f(y - 6)}" width="{f(2 * r + 4)}" height="12" rx="6" fill="url(#g)" '
            f'stroke="{OUTLINE}" stroke-width="2.5"/>' + gem(x, y + 2, 8 if big else 5, colour))


def bangle(x0, x1, y, colour, k):
    return (f'<rect x="{x0}" y="{y - 9}" width="{x1 - x0}" height="18" rx="9" fill="{colour if k % 2 else "url(#g)"}" '
            f'stroke="{OUTLINE}" stroke-width="3"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="{LIGHT_GOLD if k % 2 else colour}"/>'
                      for x in range(x0 + 12, x1 - 6, 14)))


def hand_ornament(c, n):
    col = GEMS[n - 1]
    out = ''
    if c == 1:   # haath phool: a flower on the back of the hand, chains to the fingers and the wrist
        centre = (392, 585)
        for base, tip, r in HAND_FINGERS:
            out += chain(centre, along(base, tip, 0.33)) + ring_on(base, tip, r, 0.33, col, False)
        out += chain(centre, (320, 400)) + chain(centre, (465, 400))
        out += f'<path d="M268 400 H500" stroke="{DARK_GOLD}" stroke-width="8"/><path d="M268 400 H500" stroke="{LIGHT_GOLD}" stroke-width="3"/>'
        out += petals(*centre, 26 + n % 3 * 4, 6 + n % 4, 10).replace('class="line"', f'fill="url(#g)" stroke="{OUTLINE}" stroke-width="2"')
        out += gem(*centre, 13, col)
    elif c == 2:  # thumb ring (aarsi) with a mirror
        tb, tt, tr = HAND_THUMB
        x, y = along(tb, tt, 0.55)
        out += f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{tr * 0.8}" ry="14" transform="rotate(-40 {f(x)} {f(y)})" fill="url(#g)" stroke="{OUTLINE}" stroke-width="3"/>'
        out += f'<circle cx="{f(x)}" cy="{f(y + 6)}" r="{16 + n % 3 * 3}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="3"/>'
        out += f'<circle cx="{f(x)}" cy="{f(y + 6)}" r="{10 + n % 3 * 3}" fill="#DCE9F2" stroke="{col}" stroke-width="4"/>'
        out += petals(x, y + 6, 22 + n % 3 * 3, 10, 4).replace('class="line"', f'fill="{col}"')
    elif c == 3:  # rings on the fingers
        for i, (base, tip, r) in enumerate(HAND_FINGERS):
            if (n + i) % 2 == 0 or i == 2:
                out += ring_on(base, tip, r, 0.3 + (n % 3) * 0.04, col, i == 2)
    else:         # bangles at the wrist
        for k in range(2 + n % 3):
            out += bangle(256, 514, 330 + 22 * k, col, k + n)
        out += ''.join(gem(x, 330, 4, col) for x in range(280, 500, 40))
    return out


def foot_ornament(c, n, left):
    col = GEMS[n - 1]
    m = (lambda x: x) if left else (lambda x: 756 - x)
    out = ''
    if c == 1:   # an instep chain from the second toe to the anklet
        top, mid = (m(238), 800), (m(235), 500)
        toe_tip, toe_base, toe_r = TOES_L[1] if left else TOES_R[1]
        x, y = along(toe_tip, toe_base, 0.7)
        out += chain((x, y), mid) + chain(mid, (m(180), 790)) + chain(mid, (m(290), 790))
        out += petals(*mid, 22 + n % 3 * 3, 6 + n % 3, 8).replace('class="line"', f'fill="url(#g)" stroke="{OUTLINE}" stroke-width="2"')
        out += gem(*mid, 10, col)
    elif c == 2:  # toe rings (bichhiya) on the second and third toes
        for tip, base, r in (TOES_L if left else TOES_R)[1:3]:
            x, y = along(tip, base, 0.6)
            out += (f'<rect x="{f(x - r - 2)}" y="{f(y - 5)}" width="{f(2 * r + 4)}" height="10" rx="5" fill="url(#g)" '
                    f'stroke="{OUTLINE}" stroke-width="2"/>' + gem(x, y, 5, col))
    else:        # anklets (payal) with bells
        y = 820
        out += (f'<path d="M{m(166)} {y} Q{m(238)} {y - 30} {m(310)} {y}" stroke="{DARK_GOLD}" stroke-width="9" fill="none"/>'
                f'<path d="M{m(166)} {y} Q{m(238)} {y - 30} {m(310)} {y}" stroke="{LIGHT_GOLD}" stroke-width="3" fill="none" stroke-dasharray="4 4"/>')
        for k in range(7):
            t = k / 6
            bx = m(166) + (m(310) - m(166)) * t
            by = y - 30 * 4 * t * (1 - t) * 0.5 - 10
            out += f'<path d="M{f(bx)} {f(by + 6)} V{f(by - 6)}" stroke="{DARK_GOLD}" stroke-width="2"/>'
            out += f'<circle cx="{f(bx)}" cy="{f(by - 10)}" r="{5 + n % 2}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="1.5"/>'
        out += gem(m(238), y - 14, 7, col)
    return out


HAND_ORNAMENT_AT = {1: (385, 649), 2: (283, 452), 3: (393, 957), 4: (374, 351)}
FOOT_ORNAMENT_AT = {1: (376, 524), 2: (378, 326), 4: (379, 819)}
# Each ornament picture covers the hand or the feet so its content can lie wherever it belongs.
HAND_FOCUS = {1: (250, 360, 560, 800), 2: (150, 480, 330, 700), 3: (240, 720, 580, 850), 4: (240, 300, 530, 420)}
FOOT_FOCUS = {1: (120, 440, 360, 840), 2: (120, 240, 360, 400), 4: (140, 760, 340, 860)}


def ornament_box(at, w, h):
    return Box(at[0], at[1], w, h)


def hand_ornament_picture(c, n):
    return placed(Box(*HAND_ORNAMENT_AT[c], 720, 900), hand_ornament(c, n), gold_defs(), f'hand ornament {c}-{n}')


def foot_ornament_picture(c, n):
    return placed(Box(*FOOT_ORNAMENT_AT[c], 720, 900), foot_ornament(c, n, True) + foot_ornament(c, n, False),
                  gold_defs(), f'foot ornament {c}-{n}')


def hand_skin():
    return silhouette(HAND_PARTS, SKIN, width=5)


def foot_skin():
    return silhouette(FOOT_L, SKIN, width=5) + ''.join(toe_nail(*t) for t in TOES_L)


def ornament_thumb(content, focus, size=100):
    return badge(size, content, focus, gold_defs(), margin=6)


def main():
    pics = {}
    pics['HMHand.png'] = hand_picture()
    pics['HMHandShadow.png'] = hand_picture(True)
    pics['LMLeg.png'] = feet_picture()
    pics['LMLegShadow.png'] = feet_picture(True)
    pics['LMNail0.png'] = nails_picture()
    pics['LMcloth.png'] = cloth_picture()
    pics['HMBg.jpg'] = hand_backdrop()
    pics['LMBg.jpg'] = feet_backdrop()
    pics['HMPanel.png'] = panel_picture()
    pics.update(tool_pictures())
    for n in range(1, 11):
        d = hand_design(n)
        pics[f'HMMehndi{n}.png'] = design_picture(HAND_DESIGN_BOX, d, HAND_PARTS, PASTE, f'hand design {n}, paste')
        pics[f'HMRedMehndi{n}.png'] = design_picture(HAND_DESIGN_BOX, d, HAND_PARTS, STAIN, f'hand design {n}, stain')
        pics[f'HMMehndiThumb{n}.png'] = hand_thumb(n)
        d = foot_design(n, False) + foot_design(n, True)
        pics[f'LMMehndi{n}.png'] = design_picture(FOOT_DESIGN_BOX, d, FEET, PASTE, f'foot design {n}, paste')
        pics[f'LMRedMehndi{n}.png'] = design_picture(FOOT_DESIGN_BOX, d, FEET, STAIN, f'foot design {n}, stain')
        pics[f'LMMehndiThumb{n}.png'] = foot_thumb(n)
    pics['LMMehndi0.png'] = design_picture(TOE_BOX, toe_design(), FEET, PASTE, 'toe design, paste')
    pics['LMRedMehndi0.png'] = design_picture(TOE_BOX, toe_design(), FEET, STAIN, 'toe design, stain')
    for name, text in pics.items():
        write(MEHNDI, name + '.svg', text)

    orn = {}
    for c in (1, 2, 3, 4):
        for n in range(1, 11):
            orn[f'OVuse{c}{n}.png'] = hand_ornament_picture(c, n)
            orn[f'OVthumb{c}{n}.png'] = ornament_thumb(hand_skin() + hand_ornament(c, n), HAND_FOCUS[c])
        orn[f'OVTool{c}.png'] = badge(130, hand_skin() + hand_ornament(c, 1), HAND_FOCUS[c], gold_defs(),
                                      disc=(IVORY, '#E9A3B4'), margin=10, title=f'ornament category {c}')
    for c in (1, 2, 4):
        for n in range(1, 11):
            orn[f'LOVuse{c}{n}.png'] = foot_ornament_picture(c, n)
            orn[f'LOVthumb{c}{n}.png'] = ornament_thumb(foot_skin() + foot_ornament(c, n, True), FOOT_FOCUS[c])
    for name, text in orn.items():
        write(ORNAMENT, name + '.svg', text)
    print('wrote', len(pics), 'mehndi and', len(orn), 'ornament pictures into', root)


main()
