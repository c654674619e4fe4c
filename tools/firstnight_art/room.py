"""The bridal room decorated for the night: the wall (a full-screen backdrop drawn tall and wide), the floor,
the rug, and the bed's layers back to front (jasmine strings, headboard, bed, pillows and petals, posts,
canopy, fairy lights), each written in the room layer's units at the place the scene puts it; and the two
curtains that close over the scene at the end."""
from kit import Box, doc, fmt, garland, strand, use, o2, o3, o4, OUT

# Room layer: the floor's top edge stands at 419 (the wall's skirting just above it).
FLOOR_TOP = 419


def wall():
    # viewBox -128 -320 1024 1664: the 3:4 screen is x 0..768, y 0..1024 (y down), the room going on round it.
    floor_y = 1024 - FLOOR_TOP  # 605 in the picture
    defs = ('<pattern id="damask" width="64" height="80" patternUnits="userSpaceOnUse">'
            '<path d="M32,8 C44,20 44,34 32,40 C20,34 20,20 32,8 Z M32,40 C40,50 40,64 32,72 C24,64 24,50 32,40 Z" '
            'fill="none" stroke="#C9586F" stroke-width="2"/>'
            '<circle cx="0" cy="40" r="4" fill="#C9586F"/><circle cx="64" cy="40" r="4" fill="#C9586F"/></pattern>'
            '<linearGradient id="wallTone" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7A1F3A"/>'
            '<stop offset="0.55" stop-color="#B84A66"/><stop offset="1" stop-color="#D97A8E"/></linearGradient>'
            '<linearGradient id="night" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1B2350"/><stop offset="1" stop-color="#3A4C8A"/></linearGradient>'
            '<radialGradient id="glowW" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFE9A8" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#FFE9A8" stop-opacity="0"/></radialGradient>')
    b = [f'<rect x="-128" y="-320" width="1024" height="1664" fill="url(#wallTone)"/>',
         f'<rect x="-128" y="-320" width="1024" height="{floor_y + 320}" fill="url(#damask)" opacity="0.6"/>']
    # cornice and a garland under the ceiling (seen on tall phones)
    b.append('<rect x="-128" y="-320" width="1024" height="70" fill="#4F0914"/>'
             '<rect x="-128" y="-250" width="1024" height="18" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="3"/>')
    for x0 in range(-128, 896, 128):
        b.append(garland((x0, -228), (x0 + 128, -228), 26, 9, s=0.9))
    # dado rail and the lower wall panelling
    b.append(f'<rect x="-128" y="{floor_y - 150}" width="1024" height="150" fill="#6E1830"/>'
             f'<rect x="-128" y="{floor_y - 156}" width="1024" height="12" fill="url(#gGold)" stroke="#3B1F1A" stroke-width="3"/>')
    for x in range(-116, 896, 96):
        b.append(f'<rect x="{x}" y="{floor_y - 132}" width="72" height="100" rx="6" fill="none" stroke="#9A3350" stroke-width="3"/>')
    b.append(f'<rect x="-128" y="{floor_y - 22}" width="1024" height="22" fill="#4F0914" stroke="#3B1F1A" stroke-width="3"/>')
    # an arched window with the night sky and the moon on the left, a shelf of lamps on the right
    wx, wy, ww, wh = -60, 140, 170, 300
    arch = (f'M{wx},{wy + wh} L{wx},{wy + 80} C{wx},{wy + 30} {wx + ww / 2 - 20},{wy + 10} {wx + ww / 2},{wy - 20} '
            f'C{wx + ww / 2 + 20},{wy + 10} {wx + ww},{wy + 30} {wx + ww},{wy + 80} L{wx + ww},{wy + wh} Z')
    b.append(f'<path d="{arch}" fill="url(#night)" stroke="url(#gGold)" stroke-width="14"/>'
             f'<path d="{arch}" fill="none" {o4}/>'
             f'<circle cx="{wx + 110}" cy="{wy + 90}" r="26" fill="#FFF2C4"/><circle cx="{wx + 122}" cy="{wy + 82}" r="24" fill="#26306A"/>')
    for sx, sy in ((wx + 40, wy + 70), (wx + 60, wy + 150), (wx + 130, wy + 200), (wx + 30, wy + 230)):
        b.append(f'<circle cx="{sx}" cy="{sy}" r="3" fill="#FFF6E5"/>')
    b.append(f'<path d="M{wx + ww / 2},{wy + 5} L{wx + ww / 2},{wy + wh} M{wx},{wy + 160} L{wx + ww},{wy + 160}" stroke="url(#gGold)" stroke-width="8"/>'
             f'<rect x="{wx - 16}" y="{wy + wh}" width="{ww + 32}" height="16" fill="url(#gWood)" {o3}/>')
    # the shelf on the right wall with three little oil lamps glowing
    sx0, sy0 = 700, 300
    b.append(f'<ellipse cx="{sx0 + 80}" cy="{sy0 - 20}" rx="140" ry="80" fill="url(#glowW)"/>'
             f'<rect x="{sx0}" y="{sy0}" width="170" height="16" fill="url(#gWood)" {o3}/>'
             f'<path d="M{sx0 + 20},{sy0 + 16} L{sx0 + 30},{sy0 + 40} L{sx0 + 40},{sy0 + 16} M{sx0 + 130},{sy0 + 16} L{sx0 + 140},{sy0 + 40} L{sx0 + 150},{sy0 + 16}" fill="#8E4A2A" {o2}/>')
    for i, lx in enumerate((sx0 + 30, sx0 + 85, sx0 + 140)):
        b.append(f'<path d="M{lx - 18},{sy0 - 10} C{lx - 14},{sy0 + 2} {lx + 14},{sy0 + 2} {lx + 18},{sy0 - 10} Z" fill="#C0662A" {o2}/>'
                 f'<path d="M{lx},{sy0 - 12} C{lx - 7},{sy0 - 22} {lx - 2},{sy0 - 32} {lx},{sy0 - 38} C{lx + 2},{sy0 - 32} {lx + 7},{sy0 - 22} {lx},{sy0 - 12} Z" fill="#FFC23A" stroke="#F08A12" stroke-width="1.5"/>')
    # a rose garland hung on the wall behind the bed
    b.append(garland((60, 120), (708, 120), 90, 28))
    return doc(1024, 1664, '\n'.join(b), 'the bridal room: rose damask wall, window, lamps', defs=defs, viewbox='-128 -320 1024 1664')


