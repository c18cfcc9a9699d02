#!/usr/bin/env python3
"""Writes the seed corpora of the picture header fuzz targets into
tests/fixtures/fuzz/{jpeg,bmp,app13}/."""
import os
import struct

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'fixtures', 'fuzz')


def seg(marker, payload):
    return bytes([0xFF, marker]) + struct.pack('>H', len(payload) + 2) + payload


def jfif(unit=1, xd=72, yd=72, tw=0, th=0):
    return seg(0xE0, b'JFIF\0\x01\x02' + bytes([unit]) + struct.pack('>HH', xd, yd)
               + bytes([tw, th]) + b'\x40' * (3 * tw * th))


def sof0(w, h):
    return seg(0xC0, b'\x08' + struct.pack('>HH', h, w) + b'\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00')


SCAN = seg(0xDA, b'\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00') + b'\x12\x34\xFF\x00\x56' + b'\xFF\xD9'
EXIF = seg(0xE1, b'Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x0F\0\x02\0\0\0\x05\0\0\0\x1a\0\0\0\0Acme\0')


def iptc(datasets):
    iim = b''.join(b'\x1C' + bytes([r, d]) + struct.pack('>H', len(v)) + v for r, d, v in datasets)
    body = b'Photoshop 3.0\0' + b'8BIM\x04\x04\0\0' + struct.pack('>I', len(iim)) + iim
    if len(iim) % 2:
        body += b'\0'
    return seg(0xED, body + b'8BIM\x04\x0B\0\0\0\0\0\0')


def bmp(w, h, bits, header=40):
    pal = 1 << bits if bits <= 8 else 0
    stride = ((w * bits + 31) // 32) * 4
    off = 14 + header + pal * 4
    info = struct.pack('<IiiHHIIiiII', header, w, h, 1, bits, 0, stride * h, 2835, 2835, pal, 0)
    info = info.ljust(header, b'\0')
    palette = b''.join(bytes([i, 2 * i & 255, 3 * i & 255, 0]) for i in range(pal))
    return b'BM' + struct.pack('<IHHI', off + stride * h, 0, 0, off) + info + palette + bytes(stride * h)


def write(folder, name, data):
    d = os.path.join(root, folder)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), 'wb') as f:
        f.write(data)


SOI = b'\xFF\xD8'
write('jpeg', 'jfif_thumb_com.jpg', SOI + jfif(1, 72, 72, 2, 1) + seg(0xFE, b'note  ') + sof0(64, 48) + SCAN)
write('jpeg', 'jfif_dpcm.jpg', SOI + jfif(2, 28, 28) + sof0(8, 8) + SCAN)
write('jpeg', 'exif_only.jpg', SOI + EXIF + sof0(16, 16) + SCAN)
write('jpeg', 'length_past_end.jpg', SOI + jfif() + b'\xFF\xFE\xFF\xF0abc')
write('jpeg', 'zero_length.jpg', SOI + jfif() + b'\xFF\xC0\x00\x00')
write('jpeg', 'iptc.jpg', SOI + jfif() + iptc([(2, 0, b'\0\x02'), (2, 25, b'sea')]) + sof0(4, 4) + SCAN)
for bits in (1, 4, 8, 24):
    write('bmp', 'bits%d.bmp' % bits, bmp(5, 3, bits))
write('bmp', 'v5_header.bmp', bmp(2, 2, 8, 124))
write('bmp', 'short.bmp', bmp(9, 9, 4)[:30])
write('bmp', 'huge_header.bmp', bmp(2, 2, 8)[:14] + struct.pack('<I', 0xFFFFFFF0) + bmp(2, 2, 8)[18:])
write('app13', 'jfif.txt', b'11=sea, sun,,beach\x0132=K\xc3\xb6ln\n' + SOI + jfif() + sof0(4, 4) + SCAN)
write('app13', 'exif_iptc_com.txt', b'3=Name\x0120=a,b\n' + SOI + jfif() + EXIF
      + iptc([(2, 5, b'old')]) + seg(0xFE, b'c') + sof0(4, 4) + SCAN)
write('app13', 'bare.txt', b'44=' + b'x' * 300 + b'\n' + SOI + SCAN)
write('app13', 'not_jpeg.txt', b'1=a\nGIF89a')
