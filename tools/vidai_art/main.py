"""Draws the vidai's art into assets/MarriageCertificate: python3 tools/vidai_art/main.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import family  # noqa: E402
import car  # noqa: E402
import street  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'MarriageCertificate')


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    write('VidaiCharacters.png.svg', family.group())
    for i in range(6):
        write(f'VidaiEB{i + 1}.png.svg', family.blinkPicture(i))
    write('VidaiTear.png.svg', family.tear())
    write('VidaiCar.png.svg', car.car())
    write('VidaiTyre.png.svg', car.tyre())
    write('VidaiCarShadow.png.svg', car.shadow())
    write('VidaiBG.jpg.svg', street.background())


if __name__ == '__main__':
    main()
