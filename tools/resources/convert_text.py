#!/usr/bin/env python3
"""Converts text sources (UTF-8, LF) into one file of the game's format (Windows-1252, CR LF).

usage: convert_text.py SOURCE [SOURCE...] OUTPUT

Several sources are written one after the other: a text file of the game and the entries each
room family keeps for it in a file of its own.

A character that Windows-1252 cannot hold stops the conversion with the file, line and column,
so a translator sees at once which word to change. The output is written only when every line
converts, and replaced atomically, so a failed build never leaves half a file in dist/.
"""

import os
import sys
import tempfile
import unicodedata


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


KEY_PREFIXES = ("RT", "error")


def looks_like_key(line):
    return line.startswith(KEY_PREFIXES) and " " not in line and line != "*"


def unclosed_entries(source, lines):
    """An entry whose "*" went missing runs on into the next one, and the screen that reads it
    shows the wrong lines. A key line after a blank line inside an entry is such a case."""
    if os.path.basename(source) == "manager.txt":
        return []  # the manager's memos end with "xx", not "*"
    found = []
    inside = None
    for number, line in enumerate(lines, start=1):
        line = line.rstrip("\r")
        if inside is None:
            if looks_like_key(line):
                inside = (number, line)
        elif line == "*":
            inside = None
        elif looks_like_key(line) and number >= 2 and lines[number - 2].rstrip("\r") == "":
            found.append(f"{source}:{inside[0]}: the entry {inside[1]} has no closing \"*\" before {line}")
            inside = (number, line)
    return found


def read_lines(source):
    try:
        with open(source, "rb") as f:
            raw = f.read()
    except OSError as e:
        fail(f"{source}: cannot read: {e.strerror}")
    if raw.startswith(b"\xef\xbb\xbf"):
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        line = raw[: e.start].count(b"\n") + 1
        fail(f"{source}:{line}: not valid UTF-8 (byte 0x{raw[e.start]:02X}); save the file as UTF-8")

    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def encode(source, lines, out, problems):
    for number, line in enumerate(lines, start=1):
        # A file saved with CR LF on another system is accepted: the CR is the line end.
        if line.endswith("\r"):
            line = line[:-1]
        # Composed forms (a + ring -> å) so that text typed with combining marks still fits.
        line = unicodedata.normalize("NFC", line)
        for column, ch in enumerate(line, start=1):
            if ch == "\r" or (ord(ch) < 0x20 and ch != "\t"):
                problems.append(f"{source}:{number}:{column}: control character U+{ord(ch):04X} is not allowed")
                continue
            try:
                out += ch.encode("cp1252")
            except UnicodeEncodeError:
                name = unicodedata.name(ch, "unnamed character")
                problems.append(
                    f"{source}:{number}:{column}: '{ch}' (U+{ord(ch):04X} {name}) has no Windows-1252 form")
        out += b"\r\n"
    problems += unclosed_entries(source, lines)


def entry_keys(source, lines):
    """The keys that start an entry: the first line, or a line after a "*"."""
    keys = []
    previous = "*"
    for number, line in enumerate(lines, start=1):
        line = line.rstrip("\r")
        if line.startswith("#") or line == "":
            continue
        if previous == "*" and looks_like_key(line):
            keys.append((line, number))
        previous = line
    return keys


def convert(sources, output):
    out = bytearray()
    problems = []
    seen = {}
    for source in sources:
        lines = read_lines(source)
        # A key written twice is found only the first time: the second entry would never show.
        if os.path.basename(source) != "manager.txt":
            for key, number in entry_keys(source, lines):
                if key in seen:
                    problems.append(f"{source}:{number}: the entry {key} is already in {seen[key]}; "
                                    "a text that several rooms read belongs in the shared file once")
                else:
                    seen[key] = f"{source}:{number}"
        encode(source, lines, out, problems)
    if problems:
        fail("\n".join(problems))

    folder = os.path.dirname(os.path.abspath(output))
    os.makedirs(folder, exist_ok=True)
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".text-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(out)
        os.replace(temporary, output)
    except OSError as e:
        os.unlink(temporary)
        fail(f"{output}: cannot write: {e.strerror}")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        fail("usage: convert_text.py SOURCE [SOURCE...] OUTPUT")
    convert(sys.argv[1:-1], sys.argv[-1])
