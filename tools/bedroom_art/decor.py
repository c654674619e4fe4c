"""The four decoration categories of the bridal room, five items each, every one drawn at the place the
scene puts its layer: 1 lamps on the floor, 2 the bed's sheets and canopy (the drapes in front, with
their companion 5: the canopy's back cloth behind the headboard), 3 flower strings, 4 the wall (room.py)."""
import math

from kit import (Box, Pic, placed, lin, rad, f, p, line, gold, marigold, rose, jasmine, bead, petal, scatter, leaf,
                 flame, shadow_ellipse, bezier_points, mirror_x, OUTLINE, MAROON, RED, ROSE, BLUSH, GOLD, LIGHT_GOLD,
                 DARK_GOLD, EMERALD, IVORY, CREAM, MARIGOLD, BED_X, MATTRESS_FRONT, BED_FRONT_HALF, FOOT_BOTTOM,
                 POST_X, RAIL_Y, TIE_Y)
from room import pillow, mattress_top

# ---------------------------------------------------------------------------------------------- 2 and 5: fabrics

FABRICS = [
    # main, dark, light, trim
    dict(main='#C8163A', dark='#7A1020', light='#E8577A', trim=GOLD, title='red and gold'),
    dict(main='#F08CA8', dark='#B83A62', light='#FBD0DC', trim=GOLD, title='rose pink'),
    dict(main='#FFF1D2', dark='#CFAE7C', light='#FFFFFF', trim=GOLD, title='ivory and gold'),
    dict(main='#15876A', dark='#064A39', light='#4CC9A2', trim=LIGHT_GOLD, title='emerald'),
    dict(main='#7E3A93', dark='#46175A', light='#B783C9', trim=LIGHT_GOLD, title='royal purple'),
]
DRAPE_BOX = Box(382, 588, 660, 700)


def fabric_defs(c, pre):
    return (lin(f'{pre}Main', 0, 940, 0, 240, [(0, c['light']), (0.35, c['main']), (1, c['dark'])]) +
            lin(f'{pre}Side', 0, 0, 1, 0, [(0, c['dark']), (0.45, c['main']), (1, c['dark'])]).replace(
                'gradientUnits="userSpaceOnUse" ', '') + gold(f'{pre}Gold', 940, 240))


def side_drape(c, pre):
    """The left drape: hung from the rail outside the post, gathered at the post's tie, falling to the floor."""
    x = POST_X[0]
    top, tie = RAIL_Y - 14, TIE_Y
    outer, inner = x - 46, x + 62
    shape = (f'M{p((outer, top), (inner, top))} C{p((inner - 6, 760), (x + 18, 640), (x + 14, tie))} '
             f'C{p((x + 10, 480), (x + 44, 380), (x + 56, 300))} L{p((outer - 4, 300))} '
             f'C{p((outer + 6, 380), (x - 20, 480), (x - 16, tie))} C{p((x - 24, 640), (outer - 6, 760), (outer, top))} Z')
    folds = ''.join(f'<path d="M{p((x + k, top))} C{p((x + k * 0.8, 760), (x + k * 0.2, 640), (x, tie + 6))}" fill="none" '
                    f'stroke="{c["dark"]}" stroke-width="2.5" opacity="0.6"/>'
                    f'<path d="M{p((x, tie - 6))} C{p((x + k * 0.2, 480), (x + k * 0.9, 380), (x + k * 1.1, 304))}" fill="none" '
                    f'stroke="{c["dark"]}" stroke-width="2.5" opacity="0.6"/>' for k in (-26, 0, 26, 48))
    hem = (f'<path d="M{p((outer - 4, 304), (x + 56, 304))}" stroke="url(#{pre}Gold)" stroke-width="10"/>'
           f'<path d="M{p((outer - 2, 304), (x + 54, 304))}" stroke="{OUTLINE}" stroke-width="1.5" stroke-dasharray="2 5"/>')
    tie_band = (f'<ellipse cx="{x}" cy="{tie}" rx="22" ry="11" fill="url(#{pre}Gold)" {line(3)}/>'
                f'<path d="M{x + 10},{tie - 6} q8,-30 -2,-50" fill="none" stroke="url(#{pre}Gold)" stroke-width="4"/>'
                f'<path d="M{x + 2},{tie - 58} l6,-20 l6,20 Z" fill="url(#{pre}Gold)" {line(2)}/>')
    return (f'<path d="{shape}" fill="url(#{pre}Main)" {line(4)}/>' + folds + hem + tie_band)


