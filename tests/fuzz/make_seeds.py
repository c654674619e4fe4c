#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into tests/fuzz/corpus/<target>/.

The seeds are small, valid examples of each format (and a few near misses), so the fuzzer starts from
inputs that reach deep into each loader. Pictures and the font are built here byte by byte; the JPEG
seeds are encoded by SDL_image (the library the engine decodes with), through ctypes.

    python3 tests/fuzz/make_seeds.py
"""
import base64
import ctypes
import gzip
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ---------------------------------------------------------------- pictures

def png(width, height, colour_type, rows, palette=None, transparency=None, bit_depth=8, interlaced=False):
    """A PNG from raw rows (bytes per row without the filter byte); every row uses filter type 0 or 1."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 1 if interlaced else 0)
    raw = b"".join(bytes([i % 2]) + row for i, row in enumerate(rows))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
    if palette:
        out += chunk(b"PLTE", bytes(c for rgb in palette for c in rgb))
    if transparency:
        out += chunk(b"tRNS", transparency)
    return out + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def rgba_rows(width, height):
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            row += bytes([x * 60 % 256, y * 60 % 256, 128, 255 if (x + y) % 3 else 90])
        rows.append(bytes(row))
    return rows


def jpeg(width, height, quality):
    """Encodes a small gradient with SDL_image's JPEG writer; None when the library is not there."""
    try:
        sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    except OSError:
        return None
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.c_void_p
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    image.IMG_SaveJPG.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    rgba32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888: bytes R, G, B, A on little-endian machines
    surface = sdl.SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, rgba32)
    if not surface:
        return None

    # struct SDL_Surface { Uint32 flags; SDL_PixelFormat *format; int w, h; int pitch; void *pixels; ... }
    class Surface(ctypes.Structure):
        _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                    ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]

    s = Surface.from_address(surface)
    for y in range(height):
        row = bytes(b for x in range(width) for b in (x * 255 // max(1, width - 1), y * 255 // max(1, height - 1),
                                                       (x * y) % 256, 255))
        ctypes.memmove(s.pixels + y * s.pitch, row, len(row))
    path = os.path.join(CORPUS, "picture", ".tmp.jpg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    ok = image.IMG_SaveJPG(surface, path.encode(), quality) == 0
    sdl.SDL_FreeSurface(surface)
    if not ok:
        return None
    with open(path, "rb") as f:
        data = f.read()
    os.remove(path)
    return data


def pictures():
    write("picture", "rgba-4x4.png", png(4, 4, 6, rgba_rows(4, 4)))
    write("picture", "palette-tRNS-3x2.png",
          png(3, 2, 3, [bytes([0, 1, 2]), bytes([2, 1, 0])], palette=[(255, 0, 0), (0, 255, 0), (0, 0, 255)],
              transparency=bytes([255, 128, 0])))
    write("picture", "grey-alpha-interlaced-5x5.png",
          png(5, 5, 4, [bytes(v for x in range(5) for v in (x * 50, 255 - x * 40)) for _ in range(5)], interlaced=True))
    write("picture", "grey-1bit-8x2.png", png(8, 2, 0, [bytes([0b10110010]), bytes([0b01001101])], bit_depth=1))
    for name, size, quality in (("gradient-8x8-q90.jpg", (8, 8), 90), ("gradient-17x9-q40.jpg", (17, 9), 40)):
        data = jpeg(*size, quality)
        if data:
            write("picture", name, data)


# ---------------------------------------------------------------- particle files

PLIST_HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
              '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
              '<plist version="1.0">\n<dict>\n')


def plist(entries):
    body = ""
    for key, value in entries:
        if isinstance(value, bool):
            body += f"  <key>{key}</key><{'true' if value else 'false'}/>\n"
        elif isinstance(value, int):
            body += f"  <key>{key}</key><integer>{value}</integer>\n"
        elif isinstance(value, float):
            body += f"  <key>{key}</key><real>{value}</real>\n"
        else:
            body += f"  <key>{key}</key><string>{value}</string>\n"
    return PLIST_HEAD + body + "</dict>\n</plist>\n"


