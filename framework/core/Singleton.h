// A plain object that exists once in the program: made with its parameterless constructor when
// the program starts, and reached through `I()`. It is no scene object and knows no run.
#pragma once

namespace Marrowkit
{
template <class T>
class Singleton
{
public:
    static T& I() { return _i; }

private:
    static inline T _i{};
};
}
