"""Draws the barat welcome's pictures as SVG sources into assets/BaratView: the courtyard backdrop and its
decorated gate, the four guests with their closed eyes, the ribbon and its two cut halves, the tool
column, the five tools, the two swinging garlands and the scissors in three frames.

    python3 tools/barat_art/draw.py            # writes into assets/BaratView/
The groom is a skeletal figure: tools/skeleton_art (python3 tools/skeleton_art/main.py barat_boy).
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUTDIR = os.environ.get('OUT', os.path.join(HERE, '..', '..', 'assets', 'BaratView'))
OUT = '#3B1F1A'
o4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
o3 = f'stroke="{OUT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
o2 = f'stroke="{OUT}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'

GRAD = (
    '<linearGradient id="gGold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0B8"/>'
    '<stop offset="0.35" stop-color="#F3D37A"/><stop offset="0.7" stop-color="#D4A017"/><stop offset="1" stop-color="#A87A0E"/></linearGradient>'
    '<linearGradient id="gRed" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D62A48"/>'
    '<stop offset="0.55" stop-color="#B3122E"/><stop offset="1" stop-color="#7E0C20"/></linearGradient>'
    '<linearGradient id="gRedBand" x1="0" y1="22" x2="0" y2="50" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#D62A48"/>'
    '<stop offset="0.5" stop-color="#B3122E"/><stop offset="1" stop-color="#7E0C20"/></linearGradient>'
    '<linearGradient id="gSteel" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F4F6F8"/>'
    '<stop offset="0.5" stop-color="#C9CFD6"/><stop offset="1" stop-color="#8D96A0"/></linearGradient>'
)
MARIGOLD = ('<g id="mg"><circle r="11" fill="#F08A12" stroke="#3B1F1A" stroke-width="2"/>'
            '<circle r="7.5" fill="#F59A1B"/><circle r="4" fill="#FFC23A"/></g>'
            '<g id="rose"><circle r="9" fill="#B3122E" stroke="#3B1F1A" stroke-width="2"/>'
            '<path d="M-4,-2 q4,-5 8,0 q-4,5 -8,0" fill="none" stroke="#E8577A" stroke-width="1.6"/></g>'
            '<g id="leaf"><path d="M0,0 q7,-12 0,-22 q-7,10 0,22 Z" fill="#2E7D32" stroke="#3B1F1A" stroke-width="1.6"/></g>')


def svg(name, w, h, body, viewbox=None, defs=''):
    vb = viewbox or f'0 0 {w} {h}'
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" '
            f'viewBox="{vb}">\n<defs>{GRAD}{MARIGOLD}{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUTDIR, name), 'w') as fh:
        fh.write(text)


def f(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def garland(x0, y0, x1, y1, sag, step=18, with_roses=True):
    """A string of marigolds hanging between two points."""
    n = max(2, int(math.hypot(x1 - x0, y1 - y0) / step))
    out = []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        ref = '#rose' if with_roses and i % 5 == 2 else '#mg'
        out.append(f'<use xlink:href="{ref}" x="{f(x)}" y="{f(y)}"/>')
    return ''.join(out)


def strand(x, y0, y1, step=19):
    """A hanging string of marigolds ending in a leaf tassel."""
    out = [f'<path d="M{x},{y0} L{x},{y1}" stroke="#7A4A10" stroke-width="2"/>']
    y = y0
    i = 0
    while y <= y1:
        out.append(f'<use xlink:href="{"#rose" if i % 4 == 3 else "#mg"}" x="{x}" y="{f(y)}"/>')
        y += step
        i += 1
    out.append(f'<use xlink:href="#leaf" x="{x - 4}" y="{f(y1 + 24)}" transform="rotate(20 {x - 4} {f(y1 + 24)})"/>'
               f'<use xlink:href="#leaf" x="{x + 4}" y="{f(y1 + 24)}" transform="rotate(-20 {x + 4} {f(y1 + 24)})"/>')
    return ''.join(out)


# ------------------------------------------------------------------ the courtyard and its gate
def background():
    body = []
    # evening sky over the roofs, the house wall, the courtyard floor with its red carpet
    body.append('<rect x="-128" y="-320" width="1024" height="560" fill="#1B2350"/>')
    body.append('<rect x="-128" y="-60" width="1024" height="300" fill="#3A4C8A"/>')
    body.append('<rect x="-128" y="120" width="1024" height="120" fill="#7C5C9E" opacity="0.55"/>')
    # stars
    for i in range(40):
        x = -120 + (i * 151) % 1010
        y = -300 + (i * 97) % 380
        body.append(f'<circle cx="{x}" cy="{y}" r="{1.2 + (i % 3) * 0.6}" fill="#FFF6E5" opacity="0.8"/>')
    body.append('<circle cx="660" cy="-150" r="34" fill="#FFF6E5" stroke="#F3D37A" stroke-width="3"/>')
    body.append('<circle cx="672" cy="-158" r="30" fill="#1B2350"/>')
    # the house wall: cream plaster with a row of jharokha arches, a cornice and a plinth
    body.append('<rect x="-128" y="180" width="1024" height="560" fill="#FBE8C8"/>')
    body.append('<rect x="-128" y="170" width="1024" height="26" fill="#E9C58E" stroke="#3B1F1A" stroke-width="3"/>')
    for x in range(-120, 900, 26):
        body.append(f'<path d="M{x},196 l13,14 l13,-14" fill="#D9AE6E" stroke="#3B1F1A" stroke-width="1.5"/>')
    for cx in (-60, 130, 640, 830):
        body.append(f'<path d="M{cx - 52},560 L{cx - 52},330 Q{cx - 52},262 {cx},250 Q{cx + 52},262 {cx + 52},330 L{cx + 52},560 Z" '
                    f'fill="#7A1020" {o4}/>')
        body.append(f'<path d="M{cx - 40},560 L{cx - 40},336 Q{cx - 40},276 {cx},266 Q{cx + 40},276 {cx + 40},336 L{cx + 40},560 Z" '
                    f'fill="#F3B25A" opacity="0.85"/>')
        body.append(f'<path d="M{cx},266 L{cx},560 M{cx - 40},420 L{cx + 40},420" stroke="#7A1020" stroke-width="5"/>')
        body.append(f'<rect x="{cx - 62}" y="556" width="124" height="18" fill="#E9C58E" {o3}/>')
        body.append(garland(cx - 52, 300, cx + 52, 300, 24, 14))
    # fairy lights along the cornice
    body.append('<path d="M-128,150 Q80,200 384,150 Q690,200 896,150" fill="none" stroke="#3B1F1A" stroke-width="1.6"/>')
    for i in range(41):
        t = i / 40
        x = -128 + 1024 * t
        u = (t * 2) % 1
        y = 150 + 50 * 4 * u * (1 - u) * 0.5
        col = ('#FFC23A', '#E8577A', '#F3D37A', '#1E9C8A')[i % 4]
        body.append(f'<circle cx="{f(x)}" cy="{f(y + 6)}" r="5" fill="{col}" stroke="#3B1F1A" stroke-width="1.2"/>')
    body.append('<rect x="-128" y="700" width="1024" height="50" fill="#E0BE8A" stroke="#3B1F1A" stroke-width="3"/>')
    # the courtyard: stone tiles going on to the sides and down
    body.append('<rect x="-128" y="750" width="1024" height="594" fill="#D8B488"/>')
    for y in range(790, 1344, 60):
        body.append(f'<path d="M-128,{y} L896,{y}" stroke="#B48C5E" stroke-width="2"/>')
    for x in range(-128, 900, 96):
        body.append(f'<path d="M{x},750 L{x + (x - 384) * 0.35:.0f},1344" stroke="#B48C5E" stroke-width="2"/>')
    # the red carpet from the gate towards us, gold borders
    body.append('<path d="M250,750 L518,750 L700,1344 L68,1344 Z" fill="url(#gRed)" stroke="#3B1F1A" stroke-width="4"/>')
    body.append('<path d="M268,750 L96,1344 M500,750 L672,1344" stroke="#D4A017" stroke-width="8"/>')
    for y in range(800, 1344, 70):
        t = (y - 750) / 594
        xl, xr = 250 - 182 * t, 518 + 182 * t
        body.append(f'<path d="M{xl + 40:.0f},{y} Q384,{y - 14} {xr - 40:.0f},{y}" fill="none" stroke="#F3D37A" stroke-width="2.5" opacity="0.7"/>')
    # petals already scattered on the carpet
    for i in range(26):
        x = 140 + (i * 173) % 480
        y = 820 + (i * 131) % 500
        col = '#F08A12' if i % 3 else '#E8577A'
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="4" transform="rotate({(i * 47) % 180} {x} {y})" fill="{col}" stroke="#3B1F1A" stroke-width="1"/>')
    # flower pots at the carpet's sides
    for cx, cy in ((-40, 960), (820, 980)):
        body.append(f'<path d="M{cx - 46},{cy} L{cx + 46},{cy} L{cx + 34},{cy + 90} L{cx - 34},{cy + 90} Z" fill="#9C5632" {o4}/>')
        body.append(f'<rect x="{cx - 52}" y="{cy - 10}" width="104" height="18" rx="6" fill="#D4A017" {o3}/>')
        for k in range(7):
            a = -150 + k * 20
            x, y = cx + 46 * math.cos(math.radians(a)), cy - 20 + 46 * math.sin(math.radians(a))
            body.append(f'<use xlink:href="#leaf" x="{f(x)}" y="{f(y + 20)}"/><use xlink:href="#mg" x="{f(x)}" y="{f(y)}"/>')
    svg('BaratBG.jpg.svg', 1024, 1664, '\n'.join(body), viewbox='-128 -320 1024 1664')


def gate():
    """BaratBG1: the decorated gate the barat comes through: two pillars, a scalloped arch with a marigold
    toran and strands of flowers; 720 x 880, placed at (392, 580)."""
    w, h = 720, 880
    b = []
    for px in (20, 640):
        b.append(f'<rect x="{px}" y="150" width="60" height="720" fill="#F6E3BE" {o4}/>')
        b.append(f'<rect x="{px - 8}" y="840" width="76" height="36" fill="#E0BE8A" {o4}/>')
        b.append(f'<rect x="{px - 8}" y="140" width="76" height="24" fill="url(#gGold)" {o3}/>')
        for y in range(200, 830, 64):
            b.append(f'<path d="M{px + 30},{y} l14,18 l-14,18 l-14,-18 Z" fill="#E8577A" {o2}/>')
        b.append(f'<path d="M{px + 8},170 L{px + 8},836 M{px + 52},170 L{px + 52},836" stroke="#D4A017" stroke-width="3"/>')
        b.append(garland(px + 30, 180, px + 30, 820, 0, 26, True))
    # the arch
    b.append('<path d="M12,166 L12,120 Q80,22 360,10 Q640,22 708,120 L708,166 Q640,88 360,80 Q80,88 12,166 Z" '
             f'fill="#7A1020" {o4}/>')
    b.append('<path d="M30,140 Q100,48 360,36 Q620,48 690,140" fill="none" stroke="url(#gGold)" stroke-width="10"/>')
    b.append('<path d="M30,140 Q100,48 360,36 Q620,48 690,140" fill="none" stroke="#3B1F1A" stroke-width="1.5"/>')
    for i in range(15):
        t = (i + 0.5) / 15
        x = 40 + 640 * t
        y = 150 - 110 * math.sin(math.pi * t) + 8
        b.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="9" fill="url(#gGold)" {o2}/>')
    b.append('<ellipse cx="360" cy="54" rx="58" ry="30" fill="#F6E3BE" stroke="#3B1F1A" stroke-width="4"/>')
    b.append('<text x="360" y="66" font-family="Krungthep" font-size="30" fill="#B3122E" text-anchor="middle">Swagat</text>')
    # the toran: a marigold garland swag with strands between the pillars
    b.append(garland(60, 170, 660, 170, 70, 20))
    for i, x in enumerate(range(100, 640, 60)):
        t = (x - 60) / 600
        top = 170 + 70 * 4 * t * (1 - t)
        b.append(strand(x, top + 14, top + 40 + (i % 3) * 26))
    svg('BaratBG1.png.svg', w, h, '\n'.join(b))


# ------------------------------------------------------------------ the guests
SKINS = {'light': ('#F2C9A0', '#D9A57A'), 'medium': ('#E0A87C', '#B9825A'), 'deep': ('#C98B5E', '#9C6640')}


def face_parts(cx, ey, skin, line, woman, beard=None, age=0):
    """Head centred on the eyes' line ey (eyes at cx ± 17)."""
    hy = ey + 6
    out = [f'<ellipse cx="{cx - 45}" cy="{hy}" rx="8" ry="11" fill="{skin}" {o3}/>',
           f'<ellipse cx="{cx + 45}" cy="{hy}" rx="8" ry="11" fill="{skin}" {o3}/>',
           f'<path d="M{cx},{hy + 52} C{cx - 30},{hy + 52} {cx - 46},{hy + 28} {cx - 46},{hy} C{cx - 46},{hy - 34} {cx - 26},{hy - 50} {cx},{hy - 50} '
           f'C{cx + 26},{hy - 50} {cx + 46},{hy - 34} {cx + 46},{hy} C{cx + 46},{hy + 28} {cx + 30},{hy + 52} {cx},{hy + 52} Z" fill="{skin}" {o4}/>']
    if woman:
        out.append(f'<circle cx="{cx - 26}" cy="{ey + 20}" r="8" fill="#F07391" opacity="0.35"/>'
                   f'<circle cx="{cx + 26}" cy="{ey + 20}" r="8" fill="#F07391" opacity="0.35"/>'
                   f'<circle cx="{cx}" cy="{ey - 20}" r="3.2" fill="#B3122E"/>')
        out.append(f'<ellipse cx="{cx - 45}" cy="{hy + 16}" rx="3.5" ry="5" fill="url(#gGold)" {o2}/>'
                   f'<ellipse cx="{cx + 45}" cy="{hy + 16}" rx="3.5" ry="5" fill="url(#gGold)" {o2}/>')
    for ex in (cx - 17, cx + 17):
        out.append(f'<ellipse cx="{ex}" cy="{ey}" rx="4.6" ry="5.8" fill="{OUT}"/><circle cx="{ex + 1.3}" cy="{ey - 2.2}" r="1.5" fill="#FFF"/>')
        brow = '#6E6E6E' if age else '#2B1B17'
        out.append(f'<path d="M{ex - 9},{ey - 14} Q{ex},{ey - 19} {ex + 9},{ey - 15}" fill="none" stroke="{brow}" stroke-width="3.5" stroke-linecap="round"/>')
        if woman:
            out.append(f'<path d="M{ex - 6},{ey - 5} l-4,-3 M{ex + 6},{ey - 5} l4,-3" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>')
    out.append(f'<path d="M{cx + 1},{ey + 8} Q{cx + 5},{ey + 16} {cx - 1},{ey + 18}" fill="none" stroke="{line}" stroke-width="2" stroke-linecap="round"/>')
    if beard:
        out.append(f'<path d="M{cx - 44},{hy + 2} C{cx - 42},{hy + 62} {cx + 42},{hy + 62} {cx + 44},{hy + 2} L{cx + 36},{hy + 8} '
                   f'C{cx + 30},{hy + 36} {cx - 30},{hy + 36} {cx - 36},{hy + 8} Z" fill="{beard}" {o2}/>')
        out.append(f'<path d="M{cx},{ey + 26} C{cx - 8},{ey + 22} {cx - 20},{ey + 23} {cx - 22},{ey + 31} C{cx - 12},{ey + 28} {cx + 12},{ey + 28} {cx + 22},{ey + 31} '
                   f'C{cx + 20},{ey + 23} {cx + 8},{ey + 22} {cx},{ey + 26} Z" fill="{beard}" {o2}/>')
        out.append(f'<path d="M{cx - 9},{ey + 35} Q{cx},{ey + 41} {cx + 9},{ey + 35}" fill="none" stroke="{OUT}" stroke-width="2.5" stroke-linecap="round"/>')
    else:
        lip = '#B3122E' if woman else OUT
        out.append(f'<path d="M{cx - 11},{ey + 30} Q{cx},{ey + 40} {cx + 11},{ey + 30}" fill="none" stroke="{lip}" stroke-width="3" stroke-linecap="round"/>')
    return out


