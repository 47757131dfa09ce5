# A rope ladder is handed over: a soft drum roll on a frame drum that swells and stops.
sox -n -r 44100 -c 1 roll.wav synth 1.6 brownnoise lowpass 300 tremolo 18 90 fade h 0.6 1.6 0.2
sox -n -r 44100 -c 1 hit.wav synth 0.6 sine 98 sine 147 remix 1v0.6,2v0.4 fade q 0.003 0.6 0.5 pad 1.55@0
sox -m roll.wav hit.wav "$1" bass +3 gain -n -5 reverb 30 50 50
