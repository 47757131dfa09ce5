# A disc of the tower is set down on a peg: a wooden clack and a short settling rattle (0.3 s).
sox -n -r 44100 -c 1 a.wav synth 0.1 sine 520:340 brownnoise remix 1v0.7,2v0.3 lowpass 2400 fade q 0.001 0.1 0.08
sox -n -r 44100 -c 1 b.wav synth 0.08 sine 610:420 brownnoise remix 1v0.5,2v0.3 lowpass 2400 fade q 0.001 0.08 0.07 pad 0.11@0
sox -n -r 44100 -c 1 c.wav synth 0.06 sine 680:500 fade q 0.001 0.06 0.05 pad 0.19@0 gain -8
sox -m a.wav b.wav c.wav "$1" gain -n -5 reverb 15 50 30
