# A wrong flash-number answer: "no-no-no", three soft wooden tones falling (1.0 s).
t() { sox -n -r 44100 -c 1 "$1" synth 0.3 sine "$2" sine "$(awk "BEGIN{print $2*3}")" remix 1v0.9,2v0.1 fade h 0.01 0.3 0.2 pad "$3@0"; }
t a.wav 370.0 0
t b.wav 311.1 0.26
t c.wav 233.1 0.52
sox -m a.wav b.wav c.wav "$1" gain -n -6 pad 0 0.15 reverb 20 50 40
