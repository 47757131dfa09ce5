# The hourglass is nearly empty: a worried little "oh-oh-oh", three falling hummed syllables.
syl() { sox -n -r 44100 -c 1 "$1" synth 0.24 triangle "$2" lowpass 1400 lowpass 1800 equalizer 700 1q +5 fade h 0.03 0.24 0.12; }
syl a.wav 392:349
syl b.wav 349:311
syl c.wav 311:262
sox a.wav b.wav c.wav "$1" tremolo 7 15 gain -n -5 pad 0 0.2 reverb 20 50 40
