"""The couple on the bed (the menu's bride and groom of tools/skeleton_art, flattened in their setup pose and
sitting on the bed's edge), the groom's closed eyes, the little nephew with his closed eyes, and the
objects of the night: the cousin's camera in his hand, the hanging lantern with its pull cord, the gift box
and the glass of milk (on the tray, in place, and the milk inside the glass)."""
import os
import sys

from kit import Box, doc, fmt, use, o2, o3, o4, OUT

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'skeleton_art'))
import boy  # noqa: E402
import girl  # noqa: E402

# FNcharacter.png at (347, 518): 600 x 964, x 47..647, y 36..1000 of the scene. They sit on the bed's edge
# (its top at about 620), their feet hanging in front of the sheet; the bride sits a little lower, shy.
COUPLE = Box(347, 518, 600, 964)
SCALE = 1.05
FEET_Y = 441  # the groom's soles; his eyes' middle comes out at (500, 845), where FNeb lies
BRIDE_DROP = 40  # her soles this much lower, so that her lap is where the gift goes (277, 518)
GROOM_X = 504  # his figure's origin
BRIDE_X = 240
GIRL_SOLES = -84  # the bride's soles in her own drawing (girl.SOLES)


def flattened(mod):
    fig = mod.build()
    body = '\n'.join(s['attachments'][s['default']] for s in fig.slots if s['default'])
    return body, fig.defs


def placed(body, ox, soles_s, drop=0):
    # S (y down, origin at the figure's feet line) -> picture: X = ox + s*Sx, Y = FEET_Y - drop - s*(Sy - soles_s)
    tx = COUPLE.x(ox)
    ty = COUPLE.y(FEET_Y - drop) - SCALE * soles_s
    return f'<g transform="translate({fmt(tx)},{fmt(ty)}) scale({SCALE})">{body}</g>'


def couple():
    gbody, gdefs = flattened(girl)
    bbody, bdefs = flattened(boy)
    body = placed(gbody, BRIDE_X, GIRL_SOLES, BRIDE_DROP) + placed(bbody, GROOM_X, 0)
    return doc(COUPLE.w, COUPLE.h, body, 'the bride and the groom on the bed', defs=gdefs + bdefs)


def groom_eyes_closed():
    # FNeb.png at (500, 845), 80 x 30: his open eyes covered by his face's skin, the lids drawn shut.
    bx = Box(500, 845, 80, 30)
    ox, oy = COUPLE.x(GROOM_X), COUPLE.y(FEET_Y)
    # picture point of the groom's drawing: the couple picture's point shifted into this box
    tx = ox - (bx.cx - bx.w / 2 - (COUPLE.cx - COUPLE.w / 2))
    ty = oy - ((COUPLE.cy + COUPLE.h / 2) - (bx.cy + bx.h / 2))
    lids = ''.join(f'<ellipse cx="{ex - 1.5}" cy="{boy.EY}" rx="8" ry="8.5" fill="#D9A077"/>' for ex in boy.EYES)
    body = f'<g transform="translate({fmt(tx)},{fmt(ty)}) scale({SCALE})">{lids}{boy.eyes_closed()}</g>'
    _, defs = flattened(boy)
    return doc(bx.w, bx.h, body, "the groom's closed eyes", defs=defs)


# ------------------------------------------------------------------ the nephew
# FNkid.png, 170 x 176; his eyes' middle at (59, 101) from the picture's bottom left, where FNkidEB goes.
KID_W, KID_H = 170, 176
KID_HEAD = (59, KID_H - 101)
KID_EYE_DX = 11
KID_SKIN = '#D9A077'


