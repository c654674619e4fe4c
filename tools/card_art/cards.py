"""The invitation card's layers (assets/CardDecoration): eleven bases Card10-Card110, ten border ornaments
Card21-Card210, ten crowns over the wording Card31-Card310, ten ornaments beside the date Card41-Card410
and ten festive dressings Card61-Card610.

The card is 540 x 700, centred in the game at (375, 626), so its picture coordinates are the game's
x - 105 and 976 - y. The game prints white text with a black shadow on it: the wording from y 196 down
(its box reaches 426), the names between 334 and 458 and the date in the lower left (85..275 x 481..611);
the crown stands at (271, 91) and the date's ornament at (355, 576). The bases keep those places dark and
calm; the borders and dressings keep to the margins and the corners."""
import math

from motifs import (BLUSH, CREAM, DARK_GOLD, EMERALD, GOLD, IVORY, LEAF, LIGHT_GOLD, MAROON, OUTLINE, RED,
                    ROSE, TEAL, arch_path, bead_line, crescent, f, four_corners, garland, lantern, leaf, lin,
                    marigold, mirror_x, paisley, rad, rose, scallop_rect, sparkle, star, strand, svg)

W, H = 540, 700

# (light, deep, pattern) for the eleven bases: the game's maroon, emerald, teal and wedding red, with
# royal blue, plum, night blue, deep rose, olive, burgundy and indigo beside them.
PALETTES = [
    ('#9A1B2E', '#4F0914', LIGHT_GOLD),
    ('#138A6B', '#064A39', LIGHT_GOLD),
    ('#2A4A9A', '#14214F', LIGHT_GOLD),
    ('#1E9C8A', '#0E5E55', IVORY),
    ('#6E2A78', '#33103F', LIGHT_GOLD),
    ('#C8243E', '#7A1020', LIGHT_GOLD),
    ('#27325F', '#0F1633', '#C9D3F2'),
    ('#A8325A', '#5A1030', BLUSH),
    ('#4E6A22', '#24340E', LIGHT_GOLD),
    ('#7A2A1A', '#3A1008', LIGHT_GOLD),
    ('#3D2E86', '#1A124A', LIGHT_GOLD),
]


def pattern_defs(kind, col):
    if kind == 0:  # jaali diamonds with a dot
        body = (f'<path d="M18 2 L34 18 L18 34 L2 18 Z" fill="none" stroke="{col}" stroke-width="1.6"/>'
                f'<circle cx="18" cy="18" r="2.6" fill="{col}"/>')
        size = 36
    elif kind == 1:  # small four-petal flowers
        body = ''.join(f'<ellipse cx="{f(20 + 6 * math.cos(a))}" cy="{f(20 + 6 * math.sin(a))}" rx="5" ry="2.6" '
                       f'transform="rotate({f(math.degrees(a))} {f(20 + 6 * math.cos(a))} {f(20 + 6 * math.sin(a))})" '
                       f'fill="{col}"/>' for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2))
        body += f'<circle cx="0" cy="0" r="2" fill="{col}"/><circle cx="40" cy="40" r="2" fill="{col}"/>'
        size = 40
    elif kind == 2:  # ogee lattice
        body = (f'<path d="M0 0 Q12 12 0 24 Q-12 36 0 48 M24 0 Q36 12 24 24 Q12 36 24 48 M48 0 Q60 12 48 24 '
                f'Q36 36 48 48" fill="none" stroke="{col}" stroke-width="1.6"/>')
        size = 48
    else:  # stars of eight points
        body = star(22, 22, 8, 8, 0.55, col, 'none', 0) + f'<circle cx="0" cy="0" r="2" fill="{col}"/>'
        size = 44
    return (f'<pattern id="pat" width="{size}" height="{size}" patternUnits="userSpaceOnUse" x="0" y="0">'
            f'{body}</pattern>')


def inner_shape(shape):
    """The panel behind the text, one of five forms."""
    if shape == 0:
        return arch_path(44, 496, 190, 52, 668)
    if shape == 1:
        c = 34
        return (f'M{44 + c} 44 H{496 - c} L496 {44 + c} V{656 - c} L{496 - c} 656 H{44 + c} L44 {656 - c} '
                f'V{44 + c} Z')
    if shape == 2:
        return 'M70 48 H470 Q494 48 494 72 V628 Q494 652 470 652 H70 Q46 652 46 628 V72 Q46 48 70 48 Z'
    if shape == 3:
        return arch_path(62, 478, 210, 70, 650)
    return 'M60 130 Q60 56 134 56 H406 Q480 56 480 130 V640 H60 Z'


