"""The groom for his dress-up (BoyDressup): his face, ten outfits (sherwanis over churidar) and ten
turbans, in the stage coordinates of the scene. The face picture is centred at (375.5, 863.8) and his
eyes are 167 above its bottom edge, where the scene puts the closed eyes; the head is drawn LOWER units
below the places written here, and the outfit squashed to meet it, so that the whole groom fits the
share picture (the stage at scale 1, lifted by 60)."""
from svgkit import (Box, placed, badge, plaque, lin, rad, OUTLINE, MAROON, RED, GOLD, LIGHT_GOLD, DARK_GOLD,
                    EMERALD, IVORY, CREAM, SKIN_GROOM, HAIR, GOLD_STOPS)

ROSE_SQUARE = '#E8577A'

CX = 375.5
LOWER = 45
FACE_BOX = Box(375.48, 863.76, 130, 340)
BLINK_BOX = Box(375.48, 905.76 - LOWER, 92, 28)
FEET_Y = 46
# The outfit keeps its feet and meets the lowered head: y -> FEET_Y + (y - FEET_Y) * OUTFIT_SQUASH.
OUTFIT_SQUASH = (850 - LOWER - FEET_Y) / (850 - FEET_Y)


def lowered(content):
    return f'<g transform="translate(0 {-LOWER})">{content}</g>'


def squashed(content):
    k = OUTFIT_SQUASH
    return f'<g transform="matrix(1 0 0 {k:.4f} 0 {FEET_Y * (1 - k):.2f})">{content}</g>'
OUTFIT_BOX = Box(389, 420, 440, 860)
TURBAN_BOX = Box(374, 960, 200, 170)
EYES = [(355.5, 905.8), (395.5, 905.8)]
LN = f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"'


def skin_defs():
    return rad('gSkin', 360, 920, 90, [(0, '#EEC29A'), (0.7, SKIN_GROOM), (1, '#C98B5E')])


