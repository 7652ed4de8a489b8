#include "content/views/dev/DevViews.h"

#include "content/kit/Art.h"
#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIManager.h"
#include "game/dev/CheatButton.h"
#include "game/dev/CheatStageController.h"
#include "game/dev/CheatUi.h"
#include "game/dev/DebugConsole.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// The chooser's grid: one button a stage, the tutorial first.
constexpr int StageCount = 60;
constexpr int StageColumns = 6;
constexpr Vector2 StageButtonSize{140, 110};
constexpr Vector2 StageSpacing{156, 122};

// The console: rows of the log under a small header.
constexpr int ConsoleRows = 16;
constexpr float ConsoleRowHeight = 46;
constexpr float ConsoleWidth = 1040;

// The stage chooser belongs to the home screen, whose closing is part of starting the chosen
// stage: its button is off everywhere else.
class HomeScreenOnly : public Component
{
public:
    Ref<Engine::Button> button;

protected:
    void OnFrame() override
    {
        auto views = UIManager::I();
        bool home = views && views->IsSpecificViewShown("HomeMenu");
        if (!button || button->Interactable() == home)
            return;
        button->SetInteractable(home);
        SetButtonStyle(*button, home ? ButtonStyle::Primary : ButtonStyle::Off);
    }
};

// A button whose label the code writes: the kit's button without text, and a label that is not
// translated.
Engine::Button& CodeLabelButton(SceneObject& parent, const std::string& name, const std::string& text,
                                const Place& place, ButtonStyle style, float size)
{
    auto& button = Button(parent, name, "", place, style);
    auto& face = *button.Owner().Find("Face");
    auto& label = Text(face, "Text", text, Place::Centre(place.size - Vector2{40, 30}), size, false);
    label.SetWordWrap(false);
    return button;
}

// The body of the panel: the level, the currencies, the stage chooser and the console switch.
void BuildBody(SceneObject& root, CheatUi& panel, SceneObject& chooser)
{
    auto& body = Rect(root, "CheatGroup", Place::At({0, 0}, {370, 980}, {700, 860}));
    auto& group = body.Owner().AddComponent<Engine::CanvasGroup>();
    // Hidden until the corner button shows it.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    panel._cheatGroup = R(group);

    auto& card = Card(body.Owner(), "Card", Place::Centre({700, 860}));
    Title(card, "Title", "Test tools", Place::Top({600, 110}, 30));

    auto& level = Rect(card, "Level", Place::Top({620, 140}, 170)).Owner();
    panel._decreaseLevelButton = R(CodeLabelButton(
        level, "DecreaseLevelButton", "\u2212", Place::At({0, 0.5f}, {70, 0}, {140, 140}), ButtonStyle::Secondary, 90));
    panel._increaseLevelButton = R(CodeLabelButton(
        level, "IncreaseLevelButton", "+", Place::At({1, 0.5f}, {-70, 0}, {140, 140}), ButtonStyle::Secondary, 90));
    auto& stage = Text(level, "LevelTMP", "STAGE 1", Place::Centre({300, 110}), 60, false);
    stage.SetColor(Palette::Gold);
    panel._levelTMP = R(stage);

    auto& coins = Button(card, "CheatCoinButton", "+1000", Place::At({0.5f, 1}, {-162.5f, -415}, {295, 130}),
                         ButtonStyle::Secondary, "coin");
    coins.Owner().AddComponent<CheatButton>().IsCoin = true;
    auto& gems = Button(card, "CheatGemButton", "+1000", Place::At({0.5f, 1}, {162.5f, -415}, {295, 130}),
                        ButtonStyle::Secondary, "gem");
    gems.Owner().AddComponent<CheatButton>().IsCoin = false;

    auto& stages = Button(card, "StagesButton", "Stages", Place::Top({620, 130}, 520), ButtonStyle::Primary, "map");
    stages.onClick.Subscribe(&panel, [popup = &chooser] { popup->SetActive(true); });
    stages.Owner().AddComponent<HomeScreenOnly>().button = R(stages);

    panel._toggleConsoleButton = R(CodeLabelButton(card, "ToggleConsoleButton", "Console: False",
                                                   Place::Top({620, 130}, 690), ButtonStyle::Secondary, 54));
}

