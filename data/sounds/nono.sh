# A wrong answer: a gentle "no-no", two soft low tones falling, like a wooden bell (0.8 s).
t() { sox -n -r 44100 -c 1 "$1" synth 0.34 sine "$2" sine "$(awk "BEGIN{print $2*3}")" remix 1v0.9,2v0.1 fade h 0.01 0.34 0.22 pad "$3@0"; }
t a.wav 311.1 0
t b.wav 233.1 0.28
sox -m a.wav b.wav "$1" gain -n -6 pad 0 0.15 reverb 20 50 40
