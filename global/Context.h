// The registry of the main scene's shared UI objects, so that any part of the game reaches
// them without a search. Fields are filled once while the main scene boots and stay valid while
// it lives (handles read as null once their scene is gone).
#pragma once

#include "engine/Ref.h"
#include "global/GuideStatus.h"
#include "global/HallViews.h"
#include "global/StatusBarTargets.h"
#include "kit/asset/ZrAtlas.h"

namespace Game::Logics::Global {

class CommonAlert;
class CommonTip;
class CommonTranslation;

class Context {
  public:
    Context() = delete;

    static constexpr const char* UiAtlasAddress = "ui_atlas";

    // Every UI sprite by name; filled by LoadAtlas.
    static inline ZRKit::Asset::ZrAtlas uiAtlas;
    // The toast every part uses for short messages.
    static inline engine::Ref<CommonTip> tip;
    // The main scene's modal alert.
    static inline engine::Ref<CommonAlert> alert;
    // The full-screen transition between the hall and the board.
    static inline engine::Ref<CommonTranslation> translation;
    // The hall's status bar: where reward icons fly to (set by the hall's Init).
    static inline engine::Ref<StatusBarTargets> statusBar;
    // The switch between the hall view and the board view (set by the hall's Init).
    static inline engine::Ref<HallViews> hallCtl;
    // The cat manual, its cat detail and the all-rooms-cleared notice (their popup objects).
    static inline engine::Ref<engine::GameObject> catManual, catDetail, clearAllTip;
    // The tutorial's state as the board and the hall see it (set by the tutorial).
    static inline GuideStatus guide;

    // Loads the sprite list "ui_atlas" and adds every sprite to uiAtlas. A second load (a new
    // run in the same process) starts from an empty table, so it warns only about duplicates
    // inside the list. Throws engine::ContentError naming the file and path of a bad entry.
    static void LoadAtlas();
};

}  // namespace Game::Logics::Global
