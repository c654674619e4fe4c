"""Shared machinery for the figure generators: measure SVG fragments, pack an atlas page, write files.

Parts are drawn in "S" coordinates: SVG units, x right, y DOWN, the figure origin at (0, 0).
The skeleton file uses "F" coordinates: y up. F = (x, -y).
"""
import json, math, os, struct, subprocess, zlib

OUT = '#3B1F1A'
SW = 4        # object outlines
SW_IN = 3     # inner details
SW_FINE = 2   # finest marks

# Soft gradients: vertical on cloth and metal, light top-left to darker bottom-right on skin.
GRADIENTS = (
    '<linearGradient id="gGold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0B8"/>'
    '<stop offset="0.35" stop-color="#F3D37A"/><stop offset="0.7" stop-color="#D4A017"/><stop offset="1" stop-color="#A87A0E"/></linearGradient>'
    '<linearGradient id="gRed" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#C9233F"/>'
    '<stop offset="0.55" stop-color="#B3122E"/><stop offset="1" stop-color="#8E0E25"/></linearGradient>'
    '<linearGradient id="gRose" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F07391"/><stop offset="1" stop-color="#D9466A"/></linearGradient>'
    '<linearGradient id="gMaroon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8E1528"/><stop offset="1" stop-color="#5E0A18"/></linearGradient>'
    '<linearGradient id="gIvory" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFBF2"/>'
    '<stop offset="0.6" stop-color="#FFF6E5"/><stop offset="1" stop-color="#F3E1C0"/></linearGradient>'
    '<linearGradient id="gCream" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FDF1DC"/><stop offset="1" stop-color="#EBD3AC"/></linearGradient>'
    '<linearGradient id="gSkinLight" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F8D9B8"/><stop offset="1" stop-color="#F2C9A0"/></linearGradient>'
    '<linearGradient id="gSkinMedium" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#E0A87C"/><stop offset="1" stop-color="#C58F69"/></linearGradient>'
)

PAL = dict(maroon='#7A1020', red='#B3122E', rose='#E8577A', blush='#F6C1CC', gold='#D4A017',
           lgold='#F3D37A', emerald='#0F7B5F', ivory='#FFF6E5', cream='#FBE8C8', skin1='#F2C9A0',
           skin2='#E0A87C', skin3='#C98B5E', hair='#2B1B17', out=OUT)


def f(v):
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def pt(p):
    return f'{f(p[0])},{f(p[1])}'


# ---------- PNG reading (rsvg output: 8-bit RGBA, not interlaced) ----------
def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat = 8, b''
    w = h = 0
    while pos < len(data):
        ln = struct.unpack('>I', data[pos:pos + 4])[0]
        typ = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + ln]
        if typ == b'IHDR':
            w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and ctype == 6, (depth, ctype)
        elif typ == b'IDAT':
            idat += body
        pos += 12 + ln
    raw = zlib.decompress(idat)
    stride = w * 4
    rows = []
    prev = bytearray(stride)
    i = 0
    for y in range(h):
        ft = raw[i]; i += 1
        line = bytearray(raw[i:i + stride]); i += stride
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if ft == 1: line[x] = (line[x] + a) & 255
            elif ft == 2: line[x] = (line[x] + b) & 255
            elif ft == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif ft == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pr) & 255
        rows.append(line)
        prev = line
    return w, h, rows


def alpha_bbox(path):
    w, h, rows = read_png(path)
    x0, y0, x1, y1 = w, h, -1, -1
    for y, row in enumerate(rows):
        alphas = row[3::4]
        if max(alphas) == 0:
            continue
        xs = [x for x, a in enumerate(alphas) if a > 0]
        x0 = min(x0, xs[0]); x1 = max(x1, xs[-1])
        y0 = min(y0, y); y1 = max(y1, y)
    if x1 < 0:
        return None
    return x0, y0, x1 + 1, y1 + 1


