# Spoken sounds: each language gets sound/<lang>/<name>.wav, spoken in its own voice from its
# own text entry (file in data/text/<lang>/, key). The clock plays "remind" at the reminder
# times and the hourglass plays "timeout" when it has run out.
zorvath_add_speech(remind files.txt RTremind)
zorvath_add_speech(timeout files.txt RTtimeout)

# The espeak-ng voice of each language code.
set(ZORVATH_VOICE_dan da)
set(ZORVATH_VOICE_dut nl)
set(ZORVATH_VOICE_eng en-gb)
set(ZORVATH_VOICE_fin fi)
set(ZORVATH_VOICE_fre fr-fr)
set(ZORVATH_VOICE_ger de)
set(ZORVATH_VOICE_isl is)
set(ZORVATH_VOICE_ita it)
set(ZORVATH_VOICE_nor nb)
set(ZORVATH_VOICE_swe sv)
