# Applause: a small crowd clapping, many short noise claps scattered over 2.5 s, swelling and
# dying away, with a warm room around them.
i=0
while [ $i -lt 60 ]; do
  t=$(awk "BEGIN{srand($i*7+3); print 0.05 + 2.2*rand()}")
  f=$(awk "BEGIN{srand($i*11+5); print 900 + 1400*rand()}")
  sox -n -r 44100 -c 1 "c$i.wav" synth 0.05 whitenoise bandpass "$f" 1.2q fade q 0.001 0.05 0.04 \
    gain -14 pad "$t@0"
  i=$((i+1))
done
sox -m c*.wav mix.wav
sox mix.wav "$1" gain -n -6 fade q 0.3 -0 0.8 reverb 40 50 60 pad 0 0.2
