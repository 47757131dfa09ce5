# Spoken sounds: each language gets sound/<lang>/<name>.opus, spoken in its own voice from its
# own text entry (file in data/text/<lang>/, key). The clock plays "remind" at the reminder
# times and the hourglass plays "timeout" when it has run out.
zorvath_add_speech(remind files.txt RTremind)
zorvath_add_speech(timeout files.txt RTtimeout)

# The espeak-ng voice of each language code, as the table of language rules names it
# (common/language_rules.cpp; a test compares the two).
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

# The journey's voices: the fork of the results screen and the congratulation of the victory
# final. The language choice's two samples are the last two pages of the intro story (below).
zorvath_add_speech(veljveg files.txt RTveljveg)
zorvath_add_speech(gottord files.txt RTgottord)
# The corridors: each riddle is spoken from its "<key>Say" entry of korr.txt (the sound is named
# by the corridor key); the chests speak their hint lines and the stars their reveal lines.
foreach(corridor RTland RTmum RTpyrams RTstone RTyear RTcp RTriver RTrom RTsquare RTstatue RTelise
                 RTtower RTchest RTpil45 RTzorv)
  zorvath_add_speech(${corridor} korr.txt ${corridor}Say)
endforeach()
zorvath_add_speech(RTstars1 korr.txt RTstars1Say)
zorvath_add_speech(RTstars2 korr.txt RTstars 3-4)
zorvath_add_speech(RTchest1 korr.txt RTchest 3)
zorvath_add_speech(RTchest2 korr.txt RTchest 4)
zorvath_add_speech(RTchest3 korr.txt RTchest 5)

# The intro story: the lines of each page of files.txt "RTintro", and the two instruction pages.
zorvath_add_speech(story1 files.txt RTintro 1-3)
zorvath_add_speech(story2 files.txt RTintro 5-7)
zorvath_add_speech(story3 files.txt RTintro 9-11)
zorvath_add_speech(story4 files.txt RTintro 13-15)
zorvath_add_speech(story5 files.txt RTintro 17-19)
zorvath_add_speech(story6a files.txt RTintro 21)
zorvath_add_speech(story6b files.txt RTintro 22-23)
zorvath_add_speech(story7 files.txt RTper1)
zorvath_add_speech(story8 files.txt RTper2)
