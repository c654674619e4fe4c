"""The gifts of the shagun and uphar levels, their faint outlines on the table, and the table.

    python3 tools/gift_art/gifts.py          # writes into assets/SagunView/
Each gift is one SVG, 170 x 130 (its sprite's size); the strip shows it at full size and the table
smaller the further back it stands. "<Set>Mark<k>.png" is the gift's silhouette as a faint ivory outline,
shown on the table cloth where the gift belongs. Style: assets/STYLE.md (4-unit outlines, 3 inner,
2 finest; soft gradients; the palette's maroon, gold and rose).
"""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'skeleton_art'))
from common import GRADIENTS, OUT, SW, SW_IN, SW_FINE, f  # noqa: E402

W, H = 170, 130
o = f'stroke="{OUT}" stroke-width="{SW}" stroke-linejoin="round" stroke-linecap="round"'
oi = f'stroke="{OUT}" stroke-width="{SW_IN}" stroke-linejoin="round" stroke-linecap="round"'
of = f'stroke="{OUT}" stroke-width="{SW_FINE}" stroke-linejoin="round" stroke-linecap="round"'
GOLD, RED, ROSE, MAROON, IVORY, CREAM = ('url(#gGold)', 'url(#gRed)', 'url(#gRose)', 'url(#gMaroon)',
                                         'url(#gIvory)', 'url(#gCream)')
EXTRA = (
    '<linearGradient id="gSilver" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
    '<stop offset="0.5" stop-color="#D9DDE3"/><stop offset="1" stop-color="#9AA3AE"/></linearGradient>'
    '<linearGradient id="gGreen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#23A37E"/><stop offset="1" stop-color="#0B6149"/></linearGradient>'
    '<linearGradient id="gWicker" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E2B36A"/><stop offset="1" stop-color="#A8702C"/></linearGradient>'
    '<linearGradient id="gGlass" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.15"/>'
    '<stop offset="0.3" stop-color="#FFFFFF" stop-opacity="0.55"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0.1"/></linearGradient>'
    '<radialGradient id="gLaddoo" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#FFD27A"/><stop offset="1" stop-color="#E38A1E"/></radialGradient>'
    '<radialGradient id="gCoco" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#B07A4A"/><stop offset="1" stop-color="#6B4426"/></radialGradient>'
    '<radialGradient id="gApple" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#F0566A"/><stop offset="1" stop-color="#A3122A"/></radialGradient>'
)
DEFS = GRADIENTS + EXTRA
MARK = ('<filter id="mark" x="-5%" y="-5%" width="110%" height="110%">'
        '<feMorphology in="SourceAlpha" operator="dilate" radius="1.5" result="fat"/>'
        '<feMorphology in="SourceAlpha" operator="erode" radius="2" result="thin"/>'
        '<feComposite in="fat" in2="thin" operator="out" result="ring"/>'
        '<feFlood flood-color="#FFF6E5" flood-opacity="0.8"/><feComposite in2="ring" operator="in" result="line"/>'
        '<feFlood flood-color="#FFF6E5" flood-opacity="0.2"/><feComposite in2="SourceAlpha" operator="in" result="fill"/>'
        '<feMerge><feMergeNode in="fill"/><feMergeNode in="line"/></feMerge></filter>')


def shadow(cx=85, cy=118, rx=70, ry=9):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{OUT}" opacity="0.25"/>'


def box(x, y, w, h, d, front, top, side=None):
    """A box seen from the front and a little above: front face, top face rising d to the back."""
    side = side or front
    return (f'<path d="M{x},{y} L{x + d * 0.6},{y - d} L{x + w + d * 0.6},{y - d} L{x + w},{y} Z" fill="{top}" {o}/>'
            f'<path d="M{x + w},{y} L{x + w + d * 0.6},{y - d} L{x + w + d * 0.6},{y - d + h} L{x + w},{y + h} Z" fill="{side}" {o}/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{front}" {o}/>'
            f'<path d="M{x + w},{y} L{x + w + d * 0.6},{y - d} L{x + w + d * 0.6},{y - d + h} L{x + w},{y + h} Z" fill="{OUT}" opacity="0.18"/>')


