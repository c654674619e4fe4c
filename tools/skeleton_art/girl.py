"""PraposalGirl: the bride sitting on the sofa, red and gold, with a dupatta over her head.

Follows assets/STYLE.md: 4-unit outlines (3 inner, 2 finest), soft gradients, dot eyes and lashed arcs,
blush at 45 %, red and gold lehenga with a dotted-stitch border, dupatta with a light gold dotted hem,
maang tikka, red bindi, gold jhumkas.
"""
import math
from common import *

P = PAL
CX = 15  # body centre line (S x)
MEHNDI = '#8A3B12'
GOLD, RED, ROSE, MAROON, SKIN = 'url(#gGold)', 'url(#gRed)', 'url(#gRose)', 'url(#gMaroon)', 'url(#gSkinLight)'

# Joint centres in S coordinates (y down).
SH_L, EL_L, WR_L = (-28, -388), (-37, -326), (-11, -290)
SH_R, EL_R, WR_R = (58, -388), (67, -326), (41, -290)
NECK = (CX, -400)
FACE = (CX, -468)
EYES, EY = (1, 29), -468

o = f'stroke="{OUT}" stroke-width="{SW}" stroke-linejoin="round" stroke-linecap="round"'
oi = f'stroke="{OUT}" stroke-width="{SW_IN}" stroke-linejoin="round" stroke-linecap="round"'
of = f'stroke="{OUT}" stroke-width="{SW_FINE}" stroke-linejoin="round" stroke-linecap="round"'
LG = P['lgold']


def g(*parts):
    return '<g>' + ''.join(parts) + '</g>'


# She sits: the lehenga falls from her lap to the floor in front of the sofa, where the sofa's own feet
# stand, so the whole hem stays behind the low table on every scale. The parts are drawn about a body
# origin below the floor; the figure is raised by as much, so its origin is on the floor under her soles.
HEM = -96        # the skirt's lower edge, S y
BAND = HEM - 40  # the top of the border band
SOLES = HEM + 12  # the shoes peep out under the hem and stand here


def lehenga():
    skirt = (f'M-18,-307 L48,-307 C62,-292 78,-258 82,-228 C88,-186 94,-146 98,{HEM - 8} '
             f'C66,{HEM} -36,{HEM} -68,{HEM - 8} C-62,-146 -58,-186 -52,-228 C-48,-258 -32,-292 -18,-307 Z')
    dots = ''.join(f'<circle cx="{x + (11 if (y // 34) % 2 else 0)}" cy="{y}" r="2.4" fill="{LG}"/>'
                   for y in range(-290, BAND, 34) for x in range(-80, 115, 22))
    folds = ''.join(f'<path d="M{a},-222 Q{b},-180 {c},{BAND + 4}" fill="none" stroke="{LG}" stroke-width="{SW_FINE}" opacity="0.55"/>'
                    for a, b, c in ((-26, -32, -38), (6, 4, 2), (36, 40, 44), (60, 70, 78)))
    return g(
        f'<clipPath id="lehenga-clip"><path d="{skirt}"/></clipPath>',
        f'<path d="{skirt}" fill="{RED}"/>',
        f'<g clip-path="url(#lehenga-clip)">{dots}{folds}',
        # the lap: front edge of the thighs with a soft shadow beneath
        f'<path d="M-60,-224 Q15,-250 90,-224 L90,-212 Q15,-236 -60,-212 Z" fill="{OUT}" opacity="0.22"/>',
        f'<path d="M-60,-226 Q15,-252 90,-226" fill="none" stroke="{LG}" stroke-width="{SW_FINE}" opacity="0.7"/>',
        # border band with a dotted stitch
        f'<path d="M-90,{BAND} Q15,{BAND - 12} 120,{BAND} L120,{HEM + 10} L-90,{HEM + 10} Z" fill="{GOLD}"/>',
        f'<path d="M-90,{BAND} Q15,{BAND - 12} 120,{BAND}" fill="none" stroke="{OUT}" stroke-width="{SW_IN}"/>',
        f'<path d="M-90,{BAND + 11} Q15,{BAND} 120,{BAND + 11}" fill="none" stroke="{P["maroon"]}" stroke-width="{SW_FINE}" stroke-dasharray="2 5" stroke-linecap="round"/>',
        ''.join(f'<circle cx="{x}" cy="{BAND + 24}" r="3" fill="{P["red"]}" stroke="{OUT}" stroke-width="1.2"/>' for x in range(-64, 100, 16)),
        # below the knees the skirt falls into the low table's shade
        f'<rect x="-90" y="-200" width="210" height="{HEM + 210}" fill="url(#lehengaShade)"/>',
        '</g>',
        f'<path d="{skirt}" fill="none" {o}/>')


