# The mummy final: a long, deep gong with a slowly closing lid of stone scraping shut.
sox -n -r 44100 -c 1 gong.wav synth 3.0 sine 65.4 sine 98.1 sine 131 remix 1v0.5,2v0.25,3v0.25 fade q 0.02 3.0 2.6
sox -n -r 44100 -c 1 scrape.wav synth 1.4 brownnoise lowpass 500 tremolo 12 60 fade h 0.3 1.4 0.6 pad 0.6@0 gain -10
sox -m gong.wav scrape.wav "$1" gain -n -5 reverb 60 50 90
