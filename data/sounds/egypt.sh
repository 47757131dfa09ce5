# Entering the first corridor: our own little desert march (about 9 s): a plucked tune on the
# Egyptian-sounding scale (D, E flat, F sharp, G, A) over a frame drum and a low drone.
out=$1
i=0
t=0
for spec in D4:0.3 Eb4:0.3 F#4:0.6 G4:0.3 F#4:0.3 Eb4:0.6 D4:0.3 F#4:0.3 A4:0.6 G4:0.3 F#4:0.3 \
            Eb4:0.3 D4:0.9 A4:0.3 G4:0.3 F#4:0.6 G4:0.3 A4:0.3 D5:0.6 A4:0.3 G4:0.3 F#4:0.3 Eb4:0.3 D4:1.2; do
  n=${spec%%:*}
  d=${spec#*:}
  sox -n -r 44100 -c 1 "n$i.wav" synth "$(awk "BEGIN{print $d+0.5}")" pluck "$n" fade q 0.002 "$(awk "BEGIN{print $d+0.5}")" 0.4 pad "$t@0"
  t=$(awk "BEGIN{print $t+$d}")
  i=$((i+1))
done
sox -m n*.wav tune.wav
len=$(awk "BEGIN{print $t+0.6}")
# Frame drum: a soft low thump on every beat, a lighter tap between.
j=0
b=0
while [ "$(awk "BEGIN{print ($b < $t)}")" = 1 ]; do
  sox -n -r 44100 -c 1 "d$j.wav" synth 0.25 sine 90:55 fade q 0.002 0.25 0.22 gain -6 pad "$b@0"
  sox -n -r 44100 -c 1 "k$j.wav" synth 0.06 pinknoise lowpass 2500 fade q 0.001 0.06 0.05 gain -18 pad "$(awk "BEGIN{print $b+0.3}")@0"
  b=$(awk "BEGIN{print $b+0.6}")
  j=$((j+1))
done
sox -m d*.wav k*.wav drum.wav
sox -n -r 44100 -c 1 drone.wav synth "$len" sine 73.4 sine 110 remix 1v0.6,2v0.4 fade q 0.6 "$len" 1.2 gain -18
sox -m tune.wav drum.wav drone.wav "$out" lowpass 5000 gain -n -4 pad 0 0.3 reverb 30 50 60