def feet():
    def shoe(x, flip):
        s = -1 if flip else 1
        return (f'<g transform="translate({x},{HEM + 7}) scale({s * 1.15},1.15)">'
                f'<path d="M-11,5 C-13,-4 -4,-10 6,-8 C12,-7 16,-3 17,2 C17,5 12,6 8,5 Z" fill="{GOLD}" {o}/>'
                f'<circle cx="3" cy="-3" r="2.5" fill="{P["red"]}" stroke="{OUT}" stroke-width="1.2"/></g>')
    return g(shoe(-10, True), shoe(40, False))


def torso():
    body = ('M-16,-300 C-20,-330 -30,-360 -32,-380 C-33,-392 -26,-398 -14,-399 L2,-402 '
            'Q15,-342 28,-402 L44,-399 C56,-398 63,-392 62,-380 C60,-360 50,-330 46,-300 Z')
    neckline = 'M2,-402 Q15,-342 28,-402'
    drape = 'M44,-400 L62,-388 L8,-300 L-12,-300 Z'
    return g(
        f'<clipPath id="torso-clip"><path d="{body}"/></clipPath>',
        f'<path d="{body}" fill="{RED}"/>',
        f'<g clip-path="url(#torso-clip)">',
        ''.join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="{LG}"/>' for x, y in
                ((-18, -360), (-8, -334), (-22, -318), (2, -314), (-4, -356))),
        # the dupatta's front end over her left shoulder: rose with light gold dotted hems
        f'<path d="{drape}" fill="{ROSE}"/>',
        f'<path d="M44,-400 L-12,-300" fill="none" stroke="{P["gold"]}" stroke-width="4"/>',
        f'<path d="M62,-388 L8,-300" fill="none" stroke="{P["gold"]}" stroke-width="4"/>',
        f'<path d="M44,-400 L-12,-300 M62,-388 L8,-300" fill="none" stroke="{LG}" stroke-width="1.6" stroke-dasharray="1 3.5" stroke-linecap="round"/>',
        # waist belt
        f'<rect x="-30" y="-311" width="90" height="11" fill="{GOLD}" stroke="{OUT}" stroke-width="{SW_FINE}"/>',
        ''.join(f'<circle cx="{x}" cy="-305.5" r="2.2" fill="{P["red"]}"/>' for x in range(-16, 50, 10)),
        '</g>',
        f'<path d="{neckline}" fill="none" stroke="{P["gold"]}" stroke-width="7"/>',
        f'<path d="{body}" fill="none" {o}/>',
        f'<path d="{neckline}" fill="none" {of}/>',
        # necklace: gold beads along the neckline and an emerald pendant
        ''.join(f'<circle cx="{f(2 + 26 * t)}" cy="{f((1 - t) ** 2 * -398 + 2 * t * (1 - t) * -336 + t * t * -398)}" r="2.5" '
                f'fill="{LG}" stroke="{OUT}" stroke-width="1"/>' for t in [i / 10 for i in range(1, 10)]),
        f'<path d="M15,-370 l6,7 l-6,9 l-6,-9 Z" fill="{P["emerald"]}" stroke="{OUT}" stroke-width="{SW_FINE}"/>',
        f'<circle cx="15" cy="-352" r="2.2" fill="{P["ivory"]}" stroke="{OUT}" stroke-width="1"/>')


def neck():
    return g(f'<path d="M3,-432 L27,-432 L29,-404 C36,-398 40,-386 38,-364 L-8,-364 C-10,-386 -6,-398 1,-404 Z" '
             f'fill="{SKIN}" {o}/>',
             f'<path d="M4,-424 Q15,-414 26,-424 L27,-414 Q15,-406 3,-414 Z" fill="{P["skin2"]}" opacity="0.8"/>')


def face():
    shape = ('M15,-420 C-3,-420 -31.5,-437 -31.5,-466 C-31.5,-497 -12,-518 15,-518 '
             'C42,-518 61.5,-497 61.5,-466 C61.5,-437 33,-420 15,-420 Z')
    return g(f'<path d="{shape}" fill="{SKIN}" {o}/>')


def blush():
    # drawn at 80 %; the slot's colour (56 % in the setup pose) brings it to the usual 45 %
    return g(*(f'<ellipse cx="{x}" cy="-449" rx="8.5" ry="5" fill="{P["rose"]}" opacity="0.8"/>' for x in (-9, 39)))