def base(k):
    light, deep, pat = PALETTES[k]
    shape = k % 5
    defs = (rad('field', [(0, light), (1, deep)], 0.45, 0.4, 0.8)
            + lin('panel', [(0, deep), (0.5, light), (1, deep)])
            + pattern_defs(k % 4, pat)
            + f'<clipPath id="paper"><path d="{outer_path(shape)}"/></clipPath>')
    inner = inner_shape(shape)
    body = [f'<path d="{outer_path(shape)}" transform="translate(0 5)" fill="{OUTLINE}" opacity="0.35"/>',
            f'<path d="{outer_path(shape)}" fill="url(#field)" stroke="{OUTLINE}" stroke-width="4"/>',
            f'<g clip-path="url(#paper)"><rect x="0" y="0" width="{W}" height="{H}" fill="url(#pat)" opacity="0.22"/></g>',
            # the gold rule around the paper, inside its edge
            f'<path d="{outer_path(shape, 12)}" fill="none" stroke="url(#gold)" stroke-width="6"/>',
            f'<path d="{outer_path(shape, 12)}" fill="none" stroke="{OUTLINE}" stroke-width="1" opacity="0.6"/>',
            # the calm panel for the text: deeper than the paper, edged in gold with a fine inner line
            f'<path d="{inner}" fill="{deep}" opacity="0.72"/>',
            f'<path d="{inner}" fill="none" stroke="url(#gold)" stroke-width="5"/>',
            f'<path d="{inner}" fill="none" stroke="{OUTLINE}" stroke-width="1.2" opacity="0.7"/>',
            f'<path d="{inner}" transform="translate(270 350) scale(0.965) translate(-270 -350)" fill="none" '
            f'stroke="{pat}" stroke-width="1.5" opacity="0.55" stroke-dasharray="2 6" stroke-linecap="round"/>']
    body.append(flourishes(shape, pat))
    return svg(W, H, ''.join(body), defs, f'invitation card {k}')


def outer_path(shape, inset=0):
    i = inset
    if shape == 2:
        return scallop_rect(8 + i, 8 + i, W - 8 - i, H - 8 - i, 10)
    if shape == 0 and i == 0:
        return 'M28 6 H512 Q534 6 534 28 V672 Q534 694 512 694 H28 Q6 694 6 672 V28 Q6 6 28 6 Z'
    r = 22 - i * 0.6
    return (f'M{f(6 + i + r)} {f(6 + i)} H{f(W - 6 - i - r)} Q{f(W - 6 - i)} {f(6 + i)} {f(W - 6 - i)} {f(6 + i + r)} '
            f'V{f(H - 6 - i - r)} Q{f(W - 6 - i)} {f(H - 6 - i)} {f(W - 6 - i - r)} {f(H - 6 - i)} H{f(6 + i + r)} '
            f'Q{f(6 + i)} {f(H - 6 - i)} {f(6 + i)} {f(H - 6 - i - r)} V{f(6 + i + r)} Q{f(6 + i)} {f(6 + i)} '
            f'{f(6 + i + r)} {f(6 + i)} Z')


def flourishes(shape, col):
    """Small gold marks of the base itself: dots at the panel's foot and a tiny rosette at each corner."""
    corner = (f'<circle cx="30" cy="30" r="7" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="1.5"/>'
              f'<circle cx="30" cy="30" r="2.5" fill="{RED}"/>')
    dots = ''.join(f'<circle cx="{f(270 + dx)}" cy="676" r="{3 if dx else 4.5}" fill="{col}" opacity="0.8"/>'
                   for dx in (-36, -18, 0, 18, 36))
    # a spray of roses in the upper corners of the paper (the arches' spandrels), never where text goes
    spray = (leaf(52, 86, 34, 70, EMERALD) + leaf(64, 60, 34, -10, EMERALD) + leaf(44, 70, 26, 130, LEAF)
             + rose(56, 66, 13) + rose(78, 54, 8, BLUSH, ROSE) + rose(46, 92, 7, BLUSH, ROSE))
    if shape == 3:
        spray += leaf(70, 112, 50, 35, EMERALD)
    return four_corners(corner, W, H) + dots + spray + mirror_x(spray, W / 2)


# ------------------------------------------------------------------ part 2: borders

