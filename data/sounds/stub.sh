# The fuse burns (played in a loop): a soft crackling hiss that starts and ends alike (1.2 s).
sox -n -r 44100 -c 1 h.wav synth 1.2 pinknoise highpass 2500 lowpass 7000 tremolo 23 60 gain -n -20
sox -n -r 44100 -c 1 c.wav synth 1.2 brownnoise tremolo 9 90 highpass 400 gain -n -22
sox -m h.wav c.wav "$1" gain -n -10
