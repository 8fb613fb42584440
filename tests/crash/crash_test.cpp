// Kills the game while it writes, or makes its writes fail, over and over, and checks after every
// run what a player would find at the next start. The child is tests/crash/crash_child.cpp, the
// killing and the failing are done by tests/crash/io_shim.c, preloaded into it.
//
//   ew_crash_test crash --child C --shim S --kills N [--ops K] [--seed S] [--work DIR]
//     kills the child at every fsync/fdatasync of a run in turn (just before it, and once it
//     returned), then as many times at random moments, and again from the state reached, until
//     N kills. After each kill: settings.sqlite3 passes PRAGMA integrity_check, SavedGame.json
//     verifies (its digest), and the restarted child finds the state before the operation the
//     kill interrupted or the state after it, never a mix (a purchase without its character, a
//     win without its bonus), never an older one (a committed change lost), and no temporary.
//
//   ew_crash_test faults --child C --shim S --errno ENOSPC|EIO [--work DIR]
//     runs one round of every writing operation and a screenshot from a saved game, failing the
//     Nth file or database operation, for every N of the round, once and for good. Each run must
//     end normally (no crash; a sanitizer build reports leaks as a failure), leave a save file
//     that verifies and a database that passes its check, and when what was kept differs from
//     what the round did, the player must have been told.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/local_data_folder.h"
#include "platform/sha256.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Args {
  std::string mode, child, shim, work, error_name = "ENOSPC";
  long kills = 1000;
  int ops = 24;
  unsigned seed = 1;
};

int failures = 0;
void Fail(const std::string& why) {
  ++failures;
  if (failures <= 20) std::fprintf(stderr, "FAIL: %s\n", why.c_str());
}

// --- Running the child --------------------------------------------------------------------------

struct Run {
  std::vector<std::string> lines;
  bool killed = false;   // by SIGKILL, ours or the shim's
  bool exited0 = false;  // a normal end
  std::string how;       // how it ended otherwise
  double seconds = 0;
  std::string report;  // the shim's counts
  std::string stderr_text;
};

Run Launch(const Args& a, const std::string& dir, unsigned seed,
           const std::map<std::string, std::string>& env, std::optional<double> kill_after,
           bool fault_round) {
  Run run;
  const std::string report = a.work + "/shim.report";
  const std::string errors = a.work + "/child.stderr";
  fs::remove(report);
  int out[2];
  if (::pipe(out) != 0) std::abort();
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) ::dup2(err, 2);
    ::close(out[0]);
    ::close(out[1]);
    ::setenv("LD_PRELOAD", a.shim.c_str(), 1);
    ::setenv("EW_SHIM_DIRS", dir.c_str(), 1);
    ::setenv("EW_SHIM_REPORT", report.c_str(), 1);
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    const std::string seed_text = std::to_string(seed), ops = std::to_string(a.ops);
    std::vector<const char*> argv = {a.child.c_str(), dir.c_str(), seed_text.c_str(), ops.c_str()};
    if (fault_round) argv.push_back("fault");
    argv.push_back(nullptr);
    ::execv(a.child.c_str(), const_cast<char* const*>(argv.data()));
    std::_Exit(127);
  }
  ::close(out[1]);
  std::string pending;
  bool sent = false;
  for (;;) {
    int timeout = -1;
    if (kill_after && !sent) {
      const double left = *kill_after - std::chrono::duration<double>(Clock::now() - start).count();
      if (left <= 0) {
        ::kill(pid, SIGKILL);
        sent = true;
        continue;
      }
      timeout = static_cast<int>(left * 1000) + 1;
    }
    pollfd p{out[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, timeout);
    if (ready == 0) continue;
    char buf[4096];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    pending.append(buf, static_cast<size_t>(n));
    for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
      run.lines.push_back(pending.substr(0, nl));
      pending.erase(0, nl + 1);
    }
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
    run.killed = true;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.exited0 = true;
  } else {
    run.how = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                  : "exit status " + std::to_string(WEXITSTATUS(status));
  }
  std::ifstream r(report);
  std::getline(r, run.report);
  std::ifstream e(errors);
  std::stringstream es;
  es << e.rdbuf();
  run.stderr_text = es.str();
  return run;
}

long ReportCount(const std::string& report, const std::string& what) {
  std::istringstream in(report);
  std::string word;
  long value = 0;
  while (in >> word)
    if (word == what && in >> value) return value;
  return 0;
}

// --- What is on disk ----------------------------------------------------------------------------

