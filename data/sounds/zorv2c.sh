# Cipher room solved, before the movie: a harp runs up the Egyptian scale and a warm low gong
# answers (1.8 s).
i=0
for n in D4 Eb4 F#4 G4 A4 D5; do
  sox -n -r 44100 -c 1 "p$i.wav" synth 1.2 pluck "$n" fade q 0.002 1.2 0.9 pad "$(awk "BEGIN{print $i*0.1}")@0"
  i=$((i+1))
done
sox -n -r 44100 -c 1 gong.wav synth 1.6 sine 73.4 sine 146.8 remix 1v0.6,2v0.4 fade q 0.02 1.6 1.3 pad 0.55@0
sox -m p0.wav p1.wav p2.wav p3.wav p4.wav p5.wav gong.wav "$1" lowpass 4000 gain -n -4 pad 0 0.2 reverb 35 50 60