def border(k):
    """Ten border ornaments, each kept to the card's margin and corners."""
    m = 30  # the line along which a border runs
    kinds = [
        lambda: four_corners(bracket(m), W, H),
        lambda: garland(40, 26, W - 40, 26, 6, 9) + garland(40, H - 26, W - 40, H - 26, -6, 9)
        + four_corners(marigold(26, 26, 14), W, H),
        lambda: four_corners(''.join(paisley(34, 60 + 46 * i, 15, 90, ROSE) for i in range(4))
                             + paisley(70, 30, 15, 0, ROSE), W, H),
        lambda: bead_frame(m),
        lambda: four_corners(vine(), W, H),
        lambda: four_corners(lattice_corner(), W, H),
        lambda: four_corners(rose_spray(), W, H),
        lambda: chain_top() + four_corners(bracket(m, plain=True), W, H),
        lambda: ogee_frame(),
        lambda: four_corners(swirl_corner(), W, H),
    ]
    return svg(W, H, kinds[k - 1](), '', f'card border {k}')


def bracket(m, plain=False):
    d = (f'M{m} {m + 110} V{m + 18} Q{m} {m} {m + 18} {m} H{m + 110} M{m + 12} {m + 80} V{m + 26} Q{m + 12} {m + 12} '
         f'{m + 26} {m + 12} H{m + 80}')
    out = (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
           f'<path d="{d}" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>')
    if not plain:
        out += (leaf(m + 30, m + 30, 38, 45, EMERALD) + f'<circle cx="{m + 112}" cy="{m}" r="6" fill="url(#gold)" '
                f'stroke="{OUTLINE}" stroke-width="1.5"/><circle cx="{m}" cy="{m + 112}" r="6" fill="url(#gold)" '
                f'stroke="{OUTLINE}" stroke-width="1.5"/>')
    return out


def bead_frame(m):
    out = [bead_line(m + 20, m - 8, W - m - 20, m - 8, 13), bead_line(m + 20, H - m + 8, W - m - 20, H - m + 8, 13),
           bead_line(m - 8, m + 20, m - 8, H - m - 20, 13), bead_line(W - m + 8, m + 20, W - m + 8, H - m - 20, 13)]
    gem = (f'<path d="M{m} {m - 14} L{m + 12} {m} L{m} {m + 14} L{m - 12} {m} Z" fill="{RED}" stroke="{OUTLINE}" '
           f'stroke-width="2"/><circle cx="{m - 3}" cy="{m - 3}" r="2.5" fill="white" opacity="0.7"/>')
    out.append(four_corners(gem, W, H))
    return ''.join(out)


def vine():
    d = 'M22 200 C40 150 14 110 40 70 C60 40 100 40 120 24 C150 8 190 22 210 14'
    out = (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
           f'<path d="{d}" fill="none" stroke="{LEAF}" stroke-width="3" stroke-linecap="round"/>')
    for x, y, a in ((30, 170, -60), (28, 120, 200), (44, 76, -20), (86, 40, 230), (130, 22, -30), (176, 16, 200)):
        out += leaf(x, y, 24, a, EMERALD, False)
    out += rose(62, 56, 13) + rose(24, 142, 9, BLUSH, ROSE) + rose(160, 22, 9, BLUSH, ROSE)
    return out


def lattice_corner():
    out = [f'<path d="M14 14 H150 L14 150 Z" fill="{OUTLINE}" opacity="0.25"/>']
    for i in range(1, 6):
        out.append(f'<path d="M{14 + 24 * i} 14 L14 {14 + 24 * i}" stroke="url(#gold)" stroke-width="3"/>')
        out.append(f'<path d="M14 {14 + 24 * i} L{14 + 24 * (6 - i) * 0.0 + 24 * i} {14 + 24 * i}" '
                   f'stroke="none"/>')
    for i in range(0, 5):
        for j in range(0, 5 - i):
            out.append(f'<circle cx="{26 + 24 * i}" cy="{26 + 24 * j}" r="2.5" fill="{LIGHT_GOLD}"/>')
    out.append(f'<path d="M14 150 L150 14" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
               f'<path d="M14 150 L150 14" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>')
    return ''.join(out)


def rose_spray():
    out = ''
    for x, y, a in ((70, 24, 10), (24, 80, 80), (96, 48, -40), (44, 108, 120), (120, 26, 0)):
        out += leaf(x, y, 30, a, EMERALD)
    out += rose(46, 44, 22) + rose(86, 30, 13, BLUSH, ROSE) + rose(30, 88, 13, BLUSH, ROSE)
    out += ''.join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{IVORY}" stroke="{OUTLINE}" stroke-width="1"/>'
                   for x, y in ((112, 46), (60, 84), (132, 18), (18, 120)))
    return out