def lashes(ex, y, side, down=False):
    """Two lashes at the outer corner of an eye."""
    sx = -1 if side == 'l' else 1
    dy = 1 if down else -1
    return ''.join(f'<path d="M{f(ex + sx * x0)},{f(y + dy * y0)} l{f(sx * dx)},{f(dy * dy2)}" fill="none" stroke="{OUT}" '
                   f'stroke-width="{SW_FINE}" stroke-linecap="round"/>'
                   for x0, y0, dx, dy2 in ((5.5, 2, 3.5, 3), (8.5, -1.5, 4, 1.5)))


def eyes_open():
    # dark dots, glancing towards the groom, with the bride's two lashes
    return g(*(f'<ellipse cx="{ex + 1.5}" cy="{EY}" rx="4.8" ry="6.2" fill="{OUT}"/>'
               f'<circle cx="{ex + 3}" cy="{EY - 2.4}" r="1.6" fill="#FFFFFF"/>'
               + lashes(ex + 1.5, EY - 3, s) for ex, s in zip(EYES, 'lr')))


def arc_eyes(up):
    d = -1 if up else 1
    return g(*(f'<path d="M{ex - 8},{EY} Q{ex},{EY + d * 9} {ex + 8},{EY}" fill="none" stroke="{OUT}" '
               f'stroke-width="{SW_IN}" stroke-linecap="round"/>'
               + lashes(ex, EY + (0 if up else 1), s, down=not up) for ex, s in zip(EYES, 'lr')))


def eyes_closed():
    return g(*(f'<path d="M{ex - 8},{EY + 1} Q{ex},{EY + 4} {ex + 8},{EY + 1}" fill="none" stroke="{OUT}" '
               f'stroke-width="{SW_IN}" stroke-linecap="round"/>' + lashes(ex, EY + 2, s, down=True)
               for ex, s in zip(EYES, 'lr')))


def brows():
    return g(*(f'<path d="M{ex - 8},-484 Q{ex},-489 {ex + 8},-485" fill="none" stroke="{P["hair"]}" stroke-width="{SW_FINE}" '
               f'stroke-linecap="round"/>' for ex in EYES),
             f'<circle cx="15" cy="-488" r="2.6" fill="{P["red"]}" stroke="{OUT}" stroke-width="1"/>')  # bindi


def nose():
    return g(f'<path d="M17,-457 Q20,-452 16,-450" fill="none" stroke="{P["skin3"]}" stroke-width="{SW_FINE}" stroke-linecap="round"/>',
             # nath: a small gold ring on her left nostril with a fine chain to the hair
             f'<path d="M24.5,-451 Q44,-458 56,-476" fill="none" stroke="{P["gold"]}" stroke-width="1.4" stroke-dasharray="2 2"/>',
             f'<circle cx="21.5" cy="-449" r="3.6" fill="none" stroke="{OUT}" stroke-width="3"/>',
             f'<circle cx="21.5" cy="-449" r="3.6" fill="none" stroke="{P["gold"]}" stroke-width="1.6"/>',
             f'<circle cx="21.5" cy="-445.5" r="1.3" fill="{P["ivory"]}" stroke="{OUT}" stroke-width="0.7"/>')


def mouth_soft():
    return g(f'<path d="M8,-439 Q15,-432 22,-439" fill="none" stroke="{P["maroon"]}" stroke-width="{SW_IN}" stroke-linecap="round"/>')


def mouth_shy():
    return g(f'<path d="M7,-437 Q11,-434.5 16,-437" fill="none" stroke="{P["maroon"]}" stroke-width="{SW_IN}" stroke-linecap="round"/>')


def mouth_smile():
    return g(f'<path d="M6,-441 Q15,-427 24,-441 Z" fill="{P["maroon"]}" stroke="{OUT}" stroke-width="{SW_FINE}" stroke-linejoin="round"/>',
             f'<path d="M8,-440 L22,-440 L21,-437.5 Q15,-436.5 9,-437.5 Z" fill="#FFFFFF"/>',
             f'<path d="M11.5,-432.5 Q15,-435 18.5,-432.5 Q15,-430 11.5,-432.5 Z" fill="{P["rose"]}"/>')


def hair_back():
    return g(f'<path d="M-42,-428 C-48,-484 -32,-540 15,-544 C62,-540 78,-484 72,-428 C60,-414 -30,-414 -42,-428 Z" '
             f'fill="{P["hair"]}" {o}/>')


