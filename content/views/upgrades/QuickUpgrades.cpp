/*
 * Builds four upgrade cards side by side, one per torpedo kind, and hands each card's
 * AmmoUpgradeItem references to the labels, images and groups it has to change later. Nothing here
 * reads the player's level or coins: the texts and active flags set here are starting states.
 * Texts that the item fills in at run time are fetched through Say, which picks the translation
 * for the device's language. The first kind gets the tutorial hand, the other three a padlock
 * cover.
 */
#include "content/kit/Kit.h"
#include "content/kit/Texts.h"
#include "content/views/upgrades/UpgradeViews.h"
#include "engine/render/ParticleSystem.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/upgrades/AmmoUpgradeItem.h"
#include "game/profile/Localization.h"
#include "game/profile/UserData.h"

namespace Korvane::Content
{
using namespace Kit;

std::string Say(const std::string& english)
{
    using Engine::Application::SystemLanguage;
    // The English text is itself the key, and the default case returns it as given, so English and
    // any language without a case show the key.
    const auto& row = Texts::Of(english);
    switch (UserData::GetDeviceLanguage())
    {
    case SystemLanguage::Japanese:
        return row.ja;
    case SystemLanguage::Portuguese:
        return row.pt;
    case SystemLanguage::ChineseSimplified:
        return row.zhHans;
    case SystemLanguage::ChineseTraditional:
        return row.zhHant;
    default:
        return english;
    }
}

void BuildQuickUpgrades(SceneObject& group, HomeMenu& menu)
{
    struct Kind
    {
        const char* name;
        const char* icon;
    };
    // The row number becomes item.Type, so the order of the rows is part of the meaning, and the
    // loop's limit of 4 has to match their number.
    const Kind kinds[] = {{"Normal", "torpedo"},
                          {"Triple", "torpedo_triple"},
                          {"Homing", "torpedo_homing"},
                          {"Guided", "torpedo_guided"}};
    for (int type = 0; type < 4; ++type)
    {
        // The centres fall at -390, -130, 130 and 390, symmetric about the middle. With cards 245
        // wide, a step of 260 leaves a gap of 15.
        const float x = -390.0f + 260.0f * type;
        auto& card = Card(group, std::string("Upgrade") + kinds[type].name, Place::Centre({245, 220}, {x, 0}));
        auto& item = card.AddComponent<AmmoUpgradeItem>();
        item.Type = type;
        item.Menu = Ref<HomeMenu>(&menu);
        // The {0} stays in the string, so the item can put in a new level without asking for the
        // translation again.
        item.LevelFormat = Say("LEVEL {0}");
        item.MaxLevelText = Say("MAX LEVEL");
        item.FreeText = Say("FREE");

        auto& unlocked = Rect(card, "Unlocked", Place::Centre({245, 220})).Owner();
        Icon(unlocked, "Icon", kinds[type].icon, Place::Top({110, 70}, 4));
        item.LevelLbl = Ref<Label>(&Text(unlocked, "LevelLbl", "LEVEL 1", Place::Top({230, 44}, 72), 34, false));

        auto& button = Button(unlocked, "UpgrageBtn", "", Place::Bottom({220, 96}, 6), ButtonStyle::Primary);
        item.UpgrageBtn = Ref<Engine::Button>(&button);
        auto& cover = Picture(button.Owner(), "ButtonImg", "rounded", Place::Centre({220, 96}),
                              {0.08f, 0.1f, 0.16f, 0.62f}, true);
        // The cover is as large as the button, so it must not catch the touches meant for the
        // button under it.
        cover.SetRaycastTarget(false);
        item.ButtonImg = Ref<Image>(&cover);
        item.Active = "gloss";
        item.Deactive = "rounded";
        auto& contents = Rect(button.Owner(), "Contents", Place::Centre({220, 96})).Owner();
        auto& coins = Rect(contents, "CoinGroup", Place::Centre({220, 96})).Owner();
        Icon(coins, "Coin", "coin", Place::At({0, 0.5f}, {40, 4}, {58, 58}));
        item.CostLbl = Ref<Label>(&Text(coins, "CostLbl", "500", Place::Centre({150, 70}, {30, 4}), 44, false));
        item.CoinGroup = Ref<SceneObject>(&coins);
        auto& video = Rect(button.Owner(), "VideoGroup", Place::Centre({220, 96})).Owner();
        Icon(video, "Play", "play", Place::At({0, 0.5f}, {40, 4}, {54, 54}));
        Text(video, "Caption", "Upgrade", Place::Centre({150, 70}, {30, 4}), 38);
        // The coin price and the video caption share the same rectangle on the button, so only one
        // of the two groups may be active at a time; the coin group starts out shown.
        video.SetActive(false);
        item.VideoGroup = Ref<SceneObject>(&video);

        auto& arrow = Icon(card, "Arrow", "arrow_up", Place::At({1, 1}, {-24, -24}, {56, 56}));
        arrow.SetColor({0.35f, 1, 0.45f, 1});
        arrow.Owner().SetActive(false);
        item.Arrow = Ref<SceneObject>(&arrow.Owner());

        auto& fx = Rect(card, "Fx", Place::Centre({10, 10})).Owner().AddComponent<Engine::ParticleSystem>();
        fx.playOnAwake = false;
        item.Fx = Ref<Engine::ParticleSystem>(&fx);

        if (type == 0)
        {
            auto& hand = Icon(card, "Tutorial", "hand", Place::At({0.5f, 0}, {90, -10}, {100, 100}));
            hand.SetRaycastTarget(false);
            hand.Owner().SetActive(false);
            item.Tutorial = Ref<SceneObject>(&hand.Owner());
            // Each build appends to the menu's list and nothing here clears it. The continue then
            // skips the padlock, so this item's Lock and Unlock lists stay empty and its
            // "Unlocked" group stays active.
            menu.Tutorials.push_back(item.Tutorial);
            continue;
        }
        // A special torpedo's upgrade opens once the stage that brings the kind has been won, so the
        // padlock names the stage after it; until then it covers the item.
        auto& lock = Rect(card, "Locked", Place::Centre({245, 220})).Owner();
        Plate(lock, "Plate", Place::Centre({235, 210}), 0.88f);
        Icon(lock, "Lock", "lock", Place::Centre({70, 80}, {0, 30}));
        std::string opens = Say("Stage {0}");
        // If the unlock level is 3, the label reads "Stage 5". Each translation has to keep the
        // {0}: without it find returns npos and replace throws.
        opens.replace(opens.find("{0}"), 3, std::to_string(UserData::GetUnlockAmmoLevel() + 2));
        Text(lock, "OpensAt", opens, Place::Centre({230, 50}, {0, -50}), 34, false);
        item.Lock.push_back(Ref<SceneObject>(&lock));
        item.Unlock.push_back(Ref<SceneObject>(&unlocked));
        // The card starts with the padlock shown and its contents hidden; the two lists just
        // filled let the item swap them.
        unlocked.SetActive(false);
    }
}
}
