// One avatar token of the island event: a coloured frame, the entrant's face and a rim. The looks
// are lists on the event screen; an avatar id picks an entry of each, wrapping round, and entry 0
// is the player's own look.
#pragma once

#include "engine/ui/Color.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine
{
class Image;
}

namespace Korvane
{
struct IslandQuestLooks
{
    std::vector<std::string> Avatars;
    std::vector<Engine::Color> Frames;
    std::vector<Engine::Color> Outlines;
};

class IslandQuestPlayer : public Component
{
public:
    // Set by the template.
    Ref<Engine::Image> Frame, Avatar, Outline;

    void SetLook(int id, const IslandQuestLooks& looks);
    int Look() const { return _look; }

private:
    int _look = -1;
};
}
