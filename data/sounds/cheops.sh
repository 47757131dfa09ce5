# Music of the slide show about the pyramid builders (about 34 s): a calm processional theme
# for harp and a soft flute-like sine, played twice over a drone and a slow frame drum.
out=$1
i=0
t=0
theme="D4:0.8 F#4:0.4 G4:0.4 A4:0.8 G4:0.4 F#4:0.4 Eb4:0.8 D4:0.8 A4:0.8 D5:0.4 A4:0.4 G4:0.8 F#4:0.4 G4:0.4 A4:1.6 \
D5:0.8 A4:0.4 G4:0.4 F#4:0.8 G4:0.4 A4:0.4 G4:0.8 F#4:0.4 Eb4:0.4 D4:1.6"
for round in 1 2; do
  for spec in $theme; do
    n=${spec%%:*}
    d=${spec#*:}
    sox -n -r 44100 -c 1 "h$i.wav" synth 1.6 pluck "$n" fade q 0.002 1.6 1.3 gain -2 pad "$t@0"
    if [ "$round" = 2 ]; then
      sox -n -r 22050 -c 1 "f$i.wav" synth "$d" sine "$n" fade h 0.08 "$d" 0.1 gain -14 pad "$t@0"
    fi
    t=$(awk "BEGIN{print $t+$d}")
    i=$((i+1))
  done
done
sox -m h*.wav harp.wav
sox -m f*.wav flute.wav rate 44100
len=$(awk "BEGIN{print $t+1}")
j=0
b=0
while [ "$(awk "BEGIN{print ($b < $t)}")" = 1 ]; do
  sox -n -r 44100 -c 1 "d$j.wav" synth 0.3 sine 85:55 fade q 0.002 0.3 0.26 gain -9 pad "$b@0"
  b=$(awk "BEGIN{print $b+1.6}")
  j=$((j+1))
done
sox -m d*.wav drum.wav
sox -n -r 44100 -c 1 drone.wav synth "$len" sine 73.4 sine 110 remix 1v0.6,2v0.4 fade q 1 "$len" 2 gain -20
sox -m harp.wav flute.wav drum.wav drone.wav "$out" lowpass 5000 gain -n -4 pad 0 0.4 reverb 40 50 70