def particles():
    gravity = [("maxParticles", 60), ("duration", -1.0), ("emitterType", 0), ("particleLifespan", 1.2),
               ("particleLifespanVariance", 0.3), ("startParticleSize", 24.0), ("startParticleSizeVariance", 6.0),
               ("finishParticleSize", 4.0), ("startColorRed", 1.0), ("startColorGreen", 0.8), ("startColorBlue", 0.2),
               ("startColorAlpha", 1.0), ("finishColorAlpha", 0.0), ("angle", 90.0), ("angleVariance", 20.0),
               ("speed", 150.0), ("speedVariance", 30.0), ("gravityx", 0.0), ("gravityy", -200.0),
               ("radialAcceleration", 10.0), ("tangentialAcceleration", -5.0), ("rotationStart", 0.0),
               ("rotationEnd", 180.0), ("sourcePositionVariancex", 20.0), ("sourcePositionVariancey", 4.0),
               ("blendFuncSource", 770), ("blendFuncDestination", 1), ("rotationIsDir", True)]
    write("particle_plist", "gravity.plist", plist(gravity))
    radius = [("maxParticles", 40), ("duration", 0.5), ("emitterType", 1), ("particleLifespan", 0.8),
              ("startParticleSize", 12.0), ("finishParticleSize", -1.0), ("maxRadius", 120.0),
              ("maxRadiusVariance", 10.0), ("minRadius", 5.0), ("rotatePerSecond", 180.0),
              ("rotatePerSecondVariance", 45.0), ("emissionRate", "80"), ("yCoordFlipped", -1),
              ("textureFileName", "spark.png")]
    write("particle_plist", "radius.plist", plist(radius))
    picture = png(2, 2, 6, rgba_rows(2, 2))
    embedded = [("maxParticles", 8), ("particleLifespan", 0.5), ("startParticleSize", 8.0), ("speed", 40.0),
                ("textureImageData", base64.b64encode(gzip.compress(picture, mtime=0)).decode())]
    write("particle_plist", "embedded-gzip.plist", plist(embedded))
    zlibbed = [("maxParticles", 4), ("particleLifespan", 0.4), ("emitterType", 1), ("maxRadius", 30.0),
               ("textureImageData", base64.encodebytes(zlib.compress(picture)).decode())]
    write("particle_plist", "embedded-zlib.plist", plist(zlibbed))
    write("particle_plist", "nested-and-entities.plist", PLIST_HEAD +
          "  <!-- a comment -->\n  <key>maxParticles</key><integer> 3 </integer>\n"
          "  <key>textureFileName</key><string>a&amp;b&#x41;&#66;<![CDATA[<c>]]></string>\n"
          "  <key>extra</key><array><dict><key>k</key><date>2020-01-01T00:00:00Z</date></dict><data>AAEC</data>"
          "<array/></array>\n  <key>particleLifespan</key><real>+0.25</real>\n</dict>\n</plist>\n")


# ---------------------------------------------------------------- skeletons and atlases

def skeletons():
    figure = """{
  "skeleton": {"name": "seed"},
  "bones": [
    {"name": "root"},
    {"name": "hips", "parent": "root", "x": 0, "y": 120},
    {"name": "head", "parent": "hips", "x": 0, "y": 90, "rotation": 4, "scaleX": 1, "scaleY": 1, "length": 40},
    {"name": "arm", "parent": "hips", "x": 30, "y": 60, "rotation": -20, "scaleX": 0.9}
  ],
  "slots": [
    {"name": "body", "bone": "hips", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "#FFE0C0"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "eyes", "bone": "head", "attachment": "eyesOpen", "color": "FFFFFFFF"}
  ],
  "attachments": {
    "body": {"body": {"y": 40, "width": 90, "height": 140}},
    "arm": {"arm": {"y": -40, "rotation": 10}},
    "head": {"head": {"region": "head", "y": 30}},
    "eyes": {"eyesOpen": {"y": 35}, "eyesClosed": {"y": 35, "scaleY": 0.5}}
  },
  "animations": {
    "idle": {
      "duration": 1.5,
      "bones": {
        "head": {
          "rotate": [{"time": 0, "value": 0}, {"time": 0.4, "value": -10, "curve": "smooth"}, {"time": 1.5, "value": 0}],
          "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": -3, "y": -2, "curve": "stepped"}],
          "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 0.9}]
        },
        "arm": {"rotate": [{"time": 1.2, "value": 30}, {"time": 0.2, "value": -30}]}
      },
      "slots": {
        "eyes": {
          "attachment": [{"time": 1.0, "name": "eyesClosed"}, {"time": 1.1, "name": "eyesOpen"}, {"time": 1.3, "name": null}],
          "color": [{"time": 0, "color": "FFFFFFFF"}, {"time": 1.5, "color": "FFFFFF80"}]
        }
      }
    },
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.3, "value": 60}]}}}
  }
}
"""
    write("skeleton_json", "figure.json", figure)
    write("skeleton_json", "one-bone.json", '{"bones": [{"name": "root"}]}\n')
    write("skeleton_json", "faults.json", """{
  "bones": [{"name": "root"}, {"name": "a", "parent": "root"}],
  "slots": [{"name": "s", "bone": "a", "attachment": "missing"}],
  "attachments": {"s": {"x": {"region": "nowhere"}}, "ghost": {}},
  "animations": {"bad": {"bones": {"nobody": {}, "a": {"shear": []}},
                         "slots": {"s": {"attachment": [{"time": 0, "name": "none"}], "deform": []}}}}
}
""")


