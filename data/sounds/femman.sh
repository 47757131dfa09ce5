# A corridor was failed: five small falling wooden knocks, as if counting back down.
i=0
for f in 523 466 440 392 349; do
  sox -n -r 44100 -c 1 "k$i.wav" synth 0.18 pluck "$f" fade q 0.002 0.18 0.12 pad "$(awk "BEGIN{print $i*0.16}")@0"
  i=$((i+1))
done
sox -m k0.wav k1.wav k2.wav k3.wav k4.wav "$1" lowpass 3000 gain -n -6 reverb 20 50 40
