# "No": three soft low wooden taps falling (0.7 s): a letter not in the cipher word, a wrong flash-number answer.
t() { sox -n -r 44100 -c 1 "$1" synth 0.16 sine "$2" sine "$(awk "BEGIN{print $2*2.7}")" remix 1v0.85,2v0.15 fade q 0.002 0.16 0.13 pad "$3@0"; }
t a.wav 293.7 0
t b.wav 261.6 0.18
t c.wav 220.0 0.36
sox -m a.wav b.wav c.wav "$1" gain -n -7 pad 0 0.1 reverb 15 50 30
