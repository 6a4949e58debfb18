// The bot with the cats and the ads a player chooses: it lets each cat of an opened room out of
// its box, pets each cat found once a day, takes
// its gift whenever it is ready and, with a filling ad network, combs it after an ad; it closes
// any ad shown once it may be closed. The cat is brought into view as a player would find it:
// the cat manual's "go see" moves the map onto it, then a tap on the cat opens its popup.
#include "config/role/GameRoleConfig.h"
#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/GameObject.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "hall/HallCatManual.h"
#include "hall/HallCatManualCell.h"
#include "kit/util/Utils.h"
#include "tools/balance/Bot.h"

namespace balance {
namespace {

using namespace Game::Logics;
using Database::DB;
using Gameplay::GameCharacter;
using Gameplay::GameRoleProductType;

constexpr const char* ManualButton = "UI Root/Hall/HallButtons/BtnCatManual";
constexpr const char* ManualDetailGo = "Popup Root/HallCatDetail/Panel/BtnLockAt";
constexpr const char* CatPopup = "Popup Root/GameRoleDetail/Panel";
constexpr const char* AdOverlay = "TestAdOverlay";
constexpr const char* AdClose = "TestAdOverlay/Close";

// What the cat has to give now: a pet (once a day), its gift (once a day, or each interval up
// to its daily limit), a comb (once a day, after an ad).
struct CatCare {
    bool pet = false, gift = false, comb = false;
    bool any() const { return pet || gift || comb; }
};

CatCare CareOf(const GameCharacter& cat, bool ads) {
    const Gameplay::GameRoleConfig* role = cat.Config();
    const Gameplay::GameCharacterInfo* info =
        role ? DB::characterDbo().FindCharacterInfo(role->id) : nullptr;
    if (!role || !info || !info->isShow) return {};
    CatCare care;
    care.pet = !info->isTouch;
    care.comb = ads && !info->isComb;
    if (role->productType == GameRoleProductType::EveryDay)
        care.gift = !info->isReceivedReward;
    else
        care.gift = !role->DailyLimitReached(info->giftsToday) &&
                    info->productStartTime + static_cast<std::int64_t>(role->productTime) * 60 <=
                        ZRKit::Utils::GetTimeStamp();
    return care;
}

std::string Child(const char* popup, const char* child) {
    return std::string(popup) + "/" + child;
}

}  // namespace

bool Bot::WatchAds() {
    if (_options.testAds != "fill") return false;
    if (_game.Day() != _adDay) {
        _adDay = _game.Day();
        _adsToday = 0;
    }
    return _adsToday < OptInAdsPerDay;
}

bool Bot::CloseAd() {
    if (!_game.Shows(AdOverlay)) return false;
    const Snapshot before = Take();
    // The overlay's close button answers once its countdown has run.
    for (int i = 0; i < 20 && _game.Shows(AdOverlay); ++i) {
        _game.Wait(0.5);
        std::string why;
        if (_game.Shows(AdClose) && _game.TapObject(AdClose, why)) {
            ++_current.taps;
            _game.Wait(1);
        }
    }
    Charge(before, false);
    ++_run.adsWatched;
    return true;
}

bool Bot::WatchOptInAd() {
    ++_adsToday;
    ++_run.adsChosen;
    return CloseAd();
}

bool Bot::BringIntoView(const GameCharacter& cat) {
    // The manual's cell of the cat, then "go see": the manual closes and the map glides there.
    if (!Act(ManualButton)) return false;
    _game.Wait(0.6);
    bool went = false;
    if (auto* manual = engine::FindObjectOfType<Hall::HallCatManual>())
        for (auto& ref : manual->_cells)
            if (auto* cell = ref.Get(); cell && cell->config == cat.Config()) {
                if (Act(cell->gameObject().Path())) {
                    _game.Wait(0.6);
                    went = Act(ManualDetailGo);
                    _game.Wait(1.5);
                }
                break;
            }
    if (!went) _game.Back();
    return went;
}

bool Bot::CareForCats() {
    if (Elapsed() < _nextCatCare) return false;
    _nextCatCare = Elapsed() + CatCareInterval;
    std::vector<GameCharacter*> found;
    _game.FindAll(found);
    // The bot waits between its taps, and an opened box is destroyed: it holds weak handles.
    std::vector<engine::Ref<GameCharacter>> cats(found.begin(), found.end());
    bool cared = false;
    for (const engine::Ref<GameCharacter>& ref : cats) {
        GameCharacter* cat = ref.Get();
        const std::string name = cat ? cat->gameObject().name : "";
        if (!cat || !cat->Config() || Refused("cat " + name)) continue;
        const Snapshot before = Take();
        // A cat of an opened room still in its box: the box is opened where it stands.
        if (!cat->IsShow()) {
            std::vector<Gameplay::GameCatBox*> boxes;
            _game.FindAll(boxes);
            std::string box;
            for (auto* b : boxes)
                if (b && b->_gameCharacter.Get() == cat && b->gameObject().activeInHierarchy())
                    box = b->gameObject().Path();
            if (box.empty() || !cat->Info()) continue;
            if (BringIntoView(*cat) && Act(box)) _game.Wait(3);
            cared = true;
            if (!ref || !cat->IsShow()) {
                Refuse("cat " + name);
                Charge(before, false);
                continue;
            }
            ++_run.catsFound;  // and it is seen to at once, as a player greets a new cat
        }
        const CatCare care = CareOf(*cat, WatchAds());
        if (!care.any()) {
            Charge(before, false);
            continue;
        }
        if (!BringIntoView(*cat) || !Act(cat->gameObject().Path()) ||
            (_game.Wait(0.8), !_game.Shows(CatPopup))) {
            while (ClosePopups()) {
            }
            Refuse("cat " + name);
            Charge(before, false);
            continue;
        }
        const Gameplay::GameCharacterInfo* info =
            DB::characterDbo().FindCharacterInfo(cat->Config()->id);
        if (care.pet && Act(Child(CatPopup, "BtnTouch"))) {
            _game.Wait(1);
            if (info && info->isTouch) ++_run.catPets;
        }
        if (care.gift) {
            const Snapshot was = Take();
            if (Act(Child(CatPopup, "BtnReward"))) _game.Wait(1.2);
            const Snapshot now = Take();
            if (now.energy > was.energy || now.gold > was.gold || now.diamond > was.diamond)
                ++_run.catGifts;
        }
        if (care.comb && Act(Child(CatPopup, "BtnComb"))) {
            _game.Wait(0.5);
            if (WatchOptInAd() && info && info->isComb) ++_run.catCombs;
        }
        _game.Back();  // the popup closes
        _game.Wait(0.6);
        Charge(before, false);
        cared = true;
    }
    return cared;
}

}  // namespace balance