def hand(x, y, skin, ang=0, mehndi=False):
    d = (f'<g transform="translate({x},{y}) rotate({ang})">'
         f'<ellipse cx="-9" cy="-2" rx="4.5" ry="8" transform="rotate(30 -9 -2)" fill="{skin}" {o2}/>'
         f'<path d="M-9,-8 C-11,0 -10,12 -8,17 C-5,23 5,23 8,17 C10,12 11,0 9,-8 Z" fill="{skin}" {o3}/>'
         + ''.join(f'<path d="M{xx},14 L{xx},20" stroke="{OUT}" stroke-width="1.3" stroke-linecap="round" opacity="0.6"/>' for xx in (-3.5, 0.5, 4.5)))
    if mehndi:
        d += '<circle cx="0" cy="6" r="3.4" fill="none" stroke="#8A3B12" stroke-width="1.4"/>'
    return d + '</g>'


def arm(x0, y0, x1, y1, cloth, cuff):
    return (f'<path d="M{x0},{y0} L{x1},{y1}" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="M{x0},{y0} L{x1},{y1}" stroke="{cloth}" stroke-width="23" stroke-linecap="round"/>'
            f'<path d="M{x0 + 4},{y0 + 20} L{x1 + 3},{y1 - 30}" stroke="{OUT}" stroke-width="1.6" opacity="0.3"/>'
            f'<path d="M{x1 - 11},{y1 - 2} L{x1 + 11},{y1 - 2}" stroke="{cuff}" stroke-width="7"/>')


