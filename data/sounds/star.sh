# The game end: a shower of small bells, like stars coming out over the desert.
i=0
for n in D6 A5 F#6 D6 A6 F#5 D7; do
  sox -n -r 44100 -c 1 "b$i.wav" synth 0.9 sine "$n" fade q 0.003 0.9 0.85 pad "$(awk "BEGIN{print $i*0.11}")@0" gain -4
  i=$((i+1))
done
sox -m b0.wav b1.wav b2.wav b3.wav b4.wav b5.wav b6.wav "$1" gain -n -8 reverb 60 50 90
