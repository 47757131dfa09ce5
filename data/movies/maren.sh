# The year movie (6 s): a rocking lute figure, one phrase for each season, over lapping water.
sox -n -r 44100 -c 1 water.wav synth 6 brownnoise lowpass 500 tremolo 1.2 70 fade q 1 6 1.5 gain -20
i=0
for n in D3 A3 D4 A3 Eb3 A3 Eb4 A3 F#3 A3 F#4 A3 G3 A3 D4 A3; do
  sox -n -r 44100 -c 1 "l$i.wav" synth 0.8 pluck "$n" lowpass 1800 fade q 0.002 0.8 0.6 pad "$(awk "BEGIN{print 0.3+$i*0.34}")@0"
  i=$((i+1))
done
sox -m water.wav l*.wav "$1" gain -n -5 pad 0 0.3 reverb 35 50 60
