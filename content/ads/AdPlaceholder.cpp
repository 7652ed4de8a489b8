#include "content/ads/AdPlaceholder.h"

#include "content/kit/Kit.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "sdk/AdsMediation.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

class AdPlaceholder : public WorldSystem, public Sdk::IAdPresenter
{
public:
    // The mediation was given a pointer to this system, so it is cleared before the object goes
    // away.
    ~AdPlaceholder() override { Sdk::AdsMediation::SetPresenter(nullptr); }

    void Present(Sdk::AdKind kind, Sdk::AdOutcome outcome, std::function<void(bool)> closed) override
    {
        _kind = kind;
        _outcome = outcome;
        _closed = std::move(closed);
        _shownAt = Now();
        _showing = true;
        Build();
        _root->SetActive(true);
    }

    void OnLate() override
    {
        if (!_showing)
            return;
        double elapsed = Now() - _shownAt;
        bool rewarded = _kind == Sdk::AdKind::Rewarded;
        // Reward and Skip close by themselves after a short delay, with no countdown; other
        // outcomes fall through to the countdown and wait for the close button.
        switch (_outcome)
        {
        case Sdk::AdOutcome::Reward:
            if (elapsed >= (rewarded ? 0.9 : 0.5))
                Finish(true);
            return;
        case Sdk::AdOutcome::Skip:
            if (elapsed >= 0.3)
                Finish(false);
            return;
        default:
            break;
        }
        double length = rewarded ? 3.0 : 1.0;
        double left = std::max(0.0, length - elapsed);
        // Rounded up, so a rewarded ad 1.2 s in has 1.8 s left and shows 2, and the text empties
        // only when the time is really up.
        if (_countdown)
            _countdown->SetText(left > 0 ? Engine::Format("{0}", static_cast<int>(std::ceil(left))) : "");
        if (_status)
            _status->SetText(rewarded && left <= 0 ? "Reward earned!" : "");
        if (_close)
            _close->SetInteractable(rewarded || left <= 0);
    }

private:
    // Seconds as a double, from ticks of 100 ns.
    static double Now() { return static_cast<double>(Engine::DateTime::UtcNow().Ticks()) / 1e7; }

    void Finish(bool watched)
    {
        if (!_showing)
            return;
        _showing = false;
        if (_root)
            _root->SetActive(false);
        // The callback is moved out and the state reset before it is called, so it may present
        // another ad without that ad's callback being lost.
        auto closed = std::exchange(_closed, nullptr);
        if (closed)
            closed(watched);
    }

    void Build()
    {
        if (_root)
            return;
        auto& canvasRect = RectTransform::Create("AdPlaceholder");
        // Kept across scene loads, since the system holds on to these objects and reuses them.
        SceneManager::DontDestroyOnLoad(canvasRect.Owner());
        auto& canvas = canvasRect.Owner().AddComponent<Engine::Canvas>();
        canvas.SetSortingOrder(1000);
        canvasRect.Owner().AddComponent<Engine::GraphicRaycaster>();
        auto& dim = Fill(canvasRect.Owner(), "Backdrop").Owner().AddComponent<Image>();
        dim.SetColor({0.01f, 0.02f, 0.05f, 0.94f});
        dim.SetRaycastTarget(true);
        auto& card = Card(canvasRect.Owner(), "Card", Place::Centre({900, 1100}));
        Text(card, "Title", "Advertisement", Place::Top({700, 110}, 60), 72);
        Icon(card, "Picture", "play", Place::Centre({300, 300}, {0, 120}));
        Text(card, "Body", "This is a placeholder. No real ad is shown and nothing leaves your device.",
             Place::Centre({780, 220}, {-0.0f, -160}), 40);
        _countdown = Ref<Label>(&Text(card, "Countdown", "3", Place::At({1, 1}, {-90, -90}, {110, 110}), 64, false));
        _countdown->SetColor(Palette::Countdown);
        _status = Ref<Label>(&Text(card, "Status", "", Place::Bottom({700, 90}, 230), 44, false));
        auto& close = Button(card, "CloseButton", "Close", Place::Bottom({460, 140}, 60), ButtonStyle::Secondary);
        _close = Ref<Engine::Button>(&close);
        close.onClick.Subscribe([this] {
            bool rewarded = _kind == Sdk::AdKind::Rewarded;
            // A rewarded ad closed at 2.9 s reports false and at 3.0 s true; an interstitial
            // closed by hand reports false at any time.
            Finish(rewarded && Now() - _shownAt >= 3.0);
        });
        _root = Ref<SceneObject>(&canvasRect.Owner());
        _root->SetActive(false);
    }

    Sdk::AdKind _kind = Sdk::AdKind::Rewarded;
    Sdk::AdOutcome _outcome = Sdk::AdOutcome::Manual;
    std::function<void(bool)> _closed;
    double _shownAt = 0;
    bool _showing = false;
    Ref<SceneObject> _root;
    Ref<Label> _countdown, _status;
    Ref<Engine::Button> _close;
};
}

void InstallAdPlaceholder()
{
    Sdk::AdsMediation::SetPresenter(&World::Current().System<AdPlaceholder>());
}
}
