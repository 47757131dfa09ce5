# A statue or a magic square gives way: a short oud-like phrase over a hand drum (about 3 s),
# winding down the Egyptian-sounding scale.
i=0
t=0
for spec in A4:0.18 G4:0.18 F#4:0.18 Eb4:0.36 F#4:0.18 Eb4:0.18 D4:0.54 A3:0.18 D4:0.4; do
  n=${spec%%:*}
  d=${spec#*:}
  sox -n -r 44100 -c 1 "o$i.wav" synth 0.7 pluck "$n" lowpass 2500 overdrive 4 fade q 0.002 0.7 0.5 pad "$t@0"
  t=$(awk "BEGIN{print $t+$d}")
  i=$((i+1))
done
for b in 0 0.36 0.72 1.08 1.44 1.8; do
  sox -n -r 44100 -c 1 "d$b.wav" synth 0.18 sine 120:70 fade q 0.002 0.18 0.16 gain -8 pad "$b@0"
done
sox -m o*.wav d*.wav "$1" gain -n -5 pad 0 0.2 reverb 35 50 60
