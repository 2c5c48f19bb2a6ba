/*
 * Turns target names from a play script into objects, pixels and complaints, by asking the running
 * scene, its cameras and the UI what a player has in view. Find resolves a name over both scene
 * trees. Things in the world are then judged through CameraOf and their meshes or colliders, and
 * UI elements through Ui::Shown and Ui::HitTest. Reach and Aim choose a pixel to press from these
 * answers, while Undersized and HardToPress collect lines about what is too small or missed.
 * Nothing is kept between calls, so a result holds only for the scene as it stood.
 */
#include "playtest/screen.h"

#include "art/widgets/buttons.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/modal.h"
#include "engine/ui/placement.h"
#include "playtest/script.h"

namespace tolltown::Screen {
namespace {

bool IsOnScreen(Vec2 pixel) {
    return Rect{{}, Device::ScreenSize()}.Contains(pixel);
}

// Matches from the tail upward, one name for each step to a parent. For "Menu/Play" an object
// named "Play" leaves "Menu/", and its parent is then asked for "Menu". The slash is required, so
// that an object "play" does not match the target "Replay", where "Re" is left over.
bool EndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.Name)) return false;
    path.remove_suffix(object.Name.size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && EndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

template <class Visit>
void WalkActive(Object& object, const Visit& visit) {
    if (!object.IsActiveInScene()) return;
    visit(object);
    for (Object& child : object.Children()) WalkActive(child, visit);
}

// Goes from the highest Order down, since those cameras draw over the lower ones. The first that
// sees the object's layer is the answer. A camera that clears the screen ends the search, because
// it wipes whatever lower cameras drew. Null means that no running camera shows this layer.
const Camera* CameraOf(const Object& object) {
    std::vector<Camera*> cameras = Camera::Running();
    std::ranges::stable_sort(cameras, std::greater{}, &Camera::Order);
    for (const Camera* camera : cameras) {
        if (camera->Sees & MaskOf(object.Layer)) return camera;
        if (camera->ClearsScreen) break;
    }
    return nullptr;
}

// Depth first, the object's own mesh before those of its children. The view is tested by bounds
// alone, so a mesh in view but hidden behind another one still counts as drawn.
const MeshRenderer* FirstDrawnMesh(const Object& object) {
    if (!object.IsActiveInScene()) return nullptr;
    const auto* mesh = object.Get<MeshRenderer>();
    if (mesh && mesh->IsRunning() && mesh->Shape && !mesh->Shape->Indices.empty() && mesh->Look.Paint.A > 0) {
        const Camera* camera = CameraOf(object);
        if (camera && camera->CanSee(mesh->WorldBounds())) return mesh;
    }
    for (const Object& child : object.Children()) {
        if (const MeshRenderer* found = FirstDrawnMesh(child)) return found;
    }
    return nullptr;
}

/// The pixels of the drawn corners of the meshes at and below `object`, each once.
void CollectDrawnPoints(const Object& object, std::vector<Vec2>& points) {
    if (!object.IsActiveInScene()) return;
    const auto* mesh = object.Get<MeshRenderer>();
    const Camera* camera = CameraOf(object);
    if (mesh && mesh->IsRunning() && mesh->Shape && mesh->Look.Paint.A > 0 && camera) {
        const Mat4 toWorld = object.Matrix();
        for (const Vertex& vertex : mesh->Shape->Vertices) {
            const Vec3 seen = camera->WorldToScreen(Vec3(toWorld * Vec4(vertex.Position, 1)));
            // A z of zero or less is not in front of the camera, and its pixel would mean nothing.
            // Vertices that share a position fall on the same pixel and are kept once, so that
            // JudgePress does not count one place several times.
            if (seen.z > 0 && std::ranges::find(points, Vec2(seen)) == points.end()) points.emplace_back(seen);
        }
    }
    for (const Object& child : object.Children()) CollectDrawnPoints(child, points);
}

// A pixel without a graphic is open to a label or a panel, but not to a control, which needs a
// graphic to take the press. A hit inside the element is enough, except for a button: there the
// graphic's nearest control must be the button's own, or a control nested in it would get the
// press instead.
bool PressReaches(const Object& element, Vec2 pixel) {
    const Graphic* hit = Ui::HitTest(pixel);
    if (!hit) return !element.Get<Control>();
    if (hit->Owner().IsInside(element)) {
        return !element.Get<Button>() || hit->Owner().GetInParents<Control>() == element.Get<Control>();
    }
    if (element.Get<Control>()) return false;
    // A label is reached through the control or the panel that it lies on.
    const Control* control = hit->Owner().GetInParents<Control>();
    return element.IsInside(control ? control->Owner() : hit->Owner());
}

std::optional<Vec2> ReachElement(const UiRect& element) {
    // Shares of the rectangle's size, the middle first and then toward each edge, so that a partly
    // covered element is still found. With the corner at (100, 200) and a size of 200 by 40, the
    // second spot is pixel (200, 206).
    constexpr Vec2 Spots[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}};
    const Rect area = element.ScreenRect();
    for (Vec2 spot : Spots) {
        const Vec2 pixel = area.Min + area.Size() * spot;
        if (IsOnScreen(pixel) && PressReaches(element.Owner(), pixel)) return pixel;
    }
    // A sign that gave way is drawn beside its own place: where its parts are drawn, a finger finds it.
    for (const Ui::ShownGraphic& shown : Ui::Shown()) {
        if (!shown.Source->Owner().IsInside(element.Owner())) continue;
        const Vec2 pixel = shown.Pixels.Center();
        if (IsOnScreen(pixel) && PressReaches(element.Owner(), pixel)) return pixel;
    }
    return std::nullopt;
}

