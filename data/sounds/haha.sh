# The mummy's chuckle: a playful, nasal "ha-ha-ha" that rises, more cheeky than scary (about 1 s).
syl() { sox -n -r 44100 -c 1 "$1" synth 0.16 sawtooth "$2" lowpass 1400 equalizer 800 1q +8 fade h 0.02 0.16 0.08 pad "$3@0"; }
syl a.wav 262:247 0
syl b.wav 294:277 0.22
syl c.wav 330:311 0.44
sox -m a.wav b.wav c.wav "$1" tremolo 14 30 gain -n -6 pad 0 0.2 reverb 30 50 50
