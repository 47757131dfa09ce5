# A right answer, a pressed choice or a sent answer: a bright wooden knock with a small bell (0.25 s).
sox -n -r 44100 -c 1 "$1" synth 0.25 pluck 784 sine 1568 remix 1v0.7,2v0.3 fade q 0.002 0.25 0.2 gain -n -8