def valance(c, pre):
    """Swags under the rail, from post to post, with tassels where they meet."""
    x0, x1 = POST_X[0] - 30, POST_X[1] + 30
    n = 5
    step = (x1 - x0) / n
    top = RAIL_Y - 16
    out = []
    for k in range(n):
        a, b = x0 + k * step, x0 + (k + 1) * step
        m = (a + b) / 2
        out.append(f'<path d="M{p((a, top))} L{p((b, top))} Q{p((m, top - 92), (a, top))} Z" fill="url(#{pre}Main)" {line(3.5)}/>'
                   f'<path d="M{p((a + 10, top - 8))} Q{p((m, top - 70), (b - 10, top - 8))}" fill="none" stroke="{c["dark"]}" '
                   f'stroke-width="2.5" opacity="0.55"/>'
                   f'<path d="M{p((a + 4, top - 4))} Q{p((m, top - 88), (b - 4, top - 4))}" fill="none" stroke="url(#{pre}Gold)" '
                   f'stroke-width="5"/>')
    for k in range(n + 1):
        x = x0 + k * step
        out.append(f'<path d="M{x},{top} L{x},{top - 34}" stroke="url(#{pre}Gold)" stroke-width="3"/>'
                   f'<path d="M{x - 7},{top - 34} L{x + 7},{top - 34} L{x + 4},{top - 58} L{x - 4},{top - 58} Z" '
                   f'fill="url(#{pre}Gold)" {line(2)}/><circle cx="{x}" cy="{top - 32}" r="6" fill="{c["trim"]}" {line(2)}/>')
    return ''.join(out)


def runner(c, pre):
    """A runner across the foot of the bed, its end hanging over the foot board, tasselled."""
    band = mattress_top(MATTRESS_FRONT, MATTRESS_FRONT + 30, -4)
    x0, x1 = BED_X - BED_FRONT_HALF - 8, BED_X + BED_FRONT_HALF + 8
    drop_bottom = 360
    drop = (f'M{p((x0, MATTRESS_FRONT), (x1, MATTRESS_FRONT), (x1 - 2, drop_bottom), (x0 + 2, drop_bottom))} Z')
    tassels = ''.join(f'<path d="M{x},{drop_bottom} L{x},{drop_bottom - 12}" stroke="url(#{pre}Gold)" stroke-width="3"/>'
                      f'<circle cx="{x}" cy="{drop_bottom - 15}" r="4" fill="{c["trim"]}" {line(1.5)}/>'
                      for x in range(x0 + 12, x1 - 6, 24))
    motifs = ''.join(f'<path d="M{x},{(MATTRESS_FRONT + drop_bottom) / 2 + 14} l12,-14 l-12,-14 l-12,14 Z" '
                     f'fill="url(#{pre}Gold)" opacity="0.9" {line(1.5)}/>' for x in range(x0 + 40, x1 - 20, 64))
    return (f'<path d="{band}" fill="url(#{pre}Main)" {line(3)}/>'
            f'<path d="{drop}" fill="url(#{pre}Main)" {line(4)}/>'
            f'<path d="M{p((x0 + 4, MATTRESS_FRONT - 8), (x1 - 4, MATTRESS_FRONT - 8))}" stroke="url(#{pre}Gold)" stroke-width="6"/>'
            f'<path d="M{p((x0 + 4, drop_bottom + 8), (x1 - 4, drop_bottom + 8))}" stroke="url(#{pre}Gold)" stroke-width="6"/>'
            + motifs + tassels)


def drapes(n):
    """Category 2, item n: the drapes in front of the bed (valance, side drapes, runner, pillow covers)."""
    c = FABRICS[n - 1]
    pre = f'f{n}'
    pillows = (pillow(BED_X - 84, 574, 152, 60, f'url(#{pre}Main)', c['trim'], 3) +
               pillow(BED_X + 84, 574, 152, 60, f'url(#{pre}Main)', c['trim'], 3))
    content = (runner(c, pre) + pillows + side_drape(c, pre) + mirror_x(side_drape(c, pre)) + valance(c, pre))
    return Pic(DRAPE_BOX, content, fabric_defs(c, pre), f'{c["title"]} drapes and runner')


