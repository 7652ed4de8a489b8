/*
 * Decides on creation whether the first scene asks for consent or passes straight on. The answer
 * is kept as a preference whose key OnCreate builds, so OnClickAccept relies on OnCreate having
 * run.
 */
#include "game/profile/Authentication.h"

#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"

void Authentication::OnCreate()
{
    // Appended rather than concatenated, which g++ 12 at -O2 misreads as an overflow.
    KeyName = "AgeVerificationTalvek_";
    KeyName += Engine::Application::ProductName;
    // Only the presence of the key counts; the stored text is not compared.
    if (Engine::Preferences::HasKey(KeyName))
    {
        MoveScene();
        return;
    }
    if (termOfUsePopUp)
        termOfUsePopUp->SetActive(true);
}

void Authentication::OnClickAccept()
{
    Engine::Preferences::SetString(KeyName, "ACCEPT");
    MoveScene();
}

void Authentication::PrivacyPolicyOpen()
{
    if (!privacyAddress.empty())
        Engine::Platform::Device().OpenUrl(privacyAddress);
}

void Authentication::TermOfUseOpen()
{
    PrivacyPolicyOpen();
}

void Authentication::MoveScene()
{
    Engine::SceneManager::LoadScene("Main", Engine::LoadSceneMode::Single);
}
