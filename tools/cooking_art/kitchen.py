"""The cooking scene's pictures (assets/CookingView/EV*.png, EVbg2.jpg): the kitchen wall and counter, the
gas stove and its flame frames, the pan with its front rim, everything that builds up in the pan, the
eleven ingredients and utensils in the slot and what each shows over the pan, and the finished plate.

The pan's opening is the ellipse around screen (280, 525), 126 x 40 inside the rim: every layer of the
pan is clipped to it, so contents never spill over the rim; the front rim picture (EVpanUp) is drawn over
them. Pouring bottles are drawn tilted with their mouth exactly where the scene hangs the stream."""
import math

from cookbase import OUT, SW, SW_IN, SW_FINE, ln, f, pic, local, write, shadow_ellipse, marigold

PAN_C = (280, 525)
PAN_IN = (126, 40)
PAN_RIM = (138, 48)
INSIDE = f'<clipPath id="panIn"><ellipse cx="{PAN_C[0]}" cy="{PAN_C[1]}" rx="{PAN_IN[0]}" ry="{PAN_IN[1]}"/></clipPath>'


def in_pan(body):
    return f'<g clip-path="url(#panIn)">{body}</g>'


def rnd(seed):
    """A small repeatable random sequence (the pictures come out the same every run)."""
    x = seed
    while True:
        x = (x * 1103515245 + 12345) % 2147483648
        yield x / 2147483648


# ---------------------------------------------------------------- the kitchen

def background():
    defs = ('<linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="-320" x2="0" y2="640">'
            '<stop offset="0" stop-color="#FBE8C8"/><stop offset="1" stop-color="#F2CFA0"/></linearGradient>'
            '<pattern id="tiles" x="-8" y="250" width="80" height="80" patternUnits="userSpaceOnUse">'
            '<rect width="80" height="80" fill="#FFF6E5"/><rect x="1" y="1" width="38" height="38" fill="#E9F4F1" stroke="#C9DCD6" stroke-width="2"/>'
            '<rect x="41" y="41" width="38" height="38" fill="#E9F4F1" stroke="#C9DCD6" stroke-width="2"/>'
            '<rect x="41" y="1" width="38" height="38" fill="#FFF6E5" stroke="#C9DCD6" stroke-width="2"/>'
            '<rect x="1" y="41" width="38" height="38" fill="#FFF6E5" stroke="#C9DCD6" stroke-width="2"/>'
            '<path d="M20 10 L30 20 L20 30 L10 20 Z M60 50 L70 60 L60 70 L50 60 Z" fill="#1E9C8A" opacity="0.3"/></pattern>'
            '<pattern id="doors" x="-128" y="0" width="160" height="400" patternUnits="userSpaceOnUse">'
            '<rect x="6" y="6" width="148" height="388" rx="8" fill="url(#gWood)" stroke="#3B1F1A" stroke-width="4"/>'
            '<rect x="22" y="24" width="116" height="352" rx="6" fill="none" stroke="#C47A4A" stroke-width="3" opacity="0.7"/>'
            '<circle cx="140" cy="60" r="7" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="2"/></pattern>'
            '<pattern id="low" x="-128" y="660" width="192" height="560" patternUnits="userSpaceOnUse">'
            '<rect width="192" height="560" fill="#5A2A18"/><rect x="6" y="8" width="180" height="544" rx="8" fill="#9C5632" stroke="#3B1F1A" stroke-width="4"/>'
            '<rect x="22" y="30" width="148" height="500" rx="6" fill="none" stroke="#C47A4A" stroke-width="3" opacity="0.7"/>'
            '<rect x="80" y="40" width="32" height="10" rx="5" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="2"/></pattern>'
            '<pattern id="floor" x="-128" y="1250" width="96" height="48" patternUnits="userSpaceOnUse">'
            '<rect width="96" height="48" fill="#C98B5E"/><path d="M0 0 H96 M0 24 H96 M48 0 V24 M0 24 V48 M96 24 V48" stroke="#8E4A2A" stroke-width="2"/></pattern>'
            '<pattern id="mesh" x="0" y="0" width="5" height="5" patternUnits="userSpaceOnUse"><path d="M0 0 L5 5 M5 0 L0 5" stroke="#6F7A82" stroke-width="1"/></pattern>'
            '<linearGradient id="granite" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5B4A46"/><stop offset="1" stop-color="#3E302D"/></linearGradient>')
    r = rnd(7)
    specks = ''.join(f'<circle cx="{f(-128 + next(r) * 1024)}" cy="{f(622 + next(r) * 36)}" r="{f(1 + next(r) * 1.5)}" '
                     f'fill="#D8CFC8" opacity="0.5"/>' for _ in range(160))
    garland = ''.join(marigold(x, 248 + 10 * math.sin((x + 128) / 40), 9) for x in range(-120, 900, 22))
    jars = ''.join(
        f'<g><rect x="{x}" y="218" width="40" height="52" rx="8" fill="{c}" stroke="{OUT}" stroke-width="3"/>'
        f'<rect x="{x - 2}" y="210" width="44" height="12" rx="4" fill="url(#gGold)" stroke="{OUT}" stroke-width="3"/>'
        f'<rect x="{x + 6}" y="236" width="28" height="18" rx="3" fill="#FFF6E5" opacity="0.85"/></g>'
        for x, c in ((520, '#F59A1B'), (574, '#B3122E'), (628, '#E9C46A'), (682, '#2E7D32'), (736, '#8A3B12'), (790, '#F08A12')))
    body = (
        '<rect x="-128" y="-320" width="1024" height="960" fill="url(#wall)"/>'
        # wall cupboards under the ceiling, one row that goes on into the bands
        '<rect x="-128" y="-320" width="1024" height="400" fill="url(#doors)"/>'
        '<rect x="-128" y="76" width="1024" height="14" fill="#5A2A18" stroke="#3B1F1A" stroke-width="3"/>'
        # tiled splashback behind the stove and the counter
        '<rect x="-128" y="250" width="1024" height="372" fill="url(#tiles)"/>'
        # the chimney hood over the stove
        '<path d="M150 90 L410 90 L440 230 L120 230 Z" fill="url(#gSteel)" stroke="#3B1F1A" stroke-width="4" stroke-linejoin="round"/>'
        '<rect x="110" y="226" width="340" height="22" rx="6" fill="#8E9AA2" stroke="#3B1F1A" stroke-width="4"/>'
        '<path d="M200 120 L360 120 M190 150 L370 150 M180 180 L380 180" stroke="#6F7A82" stroke-width="3" opacity="0.6"/>'
        '<circle cx="420" cy="237" r="5" fill="#F3D37A" stroke="#3B1F1A" stroke-width="2"/>'
        # the spice shelf on the right
        '<rect x="500" y="270" width="420" height="16" fill="url(#gWood)" stroke="#3B1F1A" stroke-width="3"/>'
        + jars +
        # a window with a view of the sky over the shelf side
        '<rect x="530" y="-10" width="230" height="0" fill="none"/>'
        + garland +
        # the counter's granite worktop and the cupboards under it
        '<rect x="-128" y="612" width="1024" height="52" fill="url(#granite)" stroke="#3B1F1A" stroke-width="4"/>' + specks +
        '<rect x="-128" y="660" width="1024" height="600" fill="url(#low)"/>'
        '<rect x="-128" y="1224" width="1024" height="28" fill="#3F1A10"/>'
        '<rect x="-128" y="1250" width="1024" height="94" fill="url(#floor)"/>'
        '<rect x="-128" y="612" width="1024" height="8" fill="#FFFFFF" opacity="0.12"/>'
        + utensil_rail() + towel() + fridge())
    write('EVbg2.jpg', 1024, 1664, body, defs, 'the kitchen: cupboards, tiles behind the stove, a spice shelf, the counter',
          viewbox='-128 -320 1024 1664')


