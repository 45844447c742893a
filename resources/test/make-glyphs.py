#!/usr/bin/env python3
"""Writes DM_Glyphs.txt: the test glyph module with an image list of 44 pictures of
16 x 16 in one 4-bit BMP strip. Image 4 is a red cross, 25 a green check mark,
26 a grey ring and 43 a blue bar; the others are grey frames. The fuchsia
background is the list's transparent colour (the strip's bottom-left pixel)."""
import pathlib
import struct

SIZE = 16
COUNT = 44
# Palette entries (B, G, R): 0 fuchsia, 1 grey, 2 red, 3 green, 4 blue, 5 dark grey.
PALETTE = [(255, 0, 255), (160, 160, 160), (0, 0, 208), (0, 160, 0), (208, 64, 0), (96, 96, 96)]


def frame(px):
    for i in range(3, 13):
        px[3][i] = px[12][i] = px[i][3] = px[i][12] = 1


def cross(px):
    for i in range(3, 13):
        for d in (0, 1):
            px[i][min(15, i + d)] = 2
            px[i][max(0, 15 - i - d)] = 2


def check(px):
    for x, y in [(3, 8), (4, 9), (5, 10), (6, 11), (7, 10), (8, 9), (9, 8), (10, 7), (11, 6), (12, 5), (13, 4)]:
        px[y][x] = px[y + 1][x] = 3


def ring(px):
    for y in range(SIZE):
        for x in range(SIZE):
            if 16 <= (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 30:
                px[y][x] = 5


def bar(px):
    for y in range(6, 10):
        for x in range(3, 13):
            px[y][x] = 4


def image(index):
    px = [[0] * SIZE for _ in range(SIZE)]   # rows top-down
    {4: cross, 25: check, 26: ring, 43: bar}.get(index, frame)(px)
    return px


def strip_bmp():
    width = SIZE * COUNT
    images = [image(i) for i in range(COUNT)]
    row_bytes = (width // 2 + 3) & ~3
    rows = []
    for y in reversed(range(SIZE)):   # BMP rows bottom-up
        line = [images[x // SIZE][y][x % SIZE] for x in range(width)]
        data = bytes((line[i] << 4) | line[i + 1] for i in range(0, width, 2))
        rows.append(data + bytes(row_bytes - len(data)))
    pixels = b"".join(rows)
    palette = b"".join(bytes((b, g, r, 0)) for b, g, r in PALETTE + [(0, 0, 0)] * (16 - len(PALETTE)))
    offset = 14 + 40 + len(palette)
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, SIZE, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    return header + info + palette + pixels


def main():
    hexdata = strip_bmp().hex().upper()
    lines = [hexdata[i:i + 64] for i in range(0, len(hexdata), 64)]
    text = ["object DM_Glyphs: TDM_Glyphs", "  OldCreateOrder = False", "  Height = 150", "  Width = 215",
            "  object ImageList: TImageList", "    Bitmap = {"]
    text += ["      " + line for line in lines[:-1]] + ["      " + lines[-1] + "}", "  end", "end", ""]
    out = pathlib.Path(__file__).with_name("DM_Glyphs.txt")
    out.write_text("\n".join(text), encoding="utf-8")


if __name__ == "__main__":
    main()
