#!/usr/bin/env python3
"""Writes LEGACY.FRM and LEGACY.LBL in the binary report and label layouts
that existing applications keep their forms in (docs/form-sources.md), so
that binary_forms.prg shows them compiled and printed. Run it in this
folder; the files it writes are checked in."""
import struct

def word(v):
    return struct.pack('<h', v)

def report():
    area = bytearray()
    lengths, offsets = [0] * 55, [0] * 55
    count = 0

    def expression(text):
        nonlocal count
        data = text.encode('ascii') + b'\0'
        offsets[count], lengths[count] = len(area), len(data)
        area.extend(data)
        count += 1
        return count - 1

    heading = expression('Legacy report;from a binary form')
    group = expression('REGION')
    group_heading = expression('Region')
    columns = [(10, False, expression('ITEM'), expression('Item')),
               (9, True, expression('AMOUNT'), expression('Amount;(GBP)'))]
    out = bytearray(word(2) + word(len(area)))
    out += area + bytes(1440 - len(area))
    for v in lengths:
        out += word(v)
    for v in offsets:
        out += word(v)
    for width, total, contents, head in columns:
        out += word(width) + bytes(3) + (b'Y' if total else b'N') + word(0) + word(contents) + word(head)
    out += bytes(12 * (25 - len(columns)))
    # Page heading, group, subgroup (none), group heading, subgroup heading
    # (none), page width, lines per page, margins, column count, double
    # spacing, summary, eject per group, eject option (3: neither).
    out += word(heading) + word(group) + word(-1) + word(group_heading) + word(-1)
    out += word(60) + word(50) + word(4) + word(0) + word(len(columns))
    out += b'N' + b'N' + b'N' + bytes([3]) + word(2)
    assert len(out) == 1990, len(out)
    return bytes(out)

def label():
    out = bytearray([2]) + b'Legacy labels'.ljust(60, b' ')
    # Lines per label, width, left margin, blank lines, spaces, across.
    for v in (3, 16, 2, 1, 1, 2):
        out += word(v)
    lines = ['NAME', 'TOWN', '"Age " + STR(AGE, 3)']
    for i in range(16):
        out += (lines[i] if i < len(lines) else '').encode('ascii').ljust(60, b' ')
    out += bytes([2])
    assert len(out) == 1034, len(out)
    return bytes(out)

with open('LEGACY.FRM', 'wb') as f:
    f.write(report())
with open('LEGACY.LBL', 'wb') as f:
    f.write(label())
