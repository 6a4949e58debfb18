// How a quest spot looks while one of its named clips plays: the emoji, its tint, an overlay
// emoji (dust, a wrench) and a warm glow behind. GameQuest::PlayAnim applies the look of the
// clip it starts; an unknown name leaves the look alone.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/map/MapRooms.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Logics::Gameplay {

class SpotLook : public engine::Component {
  public:
    engine::Ref<engine::Image> body;     // the spot's emoji (its skeletal animation's object)
    engine::Ref<engine::Image> overlay;  // small emoji at the top right
    engine::Ref<engine::Image> glow;     // halo behind the body
    float size = 100;
    std::map<std::string, SpotLookDef, std::less<>> looks;

    // Shows `look`.
    void Show(const SpotLookDef& look);
    // Shows the look of clip `name`; false when the spot has no such look.
    bool Apply(std::string_view name);
    // The clip whose look is shown (empty: the scene look).
    const std::string& current() const { return _current; }

  private:
    std::string _current;
};

}  // namespace Game::Logics::Gameplay
