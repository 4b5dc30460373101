"""A PE program read whole for the build's steps after the link, which
change a few of its bytes and write it back."""
import struct
import sys


def read_program(path):
    """The file's bytes, and where its PE header starts; ends the build's
    step with a message when the file is no PE program."""
    with open(path, "rb") as file:
        data = bytearray(file.read())
    pe = struct.unpack_from("<I", data, 0x3C)[0] if len(data) >= 0x40 else 0
    if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"{path}: not a PE file")
    return data, pe


def write_program(path, data):
    with open(path, "wb") as file:
        file.write(data)