def face():
    ears = ''.join(f'<ellipse cx="{x}" cy="896" rx="10" ry="17" fill="url(#gSkin)" {LN}/>'
                   f'<path d="M{x + (3 if x < CX else -3)},906 q{-5 if x < CX else 5},-10 0,-20" fill="none" stroke="#A86A40" '
                   'stroke-width="2" stroke-linecap="round"/>' for x in (326, 425))
    neck = (f'<path d="M358,850 L358,742 L393,742 L393,850 Z" fill="url(#gSkin)" {LN}/>'
            f'<path d="M362,832 Q375.5,822 389,832" fill="none" stroke="#A86A40" stroke-width="2" opacity="0.6"/>')
    head = (f'<path d="M{CX},953 C404,953 425,930 425,894 C425,862 414,842 400,836 Q388,832 375.5,832 '
            f'Q363,832 351,836 C337,842 326,862 326,894 C326,930 347,953 {CX},953 Z" fill="url(#gSkin)" {LN}/>')
    hair = (f'<path d="M327,900 C322,950 350,958 375,958 C400,958 428,950 424,900 C418,926 404,936 375,936 '
            f'C346,936 332,926 327,900 Z" fill="{HAIR}" stroke="{OUTLINE}" stroke-width="3"/>')
    # a trimmed beard along the jaw, the cheeks left bare, and a curled moustache over the lips
    beard = (f'<path d="M327,892 C328,852 350,830 375.5,830 C401,830 423,852 424,892 C418,872 410,862 400,858 '
             f'Q392,868 375.5,868 Q359,868 351,858 C341,862 333,872 327,892 Z" fill="{HAIR}" stroke="{OUTLINE}" '
             'stroke-width="3" stroke-linejoin="round"/>'
             + ''.join(f'<path d="M{x},{y} q1,-6 -1,-11" fill="none" stroke="#4A2E26" stroke-width="1.5"/>'
                       for x, y in ((340, 862), (350, 850), (362, 843), (375, 841), (389, 843), (401, 850), (411, 862))))
    moustache = (f'<path d="M375.5,874 C368,878 358,880 350,874 C354,872 358,868 364,868 Q371,867 375.5,871 '
                 f'Q380,867 387,868 C393,868 397,872 401,874 C393,880 383,878 375.5,874 Z" fill="{HAIR}" '
                 f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>')
    lips = (f'<path d="M366,865 Q375.5,861 385,865 Q375.5,871 366,865 Z" fill="#B8685A" stroke="#7A3020" stroke-width="1.5"/>'
            f'<path d="M368,864 Q375.5,858 383,864" fill="none" stroke="#7A3020" stroke-width="1.5"/>')
    eyes = ''.join(f'<path d="M{x - 8},{y} Q{x},{y + 7} {x + 8},{y} Q{x},{y - 5} {x - 8},{y} Z" fill="#FFFDF8" '
                   f'stroke="{OUTLINE}" stroke-width="1.5"/>'
                   f'<circle cx="{x + (1 if x < CX else -1)}" cy="{y + 0.5}" r="3.6" fill="#5A3A20"/>'
                   f'<circle cx="{x + (1 if x < CX else -1)}" cy="{y + 0.5}" r="1.8" fill="#120A08"/>'
                   f'<circle cx="{x + (2.2 if x < CX else 0.2)}" cy="{y + 2}" r="1.1" fill="#FFFFFF"/>'
                   f'<path d="M{x - 8.5},{y + 0.5} Q{x},{y + 8.5} {x + 8.5},{y + 0.5}" fill="none" stroke="{OUTLINE}" '
                   'stroke-width="2.5" stroke-linecap="round"/>' for x, y in EYES)
    brows = ''.join(f'<path d="M{x - 10},{y + 7} Q{x},{y + 14} {x + 10},{y + 9} Q{x},{y + 11} {x - 10},{y + 5} Z" '
                    f'fill="{HAIR}" stroke="{HAIR}" stroke-width="2" stroke-linejoin="round"/>' for x, y in EYES)
    nose = (f'<path d="M378,900 Q383,886 380,880" fill="none" stroke="#A86A40" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M369,881 q3,-4 7,-2 M382,881 q-3,-4 -7,-2" fill="none" stroke="#8A5030" stroke-width="2" '
            'stroke-linecap="round"/>')
    cheeks = ''.join(f'<ellipse cx="{x}" cy="882" rx="9" ry="5" fill="#D0704A" opacity="0.18"/>' for x in (345, 406))
    return skin_defs(), neck + ears + head + hair + cheeks + beard + lips + moustache + eyes + brows + nose


def blink():
    lids = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="9" fill="{SKIN_GROOM}"/>'
                   f'<path d="M{x - 7},{y} Q{x},{y - 6} {x + 7},{y}" fill="none" stroke="{OUTLINE}" stroke-width="3" '
                   'stroke-linecap="round"/>' for x, y in EYES)
    return '', lids


# colour (light, dark), trim, stole or None
OUTFITS = [
    (('#FFFFFF', '#E8E0D0'), '#D8CDB8', None),
    (('#FFF6E5', '#E8D2A8'), GOLD, None),
    (('#B3122E', '#4F0914'), GOLD, None),
    (('#2A3A7A', '#141C40'), GOLD, ('#F3D37A', '#D4A017')),
    (('#1FA078', '#0B5A40'), GOLD, None),
    (('#3A2A2A', '#120A08'), GOLD, ('#B3122E', '#7A1020')),
    (('#FBE8C8', '#D8B888'), MAROON, ('#D01E3C', '#7A1020')),
    (('#3A6FB0', '#1A3A70'), LIGHT_GOLD, None),
    (('#FFC2A0', '#E08A60'), GOLD, ('#FFF6E5', '#E8D2A8')),
    (('#A8A8B0', '#5A5A66'), '#FFFFFF', None),
    (('#F3D37A', '#A87A0E'), MAROON, ('#B3122E', '#7A1020')),
]