def chain_top():
    out = []
    for i in range(9):
        x0 = 40 + i * 51.25
        out.append(f'<path d="M{f(x0)} 22 Q{f(x0 + 25.6)} 44 {f(x0 + 51.25)} 22" fill="none" stroke="{OUTLINE}" '
                   f'stroke-width="5"/><path d="M{f(x0)} 22 Q{f(x0 + 25.6)} 44 {f(x0 + 51.25)} 22" fill="none" '
                   f'stroke="url(#gold)" stroke-width="3"/>')
        if i not in (3, 4, 5):  # the crown hangs in the middle
            out.append(f'<path d="M{f(x0 + 25.6)} 33 V46" stroke="{DARK_GOLD}" stroke-width="1.5"/>'
                       f'<path d="M{f(x0 + 25.6)} 46 q-6 8 0 16 q6 -8 0 -16 Z" fill="{RED}" stroke="{OUTLINE}" '
                       f'stroke-width="1.5"/>')
    return ''.join(out)


def ogee_frame():
    d = 'M30 120 Q30 60 90 50 Q140 40 160 18 M30 120 V580 Q30 640 90 650 Q140 660 160 682'
    one = (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
           f'<path d="{d}" fill="none" stroke="url(#gold)" stroke-width="4.5" stroke-linecap="round"/>'
           + ''.join(f'<circle cx="30" cy="{y}" r="4" fill="{RED}" stroke="{OUTLINE}" stroke-width="1.2"/>'
                     for y in range(160, 560, 40)))
    top = (f'<path d="M160 18 H380" stroke="{OUTLINE}" stroke-width="6"/><path d="M160 18 H380" stroke="url(#gold)" '
           f'stroke-width="3"/><path d="M160 682 H380" stroke="{OUTLINE}" stroke-width="6"/>'
           f'<path d="M160 682 H380" stroke="url(#gold)" stroke-width="3"/>')
    return one + mirror_x(one, W / 2) + top


def swirl_corner():
    d = 'M20 150 C20 60 60 20 150 20 M46 120 C40 70 70 44 120 46 C90 60 70 80 72 104 C74 90 90 80 100 84'
    return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>'
            + paisley(52, 52, 16, -45, RED) + ''.join(
                f'<circle cx="{x}" cy="{y}" r="3" fill="{LIGHT_GOLD}" stroke="{OUTLINE}" stroke-width="1"/>'
                for x, y in ((150, 20), (20, 150), (100, 84))))


# ------------------------------------------------------------------ part 3: crowns over the wording

CW, CH = 320, 120


def crown(k):
    cx, cy = CW / 2, CH / 2
    kinds = [
        lambda: crescent(cx, cy, 42) + star(cx + 24, cy - 14, 12),
        lambda: cartouche() + bismillah(27),
        lambda: dome(),
        lambda: medallion(),
        lambda: arch_crest(),
        lambda: ribbon_banner() + bismillah(26, IVORY, 62),
        lambda: doves(),
        lambda: paisley(cx - 40, cy + 6, 34, -60, ROSE) + mirror_x(paisley(cx - 40, cy + 6, 34, -60, ROSE), cx)
        + star(cx, cy - 20, 12),
        lambda: garland(20, 26, CW - 20, 26, 16, 12) + marigold(cx, cy + 18, 18),
        lambda: crescent(cx, cy + 6, 30, angle=-90) + ''.join(
            f'<path d="M{f(cx + dx)} 0 V{f(16 + abs(dx) * 0.3)}" stroke="{DARK_GOLD}" stroke-width="1.5"/>'
            + star(cx + dx, 22 + abs(dx) * 0.3, 8) for dx in (-90, -60, 60, 90)),
    ]
    return svg(CW, CH, kinds[k - 1](), '', f'card crown {k}')


def bismillah(size, fill='url(#gold)', y=None):
    y = y if y is not None else CH / 2 + size * 0.35
    text = 'بسم الله الرحمن الرحيم'
    return (f'<text x="{CW / 2}" y="{f(y + 3)}" font-family="DroidSans" font-size="{size}" fill="{OUTLINE}" '
            f'opacity="0.55" text-anchor="middle">{text}</text>'
            f'<text x="{CW / 2}" y="{f(y)}" font-family="DroidSans" font-size="{size}" fill="{fill}" '
            f'stroke="{OUTLINE}" stroke-width="1" text-anchor="middle">{text}</text>')