def atlases():
    write("atlas", "one-page.atlas",
          "# seed figure\npage Fuzzed.png\nsize 256 256\nregion head 0 0 64 80\nregion body 64 0 90 140\n"
          "region eyesOpen 0 90 40 16\nregion eyesClosed 0 110 40 8\n")
    write("atlas", "two-pages.atlas",
          "page A.png\r\nregion head 0 0 64.5 80\r\n\r\npage B.png\r\nsize 128 64\r\n"
          "region body\t10 10 50 50  # trailing comment\r\nregion eyesOpen 1 2 3 4\r\n")
    write("atlas", "broken.atlas", "page A.png\nregion head 0 0 0 10\n")


# ---------------------------------------------------------------- replays

def replays():
    write("replay", "taps-and-typing.jsonl",
          '{"t": 0.1, "touch": "down", "x": 384, "y": 512}\n'
          '{"t": 0.15, "touch": "up", "x": 384, "y": 512}\n'
          '{"t": 0.2, "text": "Ravi"}\n'
          '{"t": 0.3, "key": "backspace"}\n'
          '{"t": 0.35, "text": "\\u0633\\u0644\\u0627\\u0645 \\ud83d\\ude00"}\n'
          '{"t": 0.5, "touch": "down", "x": 10, "y": 10}\n'
          '{"t": 0.55, "touch": "move", "x": 200.5, "y": -30}\n'
          '{"t": 0.6, "touch": "up", "x": 1e9, "y": 40}\n'
          '{"t": 0.7, "key": "back"}\n')
    write("replay", "out-of-order-and-junk.jsonl",
          '{"t": 2, "text": "later"}\n\n'
          '{"t": 1, "touch": "down", "x": 1, "y": 2}\n'
          'not json\n'
          '{"t": -1, "key": "back"}\n'
          '{"t": 1.5, "touch": "sideways", "x": 0, "y": 0}\n'
          '{"t": 1.6, "touch": "up", "x": "3", "y": 4}\n'
          '[1, 2, 3]\r\n'
          '{"t": 1.7, "key": "enter"}\n'
          '{"t": 1.8, "touch": "up", "x": 1, "y": 2}\n')


# ---------------------------------------------------------------- the font

