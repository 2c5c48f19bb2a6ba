/*
 * Holds the scene tree, in which each parent owns its children and every object owns its
 * components. Changes of activity spread down at once and then fire callbacks, whereas changes of
 * place only mark the subtree, and world places are worked out when next read. Moving an object to
 * another parent touches both, so SetParent has to keep a strict order.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

namespace tolltown {
namespace {

int nextId = 1;
int objectCount = 0;

// An axis that is scaled to nothing has no way back.
Vec3 DivideOrZero(Vec3 value, Vec3 scale) {
    // (6, 4, 2) divided by (2, 0, 1) gives (3, 0, 2).
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

int Scene::ObjectCount() {
    return objectCount;
}

// The parent's activity can be copied without any callback, since a new object has no components
// yet. An object without a parent starts inactive.
Object::Object(std::string name, Object* parent) : Name(std::move(name)), _id(nextId++), _parent(parent) {
    ++objectCount;
    if (!parent) return;
    Layer = parent->Layer;
    _activeInScene = parent->_activeInScene;
}

Object::~Object() {
    --objectCount;
}

std::string Object::Path() const {
    // The root's name is left out, except in the root's own path.
    return _parent && _parent->_parent ? _parent->Path() + "/" + Name : Name;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    return _children.emplace_back(new Object(std::move(name), this))->SetLocalPosition(localPosition);
}

Object& Object::Spawn(std::string name, const Template& build) {
    Object& child = AddChild(std::move(name));
    child._held = true;
    // The constructor copied the parent's flag, so it is cleared by hand. Children made by `build`
    // then start inactive too, and nothing fires until RefreshActivity below.
    child._activeInScene = false;
    build(child);
    child._held = false;
    child.RefreshActivity();
    return child;
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name: when the first "Panel" has no "Close", the search goes on to
        // the next "Panel".
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Needs a parent. The caller gets ownership and must put the object somewhere, or it is deleted;
// `_parent` still points to the old parent.
std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Too large
    // an index means the end.
    _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()),
                              std::move(self));
}

void Object::SetParent(Object& parent, bool keepWorldPlace) {
    if (&parent == _parent) return;
    // Checked before anything changes, so the tree is intact when this throws.
    if (parent.IsInside(*this)) throw std::logic_error("an object cannot become its own descendant");
    // A copy, taken while the old parent still counts; the reference from World() would change
    // with the move.
    const Place world = World();
    // Detach looks in `_parent`, so it must run before that is replaced.
    parent._children.push_back(Detach());
    _parent = &parent;
    MarkMoved();
    if (keepWorldPlace) {
        // Turns the old world place into local values under the new parent: a world scale of 4
        // under a parent of 2 becomes 2.
        SetPosition(world.Position)
            .SetRotation(world.Rotation)
            .SetLocalScale(DivideOrZero(world.Scale, parent.Scale()));
    }
    // Last, so that callbacks see the new parent and place.
    RefreshActivity();
}

void Object::SetLayerOfTree(int layer) {
    Walk([layer](Object& object) { object.Layer = layer; });
}

void Object::Walk(const std::function<void(Object&)>& visit) {
    visit(*this);
    // Goes by index because `visit` may add children, which would invalidate iterators. Those
    // added are visited as well.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(visit);
}

void Object::Destroy() {
    Scene::DestroyLater(*this);
}

void Object::DestroyAtOnce() {
    Destroy();
    if (_parent) SetParent(Scene::Graveyard(), false);
}

void Object::DestroyChildren() {
    for (Object& child : Children()) child.Destroy();
}

void Object::MakePersistent() {
    SetParent(Scene::PersistentRoot());
}

void Object::SetActive(bool active) {
    if (_active == active) return;
    // Under a hidden ancestor only this flag changes; callbacks wait until the ancestor is shown.
    _active = active;
    RefreshActivity();
}

// The flags of the whole subtree change before any callback runs, so that each callback sees a settled tree.
void Object::RefreshActivity() {
    // Lists are reused, so that pooled objects come and go without allocating. A callback may need another meanwhile.
    static std::vector<std::vector<Component*>> spare;
    if (spare.empty()) spare.emplace_back();
    // Taken out of `spare` for the time of the callbacks, so a nested call from one of them cannot
    // touch this list.
    std::vector<Component*> affected = std::move(spare.back());
    spare.pop_back();

    SpreadActivity(affected);
    if (!_activeInScene) {
        for (Component* component : affected) component->StopRoutines();
    }
    // Refresh would call Create too, but a loop of its own lets every OnCreate run before the
    // first OnEnable.
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->Refresh();
    affected.clear();
    spare.push_back(std::move(affected));
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_held && (!_parent || _parent->_activeInScene);
    // Activity below depends on this flag, so an unchanged one ends the descent. Hiding the parent
    // of an already hidden child gives that child's components no callbacks.
    if (active == _activeInScene) return;
    _activeInScene = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Object::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added._hooks = hooks;
    added.OnAttach();
    // On a live object OnCreate and OnEnable run here, before Add returns, so fields that the
    // caller sets afterwards come too late for them.
    added.Refresh();
}

// While an object is marked as moved, so is everything below it.
void Object::MarkMoved() {
    // Repeated moves between two reads thus mark the subtree only once. It holds because
    // UpdateWorld brings the parent up to date before it clears an object's own mark.
    if (_moved) return;
    _moved = true;
    for (const auto& child : _children) child->MarkMoved();
}

void Object::UpdateWorld() const {
    _world = _local;
    if (_parent) {
        // Must come first: ToWorld refreshes the parent's `_world`, which the next two lines read
        // directly. With a parent at 10 scaled by 2, an origin of 1 and a local position of 3 give
        // 10 + 2 * 4 = 18.
        _world.Position = _parent->ToWorld(_origin + _local.Position);
        _world.Rotation = _parent->_world.Rotation * _local.Rotation;
        _world.Scale = _parent->_world.Scale * _local.Scale;
    }
    _moved = false;
    ++_placeVersion;
}

Mat4 Object::Matrix() const {
    const Place& world = World();
    Mat4 matrix = glm::mat4_cast(world.Rotation);
    // Scaling the columns applies the scale before the rotation, as ToWorld does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= world.Scale[axis];
    matrix[3] = Vec4(world.Position, 1);
    return matrix;
}

Object& Object::SetLocalPosition(Vec3 position) {
    // Setting the same value again marks nothing, so PlaceVersion stays as it is.
    if (std::exchange(_local.Position, position) != position) MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_local.Rotation, rotation) != rotation) MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_local.Scale, scale) != scale) MarkMoved();
    return *this;
}

void Object::SetOrigin(Vec3 origin) {
    if (std::exchange(_origin, origin) != origin) MarkMoved();
}

Object& Object::SetPosition(Vec3 position) {
    // The reverse of UpdateWorld: in its example, 18 becomes 4 in the parent's space, and 3
    // without the origin.
    return SetLocalPosition(_parent ? _parent->ToLocal(position) - _origin : position);
}

Object& Object::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse.
    return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    // A point at the object's own position gives no direction, so the rotation stays.
    return direction == Vec3{} ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const Place& world = World();
    return world.Position + world.Rotation * (world.Scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Place& world = World();
    // Undoes ToWorld in reverse order: position, rotation, scale. An axis scaled to zero gives 0.
    return DivideOrZero(glm::conjugate(world.Rotation) * (worldPoint - world.Position), world.Scale);
}

void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) SetActive(object, active);
}

bool IsAnyShown(const std::vector<Ref<Object>>& objects) {
    return std::ranges::any_of(objects, [](const Object* object) { return object && object->IsActiveInScene(); });
}

}  // namespace tolltown
