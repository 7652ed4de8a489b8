/*
 * Takes an exclusive flock without waiting; the open descriptor is the lock, so it must stay open
 * until the destructor closes it.
 */
#include "host/common/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Host
{
InstanceLock::InstanceLock(const std::string& dataFolder)
{
    auto path = dataFolder + "/.lock";
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd >= 0 && ::flock(_fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(_fd);
        _fd = -1;
    }
}

InstanceLock::~InstanceLock()
{
    if (_fd >= 0)
        ::close(_fd);
}
}
