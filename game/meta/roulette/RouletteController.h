// The prize wheel of the home screen: eight slots, free spins by the local calendar day (three
// while its tutorial runs, one afterwards) and otherwise a spin for a rewarded video. A spin draws
// a weighted slot and runs a highlight round the ring that slows over its last steps and stops on
// it; confetti, then the result popup grants the prize. The tutorial ends pointing at the chest
// tab. The wheel panel is the component's first child.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"

#include <array>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class RouletteController : public SingletonComponent<RouletteController>
{
public:
    static constexpr const char* LastFreeSpinDateKey = "LastFreeSpinDate";
    static constexpr const char* FreeSpinCountKey = "FreeSpinCount";
    static constexpr int MaxFreeSpinsPerDay = 1;
    // Free spins a day while the tutorial runs (its steps below 6).
    static constexpr int TutorialFreeSpins = 3;
    static constexpr int TutorialDone = 6;
    static constexpr std::array<int, 8> Weights{10, 20, 5, 10, 10, 20, 10, 15};
    // The slot the tutorial's first spin lands on: a normal ticket, for the chest that follows.
    static constexpr int TutorialSlot = 6;

    // Settings, which the template may override.
    float fastSpeed = 0.05f;
    float slowSpeedStart = 0.1f;
    float slowSpeedEnd = 0.3f;
    int fastSpinRounds = 3;
    int slowSteps = 10;

    // Set by the template.
    std::vector<Ref<SceneObject>> slotFrames;
    Ref<Engine::Button> freeSpinButton, videoSpinButton, CloseButton, OpenButton;
    Ref<SceneObject> Locked, Unlock, LockedImg, UnlockImg;
    Ref<SceneObject> Notification;
    Ref<Engine::Label> FreeLbl;
    Ref<SceneObject> ConfettiFx;
    Ref<SceneObject> ResultPopup;
    Ref<SceneObject> Tutorial, Tutorial1, Tutorial2, TutorialGacha;

    int CurrentIndex() const { return currentIndex; }
    bool IsSpinning() const { return isSpinning; }

    void Show();
    void Hide();
    bool CanSpinFreeToday();
    void UpdateButtonStates();
    void UpdateFreeSpinText();
    static std::string GetText();
    void OnFreeSpin();
    void OnVideoSpin();
    void Spin();
    static int GetRandomResultIndex();
    // The slot drawn by `r` in [0, 100): the first whose running sum of weights exceeds it.
    static int SlotOf(int r);
    void HighlightSlot(int index);
    // The highlight's steps round a ring of `n` slots from `from` to stop on `result`, and the
    // wait after step `i` of them.
    int StepsTo(int from, int result, int n) const;
    float StepWait(int i, int total) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Routine SpinRoutine(RouletteController* self, int resultIndex);
    // Starts a new free-spin day when the stored one is not today.
    static void RollDay();
    static int FreeSpinsToday();

    int currentIndex = 0;
    bool isSpinning = false;
};

class RouletteResultPopup : public Component
{
public:
    // Set by the template: seven icons and names, by prize (coins, gems, guided, homing, triple,
    // normal ticket, premium ticket).
    std::vector<Ref<SceneObject>> Icon, Name;
    Ref<Engine::Label> ValueLbl;
    std::vector<Ref<Engine::Button>> CloseBtn;
    Ref<SceneObject> Tutorial, Tutorial1, Tutorial2;

    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
};
}
