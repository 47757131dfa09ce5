# A stone door answers: three hollow knocks on wood, the last one deeper (1.2 s).
k() { sox -n -r 44100 -c 1 "$1" synth 0.14 sine "$2" sine "$(awk "BEGIN{print $2*2.7}")" brownnoise remix 1v0.6,2v0.2,3v0.3 lowpass 1800 fade q 0.001 0.14 0.12 pad "$3@0"; }
k a.wav 180 0
k b.wav 180 0.3
k c.wav 140 0.62
sox -m a.wav b.wav c.wav "$1" gain -n -4 pad 0 0.3 reverb 45 50 60
