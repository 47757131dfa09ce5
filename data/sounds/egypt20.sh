# Before the market movie: a short, bright tune of plucked strings on the Egyptian-sounding
# scale, D E-flat F-sharp G A, over a soft drum (2 s).
i=0
for f in 587 622 740 784 880 784 740 587; do
  sox -n -r 44100 -c 1 "n$i.wav" synth 0.3 pluck "$f" fade q 0.002 0.3 0.25 pad "$(awk "BEGIN{print $i*0.22}")@0"
  i=$((i+1))
done
for j in 0 1 2 3; do
  sox -n -r 44100 -c 1 "d$j.wav" synth 0.2 sine 110 fade q 0.002 0.2 0.18 gain -n -6 pad "$(awk "BEGIN{print $j*0.44}")@0"
done
sox -m d0.wav d1.wav d2.wav d3.wav d.wav
sox -m n0.wav n1.wav n2.wav n3.wav n4.wav n5.wav n6.wav n7.wav d.wav "$1" gain -n -6 reverb 30 50 50
