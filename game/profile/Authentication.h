// The consent gate of the first scene: on the first launch a terms popup waits for acceptance,
// which is remembered; every later launch goes straight on to the scene "Main".
#pragma once

#include "game/Prelude.h"

#include <string>

// Global, like the scene it lives in.
class Authentication : public Engine::Component
{
public:
    // Set by the scene.
    Engine::Ref<Engine::SceneObject> termOfUsePopUp;
    // The privacy and terms page, a setting.
    std::string privacyAddress;

    std::string KeyName;

    void OnClickAccept();
    void PrivacyPolicyOpen();
    void TermOfUseOpen();
    static void MoveScene();

protected:
    void OnCreate() override;
};

// The first scene carries it; it has nothing to do here.
class IOSAudioFix : public Engine::Component
{
};
