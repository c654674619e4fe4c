"""The dinner's pictures (assets/CookingView/EVbg.jpg, EVChair, EVtable, the dishes NEVpanel*,
NEVuse*, and the groom EVboy with his closed eyes EVboyEB and his open mouth EVboyMouth).

The groom is the menu groom of tools/skeleton_art (boy.py) drawn flat in his setup pose at 1.35 times his
size, so that his face matches the seated bride's skeleton (SagunGirl, shown at the same 1.35): his mouth
lies on the scene's mouth point (238, 685), his eyes 49 above it.

The dishes come in pairs (one each): biryani, seekh kebabs on a brass stand, chicken korma and kheer. What
stays on the table (a gold mat, a stand) is drawn apart from the plate that is carried to a mouth; a
bowl's food is its own picture the size of the bowl, so that the scene can eat it down as a bar."""
import math
import os
import sys

from cookbase import OUT, SW, SW_IN, SW_FINE, ln, f, pic, local, write, shadow_ellipse, marigold, ASSETS
from kitchen import chicken_piece, leaf, rnd, blob

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'skeleton_art'))
import boy  # noqa: E402
from common import svg_doc  # noqa: E402  (the skeleton drawers' page writer: their gradients come with the figure)

SCALE = 1.35
MOUTH_S = (-4, -349)          # the groom's mouth in his drawing (S units, y down)
MOUTH_AT = (238, 685)         # where the scene wants it (design units)


def s_box(cx, cy, w, h):
    """The S-space box that a picture w x h centred at design (cx, cy) shows at SCALE."""
    sx = MOUTH_S[0] + (cx - MOUTH_AT[0]) / SCALE
    sy = MOUTH_S[1] - (cy - MOUTH_AT[1]) / SCALE
    return sx - w / 2 / SCALE, sy - h / 2 / SCALE, w / SCALE, h / SCALE


def groom():
    fig = boy.build()
    body = '\n'.join(s['attachments'][s['default']] for s in fig.slots if s['default'])
    def page(name, cx, cy, w, h, content, title):
        x, y, bw, bh = s_box(cx, cy, w, h)
        doc = svg_doc(w, h, f'<title>{title}</title>\n' + content, fig.defs, f'{f(x)} {f(y)} {f(bw)} {f(bh)}')
        open(os.path.join(ASSETS, name), 'w').write(doc)
    page('EVboy.png.svg', 239, 563, 230, 706, body, 'the groom at dinner, in his ivory sherwani and safa')
    lids = ''.join(f'<ellipse cx="{ex - 1.5}" cy="{boy.EY}" rx="8" ry="8.5" fill="#D9A074"/>' for ex in boy.EYES) + boy.eyes_closed()
    page('EVboyEB.png.svg', 240, 745, 90, 70, lids, "the groom's closed eyes")
    mx, my = MOUTH_S
    mouth = (f'<ellipse cx="{mx}" cy="{my - 1}" rx="10" ry="7.5" fill="#D9A074"/>'
             f'<ellipse cx="{mx}" cy="{my}" rx="7.5" ry="6" fill="#5E0A18" stroke="{OUT}" stroke-width="1.8"/>'
             f'<path d="M{mx - 6},{my - 3.2} Q{mx},{my - 5.2} {mx + 6},{my - 3.2} L{mx + 5},{my - 1.6} Q{mx},{my - 2.8} {mx - 5},{my - 1.6} Z" fill="#FFFFFF"/>'
             f'<ellipse cx="{mx}" cy="{my + 3}" rx="4.2" ry="2.4" fill="#E8577A"/>')
    page('EVboyMouth.png.svg', 238, 685, 34, 28, mouth, "the groom's mouth, open to eat")


# ---------------------------------------------------------------- the room

