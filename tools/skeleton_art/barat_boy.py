"""BaratBoy: the groom standing at the gate for his welcome, in an ivory sherwani to the knees with a gold
placket, a maroon stole and a garland of roses and marigolds, ivory churidar and gold mojari, a red
and gold safa with its kalgi and a sehra of flower and pearl strands hanging at both sides of his face.

His head is the menu groom's (boy.py: face, beard, eyes, brows, nose, moustache, mouths) raised to
standing height; the body, the sehra and the safa's colours are his own. Animations: "2" greets with
an adaab (the right hand raised to the forehead and lowered, a small bow, a smile), "eb" stands and
breathes, glances and blinks.
    python3 tools/skeleton_art/main.py barat_boy     # writes into assets/BaratView/
"""
import math
from common import *
import boy

OUTDIR = 'BaratView'
P = PAL
SKIN, SKIN_LINE = boy.SKIN, boy.SKIN_LINE
GOLD, IVORY, CREAM, RED, MAROON = 'url(#gGold)', 'url(#gIvory)', 'url(#gCream)', 'url(#gRed)', 'url(#gMaroon)'
FOLD = boy.FOLD
DY = -270                      # the menu groom's head, raised from sitting to standing height
CX = -4
NECK = (CX, -322 + DY)
FACE = (CX, -385 + DY)
SH_L, EL_L, WR_L = (-60, -572), (-72, -462), (-66, -364)    # screen left: his right arm
SH_R, EL_R, WR_R = (52, -572), (64, -462), (58, -364)
WAIST = -420
HEM = -214

o = boy.o
oi = boy.oi
of = boy.of
g = boy.g


def raised(frag):
    return f'<g transform="translate(0,{DY})">{frag}</g>'


def legs():
    def leg(x):
        return (f'<path d="M{x - 17},{HEM + 20} L{x + 17},{HEM + 20} L{x + 13},-16 L{x - 13},-16 Z" fill="{CREAM}" {o}/>'
                + ''.join(f'<path d="M{x - 13},{y} Q{x},{y + 4} {x + 13},{y}" fill="none" stroke="{FOLD}" stroke-width="{SW_FINE}"/>'
                          for y in range(-92, -18, 9))
                + f'<path d="M{x - 6},{HEM + 40} Q{x - 2},{HEM + 90} {x - 4},{HEM + 120}" fill="none" stroke="{FOLD}" stroke-width="{SW_FINE}"/>')
    def shoe(x, s):
        return (f'<path d="M{x - 16 * s},-2 C{x - 18 * s},-16 {x + 8 * s},-20 {x + 18 * s},-12 C{x + 24 * s},-10 {x + 30 * s},-14 {x + 32 * s},-20 '
                f'C{x + 36 * s},-8 {x + 26 * s},0 {x + 14 * s},0 Z" fill="{GOLD}" {o}/>'
                f'<path d="M{x - 8 * s},-8 L{x + 16 * s},-8" stroke="{P["red"]}" stroke-width="2.5"/>')
    return g(leg(-28), leg(20), shoe(-28, -1), shoe(20, 1))


def skirt():
    shape = (f'M-60,{WAIST} L52,{WAIST} C60,{WAIST + 70} 72,{WAIST + 150} 80,{HEM} '
             f'Q-4,{HEM + 12} -88,{HEM} C-80,{WAIST + 150} -68,{WAIST + 70} -60,{WAIST} Z')
    folds = ''.join(f'<path d="M{x0},{WAIST + 30} Q{x1},{WAIST + 120} {x2},{HEM + 4}" fill="none" stroke="{FOLD}" stroke-width="{SW_IN}"/>'
                    for x0, x1, x2 in ((-40, -52, -62), (-22, -28, -34), (14, 20, 28), (34, 46, 56)))
    return g(f'<clipPath id="bskirt-clip"><path d="{shape}"/></clipPath>',
             f'<path d="{shape}" fill="{IVORY}"/>',
             f'<g clip-path="url(#bskirt-clip)">{folds}',
             f'<path d="M-100,{HEM - 22} Q-4,{HEM - 10} 100,{HEM - 22} L100,{HEM + 20} L-100,{HEM + 20} Z" fill="{GOLD}"/>',
             f'<path d="M-100,{HEM - 22} Q-4,{HEM - 10} 100,{HEM - 22}" fill="none" stroke="{OUT}" stroke-width="{SW_FINE}"/>',
             ''.join(f'<circle cx="{x}" cy="{HEM - 10 + abs(x + 4) * 0.02}" r="2.4" fill="{P["red"]}"/>' for x in range(-84, 80, 11)),
             f'<path d="M-4,{WAIST} L-4,{HEM}" stroke="{P["gold"]}" stroke-width="6"/>',
             f'<path d="M-4,{WAIST} L-4,{HEM}" stroke="{OUT}" stroke-width="1.5"/>',
             '</g>',
             f'<path d="{shape}" fill="none" {o}/>')


