/*
 * Forks the game with its standard output on a pipe and gathers that output in one buffer, shared
 * by reading lines and by the kill. Bytes read while counting towards a kill stay in the buffer,
 * and ReadLine looks there before it checks for the end of output, so they can still be read once
 * the child is dead. The stored exit status lets Wait be called again and tells the destructor
 * whether a child is left to kill.
 */
#include "reliability/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace reliability {

std::filesystem::path GameBinary() {
    return std::filesystem::path(MR_BINARY_DIR) / "merge-rooms";
}

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::filesystem::path& stderrFile) {
    int pipeFds[2];
    // Both ends close at exec, but the child's dup2 copy on descriptor 1 does not inherit the flag
    // and stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string binary = GameBinary().string();
    std::vector<char*> argv;
    argv.push_back(binary.data());
    // argv points into these strings, so they must stay alive and unchanged until execv.
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    _pid = ::fork();
    if (_pid < 0) throw std::runtime_error("fork failed");
    if (_pid == 0) {
        ::dup2(pipeFds[1], 1);
        if (err >= 0) ::dup2(err, 2);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (err >= 0) ::close(err);
    _out = pipeFds[0];
}

GameProcess::~GameProcess() {
    if (!_status) {
        ::kill(_pid, SIGKILL);
        Wait();
    }
    if (_out >= 0) ::close(_out);
}

std::optional<std::string> GameProcess::ReadLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (auto end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        if (_closed) return std::nullopt;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0) return std::nullopt;
        pollfd p{_out, POLLIN, 0};
        // A timeout or an interrupted poll loops back, where the time left decides.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[1 << 16];
        ssize_t n = ::read(_out, chunk, sizeof chunk);
        if (n <= 0)
            _closed = true;
        else
            _buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

void GameProcess::KillAfterBytes(std::size_t bytes) {
    // Unread bytes don't count: with 300 buffered and 1000 asked for, reading stops at 1300.
    std::size_t target = _buffer.size() + bytes;
    while (!_closed && _buffer.size() < target) {
        pollfd p{_out, POLLIN, 0};
        if (::poll(&p, 1, 60000) <= 0) break;
        char chunk[4096];
        ssize_t n = ::read(_out, chunk, std::min(sizeof chunk, target - _buffer.size()));
        if (n <= 0)
            _closed = true;
        else
            _buffer.append(chunk, static_cast<std::size_t>(n));
    }
    ::kill(_pid, SIGKILL);
    Wait();
}

int GameProcess::Wait() {
    if (_status) return *_status;
    int raw = 0;
    while (::waitpid(_pid, &raw, 0) < 0 && errno == EINTR) {
    }
    // A SIGKILL gives 128 + 9 = 137.
    _status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return *_status;
}

}  // namespace reliability
