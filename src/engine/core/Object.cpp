/*
 * Maintains the scene tree. An object is owned by its parent's list of children, or by the world's
 * roots when it has no parent, so reparenting moves a unique_ptr from one list to another. World
 * placement is pulled: setters change local values and call MarkMoved, and Placed recomputes
 * through Place at the next read. Activity is pushed: a change runs down through SpreadActivity,
 * and the components it reached go to the world in one batch.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/World.h"

namespace kerbside {
namespace {

// Walk visits its starting object without testing its switch, so inactive roots are skipped here.
// Walk cannot be stopped early either, so the test on found keeps the first match.
Ref<Object> FindActive(const std::function<bool(const Object&)>& matches) {
    Ref<Object> found;
    for (const Ref<Object>& root : RootObjects()) {
        if (!root->IsActive()) continue;
        root->Walk(
            [&](Object& object) {
                if (!found && matches(object)) found = object;
            },
            false);
        if (found) break;
    }
    return found;
}

// Creating and filling both happen inside Build, so no callback of the new components sees a
// half-filled object. The name stays empty unless fill sets one.
Object& BuildObject(Ref<Object> parent, const std::function<void(Object&)>& fill) {
    Object* made = nullptr;
    Build([&] {
        made = parent ? &parent->AddChild("") : &Object::Create("");
        fill(*made);
    });
    return *made;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name) {
    return *World::Get().roots.emplace_back(new Object(std::move(name)));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.local = {localPosition, localRotation};
    // A child added below a switched-off object starts inactive in the tree, though its own switch
    // is on.
    child.activeInTree = activeInTree;
    return child;
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool on) {
    if (active == on) return;
    active = on;
    UpdateActivity();
}

void Object::UpdateActivity() {
    if (dying) return;
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    if (!activeInTree) {
        for (const Ref<Component>& component : affected) component->StopRoutines();
    }
    World::Get().Refresh(std::move(affected));
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool shouldBeActive = active && (!parent || parent->activeInTree);
    // Nothing below can change if this object does not, so the descent ends here. With a parent
    // and child both switched off, switching the parent on leaves the child and its whole subtree
    // untouched.
    if (shouldBeActive == activeInTree) return;
    activeInTree = shouldBeActive;
    for (const auto& component : components) affected.emplace_back(*component);
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Object::OutliveScene() {
    if (parent) return parent->OutliveScene();
    // The flag is set on the root alone; OutlivesScene on an object below it does not report it.
    outlivesScene = true;
}

void Object::Destroy() {
    World::Get().doomedObjects.emplace_back(*this);
}

void Object::DestroyNow() {
    World::Get().DestroyNow({*this});
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent ? parent->children : World::Get().roots;
}

// The returned pointer is the sole owner, so dropping it destroys the object. The parent is
// cleared last because Siblings needs it to find the list.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

// An expired handle compares equal to an empty one, so it also means the top of the scene.
void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
    if (newParent == Parent() || dying) return;
    // A cycle would cut the subtree off from the roots and make the upward recursion in Path and
    // IsBelow endless.
    if (newParent && (&*newParent == this || newParent->IsBelow(*this))) Fail("{} cannot be put below itself", Path());

    // This must be a copy taken before the move, as later reads overwrite the cached placement.
    const Placement before = Placed();
    std::unique_ptr<Object> self = Detach();
    // Siblings picks its list by parent, so this has to be set before the object is pushed back.
    parent = newParent ? &*newParent : nullptr;
    outlivesScene = false;
    Siblings().push_back(std::move(self));
    MarkMoved();
    if (keepWorldPose) {
        // World scale is the product of the scales on the way down: keeping 2 under a parent of 4
        // needs a local 0.5. The parent's scale must not be zero on any axis.
        SetLocalScale(parent ? before.scale / parent->WorldScale() : before.scale);
        SetWorldPose(before.pose);
    }
    World::Get().areListsStale = true;
    UpdateActivity();
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
    return *children[index];
}

Object& Object::Child(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return *child;
    }
    Fail("{} has no child \"{}\"", Path(), childName);
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> list;
    for (const auto& child : children) list.emplace_back(*child);
    return list;
}

// Depth first: a match deep below the first child wins over the second child itself.
Ref<Object> Object::FindBelow(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return *child;
        if (const Ref<Object> found = child->FindBelow(wanted)) return found;
    }
    return {};
}

bool Object::IsBelow(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    // The index counts places among the other siblings, since this one is already out. Of four
    // siblings three remain, so index 9 becomes 3, the end, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    World::Get().areListsStale = true;
}

void Object::Walk(const std::function<void(Object&)>& visit, bool includeInactive) {
    visit(*this);
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (includeInactive || children[index]->active) children[index]->Walk(visit, includeInactive);
    }
}

Component& Object::Attach(Component* component) {
    components.emplace_back(component);
    // The back pointer is set before Admit, because admitting may already run the component's
    // callbacks.
    component->attachedTo = this;
    World::Get().Admit(*component);
    return *component;
}

void Object::MarkMoved() {
    // An object that is already marked has only marked objects below it.
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

// Asking the parent first refreshes stale ancestors from the root down. That keeps the rule
// MarkMoved relies on: an object that is up to date never has a stale one above it.
void Object::Place() const {
    if (parent) {
        const Placement& outer = parent->Placed();
        // The parent's scale stretches the offset before its rotation and position apply. Under an
        // unrotated parent at x 10 with scale 2, local x 3 lands at 16.
        world.pose = outer.pose * Pose{outer.scale * local.position, local.rotation};
        world.scale = outer.scale * localScale;
    } else {
        world.pose = local;
        world.scale = localScale;
    }
    // Counts recomputations, not setter calls: several moves between two reads raise it once.
    ++world.version;
    moved = false;
}

void Object::SetLocalPosition(Vec3 position) {
    local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    local.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

Mat4 Object::WorldMatrix() const {
    const Placement& placed = Placed();
    Mat4 matrix = glm::mat4_cast(placed.pose.rotation);
    // Scaling the rotation's columns applies scale first, then rotation, then the translation in
    // column 3.
    for (int column = 0; column < 3; ++column) matrix[column] *= placed.scale[column];
    matrix[3] = Vec4(placed.pose.position, 1);
    return matrix;
}

void Object::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for unit quaternions; normalizing keeps rounding errors
    // from building up over repeated calls.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Vec3 Object::PointToWorld(Vec3 localPoint) const {
    return WorldPose() * (WorldScale() * localPoint);
}

// Undoes PointToWorld in reverse order: with position 10, scale 2 and no rotation, 16 goes back to
// 3. A zero scale has no inverse.
Vec3 Object::PointToLocal(Vec3 worldPoint) const {
    return glm::conjugate(Rotation()) * (worldPoint - Position()) / WorldScale();
}

Object& Instantiate(const Template& pattern, Ref<Object> parent) {
    if (!pattern) Fail("cannot instantiate an empty template");
    return BuildObject(parent, pattern);
}

Object& Instantiate(const Template& pattern, const Pose& worldPose, Ref<Object> parent) {
    if (!pattern) Fail("cannot instantiate an empty template");
    return BuildObject(parent, [&](Object& object) {
        pattern(object);
        // Runs after the template, so it overrides the pose set there, yet before the held-back
        // callbacks.
        object.SetWorldPose(worldPose);
    });
}

std::vector<Ref<Object>> RootObjects() {
    std::vector<Ref<Object>> list;
    for (const auto& root : World::Get().roots) list.emplace_back(*root);
    return list;
}

Ref<Object> FindByName(std::string_view name) {
    return FindActive([&](const Object& object) { return object.name == name; });
}

Ref<Object> FindByTag(std::string_view tag) {
    return FindActive([&](const Object& object) { return object.HasTag(tag); });
}

}  // namespace kerbside