def utensil_rail():
    """The left side band: a brass rail on the tiles with a ladle, a slotted spoon, a whisk and a sieve."""
    hooks = (-112, -84, -56, -28)
    ladle = lambda x: (f'<path d="M{x} 300 L{x} 400" {ln(7)}/><path d="M{x} 300 L{x} 400" stroke="url(#gSteel)" stroke-width="4"/>'
                       f'<path d="M{x - 14} 402 Q{x} 436 {x + 14} 402 Z" fill="url(#gSteel)" {ln(SW_IN)}/>')
    slotted = lambda x: (f'<path d="M{x} 300 L{x} 390" {ln(7)}/><path d="M{x} 300 L{x} 390" stroke="url(#gSteel)" stroke-width="4"/>'
                         f'<ellipse cx="{x}" cy="406" rx="13" ry="18" fill="url(#gSteel)" {ln(SW_IN)}/>'
                         + ''.join(f'<circle cx="{x + dx}" cy="{406 + dy}" r="2" fill="{OUT}"/>' for dx, dy in ((-4, -6), (4, -6), (0, 0), (-4, 6), (4, 6))))
    whisk = lambda x: (f'<path d="M{x} 300 L{x} 360" {ln(8)}/><path d="M{x} 300 L{x} 360" stroke="#8E4A2A" stroke-width="5"/>'
                       + ''.join(f'<path d="M{x} 360 Q{x + w} 400 {x} 430 Q{x - w} 400 {x} 360" fill="none" stroke="#6F7A82" stroke-width="2"/>' for w in (6, 12, 18)))
    sieve = lambda x: (f'<path d="M{x} 300 L{x} 350" {ln(6)}/><circle cx="{x}" cy="378" r="26" fill="#C9D2D8" {ln(SW_IN)}/>'
                       f'<circle cx="{x}" cy="378" r="19" fill="url(#mesh)" stroke="{OUT}" stroke-width="1.5"/>')
    return (f'<rect x="-126" y="290" width="118" height="10" rx="5" fill="url(#gGold)" {ln(SW_IN)}/>'
            + ''.join(f'<circle cx="{x}" cy="300" r="4" fill="#9A6A06"/>' for x in hooks)
            + ladle(hooks[0]) + slotted(hooks[1]) + whisk(hooks[2]) + sieve(hooks[3]))


def towel():
    """A striped kitchen towel hanging from a ring on the cupboard under the stove, in the left side band."""
    stripes = ''.join(f'<rect x="-96" y="{y}" width="64" height="8" fill="{c}"/>'
                      for y, c in ((900, '#B3122E'), (916, '#F3D37A'), (1010, '#B3122E'), (1026, '#1E9C8A')))
    return (f'<circle cx="-64" cy="830" r="12" fill="none" stroke="url(#gGold)" stroke-width="5"/>'
            f'<clipPath id="towelCut"><path d="M-98 846 L-30 846 L-34 1060 Q-64 1072 -94 1060 Z"/></clipPath>'
            f'<path d="M-98 846 L-30 846 L-34 1060 Q-64 1072 -94 1060 Z" fill="#FFF6E5" {ln()}/>'
            f'<g clip-path="url(#towelCut)">{stripes}</g>'
            f'<path d="M-98 846 Q-64 834 -30 846" fill="none" {ln(SW_IN)}/>'
            '<path d="M-80 860 Q-84 960 -78 1050 M-52 860 Q-48 960 -54 1050" stroke="#E6CFA5" stroke-width="2" fill="none"/>')