// The stage chooser: a popup over everything with a button a stage; it stays inactive, and its
// controller uncreated, until the panel's stage button opens it.
SceneObject& BuildChooser(SceneObject& root)
{
    auto& popup = Fill(root, "StageChooser").Owner();
    Backdrop(popup);
    auto& frame = Rect(popup, "Frame", Place::Centre({1000, 1440}, {0, 60})).Owner();
    PopIn(frame);
    auto& card = Card(frame, "Card", Place::Centre({1000, 1440}));
    Title(card, "Title", "Choose a stage", Place::Top({700, 110}, 35));
    auto& close = RoundButton(card, "CloseButton", "close", Place::At({1, 1}, {-75, -75}, {120, 120}));
    close.onClick.Subscribe([popup = &popup] { popup->SetActive(false); });

    const float width = StageSpacing.x * (StageColumns - 1) + StageButtonSize.x;
    const int rows = (StageCount + StageColumns - 1) / StageColumns;
    const float height = StageSpacing.y * static_cast<float>(rows - 1) + StageButtonSize.y;
    auto& grid = Rect(card, "CheatStageController", Place::Top({width, height}, 175)).Owner();
    for (int i = 0; i < StageCount; ++i)
    {
        const int column = i % StageColumns;
        const int row = i / StageColumns;
        auto place = Place::At({0, 1},
                               {StageButtonSize.x / 2 + StageSpacing.x * static_cast<float>(column),
                                -StageButtonSize.y / 2 - StageSpacing.y * static_cast<float>(row)},
                               StageButtonSize);
        auto& button = CodeLabelButton(grid, "Stage" + std::to_string(i + 1), "", place,
                                       i == 0 ? ButtonStyle::Primary : ButtonStyle::Secondary, 54);
        // A chosen stage takes the chooser away, so the fade and the stage show.
        button.onClick.Subscribe([popup = &popup] { popup->SetActive(false); });
    }
    grid.AddComponent<CheatStageController>();
    popup.SetActive(false);
    return popup;
}

// The console: a see-through strip under the top bar that lets every press through.
DebugConsole& BuildConsole(SceneObject& root)
{
    const float height = ConsoleRowHeight * ConsoleRows + 100;
    auto& holder = Rect(root, "DebugConsole", Place::Top({ConsoleWidth, height}, 230)).Owner();
    auto& console = holder.AddComponent<DebugConsole>();
    auto& popup = Picture(holder, "ConsolePopup", Art::Rounded, Place::Centre({ConsoleWidth, height}),
                          {0.02f, 0.05f, 0.12f, 0.8f}, true);
    Picture(popup.Owner(), "Rim", Art::Rim, Place::Centre({ConsoleWidth, height}), {0.55f, 0.75f, 1, 0.35f}, true);
    auto& header = Text(popup.Owner(), "Header", "Console", Place::Top({ConsoleWidth - 60, 60}, 18), 40);
    header.SetAlignment(Engine::TextAlign::Left);
    header.SetColor(Palette::Countdown);
    for (int i = 0; i < ConsoleRows; ++i)
    {
        auto& row =
            Text(popup.Owner(), "Row" + std::to_string(i + 1), "",
                 Place::Top({ConsoleWidth - 60, ConsoleRowHeight}, 84 + ConsoleRowHeight * static_cast<float>(i)), 30,
                 false);
        row.SetAlignment(Engine::TextAlign::Left);
        row.SetWordWrap(false);
        row.SetOutlineWidth(1.6f);
        console._rows.push_back(R(row));
    }
    console._popup = R(popup.Owner());
    return console;
}
}

Ref<SceneObject> BuildCheatUi()
{
    auto [root, panel] = View<CheatUi>("CheatUi", EUILayer::AlwaysOnTop);
    // The console starts shown: the panel's opening switches it once, to hidden.
    panel->_console = R(BuildConsole(*root));
    auto& chooser = BuildChooser(*root);
    BuildBody(*root, *panel, chooser);
    panel->_toggleButton =
        R(RoundButton(*root, "ToggleButton", "gear", Place::At({0, 0}, {75, 430}, {110, 110}), ButtonStyle::Danger));
    // The chooser covers the panel's body and corner button while it is open.
    chooser.SetAsLastSibling();
    return root;
}

void RegisterDevViews()
{
    Engine::Resources::Register(std::string(ViewFolder) + "/CheatUi", BuildCheatUi);
}
}
