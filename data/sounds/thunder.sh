# The hourglass runs: a distant, soft rumble of thunder rolling through the stone (no crack).
sox -n -r 44100 -c 1 noise.wav synth 1.8 brownnoise
sox noise.wav "$1" lowpass 260 lowpass 400 tremolo 5 40 fade q 0.12 1.8 1.3 gain -n -8 pad 0 0.4 reverb 40 50 80
