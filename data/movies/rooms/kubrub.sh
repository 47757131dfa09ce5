# The cube movie (8 s): a soft wooden click for each of the eight quarter turns, over a low warm
# hum, and a bright chime of small bells when the cube is solved.
sox -n -r 44100 -c 1 hum.wav synth 8 sine 110 sine 165 remix 1v0.6,2v0.3 fade q 0.8 8 1.5 gain -20
i=0
while [ $i -lt 8 ]; do
  sox -n -r 44100 -c 1 "c$i.wav" synth 0.08 sine 620 sine 1240 brownnoise remix 1v0.5,2v0.2,3v0.3 fade q 0.001 0.08 0.07 gain -8 pad "$(awk "BEGIN{print 0.25+$i*0.78}")@0"
  i=$((i+1))
done
j=0
for n in D6 F#6 A6 D7; do
  sox -n -r 44100 -c 1 "b$j.wav" synth 1.3 sine "$n" fade q 0.003 1.3 1.2 gain -12 pad "$(awk "BEGIN{print 6.3+$j*0.14}")@0"
  j=$((j+1))
done
sox -m hum.wav c*.wav b*.wav "$1" gain -n -5 reverb 40 50 70