def floor():
    w, h = 640, 420
    b = [f'<rect width="{w}" height="{h}" fill="#7A3B22"/>']
    # boards running away from us: their joints converge a little towards the wall
    y, k = 0, 0
    rows = []
    step = 14
    while y < h:
        rows.append(y)
        y += step
        step *= 1.12
    for i, y0 in enumerate(rows):
        y1 = rows[i + 1] if i + 1 < len(rows) else h
        shade = ['#8E4A2A', '#9C5632', '#86452A'][i % 3]
        b.append(f'<rect x="0" y="{fmt(y0)}" width="{w}" height="{fmt(y1 - y0)}" fill="{shade}"/>'
                 f'<path d="M0,{fmt(y0)} L{w},{fmt(y0)}" stroke="#5A2A18" stroke-width="1.5"/>')
        for j in range(7):
            x = (j * 97 + i * 41) % w
            b.append(f'<path d="M{x},{fmt(y0)} L{x},{fmt(y1)}" stroke="#5A2A18" stroke-width="1.2"/>')
    b.append(f'<rect width="{w}" height="10" fill="#3B1F1A" opacity="0.35"/>')
    return doc(w, h, '\n'.join(b), 'the wooden floor')


def rug():
    w, h = 600, 200
    b = [f'<path d="M60,8 L540,8 L596,192 L4,192 Z" fill="#8E1528" {o4}/>',
         f'<path d="M78,22 L522,22 L570,178 L30,178 Z" fill="none" stroke="url(#gGold)" stroke-width="10"/>',
         f'<path d="M100,40 L500,40 L540,160 L60,160 Z" fill="#B3122E" stroke="#F3D37A" stroke-width="2" stroke-dasharray="3 5"/>',
         '<ellipse cx="300" cy="100" rx="120" ry="44" fill="none" stroke="#F3D37A" stroke-width="4"/>',
         '<ellipse cx="300" cy="100" rx="70" ry="24" fill="#7A1020" stroke="#F3D37A" stroke-width="3"/>']
    for x in range(12, 596, 14):
        b.append(f'<path d="M{x},192 L{x},199" stroke="#F3D37A" stroke-width="3" stroke-linecap="round"/>')
    for x, y, r in ((140, 70, 20), (460, 60, 80), (210, 140, 150), (390, 150, 240), (300, 40, 300), (500, 130, 10)):
        b.append(use('petal', x, y, 1.2, r))
    return doc(w, h, '\n'.join(b), 'the red rug with rose petals')


