#pragma once

namespace platform {

// The C allocator keeps memory that was freed, and gives every thread that allocates (the movie
// and sound decoders' threads above all) an arena of its own that stays with the process after
// the thread has gone. Over hours of play that memory adds up without ever being used again.

// Few arenas for the whole process; call before the first thread starts. An arena limit the
// installer set in the environment (MALLOC_ARENA_MAX) is left as it is.
void limitAllocatorArenas();

// Gives the free memory of every arena back to the system now.
void releaseFreedMemory();

// The same a little later, once the objects being closed now are gone; several calls close
// together release once. Needs a running event loop.
void releaseFreedMemorySoon();

} // namespace platform