def back_cloth(n):
    """The companion of item n: the canopy's back cloth behind the headboard, pleated under the rail."""
    c = FABRICS[n - 1]
    pre = f'b{n}'
    x0, x1 = POST_X[0] + 22, POST_X[1] - 22
    top, bottom = RAIL_Y + 10, 450
    cloth = f'<rect x="{x0}" y="{bottom}" width="{x1 - x0}" height="{top - bottom}" fill="url(#{pre}Main)" {line(4)}/>'
    pleats = ''.join(f'<path d="M{x},{top} C{x + 6},{top - 200} {x - 6},{top - 300} {x},{bottom}" fill="none" '
                     f'stroke="{c["dark"]}" stroke-width="3" opacity="0.45"/>'
                     f'<path d="M{x + 14},{top} C{x + 20},{top - 200} {x + 8},{top - 300} {x + 14},{bottom}" fill="none" '
                     f'stroke="#FFFFFF" stroke-width="4" opacity="0.12"/>' for x in range(x0 + 30, x1 - 10, 46))
    medallion = (f'<circle cx="{BED_X}" cy="832" r="44" fill="url(#{pre}Gold)" {line(3)}/>'
                 f'<circle cx="{BED_X}" cy="832" r="32" fill="{c["dark"]}" {line(2.5)}/>'
                 + ''.join(f'<path d="M{BED_X},{832} L{BED_X + 28 * math.cos(a):.1f},{832 + 28 * math.sin(a):.1f}" '
                           f'stroke="{c["trim"]}" stroke-width="3"/>' for a in [k * math.pi / 6 for k in range(12)])
                 + f'<circle cx="{BED_X}" cy="832" r="10" fill="{c["trim"]}" {line(2)}/>')
    border = (f'<path d="M{x0 + 8},{bottom} L{x0 + 8},{top - 6} L{x1 - 8},{top - 6} L{x1 - 8},{bottom}" fill="none" '
              f'stroke="url(#{pre}Gold)" stroke-width="8"/>')
    return Pic(DRAPE_BOX, cloth + pleats + border + medallion, fabric_defs(c, pre), f'{c["title"]} canopy back')


# ---------------------------------------------------------------------------------------------- 3: flower strings

STRINGS = [
    ('marigold', 'marigolds'),
    ('rose-jasmine', 'roses and jasmine'),
    ('tuberose', 'tuberoses and pink roses'),
    ('orchid', 'orchids and jasmine'),
    ('beads', 'gold beads and red roses'),
]
STRING_BOX = Box(400, 582, 736, 700)
STRING_TIE = (206, 604)


def bloom(kind, x, y, k):
    if kind == 'marigold':
        return marigold(x, y, 8.5, MARIGOLD if k % 2 else ('#FFC23A', '#FFD666', '#F08A12'))
    if kind == 'rose-jasmine':
        return rose(x, y, 7.5, RED) if k % 2 else jasmine(x, y, 8)
    if kind == 'tuberose':
        if k % 3 == 0:
            return rose(x, y, 7.5, '#F06A92', '#A8244A')
        return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="5" ry="8.5" fill="#FFFDF4" {line(1.2)}/>'
                f'<ellipse cx="{x:.1f}" cy="{y - 3:.1f}" rx="2.5" ry="3.5" fill="#E9F2D0"/>')
    if kind == 'orchid':
        if k % 2:
            return jasmine(x, y, 7.5)
        return (jasmine(x, y, 10, '#B05CC8', '#FFE08A').replace('stroke-opacity="0.6"', 'stroke-opacity="0.8"') +
                f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="#FFFFFF"/>')
    # beads: gold beads with a rose every third
    return rose(x, y, 8, RED) if k % 3 == 0 else bead(x, y, 5.5)


def string_along(points, kind, spacing=17, thread=DARK_GOLD):
    """Blooms spaced evenly along a polyline, on a thread."""
    path = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in points)
    out = [f'<path d="{path}" fill="none" stroke="{thread}" stroke-width="2"/>']
    carry, k = 0.0, 0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        seg = math.hypot(bx - ax, by - ay)
        t = carry
        while t < seg:
            u = t / seg
            out.append(bloom(kind, ax + (bx - ax) * u, ay + (by - ay) * u, k))
            k += 1
            t += spacing
        carry = t - seg
    return ''.join(out)


