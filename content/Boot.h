// What an editor would have made, registered for a run: the scenes, the view templates, the art,
// the fonts, the texts and the sounds; then the first scene is loaded.
#pragma once

#include "engine/render/DrawList.h"

namespace Korvane::Content
{
// Everything the game is made of, ready for this run, and the consent scene on its way.
void Boot();
// The frame as the hosts draw it.
void BuildFrame(Engine::DrawList& list, int width, int height);
}
