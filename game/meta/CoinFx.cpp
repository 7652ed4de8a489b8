/*
 * Pays cash to the user as coins that burst out and fly to a target. ShowFx splits the value into
 * equal steps and a rest, CRShowFx spawns the coins, Land credits one step per coin, and Pay
 * credits what is left. The routine, the coins' callbacks and _payments share one Payment, which
 * holds what is still owed. Settle cuts the show short and pays the outstanding amounts at once on
 * disable, destruction or quit.
 */
#include "game/meta/CoinFx.h"

#include "engine/base/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/AudioController.h"
#include "game/profile/UserData.h"

#include <algorithm>
#include <utility>

namespace Korvane
{
namespace
{
void PlayCoin(bool landed)
{
    if (auto audio = AudioController::Existing())
        landed ? audio->PlaySECoinPickUp() : audio->PlaySECoin();
}
}

// The quit subscription outlasts a disable and is dropped only in OnDestroy, so the handle is
// tested to avoid a second one at the next enable.
void CoinFx::OnEnable()
{
    canvas = Owner().GetComponentInParent<Engine::Canvas>();
    // The quit's save comes after this event: what is still in the air is credited before it.
    if (!_quitListener)
        _quitListener = World::Current().OnAboutToQuit.Subscribe(this, [this] { Settle(); });
}

void CoinFx::OnDisable()
{
    Settle();
}

void CoinFx::OnDestroy()
{
    Settle();
    World::Current().OnAboutToQuit.Unsubscribe(this);
    _quitListener = 0;
}

// Cash promised but not yet credited; it falls by one step as each coin lands.
int CoinFx::Outstanding() const
{
    int owed = 0;
    for (auto& payment : _payments)
        owed += payment->steps + payment->rest;
    return owed;
}

Vector2 CoinFx::WorldToLocalUIPosition(const Vector3& worldPos, const Engine::RectTransform& targetParent)
{
    Vector2 local{0};
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(targetParent, Vector2(worldPos), local))
        return local;
    // When the screen conversion fails, the point is taken through the parent's own transform and
    // its depth is dropped.
    return Vector2(targetParent.Owner().transform.InverseTransformPoint(worldPos));
}

void CoinFx::BurstAndFly(SceneObject& icon, Engine::RectTransform& rect, Vector2 start, Vector2 end, float scale,
                         float burstRadius, float burstTime, float delayBeforeFly, float flyTime,
                         std::function<void()> landed)
{
    rect.SetAnchoredPosition(start);
    icon.transform.SetLocalScale(Vector3(0));
    Vector2 direction = Engine::Rng().InsideUnitCircle();
    float length = glm::length(direction);
    // A draw almost at the centre has no usable direction; zero avoids the division, and that coin
    // does not spread.
    direction = length > 1e-5f ? direction / length : Vector2(0);
    // The coins land in a ring rather than a disc: a burst radius of 100 puts them 50 to 100 from
    // the start.
    Vector2 offset = direction * Engine::Rng().Range(0.5f * burstRadius, burstRadius);
    auto* r = &rect;
    auto anchored = [r] { return r->AnchoredPosition(); };
    auto place = [r](Vector2 v) { r->SetAnchoredPosition(v); };
    Tweens::Sequence(icon)
        .Append(Tweens::Scale(icon.transform, scale, 0.1f).SetEase(Engine::Ease::OutBack))
        .Join(Tweens::To<Vector2>(icon, anchored, place, start + offset, burstTime).SetEase(Engine::Ease::OutCubic))
        .AppendInterval(delayBeforeFly)
        .Append(Tweens::To<Vector2>(icon, anchored, place, end, flyTime).SetEase(Engine::Ease::InQuad))
        .AppendCallback(std::move(landed));
}

void CoinFx::SpawnCoins(Engine::Transform& pos, int value, Engine::Transform& target, float scale)
{
    StartRoutine(ShowFx(pos, value, target, scale));
}

// Not a coroutine itself: the payment is on the list before the routine is made, so Outstanding
// and Settle already count it. With 10 coins, 103 splits into steps of 10, 100 in all, and a rest
// of 3; a value of 7 gives steps of 0 and goes wholly into the rest.
Routine CoinFx::ShowFx(Engine::Transform& pos, int value, Engine::Transform& target, float scale)
{
    auto payment = std::make_shared<Payment>();
    const int step = coinCount > 0 ? value / coinCount : 0;
    payment->steps = step * std::max(coinCount, 0);
    payment->rest = value - payment->steps;
    _payments.push_back(payment);
    // The routine gets handles in place of the references, because either object may go while it
    // waits.
    return CRShowFx(this, Ref<SceneObject>(&pos.Owner()), value, Ref<SceneObject>(&target.Owner()), scale, payment);
}