def fridge():
    """The right side band: a tall cream fridge standing beside the counter."""
    return (f'<rect x="786" y="70" width="130" height="1180" rx="16" fill="#F6EFE2" {ln()}/>'
            '<rect x="794" y="80" width="10" height="1160" rx="5" fill="#FFFFFF" opacity="0.6"/>'
            f'<path d="M786 560 L916 560" {ln()}/>'
            f'<rect x="800" y="400" width="12" height="120" rx="6" fill="url(#gSteel)" {ln(SW_IN)}/>'
            f'<rect x="800" y="600" width="12" height="160" rx="6" fill="url(#gSteel)" {ln(SW_IN)}/>'
            # a child's drawing of the couple and a shopping list held by magnets
            f'<rect x="826" y="150" width="56" height="70" fill="#FFFFFF" transform="rotate(6 854 185)" {ln(SW_FINE)}/>'
            '<circle cx="844" cy="180" r="8" fill="none" stroke="#E8577A" stroke-width="2.5"/>'
            '<circle cx="866" cy="182" r="8" fill="none" stroke="#1E9C8A" stroke-width="2.5"/>'
            '<path d="M836 205 Q855 196 874 206" fill="none" stroke="#B3122E" stroke-width="2.5"/>'
            f'<circle cx="852" cy="150" r="6" fill="#F08A12" {ln(SW_FINE)}/>'
            f'<rect x="822" y="250" width="60" height="80" fill="#FFF6E5" transform="rotate(-4 852 290)" {ln(SW_FINE)}/>'
            + ''.join(f'<path d="M832 {y} L{868 - (y % 3) * 4} {y - 2}" stroke="#7A1020" stroke-width="2" opacity="0.7"/>' for y in range(270, 326, 11))
            + f'<circle cx="852" cy="250" r="6" fill="#0F7B5F" {ln(SW_FINE)}/>'
            '<rect x="786" y="1236" width="130" height="14" fill="#3B1F1A"/>')


def stove():
    # Screen box: x -284..416, y 510..810 (centre (66, 660), i.e. design (66, 364)).
    grate = lambda cx, cy: (
        f'<ellipse cx="{cx}" cy="{cy}" rx="70" ry="22" fill="none" stroke="#1E1A1A" stroke-width="7"/>'
        + ''.join(f'<path d="M{f(cx + 70 * math.cos(a))},{f(cy + 22 * math.sin(a))} L{f(cx + 40 * math.cos(a))},{f(cy + 12 * math.sin(a))}" '
                  f'stroke="#1E1A1A" stroke-width="7" stroke-linecap="round"/>' for a in (0.4, 2.0, 3.6, 5.2))
        + f'<ellipse cx="{cx}" cy="{cy + 2}" rx="34" ry="10" fill="#2A2424" stroke="{OUT}" stroke-width="3"/>'
        f'<ellipse cx="{cx}" cy="{cy}" rx="22" ry="6" fill="#6F6767"/>')
    knob = lambda x: (f'<circle cx="{x}" cy="724" r="22" fill="url(#gSteel)" {ln()}/>'
                      f'<rect x="{x - 4}" y="706" width="8" height="36" rx="4" fill="#3E302D"/>'
                      f'<circle cx="{x}" cy="724" r="22" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.4"/>')
    body = (
        shadow_ellipse(66, 642, 350, 20, 0.25) +
        # the glass top
        f'<path d="M-262 540 L398 540 L412 640 L-280 640 Z" fill="#2B2626" {ln()}/>'
        '<path d="M-250 548 L390 548 L394 570 L-254 570 Z" fill="#FFFFFF" opacity="0.07"/>'
        + grate(275, 572) + grate(10, 580) +
        # the front panel with its knobs
        f'<rect x="-280" y="640" width="692" height="150" rx="10" fill="url(#gSteel)" {ln()}/>'
        '<rect x="-268" y="652" width="668" height="12" rx="6" fill="#FFFFFF" opacity="0.35"/>'
        + ''.join(knob(x) for x in (-180, -70, 40, 150, 260))
        + ''.join(f'<path d="M{x + dx} 762 L{x + dx} {770 if dx % 20 else 776}" stroke="#3E302D" stroke-width="2"/>'
                  for x in (-180, -70, 40, 150, 260) for dx in (-20, -10, 0, 10, 20)) +
        '<circle cx="350" cy="724" r="8" fill="#E8577A" stroke="#3B1F1A" stroke-width="2"/>'
        '<path d="M-270 790 L402 790" stroke="#3B1F1A" stroke-width="4"/>')
    pic('EVgas.png', 66, 364, 700, 300, body, title='the gas stove: glass top, two burners, five knobs')


def fire_frames():
    # Screen box centred at (275, 568), 180 x 70: the ring of flames round the burner under the pan.
    cx, cy = 275, 568
    for n in range(1, 9):
        tongues = []
        for i in range(18):
            a = i / 18 * 2 * math.pi
            x, y = cx + 72 * math.cos(a), cy + 8 + 14 * math.sin(a)
            h = 20 + 8 * math.sin(a * 3 + n * 0.8) + 5 * math.sin(i * 1.7 + n * 2.1)
            w = 6
            tongues.append(f'<path d="M{f(x - w)},{f(y)} Q{f(x - w * 0.6)},{f(y - h * 0.6)} {f(x + 1.5 * math.sin(n + i))},{f(y - h)} '
                           f'Q{f(x + w * 0.6)},{f(y - h * 0.6)} {f(x + w)},{f(y)} Z" fill="url(#flame)"/>')
        # back half first, then the cap, then the front half
        back = ''.join(t for i, t in enumerate(tongues) if math.sin(i / 18 * 2 * math.pi) < 0)
        front = ''.join(t for i, t in enumerate(tongues) if math.sin(i / 18 * 2 * math.pi) >= 0)
        defs = ('<linearGradient id="flame" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#2E5BFF"/>'
                '<stop offset="0.55" stop-color="#6FA8FF"/><stop offset="0.85" stop-color="#FFB347"/>'
                '<stop offset="1" stop-color="#FFE08A" stop-opacity="0.4"/></linearGradient>')
        body = (back + f'<ellipse cx="{cx}" cy="{cy + 2}" rx="34" ry="10" fill="#2A2424" stroke="{OUT}" stroke-width="3"/>'
                f'<ellipse cx="{cx}" cy="{cy + 4}" rx="44" ry="12" fill="#5C8CFF" opacity="0.35"/>' + front)
        pic(f'EVfire{n}.png', 275, 456, 180, 70, body, defs, f'the gas flame, frame {n} of 8')


