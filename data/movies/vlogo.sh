# Sound of the logo movie (4 s): a soft low gong as the pyramid rises, a rising harp run as the
# capstone flares, and a shimmer of small bells while the name shines.
sox -n -r 44100 -c 1 gong.wav synth 3.6 sine 65.4 sine 98.1 sine 130.8 sine 196.2 remix 1v0.45,2v0.2,3v0.25,4v0.1 fade q 0.05 3.6 3.0
i=0
for n in D4 Eb4 F#4 A4 D5 F#5; do
  sox -n -r 44100 -c 1 "h$i.wav" synth 1.4 pluck "$n" fade q 0.002 1.4 1.1 pad "$(awk "BEGIN{print 1.3+$i*0.11}")@0"
  i=$((i+1))
done
j=0
for f in 2349 2793 3136 2349; do
  sox -n -r 44100 -c 1 "b$j.wav" synth 0.7 sine "$f" fade q 0.005 0.7 0.65 gain -12 pad "$(awk "BEGIN{print 2.3+$j*0.22}")@0"
  j=$((j+1))
done
sox -m gong.wav h0.wav h1.wav h2.wav h3.wav h4.wav h5.wav b0.wav b1.wav b2.wav b3.wav "$1" lowpass 5000 gain -n -4 pad 0 0.4 reverb 40 50 70