def bow(cx, cy, s=1.0, fill=GOLD):
    return (f'<g transform="translate({cx},{cy}) scale({s})">'
            f'<path d="M0,0 C-10,-16 -30,-14 -26,-2 C-24,6 -10,4 0,0 Z" fill="{fill}" {oi}/>'
            f'<path d="M0,0 C10,-16 30,-14 26,-2 C24,6 10,4 0,0 Z" fill="{fill}" {oi}/>'
            f'<path d="M-2,1 L-12,18 L-6,16 L-3,21 Z M2,1 L12,18 L6,16 L3,21 Z" fill="{fill}" {of}/>'
            f'<circle cx="0" cy="0" r="5" fill="{fill}" {oi}/></g>')


def dots_row(x0, x1, y, step, r, fill):
    return ''.join(f'<circle cx="{f(x)}" cy="{y}" r="{r}" fill="{fill}"/>' for x in frange(x0, x1, step))


def frange(a, b, step):
    v = a
    while v <= b + 1e-6:
        yield v
        v += step


# ------------------------------------------------------------------ shagun
def sweets_box():
    laddoos = ''.join(f'<circle cx="{x}" cy="{y}" r="11" fill="url(#gLaddoo)" stroke="{OUT}" stroke-width="2"/>'
                      f'<circle cx="{x - 3}" cy="{y - 4}" r="2" fill="#FFF0C8"/>'
                      for y, xs in ((52, (40, 64, 88, 112)), (66, (32, 56, 80, 104, 128))) for x in xs)
    return (shadow() + box(18, 58, 124, 54, 30, ROSE, '#F6C1CC', '#D9466A')
            + f'<g>{laddoos}</g>'
            + f'<path d="M18,58 L36,28 L160,28 L142,58 Z" fill="url(#gGlass)" {oi}/>'  # the clear lid
            + f'<rect x="18" y="74" width="124" height="12" fill="{GOLD}" {of}/>'
            + dots_row(26, 136, 80, 10, 1.6, '#B3122E')
            + f'<path d="M76,58 L76,112 M88,58 L88,112" stroke="{OUT}" stroke-width="2" opacity="0.3"/>'
            + bow(82, 66, 0.9))


def dryfruit_tray():
    almonds = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="4.2" transform="rotate({a} {x} {y})" fill="#B06A34" stroke="{OUT}" stroke-width="1.5"/>'
                      for x, y, a in ((36, 70, 20), (46, 62, -30), (54, 72, 60), (40, 56, 80), (58, 58, 10), (30, 64, -60), (50, 50, 35)))
    cashews = ''.join(f'<path d="M{x},{y} c-8,-2 -10,-12 -2,-14 c-3,5 0,10 6,10 Z" fill="#F3DDB0" stroke="{OUT}" stroke-width="1.5"/>'
                      for x, y in ((80, 58), (92, 66), (86, 48), (100, 54), (76, 70), (96, 42)))
    pista = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="4" fill="#7FB24A" stroke="{OUT}" stroke-width="1.5"/>'
                    f'<path d="M{x - 3},{y} q3,-2 6,0" stroke="#3E6B1F" stroke-width="1.2" fill="none"/>'
                    for x, y in ((120, 70), (130, 62), (126, 52), (138, 70), (114, 60), (134, 44)))
    return (shadow(85, 116, 78, 9)
            + f'<ellipse cx="85" cy="86" rx="80" ry="28" fill="{GOLD}" {o}/>'
            + f'<ellipse cx="85" cy="80" rx="68" ry="20" fill="#E9C25A" {oi}/>'
            + dots_row(20, 150, 96, 10, 1.8, '#8E0E25')
            + f'<path d="M44,78 Q26,72 30,56 Q44,36 62,52 Q66,70 44,78 Z" fill="#8A4A22" opacity="0.35"/>'
            + almonds + cashews + pista
            + f'<path d="M62,76 Q85,82 108,76" stroke="{OUT}" stroke-width="2" opacity="0.3" fill="none"/>')