def background():
    defs = ('<linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="-320" x2="0" y2="700">'
            '<stop offset="0" stop-color="#F6D7C0"/><stop offset="1" stop-color="#EBBF9E"/></linearGradient>'
            '<g id="dm" fill="none" stroke="#D69A7A" stroke-width="3" opacity="0.55"><path d="M0 0 C14 12 14 30 0 42 C-14 30 -14 12 0 0 Z"/>'
            '<path d="M0 10 C6 16 6 26 0 32 C-6 26 -6 16 0 10 Z"/><circle cx="0" cy="52" r="4"/></g>'
            '<pattern id="damask" x="-128" y="-320" width="110" height="200" patternUnits="userSpaceOnUse">'
            '<use xlink:href="#dm" x="0" y="20"/><use xlink:href="#dm" x="110" y="20"/><use xlink:href="#dm" x="55" y="120"/></pattern>'
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1B2350"/><stop offset="1" stop-color="#3A4C8A"/></linearGradient>'
            '<pattern id="jaali" x="0" y="0" width="36" height="36" patternUnits="userSpaceOnUse">'
            '<path d="M18 0 L36 18 L18 36 L0 18 Z" fill="none" stroke="#F3D37A" stroke-width="3"/><circle cx="18" cy="18" r="3" fill="#F3D37A"/></pattern>'
            '<pattern id="carpet" x="-128" y="700" width="120" height="60" patternUnits="userSpaceOnUse">'
            '<rect width="120" height="60" fill="#7A1020"/><path d="M0 30 L30 0 L60 30 L90 0 L120 30 L90 60 L60 30 L30 60 Z" fill="none" stroke="#D4A017" stroke-width="3" opacity="0.6"/>'
            '<circle cx="60" cy="30" r="5" fill="#F3D37A" opacity="0.7"/></pattern>'
            '<linearGradient id="curtain" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8E1528"/><stop offset="0.5" stop-color="#B3122E"/><stop offset="1" stop-color="#7A1020"/></linearGradient>')
    arch = 'M254 520 L254 170 Q254 90 384 40 Q514 90 514 170 L514 520 Z'
    stars = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFF6E5" opacity="0.9"/>' for x, y, r in
                    ((300, 140, 2.5), (350, 110, 2), (420, 150, 2.5), (470, 210, 2), (330, 240, 1.8), (440, 280, 2.2), (290, 330, 1.6)))
    moon = '<path d="M455 120 A34 34 0 1 0 470 180 A26 26 0 1 1 455 120 Z" fill="#FFF0B8"/>'
    garland = ''.join(marigold(x, 14 + 16 * math.sin((x + 128) / 70) ** 2, 10) for x in range(-126, 900, 20))
    sconce = lambda x: (f'<g><path d="M{x - 14} 300 L{x + 14} 300 L{x + 8} 330 L{x - 8} 330 Z" fill="url(#gGold)" {ln(SW_IN)}/>'
                        f'<ellipse cx="{x}" cy="280" rx="18" ry="26" fill="#FFE08A" opacity="0.55"/>'
                        f'<path d="M{x} 266 Q{x + 8} 282 {x} 294 Q{x - 8} 282 {x} 266 Z" fill="#FFC23A" stroke="{OUT}" stroke-width="2"/></g>')
    palm = ('<g><path d="M-70 700 L-30 700 L-24 620 L-76 620 Z" fill="#9C5632" stroke="#3B1F1A" stroke-width="4"/>'
            + ''.join(f'<path d="M-50 620 Q{-50 + 60 * math.cos(a)} {540 + 40 * math.sin(a)} {-50 + 90 * math.cos(a)} {520 + 70 * math.sin(a)}" '
                      f'fill="none" stroke="#2E7D32" stroke-width="10" stroke-linecap="round"/>' for a in (-2.6, -2.2, -1.8, -1.3, -0.9, -0.5))
            + '</g>')
    lamp = ('<g><rect x="830" y="360" width="10" height="340" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="3"/>'
            '<path d="M800 360 L870 360 L856 300 L814 300 Z" fill="#FBE8C8" stroke="#3B1F1A" stroke-width="4"/>'
            '<ellipse cx="835" cy="700" rx="34" ry="8" fill="#9A6A06" stroke="#3B1F1A" stroke-width="3"/></g>')
    body = ('<rect x="-128" y="-320" width="1024" height="1030" fill="url(#wall)"/>'
            '<rect x="-128" y="-320" width="1024" height="1030" fill="url(#damask)"/>'
            '<rect x="-128" y="-320" width="1024" height="40" fill="#7A1020"/>'
            + garland +
            # the arched window behind the couple: the night sky and a jaali at its foot
            f'<path d="{arch}" fill="url(#sky)"/>' + stars + moon +
            '<rect x="254" y="420" width="260" height="100" fill="url(#jaali)" opacity="0.8"/>'
            f'<path d="{arch}" fill="none" stroke="url(#gGold)" stroke-width="16"/><path d="{arch}" fill="none" {ln()}/>'
            '<path d="M384 40 L384 520 M254 300 L514 300" stroke="#D4A017" stroke-width="6"/>'
            # curtains tied back at both sides of the window
            '<path d="M200 30 L268 30 Q250 200 290 360 Q300 470 262 540 L200 540 Z" fill="url(#curtain)" stroke="#3B1F1A" stroke-width="4"/>'
            '<path d="M568 30 L500 30 Q518 200 478 360 Q468 470 506 540 L568 540 Z" fill="url(#curtain)" stroke="#3B1F1A" stroke-width="4"/>'
            '<path d="M222 60 Q230 250 250 400 M546 60 Q538 250 518 400" fill="none" stroke="#E8577A" stroke-width="3" opacity="0.6"/>'
            '<rect x="250" y="352" width="30" height="14" rx="6" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="3"/>'
            '<rect x="488" y="352" width="30" height="14" rx="6" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="3"/>'
            '<rect x="180" y="18" width="408" height="18" rx="9" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="4"/>'
            + sconce(96) + sconce(672) + palm + lamp +
            # the dado and the carpet on the floor
            '<rect x="-128" y="600" width="1024" height="100" fill="#9C5632" stroke="#3B1F1A" stroke-width="4"/>'
            '<rect x="-128" y="612" width="1024" height="8" fill="#D4A017" opacity="0.7"/>'
            '<rect x="-128" y="700" width="1024" height="644" fill="url(#carpet)"/>'
            '<rect x="-128" y="700" width="1024" height="10" fill="#3F0610"/>')
    write('EVbg.jpg', 1024, 1664, body, defs, 'the dining room at night: an arched window, curtains, damask walls, a red carpet',
          viewbox='-128 -320 1024 1664')


