# The telescope movie (6 s): a high, slow shimmer of small bells over a deep, calm drone.
sox -n -r 44100 -c 1 drone.wav synth 6 sine 73.4 sine 110 remix 1v0.6,2v0.4 fade q 1 6 1.5 gain -14
i=0
for n in A5 D6 F#6 A6 G6 D6 A5 F#6; do
  sox -n -r 44100 -c 1 "b$i.wav" synth 1.4 sine "$n" fade q 0.003 1.4 1.3 gain -10 pad "$(awk "BEGIN{print 0.5+$i*0.65}")@0"
  i=$((i+1))
done
sox -m drone.wav b*.wav "$1" gain -n -5 pad 0 0.3 reverb 60 50 90
