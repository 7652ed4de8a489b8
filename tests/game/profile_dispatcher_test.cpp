// The per-frame dispatcher: one call per client per frame in reverse order of registration,
// clients that leave or remove others during a walk, and no dispatcher after quit.
#include "game/profile/UpdateManager.h"
#include "tests/support/GameTest.h"

using namespace Korvane;

namespace
{
class Client : public Component, public IUpdatable
{
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Runs inside the walk, after the name is logged, so a test can change the registrations while
    // the dispatcher is iterating.
    std::function<void()> during;
    void OnUpdate() override
    {
        log->push_back(name);
        if (during)
            during();
    }
};

using Dispatcher = Testing::WorldTest;

Client& MakeClient(std::vector<std::string>& log, std::string name)
{
    auto& client = SceneObject::Create(name)->AddComponent<Client>();
    client.log = &log;
    client.name = std::move(name);
    return client;
}
}

TEST_F(Dispatcher, MakesOneHostAndCallsClientsNewestFirstOncePerPhase)
{
    auto first = UpdateManager::Instance();
    EXPECT_EQ(first, UpdateManager::Instance());
    std::vector<std::string> log;
    auto& a = MakeClient(log, "a");
    auto& b = MakeClient(log, "b");
    first->Register(&a, UpdateType::Update);
    // A repeated registration for the same phase is ignored; otherwise "a" would appear twice in
    // the log.
    first->Register(&a, UpdateType::Update);
    first->Register(&b, UpdateType::Update);
    first->Register(&b, UpdateType::LateUpdate);
    // Unregistering null must be harmless.
    first->Unregister(nullptr);
    Frames(1);
    // The first two entries are the Update phase, newest first; the last is b's separate
    // LateUpdate registration.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(Dispatcher, ClientsRemovedDuringAWalkAreNeitherSkippedNorCalledTwice)
{
    auto dispatcher = UpdateManager::Instance();
    std::vector<std::string> log;
    auto& a = MakeClient(log, "a");
    auto& b = MakeClient(log, "b");
    auto& c = MakeClient(log, "c");
    auto& d = MakeClient(log, "d");
    for (auto client : {&a, &b, &c, &d})
        dispatcher->Register(client, UpdateType::Update);
    // c takes a and itself out; d's call must not come round again.
    c.during = [&] {
        // Removing a and c turns the list a, b, c, d into b, d. A walk that simply stepped from
        // index 2 down to 1 would land on d again, and b now sits at index 0.
        dispatcher->Unregister(&a);
        dispatcher->Unregister(&c);
    };
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "c", "b"}));
    log.clear();
    Destroy(d.Owner());
    // Two frames with b alone show that the destroyed d was dropped without an Unregister call.
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"})) << "a destroyed client is never called";
}

TEST_F(Dispatcher, IsGoneForGoodOnceTheApplicationQuits)
{
    ASSERT_NE(UpdateManager::Instance(), nullptr);
    // After quitting, Instance must return null and not build a new host, so callers have to check
    // it.
    world().Quit();
    EXPECT_EQ(UpdateManager::Instance(), nullptr);
}