def chair():
    # 260 x 420: a carved wooden throne-back with a red velvet panel, the seat hidden by the table.
    back = 'M30 400 L30 120 Q30 30 130 12 Q230 30 230 120 L230 400 Z'
    inner = 'M58 400 L58 132 Q58 60 130 44 Q202 60 202 132 L202 400 Z'
    body = (f'<path d="{back}" fill="url(#gWood)" {ln()}/>'
            f'<path d="{inner}" fill="#B3122E" {ln(SW_IN)}/>'
            '<path d="M130 70 L150 110 L130 150 L110 110 Z M130 190 L150 230 L130 270 L110 230 Z" fill="#F3D37A" opacity="0.45"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="url(#gGold)" stroke="{OUT}" stroke-width="2"/>' for x, y in ((30, 120), (230, 120), (130, 12)))
            + f'<ellipse cx="130" cy="10" rx="22" ry="10" fill="url(#gGold)" {ln(SW_IN)}/>'
            f'<rect x="14" y="380" width="232" height="36" rx="8" fill="url(#gWood)" {ln()}/>')
    local('EVChair.png', 260, 420, body, title='a carved dining chair with a red velvet back')


def table():
    # Design centre (382, 260), 820 x 488: screen x -28..792, y 520..1008. The top is a white cloth seen
    # from above (back edge y 528, front edge y 640), then the cloth hangs to y 900 over the legs.
    top = 'M-6 528 L770 528 L792 640 L-28 640 Z'
    hem = 'M-28 640 L792 640 L792 880 ' + ' '.join(f'Q{f(792 - 41 * i - 20.5)} 912 {f(792 - 41 * (i + 1))} 880' for i in range(20)) + ' Z'
    body = (f'<rect x="20" y="860" width="40" height="140" fill="url(#gWood)" {ln()}/><rect x="704" y="860" width="40" height="140" fill="url(#gWood)" {ln()}/>'
            f'<path d="{hem}" fill="#FFF6E5" {ln()}/>'
            f'<path d="M-28 640 L792 640 L792 676 L-28 676 Z" fill="#B3122E"/>'
            f'<path d="M-28 676 L792 676" stroke="url(#gGold)" stroke-width="8"/>'
            + ''.join(f'<path d="M{x} 700 Q{x + 6} 790 {x - 4} 880" fill="none" stroke="#E6CFA5" stroke-width="3"/>' for x in range(30, 780, 80))
            + ''.join(f'<circle cx="{x}" cy="660" r="4" fill="#F3D37A"/>' for x in range(-10, 792, 28))
            + f'<path d="{top}" fill="#FFFBF2" {ln()}/>'
            '<path d="M10 540 L756 540 L764 580 L2 580 Z" fill="#F3E1C0" opacity="0.5"/>'
            '<path d="M150 528 L130 640 M380 528 L382 640 M614 528 L634 640" stroke="#E6CFA5" stroke-width="2" opacity="0.7"/>'
            f'<path d="M-28 640 L792 640" {ln()}/>')
    pic('EVtable.png', 382, 260, 820, 488, body, title='the dinner table under a white cloth with a red and gold border')


