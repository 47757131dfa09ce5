# Silence: screens play it to cut off whatever sound is playing.
sox -n -r 44100 -c 1 "$1" trim 0 0.2
