// The real game binary run as a child process for tests that must kill it: its standard output
// read line by line, SIGKILL at a chosen moment, the exit status. Standard error goes to a file
// so the child never blocks on it.
//
//   GameProcess game({"--headless", "--script", script, "--save-dir", dir}, dir / "stderr");
//   while (auto line = game.ReadLine()) ...;   // a state line, say
//   game.KillAfterBytes(1000);
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// build/<preset>/merge-rooms, the binary built beside these tests.
std::filesystem::path GameBinary();

class GameProcess {
  public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& stderrFile);
    ~GameProcess();  // kills the child if it still runs
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The next whole line of the child's output, or nothing once it closed its output or
    // `timeoutMs` passed without one.
    std::optional<std::string> ReadLine(int timeoutMs = 60000);
    // Lets the child print `bytes` more bytes (a moment that follows its progress, not the
    // machine's speed), then SIGKILLs it and reaps it; what it printed stays readable with
    // ReadLine.
    void KillAfterBytes(std::size_t bytes);
    // Waits for the child to end; its exit code, or 128 + signal.
    int Wait();

  private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
    bool _closed = false;
    std::optional<int> _status;
};

}  // namespace reliability
