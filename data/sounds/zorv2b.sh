# The stopwatch starts: a click and a short bright rising blip (0.35 s).
sox -n -r 44100 -c 1 a.wav synth 0.03 sine 2000 fade q 0.001 0.03 0.025
sox -n -r 44100 -c 1 b.wav synth 0.25 sine 587.3-880 fade q 0.01 0.25 0.1 pad 0.05@0
sox -m a.wav b.wav "$1" gain -n -8
