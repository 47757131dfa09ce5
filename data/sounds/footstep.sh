# Walking on in the same room: four soft footsteps on sandy stone.
i=0
for g in 0 -2 0 -3; do
  sox -n -r 44100 -c 1 "s$i.wav" synth 0.12 brownnoise lowpass 700 fade q 0.005 0.12 0.1 gain "$g" pad "$(awk "BEGIN{print $i*0.38}")@0"
  i=$((i+1))
done
sox -m s0.wav s1.wav s2.wav s3.wav "$1" bass +4 gain -n -6 reverb 15 50 30