// A running collider decides, even when its middle is off the screen; the first drawn mesh is
// asked only where there is none.
std::optional<Vec2> PlaceInWorld(const Object& object) {
    const auto* collider = object.Get<Collider>();
    if (collider && collider->IsRunning()) return Project(object, collider->WorldBounds().Center());
    const MeshRenderer* mesh = FirstDrawnMesh(object);
    return mesh ? Project(mesh->Owner(), mesh->WorldBounds().Center()) : std::nullopt;
}

std::string WhyOutOfReach(const Object& object) {
    const auto* element = object.Get<UiRect>();
    const std::optional<Vec2> pixel = element ? element->ScreenRect().Center() : PlaceInWorld(object);
    const Graphic* cover = pixel && IsShown(object) ? Ui::HitTest(*pixel) : nullptr;
    return cover ? "is covered by " + cover->Owner().Path() : "is not on the screen";
}

bool IsJudgedAsItRests(const Object& object) {
    for (const Object* above = &object; above && !above->Get<Canvas>(); above = above->Parent()) {
        if (above->Get<RestingScale>()) return true;
    }
    return false;
}

// Screen pixels for one unit of the text's layout. A rectangle 50 units high that covers 100
// pixels gives 2, and under a RestingScale 0.5 units per pixel give 2 as well. Zero stands for a
// size that cannot be measured, and avoids a division by it.
float PixelsPerUnit(const Text& text, const UiRect& rect) {
    if (IsJudgedAsItRests(text.Owner())) {
        const float units = text.UnitsPerScreenPixel();
        return units > 0 ? 1 / units : 0;
    }
    const float height = rect.LocalRect().Size().y;
    return height > 0 ? rect.ScreenRect().Size().y / height : 0;
}

/// The smallest letter of a text, in pixels on the screen.
std::optional<float> SmallestLetterPixels(const Text& text) {
    const auto* rect = text.Owner().Get<UiRect>();
    if (!rect || text.Get().empty() || text.Owner().Get<Ornament>()) return std::nullopt;
    float smallest = Infinity;
    for (const Letter& letter : text.Typeset(rect->LocalRect().Size()).Letters) {
        if (letter.Code != U' ') smallest = std::min(smallest, letter.Size);
    }
    return smallest < Infinity ? std::optional(smallest * PixelsPerUnit(text, *rect)) : std::nullopt;
}

bool IsPressedByFinger(const Control& control) {
    return control.Interactable && (dynamic_cast<const Button*>(&control) || dynamic_cast<const Toggle*>(&control) ||
                                    dynamic_cast<const Dropdown*>(&control));
}