def hand(s, x, y, skin='url(#gSkin)'):
    """A relaxed hand hanging from a cuff at (x, y): the palm turned in, fingers together and a little
    curled, the thumb in front (s = -1 on the figure's right, the picture's left; 1 on the other side)."""
    palm = (f'M{x - 13},{y} C{x - 16},{y - 14} {x - 15},{y - 26} {x - 11},{y - 36} '
            f'C{x - 7},{y - 46} {x + 7},{y - 46} {x + 11},{y - 36} C{x + 15},{y - 26} {x + 16},{y - 14} {x + 13},{y} Z')
    tx = x - s * 11
    thumb = (f'M{tx},{y - 6} C{tx - s * 8},{y - 14} {tx - s * 8},{y - 24} {tx - s * 2},{y - 28} '
             f'C{tx + s * 2},{y - 24} {tx + s * 3},{y - 16} {tx + s * 5},{y - 10}')
    creases = ''.join(f'<path d="M{x + s * dx},{y - 24} q{s * 1},-10 0,-18" fill="none" stroke="#A86A40" '
                      'stroke-width="2" stroke-linecap="round"/>' for dx in (-1, 5))
    return (f'<path d="{palm}" fill="{skin}" {LN}/>' + creases +
            f'<path d="{thumb}" fill="{skin}" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')


# The sherwani's cut (stage units, before the outfit is squashed to meet the lowered head): a high collar,
# sloping shoulders, a fitted chest to the waist and a skirt that flares to the knee, with sleeves that
# hang from the shoulders to cuffs at the hips.
SHOULDER_Y, WAIST_Y, CUFF_Y = 800, 600, 468


def sleeve(s, fill, trim):
    """One arm in its sleeve, from the shoulder cap to the cuff, with creases at the elbow and the cuff."""
    x = lambda dx: CX + s * dx
    outer = (f'M{x(60)},{SHOULDER_Y + 32} C{x(86)},{SHOULDER_Y + 30} {x(100)},{SHOULDER_Y + 8} {x(104)},{SHOULDER_Y - 30} '
             f'C{x(110)},{SHOULDER_Y - 90} {x(114)},{WAIST_Y + 20} {x(112)},{WAIST_Y - 20} '
             f'C{x(110)},{WAIST_Y - 70} {x(108)},{CUFF_Y + 40} {x(108)},{CUFF_Y} '
             f'L{x(80)},{CUFF_Y} C{x(80)},{CUFF_Y + 50} {x(82)},{WAIST_Y - 60} {x(84)},{WAIST_Y - 10} '
             f'C{x(84)},{WAIST_Y + 50} {x(80)},{SHOULDER_Y - 100} {x(76)},{SHOULDER_Y - 60} Z')
    elbow = (f'<path d="M{x(86)},{WAIST_Y + 6} q{s * 12},-10 {s * 24},-2" fill="none" stroke="{OUTLINE}" stroke-width="2.5" '
             f'opacity="0.55" stroke-linecap="round"/><path d="M{x(88)},{WAIST_Y - 12} q{s * 10},-6 {s * 20},0" fill="none" '
             f'stroke="{OUTLINE}" stroke-width="2" opacity="0.45" stroke-linecap="round"/>')
    fold = (f'<path d="M{x(100)},{SHOULDER_Y - 40} C{x(104)},{SHOULDER_Y - 110} {x(104)},{WAIST_Y + 40} {x(102)},{WAIST_Y + 16}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.25" stroke-linecap="round"/>')
    cuff = (f'<path d="M{x(79)},{CUFF_Y + 2} L{x(109)},{CUFF_Y + 2} L{x(109)},{CUFF_Y + 22} L{x(80)},{CUFF_Y + 22} Z" '
            f'fill="{trim}" {LN}/>'
            f'<path d="M{x(82)},{CUFF_Y + 12} L{x(106)},{CUFF_Y + 12}" stroke="{OUTLINE}" stroke-width="1.5" '
            f'stroke-dasharray="2 4" opacity="0.6"/>')
    return (f'<path d="{outer}" fill="{fill}" {LN}/>' + fold + elbow + cuff + hand(s, x(94), CUFF_Y + 2))


