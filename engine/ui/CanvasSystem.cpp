#include "engine/ui/CanvasSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace Engine
{
namespace
{
// The rectangle of the outermost canvas above a layout controller, when the controller is live
// there: every object from the scene's root down to it active and not being destroyed, as a walk of
// the scene from the top would find it.
RectTransform* LayoutRoot(const Component& controller)
{
    if (!controller.Enabled() || controller.IsDestroyed())
        return nullptr;
    const SceneObject* top = nullptr;
    for (auto object = &controller.Owner(); object; object = object->Parent())
    {
        if (!object->ActiveSelf() || object->IsDestroyed())
            return nullptr;
        top = object;
    }
    const SceneObject* canvas = nullptr;
    for (auto object = &controller.Owner(); object; object = object->Parent())
        if (object->GetComponent<Canvas>())
            canvas = object;
    if (!canvas)
        return nullptr;
    auto scenes = SceneManager::LoadedScenes();
    if (std::find(scenes.begin(), scenes.end(), &top->GetScene()) == scenes.end())
        return nullptr;
    return canvas->GetComponent<RectTransform>().Get();
}

struct BatchKey
{
    std::uint64_t textureId;
    UiQuadKind kind;
    UiBlend blend;
    bool greyscale;
    UiGlyphStyle glyphStyle;
    std::optional<Rect> clip;

    bool Matches(const UiBatch& batch) const
    {
        return batch.textureId == textureId && batch.kind == kind && batch.blend == blend &&
               batch.greyscale == greyscale && batch.glyphStyle == glyphStyle && batch.clip == clip;
    }
};

// Batches of one canvas with the bounds of what each holds, so that a quad can join an earlier
// batch of its texture when nothing drawn in between overlaps it: a list of buttons then draws
// as one batch of panels and one of labels instead of alternating.
class Batcher
{
public:
    explicit Batcher(std::vector<UiBatch>& batches) : _batches(batches) {}

    void Add(const BatchKey& key, const UiQuad& quad)
    {
        Rect bounds = Rect::Enclosing(quad.corners);
        std::size_t target = _batches.size();
        for (std::size_t i = _batches.size(); i-- > 0;)
        {
            if (key.Matches(_batches[i]))
            {
                target = i;
                break;
            }
            if (_bounds[i].Overlaps(bounds))
                break;
        }
        if (target == _batches.size())
        {
            UiBatch batch;
            batch.textureId = key.textureId;
            batch.kind = key.kind;
            batch.blend = key.blend;
            batch.greyscale = key.greyscale;
            batch.glyphStyle = key.glyphStyle;
            batch.clip = key.clip;
            _batches.push_back(std::move(batch));
            _bounds.push_back(bounds);
        }
        else
            _bounds[target] = Rect::MinMax(glm::min(_bounds[target].Min(), bounds.Min()),
                                           glm::max(_bounds[target].Max(), bounds.Max()));
        _batches[target].quads.push_back(quad);
    }

private:
    std::vector<UiBatch>& _batches;
    std::vector<Rect> _bounds;
};
}

CanvasSystem& CanvasSystem::Current()
{
    return World::Current().System<CanvasSystem>();
}

void CanvasSystem::UpdateLayout()
{
    // Pictures, labels and layout elements only answer what the controllers ask, so a canvas with
    // no live controller has nothing to lay out: the battle's canvases hold none.
    _layoutRoots.clear();
    for (auto controller : LayoutControllerEntry::All())
        if (auto root = LayoutRoot(*controller);
            root && std::find(_layoutRoots.begin(), _layoutRoots.end(), root) == _layoutRoots.end())
            _layoutRoots.push_back(root);
    // The trees of two outermost canvases are apart, so the order they are laid out in is no matter.
    for (auto root : _layoutRoots)
        ForceRebuildLayout(*root);
}

const UiDrawData& CanvasSystem::DrawData()
{
    if (_drawFrame != Time::FrameCount())
    {
        _drawData = BuildDrawData();
        _drawFrame = Time::FrameCount();
    }
    return _drawData;
}

UiDrawData CanvasSystem::BuildDrawData() const
{
    UiDrawData data;
    data.screenWidth = Input::ScreenWidth();
    data.screenHeight = Input::ScreenHeight();
    for (auto& unit : UiTree::Collect(true))
    {
        UiCanvasDraw canvas;
        auto& root = unit.canvas->RootCanvas();
        canvas.mode = unit.mode;
        canvas.sortingOrder = unit.sortingOrder;
        canvas.toWorld = unit.toWorld;
        if (unit.mode == RenderMode::ScreenSpaceCamera)
        {
            canvas.camera = root.WorldCamera();
            canvas.planeDistance = root.PlaneDistance();
        }
        Batcher batcher(canvas.batches);
        for (auto& entry : unit.graphics)
        {
            if (!entry.drawn || entry.alpha <= 0)
                continue;
            if (entry.clip && (entry.clip->Empty() || !entry.clip->Overlaps(entry.ScreenBounds())))
                continue;
            UiMesh mesh;
            const Matrix4& place = entry.toScreen;
            mesh.mayCut = unit.mode != RenderMode::WorldSpace && place[0][1] == 0 && place[1][0] == 0;
            try
            {
                entry.graphic->Populate(mesh, entry.rect);
            }
            catch (const std::exception& error)
            {
                Log::Error("{}.Populate on '{}': {}", TypeName(typeid(*entry.graphic)), entry.graphic->Name(),
                           error.what());
                continue;
            }
            BatchKey key{mesh.textureId,
                         mesh.kind,
                         entry.graphic->Material() == UiMaterial::Additive ? UiBlend::Additive : UiBlend::Normal,
                         entry.greyscale,
                         mesh.glyphStyle,
                         entry.clip};
            for (auto& local : mesh.quads)
            {
                UiQuad quad;
                for (int i = 0; i < 4; ++i)
                    quad.corners[i] = Vector2(entry.toScreen * Vector4(local.corners[i], 0, 1));
                quad.uv = local.uv;
                quad.color = local.color * entry.tint;
                quad.color.a *= entry.alpha;
                if (quad.color.a <= 0)
                    continue;
                if (entry.clip && !entry.clip->Overlaps(Rect::Enclosing(quad.corners)))
                    continue;
                batcher.Add(key, quad);
            }
        }
        data.canvases.push_back(std::move(canvas));
    }
    return data;
}
}
