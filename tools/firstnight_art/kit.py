"""Shared pieces of the wedding night's drawings: outlines, gradients, flowers, and the placing of a picture
in the layout (every picture is written in its own SVG units, y down, one unit a design unit)."""
import os

OUT = '#3B1F1A'
o4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
o3 = f'stroke="{OUT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
o2 = f'stroke="{OUT}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'

GRAD = (
    '<linearGradient id="gGold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0B8"/>'
    '<stop offset="0.35" stop-color="#F3D37A"/><stop offset="0.7" stop-color="#D4A017"/><stop offset="1" stop-color="#A87A0E"/></linearGradient>'
    '<linearGradient id="gRed" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D62A48"/>'
    '<stop offset="0.55" stop-color="#B3122E"/><stop offset="1" stop-color="#7E0C20"/></linearGradient>'
    '<linearGradient id="gMaroon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8E1528"/><stop offset="1" stop-color="#4F0914"/></linearGradient>'
    '<linearGradient id="gWood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9C5632"/>'
    '<stop offset="0.5" stop-color="#8E4A2A"/><stop offset="1" stop-color="#5A2A18"/></linearGradient>'
    '<linearGradient id="gSilver" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F4F6F8"/>'
    '<stop offset="0.5" stop-color="#C9CFD6"/><stop offset="1" stop-color="#8D96A0"/></linearGradient>'
    '<linearGradient id="gSkinKid" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#E9B68D"/><stop offset="1" stop-color="#C98B5E"/></linearGradient>'
    '<linearGradient id="gMilk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF8E8"/><stop offset="1" stop-color="#F3DDB0"/></linearGradient>'
)
FLOWERS = (
    '<g id="mg"><circle r="11" fill="#F08A12" stroke="#3B1F1A" stroke-width="2"/>'
    '<circle r="7.5" fill="#F59A1B"/><circle r="4" fill="#FFC23A"/><circle r="1.6" fill="#B3122E"/></g>'
    '<g id="rose"><circle r="9" fill="#B3122E" stroke="#3B1F1A" stroke-width="2"/>'
    '<path d="M-4,-2 q4,-5 8,0 q-4,5 -8,0" fill="none" stroke="#E8577A" stroke-width="1.6"/></g>'
    '<g id="jas"><circle r="4.5" fill="#FFFDF5" stroke="#3B1F1A" stroke-width="1.2"/><circle r="1.4" fill="#F3D37A"/></g>'
    '<g id="leaf"><path d="M0,0 q7,-12 0,-22 q-7,10 0,22 Z" fill="#0F7B5F" stroke="#3B1F1A" stroke-width="1.6"/></g>'
    '<g id="petal"><path d="M0,-6 C6,-6 8,2 0,6 C-8,2 -6,-6 0,-6 Z" fill="#C4163A" stroke="#7A1020" stroke-width="1"/></g>'
)


def fmt(v):
    s = f'{v:.1f}'.rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def use(ref, x, y, s=1.0, rot=0):
    t = f'translate({fmt(x)},{fmt(y)})'
    if rot:
        t += f' rotate({fmt(rot)})'
    if s != 1:
        t += f' scale({fmt(s)})'
    return f'<use href="#{ref}" transform="{t}"/>'


class Box:
    """A picture of size w x h whose centre the scene puts at (cx, cy) of its parent (y up)."""

    def __init__(self, cx, cy, w, h):
        self.cx, self.cy, self.w, self.h = cx, cy, w, h

    def x(self, X):
        return X - (self.cx - self.w / 2)

    def y(self, Y):
        return (self.cy + self.h / 2) - Y

    def p(self, X, Y):
        return self.x(X), self.y(Y)


def doc(w, h, body, title, defs='', viewbox=None):
    vb = viewbox or f'0 0 {w} {h}'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" '
            f'height="{h}" viewBox="{vb}">\n<title>{title}</title>\n<defs>{GRAD}{FLOWERS}{defs}</defs>\n{body}\n</svg>\n')


def quad_points(p0, c, p2, n):
    pts = []
    for i in range(n):
        t = (i + 0.5) / n
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p2[1]
        pts.append((x, y))
    return pts


def garland(p0, p2, sag, n, flower='mg', s=1.0, leaves=True):
    """Flowers along a sagging string from p0 to p2, mango leaves between every few."""
    c = ((p0[0] + p2[0]) / 2, (p0[1] + p2[1]) / 2 + 2 * sag)
    out = [f'<path d="M{fmt(p0[0])},{fmt(p0[1])} Q{fmt(c[0])},{fmt(c[1])} {fmt(p2[0])},{fmt(p2[1])}" fill="none" '
           f'stroke="#0F5F47" stroke-width="2.5"/>']
    for i, (x, y) in enumerate(quad_points(p0, c, p2, n)):
        if leaves and i % 3 == 1:
            out.append(use('leaf', x, y + 6 * s, s, 180))
        out.append(use(flower if i % 4 else 'rose', x, y, s))
    return ''.join(out)


def strand(x, y0, y1, step=13, rose_every=5, s=1.0):
    """A hanging string of jasmine buds with a rose now and then and a red tassel at the end."""
    out = [f'<path d="M{fmt(x)},{fmt(y0)} L{fmt(x)},{fmt(y1)}" stroke="#E9E1CC" stroke-width="1.5"/>']
    k = 0
    y = y0 + step / 2
    while y < y1:
        out.append(use('rose' if k % rose_every == rose_every - 1 else 'jas', x, y, s * (0.7 if k % rose_every == rose_every - 1 else 1)))
        y += step
        k += 1
    out.append(f'<path d="M{fmt(x - 4)},{fmt(y1)} L{fmt(x + 4)},{fmt(y1)} L{fmt(x)},{fmt(y1 + 12)} Z" fill="#D4A017" {o2}/>')
    return ''.join(out)


def write(outdir, name, text):
    with open(os.path.join(outdir, name), 'w') as fh:
        fh.write(text)