def torso():
    top = NECK[1] + 6
    body = (f'M-58,{WAIST + 6} C-60,{WAIST - 50} -66,{top + 40} -68,{top + 24} C-69,{top + 10} -60,{top + 2} -46,{top} L-20,{top - 4} '
            f'L12,{top - 4} L38,{top} C52,{top + 2} 61,{top + 10} 60,{top + 24} C58,{top + 40} 52,{WAIST - 50} 50,{WAIST + 6} Z')
    stole = f'M-68,{top + 24} L-44,{top - 2} L54,{WAIST + 12} L24,{WAIST + 16} Z'
    return g(f'<clipPath id="btorso-clip"><path d="{body}"/></clipPath>',
             f'<path d="{body}" fill="{IVORY}"/>',
             f'<g clip-path="url(#btorso-clip)">',
             f'<path d="M-36,{top + 80} Q-44,{top + 120} -42,{WAIST} M28,{top + 80} Q36,{top + 120} 34,{WAIST}" fill="none" stroke="{FOLD}" stroke-width="{SW_IN}"/>',
             f'<path d="M-4,{top} L-4,{WAIST + 8}" stroke="{P["gold"]}" stroke-width="8"/>',
             f'<path d="M-4,{top} L-4,{WAIST + 8}" stroke="{OUT}" stroke-width="1.5"/>',
             ''.join(f'<circle cx="-4" cy="{top + 16 + i * 26}" r="4" fill="{GOLD}" stroke="{OUT}" stroke-width="1.6"/>' for i in range(6)),
             f'<path d="M-70,{WAIST + 4} L62,{WAIST + 4}" stroke="{P["gold"]}" stroke-width="7"/>',
             f'<path d="{stole}" fill="{MAROON}"/>',
             f'<path d="M-68,{top + 24} L24,{WAIST + 16}" stroke="{P["gold"]}" stroke-width="4"/>',
             f'<path d="M-44,{top - 2} L54,{WAIST + 12}" stroke="{P["gold"]}" stroke-width="4"/>',
             ''.join(f'<circle cx="{f(-54 + 92 * t)}" cy="{f(top + 12 + (WAIST - top) * t)}" r="2" fill="{P["lgold"]}"/>'
                     for t in (0.12, 0.3, 0.48, 0.66, 0.84)),
             '</g>',
             f'<path d="{body}" fill="none" {o}/>',
             f'<path d="M-24,{top - 4} L-22,{top - 18} Q-4,{top - 12} 14,{top - 18} L16,{top - 4} Q-4,{top + 2} -24,{top - 4} Z" fill="{GOLD}" {oi}/>')


def garland():
    """The groom's haar: roses and marigolds strung round his neck, hanging to his chest."""
    top = NECK[1] + 6
    out = []
    n = 15
    for i in range(n):
        t = i / (n - 1)
        a = math.pi * t
        x = CX - 40 * math.cos(a)
        y = top + 4 + 104 * math.sin(a)
        if i % 3 == 1:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="8.5" fill="{RED}" {of}/>'
                       f'<path d="M{f(x - 4)},{f(y - 1)} q4,-5 8,0" fill="none" stroke="{P["rose"]}" stroke-width="1.6"/>')
        else:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="9" fill="#F08A12" {of}/>'
                       f'<circle cx="{f(x)}" cy="{f(y)}" r="4.5" fill="#FFC23A"/>')
    out.append(f'<path d="M{CX - 8},{top + 112} L{CX - 12},{top + 140} L{CX + 4},{top + 140} Z" fill="#2E7D32" {of}/>')
    return g(*out)


def neck():
    return raised(boy.neck())


def turban_red():
    t = boy.turban().replace('url(#gIvory)', RED).replace(FOLD, '#E05A6E')
    return raised(t)


def sehra():
    """Strands of jasmine buds and pearls hanging from the safa's band beside his face, framing it."""
    out = []
    band_y = -404 + DY
    for x in (-66, -58, -50, 42, 50, 58):
        length = 92 - abs(abs(x + 4) - 54) * 1.2
        out.append(f'<path d="M{x},{band_y} L{x},{f(band_y + length)}" stroke="{P["gold"]}" stroke-width="1.6"/>')
        y = band_y + 8
        k = 0
        while y < band_y + length:
            if k % 3 == 2:
                out.append(f'<circle cx="{x}" cy="{f(y)}" r="3.4" fill="{P["red"]}" stroke="{OUT}" stroke-width="1"/>')
            else:
                out.append(f'<ellipse cx="{x}" cy="{f(y)}" rx="3" ry="4.4" fill="#FFFDF6" stroke="{OUT}" stroke-width="1"/>')
            y += 10
            k += 1
        out.append(f'<circle cx="{x}" cy="{f(band_y + length + 4)}" r="3.8" fill="{GOLD}" stroke="{OUT}" stroke-width="1"/>')
    # the fringe across the brow: short pearl drops under the band
    for x in range(-40, 34, 9):
        out.append(f'<path d="M{x},{band_y + 2} L{x},{band_y + 9}" stroke="{P["gold"]}" stroke-width="1.2"/>'
                   f'<circle cx="{x}" cy="{band_y + 11}" r="2.4" fill="#FFFDF6" stroke="{OUT}" stroke-width="0.8"/>')
    return g(*out)


