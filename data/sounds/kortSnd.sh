# Memory room: a pair is found. Two bright plucked notes rising (A, D), like two cards laid
# together on a harp (0.7 s).
sox -n -r 44100 -c 1 a.wav synth 0.6 pluck A4 fade q 0.002 0.6 0.45
sox -n -r 44100 -c 1 b.wav synth 0.6 pluck D5 fade q 0.002 0.6 0.45 pad 0.12@0
sox -m a.wav b.wav "$1" gain -n -6 pad 0 0.1 reverb 25 50 50
