# A corridor is passed: a short fanfare of plucked chords going up, warm and proud.
chord() { sox -n -r 44100 -c 1 "$1" synth 0.5 pluck "$2" pluck "$3" pluck "$4" remix 1v0.4,2v0.35,3v0.35 fade q 0.002 0.5 0.35 pad "$5@0"; }
chord a.wav D4 F#4 A4 0
chord b.wav E4 G4 B4 0.18
sox -n -r 44100 -c 1 c.wav synth 1.4 pluck F#4 pluck A4 pluck D5 remix 1v0.4,2v0.35,3v0.35 fade q 0.002 1.4 1.1 pad 0.36@0
sox -m a.wav b.wav c.wav "$1" gain -n -4 reverb 30 50 60
