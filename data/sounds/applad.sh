# Applause for a right answer in the lottery: many soft hand claps, swelling and fading (1.6 s).
for i in 0 1 2 3 4 5 6 7 8 9 10 11; do
  sox -n -r 44100 -c 1 "c$i.wav" synth 0.05 whitenoise bandpass "$(awk "BEGIN{print 900+$i*110}")" 600 fade q 0.001 0.05 0.04 pad "$(awk "BEGIN{print ($i*0.113)%1.3}")@0"
done
sox -m c*.wav one.wav
sox one.wav two.wav pad 0.05@0
sox -m one.wav two.wav "$1" gain -n -6 fade q 0.1 0 0.5 reverb 40 50 60