def guest_man(w, h, ey, skin, kurta, trim, turban, beard, age, name):
    sk, line = SKINS[skin]
    cx = w / 2
    sh = ey + 80
    b = [f'<path d="M{cx - 18},{sh} L{cx + 18},{sh} L{cx + 16},{ey + 50} L{cx - 16},{ey + 50} Z" fill="{sk}" {o3}/>']
    # legs in churidar under the long kurta
    b.append(f'<path d="M{cx - 34},{h - 240} L{cx - 6},{h - 240} L{cx - 10},{h - 20} L{cx - 30},{h - 20} Z" fill="#F6EBD6" {o3}/>'
             f'<path d="M{cx + 6},{h - 240} L{cx + 34},{h - 240} L{cx + 30},{h - 20} L{cx + 10},{h - 20} Z" fill="#F6EBD6" {o3}/>')
    for y in range(h - 90, h - 24, 10):
        b.append(f'<path d="M{cx - 30},{y} q10,4 20,0 M{cx + 10},{y} q10,4 20,0" fill="none" stroke="#D9C7A4" stroke-width="2"/>')
    b.append(f'<path d="M{cx - 36},{h - 14} q-12,0 -12,-10 l28,-6 l6,16 Z M{cx + 36},{h - 14} q12,0 12,-10 l-28,-6 l-6,16 Z" fill="#7A1020" {o3}/>')
    # the kurta / sherwani down to the knees, flared, with folds
    body = (f'M{cx - 44},{sh + 4} C{cx - 20},{sh - 6} {cx + 20},{sh - 6} {cx + 44},{sh + 4} C{cx + 52},{sh + 120} {cx + 60},{h - 300} {cx + 72},{h - 200} '
            f'L{cx - 72},{h - 200} C{cx - 60},{h - 300} {cx - 52},{sh + 120} {cx - 44},{sh + 4} Z')
    b.append(f'<path d="{body}" fill="{kurta}" {o4}/>')
    for dx in (-40, -16, 16, 40):
        b.append(f'<path d="M{cx + dx * 0.6},{sh + 200} Q{cx + dx * 0.85},{h - 260} {cx + dx * 1.2},{h - 204}" fill="none" stroke="{OUT}" stroke-width="2" opacity="0.28"/>')
    b.append(f'<path d="M{cx},{sh} L{cx},{sh + 180}" stroke="{trim}" stroke-width="7"/>')
    b.append(''.join(f'<circle cx="{cx}" cy="{sh + 22 + i * 30}" r="3.6" fill="url(#gGold)" {o2}/>' for i in range(6)))
    b.append(f'<path d="M{cx - 72},{h - 212} L{cx + 72},{h - 212}" stroke="{trim}" stroke-width="8" opacity="0.9"/>')
    b.append(f'<path d="M{cx - 16},{sh - 4} L{cx - 14},{sh - 18} Q{cx},{sh - 12} {cx + 14},{sh - 18} L{cx + 16},{sh - 4} Z" fill="{trim}" {o3}/>')
    # arms down at the sides, hands folded in front (a polite welcome)
    b.append(arm(cx - 42, sh + 18, cx - 30, sh + 190, kurta, trim))
    b.append(arm(cx + 42, sh + 18, cx + 30, sh + 190, kurta, trim))
    b.append(hand(cx - 24, sh + 200, sk, -30))
    b.append(hand(cx + 24, sh + 200, sk, 30))
    b += face_parts(cx, ey, sk, line, False, beard, age)
    hy = ey + 6
    if turban:
        dome = (f'M{cx - 54},{hy - 22} C{cx - 62},{hy - 80} {cx - 30},{hy - 102} {cx},{hy - 102} C{cx + 30},{hy - 102} {cx + 62},{hy - 80} {cx + 54},{hy - 22} '
                f'C{cx + 30},{hy - 34} {cx - 30},{hy - 34} {cx - 54},{hy - 22} Z')
        b.append(f'<path d="{dome}" fill="{turban}" {o4}/>')
        for dy in (0, 14, 28):
            b.append(f'<path d="M{cx - 54},{hy - 30 - dy} C{cx - 24},{hy - 40 - dy} {cx},{hy - 52 - dy} {cx + 18},{hy - 78 - dy * 0.3}" fill="none" stroke="{OUT}" stroke-width="2" opacity="0.3"/>')
        b.append(f'<path d="M{cx + 40},{hy - 60} q20,10 26,40 q-14,-8 -22,-10 Z" fill="{turban}" {o3}/>')
    else:
        b.append(f'<path d="M{cx - 47},{hy - 8} C{cx - 52},{hy - 56} {cx - 20},{hy - 62} {cx},{hy - 60} C{cx + 26},{hy - 62} {cx + 52},{hy - 50} {cx + 47},{hy - 8} '
                 f'L{cx + 40},{hy - 24} C{cx + 30},{hy - 40} {cx - 10},{hy - 36} {cx - 40},{hy - 24} Z" fill="#2B1B17" {o3}/>')
        b.append(f'<path d="M{cx - 30},{hy - 52} q20,-14 50,-6" fill="none" stroke="#5A3A30" stroke-width="2.5"/>')
    svg(name, w, h, '\n'.join(b))