def strings():
    # rl (382, 588), 760 x 560: strands of jasmine and roses falling behind the bed from the top.
    bx = Box(382, 588, 760, 560)
    b = []
    # only behind the bed: the wall's damask stays seen at the sides
    x0, x1 = bx.x(150), bx.x(624)
    for i, x in enumerate(range(int(x0), int(x1), 30)):
        length = 200 + 80 * ((i * 7) % 5) / 4
        b.append(strand(x, 0, length))
    b.append(f'<rect x="{fmt(x0 - 16)}" y="0" width="{fmt(x1 - x0 + 20)}" height="10" fill="url(#gGold)" {o2}/>')
    return doc(bx.w, bx.h, '\n'.join(b), 'jasmine strings behind the bed')


def headboard():
    w, h = 500, 320
    top = 'M14,318 L14,120 C14,70 120,60 180,40 C220,26 236,8 250,6 C264,8 280,26 320,40 C380,60 486,70 486,120 L486,318 Z'
    b = [f'<path d="{top}" fill="url(#gWood)" {o4}/>',
         '<path d="M40,318 L40,130 C40,96 130,88 190,66 C226,52 240,36 250,32 C260,36 274,52 310,66 C370,88 460,96 460,130 L460,318 Z" '
         'fill="url(#gRed)" stroke="url(#gGold)" stroke-width="8"/>',
         '<path d="M60,318 L60,140 C60,112 140,104 196,84 C228,72 242,58 250,54 C258,58 272,72 304,84 C360,104 440,112 440,140 L440,318" '
         'fill="none" stroke="#F3D37A" stroke-width="2" stroke-dasharray="2 6" opacity="0.9"/>']
    # a heart of roses in the middle of the satin
    import math
    for k in range(26):
        t = 2 * math.pi * k / 26
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        b.append(use('rose', 250 + 5.2 * x, 170 + 5.2 * y, 0.9))
    b.append(f'<circle cx="250" cy="6" r="10" fill="url(#gGold)" {o3}/>')
    return doc(w, h, '\n'.join(b), 'the carved headboard with a heart of roses')


