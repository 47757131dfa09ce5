# A soft, low wooden knock (0.16 s): a disc of the tower lifted or set back, a flash number shown.
sox -n -r 44100 -c 1 "$1" synth 0.16 sine 220:150 sine 440:300 remix 1v0.8,2v0.25 lowpass 1500 fade q 0.002 0.16 0.13 gain -n -6