# ---------------------------------------------------------------- dishes

def rice_grains(cx, cy, rx, ry, n, seed):
    r = rnd(seed)
    out = []
    for _ in range(n):
        a, d = next(r) * 6.283, math.sqrt(next(r))
        x, y = cx + rx * d * math.cos(a), cy + ry * d * math.sin(a)
        col = '#FFF6E5' if next(r) > 0.3 else '#F5B73B'
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="3.2" ry="1.4" transform="rotate({int(next(r) * 180)} {f(x)} {f(y)})" fill="{col}"/>')
    return ''.join(out)


def biryani(w, h, s=1.0):
    cx, cy = w / 2, h * 0.55
    return (shadow_ellipse(cx, cy + 10 * s, w / 2 - 6, h * 0.2, 0.3) +
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w / 2 - 4)}" ry="{f(h * 0.32)}" fill="#FFF6E5" {ln(SW_IN)}/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w / 2 - 12)}" ry="{f(h * 0.25)}" fill="none" stroke="#D4A017" stroke-width="3"/>'
            f'<path d="M{f(cx - w * 0.32)},{f(cy + 2)} Q{f(cx)},{f(cy - h * 0.62)} {f(cx + w * 0.32)},{f(cy + 2)} Q{f(cx)},{f(cy + h * 0.12)} {f(cx - w * 0.32)},{f(cy + 2)} Z" '
            f'fill="#F7E7C4" stroke="#C98F1E" stroke-width="2"/>'
            + rice_grains(cx, cy - h * 0.16, w * 0.26, h * 0.18, int(60 * s), int(w + h))
            + chicken_piece(cx - w * 0.1, cy - h * 0.2, 0.9 * s, -20, '#C9682E', '#8E3A14')
            + chicken_piece(cx + w * 0.14, cy - h * 0.12, 0.8 * s, 25, '#C9682E', '#8E3A14')
            + leaf(cx, cy - h * 0.34, 0.9 * s, 10) + leaf(cx - w * 0.2, cy - h * 0.02, 0.8 * s, -60)
            + f'<ellipse cx="{f(cx + w * 0.22)}" cy="{f(cy - h * 0.02)}" rx="{f(7 * s)}" ry="{f(5 * s)}" fill="#F3E1C0" stroke="{OUT}" stroke-width="1.5"/>')


