#include "boot/Scenes.h"

#include "boot/App.h"
#include "boot/LoginCtl.h"
#include "boot/Main.h"
#include "boot/SceneLayouts.h"
#include "boot/SplashCtl.h"
#include "boot/Wiring.h"
#include "database/CurrencySound.h"
#include "engine/Engine.h"
#include "gameplay/board/GameContext.h"
#include "global/AudioManager.h"
#include "global/GameContent.h"
#include "global/LocalizationMaster.h"
#include "guide/GuideManager.h"
#include "kit/Loom.h"
#include "kit/widgets/ClickSound.h"

namespace Game::Logics::Boot {
namespace {

void BuildSplash(engine::Scene& scene) {
    // App lives from the first scene on so that it sees every pause.
    scene.CreateObject("App").AddComponent<App>();
    ZRKit::Loom::Initialize();
    auto& splash = scene.CreateObject("Splash").AddComponent<ZRKit::UI::SplashCtl>();
    splash.setLogoAlpha = BuildSplashLayout(scene);
}

void BuildLogin(engine::Scene& scene) {
    WireLogin(BuildLoginLayout(scene));
    scene.CreateObject("Login").AddComponent<LoginCtl>();
}

void BuildMain(engine::Scene& scene) {
    // The configuration first: the boot below reads it.
    scene.CreateObject("GameContext").AddComponent<Gameplay::GameContext>();
    auto& main = scene.CreateObject("Main").AddComponent<Main>();
    main._grayMat = std::make_shared<engine::Material>(engine::Material{"UIGray", true});
    scene.CreateObject("AudioManager").AddComponent<Global::AudioManager>();
    // The tutorial before the hall: the hall asks it for a section as soon as it is set up.
    auto& guide = scene.CreateObject("GuideManager").AddComponent<Guide::GuideManager>();
    MainScreens screens = BuildMainLayout(scene);
    screens.guide = guide;
    main._hallCtl = screens.hall;
    // Every port connected before anything wakes (the board's first items get their
    // tutorial markers); a port left unconnected stops the start with its name.
    WireMain(scene, screens);
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    Global::LocalizationMaster::Install(engine);  // the kit's texts come from the term tables
    Global::RegisterGameContent(engine);          // the sounds and clips the engine plays by name
    // The kit's buttons click through the game's sound effects, when the scene has them.
    engine.Service<ZRKit::ClickSound>().play = [](bool close) {
        using Global::AudioManager;
        if (auto* audio = engine::FindObjectOfType<AudioManager>())
            audio->PlayUISound(close ? audio->closeUi : audio->itemClick);
    };
    // The player record's gains play the audio manager's currency sounds.
    engine.Service<Database::CurrencySound>().play = [](Database::CurrencySound::Gain gain) {
        if (auto* audio = engine::FindObjectOfType<Global::AudioManager>())
            audio->PlayUISound(audio->GainClip(gain));
    };
    auto& scenes = engine.scenes();
    scenes.Register(SplashSceneName, BuildSplash);
    scenes.Register(LoginSceneName, BuildLogin);
    scenes.Register(MainSceneAddress, BuildMain);
}

}  // namespace Game::Logics::Boot
