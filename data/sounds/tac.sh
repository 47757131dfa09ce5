# The computer has made its move in three in a row: one lower clock tock (0.14 s).
sox -n -r 44100 -c 1 "$1" synth 0.14 sine 1300 sine 1950 remix 1v0.6,2v0.3 fade q 0.001 0.14 0.12 gain -n -8
