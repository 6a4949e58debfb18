/*
 * Turns the summary into two space-separated tables and a gnuplot script, then runs gnuplot in the
 * report folder to draw the picture. The column order is a contract between DrawChart, which
 * writes the rows, and Script, whose "using" numbers read them, so the two must change together.
 * Both also pick a room's colour by the same index, which keeps boxes and key in step. The three
 * text files are written before gnuplot is looked for, so they remain when nothing can be drawn.
 */
#include "tools/balance/Chart.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

namespace balance {
namespace {

// One colour per room, in the rooms' order (then again from the start).
constexpr int RoomColours[] = {0x4E79A7, 0xF28E2B, 0x59A14F, 0xB07AA1, 0xE15759};
constexpr int RoomColourCount = sizeof(RoomColours) / sizeof(RoomColours[0]);

// The quotes belong to the result, because a bare # starts a comment in gnuplot. The zero fill
// keeps six digits for a colour with a small red part: 0x00FF10 gives '#00FF10'.
std::string Hex(int colour) {
    std::ostringstream out;
    out << "'#" << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << colour << "'";
    return out.str();
}

// The order min, q1, median, q3, max fills five neighbouring columns. The scale divides, so 90
// minutes with a scale of 60 come out as 1.5 hours; it must not be zero.
std::string Columns(const Spread& s, double scale = 1) {
    std::ostringstream out;
    out << s.min / scale << ' ' << s.q1 / scale << ' ' << s.median / scale << ' ' << s.q3 / scale
        << ' ' << s.max / scale;
    return out.str();
}

// The program's path on $PATH, or empty.
std::string OnPath(const std::string& program) {
    // getenv gives null when the variable is unset, and a string must not be built from null.
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    // The first match wins, in the order of the list. Empty entries, as between the colons of
    // "/usr/bin::/bin", are skipped.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0)
            return dir + "/" + program;
    return {};
}

// Runs `program script` in `folder` with its errors going to `log`, without a shell (the
// folder's name is never read as a command); true when it exits with 0.
bool RunIn(const std::filesystem::path& folder, const std::string& program,
           const std::string& script, const std::string& log) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    // The child leaves only by exec or _exit, never by return, so the parent's buffered streams
    // and exit handlers do not run a second time.
    if (pid == 0) {
        // The folder is changed first, since the log and script names are relative to it.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // If the log cannot be opened, gnuplot still runs and its errors go where the lab's own
        // go.
        if (err >= 0) ::dup2(err, 2);
        ::execl(program.c_str(), program.c_str(), script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // A signal may interrupt the wait without the child having ended, so only EINTR is retried.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// After place, name and colour, columns 4 to 8 hold energy, 9 to 13 time, 14 waiting and 15 the
// rooms' estimate. Candlesticks want x, box low, whisker low, whisker high, box high, hence
// 1:5:4:8:7. They draw no median, so a second plot repeats column 6 to make a flat box, the thick
// bar.
std::string Script(const LabOptions& options, const LabSummary& s) {
    std::ostringstream gp;
    const std::size_t quests = s.quests.size(), rooms = s.rooms.size();
    gp << "# Drawn by balance-lab from chart-quests.dat and chart-rooms.dat.\n"
       << "set terminal pngcairo size 1600,1500 font 'Sans,12'\n"
       << "set output 'chart.png'\n"
       << "set encoding utf8\n"
       << "set style fill solid 0.55 border -1\n"
       << "set boxwidth 0.6\n"
       << "set grid ytics lc rgb '#dddddd'\n"
       << "set border 3\nset xtics nomirror noenhanced\nset ytics nomirror\n"
       << "set key top left noenhanced\n"
       << "set multiplot title \"Merge Rooms balance lab: " << s.runs << " seed"
       << (s.runs == 1 ? "" : "s") << ", " << s.finishedRuns << " finished, tutorial "
       << (options.followGuide ? "followed" : "skipped")
       << " (boxes: quartiles over the seeds, whiskers: min-max, bar: median)\" font ',16'\n";
    // Room names in the key, as empty plots of their colours.
    std::ostringstream keys;
    // A NaN plot draws nothing but still gets its line in the key. Each entry starts with a comma
    // because the text is appended to a plot command. The sixth room takes the first colour again.
    for (std::size_t r = 0; r < rooms; ++r)
        keys << ", NaN with boxes lc rgb " << Hex(RoomColours[r % RoomColourCount]) << " title '"
             << s.rooms[r].id << "'";
    // Ten places, 0 to 9, give an axis from -0.6 to 9.6, the same margin on both sides. Settings
    // carry over from plot to plot within the multiplot, so the log scale of the middle one is
    // unset before the bottom row.
    gp << "set xrange [-0.6:" << (quests == 0 ? 0.6 : static_cast<double>(quests) - 0.4) << "]\n"
       << "set xtics rotate by -40 left font ',11'\n"
       << "set origin 0,0.665\nset size 1,0.3\n"
       << "set title 'Energy spent per quest, in hand-in order along the quest graphs'\n"
       << "set ylabel 'energy'\nset yrange [0:*]\n"
       << "plot 'chart-quests.dat' using 1:5:4:8:7:3:xtic(2) with candlesticks whiskerbars 0.5 "
          "lc rgb variable notitle, '' using 1:6:6:6:6 with candlesticks lt -1 lw 3 notitle"
       << keys.str() << "\n"
       << "set origin 0,0.33\nset size 1,0.3\n"
       << "set title 'Game time per quest (minutes, log scale); open circles: median time spent "
          "only waiting (energy, cooldowns, chests)'\n"
       << "set ylabel 'minutes'\nset logscale y\nset yrange [*:*]\n"
       << "plot 'chart-quests.dat' using 1:10:9:13:12:3:xtic(2) with candlesticks whiskerbars "
          "0.5 lc rgb variable notitle, '' using 1:11:11:11:11 with candlesticks lt -1 lw 3 "
          "notitle, '' using 1:14 with points pt 6 ps 1.5 lc rgb '#333333' title 'waiting'"
       << keys.str() << "\n"
       << "unset logscale y\nset yrange [0:*]\nunset key\nset xrange [-0.6:"
       << (rooms == 0 ? 0.6 : static_cast<double>(rooms) - 0.4)
       << "]\nset xtics norotate center font ',12'\n"
       << "set origin 0,0\nset size 0.5,0.3\n"
       << "set title 'Energy per room over the seeds'\nset ylabel 'energy'\n"
       << "set key top left reverse Left\n"
       << "plot 'chart-rooms.dat' using 1:5:4:8:7:3:xtic(2) with candlesticks whiskerbars 0.5 "
          "lc rgb variable notitle, '' using 1:6:6:6:6 with candlesticks lt -1 lw 3 notitle, '' "
          "using 1:15 with points pt 9 ps 2.2 lc rgb '#C0392B' title 'expected by the content "
          "check'\nunset key\n"
       << "set origin 0.5,0\nset size 0.5,0.3\n"
       << "set title 'Game hours per room over the seeds (circles: waiting)'\n"
       << "set ylabel 'hours'\n"
       << "plot 'chart-rooms.dat' using 1:10:9:13:12:3:xtic(2) with candlesticks whiskerbars "
          "0.5 lc rgb variable, '' using 1:11:11:11:11 with candlesticks lt -1 lw 3, '' "
          "using 1:14 with points pt 6 ps 1.5 lc rgb '#333333'\n"
       << "unset multiplot\n";
    return gp.str();
}

}  // namespace

// The folder options.out must already exist, as nothing here creates it.
std::string DrawChart(const LabOptions& options, const LabSummary& s) {
    std::map<std::string, int> roomIndex;
    for (std::size_t r = 0; r < s.rooms.size(); ++r)
        roomIndex[s.rooms[r].id] = static_cast<int>(r);
    // Columns: place, name, colour, energy (min q1 median q3 max), time (the same), waiting, and
    // for rooms the content check's expected energy.
    std::ostringstream quests, rooms;
    int place = 0;
    for (const StepSummary& q : s.quests) {
        // A skipped quest does not advance the place, so the rows stay without gaps: if the second
        // of three is skipped, the others stand at 0 and 1.
        if (q.finished == 0) continue;
        // The count check keeps the lookup from inserting an unknown room; such a quest takes the
        // first colour.
        const int r = roomIndex.count(q.room) ? roomIndex[q.room] : 0;
        quests << place++ << " \"" << q.id << "\" " << RoomColours[r % RoomColourCount] << ' '
               << Columns(q.energy) << ' ' << Columns(q.minutes) << ' ' << q.waitMinutes.median
               << "\n";
    }
    // Times are divided by 60 here because the room plots show hours, while the quest plots show
    // minutes.
    for (std::size_t r = 0; r < s.rooms.size(); ++r) {
        const StepSummary& room = s.rooms[r];
        rooms << r << " \"" << room.id << "\" " << RoomColours[r % RoomColourCount] << ' '
              << Columns(room.energy) << ' ' << Columns(room.minutes, 60) << ' '
              << room.waitMinutes.median / 60 << ' ';
        // A negative estimate means there is none. NaN keeps the column filled while gnuplot
        // leaves out the point.
        if (room.estimate >= 0)
            rooms << room.estimate << "\n";
        else
            rooms << "NaN\n";
    }
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before gnuplot reads them.
    std::ofstream(options.out / "chart-quests.dat") << quests.str();
    std::ofstream(options.out / "chart-rooms.dat") << rooms.str();
    std::ofstream(options.out / "chart.gp") << Script(options, s);
    const std::string gnuplot = OnPath("gnuplot");
    if (gnuplot.empty())
        return "gnuplot is not installed (scripts/setup installs gnuplot-nox), so there is no "
               "chart.png; the CSV, JSON and summary are written";
    // The old picture goes first, so a failed run cannot leave an earlier chart looking like the
    // new one. With the error code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove(options.out / "chart.png", ec);
    if (!RunIn(options.out, gnuplot, "chart.gp", "chart-gnuplot.log"))
        return "gnuplot failed (see " + (options.out / "chart-gnuplot.log").string() +
               "), so chart.png may be missing";
    return {};
}

}  // namespace balance
