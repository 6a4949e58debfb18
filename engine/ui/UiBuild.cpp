/*
 * Builds UI objects with one call each. Panel, Label and Emoji place a child through Element and
 * add their component to it; TextButton stacks a Label on a Panel.
 */
#include "engine/ui/UiBuild.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/text/TextSystem.h"

namespace engine::ui {

Canvas& AddCanvas(std::string name, int sortingOrder) {
    GameObject& o = Engine::Current().CreateObject(std::move(name));
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

GameObject& Element(GameObject& parent, std::string name, Vec2 size, Vec2 position) {
    GameObject& o = parent.AddChild(std::move(name));
    o.rect.size = size;
    o.transform.localPosition = {position.x, position.y, 0};
    return o;
}

GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& o = parent.AddChild(std::move(name));
    o.rect.anchorMin = {0, 0};
    o.rect.anchorMax = {1, 1};
    // The size is added to the span between the anchors, so zero means exactly the parent's size.
    o.rect.size = {0, 0};
    return o;
}

Image& Panel(GameObject& parent, std::string name, Vec2 size, Vec2 position, Color color,
             float radius) {
    Image& i = Element(parent, std::move(name), size, position).AddComponent<Image>();
    i.color = color;
    if (radius > 0) i.RoundedRect(radius);
    return i;
}

Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Color color,
            Vec2 size, Vec2 position) {
    Text& t = Element(parent, std::move(name), size, position).AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Image& Emoji(GameObject& parent, std::string name, std::string_view emoji, float size,
             Vec2 position) {
    Image& i = Element(parent, std::move(name), {size, size}, position).AddComponent<Image>();
    // Rasterised at twice the size so it stays sharp when it grows a little (bounces).
    int px = static_cast<int>(std::lround(size * 2));
    i.sprite = Engine::Current().Service<TextSystem>().Emoji(emoji, px);
    i.preserveAspect = true;
    // Lets pointer hits pass to whatever lies behind, as UiSystem::HitObject takes only graphics
    // with raycastTarget set.
    i.raycastTarget = false;
    return i;
}

Button& TextButton(GameObject& parent, std::string name, std::string text, Vec2 size, Vec2 position,
                   Color color) {
    // A radius of half the height rounds the ends fully: 44 for a button 88 tall, whose label is
    // then about 37 points.
    Image& bg = Panel(parent, std::move(name), size, position, color, size.y * 0.5f);
    Button& b = bg.gameObject().AddComponent<Button>();
    Text& label =
        Label(bg.gameObject(), "Label", std::move(text), size.y * 0.42f, Color::White(), size);
    // The label covers the whole button; out of the hit test, it leaves the pointer to the
    // background object, which has the Button.
    label.raycastTarget = false;
    label.bold = true;
    return b;
}

}  // namespace engine::ui
