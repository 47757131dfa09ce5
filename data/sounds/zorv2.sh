# The logo screen: a warm harp arpeggio on an Egyptian-sounding scale (D, E flat, F sharp, A, D)
# over a low, soft gong, ending in a glint of gold.
i=0
for n in D3 Eb3 F#3 A3 D4 F#4 A4 D5; do
  sox -n -r 44100 -c 1 "p$i.wav" synth 1.6 pluck "$n" fade q 0.002 1.6 1.2 pad "$(awk "BEGIN{print $i*0.14}")@0"
  i=$((i+1))
done
sox -n -r 44100 -c 1 gong.wav synth 2.6 sine 73.4 sine 110.4 sine 146.8 remix 1v0.5,2v0.2,3v0.3 fade q 0.02 2.6 2.2
sox -n -r 44100 -c 1 glint.wav synth 0.9 sine 2349 fade q 0.01 0.9 0.8 pad 1.1@0 gain -14
sox -m p0.wav p1.wav p2.wav p3.wav p4.wav p5.wav p6.wav p7.wav gong.wav glint.wav "$1" lowpass 3800 lowpass 4500 bass +3 gain -n -3 pad 0 0.4 reverb 35 50 70
