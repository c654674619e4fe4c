"""The bride's family for the vidai: six relatives standing in a row in front of the house, weeping, drawn
into one picture (VidaiCharacters.png) with each one's closed eyes as a picture of its own (VidaiEB1-6.png)
laid in the same place over the group, and the tear (VidaiTear.png) that runs from one eye of each.

Every figure is drawn in its own frame: head centre at (0, 0), y down, one unit a design unit. A member's
eyes lie on the middle line of the head, 12 either side of its centre; the scene puts each tear under one
eye (its table of tear places), so the head centres below follow from those places."""

OUTLINE = '#3B1F1A'
HAIR = '#2B1B17'
GREY_HAIR = '#B8B2AC'
GOLD = '#D4A017'
LIGHT_GOLD = '#F3D37A'
BLUSH = '#E8577A'

# The group picture: centred at (387, 512), 900 x 820, so x -63..837 and y 102..922 in the layer.
GROUP = dict(cx=387, cy=512, w=900, h=820)
# The closed eyes: centred at (381, 816), 900 x 140.
EYES = dict(cx=381, cy=816, w=900, h=140)
EYE_DX = 12

# The layer points where the tears hang (the scene's table).
TEARS = [(32, 814), (151, 794), (284, 792), (446, 790), (597, 790), (733, 820)]


