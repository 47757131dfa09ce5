# The lottery's button is pressed: a wooden wheel starts to turn, its clicks slowing down (2 s).
t=0
d=0.05
i=0
while [ "$i" -lt 22 ]; do
  sox -n -r 44100 -c 1 "k$i.wav" synth 0.03 sine 1400 brownnoise remix 1v0.5,2v0.5 fade q 0.001 0.03 0.025 pad "$t@0"
  t=$(awk "BEGIN{print $t+$d}")
  d=$(awk "BEGIN{print $d+0.006}")
  i=$((i+1))
done
sox -m k*.wav "$1" lowpass 3000 gain -n -7 pad 0 0.2 reverb 20 50 40
