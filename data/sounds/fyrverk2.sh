# One rocket of the sequences rooms' reward: a rising whistle-whoosh and a soft, round pop with
# a few crackles (1.3 s).
sox -n -r 44100 -c 1 a.wav synth 0.6 pinknoise bandpass 1200 2q fade h 0.1 0.6 0.1 gain -14 \
  pitch 600
sox -n -r 44100 -c 1 b.wav synth 0.25 brownnoise lowpass 900 fade q 0.002 0.25 0.2 gain -2 \
  pad 0.6@0
sox -n -r 44100 -c 1 c.wav synth 0.5 whitenoise gain -20 highpass 3000 tremolo 25 90 fade q 0.01 0.5 0.4 \
  pad 0.72@0
sox -m a.wav b.wav c.wav "$1" gain -n -6 reverb 40 50 70 pad 0 0.1