# ---------- geometry helpers ----------
def vsub(a, b): return (a[0] - b[0], a[1] - b[1])
def vadd(a, b): return (a[0] + b[0], a[1] + b[1])
def vmul(a, s): return (a[0] * s, a[1] * s)
def vlen(a): return math.hypot(a[0], a[1])
def vnorm(a):
    l = vlen(a)
    return (a[0] / l, a[1] / l)


def capsule(p0, p1, r0, r1):
    """A tapered limb between two joint centres with round ends (S coordinates)."""
    d = vnorm(vsub(p1, p0))
    n = (-d[1], d[0])
    a0 = vadd(p0, vmul(n, r0)); b0 = vsub(p0, vmul(n, r0))
    a1 = vadd(p1, vmul(n, r1)); b1 = vsub(p1, vmul(n, r1))
    return (f'M{pt(a0)} L{pt(a1)} A{f(r1)},{f(r1)} 0 0 0 {pt(b1)} '
            f'L{pt(b0)} A{f(r0)},{f(r0)} 0 0 0 {pt(a0)} Z')


def angle_down(d):
    """SVG rotate() angle that turns the +y (down) axis onto direction d."""
    return math.degrees(math.atan2(-d[0], d[1]))


def along(p0, p1, t, off=0.0):
    """A point a fraction t along p0->p1, shifted `off` to the side."""
    d = vsub(p1, p0)
    n = vnorm((-d[1], d[0]))
    return (p0[0] + d[0] * t + n[0] * off, p0[1] + d[1] * t + n[1] * off)


def band(p0, p1, t, r, width, fill, stroke=OUT, sw=SW_FINE):
    """A ring across a limb at fraction t (bangles, cuffs)."""
    c = along(p0, p1, t)
    ang = angle_down(vsub(p1, p0))
    return (f'<rect x="{f(-r)}" y="{f(-width / 2)}" width="{f(2 * r)}" height="{f(width)}" rx="{f(width / 2)}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}" transform="translate({pt(c)}) rotate({f(ang)})"/>')


# ---------- the figure model ----------
class Figure:
    def __init__(self, name, defs=''):
        self.name = name
        self.defs = defs
        self.bones = []   # (name, parent, F position in figure space)
        self.slots = []   # dict(name, bone, attachment, color, attachments: {name: svg})
        self.animations = {}
        # F units the drawing is moved up in the figure's space, so that its origin lies on the floor
        # between the feet (parts are drawn in S coordinates about a body origin of the drawer's choosing)
        self.raise_by = 0
        # the whole figure's size in its own data (the root bone's scale), for a figure drawn at the menu
        # couple's size that must stand taller in its scene
        self.root_scale = 1

    def bone(self, name, parent, F):
        self.bones.append((name, parent, F))

    def bone_pos(self, name):
        for n, p, F in self.bones:
            if n == name:
                return F
        raise KeyError(name)

    def slot(self, name, bone, attachments, default=None, color=None):
        if isinstance(attachments, str):
            attachments = {name: attachments}
        self.slots.append(dict(name=name, bone=bone, attachments=attachments,
                               default=default if default is not None else next(iter(attachments)),
                               color=color))


def standing_bones(fig, hips, torso, neck, face, arms):
    """The bones every standing figure shares: root, hips, torso, head and face, and for each
    (side, shoulder, elbow, wrist) of `arms` an upper arm, a forearm and a hand (points in screen space)."""
    fig.bone('root', None, (0, 0))
    fig.bone('hips', 'root', hips)
    fig.bone('torso', 'hips', torso)
    fig.bone('head', 'torso', S2F(neck))
    fig.bone('face', 'head', S2F(face))
    for side, sh, el, wr in arms:
        fig.bone(f'upperArm{side}', 'torso', S2F(sh))
        fig.bone(f'forearm{side}', f'upperArm{side}', S2F(el))
        fig.bone(f'hand{side}', f'forearm{side}', S2F(wr))


