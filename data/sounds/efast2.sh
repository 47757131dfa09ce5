# Cipher room: a typed letter is in the word. A small bell on F sharp with a soft glint (0.5 s).
sox -n -r 44100 -c 1 bell.wav synth 0.5 sine 740 sine 2220 remix 1v0.85,2v0.15 fade q 0.002 0.5 0.42
sox -n -r 44100 -c 1 glint.wav synth 0.25 sine 2960 fade q 0.002 0.25 0.22 gain -16
sox -m bell.wav glint.wav "$1" gain -n -7 pad 0 0.1 reverb 20 50 40
