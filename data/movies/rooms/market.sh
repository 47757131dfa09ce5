# The market movie (6 s): the soft murmur of a busy street, a plucked tune on the
# Egyptian-sounding scale, and the small bell of a passing camel.
sox -n -r 44100 -c 1 crowd.wav synth 6 brownnoise lowpass 700 tremolo 3 40 fade q 0.8 6 1.2 gain -20
i=0
t=0.4
for spec in 587:0.3 622:0.3 740:0.6 784:0.3 880:0.6 784:0.3 740:0.3 622:0.3 587:0.9; do
  f=${spec%%:*}
  d=${spec#*:}
  sox -n -r 44100 -c 1 "n$i.wav" synth "$d" pluck "$f" fade q 0.002 "$d" 0.1 gain -10 pad "$t@0"
  t=$(awk "BEGIN{print $t+$d}")
  i=$((i+1))
done
for b in 2.6 3.4 4.2; do
  sox -n -r 44100 -c 1 "b$b.wav" synth 0.4 sine 1320 sine 1980 remix 1v0.7,2v0.3 fade q 0.002 0.4 0.35 gain -18 pad "$b@0"
done
sox -m crowd.wav n*.wav b*.wav "$1" gain -n -5 pad 0 0.2 reverb 30 50 50
