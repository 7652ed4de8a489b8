// The resource folder: templates (view templates, effects, torpedoes) and text assets by path,
// registered by the content at start-up, as an editor's resource folder would hold them.
// Loading is blocking or asynchronous; an asynchronous load completes at the end of a later frame.
#pragma once

#include "engine/core/World.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine::Resources
{
void Register(const std::string& path, Template build);
void RegisterText(const std::string& path, std::function<std::string()> text);
// Null when the folder holds nothing under that path.
const Template* Load(const std::string& path);
std::optional<std::string> LoadText(const std::string& path);

struct Request
{
    bool isDone = false;
    const Template* asset = nullptr;
};
std::shared_ptr<Request> LoadAsync(const std::string& path);

namespace Detail
{
void RegisterAsset(const std::string& path, std::type_index type, std::function<std::shared_ptr<const void>()> make);
std::shared_ptr<const void> LoadAsset(const std::string& path, std::type_index type);
}

// Assets that are neither templates nor texts, such as sound clips and data assets, each under its
// path and its type. Every load makes the asset anew through its maker.
template <class T>
void RegisterAsset(const std::string& path, std::function<std::shared_ptr<const T>()> make)
{
    Detail::RegisterAsset(path, typeid(T),
                          [make = std::move(make)]() -> std::shared_ptr<const void> { return make(); });
}
// Null when the folder holds nothing of that type under the path.
template <class T>
std::shared_ptr<const T> LoadAsset(const std::string& path)
{
    return std::static_pointer_cast<const T>(Detail::LoadAsset(path, typeid(T)));
}
}

namespace Engine::Assets
{
// Files shipped beside the program (tables, art, shaders); a missing one is a clear error.
std::string ReadText(const std::string& relativePath);
std::string FullPath(const std::string& relativePath);
}
