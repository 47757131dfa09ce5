# The sequences rooms are solved: five rockets go up one after another and burst into a
# crackling shower, over a bright little fanfare of bells (3 s).
for k in 0 1 2 3 4; do
  t=$(awk "BEGIN{print $k*0.35}")
  sox -n -r 44100 -c 1 "w$k.wav" synth 0.5 pinknoise bandpass 1400 2q fade h 0.1 0.5 0.1 \
    gain -16 pitch "$((400 + k*80))" pad "$t@0"
  sox -n -r 44100 -c 1 "p$k.wav" synth 0.22 brownnoise lowpass 900 fade q 0.002 0.22 0.18 \
    gain -4 pad "$(awk "BEGIN{print $t+0.5}")@0"
done
sox -n -r 44100 -c 1 crackle.wav synth 1.6 whitenoise gain -22 highpass 3000 tremolo 30 95 \
  fade q 0.05 1.6 1.0 pad 0.9@0
i=0
for n in D5 F#5 A5 D6; do
  sox -n -r 44100 -c 1 "b$i.wav" synth 0.8 sine "$n" fade q 0.005 0.8 0.7 gain -18 \
    pad "$(awk "BEGIN{print 1.0+$i*0.15}")@0"
  i=$((i+1))
done
sox -m w*.wav p*.wav crackle.wav b*.wav "$1" gain -n -5 reverb 40 50 70 pad 0 0.2
