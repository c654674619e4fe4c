"""Small drawn motifs shared by the invitation card's pictures: marigolds, roses, leaves, paisleys, stars,
crescents, lanterns and the gold gradients (assets/STYLE.md). Every function returns SVG markup written in
the picture's own coordinates (y down)."""
import math
import os
import sys

# The house palette is the dress-up art's (assets/STYLE.md); the card adds its leaf and marigold shades.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'dressup_art'))
from svgkit import (BLUSH, CREAM, DARK_GOLD, EMERALD, GOLD, IVORY, LIGHT_GOLD, MAROON, OUTLINE, RED,  # noqa: E402,F401
                    ROSE, TEAL)

LEAF = '#2E7D32'
MARIGOLD = ('#F08A12', '#F59A1B', '#FFC23A')

GOLD_STOPS = [(0, '#FFF0B8'), (0.4, '#F3D37A'), (0.75, '#D4A017'), (1, '#A87A0E')]


def f(v):
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(id_, stops, cx=0.4, cy=0.35, r=0.75):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def gold_defs():
    return lin('gold', GOLD_STOPS) + lin('goldH', GOLD_STOPS, 0, 0, 1, 0)


def svg(w, h, body, defs='', title=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<title>{title}</title>\n<defs>{gold_defs()}{defs}</defs>\n{body}\n</svg>\n')


def mirror_x(content, axis):
    return f'<g transform="matrix(-1 0 0 1 {f(2 * axis)} 0)">{content}</g>'


def mirror_y(content, axis):
    return f'<g transform="matrix(1 0 0 -1 0 {f(2 * axis)})">{content}</g>'


def four_corners(content, w, h):
    """`content` drawn for the top-left corner, repeated turned to the other three (a frame's corners)."""
    return (content + mirror_x(content, w / 2) + mirror_y(content, h / 2)
            + f'<g transform="matrix(-1 0 0 -1 {f(w)} {f(h)})">{content}</g>')


def marigold(cx, cy, r, petals=10):
    c1, c2, c3 = MARIGOLD
    out = [f'<circle cx="{f(cx)}" cy="{f(cy + r * 0.12)}" r="{f(r)}" fill="{OUTLINE}" opacity="0.3"/>']
    for i in range(petals):
        a = 2 * math.pi * i / petals
        px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        col = c1 if i % 2 else c2
        out.append(f'<ellipse cx="{f(px)}" cy="{f(py)}" rx="{f(r * 0.5)}" ry="{f(r * 0.32)}" '
                   f'transform="rotate({f(math.degrees(a))} {f(px)} {f(py)})" fill="{col}" stroke="{OUTLINE}" '
                   f'stroke-width="{f(max(1.0, r * 0.1))}"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.42)}" fill="{c3}" stroke="{OUTLINE}" '
               f'stroke-width="{f(max(1.0, r * 0.08))}"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.14)}" fill="{RED}"/>')
    return ''.join(out)


def rose(cx, cy, r, col=ROSE, dark=RED):
    out = [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{col}" stroke="{OUTLINE}" stroke-width="{f(max(1.2, r * 0.12))}"/>']
    for k, rr in enumerate((0.72, 0.48, 0.26)):
        a0 = k * 40
        out.append(f'<path d="M{f(cx - r * rr)} {f(cy)} A{f(r * rr)} {f(r * rr)} 0 1 1 {f(cx + r * rr * 0.7)} {f(cy + r * rr * 0.7)}" '
                   f'transform="rotate({a0} {f(cx)} {f(cy)})" fill="none" stroke="{dark}" '
                   f'stroke-width="{f(max(1.0, r * 0.1))}" stroke-linecap="round"/>')
    return ''.join(out)


def leaf(x, y, length, angle, col=LEAF, vein=True):
    w = length * 0.36
    d = f'M0 0 Q{f(length * 0.5)} {f(-w)} {f(length)} 0 Q{f(length * 0.5)} {f(w)} 0 0 Z'
    v = (f'<path d="M{f(length * 0.1)} 0 H{f(length * 0.85)}" stroke="{LIGHT_GOLD}" stroke-width="{f(max(0.8, length * 0.04))}" '
         f'opacity="0.6"/>' if vein else '')
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({f(angle)})"><path d="{d}" fill="{col}" stroke="{OUTLINE}" '
            f'stroke-width="{f(max(1.0, length * 0.06))}" stroke-linejoin="round"/>{v}</g>')


def paisley(x, y, size, angle, fill=ROSE, dot=LIGHT_GOLD, stroke=OUTLINE):
    s = size
    d = (f'M0 {f(s * 0.5)} C{f(-s * 0.55)} {f(s * 0.5)} {f(-s * 0.6)} {f(-s * 0.2)} {f(-s * 0.1)} {f(-s * 0.45)} '
         f'C{f(s * 0.1)} {f(-s * 0.6)} {f(s * 0.45)} {f(-s * 0.75)} {f(s * 0.3)} {f(-s)} '
         f'C{f(s * 0.75)} {f(-s * 0.6)} {f(s * 0.6)} {f(s * 0.5)} 0 {f(s * 0.5)} Z')
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({f(angle)})"><path d="{d}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{f(max(1.2, s * 0.07))}" stroke-linejoin="round"/>'
            f'<circle cx="{f(-s * 0.05)}" cy="{f(s * 0.08)}" r="{f(s * 0.17)}" fill="{dot}" stroke="{stroke}" '
            f'stroke-width="{f(max(0.8, s * 0.04))}"/></g>')


