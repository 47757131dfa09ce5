# A saved journey was fetched: a quick, happy "ta-da" of two plucked notes and a sparkle.
sox -n -r 44100 -c 1 a.wav synth 0.25 pluck A4 fade q 0.002 0.25 0.15
sox -n -r 44100 -c 1 b.wav synth 0.9 pluck D5 pluck F#5 remix 1v0.5,2v0.4 fade q 0.002 0.9 0.7 pad 0.2@0
sox -n -r 44100 -c 1 c.wav synth 0.6 sine 2349 fade q 0.005 0.6 0.55 pad 0.35@0 gain -16
sox -m a.wav b.wav c.wav "$1" gain -n -4 reverb 25 50 50