def fmt(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def P(*xy):
    return ' '.join(f'{fmt(x)},{fmt(y)}' for x, y in xy)


def shade(hex_, k):
    h = hex_.lstrip('#')
    c = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    c = [max(0, min(255, int(v * k))) for v in c]
    return '#' + ''.join(f'{v:02X}' for v in c)


# Who stands where: the eye under which the tear runs (+1 the eye to the right as we see it, -1 the one to
# the left), the member's build and dress.
MEMBERS = [
    dict(name='grandmother', tearSide=+1, skin='#E0A87C', kind='woman', hair=GREY_HAIR, dress='#FFF6E5',
         trim=GOLD, wrap='#F6EEDC', pose='hanky', glasses=True),
    dict(name='father', tearSide=-1, skin='#C98B5E', kind='man', hair=HAIR, dress='#FFF6E5', trim=GOLD,
         vest='#7A1020', pose='clasp', beard='#3A2A24', cap='#FFFFFF'),
    dict(name='mother', tearSide=+1, skin='#E0A87C', kind='woman', hair=HAIR, dress='#B3122E', trim=GOLD,
         wrap='#E8577A', pose='hanky'),
    dict(name='brother', tearSide=-1, skin='#E0A87C', kind='man', hair=HAIR, dress='#1E9C8A', trim=LIGHT_GOLD,
         vest='#0F5F57', pose='wave', beard=None),
    dict(name='sister', tearSide=+1, skin='#F2C9A0', kind='woman', hair=HAIR, dress='#0F7B5F', trim=LIGHT_GOLD,
         wrap='#F3D37A', pose='clasp'),
    dict(name='grandfather', tearSide=-1, skin='#C98B5E', kind='man', hair=GREY_HAIR, dress='#FBE8C8',
         trim='#9A6A06', vest='#5A2A18', pose='cane', beard='#E9E4DE', cap='#2B1B17'),
]


# Everyone stands on the porch floor, at this height in the layer.
GROUND_Y = 455


def standing(m):
    """From the head's centre down to the soles."""
    return m['headY'] - GROUND_Y


def headCentre(i):
    tx, ty = TEARS[i]
    side = MEMBERS[i]['tearSide']
    # The tear hangs from 11 below the eye's centre (its top edge); its picture is 14 x 22.
    return tx - side * EYE_DX, ty + 20


# ---------------------------------------------------------------- pieces of a figure (head frame)

def hand(x, y, skin, angle=0, scale=1.0):
    """A hand seen from the back: palm, four fingers and a thumb, the knuckles marked."""
    s = scale
    return (f'<g transform="translate({fmt(x)},{fmt(y)}) rotate({fmt(angle)}) scale({fmt(s)})">'
            f'<path d="M-11,-8 C-13,4 -10,14 -4,17 L6,17 C11,13 13,4 11,-8 Z" fill="{skin}" stroke="{OUTLINE}" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M-10,-4 C-18,-6 -20,2 -14,6" fill="{skin}" stroke="{OUTLINE}" stroke-width="3" '
            f'stroke-linecap="round"/>'
            f'<path d="M-4,17 L-4,23 M1,17 L1,25 M6,17 L6,23" stroke="{OUTLINE}" stroke-width="2" '
            f'stroke-linecap="round"/>'
            f'<path d="M-9,19 C-9,24 -6,26 -4,24 M9,19 C9,24 7,25 6,23" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="2" stroke-linecap="round"/></g>')


def face(m):
    skin = m['skin']
    dark = shade(skin, 0.86)
    out = []
    # ears (men; women's are under the dupatta)
    if m['kind'] == 'man':
        for sx in (-1, 1):
            out.append(f'<ellipse cx="{sx * 40}" cy="4" rx="8" ry="12" fill="{skin}" stroke="{OUTLINE}" stroke-width="3"/>')
    out.append(f'<ellipse cx="0" cy="0" rx="40" ry="43" fill="{skin}" stroke="{OUTLINE}" stroke-width="4"/>')
    # a soft shade on the lower right of the face, clear of the eyes
    out.append(f'<path d="M30,6 C30,26 18,38 2,41 C20,36 34,24 36,2 Z" fill="{dark}" opacity="0.8"/>')
    # hair
    if m['kind'] == 'man':
        out.append(f'<path d="M-39,-6 C-42,-38 -16,-50 4,-48 C28,-47 42,-32 39,-6 C34,-22 22,-30 6,-30 '
                   f'C-10,-30 -28,-26 -39,-6 Z" fill="{m["hair"]}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    else:
        out.append(f'<path d="M-38,-2 C-40,-34 -18,-44 0,-44 C18,-44 40,-34 38,-2 C30,-22 14,-28 2,-26 '
                   f'L0,-36 L-2,-26 C-14,-28 -30,-22 -38,-2 Z" fill="{m["hair"]}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M0,-36 L0,-26" stroke="{shade(m["hair"], 1.6)}" stroke-width="2"/>')
    # sad brows: raised in the middle
    for sx in (-1, 1):
        out.append(f'<path d="M{sx * 6},-14 C{sx * 10},-17 {sx * 16},-16 {sx * 21},-11" fill="none" '
                   f'stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>')
    # open eyes, wet: a dark dot with a light glint
    for sx in (-1, 1):
        out.append(f'<ellipse cx="{sx * EYE_DX}" cy="0" rx="4.5" ry="5.5" fill="{OUTLINE}"/>'
                   f'<circle cx="{sx * EYE_DX + 1.5}" cy="-2" r="1.6" fill="#FFFFFF"/>')
    if m.get('glasses'):
        for sx in (-1, 1):
            out.append(f'<circle cx="{sx * EYE_DX}" cy="0" r="10" fill="#FFFFFF" fill-opacity="0.12" stroke="#6E5A4E" stroke-width="2.5"/>')
        out.append('<path d="M-2,-1 L2,-1" stroke="#6E5A4E" stroke-width="2.5"/>')
    # nose, cheeks, a trembling mouth turned down
    out.append(f'<path d="M0,6 C-2,11 -1,14 3,14" fill="none" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round"/>')
    for sx in (-1, 1):
        out.append(f'<ellipse cx="{sx * 22}" cy="14" rx="8" ry="5" fill="{BLUSH}" opacity="0.45"/>')
    if m.get('beard'):
        b = m['beard']
        out.append(f'<path d="M-36,6 C-34,34 -16,50 0,50 C16,50 34,34 36,6 C30,20 20,30 0,30 C-20,30 -30,20 -36,6 Z" '
                   f'fill="{b}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M-14,21 C-6,17 6,17 14,21 C8,23 -8,23 -14,21 Z" fill="{b}" stroke="{OUTLINE}" stroke-width="2"/>')
        out.append(f'<path d="M-6,29 C-2,26 2,26 6,29" fill="none" stroke="{shade(b, 0.6)}" stroke-width="2.5" stroke-linecap="round"/>')
        for x in (-20, -8, 8, 20):
            out.append(f'<path d="M{x},36 l{x * 0.05:.1f},6" stroke="{shade(b, 0.75)}" stroke-width="2" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M-7,27 C-3,23 3,23 7,27" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>')
    if m['kind'] == 'woman' and m['name'] != 'grandmother':
        out.append(f'<circle cx="0" cy="-20" r="3" fill="#B3122E"/>')
    if m['kind'] == 'man' and m.get('cap'):
        c = m['cap']
        out.append(f'<path d="M-34,-24 C-32,-48 32,-48 34,-24 C20,-30 -20,-30 -34,-24 Z" fill="{c}" stroke="{OUTLINE}" '
                   f'stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M-28,-30 C-10,-35 10,-35 28,-30" fill="none" stroke="{GOLD if c != "#FFFFFF" else "#CFC4B2"}" '
                   f'stroke-width="2" stroke-dasharray="3 4"/>')
    return ''.join(out)


def wrapOverHead(m):
    """The dupatta over a woman's head, framing the face and falling behind the shoulders."""
    w = m['wrap']
    d = shade(w, 0.82)
    return (f'<path d="M-52,70 C-60,10 -50,-58 0,-60 C50,-58 60,10 52,70 L40,70 C44,20 38,-40 0,-42 '
            f'C-38,-40 -44,20 -40,70 Z" fill="{w}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M-48,40 C-50,0 -42,-40 0,-50 M48,40 C50,0 42,-40 6,-50" fill="none" stroke="{d}" stroke-width="3"/>'
            f'<path d="M-42,66 C-46,20 -40,-34 0,-44 C40,-34 46,20 42,66" fill="none" stroke="{m["trim"]}" '
            f'stroke-width="3" stroke-dasharray="2 5" stroke-linecap="round"/>')


def body(m):
    """Neck, clothes with their folds and trims, arms and hands, feet; the head goes on after."""
    skin = m['skin']
    dress = m['dress']
    dd = shade(dress, 0.8)
    light = shade(dress, 1.18)
    foot = standing(m)
    out = []
    out.append(f'<path d="M-13,36 L-13,60 L13,60 L13,36 Z" fill="{shade(skin, 0.9)}" stroke="{OUTLINE}" stroke-width="3"/>')
    if m['kind'] == 'woman':
        # a long kameez / saree falling to the feet, flaring, with a gold border at the hem
        out.append(f'<path d="M-46,62 C-58,66 -62,120 -60,170 C-66,230 -76,{fmt(foot - 40)} -78,{fmt(foot - 6)} '
                   f'L78,{fmt(foot - 6)} C76,{fmt(foot - 40)} 66,230 60,170 C62,120 58,66 46,62 C28,56 -28,56 -46,62 Z" '
                   f'fill="{dress}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>')
        out.append(f'<path d="M-78,{fmt(foot - 30)} C-30,{fmt(foot - 24)} 30,{fmt(foot - 24)} 78,{fmt(foot - 30)} '
                   f'L78,{fmt(foot - 6)} L-78,{fmt(foot - 6)} Z" fill="{m["trim"]}" stroke="{OUTLINE}" stroke-width="3"/>')
        out.append(f'<path d="M-74,{fmt(foot - 18)} C-30,{fmt(foot - 13)} 30,{fmt(foot - 13)} 74,{fmt(foot - 18)}" fill="none" '
                   f'stroke="{shade(m["trim"], 0.7)}" stroke-width="2" stroke-dasharray="2 5" stroke-linecap="round"/>')
        for x0, x1 in ((-28, -40), (-6, -10), (16, 22), (36, 50)):
            out.append(f'<path d="M{x0},{fmt(170)} C{x0 - 2},{fmt(230)} {x1},{fmt(foot - 80)} {x1},{fmt(foot - 34)}" '
                       f'fill="none" stroke="{dd}" stroke-width="3" stroke-linecap="round"/>')
        # neckline and a shine on the cloth
        out.append(f'<path d="M-16,60 C-10,80 10,80 16,60" fill="none" stroke="{m["trim"]}" stroke-width="4"/>')
        out.append(f'<path d="M-38,90 C-44,130 -44,160 -40,190" fill="none" stroke="{light}" stroke-width="5" '
                   f'stroke-linecap="round" opacity="0.7"/>')
        # the dupatta's end falling over one shoulder and across the front
        w = m['wrap']
        out.append(f'<path d="M34,64 C60,100 44,170 8,{fmt(foot * 0.62)} L-12,{fmt(foot * 0.62 - 10)} C20,160 34,110 22,66 Z" '
                   f'fill="{w}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M30,96 C36,130 26,160 4,{fmt(foot * 0.6 - 8)}" fill="none" stroke="{shade(w, 0.82)}" stroke-width="2.5"/>')
        out.append(f'<path d="M8,{fmt(foot * 0.62)} L-12,{fmt(foot * 0.62 - 10)}" stroke="{m["trim"]}" stroke-width="4"/>')
    else:
        # kurta to the knee over pyjama legs and a waistcoat
        knee = foot * 0.71
        legs = shade('#FFF6E5', 0.97)
        for sx in (-1, 1):
            out.append(f'<path d="M{sx * 6},{fmt(knee - 20)} L{sx * 30},{fmt(knee - 20)} L{sx * 28},{fmt(foot - 12)} '
                       f'L{sx * 8},{fmt(foot - 12)} Z" fill="{legs}" stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>')
            out.append(f'<path d="M{sx * 16},{fmt(knee)} L{sx * 17},{fmt(foot - 20)}" stroke="#D9CBB3" stroke-width="2"/>')
            out.append(f'<path d="M{sx * 6},{fmt(foot - 14)} C{sx * 6},{fmt(foot - 2)} {sx * 40},{fmt(foot + 2)} {sx * 38},{fmt(foot - 10)} '
                       f'L{sx * 30},{fmt(foot - 16)} Z" fill="#5A2A18" stroke="{OUTLINE}" stroke-width="3"/>')
        out.append(f'<path d="M-48,64 C-56,100 -58,170 -56,{fmt(knee)} L56,{fmt(knee)} C58,170 56,100 48,64 C28,56 -28,56 -48,64 Z" '
                   f'fill="{dress}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>')
        out.append(f'<path d="M-54,{fmt(knee - 14)} L54,{fmt(knee - 14)}" stroke="{m["trim"]}" stroke-width="3" stroke-dasharray="3 4"/>')
        for x0, x1 in ((-30, -38), (26, 34)):
            out.append(f'<path d="M{x0},150 C{x0},180 {x1},200 {x1},{fmt(knee - 18)}" fill="none" stroke="{dd}" stroke-width="3"/>')
        v = m['vest']
        vd = shade(v, 1.35)
        out.append(f'<path d="M-46,66 C-52,110 -50,160 -46,196 L-6,200 L-4,76 L-18,62 Z M46,66 C52,110 50,160 46,196 '
                   f'L6,200 L4,76 L18,62 Z" fill="{v}" stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>')
        out.append(f'<path d="M-18,62 L-4,78 L-6,200 M18,62 L4,78 L6,200" fill="none" stroke="{vd}" stroke-width="2.5"/>')
        for y in (100, 126, 152, 178):
            out.append(f'<circle cx="0" cy="{y}" r="3" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="1.5"/>')
        out.append(f'<path d="M-12,60 C-6,68 6,68 12,60 L10,56 L-10,56 Z" fill="{dress}" stroke="{OUTLINE}" stroke-width="2.5"/>')
        if m['name'] == 'grandfather':
            out.append(f'<path d="M-30,92 C-36,130 -34,160 -32,190" fill="none" stroke="{vd}" stroke-width="2"/>')
    out.append(arms(m))
    return ''.join(out)


def sleeve(path, m):
    c = m['dress'] if m['kind'] == 'woman' else m['dress']
    return (f'<path d="{path}" fill="none" stroke="{OUTLINE}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="none" stroke="{c}" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>')


def arms(m):
    skin = m['skin']
    pose = m['pose']
    out = []
    if pose == 'clasp':
        # both hands held together in front of the chest
        out.append(sleeve('M-46,72 C-62,120 -50,150 -12,150', m))
        out.append(sleeve('M46,72 C62,120 50,150 12,150', m))
        out.append(hand(-6, 146, skin, angle=-20))
        out.append(hand(6, 146, skin, angle=20))
    elif pose == 'hanky':
        # one hand pressing a handkerchief to the chest, the other hanging
        out.append(sleeve('M-46,72 C-60,130 -58,170 -54,200', m))
        out.append(hand(-54, 208, skin))
        out.append(sleeve('M46,72 C64,120 40,124 14,110', m))
        out.append(f'<path d="M-4,96 C6,86 24,92 26,104 C30,118 16,128 6,124 C-6,120 -10,106 -4,96 Z" fill="#FFFFFF" '
                   f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<path d="M2,102 C8,108 14,110 20,108" fill="none" stroke="#9FB7D0" stroke-width="2"/>')
        out.append(hand(12, 106, skin, angle=70))
    elif pose == 'wave':
        # waving goodbye: the arm raised to the side, the open hand up
        out.append(sleeve('M46,72 C60,130 58,170 54,200', m))
        out.append(hand(54, 208, skin))
        out.append(sleeve('M-46,72 C-74,80 -84,60 -84,30', m))
        out.append(f'<g transform="translate(-84,16) rotate(180) scale(-1,1)">'
                   f'<path d="M-12,-10 C-14,4 -11,14 -5,18 L7,18 C12,14 14,4 12,-10 Z" fill="{skin}" stroke="{OUTLINE}" stroke-width="3"/>'
                   f'<path d="M-9,18 L-10,32 M-3,18 L-3,36 M3,18 L3,36 M9,16 L10,30" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
                   f'<path d="M-9,18 L-10,32 M-3,18 L-3,36 M3,18 L3,36 M9,16 L10,30" stroke="{skin}" stroke-width="4.5" stroke-linecap="round"/>'
                   f'<path d="M12,-4 C22,-4 24,6 18,10" fill="{skin}" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/></g>')
    elif pose == 'cane':
        # leaning on a walking stick with one hand, the other at the chest
        foot = standing(m)
        out.append(f'<path d="M-70,150 L-74,{fmt(foot - 8)}" stroke="{OUTLINE}" stroke-width="10" stroke-linecap="round"/>'
                   f'<path d="M-70,150 L-74,{fmt(foot - 8)}" stroke="#8E4A2A" stroke-width="5" stroke-linecap="round"/>'
                   f'<path d="M-84,146 C-84,134 -66,134 -66,148" fill="none" stroke="{OUTLINE}" stroke-width="10" stroke-linecap="round"/>'
                   f'<path d="M-84,146 C-84,134 -66,134 -66,148" fill="none" stroke="#8E4A2A" stroke-width="5" stroke-linecap="round"/>')
        out.append(sleeve('M-46,72 C-62,100 -70,124 -72,140', m))
        out.append(hand(-72, 146, skin, angle=10))
        out.append(sleeve('M46,72 C62,120 40,130 16,122', m))
        out.append(hand(14, 118, skin, angle=70))
    return ''.join(out)


def figure(m):
    parts = []
    if m['kind'] == 'woman':
        # the dupatta's back half lies behind the body
        parts.append(f'<path d="M-52,70 C-58,120 -60,170 -62,200 L62,200 C60,170 58,120 52,70 Z" fill="{shade(m["wrap"], 0.78)}" '
                     f'stroke="{OUTLINE}" stroke-width="3.5"/>')
    parts.append(body(m))
    if m['kind'] == 'woman':
        parts.append(f'<g>{face(m)}</g>')
        parts.append(wrapOverHead(m))
        if m['name'] != 'grandmother':
            parts.append(f'<circle cx="-36" cy="26" r="5" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2"/>'
                         f'<circle cx="36" cy="26" r="5" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2"/>')
    else:
        parts.append(face(m))
    return ''.join(parts)


def closedEyes(m):
    """The member's eyes shut: the open eyes covered with the face's own skin, a lid line with lashes."""
    out = []
    for sx in (-1, 1):
        out.append(f'<ellipse cx="{sx * EYE_DX}" cy="0" rx="7.5" ry="8" fill="{m["skin"]}"/>')
        out.append(f'<path d="M{sx * EYE_DX - 6},-1 C{sx * EYE_DX - 3},4 {sx * EYE_DX + 3},4 {sx * EYE_DX + 6},-1" '
                   f'fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>')
        out.append(f'<path d="M{sx * EYE_DX - 3},3 l-1.5,3 M{sx * EYE_DX + 3},3 l1.5,3" stroke="{OUTLINE}" '
                   f'stroke-width="2" stroke-linecap="round"/>')
    if m.get('glasses'):
        for sx in (-1, 1):
            out.append(f'<circle cx="{sx * EYE_DX}" cy="0" r="10" fill="none" stroke="#6E5A4E" stroke-width="2.5"/>')
    return ''.join(out)


def toPicture(box, x, y):
    """A layer point in a picture's SVG coordinates."""
    return x - (box['cx'] - box['w'] / 2), (box['cy'] + box['h'] / 2) - y


def svgDoc(w, h, body, title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<title>{title}</title>\n{body}\n</svg>\n')


def group():
    # Drawn back to front: the taller members a little behind, the order keeps each face clear.
    order = [1, 0, 2, 3, 4, 5]
    parts = []
    for i in order:
        m = MEMBERS[i]
        hx, hy = headCentre(i)
        m['headY'] = hy
        X, Y = toPicture(GROUP, hx, hy)
        parts.append(f'<g transform="translate({fmt(X)},{fmt(Y)})"><title>{m["name"]}</title>{figure(m)}</g>')
    return svgDoc(GROUP['w'], GROUP['h'], '\n'.join(parts), 'the bride\'s family')


def blinkPicture(i):
    m = MEMBERS[i]
    hx, hy = headCentre(i)
    X, Y = toPicture(EYES, hx, hy)
    return svgDoc(EYES['w'], EYES['h'], f'<g transform="translate({fmt(X)},{fmt(Y)})">{closedEyes(m)}</g>',
                  f'{m["name"]}: eyes closed')


def tear():
    return svgDoc(14, 22, '<path d="M7,1.5 C9,7 12.5,11 12.5,15 C12.5,18.5 10,20.5 7,20.5 C4,20.5 1.5,18.5 1.5,15 '
                  'C1.5,11 5,7 7,1.5 Z" fill="#BFE6FF" fill-opacity="0.9" stroke="#3E7FB0" stroke-width="1.6" '
                  'stroke-linejoin="round"/><ellipse cx="5" cy="14.5" rx="1.6" ry="2.6" fill="#FFFFFF"/>', 'a tear')