def kid_face():
    hx, hy = KID_HEAD
    b = [f'<ellipse cx="{hx - 33}" cy="{hy + 4}" rx="7" ry="10" fill="url(#gSkinKid)" {o3}/>',
         f'<ellipse cx="{hx + 33}" cy="{hy + 4}" rx="7" ry="10" fill="url(#gSkinKid)" {o3}/>',
         f'<ellipse cx="{hx}" cy="{hy}" rx="34" ry="36" fill="url(#gSkinKid)" {o4}/>',
         # hair, and a little white cap for the wedding
         f'<path d="M{hx - 33},{hy - 4} C{hx - 36},{hy - 34} {hx - 14},{hy - 40} {hx},{hy - 40} C{hx + 16},{hy - 40} {hx + 36},{hy - 32} '
         f'{hx + 33},{hy - 4} C{hx + 26},{hy - 20} {hx + 10},{hy - 24} {hx - 2},{hy - 22} C{hx - 16},{hy - 22} {hx - 28},{hy - 16} {hx - 33},{hy - 4} Z" '
         f'fill="#2B1B17" {o3}/>',
         f'<path d="M{hx - 28},{hy - 26} C{hx - 26},{hy - 50} {hx + 26},{hy - 50} {hx + 28},{hy - 26} C{hx + 12},{hy - 32} {hx - 12},{hy - 32} {hx - 28},{hy - 26} Z" '
         f'fill="#FFFFFF" {o3}/>',
         f'<path d="M{hx - 22},{hy - 34} C{hx - 8},{hy - 38} {hx + 8},{hy - 38} {hx + 22},{hy - 34}" fill="none" stroke="#D4A017" stroke-width="2" stroke-dasharray="2 4"/>']
    for sx in (-1, 1):
        ex = hx + sx * KID_EYE_DX
        b.append(f'<ellipse cx="{ex}" cy="{hy}" rx="4.5" ry="5.5" fill="{OUT}"/><circle cx="{ex + 1.5}" cy="{hy - 2}" r="1.6" fill="#FFFFFF"/>'
                 f'<path d="M{ex - 6},{hy - 12} Q{ex},{hy - 16} {ex + 6},{hy - 12}" fill="none" stroke="#2B1B17" stroke-width="2.5" stroke-linecap="round"/>'
                 f'<ellipse cx="{hx + sx * 21}" cy="{hy + 13}" rx="7" ry="4.5" fill="#E8577A" opacity="0.45"/>')
    # a cheeky grin with a tooth gap
    b.append(f'<path d="M{hx - 11},{hy + 15} Q{hx},{hy + 29} {hx + 11},{hy + 15} Z" fill="#7A1020" {o2}/>'
             f'<path d="M{hx - 9},{hy + 16} L{hx - 2},{hy + 16} M{hx + 2},{hy + 16} L{hx + 9},{hy + 16}" stroke="#FFFFFF" stroke-width="2.5"/>'
             f'<path d="M{hx - 1},{hy + 4} q-2,5 2,6" fill="none" stroke="#A86B44" stroke-width="2" stroke-linecap="round"/>')
    return ''.join(b)