// "ok", or what is wrong with the settings database (a missing one is fine).
std::string Integrity(const std::string& dir) {
  const std::string path = dir + "/settings.sqlite3";
  if (!fs::exists(path)) return "ok";
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    else
      result = sqlite3_errmsg(db);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return result;
}

std::optional<int> Setting(const std::string& dir, const char* key) {
  sqlite3* db = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2((dir + "/settings.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1;", -1, &s, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(s, 1, key, -1, SQLITE_TRANSIENT);
      if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return value;
}

// The save file's level when it verifies as an outside tool checks it (its digest is SHA-256 of
// its text with the digest emptied); nothing when it is missing; -1 when it does not verify.
std::optional<int> SavedLevel(const std::string& dir) {
  const std::string path = dir + "/SavedGame.json";
  if (!fs::exists(fs::symlink_status(path))) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  static const std::regex digest("\"([0-9a-f]{64})\"");
  std::smatch m;
  if (!std::regex_search(s, m, digest)) return -1;
  const std::string emptied = std::regex_replace(s, digest, "\"\"");
  if (platform::Sha256Hex(emptied) != m[1].str()) return -1;
  auto json = nlohmann::json::parse(s, nullptr, false);
  if (!json.is_object() || !json["Level"].is_number_integer()) return -1;
  return json["Level"].get<int>();
}

int Temporaries(const std::string& dir) {
  int n = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (platform::LocalDataFolder::IsTemporaryName(e.path().filename().string())) ++n;
  return n;
}

// --- The crash test -----------------------------------------------------------------------------

struct Stats {
  long kills = 0, at_sync_before = 0, at_sync_after = 0, at_random = 0, runs = 0;
  long in_op_old = 0, in_op_new = 0, between = 0, before_start = 0;
  long temporaries_left = 0, bonus_paid = 0, bonus_dropped = 0;
  std::map<std::string, long> interrupted;  // by operation
};

// What the next start may find: the state before the operation under way, or after it.
struct Expectation {
  std::string last;                 // the state the game holds between operations
  std::optional<std::string> next;  // the state the operation under way must leave
  std::string op;
};

std::string Field(const std::string& line, size_t from, size_t count) {
  std::istringstream in(line);
  std::string word, out;
  for (size_t i = 0; in >> word; ++i)
    if (i >= from && i < from + count) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::string Extra(const std::string& line, const std::string& key) {
  const size_t at = line.find(" " + key + "=");
  if (at == std::string::npos) return {};
  const size_t from = at + key.size() + 2;
  return line.substr(from, line.find(' ', from) - from);
}

// Follows one run's lines; false after reporting what went wrong.
void Follow(const Run& run, Expectation& x, Stats& stats, const std::string& label) {
  bool started = false;
  for (const std::string& line : run.lines) {
    if (line.rfind("start ", 0) == 0) {
      started = true;
      const std::string state = Field(line, 1, 7);
      if (state != x.last && (!x.next || state != *x.next))
        Fail(label + ": the start found " + state + "; before '" + x.op + "' it was " + x.last +
             (x.next ? ", after it " + *x.next : std::string()));
      if (x.next)
        ++(state == x.last && state != *x.next ? stats.in_op_old : stats.in_op_new);
      else if (run.lines.size() > 0)
        ++stats.between;
      if (Extra(line, "temps") != "0") Fail(label + ": a temporary is left after start: " + line);
      if (Extra(line, "save") == "reset")
        Fail(label + ": the save file failed its check at start: " + line);
      if (Extra(line, "bonus") == "paid") ++stats.bonus_paid;
      if (Extra(line, "bonus") == "dropped") ++stats.bonus_dropped;
      x = {state, std::nullopt, "start"};
    } else if (line.rfind("begin ", 0) == 0) {
      x.op = Field(line, 1, 1);
      x.next = Field(line, 2, 7);
    } else if (line.rfind("done ", 0) == 0) {
      const std::string state = Field(line, 2, 7);
      if (x.next && state != *x.next)
        Fail(label + ": '" + x.op + "' left " + state + " instead of " + *x.next);
      x = {state, std::nullopt, x.op};
    }
  }
  if (!started) ++stats.before_start;
}

void AfterKill(const Args& a, const std::string& dir, const Expectation& x, Stats& stats,
               const std::string& label) {
  (void)a;
  const std::string integrity = Integrity(dir);
  if (integrity != "ok") Fail(label + ": integrity_check says " + integrity);
  const std::optional<int> level = SavedLevel(dir);
  if (level && *level < 0) Fail(label + ": SavedGame.json does not verify");
  if (!level && x.op != "reset" && x.op != "start")
    Fail(label + ": SavedGame.json is gone (during '" + x.op + "')");
  if (Temporaries(dir)) ++stats.temporaries_left;
  if (x.next) ++stats.interrupted[x.op];
}

int CrashTest(const Args& a) {
  const std::string dir = a.work + "/data";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::mt19937 rng(a.seed);
  Stats stats;
  Expectation x{"1 0 0 0 0 0 100", std::nullopt, "start"};
  unsigned run_seed = a.seed * 100000;
  const auto started = Clock::now();

  auto check_run = [&](const Run& run, const std::string& label, bool want_kill) {
    ++stats.runs;
    Follow(run, x, stats, label);
    if (!run.killed && !run.exited0)
      Fail(label + ": the child ended by " + run.how + "\n" + run.stderr_text);
    if (want_kill && run.killed) {
      ++stats.kills;
      AfterKill(a, dir, x, stats, label);
    }
    if (run.exited0 && (run.lines.empty() || run.lines.back() != "end"))
      Fail(label + ": the child ended without finishing");
    return run.killed;
  };

  while (stats.kills < a.kills && failures == 0) {
    // A run without a kill: how many syncs and how long a run takes from here.
    const Run count = Launch(a, dir, ++run_seed, {}, std::nullopt, false);
    check_run(count, "count run", false);
    const long syncs = ReportCount(count.report, "syncs");
    if (syncs == 0) {
      Fail("the shim saw no sync at all: " + count.report);
      break;
    }
    // Every sync in turn, killed just before it and just after it.
    for (long n = 1; n <= syncs && stats.kills < a.kills && failures == 0; ++n)
      for (int after = 0; after < 2 && stats.kills < a.kills; ++after) {
        const std::string label =
            "kill at sync " + std::to_string(n) + (after ? " (after)" : " (before)");
        const Run run = Launch(a, dir, ++run_seed,
                               {{"EW_SHIM_KILL_AT_SYNC", std::to_string(n)},
                                {"EW_SHIM_KILL_AFTER", after ? "1" : "0"}},
                               std::nullopt, false);
        if (check_run(run, label, true)) ++(after ? stats.at_sync_after : stats.at_sync_before);
      }
    // As many kills at random moments of a run.
    std::uniform_real_distribution<double> moment(0.0, count.seconds);
    for (long i = 0; i < 2 * syncs && stats.kills < a.kills && failures == 0; ++i) {
      const double at = moment(rng);
      const Run run = Launch(a, dir, ++run_seed, {}, at, false);
      if (check_run(run, "kill after " + std::to_string(at) + " s", true)) ++stats.at_random;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf(
      "crash test: %ld kills survived in %ld runs, %.0f s (%ld at a sync before it ran, %ld just "
      "after one returned, %ld at random moments)\n",
      stats.kills, stats.runs, seconds, stats.at_sync_before, stats.at_sync_after, stats.at_random);
  std::printf(
      "  the next start found: the state before the interrupted operation %ld times, the state "
      "after it %ld times, the state between operations %ld times; %ld kills came before the "
      "start line\n",
      stats.in_op_old, stats.in_op_new, stats.between, stats.before_start);
  std::string ops;
  for (const auto& [op, n] : stats.interrupted) ops += " " + op + " " + std::to_string(n);
  std::printf("  operations interrupted:%s\n", ops.c_str());
  std::printf(
      "  temporaries left by a kill: %ld, each removed at the next start; win bonuses owed at a "
      "kill: %ld paid at the next start, %ld dropped with a win the save never got\n",
      stats.temporaries_left, stats.bonus_paid, stats.bonus_dropped);
  std::printf("  integrity_check ok and SavedGame.json verified after every kill: %s\n",
              failures ? "NO" : "yes");
  return failures ? 1 : 0;
}

// --- The fault test -----------------------------------------------------------------------------

struct Persisted {
  std::optional<int> level, coins, unlock1, muted, look;
  bool operator==(const Persisted&) const = default;
  std::string Text() const {
    auto t = [](const std::optional<int>& v) { return v ? std::to_string(*v) : "-"; };
    return t(level) + " " + t(coins) + " " + t(unlock1) + " " + t(muted) + " " + t(look);
  }
};

Persisted Read(const std::string& dir) {
  Persisted p;
  p.level = SavedLevel(dir);
  p.coins = Setting(dir, "Coins");
  p.unlock1 = Setting(dir, "current_unlock1");
  p.muted = Setting(dir, "Muted");
  p.look = Setting(dir, "LookSensitivity");
  return p;
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(from))
    fs::copy(e.path(), to + "/" + e.path().filename().string());
}

int FaultTest(const Args& a) {
  const std::string start = a.work + "/start", dir = a.work + "/data";
  fs::remove_all(start);
  fs::create_directories(start);
  // A saved game to start from: one level won, some coins.
  Args setup = a;
  setup.ops = 0;
  const Run made = Launch(setup, start, 1, {}, std::nullopt, true);
  if (!made.exited0) {
    Fail("the round without faults did not end: " + made.how + "\n" + made.stderr_text);
    return 1;
  }
  const Persisted before = Read(start);
  const bool reads = a.error_name == "EIO";
  std::map<std::string, std::string> counting;
  if (reads) counting["EW_SHIM_FAIL_READS"] = "1";
  CopyFolder(start, dir);
  const Run count = Launch(setup, dir, 1, counting, std::nullopt, true);
  const Persisted after = Read(dir);
  const long ops = ReportCount(count.report, "ops");
  if (!count.exited0 || ops == 0) {
    Fail("the counting round failed: " + count.how + " " + count.report);
    return 1;
  }
  long runs = 0, told = 0, lost = 0, kept_all = 0, failed_ops = 0;
  for (long n = 1; n <= ops; ++n)
    for (int always = 0; always < 2; ++always) {
      CopyFolder(start, dir);
      std::map<std::string, std::string> env = counting;
      env["EW_SHIM_FAIL_AT"] = std::to_string(n);
      env["EW_SHIM_FAIL_ERRNO"] = a.error_name;
      env["EW_SHIM_FAIL_ALWAYS"] = always ? "1" : "0";
      const Run run = Launch(setup, dir, 1, env, std::nullopt, true);
      ++runs;
      failed_ops += ReportCount(run.report, "failed");
      const std::string label =
          a.error_name + " at operation " + std::to_string(n) + (always ? " and after" : " only");
      if (!run.exited0 || run.lines.empty() || run.lines.back() != "end") {
        Fail(label + ": the round did not end normally (" + run.how + ")\n" + run.stderr_text);
        continue;
      }
      const std::string integrity = Integrity(dir);
      if (integrity != "ok") Fail(label + ": integrity_check says " + integrity);
      const Persisted now = Read(dir);
      if (!now.level || *now.level < 0)
        Fail(label + ": the save file is gone or does not verify");
      else if (*now.level < *before.level)
        Fail(label + ": the previous save was lost (level " + std::to_string(*now.level) + ")");
      long notices = 0;
      for (const auto& line : run.lines)
        if (line.rfind("notices ", 0) == 0) notices = std::stol(line.substr(8));
      if (now == after) {
        ++kept_all;
      } else {
        ++lost;
        if (notices == 0)
          Fail(label + ": kept " + now.Text() + " instead of " + after.Text() +
               " and the player was not told");
        else
          ++told;
      }
    }
  std::printf(
      "fault test (%s%s): %ld operations in the round, %ld runs, %ld operations failed in all; "
      "everything kept %ld times, something not kept %ld times and the player told each time "
      "(%ld); every run ended normally with a save file that verifies\n",
      a.error_name.c_str(), reads ? ", reads too" : "", ops, runs, failed_ops, kept_all, lost,
      told);
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (argc < 2) {
    std::fprintf(stderr, "usage: ew_crash_test crash|faults --child C --shim S ...\n");
    return 2;
  }
  a.mode = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string k = argv[i], v = argv[i + 1];
    if (k == "--child")
      a.child = v;
    else if (k == "--shim")
      a.shim = v;
    else if (k == "--work")
      a.work = v;
    else if (k == "--kills")
      a.kills = std::stol(v);
    else if (k == "--ops")
      a.ops = std::stoi(v);
    else if (k == "--seed")
      a.seed = static_cast<unsigned>(std::stoul(v));
    else if (k == "--errno")
      a.error_name = v;
  }
  bool own_work = false;
  if (a.work.empty()) {
    // Memory-backed where there is one: a kill keeps what the kernel holds, so syncs that wait
    // for a disk only slow the test down.
    std::string base =
        ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/ew-crash-XXXXXX";
    if (!::mkdtemp(pattern.data())) return 2;
    a.work = pattern;
    own_work = true;
  }
  // The child's own files must be named without links, as the shim compares paths.
  fs::create_directories(a.work);  // a --work folder that does not exist yet is made
  a.work = fs::canonical(a.work).string();
  const int status = a.mode == "crash" ? CrashTest(a) : FaultTest(a);
  if (own_work && status == 0) fs::remove_all(a.work);
  if (status != 0) std::fprintf(stderr, "work folder kept: %s\n", a.work.c_str());
  return status;
}
