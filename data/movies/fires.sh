# The fire (6 s): rockets whooshing up and bursting in soft pops and crackles over the night.
k=0
while [ $k -lt 9 ]; do
  t=$(awk "BEGIN{print 0.3 + $k*0.55}")
  sox -n -r 44100 -c 1 "w$k.wav" synth 0.6 pinknoise bandpass 1300 2q fade h 0.1 0.6 0.1 \
    gain -18 pitch "$((300 + (k % 4)*90))" pad "$t@0"
  sox -n -r 44100 -c 1 "p$k.wav" synth 0.25 brownnoise lowpass 800 fade q 0.002 0.25 0.2 \
    gain -6 pad "$(awk "BEGIN{print $t+0.6}")@0"
  k=$((k+1))
done
sox -n -r 44100 -c 1 crackle.wav synth 5 whitenoise gain -24 highpass 3000 tremolo 20 95 \
  fade q 0.5 5 1 pad 0.9@0
sox -m w*.wav p*.wav crackle.wav "$1" gain -n -6 reverb 40 50 70
