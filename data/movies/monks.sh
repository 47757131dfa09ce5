# The monks' movie (8 s): a soft temple gong, then a small wooden knock for each of the fifteen
# moves over a low hum.
sox -n -r 44100 -c 1 hum.wav synth 8 sine 110 sine 165 remix 1v0.5,2v0.3 tremolo 0.3 30 fade q 1 8 1.5 gain -22
sox -n -r 44100 -c 1 gong.wav synth 3 sine 196 sine 294 sine 415 remix 1v0.6,2v0.3,3v0.15 fade q 0.005 3 2.8 gain -8
i=0
while [ $i -lt 15 ]; do
  t=$(awk "BEGIN{print 0.64 + ($i + 0.95) * 0.448}")
  sox -n -r 44100 -c 1 "k$i.wav" synth 0.12 sine 620 sine 930 remix 1v0.7,2v0.2 fade q 0.002 0.12 0.1 gain -10 pad "$t@0"
  i=$((i+1))
done
sox -m hum.wav gong.wav k*.wav "$1" gain -n -5 reverb 40 50 60