def cartouche():
    d = 'M40 60 Q40 24 80 24 H240 Q280 24 280 60 Q280 96 240 96 H80 Q40 96 40 60 Z'
    return (f'<path d="{d}" fill="{OUTLINE}" opacity="0.3" transform="translate(0 4)"/>'
            f'<path d="{d}" fill="none" stroke="url(#gold)" stroke-width="4"/>'
            + star(24, 60, 9, 8) + star(CW - 24, 60, 9, 8))


def dome():
    out = [f'<path d="M110 104 V70 Q110 30 160 14 Q210 30 210 70 V104 Z" fill="url(#gold)" stroke="{OUTLINE}" '
           f'stroke-width="3"/>',
           f'<path d="M160 14 V2" stroke="{OUTLINE}" stroke-width="2"/>', crescent(160, 4, 5, angle=-90),
           f'<path d="M140 104 V80 Q140 66 160 60 Q180 66 180 80 V104 Z" fill="{MAROON}" stroke="{OUTLINE}" '
           f'stroke-width="2"/>']
    for x in (84, 236):
        out.append(f'<path d="M{x - 8} 104 V46 L{x} 28 L{x + 8} 46 V104 Z" fill="url(#gold)" stroke="{OUTLINE}" '
                   f'stroke-width="2.5"/><path d="M{x - 11} 60 H{x + 11}" stroke="{OUTLINE}" stroke-width="3"/>')
    out.append(f'<path d="M60 106 H260" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>'
               f'<path d="M60 106 H260" stroke="url(#gold)" stroke-width="2.5" stroke-linecap="round"/>')
    return ''.join(out)


def medallion():
    out = [f'<circle cx="160" cy="60" r="46" fill="{OUTLINE}" opacity="0.3"/>']
    for i in range(12):
        a = math.radians(i * 30)
        out.append(f'<ellipse cx="{f(160 + 30 * math.cos(a))}" cy="{f(60 + 30 * math.sin(a))}" rx="16" ry="8" '
                   f'transform="rotate({i * 30} {f(160 + 30 * math.cos(a))} {f(60 + 30 * math.sin(a))})" '
                   f'fill="url(#gold)" stroke="{OUTLINE}" stroke-width="2"/>')
    out.append(f'<circle cx="160" cy="60" r="18" fill="{RED}" stroke="{OUTLINE}" stroke-width="2.5"/>')
    out.append(star(160, 60, 10, 8, 0.5, LIGHT_GOLD, 'none', 0))
    out.append(leaf(112, 66, 40, 170, EMERALD) + leaf(208, 66, 40, 10, EMERALD))
    return ''.join(out)


def arch_crest():
    d = arch_path(100, 220, 100, 10, 110)
    return (f'<path d="{d}" fill="{MAROON}" stroke="url(#gold)" stroke-width="5"/>'
            f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="1.2"/>'
            f'<path d="M160 46 l10 16 l-10 16 l-10 -16 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="2"/>'
            + bead_line(30, 104, 94, 104, 12) + bead_line(226, 104, 290, 104, 12))


def ribbon_banner():
    d = 'M30 40 Q160 20 290 40 L280 80 Q160 60 40 80 Z'
    return (f'<path d="M30 40 L6 50 L22 62 L8 76 L40 80 Z M290 40 L314 50 L298 62 L312 76 L280 80 Z" fill="{MAROON}" '
            f'stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="{d}" fill="{RED}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M40 46 Q160 27 280 46 M46 74 Q160 55 274 74" fill="none" stroke="{LIGHT_GOLD}" '
            f'stroke-width="1.5" stroke-dasharray="4 4"/>')


def dove(x, y, s, flip=False):
    body = (f'<path d="M0 0 C10 -14 30 -16 44 -8 L58 -14 L52 -2 C40 14 14 16 0 0 Z" fill="{IVORY}" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M14 -6 C18 -30 34 -40 46 -36 C40 -24 32 -12 24 -4 Z" fill="white" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="6" cy="-4" r="1.8" fill="{OUTLINE}"/><path d="M-2 -2 L-8 0 L-2 2 Z" fill="{GOLD}"/>')
    sx = -s if flip else s
    return f'<g transform="translate({x} {y}) scale({f(sx)} {f(s)})">{body}</g>'


def doves():
    heart = 'M160 92 C130 70 128 46 146 42 C154 40 160 48 160 52 C160 48 166 40 174 42 C192 46 190 70 160 92 Z'
    return (dove(84, 70, 1.3, True) + dove(236, 70, 1.3) +
            f'<path d="{heart}" fill="{ROSE}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M148 52 Q150 46 156 48" stroke="white" stroke-width="2" fill="none" opacity="0.7"/>')


