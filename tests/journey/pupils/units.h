#pragma once

// The units room's pupil, beyond success and failure: the lottery's third way out.
#include "room_pupils.h"

namespace testsupport::pupils::units {

// Answers only row `ticketRow` right, so the lottery holds that one ticket, then says the chance
// and draws.
void playToADraw(JourneyPlayer& player, int ticketRow);

} // namespace testsupport::pupils::units
