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

struct Placed
{
    BatchKey key;
    UiQuad quad;
};

// An upright rectangle whose texture coordinates run along its sides, as images give.
bool Upright(const UiQuad& quad)
{
    const auto& c = quad.corners;
    const auto& uv = quad.uv;
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x && c[0].x < c[2].x &&
           c[0].y < c[2].y && uv[1] == Vector2(uv[2].x, uv[0].y) && uv[3] == Vector2(uv[0].x, uv[2].y);
}

// The part of `quad` between `low` and `high` (inside it), with its texture coordinates.
UiQuad Part(const UiQuad& quad, Vector2 low, Vector2 high)
{
    Vector2 from = quad.corners[0], to = quad.corners[2];
    auto at = [&](Vector2 point, int axis) {
        if (point[axis] == from[axis])
            return quad.uv[0][axis];
        if (point[axis] == to[axis])
            return quad.uv[2][axis];
        return quad.uv[0][axis] +
               (point[axis] - from[axis]) / (to[axis] - from[axis]) * (quad.uv[2][axis] - quad.uv[0][axis]);
    };
    Vector2 uvLow{at(low, 0), at(low, 1)}, uvHigh{at(high, 0), at(high, 1)};
    UiQuad part = quad;
    part.corners = {low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)};
    part.uv = {uvLow, Vector2(uvHigh.x, uvLow.y), uvHigh, Vector2(uvLow.x, uvHigh.y)};
    return part;
}

// Leaves out what a later solid quad of the same screen canvas paints over: a shadow
// or a frame under an opaque card. The later quad replaces those pixels whatever was there, so
// the picture is the same. Only large quads are looked at, which keeps it cheap.
void DropHidden(std::vector<Placed>& placed)
{
    constexpr float LargeArea = 2048;
    auto area = [](const UiQuad& quad) {
        Vector2 size = quad.corners[2] - quad.corners[0];
        return size.x * size.y;
    };
    std::vector<std::size_t> covers;
    for (std::size_t j = 0; j < placed.size(); ++j)
    {
        const Placed& over = placed[j];
        if (over.quad.solid && over.quad.color.a >= 1 && over.key.blend == UiBlend::Normal &&
            over.key.kind == UiQuadKind::Image && !over.key.clip && Upright(over.quad) && area(over.quad) >= LargeArea)
            covers.push_back(j);
    }
    if (covers.empty())
        return;
    std::vector<Placed> kept;
    kept.reserve(placed.size());
    std::vector<UiQuad> pieces, next;
    for (std::size_t i = 0; i < placed.size(); ++i)
    {
        const Placed& under = placed[i];
        if (area(under.quad) < LargeArea || !Upright(under.quad) || covers.empty() || covers.back() <= i)
        {
            kept.push_back(under);
            continue;
        }
        pieces.assign(1, under.quad);
        for (std::size_t j : covers)
        {
            if (j <= i)
                continue;
            Vector2 holeLow = placed[j].quad.corners[0], holeHigh = placed[j].quad.corners[2];
            next.clear();
            for (const UiQuad& piece : pieces)
            {
                Vector2 low = piece.corners[0], high = piece.corners[2];
                Vector2 cutLow = glm::max(low, holeLow), cutHigh = glm::min(high, holeHigh);
                if (cutLow.x >= cutHigh.x || cutLow.y >= cutHigh.y)
                {
                    next.push_back(piece);
                    continue;
                }
                // What is left round the hole: the strips below and above it, then beside it.
                if (low.y < cutLow.y)
                    next.push_back(Part(piece, low, {high.x, cutLow.y}));
                if (cutHigh.y < high.y)
                    next.push_back(Part(piece, {low.x, cutHigh.y}, high));
                if (low.x < cutLow.x)
                    next.push_back(Part(piece, {low.x, cutLow.y}, {cutLow.x, cutHigh.y}));
                if (cutHigh.x < high.x)
                    next.push_back(Part(piece, {cutHigh.x, cutLow.y}, {high.x, cutHigh.y}));
            }
            pieces.swap(next);
            if (pieces.empty())
                break;
        }
        for (const UiQuad& piece : pieces)
            kept.push_back({under.key, piece});
    }
    placed.swap(kept);
}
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
        std::vector<Placed> placed;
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
                quad.solid = local.solid;
                quad.color = local.color * entry.tint;
                quad.color.a *= entry.alpha;
                if (quad.color.a <= 0)
                    continue;
                if (entry.clip && !entry.clip->Overlaps(Rect::Enclosing(quad.corners)))
                    continue;
                placed.push_back({key, quad});
            }
        }
        // A screen canvas lies on one plane, so the depth test, where there is one, treats a quad
        // and the one over it alike; a canvas in the world may stand at any angle.
        if (unit.mode != RenderMode::WorldSpace)
            DropHidden(placed);
        Batcher batcher(canvas.batches);
        for (const Placed& item : placed)
            batcher.Add(item.key, item.quad);
        data.canvases.push_back(std::move(canvas));
    }
    return data;
}
}
