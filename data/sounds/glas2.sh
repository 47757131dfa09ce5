# Every window shines: a little chord of glass bells going up, D, F sharp, A (1.6 s).
t() { sox -n -r 44100 -c 1 "$1" synth 0.9 sine "$2" sine "$(awk "BEGIN{print $2*2.76}")" remix 1v0.8,2v0.2 fade q 0.002 0.9 0.85 pad "$3@0"; }
t a.wav 1175 0
t b.wav 1480 0.2
t c.wav 1760 0.4
sox -m a.wav b.wav c.wav "$1" gain -n -10 reverb 40 50 60
