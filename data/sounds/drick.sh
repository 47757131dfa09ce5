# A shapes or solids room solved: three deep gulps from a cup and a contented sigh (2.3 s).
g() { sox -n -r 44100 -c 1 "$1" synth 0.16 sine "$2":"$3" brownnoise remix 1v0.8,2v0.25 lowpass 900 fade q 0.01 0.16 0.09 pad "$4@0"; }
g a.wav 210 120 0.1
g b.wav 200 110 0.55
g c.wav 190 100 1.0
sox -n -r 44100 -c 1 ah.wav synth 0.8 pinknoise gain -10 lowpass 1200 highpass 300 fade h 0.1 0.8 0.5 gain -4 pad 1.4@0
sox -m a.wav b.wav c.wav ah.wav "$1" gain -n -5 pad 0 0.2
