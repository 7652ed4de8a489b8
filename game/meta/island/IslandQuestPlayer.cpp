/*
 * Gives a token its face and two colours, each drawn from a separate list by the same id.
 */
#include "game/meta/island/IslandQuestPlayer.h"

#include "engine/ui/Image.h"

namespace Korvane
{
namespace
{
template <class T>
const T* Pick(const std::vector<T>& list, int id)
{
    if (list.empty())
        return nullptr;
    const int size = static_cast<int>(list.size());
    // The second remainder lifts negative ids into range: with ten entries, -1 stays -1, then
    // becomes 9.
    return &list[static_cast<std::size_t>(((id % size) + size) % size)];
}
}

void IslandQuestPlayer::SetLook(int id, const IslandQuestLooks& looks)
{
    _look = id;
    if (auto sprite = Pick(looks.Avatars, id); sprite && Avatar)
        Avatar->SetSprite(*sprite);
    if (auto colour = Pick(looks.Frames, id); colour && Frame)
        Frame->SetColor(*colour);
    if (auto colour = Pick(looks.Outlines, id); colour && Outline)
        Outline->SetColor(*colour);
}
}