def guest_woman(w, h, ey, skin, dress, dupatta, trim, name, holds_thali=False):
    sk, line = SKINS[skin]
    cx = w / 2
    sh = ey + 80
    hy = ey + 6
    b = []
    # the dupatta behind the head and shoulders
    b.append(f'<path d="M{cx - 60},{hy - 20} C{cx - 66},{hy - 90} {cx + 66},{hy - 90} {cx + 60},{hy - 20} L{cx + 74},{sh + 260} L{cx - 74},{sh + 260} Z" fill="{dupatta}" {o4}/>')
    b.append(f'<path d="M{cx - 18},{sh} L{cx + 18},{sh} L{cx + 16},{ey + 50} L{cx - 16},{ey + 50} Z" fill="{sk}" {o3}/>')
    # lehenga: a wide skirt with pleats and a gold border
    skirt = f'M{cx - 46},{sh + 150} L{cx + 46},{sh + 150} C{cx + 70},{h - 200} {cx + 90},{h - 80} {cx + 96},{h - 16} L{cx - 96},{h - 16} C{cx - 90},{h - 80} {cx - 70},{h - 200} {cx - 46},{sh + 150} Z'
    b.append(f'<path d="{skirt}" fill="{dress}" {o4}/>')
    for dx in (-60, -36, -12, 12, 36, 60):
        b.append(f'<path d="M{cx + dx * 0.5},{sh + 160} Q{cx + dx * 0.8},{h - 150} {cx + dx * 1.4},{h - 20}" fill="none" stroke="{OUT}" stroke-width="2" opacity="0.25"/>')
    b.append(f'<path d="M{cx - 95},{h - 40} C{cx - 40},{h - 46} {cx + 40},{h - 46} {cx + 95},{h - 40} L{cx + 96},{h - 16} L{cx - 96},{h - 16} Z" fill="url(#gGold)" {o3}/>')
    b.append(''.join(f'<circle cx="{cx - 84 + i * 14}" cy="{h - 28}" r="2.4" fill="#B3122E"/>' for i in range(13)))
    # choli top
    top = f'M{cx - 44},{sh + 4} C{cx - 20},{sh - 6} {cx + 20},{sh - 6} {cx + 44},{sh + 4} L{cx + 48},{sh + 154} L{cx - 48},{sh + 154} Z'
    b.append(f'<path d="{top}" fill="{dress}" {o4}/>')
    b.append(f'<path d="M{cx - 20},{sh - 2} Q{cx},{sh + 26} {cx + 20},{sh - 2}" fill="none" stroke="{trim}" stroke-width="6"/>')
    b.append(f'<path d="M{cx - 48},{sh + 146} L{cx + 48},{sh + 146}" stroke="{trim}" stroke-width="8"/>')
    # the dupatta's front fall over one shoulder, with a gold hem
    b.append(f'<path d="M{cx + 40},{sh} C{cx + 10},{sh + 80} {cx - 30},{sh + 150} {cx - 56},{sh + 250} L{cx - 30},{sh + 262} C{cx - 4},{sh + 170} {cx + 30},{sh + 100} {cx + 56},{sh + 30} Z" fill="{dupatta}" {o3}/>')
    b.append(f'<path d="M{cx - 56},{sh + 250} L{cx - 30},{sh + 262}" stroke="url(#gGold)" stroke-width="6"/>')
    b.append(f'<path d="M{cx - 20},{sh + 60} Q{cx - 14},{sh + 110} {cx - 34},{sh + 180}" fill="none" stroke="{OUT}" stroke-width="1.8" opacity="0.3"/>')
    # necklace
    b.append(f'<path d="M{cx - 16},{sh - 2} Q{cx},{sh + 18} {cx + 16},{sh - 2}" fill="none" stroke="url(#gGold)" stroke-width="5"/>'
             f'<circle cx="{cx}" cy="{sh + 12}" r="4.5" fill="#0F7B5F" {o2}/>')
    # arms: bare forearms with bangles, hands folded at the waist or holding the welcome thali
    b.append(arm(cx - 44, sh + 18, cx - 40, sh + 110, dress, trim))
    b.append(arm(cx + 44, sh + 18, cx + 40, sh + 110, dress, trim))
    for s in (-1, 1):
        b.append(f'<path d="M{cx + s * 40},{sh + 112} L{cx + s * 18},{sh + 176}" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>'
                 f'<path d="M{cx + s * 40},{sh + 112} L{cx + s * 18},{sh + 176}" stroke="{sk}" stroke-width="16" stroke-linecap="round"/>')
        for k in range(3):
            b.append(f'<path d="M{cx + s * (31 - k * 3) - 7},{sh + 150 + k * 5} l14,3" stroke="{("#D4A017", "#B3122E", "#D4A017")[k]}" stroke-width="3.5" stroke-linecap="round"/>')
    if holds_thali:
        b.append(f'<ellipse cx="{cx}" cy="{sh + 174}" rx="62" ry="14" fill="url(#gGold)" {o3}/>')
        for k in range(5):
            b.append(f'<use xlink:href="#{"rose" if k % 2 else "mg"}" x="{cx - 36 + k * 18}" y="{sh + 164}"/>')
        b.append(f'<path d="M{cx - 6},{sh + 158} q6,-18 12,0 Z" fill="#FFC23A" {o2}/>')
    b.append(hand(cx - 16, sh + 180, sk, -60, True))
    b.append(hand(cx + 16, sh + 180, sk, 60, True))
    b += face_parts(cx, ey, sk, line, True)
    # hair parted under the dupatta, with a maang tikka
    b.append(f'<path d="M{cx - 46},{hy - 4} C{cx - 50},{hy - 56} {cx - 10},{hy - 60} {cx},{hy - 50} C{cx + 10},{hy - 60} {cx + 50},{hy - 56} {cx + 46},{hy - 4} '
             f'L{cx + 40},{hy - 20} C{cx + 34},{hy - 40} {cx + 10},{hy - 44} {cx},{hy - 40} C{cx - 10},{hy - 44} {cx - 34},{hy - 40} {cx - 40},{hy - 20} Z" fill="#2B1B17" {o3}/>')
    b.append(f'<path d="M{cx},{hy - 48} L{cx},{hy - 34}" stroke="url(#gGold)" stroke-width="2"/><circle cx="{cx}" cy="{hy - 32}" r="4" fill="url(#gGold)" {o2}/>')
    b.append(f'<path d="M{cx - 60},{hy - 20} C{cx - 66},{hy - 90} {cx + 66},{hy - 90} {cx + 60},{hy - 20}" fill="none" stroke="url(#gGold)" stroke-width="6"/>')
    svg(name, w, h, '\n'.join(b))