def pan():
    cx, cy = PAN_C
    rx, ry = PAN_RIM
    defs = ('<linearGradient id="panOut" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5E6870"/>'
            '<stop offset="1" stop-color="#2C3238"/></linearGradient>'
            '<radialGradient id="panInG" cx="0.45" cy="0.4" r="0.7"><stop offset="0" stop-color="#7A838A"/>'
            '<stop offset="0.7" stop-color="#3E464D"/><stop offset="1" stop-color="#262B30"/></radialGradient>')
    bowl = f'M{cx - rx},{cy} C{cx - rx + 10},{cy + 40} {cx - 80},{cy + 58} {cx},{cy + 58} C{cx + 80},{cy + 58} {cx + rx - 10},{cy + 40} {cx + rx},{cy} Z'
    handle = (f'<path d="M{cx + 118},{cy - 14} L{cx + 200},{cy - 78}" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>'
              f'<path d="M{cx + 118},{cy - 14} L{cx + 200},{cy - 78}" stroke="url(#gSteel)" stroke-width="14" stroke-linecap="round"/>'
              f'<path d="M{cx + 192},{cy - 72} L{cx + 350},{cy - 206}" stroke="{OUT}" stroke-width="34" stroke-linecap="round"/>'
              f'<path d="M{cx + 192},{cy - 72} L{cx + 350},{cy - 206}" stroke="#8E4A2A" stroke-width="26" stroke-linecap="round"/>'
              f'<path d="M{cx + 196},{cy - 80} L{cx + 344},{cy - 206}" stroke="#C47A4A" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
              f'<circle cx="{cx + 340}" cy="{cy - 198}" r="6" fill="#3B1F1A"/>'
              + ''.join(f'<path d="M{f(cx + 220 + 30 * i)},{f(cy - 86 - 25.5 * i)} l10,10" stroke="#5A2A18" stroke-width="3"/>' for i in range(4)))
    body = (shadow_ellipse(cx, cy + 62, 110, 10, 0.25) + handle +
            f'<path d="{bowl}" fill="url(#panOut)" {ln()}/>'
            f'<path d="M{cx - rx + 16},{cy + 22} C{cx - 90},{cy + 44} {cx - 40},{cy + 50} {cx},{cy + 50}" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.18"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#9AA4AB" {ln()}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{PAN_IN[0]}" ry="{PAN_IN[1]}" fill="url(#panInG)" {ln(SW_IN)}/>'
            f'<ellipse cx="{cx - 30}" cy="{cy - 10}" rx="60" ry="14" fill="#FFFFFF" opacity="0.08"/>')
    pic('EVpan.png', 398, 576, 520, 340, body, defs, 'the pan: steel body, dark inside, a long wooden handle')
    # The front half of the rim, drawn over whatever is in the pan.
    lip = (f'<path d="M{cx - rx},{cy} A{rx},{ry} 0 0 0 {cx + rx},{cy} L{cx + PAN_IN[0]},{cy} A{PAN_IN[0]},{PAN_IN[1]} 0 0 1 {cx - PAN_IN[0]},{cy} Z" '
           f'fill="#9AA4AB" {ln(SW_IN)}/>'
           f'<path d="M{cx - rx + 6},{cy + 10} A{rx - 6},{ry - 4} 0 0 0 {cx + rx - 6},{cy + 10}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.5"/>')
    pic('EVpanUp.png', 398, 576, 520, 340, lip, title="the pan's front rim")


# ---------------------------------------------------------------- in the pan

def pan_layer(name, at, size, body, title, defs=''):
    pic(name, at[0], at[1], size[0], size[1], in_pan(body), INSIDE + defs, title)


def blob(cx, cy, rx, ry, seed, bumps=9):
    r = rnd(seed)
    pts = []
    for i in range(bumps):
        a = i / bumps * 2 * math.pi
        k = 0.82 + 0.3 * next(r)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = f'M{f(pts[0][0])},{f(pts[0][1])} '
    for i in range(bumps):
        p0, p1 = pts[i], pts[(i + 1) % bumps]
        m = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        d += f'Q{f(p0[0])},{f(p0[1])} {f(m[0])},{f(m[1])} '
    return d + 'Z'


