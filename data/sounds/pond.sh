# The line-chart room's sound: a pebble into a still pond, a plop and two small rings of water
# answering it (1 s).
sox -n -r 44100 -c 1 a.wav synth 0.2 sine 700:220 fade q 0.002 0.2 0.16 gain -4
sox -n -r 44100 -c 1 b.wav synth 0.15 sine 520:300 fade q 0.002 0.15 0.12 gain -12 pad 0.28@0
sox -n -r 44100 -c 1 c.wav synth 0.12 sine 430:280 fade q 0.002 0.12 0.1 gain -16 pad 0.5@0
sox -m a.wav b.wav c.wav "$1" gain -n -6 reverb 50 50 80 pad 0 0.2
