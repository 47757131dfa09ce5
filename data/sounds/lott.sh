# Units room: a right answer earns a ticket. A paper flick and a small coin-like ding (0.45 s).
sox -n -r 44100 -c 1 flick.wav synth 0.06 pinknoise highpass 2000 fade q 0.001 0.06 0.05 gain -10
sox -n -r 44100 -c 1 ding.wav synth 0.4 sine 1175 sine 2350 remix 1v0.8,2v0.2 fade q 0.002 0.4 0.35 pad 0.05@0
sox -m flick.wav ding.wav "$1" gain -n -8 pad 0 0.1 reverb 15 50 30