def kebab(x0, y, length, s=1.0):
    return (f'<path d="M{f(x0 - 8 * s)},{f(y)} L{f(x0 + length + 10 * s)},{f(y)}" stroke="#AEB8BF" stroke-width="{f(3 * s)}" stroke-linecap="round"/>'
            f'<rect x="{f(x0)}" y="{f(y - 6 * s)}" width="{f(length)}" height="{f(12 * s)}" rx="{f(6 * s)}" fill="#9A4A22" stroke="{OUT}" stroke-width="{f(2 * s)}"/>'
            + ''.join(f'<path d="M{f(x0 + length * t)},{f(y - 5 * s)} L{f(x0 + length * t)},{f(y + 5 * s)}" stroke="#5E2A10" stroke-width="{f(1.6 * s)}"/>'
                      for t in (0.2, 0.4, 0.6, 0.8)))


def kebab_platter(w, h, s=1.0):
    cx, cy = w / 2, h * 0.55
    return (shadow_ellipse(cx, cy + 8 * s, w / 2 - 8, h * 0.18, 0.3) +
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w / 2 - 4)}" ry="{f(h * 0.34)}" fill="url(#gSteel)" {ln(SW_IN)}/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy - 2 * s)}" rx="{f(w / 2 - 14)}" ry="{f(h * 0.25)}" fill="#E9EEF0"/>'
            + kebab(cx - w * 0.3, cy - h * 0.14, w * 0.55, s) + kebab(cx - w * 0.26, cy + h * 0.04, w * 0.55, s)
            + ''.join(f'<ellipse cx="{f(cx + dx * w)}" cy="{f(cy + dy * h)}" rx="{f(6 * s)}" ry="{f(3 * s)}" fill="#F3E1F0" stroke="#9C4F8E" stroke-width="1.5"/>'
                      for dx, dy in ((-0.34, -0.04), (0.34, 0.0)))
            + f'<path d="M{f(cx + w * 0.3)},{f(cy - h * 0.18)} l{f(9 * s)},{f(-4 * s)} l{f(-2 * s)},{f(9 * s)} Z" fill="#8BC34A" stroke="{OUT}" stroke-width="1.5"/>')


def bowl(w, h, fill_col='#FFF6E5', band='#B3122E'):
    """An empty bowl: its opening is the ellipse at (w/2, h*0.36), (w/2-4) x h*0.22."""
    cx, cy, rx, ry = w / 2, h * 0.36, w / 2 - 4, h * 0.22
    return (shadow_ellipse(cx, h - 6, rx * 0.7, 5, 0.3) +
            f'<path d="M{f(cx - rx)},{f(cy)} C{f(cx - rx + 2)},{f(h - 6)} {f(cx + rx - 2)},{f(h - 6)} {f(cx + rx)},{f(cy)} Z" fill="{fill_col}" {ln(SW_IN)}/>'
            f'<path d="M{f(cx - rx + 4)},{f(cy + h * 0.2)} Q{f(cx)},{f(cy + h * 0.32)} {f(cx + rx - 4)},{f(cy + h * 0.2)}" fill="none" stroke="{band}" stroke-width="4"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#E8D8BC" {ln(SW_IN)}/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy + 2)}" rx="{f(rx - 6)}" ry="{f(ry - 4)}" fill="#D9C6A4"/>')


def korma_surface(w, h, s=1.0):
    cx, cy, rx, ry = w / 2, h * 0.36, w / 2 - 8, h * 0.2
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#E0A040"/>'
            f'<path d="M{f(cx - rx * 0.8)},{f(cy)} Q{f(cx)},{f(cy - h * 0.34)} {f(cx + rx * 0.8)},{f(cy)} Z" fill="#D98A30" stroke="#9A5A14" stroke-width="1.5"/>'
            + chicken_piece(cx - rx * 0.3, cy - h * 0.08, 0.6 * s, -20, '#C07028', '#7A3A10')
            + chicken_piece(cx + rx * 0.3, cy - h * 0.06, 0.55 * s, 30, '#C07028', '#7A3A10')
            + f'<path d="M{f(cx - rx * 0.5)},{f(cy + ry * 0.2)} Q{f(cx)},{f(cy + ry * 0.6)} {f(cx + rx * 0.5)},{f(cy + ry * 0.2)}" fill="none" stroke="#FFF6E5" stroke-width="2.5" opacity="0.8"/>'
            + leaf(cx, cy - h * 0.12, 0.55 * s, 15))