def strings_left(kind):
    """Six strings from the rail, tied back together at the tie, their ends falling below it."""
    tx, ty = STRING_TIE
    out = []
    for k, xt in enumerate(range(132, 300, 52)):
        upper = bezier_points((xt, RAIL_Y - 30), (xt + (tx - xt) * 0.1, ty + 140), (tx + (k - 1.5) * 3, ty), 14)
        lower = bezier_points((tx + (k - 1.5) * 3, ty), (tx + (k - 1.5) * 10, ty - 60), (tx - 16 + k * 10, ty - 150 + abs(k - 1.5) * 14), 6)
        out.append(string_along(upper + lower[1:], kind))
    tie = (f'<ellipse cx="{tx}" cy="{ty}" rx="24" ry="12" fill="url(#sGold)" {line(3)}/>'
           + bloom(kind, tx, ty, 0) + f'<path d="M{tx},{ty - 12} L{tx},{ty - 60}" stroke="url(#sGold)" stroke-width="4"/>'
           f'<path d="M{tx - 8},{ty - 60} L{tx + 8},{ty - 60} L{tx + 4},{ty - 86} L{tx - 4},{ty - 86} Z" fill="url(#sGold)" {line(2)}/>')
    return ''.join(out) + tie


def garland_swag(kind):
    """A swag along the rail and a drop of blooms hanging at its middle."""
    x0, x1 = 120, 648
    swag = bezier_points((x0, RAIL_Y - 26), (BED_X, RAIL_Y - 150), (x1, RAIL_Y - 26), 24)
    drop = [(BED_X, RAIL_Y - 88 + 2), (BED_X, RAIL_Y - 200)]
    tassel = (f'<path d="M{BED_X - 8},{RAIL_Y - 204} L{BED_X + 8},{RAIL_Y - 204} L{BED_X + 5},{RAIL_Y - 236} '
              f'L{BED_X - 5},{RAIL_Y - 236} Z" fill="url(#sGold)" {line(2)}/>')
    return string_along(swag, kind, 16) + string_along(drop, kind, 17) + tassel


def flower_strings(n):
    kind, title = STRINGS[n - 1]
    content = strings_left(kind) + mirror_x(strings_left(kind)) + garland_swag(kind)
    return Pic(STRING_BOX, content, gold('sGold', 900, 400), f'flower strings of {title}')


# ---------------------------------------------------------------------------------------------- 1: lamps

LAMP_BOX = Box(389, 183, 760, 300)
SIDE_X = (46, 722)  # the side lamps stand outside the canopy posts


def diya(x, y, s=1.0):
    w = 22 * s
    return (shadow_ellipse(x, y - 3 * s, w * 1.1, 5 * s, 0.3) +
            f'<path d="M{p((x - w, y + 8 * s))} Q{p((x, y - 10 * s), (x + w, y + 8 * s))} Q{p((x + w * 0.2, y + 12 * s), (x + w * 1.25, y + 14 * s))} '
            f'Q{p((x, y + 14 * s), (x - w, y + 8 * s))} Z" fill="#C0602A" {line(2.5)}/>'
            f'<path d="M{p((x - w * 0.7, y + 8 * s))} Q{p((x, y), (x + w * 0.7, y + 8 * s))}" fill="none" stroke="{LIGHT_GOLD}" '
            f'stroke-width="2"/>' + flame(x + w * 0.9, y + 13 * s, 20 * s))


def samai(x):
    """A brass standing oil lamp: a round foot, a ringed stem, a dish with three flames and a peacock."""
    return (shadow_ellipse(x, 118, 44, 9) +
            f'<ellipse cx="{x}" cy="128" rx="40" ry="12" fill="url(#lGold)" {line(3)}/>'
            f'<path d="M{x - 26},{132} Q{x},{176} {x + 26},{132} Z" fill="url(#lGold)" {line(3)}/>'
            f'<rect x="{x - 7}" y="160" width="14" height="118" fill="url(#lGold)" {line(3)}/>'
            + ''.join(f'<ellipse cx="{x}" cy="{y}" rx="13" ry="7" fill="url(#lGold)" {line(2.5)}/>' for y in (190, 228, 262))
            + f'<path d="M{x - 40},{282} Q{x},{262} {x + 40},{282} Q{x},{296} {x - 40},{282} Z" fill="url(#lGold)" {line(3)}/>'
            + flame(x - 28, 284, 20) + flame(x, 288, 24) + flame(x + 28, 284, 20) +
            f'<path d="M{x},{296} q-10,14 0,30 q12,-8 6,-22 Z" fill="url(#lGold)" {line(2)}/>')


