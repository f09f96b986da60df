#!/usr/bin/env python3
"""Makes the picture files of the picture tests and checks screenshots.

  pictures.py png FILE W H [solid]   an RGB PNG of W x H pixels with a
                                     gradient that few pixels share (or
                                     all one colour)
  pictures.py block FILE W H BPL PLANES BITS [SIZE [DATA]]
                                     a raw picture file with that header
                                     and DATA bytes of bits (default: as
                                     many as the header asks for)
  pictures.py at SHOT FILE X Y       the PNG FILE's pixels stand in the
                                     screenshot at client pixel (X, Y) of
                                     the main window
  pictures.py bars SHOT X Y W H      prints, left to right, the colour of
                                     each coloured bar in the client
                                     rectangle and its height over H (a
                                     bar is its 1-pixel outline and its
                                     fill)
  pictures.py find SHOT FILE         prints the client pixel where the
                                     PNG FILE's pixels stand whole
  pictures.py patch FILE OFFSET VALUE
                                     writes the 16-bit VALUE at OFFSET
"""
import struct
import sys
import zlib


def fail(message):
    print(message)
    sys.exit(1)


def pixel_of(x, y):
    return ((x * 7 + y) % 256, (y * 19 + x) % 256, (x * y) % 256)


def write_png(path, w, h, solid=False):
    colour = (lambda x, y: (10, 120, 230)) if solid else pixel_of
    raw = b"".join(b"\x00" + b"".join(bytes(colour(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, w, h, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        name, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if name == b"IHDR":
            w, h, depth, kind = struct.unpack(">IIBB", body[:10])
            if depth != 8 or kind not in (2, 6):
                fail(f"{path}: unsupported PNG kind {kind} depth {depth}")
        elif name == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 0xFF
            elif f == 2:
                line[i] = (line[i] + b) & 0xFF
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(w)])
        prev = line
    return w, h, rows


def client_origin(rows):
    """The main window's client area: white, below its caption and right
    of its border; found along a column and a row near its top left."""
    x = 40
    y = 0
    while y < len(rows) and rows[y][x] != (255, 255, 255):
        y += 1
    left = 0
    while left < len(rows[0]) and rows[y + 2][left] != (255, 255, 255):
        left += 1
    return left, y


def main(args):
    if args[0] == "png":
        write_png(args[1], int(args[2]), int(args[3]), len(args) > 4)
    elif args[0] == "block":
        w, h, bpl, planes, bits = (int(v) for v in args[2:7])
        size = int(args[7]) if len(args) > 7 else 16 + bpl * h * planes
        count = int(args[8]) if len(args) > 8 else bpl * h * planes
        header = struct.pack("<HHHHHBBHH", size & 0xFFFF, 0, w, h, bpl, planes, bits, 0, 0)
        with open(args[1], "wb") as f:
            f.write(header + bytes((i * 37) % 256 for i in range(count)))
    elif args[0] == "at":
        _, _, shot = read_png(args[1])
        w, h, pic = read_png(args[2])
        ox, oy = client_origin(shot)
        x0, y0 = ox + int(args[3]), oy + int(args[4])
        for y in range(h):
            for x in range(w):
                if shot[y0 + y][x0 + x] != pic[y][x]:
                    fail(f"pixel {x},{y} of {args[2]} at client {args[3]},{args[4]}: "
                         f"{shot[y0 + y][x0 + x]} instead of {pic[y][x]}")
    elif args[0] == "bars":
        _, _, shot = read_png(args[1])
        ox, oy = client_origin(shot)
        x0, y0, w, h = (int(v) for v in args[2:6])
        plain = {(255, 255, 255)}
        bars = []
        for x in range(ox + x0, ox + x0 + w):
            y, run = oy + y0, None
            while y < oy + y0 + h:
                colour = shot[y][x]
                # Text is drawn smoothed, in greys; bars are coloured.
                if colour in plain or colour[0] == colour[1] == colour[2]:
                    y += 1
                    continue
                top = y
                while y < oy + y0 + h and shot[y][x] == colour:
                    y += 1
                run = (colour, top, y - top)
                break
            if run and bars and bars[-1][0] == run and bars[-1][2] == x - 1:
                bars[-1][2] = x
            elif run:
                bars.append([run, x, x])
        for (colour, _, length), _, _ in bars:
            print("%02X%02X%02X %.2f" % (colour + ((length + 1) / h,)))
    elif args[0] == "find":
        _, _, shot = read_png(args[1])
        w, h, pic = read_png(args[2])
        ox, oy = client_origin(shot)
        for y0 in range(len(shot) - h + 1):
            for x0 in range(len(shot[0]) - w + 1):
                if shot[y0][x0] == pic[0][0] and all(
                        shot[y0 + y][x0:x0 + w] == pic[y] for y in range(h)):
                    print(f"{x0 - ox},{y0 - oy}")
                    return
        fail(f"{args[2]} is nowhere in {args[1]}")
    elif args[0] == "patch":
        data = bytearray(open(args[1], "rb").read())
        data[int(args[2]):int(args[2]) + 2] = struct.pack("<H", int(args[3]))
        open(args[1], "wb").write(data)
    else:
        fail(f"unknown check {args[0]}")


if __name__ == "__main__":
    main(sys.argv[1:])