def svg_doc(w, h, body, defs='', viewbox=None):
    vb = viewbox or f'0 0 {w} {h}'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def measure(fig, work):
    """bbox (S coords) of every attachment, padded by 2."""
    os.makedirs(work, exist_ok=True)
    X0, Y0, W, H = -300, -800, 700, 860
    boxes = {}
    for s in fig.slots:
        for an, frag in s['attachments'].items():
            svgp = os.path.join(work, f'm_{an}.svg')
            pngp = os.path.join(work, f'm_{an}.png')
            open(svgp, 'w').write(svg_doc(W, H, frag, fig.defs, f'{X0} {Y0} {W} {H}'))
            subprocess.run(['rsvg-convert', svgp, '-o', pngp], check=True)
            bb = alpha_bbox(pngp)
            assert bb, an
            x0, y0, x1, y1 = bb
            assert x0 > 0 and y0 > 0 and x1 < W and y1 < H, (an, bb)
            boxes[an] = (x0 + X0 - 2, y0 + Y0 - 2, x1 + X0 + 2, y1 + Y0 + 2)
    return boxes


def pack(boxes, page_w):
    """Shelf packing, tallest first. Returns {name: (x, y)} and the page height."""
    items = sorted(boxes.items(), key=lambda kv: -(kv[1][3] - kv[1][1]))
    gap = 2
    x = y = gap
    shelf_h = 0
    pos = {}
    for name, (x0, y0, x1, y1) in items:
        w, h = x1 - x0, y1 - y0
        if x + w + gap > page_w:
            x = gap
            y += shelf_h + gap
            shelf_h = 0
        pos[name] = (x, y)
        x += w + gap
        shelf_h = max(shelf_h, h)
    return pos, y + shelf_h + gap


def write_figure(fig, outdir, work, page_w=512):
    boxes = measure(fig, work)
    pos, used_h = pack(boxes, page_w)
    page_h = (used_h + 7) // 8 * 8
    # page SVG
    clips, body = [], []
    for s in fig.slots:
        for an, frag in s['attachments'].items():
            x0, y0, x1, y1 = boxes[an]
            cx, cy = pos[an]
            w, h = x1 - x0, y1 - y0
            clips.append(f'<clipPath id="cell-{an}"><rect x="{cx}" y="{cy}" width="{w}" height="{h}"/></clipPath>')
            body.append(f'<g id="{an}" clip-path="url(#cell-{an})"><g transform="translate({cx - x0},{cy - y0})">'
                        f'{frag}</g></g>')
    page = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{page_w}" height="{page_h}" '
            f'viewBox="0 0 {page_w} {page_h}">\n<title>{fig.name} atlas page: body parts of the skeletal figure, '
            f'one per region of {fig.name}.atlas</title>\n<defs>{fig.defs}\n' + '\n'.join(clips) + '\n</defs>\n'
            + '\n'.join(body) + '\n</svg>\n')
    open(os.path.join(outdir, f'{fig.name}.png.svg'), 'w').write(page)
    # atlas
    lines = [f'# {fig.name}: regions of the page picture, in pixels from its top-left corner.',
             f'page {fig.name}.png', f'size {page_w} {page_h}', '']
    for s in fig.slots:
        for an in s['attachments']:
            x0, y0, x1, y1 = boxes[an]
            cx, cy = pos[an]
            lines.append(f'region {an:<14} {cx:4d} {cy:4d} {x1 - x0:4d} {y1 - y0:4d}')
    open(os.path.join(outdir, f'{fig.name}.atlas'), 'w').write('\n'.join(lines) + '\n')
    # skeleton
    bones = []
    for n, p, F in fig.bones:
        b = {'name': n}
        if p:
            b['parent'] = p
            P = fig.bone_pos(p)
            b['x'], b['y'] = round(F[0] - P[0], 2), round(F[1] - P[1], 2)
        else:
            b['x'], b['y'] = round(F[0], 2), round(F[1] + fig.raise_by, 2)
            if fig.root_scale != 1:
                b['scaleX'] = b['scaleY'] = fig.root_scale
        bones.append(b)
    slots, atts = [], {}
    for s in fig.slots:
        sd = {'name': s['name'], 'bone': s['bone'], 'attachment': s['default']}
        if s['color']:
            sd['color'] = s['color']
        slots.append(sd)
        B = fig.bone_pos(s['bone'])
        atts[s['name']] = {}
        for an in s['attachments']:
            x0, y0, x1, y1 = boxes[an]
            cxF, cyF = (x0 + x1) / 2, -(y0 + y1) / 2
            atts[s['name']][an] = {'region': an, 'x': round(cxF - B[0], 2), 'y': round(cyF - B[1], 2),
                                   'width': x1 - x0, 'height': y1 - y0}
    doc = {'skeleton': {'name': fig.name, 'units': 'design pixels, y up, origin on the floor between the feet'},
           'bones': bones, 'slots': slots, 'attachments': atts, 'animations': fig.animations}
    open(os.path.join(outdir, f'{fig.name}.json'), 'w').write(dump_json(doc) + '\n')
    # whole-figure preview in the setup pose
    prev = '\n'.join(s['attachments'][s['default']] for s in fig.slots if s['default'])
    open(os.path.join(work, f'{fig.name}-setup.svg'), 'w').write(
        svg_doc(400, 700, prev, fig.defs, '-200 -640 400 700'))
    return boxes


