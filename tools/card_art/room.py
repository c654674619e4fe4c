"""The card room: the writing desk under the card (CardBg.jpg), the six tool badges (CardTool1-6) and the
velvet cushion each tool stands on (CardToolCarpet)."""
import math

from motifs import (BLUSH, CREAM, DARK_GOLD, EMERALD, GOLD, IVORY, LEAF, LIGHT_GOLD, MAROON, OUTLINE, RED, ROSE,
                    TEAL, crescent, f, lantern, leaf, lin, marigold, paisley, rad, rose, sparkle, star, svg)
from motifs import gold_defs


def background():
    """The desk seen from above, 1024 x 1664 over x -128..896, y -320..1344 (the 3:4 screen is 0..768 x
    0..1024): walnut planks running from top to bottom, an embroidered maroon runner down the middle under
    the card, and the card maker's things around it (ink and quill, envelopes with a wax seal, a bowl of
    petals, ribbon and scissors, a candle and a vase of roses further out for wide frames)."""
    defs = (gold_defs()
            + '<linearGradient id="plank" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#6A3420"/>'
              '<stop offset="0.5" stop-color="#8E4A2A"/><stop offset="1" stop-color="#6A3420"/></linearGradient>'
            + '<pattern id="planks" width="128" height="1664" patternUnits="userSpaceOnUse" x="-128" y="-320">'
              '<rect width="128" height="1664" fill="url(#plank)"/>'
              '<path d="M0 0 V1664" stroke="#3F1A0E" stroke-width="4"/>'
              '<path d="M30 0 C40 300 20 600 34 900 S30 1400 40 1664 M80 0 C70 400 96 700 84 1100 S90 1500 86 1664 '
              'M106 0 C112 500 100 1000 110 1664" fill="none" stroke="#5A2A18" stroke-width="2" opacity="0.6"/>'
              '<path d="M0 410 H128 M0 1210 H128" stroke="#3F1A0E" stroke-width="3" opacity="0.8"/></pattern>'
            + '<pattern id="runner" width="48" height="48" patternUnits="userSpaceOnUse" x="0" y="0">'
              '<path d="M24 4 L44 24 L24 44 L4 24 Z" fill="none" stroke="#B3122E" stroke-width="2"/>'
              '<circle cx="24" cy="24" r="4" fill="#B3122E"/></pattern>'
            + rad('glow', [(0, '#FFF0B8'), (1, '#FFF0B800')], 0.5, 0.5, 0.5)
            + lin('runnerFill', [(0, '#EBD3A8'), (0.5, '#FBE8C8'), (1, '#EBD3A8')], 0, 0, 1, 0))
    body = [
        '<rect x="-128" y="-320" width="1024" height="1664" fill="url(#planks)"/>',
        # the runner: a band down the middle with gold borders and tassels at no end (it runs off the desk)
        '<rect x="70" y="-330" width="628" height="1684" fill="url(#runnerFill)"/>',
        '<rect x="70" y="-330" width="628" height="1684" fill="url(#runner)" opacity="0.18"/>',
        f'<path d="M70 -330 V1354 M698 -330 V1354" stroke="{OUTLINE}" stroke-width="4"/>',
        f'<path d="M84 -330 V1354 M684 -330 V1354" stroke="url(#gold)" stroke-width="10"/>',
        f'<path d="M96 -330 V1354 M672 -330 V1354" stroke="{MAROON}" stroke-width="6"/>',
        ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{LIGHT_GOLD}"/>' for x in (108, 660) for y in range(-320, 1350, 24)),
        # what lies on the desk at the left
        petal_bowl(40, 300),
        ink_and_quill(34, 700),
        marigold(20, 930, 16) + marigold(52, 960, 13) + leaf(10, 980, 28, 120),
        # at the right
        envelopes(724, 330),
        ribbon_and_scissors(728, 720),
        rose(740, 960, 16) + leaf(712, 972, 30, 160) + rose(760, 80, 12, BLUSH, ROSE),
        # beyond the 3:4 screen: a candle and a vase for wide frames, petals above and below for tall ones
        candle(-64, 480),
        vase(832, 560),
        scattered_petals(),
        garland_on_desk(),
    ]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1664" viewBox="-128 -320 1024 1664">\n'
            f'<title>card room: the writing desk</title>\n<defs>{defs}</defs>\n{"".join(body)}\n</svg>\n')


