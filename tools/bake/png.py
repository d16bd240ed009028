"""Writes PNG files. Cairo's own writer would blacken the colours that are bled under transparent pixels."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BIT_DEPTH = 8
COLOUR_TYPE_RGBA = 6
UNFILTERED = b"\0"


def encode_png(width, height, rgba):
    stride = width * 4
    rows = b"".join(UNFILTERED + rgba[start : start + stride] for start in range(0, stride * height, stride))
    header = struct.pack(">IIBBxxx", width, height, BIT_DEPTH, COLOUR_TYPE_RGBA)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 3)) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
