#!/usr/bin/env python3
# xwd-to-png.py SCREEN OUT.png [X,Y,W,H]: writes the screen file of an Xvfb started with
# -fbdir (an XWD image of 32 bits per pixel) as an RGB PNG, cropped to the rectangle when
# one is given. Used by tools/look-shots.
import struct
import sys
import zlib


def crop_rows(data, x, y, w, h):
    header_size, width, height = struct.unpack(">I", data[:4])[0], *struct.unpack(">II", data[16:24])
    bits_per_pixel, bytes_per_line = struct.unpack(">II", data[44:52])
    colour_count = struct.unpack(">I", data[76:80])[0]
    if bits_per_pixel != 32:
        sys.exit("xwd-to-png: only 32 bits per pixel")
    w, h = min(w, width - x), min(h, height - y)
    pixels = header_size + colour_count * 12
    for row in range(y, y + h):
        start = pixels + row * bytes_per_line + x * 4
        line = data[start:start + w * 4]
        rgb = bytearray(3 * w)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        yield bytes(rgb)


def png(width, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    rows = list(rows)
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    data = open(sys.argv[1], "rb").read()
    width, height = struct.unpack(">II", data[16:24])
    x, y, w, h = map(int, sys.argv[3].split(",")) if len(sys.argv) > 3 else (0, 0, width, height)
    rows = list(crop_rows(data, x, y, w, h))
    open(sys.argv[2], "wb").write(png(len(rows[0]) // 3, rows))


main()
