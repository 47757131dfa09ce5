# Before a movie of the journey: a harp run rising into a soft gong, as a curtain opens (2.5 s).
i=0
for n in D4 Eb4 F#4 G4 A4 D5; do
  sox -n -r 44100 -c 1 "p$i.wav" synth 1.2 pluck "$n" fade q 0.002 1.2 0.9 pad "$(awk "BEGIN{print $i*0.1}")@0"
  i=$((i+1))
done
sox -n -r 44100 -c 1 gong.wav synth 2.0 sine 146.8 sine 220 remix 1v0.6,2v0.4 fade q 0.01 2.0 1.7 gain -6 pad 0.6@0
sox -m p*.wav gong.wav "$1" gain -n -5 pad 0 0.3 reverb 40 50 70