def closed_eyes(name, skin, woman):
    sk, _ = SKINS[skin]
    b = []
    for ex in (13, 47):
        b.append(f'<ellipse cx="{ex}" cy="11" rx="10" ry="9" fill="{sk}"/>')
        b.append(f'<path d="M{ex - 8},11 Q{ex},16 {ex + 8},11" fill="none" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>')
        if woman:
            b.append(f'<path d="M{ex - 6},13 l-3,3 M{ex + 6},13 l3,3" stroke="{OUT}" stroke-width="1.6" stroke-linecap="round"/>')
    svg(name, 60, 22, ''.join(b))


def guests():
    # centre-to-eyes offsets from the layout: eyes 300, 286, 246.5 (at scale 1.16) and 298 above each centre
    # (x offsets -5, +4, -2, -6); pictures 200 wide.
    guest_man(200, 740, 370 - 300, 'medium', '#FFF6E5', '#D4A017', '#E8577A', '#9A9A9A', 1, 'BaratChar1.png.svg')
    guest_woman(200, 720, 360 - 286, 'light', '#0F7B5F', '#F07391', '#D4A017', 'BaratChar2.png.svg', True)
    guest_man(200, 640, 320 - 246.5, 'light', '#7A1020', '#F3D37A', None, '#2B1B17', 0, 'BaratChar3.png.svg')
    guest_woman(200, 740, 370 - 298, 'deep', '#E8577A', '#F59A1B', '#D4A017', 'BaratChar4.png.svg')
    closed_eyes('BaratCharEye1.png.svg', 'medium', False)
    closed_eyes('BaratCharEye2.png.svg', 'light', True)
    closed_eyes('BaratCharEye3.png.svg', 'light', False)
    closed_eyes('BaratCharEye4.png.svg', 'deep', True)


