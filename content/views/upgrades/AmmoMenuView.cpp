/*
 * Builds the upgrade screen for torpedoes and ships and fills the AmmoMenu component with
 * references to its parts. One item index runs through the code: 0 to 3 are torpedoes and 4 to 7
 * are ships, and the lists that hold ships alone use the index less 4. The ship table is read
 * first and must be complete, or building stops with an exception. When the menu reports a chosen
 * index through _onShown, Showcase swaps the model that turns in front of the camera. The two tabs
 * share the same places on the card, so active flags decide what is seen, and the screen starts
 * with the torpedo half.
 */
#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "content/views/meta/MetaViews.h"
#include "content/views/upgrades/UpgradeViews.h"
#include "content/world/ModelKit.h"
#include "content/world/PlayerShips.h"
#include "content/world/Torpedoes.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/upgrades/AmmoMenu.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// The finish of a torpedo on show. Seen from below and against the sun, it has only the sea's dim
// light on the side it turns to the camera, so its paint is brightened (the grey steel ones more than
// the yellow guided one) and a warm glow stands in for a fill light.
Engine::Material ShowcaseFinish(bool steel)
{
    // The colour factors go above 1 on purpose to lift the paint: steel gets 2.8, 2.688 and 2.52
    // for red, green and blue, so the tint is slightly warm. Fog is off so that it does not wash
    // out the model.
    Engine::Material finish = PaintMaterial();
    const float lift = steel ? 2.8f : 1.7f;
    finish.colour = {lift, lift * 0.96f, lift * 0.9f, 1};
    finish.emission = {0.26f, 0.22f, 0.16f};
    finish.fog = false;
    return finish;
}

// The torpedo or ship that the upgrade screen shows, turning slowly at sea in front of the
// menus' camera.
class Showcase : public Component
{
public:
    // Replaces the model on show with the one for the item index. Choosing the item already shown
    // returns early, so its model is not rebuilt.
    void Present(int idx)
    {
        if (_shown == idx && _model)
            return;
        // Clear resets _shown to -1, so the new index has to be stored after it.
        Clear();
        _shown = idx;
        if (idx >= 4)
        {
            // Ship models count from 0, so item 4 is model 0 and item 7 is model 3.
            _model = BuildPlayerShip(idx - 4);
            _model->transform.SetPosition({0, 34, 130});
        }
        else
        {
            // The camera sits below the torpedo, so it rocks on a stand tipped towards the camera,
            // its nose to the right, and shows its back and flank rather than its belly or its nose.
            static constexpr TorpedoLook looks[] = {TorpedoLook::Normal, TorpedoLook::Triple, TorpedoLook::Homing,
                                                    TorpedoLook::Guided};
            // The stand carries the tilt, place and scale, and the torpedo turns as its child. On
            // a single object Turn would overwrite the tilt, because it sets all three angles at
            // once.
            _model = SceneObject::Create("TorpedoStand");
            _model->transform.SetPosition({0, 20, 5});
            _model->transform.SetEulerAngles({-16, 0, 0});
            _model->transform.SetLocalScale({1.8f, 1.8f, 1.8f});
            // An index of 4 or more went to the branch above, so the clamp matters for negative
            // ones, which show the normal torpedo.
            _turning = BuildTorpedo(looks[std::clamp(idx, 0, 3)]);
            // With false the torpedo keeps its local pose, so it takes on the tilt and the 1.8
            // scale of the stand.
            _turning->SetParent(_model.Get(), false);
            // Out of the water it raises no bubbles.
            for (auto& bubbles : _turning->GetComponentsInChildren<Engine::ParticleSystem>())
                bubbles->Owner().SetActive(false);
            // In the sea's dim light its grey steel would read as a dark cut-out against the sky.
            for (auto& body : _turning->GetComponentsInChildren<Engine::MeshRenderer>())
                body->material = ShowcaseFinish(idx != 3);
        }
        // Sets the angle at once, so the new model does not spend its first frame in its default
        // pose.
        Turn();
    }

protected:
    void OnFrame() override
    {
        // Unscaled time keeps the model turning while the game's time scale is zero. At 30 degrees
        // a second a ship goes round once in 12 seconds.
        _yaw += 30 * Engine::Time::UnscaledDeltaTime();
        Turn();
    }
    // The model is not parented to this object, so it would stay in the scene after the screen
    // closes. Clearing also resets the index, so the next Present builds anew.
    void OnDisable() override { Clear(); }

private:
    void Turn()
    {
        // The torpedo is tested first because _model is set for it too, as its stand. It sways
        // between 40 and 100 degrees instead of going round: at the starting _yaw of 135 the sine
        // is about 0.71, which gives about 91 degrees.
        if (_turning)
            _turning->transform.SetLocalEulerAngles({0, 70 + 30 * std::sin(glm::radians(_yaw)), 0});
        else if (_model)
            _model->transform.SetEulerAngles({0, _yaw, 0});
    }
    void Clear()
    {
        // For a torpedo this is the stand, and the torpedo goes with it as its child.
        if (_model)
            Destroy(*_model);
        _model = {};
        _turning = {};
        _shown = -1;
    }
    // The object to destroy on a change: the ship itself, or the stand that holds the torpedo.
    Ref<SceneObject> _model;
    // The torpedo on its stand; empty while a ship is shown.
    Ref<SceneObject> _turning;
    // The item index on show, or -1 for none.
    int _shown = -1;
    // Kept from one model to the next, so the motion carries on when the choice changes.
    float _yaw = 135;
};

