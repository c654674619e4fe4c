"""PraposalBoy: the groom sitting on the sofa in an ivory sherwani and an ivory safa (turban).

Follows assets/STYLE.md: 4-unit outlines (3 inner, 2 finest), soft gradients, dot eyes, a small smile arc,
ivory sherwani with a gold placket line and five gold buttons, gold collar, ivory safa with cream folds,
a gold band, a red jewel and a light gold plume, short dark beard and moustache.
"""
import math
from common import *

P = PAL
CX = -4
SKIN, SKIN_LINE = 'url(#gSkinMedium)', '#A86B44'
GOLD, IVORY, CREAM, RED = 'url(#gGold)', 'url(#gIvory)', 'url(#gCream)', 'url(#gRed)'
FOLD = '#E6CFA5'   # cream folds on ivory
LG = P['lgold']

# Joint centres in S coordinates (y down). L = screen left (towards the bride), R = screen right (waves).
SH_L, EL_L, WR_L = (-48, -306), (-60, -240), (-30, -200)
SH_R, EL_R, WR_R = (40, -306), (52, -240), (22, -200)
NECK = (CX, -322)
FACE = (CX, -385)
EYES, EY = (-18, 10), -385

o = f'stroke="{OUT}" stroke-width="{SW}" stroke-linejoin="round" stroke-linecap="round"'
oi = f'stroke="{OUT}" stroke-width="{SW_IN}" stroke-linejoin="round" stroke-linecap="round"'
of = f'stroke="{OUT}" stroke-width="{SW_FINE}" stroke-linejoin="round" stroke-linecap="round"'


def g(*parts):
    return '<g>' + ''.join(parts) + '</g>'


def legs():
    def leg(x):
        return (f'<path d="M{x - 15},-140 L{x + 15},-140 L{x + 13},-14 L{x - 13},-14 Z" fill="{CREAM}" {o}/>'
                + ''.join(f'<path d="M{x - 13},{y} Q{x},{y + 4} {x + 13},{y}" fill="none" stroke="{FOLD}" stroke-width="{SW_FINE}"/>'
                          for y in range(-62, -16, 9))
                + f'<path d="M{x - 16},-2 C{x - 18},-14 {x + 8},-18 {x + 16},-10 C{x + 22},-8 {x + 26},-12 {x + 26},-16 '
                  f'C{x + 30},-8 {x + 24},0 {x + 14},0 Z" fill="{GOLD}" {o}/>')
    return g(leg(-26), leg(18))


def skirt():
    shape = 'M-50,-200 L42,-200 C48,-170 54,-130 58,-78 L-66,-78 C-62,-130 -56,-170 -50,-200 Z'
    return g(f'<clipPath id="skirt-clip"><path d="{shape}"/></clipPath>',
             f'<path d="{shape}" fill="{IVORY}"/>',
             f'<g clip-path="url(#skirt-clip)">',
             f'<path d="M-70,-134 Q-4,-152 62,-134 L62,-122 Q-4,-140 -70,-122 Z" fill="{OUT}" opacity="0.12"/>',
             f'<path d="M-70,-136 Q-4,-154 62,-136" fill="none" stroke="{FOLD}" stroke-width="{SW_IN}"/>',
             f'<rect x="-80" y="-94" width="150" height="20" fill="{GOLD}"/>',
             f'<path d="M-80,-94 L70,-94" stroke="{OUT}" stroke-width="{SW_FINE}"/>',
             ''.join(f'<circle cx="{x}" cy="-85" r="2.3" fill="{P["red"]}"/>' for x in range(-62, 60, 10)),
             f'<path d="M-4,-134 L-4,-78" stroke="{P["gold"]}" stroke-width="5"/>',
             f'<path d="M-4,-134 L-4,-78" stroke="{OUT}" stroke-width="1.5"/>',
             '</g>',
             f'<path d="{shape}" fill="none" {o}/>')