/// The part of `area`, the whole rectangle of `text`, that its letters and their outline cover.
Rect InkOf(const Text& text, const Rect& area) {
    const auto* rect = text.Owner().Get<UiRect>();
    const Vec2 room = rect ? rect->LocalRect().Size() : Vec2{};
    if (room.x <= 0 || room.y <= 0) return area;
    const Rect ink = text.Ink(room);
    // The room's top left corner is its origin, with y up; the screen's y is up as well.
    const Vec2 scale = area.Size() / room;
    const Vec2 topLeft(area.Min.x, area.Max.y);
    // With a room of 200 by 50 drawn on 400 by 100 pixels at (10, 20), the scale is 2 and the top
    // left corner (10, 120). Ink from (5, -40) to (100, -10) then covers (20, 40) to (210, 100).
    return {topLeft + ink.Min * scale, topLeft + ink.Max * scale};
}

}  // namespace

bool IsWindowComing(std::string_view target) {
    return std::ranges::any_of(Find(target), [](const Object* object) {
        const Modal* window = Modal::Around(*object);
        return window && (window->Waiting() || window->IsFresh());
    });
}

std::vector<Object*> Find(std::string_view target) {
    std::vector<Object*> found;
    // The scene comes before the persistent tree, and this order decides which of several matches
    // FindShown returns and Aim tries first.
    for (Object* root : {&Scene::Root(), &Scene::PersistentRoot()}) {
        WalkActive(*root, [&](Object& object) {
            // An empty name is the tail of every string, so nameless objects are ruled out before
            // the comparison.
            if (!object.Name.empty() && EndsWith(object, target)) found.push_back(&object);
        });
    }
    return found;
}

bool IsShown(const Object& object) {
    if (!object.IsActiveInScene()) return false;
    const auto isPart = [&](const Ui::ShownGraphic& graphic) { return graphic.Source->Owner().IsInside(object); };
    return FirstDrawnMesh(object) || std::ranges::any_of(Ui::Shown(), isPart);
}

Object* FindShown(std::string_view target) {
    for (Object* object : Find(target)) {
        if (IsShown(*object)) return object;
    }
    return nullptr;
}

std::optional<Vec2> Project(const Object& object, Vec3 point) {
    const Camera* camera = CameraOf(object);
    // Without a camera the zero vector stands in; its z of 0 fails the next test, just as a point
    // behind the camera does.
    const Vec3 place = camera ? camera->WorldToScreen(point) : Vec3{};
    return place.z > 0 && IsOnScreen(place) ? std::optional<Vec2>(place) : std::nullopt;
}

std::optional<Vec2> Reach(const Object& object) {
    if (!object.IsActiveInScene()) return std::nullopt;
    if (const auto* element = object.Get<UiRect>()) return IsShown(object) ? ReachElement(*element) : std::nullopt;
    const std::optional<Vec2> pixel = PlaceInWorld(object);
    const Graphic* cover = pixel ? Ui::HitTest(*pixel) : nullptr;
    return cover && !cover->Owner().IsInside(object) ? std::nullopt : pixel;
}

Vec2 Aim(std::string_view target) {
    // A pair of numbers counts from the top left, so y is turned over: "100,20" on a screen 720
    // high is pixel (100, 700). A target with a comma that is not two numbers is looked up as a
    // name.
    if (const auto pair = Split(target, ','); pair.size() == 2 && ParseFloat(pair[0]) && ParseFloat(pair[1])) {
        const Vec2 pixel(*ParseFloat(pair[0]), Device::ScreenSize().y - *ParseFloat(pair[1]));
        if (!IsOnScreen(pixel)) throw LineFailure(fmt::format("{} is off the screen", target));
        return pixel;
    }
    const std::vector<Object*> candidates = Find(target);
    if (candidates.empty()) throw LineFailure(fmt::format("{} is hidden, or there is no such object", target));
    // The first match that can be reached wins, even when an earlier one is hidden or covered. If
    // none can, the message speaks of the first match alone.
    for (const Object* object : candidates) {
        if (const std::optional<Vec2> pixel = Reach(*object)) return *pixel;
    }
    throw LineFailure(fmt::format("{} {}", candidates.front()->Path(), WhyOutOfReach(*candidates.front())));
}

