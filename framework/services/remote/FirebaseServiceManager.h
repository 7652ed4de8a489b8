// The gate in front of the remote service: callbacks that need the service run once it has
// started. The first call starts it and later calls queue behind it. Inside the editor the start
// succeeds at once; on a device there is no service here, so the gate stays starting and its
// callbacks wait for good.
#pragma once

#include <functional>

namespace Marrowkit::FirebaseService
{
class FirebaseServiceManager
{
public:
    // These belong to the run, like everything static.
    static bool IsInitialized();
    static void SetIsInitialized(bool value);

    static void CheckAndTryInit(std::function<void()> callback);
};
}