Ref<SceneObject> O(SceneObject& object)
{
    return Ref<SceneObject>(&object);
}

// A level bar: a dark groove and a fill. With `sub`, a paler bar behind it shows the next level.
Engine::Slider& Bar(SceneObject& parent, const std::string& name, const Place& place, Color fill)
{
    auto& groove = Plate(parent, name, place);
    auto& area = Fill(groove.Owner(), "FillArea", 6);
    auto& bar = Picture(area.Owner(), "Fill", "rounded", Place::Centre({10, 10}), fill, true);
    // The fill was made at a token size of 10 by 10; stretching ties it to the groove's inner
    // area, whatever the size of the bar.
    bar.RectTransform().StretchOverParent();
    auto& slider = groove.Owner().AddComponent<Engine::Slider>();
    slider.SetFillRect(R(bar.RectTransform()));
    slider.SetMinValue(0);
    // With a range of 0 to 1 the menu sets a fraction, not a raw value. The slider is display
    // only, so it takes no input.
    slider.SetMaxValue(1);
    slider.SetInteractable(false);
    return slider;
}

// The parts of a row that the menu updates; `sub` is the paler bar for the next level.
struct StatRow
{
    Ref<Engine::Slider> bar, sub;
    Ref<Label> now, next;
};

// One line of the detail card, on one centre line: caption, the bar over its next-level shadow,
// "now > next".
StatRow Row(SceneObject& parent, const std::string& name, const std::string& caption, float y, Color colour)
{
    auto& row = Rect(parent, name, Place::Centre({900, 110}, {0, y})).Owner();
    Text(row, "Caption", caption, Place::At({0, 0.5f}, {115, 0}, {230, 56}), 38);
    StatRow out;
    Color pale = colour;
    pale.a = 0.4f;
    // The paler bar is built first so that it lies behind the other at the same place, and its
    // longer fill shows past the end of the brighter one.
    out.sub = R(Bar(row, name + "Sub", Place::At({0, 0.5f}, {410, 0}, {330, 36}), pale));
    out.bar = R(Bar(row, name + "Bar", Place::At({0, 0.5f}, {410, 0}, {330, 36}), colour));
    // The front bar's own groove is made transparent, or it would cover the paler bar behind it.
    out.bar->Owner().GetComponent<Image>()->SetColor({0, 0, 0, 0});
    out.now = R(Text(row, "Now", "0", Place::At({1, 0.5f}, {-250, 0}, {140, 60}), 40, false));
    Text(row, "To", ">", Place::At({1, 0.5f}, {-165, 0}, {40, 60}), 40, false).SetColor(Palette::Gold);
    auto& next = Text(row, "Next", "0", Place::At({1, 0.5f}, {-80, 0}, {140, 60}), 40, false);
    next.SetColor({0.45f, 1, 0.5f, 1});
    out.next = R(next);
    return out;
}

