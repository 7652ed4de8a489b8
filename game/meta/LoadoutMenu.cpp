/*
 * Takes the player from a loaded torpedo stage to its start through two choices. The loadout
 * screen writes the chosen number of normal torpedoes to UserData::TornadoNumber, and Finish then
 * notifies the player controller and asks MainManager for the ammunition screen. The boost screen
 * adds special torpedoes to the saved user data, refreshes the player's ammo and starts the game.
 * In both, a video reward arrives later through a callback, so what follows the video happens
 * there and not in the click handler.
 */
#include "game/meta/LoadoutMenu.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/combat/screens/GameplayMenu.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/profile/AdsController.h"
#include "game/profile/GAController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

#include <charconv>

namespace Korvane
{
namespace
{
PlayerController* Player()
{
    auto manager = GameManager::I();
    return manager ? manager->PlayerController() : nullptr;
}

int StageNumber()
{
    auto user = UserData::I();
    // Level indexes start at 0 and stage names at 1; without user data this gives stage 1.
    return (user ? user->LevelIndex() : 0) + 1;
}

void ReportOpportunity()
{
    if (auto ads = AdsController::I())
        ads->Report("rewarded_ad_opportunity", 0);
}

// A label whose template text holds {0}, filled with a number.
std::string FillFormat(std::string format, int value)
{
    const std::string number = std::to_string(value);
    // Each search resumes behind the number just inserted, so every {0} is replaced and inserted
    // text is not scanned again.
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + number.size()))
        format.replace(at, 3, number);
    return format;
}
}

int LoadoutMenu::StandardCount()
{
    auto* data = GameDataController::I();
    if (!data || !data->Data2)
        return 0;
    const auto& levels = data->Data2->Level;
    // RealIndex selects the balance row, and it is separate from the LevelIndex that names the
    // stage. An index outside the table gives 0, as missing data does.
    if (UserData::RealIndex < 0 || UserData::RealIndex >= static_cast<int>(levels.size()))
        return 0;
    return levels[UserData::RealIndex].TorpedorLimit;
}

void LoadoutMenu::OnCreate()
{
    for (auto& button : _videoButton)
        if (button)
            button->onClick.Subscribe(this, [this] { OnVideoButtonClicked(); });
    for (auto& button : _coinButton)
        if (button)
            button->onClick.Subscribe(this, [this] { OnCoinButtonClicked(); });
    for (auto& button : _normalButton)
        if (button)
            button->onClick.Subscribe(this, [this] { NormalButtonClicked(); });
    ReportOpportunity();
}

void LoadoutMenu::OnEnable()
{
    if (_titleLabel)
        _titleLabel->SetText(fmt::format("STAGE {}", StageNumber()));
    if (_superTorpedo)
        _superTorpedo->SetActive(UserData::GetWinStreak() > 9);
    _count = StandardCount();
    for (auto& label : _descLabel)
        if (label)
            label->SetText(FillFormat(label->Text(), _count));
    // The standard count is in place before any button is pressed. The video and coin choices
    // later overwrite it with _count + 3 or _count + 5 instead of adding to it, so repeated
    // choices do not pile up.
    UserData::TornadoNumber = _count;
    // The two labels show the totals, not the extras: a standard count of 10 reads 13 for the
    // video and 15 for the coins. Both entries are needed, or neither is filled.
    if (_labels.size() >= 2)
    {
        if (_labels[0])
            _labels[0]->SetText(std::to_string(_count + 3));
        if (_labels[1])
            _labels[1]->SetText(std::to_string(_count + 5));
    }
}

void LoadoutMenu::Finish()
{
    // Callers set TornadoNumber before calling Finish, so the player controller is notified once
    // the final number is in place.
    if (auto* player = Player())
        player->LoadoutChanged();
    if (auto flow = MainManager::I())
        flow->ShowAmmunitation();
}

void LoadoutMenu::NormalButtonClicked()
{
    UserData::TornadoNumber = StandardCount();
    Finish();
}

void LoadoutMenu::OnVideoButtonClicked()
{
    auto ads = AdsController::I();
    if (!ads)
        return;
    ads->ShowVideoAds(
        [this](bool rewarded) {
            // A video that earned no reward leaves the screen and the count as they are, and the
            // player can still choose another button.
            if (!rewarded)
                return;
            if (auto user = UserData::I())
            {
                // The new total is computed before it is stored, so the first reward is reported
                // as Times_1. Without user data the counting is skipped, but the torpedoes are
                // still given.
                const int times = user->Counter(&UserData::SaveData::GA_Normal) + 1;
                user->SetCounter(&UserData::SaveData::GA_Normal, times);
                auto* analytics = GAController::Instance();
                analytics->Report(fmt::format("RewardButton:Clicked:In-game_NormalTorpedoes:Times_{}", times));
                analytics->Report(fmt::format("RewardButton:Clicked:In-game_NormalTorpedoes:Stage_{}", StageNumber()));
            }
            UserData::TornadoNumber = _count + 3;
            Finish();
        },
        this);
}