def torso():
    body = ('M-46,-190 C-48,-230 -54,-280 -56,-300 C-57,-313 -50,-319 -38,-320 L-18,-324 '
            'L10,-324 L30,-320 C42,-319 49,-313 48,-300 C46,-280 40,-230 38,-190 Z')
    stole = 'M-56,-300 L-34,-322 L40,-196 L14,-190 Z'
    return g(f'<clipPath id="torso-clip"><path d="{body}"/></clipPath>',
             f'<path d="{body}" fill="{IVORY}"/>',
             f'<g clip-path="url(#torso-clip)">',
             f'<path d="M-30,-250 Q-36,-220 -34,-196 M22,-252 Q28,-222 26,-196" fill="none" stroke="{FOLD}" stroke-width="{SW_FINE}"/>',
             # gold placket line and five gold buttons
             f'<path d="M-4,-318 L-4,-188" stroke="{P["gold"]}" stroke-width="7"/>',
             f'<path d="M-4,-318 L-4,-188" stroke="{OUT}" stroke-width="1.5"/>',
             ''.join(f'<circle cx="-4" cy="{y}" r="3.6" fill="{GOLD}" stroke="{OUT}" stroke-width="1.6"/>'
                     for y in (-304, -282, -260, -238, -216)),
             # a gold paisley at the chest
             f'<path d="M14,-296 q10,-6 16,2 q-4,10 -14,6 q-4,-4 -2,-8 Z" fill="none" stroke="{P["gold"]}" stroke-width="{SW_FINE}"/>',
             f'<circle cx="20" cy="-292" r="1.6" fill="{P["gold"]}"/>',
             f'<path d="M-56,-200 L50,-200" stroke="{P["gold"]}" stroke-width="6"/>',
             # red stole over his right shoulder, light gold dotted hems
             f'<path d="{stole}" fill="{RED}"/>',
             f'<path d="M-56,-300 L14,-190" stroke="{P["gold"]}" stroke-width="3.5"/>',
             f'<path d="M-34,-322 L40,-196" stroke="{P["gold"]}" stroke-width="3.5"/>',
             ''.join(f'<circle cx="{f(-45 + 72 * t)}" cy="{f(-311 + 116 * t)}" r="1.7" fill="{LG}"/>'
                     for t in (0.15, 0.35, 0.55, 0.75, 0.92)),
             '</g>',
             f'<path d="{body}" fill="none" {o}/>',
             # standing gold collar
             f'<path d="M-20,-324 L-18,-337 Q-4,-332 10,-337 L12,-324 Q-4,-318 -20,-324 Z" fill="{GOLD}" {oi}/>',
             # brooch on the stole
             f'<circle cx="-42" cy="-306" r="7.5" fill="{GOLD}" stroke="{OUT}" stroke-width="{SW_FINE}"/>',
             f'<circle cx="-42" cy="-306" r="3.6" fill="{P["red"]}"/>')


def neck():
    return g(f'<path d="M-17,-352 L9,-352 L11,-318 L-19,-318 Z" fill="{SKIN}" {o}/>',
             f'<path d="M-16,-344 Q-4,-334 8,-344 L9,-336 Q-4,-326 -17,-336 Z" fill="{P["skin3"]}" opacity="0.7"/>')


def ears():
    return g(*(f'<ellipse cx="{x}" cy="-386" rx="7.5" ry="10.5" fill="{SKIN}" {o}/>'
               f'<path d="M{x + (2 if x < 0 else -2)},-392 q{-3 if x < 0 else 3},4 0,9" fill="none" stroke="{SKIN_LINE}" stroke-width="{SW_FINE}"/>'
               for x in (-51, 43)))


FACE_SHAPE = ('M-4,-336 C-24,-336 -50.5,-352 -50.5,-385 C-50.5,-415 -31,-434 -4,-434 '
              'C23,-434 42.5,-415 42.5,-385 C42.5,-352 16,-336 -4,-336 Z')


def face():
    return g(f'<path d="{FACE_SHAPE}" fill="{SKIN}" {o}/>')


def beard():
    """Short beard along the jaw and chin (moves with the head, not with the glance)."""
    inner = 'L38,-378 C36,-352 22,-341 -4,-341 C-30,-341 -44,-352 -46,-378 Z'
    outer = 'M-50,-384 C-50,-352 -24,-334 -4,-334 C16,-334 42,-352 42,-384'
    return g(f'<clipPath id="beard-clip"><path d="{FACE_SHAPE}"/></clipPath>',
             f'<g clip-path="url(#beard-clip)"><path d="M-56,-384 C-56,-340 -24,-328 -4,-328 C16,-328 48,-340 48,-384 {inner}" '
             f'fill="{P["hair"]}"/></g>',
             f'<path d="M-46,-378 C-44,-352 -30,-341 -4,-341 C22,-341 36,-352 38,-378" fill="none" {of}/>',
             f'<path d="{FACE_SHAPE}" fill="none" {o}/>')


