#include "host/common/ProcessMemory.h"

#include <malloc.h>

namespace Host
{
namespace
{
// Above the per-frame buffers and a single piece of art, so that those are never mapped and unmapped
// again and again; at or below the buffers of synthesised sound and the atlases.
constexpr int OwnMappingBytes = 4 * 1024 * 1024;
}

void ReturnLargeBlocksWhenFreed()
{
    // Setting the limit also stops it from moving.
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
}
}
