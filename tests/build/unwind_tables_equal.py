#!/usr/bin/env python3
"""Whether two builds of a PE program unwind alike: unwind_tables_equal.py A.exe B.exe

Reads the .eh_frame section of each and describes every FDE by what the
unwinder makes of it: the code it covers (start and length), its CIE's
contents (with the personality routine as the address it names), its LSDA
as the address it names, and its own call-frame instructions. The programs
unwind alike when the two lists are the same; where the entries lie, and
how many copies of a CIE there are, does not matter. Exits 1 with the first
difference when they differ."""
import struct
import sys


def sections(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    count = struct.unpack_from("<H", data, pe + 6)[0]
    table = pe + 24 + struct.unpack_from("<H", data, pe + 20)[0]
    for i in range(count):
        at = table + 40 * i
        name = bytes(data[at:at + 8]).rstrip(b"\0")
        vsize, address, raw_size, raw_at = struct.unpack_from("<IIII", data, at + 8)
        yield name, address, min(vsize, raw_size), raw_at


def word_at(data, wanted):
    for _, address, size, raw_at in sections(data):
        if address <= wanted and wanted + 4 <= address + size:
            return struct.unpack_from("<I", data, raw_at + wanted - address)[0]
    raise ValueError(f"no word at {wanted:#x}")


def uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            if byte & 0x40:
                value -= 1 << shift
            return value, at


def pointer(data, frame, base, at, encoding):
    """The address a pointer of `encoding` at offset `at` of the section names."""
    if encoding & 0x0F != 0x0B or encoding & 0x70 not in (0x00, 0x10):
        raise ValueError(f"pointer encoding {encoding:#x}")
    value = struct.unpack_from("<i", frame, at)[0]
    if encoding & 0x70 == 0x10:
        value += base + at
    value &= 0xFFFFFFFF
    if encoding & 0x80:
        value = word_at(data, value)
    return value, at + 4


def describe(path):
    data = open(path, "rb").read()
    found = [s for s in sections(data) if s[0] == b".eh_fram"]
    if not found:
        return []
    _, base, size, raw_at = found[0]
    frame = data[raw_at:raw_at + size]
    cies, fdes, at = {}, [], 0
    while at + 4 <= len(frame):
        length = struct.unpack_from("<I", frame, at)[0]
        if length == 0:
            break
        end = at + 4 + length
        pointer_field = struct.unpack_from("<I", frame, at + 4)[0]
        if pointer_field == 0:
            version = frame[at + 8]
            augmentation_end = frame.index(b"\0", at + 9)
            augmentation = frame[at + 9:augmentation_end].decode()
            p = augmentation_end + 1
            code_align, p = uleb(frame, p)
            data_align, p = sleb(frame, p)
            return_register, p = uleb(frame, p) if version != 1 else (frame[p], p + 1)
            personality, lsda_encoding, fde_encoding = None, None, 0
            if augmentation.startswith("z"):
                _, p = uleb(frame, p)
                for letter in augmentation[1:]:
                    if letter == "P":
                        encoding = frame[p]
                        personality, p = pointer(data, frame, base, p + 1, encoding)
                    elif letter == "L":
                        lsda_encoding = frame[p]
                        p += 1
                    elif letter == "R":
                        fde_encoding = frame[p]
                        p += 1
                    else:
                        raise ValueError(f"augmentation {augmentation}")
            cies[at] = ((version, augmentation, code_align, data_align, return_register, personality,
                         bytes(frame[p:end]).rstrip(b"\0")), lsda_encoding, fde_encoding)
        else:
            cie, lsda_encoding, fde_encoding = cies[at + 4 - pointer_field]
            start, p = pointer(data, frame, base, at + 8, fde_encoding | 0x0B if fde_encoding else 0x0B)
            code_length = struct.unpack_from("<I", frame, p)[0]
            p += 4
            lsda = None
            if cie[1].startswith("z"):
                augmentation_length, p = uleb(frame, p)
                if lsda_encoding is not None and augmentation_length:
                    lsda = pointer(data, frame, base, p, lsda_encoding)[0] if struct.unpack_from(
                        "<i", frame, p)[0] else 0
                p += augmentation_length
            fdes.append((start, code_length, cie, lsda, bytes(frame[p:end]).rstrip(b"\0")))
        at = end
    return sorted(fdes, key=repr)


def main(a, b):
    first, second = describe(a), describe(b)
    if first == second:
        print(f"{len(first)} unwind entries alike")
        return 0
    if len(first) != len(second):
        print(f"{a}: {len(first)} unwind entries, {b}: {len(second)}")
    for x, y in zip(first, second):
        if x != y:
            print(f"first difference:\n  {x}\n  {y}")
            break
    return 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