# ------------------------------------------------------------------ part 4: beside the date

OW = 170


def corner_piece(k):
    c = OW / 2
    kinds = [rings, bouquet, lambda: lantern(c, 4, 120), mosque, henna_hand,
             lambda: rose(c, c, 40) + leaf(c - 20, c + 34, 44, 140, EMERALD) + leaf(c + 20, c + 34, 44, 40, EMERALD)
             + rose(c - 40, c - 16, 18, BLUSH, ROSE) + rose(c + 42, c - 12, 16, BLUSH, ROSE),
             dholki, lambda: crescent(c - 6, c, 52, angle=-20) + star(c + 32, c - 26, 14) + star(c + 40, c + 26, 8),
             jhumka, gift]
    return svg(OW, OW, kinds[k - 1](), '', f'card date ornament {k}')


def rings():
    out = ''
    for x, col in ((66, 'url(#gold)'), (104, 'url(#gold)')):
        out += (f'<circle cx="{x}" cy="100" r="36" fill="none" stroke="{OUTLINE}" stroke-width="14"/>'
                f'<circle cx="{x}" cy="100" r="36" fill="none" stroke="{col}" stroke-width="9"/>')
    out += (f'<path d="M66 64 l-10 -18 h20 Z" fill="#DDF2FF" stroke="{OUTLINE}" stroke-width="2.5"/>'
            + sparkle(40, 40, 12) + sparkle(134, 50, 9) + sparkle(140, 140, 7))
    return out


def bouquet():
    out = f'<path d="M70 160 L85 96 L100 160 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="3"/>'
    for x, y, a in ((40, 90, 200), (130, 90, -20), (58, 40, 240), (112, 40, -60)):
        out += leaf(x, y, 36, a, EMERALD)
    out += rose(85, 60, 26) + rose(52, 84, 18, BLUSH, ROSE) + rose(118, 84, 18, BLUSH, ROSE) + marigold(85, 100, 14)
    out += f'<path d="M68 132 Q85 122 102 132" stroke="{LIGHT_GOLD}" stroke-width="4" fill="none"/>'
    return out


def mosque():
    return (f'<path d="M40 150 V100 Q40 60 85 44 Q130 60 130 100 V150 Z" fill="url(#gold)" stroke="{OUTLINE}" '
            f'stroke-width="3.5"/><path d="M85 44 V28" stroke="{OUTLINE}" stroke-width="2.5"/>'
            + crescent(85, 22, 7, angle=-90)
            + f'<path d="M70 150 V118 Q70 104 85 98 Q100 104 100 118 V150 Z" fill="{MAROON}" stroke="{OUTLINE}" '
              f'stroke-width="2.5"/>'
            + ''.join(f'<path d="M{x - 7} 150 V70 L{x} 50 L{x + 7} 70 V150 Z" fill="url(#gold)" stroke="{OUTLINE}" '
                      f'stroke-width="2.5"/><path d="M{x - 10} 86 H{x + 10}" stroke="{OUTLINE}" stroke-width="3"/>'
                      for x in (20, 150))
            + f'<path d="M8 152 H162" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>')


def henna_hand():
    d = ('M60 160 L58 110 Q44 96 40 78 L34 52 Q32 42 40 42 Q46 42 48 54 L54 74 L52 30 Q52 20 60 20 Q68 20 68 30 '
         'L70 66 L74 22 Q74 12 82 12 Q90 12 90 22 L88 66 L96 28 Q98 18 106 20 Q112 22 110 32 L104 72 L114 46 '
         'Q118 38 124 42 Q130 46 126 56 L112 104 Q106 116 104 160 Z')
    return (f'<path d="{d}" fill="#F2C9A0" stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<circle cx="82" cy="104" r="16" fill="none" stroke="#8A3B12" stroke-width="3"/>'
            f'<circle cx="82" cy="104" r="5" fill="#8A3B12"/>'
            + ''.join(f'<path d="M{x} {y} q4 -6 8 0" stroke="#8A3B12" stroke-width="2.5" fill="none"/>'
                      for x, y in ((56, 44), (78, 34), (96, 42), (62, 132), (92, 134)))
            + ''.join(f'<circle cx="{82 + 26 * math.cos(a)}" cy="{104 + 26 * math.sin(a)}" r="2.5" fill="#8A3B12"/>'
                      for a in [i * math.pi / 4 for i in range(8)]))