std::vector<Button*> ShownButtons() {
    std::vector<Button*> buttons;
    for (const Ui::ShownGraphic& graphic : Ui::Shown()) {
        auto* button = graphic.Source->Owner().GetInParents<Button>();
        if (button && button->Interactable && std::ranges::count(buttons, button) == 0) buttons.push_back(button);
    }
    return buttons;
}

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons = ShownButtons();
    std::erase_if(buttons, [](const Button* button) {
        const auto* element = button->Owner().Get<UiRect>();
        return !element || !ReachElement(*element);
    });
    return buttons;
}

std::vector<std::string> Undersized() {
    // Rounding of the layout to whole pixels, and signs in the world seen in perspective, aside.
    constexpr float Slack = 0.3f;
    std::vector<std::string> found;
    std::vector<const Object*> judged;
    // Records the object as it answers, so it has to be the last test in a condition: asked
    // earlier, it would mark objects that are then passed over.
    const auto firstTime = [&](const Object& object) {
        if (std::ranges::count(judged, &object) > 0) return false;
        judged.push_back(&object);
        return true;
    };
    for (const Ui::ShownGraphic& graphic : Ui::Shown()) {
        const auto* control = graphic.Source->Owner().GetInParents<Control>();
        if (control && IsPressedByFinger(*control) && firstTime(control->Owner())) {
            const auto* rect = control->Owner().Get<UiRect>();
            const float height = rect ? rect->ScreenRect().Size().y : 0;
            if (rect && height + Slack < Kit::SmallestButtonPixels) {
                found.push_back(fmt::format("{} is {:.1f} px high", control->Owner().Path(), height));
            }
        }
        const auto* text = dynamic_cast<const Text*>(graphic.Source);
        if (!text || !firstTime(text->Owner())) continue;
        if (const std::optional<float> pixels = SmallestLetterPixels(*text);
            pixels && *pixels + Slack < Text::SmallestPixels) {
            found.push_back(
                fmt::format("{} \"{}\" has letters of {:.1f} px", text->Owner().Path(), text->Plain(), *pixels));
        }
    }
    return found;
}

std::vector<Rect> DrawnRects(std::string_view target, bool clipped) {
    const std::vector<Object*> found = Find(target);
    std::vector<Rect> rects;
    for (const Object* object : found) {
        std::vector<Vec2> points;
        if (FirstDrawnMesh(*object)) CollectDrawnPoints(*object, points);
        if (points.empty()) continue;
        Rect drawn{Vec2(Infinity), Vec2(-Infinity)};
        for (Vec2 point : points) drawn = {glm::min(drawn.Min, point), glm::max(drawn.Max, point)};
        rects.push_back(clipped ? Ui::Intersection(drawn, {{}, Device::ScreenSize()}) : drawn);
    }
    for (const Ui::ShownGraphic& graphic : Ui::Shown()) {
        const Object& owner = graphic.Source->Owner();
        if (std::ranges::none_of(found, [&](const Object* object) { return owner.IsInside(*object); })) continue;
        const auto* element = owner.Get<UiRect>();
        const Rect area = clipped || !element ? graphic.Pixels : element->ScreenRect();
        const auto* text = dynamic_cast<const Text*>(graphic.Source);
        rects.push_back(text ? InkOf(*text, area) : area);
    }
    return rects;
}

namespace {

/// The pixels that a press on `object` may land on: the outline of its box collider, or of its collider's bounds.
Rect TapArea(const Object& object, const Camera& camera) {
    // Stays inside out when there is no running collider. Its size is then negative infinity,
    // which JudgePress reports as too small.
    Rect area{Vec2(Infinity), Vec2(-Infinity)};
    const auto* box = object.Get<BoxCollider>();
    const Collider* collider = box ? box : object.GetInChildren<Collider>();
    if (!collider || !collider->IsRunning()) return area;
    const Bounds world = collider->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the low or the high side on each axis: 5 is binary
        // 101, so the share is (1, 0, 1). For a box that becomes (0.5, -0.5, 0.5) of its size,
        // measured from its center in the object's own space, so the outline turns with the
        // object.
        const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec3 point =
            box ? object.ToWorld(box->Center + (share - 0.5f) * box->Size) : glm::mix(world.Min, world.Max, share);
        const Vec2 pixel(camera.WorldToScreen(point));
        area = {glm::min(area.Min, pixel), glm::max(area.Max, pixel)};
    }
    return area;
}