def hurricane(x, y, h):
    """A pillar candle in a glass chimney on a brass foot."""
    return (shadow_ellipse(x, y - 4, 30, 7) +
            f'<ellipse cx="{x}" cy="{y}" rx="26" ry="8" fill="url(#lGold)" {line(3)}/>'
            f'<rect x="{x - 12}" y="{y + 4}" width="24" height="{h * 0.45}" rx="3" fill="{IVORY}" {line(2.5)}/>'
            + flame(x, y + 4 + h * 0.45, 18) +
            f'<path d="M{x - 22},{y + 4} C{x - 34},{y + h * 0.5} {x - 12},{y + h * 0.7} {x - 16},{y + h} L{x + 16},{y + h} '
            f'C{x + 12},{y + h * 0.7} {x + 34},{y + h * 0.5} {x + 22},{y + 4} Z" fill="#DDF0FF" fill-opacity="0.35" {line(3)}/>'
            f'<path d="M{x - 14},{y + h * 0.3} q-6,{h * 0.2} 2,{h * 0.45}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>')


def tealight(x, y):
    return (f'<path d="M{x - 11},{y} L{x + 11},{y} L{x + 9},{y + 16} L{x - 9},{y + 16} Z" fill="#F6C1CC" fill-opacity="0.8" {line(2)}/>'
            + flame(x, y + 14, 14))


def lantern(x, y, s):
    """A pierced brass lantern with a domed top, glowing inside."""
    w, h = 26 * s, 60 * s
    holes = ''.join(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{2.4 * s:.1f}" fill="#FFE07A"/>'
                    for dx in (-12, 0, 12) for dy in (14, 28, 42, 56))
    return (shadow_ellipse(x, y - 2, w * 1.2, 6 * s) +
            f'<path d="M{x - w},{y} L{x + w},{y} L{x + w * 0.8},{y + h} L{x - w * 0.8},{y + h} Z" fill="url(#lGold)" {line(3)}/>'
            f'<path d="M{x - w * 0.6},{y + 6 * s} L{x + w * 0.6},{y + 6 * s} L{x + w * 0.5},{y + h - 6 * s} L{x - w * 0.5},{y + h - 6 * s} Z" '
            f'fill="#7A3A0A"/>' + holes +
            f'<path d="M{x - w * 0.9},{y + h} Q{x},{y + h + 34 * s} {x + w * 0.9},{y + h} Z" fill="url(#lGold)" {line(3)}/>'
            f'<path d="M{x},{y + h + 20 * s} L{x},{y + h + 36 * s}" {line(3)}/>'
            f'<circle cx="{x}" cy="{y + h + 40 * s}" r="{6 * s:.1f}" fill="none" stroke="{DARK_GOLD}" stroke-width="3"/>')


def vase_of_lilies(x):
    stems = ''.join(f'<path d="M{x},{214} Q{x + dx * 0.4},{260} {x + dx},{300 - abs(dx) * 0.8}" fill="none" stroke="{EMERALD}" '
                    f'stroke-width="3"/>' + leaf(x + dx * 0.5, 254, 90 + dx * 2, 16, EMERALD) for dx in (-26, -8, 12, 28))
    blooms = ''.join(rose(x + dx, 300 - abs(dx) * 0.8, 11, col) for dx, col in ((-26, RED), (-8, '#F06A92'), (12, RED), (28, '#F06A92')))
    blooms += ''.join(jasmine(x + dx, 280 + dy, 7) for dx, dy in ((-16, 8), (20, 4), (2, 22)))
    return (shadow_ellipse(x, 118, 34, 8) + stems + blooms +
            f'<path d="M{x - 18},{124} L{x + 18},{124} C{x + 40},{160} {x + 30},{196} {x + 12},{214} L{x - 12},{214} '
            f'C{x - 30},{196} {x - 40},{160} {x - 18},{124} Z" fill="url(#lGold)" {line(3)}/>'
            f'<path d="M{x - 22},{170} L{x + 22},{170}" stroke="{MAROON}" stroke-width="5"/>')


def urli():
    """A wide brass bowl on the floor before the bed, with floating flowers and candles."""
    x, y = BED_X, 246
    floats = ''.join(rose(x + dx, y + 16 + dy, 9, col) for dx, dy, col in ((-60, 0, RED), (-20, 6, '#F06A92'), (30, 2, RED), (66, -2, '#F06A92')))
    floats += ''.join(marigold(x + dx, y + 20 + dy, 8) for dx, dy in ((-40, -6), (48, 8), (8, -8)))
    floats += ''.join(tealight(x + dx, y + 10 + dy) for dx, dy in ((-84, 2), (86, 0), (4, 8)))
    return (shadow_ellipse(x, y - 26, 120, 14) +
            f'<path d="M{x - 118},{y + 18} Q{x},{y - 60} {x + 118},{y + 18} Z" fill="url(#lGold)" {line(4)}/>'
            f'<ellipse cx="{x}" cy="{y + 18}" rx="118" ry="18" fill="#6FB6D0" {line(3)}/>' + floats)