def hair():
    return g(f'<path d="M-51,-396 C-53,-420 -41,-436 -4,-438 C33,-436 45,-420 43,-396 L38,-402 C34,-416 17,-422 -4,-422 '
             f'C-25,-422 -42,-416 -46,-402 Z" fill="{P["hair"]}" {o}/>',
             # sideburns down to the beard
             f'<path d="M-50,-398 L-45,-400 L-45,-378 L-50,-380 Z M42,-398 L37,-400 L37,-378 L42,-380 Z" fill="{P["hair"]}"/>')


def eyes_open():
    # dark dots, glancing towards the bride
    return g(*(f'<ellipse cx="{ex - 1.5}" cy="{EY}" rx="4.6" ry="5.8" fill="{OUT}"/>'
               f'<circle cx="{ex - 0.2}" cy="{EY - 2.2}" r="1.5" fill="#FFFFFF"/>' for ex in EYES))


def eyes_happy():
    return g(*(f'<path d="M{ex - 8},{EY + 2} Q{ex},{EY - 8} {ex + 8},{EY + 2}" fill="none" stroke="{OUT}" '
               f'stroke-width="{SW_IN}" stroke-linecap="round"/>' for ex in EYES))


def eyes_closed():
    return g(*(f'<path d="M{ex - 8},{EY + 1} Q{ex},{EY + 4} {ex + 8},{EY + 1}" fill="none" stroke="{OUT}" '
               f'stroke-width="{SW_IN}" stroke-linecap="round"/>' for ex in EYES))


def brows():
    return g(*(f'<path d="M{ex - 9},-400 Q{ex},-405 {ex + 9},-401" fill="none" stroke="{P["hair"]}" stroke-width="{SW_IN + 0.5}" '
               f'stroke-linecap="round"/>' for ex in EYES))


def nose():
    return g(f'<path d="M-3,-378 Q1,-370 -5,-368" fill="none" stroke="{SKIN_LINE}" stroke-width="{SW_FINE}" stroke-linecap="round"/>')


def moustache():
    return g(f'<path d="M-4,-362 C-10,-366 -20,-365 -23,-356 C-17,-359 -10,-358 -4,-357 C2,-358 9,-359 15,-356 '
             f'C12,-365 2,-366 -4,-362 Z" fill="{P["hair"]}" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>')


def mouth_soft():
    return g(f'<path d="M-13,-352.5 Q-4,-344.5 5,-352.5" fill="none" stroke="{OUT}" stroke-width="{SW_IN}" stroke-linecap="round"/>')


def mouth_smile():
    return g(f'<path d="M-14,-354 Q-4,-340 6,-354 Z" fill="{P["maroon"]}" stroke="{OUT}" stroke-width="{SW_FINE}" stroke-linejoin="round"/>',
             f'<path d="M-12,-353.3 L4,-353.3 L3,-350.8 Q-4,-350 -11,-350.8 Z" fill="#FFFFFF"/>',
             f'<path d="M-7.5,-345.5 Q-4,-348 -0.5,-345.5 Q-4,-343 -7.5,-345.5 Z" fill="{P["rose"]}"/>')