def shadow(d, dy=6):
    return f'<path d="{d}" transform="translate(0 {dy})" fill="{OUTLINE}" opacity="0.35"/>'


def petal_bowl(cx, cy):
    d = f'M{cx - 46} {cy - 6} Q{cx} {cy + 70} {cx + 46} {cy - 6} Z'
    out = shadow(d) + f'<ellipse cx="{cx}" cy="{cy - 6}" rx="46" ry="16" fill="#9A6A06" stroke="{OUTLINE}" stroke-width="4"/>'
    out += f'<path d="{d}" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="4"/>'
    for i, (dx, dy) in enumerate(((-26, -8), (-8, -12), (12, -6), (28, -10), (0, -2), (-18, 0), (20, 0))):
        col = RED if i % 2 else ROSE
        out += (f'<path d="M{cx + dx} {cy + dy} q8 -10 16 0 q-8 10 -16 0 Z" fill="{col}" stroke="{OUTLINE}" '
                f'stroke-width="1.5"/>')
    return out


def ink_and_quill(cx, cy):
    out = shadow(f'M{cx - 30} {cy} h60 v50 h-60 Z')
    out += (f'<rect x="{cx - 30}" y="{cy}" width="60" height="50" rx="10" fill="#1B2350" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="{cx - 16}" y="{cy - 14}" width="32" height="16" rx="4" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M{cx - 20} {cy + 14} h16" stroke="white" stroke-width="3" opacity="0.4" stroke-linecap="round"/>')
    quill = (f'M{cx + 4} {cy - 8} C{cx + 30} {cy - 80} {cx + 60} {cy - 140} {cx + 70} {cy - 190} '
             f'C{cx + 40} {cy - 150} {cx + 10} {cy - 100} {cx + 4} {cy - 8} Z')
    out += (f'<path d="{quill}" fill="{IVORY}" stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M{cx + 4} {cy - 8} C{cx + 30} {cy - 90} {cx + 50} {cy - 140} {cx + 70} {cy - 190}" fill="none" '
            f'stroke="{CREAM}" stroke-width="2"/>')
    return out


def envelopes(cx, cy):
    out = ''
    for i, (dx, dy, a, col) in enumerate(((-10, 30, -12, CREAM), (0, 0, 8, IVORY))):
        x, y = cx + dx, cy + dy
        g = (f'<rect x="-60" y="-40" width="120" height="80" rx="4" fill="{col}" stroke="{OUTLINE}" stroke-width="4"/>'
             f'<path d="M-60 -40 L0 8 L60 -40" fill="none" stroke="{OUTLINE}" stroke-width="3"/>')
        if i == 1:
            g += (f'<circle cx="0" cy="8" r="14" fill="{RED}" stroke="{OUTLINE}" stroke-width="3"/>'
                  + star(0, 8, 7, 8, 0.5, MAROON, 'none', 0))
        out += (f'<g transform="translate({x} {y + 6}) rotate({a})"><rect x="-60" y="-40" width="120" height="80" '
                f'fill="{OUTLINE}" opacity="0.3"/></g><g transform="translate({x} {y}) rotate({a})">{g}</g>')
    return out


