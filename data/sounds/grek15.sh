# Before the cube movie: a short plucked tune in a bright old mode, like a lute at a feast
# (about 2.8 s).
n=0
for f in 293.7 329.6 349.2 440.0 415.3 349.2 329.6 293.7 440.0 587.3; do
  sox -n -r 44100 -c 1 "t$n.wav" synth 0.3 pluck "$f" fade q 0.002 0.3 0.18 pad "$(awk "BEGIN{print $n*0.24}")@0"
  n=$((n + 1))
done
sox -m t*.wav "$1" gain -n -5 reverb 30 50 70 pad 0 0.2