def star(cx, cy, r, points=5, inner=0.45, fill='url(#gold)', stroke=OUTLINE, sw=2, rot=-90):
    p = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + 180 * i / points)
        p.append(f'{f(cx + math.cos(a) * rr)},{f(cy + math.sin(a) * rr)}')
    return f'<polygon points="{" ".join(p)}" fill="{fill}" stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"/>'


def sparkle(cx, cy, r, col='#FFF6C8', opacity=0.95):
    d = (f'M{f(cx)} {f(cy - r)} Q{f(cx + r * 0.15)} {f(cy - r * 0.15)} {f(cx + r)} {f(cy)} '
         f'Q{f(cx + r * 0.15)} {f(cy + r * 0.15)} {f(cx)} {f(cy + r)} Q{f(cx - r * 0.15)} {f(cy + r * 0.15)} '
         f'{f(cx - r)} {f(cy)} Q{f(cx - r * 0.15)} {f(cy - r * 0.15)} {f(cx)} {f(cy - r)} Z')
    return f'<path d="{d}" fill="{col}" opacity="{opacity}"/>'


def crescent(cx, cy, r, fill='url(#gold)', angle=-30):
    a = math.radians(angle)
    ox, oy = cx + math.cos(a) * r * 0.42, cy + math.sin(a) * r * 0.42
    return (f'<mask id="cm{int(cx)}{int(cy)}"><circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 4)}" fill="white"/>'
            f'<circle cx="{f(ox)}" cy="{f(oy)}" r="{f(r * 0.82)}" fill="black"/></mask>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 2)}" fill="{OUTLINE}" mask="url(#cm{int(cx)}{int(cy)})"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 1)}" fill="{fill}" mask="url(#cm{int(cx)}{int(cy)})"/>')


def lantern(cx, top, h, glass=LIGHT_GOLD, cord=40):
    w = h * 0.5
    y0 = top + cord
    body = (f'<path d="M{f(cx)} {f(top)} V{f(y0)}" stroke="{DARK_GOLD}" stroke-width="2"/>'
            f'<circle cx="{f(cx)}" cy="{f(y0)}" r="{f(h * 0.05)}" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<path d="M{f(cx - w * 0.3)} {f(y0 + h * 0.12)} Q{f(cx)} {f(y0 - h * 0.02)} {f(cx + w * 0.3)} {f(y0 + h * 0.12)} Z" '
            f'fill="url(#gold)" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{f(cx - w * 0.5)} {f(y0 + h * 0.2)} L{f(cx - w * 0.3)} {f(y0 + h * 0.12)} H{f(cx + w * 0.3)} '
            f'L{f(cx + w * 0.5)} {f(y0 + h * 0.2)} V{f(y0 + h * 0.68)} L{f(cx + w * 0.3)} {f(y0 + h * 0.78)} '
            f'H{f(cx - w * 0.3)} L{f(cx - w * 0.5)} {f(y0 + h * 0.68)} Z" fill="{glass}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(y0 + h * 0.45)}" rx="{f(w * 0.18)}" ry="{f(h * 0.14)}" fill="#FFFBE0" opacity="0.9"/>'
            f'<path d="M{f(cx - w * 0.17)} {f(y0 + h * 0.14)} V{f(y0 + h * 0.76)} M{f(cx + w * 0.17)} {f(y0 + h * 0.14)} '
            f'V{f(y0 + h * 0.76)}" stroke="{DARK_GOLD}" stroke-width="2"/>'
            f'<path d="M{f(cx - w * 0.3)} {f(y0 + h * 0.78)} H{f(cx + w * 0.3)} L{f(cx + w * 0.12)} {f(y0 + h * 0.88)} '
            f'H{f(cx - w * 0.12)} Z" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{f(cx)} {f(y0 + h * 0.88)} V{f(y0 + h)}" stroke="{RED}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="{f(cx)}" cy="{f(y0 + h)}" r="{f(h * 0.04)}" fill="{RED}" stroke="{OUTLINE}" stroke-width="1.2"/>')
    return body