def ribbon_and_scissors(cx, cy):
    out = (f'<circle cx="{cx}" cy="{cy + 6}" r="34" fill="{OUTLINE}" opacity="0.3"/>'
           f'<circle cx="{cx}" cy="{cy}" r="34" fill="{ROSE}" stroke="{OUTLINE}" stroke-width="4"/>'
           f'<circle cx="{cx}" cy="{cy}" r="24" fill="none" stroke="#C8416A" stroke-width="3"/>'
           f'<circle cx="{cx}" cy="{cy}" r="10" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>'
           f'<path d="M{cx - 30} {cy + 16} C{cx - 60} {cy + 60} {cx - 20} {cy + 90} {cx - 50} {cy + 130}" fill="none" '
           f'stroke="{OUTLINE}" stroke-width="10" stroke-linecap="round"/>'
           f'<path d="M{cx - 30} {cy + 16} C{cx - 60} {cy + 60} {cx - 20} {cy + 90} {cx - 50} {cy + 130}" fill="none" '
           f'stroke="{ROSE}" stroke-width="6" stroke-linecap="round"/>')
    sx, sy = cx + 10, cy + 110
    out += (f'<g transform="translate({sx} {sy}) rotate(-30)">'
            f'<path d="M-4 0 L-12 -70 L4 -2 Z M4 0 L12 -70 L-4 -2 Z" fill="#D9DEE6" stroke="{OUTLINE}" stroke-width="3" '
            f'stroke-linejoin="round"/><circle cx="-12" cy="16" r="11" fill="none" stroke="{OUTLINE}" stroke-width="8"/>'
            f'<circle cx="-12" cy="16" r="11" fill="none" stroke="url(#gold)" stroke-width="5"/>'
            f'<circle cx="12" cy="16" r="11" fill="none" stroke="{OUTLINE}" stroke-width="8"/>'
            f'<circle cx="12" cy="16" r="11" fill="none" stroke="url(#gold)" stroke-width="5"/>'
            f'<circle cx="0" cy="0" r="3" fill="{OUTLINE}"/></g>')
    return out


def candle(cx, cy):
    return (f'<circle cx="{cx}" cy="{cy - 70}" r="60" fill="url(#glow)" opacity="0.6"/>'
            f'<ellipse cx="{cx}" cy="{cy + 66}" rx="46" ry="16" fill="{OUTLINE}" opacity="0.35"/>'
            f'<ellipse cx="{cx}" cy="{cy + 60}" rx="44" ry="14" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="{cx - 18}" y="{cy - 40}" width="36" height="100" rx="6" fill="{IVORY}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M{cx} {cy - 40} V{cy - 52}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M{cx} {cy - 92} Q{cx + 12} {cy - 64} {cx} {cy - 52} Q{cx - 12} {cy - 64} {cx} {cy - 92} Z" '
            f'fill="#FFC23A" stroke="{OUTLINE}" stroke-width="2.5"/>')


def vase(cx, cy):
    d = f'M{cx - 22} {cy - 60} Q{cx - 50} {cy} {cx - 30} {cy + 60} H{cx + 30} Q{cx + 50} {cy} {cx + 22} {cy - 60} Z'
    out = shadow(d) + f'<path d="{d}" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="4"/>'
    out += f'<path d="M{cx - 34} {cy} H{cx + 34}" stroke="url(#gold)" stroke-width="6"/>'
    for x, y, a in ((cx - 40, cy - 90, 230), (cx + 40, cy - 96, -50), (cx - 10, cy - 130, 260), (cx + 20, cy - 70, -20)):
        out += leaf(x, y, 34, a)
    out += rose(cx, cy - 110, 20) + rose(cx - 28, cy - 80, 14, BLUSH, ROSE) + rose(cx + 30, cy - 84, 15, RED, MAROON)
    return out


def scattered_petals():
    spots = [(150, -250, 20), (300, -180, 80), (520, -280, 140), (640, -120, 200), (200, -60, 40), (430, -40, 110),
             (-90, -200, 60), (860, -150, 170), (180, 1100, 30), (380, 1200, 90), (600, 1150, 150), (-80, 900, 210),
             (850, 1000, 20), (40, 1250, 300), (700, 1280, 250)]
    out = ''
    for i, (x, y, a) in enumerate(spots):
        col = (ROSE, RED, '#F08A12')[i % 3]
        out += (f'<path d="M{x} {y} q10 -13 20 0 q-10 13 -20 0 Z" transform="rotate({a} {x + 10} {y})" fill="{col}" '
                f'stroke="{OUTLINE}" stroke-width="1.5"/>')
    return out


def garland_on_desk():
    """A marigold string lying across the desk's far end (seen on tall phones above the card)."""
    from motifs import garland
    return garland(-120, -150, 890, -120, 20, 14)


# ------------------------------------------------------------------ tools

TOOL = 150


