# Zorvath laughs goodbye: three low, friendly "ho" syllables, more chuckle than threat.
syl() { sox -n -r 44100 -c 1 "$1" synth 0.22 sawtooth "$2" lowpass 700 equalizer 450 1q +6 fade h 0.03 0.22 0.1 pad "$3@0"; }
syl a.wav 196:185 0
syl b.wav 185:175 0.3
syl c.wav 175:147 0.6
sox -m a.wav b.wav c.wav "$1" tremolo 9 25 gain -n -6 reverb 40 50 70
