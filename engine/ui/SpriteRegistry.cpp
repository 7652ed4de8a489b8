#include "engine/ui/SpriteRegistry.h"

namespace Engine
{
SpriteRegistry& SpriteRegistry::Current()
{
    return World::Current().System<SpriteRegistry>();
}

void SpriteRegistry::Add(Sprite sprite)
{
    auto name = sprite.name;
    _sprites.insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite* SpriteRegistry::Find(std::string_view name) const
{
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

bool SpriteRegistry::FirstMiss(std::string_view name) const
{
    return _missing.emplace(name).second;
}
}
