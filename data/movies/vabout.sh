# Sound of the about movie (6 s): torches crackle softly under a calm harp tune on the same
# Egyptian-sounding scale as the logo.
sox -n -r 44100 -c 1 fire.wav synth 6 pinknoise lowpass 900 highpass 120 tremolo 11 60 gain -30
i=0
for n in D4 F#4 A4 G4 F#4 Eb4 D4 A3; do
  sox -n -r 44100 -c 1 "h$i.wav" synth 1.6 pluck "$n" fade q 0.002 1.6 1.3 pad "$(awk "BEGIN{print 0.4+$i*0.62}")@0"
  i=$((i+1))
done
sox -n -r 44100 -c 1 drone.wav synth 6 sine 73.4 sine 110.0 remix 1v0.6,2v0.4 fade q 0.8 6 1.2 gain -16
sox -m fire.wav drone.wav h0.wav h1.wav h2.wav h3.wav h4.wav h5.wav h6.wav h7.wav "$1" lowpass 4500 gain -n -5 pad 0 0.3 reverb 35 50 60
