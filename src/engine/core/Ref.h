#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace kerbside {

/// Something that a `Ref` can point to: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

protected:
    Entity();
    /// Empties every `Ref` to this entity.
    void Expire();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

    /// A slot's generation moves on when its entity dies, which is how old `Ref`s know. Slot 0 is never alive.
    static std::vector<std::uint32_t>& Generations();

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A handle to an object or component that is empty once that is destroyed. Following an empty one throws.
/// `T` may be only declared where a `Ref<T>` is a field. Any thread may copy one; only the main thread may look at it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : entity(target) {
        if (!entity) return;
        slot = entity->slot;
        generation = entity->generation;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : entity(other.entity), slot(other.slot), generation(other.generation) {}

    explicit operator bool() const { return entity && Entity::Generations()[slot] == generation; }
    T* operator->() const {
        if (!*this) Entity::ThrowEmpty(typeid(T));
        return static_cast<T*>(entity);
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Live() == other.Live(); }

private:
    template <class U>
    friend class Ref;

    Entity* Live() const { return *this ? entity : nullptr; }

    Entity* entity = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace kerbside
