#!/usr/bin/env python3
"""Speaks one text entry of a language with espeak-ng and writes it as a game sound.

usage: speak_entry.py VOICE SOURCE KEY OUTPUT [LINES]

SOURCE is the language's UTF-8 text source; the entry KEY is found by the game's own rule (a line
that is exactly the key, the lines after it up to 40, ending before a line "*"). All its lines are
spoken in order, or only the entry lines LINES ("3" or "1-3", counted from 0 as the screens count
them) when given, so a change of wording changes the speech. The sound is mono, softened a little
(no hiss, no boom) and given a short breath of silence at both ends. OUTPUT ending ".opus" is Ogg
Opus at 24 kbit/s (the game's speech: a fifth of the size of a wave); any other name is a wave of
16000 Hz, 8-bit mu-law.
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
            return number + 1, found
    fail(f"{source}: no entry {key} to speak")


def chosen_lines(spec, found, source, key):
    try:
        first, _, last = spec.partition("-")
        first = int(first)
        last = int(last) if last else first
    except ValueError:
        fail(f"speak_entry.py: LINES is a line number or a range such as 1-3, not {spec}")
    if first < 0 or last < first or last >= len(found):
        fail(f"{source}: the entry {key} has no lines {spec} (it has {len(found)})")
    return found[first : last + 1]


def main():
    if len(sys.argv) not in (5, 6):
        fail("usage: speak_entry.py VOICE SOURCE KEY OUTPUT [LINES]")
    voice, source, key, output = sys.argv[1:5]
    line, words = entry_lines(source, key)
    if len(sys.argv) == 6:
        words = chosen_lines(sys.argv[5], words, source, key)
    words = [w for w in words if w]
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
        # 16000 Hz holds everything below the 6500 Hz low-pass.
        soften = ["highpass", "80", "lowpass", "6500", "equalizer", "220", "1q", "+2"]
        level = ["gain", "-n", "-2", "pad", "0.08", "0.25", "reverb", "12", "50", "25"]
        if output.endswith(".opus"):
            # The encoder gives the band of the hissing sounds (4 to 6.5 kHz) 2 to 3 dB less than
            # it had; lifting that band first brings it back to the level of the wave.
            pcm = os.path.join(scratch, "pcm.wav")
            subprocess.run(["sox", "-G", raw, "-r", "16000", "-c", "1", "-b", "16", pcm] + soften +
                           ["equalizer", "5200", "1.2q", "+3"] + level, check=True)
            done = os.path.join(scratch, "done.opus")
            subprocess.run(["ffmpeg", "-loglevel", "error", "-nostdin", "-y", "-i", pcm,
                            "-c:a", "libopus", "-b:a", "24k", "-application", "audio",
                            "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact",
                            done], check=True)
        else:
            # Mu-law halves the size of 16-bit samples.
            subprocess.run(["sox", "-G", raw, "-r", "16000", "-c", "1", "-e", "mu-law", "-b", "8",
                            done] + soften + level, check=True)
        os.replace(done, output)


if __name__ == "__main__":
    main()
