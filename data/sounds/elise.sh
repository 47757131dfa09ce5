# The musicians' corridor: our own gentle serenade for harp and lute (about 10 s), rocking in
# three-time on the Egyptian-sounding scale; the lute answers each harp phrase.
out=$1
i=0
t=0
for spec in A4:0.35 G4:0.35 F#4:0.35 G4:0.35 A4:0.7 D5:0.35 A4:0.35 G4:0.7 \
            F#4:0.35 Eb4:0.35 D4:0.35 Eb4:0.35 F#4:0.7 A4:0.35 F#4:0.35 D4:1.05 \
            A4:0.35 D5:0.35 A4:0.35 G4:0.35 F#4:0.7 G4:0.35 Eb4:0.35 D4:1.4; do
  n=${spec%%:*}
  d=${spec#*:}
  sox -n -r 44100 -c 1 "h$i.wav" synth 1.4 pluck "$n" fade q 0.002 1.4 1.1 pad "$t@0"
  t=$(awk "BEGIN{print $t+$d}")
  i=$((i+1))
done
sox -m h*.wav harp.wav
# The lute: low plucked notes on the first beat of every bar, darker than the harp.
j=0
for n in D3 A2 D3 G2 D3 A2 D3 D3 A2 D3; do
  sox -n -r 44100 -c 1 "l$j.wav" synth 1.0 pluck "$n" lowpass 1200 fade q 0.002 1.0 0.8 gain -3 pad "$(awk "BEGIN{print $j*1.05}")@0"
  j=$((j+1))
done
sox -m l*.wav lute.wav
sox -m harp.wav lute.wav "$out" lowpass 5000 gain -n -4 pad 0 0.4 reverb 40 50 70