def kid():
    # Crouched behind the bed's foot with his knees hugged up in front of him, so that all of him stays
    # left of the frame's right edge on narrow screens (his picture's right quarter stays empty).
    hx, hy = KID_HEAD
    b = []
    # saffron kurta, its hem spread on the floor
    b.append(f'<path d="M{hx - 28},{hy + 34} C{hx - 50},{hy + 58} {hx - 50},{KID_H - 8} {hx - 32},{KID_H - 4} L{hx + 42},{KID_H - 4} '
             f'C{hx + 58},{KID_H - 10} {hx + 56},{hy + 56} {hx + 26},{hy + 34} Z" fill="#F59A1B" {o4}/>')
    b.append(f'<path d="M{hx - 38},{hy + 66} C{hx - 34},{hy + 80} {hx - 38},{hy + 90} {hx - 34},{KID_H - 10}" fill="none" stroke="#C0662A" stroke-width="3"/>'
             f'<path d="M{hx + 46},{hy + 70} C{hx + 44},{hy + 82} {hx + 48},{hy + 90} {hx + 44},{KID_H - 10}" fill="none" stroke="#C0662A" stroke-width="3"/>')
    # white pyjama legs drawn up: each a knee in front of his chest and a shin down to the foot
    for kx in (hx - 10, hx + 22):
        b.append(f'<path d="M{kx - 14},{KID_H - 16} L{kx - 15},{hy + 60} C{kx - 15},{hy + 42} {kx + 15},{hy + 42} {kx + 15},{hy + 60} '
                 f'L{kx + 13},{KID_H - 16} Z" fill="#FFF6E5" {o4}/>'
                 f'<path d="M{kx - 8},{hy + 56} C{kx - 4},{hy + 52} {kx + 4},{hy + 52} {kx + 8},{hy + 56}" fill="none" stroke="#E3C58A" stroke-width="2"/>')
    # red juttis with their curled toes turned out
    for kx, toe in ((hx - 10, -1), (hx + 22, 1)):
        b.append(f'<path d="M{kx - 15},{KID_H - 18} C{kx - 16},{KID_H - 6} {kx + 16},{KID_H - 6} {kx + 15},{KID_H - 18} '
                 f'C{kx + 14 * toe},{KID_H - 10} {kx + 20 * toe},{KID_H - 12} {kx + 18 * toe},{KID_H - 20} Z" fill="#B3122E" {o3}/>'
                 f'<path d="M{kx - 6},{KID_H - 10} l12,0" stroke="#F3D37A" stroke-width="2"/>')
    # the left arm round both knees, its hand resting on the right knee
    arm = f'M{hx - 30},{hy + 44} C{hx - 34},{hy + 70} {hx - 6},{hy + 76} {hx + 18},{hy + 70}'
    b.append(f'<path d="{arm}" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>'
             f'<path d="{arm}" fill="none" stroke="#F59A1B" stroke-width="13" stroke-linecap="round"/>'
             f'<ellipse cx="{hx + 24}" cy="{hy + 68}" rx="10" ry="9" fill="url(#gSkinKid)" {o3}/>'
             f'<path d="M{hx + 20},{hy + 62} l0,10 M{hx + 26},{hy + 61} l0,11" stroke="{OUT}" stroke-width="1.5"/>')
    # the right arm up to his mouth, hiding a giggle
    sleeve = f'M{hx + 28},{hy + 42} C{hx + 40},{hy + 46} {hx + 34},{hy + 32} {hx + 24},{hy + 28}'
    b.append(f'<path d="{sleeve}" fill="none" stroke="{OUT}" stroke-width="18" stroke-linecap="round"/>'
             f'<path d="{sleeve}" fill="none" stroke="#F59A1B" stroke-width="11" stroke-linecap="round"/>')
    b.append(kid_face())
    b.append(f'<ellipse cx="{hx + 20}" cy="{hy + 26}" rx="10" ry="9" fill="url(#gSkinKid)" {o3}/>'
             f'<path d="M{hx + 14},{hy + 20} l-2,10 M{hx + 20},{hy + 18} l-1,12" stroke="{OUT}" stroke-width="1.5"/>')
    return doc(KID_W, KID_H, '\n'.join(b), 'the little nephew, crouching and giggling')


def kid_eyes_closed():
    # FNkidEB.png, 40 x 20, centred on his eyes' middle.
    w, h = 40, 20
    cx, cy = w / 2, h / 2
    b = []
    for sx in (-1, 1):
        ex = cx + sx * KID_EYE_DX
        b.append(f'<ellipse cx="{ex}" cy="{cy}" rx="7" ry="7.5" fill="{KID_SKIN}"/>'
                 f'<path d="M{ex - 6},{cy} Q{ex},{cy + 5} {ex + 6},{cy}" fill="none" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>')
    return doc(w, h, ''.join(b), "the nephew's closed eyes")


# ------------------------------------------------------------------ the objects
def camera():
    # FNcamera.png at (43, 850), 300 x 200: the cousin's hand comes in from the left edge holding the camera;
    # the lens points at the couple. Its body holds the hint's point (73, 782), picture (180, 168).
    w, h = 300, 200
    b = [  # sleeve and hand
        '<path d="M0,150 C40,146 90,150 128,142 L132,186 C90,192 40,196 0,196 Z" fill="#1E9C8A" ' + o4 + '/>',
        '<path d="M20,152 C24,166 22,180 26,194 M70,150 C72,166 70,180 74,192" fill="none" stroke="#0E5E55" stroke-width="3"/>',
        '<rect x="120" y="140" width="16" height="48" rx="4" fill="url(#gGold)" ' + o3 + '/>',
        # the camera
        '<rect x="136" y="82" width="140" height="104" rx="14" fill="#2E2A2E" ' + o4 + '/>',
        '<rect x="136" y="120" width="140" height="30" fill="#4A444A"/>',
        '<path d="M170,82 L182,58 L230,58 L242,82 Z" fill="#3A363A" ' + o3 + '/>',
        '<rect x="150" y="64" width="22" height="14" rx="3" fill="#FFFFFF" ' + o2 + '/>',
        '<circle cx="222" cy="134" r="42" fill="#1C1A1C" ' + o4 + '/>',
        '<circle cx="222" cy="134" r="30" fill="url(#gSilver)" ' + o3 + '/>',
        '<circle cx="222" cy="134" r="19" fill="#1E2350" ' + o2 + '/>',
        '<circle cx="214" cy="126" r="6" fill="#9FB7D0"/>',
        '<rect x="250" y="92" width="16" height="10" rx="3" fill="#B3122E"/>',
        # the fingers round the grip
        '<path d="M132,150 C148,146 156,152 156,160 C156,168 146,170 136,168 Z" fill="#C98B5E" ' + o3 + '/>',
        '<path d="M134,166 C150,164 158,170 156,178 C154,186 144,186 134,184 Z" fill="#C98B5E" ' + o3 + '/>',
        '<path d="M136,92 C150,90 158,98 156,108 C154,116 142,116 136,114 Z" fill="#C98B5E" ' + o3 + '/>',
    ]
    return doc(w, h, '\n'.join(b), "the cousin's camera")