def pan_contents():
    oil = (f'<ellipse cx="280" cy="532" rx="122" ry="36" fill="#E9B949" opacity="0.85"/>'
           f'<ellipse cx="280" cy="532" rx="122" ry="36" fill="none" stroke="#C98F1E" stroke-width="3" opacity="0.7"/>')
    pan_layer('EVoil3.png', (280, 486), (260, 100), oil, 'melted butter: a golden pool of ghee')
    shine = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{a}" ry="{b}" fill="#FFF0B8" opacity="0.6"/>'
                    for x, y, a, b in ((230, 520, 40, 8), (320, 540, 28, 6), (270, 548, 18, 4)))
    pan_layer('EVoil2.png', (280, 486), (260, 100), shine, 'light on the ghee')
    r = rnd(3)
    bubbles = ''.join(f'<circle cx="{f(170 + next(r) * 220)}" cy="{f(508 + next(r) * 46)}" r="{f(2 + next(r) * 4)}" '
                      f'fill="none" stroke="#FFF6E5" stroke-width="1.5" opacity="0.8"/>' for _ in range(26))
    pan_layer('EVoil.png', (280, 486), (260, 100), bubbles, 'small bubbles in the hot ghee')
    water = (f'<ellipse cx="284" cy="532" rx="124" ry="37" fill="#9FD3E6" opacity="0.55"/>'
             + ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{a}" ry="{a / 3.4}" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>'
                       for x, y, a in ((250, 528, 30), (320, 538, 22), (290, 520, 12))))
    pan_layer('EVPanWater.png', (288, 486), (260, 100), water, 'water in the pan')
    for name, col, edge, seed, title in (('EVChatni3.png', '#87592F', '#5E3A1A', 11, 'ginger-garlic masala spreading in the pan'),
                                          ('EVChatni1.png', '#5A531C', '#3A3510', 12, 'dark tamarind sauce in the pan'),
                                          ('EVChatni4.png', '#E03A1C', '#9A2210', 13, 'red chilli sauce in the pan')):
        body = (f'<path d="{blob(280, 524, 96, 28, seed)}" fill="{col}" stroke="{edge}" stroke-width="2"/>'
                f'<path d="{blob(262, 518, 40, 9, seed + 5, 7)}" fill="#FFFFFF" opacity="0.18"/>')
        pan_layer(name, (276, 513), (240, 80), body, title)
    zig = 'M190,514 ' + ' '.join(f'Q{200 + 28 * i},{500 if i % 2 else 540} {214 + 28 * i},{522}' for i in range(7))
    green = (f'<path d="{zig}" fill="none" stroke="#2F5E0C" stroke-width="12" stroke-linecap="round"/>'
             f'<path d="{zig}" fill="none" stroke="#6BAF2A" stroke-width="7" stroke-linecap="round"/>')
    pan_layer('EVChatni2.png', (280, 500), (240, 80), green, 'green chutney drizzled over the pan')


def chicken_piece(x, y, s, rot, col='#D98A45', dark='#A8582A', raw=False):
    if raw:
        col, dark = '#F2A7A0', '#C96F6A'
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({rot}) scale({s})">'
            f'<path d="M-16,-8 C-10,-16 10,-16 16,-8 C20,0 14,12 0,12 C-14,12 -20,0 -16,-8 Z" fill="{col}" {ln(SW_FINE)}/>'
            f'<path d="M-8,-6 Q0,-10 8,-5" fill="none" stroke="{dark}" stroke-width="2" stroke-linecap="round"/>'
            f'<circle cx="6" cy="3" r="2" fill="{dark}" opacity="0.6"/></g>')


def onion(x, y, s):
    return (f'<g transform="translate({f(x)},{f(y)}) scale({s})"><ellipse rx="11" ry="6" fill="#F3E1F0" stroke="#9C4F8E" stroke-width="2.5"/>'
            f'<ellipse rx="6" ry="3" fill="none" stroke="#9C4F8E" stroke-width="1.5"/></g>')


def tomato(x, y, s):
    return (f'<g transform="translate({f(x)},{f(y)}) scale({s})"><path d="M-9,-5 L9,-6 L7,6 L-8,5 Z" fill="#E0341F" {ln(SW_FINE)}/>'
            f'<circle cx="-2" cy="0" r="1.6" fill="#FFE08A"/><circle cx="3" cy="1" r="1.6" fill="#FFE08A"/></g>')


def leaf(x, y, s, rot):
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({rot}) scale({s})">'
            f'<path d="M0,0 C-6,-6 -6,-14 0,-18 C6,-14 6,-6 0,0 Z" fill="#3E9B3A" stroke="#1F5E1C" stroke-width="1.5"/>'
            f'<path d="M0,-2 L0,-15" stroke="#1F5E1C" stroke-width="1"/></g>')


def pieces():
    spots = [(215, 520), (255, 512), (300, 518), (340, 528), (240, 540), (290, 544), (325, 512), (200, 536)]
    chicken = ''.join(chicken_piece(x, y, 1.1, (i * 47) % 90 - 45) for i, (x, y) in enumerate(spots))
    pan_layer('EVuse1.png', (273, 490), (260, 100), chicken, 'chicken pieces frying in the pan')
    veg = ''.join(onion(x, y, 1) if i % 2 else tomato(x + 8, y + 4, 1.1) for i, (x, y) in enumerate(spots + [(270, 528), (350, 540)]))
    pan_layer('EVuse2.png', (273, 490), (260, 100), veg, 'onion rings and tomato pieces in the pan')
    r = rnd(21)
    herbs = ''.join(leaf(175 + next(r) * 210, 512 + next(r) * 44, 0.8, int(next(r) * 360)) for _ in range(16))
    pan_layer('EVuse3.png', (284, 478), (260, 100), herbs, 'coriander leaves scattered over the pan')


