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


def damask(col, opacity):
    return ''.join(f'<path d="M{x},{y - 14} q10,14 0,28 q-10,-14 0,-28 M{x - 14},{y} q14,-10 28,0 q-14,10 -28,0" '
                   f'fill="none" stroke="{col}" stroke-width="2" opacity="{opacity}"/>'
                   for y in range(40, 1000, 80) for x in range(40 + (y // 80 % 2) * 40, 768, 80))


def marigold_garland(y, x0, x1, sag):
    out = []
    n = 14
    for k in range(n + 1):
        t = k / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out.append(f'<circle cx="{x:.0f}" cy="{yy:.0f}" r="11" fill="#F59A1B" stroke="{OUTLINE}" stroke-width="2"/>'
                   f'<circle cx="{x:.0f}" cy="{yy:.0f}" r="5" fill="#FFC23A"/>')
    return ''.join(out)


def makeup_room():
    d = (lin('w', 0, 0, 0, 1024, [(0, '#F9D4DC'), (1, '#E9A3B4')]) + gold('g') +
         '<radialGradient id="m" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#FFFFFF"/>'
         '<stop offset="1" stop-color="#CFE6EE"/></radialGradient>')
    bulbs = ''.join(f'<circle cx="{312 + 250 * __import__("math").cos(a / 10 * 3.1416):.0f}" '
                    f'cy="{470 - 330 * __import__("math").sin(a / 10 * 3.1416):.0f}" r="10" fill="#FFF6C8" '
                    f'stroke="{DARK_GOLD}" stroke-width="2"/>' for a in range(11))
    body = (f'<rect width="768" height="1024" fill="url(#w)"/>' + damask('#FFFFFF', 0.35) +
            f'<path d="{arch(62, 120, 500, 820)}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="{arch(82, 142, 460, 800)}" fill="url(#m)" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M140,300 L240,200 M170,340 L300,210 M420,240 L480,180" stroke="#FFFFFF" stroke-width="10" opacity="0.6"/>'
            + bulbs +
            f'<path d="M0,0 L110,0 C90,300 120,600 60,1024 L0,1024 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M768,0 L640,0 C670,300 650,600 700,1024 L768,1024 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M0,0 L768,0 L768,70 Q384,130 0,70 Z" fill="{MAROON}" stroke="{OUTLINE}" stroke-width="4"/>'
            + marigold_garland(70, 0, 768, 50) +
            f'<rect y="930" width="768" height="94" fill="#C97B8B"/>')
    return svg(768, 1024, body, d, 'makeup room')


def hall():
    d = (lin('w', 0, 0, 0, 1024, [(0, '#FBE8C8'), (1, '#F3D3A8')]) + gold('g') +
         lin('s', 0, 0, 0, 1, [(0, '#8FD6E8'), (1, '#E8F6F0')]).replace('gradientUnits="userSpaceOnUse" ', '') +
         lin('fl', 0, 760, 0, 1024, [(0, '#9C2A3A'), (1, '#5A0E1C')]))
    arches = ''.join(f'<path d="{arch(x, 220, 170, 420)}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="4"/>'
                     f'<path d="{arch(x + 14, 236, 142, 404)}" fill="url(#s)" stroke="{OUTLINE}" stroke-width="3"/>'
                     f'<path d="M{x + 14},520 L{x + 156},520 M{x + 85},330 L{x + 85},640" stroke="{IVORY}" stroke-width="4" opacity="0.7"/>'
                     for x in (40, 299, 558))
    pillars = ''.join(f'<rect x="{x}" y="200" width="34" height="600" fill="{IVORY}" stroke="{OUTLINE}" stroke-width="3"/>'
                      for x in (4, 246, 488, 730))
    body = (f'<rect width="768" height="1024" fill="url(#w)"/>' + damask('#D4A017', 0.25) + arches + pillars +
            f'<rect y="760" width="768" height="264" fill="url(#fl)"/>'
            f'<path d="M0,760 L768,760" stroke="{GOLD}" stroke-width="10"/>'
            + ''.join(f'<path d="M{x},780 L{x - 160},1024" stroke="#FFFFFF" stroke-width="2" opacity="0.12"/>' for x in range(0, 1000, 96))
            + f'<path d="M0,0 L768,0 L768,150 Q384,230 0,150 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>'
            + marigold_garland(150, 0, 768, 70))
    return svg(768, 1024, body, d, 'dress-up hall')


def groom_room():
    d = (lin('w', 0, 0, 0, 1024, [(0, '#CDEBE4'), (1, '#8FCFC4')]) + gold('g') +
         lin('fl', 0, 800, 0, 1024, [(0, '#8E4A2A'), (1, '#5A2A18')]))
    body = (f'<rect width="768" height="1024" fill="url(#w)"/>' + damask('#FFFFFF', 0.4) +
            f'<path d="{arch(184, 120, 400, 700)}" fill="url(#g)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="{arch(206, 142, 356, 678)}" fill="{IVORY}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="{arch(236, 180, 296, 640)}" fill="none" stroke="{GOLD}" stroke-width="3" opacity="0.6"/>'
            f'<rect y="800" width="768" height="224" fill="url(#fl)"/><path d="M0,800 L768,800" stroke="{GOLD}" stroke-width="8"/>'
            f'<ellipse cx="384" cy="990" rx="300" ry="40" fill="{MAROON}" stroke="{GOLD}" stroke-width="6"/>'
            f'<path d="M0,0 L120,0 C100,300 130,600 80,1024 L0,1024 Z" fill="{EMERALD}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M768,0 L648,0 C668,300 638,600 688,1024 L768,1024 Z" fill="{EMERALD}" stroke="{OUTLINE}" stroke-width="4"/>'
            + marigold_garland(20, 0, 768, 60))
    return svg(768, 1024, body, d, 'groom room')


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
