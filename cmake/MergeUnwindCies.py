#!/usr/bin/env python3
"""Merges the equal CIEs of a linked PE program's .eh_frame section and closes
the gap that leaves, moving the sections after it down in the file.

GCC gives every object, and every inline or template function kept once for
all objects, an .eh_frame of its own that begins with its own CIE (the part
that all of its FDEs share). GNU ld merges equal CIEs in ELF programs but not
in PE ones: install.exe ends up with about 590 CIEs of which two differ in
meaning, some 15 KB that the loader reads from the CD at every start. The
unwinder finds each FDE's CIE through the FDE's own pointer and walks the
FDEs from the section's start to its zero end, so merging changes nothing it
sees but the bytes.

Only what GCC writes for i686 Windows is taken: pointers encoded relative to
themselves in four bytes (the personality's indirectly). Anything else stops
the build with a message, leaving the file as the linker wrote it.

The section's addresses in memory stay as they are (the section only ends
sooner), so nothing else in the program moves; the checksum is put right by
RunFromSwap.py, the build's next step.

Usage: MergeUnwindCies.py PROGRAM.exe"""
import struct
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
from PeFile import read_program, write_program  # noqa: E402

DW_EH_PE_omit = 0xFF
DW_EH_PE_indirect = 0x80
PCREL_SDATA4 = 0x1B


class Refused(Exception):
    pass


def uleb(data, offset):
    value = shift = 0
    while True:
        byte = data[offset]
        offset += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, offset


def sleb_end(data, offset):
    while data[offset] & 0x80:
        offset += 1
    return offset + 1


def check_encoding(encoding, what):
    if encoding & ~DW_EH_PE_indirect != PCREL_SDATA4:
        raise Refused(f"{what} pointer encoding {encoding:#x} is not handled")


class Cie:
    """A CIE's bytes and where in them its one pointer (the personality's)
    lies, with that pointer's target, so that equal CIEs at different places
    compare equal."""

    def __init__(self, data, start, end, address, read_word):
        self.body = data[start:end]
        if self.body[8] != 1:
            raise Refused(f"CIE version {self.body[8]} is not handled")
        offset = 9
        augmentation_end = self.body.index(b"\0", offset)
        augmentation = self.body[offset:augmentation_end].decode("ascii")
        offset = augmentation_end + 1
        offset = uleb(self.body, offset)[1]  # code alignment
        offset = sleb_end(self.body, offset)  # data alignment
        offset += 1  # return address register
        self.has_lsda = False
        self.personality_at = None
        self.personality = None
        if augmentation and augmentation[0] != "z":
            raise Refused(f"CIE augmentation {augmentation!r} is not handled")
        if augmentation:
            offset = uleb(self.body, offset)[1]
            for letter in augmentation[1:]:
                encoding = self.body[offset]
                offset += 1
                if letter == "P":
                    check_encoding(encoding, "personality")
                    self.personality_at = offset
                    field = struct.unpack_from("<i", self.body, offset)[0]
                    if field == 0:
                        raise Refused("a CIE without its personality is not handled")
                    self.personality = (address + offset + field) & 0xFFFFFFFF
                    # Each object has its own word that holds the
                    # personality routine's address (the program has no
                    # relocations, so the word holds it as linked): CIEs
                    # whose words hold the same address are equal.
                    self.routine = read_word(self.personality) if encoding & DW_EH_PE_indirect else None
                    offset += 4
                elif letter == "L":
                    if encoding != DW_EH_PE_omit:
                        check_encoding(encoding, "LSDA")
                        self.has_lsda = True
                elif letter == "R":
                    check_encoding(encoding, "code")
                else:
                    raise Refused(f"CIE augmentation {augmentation!r} is not handled")
        if "R" not in augmentation:
            raise Refused("a CIE without a code pointer encoding is not handled")

    def key(self):
        if self.personality_at is None:
            return bytes(self.body)
        return (bytes(self.body[:self.personality_at]), self.routine or self.personality,
                bytes(self.body[self.personality_at + 4:]))

    def placed(self, address):
        body = bytearray(self.body)
        if self.personality_at is not None:
            field = self.personality - (address + self.personality_at)
            struct.pack_into("<i", body, self.personality_at, field)
        return body


