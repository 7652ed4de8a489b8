// A bus of the mixer: "Master", "Music", "SFX", or any other made by name. Voices play into a group,
// a group feeds its parent, and everything ends in "Master". A group's level is set through the
// mixer's exposed parameters, never on the group itself, so that settings screens and code agree.
#pragma once

#include <string>

namespace Engine
{
class AudioMixer;

class AudioMixerGroup
{
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : _name(std::move(name)), _parent(parent) {}

    const std::string& Name() const { return _name; }
    // Null for "Master".
    AudioMixerGroup* Parent() const { return _parent; }

private:
    friend class AudioMixer;

    std::string _name;
    AudioMixerGroup* _parent;
    // Kept by the mixer under its lock: the group's own level, and its level times its parents'.
    float _ownGain = 1.0f;
    float _gain = 1.0f;
};
}
