// The three ways a template carries its five languages: LocalizeTMP replaces a label's text and
// font, LocalizeObject shows the one of several prepared variants that fits the language, and
// FontChanging only swaps a label's font. Each acts once, when it is created.
#pragma once

#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine
{
class Label;
}

namespace Korvane
{
class LocalizeTMP : public Component
{
public:
    // Set by the template: Japanese, Portuguese, Simplified and Traditional Chinese. A backslash
    // followed by n stands for a line break.
    std::string JP, PS, CNS, CNT;

protected:
    void OnCreate() override;

private:
    Ref<Engine::Label> _label;
};

class LocalizeObject : public Component
{
public:
    // English (and every other language), Japanese, Portuguese, then the two Chinese, optional.
    std::vector<Ref<SceneObject>> Objects;

protected:
    void OnCreate() override;
};

class FontChanging : public Component
{
public:
    // How far a Japanese label moves up.
    float Padding = 8;

protected:
    void OnCreate() override;
};

// Backslash-n pairs to line breaks.
std::string WithLineBreaks(std::string text);
}
