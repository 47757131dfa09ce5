# A riddle solved: a short, bright fanfare of soft brass (D major arpeggio to a held chord, 2 s).
brass() { sox -n -r 44100 -c 1 "$1" synth "$3" sawtooth "$2" sawtooth "$(awk "BEGIN{print $2*1.003}")" remix 1v0.5,2v0.5 lowpass 2200 fade h 0.03 "$3" 0.12 pad "$4@0"; }
brass a.wav 293.7 0.16 0
brass b.wav 370.0 0.16 0.18
brass c.wav 440.0 0.16 0.36
brass d.wav 587.3 1.2 0.54
brass e.wav 440.0 1.2 0.54
brass f.wav 370.0 1.2 0.54
sox -m a.wav b.wav c.wav d.wav e.wav f.wav "$1" gain -n -5 pad 0 0.3 reverb 40 50 70
