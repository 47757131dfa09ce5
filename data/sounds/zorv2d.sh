# The rope ladder unrolls: a wooden rattle of rungs tumbling down, pitch falling.
i=0
for f in 880 830 784 740 698 659 622 587 554 523; do
  sox -n -r 44100 -c 1 "r$i.wav" synth 0.09 pluck "$f" fade q 0.002 0.09 0.07 pad "$(awk "BEGIN{print $i*0.085}")@0"
  i=$((i+1))
done
sox -m r0.wav r1.wav r2.wav r3.wav r4.wav r5.wav r6.wav r7.wav r8.wav r9.wav "$1" lowpass 2500 gain -n -6 reverb 20 50 40
