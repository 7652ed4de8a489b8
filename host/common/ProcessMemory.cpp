#include "host/common/ProcessMemory.h"

#include <malloc.h>

namespace Host
{
namespace
{
// Above the UI's and the particles' per-frame buffers, which are reused, and well below the buffers of
// synthesised sound, art and atlases.
constexpr int OwnMappingBytes = 256 * 1024;
}

void ReturnLargeBlocksWhenFreed()
{
    // Setting the limit also stops it from moving.
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
}
}