def turban():
    dome = 'M-61,-408 C-67,-452 -41,-482 -4,-484 C33,-482 59,-452 53,-408 C31,-420 -39,-420 -61,-408 Z'
    # the cloth wraps from both sides and crosses at the front, under the jewel
    wraps = ''.join(
        f'<path d="M-68,{-410 - dy} C-42,{-416 - dy} -18,{-428 - dy} 4,{-452 - dy}" fill="none" stroke="{FOLD}" stroke-width="{SW_IN}"/>'
        f'<path d="M60,{-410 - dy} C34,{-416 - dy} 10,{-428 - dy} -12,{-452 - dy}" fill="none" stroke="{FOLD}" stroke-width="{SW_IN}"/>'
        for dy in (0, 13, 26, 39))
    fan = 'M22,-474 C26,-492 34,-508 46,-514 C50,-504 56,-494 62,-488 C56,-478 46,-470 34,-466 Z'
    pleats = ''.join(f'<path d="M32,-470 L{x},{y}" stroke="{FOLD}" stroke-width="{SW_FINE}"/>' for x, y in ((44, -510), (52, -500), (59, -490)))
    return g(f'<path d="{fan}" fill="{IVORY}" {o}/>', pleats,
             f'<clipPath id="turban-clip"><path d="{dome}"/></clipPath>',
             f'<path d="{dome}" fill="{IVORY}"/>',
             f'<g clip-path="url(#turban-clip)">{wraps}</g>',
             f'<path d="{dome}" fill="none" {o}/>',
             f'<path d="M-61,-408 C-39,-420 31,-420 53,-408 L51,-399 C31,-411 -39,-411 -59,-399 Z" fill="{GOLD}" {oi}/>',
             # kalgi: a light gold plume and a red jewel in gold
             f'<path d="M-2,-470 C-6,-488 2,-504 16,-512 C10,-500 8,-486 6,-470 Z" fill="{LG}" {oi}/>',
             f'<path d="M2,-474 C2,-488 8,-500 14,-508" fill="none" stroke="{P["gold"]}" stroke-width="1.6"/>',
             f'<ellipse cx="1" cy="-462" rx="8" ry="10" fill="{GOLD}" {oi}/>',
             f'<ellipse cx="1" cy="-463" rx="3.8" ry="4.8" fill="{P["red"]}"/>',
             f'<circle cx="-0.2" cy="-465" r="1.2" fill="#FFFFFF" opacity="0.8"/>',
             ''.join(f'<circle cx="{x}" cy="-449" r="1.8" fill="{P["ivory"]}" stroke="{OUT}" stroke-width="0.8"/>' for x in (-4, 1, 6)))


def upper_arm(sh, el):
    return g(f'<path d="{capsule(sh, el, 15, 12.5)}" fill="{IVORY}" {o}/>',
             f'<path d="M{pt(along(sh, el, 0.25, -6))} L{pt(along(sh, el, 0.8, -6))}" stroke="{FOLD}" stroke-width="{SW_IN}" stroke-linecap="round"/>')


def forearm(el, wr):
    return g(f'<path d="{capsule(el, wr, 11, 9.5)}" fill="{IVORY}" {o}/>',
             band(el, wr, 0.86, 10.6, 7, GOLD, OUT, SW_FINE))


def hand_rest(wr, d, thumb_side):
    ang = angle_down(d)
    return g(f'<g transform="translate({pt(wr)}) rotate({f(ang)}) scale({thumb_side * 1.15},1.15)">'
             f'<ellipse cx="8.5" cy="9" rx="4.5" ry="8" transform="rotate(-24 8.5 9)" fill="{SKIN}" {oi}/>'
             f'<path d="M-8,0 C-10,7 -10,16 -9,22 C-8,29 8,29 9,22 C10,16 10,7 8,0 Z" fill="{SKIN}" {oi}/>'
             + ''.join(f'<path d="M{x},20 L{x},26" stroke="{SKIN_LINE}" stroke-width="1.5" stroke-linecap="round"/>' for x in (-3.5, 1, 5))
             + '</g>')


def hand_open(wr, d):
    """Open palm facing us, fingers spread (for the wave); drawn pointing along d like the resting hand."""
    ang = angle_down(d)
    fingers = ''.join(
        f'<rect x="-3.9" y="0" width="7.8" height="{l}" rx="3.9" fill="{SKIN}" {oi} '
        f'transform="translate({x},11) rotate({a})"/>' for x, a, l in ((-7, 16, 20), (-2.4, 5, 24), (2.4, -5, 24), (7, -16, 19)))
    return g(f'<g transform="translate({pt(wr)}) rotate({f(ang)}) scale(1.15)">'
             f'{fingers}'
             f'<ellipse cx="-12" cy="8" rx="4.8" ry="9.5" transform="rotate(50 -12 8)" fill="{SKIN}" {oi}/>'
             f'<path d="M-8,-1 C-12,5 -12,12 -10,17 Q0,21 10,17 C12,12 12,5 8,-1 Z" fill="{SKIN}" {oi}/>'
             f'<path d="M-6,9 Q-4,13 0,14" fill="none" stroke="{SKIN_LINE}" stroke-width="1.4" stroke-linecap="round"/>'
             '</g>')


