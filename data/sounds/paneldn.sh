# The button panel slides shut: the same two wooden notes going down (C6 then G5).
note() { sox -n -r 44100 -c 1 "$1" synth "$3" sine "$2" sine "$(awk "BEGIN{print $2*4}")" remix 1v0.85,2v0.15 fade h 0.004 "$3" "$(awk "BEGIN{print $3-0.01}")"; }
note a.wav 1046.50 0.14
note b.wav 783.99 0.20
sox -m a.wav "|sox b.wav -p pad 0.07@0" "$1" gain -n -4 pad 0 0.15 reverb 18 50 40
