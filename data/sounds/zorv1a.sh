# Something went wrong: a low, soft falling "womp" on a wooden tone, never harsh.
sox -n -r 44100 -c 1 a.wav synth 0.35 triangle 294:262 lowpass 900 fade h 0.02 0.35 0.1
sox -n -r 44100 -c 1 b.wav synth 0.8 triangle 247:196 lowpass 800 fade h 0.02 0.8 0.5 pad 0.32@0
sox -m a.wav b.wav "$1" gain -n -6 reverb 25 50 50