def hair_front():
    left = 'M15,-521 C-10,-522 -34,-505 -35,-466 L-30,-452 C-29,-480 -18,-500 15,-505 Z'
    right = 'M15,-521 C40,-522 64,-505 65,-466 L60,-452 C59,-480 48,-500 15,-505 Z'
    return g(f'<path d="{left}" fill="{P["hair"]}" {o}/>', f'<path d="{right}" fill="{P["hair"]}" {o}/>',
             f'<path d="M2,-514 C-14,-509 -24,-494 -27,-476" fill="none" stroke="#5A3A2E" stroke-width="{SW_FINE}" stroke-linecap="round"/>',
             f'<path d="M28,-514 C44,-509 54,-494 57,-476" fill="none" stroke="#5A3A2E" stroke-width="{SW_FINE}" stroke-linecap="round"/>')


def tikka():
    return g(f'<path d="M15,-523 L15,-508" stroke="{OUT}" stroke-width="3.6"/>',
             f'<path d="M15,-523 L15,-508" stroke="{P["gold"]}" stroke-width="2" stroke-dasharray="2 1.5"/>',
             f'<path d="M15,-510 C20,-510 21,-504 15,-496 C9,-504 10,-510 15,-510 Z" fill="{GOLD}" stroke="{OUT}" stroke-width="{SW_FINE}"/>',
             f'<circle cx="15" cy="-504.5" r="2.3" fill="{P["red"]}"/>')


VEIL_OUT = 'M-48,-420 C-56,-486 -40,-556 15,-560 C70,-556 86,-486 78,-420'
VEIL_IN = 'L66,-430 C68,-492 50,-532 15,-534 C-20,-532 -38,-492 -36,-430 Z'
VEIL_INNER_EDGE = 'M66,-430 C68,-492 50,-532 15,-534 C-20,-532 -38,-492 -36,-430'


def veil_front():
    shape = VEIL_OUT + ' ' + VEIL_IN
    dots = ''.join(f'<circle cx="{f(15 + 56 * math.sin(a))}" cy="{f(-490 - 62 * math.cos(a))}" r="2" fill="{LG}"/>'
                   for a in [i * 0.3 - 1.2 for i in range(9)])
    return g(f'<clipPath id="veil-clip"><path d="{shape}"/></clipPath>',
             f'<path d="{shape}" fill="{RED}"/>',
             f'<g clip-path="url(#veil-clip)">{dots}'
             f'<path d="M-40,-470 Q-44,-522 0,-552" fill="none" stroke="{LG}" stroke-width="{SW_FINE}" opacity="0.45"/>'
             f'<path d="M70,-470 Q74,-522 30,-552" fill="none" stroke="{LG}" stroke-width="{SW_FINE}" opacity="0.45"/></g>',
             f'<path d="{shape}" fill="none" {o}/>',
             # the hem: gold band with a light gold dotted stitch
             f'<path d="{VEIL_INNER_EDGE}" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>',
             f'<path d="{VEIL_INNER_EDGE}" fill="none" stroke="{P["gold"]}" stroke-width="6" stroke-linecap="round"/>',
             f'<path d="{VEIL_INNER_EDGE}" fill="none" stroke="{LG}" stroke-width="2" stroke-dasharray="1 4" stroke-linecap="round"/>')


def veil_back():
    shape = ('M-48,-420 C-56,-492 -36,-564 15,-566 C66,-564 86,-492 80,-420 '
             'C88,-392 98,-372 102,-350 L-72,-350 C-66,-372 -56,-392 -48,-420 Z')
    return g(f'<path d="{shape}" fill="{MAROON}" {o}/>',
             f'<path d="M-56,-358 C-54,-382 -48,-398 -44,-412" fill="none" stroke="{P["red"]}" stroke-width="{SW_IN}"/>',
             f'<path d="M88,-358 C86,-382 80,-398 76,-412" fill="none" stroke="{P["red"]}" stroke-width="{SW_IN}"/>',
             f'<path d="M-70,-352 L100,-352" stroke="{LG}" stroke-width="{SW_FINE}" stroke-dasharray="1 4" stroke-linecap="round"/>')