# ------------------------------------------------------------------ the ribbon
def ribbon_band(x0, x1, clip_cut=None):
    """The red satin ribbon across the frame (1024 wide, centred), y 0..70; `clip_cut` cuts it at x."""
    b = []
    # pulled taut between the gate's posts, so it runs straight on into wide frames' bands
    path = 'M0,22 L1024,22 L1024,50 L0,50 Z'
    b.append(f'<path d="{path}" fill="url(#gRedBand)" stroke="#3B1F1A" stroke-width="3"/>')
    b.append('<path d="M0,27 L1024,27 M0,45 L1024,45" fill="none" stroke="#F3D37A" stroke-width="3"/>')
    b.append('<path d="M0,35 L1024,35" fill="none" stroke="#E8577A" stroke-width="2.5" opacity="0.6"/>')
    # satin sheen: soft diagonal creases where the ribbon twists a little
    for x in range(40, 1024, 120):
        b.append(f'<path d="M{x},24 l14,24" stroke="#7E0C20" stroke-width="3" opacity="0.35"/>'
                 f'<path d="M{x + 6},24 l14,24" stroke="#F07391" stroke-width="2" opacity="0.35"/>')
    # a bow with tails where it is tied at the middle of the right side
    b.append('<g transform="translate(720,36)">'
             '<path d="M0,0 C-30,-34 -60,-16 -52,4 C-44,22 -20,10 0,0 Z" fill="url(#gRed)" stroke="#3B1F1A" stroke-width="3"/>'
             '<path d="M0,0 C30,-34 60,-16 52,4 C44,22 20,10 0,0 Z" fill="url(#gRed)" stroke="#3B1F1A" stroke-width="3"/>'
             '<path d="M-4,4 L-22,26 L-12,26 L-8,20 L-2,28 Z M4,4 L22,26 L12,26 L8,20 L2,28 Z" fill="#B3122E" stroke="#3B1F1A" stroke-width="2"/>'
             '<circle r="8" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="2"/></g>')
    return ''.join(b)


