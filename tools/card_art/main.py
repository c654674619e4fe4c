"""Draws the invitation card's art into assets/CardDecoration: python3 tools/card_art/main.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import cards  # noqa: E402
import room  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'CardDecoration')


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for k in range(11):
        write(f'Card1{k}.png.svg', cards.base(k))
    for k in range(1, 11):
        write(f'Card2{k}.png.svg', cards.border(k))
        write(f'Card3{k}.png.svg', cards.crown(k))
        write(f'Card4{k}.png.svg', cards.corner_piece(k))
        write(f'Card6{k}.png.svg', cards.dressing(k))
    for k in range(1, 7):
        write(f'CardTool{k}.png.svg', room.tool(k))
    write('CardToolCarpet.png.svg', room.carpet())
    write('CardBg.jpg.svg', room.background())


if __name__ == '__main__':
    main()
