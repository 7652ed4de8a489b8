// Marks the loading view's root, so the view can be told apart from the others; it carries
// nothing and does nothing.
#pragma once

#include "game/Prelude.h"

namespace Korvane
{
class LoadingUI : public Component
{
};
}
