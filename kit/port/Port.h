// A connection across layers ("port"): a lower layer declares the interface it calls, a higher
// layer supplies the implementation when the game is wired (boot/Wiring.cpp). A scene object
// that implements it is held weakly, so the port reads as empty once the object is destroyed;
// an implementation made for the port alone (an adapter, a test's stand-in) is owned by it.
//
//   Port<ShopViews> shop{"shop"};
//   shop.Connect(gameShop);                    // a component deriving from ShopViews
//   if (ShopViews* s = shop.Get()) s->ShowGameShop();
//
// Ports live in a per-engine registry (global/Context), never in a static.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"

namespace ZRKit {

// What the registry knows of every port: its name and whether it is connected.
class PortBase {
  public:
    explicit PortBase(std::string name) : _name(std::move(name)) {}
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;
    virtual ~PortBase() = default;

    const std::string& name() const { return _name; }
    // An implementation is connected and still alive.
    virtual bool connected() const = 0;
    // A port the game works without (a test's seam): the start-up check passes it by.
    bool optional() const { return _optional; }
    void MarkOptional() { _optional = true; }

  private:
    std::string _name;
    bool _optional = false;
};

template <class I>
class Port final : public PortBase {
  public:
    using PortBase::PortBase;

    // The implementation, or null when none is connected or it was destroyed. Do not keep the
    // pointer across frames.
    I* Get() const {
        if (_owned) return _owned.get();
        return _token && _token->alive ? _impl : nullptr;
    }
    I* operator->() const { return Get(); }
    I& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool connected() const override { return Get() != nullptr; }

    // Connects a scene object (anything a Ref can point at) that implements I.
    template <class Impl>
    requires std::is_convertible_v<Impl*, I*> && std::is_base_of_v<engine::Tracked, Impl>
    void Connect(Impl& impl) {
        _owned.reset();
        _impl = &impl;
        _token = static_cast<const engine::Tracked&>(impl).lifeToken();
    }
    // Connects the target of `ref`; an empty handle disconnects.
    template <class Impl>
    requires std::is_convertible_v<Impl*, I*> && std::is_base_of_v<engine::Tracked, Impl>
    void Connect(const engine::Ref<Impl>& ref) {
        if (Impl* impl = ref.Get())
            Connect(*impl);
        else
            Disconnect();
    }
    // Connects an implementation the port owns from now on (null disconnects).
    void Connect(std::unique_ptr<I> owned) {
        Disconnect();
        _owned = std::move(owned);
    }
    void Disconnect() {
        _owned.reset();
        _impl = nullptr;
        _token.reset();
    }

  private:
    // Shared only so that the port can be declared with an incomplete I; nothing else holds it.
    std::shared_ptr<I> _owned;
    I* _impl = nullptr;
    std::shared_ptr<engine::LifeToken> _token;
};

}  // namespace ZRKit
