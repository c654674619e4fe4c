"""Drawing pieces of the bridal room, all written in design coordinates (y up, the 3:4 screen x 0..768,
y 0..1024): flowers, petals, gold, fabrics, and the room's geometry that every layer shares so that the
bed, its canopy, the drapes and the flower strings line up whatever is chosen."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'dressup_art'))
from svgkit import (Box, svg, placed, badge, lin, rad, f, OUTLINE, MAROON, RED, ROSE, BLUSH, GOLD,  # noqa: E402,F401
                    LIGHT_GOLD, DARK_GOLD, EMERALD, TEAL, IVORY, CREAM, GOLD_STOPS)

MARIGOLD = ('#F08A12', '#F59A1B', '#FFC23A')
LEAF = '#2E7D32'

# The room's geometry (design units).
FLOOR_LINE = 470            # where the wall meets the floor
BED_X = 384
MATTRESS_FRONT = 418        # the front edge of the mattress top
MATTRESS_BACK = 558         # where the mattress meets the headboard
BED_FRONT_HALF = 264        # half width of the mattress at its front edge
BED_BACK_HALF = 234         # ... and at the headboard
FOOT_BOTTOM = 322           # the bottom of the bed's foot board
POST_X = (100, 668)         # the front posts of the canopy
POST_FOOT = 300
RAIL_Y = 896                # the middle of the canopy's top rail
TIE_Y = 560                 # where drapes and strings are tied to the posts

LN = f'stroke="{OUTLINE}" stroke-linejoin="round" stroke-linecap="round"'


def line(w):
    return f'{LN} stroke-width="{w}"'


def gold(id_, y_top, y_bottom):
    """A vertical gold gradient for metal between two heights (design y, top first)."""
    return lin(id_, 0, y_top, 0, y_bottom, GOLD_STOPS)


def p(*xy):
    return ' '.join(f'{f(float(x))},{f(float(y))}' for x, y in xy)


def marigold(x, y, r, tones=MARIGOLD):
    petals = ''.join(f'<ellipse cx="{f(float(x + r * 0.55 * c))}" cy="{f(float(y + r * 0.55 * s))}" rx="{f(r * 0.5)}" '
                     f'ry="{f(r * 0.32)}" transform="rotate({a} {f(float(x + r * 0.55 * c))} {f(float(y + r * 0.55 * s))})" '
                     f'fill="{tones[k % 2]}"/>'
                     for k, (a, c, s) in enumerate(_ring(10)))
    return (f'<circle cx="{f(float(x))}" cy="{f(float(y))}" r="{f(r)}" fill="{tones[0]}" {line(1.5)}/>' + petals +
            f'<circle cx="{f(float(x))}" cy="{f(float(y))}" r="{f(r * 0.42)}" fill="{tones[2]}"/>'
            f'<circle cx="{f(float(x))}" cy="{f(float(y))}" r="{f(r * 0.14)}" fill="{RED}"/>')


def _ring(n):
    import math
    return [(360 * k / n, math.cos(2 * math.pi * k / n), math.sin(2 * math.pi * k / n)) for k in range(n)]


def rose(x, y, r, col=RED, dark='#7A1020'):
    """A rose seen from above: a round bloom with two curled petal lines."""
    x, y = float(x), float(y)
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{col}" {line(1.5)}/>'
            f'<path d="M{f(x - r * 0.55)},{f(y)} a{f(r * 0.55)},{f(r * 0.55)} 0 1 1 {f(r * 0.9)},{f(r * 0.35)}" fill="none" '
            f'stroke="{dark}" stroke-width="{f(max(1.2, r * 0.18))}" stroke-linecap="round"/>'
            f'<path d="M{f(x - r * 0.15)},{f(y + r * 0.1)} a{f(r * 0.25)},{f(r * 0.25)} 0 1 0 {f(r * 0.35)},{f(-r * 0.2)}" '
            f'fill="none" stroke="{dark}" stroke-width="{f(max(1, r * 0.14))}" stroke-linecap="round"/>')


def jasmine(x, y, r, col='#FFFFFF', centre='#F3D37A'):
    petals = ''.join(f'<ellipse cx="{f(float(x + r * 0.5 * c))}" cy="{f(float(y + r * 0.5 * s))}" rx="{f(r * 0.5)}" '
                     f'ry="{f(r * 0.3)}" transform="rotate({a} {f(float(x + r * 0.5 * c))} {f(float(y + r * 0.5 * s))})" '
                     f'fill="{col}" stroke="{OUTLINE}" stroke-width="1" stroke-opacity="0.6"/>'
                     for a, c, s in _ring(5))
    return petals + f'<circle cx="{f(float(x))}" cy="{f(float(y))}" r="{f(r * 0.22)}" fill="{centre}"/>'


def bead(x, y, r, col=GOLD):
    return (f'<circle cx="{f(float(x))}" cy="{f(float(y))}" r="{f(r)}" fill="{col}" {line(1.2)}/>'
            f'<circle cx="{f(float(x - r * 0.3))}" cy="{f(float(y + r * 0.3))}" r="{f(r * 0.35)}" fill="#FFFFFF" opacity="0.6"/>')


def leaf(x, y, angle, size=12, col=LEAF):
    return (f'<path d="M0,0 Q{f(size * 0.5)},{f(size * 0.45)} {f(size)},0 Q{f(size * 0.5)},{f(-size * 0.45)} 0,0 Z" '
            f'transform="translate({f(float(x))} {f(float(y))}) rotate({f(float(angle))})" fill="{col}" {line(1.2)}/>')


def petal(x, y, angle, col=RED, size=9):
    return (f'<ellipse cx="{f(float(x))}" cy="{f(float(y))}" rx="{f(size)}" ry="{f(size * 0.62)}" '
            f'transform="rotate({f(float(angle))} {f(float(x))} {f(float(y))})" fill="{col}" stroke="{OUTLINE}" '
            f'stroke-width="1.2" stroke-opacity="0.7"/>')


def scatter(seed, n, x0, x1, y0, y1, cols, size=8):
    """Petals strewn over a rectangle, the same every build (a small linear congruential sequence)."""
    out = []
    v = seed
    for _ in range(n):
        v = (v * 1103515245 + 12345) & 0x7FFFFFFF
        x = x0 + (v % 1000) / 1000 * (x1 - x0)
        v = (v * 1103515245 + 12345) & 0x7FFFFFFF
        y = y0 + (v % 1000) / 1000 * (y1 - y0)
        v = (v * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(petal(round(x, 1), round(y, 1), v % 180, cols[v % len(cols)], size))
    return ''.join(out)


def flame(x, y, h=22):
    """A small lamp flame standing on (x, y)."""
    return (f'<ellipse cx="{f(float(x))}" cy="{f(float(y + h * 0.45))}" rx="{f(h * 0.9)}" ry="{f(h * 0.9)}" fill="#FFD866" opacity="0.28"/>'
            f'<path d="M{f(float(x))},{f(float(y + h))} C{f(float(x + h * 0.45))},{f(float(y + h * 0.45))} '
            f'{f(float(x + h * 0.3))},{f(float(y))} {f(float(x))},{f(float(y))} C{f(float(x - h * 0.3))},{f(float(y))} '
            f'{f(float(x - h * 0.45))},{f(float(y + h * 0.45))} {f(float(x))},{f(float(y + h))} Z" fill="#FFB020" '
            f'stroke="#C0560A" stroke-width="1.5"/>'
            f'<path d="M{f(float(x))},{f(float(y + h * 0.6))} C{f(float(x + h * 0.18))},{f(float(y + h * 0.3))} '
            f'{f(float(x + h * 0.1))},{f(float(y + h * 0.08))} {f(float(x))},{f(float(y + h * 0.08))} '
            f'C{f(float(x - h * 0.1))},{f(float(y + h * 0.08))} {f(float(x - h * 0.18))},{f(float(y + h * 0.3))} '
            f'{f(float(x))},{f(float(y + h * 0.6))} Z" fill="#FFF4C0"/>')


def shadow_ellipse(x, y, rx, ry, opacity=0.3):
    return (f'<ellipse cx="{f(float(x))}" cy="{f(float(y))}" rx="{f(float(rx))}" ry="{f(float(ry))}" fill="{OUTLINE}" '
            f'opacity="{opacity}"/>')


def bezier_points(p0, p1, p2, n):
    """n + 1 points along a quadratic curve."""
    out = []
    for k in range(n + 1):
        t = k / n
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


def mirror_x(content):
    """The content mirrored about the bed's middle line (the room is symmetric about its bed)."""
    return f'<g transform="matrix(-1 0 0 1 {2 * BED_X} 0)">{content}</g>'


class Pic:
    """A picture of the room: where it sits, its content in design coordinates and the defs it needs."""

    def __init__(self, box, content, defs, title):
        self.box, self.content, self.defs, self.title = box, content, defs, title

    def svg(self):
        return placed(self.box, self.content, self.defs, self.title)