def coconut():
    return (shadow(85, 118, 52, 8)
            + f'<ellipse cx="85" cy="104" rx="52" ry="12" fill="url(#gSilver)" {o}/>'
            + f'<path d="M48,100 C40,74 52,40 82,22 C92,16 100,22 104,30 C122,48 130,80 122,100 Z" fill="url(#gCoco)" {o}/>'
            # its fibrous tuft and the husk's grain
            + ''.join(f'<path d="M{x},{y} l{dx},-12" stroke="#4A2C16" stroke-width="2.4" stroke-linecap="round"/>'
                      for x, y, dx in ((84, 24, -6), (88, 22, -1), (92, 22, 4), (96, 25, 8)))
            + ''.join(f'<path d="M{x},34 Q{x + c},50 {x + c * 1.6},62" stroke="#D7B48A" stroke-width="1.4" fill="none" opacity="0.7"/>'
                      for x, c in ((70, -8), (86, -2), (102, 6)))
            # the red chunri wrapped round it, with a gold border and a mauli thread
            + f'<path d="M44,100 C44,78 56,60 70,54 C86,66 108,64 120,52 C130,68 130,88 126,100 Z" fill="{RED}" {o}/>'
            + f'<path d="M70,54 C86,66 108,64 120,52" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'
            + f'<path d="M70,54 C86,66 108,64 120,52" fill="none" stroke="#F3D37A" stroke-width="5" stroke-linecap="round"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#F3D37A"/>' for x, y in ((64, 80), (80, 86), (96, 82), (112, 88), (72, 94), (104, 96), (88, 74)))
            + f'<path d="M50,90 Q86,98 124,88" fill="none" stroke="#F2A516" stroke-width="3"/>'
            + f'<path d="M50,90 Q86,98 124,88" fill="none" stroke="#B3122E" stroke-width="3" stroke-dasharray="4 4"/>'
            + f'<path d="M112,92 q6,10 2,18 M116,91 q8,8 6,16" fill="none" stroke="#F2A516" stroke-width="2.4" stroke-linecap="round"/>')


def bangles_box():
    colors = ('#B3122E', '#D4A017', '#0F7B5F', '#E8577A', '#D4A017', '#7A1020')
    stacks = ''
    for cx in (58, 108):
        for i, c in enumerate(colors):
            y = 76 - i * 6
            stacks += (f'<ellipse cx="{cx}" cy="{y}" rx="24" ry="8" fill="none" stroke="{OUT}" stroke-width="6"/>'
                       f'<ellipse cx="{cx}" cy="{y}" rx="24" ry="8" fill="none" stroke="{c}" stroke-width="3.4"/>')
        stacks += f'<ellipse cx="{cx - 8}" cy="46" rx="5" ry="2" fill="#FFFFFF" opacity="0.7"/>'
    return (shadow()
            # the lid stands open behind, lined with satin
            + f'<path d="M20,62 L30,14 L150,14 L146,62 Z" fill="{MAROON}" {o}/>'
            + f'<path d="M30,56 L38,22 L142,22 L138,56 Z" fill="#F6C1CC" {oi}/>'
            + f'<path d="M40,30 Q90,40 138,28" stroke="#FFFFFF" stroke-width="2" opacity="0.6" fill="none"/>'
            + box(16, 66, 134, 46, 8, MAROON, '#5E0A18')
            + f'<rect x="16" y="66" width="134" height="8" fill="{GOLD}" {of}/>'
            + stacks
            + f'<path d="M72,96 l11,-7 l11,7 l-11,7 Z" fill="{GOLD}" {of}/>')