def outfit(i):
    (light, dark), trim, stole = OUTFITS[i]
    d = (lin('oc', 0, 840, 0, 300, [(0, light), (1, dark)]) + skin_defs() +
         lin('og', 0, 850, 0, 820, GOLD_STOPS[::-1]) +
         lin('ol', 0, 480, 0, 46, [(0, '#FFF6E5'), (1, '#E8D8C0')]))
    hem_y = 420 if i == 0 else 330
    # churidar: narrow trousers gathered in rings above the ankles
    legs = (f'<path d="M334,{hem_y + 10} L373,{hem_y + 10} L369,46 L342,46 Z" fill="url(#ol)" {LN}/>'
            f'<path d="M378,{hem_y + 10} L417,{hem_y + 10} L409,46 L382,46 Z" fill="url(#ol)" {LN}/>'
            + ''.join(f'<path d="M{x0},{y} q{(x1 - x0) / 2:.0f},5 {x1 - x0},0" fill="none" stroke="#C8B8A0" stroke-width="2"/>'
                      for x0, x1 in ((343, 369), (382, 409)) for y in range(60, 210, 13))
            + f'<path d="M375.5,{hem_y + 10} L375.5,{hem_y - 30}" stroke="{OUTLINE}" stroke-width="3"/>')
    shoes = ''.join(f'<path d="M{x - 16},22 C{x - 18},40 {x + 14},48 {x + 22},38 Q{x + 34},42 {x + 30},28 L{x + 20},22 Z" '
                    f'fill="{MAROON}" {LN}/><path d="M{x - 12},30 L{x + 18},34" stroke="{GOLD}" stroke-width="3"/>'
                    f'<path d="M{x + 24},36 q8,2 8,-8" fill="none" stroke="{GOLD}" stroke-width="2.5"/>'
                    for x in (356, 394))
    # the coat: collar base, sloping shoulders, fitted chest, flared skirt with a curved hem
    coat = (f'M352,836 C330,834 300,826 284,{SHOULDER_Y - 6} C278,{SHOULDER_Y - 40} 282,{SHOULDER_Y - 90} 290,{WAIST_Y + 90} '
            f'C296,{WAIST_Y + 30} 298,{WAIST_Y} 296,{WAIST_Y - 20} C284,{WAIST_Y - 110} 272,{hem_y + 80} 262,{hem_y} '
            f'Q375.5,{hem_y - 22} 489,{hem_y} C479,{hem_y + 80} 467,{WAIST_Y - 110} 455,{WAIST_Y - 20} '
            f'C453,{WAIST_Y} 455,{WAIST_Y + 30} 461,{WAIST_Y + 90} C469,{SHOULDER_Y - 90} 473,{SHOULDER_Y - 40} 467,{SHOULDER_Y - 6} '
            f'C451,826 421,834 399,836 Z')
    body = f'<path d="{coat}" fill="url(#oc)" {LN}/>'
    # cloth folds: darts at the chest, pleats falling from the waist, the side slits at the hem
    folds = (''.join(f'<path d="M{CX + s * 40},{WAIST_Y + 110} Q{CX + s * 44},{WAIST_Y + 40} {CX + s * 38},{WAIST_Y - 4}" '
                     f'fill="none" stroke="{OUTLINE}" stroke-width="2" opacity="0.35"/>' for s in (-1, 1))
             + ''.join(f'<path d="M{CX + s * dx},{WAIST_Y - 24} C{CX + s * (dx + 6)},{WAIST_Y - 100} {CX + s * (dx + 16)},'
                       f'{hem_y + 90} {CX + s * (dx + 24)},{hem_y + 4}" fill="none" stroke="{OUTLINE}" stroke-width="2.5" '
                       f'opacity="0.4" stroke-linecap="round"/>' for s in (-1, 1) for dx in (30, 62))
             + ''.join(f'<path d="M{CX + s * 70},{WAIST_Y - 60} C{CX + s * 76},{WAIST_Y - 130} {CX + s * 84},{hem_y + 80} '
                       f'{CX + s * 90},{hem_y + 10}" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.18"/>'
                       for s in (-1, 1))
             + ''.join(f'<path d="M{CX + s * 108},{hem_y + 2} L{CX + s * 100},{hem_y + 54}" stroke="{OUTLINE}" '
                       'stroke-width="3" stroke-linecap="round"/>' for s in (-1, 1)))
    waist = (f'<path d="M298,{WAIST_Y - 18} Q375.5,{WAIST_Y - 30} 453,{WAIST_Y - 18}" fill="none" stroke="{OUTLINE}" '
             'stroke-width="2" opacity="0.35"/>')
    placket = (f'<path d="M375.5,830 L375.5,{hem_y - 8}" stroke="{trim}" stroke-width="8"/>'
               f'<path d="M379.5,828 L379.5,{hem_y - 8}" stroke="{OUTLINE}" stroke-width="1.5" opacity="0.5"/>'
               + ''.join(f'<circle cx="375.5" cy="{y}" r="5.5" fill="{GOLD if trim != GOLD else LIGHT_GOLD}" stroke="{OUTLINE}" '
                         f'stroke-width="1.5"/><circle cx="374" cy="{y + 2}" r="1.6" fill="#FFFFFF" opacity="0.8"/>'
                         for y in range(806, 540, -38)))
    hem = (f'<path d="M266,{hem_y + 14} Q375.5,{hem_y - 6} 485,{hem_y + 14}" fill="none" stroke="{trim}" stroke-width="11"/>'
           f'<path d="M266,{hem_y + 22} Q375.5,{hem_y + 2} 485,{hem_y + 22}" fill="none" stroke="{OUTLINE}" stroke-width="1.5" '
           'opacity="0.5"/>')
    collar = (f'<path d="M350,856 L401,856 L404,828 Q375.5,820 347,828 Z" fill="{trim if i else "#FFFFFF"}" {LN}/>'
              f'<path d="M375.5,856 L375.5,822" stroke="{OUTLINE}" stroke-width="2"/>')
    pocket = (f'<path d="M{CX + 34},{SHOULDER_Y - 70} L{CX + 62},{SHOULDER_Y - 70}" stroke="{trim}" stroke-width="5"/>'
              f'<path d="M{CX + 40},{SHOULDER_Y - 70} l4,12 l5,-12 l5,12 l4,-12" fill="{ROSE_SQUARE}" stroke="{OUTLINE}" '
              'stroke-width="1.5"/>')
    motifs = '' if i in (0, 9) else ''.join(
        f'<path d="M{x},{y} l6,-8 l-6,-8 l-6,8 Z" fill="{trim}" opacity="0.5"/>'
        for y in range(760, hem_y + 40, -60) for x in (318, 432))
    parts = legs + shoes + body + motifs + folds + waist + placket + hem + collar + pocket
    if stole:
        d += lin('os', 0, 830, 0, 380, [(0, stole[0]), (1, stole[1])])
        parts += (f'<path d="M418,840 C446,830 462,806 466,776 C430,660 370,540 318,420 L290,442 C338,560 398,690 428,790 '
                  f'C424,812 420,826 418,840 Z" fill="url(#os)" {LN}/>'
                  f'<path d="M452,770 C420,670 366,560 316,446" fill="none" stroke="{OUTLINE}" stroke-width="2" opacity="0.35"/>'
                  f'<path d="M290,442 L318,420" stroke="{LIGHT_GOLD}" stroke-width="8"/>'
                  + ''.join(f'<path d="M{x},{y} l-2,14" stroke="{LIGHT_GOLD}" stroke-width="2.5"/>'
                            for x, y in ((292, 446), (298, 441), (304, 436), (310, 431), (316, 426))))
    parts += sleeve(-1, 'url(#oc)', trim) + sleeve(1, 'url(#oc)', trim)
    return d, parts