def bead_line(x0, y0, x1, y1, step=14, r=3.2, col='url(#gold)'):
    n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
    out = []
    for i in range(n + 1):
        t = i / n
        out.append(f'<circle cx="{f(x0 + (x1 - x0) * t)}" cy="{f(y0 + (y1 - y0) * t)}" r="{f(r)}" fill="{col}" '
                   f'stroke="{OUTLINE}" stroke-width="1"/>')
    return ''.join(out)


def garland(x0, y0, x1, y1, sag, r=11, step=None):
    """Marigolds along a sagging curve from (x0, y0) to (x1, y1), a mango leaf between every third."""
    step = step or r * 1.55
    length = math.hypot(x1 - x0, y1 - y0) + sag
    n = max(2, int(length / step))
    out = [f'<path d="M{f(x0)} {f(y0)} Q{f((x0 + x1) / 2)} {f((y0 + y1) / 2 + 2 * sag)} {f(x1)} {f(y1)}" fill="none" '
           f'stroke="{OUTLINE}" stroke-width="2"/>']
    for i in range(n + 1):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + 2 * sag) + t * t * y1
        if i % 3 == 1:
            out.append(leaf(x, y + r * 0.4, r * 1.6, 100, EMERALD, False))
        out.append(marigold(x, y, r * (0.9 if i % 2 else 1.0)))
    return ''.join(out)


def strand(x, y0, y1, r=9):
    """A hanging string of marigolds ending in a red tassel."""
    out = [f'<path d="M{f(x)} {f(y0)} V{f(y1)}" stroke="{OUTLINE}" stroke-width="1.5"/>']
    y = y0 + r
    while y < y1 - r:
        out.append(marigold(x, y, r))
        y += r * 1.7
    out.append(f'<path d="M{f(x - 4)} {f(y1 - 2)} L{f(x)} {f(y1 + 14)} L{f(x + 4)} {f(y1 - 2)} Z" fill="{RED}" '
               f'stroke="{OUTLINE}" stroke-width="1.2"/>')
    return ''.join(out)


def arch_path(x0, x1, y_shoulder, y_point, y_bottom):
    """A cusped (Mughal) arch: straight sides, shoulders curving in to an ogee point on top."""
    w = x1 - x0
    cx = (x0 + x1) / 2
    return (f'M{f(x0)} {f(y_bottom)} V{f(y_shoulder)} '
            f'C{f(x0)} {f(y_shoulder - (y_shoulder - y_point) * 0.55)} {f(cx - w * 0.28)} {f(y_point + (y_shoulder - y_point) * 0.35)} '
            f'{f(cx - w * 0.08)} {f(y_point + (y_shoulder - y_point) * 0.18)} '
            f'Q{f(cx - w * 0.02)} {f(y_point + (y_shoulder - y_point) * 0.1)} {f(cx)} {f(y_point)} '
            f'Q{f(cx + w * 0.02)} {f(y_point + (y_shoulder - y_point) * 0.1)} {f(cx + w * 0.08)} {f(y_point + (y_shoulder - y_point) * 0.18)} '
            f'C{f(cx + w * 0.28)} {f(y_point + (y_shoulder - y_point) * 0.35)} {f(x1)} {f(y_shoulder - (y_shoulder - y_point) * 0.55)} '
            f'{f(x1)} {f(y_shoulder)} V{f(y_bottom)} Z')


def scallop_rect(x0, y0, x1, y1, bump):
    """A rectangle whose edges are rows of small half circles (a scalloped paper edge)."""
    d = [f'M{f(x0)} {f(y0)}']

    def edge(ax, ay, bx, by):
        n = max(2, int(math.hypot(bx - ax, by - ay) / (2 * bump)))
        for i in range(1, n + 1):
            px, py = ax + (bx - ax) * i / n, ay + (by - ay) * i / n
            d.append(f'A{f(bump)} {f(bump)} 0 0 1 {f(px)} {f(py)}')

    edge(x0, y0, x1, y0)
    edge(x1, y0, x1, y1)
    edge(x1, y1, x0, y1)
    edge(x0, y1, x0, y0)
    d.append('Z')
    return ' '.join(d)
