#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Tells whether one particular object or component still exists. Slots are reused; generations are not.
class Life {
public:
    bool isAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Mortal;

    static constinit inline std::vector<std::uint32_t> generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Anything that a `Ref` can point to.
class Mortal {
public:
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    Life life() const { return ownLife; }

protected:
    Mortal();
    ~Mortal();

private:
    Life ownLife;
};

[[noreturn]] void throwDeadRef(const std::type_info& refType);

/// A weak, checked handle. Once its target is gone it tests false, and using it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), targetLife(target ? target->life() : Life{}) {}
    Ref(T& target) : Ref(&target) {}
    /// For interfaces, which have no life of their own.
    Ref(T* target, Life life) : pointer(target), targetLife(life) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : pointer(other.get()), targetLife(other.life()) {}

    explicit operator bool() const { return targetLife.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throwDeadRef(typeid(Ref));
        return *pointer;
    }

    /// Null when the target is gone. Good until the end of the frame; never keep it.
    T* get() const { return *this ? pointer : nullptr; }
    Life life() const { return targetLife; }

    /// Empty unless the target is an `Other`.
    template <class Other>
    Ref<Other> as() const {
        auto* other = dynamic_cast<Other*>(get());
        return other ? Ref<Other>(other, targetLife) : nullptr;
    }

    /// All dead and empty handles are equal.
    friend bool operator==(const Ref& left, const Ref& right) { return left.get() == right.get(); }

private:
    T* pointer = nullptr;
    Life targetLife;
};

} // namespace engine
