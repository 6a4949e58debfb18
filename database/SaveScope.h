// One write for an action that changes several records (a hand-in, a level-up, a purchase, a
// sign-in claim, an item taken from the bag or the queue). While a scope lives, a write asked
// for at once (DB::ForceSave) waits; when the outermost scope ends, the pending writers run
// (the board's throttled record among them) and every record the action changed reaches the
// disk in that one write. A kill before it leaves the file as before the action, a kill after
// it the whole action: never an item both paid for and kept, or lost.
//
//   {
//       Database::SaveScope together;
//       board->RemoveItem(chain, level, 2);  // the board record is only requested
//       DB::bagDbo().AddProp(reward);          // the player record, marked dirty
//       DB::questDbo().Save();                 // asks for a write at once: it waits
//   }                                        // one write with all three
//
// Scopes nest (only the outermost writes). Main thread only.
#pragma once

namespace Game::Logics::Database {

class SaveScope {
  public:
    SaveScope();
    // Writes, unless an exception is unwinding the action (its records then stay dirty and
    // the next tick writes them as they stand).
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

  private:
    int _exceptions;  // uncaught exceptions when the scope opened
};

}  // namespace Game::Logics::Database
