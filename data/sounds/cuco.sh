# After the storeroom: a little wooden cuckoo calls twice (two falling notes, D6 to B5).
call() { sox -n -r 44100 -c 1 "$1" synth "$3" sine "$2" sine "$(awk "BEGIN{print $2*2}")" remix 1v0.85,2v0.15 fade h 0.01 "$3" 0.06 pad "$4@0"; }
call a.wav 1174.7 0.2 0
call b.wav 987.8 0.3 0.24
call c.wav 1174.7 0.2 0.8
call d.wav 987.8 0.3 1.04
sox -m a.wav b.wav c.wav d.wav "$1" gain -n -6 pad 0 0.2 reverb 25 50 50