def build():
    fig = Figure('PraposalBoy', GRADIENTS)
    standing_bones(fig, (CX, 184), (CX, 196), NECK, FACE, (('L', SH_L, EL_L, WR_L), ('R', SH_R, EL_R, WR_R)))

    fig.slot('legs', 'root', legs())
    fig.slot('skirt', 'hips', skirt())
    fig.slot('neck', 'head', neck())
    fig.slot('torso', 'torso', torso())
    fig.slot('ears', 'head', ears())
    fig.slot('face', 'head', face())
    fig.slot('beard', 'head', beard())
    fig.slot('hair', 'head', hair())
    fig.slot('eyes', 'face', {'eyesOpen': eyes_open(), 'eyesHappy': eyes_happy(), 'eyesClosed': eyes_closed()},
             default='eyesOpen')
    fig.slot('brows', 'face', brows())
    fig.slot('nose', 'face', nose())
    fig.slot('moustache', 'face', moustache())
    fig.slot('mouth', 'face', {'mouthSoft': mouth_soft(), 'mouthSmile': mouth_smile()}, default='mouthSoft')
    fig.slot('turban', 'head', turban())
    fig.slot('forearmL', 'forearmL', {'forearmL': forearm(EL_L, WR_L)})
    fig.slot('handL', 'handL', {'handL': hand_rest(WR_L, vsub(WR_L, EL_L), -1)})
    fig.slot('upperArmL', 'upperArmL', {'upperArmL': upper_arm(SH_L, EL_L)})
    fig.slot('forearmR', 'forearmR', {'forearmR': forearm(EL_R, WR_R)})
    fig.slot('handR', 'handR', {'handR': hand_rest(WR_R, vsub(WR_R, EL_R), 1), 'handWave': hand_open(WR_R, vsub(WR_R, EL_R))},
             default='handR')
    fig.slot('upperArmR', 'upperArmR', {'upperArmR': upper_arm(SH_R, EL_R)})
    return fig


def wave_pose():
    S, E0, W0 = S2F(SH_R), S2F(EL_R), S2F(WR_R)
    u0, w0 = vsub(E0, S), vsub(W0, E0)
    a = cw_angle(u0, (math.cos(math.radians(22)), math.sin(math.radians(22))))   # upper arm out, a bit up
    total = cw_angle(w0, (0.22, 0.98))                                           # forearm up
    if total > 0:
        total -= 360
    return dict(a=a, b=total - a)


def animate(fig):
    w = wave_pose()
    look_head, look_face = -5, (-3, -1)
    one = {'duration': 2.5, 'bones': {
        'head': {'rotate': rot([(0, 0), (0.5, look_head), (2.5, look_head)])},
        'face': {'translate': move([(0, (0, 0)), (0.5, look_face), (2.5, look_face)])},
        'torso': {'scale': move([(0, (1, 1)), (1.25, (1, 1.012)), (2.5, (1, 1))])},
    }, 'slots': {
        'eyes': {'attachment': swap([(1.3, 'eyesClosed'), (1.42, 'eyesOpen')])},
    }}
    a, b = w['a'], w['b']
    two = {'duration': 1.5, 'bones': {
        'head': {'rotate': rot([(0, look_head), (0.4, -2), (1.5, 0)])},
        'face': {'translate': move([(0, look_face), (0.4, (-1, 0)), (1.5, (0, 0))])},
        'torso': {'rotate': rot([(0, 0), (0.35, -1.5), (1.1, -1.5), (1.5, 0)])},
        'upperArmR': {'rotate': rot([(0, 0), (0.35, a), (1.1, a), (1.5, 0)])},
        # coming down, the forearm keeps turning the same way and folds in front of him onto his lap:
        # a full turn from where it started, which is the same pose as the setup
        'forearmR': {'rotate': rot([(0, 0), (0.35, b), (0.55, b + 16), (0.75, b - 12), (0.95, b + 16), (1.1, b), (1.5, -360)])},
        'handR': {'rotate': rot([(0, 0), (0.35, 0), (0.55, 8), (0.75, -8), (0.95, 8), (1.1, 0), (1.5, 0)])},
    }, 'slots': {
        'handR': {'attachment': swap([(0.2, 'handWave'), (1.3, 'handR')])},
        'mouth': {'attachment': swap([(0.12, 'mouthSmile'), (1.35, 'mouthSoft')])},
        'eyes': {'attachment': swap([(0.45, 'eyesHappy'), (0.95, 'eyesOpen')])},
    }}
    fig.animations = {'1': one, 'animation2': two}
