# A room is passed: a bright rising harp run on the game's scale, ending on a little bell.
i=0
for n in D4 F#4 A4 D5 F#5; do
  sox -n -r 44100 -c 1 "p$i.wav" synth 1.0 pluck "$n" fade q 0.002 1.0 0.8 pad "$(awk "BEGIN{print $i*0.09}")@0"
  i=$((i+1))
done
sox -n -r 44100 -c 1 bell.wav synth 1.2 sine A5 sine D6 remix 1v0.6,2v0.3 fade q 0.005 1.2 1.1 pad 0.45@0 gain -10
sox -m p0.wav p1.wav p2.wav p3.wav p4.wav bell.wav "$1" lowpass 5000 gain -n -4 reverb 30 50 60