def dholki():
    return (f'<rect x="28" y="62" width="114" height="64" rx="30" fill="{RED}" stroke="{OUTLINE}" stroke-width="3.5"/>'
            f'<ellipse cx="30" cy="94" rx="14" ry="32" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<ellipse cx="140" cy="94" rx="14" ry="32" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>'
            + ''.join(f'<path d="M{x} 64 L{x + 16} 124" stroke="{LIGHT_GOLD}" stroke-width="2.5"/>'
                      for x in range(40, 130, 16))
            + f'<path d="M30 62 Q85 20 140 62" fill="none" stroke="{GOLD}" stroke-width="3"/>'
            + marigold(85, 36, 12) + marigold(60, 44, 9) + marigold(110, 44, 9))


def jhumka():
    out = ''
    for x in (55, 115):
        out += (f'<path d="M{x} 10 V34" stroke="{DARK_GOLD}" stroke-width="2"/>'
                f'<circle cx="{x}" cy="40" r="10" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="2.5"/>'
                f'<circle cx="{x}" cy="40" r="4" fill="{RED}"/>'
                f'<path d="M{x - 30} 112 Q{x - 30} 56 {x} 52 Q{x + 30} 56 {x + 30} 112 Z" fill="url(#gold)" '
                f'stroke="{OUTLINE}" stroke-width="3"/>'
                + ''.join(f'<circle cx="{x + dx}" cy="{120 + abs(dx) * -0.1}" r="4.5" fill="{IVORY}" stroke="{OUTLINE}" '
                          f'stroke-width="1.2"/>' for dx in (-24, -12, 0, 12, 24))
                + f'<path d="M{x - 22} 96 H{x + 22}" stroke="{RED}" stroke-width="4"/>')
    return out


def gift():
    return (f'<rect x="34" y="70" width="102" height="84" rx="6" fill="{EMERALD}" stroke="{OUTLINE}" stroke-width="3.5"/>'
            f'<rect x="26" y="54" width="118" height="26" rx="5" fill="#138A6B" stroke="{OUTLINE}" stroke-width="3.5"/>'
            f'<rect x="76" y="54" width="18" height="100" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M85 54 C60 20 40 40 60 54 Z M85 54 C110 20 130 40 110 54 Z" fill="{RED}" stroke="{OUTLINE}" '
            f'stroke-width="3"/>' + sparkle(140, 30, 10) + sparkle(24, 120, 7))


# ------------------------------------------------------------------ part 6: festive dressing

def dressing(k):
    kinds = [
        lambda: lantern(60, 0, 110, cord=30) + lantern(480, 0, 110, cord=30) + lantern(26, 0, 70, cord=80)
        + lantern(514, 0, 70, cord=80),
        petals,
        lambda: ''.join(strand(x, 0, 90 + (i % 2) * 40, 9) for i, x in enumerate((22, 52, 82, 458, 488, 518))),
        fairy_lights,
        lambda: ''.join(sparkle(x, y, r) for x, y, r in STARS),
        mehndi_sides,
        confetti,
        lambda: ''.join(bell(x, 30 + (i % 2) * 30) for i, x in enumerate((24, 66, 474, 516))),
        side_garlands,
        bunting,
    ]
    return svg(W, H, kinds[k - 1](), '', f'card dressing {k}')


STARS = [(30, 40, 14), (90, 24, 8), (510, 36, 16), (456, 20, 9), (24, 300, 9), (516, 260, 11), (30, 640, 12),
         (510, 668, 10), (470, 680, 7), (70, 676, 8), (14, 480, 7), (526, 420, 8), (120, 12, 6), (420, 12, 6)]


def petals():
    out = ''
    spots = [(20, 60, 20), (44, 150, 80), (18, 260, 140), (40, 380, 200), (22, 520, 260), (44, 610, 310),
             (520, 80, 40), (496, 200, 110), (522, 320, 170), (500, 450, 230), (520, 560, 290), (490, 660, 20),
             (100, 20, 60), (440, 24, 150), (120, 682, 100), (420, 684, 200)]
    for i, (x, y, a) in enumerate(spots):
        col = ROSE if i % 3 else RED
        out += (f'<path d="M{x} {y} q9 -12 18 0 q-9 12 -18 0 Z" transform="rotate({a} {x + 9} {y})" fill="{col}" '
                f'stroke="{OUTLINE}" stroke-width="1.5"/>')
    return out