TURBANS = [
    ('#FFF6E5', '#E8D2A8', GOLD), ('#FFF6E5', '#FBE8C8', GOLD), ('#F3D37A', '#B8860B', RED), ('#E0203E', '#8A0E22', GOLD),
    ('#A0183A', '#4F0914', LIGHT_GOLD), ('#2E9C6A', '#0B5A40', GOLD), ('#FF8AB0', '#C2185B', GOLD),
    ('#FFC2A0', '#E08A60', GOLD), ('#FFFFFF', '#D8CDB8', RED), ('#FF9A2A', '#C2410C', GOLD), ('#8A4AC8', '#3F1A70', GOLD)]


def turban(i):
    light, dark, band = TURBANS[i]
    d = lin('tb', 0, 1035, 0, 915, [(0, light), (1, dark)]) + lin('tg', 0, 980, 0, 940, GOLD_STOPS)
    dome = ('M318,916 C306,960 312,1000 340,1022 C358,1036 394,1036 412,1022 C440,1000 446,960 433,916 '
            'Q375.5,936 318,916 Z')
    folds = ''.join(f'<path d="M{318 + k * 6},{930 + k * 22} Q375.5,{958 + k * 22} {434 - k * 4},{916 + k * 26}" fill="none" '
                    f'stroke="{dark}" stroke-width="3" opacity="0.8"/>' for k in range(4))
    hem = f'<path d="M318,916 Q375.5,936 433,916" fill="none" stroke="{band}" stroke-width="9"/>'
    jewel = (f'<path d="M375.5,972 l13,-14 l-13,-18 l-13,18 Z" fill="url(#tg)" {LN}/>'
             f'<circle cx="375.5" cy="956" r="6" fill="{RED if band != RED else EMERALD}" stroke="{OUTLINE}" stroke-width="1.5"/>'
             + ''.join(f'<circle cx="{375.5 + x}" cy="{936 - abs(x) * 0.2:.1f}" r="2.8" fill="#FFFDF5" stroke="#A89A8A" '
                       'stroke-width="1"/>' for x in (-10, -5, 0, 5, 10)))
    plume = (f'<path d="M380,970 C390,1000 404,1020 396,1042 C386,1028 378,1004 376,972 Z" fill="{LIGHT_GOLD}" {LN}/>'
             if i else '')
    tail = (f'<path d="M430,930 C452,920 462,900 458,880 L446,884 C446,900 440,912 428,918 Z" fill="url(#tb)" {LN}/>'
            if i % 2 else '')
    return d, tail + plume + f'<path d="{dome}" fill="url(#tb)" {LN}/>' + folds + hem + jewel


