# The movie is clicked away: a single round water drop "plopp".
sox -n -r 44100 -c 1 "$1" synth 0.18 sine 900:300 fade q 0.002 0.18 0.14 gain -6 reverb 20 50 40