def tool(k):
    """A gold-framed plaque with the tool's picture: 1 the card, 2 a border corner, 3 a crescent crown,
    4 a rose, 5 a quill writing, 6 a lantern with sparkles."""
    c = TOOL / 2
    icons = {
        1: (f'<path d="M48 40 H102 V112 H48 Z" fill="{MAROON}" stroke="{OUTLINE}" stroke-width="3.5"/>'
            f'<path d="M56 104 V66 Q56 52 75 46 Q94 52 94 66 V104 Z" fill="none" stroke="url(#gold)" stroke-width="3"/>'
            f'<path d="M64 76 H86 M62 86 H88 M66 96 H84" stroke="white" stroke-width="2.5" stroke-linecap="round"/>'),
        2: (f'<path d="M40 110 V52 Q40 40 52 40 H110" fill="none" stroke="{OUTLINE}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M40 110 V52 Q40 40 52 40 H110" fill="none" stroke="url(#gold)" stroke-width="7" stroke-linecap="round"/>'
            + leaf(56, 56, 34, 45, EMERALD) + rose(84, 84, 14)),
        3: crescent(72, 78, 34) + star(94, 62, 11),
        4: (leaf(58, 100, 34, 150, EMERALD) + leaf(92, 100, 34, 30, EMERALD) + rose(75, 72, 28)),
        5: (f'<path d="M40 108 H112" stroke="white" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M46 96 q10 -12 20 0 t20 0" fill="none" stroke="white" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M60 92 C80 60 100 44 116 30 C104 56 86 76 64 96 Z" fill="{IVORY}" stroke="{OUTLINE}" '
            f'stroke-width="3" stroke-linejoin="round"/>'),
        6: lantern(75, 22, 86, cord=10) + sparkle(40, 50, 10) + sparkle(112, 70, 8) + sparkle(46, 104, 6),
    }
    fills = {1: ('#2A6E5E', '#0E3F34'), 2: ('#9A1B2E', '#4F0914'), 3: ('#2A4A9A', '#14214F'),
             4: ('#1E9C8A', '#0E5E55'), 5: ('#6E2A78', '#33103F'), 6: ('#A8325A', '#5A1030')}
    light, deep = fills[k]
    defs = rad('disc', [(0, light), (1, deep)], 0.4, 0.35, 0.8) + lin('gloss', [(0, '#FFFFFFC0'), (1, '#FFFFFF00')])
    body = (f'<rect x="8" y="12" width="{TOOL - 16}" height="{TOOL - 16}" rx="26" fill="{OUTLINE}" opacity="0.35"/>'
            f'<rect x="8" y="8" width="{TOOL - 16}" height="{TOOL - 16}" rx="26" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="18" y="18" width="{TOOL - 36}" height="{TOOL - 36}" rx="18" fill="url(#disc)" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-opacity="0.7"/>'
            f'<g>{icons[k]}</g>'
            f'<path d="M26 30 Q{c} 14 {TOOL - 26} 30 V{c - 12} Q{c} {c - 30} 26 {c - 12} Z" fill="url(#gloss)" opacity="0.35"/>')
    return svg(TOOL, TOOL, body, defs, f'card tool {k}')


def carpet():
    """A round velvet cushion with a gold piping and four tassels, seen a little from the front."""
    # 210 x 110: the top of the cushion reaches up under the tool standing on it (the tool's foot is 9 units
    # below the cushion's top edge in the game).
    w, h = 210, 110
    top, cy = 26, 62
    defs = rad('velvet', [(0, '#C8243E'), (1, '#5A0B18')], 0.45, 0.3, 0.75)
    body = (f'<ellipse cx="{w / 2}" cy="{cy + 8}" rx="{w / 2 - 8}" ry="{cy - top}" fill="{OUTLINE}" opacity="0.35"/>'
            f'<ellipse cx="{w / 2}" cy="{cy}" rx="{w / 2 - 10}" ry="{cy - top}" fill="url(#velvet)" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<ellipse cx="{w / 2}" cy="{cy}" rx="{w / 2 - 24}" ry="{cy - top - 10}" fill="none" stroke="url(#gold)" '
            f'stroke-width="3" stroke-dasharray="3 5"/>'
            + ''.join(f'<path d="M{x} {y} l-6 18 h12 Z" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="1.5"/>'
                      for x, y in ((18, 74), (w - 18, 74), (58, 94), (w - 58, 94))))
    return svg(w, h, body, defs, 'card tool cushion')
