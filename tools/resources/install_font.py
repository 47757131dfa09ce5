#!/usr/bin/env python3
"""Installs one free font under the file name the game registers.

usage: install_font.py SOURCE OUTPUT [--family NAME --remap FROM=TO ...]

Without options the font is copied as it is, keeping its own family name: the program maps the
face names its screens ask for onto it. --remap makes the character FROM show the glyph of the
character TO (code points in hex, e.g. 5E=2248); a font changed so must carry a family of its
own (--family), as the fonts' licence asks of a modified font (it may not keep its reserved
name). The style (regular, bold) and the copyright line stay, and the description says where the
font came from.
"""

import argparse
import os
import shutil
import sys
import tempfile

from fontTools.ttLib import TTFont

# Name records that carry the family or would still name the original font.
FAMILY, SUBFAMILY, UNIQUE, FULL, POSTSCRIPT, TRADEMARK, DESCRIPTION = 1, 2, 3, 4, 6, 7, 10
DROPPED = (TRADEMARK, 16, 17, 18, 21, 22)


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--family")
    parser.add_argument("--remap", action="append", default=[])
    args = parser.parse_args()
    if args.remap and not args.family:
        fail(f"{args.source}: a changed font needs a family of its own (--family)")
    if not args.family:
        copy(args.source, args.output)
        return
    args.face = args.family

    try:
        font = TTFont(args.source)
    except Exception as e:  # fontTools raises many kinds for a broken file
        fail(f"{args.source}: not a font: {e}")
    names = font["name"]
    original = names.getDebugName(FULL) or os.path.basename(args.source)
    style = names.getDebugName(17) or names.getDebugName(SUBFAMILY) or "Regular"
    postscript = args.face.replace(" ", "") + ("" if style == "Regular" else "-" + style.replace(" ", ""))
    full = args.face if style == "Regular" else f"{args.face} {style}"

    remaps = []
    for item in args.remap:
        try:
            source_cp, target_cp = (int(part, 16) for part in item.split("="))
        except ValueError:
            fail(f"--remap {item}: give two hex code points, e.g. 5E=2248")
        remaps.append((source_cp, target_cp))
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for source_cp, target_cp in remaps:
            if target_cp in table.cmap:
                table.cmap[source_cp] = table.cmap[target_cp]
    best = font.getBestCmap()
    for source_cp, target_cp in remaps:
        if target_cp not in best or best.get(source_cp) != best[target_cp]:
            fail(f"{args.source}: has no glyph for U+{target_cp:04X} to show for U+{source_cp:04X}")

    names.names = [n for n in names.names if n.nameID not in DROPPED]
    description = f"Made for Zorvath from {original}; changed, so named {args.face}"
    if remaps:
        description += "; " + ", ".join(f"U+{s:04X} shows U+{t:04X}" for s, t in remaps)
    for record_id, value in ((FAMILY, args.face), (SUBFAMILY, style), (UNIQUE, f"{full}; Zorvath"),
                             (FULL, full), (POSTSCRIPT, postscript), (DESCRIPTION, description)):
        names.removeNames(nameID=record_id)
        names.setName(value, record_id, 3, 1, 0x409)
        names.setName(value, record_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName = args.face
        top.FullName = full

    folder = os.path.dirname(os.path.abspath(args.output))
    os.makedirs(folder, exist_ok=True)
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".font-")
    os.close(fd)
    try:
        font.save(temporary)
        os.replace(temporary, args.output)
    except Exception as e:
        os.unlink(temporary)
        fail(f"{args.output}: cannot write: {e}")


def copy(source, output):
    """The font as Debian ships it, written whole or not at all."""
    try:
        TTFont(source)
    except Exception as e:  # fontTools raises many kinds for a broken file
        fail(f"{source}: not a font: {e}")
    folder = os.path.dirname(os.path.abspath(output))
    os.makedirs(folder, exist_ok=True)
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".font-")
    os.close(fd)
    try:
        shutil.copyfile(source, temporary)
        os.chmod(temporary, 0o644)
        os.replace(temporary, output)
    except Exception as e:
        os.unlink(temporary)
        fail(f"{output}: cannot write: {e}")


if __name__ == "__main__":
    main()