def suit_box():
    return (shadow()
            + box(14, 52, 136, 60, 26, IVORY, '#FFF6E5', '#E9D3AE')
            # the folded suit under the box's window: emerald with a gold border and a fold
            + f'<path d="M24,48 L38,30 L148,30 L136,48 Z" fill="url(#gGreen)" {oi}/>'
            + f'<path d="M30,44 L42,32" stroke="#F3D37A" stroke-width="4"/>'
            + f'<path d="M36,46 Q86,38 134,46" stroke="#F3D37A" stroke-width="3" fill="none"/>'
            + dots_row(48, 140, 38, 12, 2, '#F3D37A')
            + f'<path d="M24,48 L38,30 L148,30 L136,48 Z" fill="url(#gGlass)"/>'
            + f'<rect x="28" y="62" width="108" height="40" rx="4" fill="url(#gGreen)" {oi}/>'
            + f'<path d="M28,92 L136,92" stroke="#F3D37A" stroke-width="6"/>'
            + f'<path d="M28,92 L136,92" stroke="{OUT}" stroke-width="1.2" stroke-dasharray="2 4"/>'
            + f'<path d="M60,62 Q64,80 58,102 M100,62 Q96,80 102,102" stroke="#064A37" stroke-width="2" fill="none" opacity="0.7"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="2" fill="#F3D37A"/>' for x, y in ((44, 72), (76, 78), (116, 72), (88, 70), (124, 84), (40, 84)))
            + f'<path d="M78,52 L78,112 M14,82 L150,82" stroke="{RED}" stroke-width="0"/>'
            + f'<rect x="76" y="52" width="12" height="60" fill="{RED}" {of}/>'
            + bow(82, 56, 0.85, RED))


def money_envelope():
    notes = (f'<rect x="40" y="20" width="92" height="44" rx="3" transform="rotate(-8 86 42)" fill="#F2A6C0" {oi}/>'
             f'<circle cx="86" cy="42" r="10" fill="none" stroke="#B3476A" stroke-width="2" transform="rotate(-8 86 42)"/>'
             f'<rect x="46" y="26" width="88" height="42" rx="3" transform="rotate(5 90 47)" fill="#9ED3A6" {oi}/>'
             f'<circle cx="90" cy="47" r="10" fill="none" stroke="#3E8A52" stroke-width="2" transform="rotate(5 90 47)"/>')
    paisley = ('<path d="M0,0 C-8,-2 -10,-12 -3,-16 C4,-19 10,-12 8,-4 C6,2 2,6 -2,10 C0,6 2,3 0,0 Z" '
               f'fill="#F3D37A" stroke="{OUT}" stroke-width="1.2"/>')
    return (shadow(85, 118, 74, 8)
            + notes
            + f'<rect x="14" y="44" width="142" height="70" rx="6" fill="{RED}" {o}/>'
            + f'<path d="M14,48 L85,86 L156,48" fill="none" {oi}/>'
            + f'<path d="M14,48 L85,86 L156,48 L156,50 L85,90 L14,50 Z" fill="#8E0E25" opacity="0.5"/>'
            + f'<rect x="20" y="100" width="130" height="6" fill="{GOLD}" {of}/>'
            + f'<g transform="translate(40,78)">{paisley}</g><g transform="translate(132,78) scale(-1,1)">{paisley}</g>'
            # the shagun coin on the flap
            + f'<circle cx="85" cy="86" r="13" fill="{GOLD}" {oi}/><circle cx="85" cy="86" r="8" fill="none" stroke="#A87A0E" stroke-width="2"/>'
            + f'<circle cx="81" cy="82" r="2.5" fill="#FFF0B8"/>')


def jewellery_box():
    beads = ''.join(f'<circle cx="{f(85 + 40 * math.cos(a))}" cy="{f(48 + 22 * math.sin(a))}" r="4" fill="{GOLD}" stroke="{OUT}" stroke-width="1.4"/>'
                    for a in [math.pi * (0.05 + 0.9 * i / 12) for i in range(13)])
    drops = ''.join(f'<path d="M{f(85 + 40 * math.cos(a))},{f(52 + 22 * math.sin(a))} l-3,6 l3,5 l3,-5 Z" fill="#B3122E" stroke="{OUT}" stroke-width="1"/>'
                    for a in [math.pi * (0.15 + 0.7 * i / 6) for i in range(7)])
    return (shadow()
            + f'<path d="M22,62 C22,30 40,10 85,10 C130,10 148,30 148,62 Z" fill="{RED}" {o}/>'
            + f'<path d="M32,60 C32,36 48,20 85,20 C122,20 138,36 138,60 Z" fill="{IVORY}" {oi}/>'
            + f'<path d="M22,62 C22,30 40,10 85,10 C130,10 148,30 148,62" fill="none" stroke="{GOLD}" stroke-width="3"/>'
            + box(16, 64, 138, 48, 6, RED, '#8E0E25')
            + f'<rect x="26" y="56" width="118" height="16" rx="4" fill="#F6E6D0" {oi}/>'
            + beads + drops
            + f'<path d="M85,66 l10,8 l-10,14 l-10,-14 Z" fill="#0F7B5F" {oi}/><circle cx="85" cy="75" r="2.5" fill="#FFFFFF" opacity="0.8"/>'
            + f'<rect x="16" y="98" width="138" height="6" fill="{GOLD}" {of}/>'
            + ''.join(f'<circle cx="{x}" cy="101" r="1.6" fill="#8E0E25"/>' for x in range(24, 150, 10)))


