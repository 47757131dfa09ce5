# Before the fire movie: one long, gentle chime dying away (E5 with a soft fifth, 2 s), the long
# sister of the rules card's chime.
sox -n -r 44100 -c 1 a.wav synth 2 sine E5 fade q 0.005 2 1.8 gain -10
sox -n -r 44100 -c 1 b.wav synth 2 sine B5 fade q 0.005 2 1.6 gain -20
sox -n -r 44100 -c 1 c.wav synth 2 sine E6 fade q 0.005 2 1.0 gain -26
sox -m a.wav b.wav c.wav "$1" gain -n -6 reverb 50 50 80 pad 0 0.2
