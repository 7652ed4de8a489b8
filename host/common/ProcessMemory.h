// How the process's heap hands memory back. Loading a stage makes and drops large buffers (sound being
// synthesised, art being drawn, meshes being built), often on worker threads with heaps of their own.
// Left to itself the allocator raises its limit for mapping a block on its own each time such a block
// is freed, so later large buffers land inside the heaps and stay resident after they are freed.
#pragma once

namespace Host
{
// Keeps large blocks in mappings of their own, which go back to the system as soon as they are freed.
// Call it once, before the game starts allocating.
void ReturnLargeBlocksWhenFreed();
}
