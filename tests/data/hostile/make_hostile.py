#!/usr/bin/env python3
"""Writes the hostile and damaged files kept in this folder.

Run it from anywhere; it rewrites pupil/, settings/ and text/ beside itself. The tests read these
files, and the fuzzers take them as part of their corpus. FIFOs and links to devices cannot live
in git: the tests make those at run time.
"""
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SHIFT = 3  # the scrambling of the pupil code and the school name


def short_text(capacity, text, length=None):
    raw = text.encode("cp1252")
    field = bytearray(capacity + 1)
    field[0] = len(raw) if length is None else length
    field[1:1 + len(raw)] = raw[:capacity]
    return field


def scrambled(text):
    return bytes((b + SHIFT) % 256 for b in text.encode("cp1252"))


def pupil(room=9, start=46000.25, saving=46000.3125, code="KOD", fails=None, titles=None,
          code_length=None, title_length=None, ladders=1):
    b = bytearray(2535)
    raw = scrambled(code)
    b[0] = len(raw) if code_length is None else code_length
    b[1:1 + len(raw)] = raw
    b[9] = room
    b[10:18] = struct.pack("<d", start)
    b[18:26] = struct.pack("<d", saving)
    b[26] = ladders
    for r, (title, count) in (fails or {4: ("Adding up", 2)}).items():
        at = 29 + 35 * (r - 1)
        b[at:at + 31] = short_text(30, title, title_length)
        b[at + 31:at + 35] = struct.pack("<i", count)
    return bytes(b)


def settings(language="eng", school="Pyramid School"):
    b = bytearray(600)
    lang = language.encode("latin-1") if isinstance(language, str) else language
    b[0] = len(lang)
    b[1:1 + len(lang)] = lang
    b[4] = 6
    b[9:13] = bytes([1, 1, 1, 1])
    raw = scrambled(school)
    b[13] = len(raw)
    b[14:14 + len(raw)] = raw
    b[599] = 1
    return bytes(b)


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(data)


def main():
    rng = random.Random(13)
    good = pupil()
    write("pupil", "valid.zv3", good)
    write("pupil", "empty.zv3", b"")
    write("pupil", "truncated.zv3", good[:100])
    write("pupil", "one-byte-short.zv3", good[:-1])
    write("pupil", "oversized.zv3", good + b"\0")
    write("pupil", "a-settings-file.zv3", settings())
    # Random bytes with an impossible start time (a negative number), so it is damaged for sure.
    noise = bytearray(rng.randbytes(2535))
    noise[10:18] = struct.pack("<d", -rng.random() * 1e9)
    write("pupil", "random.zv3", bytes(noise))
    write("pupil", "length-bytes-over-capacity.zv3",
          pupil(code_length=200, title_length=255, fails={5: ("Long", 1), 6: ("Longer", 3)}))
    write("pupil", "huge-count.zv3", pupil(fails={5: ("Nim", 2**31 - 1), 6: ("Hanoi", 3)}))
    write("pupil", "negative-count.zv3", pupil(fails={5: ("Nim", -2**31), 6: ("Hanoi", 3)}))
    write("pupil", "infinite-start.zv3", pupil(start=float("inf")))
    write("pupil", "infinite-saving.zv3", pupil(saving=float("-inf")))
    write("pupil", "not-a-number.zv3", pupil(saving=float("nan")))
    write("pupil", "huge-time.zv3", pupil(saving=1e300))
    write("pupil", "before-day-0.zv3", pupil(start=-1.0))
    write("pupil", "past-year-9999.zv3", pupil(saving=2958466.0))
    for room in (0, 72, 73, 255):
        write("pupil", "room%d.zv3" % room, pupil(room=room))
    for ladders in (4, 5, 255):
        write("pupil", "ladders%d.zv3" % ladders, pupil(ladders=ladders))

    write("settings", "valid.sys", settings())
    write("settings", "truncated.sys", settings()[:599])
    write("settings", "oversized.sys", settings() + b"\0")
    write("settings", "random.sys", rng.randbytes(600))
    write("settings", "language-parent-folder.sys", settings(".."))
    write("settings", "language-high-bytes.sys", settings(b"\xff\xff\xff"))
    write("settings", "language-random.sys", settings(rng.randbytes(3)))
    write("settings", "language-empty.sys", settings(""))
    over = bytearray(settings())
    over[13] = 255  # school name length beyond its capacity
    over[0] = 200  # language code length beyond its capacity
    write("settings", "length-bytes-over-capacity.sys", bytes(over))

    write("text", "random.txt", rng.randbytes(4000))
    write("text", "one-long-line.txt", b"RTx" * 3000)
    write("text", "no-line-end.txt", b"RTnim\r\nNim\r\n*")
    write("text", "lone-cr.txt", b"RTnim\rNim\r*\r")


if __name__ == "__main__":
    main()
