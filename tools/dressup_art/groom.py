"""The groom for his dress-up (BoyDressup): his face, ten outfits (sherwanis over churidar) and ten
turbans, in the stage coordinates of the scene. The face picture is centred at (375.5, 863.8) and his
eyes are 167 above its bottom edge, where the scene puts the closed eyes; the head is drawn LOWER units
below the places written here, and the outfit squashed to meet it, so that the whole groom fits the
share picture (the stage at scale 1, lifted by 60)."""
from svgkit import (Box, placed, badge, plaque, lin, rad, OUTLINE, MAROON, RED, GOLD, LIGHT_GOLD, DARK_GOLD,
                    EMERALD, IVORY, CREAM, SKIN_GROOM, HAIR, GOLD_STOPS)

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
    ears = ''.join(f'<ellipse cx="{x}" cy="896" rx="10" ry="17" fill="url(#gSkin)" {LN}/>' for x in (326, 425))
    neck = f'<path d="M358,850 L358,742 L393,742 L393,850 Z" fill="url(#gSkin)" {LN}/>'
    head = f'<ellipse cx="{CX}" cy="893" rx="49" ry="60" fill="url(#gSkin)" {LN}/>'
    hair = (f'<path d="M327,900 C322,950 350,958 375,958 C400,958 428,950 424,900 C418,926 404,936 375,936 '
            f'C346,936 332,926 327,900 Z" fill="{HAIR}" stroke="{OUTLINE}" stroke-width="3"/>')
    beard = (f'<path d="M328,890 C330,846 352,832 375.5,832 C399,832 421,846 423,890 C414,866 402,858 375.5,858 '
             f'C349,858 337,866 328,890 Z" fill="{HAIR}" stroke="{OUTLINE}" stroke-width="3"/>'
             f'<path d="M354,872 Q375,884 397,872 Q386,868 375.5,872 Q365,868 354,872 Z" fill="{HAIR}"/>')
    eyes = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="6" fill="{OUTLINE}"/><circle cx="{x + 2}" cy="{y + 2}" r="1.6" '
                   'fill="#FFFFFF"/>' for x, y in EYES)
    brows = ''.join(f'<path d="M{x - 11},{y + 13} Q{x},{y + 19} {x + 11},{y + 13}" fill="none" stroke="{HAIR}" '
                    'stroke-width="4" stroke-linecap="round"/>' for x, y in EYES)
    mouth = f'<path d="M365,864 Q375.5,858 386,864" fill="none" stroke="#7A3020" stroke-width="3" stroke-linecap="round"/>'
    nose = f'<path d="M377,898 Q382,884 373,880" fill="none" stroke="#A86A40" stroke-width="3" stroke-linecap="round"/>'
    return skin_defs(), neck + ears + head + hair + beard + eyes + brows + nose + mouth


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


def outfit(i):
    (light, dark), trim, stole = OUTFITS[i]
    d = (lin('oc', 0, 840, 0, 300, [(0, light), (1, dark)]) + skin_defs() +
         lin('og', 0, 850, 0, 820, GOLD_STOPS[::-1]))
    kurta_hem = 420 if i == 0 else 330
    legs = (f'<path d="M334,{kurta_hem + 10} L373,{kurta_hem + 10} L369,46 L342,46 Z" fill="#FFF6E5" {LN}/>'
            f'<path d="M378,{kurta_hem + 10} L417,{kurta_hem + 10} L409,46 L382,46 Z" fill="#FFF6E5" {LN}/>'
            + ''.join(f'<path d="M{x},{y} l24,0" stroke="#D8CDB8" stroke-width="2"/>' for x in (344, 383) for y in range(60, 200, 14)))
    shoes = ''.join(f'<path d="M{x - 16},22 C{x - 18},40 {x + 14},48 {x + 22},38 Q{x + 30},40 {x + 28},30 L{x + 20},22 Z" '
                    f'fill="{MAROON}" {LN}/><path d="M{x - 12},30 L{x + 18},34" stroke="{GOLD}" stroke-width="3"/>'
                    for x in (356, 394))
    body = (f'<path d="M353,834 C318,830 300,820 292,798 L286,560 L270,{kurta_hem} Q375.5,{kurta_hem - 18} 481,{kurta_hem} '
            f'L465,560 L459,798 C451,820 433,830 398,834 Z" fill="url(#oc)" {LN}/>')
    sleeves = ''.join(f'<path d="M{CX + s * 83},798 C{CX + s * 100},770 {CX + s * 110},690 {CX + s * 112},580 '
                      f'L{CX + s * 88},576 C{CX + s * 86},680 {CX + s * 80},740 {CX + s * 72},772" fill="url(#oc)" {LN}/>'
                      f'<path d="M{CX + s * 112},584 L{CX + s * 88},580" stroke="{trim}" stroke-width="7"/>'
                      f'<ellipse cx="{CX + s * 100}" cy="560" rx="13" ry="17" fill="url(#gSkin)" {LN}/>'
                      for s in (-1, 1))
    placket = (f'<path d="M375.5,832 L375.5,{kurta_hem + 4}" stroke="{trim}" stroke-width="6"/>'
               + ''.join(f'<circle cx="375.5" cy="{y}" r="5" fill="{GOLD if trim != GOLD else LIGHT_GOLD}" stroke="{OUTLINE}" '
                         'stroke-width="1.5"/>' for y in range(800, 590, -42)))
    hem = (f'<path d="M272,{kurta_hem + 14} Q375.5,{kurta_hem - 4} 479,{kurta_hem + 14}" fill="none" stroke="{trim}" '
           'stroke-width="10"/>')
    collar = f'<path d="M352,852 L399,852 L401,826 L350,826 Z" fill="{trim if i else "#FFFFFF"}" {LN}/>'
    motifs = '' if i in (0, 9) else ''.join(
        f'<path d="M{x},{y} l6,-8 l-6,-8 l-6,8 Z" fill="{trim}" opacity="0.55"/>'
        for y in range(760, kurta_hem + 40, -60) for x in (318, 432))
    parts = legs + shoes + sleeves + body + motifs + placket + hem + collar
    if stole:
        d += lin('os', 0, 830, 0, 380, [(0, stole[0]), (1, stole[1])])
        parts += (f'<path d="M420,834 C446,826 458,800 462,770 L330,420 L300,440 Z" fill="url(#os)" {LN}/>'
                  f'<path d="M300,440 L330,420" stroke="{LIGHT_GOLD}" stroke-width="8"/>')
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