// The two lists are indexed differently: `unlock` by item index, with 0 to 3 left at their
// defaults, and `ships` by item index less 4.
struct ShipTable
{
    std::vector<ShipUpgradeInfo> unlock;
    std::vector<Ship> ships;
};

// Reads and checks the ship table. It throws on a fault in the data instead of returning a partial
// table, so callers may index the result without checking.
ShipTable LoadShips()
{
    // The last argument turns parse exceptions off. Broken text comes back as a discarded value
    // and gets the same error as a missing list.
    auto json = nlohmann::json::parse(Engine::Assets::ReadText("tables/ships.json"), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("ships"))
        throw std::runtime_error("the asset tables/ships.json has no ship list");
    ShipTable table;
    // Eight entries let an id from 4 to 7 be used directly as the index.
    table.unlock.resize(8);
    for (auto& entry : json["ships"])
    {
        const int id = entry.at("id").get<int>();
        if (id < 4 || id > 7)
            throw std::runtime_error("tables/ships.json: ship ids run from 4 to 7");
        // Both prices are optional and count as 0 when absent, whereas a missing id or row list
        // throws.
        table.unlock[id] = {entry.value("gem", 0), entry.value("ads", 0)};
        Ship ship;
        for (auto& row : entry.at("rows"))
            ship.Data.push_back({row.at(0).get<int>(), row.at(1).get<int>(), row.at(2).get<float>()});
        // Levels 0 to 40 make 41 rows, which matches the _maxLevel of 40 given to the ship items
        // below.
        if (ship.Data.size() < 41)
            throw std::runtime_error("tables/ships.json: every ship needs rows for levels 0 to 40");
        // The first entry must have id 4, the next 5, and so on. This also catches repeats and
        // gaps: a second 4 would need 0 ships before it but finds 1.
        if (static_cast<int>(table.ships.size()) != id - 4)
            throw std::runtime_error("tables/ships.json: ships are listed in id order");
        table.ships.push_back(std::move(ship));
    }
    // The order test accepts a list that stops early, such as 4 and 5, so the count is checked as
    // well.
    if (table.ships.size() != 4)
        throw std::runtime_error("tables/ships.json: four ships expected");
    return table;
}

// Makes a text that rises by 160 in 1.2 seconds and then destroys itself. It is returned without a
// parent, and the move is relative, so it rises from wherever the caller puts it.
Ref<SceneObject> Notice(const std::string& text)
{
    auto& rect = RectTransform::Create("UpgradeNotification");
    rect.SetSizeDelta({600, 110});
    auto& label = Text(rect.Owner(), "Text", text, Place::Centre({600, 110}), 64);
    label.SetColor(Palette::Gold);
    auto& rise = rect.Owner().AddComponent<Engine::TweenAnimation>();
    rise.kind = Engine::TweenKind::LocalMove;
    rise.isRelative = true;
    rise.endValue = {0, 160, 0};
    rise.duration = 1.2f;
    // The captured object is the one that carries this tween, so it still exists when the tween
    // completes.
    rise.onComplete = [object = &rect.Owner()] { Destroy(*object); };
    return Ref<SceneObject>(&rect.Owner());
}
}