void LoadoutMenu::OnCoinButtonClicked()
{
    auto user = UserData::I();
    // The balance is checked before anything is spent: 1999 coins do nothing, while exactly 2000
    // is enough.
    if (!user || user->Cash() < CoinPrice)
        return;
    user->SpendCash(CoinPrice, true);
    UserData::TornadoNumber = _count + 5;
    Finish();
}

void BoostMenu::OnCreate()
{
    for (auto& button : _videoButton)
        if (button)
        {
            // All boost buttons share one handler, so each subscription carries its own button's
            // object, whose name tells the kind.
            auto* go = &button->Owner();
            button->onClick.Subscribe(this, [this, go] { OnVideoButtonClicked(*go); });
        }
    if (_continueButton)
        _continueButton->onClick.Subscribe(this, [this] { OnContinueButtonClicked(); });
    ReportOpportunity();
}

void BoostMenu::OnOpen()
{
    BaseUIView::OnOpen();
    if (_stageLbl)
        _stageLbl->SetText(fmt::format("STAGE {}", StageNumber()));
}

// Adds three torpedoes of the named kind, then counts and reports the reward. It also returns
// false when there is no user data to add them to.
bool BoostMenu::Grant(const std::string& kindName)
{
    int kind = 0;
    auto [end, error] = std::from_chars(kindName.data(), kindName.data() + kindName.size(), kind);
    // The whole name must be a number: "1" passes, "1a" stops short of its end, and " 1" or "+1"
    // fails at once because from_chars skips neither spaces nor a plus sign. A number too large
    // for an int is refused too.
    if (kindName.empty() || error != std::errc() || end != kindName.data() + kindName.size())
    {
        Engine::Log::Error("Boost button \"{}\" names no torpedo kind", kindName);
        return false;
    }
    auto user = UserData::I();
    if (!user)
        return false;
    using Save = UserData::SaveData;
    // Guided is the starting choice, so the last branch has only ammo to add. Kind 0 is triple, 1
    // is homing, and any other integer counts as guided.
    int Save::*counter = &Save::GA_Guided;
    const char* name = "Guided";
    if (kind == 0)
    {
        user->SetTripleAmmo(user->TripleAmmo() + 3);
        counter = &Save::GA_Triple;
        name = "Triple";
    }
    else if (kind == 1)
    {
        user->SetHomingAmmo(user->HomingAmmo() + 3);
        counter = &Save::GA_Homing;
        name = "Homing";
    }
    else
        user->SetGuidedAmmo(user->GuidedAmmo() + 3);
    const int times = user->Counter(counter) + 1;
    user->SetCounter(counter, times);
    auto* analytics = GAController::Instance();
    analytics->Report(fmt::format("RewardButton:Clicked:in-game_{} torpedo:Times_{}", name, times));
    analytics->Report(fmt::format("RewardButton:Clicked:in-game_{} torpedo:Stage_{}", name, StageNumber()));
    return true;
}

void BoostMenu::OnVideoButtonClicked(SceneObject& go)
{
    // Hidden before the request, so the same button cannot be pressed again while its video is
    // pending. It comes back when there is no ads controller, when no reward was earned, or after
    // a successful grant.
    go.SetActive(false);
    auto ads = AdsController::I();
    if (!ads)
    {
        go.SetActive(true);
        return;
    }
    Ref<SceneObject> button(&go);
    // A request that throws is dropped; its button then stays hidden.
    try
    {
        RequestBoost(*ads, button);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("A boost video could not be requested: {}", error.what());
    }
}

void BoostMenu::RequestBoost(AdsController& ads, Ref<SceneObject> button)
{
    ads.ShowVideoAds(
        [this, button](bool rewarded) {
            if (!button)
                return;
            if (rewarded)
            {
                // A name that is no number grants nothing and leaves its button hidden.
                if (!Grant(button->Name()))
                    return;
                // The refresh follows the grant so that it finds the new ammo: a saved count of 2
                // is already 5 here. The game then starts without another press.
                if (auto* player = Player())
                    player->RefreshAmmo();
                button->SetActive(true);
                OnContinueButtonClicked();
                return;
            }
            button->SetActive(true);
        },
        this);
}

void BoostMenu::OnContinueButtonClicked()
{
    if (auto flow = MainManager::I())
        flow->StartGame();
}
}
