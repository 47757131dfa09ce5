#!/usr/bin/env python3
"""Speaks one text entry of a language with espeak-ng and writes it as a game sound.

usage: speak_entry.py VOICE SOURCE KEY OUTPUT

SOURCE is the language's UTF-8 text source; the entry KEY is found by the game's own rule (a line
that is exactly the key, the lines after it up to 40, ending before a line "*"). All its lines are
spoken in order, so a change of wording changes the speech. The sound is mono, 22050 Hz, 16-bit,
softened a little (no hiss, no boom) and given a short breath of silence at both ends.
"""

import os
import subprocess
import sys
import tempfile

MAX_LINES = 40


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def entry_lines(source, key):
    try:
        with open(source, encoding="utf-8-sig") as f:
            lines = [line.rstrip("\r\n") for line in f]
    except (OSError, UnicodeDecodeError) as e:
        fail(f"{source}: cannot read: {e}")
    for number, line in enumerate(lines):
        if line == key:
            found = []
            for text in lines[number + 1 : number + 1 + MAX_LINES]:
                if text == "*":
                    break
                found.append(text.strip())
            return number + 1, [t for t in found if t]
    fail(f"{source}: no entry {key} to speak")


def main():
    if len(sys.argv) != 5:
        fail("usage: speak_entry.py VOICE SOURCE KEY OUTPUT")
    voice, source, key, output = sys.argv[1:]
    line, words = entry_lines(source, key)
    if not words:
        fail(f"{source}:{line}: the entry {key} is empty, there is nothing to speak")
    # A pause between the entry's lines, as a reader would make.
    text = " ... ".join(words) if len(words) > 1 else words[0]
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        raw = os.path.join(scratch, "raw.wav")
        done = os.path.join(scratch, "done.wav")
        # Slightly slower than the default, so a nine-year-old follows every word.
        subprocess.run(["espeak-ng", "-v", voice, "-s", "145", "-p", "48", "-w", raw, text], check=True)
        subprocess.run(["sox", "-G", raw, "-r", "22050", "-c", "1", "-b", "16", done,
                        "highpass", "80", "lowpass", "6500", "equalizer", "220", "1q", "+2",
                        "gain", "-n", "-2", "pad", "0.08", "0.25", "reverb", "12", "50", "25"], check=True)
        os.replace(done, output)


if __name__ == "__main__":
    main()
