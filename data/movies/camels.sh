# The camel ride (16 s): soft padded footfalls of the caravan while it walks (1-6 s and
# 11-15 s), quiet in between while it stands, under a slow lute-like tune on the game's scale.
i=0
t=0.8
while [ $i -lt 18 ]; do
  sox -n -r 44100 -c 1 "s$i.wav" synth 0.12 brownnoise lowpass 300 fade q 0.005 0.12 0.1 \
    gain -10 pad "$t@0"
  t=$(awk "BEGIN{print $t+0.3}")
  i=$((i+1))
done
t=11.1
while [ $i -lt 32 ]; do
  sox -n -r 44100 -c 1 "s$i.wav" synth 0.12 brownnoise lowpass 300 fade q 0.005 0.12 0.1 \
    gain -10 pad "$t@0"
  t=$(awk "BEGIN{print $t+0.3}")
  i=$((i+1))
done
j=0
t=0.5
for spec in D4:0.9 F#4:0.6 G4:0.6 A4:1.2 G4:0.6 F#4:0.6 E4:1.2 D4:1.5 A4:0.9 D5:0.9 A4:0.6 \
  G4:0.6 F#4:1.2 E4:0.9 D4:2.0; do
  n=${spec%%:*}
  d=${spec#*:}
  sox -n -r 44100 -c 1 "t$j.wav" synth "$d" pluck "$n" fade q 0.005 "$d" 0.3 gain -14 pad "$t@0"
  t=$(awk "BEGIN{print $t+$d}")
  j=$((j+1))
done
sox -m s*.wav t*.wav "$1" gain -n -6 reverb 40 50 60 pad 0 0.3
