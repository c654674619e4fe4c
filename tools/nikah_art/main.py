"""Draws the nikah's art as SVG sources into assets/MarriageCertificate:

    python3 tools/nikah_art/main.py

- the groom's side (MCBbg.jpg): a hall with cusped arches, drapes and marigold strands; four of his
  family stand behind him (MCBboy2-5.png, with closed eyes MCBboyEb2-5.png), the qazi among them at the
  left; the groom himself is the skeletal figure "nikah" (python3 tools/skeleton_art/main.py nikah);
- the bride's side (MCGbg.jpg): her room in rose and gold, her family behind her (the vidai's group,
  VidaiCharacters.png, with its closed eyes laid where this scene puts the group, MCGgirlEB2-7.png), her
  chair (MCGchair.png) and the bride herself seated (MCGgirl1.png, closed eyes MCGgirlEB1.png) - the menu's
  bride drawn in her setup pose;
- on the table in front of both sides: the nikah nama (MCGcertificate.png) and a pen (MCGpen.png);
- the certificate scene: its backdrop (MCbg.jpg), the marriage certificate (MCcertificate.jpg) with the
  boxes where the names are signed, and the pen (MCpen.png) whose nib is where the game's stamps fall.

The guests are the barat's guest drawers (tools/barat_art) at a larger size; the bride is drawn by
tools/skeleton_art/girl.py. Positions follow the scene's layout tables (scenes/ceremonies/
MarriageCertificate.cpp): each figure's eyes are where its closed-eyes picture lies."""
import io
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..')
OUTDIR = os.path.join(ROOT, 'assets', 'MarriageCertificate')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'barat_art'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'vidai_art'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'skeleton_art'))

import draw as barat  # noqa: E402
import family  # noqa: E402
from street import cuspedArch, marigoldStrand  # noqa: E402
import common as skel  # noqa: E402
import girl  # noqa: E402

OUT = '#3B1F1A'
o4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
o3 = f'stroke="{OUT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
o2 = f'stroke="{OUT}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'
GOLDS = ('<linearGradient id="gGold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0B8"/>'
         '<stop offset="0.35" stop-color="#F3D37A"/><stop offset="0.7" stop-color="#D4A017"/>'
         '<stop offset="1" stop-color="#A87A0E"/></linearGradient>')