def write_all(out, write):
    d, content = face()
    write(out, 'BDFace.png.svg', placed(FACE_BOX, lowered(content), d, 'groom face'))
    write(out, 'BDFace2.png.svg', placed(BLINK_BOX, lowered(blink()[1]), '', 'groom closed eyes'))
    fd, fc = face()
    for i in range(0, 11):
        d, content = outfit(i)
        write(out, f'BDUse1{i}.png.svg', placed(OUTFIT_BOX, squashed(content), d, f'outfit {i}'))
        d2, content2 = turban(i)
        write(out, f'BDUse2{i}.png.svg', placed(TURBAN_BOX, lowered(content2), d2, f'turban {i}'))
        if i:
            write(out, f'BDThumb1{i}.png.svg', plaque(120, 150, content, (240, 10, 520, 860), d, title=f'outfit {i}',
                                                      fill=(IVORY, '#CDEBE4'), margin=10))
            write(out, f'BDThumb2{i}.png.svg', badge(120, fc + content2, (300, 820, 452, 1046), fd + d2,
                                                     disc=(IVORY, '#CDEBE4'), title=f'turban {i}', margin=12))
    d, content = outfit(2)
    write(out, 'BDTool1.png.svg', plaque(150, 150, content, (250, 300, 500, 860), d, title='outfits', margin=14))
    d2, content2 = turban(3)
    write(out, 'BDTool2.png.svg', plaque(150, 150, fc + content2, (300, 820, 452, 1046), fd + d2, title='turbans', margin=14))
