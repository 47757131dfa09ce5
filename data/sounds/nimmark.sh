# A piece of a Nim heap flies off the edge of the screen: a quick rising whoosh and a pop (0.25 s).
sox -n -r 44100 -c 1 a.wav synth 0.2 pinknoise bandpass 1800 900 fade q 0.05 0.2 0.08 gain -8
sox -n -r 44100 -c 1 b.wav synth 0.06 sine 1400:700 fade q 0.001 0.06 0.05 pad 0.19@0
sox -m a.wav b.wav "$1" gain -n -6
