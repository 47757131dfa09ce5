# The Giza pyramids movie (6 s): a warm harp tune over a low gong and the desert wind.
sox -n -r 44100 -c 1 wind.wav synth 6 pinknoise lowpass 700 tremolo 0.4 60 fade q 1 6 1.5 gain -26
sox -n -r 44100 -c 1 gong.wav synth 4 sine 73.4 sine 110.4 remix 1v0.6,2v0.4 fade q 0.02 4 3.5 gain -8
i=0
for n in D4 F#4 A4 G4 A4 D5 A4 F#4 G4 D4; do
  sox -n -r 44100 -c 1 "h$i.wav" synth 1.4 pluck "$n" fade q 0.002 1.4 1.1 pad "$(awk "BEGIN{print 0.4+$i*0.5}")@0"
  i=$((i+1))
done
sox -m wind.wav gong.wav h*.wav "$1" gain -n -5 pad 0 0.3 reverb 40 50 70
