/*
 * Runs the event screen: it lays out the islands and player tokens, plays the hop to the next
 * island and settles what that hop earns. JumpToIsland does the animation, while AdvanceIsland,
 * DropEntrants and SettleWin save the results, each moving _hopStep on by one, from Owed through
 * Moved and Dropped to Settled. SettleHop can therefore finish an interrupted hop without
 * repeating a step. _action keeps the player from leaving, _hopping holds back the end of the
 * countdown, and _owed carries a prize until it is paid.
 */
#include "game/meta/island/IslandQuestMenu.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/meta/CoinFx.h"
#include "game/meta/WinMenu.h"
#include "game/meta/island/IslandController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Korvane
{
namespace
{
// Puts the number in place of the first {0} only: "{0} left" with 5 gives "5 left". A text without
// the mark comes back unchanged.
std::string Filled(std::string format, int number)
{
    if (auto at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, std::to_string(number));
    return format;
}

std::string Countdown(Engine::TimeSpan remaining)
{
    if (remaining.TotalSeconds() <= 0)
        return "00:00:00";
    return Engine::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

// Average anchored position of the tokens that exist. With none it returns zero rather than
// dividing by zero.
Vector2 Mean(const std::vector<Ref<Engine::RectTransform>>& tokens)
{
    Vector2 sum(0);
    int count = 0;
    for (auto& token : tokens)
        if (token)
        {
            sum += token->AnchoredPosition();
            ++count;
        }
    return count ? sum / static_cast<float>(count) : sum;
}
}

void IslandQuestMenu::OnEnable()
{
    _endTime = UserData::LoadIslandQuestTime();
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // A prize still owed when the game quits is paid while the profile can still save it.
    World::Current().OnAboutToQuit.Subscribe(this, [this] {
        SettleHop();
        PayOwed();
    });
}

void IslandQuestMenu::OnDisable()
{
    World::Current().OnAboutToQuit.Unsubscribe(this);
    // The order matters: settling may turn a cut-short hop into a win and so set _owed, which
    // PayOwed then pays. Running both again after the quit handler changes nothing, since the
    // steps are done and _owed is zero.
    SettleHop();
    PayOwed();
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
}

void IslandQuestMenu::OnStart()
{
    // A saved index outside the range is pulled to the nearest end, so the loops and lookups below
    // start from a valid island.
    _islandIdx = std::clamp(UserData::GetIslandQuestIndex(), 0, LastIsland);
    _islands.clear();
    if (auto controller = IslandController::Existing())
    {
        _islands = controller->Islands;
        for (std::size_t a = 0; a < _islands.size(); ++a)
        {
            auto& island = _islands[a];
            if (!island)
                continue;
            // The sinking started by JumpToIsland lasts up to ten seconds. If it were still
            // running, it would go on overwriting the position and scale restored here.
            Tweens::Kill(island->transform);
            island->SetActive(true);
            if (a < controller->Position.size())
                island->transform.SetPosition(controller->Position[a]);
            if (a < controller->Scale.size())
                island->transform.SetLocalScale(controller->Scale[a]);
        }
    }
    for (auto& button : TutorialButton)
        if (button)
            button->Owner().SetActive(true);
    // Rebuilds the look of a run in progress. At index 3, islands 0 and 1 are hidden, as they have
    // already sunk, while island 2 still stands behind the player; the tutorial buttons 0 to 2 are
    // hidden as well.
    for (int a = 0; a < _islandIdx; ++a)
    {
        if (a < _islandIdx - 1 && a < static_cast<int>(_islands.size()))
            Show(_islands[static_cast<std::size_t>(a)], false);
        if (a < static_cast<int>(TutorialButton.size()) && TutorialButton[static_cast<std::size_t>(a)])
            TutorialButton[static_cast<std::size_t>(a)]->Owner().SetActive(false);
    }

    // The survivor texts are their own formats, in the player's language by now.
    _remainingFormats.clear();
    // Kept because CheckForWin overwrites the labels with filled-in text. An empty slot gets an
    // entry too, so both lists share their indices.
    for (auto& label : LblRemaining)
        _remainingFormats.push_back(label ? label->Text() : "");
    Show(WinUI, false);

    if (BtnClosePlay)
        BtnClosePlay->onClick.Subscribe(this, [this] {
            if (!_action)
                MoveToScene();
        });
    if (CloseFail)
        CloseFail->onClick.Subscribe(this, [this] {
            if (!_action)
                MoveToScene();
        });
    if (BtnCloseWin)
        BtnCloseWin->onClick.Subscribe(this, [this] { OnCloseWin(); });
    if (BtnInfo)
        BtnInfo->onClick.Subscribe(this, [this] {
            if (!_action)
                Show(InfoUI, true);
        });
    for (auto& close : BtnCloseInfo)
        if (close)
            close->onClick.Subscribe(this, [this] { Show(InfoUI, false); });
    if (TutorialBG)
        TutorialBG->onClick.Subscribe(this, [this] { Show(Tutorial, false); });
    for (auto& button : TutorialButton)
        if (button)
        {
            // The button's object name carries its popup number, so "3" opens popup 3. A name that
            // doesn't start with a number leaves -1, for which ShowSubTutorial only folds the open
            // popups.
            int index = -1;
            const auto& name = button->Owner().Name();
            std::from_chars(name.data(), name.data() + name.size(), index);
            button->onClick.Subscribe(this, [this, index] { ShowSubTutorial(index); });
        }
    InitPlayer();

    const int count = static_cast<int>(UserData::GetIslandQuestIDs().size());
    if (LblCount)
        LblCount->SetText(Engine::Format("{0}/100", count));
    if (LblLevel)
        LblLevel->SetText(Engine::Format("{0}/7", _islandIdx));

    if (UserData::ShowIsland)
    {
        UserData::ShowIsland = false;
        const int status = UserData::GetIslandQuestStatus();
        const bool inTime = (_endTime - Engine::DateTime::UtcNow()).TotalSeconds() > 0;
        if (status == 1 && inTime)
        {
            // Back from a won stage: the hop is owed from now, so nothing may leave before it.
            _action = true;
            // Set now and not when the hop starts, so that a window closing during the half-second
            // wait can't fail the run.
            _hopping = true;
            _hopStep = HopStep::Owed;
            Tweens::Sequence(*this).AppendInterval(0.5f).AppendCallback([this] { StartHop(); });
            // The hop takes about four seconds including its lead-in, so on an ordinary island the
            // prompt appears after it has ended.
            Tweens::Sequence(*this).AppendInterval(5).AppendCallback([this] { Show(TapToContinue, true); });
        }
        else
        {
            // Back from a lost stage, or from one won after the window closed: the countdown's
            // end fails such a run on the first frame, with no hop and no prize.
            if (status == 3)
            {
                Show(PlayUI, false);
                Show(FailUI, true);
            }
            Tweens::Sequence(*this).AppendInterval(1).AppendCallback([this] { Show(TapToContinue, true); });
        }
    }

    if (UserData::GetTutorialIM() == 0)
    {
        UserData::SetTutorialIM(1);
        Show(Tutorial, true);
        struct Page
        {
            Ref<SceneObject> page;
            float in, out;
        };
        // The times are delays from now, and each page is gone before the next one grows: the
        // first shrinks from 2.5 to 2.75 seconds and the second starts at 3.
        for (const Page& page : {Page{Tut1, 0.25f, 2.5f}, Page{Tut2, 3, 5.25f}, Page{Tut3, 6, 8.25f}})
            if (page.page)
            {
                auto& transform = page.page->transform;
                transform.SetLocalScale(Vector3(0));
                Tweens::Scale(transform, 1.0f, 0.25f).SetDelay(page.in);
                Tweens::Scale(transform, 0.0f, 0.25f).SetDelay(page.out);
            }
    }
}

// Builds the tokens around the current island's marker and orders them for the hop. Afterwards the
// first entry is the token nearest the group's centre and the last ones are the outermost, which
// is the order JumpToIsland relies on.
void IslandQuestMenu::InitPlayer()
{
    _playerList.clear();
    if (!PlayerPrefab || !_playerBuild || Islands.empty())
        return;
    const auto ids = UserData::GetIslandQuestIDs();
    const int count = static_cast<int>(ids.size());
    const auto& marker = Islands[static_cast<std::size_t>(std::min(_islandIdx, static_cast<int>(Islands.size()) - 1))];
    const Vector2 origin = marker ? marker->AnchoredPosition() : Vector2(0);
    auto* parent = PlayerPrefab->Parent();
    // With fewer than ten entrants left, those there are.
    for (int i = 0; i < std::min(TokenCount, count); ++i)
    {
        // Takes the avatars from the end of the list, the same end that DropEntrants cuts off.
        const int id = ids[static_cast<std::size_t>(count - 1 - i)];
        auto token = Instantiate(_playerBuild, parent);
        if (!token)
            continue;
        auto rect = token->GetComponent<Engine::RectTransform>();
        if (!rect)
            continue;
        // Tokens stand in rows of three, 60 apart across and 40 down, each shifted by up to 15 so
        // the grid doesn't show. Token 4 is in column 1 of row 1, at x offset 0 and y offset 20
        // before the shift. The cosmetic generator keeps these draws apart from the one that
        // decides how many entrants drop out.
        const float rx = Engine::CosmeticRng().Range(-15.0f, 15.0f);
        const float ry = Engine::CosmeticRng().Range(-15.0f, 15.0f);
        rect->SetAnchoredPosition({origin.x + 60.0f * static_cast<float>(i % 3) - 60 + rx,
                                   origin.y - 40.0f * static_cast<float>(i / 3) + 60 + ry});
        if (auto look = token->GetComponent<IslandQuestPlayer>())
            look->SetLook(id, Looks);
        token->SetActive(true);
        _playerList.push_back(rect);
    }
    const Vector2 centre = Mean(_playerList);
    // Farthest from the centre first, so that the loop below makes the nearest token the last
    // sibling. The centre is computed beforehand and stays fixed during the sort.
    std::stable_sort(_playerList.begin(), _playerList.end(), [centre](const auto& a, const auto& b) {
        return glm::distance(a->AnchoredPosition(), centre) > glm::distance(b->AnchoredPosition(), centre);
    });
    for (auto& token : _playerList)
        token->Owner().SetAsLastSibling();
    // At this point the back of the list is the token nearest the centre. It gets look 0, and the
    // reversal then makes it entry 0, the one that leads each hop and never falls.
    if (!_playerList.empty())
        if (auto look = _playerList.back()->GetComponent<IslandQuestPlayer>())
            look->SetLook(0, Looks);
    std::reverse(_playerList.begin(), _playerList.end());
}

std::vector<Ref<Engine::RectTransform>> IslandQuestMenu::GetFailPoints(Engine::RectTransform& marker)
{
    std::vector<Ref<Engine::RectTransform>> points;
    for (int i = 0; i < marker.Owner().ChildCount(); ++i)
        if (auto rect = marker.Owner().Child(i).GetComponent<Engine::RectTransform>())
            points.push_back(rect);
    return points;
}

// Moves a token along an arc. At progress t it is that share of the way to the target, raised by
// sin(pi * t) * arc: from (0, 0) to (100, 0) with an arc of 80, t = 0.5 gives (50, 80), and the
// lift is back to zero at the end. The start is read at the call and not after the delay, so
// nothing else should move the token in between.
void IslandQuestMenu::Jump(Engine::RectTransform& token, Vector2 target, float arc, float delay,
                           std::function<void()> done)
{
    // Ends earlier movement and scaling of this token. A caller that also wants to scale it must
    // start that tween after Jump, or it is stopped here.
    Tweens::Kill(token);
    Tweens::Kill(token.Owner().transform);
    const Vector2 start = token.AnchoredPosition();
    Ref<Engine::RectTransform> rect(&token);
    auto progress = std::make_shared<float>(0.0f);
    auto jump = Tweens::To<float>(
                    token, [progress] { return *progress; },
                    [progress, rect, start, target, arc](float t) {
                        *progress = t;
                        if (rect)
                            rect->SetAnchoredPosition(start + (target - start) * t +
                                                      Vector2(0, std::sin(std::numbers::pi_v<float> * t) * arc));
                    },
                    1.0f, JumpDuration)
                    .SetEase(Engine::Ease::OutQuad)
                    .SetDelay(delay);
    if (done)
        jump.OnComplete(std::move(done));
}

void IslandQuestMenu::StartHop()
{
    _action = true;
    _hopping = true;
    // A hop already owed, or partly settled, keeps its step. Only a fresh start or a finished hop
    // opens a new one.
    if (_hopStep == HopStep::None || _hopStep == HopStep::Settled)
        _hopStep = HopStep::Owed;
    StartRoutine(JumpToIsland(this));
}

Routine IslandQuestMenu::JumpToIsland(IslandQuestMenu* self)
{
    self->_action = true;
    self->_hopping = true;
    // Measured before any token moves, because the later hops keep each token's offset from this
    // point.
    const Vector2 centre = Mean(self->_playerList);
    // The new index is saved before the animation, so everything below already works with the
    // island being jumped to.
    self->AdvanceIsland();

    Vector2 target(0);
    std::vector<Ref<Engine::RectTransform>> fallPoints;
    if (self->_islandIdx < static_cast<int>(self->Islands.size()))
        if (auto& marker = self->Islands[static_cast<std::size_t>(self->_islandIdx)])
        {
            target = marker->AnchoredPosition();
            fallPoints = self->GetFailPoints(*marker);
            auto* parent = self->PlayerPrefab ? self->PlayerPrefab->Parent() : nullptr;
            // Under the tokens' own parent, the points' anchored positions can be used directly as
            // jump targets for the tokens.
            for (auto& point : fallPoints)
                point->Owner().SetParent(parent, true);
        }

    auto& tokens = self->_playerList;
    const int count = static_cast<int>(tokens.size());
    if (count > 0 && tokens[0])
    {
        self->Jump(*tokens[0], target, JumpHeight, 0, nullptr);
        tokens[0]->Owner().SetAsLastSibling();
        Tweens::Scale(tokens[0]->Owner().transform, 1.0f, 0.25f);
    }
    co_await WaitSeconds(0.75f);

    // The last three tokens fall and entry 0 never does. With ten tokens, 1 to 6 follow the leader
    // and 7 to 9 fall; with two, only token 1 falls.
    const int firstFalling = std::max(1, count - 3);
    for (int k = 1; k < firstFalling; ++k)
    {
        auto& token = tokens[static_cast<std::size_t>(k)];
        if (!token || !token->Owner().ActiveSelf())
            continue;
        // Keeps the formation: a token 60 right of the old centre lands 60 right of the new
        // marker. Each one starts a little later than the one before it.
        self->Jump(*token, token->AnchoredPosition() - centre + target, JumpHeight, JumpStagger * static_cast<float>(k),
                   nullptr);
        Tweens::Scale(token->Owner().transform, 1.0f, 0.25f).SetDelay(JumpStagger * static_cast<float>(k));
    }
    co_await WaitSeconds(0.75f);

    for (int k = firstFalling; k < count; ++k)
    {
        auto& token = tokens[static_cast<std::size_t>(k)];
        if (!token)
            continue;
        const std::size_t point = static_cast<std::size_t>(k - firstFalling);
        // Without a fall point for this token, it drops to 80 below where it stands.
        const Vector2 at = point < fallPoints.size() && fallPoints[point] ? fallPoints[point]->AnchoredPosition()
                                                                          : token->AnchoredPosition() + Vector2(0, -80);
        const float delay = JumpStagger * static_cast<float>(k);
        Ref<Engine::RectTransform> fallen = token;
        self->Jump(*token, at, JumpHeight / 2, delay, [self, fallen] {
            if (fallen)
                self->PlayFailAnim(*fallen, 0);
        });
        token->Owner().SetAsLastSibling();
        Tweens::Scale(token->Owner().transform, 0.6f, 0.48f).SetDelay(delay);
    }
    co_await WaitSeconds(1);

    const int before = static_cast<int>(UserData::GetIslandQuestIDs().size());
    self->DropEntrants();
    const int after = static_cast<int>(UserData::GetIslandQuestIDs().size());
    if (auto* label = self->LblCount.Get())
    {
        auto shown = std::make_shared<float>(static_cast<float>(before));
        // Tested on _removeIdx, because SettleWin sets _islandIdx back to 0 on the last island.
        // The value is copied into the callback, so later changes don't affect it.
        const bool last = self->_removeIdx >= LastIsland;
        Tweens::To<float>(
            *self, [shown] { return *shown; },
            [shown, label](float value) {
                *shown = value;
                // Rounded rather than cut off, so 90.6 is shown as 91.
                label->SetText(Engine::Format("{0}/100", static_cast<int>(std::lround(value))));
            },
            static_cast<float>(after), 0.5f)
            .OnComplete([self, last] {
                // On the last island the win is still to be settled, so the screen stays held.
                if (!last)
                    self->_action = false;
            });
    }
    else if (self->_removeIdx < LastIsland)
        self->_action = false;
    if (self->LblLevel)
        self->LblLevel->SetText(Engine::Format("{0}/7", self->_islandIdx));
    co_await WaitSeconds(1);

    // Sinks the island two behind the new one: on reaching island 3, island 1 goes down. This has
    // to come before CheckForWin, which may reset _islandIdx to 0.
    if (self->_islandIdx > 1 && self->_islandIdx - 2 < static_cast<int>(self->_islands.size()))
        if (auto& island = self->_islands[static_cast<std::size_t>(self->_islandIdx - 2)])
        {
            auto& transform = island->transform;
            Tweens::ShakePosition(transform, 10, Vector3(0.15f, 0.05f, 0.15f), 20, 90, true);
            Tweens::Move(transform, transform.Position() + Vector3(0, -10, 0), 10);
            Tweens::Scale(transform, 0.0f, 5);
        }
    co_await CheckForWin(self);
    // From here OnUpdate may end the run again. After a win the status is already 2, so an expired
    // window no longer turns it into a failure.
    self->_hopping = false;
    if (self->_removeIdx < LastIsland)
        self->_action = false;
}

// Drops the token by 90 while it shrinks and fades, then deactivates it. The fade needs a
// CanvasGroup, so one is added when the token has none.
void IslandQuestMenu::PlayFailAnim(Engine::RectTransform& token, float delay)
{
    auto& object = token.Owner();
    auto group = object.GetComponent<Engine::CanvasGroup>();
    if (!group)
        group = Ref<Engine::CanvasGroup>(&object.AddComponent<Engine::CanvasGroup>());
    Ref<SceneObject> fallen(&object);
    Ref<Engine::RectTransform> rect(&token);
    const Vector2 from = token.AnchoredPosition();
    auto drop = std::make_shared<float>(0.0f);
    Tweens::To<float>(
        token, [drop] { return *drop; },
        [drop, rect, from](float t) {
            *drop = t;
            if (rect)
                rect->SetAnchoredPosition(from + Vector2(0, -90 * t));
        },
        1.0f, 0.75f)
        .SetEase(Engine::Ease::InQuad)
        .SetDelay(delay)
        .OnComplete([fallen] {
            if (fallen)
                fallen->SetActive(false);
        });
    Tweens::Scale(object.transform, 0.5f, 0.75f).SetDelay(delay);
    auto* canvas = group.Get();
    Tweens::Fade(
        *canvas, [canvas] { return canvas->Alpha(); }, [canvas](float alpha) { canvas->SetAlpha(alpha); }, 0.0f, 0.5f)
        .SetDelay(delay);
}

// Settles the hop and, on the last island, fills in and shows the win panel. On other islands it
// only closes the hop's last step and returns without waiting.
Routine IslandQuestMenu::CheckForWin(IslandQuestMenu* self)
{
    if (self->_islandIdx != LastIsland)
    {
        self->SettleWin();
        co_return;
    }
    Show(self->CoinFxObject, true);
    if (self->BtnCloseWin)
        self->BtnCloseWin->Transform().SetLocalScale(Vector3(0));
    // Has to run before the texts below are filled, since it computes _reward. It also saves the
    // win before the panel's delays, so leaving during them loses nothing.
    self->SettleWin();
    const int n = static_cast<int>(UserData::GetIslandQuestIDs().size());
    if (self->LblReward)
        self->LblReward->SetText(Engine::Format("{0}", self->_reward));
    // Shows the survivors other than the player, so 7 entrants left give 6, and never less than 0.
    for (std::size_t i = 0; i < self->LblRemaining.size(); ++i)
        if (auto& label = self->LblRemaining[i])
            label->SetText(Filled(i < self->_remainingFormats.size() ? self->_remainingFormats[i] : label->Text(),
                                  std::max(n - 1, 0)));
    if (!self->RemaingingPlayer.empty())
    {
        const int last = static_cast<int>(self->RemaingingPlayer.size()) - 1;
        // Group 0 is for five survivors or fewer, and each further survivor moves on by one: 8
        // survivors pick group 3. Larger numbers stay on the last group.
        const int shown = std::clamp(n - 5, 0, last);
        for (int g = 0; g <= last; ++g)
            Show(self->RemaingingPlayer[static_cast<std::size_t>(g)], g == shown);
        if (auto& group = self->RemaingingPlayer[static_cast<std::size_t>(shown)])
        {
            auto tokens = group->GetComponentsInChildren<IslandQuestPlayer>(true);
            for (std::size_t b = 0; b < tokens.size(); ++b)
                tokens[b]->SetLook(static_cast<int>(b), self->Looks);
        }
    }
    // _action is still set here, so a tap during this pause can't leave the screen before the win
    // panel appears.
    co_await WaitSeconds(1);
    Show(self->PlayUI, false);
    Show(self->InfoUI, false);
    Show(self->WinUI, true);
    co_await WaitSeconds(0.5f);
    if (self->BtnCloseWin)
        Tweens::Scale(self->BtnCloseWin->Transform(), 1.0f, 0.25f).SetDelay(0.25f);
}

void IslandQuestMenu::OnCloseWin()
{
    // The button and a tap anywhere both lead here; the flag lets only the first one pay and
    // schedule the exit.
    if (_paying)
        return;
    _paying = true;
    _action = true;
    if (_owed > 0)
    {
        auto coins = CoinFx::Existing();
        // The flying coins need both a start and an end object. If either or the effect itself is
        // missing, the cash is added directly.
        if (coins && LblReward && LblReward->Owner().Parent() && Coin)
            coins->SpawnCoins(LblReward->Owner().Parent()->transform, _owed, Coin->Owner().transform, 1);
        else if (auto user = UserData::I())
            user->AddCash(_owed, true);
        // Cleared on either path, so that PayOwed, called again from MoveToScene and OnDisable,
        // finds nothing left to pay.
        _owed = 0;
    }
    Tweens::Sequence(*this).AppendInterval(2).AppendCallback([this] { MoveToScene(); });
}

void IslandQuestMenu::AdvanceIsland()
{
    if (_hopStep != HopStep::Owed)
        return;
    _hopStep = HopStep::Moved;
    ++_islandIdx;
    // Keeps the index as reached, because _islandIdx may be set back to 0 just below or later by
    // SettleWin, while the hop still has to know whether it was the last island.
    _removeIdx = _islandIdx;
    if (_islandIdx > LastIsland)
        _islandIdx = 0;
    UserData::SetIslandQuestIndex(_islandIdx);
}

// Shortens the saved list once per hop. Before the last island a draw is subtracted: 91 entrants
// and a draw of 9 leave 82. On the last one the draw is the number that stays: 40 entrants and a
// draw of 7 leave 7. Both are limited by the current size, so the list never grows or goes below
// zero.
void IslandQuestMenu::DropEntrants()
{
    if (_hopStep != HopStep::Moved)
        return;
    _hopStep = HopStep::Dropped;
    auto ids = UserData::GetIslandQuestIDs();
    const int before = static_cast<int>(ids.size());
    int after = before;
    if (_removeIdx < LastIsland)
        after = before - std::min(Engine::Rng().Range(8, 15), before);
    else
        after = std::min(Engine::Rng().Range(5, 11), before);
    ids.resize(static_cast<std::size_t>(std::max(after, 0)));
    UserData::SetIslandQuestIDs(ids);
}

// Closes the hop and, on the last island, records the win and works out the player's share. It
// needs the entrant list already cut by DropEntrants, since the prize is split among those left.
void IslandQuestMenu::SettleWin()
{
    if (_hopStep != HopStep::Dropped)
        return;
    _hopStep = HopStep::Settled;
    if (_islandIdx != LastIsland)
        return;
    _islandIdx = 0;
    UserData::SetIslandQuestIndex(0);
    UserData::SetIslandQuestStatus(2);
    UserData::SetIslandQuestTime();
    const int n = static_cast<int>(UserData::GetIslandQuestIDs().size());
    // Whole-number division drops the remainder, so 1000 split among 7 would give 142. An empty
    // list gives 0.
    _reward = n > 0 ? Prize / n : 0;
    // _reward stays for the label, while _owed goes back to zero once paid.
    _owed = _reward;
}

void IslandQuestMenu::SettleHop()
{
    // A hop that was earned but cut short by the game going away still counts in full.
    if (_hopStep == HopStep::None)
        return;
    // Each call checks _hopStep and does nothing if its step is already done. A hop stopped after
    // AdvanceIsland thus only loses its entrants and is settled, without moving a second island
    // on.
    AdvanceIsland();
    DropEntrants();
    SettleWin();
}

void IslandQuestMenu::PayOwed()
{
    if (_owed <= 0)
        return;
    if (auto user = UserData::I())
        user->AddCash(_owed, true);
    _owed = 0;
}

void IslandQuestMenu::ShowSubTutorial(int index)
{
    // Folds every popup and stops its timers first, so that tapping one button soon after another
    // doesn't let an old delayed shrink close the new popup.
    for (auto& popup : SubTutorial)
        if (popup)
        {
            Tweens::Kill(popup->transform);
            popup->transform.SetLocalScale(Vector3(0));
        }
    if (index < 0 || index >= static_cast<int>(SubTutorial.size()) || !SubTutorial[static_cast<std::size_t>(index)])
        return;
    auto& transform = SubTutorial[static_cast<std::size_t>(index)]->transform;
    Tweens::Scale(transform, 1.0f, 0.25f);
    Tweens::Scale(transform, 0.0f, 0.25f).SetDelay(2.25f);
}

void IslandQuestMenu::OnUpdate()
{
    _timer += Engine::Time::DeltaTime();
    // Taps in the first second are ignored, so the touch that led here can't close the screen at
    // once.
    if (_timer > 1 && TapToContinue && TapToContinue->ActiveInHierarchy() && Engine::Input::GetMouseButtonDown(0))
    {
        // The win panel is closed even while _action is set, as it stays set after a win; every
        // other exit waits for it to clear.
        if (WinUI && WinUI->ActiveSelf() && !_paying)
            OnCloseWin();
        else if (!_action)
        {
            WinMenu::ApplyInterstitialRule();
            MoveToScene();
            // The menu has just been closed, so the countdown below must not run for it in this
            // frame.
            return;
        }
    }
    // A tester's shortcut to the next island; in a player's hands it would give the prize away.
    if (Engine::Application::IsDevelopmentBuild() && Engine::Input::GetKeyDown(Engine::KeyCode::Space) && !_action &&
        !_hopping)
        StartHop();
    if (!_counting)
        return;
    const auto remaining = _endTime - Engine::DateTime::UtcNow();
    if (LblTimer)
        LblTimer->SetText(Countdown(remaining));
    // A hop under way was earned inside the window: the run's end waits for it.
    if (remaining.TotalSeconds() <= 0 && !_hopping)
    {
        // Cleared first, so that the end of the window is handled once and not on every following
        // frame.
        _counting = false;
        OnCountdownFinished();
    }
}

void IslandQuestMenu::OnCountdownFinished()
{
    // Only a run under way can fail by time; a win already saved as 2 is left alone.
    if (UserData::GetIslandQuestStatus() != 1)
        return;
    UserData::SetIslandQuestStatus(3);
    UserData::SetIslandQuestTime();
    Show(PlayUI, false);
    Show(FailUI, true);
    _counting = false;
    UserData::SetIslandQuestStatus(0);
}

void IslandQuestMenu::MoveToScene()
{
    Show(CoinFxObject, false);
    // Paid before the menu is closed. After OnCloseWin this does nothing, as _owed is already
    // zero.
    PayOwed();
    if (auto views = UIManager::I())
    {
        views->Close(this, true);
        views->Open("HomeMenu");
    }
    if (auto flow = MainManager::I())
        flow->HideIsland();
}
}