def fairy_lights():
    out = ''
    for side in (0, 1):
        pts = [(14 if side == 0 else 526, 14)] + [((40 if i % 2 else 16) if side == 0 else (500 if i % 2 else 524),
                                                   14 + i * 56) for i in range(1, 13)]
        d = 'M' + ' L'.join(f'{x} {y}' for x, y in pts)
        out += f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="1.6"/>'
        for i, (x, y) in enumerate(pts[1:]):
            col = (LIGHT_GOLD, ROSE, '#9BE3D4', '#FFC23A')[i % 4]
            out += (f'<circle cx="{x}" cy="{y}" r="11" fill="{col}" opacity="0.3"/>'
                    f'<ellipse cx="{x}" cy="{y + 4}" rx="5" ry="7" fill="{col}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    d = 'M14 14 Q140 46 270 20 Q400 46 526 14'
    out += f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="1.6"/>'
    for i, x in enumerate((60, 110, 160, 380, 430, 480)):
        y = 28 + 6 * (i % 2)
        col = (LIGHT_GOLD, ROSE, '#9BE3D4')[i % 3]
        out += (f'<circle cx="{x}" cy="{y}" r="10" fill="{col}" opacity="0.3"/>'
                f'<ellipse cx="{x}" cy="{y + 4}" rx="5" ry="7" fill="{col}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    return out


def mehndi_sides():
    one = ''
    for i in range(6):
        y = 90 + i * 96
        one += (f'<path d="M28 {y} q18 24 0 48 q-18 -24 0 -48 Z" fill="none" stroke="#E9B27A" stroke-width="2.5"/>'
                f'<circle cx="28" cy="{y + 24}" r="5" fill="#E9B27A"/>'
                f'<path d="M28 {y + 52} v36" stroke="#E9B27A" stroke-width="2" stroke-dasharray="2 5" '
                f'stroke-linecap="round"/>')
    one += (f'<path d="M18 18 q40 0 60 30 q-30 -8 -44 6 q-4 -20 -16 -36 Z" fill="none" stroke="#E9B27A" '
            f'stroke-width="2.5"/>')
    return one + mirror_x(one, W / 2)


def confetti():
    out = ''
    cols = (LIGHT_GOLD, ROSE, '#9BE3D4', GOLD, BLUSH)
    pos = [(20, 30), (60, 60), (30, 110), (16, 200), (42, 330), (22, 450), (40, 560), (18, 640), (80, 680),
           (520, 40), (480, 64), (510, 130), (524, 230), (498, 360), (520, 470), (500, 580), (522, 660),
           (450, 684), (140, 20), (400, 22), (200, 12), (340, 14)]
    for i, (x, y) in enumerate(pos):
        a = (i * 47) % 180
        out += (f'<rect x="{x - 6}" y="{y - 3}" width="12" height="6" rx="1.5" transform="rotate({a} {x} {y})" '
                f'fill="{cols[i % 5]}" stroke="{OUTLINE}" stroke-width="1"/>')
    return out


def bell(x, length):
    return (f'<path d="M{x} 0 V{length}" stroke="{DARK_GOLD}" stroke-width="2"/>'
            f'<path d="M{x - 16} {length + 38} Q{x - 16} {length + 6} {x} {length + 4} Q{x + 16} {length + 6} '
            f'{x + 16} {length + 38} L{x + 20} {length + 44} H{x - 20} Z" fill="url(#gold)" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="{x}" cy="{length + 48}" r="5" fill="{RED}" stroke="{OUTLINE}" stroke-width="1.5"/>')


def side_garlands():
    return (garland(10, 20, 110, 16, 18, 10) + garland(430, 16, 530, 20, 18, 10)
            + ''.join(strand(x, 20, 640, 8) for x in (16, 524)))


def bunting():
    out = ''
    for y0, x0, x1 in ((20, 10, 150), (20, 390, 530)):
        d = f'M{x0} {y0} Q{(x0 + x1) / 2} {y0 + 30} {x1} {y0}'
        out += f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="2"/>'
        for i in range(6):
            t = (i + 0.5) / 6
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 30) + t * t * y0
            col = (RED, LIGHT_GOLD, EMERALD, ROSE)[i % 4]
            out += (f'<path d="M{f(x - 10)} {f(y - 2)} H{f(x + 10)} L{f(x)} {f(y + 22)} Z" fill="{col}" '
                    f'stroke="{OUTLINE}" stroke-width="1.8" stroke-linejoin="round"/>')
    return out + ''.join(sparkle(x, y, 8) for x, y in ((30, 660), (510, 660), (14, 330), (526, 330)))