def curry_frames():
    # The finished curry fills the pan; three frames of bubbles rising and popping.
    r = rnd(31)
    chunks = [(210, 512), (250, 500), (300, 506), (345, 516), (232, 534), (280, 530), (322, 536), (190, 528)]
    base = (f'<ellipse cx="280" cy="528" rx="126" ry="40" fill="#B8431C"/>'
            f'<ellipse cx="275" cy="520" rx="100" ry="26" fill="#D9622A"/>'
            + ''.join(chicken_piece(x, y, 1.15, (i * 61) % 120 - 60, '#C9682E', '#8E3A14') for i, (x, y) in enumerate(chunks))
            + ''.join(leaf(180 + next(r) * 200, 508 + next(r) * 36, 0.7, int(next(r) * 360)) for _ in range(10)))
    for n, phase in ((1, 0), (2, 1), (3, 2)):
        rr = rnd(40 + n)
        bubbles = ''.join(
            f'<circle cx="{f(185 + next(rr) * 190)}" cy="{f(512 + next(rr) * 34)}" r="{f(2.5 + next(rr) * (3 + phase))}" '
            f'fill="#F08A50" stroke="#8E3A14" stroke-width="1.5" opacity="0.9"/>' for _ in range(7 + 3 * phase))
        gloss = '<ellipse cx="250" cy="512" rx="50" ry="8" fill="#FFFFFF" opacity="0.18"/>' if n == 3 else ''
        pic(f'EVuse3{n}.png', 288, 532, 280, 130, in_pan(base + bubbles + gloss), INSIDE,
            f'the chicken curry cooking, frame {n} of 3')


# ---------------------------------------------------------------- utensils over the pan

def spatula_body(length=230):
    """Upright wooden spatula, the blade's tip at (0, 0), the handle going up (negative y)."""
    return (f'<path d="M-20,0 Q-22,-30 -14,-52 L-5,-62 L-5,{-length} Q0,{-length - 8} 5,{-length} L5,-62 L14,-52 Q22,-30 20,0 Q0,6 -20,0 Z" '
            f'fill="#C98B5E" {ln(SW_IN)}/>'
            f'<path d="M-12,-10 Q-12,-34 -6,-48 M8,-10 Q10,-30 6,-46" fill="none" stroke="#8E4A2A" stroke-width="2" opacity="0.7"/>'
            f'<circle cx="0" cy="{-length + 14}" r="3" fill="#5A2A18"/>')


def spoon_in_pan():
    # 220 x 260 picture, the blade at (30, 235) from the top left, the handle up to the right.
    body = f'<g transform="translate(30,235) rotate(35)">{spatula_body(250)}</g>'
    local('EVuse10.png', 220, 260, body, title='the wooden spatula stirring the pan')


def bottle(body_col, cap_col, label_col, h=150, w=54, label=''):
    """Upright bottle, its mouth at (0, 0), the body down to y = h + 20."""
    neck = f'<rect x="-9" y="0" width="18" height="24" rx="4" fill="{body_col}" {ln(SW_IN)}/>'
    shoulder = (f'<path d="M-9,22 C-{w / 2},34 -{w / 2},40 -{w / 2},52 L-{w / 2},{h} Q-{w / 2},{h + 20} 0,{h + 20} '
                f'Q{w / 2},{h + 20} {w / 2},{h} L{w / 2},52 C{w / 2},40 {w / 2},34 9,22 Z" fill="{body_col}" {ln()}/>')
    lab = (f'<rect x="-{w / 2 - 4}" y="70" width="{w - 8}" height="52" rx="4" fill="{label_col}" {ln(SW_FINE)}/>'
           f'<path d="M-{w / 2 - 10},86 L{w / 2 - 10},86 M-{w / 2 - 10},98 L{w / 2 - 16},98" stroke="{OUT}" stroke-width="2" opacity="0.5"/>'
           + (f'<circle cx="0" cy="108" r="7" fill="{label}" stroke="{OUT}" stroke-width="1.5"/>' if label else ''))
    gloss = f'<path d="M-{w / 2 - 8},56 L-{w / 2 - 8},{h - 6}" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.35"/>'
    return shoulder + neck + lab + gloss + (f'<rect x="-11" y="-4" width="22" height="8" rx="3" fill="{cap_col}" {ln(SW_FINE)}/>' if cap_col else '')


SAUCES = {
    4: ('#8A5A2E', '#F3D37A', '#FFF6E5', '#87592F', 'ginger-garlic masala'),
    5: ('#4B4518', '#F3D37A', '#FBE8C8', '#5A531C', 'tamarind sauce'),
    6: ('#C8281A', '#F3D37A', '#FFF6E5', '#E03A1C', 'red chilli sauce'),
}


def tilted(mouth, theta, content):
    return f'<g transform="translate({f(mouth[0])},{f(mouth[1])}) rotate({theta})">{content}</g>'


def pouring_bottles():
    # (name, picture size, the stream's point from the top left, tilt)
    for k, name, w, h, mouth, theta in ((4, 'EVuse4.png', 170, 200, (10, 78), 240), (5, 'EVuse5.png', 170, 170, (-2, 119), 222),
                                         (6, 'EVuse6.png', 170, 190, (7, 130), 222)):
        body_col, cap, lab, drop, title = SAUCES[k]
        b = bottle(body_col, None, lab, 100, 48, drop)
        local(name, w, h, tilted(mouth, theta, b), title=f'the {title} bottle pouring')
    # the water jug: a steel lota tipped over the pan, its spout at (17, 141)
    lota = (f'<path d="M-8,0 L8,0 L10,22 C40,30 48,60 40,96 C34,124 -34,124 -40,96 C-48,60 -40,30 -10,22 Z" fill="url(#gSteel)" {ln()}/>'
            f'<path d="M-38,70 Q0,82 38,70" fill="none" stroke="#6F7A82" stroke-width="3"/>'
            f'<path d="M-28,44 Q-34,70 -26,96" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.5" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="0" rx="10" ry="4" fill="#9FD3E6" {ln(SW_FINE)}/>')
    local('EVuse71.png', 180, 160, tilted((17, 141), 235, lota), title='the water jug pouring')
    # the green chutney squeeze bottle, nozzle down to the left at (6, 168)
    squeeze = (f'<path d="M-3,0 L3,0 L8,26 L-8,26 Z" fill="#F3D37A" {ln(SW_FINE)}/>'
               f'<rect x="-14" y="24" width="28" height="16" rx="4" fill="#F3D37A" {ln(SW_IN)}/>'
               f'<path d="M-26,40 L26,40 L28,170 Q0,186 -28,170 Z" fill="#3F7A1A" {ln()}/>'
               f'<rect x="-22" y="80" width="44" height="50" rx="4" fill="#FFF6E5" {ln(SW_FINE)}/>'
               f'<path d="M-6,96 C-12,104 -10,116 0,120 C10,116 12,104 6,96 Q0,90 -6,96 Z" fill="#6BAF2A" stroke="{OUT}" stroke-width="1.5"/>'
               f'<path d="M-18,50 L-18,160" stroke="#FFFFFF" stroke-width="5" opacity="0.3" stroke-linecap="round"/>')
    local('EVuse9.png', 130, 220, tilted((6, 168), 210, squeeze), title='the green chutney bottle squeezed over the pan')


