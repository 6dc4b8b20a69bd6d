#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kerbside {

class Component;
class Object;

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask(0);
constexpr LayerMask MaskOf(int layer) {
    return LayerMask(1) << layer;
}

/// Fills a new, empty object: names it and gives it components and children.
using Template = std::function<void(Object&)>;

/// A node of the scene tree, with a transform, components and ordered children. The world owns every object.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    /// 0 to 31. A new child starts on its parent's layer.
    int layer = 0;

    /// A new object at the top of the active scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = Vec3(0), Quat localRotation = noRotation);
    ~Object() override;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // Life

    /// The object's own switch.
    bool IsActive() const { return active; }
    /// On, and so are all its ancestors.
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool on);
    /// Keeps this object's root, and so the object, when the scene changes.
    void OutliveScene();
    bool OutlivesScene() const { return outlivesScene; }
    /// At the end of the frame.
    void Destroy();
    void DestroyNow();

    // Tree

    Ref<Object> Parent() const { return parent; }
    /// An empty parent makes this a root of the active scene.
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    Object& Child(std::string_view childName) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// The first object of that name at any depth below this one, active or not.
    Ref<Object> FindBelow(std::string_view wanted) const;
    bool IsBelow(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Limited to the places that there are.
    void SetSiblingIndex(int index);
    /// Visits this object and all below it in tree order. The visitor must not change the tree.
    void Walk(const std::function<void(Object&)>& visit, bool includeInactive = true);

    // Components

    /// Outside a `Build` the component's first callbacks run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    /// Empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// On this object or below it; children that are switched off count only with `includeInactive`.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const auto& child : children) {
            if (!includeInactive && !child->active) continue;
            if (const Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        Walk(
            [&](Object& object) {
                for (const auto& component : object.components) {
                    if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
                }
            },
            includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Transform

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Pose WorldPose() const { return Placed().pose; }
    Vec3 Position() const { return Placed().pose.position; }
    Quat Rotation() const { return Placed().pose.rotation; }
    Vec3 WorldScale() const { return Placed().scale; }
    Mat4 WorldMatrix() const;
    void SetWorldPose(const Pose& pose);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 PointToWorld(Vec3 localPoint) const;
    Vec3 PointToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have, so that a cache can tell cheaply.
    std::uint32_t PoseVersion() const { return Placed().version; }

private:
    friend class World;

    struct Placement {
        Pose pose;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    explicit Object(std::string name);
    Component& Attach(Component* component);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void UpdateActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void Place() const;
    const Placement& Placed() const {
        if (moved) Place();
        return world;
    }

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Pose local;
    Vec3 localScale{1};
    mutable Placement world;
    mutable bool moved = true;
    bool active = true;
    bool activeInTree = true;
    bool outlivesScene = false;
    bool dying = false;
};

/// Runs `build`, holding back the callbacks of every component that it adds until all of it is wired.
void Build(const std::function<void()>& build);

/// Builds a template under `parent` (or at the top of the scene), and only then runs its callbacks.
/// Without a pose the object keeps the local pose that the template gives it.
Object& Instantiate(const Template& pattern, Ref<Object> parent = {});
Object& Instantiate(const Template& pattern, const Pose& worldPose, Ref<Object> parent = {});

/// The top-level objects, those that outlive scenes included.
std::vector<Ref<Object>> RootObjects();
/// These search the active objects in tree order, and give an empty `Ref` when nothing matches.
Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);
template <class T>
Ref<T> FindComponent() {
    for (const Ref<Object>& root : RootObjects()) {
        if (!root->IsActive()) continue;
        if (const Ref<T> found = root->GetInChildren<T>()) return found;
    }
    return {};
}

}  // namespace kerbside
