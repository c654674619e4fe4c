"""Shared pieces of the kitchen and dinner drawings.

Every picture is drawn in screen coordinates of the 3:4 design space, y down (sy = 1024 - design y), at
the place the scene puts it: `pic` moves the drawing so that a sprite centred at design (cx, cy) with the
picture's size shows it where it was drawn. So the layers of the pan, the stove and the table line up."""
import os

OUT = '#3B1F1A'
SW, SW_IN, SW_FINE = 4, 3, 2
GOLD_GRAD = ('<linearGradient id="gGold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0B8"/>'
             '<stop offset="0.35" stop-color="#F3D37A"/><stop offset="0.7" stop-color="#D4A017"/>'
             '<stop offset="1" stop-color="#A87A0E"/></linearGradient>')
STEEL_GRAD = ('<linearGradient id="gSteel" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#E8EDF0"/>'
              '<stop offset="0.5" stop-color="#AEB8BF"/><stop offset="1" stop-color="#6F7A82"/></linearGradient>')
WOOD_GRAD = ('<linearGradient id="gWood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9C5632"/>'
             '<stop offset="0.5" stop-color="#8E4A2A"/><stop offset="1" stop-color="#5A2A18"/></linearGradient>')
BASE_DEFS = GOLD_GRAD + STEEL_GRAD + WOOD_GRAD

here = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.environ.get('OUT', os.path.join(here, '..', '..', 'assets', 'CookingView'))


def f(v):
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s


def ln(w=SW):
    return f'stroke="{OUT}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def write(name, w, h, body, defs='', title='', viewbox=None):
    vb = viewbox or f'0 0 {f(w)} {f(h)}'
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{f(w)}" '
           f'height="{f(h)}" viewBox="{vb}">\n<title>{title}</title>\n<defs>{BASE_DEFS}{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(ASSETS, name + '.svg'), 'w') as out:
        out.write(doc)


def pic(name, cx, cy, w, h, body, defs='', title=''):
    """A picture centred at design (cx, cy), w x h, whose body is drawn in screen coordinates (y down)."""
    left, top = cx - w / 2, (1024 - cy) - h / 2
    write(name, w, h, f'<g transform="translate({f(-left)},{f(-top)})">{body}</g>', defs, title)


def local(name, w, h, body, defs='', title=''):
    """A picture drawn in its own coordinates (0..w, 0..h, y down): tools, dishes."""
    write(name, w, h, body, defs, title)


def shadow_ellipse(cx, cy, rx, ry, op=0.35):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{OUT}" opacity="{op}"/>'


def marigold(cx, cy, r=9):
    petals = ''.join(
        f'<ellipse cx="{f(cx + r * 0.8 * __import__("math").cos(a * 0.6283))}" cy="{f(cy + r * 0.8 * __import__("math").sin(a * 0.6283))}" '
        f'rx="{f(r * 0.7)}" ry="{f(r * 0.45)}" transform="rotate({a * 36} {f(cx + r * 0.8 * __import__("math").cos(a * 0.6283))} '
        f'{f(cy + r * 0.8 * __import__("math").sin(a * 0.6283))})" fill="{"#F59A1B" if a % 2 else "#F08A12"}"/>' for a in range(10))
    return (f'<g stroke="{OUT}" stroke-width="1.5">{petals}</g>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.45)}" fill="#FFC23A" stroke="{OUT}" stroke-width="1.5"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.15)}" fill="#B3122E"/>')
