// A sound the game can play: floating-point samples in [-1, 1], mono or stereo (interleaved), at
// 48 kHz unless the maker says otherwise. A clip never changes once made, so the audio thread reads
// it while the game thread keeps or drops its own reference.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{
class AudioClip
{
public:
    static constexpr int DefaultFrequency = 48000;

    // Throws std::invalid_argument for a channel count other than 1 or 2, a frequency that is not
    // positive, or a sample count that does not divide into whole frames.
    AudioClip(std::string name, int channels, std::vector<float> samples, int frequency = DefaultFrequency);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Sample frames: one value per channel each.
    int FrameCount() const { return static_cast<int>(_samples.size()) / _channels; }
    // Seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(_frequency); }
    // Interleaved: left, right, left, right... for a stereo clip.
    std::span<const float> Data() const { return _samples; }

private:
    std::string _name;
    int _channels;
    int _frequency;
    std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
}