def ribbons():
    # 1024 wide so that wide frames see it run to their edges; the cut point x 433 is at 433 + 128 = 561.
    cut = 561
    whole = ribbon_band(0, 1024)
    svg('BaratRibbon1.png.svg', 1024, 70, whole)
    jag = f'L{cut + 4},30 L{cut - 4},38 L{cut + 4},46 L{cut - 2},56 L{cut + 2},70'
    left_clip = f'<clipPath id="cl"><path d="M0,0 L{cut},0 {jag} L0,70 Z"/></clipPath>'
    right_clip = f'<clipPath id="cr"><path d="M1024,0 L{cut},0 {jag} L1024,70 Z"/></clipPath>'
    # the right half: the part right of the cut, hanging a little as it lost its hold
    svg('BaratRibbon2.png.svg', 1024, 70, f'<g clip-path="url(#cr)">{whole}</g>', defs=right_clip)
    svg('BaratRibbon3.png.svg', 1024, 70, f'<g clip-path="url(#cl)">{whole}</g>', defs=left_clip)


# ------------------------------------------------------------------ the tool column and the tools
def panel():
    w, h = 140, 760
    b = [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="30" fill="#7A1020" {o4}/>',
         f'<rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="22" fill="#9E1A30" stroke="url(#gGold)" stroke-width="5"/>']
    for y in range(50, h - 40, 32):
        b.append(f'<path d="M70,{y} l8,10 l-8,10 l-8,-10 Z" fill="#F3D37A" opacity="0.22"/>')
    for y in (118, 270, 380, 506, 652):
        b.append(f'<ellipse cx="70" cy="{y}" rx="52" ry="52" fill="#FBE8C8" opacity="0.18"/>')
    b.append(f'<circle cx="70" cy="16" r="10" fill="url(#gGold)" {o2}/><circle cx="70" cy="{h - 16}" r="10" fill="url(#gGold)" {o2}/>')
    svg('BaratPanel.png.svg', w, h, ''.join(b))


def popper(w=100, h=100):
    b = ['<g transform="rotate(-30 50 58)">',
         f'<path d="M38,30 L62,30 L56,92 L44,92 Z" fill="#1E9C8A" {o4}/>',
         f'<path d="M40,46 L60,46 M41,62 L59,62 M42,78 L58,78" stroke="#F3D37A" stroke-width="5"/>',
         f'<ellipse cx="50" cy="30" rx="14" ry="5" fill="#D4A017" {o3}/>',
         '</g>']
    for x, y, c, a in ((70, 12, '#E8577A', 20), (84, 26, '#FFC23A', -30), (60, 4, '#1E9C8A', 50), (90, 44, '#B3122E', 10),
                       (76, 6, '#F3D37A', 70)):
        b.append(f'<rect x="{x - 5}" y="{y - 2}" width="10" height="5" transform="rotate({a} {x} {y})" fill="{c}" {o2}/>')
    b.append(f'<path d="M72,30 q8,-8 12,2 M66,22 q2,-10 10,-8" fill="none" stroke="#F08A12" stroke-width="3"/>')
    return svg('BaratTool1.png.svg', w, h, ''.join(b))