def dump_json(doc):
    """Readable JSON: one key per line at the top levels, short lists and keys on one line."""
    def enc(v, ind):
        pad = '  ' * ind
        if isinstance(v, dict):
            if not v:
                return '{}'
            flat = json.dumps(v)
            if len(flat) < 100 and not any(isinstance(x, (dict, list)) and len(json.dumps(x)) > 60 for x in v.values()):
                return flat
            items = [f'{pad}  {json.dumps(k)}: {enc(x, ind + 1)}' for k, x in v.items()]
            return '{\n' + ',\n'.join(items) + f'\n{pad}}}'
        if isinstance(v, list):
            flat = json.dumps(v)
            if len(flat) < 100:
                return flat
            items = [f'{pad}  {enc(x, ind + 1)}' for x in v]
            return '[\n' + ',\n'.join(items) + f'\n{pad}]'
        return json.dumps(v)
    return enc(tidy(doc), 0)


def tidy(v):
    """Numbers rounded to 0.01 and written without a trailing .0."""
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    if isinstance(v, list):
        return [tidy(x) for x in v]
    if isinstance(v, float):
        r = round(v, 2)
        return int(r) if r == int(r) else r
    return v


# ---------- animation helpers ----------
def key(t, **kw):
    k = {'time': round(t, 3)}
    for a, b in kw.items():
        k[a] = round(b, 2) if isinstance(b, float) else b
    return k


# ---------- posing (F coordinates, clockwise degrees like the runtime) ----------
def rot_cw(v, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (c * v[0] + s * v[1], -s * v[0] + c * v[1])


def cw_angle(v, w):
    """Clockwise degrees that turn direction v onto direction w, in (-180, 180]."""
    a = -(math.degrees(math.atan2(w[1], w[0])) - math.degrees(math.atan2(v[1], v[0])))
    while a <= -180: a += 360
    while a > 180: a -= 360
    return a


def S2F(p):
    return (p[0], -p[1])


def smooth_keys(pairs, fmt):
    """[(t, value), ...] -> keys with a smooth curve out of every key but the last."""
    out = []
    for i, (t, v) in enumerate(pairs):
        k = {'time': round(t, 3)}
        k.update(fmt(v))
        if i + 1 < len(pairs):
            k['curve'] = 'smooth'
        out.append(k)
    return out


def rot(pairs):
    return smooth_keys(pairs, lambda v: {'value': round(v, 2)})


def move(pairs):
    return smooth_keys(pairs, lambda v: {'x': round(v[0], 2), 'y': round(v[1], 2)})


def swap(pairs):
    return [{'time': round(t, 3), 'name': n} for t, n in pairs]


def tint(pairs):
    return smooth_keys(pairs, lambda v: {'color': v})