def greet_pose():
    """His right arm (screen left) up to the forehead for the adaab."""
    S, E0, W0 = S2F(SH_L), S2F(EL_L), S2F(WR_L)
    u0, w0 = vsub(E0, S), vsub(W0, E0)
    a = cw_angle(u0, (-0.55, 0.2))       # upper arm out to the side, a little up
    b = cw_angle(w0, (0.55, 0.84))       # forearm up and in, the hand at the brow
    return dict(a=a, b=b - a)


def build():
    fig = Figure('BaratBoy', GRADIENTS)
    # He stands in front of the guests, his chin above the ribbon even in the compact layout.
    fig.root_scale = 1.16
    standing_bones(fig, (CX, -WAIST), (CX, -WAIST + 10), NECK, FACE, (('L', SH_L, EL_L, WR_L), ('R', SH_R, EL_R, WR_R)))

    fig.slot('legs', 'root', legs())
    fig.slot('skirt', 'hips', skirt())
    fig.slot('neck', 'head', neck())
    fig.slot('torso', 'torso', torso())
    fig.slot('garland', 'torso', garland())
    fig.slot('ears', 'head', raised(boy.ears()))
    fig.slot('face', 'head', raised(boy.face()))
    fig.slot('beard', 'head', raised(boy.beard().replace('beard-clip', 'bbeard-clip')))
    fig.slot('hair', 'head', raised(boy.hair()))
    fig.slot('eyes', 'face', {'bEyesOpen': raised(boy.eyes_open()), 'bEyesHappy': raised(boy.eyes_happy()),
                              'bEyesClosed': raised(boy.eyes_closed())}, default='bEyesOpen')
    fig.slot('brows', 'face', {'bBrows': raised(boy.brows())})
    fig.slot('nose', 'face', {'bNose': raised(boy.nose())})
    fig.slot('moustache', 'face', {'bMoustache': raised(boy.moustache())})
    fig.slot('mouth', 'face', {'bMouthSoft': raised(boy.mouth_soft()), 'bMouthSmile': raised(boy.mouth_smile())},
             default='bMouthSoft')
    fig.slot('turban', 'head', turban_red().replace('turban-clip', 'bturban-clip'))
    fig.slot('sehra', 'head', sehra())
    for side, sh, el, wr, thumb in (('R', SH_R, EL_R, WR_R, 1), ('L', SH_L, EL_L, WR_L, -1)):
        fig.slot(f'upperArm{side}', f'upperArm{side}', {f'bUpperArm{side}': boy.upper_arm(sh, el)})
        fig.slot(f'forearm{side}', f'forearm{side}', {f'bForearm{side}': boy.forearm(el, wr)})
        hands = {f'bHand{side}': boy.hand_rest(wr, vsub(wr, el), thumb)}
        if side == 'L':
            hands['bHandGreet'] = boy.hand_open(wr, vsub(wr, el))
        fig.slot(f'hand{side}', f'hand{side}', hands)
    return fig


def animate(fig):
    p = greet_pose()
    a, b = p['a'], p['b']
    greet = {'duration': 2.0, 'bones': {
        'upperArmL': {'rotate': rot([(0, 0), (0.45, a), (1.3, a), (1.8, 0), (2.0, 0)])},
        'forearmL': {'rotate': rot([(0, 0), (0.45, b), (1.3, b), (1.8, 0), (2.0, 0)])},
        'handL': {'rotate': rot([(0, 0), (0.45, -20), (1.3, -20), (1.8, 0)])},
        'torso': {'rotate': rot([(0, 0), (0.5, 2.5), (1.2, 2.5), (1.8, 0)])},
        'head': {'rotate': rot([(0, 0), (0.5, 5), (1.2, 5), (1.8, 0)])},
    }, 'slots': {
        'handL': {'attachment': swap([(0.2, 'bHandGreet'), (1.55, 'bHandL')])},
        'mouth': {'attachment': swap([(0.15, 'bMouthSmile'), (1.7, 'bMouthSoft')])},
        'eyes': {'attachment': swap([(0.5, 'bEyesHappy'), (1.2, 'bEyesOpen')])},
    }}
    idle = {'duration': 2.0, 'bones': {
        'torso': {'scale': move([(0, (1, 1)), (1.0, (1, 1.012)), (2.0, (1, 1))])},
        'head': {'rotate': rot([(0, 0), (0.6, -3), (1.5, -3), (2.0, 0)])},
        'face': {'translate': move([(0, (0, 0)), (0.6, (2, 0)), (1.5, (2, 0)), (2.0, (0, 0))])},
        'upperArmR': {'rotate': rot([(0, 0), (1.0, -1.5), (2.0, 0)])},
    }, 'slots': {
        'eyes': {'attachment': swap([(0.9, 'bEyesClosed'), (1.02, 'bEyesOpen')])},
    }}
    fig.animations = {'2': greet, 'eb': idle}
