/*
 * Runs a cat's life as a loop of timers and navigation callbacks: Idle waits and calls
 * CheckBehavior, which idles again or sends the cat walking; arrival leads to Play, and Play back
 * to Idle. PlaySuccess breaks into the loop for a celebration and also ends in Idle.
 * `_timerHandle` holds the next decision and `_actTimer` the end of a play or celebration, so a
 * new phase has to clear what would cut it short. The saved record decides whether the cat is out,
 * and Update keeps its facing and its bubble current.
 */
#include "gameplay/map/GameCharacter.h"

#include <cmath>
#include <string>

#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "gameplay/map/GameCharacterManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestGroup.h"
#include "gameplay/map/GameRoleDetail.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/TimeRule.h"
#include "kit/util/Utils.h"
#include "kit/util/ZRRandom.h"

namespace Game::Logics::Gameplay {

using Database::DB;
using ZRKit::GameEvent;

bool GameCharacter::IsShow() const {
    return _characterInfo && _characterInfo->isShow;
}

// Looks the record up again while it is still null, since it may be created after Awake. Once
// found, the pointer is kept, so the record must stay at its place in memory.
GameCharacterInfo* GameCharacter::Info() {
    if (!_characterInfo && _config)
        _characterInfo = DB::characterDbo().FindCharacterInfo(_config->id);
    return _characterInfo;
}

void GameCharacter::Awake() {
    gameObject().tag = Tag;
    if (_config) GameCharacterManager::AddCharacter(_config->id, gameObject());
    if (auto* bubble = _bubble.Get()) bubble->target = _bubblePos;
    if (auto* agent = _agent.Get()) {
        // The agent's callbacks test this Ref first, so a call that comes after the cat is
        // destroyed does nothing.
        engine::Ref<GameCharacter> self(this);
        agent->onNavigationStarted = [self] {
            if (!self) return;
            self->_isMoving = true;
            // The walk state begins here and not in Move, so Update asks the agent for its next
            // point only once navigation has started.
            self->_state = State::Walk;
            self->LockAt(self->_agent->NextPoint());
        };
        agent->onDestinationReached = [self] {
            if (!self) return;
            self->_isMoving = false;
            self->Play();
            // Only a walk to a quest spot leaves a marker to turn to; it is used once and
            // forgotten.
            if (self->_moveToQuest) {
                self->LockAt(self->_moveToQuest->marker);
                self->_moveToQuest.reset();
            }
        };
        agent->onDestinationInvalid = [self] {
            if (!self) return;
            // Must come before Idle, which returns early for a moving cat: no timer would be set
            // and the cat would never decide again.
            self->_isMoving = false;
            self->Idle();
            ZRKit::Log::Info("OnDestinationInvalid");
        };
    }
    if (_config) _characterInfo = DB::characterDbo().FindCharacterInfo(_config->id);
    // The payload must hold a std::string exactly; with another type the cast gives null and the
    // event is ignored.
    ListenEvent(GameEvent::GameplayCharacterShow, [this](const std::any& payload) {
        if (const auto* id = std::any_cast<std::string>(&payload);
            id && _config && *id == _config->id)
            Show();
    });
    // After the spot has taken the hand-in (priority 0), the cats of its room celebrate there.
    ListenEvent(
        GameEvent::GameplayQuestCompleted,
        [this](const std::any& payload) {
            // The cast yields a pointer to the stored quest pointer, so both the payload's type
            // and the quest itself are checked.
            if (auto* const* quest = std::any_cast<GameQuest*>(&payload); quest && *quest)
                if (std::optional<CatSpot> spot = SpotOf(**quest); spot && IsShow()) Success(*spot);
        },
        1);
}

// Only a quest under the cat's own parent counts, which makes their local positions comparable. A
// quest at (100, 50) with its watch point at (-30, -20) gives the watch point (70, 30) and the
// marker (100, 50).
std::optional<CatSpot> GameCharacter::SpotOf(const GameQuest& quest) const {
    const GameQuestWatchPoint* watch = quest.watchPoint.Get();
    if (!watch || quest.gameObject().parent() != gameObject().parent()) return std::nullopt;
    engine::Vec2 at = quest.gameObject().transform.localPosition.xy();
    return CatSpot{at + watch->gameObject().transform.localPosition.xy(), at};
}

void GameCharacter::OnDestroy() {
    RemoveListenEvent(GameEvent::GameplayCharacterShow);
    RemoveListenEvent(GameEvent::GameplayQuestCompleted);
    ZRBehavior::OnDestroy();
}

void GameCharacter::Start() {
    // A hidden cat is scaled to nothing but stays active, so it still hears the event that shows
    // it.
    float s = IsShow() ? 1.0f : 0.0f;
    gameObject().transform.localScale = {s, s, 1};
    CheckBehavior();
    ShowRandomBubble();
}

void GameCharacter::Update() {
    // This also guards CheckRewardAndLikability, which reads the record without a null check:
    // IsShow is true only when there is one.
    if (!IsShow()) return;
    if (_state == State::Walk && _agent) LockAt(_agent->NextPoint());
    CheckRewardAndLikability();
}

void GameCharacter::PlayLoop(const char* name) {
    if (auto* anim = _skeletonGraphic.Get()) anim->SetAnimation(0, name, true);
}

void GameCharacter::CheckBehavior() {
    if (!IsShow()) return;
    // Half the time the cat stays where it is; Idle sets the timer that leads back here.
    if (ZRKit::ZRRandom::Default().Value() < 0.5f) {
        Idle();
        return;
    }
    CatSpots* spots = Global::Context::Of<CatSpots>().Get();
    std::optional<CatSpot> spot = spots ? spots->RandomSpotFor(*this) : std::nullopt;
    engine::Vec2 goal;
    if (spot) {
        // Kept until arrival, when the cat turns to the marker; the watch point is already in the
        // parent's space the cat moves in.
        _moveToQuest = spot;
        goal = spot->watchPoint;
    } else if (std::optional<engine::Vec2> free = RandomFloorPoint()) {
        goal = *free;  // a room without spots: anywhere on its floor
    } else {
        Idle();  // no floor either: it idles and looks again
        return;
    }
    // Move goes first because it removes the decision timer. If the agent refused the goal during
    // SetDestination, Idle would set a new timer, and a later Move would delete it and leave the
    // cat stuck.
    Move(goal);
    if (auto* agent = _agent.Get()) agent->SetDestination(goal);
}

// Picks a point evenly over the walkable floor, or none without an agent, a mesh or a whole
// triangle.
std::optional<engine::Vec2> GameCharacter::RandomFloorPoint() const {
    const engine::NavAgent* agent = _agent.Get();
    if (!agent || !agent->mesh) return std::nullopt;
    const engine::NavTriangulation& t = agent->mesh->Triangles();
    if (t.indices.size() < 3) return std::nullopt;
    auto corner = [&t](std::size_t tri, std::size_t k) {
        return t.vertices[static_cast<std::size_t>(t.indices[tri * 3 + k])];
    };
    // Half the absolute cross product of two edges, so the winding does not matter: (0, 0), (4,
    // 0), (0, 3) gives 6.
    auto area = [&](std::size_t tri) {
        engine::Vec2 a = corner(tri, 0), b = corner(tri, 1), c = corner(tri, 2);
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    const std::size_t count = t.indices.size() / 3;
    float total = 0;
    for (std::size_t i = 0; i < count; ++i)
        total += area(i);
    auto& random = ZRKit::ZRRandom::Default();
    // An area-weighted triangle, then a uniform point inside it.
    float r = random.Value() * total;
    // The last triangle is the fallback for when rounding leaves `r` just above zero after all
    // areas are taken off.
    std::size_t tri = count - 1;
    // With areas 6 and 2, a draw of 0.5 gives r = 4 and picks the first triangle; 0.9 gives 7.2,
    // leaves 1.2 after the first and picks the second.
    for (std::size_t i = 0; i < count; ++i)
        if ((r -= area(i)) <= 0) {
            tri = i;
            break;
        }
    float u = random.Value(), v = random.Value();
    // Such a pair lies in the far half of the parallelogram, outside the triangle; mirroring
    // brings it back, as 0.8 and 0.6 become 0.2 and 0.4.
    if (u + v > 1) {
        u = 1 - u;
        v = 1 - v;
    }
    engine::Vec2 a = corner(tri, 0), b = corner(tri, 1), c = corner(tri, 2);
    return engine::Vec2{a.x + (b.x - a.x) * u + (c.x - a.x) * v,
                        a.y + (b.y - a.y) * u + (c.y - a.y) * v};
}

void GameCharacter::Idle() {
    if (_isMoving) return;
    _state = State::Idle;
    PlayLoop(AnimIdle);
    // Dropping the old timer keeps a single decision pending. The whole-number range excludes its
    // upper bound, so the wait is 3 or 4 seconds.
    RemoveTimer(_timerHandle);
    _timerHandle = AddTimeout(static_cast<float>(ZRKit::ZRRandom::Default().Range(3, 5)),
                              [this] { CheckBehavior(); });
}

void GameCharacter::Move(engine::Vec2 pos) {
    auto* anim = _skeletonGraphic.Get();
    engine::TrackEntry* current = anim ? anim->GetCurrent(0).Get() : nullptr;
    // A walk animation already playing goes on, so its loop does not jump back to the first frame.
    if (!current || current->name != AnimWalk) PlayLoop(AnimWalk);
    LockAt(pos);
    RemoveTimer(_timerHandle);
}

void GameCharacter::Play() {
    _state = State::DoSomething;
    PlayLoop(AnimPlay);
    // An earlier act's timer would otherwise end this play too soon.
    RemoveTimer(_actTimer);
    _actTimer = AddTimeout(PlaySeconds, [this] { Idle(); });
}

void GameCharacter::PlaySuccess() {
    _state = State::Success;
    PlayLoop(AnimSuccess);
    // Cleared by hand because the walk is broken off rather than finished; left set, it would make
    // the Idle at the end of the celebration return without a new timer.
    _isMoving = false;
    if (auto* agent = _agent.Get()) agent->Stop();
    // The end of a play (or of an earlier celebration) no longer cuts this one short.
    RemoveTimer(_actTimer);
    _actTimer = AddTimeout(SuccessSeconds, [this] { Idle(); });
    // A decision still pending would send the cat walking in the middle of its celebration.
    RemoveTimer(_timerHandle);
}

// The cat jumps to the spot instead of walking. PlaySuccess has to stop the agent before the
// position is set, and LockAt comes last because it compares the new position with the marker.
void GameCharacter::Success(const CatSpot& spot) {
    PlaySuccess();
    engine::Vec2 at = CelebrationPlace(spot.watchPoint);
    engine::Vec3& p = gameObject().transform.localPosition;
    p.x = at.x;
    p.y = at.y;
    LockAt(spot.marker);
}

// Each cat works out its own place in the row from its rank among the shown cats of the parent.
// All of them count the children in the same order, so they take different ranks without talking
// to each other.
engine::Vec2 GameCharacter::CelebrationPlace(engine::Vec2 watchPoint) const {
    int index = 0, count = 0;
    if (const engine::GameObject* parent = gameObject().parent())
        for (const auto& child : parent->children())
            if (const auto* other = child->GetComponent<GameCharacter>();
                other && other->IsShow()) {
                if (other == this) index = count;
                ++count;
            }
    if (count <= 1) return watchPoint;
    // The row is centred on the watch point: three cats stand at -1, 0 and 1 times the spread, two
    // at -0.5 and 0.5.
    engine::Vec2 at{
        watchPoint.x + (static_cast<float>(index) - (count - 1) * 0.5f) * CelebrationSpread,
        watchPoint.y};
    // Beside furniture the place moves onto the floor the cats walk on.
    if (const engine::NavAgent* agent = _agent.Get(); agent && agent->mesh)
        if (engine::Vec2 onMesh;
            !agent->mesh->Contains(at) && agent->mesh->ClosestPoint(at, CelebrationSpread, onMesh))
            at = onMesh;
    return at;
}

// Facing is a mirrored x scale: -1 for a goal to the left, 1 for one to the right or straight
// above or below. A hidden cat is skipped, as writing the scale would make it visible.
void GameCharacter::LockAt(engine::Vec2 dest) {
    if (!IsShow()) return;
    float x = gameObject().transform.localPosition.x > dest.x ? -1.0f : 1.0f;
    gameObject().transform.localScale = {x, 1, 1};
}

void GameCharacter::Show() {
    PlaySuccess();
    SaveShowData();
    // Its first words are a greeting; the plea for attention comes after it.
    if (GameCharacterBubble* bubble = _bubble.Get()) {
        // Holds back CheckRewardAndLikability, which shares this bubble and runs every frame once
        // the cat is out.
        _greeting = true;
        bubble->ShowTerm(GreetingLine);  // follows a language switch
        AddTimeout(BubbleSeconds, [this] {
            _greeting = false;
            if (GameCharacterBubble* b = _bubble.Get()) b->Hide();
        });
    }
}

void GameCharacter::SaveShowData() {
    gameObject().transform.localScale = {1, 1, 1};
    if (!Info()) return;  // a cat of a room not yet open keeps no record
    // From here IsShow answers true, which lets Update, LockAt and CheckBehavior act on the cat.
    _characterInfo->isShow = true;
    DB::characterDbo().Save();
}

void GameCharacter::ShowDetail() {
    if (GameRoleDetail* detail = GameRoleDetail::Find(); detail && _config) detail->Show(*_config);
}

// A round waits 30 to 59 seconds, shows one line and starts the next round only after hiding it,
// so rounds started here do not overlap.
void GameCharacter::ShowRandomBubble() {
    float wait = static_cast<float>(ZRKit::ZRRandom::Default().Range(30, 60));
    AddTimeout(wait, [this] {
        if (!_canShowRandomBubble || !IsShow() || !_config || _config->bubbleConfigs.empty())
            return;
        const auto& lines = _config->bubbleConfigs;
        int i = ZRKit::ZRRandom::Default().Range(0, static_cast<int>(lines.size()));
        if (auto* bubble = _bubble.Get())
            bubble->ShowTerm(lines[static_cast<std::size_t>(i)].content);
        AddTimeout(BubbleSeconds, [this] {
            if (auto* bubble = _bubble.Get()) bubble->Hide();
            ShowRandomBubble();
        });
    });
}

// Chooses what the bubble is for. A cat neither touched nor combed asks for attention, one with a
// gift due announces it, and otherwise the bubble is left to the random lines.
void GameCharacter::CheckRewardAndLikability() {
    if (_greeting) return;
    const GameCharacterInfo& c = *_characterInfo;
    const char* line = AttentionLine;
    if (c.isTouch || c.isComb) {
        // A remaining time of 0 does not prove a gift is due, so a missing start stamp and a
        // reached daily limit are ruled out as well.
        if (GetRewardRemainTime() > 0 || c.productStartTime <= 0 ||
            (_config && _config->DailyLimitReached(c.giftsToday))) {
            GameCharacterBubble* bubble = _bubble.Get();
            // While the flag is still false the bubble holds a fixed line, which is now out of
            // date. On later frames the flag is true and a random line is left alone.
            if (bubble && bubble->IsShow && !_canShowRandomBubble) bubble->Hide();
            _canShowRandomBubble = true;
            return;
        }
        line = GiftLine;
    }
    _canShowRandomBubble = false;
    // Only a hidden bubble is filled, so the line is not started afresh every frame.
    if (GameCharacterBubble* bubble = _bubble.Get(); bubble && !bubble->IsShow)
        bubble->ShowTerm(line);
}

// A `productTime` of 30 makes an interval of 1800. The result is also 0 for a cat without a record
// or whose gifts do not come by interval.
std::int64_t GameCharacter::GetRewardRemainTime() const {
    if (!_config || !_characterInfo || _config->productType != GameRoleProductType::Interval)
        return 0;
    // Never more than the gift's interval, whatever the clock did (TimeRule).
    return ZRKit::TimeRule::Left(_characterInfo->productStartTime,
                                 static_cast<std::int64_t>(_config->productTime) * 60,
                                 ZRKit::Utils::GetTimeStamp());
}

}  // namespace Game::Logics::Gameplay
