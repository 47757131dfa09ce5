# A flash number appears: one soft, round wooden "dupp" (0.18 s).
sox -n -r 44100 -c 1 "$1" synth 0.18 sine 392 sine 784 remix 1v0.85,2v0.15 fade q 0.003 0.18 0.15 gain -n -8