def salt_shaker(x, y, rot=0, s=1):
    """Upright shaker centred at (x, y): glass body with salt, a steel cap with holes at the top."""
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({rot}) scale({s})">'
            f'<path d="M-24,-22 L24,-22 L28,46 Q0,56 -28,46 Z" fill="#DDEFF5" {ln()}/>'
            f'<path d="M-25,0 L25,0 L27,44 Q0,52 -27,44 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.5" opacity="0.95"/>'
            f'<path d="M-16,-14 L-18,38" stroke="#FFFFFF" stroke-width="5" opacity="0.7" stroke-linecap="round"/>'
            f'<path d="M-26,-22 Q-26,-48 0,-50 Q26,-48 26,-22 Z" fill="url(#gSteel)" {ln()}/>'
            + ''.join(f'<circle cx="{cx}" cy="{cy}" r="2" fill="{OUT}"/>' for cx, cy in ((-8, -38), (0, -42), (8, -38), (-4, -30), (4, -30)))
            + '</g>')


def shaker_use():
    # Lying with its cap to the left: the scene turns it by -90, so the cap points down over the pan.
    local('EVuse8.png', 130, 80, salt_shaker(70, 40, -90, 1.0), title='the salt shaker, cap to the left (turned cap-down in the game)')


# ---------------------------------------------------------------- the slot and its tools

def steel_bowl(w, h, content):
    cx, cy = w / 2, h * 0.42
    rx, ry = w / 2 - 6, h * 0.2
    return (shadow_ellipse(cx, h - 8, rx * 0.7, 6, 0.3) +
            f'<path d="M{f(cx - rx)},{f(cy)} C{f(cx - rx + 4)},{f(h - 14)} {f(cx + rx - 4)},{f(h - 14)} {f(cx + rx)},{f(cy)} Z" fill="url(#gSteel)" {ln()}/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#C9D2D8" {ln()}/>'
            f'<clipPath id="bowlIn"><ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx - 5)}" ry="{f(ry - 3)}"/></clipPath>'
            f'<g clip-path="url(#bowlIn)">{content}</g>'
            f'<path d="M{f(cx - rx + 14)},{f(cy + 14)} Q{f(cx - rx + 20)},{f(h - 26)} {f(cx - 10)},{f(h - 22)}" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.45"/>')