def f(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def write(name, w, h, body, defs='', viewbox=None, title=''):
    vb = viewbox or f'0 0 {w} {h}'
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" '
            f'height="{h}" viewBox="{vb}">\n<title>{title}</title>\n<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUTDIR, name), 'w') as fh:
        fh.write(text)


# ---------------------------------------------------------------- the groom's family

def captured(fn, *args):
    """What a barat drawer would write: its body and defs, not the file."""
    got = {}

    def keep(name, w, h, body, viewbox=None, defs=''):
        got.update(w=w, h=h, body=body, defs=barat.GRAD + barat.MARIGOLD + defs)
    real = barat.svg
    barat.svg = keep
    try:
        fn(*args)
    finally:
        barat.svg = real
    return got


# Figure centre, its closed eyes' centre (the scene's table) and who stands there.
K = 1.6            # the guests drawn 1.6 times the barat's size: they stand close behind the groom
EY0 = 104          # eyes' line in the guest drawer's frame
GUESTS = [
    # name, figure at, eyes at, drawer, arguments after (w, h, ey)
    ('MCBboy2', (723, 432), (727, 873), 'woman', ('light', '#7A1020', '#E8577A', '#D4A017')),     # his sister
    ('MCBboy3', (556, 398), (548, 865), 'woman', ('medium', '#0F7B5F', '#F3D37A', '#D4A017')),    # his mother
    ('MCBboy5', (85, 381), (74, 842), 'man', ('deep', '#FFFFFF', '#D4A017', '#FFFFFF', '#E9E4DE', 1)),  # the qazi
    ('MCBboy4', (211, 409), (209, 857), 'man', ('medium', '#FBE8C8', '#9A6A06', '#B3122E', '#3A2A24', 1)),  # his father
]


def guests():
    for name, at, eyes, kind, args in GUESTS:
        dx, dy = eyes[0] - at[0], eyes[1] - at[1]
        h0 = round(2 * (dy / K + EY0))
        w0 = 200
        if kind == 'man':
            g = captured(barat.guest_man, w0, h0, EY0, *args, 'x')
        else:
            g = captured(barat.guest_woman, w0, h0, EY0, *args, 'x')
        W, H = round(w0 * K + 2 * abs(dx)), round(h0 * K)
        # the eyes (the drawer's centre line) land dx from the picture's centre
        tx = W / 2 + dx - w0 * K / 2
        write(f'{name}.png.svg', W, H, f'<g transform="translate({f(tx)},0) scale({K})">{g["body"]}</g>',
              g['defs'], title=name)
        e = captured(barat.closed_eyes, 'x', args[0], kind == 'woman')
        write(f'{name.replace("boy", "boyEb")}.png.svg', round(60 * K), round(22 * K),
              f'<g transform="scale({K})">{e["body"]}</g>', e['defs'], title=f'{name}: eyes closed')


# ---------------------------------------------------------------- the bride's side

# The vidai group stands here in this scene; its closed eyes are laid at (399, 890).
GROUP_AT = (407, 585)
EYES_AT = (399, 890)


def familyEyes():
    shift = (GROUP_AT[0] - family.GROUP['cx'], GROUP_AT[1] - family.GROUP['cy'])
    box = dict(cx=EYES_AT[0], cy=EYES_AT[1], w=family.EYES['w'], h=family.EYES['h'])
    for i in range(6):
        m = family.MEMBERS[i]
        hx, hy = family.headCentre(i)
        X, Y = family.toPicture(box, hx + shift[0], hy + shift[1])
        write(f'MCGgirlEB{i + 2}.png.svg', box['w'], box['h'],
              f'<g transform="translate({f(X)},{f(Y)})">{family.closedEyes(m)}</g>', title=f'{m["name"]}: eyes closed')


BRIDE_AT, BRIDE_EYES_AT = (403, 542), (379, 737)
KB = 1.3
S_EYES = ((girl.EYES[0] + girl.EYES[1]) / 2, girl.EY)   # between her eyes, in her drawer's frame
BRIDE_HALF = (190, 240)                                  # half the picture in her frame's units


def bride():
    fig = girl.build()
    parts = '\n'.join(s['attachments'][s['default']] for s in fig.slots if s['default'])
    # her frame's point under the picture's centre: the eyes lie (dx, dy) from the centre on screen
    dx, dy = BRIDE_EYES_AT[0] - BRIDE_AT[0], BRIDE_EYES_AT[1] - BRIDE_AT[1]
    cx, cy = S_EYES[0] - dx / KB, S_EYES[1] + dy / KB
    hw, hh = BRIDE_HALF
    W, H = round(2 * hw * KB), round(2 * hh * KB)
    write('MCGgirl1.png.svg', W, H, parts, fig.defs, f'{f(cx - hw)} {f(cy - hh)} {2 * hw} {2 * hh}',
          'the bride, seated')
    # closed eyes: skin over the open eyes and the lids with their lashes
    ew, eh = 30, 15
    lids = ''.join(f'<ellipse cx="{ex + 1.5}" cy="{girl.EY}" rx="8" ry="9" fill="#F6D3B0"/>' for ex in girl.EYES)
    write('MCGgirlEB1.png.svg', round(2 * ew * KB), round(2 * eh * KB), lids + girl.eyes_closed(), fig.defs,
          f'{f(S_EYES[0] - ew)} {f(S_EYES[1] - eh)} {2 * ew} {2 * eh}', 'the bride: eyes closed')


def chair():
    """Her seat: a carved maroon and gold chair with a tall cusped back and round arms."""
    W, H = 440, 440
    back = cuspedArch(60, 10, 320, 330, 0.4)
    b = [f'<path d="{back}" fill="url(#gGold)" {o4}/>',
         f'<path d="{cuspedArch(82, 36, 276, 300, 0.4)}" fill="url(#velvet)" {o3}/>',
         f'<path d="{cuspedArch(82, 36, 276, 300, 0.4)}" fill="url(#tuft)"/>',
         # the seat cushion and its fold
         '<path d="M40,300 Q220,270 400,300 L410,360 Q220,380 30,360 Z" fill="url(#velvet)" ' + o4 + '/>',
         '<path d="M60,330 Q220,312 380,330" fill="none" stroke="#F3D37A" stroke-width="2.5" opacity="0.7"/>',
         # arms with round gold finials
         '<path d="M14,250 Q10,300 30,380 L70,380 Q56,300 62,250 Z" fill="url(#gGold)" ' + o4 + '/>',
         '<path d="M426,250 Q430,300 410,380 L370,380 Q384,300 378,250 Z" fill="url(#gGold)" ' + o4 + '/>',
         '<circle cx="38" cy="244" r="24" fill="url(#gGold)" ' + o4 + '/>',
         '<circle cx="402" cy="244" r="24" fill="url(#gGold)" ' + o4 + '/>',
         '<path d="M40,380 L400,380 L392,424 L48,424 Z" fill="#7A1020" ' + o4 + '/>',
         ''.join(f'<circle cx="{x}" cy="402" r="4" fill="#F3D37A"/>' for x in range(70, 380, 24)),
         '<circle cx="220" cy="40" r="12" fill="#B3122E" ' + o3 + '/>']
    defs = GOLDS + ('<linearGradient id="velvet" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#C0334F"/>'
                    '<stop offset="1" stop-color="#6E0C1E"/></linearGradient>'
                    '<pattern id="tuft" width="44" height="44" patternUnits="userSpaceOnUse">'
                    '<path d="M22,4 L40,22 L22,40 L4,22 Z" fill="none" stroke="#F3D37A" stroke-width="2" opacity="0.35"/>'
                    '<circle cx="22" cy="22" r="3" fill="#F3D37A" opacity="0.6"/></pattern>')
    write('MCGchair.png.svg', W, H, '\n'.join(b), defs, title='the bride\'s chair')


# ---------------------------------------------------------------- the halls

X0, Y0, BW, BH = -128, -320, 1024, 1664


def hall(name, wall, wall_dark, motif, drape, title):
    """A hall across the whole tall and wide canvas: damask wall, a row of cusped arches with drapes,
    strands of marigolds under the cornice, a carpeted floor. In the SVG y runs down."""
    defs = GOLDS + (f'<pattern id="damask" width="64" height="64" patternUnits="userSpaceOnUse">'
                    f'<path d="M32,8 C44,20 44,28 32,40 C20,28 20,20 32,8 Z M0,40 C12,52 12,60 0,72 M64,40 C52,52 52,60 64,72" '
                    f'fill="none" stroke="{motif}" stroke-width="2.5" opacity="0.6"/><circle cx="32" cy="52" r="3" fill="{motif}" opacity="0.5"/></pattern>'
                    f'<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{wall_dark}"/>'
                    f'<stop offset="0.5" stop-color="{wall}"/><stop offset="1" stop-color="{wall_dark}"/></linearGradient>'
                    f'<linearGradient id="drape" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{drape[1]}"/>'
                    f'<stop offset="0.5" stop-color="{drape[0]}"/><stop offset="1" stop-color="{drape[1]}"/></linearGradient>'
                    '<pattern id="carpet" width="96" height="48" patternUnits="userSpaceOnUse">'
                    '<rect width="96" height="48" fill="#7A1020"/><path d="M48,6 L86,24 L48,42 L10,24 Z" fill="none" stroke="#D4A017" stroke-width="3" opacity="0.55"/>'
                    '<circle cx="48" cy="24" r="5" fill="#F3D37A" opacity="0.6"/></pattern>')
    b = [f'<rect x="{X0}" y="{Y0}" width="{BW}" height="{BH}" fill="url(#wall)"/>',
         f'<rect x="{X0}" y="{Y0}" width="{BW}" height="{BH}" fill="url(#damask)"/>',
         # the cornice
         f'<rect x="{X0}" y="-150" width="{BW}" height="46" fill="url(#gGold)" {o4}/>',
         f'<rect x="{X0}" y="-104" width="{BW}" height="16" fill="{wall_dark}" {o3}/>']
    # arches, 256 apart, continuing sideways beyond the screen (no mirrored copy: a row of equals)
    for k in range(-1, 4):
        x = 16 + k * 256
        b.append(f'<path d="{cuspedArch(x - 14, 26, 252, 700, 0.3)}" fill="url(#gGold)" {o4}/>')
        b.append(f'<path d="{cuspedArch(x, 44, 224, 682, 0.3)}" fill="{wall_dark}" {o3}/>')
        b.append(f'<path d="{cuspedArch(x + 20, 70, 184, 656, 0.3)}" fill="url(#damask)" opacity="0.8"/>')
        # drapes tied back at both sides of the arch, with folds
        for side in (0, 1):
            sx = x + (0 if side == 0 else 224)
            d = 1 if side == 0 else -1
            b.append(f'<path d="M{sx},90 C{sx + d * 70},160 {sx + d * 40},360 {sx + d * 22},460 C{sx + d * 40},560 {sx + d * 30},660 {sx},726 Z" '
                     f'fill="url(#drape)" {o3}/>')
            for j in (1, 2):
                b.append(f'<path d="M{sx + d * 12 * j},120 C{sx + d * 30 * j},260 {sx + d * 14 * j},400 {sx + d * 10 * j},460" '
                         f'fill="none" stroke="{OUT}" stroke-width="2" opacity="0.25"/>')
            b.append(f'<ellipse cx="{sx + d * 22}" cy="462" rx="16" ry="9" fill="url(#gGold)" {o2}/>')
        b.append(marigoldStrand(x, -84, x + 256, -84, 70, 10, 12))
        b.append(f'<path d="M{x + 112},-84 L{x + 112},40" stroke="#2E7D32" stroke-width="2"/>')
        for j in range(5):
            b.append(f'<use xlink:href="#mg" x="{x + 112}" y="{-70 + j * 24}"/>')
    # the dado and the floor with its carpet
    b.append(f'<rect x="{X0}" y="726" width="{BW}" height="40" fill="url(#gGold)" {o4}/>')
    b.append(f'<rect x="{X0}" y="766" width="{BW}" height="{1344 - 766}" fill="#8E4A2A"/>')
    for y in range(800, 1344, 60):
        b.append(f'<path d="M{X0},{y} L{X0 + BW},{y}" stroke="#5A2A18" stroke-width="3" opacity="0.6"/>')
    b.append(f'<path d="M-60,1344 L40,800 L728,800 L828,1344 Z" fill="url(#carpet)" {o4}/>')
    b.append('<path d="M-30,1344 L58,830 L710,830 L798,1344" fill="none" stroke="#F3D37A" stroke-width="6" opacity="0.8"/>')
    write(name, BW, BH, '\n'.join(b), defs + barat.MARIGOLD, f'{X0} {Y0} {BW} {BH}', title)


# ---------------------------------------------------------------- the certificate scene

def velvetTable():
    """Behind the certificate: a maroon velvet cloth with gold jaali and rose petals strewn across."""
    defs = GOLDS + ('<radialGradient id="cloth" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="#9E1B34"/>'
                    '<stop offset="1" stop-color="#4F0914"/></radialGradient>'
                    '<pattern id="jaali" width="48" height="48" patternUnits="userSpaceOnUse">'
                    '<path d="M24,2 L46,24 L24,46 L2,24 Z" fill="none" stroke="#F3D37A" stroke-width="2" opacity="0.22"/>'
                    '<circle cx="24" cy="24" r="3" fill="#F3D37A" opacity="0.3"/></pattern>'
                    '<g id="petal"><path d="M0,-10 C8,-8 10,4 0,10 C-10,4 -8,-8 0,-10 Z" fill="#E8577A" stroke="#7A1020" stroke-width="1.5"/>'
                    '<path d="M0,-6 L0,6" stroke="#B3122E" stroke-width="1.2"/></g>')
    b = [f'<rect x="{X0}" y="{Y0}" width="{BW}" height="{BH}" fill="url(#cloth)"/>',
         f'<rect x="{X0}" y="{Y0}" width="{BW}" height="{BH}" fill="url(#jaali)"/>']
    # petals and marigold heads scattered, never mirrored: positions from a fixed pseudo-random walk
    seed = 7
    for i in range(70):
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = X0 + 10 + seed % (BW - 20)
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = Y0 + 10 + seed % (BH - 20)
        if 0 < x < 760 and 0 < y < 1010:
            continue  # under the certificate
        a = seed % 360
        if i % 5 == 0:
            b.append(f'<use xlink:href="#mg" transform="translate({x},{y}) scale(1.4)"/>')
        else:
            b.append(f'<use xlink:href="#petal" transform="translate({x},{y}) rotate({a})"/>')
    write('MCbg.jpg.svg', BW, BH, '\n'.join(b), defs + barat.MARIGOLD, f'{X0} {Y0} {BW} {BH}',
          'velvet under the marriage certificate')


# The certificate is 720 x 960, centred at (380, 500): its SVG point (x, y) is the layer's
# (x + 20, 980 - y). The signature boxes are where the name labels stand (135 x 66, bottom centre
# (167, 165) and (544, 165)).
CERT_W, CERT_H = 720, 960


def layer_to_cert(x, y):
    return x - 20, 980 - y


def certificate():
    defs = GOLDS + ('<linearGradient id="paper" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="#FFFBF0"/>'
                    '<stop offset="1" stop-color="#F6E7C6"/></linearGradient>'
                    '<pattern id="guilloche" width="30" height="30" patternUnits="userSpaceOnUse">'
                    '<circle cx="15" cy="15" r="11" fill="none" stroke="#0F7B5F" stroke-width="1.2" opacity="0.5"/>'
                    '<circle cx="0" cy="0" r="11" fill="none" stroke="#0F7B5F" stroke-width="1.2" opacity="0.5"/>'
                    '<circle cx="30" cy="30" r="11" fill="none" stroke="#0F7B5F" stroke-width="1.2" opacity="0.5"/></pattern>')
    T = 'font-family="Krungthep" font-weight="bold"'
    b = [f'<rect width="{CERT_W}" height="{CERT_H}" fill="url(#paper)"/>',
         # the border: a band of guilloche between gold rules, corner rosettes
         f'<rect x="14" y="14" width="{CERT_W - 28}" height="{CERT_H - 28}" fill="url(#guilloche)"/>',
         f'<rect x="44" y="44" width="{CERT_W - 88}" height="{CERT_H - 88}" fill="url(#paper)"/>',
         f'<rect x="14" y="14" width="{CERT_W - 28}" height="{CERT_H - 28}" fill="none" stroke="#D4A017" stroke-width="5"/>',
         f'<rect x="44" y="44" width="{CERT_W - 88}" height="{CERT_H - 88}" fill="none" stroke="#D4A017" stroke-width="4"/>',
         f'<rect x="52" y="52" width="{CERT_W - 104}" height="{CERT_H - 104}" fill="none" stroke="#0F7B5F" stroke-width="1.5"/>']
    for cx, cy in ((29, 29), (CERT_W - 29, 29), (29, CERT_H - 29), (CERT_W - 29, CERT_H - 29)):
        b.append(f'<circle cx="{cx}" cy="{cy}" r="20" fill="url(#gGold)" {o2}/><circle cx="{cx}" cy="{cy}" r="7" fill="#0F7B5F"/>')
    # the crest: a crescent and star in a cusped medallion
    b.append(f'<path d="{cuspedArch(315, 70, 90, 96, 0.45)}" fill="#0F7B5F" {o3}/>')
    b.append('<path d="M372,108 A22,22 0 1 0 372,146 A17,17 0 1 1 372,108 Z" fill="#F3D37A"/>')
    b.append('<path d="M382,116 l4,9 l9,1 l-7,6 l2,9 l-8,-5 l-8,5 l2,-9 l-7,-6 l9,-1 Z" fill="#F3D37A"/>')
    b.append(f'<text x="360" y="222" text-anchor="middle" {T} font-size="52" fill="#7A1020">Nikah Nama</text>')
    b.append(f'<text x="360" y="262" text-anchor="middle" {T} font-size="26" fill="#0F7B5F">Marriage Certificate</text>')
    b.append('<path d="M200,284 Q360,300 520,284" fill="none" stroke="#D4A017" stroke-width="3"/>')
    lines = ['This is to certify that the Nikah of the',
             'couple named below was solemnised with',
             'the free consent of both, in the presence',
             'of two witnesses, and the mahr agreed.']
    for i, s in enumerate(lines):
        b.append(f'<text x="360" y="{346 + i * 40}" text-anchor="middle" {T} font-size="24" fill="#3B1F1A">{s}</text>')
    # the date line (the scene prints the date on it, left-aligned from layer x 322)
    _, dy = layer_to_cert(0, 440)
    b.append(f'<text x="84" y="{dy + 9}" {T} font-size="26" fill="#7A1020">Date of Nikah:</text>')
    b.append(f'<path d="M300,{dy + 18} L630,{dy + 18}" stroke="#3B1F1A" stroke-width="2" stroke-dasharray="3 6"/>')
    # witnesses, already signed in a flowing hand
    _, y = layer_to_cert(0, 340)
    for x in (100, 400):
        b.append(f'<path d="M{x},{y} L{x + 220},{y}" stroke="#3B1F1A" stroke-width="2"/>')
        b.append(f'<path d="M{x + 20},{y - 8} c10,-30 20,10 30,-14 s14,14 24,-6 s10,-10 22,4 s20,-18 40,-4" fill="none" '
                 f'stroke="#1B2350" stroke-width="2.5" stroke-linecap="round"/>')
        b.append(f'<text x="{x + 110}" y="{y + 26}" text-anchor="middle" {T} font-size="18" fill="#5A2A18">Witness</text>')
    # the two signature boxes: a ruled frame around each name box, the line the name stands on, the caption
    for lx, who in ((167, "Groom's signature"), (544, "Bride's signature")):
        x0, ytop = layer_to_cert(lx - 84, 262)
        b.append(f'<rect x="{x0}" y="{ytop}" width="168" height="118" rx="10" fill="#FFFDF6" stroke="#D4A017" stroke-width="3"/>')
        _, yl = layer_to_cert(0, 181)
        b.append(f'<path d="M{x0 + 12},{yl} L{x0 + 156},{yl}" stroke="#3B1F1A" stroke-width="2.5"/>')
        _, yc = layer_to_cert(0, 122)
        b.append(f'<text x="{x0 + 84}" y="{yc}" text-anchor="middle" {T} font-size="19" fill="#7A1020">{who}</text>')
    # the seal between them
    sx, sy = layer_to_cert(355, 190)
    b.append(f'<circle cx="{sx}" cy="{sy}" r="44" fill="#B3122E" {o3}/>')
    b.append(f'<circle cx="{sx}" cy="{sy}" r="34" fill="none" stroke="#F3D37A" stroke-width="2.5" stroke-dasharray="4 4"/>')
    b.append(f'<path d="M{sx + 6},{sy - 16} A16,16 0 1 0 {sx + 6},{sy + 16} A12,12 0 1 1 {sx + 6},{sy - 16} Z" fill="#F3D37A"/>')
    write('MCcertificate.jpg.svg', CERT_W, CERT_H, '\n'.join(b), defs, title='the marriage certificate')


def pen(name, w, h, nib, barrel='#0F7B5F', cap=None):
    """A fountain pen from its cap end `cap` (SVG point; the top-right corner unless given) down to its nib
    at `nib` on the lower left."""
    tx, ty = nib
    ex, ey = cap or (w - 8, 8)
    ang = math.degrees(math.atan2(ey - ty, ex - tx))
    L = math.hypot(ex - tx, ey - ty)
    body = (f'<g transform="translate({f(tx)},{f(ty)}) rotate({f(ang)})">'
            # shadow, nib, grip, barrel, cap band, clip
            f'<path d="M4,5 L{f(L)},5" stroke="{OUT}" stroke-width="16" opacity="0.25" stroke-linecap="round"/>'
            f'<path d="M0,0 L18,-6 L26,-6 L26,6 L18,6 Z" fill="url(#gGold)" {o2}/>'
            f'<path d="M2,0 L18,0" stroke="{OUT}" stroke-width="1.2"/>'
            f'<rect x="26" y="-8" width="{f(L * 0.22)}" height="16" rx="4" fill="#2B1B17" {o2}/>'
            f'<rect x="{f(26 + L * 0.22)}" y="-10" width="{f(L * 0.72 - 26)}" height="20" rx="9" fill="url(#barrel)" {o3}/>'
            f'<rect x="{f(26 + L * 0.34)}" y="-10" width="7" height="20" fill="url(#gGold)" {o2}/>'
            f'<path d="M{f(L * 0.62)},-12 L{f(L * 0.92)},-12" stroke="url(#gGold)" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M{f(30 + L * 0.22)},-4 L{f(L * 0.9)},-4" stroke="#FFFFFF" stroke-width="2.5" opacity="0.45" stroke-linecap="round"/>'
            '</g>')
    defs = GOLDS + (f'<linearGradient id="barrel" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3CC29A"/>'
                    f'<stop offset="0.5" stop-color="{barrel}"/><stop offset="1" stop-color="#064A39"/></linearGradient>')
    write(name, w, h, body, defs, title='a pen')


def tableCertificate():
    """The nikah nama lying on the table, seen from the front, slightly turned."""
    W, H = 220, 110
    T = 'font-family="Krungthep" font-weight="bold"'
    b = [f'<path d="M14,96 L30,10 L210,16 L200,102 Z" fill="{OUT}" opacity="0.3" transform="translate(2,5)"/>',
         f'<path d="M14,96 L30,10 L210,16 L200,102 Z" fill="#FFF6E5" {o3}/>',
         '<path d="M24,88 L36,20 L200,25 L192,93 Z" fill="none" stroke="#D4A017" stroke-width="3"/>',
         f'<text x="116" y="44" text-anchor="middle" {T} font-size="16" fill="#7A1020" transform="rotate(2 116 44)">Nikah Nama</text>']
    for i in range(3):
        y = 58 + i * 10
        b.append(f'<path d="M{44 - i},{y} L{184 - i},{y + 2}" stroke="#8A7670" stroke-width="2" opacity="0.7"/>')
    b.append(f'<circle cx="170" cy="82" r="9" fill="#B3122E" {o2}/>')
    write('MCGcertificate.png.svg', W, H, '\n'.join(b), GOLDS, title='the nikah nama on the table')


def main():
    os.makedirs(OUTDIR, exist_ok=True)
    guests()
    familyEyes()
    bride()
    chair()
    hall('MCBbg.jpg.svg', '#FBE8C8', '#E9C89A', '#D4A017', ('#0F7B5F', '#064A39'), 'the groom\'s side of the hall')
    hall('MCGbg.jpg.svg', '#F6C1CC', '#E79AAE', '#FFF6E5', ('#B3122E', '#7A1020'), 'the bride\'s room')
    velvetTable()
    certificate()
    # The game's pen: 90 x 150, held 15 above its centre; its nib 28 left of and 53 below the finger's
    # point, that is 17 from the left and 128 from the top of the picture.
    pen('MCpen.png.svg', 90, 150, (45 - 28, 75 + 53))
    # The table's pen lies across the lower half of the nikah nama, below its title.
    pen('MCGpen.png.svg', 130, 100, (12, 90), '#7A1020', (124, 66))
    tableCertificate()


if __name__ == '__main__':
    main()
