# Before the river movie: water lapping under a falling harp run (2.5 s).
sox -n -r 44100 -c 1 water.wav synth 2.5 brownnoise lowpass 600 tremolo 1.6 70 fade q 0.4 2.5 0.8 gain -14
i=0
for n in A5 G5 F#5 Eb5 D5 A4; do
  sox -n -r 44100 -c 1 "p$i.wav" synth 1.2 pluck "$n" fade q 0.002 1.2 0.9 pad "$(awk "BEGIN{print $i*0.14}")@0"
  i=$((i+1))
done
sox -m water.wav p*.wav "$1" gain -n -5 pad 0 0.3 reverb 40 50 70
