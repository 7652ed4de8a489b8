/*
 * Takes ownership of the name and samples first, then throws if they do not form a playable clip,
 * so the messages read _name rather than the moved-from parameter.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Engine
{
AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int frequency)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _samples(std::move(samples))
{
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(
            fmt::format("Audio clip \"{}\" has {} channels; 1 or 2 are playable", _name, channels));
    if (frequency <= 0)
        throw std::invalid_argument(fmt::format("Audio clip \"{}\" has a frequency of {} Hz", _name, frequency));
    // Must follow the channel check, since a count of 0 would divide by zero here. Five samples in
    // stereo leave a remainder of 1 and are refused.
    if (_samples.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument(fmt::format("Audio clip \"{}\" has {} samples, not whole frames of {} channels",
                                                _name, _samples.size(), channels));
}
}