def earrings():
    def jhumka(x):
        return (f'<g transform="translate({x},-454)">'
                f'<path d="M0,0 L0,8" stroke="{OUT}" stroke-width="3.4"/><path d="M0,0 L0,8" stroke="{P["gold"]}" stroke-width="1.6"/>'
                f'<circle cx="0" cy="0" r="3.2" fill="{GOLD}" stroke="{OUT}" stroke-width="1.6"/>'
                f'<path d="M-7.5,19 Q-7,7 0,7 Q7,7 7.5,19 Z" fill="{GOLD}" {of}/>'
                f'<path d="M-4,12 L4,12" stroke="{P["red"]}" stroke-width="2"/>'
                + ''.join(f'<circle cx="{x2}" cy="21.5" r="1.8" fill="{P["ivory"]}" stroke="{OUT}" stroke-width="0.8"/>' for x2 in (-5, 0, 5))
                + '</g>')
    return g(jhumka(-35), jhumka(65))


def upper_arm(sh, el):
    return g(f'<path d="{capsule(sh, el, 13, 11)}" fill="{RED}" {o}/>',
             band(sh, el, 0.86, 11.5, 6, GOLD),
             f'<circle cx="{f(along(sh, el, 0.4)[0])}" cy="{f(along(sh, el, 0.4)[1])}" r="1.8" fill="{LG}"/>')


def forearm(el, wr):
    return g(f'<path d="{capsule(el, wr, 8.5, 7.5)}" fill="{SKIN}" {o}/>',
             band(el, wr, 0.6, 8.8, 4.4, P['red']), band(el, wr, 0.72, 8.6, 4.4, GOLD),
             band(el, wr, 0.84, 8.4, 4.4, P['red']))


def hand(wr, d, thumb_side):
    """A slightly oversized hand with a mehndi roundel on its back, pointing along d."""
    ang = angle_down(d)
    s = thumb_side * 1.22
    return g(f'<g transform="translate({pt(wr)}) rotate({f(ang)}) scale({f(s)},1.22)">'
             f'<ellipse cx="7.5" cy="8" rx="4" ry="7.5" transform="rotate(-24 7.5 8)" fill="{SKIN}" {oi}/>'
             f'<path d="M-7,-1 C-9,6 -9,15 -8,20 C-7,27 7,27 8,20 C9,15 9,6 7,-1 Z" fill="{SKIN}" {oi}/>'
             + ''.join(f'<path d="M{x},18.5 L{x},23.5" stroke="{P["skin3"]}" stroke-width="1.3" stroke-linecap="round"/>' for x in (-3, 1.5, 5))
             + f'<circle cx="0" cy="9" r="3.6" fill="none" stroke="{MEHNDI}" stroke-width="1.6"/>'
             f'<circle cx="0" cy="9" r="1.1" fill="{MEHNDI}"/>'
             + ''.join(f'<circle cx="{x}" cy="{y}" r="0.9" fill="{MEHNDI}"/>' for x, y in ((-4, 15), (0, 16), (4, 15), (-4, 3), (4, 3)))
             + '</g>')


def build():
    shade = ('<linearGradient id="lehengaShade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3B1F1A" stop-opacity="0"/>'
             '<stop offset="0.45" stop-color="#3B1F1A" stop-opacity="0.25"/><stop offset="1" stop-color="#3B1F1A" stop-opacity="0.5"/></linearGradient>')
    fig = Figure('PraposalGirl', GRADIENTS + shade)
    fig.raise_by = SOLES
    F = S2F
    fig.bone('root', None, (0, 0))
    fig.bone('hips', 'root', (CX, 285))
    fig.bone('torso', 'hips', (CX, 300))
    fig.bone('head', 'torso', F(NECK))
    fig.bone('face', 'head', F(FACE))
    for side, sh, el, wr in (('R', SH_R, EL_R, WR_R), ('L', SH_L, EL_L, WR_L)):
        fig.bone(f'upperArm{side}', 'torso', F(sh))
        fig.bone(f'sleeve{side}', f'upperArm{side}', F(sh))
        fig.bone(f'forearm{side}', f'upperArm{side}', F(el))
        fig.bone(f'hand{side}', f'forearm{side}', F(wr))

    fig.slot('veilBack', 'head', veil_back())
    fig.slot('hairBack', 'head', hair_back())
    fig.slot('feet', 'root', feet())
    fig.slot('lehenga', 'hips', lehenga())
    fig.slot('neck', 'head', neck())
    fig.slot('torso', 'torso', torso())
    fig.slot('face', 'head', face())
    fig.slot('blush', 'face', blush(), color=BLUSH_SETUP)
    fig.slot('eyes', 'face', {'eyesOpen': eyes_open(), 'eyesDown': arc_eyes(False), 'eyesHappy': arc_eyes(True),
                              'eyesClosed': eyes_closed()}, default='eyesOpen')
    fig.slot('brows', 'face', brows())
    fig.slot('nose', 'face', nose())
    fig.slot('mouth', 'face', {'mouthSoft': mouth_soft(), 'mouthShy': mouth_shy(), 'mouthSmile': mouth_smile()},
             default='mouthSoft')
    fig.slot('hairFront', 'head', hair_front())
    fig.slot('tikka', 'head', tikka())
    fig.slot('veilFront', 'head', veil_front())
    fig.slot('earrings', 'head', earrings())
    for side, sh, el, wr, ts in (('R', SH_R, EL_R, WR_R, 1), ('L', SH_L, EL_L, WR_L, -1)):
        fig.slot(f'forearm{side}', f'forearm{side}', {f'forearm{side}': forearm(el, wr)})
        fig.slot(f'hand{side}', f'hand{side}', {f'hand{side}': hand(wr, vsub(wr, el), ts)})
        fig.slot(f'upperArm{side}', f'sleeve{side}', {f'upperArm{side}': upper_arm(sh, el)})
    return fig