/// Why a press on `object` is hard to land, if it is.
void JudgePress(const Object& object, std::vector<std::string>& found) {
    constexpr float Inset = 1;  // Pixels toward the middle, so that a point on the very rim is not judged by rounding.
    const Camera* camera = CameraOf(object);
    std::vector<Vec2> points;
    CollectDrawnPoints(object, points);
    if (!camera || points.empty()) return;

    const Rect area = TapArea(object, *camera);
    if (const Vec2 size = area.Size(); !(glm::min(size.x, size.y) >= Kit::SmallestButtonPixels))
        found.push_back(fmt::format("{} is pressed on {:.1f} by {:.1f} px", object.Path(), size.x, size.y));

    Rect drawn{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 point : points) drawn = {glm::min(drawn.Min, point), glm::max(drawn.Max, point)};
    int missed = 0;
    for (Vec2 point : points) {
        const Vec2 toMiddle = drawn.Center() - point;
        const float length = glm::length(toMiddle);
        // With the middle at (50, 50), a point at (50, 90) is 40 away and moves to (50, 89).
        // Points within one pixel of the middle stay, which also keeps a zero length out of the
        // division.
        const Vec2 pixel = length > Inset ? point + toMiddle * (Inset / length) : point;
        const std::vector<Hit> hits = Physics::RaycastAll(camera->ScreenToRay(pixel), Infinity, MaskOf(object.Layer));
        // Each hit along the ray is considered, not just the nearest, so another collider in front
        // does not make the press count as missed.
        missed += std::ranges::none_of(hits, [&](const Hit& hit) { return hit.Shape->Owner().IsInside(object); });
    }
    if (missed > 0)
        found.push_back(
            fmt::format("a press misses {} at {} of its {} drawn points", object.Path(), missed, points.size()));
}

}  // namespace

std::vector<std::string> HardToPress(std::string_view target) {
    std::vector<std::string> found;
    // Tells a result that is empty for want of complaints from one where there was nothing to
    // judge.
    bool shown = false;
    for (const Object* object : Find(target)) {
        if (!FirstDrawnMesh(*object)) continue;
        shown = true;
        JudgePress(*object, found);
    }
    if (!shown) found.push_back(fmt::format("{} draws no mesh on the screen", target));
    return found;
}

std::vector<std::string> Texts(std::string_view target) {
    std::vector<std::string> texts;
    for (Object* found : Find(target)) {
        WalkActive(*found, [&](const Object& object) {
            if (const auto* text = object.Get<Text>()) texts.push_back(text->Plain());
        });
    }
    return texts;
}

Json Describe() {
    Json elements = Json::array();
    std::vector<const Object*> listed;
    const auto list = [&](const Object& object, const Rect& area) {
        if (std::ranges::find(listed, &object) != listed.end()) return;
        listed.push_back(&object);
        const auto* text = object.Get<Text>();
        const auto* control = object.Get<Control>();
        // The rectangle counts from the top left, like the "X,Y" targets of Aim: on a screen 720
        // high, the area from (100, 600) to (300, 650) becomes 100, 70, 200, 50.
        const glm::ivec4 rect = glm::round(Vec4(area.Min.x, Device::ScreenSize().y - area.Max.y, area.Size()));
        elements.push_back({{"path", object.Path()},
                            {"text", text ? text->Plain() : ""},
                            {"rect", {rect.x, rect.y, rect.z, rect.w}},
                            {"button", object.Get<Button>() != nullptr},
                            {"interactable", control && control->Interactable}});
    };
    for (const Ui::ShownGraphic& graphic : Ui::Shown()) {
        const auto* control = graphic.Source->Owner().GetInParents<Control>();
        if (const auto* element = control ? control->Owner().Get<UiRect>() : nullptr) {
            // The control goes first, with its whole rectangle. A graphic on the same object then
            // adds nothing, while a label on a child still gets an entry of its own.
            list(control->Owner(), element->ScreenRect());
        }
        list(graphic.Source->Owner(), graphic.Pixels);
    }
    return elements;
}

}  // namespace tolltown::Screen