def relative(data, offset, old_address, new_address):
    """Moves a self-relative four-byte pointer from old_address to
    new_address, keeping its target. A zero stays zero: the unwinder reads
    it as no pointer."""
    field = struct.unpack_from("<i", data, offset)[0]
    if field != 0:
        struct.pack_into("<i", data, offset, field + old_address - new_address)


def merge(data, base, read_word):
    """The section's contents with each CIE once; base is its address,
    read_word(address) the word at an address of the program."""
    out = bytearray()
    cie_at = {}  # old offset -> new offset
    placed = {}  # key -> new offset
    cies = {}  # old offset -> Cie
    offset = 0
    while True:
        if offset + 4 > len(data):
            raise Refused("the section has no zero end")
        length = struct.unpack_from("<I", data, offset)[0]
        if length == 0:
            break
        if length == 0xFFFFFFFF:
            raise Refused("64-bit entries are not handled")
        end = offset + 4 + length
        cie_pointer = struct.unpack_from("<I", data, offset + 4)[0]
        if cie_pointer == 0:
            cie = Cie(data, offset, end, base + offset, read_word)
            cies[offset] = cie
            key = cie.key()
            if key not in placed:
                placed[key] = len(out)
                out += cie.placed(base + len(out))
            cie_at[offset] = placed[key]
        else:
            old_cie = offset + 4 - cie_pointer
            if old_cie not in cies:
                raise Refused(f"the FDE at {offset:#x} names no CIE before it")
            cie = cies[old_cie]
            new = len(out)
            entry = bytearray(data[offset:end])
            struct.pack_into("<I", entry, 4, new + 4 - cie_at[old_cie])
            relative(entry, 8, base + offset, base + new)  # the code's start
            if cie.has_lsda:
                relative(entry, uleb(entry, 16)[1], base + offset, base + new)
            out += entry
        offset = end
    return out + bytes(4)


def align(value, alignment):
    return (value + alignment - 1) // alignment * alignment


def main(path):
    data, pe = read_program(path)
    sections, symbols = struct.unpack_from("<HxxxxI", data, pe + 6)
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    file_alignment = struct.unpack_from("<I", data, optional + 36)[0]
    # Directories that hold file offsets (certificates, debug data) would
    # have to move too; a stripped program has neither.
    security = struct.unpack_from("<II", data, optional + 96 + 4 * 8)
    debug = struct.unpack_from("<II", data, optional + 96 + 6 * 8)
    if symbols or any(security) or any(debug):
        sys.exit(f"{path}: has symbols, certificates or debug data; not merging its CIEs")
    table = optional + optional_size
    headers = [table + 40 * index for index in range(sections)]
    names = [bytes(data[header:header + 8]).rstrip(b"\0") for header in headers]
    if b".eh_fram" not in names:
        return
    index = names.index(b".eh_fram")
    header = headers[index]
    virtual_size, address, raw_size, raw_at = struct.unpack_from("<IIII", data, header + 8)
    def read_word(wanted):
        for other in headers:
            size, at, raw, file_at = struct.unpack_from("<IIII", data, other + 8)
            if at <= wanted and wanted + 4 <= at + min(size, raw):
                return struct.unpack_from("<I", data, file_at + wanted - at)[0]
        raise Refused(f"no word at {wanted:#x}")

    try:
        merged = merge(data[raw_at:raw_at + virtual_size], address, read_word)
    except (Refused, IndexError, ValueError) as error:
        sys.exit(f"{path}: .eh_frame: {error}")
    new_raw_size = align(len(merged), file_alignment)
    shrink = raw_size - new_raw_size
    if shrink <= 0:
        return
    struct.pack_into("<I", data, header + 8, len(merged))
    merged += bytes(new_raw_size - len(merged))
    struct.pack_into("<I", data, header + 16, new_raw_size)
    for later in headers:
        later_at = struct.unpack_from("<I", data, later + 20)[0]
        if later_at > raw_at:
            struct.pack_into("<I", data, later + 20, later_at - shrink)
    initialized = struct.unpack_from("<I", data, optional + 8)[0]
    struct.pack_into("<I", data, optional + 8, initialized - shrink)
    data[raw_at:raw_at + raw_size] = merged
    write_program(path, data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