def rangoli():
    """A round carpet of petals in perspective, rings of marigold and rose with a heart at its middle."""
    import math as m
    x, y = BED_X, 250
    out = [f'<ellipse cx="{x}" cy="{y}" rx="190" ry="56" fill="#FFF1D2" {line(3)}/>']
    for ring, (rx, ry, col, n) in enumerate(((176, 50, '#F59A1B', 44), (140, 40, RED, 36), (104, 30, '#FFC23A', 28), (68, 20, ROSE, 20))):
        for k in range(n):
            a = 2 * m.pi * k / n
            out.append(petal(x + rx * m.cos(a), y + ry * m.sin(a), m.degrees(a) + 90, col, 8))
    for k in range(24):
        t = 2 * m.pi * k / 24
        hx = 16 * m.sin(t) ** 3
        hy = 13 * m.cos(t) - 5 * m.cos(2 * t) - 2 * m.cos(3 * t) - m.cos(4 * t)
        out.append(petal(x + hx * 2.4, y + hy * 0.9, 0, RED, 5))
    out += [diya(x + dx, y + dy, 0.8) for dx, dy in ((-230, 4), (230, 4))]
    return ''.join(out)


def lamps(n):
    petals_front = scatter(30 + n, 34, 150, 620, 214, 300, [RED, ROSE, '#D01E3C', '#F59A1B'], 7)
    if n == 1:
        arc = ''.join(diya(BED_X + dx, 262 - abs(dx) * 0.06, 0.95) for dx in range(-240, 241, 80))
        content = samai(SIDE_X[0]) + samai(SIDE_X[1]) + petals_front + arc
        title = 'diyas and brass lamps'
    elif n == 2:
        side = lambda x, o: hurricane(x, 130, 170) + hurricane(x + o, 120, 110)  # noqa: E731
        row = ''.join(tealight(BED_X + dx, 258 - abs(dx) * 0.05) for dx in range(-250, 251, 50))
        content = side(SIDE_X[0], 30) + side(SIDE_X[1], -30) + petals_front + row
        title = 'candles in glass'
    elif n == 3:
        content = (lantern(SIDE_X[0], 120, 1.5) + lantern(SIDE_X[1], 120, 1.5) + petals_front +
                   lantern(164, 226, 0.9) + lantern(604, 226, 0.9) +
                   ''.join(tealight(BED_X + dx, 256) for dx in (-90, -30, 30, 90)))
        title = 'brass lanterns'
    elif n == 4:
        content = samai(SIDE_X[0]) + samai(SIDE_X[1]) + rangoli()
        title = 'petal rangoli'
    else:
        content = vase_of_lilies(SIDE_X[0]) + vase_of_lilies(SIDE_X[1]) + petals_front + urli()
        title = 'flower vases and a bowl of floating candles'
    return Pic(LAMP_BOX, content, gold('lGold', 330, 110), title)


def lamp_vignette(n):
    """What a lamp thumbnail shows: the item's own lamp large at the middle, with what stands before it,
    and the design rectangle to frame. The rangoli and the bowl read best as laid out in the room."""
    petals = scatter(60 + n, 10, 300, 470, 100, 124, [RED, ROSE, '#F59A1B'], 6)
    if n == 1:
        return samai(BED_X) + petals + diya(BED_X - 58, 104, 1.1) + diya(BED_X + 50, 100, 1.1), (296, 86, 476, 336)
    if n == 2:
        return (hurricane(BED_X - 18, 130, 170) + hurricane(BED_X + 40, 118, 110) + petals +
                tealight(BED_X - 60, 102) + tealight(BED_X + 70, 98), (300, 86, 470, 310))
    if n == 3:
        return (lantern(BED_X, 120, 1.5) + petals + tealight(BED_X - 56, 100) + tealight(BED_X + 56, 100),
                (304, 86, 464, 290))
    focus = {4: (184, 186, 584, 316), 5: (250, 208, 520, 298)}[n]
    return lamps(n).content, focus
