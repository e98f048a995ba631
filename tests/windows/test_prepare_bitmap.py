#!/usr/bin/env python3
"""The bitmaps the Windows program draws, as prepare_bitmap.py makes them at build time.

Every PNG of resources/ is decoded as netpbm's pngtopnm decodes it; a written bitmap holds
premultiplied BGRA rows bottom-up; a file it cannot read gives exit 1 and no bitmap.

Usage: test_prepare_bitmap.py SOURCE_DIR
"""

import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

SOURCE = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
SCRIPT = SOURCE / "src/win32/prepare_bitmap.py"
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(SCRIPT.parent))
import prepare_bitmap  # noqa: E402


def netpbm(args, png):
    out = subprocess.run(args + [str(png)], capture_output=True, check=True).stdout
    magic, width, height, _, body = out.split(maxsplit=4)
    return int(width), int(height), body


def png_file(width, height, rgba_rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


class PrepareBitmapTest(unittest.TestCase):
    def test_every_png_reads_as_pngtopnm_reads_it(self):
        pictures = sorted((SOURCE / "resources").rglob("*.png"))
        self.assertTrue(pictures)
        for png in pictures:
            with self.subTest(png=png.name):
                width, height, rows = prepare_bitmap.decode(png.read_bytes())
                self.assertEqual((width, height, bytes(c for r in rows for p in r for c in p[:3])),
                                 netpbm(["pngtopnm"], png))
                self.assertEqual(bytes(p[3] for r in rows for p in r),
                                 netpbm(["pngtopnm", "-alpha"], png)[2])

    def test_bitmap_is_premultiplied_bgra_bottom_up(self):
        top = [(255, 0, 0, 255), (0, 255, 0, 128)]
        bottom = [(0, 0, 255, 0), (200, 100, 50, 51)]
        with tempfile.TemporaryDirectory() as work:
            png, bmp = Path(work, "p.png"), Path(work, "p.bmp")
            png.write_bytes(png_file(2, 2, [top, bottom]))
            subprocess.run([sys.executable, str(SCRIPT), str(png), str(bmp)], check=True)
            data = bmp.read_bytes()
        offset, = struct.unpack_from("<I", data, 10)
        width, height, planes, bits = struct.unpack_from("<iiHH", data, 18)
        self.assertEqual((width, height, planes, bits), (2, 2, 1, 32))
        self.assertEqual(data[offset:], bytes([0, 0, 0, 0, 10, 20, 40, 51,  # bottom row first
                                               0, 0, 255, 255, 0, 128, 0, 128]))

    def test_unreadable_picture_fails_without_a_bitmap(self):
        good = png_file(1, 1, [[(1, 2, 3, 4)]])
        cases = {"not a picture": b"hello", "truncated": good[:40],
                 "short ppm": b"P6\n2 2\n255\nabc"}
        with tempfile.TemporaryDirectory() as work:
            for name, content in cases.items():
                with self.subTest(name):
                    source, bmp = Path(work, "in"), Path(work, "out.bmp")
                    source.write_bytes(content)
                    run = subprocess.run([sys.executable, str(SCRIPT), str(source), str(bmp)],
                                         capture_output=True, text=True)
                    self.assertEqual(run.returncode, 1)
                    self.assertIn(str(source), run.stderr)
                    self.assertFalse(bmp.exists())


if __name__ == "__main__":
    unittest.main()
