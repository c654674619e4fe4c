"""Draws the wedding night's art into assets/FirstNight: python3 tools/firstnight_art/main.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import people  # noqa: E402
import room  # noqa: E402
from kit import write  # noqa: E402

OUT = os.environ.get('OUT', os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'FirstNight'))

PICTURES = {
    'FNRoomWall.jpg.svg': room.wall,
    'FNRoomFloor.jpg.svg': room.floor,
    'FNRoomRug.png.svg': room.rug,
    'FNRoomStrings.png.svg': room.strings,
    'FNRoomHeadboard.png.svg': room.headboard,
    'FNRoomBed.png.svg': room.bed,
    'FNRoomPetals.png.svg': room.petals,
    'FNRoomPosts.png.svg': room.posts,
    'FNRoomCanopy.png.svg': room.canopy,
    'FNRoomLights.png.svg': room.lights,
    'FNCurtain1.png.svg': lambda: room.curtain('left'),
    'FNCurtain2.png.svg': lambda: room.curtain('right'),
    'FNcharacter.png.svg': people.couple,
    'FNeb.png.svg': people.groom_eyes_closed,
    'FNkid.png.svg': people.kid,
    'FNkidEB.png.svg': people.kid_eyes_closed,
    'FNcamera.png.svg': people.camera,
    'FNLight.png.svg': people.lantern,
    'FNPanel1.png.svg': people.gift_on_tray,
    'FNPanel2.png.svg': people.milk_on_tray,
    'FNUse1.png.svg': people.gift_on_lap,
    'FNUse2.png.svg': people.milk_glass_empty,
    'FNUse21.png.svg': people.milk_in_glass,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in PICTURES.items():
        write(OUT, name, draw())
    print('wrote', len(PICTURES), 'pictures into', os.path.normpath(OUT))


if __name__ == '__main__':
    main()