# ------------------------------------------------------------------ uphar
def fruit_basket():
    weave = ''.join(f'<path d="M{x},70 L{x + 6},112" stroke="#8A5A22" stroke-width="2"/>' for x in range(32, 140, 12))
    rows = ''.join(f'<path d="M26,{y} Q85,{y + 6} 144,{y}" stroke="#8A5A22" stroke-width="2" fill="none"/>' for y in (82, 94, 106))
    apples = ''.join(f'<circle cx="{x}" cy="{y}" r="15" fill="url(#gApple)" {oi}/>'
                     f'<path d="M{x},{y - 14} q2,-6 6,-8" stroke="{OUT}" stroke-width="2" fill="none"/>'
                     f'<ellipse cx="{x - 5}" cy="{y - 5}" rx="4" ry="2.5" fill="#FFFFFF" opacity="0.6"/>'
                     for x, y in ((56, 60), (110, 58)))
    grapes = ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="#7B3F8C" stroke="{OUT}" stroke-width="1.4"/>'
                     for x, y in ((128, 56), (138, 62), (132, 68), (124, 64), (140, 52), (130, 46)))
    return (shadow()
            + f'<path d="M46,60 C42,20 128,20 124,60" fill="none" stroke="{OUT}" stroke-width="10"/>'
            + f'<path d="M46,60 C42,20 128,20 124,60" fill="none" stroke="url(#gWicker)" stroke-width="6"/>'
            + f'<path d="M64,66 C70,36 96,28 110,40 C100,40 84,48 78,66 Z" fill="#F6D23A" {oi}/>'  # bananas
            + f'<path d="M72,66 C82,42 104,36 116,48 C104,48 92,54 86,66 Z" fill="#F2C12A" {oi}/>'
            + apples + grapes
            + f'<circle cx="84" cy="64" r="13" fill="#F59A23" {oi}/><circle cx="80" cy="60" r="2" fill="#FFFFFF" opacity="0.6"/>'
            + f'<path d="M22,68 L148,68 L136,114 L34,114 Z" fill="url(#gWicker)" {o}/>'
            + weave + rows
            + f'<path d="M18,68 L152,68" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'
            + f'<path d="M18,68 L152,68" stroke="#E2B36A" stroke-width="6" stroke-linecap="round"/>'
            + bow(40, 74, 0.6, RED))


def saree_tray():
    layers = ''
    for i, (fill, border) in enumerate(((RED, '#F3D37A'), ('url(#gGreen)', '#F3D37A'), (ROSE, '#FFF6E5'))):
        y = 84 - i * 18
        layers += (f'<path d="M30,{y} L40,{y - 16} L134,{y - 16} L140,{y} L140,{y + 14} L30,{y + 14} Z" fill="{fill}" {oi}/>'
                   f'<path d="M30,{y + 10} L140,{y + 10}" stroke="{border}" stroke-width="5"/>'
                   f'<path d="M30,{y + 10} L140,{y + 10}" stroke="{OUT}" stroke-width="1" stroke-dasharray="2 4"/>'
                   f'<path d="M118,{y - 16} Q112,{y} 118,{y + 14}" stroke="{OUT}" stroke-width="1.6" fill="none" opacity="0.5"/>')
    return (shadow(85, 118, 80, 9)
            + f'<ellipse cx="85" cy="104" rx="80" ry="16" fill="url(#gSilver)" {o}/>'
            + f'<ellipse cx="85" cy="100" rx="66" ry="10" fill="#EEF1F4" {of}/>'
            + layers
            + ''.join(f'<circle cx="{x}" cy="{y}" r="2" fill="#F3D37A"/>' for x, y in ((52, 40), (76, 44), (100, 40), (124, 44)))
            + f'<path d="M130,36 q14,-10 10,-24 q-10,6 -10,24 Z" fill="#F59A23" {of}/>'  # a marigold on top
            + f'<circle cx="136" cy="30" r="7" fill="#F59A23" {of}/><circle cx="136" cy="30" r="3" fill="#D96A0A"/>')


