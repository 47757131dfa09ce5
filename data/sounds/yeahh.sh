# Help is coming: a cheerful, quick upward glide of a little flute.
sox -n -r 44100 -c 1 "$1" synth 0.5 sine 587:880 tremolo 5 10 fade h 0.03 0.5 0.2 gain -8 reverb 30 50 60
