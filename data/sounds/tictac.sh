# A game of three in a row is over: four clock beats, then a bright chime (1.4 s).
t() { sox -n -r 44100 -c 1 "$1" synth 0.08 sine "$2" fade q 0.001 0.08 0.07 pad "$3@0"; }
t a.wav 2200 0
t b.wav 1300 0.2
t c.wav 2200 0.4
t d.wav 1300 0.6
sox -n -r 44100 -c 1 e.wav synth 0.8 pluck E5 pluck B5 remix 1v0.5,2v0.4 fade q 0.002 0.8 0.6 pad 0.8@0
sox -m a.wav b.wav c.wav d.wav e.wav "$1" gain -n -5 reverb 25 50 40
