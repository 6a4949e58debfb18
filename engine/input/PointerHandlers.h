// The interfaces a Component implements to receive pointer events. An event goes to the
// topmost raycast target under the pointer and bubbles up to the nearest object (itself or
// a parent) that has a component implementing the handler; every enabled handler component
// on that object receives it.
//
//   class Knob : public engine::Component, public engine::IPointerClickHandler {
//       void OnPointerClick(const engine::PointerEvent& e) override { ... }
//   };
#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

// Sent to the object that took the press when the finger lifts (or when a drag begins on
// another object).
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

// Pressed and released on the same element without dragging.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

// The finger came over the element (or one of its children), or left it. Touch semantics:
// only while pressed; lifting the finger exits everything.
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};

// Sent at the press to the object that would receive a drag (a scroll list stops gliding).
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& e) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

// A drag ended over this element.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& e) = 0;
};

// The mouse wheel turned over this element.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& e) = 0;
};

// An element that becomes the event system's selected object when pressed (buttons).
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
};

}  // namespace engine
