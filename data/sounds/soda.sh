# A right name in the shapes and solids rooms: a bottle opened with a pop, then a short fizz of
# rising bubbles (1.1 s).
sox -n -r 44100 -c 1 pop.wav synth 0.05 sine 500:180 fade q 0.001 0.05 0.04 gain -3
sox -n -r 44100 -c 1 fizz.wav synth 1.0 whitenoise highpass 3500 tremolo 23 60 fade q 0.02 1.0 0.6 gain -20
sox -n -r 44100 -c 1 bub.wav synth 0.9 sine 900:1700 tremolo 14 90 fade q 0.05 0.9 0.5 gain -24
sox -m pop.wav "|sox fizz.wav -p pad 0.04" "|sox bub.wav -p pad 0.12" "$1" gain -n -6
