#!/usr/bin/env python3
"""Writes the seed corpus of the icon reader: small programs with icon resources (PE32 and PE32+),
icon files, and damaged variants (truncated, a resource directory that loops or points outside)."""
import os
import struct
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'tests', 'fixtures', 'fuzz', 'icons')
os.makedirs(out, exist_ok=True)


def dib(size, bits, colour):
    """A DIB icon image: header, palette, colour rows, AND mask (all opaque)."""
    palette = b''
    if bits <= 8:
        entries = [(0, 0, 0), colour] + [(i * 16 % 256, i * 32 % 256, i * 64 % 256) for i in range((1 << bits) - 2)]
        palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in entries)
    stride = ((size * bits + 31) // 32) * 4
    row = bytearray(stride)
    for x in range(size):
        if bits == 32:
            row[x * 4:x * 4 + 4] = struct.pack('<BBBB', colour[2], colour[1], colour[0], 0xFF)
        elif bits == 24:
            row[x * 3:x * 3 + 3] = struct.pack('<BBB', colour[2], colour[1], colour[0])
        else:  # index 1: the colour
            bit = x * bits
            row[bit // 8] |= 1 << (8 - bits - bit % 8)
    mask_stride = ((size + 31) // 32) * 4
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bits, 0, stride * size, 0, 0, 0, 0)
    return header + palette + bytes(row) * size + bytes(mask_stride) * size


def ico(images):
    head = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b'', b''
    for size, bits, blob in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, bits, len(blob), offset + len(data))
        data += blob
    return head + entries + data


def resource_section(groups, base_rva):
    """A resource directory with RT_ICON (3) and RT_GROUP_ICON (14); groups: lists of (size, bits, blob)."""
    icons = []  # (id, blob)
    group_blobs = []
    next_id = 1
    for images in groups:
        g = struct.pack('<HHH', 0, 1, len(images))
        for size, bits, blob in images:
            g += struct.pack('<BBBBHHIH', size % 256, size % 256, 0, 0, 1, bits, len(blob), next_id)
            icons.append((next_id, blob))
            next_id += 1
        group_blobs.append(g)
    # layout: root dir, type dirs, name dirs, language dirs, data entries, data
    def directory(entries):
        return struct.pack('<IIHHHH', 0, 0, 0, 0, 0, len(entries)) + b''.join(struct.pack('<II', n, t) for n, t in entries)
    types = [(3, icons), (14, list(enumerate(group_blobs, start=1)))]
    root_size = 16 + 8 * 2
    type_sizes = [16 + 8 * len(items) for _, items in types]
    n_items = sum(len(items) for _, items in types)
    lang_size = 16 + 8
    dir_end = root_size + sum(type_sizes) + n_items * lang_size
    data_entries_end = dir_end + 16 * n_items
    blob = bytearray()
    type_offsets = []
    off = root_size
    for s in type_sizes:
        type_offsets.append(off)
        off += s
    lang_off = off
    entry_off = dir_end
    data_off = data_entries_end
    root = directory([(t, 0x80000000 | o) for (t, _), o in zip(types, type_offsets)])
    type_dirs, lang_dirs, data_entries, data = b'', b'', b'', b''
    for (_, items) in types:
        names = []
        for ident, payload in items:
            names.append((ident, 0x80000000 | lang_off))
            lang_dirs += directory([(1033, entry_off)])
            data_entries += struct.pack('<IIII', base_rva + data_off + len(data), len(payload), 0, 0)
            data += payload + b'\0' * ((-len(payload)) % 4)
            lang_off += lang_size
            entry_off += 16
        type_dirs += directory(names)
    blob = root + type_dirs + lang_dirs + data_entries + data
    return bytes(blob)


def pe(groups, plus=False):
    rva = 0x1000
    rsrc = resource_section(groups, rva)
    file_align = 0x200
    raw = rsrc + b'\0' * ((-len(rsrc)) % file_align)
    dos = bytearray(64)
    dos[0:2] = b'MZ'
    struct.pack_into('<I', dos, 0x3C, 64)
    opt_size = 240 if plus else 224
    coff = b'PE\0\0' + struct.pack('<HHIIIHH', 0x8664 if plus else 0x14C, 1, 0, 0, 0, opt_size, 0x2102)
    opt = bytearray(opt_size)
    struct.pack_into('<H', opt, 0, 0x20B if plus else 0x10B)
    dirs = 112 if plus else 96
    struct.pack_into('<I', opt, dirs - 4, 16)
    struct.pack_into('<II', opt, dirs + 16, rva, len(rsrc))
    headers = bytes(dos) + coff + bytes(opt)
    section_at = len(headers) + 40
    raw_at = (section_at + file_align - 1) // file_align * file_align
    section = struct.pack('<8sIIIIIIHHI', b'.rsrc', len(rsrc), rva, len(raw), raw_at, 0, 0, 0, 0, 0x40000040)
    image = headers + section
    return image + b'\0' * (raw_at - len(image)) + raw


red, green, odd = (255, 0, 0), (0, 255, 0), (0x12, 0x34, 0x56)
seeds = {
    'twelve.exe': pe([[(32, 4, dib(32, 4, red)), (16, 4, dib(16, 4, red))] for _ in range(12)]),
    'deep64.dll': pe([[(16, 8, dib(16, 8, odd)), (32, 32, dib(32, 32, green)), (48, 24, dib(48, 24, odd))]], plus=True),
    'mono.exe': pe([[(32, 1, dib(32, 1, (255, 255, 255)))]]),
    'three.ico': ico([(16, 4, dib(16, 4, red)), (32, 8, dib(32, 8, odd)), (32, 32, dib(32, 32, green))]),
    'depth24.ico': ico([(32, 24, dib(32, 24, odd))]),
}
seeds['truncated.exe'] = seeds['twelve.exe'][:700]
bad = bytearray(seeds['mono.exe'])
rsrc_at = bad.index(b'\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x02\0', 0x200)  # the root directory
struct.pack_into('<I', bad, rsrc_at + 16 + 4, 0x80000000)  # the icon type points back at the root
seeds['loop.exe'] = bytes(bad)
far = bytearray(seeds['three.ico'])
struct.pack_into('<I', far, 6 + 12, 0x7FFFFFF0)  # first image far beyond the end
seeds['outside.ico'] = bytes(far)
seeds['text.txt'] = b'just some text, no icons here\n'
for name, data in seeds.items():
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)
print('\n'.join(sorted(seeds)))
