/*
 * Flattens the running canvases into a list of graphics, each with its matrix to pixels, clip,
 * alpha and reach. PlaceScreen and PlaceWorld gather the canvases, PlaceCanvases sorts them, and
 * Visit walks down each one, handing the parent's state on by value. The graphics of a canvas that
 * gives way are then shifted as one, or dropped, by GiveWay, which relies on their being the last
 * ones appended. ToPixels works the other way, from one element up to its canvas, and ClearGround
 * and DrawnArea measure with it. Nothing is kept between calls.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/platform/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/modal.h"
#include "engine/ui/ui.h"

namespace tolltown::Ui {
namespace {

constexpr float DipUnits = 9;       // How much a pressed control shrinks...
constexpr float DeepestDip = 0.1f;  // ...but by no more than this share.

Mat4 ScreenSized(Vec2 pixel) {
    return Compose(Vec3(pixel, 0), NoRotation, Vec3(ScreenScale()));
}

bool Sees(const Camera& camera, const Canvas& canvas) {
    return (camera.Sees & MaskOf(canvas.Owner().Layer)) != 0;
}

// None when the camera does not see the layer, or when the canvas's origin lies nearer than the
// near plane. Only the origin is tested, not the corners.
std::optional<Mat4> WorldToPixels(const Canvas& canvas, const Camera& camera) {
    const Object& owner = canvas.Owner();
    Vec3 seen = camera.WorldToScreen(owner.Position());
    if (!Sees(camera, canvas) || seen.z < camera.Near) return std::nullopt;
    // Rounding sets the origin on a whole pixel.
    if (canvas.KeepsScreenSize) return ScreenSized(glm::round(Vec2(seen)));

    // Maps -1..1 after the division by w onto the screen: at a width of 800, half is 400, so -1
    // falls on 0 and 1 on 800. The zero in z flattens depth, which pixels do not need.
    Vec3 half(Device::ScreenSize() / 2.0f, 0);
    Quat rotation = canvas.FacesCamera ? camera.Owner().Rotation() : owner.Rotation();
    return Compose(half, NoRotation, half) * camera.Projection() * camera.View() *
           Compose(owner.Position(), rotation, owner.Scale());
}

Mat4 ToParent(const Object& object, const UiRect* rect) {
    return rect ? rect->ToParent() : Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// A control 180 units long dips by 9 / 180, or 5%; one of 60 would dip by 15% and is held to 10%.
// The floor of 1 keeps an empty rectangle from dividing by zero.
float ZoomOf(const UiRect& rect, const Control* control) {
    Vec2 size = rect.LocalRect().Size();
    float dip = control ? control->Dip() * std::min(DeepestDip, DipUnits / std::max({size.x, size.y, 1.0f})) : 0;
    return rect.Zoom * (1 - dip);
}

/// `state` arrives with the place of `object`, and with everything else of its parent.
void Visit(Object& object, const UiRect* rect, PlacedGraphic state, Purpose purpose,
           std::vector<PlacedGraphic>& placed) {
    // Alpha multiplies down the tree, so 0.5 within 0.5 gives 0.25, and a group that keeps the
    // pointer out does so for everything below it, whatever the inner groups say.
    if (const auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        state.Alpha *= group->Alpha;
        state.Reachable &= group->CatchesPointer;
    }
    // Each return here leaves out the whole subtree, not just this object.
    if (state.Alpha <= 0 || object.LocalScale().x * object.LocalScale().y == 0) return;
    // Leaving the window out for both purposes is what makes it neither drawn nor pressable while
    // its rules go on running.
    if (const auto* modal = object.Get<Modal>(); modal && modal->IsRunning() && modal->Waiting()) return;
    if (const auto* companion = object.Get<WaitsWith>(); companion && companion->Waiting()) return;

    const auto* control = object.Get<Control>();
    if (control) state.Grey = !control->Interactable;  // The nearest control decides.
    // Scaling the first two columns zooms about the element's own origin, and the children inherit
    // it through `state`. Pointing skips this, so the area that takes a press does not shrink
    // under the finger as the control dips.
    if (rect && purpose == Purpose::Drawing) {
        float zoom = ZoomOf(*rect, control);
        state.ToPixels[0] *= zoom;
        state.ToPixels[1] *= zoom;
    }
    state.Source = object.Get<Graphic>();
    // Appended before the children, so that they are drawn over it.
    if (state.Source && state.Source->Enabled()) placed.push_back(state);
    if (object.ChildCount() == 0) return;

    // Set after the element's own graphic went in, so a ClipRect clips what is below it and not
    // itself. The clip is an upright box of pixels, even around a turned element.
    if (object.Get<ClipRect>()) state.Clip = Intersection(state.Clip, Project(state.ToPixels, state.Area));
    for (Object& child : object.Children()) {
        // A canvas within a canvas is placed from the list of running canvases; walking into it
        // here would place it twice.
        if (!child.IsActive() || child.Get<Canvas>()) continue;
        const auto* childRect = child.Get<UiRect>();
        PlacedGraphic inner = state;
        inner.ToPixels = state.ToPixels * ToParent(child, childRect);
        // A child without a rectangle keeps its parent's area.
        if (childRect) inner.Area = childRect->LocalRect();
        Visit(child, childRect, inner, purpose, placed);
    }
}

struct CanvasInView {
    const Canvas* Source;
    Mat4 ToPixels;
    float Depth = 0;
};

/// The pixels that the graphics of `object` and those below it cover, grown onto `bounds`.
void IncludeDrawn(const Object& object, const Mat4& toPixels, Rect& bounds) {
    // Grows `bounds`, which callers start inside out (minimum at infinity, maximum at minus
    // infinity) so that the first rectangle replaces it. If it is still inside out afterwards,
    // nothing was drawn. Alpha, clips and zooms play no part.
    const auto* rect = object.Get<UiRect>();
    const auto* graphic = object.Get<Graphic>();
    if (rect && graphic && graphic->Enabled()) {
        const Rect pixels = Project(toPixels, rect->LocalRect());
        bounds = {glm::min(bounds.Min, pixels.Min), glm::max(bounds.Max, pixels.Max)};
    }
    for (const Object& child : object.Children()) {
        if (child.IsActive() && !child.Get<Canvas>())
            IncludeDrawn(child, toPixels * ToParent(child, child.Get<UiRect>()), bounds);
    }
}

/// The pixels that the meshes at and below a thing in the world cover, as the topmost camera that sees it shows them.
std::optional<Rect> DrawnInWorld(const Object& object) {
    const Camera* topmost = nullptr;
    // The cameras come in drawing order, so the last match is the topmost.
    for (const Camera* camera : VisibleCameras()) {
        if (camera->Sees & MaskOf(object.Layer)) topmost = camera;
    }
    if (!topmost) return std::nullopt;
    Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
    // The lambda takes itself as a parameter because it cannot name itself to recurse.
    const auto include = [&](const auto& self, const Object& part) -> void {
        if (!part.IsActive()) return;
        const auto* mesh = part.Get<MeshRenderer>();
        if (mesh && mesh->Enabled() && mesh->Shape) {
            const Bounds world = mesh->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of `corner` choose minimum or maximum on each axis: 5 is binary
                // 101, so maximum x, minimum y, maximum z.
                const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
                const Vec3 seen = topmost->WorldToScreen(glm::mix(world.Min, world.Max, share));
                // A corner behind the near plane has no meaningful pixel and would throw the
                // bounds far off.
                if (seen.z < topmost->Near) continue;
                bounds = {glm::min(bounds.Min, Vec2(seen)), glm::max(bounds.Max, Vec2(seen))};
            }
        }
        for (const Object& child : part.Children()) self(self, child);
    };
    include(include, object);
    if (!(bounds.Min.x < bounds.Max.x)) return std::nullopt;
    return bounds;
}

/// Where the marked screen elements and things in the world are drawn: a rectangle for each part of an element, such
/// as each button of a column, and one for a thing in the world.
constexpr float PressableMargin = 4;  // Units.

// Marks for every sign are in both lists; the others count only for signs that take presses, so
// that list is the stricter one.
std::vector<Rect> ClearGround(bool forSignsThatTakePresses) {
    std::vector<Rect> ground;
    const auto include = [&](const Object& part, const Mat4& toPixels) {
        Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
        IncludeDrawn(part, toPixels, bounds);
        if (bounds.Min.x < bounds.Max.x) ground.push_back(bounds);
    };
    for (const KeepsClear* mark : KeepsClear::Running()) {
        if (!mark->ForEverySign && !forSignsThatTakePresses) continue;
        const Object& owner = mark->Owner();
        const std::optional<Mat4> toPixels = ToPixels(owner);
        if (!toPixels) {
            // Ground for signs that take presses has a margin, so that a button never seems to touch it.
            const Vec2 margin(mark->ForEverySign ? 0 : PressableMargin * ScreenScale());
            // An element with a rectangle but no pixels is on no canvas in view and yields no
            // ground; only a thing without one is measured by its meshes.
            if (const std::optional<Rect> drawn = owner.Get<UiRect>() ? std::nullopt : DrawnInWorld(owner))
                ground.push_back({drawn->Min - margin, drawn->Max + margin});
            continue;
        }
        // Its own graphic, such as the plate under a toast's text, is ground as well as its parts.
        const auto* rect = owner.Get<UiRect>();
        const auto* graphic = owner.Get<Graphic>();
        if (owner.ChildCount() == 0) {
            include(owner, *toPixels);
        } else if (rect && graphic && graphic->Enabled()) {
            // Only its own rectangle goes in here. Passing the owner to `include` would merge the
            // children into one box and close the gaps between them, where a sign may still stand.
            ground.push_back(Project(*toPixels, rect->LocalRect()));
        }
        for (const Object& part : owner.Children()) {
            if (part.IsActive() && !part.Get<Canvas>()) include(part, *toPixels * ToParent(part, part.Get<UiRect>()));
        }
    }
    return ground;
}

/// The four moves, left, right, down and up, that take `area` off `ground`, and a little clear of it.
std::array<Vec2, 4> MovesOff(const Rect& area, const Rect& ground) {
    const float gap = 4 * ScreenScale();  // Units; a sign moved flush against a button would seem to be a part of it.
    // With a gap of 4, an area over x 10..30 and ground over 20..60 give -14 to the left (ending
    // at 16) and 54 to the right (starting at 64).
    return {Vec2{ground.Min.x - gap - area.Max.x, 0}, Vec2{ground.Max.x + gap - area.Min.x, 0},
            Vec2{0, ground.Min.y - gap - area.Max.y}, Vec2{0, ground.Max.y + gap - area.Min.y}};
}

/// From `start`, `area` steps off each piece of `ground` that it then lies on, in turn, by the least move.
Vec2 StepOff(const Rect& area, const std::vector<Rect>& ground, Vec2 start) {
    // One pass only: a step off a later piece may land on an earlier one, so the caller has to
    // test the result. Of equal steps the first wins, in the order left, right, down, up.
    Vec2 move = start;
    for (const Rect& g : ground) {
        const Rect moved{area.Min + move, area.Max + move};
        if (!g.Overlaps(moved)) continue;
        const std::array<Vec2, 4> moves = MovesOff(moved, g);
        move += *std::ranges::min_element(moves, {}, [](Vec2 step) { return glm::length(step); });
    }
    return move;
}

/// Moves the graphics of a canvas that gives way, from `first` on, or takes them away; see `Canvas::GivesWay`.
void GiveWay(const Canvas& canvas, const Mat4& canvasToPixels, const std::vector<Rect>& ground, std::size_t first,
             std::vector<PlacedGraphic>& placed) {
    constexpr float FarthestMove = 100;  // Units; a sign moved any farther would no longer stand by its place.
    const Rect window =
        canvas.MayLeaveTheWindow ? Rect{Vec2(-Infinity), Vec2(Infinity)} : Rect{{}, Device::ScreenSize()};
    const Vec2 anchor = Project(canvasToPixels, Vec2{});
    const auto under = [&](const Rect& area) {
        return std::ranges::any_of(ground, [&](const Rect& g) { return g.Overlaps(area); });
    };
    // The box around all graphics of the sign, so that they move together and keep their places to
    // one another.
    Rect area{Vec2(Infinity), Vec2(-Infinity)};
    for (std::size_t i = first; i < placed.size(); ++i) {
        const Rect pixels = Project(placed[i].ToPixels, placed[i].Area);
        area = {glm::min(area.Min, pixels.Min), glm::max(area.Max, pixels.Max)};
    }
    const auto fits = [&](Vec2 move) {
        const Rect moved{area.Min + move, area.Max + move};
        return glm::length(move) <= FarthestMove * ScreenScale() && !under(moved) && moved.Min.x >= window.Min.x &&
               moved.Min.y >= window.Min.y && moved.Max.x <= window.Max.x && moved.Max.y <= window.Max.y;
    };
    // A sign whose own place is off the window or covered is taken away rather than moved.
    if (!window.Contains(anchor) || under({anchor, anchor})) {
        placed.resize(first);
        return;
    }
    // An area over x -20..80 in a window from 0 gets +20. One that sticks out on both sides gets
    // the sum of both pulls, and `fits` then turns it down.
    const Vec2 intoWindow = glm::max(window.Min - area.Min, Vec2(0)) + glm::min(window.Max - area.Max, Vec2(0));
    std::optional<Vec2> move = StepOff(area, ground, intoWindow);
    if (!fits(*move)) {
        // Between two pieces of ground the least moves can push a sign from one onto the other and back; it then
        // tries each way off each piece first, and takes the shortest way that fits.
        move.reset();
        const Rect start{area.Min + intoWindow, area.Max + intoWindow};
        for (const Rect& g : ground) {
            for (Vec2 opening : MovesOff(start, g)) {
                // Up to four openings for each piece, each followed by a full pass, so the work
                // grows with the square of the number of pieces.
                const Vec2 tried = StepOff(area, ground, intoWindow + opening);
                if (fits(tried) && (!move || glm::length(tried) < glm::length(*move))) move = tried;
            }
        }
    }
    if (!move) {
        placed.resize(first);
        return;
    }
    // Multiplied from the left, the shift is in pixels. It scales with w, so it comes to the same
    // distance after the division, even under perspective.
    const Mat4 shift = glm::translate(Mat4(1), Vec3(*move, 0));
    for (std::size_t i = first; i < placed.size(); ++i) placed[i].ToPixels = shift * placed[i].ToPixels;
}

void PlaceCanvases(std::vector<CanvasInView>& canvases, Purpose purpose, std::vector<PlacedGraphic>& placed,
                   const std::vector<Rect>& ground = {}, const std::vector<Rect>& groundForPresses = {}) {
    // By order, then the farthest first so that nearer ones cover it, then by id so that ties do
    // not flicker between frames. Screen canvases all have depth 0.
    std::ranges::sort(canvases, {}, [](const CanvasInView& canvas) {
        return std::tuple(canvas.Source->Order, -canvas.Depth, canvas.Source->Owner().Id());
    });
    std::vector<Rect> groundWithSigns = ground;  // And the other signs that give way, as they are placed.
    const auto addSign = [&](std::size_t first) {
        for (std::size_t i = first; i < placed.size(); ++i) {
            if (placed[i].Alpha > 0) groundWithSigns.push_back(Project(placed[i].ToPixels, placed[i].Area));
        }
    };
    for (const CanvasInView& canvas : canvases) {
        Object& owner = canvas.Source->Owner();
        PlacedGraphic top{
            .Area = canvas.Source->LocalRect(), .ToPixels = canvas.ToPixels, .Clip = {{}, Device::ScreenSize()}};
        // What this canvas adds starts here; GiveWay cuts back to this size to take a sign away.
        const std::size_t first = placed.size();
        Visit(owner, owner.Get<UiRect>(), top, purpose, placed);
        if (!canvas.Source->GivesWay || placed.size() == first) continue;
        // GiveWay erases the graphics when it finds no room, hence the copy for the second try.
        if (canvas.Source->TakesPresses) {
            // Off the ground for pressable signs where it can be, else where any sign may stand.
            const std::vector<PlacedGraphic> unmoved(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end());
            GiveWay(*canvas.Source, canvas.ToPixels, groundForPresses, first, placed);
            if (placed.size() == first) {
                placed.insert(placed.end(), unmoved.begin(), unmoved.end());
                GiveWay(*canvas.Source, canvas.ToPixels, ground, first, placed);
            }
            addSign(first);
            continue;
        }
        // A sign that keeps off others knows only those placed before it, and is not added itself,
        // so two such signs may overlap.
        GiveWay(*canvas.Source, canvas.ToPixels, canvas.Source->KeepsOffSigns ? groundWithSigns : ground, first,
                placed);
        if (!canvas.Source->KeepsOffSigns) addSign(first);
    }
}

}  // namespace

void PlaceScreen(Purpose purpose, std::vector<PlacedGraphic>& placed) {
    std::vector<CanvasInView> canvases;
    for (const Canvas* canvas : Canvas::Running()) {
        if (canvas->Where == Canvas::Space::Screen)
            canvases.push_back({canvas, ScreenSized(Device::ScreenSize() / 2.0f)});
    }
    // No ground is passed, so a screen canvas that gives way is only kept within the window.
    PlaceCanvases(canvases, purpose, placed);
}

void PlaceWorld(const Camera& camera, Purpose purpose, std::vector<PlacedGraphic>& placed) {
    std::vector<CanvasInView> canvases;
    for (const Canvas* canvas : Canvas::Running()) {
        if (canvas->Where != Canvas::Space::World) continue;
        if (std::optional<Mat4> toPixels = WorldToPixels(*canvas, camera)) {
            canvases.push_back({canvas, *toPixels, camera.WorldToScreen(canvas->Owner().Position()).z});
        }
    }
    PlaceCanvases(canvases, purpose, placed, ClearGround(false), ClearGround(true));
}

std::optional<Rect> DrawnArea(const Object& object) {
    const std::optional<Mat4> toPixels = ToPixels(object);
    if (!toPixels) return object.Get<UiRect>() ? std::nullopt : DrawnInWorld(object);
    Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
    IncludeDrawn(object, *toPixels, bounds);
    if (!(bounds.Min.x < bounds.Max.x)) return std::nullopt;
    return bounds;
}

std::vector<const Camera*> VisibleCameras() {
    std::vector<const Camera*> cameras(Camera::Running().begin(), Camera::Running().end());
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->Order, camera->Owner().Id()); });
    // A camera that clears wipes out what was drawn before it, so the search runs from the back.
    // `base() - 1` is the found camera itself: of A, B (clears) and C, B and C stay. If none
    // clears, all stay.
    auto clearing = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* c) { return c->ClearsScreen; });
    if (clearing != cameras.rend()) cameras.erase(cameras.begin(), clearing.base() - 1);
    return cameras;
}

// The search starts at `object` itself and ends at the nearest canvas or rectangle; with neither,
// the result is an empty rectangle.
Rect RectAround(const Object& object) {
    if (const auto* canvas = object.Get<Canvas>()) return canvas->LocalRect();
    if (const auto* rect = object.Get<UiRect>()) return rect->LocalRect();
    return object.Parent() ? RectAround(*object.Parent()) : Rect{};
}

// Climbs to the nearest canvas and multiplies the steps on the way back. Zooms and dips are not
// included, unlike in the matrices that Visit makes for drawing.
std::optional<Mat4> ToPixels(const Object& element) {
    if (const auto* canvas = element.Get<Canvas>()) {
        if (canvas->Where == Canvas::Space::Screen) return ScreenSized(Device::ScreenSize() / 2.0f);
        std::optional<Mat4> topmost;
        for (const Camera* camera : VisibleCameras()) {
            if (Sees(*camera, *canvas)) topmost = WorldToPixels(*canvas, *camera);
        }
        return topmost;
    }
    std::optional<Mat4> parent = element.Parent() ? ToPixels(*element.Parent()) : std::nullopt;
    if (!parent) return std::nullopt;
    return *parent * ToParent(element, element.Get<UiRect>());
}

// Applies scale first, then rotation, then position.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

// The floor under w avoids dividing by zero or by the negative w of a point behind the camera.
Vec2 Project(const Mat4& toPixels, Vec2 point) {
    constexpr float NearestDepth = 1e-4f;
    Vec4 projected = toPixels * Vec4(point, 0, 1);
    return Vec2(projected) / std::max(projected.w, NearestDepth);
}

Rect Project(const Mat4& toPixels, const Rect& area) {
    Rect pixels{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 corner : {area.Min, area.Max, Vec2{area.Min.x, area.Max.y}, Vec2{area.Max.x, area.Min.y}}) {
        Vec2 pixel = Project(toPixels, corner);
        pixels = {glm::min(pixels.Min, pixel), glm::max(pixels.Max, pixel)};
    }
    return pixels;
}

std::optional<Vec2> Unproject(const Mat4& toPixels, Vec2 pixel) {
    // Points of the plane have z = 0 and depth is not wanted, so the z column and row drop out.
    // The 3x3 matrix left takes (x, y, 1) to (pixel * w, w), and its inverse applied to (pixel, 1)
    // gives (x, y, 1) / w. `point.z` is thus 1 / w, and is not positive behind the camera.
    auto column = [&](int index) { return Vec3{toPixels[index].x, toPixels[index].y, toPixels[index].w}; };
    glm::mat3 plane(column(0), column(1), column(3));
    if (glm::determinant(plane) == 0) return std::nullopt;
    Vec3 point = glm::inverse(plane) * Vec3(pixel, 1);
    if (point.z <= 0) return std::nullopt;
    return Vec2(point) / point.z;
}

Rect Intersection(const Rect& a, const Rect& b) {
    Vec2 min = glm::max(a.Min, b.Min);
    // Rectangles that do not meet give an empty one, not an inverted one: 0..10 and 20..30 give
    // 20..20.
    return {min, glm::max(min, glm::min(a.Max, b.Max))};
}

}  // namespace tolltown::Ui
