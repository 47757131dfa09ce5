# A map or a dialog opens: a soft, mysterious two-note shimmer, like a breath through the stone.
sox -n -r 44100 -c 1 a.wav synth 0.9 sine D5 sine A5 remix 1v0.5,2v0.3 tremolo 6 30 fade h 0.08 0.9 0.5
sox -n -r 44100 -c 1 b.wav synth 0.9 sine Eb5 fade h 0.08 0.9 0.5 pad 0.18@0 gain -6
sox -m a.wav b.wav "$1" gain -n -8 reverb 50 50 80
