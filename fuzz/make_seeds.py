#!/usr/bin/env python3
"""Writes the small seed corpora of the fuzz targets into tests/fixtures/fuzz/{id3,ttf}/."""
import os
import struct
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'fixtures', 'fuzz')


def tag(title=b'', artist=b'', album=b'', year=b'', comment=b'', track=None, genre=255):
    def field(v, n):
        return v[:n].ljust(n, b'\0')
    body = b'TAG' + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4)
    c = field(comment, 30)
    if track is not None:
        c = c[:28] + b'\0' + bytes([track])
    return body + c + bytes([genre])


def font(records, version=0x00010000, extra_tables=()):
    storage = b''
    name = struct.pack('>HHH', 0, len(records), 6 + 12 * len(records))
    for platform, encoding, language, name_id, text in records:
        name += struct.pack('>HHHHHH', platform, encoding, language, name_id, len(text), len(storage))
        storage += text
    name += storage
    tables = sorted([(b'head', bytes(54)), (b'name', name)] + list(extra_tables))
    offset = 12 + 16 * len(tables)
    out = struct.pack('>IHHHH', version, len(tables), 16, 1, 0)
    data = b''
    for t, body in tables:
        out += t + struct.pack('>III', 0, offset + len(data), len(body))
        data += body + bytes(-len(body) % 4)
    return out + data


def collection(fonts):
    head = b'ttcf' + struct.pack('>II', 0x00010000, len(fonts))
    offset = len(head) + 4 * len(fonts)
    body = b''
    offsets = []
    for f in fonts:
        offsets.append(offset + len(body))
        body += f
    # table offsets inside each font are from the file start: shift them
    out = bytearray(head + b''.join(struct.pack('>I', o) for o in offsets) + body)
    for o in offsets:
        count = struct.unpack('>H', out[o + 4:o + 6])[0]
        for i in range(count):
            at = o + 12 + 16 * i + 8
            out[at:at + 4] = struct.pack('>I', struct.unpack('>I', out[at:at + 4])[0] + o)
    return bytes(out)


def utf16(s):
    return s.encode('utf-16-be')


def write(folder, name, data):
    os.makedirs(os.path.join(root, folder), exist_ok=True)
    with open(os.path.join(root, folder, name), 'wb') as f:
        f.write(data)


audio = (b'\xff\xfb\x90\x64' + bytes(413)) * 2
write('id3', 'v11.bin', audio + tag(b'Bohemian Rhapsody', b'Queen', b'A Night', b'1975', b'abc', 7, 17))
write('id3', 'v10.bin', audio + tag(b'Intro', b'', b'', b'', b'a' * 30, None, 8))
write('id3', 'latin1.bin', audio + tag(b'Caf\xe9 \x01\x1f  ', b'\xc4rzte', genre=125))
write('id3', 'untagged.bin', audio)
write('id3', 'short.bin', b'TAG' + bytes(60))
write('id3', 'genre-outside.bin', tag(b'x', b'y', genre=200))

mac = [(1, 0, 0, 0, b'(c) 2024 Seed'), (1, 0, 0, 1, b'Seed Sans'), (1, 0, 0, 2, b'Bold'),
       (1, 0, 0, 3, b'id'), (1, 0, 0, 4, b'Seed Sans Bold')]
win = [(3, 1, 0x409, i, utf16(t)) for i, t in enumerate(['(c) Seed', 'Seed', 'Regular', 'id', 'Seed Regular'])]
write('ttf', 'mac.ttf', font(mac))
write('ttf', 'windows.ttf', font(win))
write('ttf', 'opentype.otf', font(mac, version=0x4F54544F, extra_tables=[(b'CFF ', bytes(16))]))
write('ttf', 'reserved.ttf', font(mac[:4] + [(1, 0, 0, 4, b'A:B/C*D?' + b'n' * 100)]))
write('ttf', 'no-name.ttf', font(mac).replace(b'name', b'nome', 1))
write('ttf', 'collection.ttc', collection([font(mac), font(win)]))
print('seeds written to', os.path.normpath(root), file=sys.stderr)