def lantern():
    # FNLight.png at (706, 912 + iDiffY), 130 x 300: a brass lantern on its chain from the ceiling, its pull
    # cord hanging under its right side with a tassel where the hint taps (picture (75, 282)).
    w, h = 130, 300
    b = ['<defs><radialGradient id="lampGlow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFE9A8" stop-opacity="0.8"/>'
         '<stop offset="1" stop-color="#FFE9A8" stop-opacity="0"/></radialGradient></defs>',
         '<circle cx="60" cy="150" r="62" fill="url(#lampGlow)"/>',
         '<path d="M60,0 L60,70" stroke="#9A6A06" stroke-width="5" stroke-dasharray="8 4"/>',
         '<path d="M40,84 C40,70 80,70 80,84 Z" fill="url(#gGold)" ' + o3 + '/>',
         '<path d="M60,62 L60,72" stroke="#9A6A06" stroke-width="4"/>',
         # the glass body in brass ribs with a jaali of light
         '<path d="M30,90 L90,90 C100,120 100,170 86,196 L34,196 C20,170 20,120 30,90 Z" fill="#FFD76A" ' + o4 + '/>',
         '<path d="M46,92 C40,130 40,160 46,194 M74,92 C80,130 80,160 74,194 M60,92 L60,194" stroke="#B8860B" stroke-width="4" fill="none"/>',
         '<path d="M36,132 L84,132 M34,160 L86,160" stroke="#B8860B" stroke-width="3"/>',
         '<ellipse cx="60" cy="150" rx="12" ry="18" fill="#FFF6D0"/>',
         '<rect x="24" y="82" width="72" height="12" rx="4" fill="url(#gGold)" ' + o3 + '/>',
         '<rect x="28" y="194" width="64" height="12" rx="4" fill="url(#gGold)" ' + o3 + '/>',
         '<path d="M44,206 L60,232 L76,206 Z" fill="url(#gGold)" ' + o3 + '/>',
         # the pull cord with its tassel
         '<path d="M82,204 C84,222 78,238 75,266" fill="none" stroke="#7A1020" stroke-width="3"/>',
         '<circle cx="75" cy="268" r="7" fill="url(#gGold)" ' + o2 + '/>',
         '<path d="M68,274 L82,274 L86,296 L64,296 Z" fill="#B3122E" ' + o2 + '/>',
         '<path d="M70,278 L68,294 M75,278 L75,294 M80,278 L82,294" stroke="#F3D37A" stroke-width="1.5"/>']
    return doc(w, h, '\n'.join(b), 'the lantern with its pull cord')


