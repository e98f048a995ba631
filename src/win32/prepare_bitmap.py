#!/usr/bin/env python3
"""Turns a picture into the 32-bit bitmap file the Windows program loads as it is.

The output is a bottom-up BMP with premultiplied BGRA pixels, the form GdiAlphaBlend draws
with AC_SRC_ALPHA, so the program needs no decoder. Pictures without alpha get 255. Reads
8-bit greyscale, RGB, palette, grey+alpha and RGBA PNGs (not interlaced), and the binary PPM
that djpeg makes of a JPEG photograph.

Usage: prepare_bitmap.py PICTURE.png|PICTURE.ppm OUTPUT.bmp
"""

import re
import struct
import sys
import zlib
from pathlib import Path

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # colour type -> bytes per pixel at 8 bits


class PictureError(Exception):
    pass


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PictureError("not a PNG file")
    at = 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        if len(body) != length:
            raise PictureError("truncated chunk " + kind.decode("latin-1"))
        yield kind, body
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        if len(line) != stride:
            raise PictureError("truncated pixel data")
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                corner = previous[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise PictureError("unknown row filter %d" % kind)
        rows.append(line)
        previous = line
    return rows


def decode_ppm(data):
    # One whitespace byte ends the header: the pixels may begin with bytes that look like it.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not header:
        raise PictureError("only binary 8-bit PPM is read")
    width, height = int(header[1]), int(header[2])
    body = data[header.end() :]
    if len(body) < width * height * 3:
        raise PictureError("truncated pixel data")
    rows = []
    for y in range(height):
        line = body[3 * width * y : 3 * width * (y + 1)]
        rows.append([(*line[3 * x : 3 * x + 3], 255) for x in range(width)])
    return width, height, rows


def decode(data):
    """Returns width, height and rows of (r, g, b, a) tuples."""
    if data[:2] == b"P6":
        return decode_ppm(data)
    header = palette = None
    alphas = b""
    compressed = bytearray()
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alphas = body
        elif kind == b"IDAT":
            compressed += body
    if header is None:
        raise PictureError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise PictureError("only 8-bit, not interlaced PNGs are read")
    if colour == 3 and palette is None:
        raise PictureError("palette picture without PLTE")
    rows = unfilter(zlib.decompress(bytes(compressed)), width, height, CHANNELS[colour])
    pixels = []
    for line in rows:
        out = []
        for x in range(width):
            if colour == 6:
                out.append(tuple(line[4 * x : 4 * x + 4]))
            elif colour == 2:
                out.append((*line[3 * x : 3 * x + 3], 255))
            elif colour == 0:
                out.append((line[x], line[x], line[x], 255))
            elif colour == 4:
                out.append((line[2 * x], line[2 * x], line[2 * x], line[2 * x + 1]))
            else:
                i = line[x]
                if 3 * i + 3 > len(palette):
                    raise PictureError("palette index out of range")
                a = alphas[i] if i < len(alphas) else 255
                out.append((*palette[3 * i : 3 * i + 3], a))
        pixels.append(out)
    return width, height, pixels


def premultiplied(value, alpha):
    return (value * alpha + 127) // 255


def bitmap(width, height, pixels):
    body = bytearray()
    for row in reversed(pixels):  # BMP rows run bottom-up
        for r, g, b, a in row:
            body += bytes((premultiplied(b, a), premultiplied(g, a), premultiplied(r, a), a))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(body), 3780, 3780, 0, 0)
    offset = 14 + len(info)
    return struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset) + info + body


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, target = Path(argv[1]), Path(argv[2])
    try:
        out = bitmap(*decode(source.read_bytes()))
    except (OSError, PictureError, zlib.error) as e:
        print("%s: %s" % (source, e), file=sys.stderr)
        return 1
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