def bed():
    # rl (384, 443), 460 x 330: rl y 278..608. The mattress top is the band 0..60, the sheet hangs over
    # the front, the frame and its legs stand on the floor.
    w, h = 460, 330
    b = ['<path d="M8,40 C8,20 30,10 60,10 L400,10 C430,10 452,20 452,40 L452,70 L8,70 Z" fill="#F6C1CC" ' + o4 + '/>',
         '<path d="M12,300 L448,300 L448,270 L12,270 Z" fill="url(#gWood)" ' + o4 + '/>',
         '<path d="M24,300 L24,326 L52,326 L52,300 M408,300 L408,326 L436,326 L436,300" fill="url(#gWood)" ' + o3 + '/>',
         # the red satin sheet falling over the front in folds, a gold border with dotted stitches
         '<path d="M2,52 C60,62 140,66 230,66 C320,66 400,62 458,52 L458,262 C420,276 380,266 340,276 C300,264 260,278 230,270 '
         'C190,278 150,264 120,276 C80,266 40,276 2,262 Z" fill="url(#gRed)" ' + o4 + '/>',
         '<path d="M2,228 C40,242 80,232 120,242 C150,230 190,244 230,236 C260,244 300,230 340,242 C380,232 420,242 458,228 '
         'L458,262 C420,276 380,266 340,276 C300,264 260,278 230,270 C190,278 150,264 120,276 C80,266 40,276 2,262 Z" '
         'fill="url(#gGold)" ' + o3 + '/>',
         '<path d="M6,245 C40,258 80,248 120,258 C150,246 190,260 230,252 C260,260 300,246 340,258 C380,248 420,258 454,245" '
         'fill="none" stroke="#7A1020" stroke-width="2.5" stroke-dasharray="2 6" stroke-linecap="round"/>']
    for x in (60, 118, 176, 284, 342, 400):
        b.append(f'<path d="M{x},80 C{x - 4},140 {x + 6},190 {x},236" fill="none" stroke="#7E0C20" stroke-width="3" stroke-linecap="round"/>')
    b.append('<path d="M30,90 C26,140 30,180 28,220" fill="none" stroke="#E8577A" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    return doc(w, h, '\n'.join(b), 'the bed with its red satin sheet')


def petals():
    # rl (383, 535), 440 x 150: pillows against the headboard and petals on the sheet's top.
    w, h = 440, 150
    b = []
    for cx in (90, 350):
        b.append(f'<path d="M{cx - 72},66 C{cx - 80},30 {cx - 60},18 {cx},20 C{cx + 60},18 {cx + 80},30 {cx + 72},66 '
                 f'C{cx + 60},78 {cx - 60},78 {cx - 72},66 Z" fill="url(#gMaroon)" {o4}/>'
                 f'<path d="M{cx - 56},60 C{cx - 60},36 {cx - 44},30 {cx},32 C{cx + 44},30 {cx + 60},36 {cx + 56},60" fill="none" '
                 f'stroke="#F3D37A" stroke-width="2.5" stroke-dasharray="2 5"/>'
                 f'<circle cx="{cx}" cy="46" r="7" fill="url(#gGold)" {o2}/>')
    for i in range(22):
        x = 20 + (i * 53) % 400
        y = 92 + (i * 29) % 44
        b.append(use('petal', x, y, 1.1, (i * 47) % 360))
    return doc(w, h, '\n'.join(b), 'pillows and rose petals on the bed')


def posts():
    # rl (387, 536), 480 x 640: the bed's two front posts wound with marigolds.
    w, h = 480, 640
    b = []
    for x in (18, 462):
        b.append(f'<rect x="{x - 9}" y="20" width="18" height="600" rx="6" fill="url(#gGold)" {o3}/>'
                 f'<circle cx="{x}" cy="16" r="13" fill="url(#gGold)" {o3}/>'
                 f'<rect x="{x - 14}" y="600" width="28" height="36" rx="4" fill="url(#gWood)" {o3}/>')
        for k in range(16):
            y = 40 + k * 34
            b.append(use('mg' if k % 3 else 'rose', x + (6 if k % 2 else -6), y, 0.85))
    return doc(w, h, '\n'.join(b), 'the front posts of the bed with marigolds')


def canopy():
    # rl (382, 588), 800 x 600: rl y 288..888. The frill runs across the top between the posts, with
    # marigold swags under it and strings of flowers falling down the posts.
    bx = Box(382, 588, 800, 600)
    left, right = bx.x(387 - 222), bx.x(387 + 222)
    top = bx.y(880)
    b = [f'<path d="M{fmt(left - 20)},{fmt(top)} L{fmt(right + 20)},{fmt(top)} L{fmt(right + 20)},{fmt(top + 30)} '
         + ' '.join(f'Q{fmt(x - 14)},{fmt(top + 52)} {fmt(x - 28)},{fmt(top + 30)}' for x in
                    [right + 20 - 28 * i for i in range(0, int((right - left + 40) / 28))])
         + f' L{fmt(left - 20)},{fmt(top + 30)} Z" fill="url(#gRed)" {o3}/>',
         f'<rect x="{fmt(left - 24)}" y="{fmt(top - 14)}" width="{fmt(right - left + 48)}" height="18" fill="url(#gGold)" {o3}/>']
    mid = (left + right) / 2
    b.append(garland((left, top + 36), (mid, top + 36), 34, 11))
    b.append(garland((mid, top + 36), (right, top + 36), 34, 11))
    for x in (left + 14, right - 14):
        b.append(strand(x, top + 34, top + 260, step=14, rose_every=4))
    return doc(bx.w, bx.h, '\n'.join(b), 'the canopy frill and marigold swags')


def lights():
    # rl (400, 582), 760 x 620: fairy lights draped across the top and two hanging rose hearts.
    import math
    bx = Box(400, 582, 760, 620)
    b = []
    colours = ['#FFE27A', '#FF9AB4', '#FFFFFF', '#9FE3D3']
    for row, (y, sag) in enumerate(((12, 60), (26, 40))):
        p0, p2 = (0, y), (760, y)
        c = (380, y + 2 * sag)
        b.append(f'<path d="M0,{y} Q380,{y + 2 * sag} 760,{y}" fill="none" stroke="#2E3A2E" stroke-width="2"/>')
        for i in range(30):
            t = (i + 0.5) / 30
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p2[0]
            yy = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p2[1]
            col = colours[(i + row) % 4]
            b.append(f'<circle cx="{fmt(x)}" cy="{fmt(yy + 6)}" r="9" fill="{col}" opacity="0.35"/>'
                     f'<ellipse cx="{fmt(x)}" cy="{fmt(yy + 6)}" rx="3.5" ry="5" fill="{col}" stroke="#3B1F1A" stroke-width="1"/>')
    for hx in (bx.x(60), bx.x(742)):
        top = bx.y(880)
        b.append(f'<path d="M{fmt(hx)},{fmt(top)} L{fmt(hx)},{fmt(top + 120)}" stroke="#D4A017" stroke-width="2"/>')
        for k in range(20):
            t = 2 * math.pi * k / 20
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            b.append(use('rose', hx + 2.4 * x, top + 160 + 2.4 * y, 0.75))
        b.append(f'<path d="M{fmt(hx)},{fmt(top + 200)} L{fmt(hx)},{fmt(top + 236)}" stroke="#D4A017" stroke-width="2"/>'
                 f'<path d="M{fmt(hx - 5)},{fmt(top + 236)} L{fmt(hx + 5)},{fmt(top + 236)} L{fmt(hx)},{fmt(top + 252)} Z" fill="#B3122E" {o2}/>')
    return doc(bx.w, bx.h, '\n'.join(b), 'fairy lights and hanging rose hearts')


def curtain(side):
    # 560 x 1024, shown at 1.05 and scaled to the visible band's height. Closed, the left one ends at the
    # screen's middle (x 384) and the right one begins there, so they meet in the middle.
    w, h = 560, 1024
    if side == 'left':
        x0, x1 = 0, 560 - 103 + 20  # a little past the middle: the right curtain hangs over it
    else:
        x0, x1 = 103 - 2, 560
    b = [f'<rect x="{x0}" y="0" width="{x1 - x0}" height="{h}" fill="#8E1528"/>']
    n = 9
    fw = (x1 - x0) / n
    for i in range(n):
        fx = x0 + i * fw
        b.append(f'<rect x="{fmt(fx)}" y="0" width="{fmt(fw * 0.45)}" height="{h}" fill="#B3122E" opacity="0.85"/>'
                 f'<rect x="{fmt(fx + fw * 0.45)}" y="0" width="{fmt(fw * 0.2)}" height="{h}" fill="#D62A48" opacity="0.7"/>'
                 f'<path d="M{fmt(fx)},0 L{fmt(fx)},{h}" stroke="#4F0914" stroke-width="3"/>')
    # the inner edge: a gold band with a dotted stitch; the hem with tassels
    edge = x1 - 14 if side == 'left' else x0
    b.append(f'<rect x="{fmt(edge)}" y="0" width="14" height="{h}" fill="url(#gGold)" {o2}/>'
             f'<path d="M{fmt(edge + 7)},0 L{fmt(edge + 7)},{h}" stroke="#7A1020" stroke-width="2" stroke-dasharray="2 6"/>')
    b.append(f'<rect x="{x0}" y="{h - 30}" width="{x1 - x0}" height="14" fill="url(#gGold)" {o2}/>')
    for x in range(int(x0) + 10, int(x1), 22):
        b.append(f'<path d="M{x},{h - 16} L{x - 4},{h - 2} L{x + 4},{h - 2} Z" fill="#F3D37A" stroke="#9A6A06" stroke-width="1"/>')
    # the pelmet at the top
    b.append(f'<rect x="{x0}" y="0" width="{x1 - x0}" height="60" fill="url(#gMaroon)"/>'
             f'<rect x="{x0}" y="56" width="{x1 - x0}" height="12" fill="url(#gGold)" {o2}/>')
    for x in range(int(x0) + 20, int(x1), 40):
        b.append(use('mg', x, 40, 0.8))
    b.append(f'<rect x="{x0}" y="0" width="{x1 - x0}" height="{h}" fill="none" {o3}/>')
    return doc(w, h, '\n'.join(b), f'the {side} curtain')
