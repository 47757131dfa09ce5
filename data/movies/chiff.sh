# The ciphers movie (6 s): a soft plucked note for every letter that gets its number (eight,
# rising on the Egyptian scale), then four bells as the numbers turn into a word.
i=0
for n in D4 Eb4 F#4 G4 A4 D5 Eb5 F#5; do
  sox -n -r 22050 -c 1 "p$i.wav" synth 0.7 pluck "$n" fade q 0.002 0.7 0.5 gain -10 pad "$(awk "BEGIN{print 0.2+$i*0.38}")@0"
  i=$((i+1))
done
j=0
for n in A5 F#5 D5 A4; do
  sox -n -r 22050 -c 1 "b$j.wav" synth 0.6 sine "$n" fade q 0.002 0.6 0.5 gain -14 pad "$(awk "BEGIN{print 3.3+$j*0.55}")@0"
  j=$((j+1))
done
sox -n -r 22050 -c 1 hum.wav synth 6 sine 73.4 fade q 1 6 1.5 gain -24
sox -m p*.wav b*.wav hum.wav mix.wav
sox mix.wav -r 44100 "$1" gain -n -5 pad 0 0.2 reverb 35 50 60 trim 0 6
