# The river movie (6 s): water lapping at the boat, a calm flute-like tune, soft reeds in the wind.
sox -n -r 44100 -c 1 water.wav synth 6 brownnoise lowpass 600 tremolo 0.9 70 fade q 1 6 1.5 gain -16
i=0
t=0.5
for spec in A4:0.6 F#4:0.3 G4:0.3 A4:0.9 D5:0.6 A4:0.6 G4:0.3 F#4:0.3 D4:1.2; do
  n=${spec%%:*}
  d=${spec#*:}
  sox -n -r 22050 -c 1 "f$i.wav" synth "$d" sine "$n" fade h 0.06 "$d" 0.08 gain -12 pad "$t@0"
  t=$(awk "BEGIN{print $t+$d}")
  i=$((i+1))
done
sox -m f*.wav flute.wav rate 44100
sox -m water.wav flute.wav "$1" gain -n -5 pad 0 0.3 reverb 45 50 70
