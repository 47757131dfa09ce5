# Right answer number 4 of a flash-number room: a small warm bell, one step higher on the scale
# for every task, with a quiet fifth above (0.9 s).
sox -n -r 44100 -c 1 a.wav synth 0.9 pluck 392.0 fade q 0.002 0.9 0.7
sox -n -r 44100 -c 1 b.wav synth 0.7 sine $(awk "BEGIN{print 392.0*1.5}") fade q 0.005 0.7 0.6 pad 0.08@0 gain -12
sox -m a.wav b.wav "$1" gain -n -5 reverb 25 50 50