def flower_ball(cx, cy, r):
    b = [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#F08A12" {o3}/>']
    for ring, n in ((r * 0.72, 10), (r * 0.38, 5)):
        for k in range(n):
            a = 2 * math.pi * k / n
            ref = '#rose' if k % 3 == 0 else '#mg'
            b.append(f'<use xlink:href="{ref}" x="{f(cx + ring * math.cos(a))}" y="{f(cy + ring * math.sin(a))}"/>')
    b.append(f'<use xlink:href="#mg" x="{cx}" y="{cy}"/>')
    return ''.join(b)


def swing_items():
    # 2: a marigold ball hanging from a short gold chain, with a tassel of strands below
    w, h = 120, 160
    b = [f'<path d="M60,2 L60,30" stroke="url(#gGold)" stroke-width="5"/><circle cx="60" cy="6" r="5" fill="url(#gGold)" {o2}/>',
         flower_ball(60, 70, 42)]
    for x in (44, 60, 76):
        b.append(strand(x, 116, 132, 14))
    svg('BaratTool21.png.svg', w, h, ''.join(b))
    # 5: a brass temple bell on a garland hook, with a rose on top
    b = [f'<path d="M60,2 L60,24" stroke="url(#gGold)" stroke-width="5"/>',
         f'<path d="M30,30 Q60,14 90,30" fill="none" stroke="#7A4A10" stroke-width="2"/>{garland(26, 30, 94, 30, 16, 12)}',
         f'<path d="M60,40 C34,42 30,80 26,112 L94,112 C90,80 86,42 60,40 Z" fill="url(#gGold)" {o4}/>',
         f'<path d="M20,112 L100,112 L100,122 L20,122 Z" fill="#D4A017" {o3}/>',
         f'<path d="M42,70 Q60,62 78,70 M38,92 Q60,84 82,92" fill="none" stroke="#9A6A06" stroke-width="3"/>',
         f'<circle cx="60" cy="134" r="9" fill="url(#gGold)" {o3}/>',
         f'<use xlink:href="#rose" x="60" y="42"/>',
         f'<path d="M50,58 q4,-6 10,-8" fill="none" stroke="#FFF6E5" stroke-width="3" opacity="0.7"/>']
    for x in (30, 90):
        b.append(strand(x, 128, 140, 12))
    svg('BaratTool51.png.svg', w, h, ''.join(b))
    # the panel icons: the same things smaller, on a round ground
    svg('BaratTool2.png.svg', 100, 100, f'<g transform="translate(10,4) scale(0.66)">{open(os.path.join(OUTDIR, "BaratTool21.png.svg")).read().split("</defs>")[1].split("</svg>")[0]}</g>')
    svg('BaratTool5.png.svg', 100, 100, f'<g transform="translate(10,0) scale(0.66)">{open(os.path.join(OUTDIR, "BaratTool51.png.svg")).read().split("</defs>")[1].split("</svg>")[0]}</g>')


def basket():
    b = [f'<path d="M14,44 L86,44 L76,92 L24,92 Z" fill="#C98B5E" {o4}/>']
    for y in (56, 68, 80):
        b.append(f'<path d="M18,{y} L82,{y}" stroke="#8E4A2A" stroke-width="3"/>')
    for x in range(26, 80, 12):
        b.append(f'<path d="M{x},44 L{x + 2},92" stroke="#8E4A2A" stroke-width="2"/>')
    b.append(f'<path d="M20,44 Q50,-8 80,44" fill="none" stroke="#8E4A2A" stroke-width="7"/><path d="M20,44 Q50,-8 80,44" fill="none" {o2}/>')
    for x, y, r in ((28, 38, 'mg'), (42, 32, 'rose'), (56, 34, 'mg'), (70, 38, 'rose'), (36, 44, 'mg'), (62, 44, 'mg'), (50, 42, 'rose')):
        b.append(f'<use xlink:href="#{r}" x="{x}" y="{y}"/>')
    for x, y, c in ((14, 18, '#E8577A'), (86, 14, '#F08A12'), (50, 6, '#B3122E')):
        b.append(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="3.5" transform="rotate(30 {x} {y})" fill="{c}" {o2}/>')
    svg('BaratTool3.png.svg', 100, 100, ''.join(b))


def scissors_svg(open_deg, w=90, h=200, scale=1.0, name=None, tx=0, ty=0):
    """Gold-handled scissors pointing up, the pivot at (45, 110); the jaws meet around y 40 (the ribbon's
    height when the picture's centre is on the cut point)."""
    def blade(sign):
        return (f'<g transform="rotate({sign * open_deg / 2} 45 110)">'
                f'<path d="M45,112 L{45 + sign * 15},104 C{45 + sign * 14},70 {45 + sign * 9},34 {45 + sign * 2},10 L45,8 Z" fill="url(#gSteel)" {o2}/>'
                f'<path d="M{45 + sign * 4},96 L{45 + sign * 2},24" stroke="#FFFFFF" stroke-width="2" opacity="0.7"/>'
                f'<path d="M{45 - sign * 6},110 L{45 - sign * 10},128 C{45 - sign * 38},134 {45 - sign * 42},176 {45 - sign * 22},186 '
                f'C{45 - sign * 4},192 {45 + sign * 2},160 {45 - sign * 2},128 Z" fill="url(#gGold)" {o3}/>'
                f'<ellipse cx="{45 - sign * 20}" cy="158" rx="8" ry="15" fill="#7A1020" {o2}/>'
                '</g>')
    body = blade(-1) + blade(1) + f'<circle cx="45" cy="110" r="6" fill="url(#gGold)" {o2}/>'
    return body


def scissors():
    for name, deg in (('BaratTool41.png.svg', 34), ('BaratTool42.png.svg', 16), ('BaratTool43.png.svg', 2)):
        svg(name, 90, 200, scissors_svg(deg))
    # the panel icon: the open scissors laid at a slant
    svg('BaratTool4.png.svg', 100, 100, f'<g transform="translate(50,50) rotate(40) scale(0.56) translate(-45,-100)">{scissors_svg(30)}</g>')


if __name__ == '__main__':
    os.makedirs(OUTDIR, exist_ok=True)
    background()
    gate()
    guests()
    ribbons()
    panel()
    popper()
    swing_items()
    basket()
    scissors()
    print('wrote the barat pictures to', os.path.abspath(OUTDIR))