def tools():
    # butter on its paper, also the piece that melts in the pan (110 x 80)
    butter = (shadow_ellipse(55, 70, 44, 6, 0.3) +
              f'<path d="M6,50 L55,72 L104,50 L55,32 Z" fill="#FFF6E5" {ln(SW_IN)}/>'
              f'<path d="M24,30 L56,18 L88,30 L88,52 L56,64 L24,52 Z" fill="#F7DC6F" {ln()}/>'
              f'<path d="M24,30 L56,42 L88,30" fill="none" {ln(SW_IN)}/><path d="M56,42 L56,64" {ln(SW_IN)}/>'
              f'<path d="M30,30 L56,21 L80,30 L56,38 Z" fill="#FFF0B8"/>')
    local('EVbutter.png', 110, 80, butter, title='a block of butter on its paper')
    chicken = ''.join(chicken_piece(x, y, 1.2, (x * 7) % 60 - 30, raw=True) for x, y in ((45, 44), (78, 40), (106, 46), (62, 56), (92, 58)))
    local('EVtool1.png', 150, 110, steel_bowl(150, 110, chicken), title='a bowl of raw chicken pieces')
    veg = ''.join(onion(x, y, 1.1) if i % 2 else tomato(x, y, 1.2) for i, (x, y) in enumerate(((40, 44), (64, 38), (88, 42), (110, 46), (52, 56), (78, 56), (100, 58))))
    local('EVtool2.png', 150, 110, steel_bowl(150, 110, veg), title='a bowl of chopped onion and tomato')
    for k, name in ((4, 'EVtool4.png'), (5, 'EVtool5.png'), (6, 'EVtool6.png')):
        body_col, cap, lab, drop, title = SAUCES[k]
        local(name, 90, 220, f'<g transform="translate(45,24)">{bottle(body_col, cap, lab, 150, 64, drop)}</g>'
              + shadow_ellipse(45, 212, 30, 5, 0.3), title=f'a bottle of {title}')
    lota = (shadow_ellipse(60, 162, 44, 6, 0.3) +
            f'<path d="M48,20 L72,20 L74,44 C108,54 116,90 106,126 C98,156 22,156 14,126 C4,90 12,54 46,44 Z" fill="url(#gSteel)" {ln()}/>'
            f'<ellipse cx="60" cy="20" rx="14" ry="5" fill="#9FD3E6" {ln(SW_FINE)}/>'
            f'<path d="M14,96 Q60,110 106,96" fill="none" stroke="#6F7A82" stroke-width="3"/>'
            f'<path d="M26,66 Q20,96 30,126" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.5" stroke-linecap="round"/>')
    local('EVtool7.png', 120, 170, lota, title='a steel jug of water')
    local('EVtool8.png', 70, 120, salt_shaker(35, 62) + shadow_ellipse(35, 114, 26, 4, 0.3), title='the salt shaker')
    squeeze = (f'<path d="M37,4 L43,4 L48,30 L32,30 Z" fill="#F3D37A" {ln(SW_FINE)}/>'
               f'<rect x="26" y="28" width="28" height="16" rx="4" fill="#F3D37A" {ln(SW_IN)}/>'
               f'<path d="M14,44 L66,44 L68,184 Q40,198 12,184 Z" fill="#3F7A1A" {ln()}/>'
               f'<rect x="18" y="90" width="44" height="52" rx="4" fill="#FFF6E5" {ln(SW_FINE)}/>'
               f'<path d="M34,106 C28,114 30,126 40,130 C50,126 52,114 46,106 Q40,100 34,106 Z" fill="#6BAF2A" stroke="{OUT}" stroke-width="1.5"/>'
               f'<path d="M22,54 L22,172" stroke="#FFFFFF" stroke-width="5" opacity="0.3" stroke-linecap="round"/>')
    local('EVtool9.png', 80, 200, squeeze, title='a squeeze bottle of green chutney')
    stems = ''.join(f'<path d="M70,104 Q{60 + 6 * i},{70} {30 + 14 * i},{40 + (i % 2) * 8}" fill="none" stroke="#2E7D32" stroke-width="3"/>' for i in range(6))
    leaves = ''.join(leaf(x, y, 1.5, r) for x, y, r in ((30, 44, -40), (44, 36, -20), (58, 30, 0), (72, 34, 15), (86, 40, 30), (100, 48, 45),
                                                         (38, 56, -60), (94, 60, 60), (66, 44, 5)))
    band = f'<rect x="60" y="80" width="20" height="10" rx="3" fill="#F08A12" {ln(SW_FINE)}/>'
    local('EVtool3.png', 140, 110, stems + leaves + band, title='a bunch of fresh coriander')
    local('EVtool10.png', 60, 200, f'<g transform="translate(30,194) rotate(0)">{spatula_body(186)}</g>', title='the wooden spatula')
    # the slot: a wooden board on the counter, running on past the right edge
    board = (f'<rect x="8" y="30" width="330" height="224" rx="22" fill="url(#gWood)" {ln()}/>'
             f'<rect x="24" y="46" width="320" height="192" rx="16" fill="#C47A4A" opacity="0.55"/>'
             + ''.join(f'<path d="M40,{y} Q180,{y + 6} 330,{y - 2}" fill="none" stroke="#8E4A2A" stroke-width="2" opacity="0.5"/>' for y in (80, 120, 160, 200))
             + f'<circle cx="40" cy="142" r="10" fill="#5A2A18" {ln(SW_FINE)}/>')
    local('EVpenal.png', 320, 260, board, title='the wooden board where each ingredient waits')


def plate():
    # The finished dish, drawn large (the scene shows it at 0.4): chicken curry beside saffron rice.
    r = rnd(51)
    rice = ''.join(f'<ellipse cx="{f(120 + next(r) * 110)}" cy="{f(120 + next(r) * 70)}" rx="5" ry="2.2" '
                   f'transform="rotate({int(next(r) * 180)} {f(120 + next(r) * 110)} {f(120 + next(r) * 70)})" fill="{"#FFF6E5" if next(r) > 0.35 else "#F5B73B"}"/>'
                   for _ in range(120))
    curry = (f'<path d="{blob(270, 160, 92, 54, 61)}" fill="#B8431C" stroke="#7A2A10" stroke-width="3"/>'
             + ''.join(chicken_piece(x, y, 2.2, rr, '#C9682E', '#8E3A14') for x, y, rr in ((240, 140, -20), (300, 150, 25), (262, 184, 5)))
             + ''.join(leaf(x, y, 1.6, rr) for x, y, rr in ((230, 120, -30), (320, 176, 40), (284, 124, 10), (210, 170, 70))))
    body = (shadow_ellipse(210, 196, 196, 60, 0.3) +
            f'<ellipse cx="210" cy="150" rx="200" ry="120" fill="#FFF6E5" {ln(6)}/>'
            f'<ellipse cx="210" cy="150" rx="176" ry="102" fill="none" stroke="#D4A017" stroke-width="8"/>'
            + ''.join(f'<circle cx="{f(210 + 188 * math.cos(a / 16 * 6.283))}" cy="{f(150 + 111 * math.sin(a / 16 * 6.283))}" r="4" fill="#B3122E"/>' for a in range(16))
            + f'<ellipse cx="210" cy="150" rx="160" ry="90" fill="#FBF3E4"/>'
            + f'<path d="{blob(160, 156, 70, 48, 71)}" fill="#F7E7C4" stroke="#D9BE93" stroke-width="2"/>' + rice + curry)
    local('EVplate.png', 420, 300, body, title='the chicken curry served with saffron rice')


def main():
    background()
    stove()
    fire_frames()
    pan()
    pan_contents()
    pieces()
    curry_frames()
    spoon_in_pan()
    pouring_bottles()
    shaker_use()
    tools()
    plate()
    print('wrote the kitchen')


if __name__ == '__main__':
    main()
