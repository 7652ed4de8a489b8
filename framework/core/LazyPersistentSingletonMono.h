// A helper made on first use, like LazySingletonMono, whose scene object is kept across scene
// loads: it lives from its first use to the end of the application.
#pragma once

#include "framework/core/LazySingletonMono.h"

#include "engine/core/Scene.h"

namespace Marrowkit
{
template <class T>
class LazyPersistentSingletonMono : public LazySingletonMono<T>
{
protected:
    void OnCreate() override
    {
        LazySingletonMono<T>::OnCreate();
        if (LazySingletonMono<T>::I().Get() == static_cast<T*>(this))
            Engine::SceneManager::DontDestroyOnLoad(this->Owner());
    }
};
}
