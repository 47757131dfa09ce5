# The wall falls open: a deep thud, then stones tumbling and settling (2 s).
sox -n -r 44100 -c 1 t.wav synth 0.6 sine 48 brownnoise remix 1v0.6,2v0.5 lowpass 400 fade q 0.005 0.6 0.5
i=0
for d in 0.35 0.5 0.62 0.8 0.95 1.15 1.4; do
  sox -n -r 44100 -c 1 "s$i.wav" synth 0.12 brownnoise lowpass 1200 fade q 0.002 0.12 0.1 gain -n -8 pad "$d@0"
  i=$((i+1))
done
sox -m t.wav s0.wav s1.wav s2.wav s3.wav s4.wav s5.wav s6.wav "$1" reverb 50 50 80 gain -n -4
