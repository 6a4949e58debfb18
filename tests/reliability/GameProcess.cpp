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
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string binary = GameBinary().string();
    std::vector<char*> argv;
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::dup2(pipeFds[1], 1);
        if (err >= 0) ::dup2(err, 2);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (err >= 0) ::close(err);
    out_ = pipeFds[0];
}

GameProcess::~GameProcess() {
    if (!status_) {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    if (out_ >= 0) ::close(out_);
}

std::optional<std::string> GameProcess::ReadLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (closed_) return std::nullopt;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[1 << 16];
        ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0)
            closed_ = true;
        else
            buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

void GameProcess::KillAfterBytes(std::size_t bytes) {
    std::size_t target = buffer_.size() + bytes;
    while (!closed_ && buffer_.size() < target) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 60000) <= 0) break;
        char chunk[4096];
        ssize_t n = ::read(out_, chunk, std::min(sizeof chunk, target - buffer_.size()));
        if (n <= 0)
            closed_ = true;
        else
            buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    ::kill(pid_, SIGKILL);
    Wait();
}

int GameProcess::Wait() {
    if (status_) return *status_;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return *status_;
}

}  // namespace reliability