def gift_box(w, h, s):
    """An open velvet jewellery box with a gold necklace on its cushion (the groom's gift to the bride)."""
    def P(x, y):
        return f'{fmt(w / 2 + x * s)},{fmt(h / 2 + y * s)}'
    b = [f'<path d="M{P(-66, -8)} L{P(66, -8)} L{P(60, 46)} L{P(-60, 46)} Z" fill="url(#gMaroon)" {o4}/>',
         f'<path d="M{P(-60, 30)} L{P(60, 30)}" stroke="url(#gGold)" stroke-width="{fmt(5 * s)}"/>',
         # the lid open behind
         f'<path d="M{P(-62, -10)} L{P(-54, -50)} L{P(54, -50)} L{P(62, -10)} Z" fill="url(#gRed)" {o4}/>',
         f'<path d="M{P(-50, -44)} L{P(50, -44)} L{P(54, -16)} L{P(-54, -16)} Z" fill="#F6C1CC" {o2}/>',
         # the cushion with the necklace
         f'<path d="M{P(-56, -6)} L{P(56, -6)} L{P(52, 24)} L{P(-52, 24)} Z" fill="#F6C1CC" {o2}/>',
         f'<path d="M{P(-36, -2)} C{P(-30, 22)} {P(30, 22)} {P(36, -2)}" fill="none" stroke="url(#gGold)" stroke-width="{fmt(5 * s)}"/>']
    for k in range(-3, 4):
        b.append(f'<circle cx="{fmt(w / 2 + k * 9 * s)}" cy="{fmt(h / 2 + (14 - abs(k) * 3) * s)}" r="{fmt(3.5 * s)}" fill="#B3122E" {o2}/>')
    b.append(f'<path d="M{P(0, 16)} L{P(-7, 24)} L{P(0, 34)} L{P(7, 24)} Z" fill="#0F7B5F" stroke="url(#gGold)" stroke-width="2"/>'
             f'<circle cx="{fmt(w / 2 + 48 * s)}" cy="{fmt(h / 2 - 40 * s)}" r="{fmt(4 * s)}" fill="#FFFFFF" opacity="0.8"/>')
    return ''.join(b)


def gift_on_tray():
    # FNPanel1.png, 150 x 110 (its box holds the hint's start (446, 191 - iDiffY) while it stands on the tray)
    return doc(150, 110, gift_box(150, 110, 1.08), 'the gift: a jewellery box with a necklace')


def gift_on_lap():
    # FNUse1.png at (277, 518), on the bride's lap.
    return doc(120, 90, gift_box(120, 90, 0.86), 'the gift on the bride\'s lap')


GLASS = 'M14,8 L56,8 L50,102 C48,108 22,108 20,102 Z'
MILK = 'M17,22 L53,22 L49,100 C47,104 23,104 21,100 Z'


def glass_parts(with_milk):
    # tinted and firmly outlined: it must read against the groom's white kurta
    b = [f'<path d="{GLASS}" fill="#BFDDEE" fill-opacity="0.75"/>']
    if with_milk:
        b.append(f'<path d="{MILK}" fill="url(#gMilk)"/><ellipse cx="35" cy="22" rx="18" ry="4" fill="#FFFDF5" stroke="#E3C58A" stroke-width="1.5"/>'
                 '<circle cx="30" cy="21" r="2" fill="#F08A12"/><circle cx="40" cy="23" r="1.6" fill="#C0662A"/>')
    b.append(f'<path d="{GLASS}" fill="none" {o4}/>'
             '<path d="M12,8 L58,8" stroke="url(#gGold)" stroke-width="6" stroke-linecap="round"/>'
             '<path d="M22,20 L20,94" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
             '<path d="M19,80 L51,80" stroke="url(#gGold)" stroke-width="3"/>')
    return ''.join(b)


def milk_on_tray():
    # FNPanel2.png, 140 x 140: the glass of saffron milk on a small silver tray with rose petals.
    b = ['<ellipse cx="70" cy="122" rx="66" ry="15" fill="url(#gSilver)" ' + o3 + '/>',
         '<ellipse cx="70" cy="119" rx="52" ry="9" fill="none" stroke="#8D96A0" stroke-width="2"/>',
         use('petal', 22, 120, 1.1, 30), use('petal', 118, 118, 1.1, 110), use('petal', 104, 128, 1, 200),
         f'<g transform="translate(35,10)">{glass_parts(True)}</g>']
    return doc(140, 140, '\n'.join(b), 'the glass of milk on its tray')


def milk_glass_empty():
    # FNUse2.png at (502, 750), 70 x 110: the glass at the groom's lips; the milk is FNUse21.png over it.
    return doc(70, 110, glass_parts(False), 'the glass at the groom\'s lips')


def milk_in_glass():
    return doc(70, 110, f'<path d="{MILK}" fill="url(#gMilk)"/><ellipse cx="35" cy="22" rx="18" ry="4" fill="#FFFDF5" '
               'stroke="#E3C58A" stroke-width="1.5"/><path d="M22,26 L21,94" stroke="#FFFFFF" stroke-width="4" '
               'stroke-linecap="round" opacity="0.6"/>', 'the milk in the glass')
