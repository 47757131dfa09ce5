# A window pane answers right: one clear "ting" of glass, bright but soft (0.8 s).
sox -n -r 44100 -c 1 "$1" synth 0.8 sine 2349 sine 3520 sine 4699 remix 1v0.6,2v0.25,3v0.1 fade q 0.002 0.8 0.75 gain -n -12 reverb 30 50 50