def kheer_surface(w, h, s=1.0):
    cx, cy, rx, ry = w / 2, h * 0.36, w / 2 - 8, h * 0.2
    r = rnd(int(w * 3))
    nuts = ''.join(f'<ellipse cx="{f(cx + (next(r) - 0.5) * rx * 1.3)}" cy="{f(cy + (next(r) - 0.5) * ry * 1.0)}" rx="{f(3 * s)}" ry="{f(1.6 * s)}" '
                   f'fill="{"#8BC34A" if i % 2 else "#C98B5E"}" stroke="{OUT}" stroke-width="0.8"/>' for i in range(8))
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#FFF3D6"/>'
            f'<path d="M{f(cx - rx * 0.8)},{f(cy)} Q{f(cx)},{f(cy - h * 0.26)} {f(cx + rx * 0.8)},{f(cy)} Z" fill="#FBE6B8" stroke="#E0C080" stroke-width="1.5"/>'
            + nuts + f'<circle cx="{f(cx - rx * 0.2)}" cy="{f(cy - h * 0.08)}" r="{f(2.5 * s)}" fill="#F08A12"/>')


def dishes():
    # the strip: big and clear
    local('NEVpanel1.png', 170, 120, biryani(170, 120, 1.4), title='a plate of chicken biryani')
    local('NEVpanel21.png', 160, 90, kebab_platter(160, 90, 1.3), title='seekh kebabs on a steel platter')
    local('NEVpanel3.png', 150, 110, bowl(150, 110, '#FFF6E5', '#0F7B5F') + korma_surface(150, 110, 1.5), title='a bowl of chicken korma')
    local('NEVpanel4.png', 150, 110, bowl(150, 110, '#FFF6E5', '#B3122E') + kheer_surface(150, 110, 1.5), title='a bowl of kheer with nuts')
    tray = (shadow_ellipse(140, 92, 130, 12, 0.3) +
            f'<path d="M8 40 L272 40 L260 90 L20 90 Z" fill="url(#gGold)" {ln()}/>'
            f'<path d="M24 48 L256 48 L248 80 L32 80 Z" fill="#F3D37A" opacity="0.6"/>'
            + ''.join(f'<circle cx="{x}" cy="64" r="3" fill="#9A6A06"/>' for x in range(40, 250, 20)))
    local('NEVpanel2.png', 280, 110, tray, title='a brass tray for the kebabs')
    # the table
    mat = (f'<ellipse cx="60" cy="27" rx="56" ry="20" fill="url(#gGold)" {ln(SW_IN)}/>'
           f'<ellipse cx="60" cy="27" rx="44" ry="14" fill="none" stroke="#9A6A06" stroke-width="2"/>')
    local('NEVuse1.png', 120, 50, mat, title='a gold charger under the biryani')
    local('NEVuse11.png', 110, 78, biryani(110, 78, 0.9), title='a plate of chicken biryani on the table')
    stand = (shadow_ellipse(50, 38, 42, 5, 0.3) +
             f'<path d="M20 14 L80 14 L72 36 L28 36 Z" fill="url(#gGold)" {ln(SW_IN)}/>'
             f'<ellipse cx="50" cy="14" rx="34" ry="8" fill="#F3D37A" {ln(SW_IN)}/>')
    local('NEVuse2.png', 100, 44, stand, title='a brass stand for the kebab platter')
    local('NEVuse21.png', 104, 62, kebab_platter(104, 62, 0.85), title='seekh kebabs on the table')
    local('NEVuse3.png', 90, 64, bowl(90, 64, '#FFF6E5', '#0F7B5F'), title='the korma bowl')
    local('NEVuse31.png', 90, 64, korma_surface(90, 64, 0.9), title='chicken korma in its bowl')
    local('NEVuse4.png', 84, 60, bowl(84, 60, '#FFF6E5', '#B3122E'), title='the kheer bowl')
    local('NEVuse41.png', 84, 60, kheer_surface(84, 60, 0.85), title='kheer in its bowl')


def main():
    groom()
    background()
    chair()
    table()
    dishes()
    print('wrote the dinner')


if __name__ == '__main__':
    main()