def barfi_thaal():
    pieces = ''
    for row, (y, xs) in enumerate(((86, (40, 64, 88, 112)), (72, (52, 76, 100)), (58, (64, 88)), (44, (76,)))):
        for x in xs:
            pieces += (f'<path d="M{x},{y} l12,-6 l12,6 l-12,6 Z" fill="#FFF6E5" {of}/>'
                       f'<path d="M{x},{y} l12,6 l0,8 l-12,-6 Z" fill="#F3E1C0" {of}/>'
                       f'<path d="M{x + 24},{y} l-12,6 l0,8 l12,-6 Z" fill="#E9D3AE" {of}/>'
                       f'<path d="M{x + 6},{y} l6,-3 l6,3 l-6,3 Z" fill="#D9DDE3" opacity="0.9"/>')
    return (shadow(85, 118, 80, 9)
            + f'<ellipse cx="85" cy="102" rx="80" ry="18" fill="{GOLD}" {o}/>'
            + f'<ellipse cx="85" cy="97" rx="66" ry="11" fill="#E9C25A" {oi}/>'
            + dots_row(16, 154, 110, 12, 1.8, '#8E0E25')
            + pieces
            + ''.join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#7FB24A"/>' for x, y in ((88, 40), (70, 54), (106, 54), (60, 68), (96, 68)))
            + f'<path d="M40,96 q-6,-10 4,-14 M136,96 q6,-10 -4,-14" stroke="#0F7B5F" stroke-width="4" fill="none" stroke-linecap="round"/>')


def makeup_kit():
    lipsticks = ''.join(f'<rect x="{x}" y="58" width="12" height="26" rx="2" fill="{GOLD}" {of}/>'
                        f'<path d="M{x + 1},58 L{x + 1},46 Q{x + 6},38 {x + 11},44 L{x + 11},58 Z" fill="{c}" {of}/>'
                        for x, c in ((30, '#B3122E'), (46, '#E8577A'), (62, '#7A1020')))
    return (shadow()
            + f'<rect x="24" y="8" width="122" height="54" rx="8" fill="{ROSE}" {o}/>'  # the open lid
            + f'<rect x="34" y="16" width="102" height="40" rx="5" fill="#DDE8F2" {oi}/>'
            + f'<path d="M44,50 L70,20 M58,52 L86,20" stroke="#FFFFFF" stroke-width="4" opacity="0.7"/>'
            + box(18, 64, 134, 48, 8, ROSE, '#F6C1CC', '#D9466A')
            + lipsticks
            + ''.join(f'<circle cx="{x}" cy="76" r="9" fill="{c}" {of}/><circle cx="{x}" cy="76" r="5" fill="#FFFFFF" opacity="0.25"/>'
                      for x, c in ((92, '#C98B5E'), (114, '#E8577A'), (136, '#8A5AA8')))
            + f'<path d="M84,92 L150,92" stroke="{OUT}" stroke-width="0"/>'
            + f'<rect x="18" y="88" width="134" height="6" fill="{GOLD}" {of}/>'
            + f'<rect x="72" y="98" width="26" height="8" rx="3" fill="{GOLD}" {of}/>')


