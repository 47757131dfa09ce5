# The clock room's clock: a dry wooden tick and a slightly lower tock, one a second (2 s, loops).
click() { sox -n -r 44100 -c 1 "$1" synth 0.035 sine "$2" sine "$(awk "BEGIN{print $2*2.7}")" remix 1v0.7,2v0.3 fade q 0.001 0.035 0.03 pad "$3@0"; }
click a.wav 1800 0
click b.wav 1500 1.0
sox -m a.wav b.wav "$1" gain -n -14 pad 0 0.965
