# The computer starts to think in three in a row: one bright clock tick (0.12 s).
sox -n -r 44100 -c 1 "$1" synth 0.12 sine 2200 sine 3300 remix 1v0.6,2v0.3 fade q 0.001 0.12 0.1 gain -n -8
