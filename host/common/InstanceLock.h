// One copy of the game a data folder: a second one finds the lock taken and says so.
#pragma once

#include <string>

namespace Host
{
class InstanceLock
{
public:
    explicit InstanceLock(const std::string& dataFolder);
    ~InstanceLock();
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};
}
