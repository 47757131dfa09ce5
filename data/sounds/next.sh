# An answer is sent in an arithmetic room: one soft, short wooden tap (0.12 s).
sox -n -r 44100 -c 1 "$1" synth 0.12 sine 880 sine 1760 remix 1v0.8,2v0.2 fade q 0.002 0.12 0.1 gain -n -9