def ittar_set():
    def bottle(x, h, c):
        top = 108 - h
        return (f'<path d="M{x - 14},108 C{x - 20},{top + h * 0.55} {x - 14},{top + 14} {x},{top + 10} C{x + 14},{top + 14} {x + 20},{top + h * 0.55} {x + 14},108 Z" fill="{c}" {o}/>'
                f'<path d="M{x - 14},108 C{x - 20},{top + h * 0.55} {x - 14},{top + 14} {x},{top + 10} C{x + 14},{top + 14} {x + 20},{top + h * 0.55} {x + 14},108 Z" fill="url(#gGlass)"/>'
                f'<rect x="{x - 5}" y="{top - 2}" width="10" height="13" fill="{GOLD}" {of}/>'
                f'<path d="M{x},{top - 18} C{x + 8},{top - 10} {x + 6},{top - 2} {x},{top - 2} C{x - 6},{top - 2} {x - 8},{top - 10} {x},{top - 18} Z" fill="{GOLD}" {of}/>'
                f'<path d="M{x - 12},{top + h * 0.6} L{x + 12},{top + h * 0.6}" stroke="#F3D37A" stroke-width="3"/>')
    return (shadow(85, 118, 76, 9)
            + f'<rect x="12" y="104" width="146" height="12" rx="5" fill="url(#gSilver)" {o}/>'
            + bottle(44, 62, '#C02A63') + bottle(126, 58, '#1F8A6C') + bottle(85, 84, '#7B3F8C'))


def juttis():
    def shoe(x, flip):
        s = -1 if flip else 1
        return (f'<g transform="translate({x},84) scale({s},1)">'
                f'<path d="M-36,18 C-38,4 -26,-10 -4,-12 C12,-14 26,-8 34,2 C40,8 42,16 36,20 Z" fill="{GOLD}" {o}/>'
                f'<path d="M-30,12 C-20,-2 4,-6 22,-2" stroke="#B3122E" stroke-width="4" fill="none"/>'
                f'<path d="M34,2 C42,-6 44,-14 40,-20" stroke="{OUT}" stroke-width="3" fill="none" stroke-linecap="round"/>'
                + ''.join(f'<circle cx="{cx}" cy="{cy}" r="2" fill="#B3122E"/>' for cx, cy in ((-20, 6), (-8, 2), (4, 0), (16, 4)))
                + f'<path d="M-36,18 L36,20" stroke="{OUT}" stroke-width="2"/></g>')
    return (shadow(85, 118, 78, 9)
            + f'<path d="M10,98 Q85,84 160,98 L160,110 Q85,122 10,110 Z" fill="{MAROON}" {o}/>'  # the cushion
            + f'<path d="M14,100 Q85,88 156,100" stroke="{GOLD}" stroke-width="3" fill="none"/>'
            + ''.join(f'<circle cx="{x}" cy="114" r="3" fill="{GOLD}" stroke="{OUT}" stroke-width="1"/>' for x in (12, 158))
            + shoe(54, True) + shoe(116, False))


SHAGUN = [sweets_box, dryfruit_tray, coconut, bangles_box, suit_box, money_envelope, jewellery_box]
UPHAR = [fruit_basket, saree_tray, barfi_thaal, makeup_kit, ittar_set, juttis]


def doc(body, title, defs=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<title>{title}</title>\n<defs>{DEFS}{defs}</defs>\n{body}\n</svg>\n')


def main():
    out = os.environ.get('OUT', os.path.join(here, '..', '..', 'assets', 'SagunView'))
    for prefix, gifts in (('Sagun', SHAGUN), ('Uphar', UPHAR)):
        for k, draw in enumerate(gifts, 1):
            body = draw()
            name = draw.__name__.replace('_', ' ')
            open(os.path.join(out, f'{prefix}{k}.png.svg'), 'w').write(doc(body, name))
            # the outline leaves out the shadow under the gift
            outline = body.split('/>', 1)[1]
            open(os.path.join(out, f'{prefix}Mark{k}.png.svg'), 'w').write(
                doc(f'<g filter="url(#mark)">{outline}</g>', f'faint outline of the {name} on the table', MARK))
    print('wrote', len(SHAGUN) + len(UPHAR), 'gifts and their outlines')


if __name__ == '__main__':
    main()