BLUSH_SETUP = 'FFFFFF8F'   # 56 %
BLUSH_SHY = 'FFFFFFFF'


def hand_to_face_pose():
    """Upper arm turn and foreshortening, forearm turn: the elbow drops in front of her, the hand goes to her cheek."""
    S, E0, W0 = S2F(SH_L), S2F(EL_L), S2F(WR_L)
    u0, w0 = vsub(E0, S), vsub(W0, E0)
    elbow = (-25, 365)            # in front of the body, so the upper arm looks short
    cheek = (-10, 432)            # where the forearm points: her right jaw, below the cheek
    u = vsub(elbow, S)
    s = vlen(u) / vlen(u0)
    a = cw_angle((u0[0], u0[1] * s), u)
    total = cw_angle(w0, vsub(cheek, elbow))
    if total > 0:
        total -= 360              # swing the hand up across the chest (anticlockwise)
    return dict(a=a, s=s, lift=-u0[1] * (1 - s), b=total - a, c=14)


def animate(fig):
    p = hand_to_face_pose()
    rest = dict(a=0, s=1, lift=0, b=0, c=0)

    def arm(pairs):
        return {
            'upperArmL': {'rotate': rot([(t, q['a']) for t, q in pairs])},
            'sleeveL': {'scale': move([(t, (1, q['s'])) for t, q in pairs])},
            'forearmL': {'translate': move([(t, (0, q['lift'])) for t, q in pairs]),
                         'rotate': rot([(t, q['b']) for t, q in pairs])},
            'handL': {'rotate': rot([(t, q['c']) for t, q in pairs])},
        }

    shy_head, shy_face = -12, (-3.5, -3)
    held = dict(p, a=p['a'] + 2)
    one = {'duration': 1.5, 'bones': {
        'head': {'rotate': rot([(0, 0), (0.5, -10), (1.5, shy_head)])},
        'face': {'translate': move([(0, (0, 0)), (0.5, (-3, -3)), (1.5, shy_face)])},
        **arm([(0.1, rest), (0.65, p), (1.5, held)]),
    }, 'slots': {
        'eyes': {'attachment': swap([(0.25, 'eyesDown')])},
        'mouth': {'attachment': swap([(0.3, 'mouthShy')])},
        'blush': {'color': tint([(0, BLUSH_SETUP), (0.7, BLUSH_SHY)])},
    }}
    two = {'duration': 1.5, 'bones': {
        'head': {'rotate': rot([(0, shy_head), (0.5, 4), (1.0, -2), (1.5, 0)])},
        'face': {'translate': move([(0, shy_face), (0.5, (2, 1)), (1.5, (0, 0))])},
        'torso': {'rotate': rot([(0, 0), (0.5, 2.5), (1.0, -2), (1.5, 0)])},
        **arm([(0, held), (0.5, rest)]),
    }, 'slots': {
        'eyes': {'attachment': swap([(0, 'eyesDown'), (0.15, 'eyesOpen'), (0.55, 'eyesHappy'), (1.15, 'eyesOpen')])},
        'mouth': {'attachment': swap([(0, 'mouthShy'), (0.15, 'mouthSmile'), (1.3, 'mouthSoft')])},
        'blush': {'color': tint([(0, BLUSH_SHY), (1.5, BLUSH_SETUP)])},
    }}
    fig.animations = {'1': one, '2': two}