// Builds the screen and hands its parts to the menu component. The order in which parts are added
// to the lists is the order of the item indices, so it must not change.
Ref<SceneObject> BuildAmmoMenu()
{
    auto [root, view] = View<AmmoMenu>("AmmoMenu", EUILayer::Menu);
    const Tone tone = StageTone();
    Counters(*root, false);
    view->_levelFormat = Say("Lv {0}");
    view->_freeText = Say("FREE");
    auto table = LoadShips();
    // This list has eight entries by item index, while _shipInfo has four and starts with item 4.
    view->_shipUpgradeData = table.unlock;
    view->_shipInfo = table.ships;

    // The showcase needs just an object on the screen to live on, so that closing the screen
    // disables it; its models stand in the world.
    auto& showcase = Rect(*root, "Showcase", Place::Centre({10, 10})).Owner().AddComponent<Showcase>();
    // The reference is tested at each call, so a report that arrives after the showcase is gone
    // does nothing.
    view->_onShown = [model = Ref<Showcase>(&showcase)](int idx) {
        if (model)
            model->Present(idx);
    };

    // The two tabs.
    auto& tabs = Rect(*root, "Tabs", Place::Top({900, 130}, 170)).Owner();
    view->_tabA = R(Button(tabs, "TabA", "Torpedoes", Place::At({0.5f, 0.5f}, {-225, 0}, {430, 120}),
                           ButtonStyle::Primary, "torpedo"));
    view->_tabB =
        R(Button(tabs, "TabB", "Ships", Place::At({0.5f, 0.5f}, {225, 0}, {430, 120}), ButtonStyle::Primary, "ship"));
    tabs.SetActive(false);
    // The tabs start hidden, and this list is how the menu can reach them to show them.
    view->_newUI.push_back(O(tabs));

    // The detail card.
    // It stands on the slots, whatever the height of the screen.
    auto& card = Card(*root, "Detail", Place::Bottom({1000, 580}, 610), tone);
    const char* names[] = {"Standard", "Triple", "Homing", "Guided"};
    const char* icons[] = {"torpedo", "torpedo_triple", "torpedo_homing", "torpedo_guided"};
    // The eight names and icons lie on top of each other in one place, so one of each should be
    // active at a time.
    for (int i = 0; i < 8; ++i)
    {
        auto& name = i < 4
                         ? Text(card, std::string("Name") + std::to_string(i), names[i], Place::Top({560, 80}, 20), 60)
                         : Text(card, std::string("Name") + std::to_string(i), PlayerShipName(i - 4),
                                Place::Top({560, 80}, 20), 60);
        name.SetColor(Palette::Gold);
        view->_nameLabel.push_back(O(name.Owner()));
        auto& icon = Icon(card, std::string("Icon") + std::to_string(i), i < 4 ? icons[i] : "ship",
                          Place::At({0, 1}, {100, -70}, {120, 100}));
        view->_icon.push_back(O(icon.Owner()));
    }
    view->_levelLbl = R(Text(card, "LevelLbl", "Lv 1", Place::At({1, 1}, {-110, -60}, {200, 60}), 44, false));
    view->_levelBar = R(Bar(card, "LevelBar", Place::Top({700, 30}, 112), Palette::Gold));

    auto& menuA = Rect(card, "MenuA", Place::Centre({960, 240}, {0, 20})).Owner();
    // MenuA and MenuB cover the same part of the card. MenuB is switched off below, so the torpedo
    // rows are seen first.
    view->_menuA = O(menuA);
    auto damage = Row(menuA, "Damage", "Damage", 55, {1, 0.45f, 0.3f, 1});
    view->_dmgBar = damage.bar;
    view->_dmgBarSub = damage.sub;
    view->_dmgLabel = damage.now;
    view->_newDmgLabel = damage.next;
    auto rate = Row(menuA, "Power", "Power", -65, {1, 0.76f, 0.16f, 1});
    view->_rateBar = rate.bar;
    view->_rateBarSub = rate.sub;
    // The power row is a bar without numbers. StatRow has no reference to the ">" sign, so it is
    // looked up by name through the row.
    rate.now->Owner().Parent()->Find("To")->SetActive(false);
    rate.now->Owner().SetActive(false);
    rate.next->Owner().SetActive(false);

    auto& menuB = Rect(card, "MenuB", Place::Centre({960, 240}, {0, 20})).Owner();
    view->_menuB = O(menuB);
    auto hull = Row(menuB, "Hull", "Hull", 55, {0.35f, 0.85f, 1, 1});
    view->_hpBar = hull.bar;
    view->_hpBarSub = hull.sub;
    view->_hpLbl = hull.now;
    view->_newHpLbl = hull.next;
    auto reload = Row(menuB, "Reload", "Reload", -65, {0.45f, 1, 0.5f, 1});
    view->_reloadBar = reload.bar;
    view->_reloadBarSub = reload.sub;
    view->_reloadLbl = reload.now;
    view->_newReloadLbl = reload.next;
    menuB.SetActive(false);

    // The buttons, one pair of places shared by both tabs.
    auto& buttons = Rect(card, "Buttons", Place::Bottom({960, 150}, 20)).Owner();
    // The coin button, the video button and the greyed one share one place as three states of the
    // same action, so one is to be shown at a time.
    auto& upgrade = PrimaryButton(buttons, "UpgradeBtn", "", Place::Centre({420, 140}));
    Icon(upgrade.Owner(), "Coin", "coin", Place::At({0, 0.5f}, {70, 6}, {80, 80}));
    view->_costLbl = R(Text(upgrade.Owner(), "CostLbl", "500", Place::Centre({280, 100}, {40, 6}), 64, false));
    view->_upgradeBtn = R(upgrade);
    view->_upgradeVideoBtn = R(VideoButton(buttons, "UpgradeVideoBtn", "Upgrade", Place::Centre({420, 140})));
    auto& greyed = Button(buttons, "UpgradeBtn2", "", Place::Centre({420, 140}), ButtonStyle::Off);
    greyed.SetInteractable(false);
    Icon(greyed.Owner(), "Coin", "coin", Place::At({0, 0.5f}, {70, 6}, {80, 80}));
    view->_costLbl2 = R(Text(greyed.Owner(), "CostLbl2", "500", Place::Centre({280, 100}, {40, 6}), 64, false));
    // The greyed button is handed over as a plain object because it takes no press and is just
    // shown or hidden.
    view->_upgradeBtn2 = O(greyed.Owner());

    auto& gem = Button(buttons, "GemBtn", "", Place::Centre({380, 140}, {-220, 0}), ButtonStyle::Primary);
    Icon(gem.Owner(), "Gem", "gem", Place::At({0, 0.5f}, {70, 6}, {80, 80}));
    // Entry 0 is the price on the live button and entry 1, added below, the price on the greyed
    // one, so a new price has to go into both.
    view->_gemLbl.push_back(R(Text(gem.Owner(), "GemLbl", "0", Place::Centre({240, 100}, {40, 6}), 60, false)));
    view->_gemBtn = R(gem);
    auto& gemOff = Button(buttons, "GemBtn2", "", Place::Centre({380, 140}, {-220, 0}), ButtonStyle::Off);
    gemOff.SetInteractable(false);
    Icon(gemOff.Owner(), "Gem", "gem", Place::At({0, 0.5f}, {70, 6}, {80, 80}));
    view->_gemLbl.push_back(R(Text(gemOff.Owner(), "GemLbl", "0", Place::Centre({240, 100}, {40, 6}), 60, false)));
    view->_gemBtn2 = O(gemOff.Owner());
    // The gem button ends 30 left of the middle and this one starts 30 right of it, so both ways
    // to pay fit side by side.
    auto& video = VideoButton(buttons, "VideoBtn", "", Place::Centre({380, 140}, {220, 0}));
    view->_videoCountLbl =
        R(Text(video.Owner(), "VideoCountLbl", "0/0", Place::Centre({220, 100}, {60, 6}), 60, false));
    view->_videoBtn = R(video);
    // These belong to the ships, and the screen opens on the torpedoes.
    for (auto* object : {&gem.Owner(), &gemOff.Owner(), &video.Owner()})
        object->SetActive(false);

    // The two lists.
    auto& groupA = Rect(*root, "GroupA", Place::Bottom({1040, 250}, 345)).Owner();
    view->_groupA = O(groupA);
    auto& groupB = Rect(*root, "GroupB", Place::Bottom({1040, 250}, 345)).Owner();
    auto& row = groupB.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With expanding and size control off, the layout only places the slots and leaves them at 240
    // by 240.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    view->_groupB = O(groupB);
    for (int i = 0; i < 8; ++i)
    {
        const bool ship = i >= 4;
        auto& list = ship ? groupB : groupA;
        const std::string name = (ship ? "Ship" : "Ammo") + std::to_string(i);
        // A step of 260 leaves 20 between slots: torpedoes 0 to 3 land at -390, -130, 130 and 390.
        // For ships the layout group sets the position instead.
        auto& slot = Rect(list, name, Place::Centre({240, 240}, {-390.0f + 260.0f * (i % 4), 0})).Owner();
        auto& button = Button(slot, "Button", "", Place::Centre({240, 240}), ButtonStyle::Secondary);
        auto& select = Picture(slot, "SelectFrame", "rim", Place::Centre({256, 256}), Palette::Gold, true);
        // The frame lies over the button, so it must let presses through. The same goes for the
        // arrow, the lock and the dot.
        select.SetRaycastTarget(false);
        auto& icon = Icon(button.Owner(), "Icon", ship ? "ship" : icons[i], Place::Top({150, 110}, 16));
        auto& level = Text(button.Owner(), "LevelLbl", "Lv 1", Place::Bottom({200, 50}, 56), 36, false);
        auto& progress = Bar(button.Owner(), "Progress", Place::Bottom({190, 26}, 22), Palette::Gold);
        auto& arrow = Icon(slot, "Arrow", "arrow_up", Place::At({1, 1}, {-28, -28}, {56, 56}));
        arrow.SetColor({0.35f, 1, 0.45f, 1});
        arrow.SetRaycastTarget(false);
        arrow.Owner().SetActive(false);
        // The lock covers the whole button but takes no presses, so a locked item can still be
        // selected.
        auto& lock = Rect(button.Owner(), "LockFrame", Place::Centre({240, 240})).Owner();
        Plate(lock, "Plate", Place::Centre({228, 228})).SetRaycastTarget(false);
        Icon(lock, "Lock", "lock", Place::Centre({80, 90}, {0, 10})).SetRaycastTarget(false);
        lock.SetActive(false);
        if (!ship)
        {
            // The button sits on its own object; the item carries it so that a press selects it.
            auto& item = button.Owner().AddComponent<AmmoItem>();
            item._index = i;
            item._selectFrame = O(select.Owner());
            item._lockFrame = O(lock);
            item._icon = O(icon.Owner());
            item._arrow = O(arrow.Owner());
            item._levelLbl = R(level);
            item._progressbar = R(progress);
            // Matches the opening state, in which the first torpedo is the chosen one.
            select.Owner().SetActive(i == 0);
            continue;
        }
        auto& item = button.Owner().AddComponent<ShipItem>();
        // Ships keep the indices 4 to 7 here, the same that Present and the unlock list expect.
        item._index = i;
        item._maxLevel = 40;
        item._selectFrame = O(select.Owner());
        item._lockFrame = O(lock);
        item._icon = O(icon.Owner());
        item._arrow = O(arrow.Owner());
        auto& notify = Picture(slot, "Notify", "circle", Place::At({1, 1}, {-24, -24}, {44, 44}), {1, 0.25f, 0.2f, 1});
        notify.SetRaycastTarget(false);
        notify.Owner().SetActive(false);
        item._notify = O(notify.Owner());
        item._levelLbl = R(level);
        item._progressbar = R(progress);
        // The whole slot is listed, so the button, frame, arrow and dot are switched together.
        // Entry 0 is item 4.
        view->_shipItem.push_back(O(slot));
    }
    groupB.SetActive(false);

    // The notices.
    auto& notice = Rect(*root, "UpgradeNotificationPlace", Place::Centre({600, 110}, {0, 300})).Owner();
    // This is an empty, inactive object that marks where a notice appears; the text itself comes
    // from _notificationBuild, which makes a new one at each call.
    notice.SetActive(false);
    view->_UpgradeNotification = O(notice);
    auto& shipNotice = Rect(*root, "ShipUpgradeNotificationPlace", Place::Centre({600, 110}, {0, 300})).Owner();
    shipNotice.SetActive(false);
    view->_shipUpgradeNotification = O(shipNotice);
    view->_notificationBuild = [] { return Notice("Upgraded!"); };

    auto& fx = Rect(card, "Fx", Place::Centre({10, 10})).Owner().AddComponent<Engine::ParticleSystem>();
    // Nothing plays on opening; the menu has to start the effect through _fx.
    fx.playOnAwake = false;
    view->_fx = R(fx);

    MainMenu& nav = NavigationBar(*root, tone, "Ammo");

    // The first-upgrade pointers: the upgrade button, then the way home.
    auto& hand = Icon(buttons, "Tutorial", "hand", Place::At({0.5f, 0}, {150, -30}, {130, 130}));
    hand.SetRaycastTarget(false);
    hand.Owner().SetActive(false);
    view->_tutorial = O(hand.Owner());
    // The second pointer hangs on the Home tab itself, so it stays with the tab wherever the bar
    // puts it. This needs the finished navigation bar, so it comes after it.
    auto& homeTab = *nav.Home->Owner().Parent();
    auto& hand2 = Icon(homeTab, "Tutorial2", "hand", Place::At({0.5f, 1}, {50, 30}, {130, 130}));
    hand2.SetRaycastTarget(false);
    hand2.Owner().SetActive(false);
    view->_tutorial2 = O(hand2.Owner());

    // The ship-unlocked popup.
    auto& popup = Rect(*root, "ShipPopup", Place::Centre({1080, 1920})).Owner();
    // Stretching replaces the fixed size above, so the backdrop covers screens of other shapes
    // too. The popup is added last and so lies over the navigation bar.
    popup.GetComponent<RectTransform>()->StretchOverParent();
    Backdrop(popup);
    auto& panel = Card(popup, "Panel", Place::Centre({860, 760}), tone);
    PopIn(panel);
    Title(panel, "Title", "New ship!", Place::Top({780, 120}, 40));
    // The four entries share one place, and their list counts ships from 0, so item 6 is entry 2.
    for (int i = 0; i < 4; ++i)
    {
        auto& entry =
            Rect(panel, std::string("ShipIcon") + std::to_string(i), Place::Centre({700, 360}, {0, 20})).Owner();
        Icon(entry, "Icon", "ship", Place::Top({420, 240}, 0));
        Text(entry, "Name", PlayerShipName(i), Place::Bottom({700, 80}, 10), 56).SetColor(Palette::Gold);
        view->_shipIcon.push_back(O(entry));
    }
    view->_shipPopupBtn = R(PrimaryButton(panel, "ShipPopupBtn", "OK", Place::Bottom({420, 150}, 40)));
    popup.SetActive(false);
    view->_shipPopup = O(popup);
    return root;
}

void RegisterUpgradeViews()
{
    // Stores the builder under the view's path; the ship table is not read until the screen is
    // built.
    Engine::Resources::Register(std::string(ViewFolder) + "/AmmoMenu", BuildAmmoMenu);
}
}
