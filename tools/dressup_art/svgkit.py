"""Small helpers for the dress-up and makeup art: pictures placed in design coordinates, badges and
thumbnails that show a piece of a picture, and the house palette (assets/STYLE.md)."""
import os

OUTLINE = '#3B1F1A'
MAROON = '#7A1020'
RED = '#B3122E'
ROSE = '#E8577A'
BLUSH = '#F6C1CC'
GOLD = '#D4A017'
LIGHT_GOLD = '#F3D37A'
DARK_GOLD = '#9A6A06'
EMERALD = '#0F7B5F'
TEAL = '#1E9C8A'
IVORY = '#FFF6E5'
CREAM = '#FBE8C8'
SKIN = '#F2C9A0'
SKIN_LIGHT = '#F8D9B8'
SKIN_GROOM = '#E0A87C'
HAIR = '#2B1B17'

GOLD_STOPS = [(0, '#FFF0B8'), (0.4, '#F3D37A'), (0.75, '#D4A017'), (1, '#A87A0E')]


def f(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.') if isinstance(v, float) else str(v)


def pts(*xy):
    return ' '.join(f'{f(float(x))},{f(float(y))}' for x, y in xy)


def lin(id_, x1, y1, x2, y2, stops):
    """A gradient in the user space of what uses it (design coordinates inside a placed picture)."""
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{f(float(x1))}" y1="{f(float(y1))}" '
            f'x2="{f(float(x2))}" y2="{f(float(y2))}">{s}</linearGradient>')


def rad(id_, cx, cy, r, stops, fx=None, fy=None):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    fxy = f' fx="{f(float(fx))}" fy="{f(float(fy))}"' if fx is not None else ''
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{f(float(cx))}" cy="{f(float(cy))}" '
            f'r="{f(float(r))}"{fxy}>{s}</radialGradient>')


def svg(w, h, body, defs='', title=''):
    t = f'<title>{title}</title>\n' if title else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{t}'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


class Box:
    """Where a picture sits in the game: its centre and size in design units (y up)."""

    def __init__(self, cx, cy, w, h):
        self.cx, self.cy, self.w, self.h = cx, cy, w, h

    @property
    def left(self):
        return self.cx - self.w / 2

    @property
    def top(self):
        return self.cy + self.h / 2

    def flip(self):
        """The transform that lets the content be written in design coordinates."""
        return f'matrix(1 0 0 -1 {f(float(-self.left))} {f(float(self.top))})'


def placed(box, content, defs='', title=''):
    """A picture whose content is written in design coordinates, cut to `box`."""
    return svg(box.w, box.h, f'<g transform="{box.flip()}">{content}</g>', defs, title)


def fit(focus, w, margin, h=None):
    """The transform that shows the design rectangle `focus` (x0, y0, x1, y1) centred in a w x h box."""
    h = h or w
    x0, y0, x1, y1 = focus
    s = min((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return f'matrix({s:.4f} 0 0 {-s:.4f} {w / 2 - s * cx:.2f} {h / 2 + s * cy:.2f})'


def badge(size, content, focus, defs='', disc=(IVORY, BLUSH), title='', margin=None):
    """A round thumbnail: gold ring, light disc, and the design rectangle `focus` of `content` inside."""
    c = size / 2
    r = c - 4
    margin = margin if margin is not None else size * 0.14
    d = (defs + f'<radialGradient id="tDisc" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="{disc[0]}"/>'
         f'<stop offset="1" stop-color="{disc[1]}"/></radialGradient>'
         f'<linearGradient id="tRing" x1="0" y1="0" x2="0" y2="1">'
         + ''.join(f'<stop offset="{o}" stop-color="{col}"/>' for o, col in GOLD_STOPS) + '</linearGradient>'
         f'<clipPath id="tClip"><circle cx="{c}" cy="{c}" r="{r - 7}"/></clipPath>')
    body = (f'<circle cx="{c}" cy="{c + 3}" r="{r}" fill="{OUTLINE}" opacity="0.35"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#tRing)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 7}" fill="url(#tDisc)" stroke="{OUTLINE}" stroke-width="2.5" '
            f'stroke-opacity="0.7"/>'
            f'<g clip-path="url(#tClip)"><g transform="{fit(focus, size, margin)}">{content}</g></g>')
    return svg(size, size, body, d, title)


def plaque(w, h, content, focus, defs='', fill=(MAROON, '#3F0610'), title='', margin=14):
    """A rounded plaque (category buttons): gold frame, deep inner panel, the focus of `content` inside."""
    d = (defs + f'<linearGradient id="pFill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{fill[0]}"/>'
         f'<stop offset="1" stop-color="{fill[1]}"/></linearGradient>'
         f'<linearGradient id="pRing" x1="0" y1="0" x2="0" y2="1">'
         + ''.join(f'<stop offset="{o}" stop-color="{col}"/>' for o, col in GOLD_STOPS) + '</linearGradient>'
         f'<clipPath id="pClip"><rect x="11" y="11" width="{w - 22}" height="{h - 22}" rx="16"/></clipPath>')
    inner = f'<g transform="{fit(focus, w, margin, h)}">{content}</g>'
    body = (f'<rect x="4" y="7" width="{w - 8}" height="{h - 9}" rx="24" fill="{OUTLINE}" opacity="0.35"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 9}" rx="24" fill="url(#pRing)" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="11" y="11" width="{w - 22}" height="{h - 23}" rx="16" fill="url(#pFill)" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-opacity="0.7"/>'
            f'<g clip-path="url(#pClip)">{inner}</g>')
    return svg(w, h, body, d, title)


def mirror(content, axis_x):
    """The content mirrored about the vertical line x = axis_x (design coordinates)."""
    return f'<g transform="matrix(-1 0 0 1 {2 * axis_x} 0)">{content}</g>'


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'w') as fh:
        fh.write(text)