def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def glyph(contours):
    """A simple glyph: a list of closed contours of on-curve points (font units)."""
    points = [p for c in contours for p in c]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    out = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0)  # no instructions
    out += bytes([1]) * len(points)  # on curve, coordinates as 16-bit deltas
    prev = 0
    for x in xs:
        out += struct.pack(">h", x - prev)
        prev = x
    prev = 0
    for y in ys:
        out += struct.pack(">h", y - prev)
        prev = y
    return out + b"\0" * (-len(out) % 2)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def font(name, chars):
    """A TrueType font with a box for .notdef and one blocky glyph per character in `chars`."""
    shapes = {
        "H": [rect(100, 0, 200, 700), rect(400, 0, 500, 700), rect(200, 300, 400, 400)],
        "o": [rect(80, 0, 480, 500), rect(180, 100, 380, 400)[::-1]],
        "0": [[(300, 0), (50, 350), (300, 700), (550, 350)]],
        " ": [],
    }
    glyphs = [glyph([rect(50, 0, 450, 700), rect(100, 50, 400, 650)[::-1]])]
    for ch in chars:
        glyphs.append(glyph(shapes[ch]) if shapes[ch] else b"")
    loca, offset = [], 0
    for g in glyphs:
        loca.append(offset)
        offset += len(g)
    loca.append(offset)
    tables = {}
    tables[b"glyf"] = b"".join(glyphs)
    tables[b"loca"] = struct.pack(f">{len(loca)}I", *loca)
    tables[b"head"] = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0b1011, 1000, 0, 0,
                                  0, 0, 600, 800, 0, 8, 2, 1, 0)
    n = len(glyphs)
    tables[b"hhea"] = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 100, 600, 0, 0, 600, 1, 0, 0,
                                  0, 0, 0, 0, 0, n)
    tables[b"maxp"] = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, n, 16, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    tables[b"hmtx"] = b"".join(struct.pack(">Hh", 600, 0) for _ in glyphs)
    # cmap: format 4, one segment per character plus the closing 0xFFFF one.
    codes = [ord(c) for c in chars]
    order = sorted(range(len(codes)), key=lambda i: codes[i])
    segs = [(codes[i], i + 1) for i in order] + [(0xFFFF, 0)]
    seg_x2 = len(segs) * 2
    sub = struct.pack(">HHHHHHH", 4, 16 + len(segs) * 8, 0, seg_x2, 2, 0, seg_x2 - 2)
    sub += b"".join(struct.pack(">H", c) for c, _ in segs) + b"\0\0"
    sub += b"".join(struct.pack(">H", c) for c, _ in segs)
    sub += b"".join(struct.pack(">h", (g - c) if c != 0xFFFF else 1) for c, g in segs)
    sub += b"".join(struct.pack(">H", 0) for _ in segs)
    tables[b"cmap"] = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    family = name.encode("utf-16-be")
    records = [(1, family), (2, "Bold".encode("utf-16-be")), (4, family)]
    strings, name_records, offset = b"", b"", 0
    for name_id, s in records:
        name_records += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(s), offset)
        strings += s
        offset += len(s)
    tables[b"name"] = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records)) + name_records + strings
    tables[b"post"] = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables[b"OS/2"] = (struct.pack(">HhHHHhhhhhhhhhhh", 1, 500, 700, 0, 0, 100, 100, 0, 0, 100, 100, 0, 200, 50, 300, 0)
                       + b"\0" * 10 + struct.pack(">IIII", 1, 0, 0, 0) + b"SEED" +
                       struct.pack(">HHHhhhHHII", 0x20, min(codes), max(codes), 800, -200, 100, 800, 200, 1, 0))
    tags = sorted(tables)
    count = len(tags)
    search = 1
    while search * 2 <= count:
        search *= 2
    header = struct.pack(">IHHHH", 0x00010000, count, search * 16, search.bit_length() - 1, count * 16 - search * 16)
    offset = 12 + 16 * count
    directory, body = b"", b""
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return header + directory + body


def fonts():
    whole = font("Seed", "H o0")
    write("font", "blocks.ttf", whole)
    write("font", "digits-only.ttf", font("Digits", "0 "))
    write("font", "cut-short.ttf", whole[: len(whole) * 2 // 3])


# ---------------------------------------------------------------- edit box sessions

def edit_box():
    def typed(text):
        data = text.encode("utf-8")
        return bytes([0, len(data)]) + data

    def composed(text):
        data = text.encode("utf-8")
        return bytes([3, len(data)]) + data

    backspace, enter, tap_box, tap_elsewhere = bytes([4]), bytes([5]), bytes([6]), bytes([7])
    # settings: low four bits the maximum length (0 none), 0x10 digits only, 0x20 no initial capitals,
    # 0x40 no shrinking, 0x80 centred
    write("edit_box", "latin-name.bin", bytes([15]) + typed("ravi kumar") + backspace + typed("r"))
    write("edit_box", "arabic-name.bin", bytes([15]) + typed("سلام") + typed(" عليكم") + enter + tap_box + typed("!"))
    write("edit_box", "devanagari-and-marks.bin", bytes([0x05]) + typed("नमस्ते") + typed("e\u0301\u0301") + backspace)
    write("edit_box", "emoji-and-cjk.bin", bytes([0x40]) + typed("👩🏽‍❤️‍👨🏻 ") + typed("王小明") + composed("ni") +
          backspace + typed("你"))
    write("edit_box", "date-digits.bin", bytes([0x94]) + typed("12ab34") + typed("٣") + tap_elsewhere + tap_box +
          typed("5"))
    write("edit_box", "mixed-direction.bin", bytes([0x2A]) + typed("Ana שלום 123 مرحبا") + composed("\u0627") +
          enter)
    write("edit_box", "bad-bytes.bin", bytes([0]) + bytes([0, 6]) + b"\xff\xc3\x28\xe2\x82\n" + typed("\t\r\u200f x"))


def main():
    pictures()
    particles()
    skeletons()
    atlases()
    replays()
    fonts()
    edit_box()


if __name__ == "__main__":
    main()
