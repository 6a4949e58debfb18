// Weak handles between scene objects: a Ref<T> reads as null once its target is destroyed, so
// "if it still exists" is a single check and no pointer dangles.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared flag that outlives its object; cleared when the object dies. Held only through
// shared_ptr (Refs), never watched through a weak_ptr, so its use count is every holder.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref<T> can point at. Copies get a token of their own.
class Tracked {
  public:
    Tracked() : _token(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) : _token(std::make_shared<LifeToken>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { _token->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return _token; }

  protected:
    // For an object its owner keeps for reuse instead of destroying: every Ref to it reads
    // null from now on, as after destruction.
    void Expire() { _token->alive = false; }
    // Makes an expired object live for the Refs made from now on. Its token comes back to
    // life only when no Ref holds it any more (none can tell); else it gets a new one and
    // the old Refs stay null.
    void Revive() {
        if (_token.use_count() == 1)
            _token->alive = true;
        else
            _token = std::make_shared<LifeToken>();
    }

  private:
    std::shared_ptr<LifeToken> _token;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target) {
        if (target) _token = static_cast<const Tracked*>(target)->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _token(other.token()), _ptr(other.Get()) {}

    // The target, or null once it was destroyed. Do not keep the raw pointer across frames.
    T* Get() const { return _token && _token->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        _token.reset();
        _ptr = nullptr;
    }

    // The same target seen as a U when it is one (dynamic cast), else an empty handle.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    const std::shared_ptr<LifeToken>& token() const { return _token; }

  private:
    std::shared_ptr<LifeToken> _token;
    T* _ptr = nullptr;
};

}  // namespace engine
