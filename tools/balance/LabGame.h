// The game the balance bot plays: a new game booted headless through the real start-up (splash,
// login, main scene) in a save folder of its own, with the tutorial skipped, ads that never fill
// (the bot watches none) and the network up (diamond payments work). The bot acts only through
// the finger, as a player would: taps and drags at canvas points and taps on scene objects
// (the script runner's own input paths); it reads the records and the board to decide.
//
//   LabGame game({.seed = 7, .saveDir = dir});
//   game.TapCell(0, 0);          // select the cell
//   game.Settle();               // let the flights end
//   game.WaitCoarse(300);        // five minutes pass with the game open, in 1-second frames
//   game.End();                  // the run ends as a quit does: the save is written
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"

#include "app/Session.h"

namespace Game::Logics::Gameplay {
class GameBoard;
class GameBoardBlock;
}  // namespace Game::Logics::Gameplay

namespace balance {

struct LabGameOptions {
    std::uint64_t seed = 1;
    std::filesystem::path saveDir;
    double clock = 1767225600;  // 2026-01-01 00:00 UTC, a Thursday
    bool followGuide = false;   // false: a new game starts with the tutorial finished
    // How the local test ad network answers ("notReady": every ad button says it is not ready).
    std::string testAds = "notReady";
    // A player's pace: game seconds the player looks before each tap (a drag takes
    // DragLookFactor times as long); 0 acts at once, as fast as the flights allow.
    double lookSeconds = DefaultLookSeconds;
    static constexpr double DefaultLookSeconds = 1.5;
    static constexpr double DragLookFactor = 1.5;
};

class LabGame {
  public:
    // Seconds of one frame while the bot acts (the game's own frame).
    static constexpr float ActFrameSeconds = 1.0f / 60.0f;
    // Seconds of one frame while the bot waits and nothing it started is still moving.
    static constexpr float WaitFrameSeconds = 1.0f;
    // Game time the bot leaves after an action for its flights and pops to end.
    static constexpr double SettleSeconds = 0.5;
    // Seconds of one frame while the player looks before acting.
    static constexpr float LookFrameSeconds = 0.25f;

    explicit LabGame(const LabGameOptions& options);
    ~LabGame();

    // Frames until the hall (or the board) can be used after start-up; false when it never
    // came (the message names what is missing).
    bool Boot(std::string& why);

    // ---- the finger ----
    void TapCell(int col, int row);
    void DragCell(int fromCol, int fromRow, int toCol, int toRow);
    // The finger at canvas points (origin top-left, y down, 720 x 1280).
    void TapPoint(float x, float y);
    void DragPoints(float x1, float y1, float x2, float y2);
    // Drags the board cell onto the bag strip.
    void DragCellToBag(int col, int row);
    // Taps the object at `path` where a player could; false with the reason in `why`.
    bool TapObject(const std::string& path, std::string& why);
    // The back button (Esc).
    void Back();

    // ---- time ----
    // Frames of ActFrameSeconds until SettleSeconds passed.
    void Settle() { Wait(SettleSeconds); }
    void Wait(double seconds);
    // The game stays open for `seconds` of game time in frames of WaitFrameSeconds.
    void WaitCoarse(double seconds);

    // Writes the save as a quit does; the game cannot be played afterwards (until Reopen).
    void End();
    // The game is closed as a quit closes it (the save is written), the device clock is set to
    // `clock` and the game starts again on its saved file, as a player's next session does;
    // false with the reason in `why` when it did not come up (see Boot).
    bool Reopen(double clock, std::string& why);

    // ---- what the bot reads ----
    Game::Logics::Gameplay::GameBoard* board() const;
    bool BoardShown() const;
    bool ViewSwitching() const;
    // The object at `path` is active.
    bool Shows(const std::string& path);
    // The object at `path`, or null.
    engine::GameObject* Find(const std::string& path);
    // Every component of type T in the loaded scenes, active or not.
    template <typename T>
    void FindAll(std::vector<T*>& out);
    // The device clock (unix seconds) and the frames stepped so far.
    double Clock();
    // The local calendar day of the device clock (days since 1970 in the device's zone).
    std::int64_t Day();
    // Frames stepped so far, fine and coarse.
    std::int64_t frames() const;
    const std::filesystem::path& saveDir() const { return _saveDir; }

  private:
    std::vector<engine::GameObject*> Roots();
    void Open(double clock);
    void Frame(float seconds);
    // Game time passes while the player looks before a tap (drag: a drag's longer look).
    void Look(bool drag);

    LabGameOptions _options;
    std::filesystem::path _saveDir;
    std::ostringstream _stateOut;  // the session's `state` output (unused by the bot)
    std::unique_ptr<App::Session> _session;
    std::int64_t _coarseFrames = 0;
    std::int64_t _closedFrames = 0;  // frames of the sessions before this one
    bool _ended = false;
};

template <typename T>
void LabGame::FindAll(std::vector<T*>& out) {
    for (engine::GameObject* root : Roots())
        root->GetComponentsInChildren(out, true);
}

}  // namespace balance
