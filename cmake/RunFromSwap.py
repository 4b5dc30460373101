#!/usr/bin/env python3
"""Sets IMAGE_FILE_REMOVABLE_RUN_FROM_SWAP and IMAGE_FILE_NET_RUN_FROM_SWAP in
a PE file's header and puts its checksum right again. GNU ld has no option
for either flag. With them, Windows copies a program started from a CD or a
network share into the swap file in one sequential read before it runs it,
so that a CD taken out later cannot fault a page that was never read.

Usage: RunFromSwap.py PROGRAM.exe"""
import struct
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
from PeFile import read_program, write_program  # noqa: E402

REMOVABLE_RUN_FROM_SWAP = 0x0400
NET_RUN_FROM_SWAP = 0x0800


def pe_checksum(data, checksum_offset):
    total = 0
    for offset in range(0, len(data) - len(data) % 2, 2):
        if offset in (checksum_offset, checksum_offset + 2):
            continue
        total += data[offset] | data[offset + 1] << 8
        total = (total & 0xFFFF) + (total >> 16)
    if len(data) % 2:
        total += data[-1]
        total = (total & 0xFFFF) + (total >> 16)
    total = (total & 0xFFFF) + (total >> 16)
    return (total + len(data)) & 0xFFFFFFFF


def main(path):
    data, pe = read_program(path)
    characteristics = pe + 4 + 18
    flags = struct.unpack_from("<H", data, characteristics)[0]
    struct.pack_into("<H", data, characteristics, flags | REMOVABLE_RUN_FROM_SWAP | NET_RUN_FROM_SWAP)
    checksum = pe + 24 + 64
    struct.pack_into("<I", data, checksum, pe_checksum(data, checksum))
    write_program(path, data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
