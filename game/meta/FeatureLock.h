// A home-screen feature that opens at a given stage wears one of two looks: while locked, its
// padlock panel and greyed picture; once open, its live panel and picture. Its button takes a press
// only when open. The login bonus, the missions, the chests, the wheel and the island event all
// show their look this way.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Korvane
{
// `feature` carries the looks as `Locked`, `LockedImg`, `Unlock` and `UnlockImg`; a template may
// leave any of them, and the button, unset.
template <class Feature>
void ShowLockLook(const Feature& feature, const Engine::Ref<Engine::Button>& button, bool open)
{
    for (auto* look : {&feature.Locked, &feature.LockedImg})
        if (*look)
            (*look)->SetActive(!open);
    for (auto* look : {&feature.Unlock, &feature.UnlockImg})
        if (*look)
            (*look)->SetActive(open);
    if (button)
        button->SetInteractable(open);
}
}
