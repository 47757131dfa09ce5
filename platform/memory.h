#pragma once

namespace platform {

// The C allocator keeps memory that was freed, and gives every thread that allocates (the movie
// and sound decoders' threads above all) an arena of its own that stays with the process after
// the thread has gone. Over hours of play that memory adds up without ever being used again.

// Few arenas for the whole process, and blocks from 128 KB up (pictures, decoded frames) each in a
// mapping of its own that goes back to the system when it is freed. The allocator would otherwise
// raise that threshold after every large block freed, up to 32 MB, and keep the later pictures in
// its heap, where the holes they leave stay with the process. Call before the first thread starts.
// A setting the installer made in the environment (MALLOC_ARENA_MAX, MALLOC_MMAP_THRESHOLD_) is
// left as it is.
void setUpAllocator();

// Keeps the caches of drawn images small (the style's pixmaps of buttons and frames): at the
// game's scale each size of a control is drawn once and kept, which fills a large cache with
// pictures that are rarely drawn again.
void limitImageCaches();

// Gives the free memory of every arena back to the system now.
void releaseFreedMemory();

// The same a little later, once the objects being closed now are gone; several calls close
// together release once. Needs a running event loop.
void releaseFreedMemorySoon();

} // namespace platform