void CoinFx::Land(const std::shared_ptr<Payment>& payment, SceneObject* coin, int step)
{
    // Taking the coin off the list lets the routine stop waiting for it. Its step comes off the
    // debt below, so Pay will not credit it again.
    std::erase_if(payment->coins, [coin](const Ref<SceneObject>& c) { return !c || c.Get() == coin; });
    Destroy(*coin);
    payment->steps -= step;
    if (auto user = UserData::I())
        user->AddCash(step, true);
    PlayCoin(true);
}

Routine CoinFx::CRShowFx(CoinFx* self, Ref<SceneObject> pos, int value, Ref<SceneObject> target, float scale,
                         std::shared_ptr<Payment> payment)
{
    PlayCoin(false);
    const int count = self->coinCount;
    // Must be the same division as in ShowFx, or the landed steps would not add up to the recorded
    // sum.
    const int step = count > 0 ? value / count : 0;
    // Points are read from the transforms while they live; a screen that goes mid-payment leaves
    // its last points.
    Vector3 from = pos ? pos->transform.Position() : Vector3(0);
    Vector3 to = target ? target->transform.Position() : Vector3(0);
    for (int index = 0; index < count; ++index)
    {
        // Spaces the coins out: the last of 10 starts 9 x 0.025 = 0.225 seconds after the first.
        if (index > 0)
            co_await WaitSeconds(0.025f);
        if (pos)
            from = pos->transform.Position();
        if (target)
            to = target->transform.Position();
        SceneObject* parent = self->canvas ? &self->canvas->Owner() : &self->Owner();
        auto coin = self->coinPrefab ? Instantiate(self->coinPrefab, parent) : Ref<SceneObject>();
        // A coin that cannot be made leaves its step in the payment. If one of 10 fails for a
        // value of 103, nine landings credit 90 and Pay adds 10 and 3.
        if (!coin)
            continue;
        coin->SetActive(true);
        auto rect = coin->GetComponent<Engine::RectTransform>();
        auto parentRect = parent->GetComponent<Engine::RectTransform>();
        if (!rect || !parentRect)
        {
            Destroy(*coin);
            continue;
        }
        Vector2 start = WorldToLocalUIPosition(from, *parentRect);
        // The end point is fixed as the coin sets off; a target that moves later only affects the
        // coins after it.
        Vector2 end = WorldToLocalUIPosition(to, *parentRect);
        payment->coins.push_back(coin);
        auto* coinObject = coin.Get();
        BurstAndFly(*coin, *rect, start, end, scale, self->burstRadius, self->burstTime, self->delayBeforeFly,
                    self->flyTime, [self, payment, coinObject, step] { self->Land(payment, coinObject, step); });
    }
    // The part the steps do not cover arrives with the last coin; a coin removed before it
    // landed is paid with it.
    auto allLanded = [payment] {
        return std::ranges::none_of(payment->coins, [](const Ref<SceneObject>& c) { return static_cast<bool>(c); });
    };
    // With no coins on the list the condition holds at once, and the whole value goes through Pay.
    co_await WaitUntil(allLanded);
    std::erase(self->_payments, payment);
    Pay(*payment);
}

void CoinFx::Pay(Payment& payment)
{
    auto user = UserData::I();
    // The amounts are taken out before anything is credited, so a second Pay on the same payment
    // adds nothing.
    int steps = std::exchange(payment.steps, 0);
    int rest = std::exchange(payment.rest, 0);
    if (!user)
        return;
    // Coins that never flew (no coin to draw) still count as earned.
    if (steps != 0)
        user->AddCash(steps, true);
    if (rest != 0)
        user->SetCash(user->Cash() + rest);
}

void CoinFx::Settle()
{
    // The list is moved out first, so a change to _payments set off by a credit cannot disturb the
    // loop. Each payment is left with no coins and nothing owed.
    auto payments = std::move(_payments);
    _payments.clear();
    for (auto& payment : payments)
    {
        for (auto& coin : payment->coins)
            if (coin)
                Destroy(*coin);
        payment->coins.clear();
        Pay(*payment);
    }
}
}
