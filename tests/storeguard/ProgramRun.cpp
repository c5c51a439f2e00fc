// Implementation of the store guard test helpers.
#include "storeguard/ProgramRun.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/Prefs.h"

#include <atomic>
#include <fstream>
#include <sstream>

#ifndef MORVANE_PATH
#error "MORVANE_PATH must name the morvane program"
#endif

namespace storeguard_test {

namespace fs = std::filesystem;

namespace {

// Runs the real program as a child process in a throwaway folder and hands the tests its exit
// code, its output and the rows of its store. A run passes the folder to the child's user, forks,
// redirects the streams, executes the program and waits for it; the scripted form adds an input
// file that ends with a dump request and parses the result. The background form keeps the child
// alive and reads its log from a pipe. The SQL helpers open the file with SQLite directly, so
// tests can plant bad rows and compare contents.
constexpr uid_t kNobody = 65534;  // the user a root test runs the program as

bool AsRoot() { return ::geteuid() == 0; }

// In the child: output to these descriptors, a data folder in the sandbox, the user, the program.
[[noreturn]] void ExecProgram(const fs::path& root, const std::vector<std::string>& args, int out, int err) {
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  ::setenv("HOME", root.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  // The order is fixed: groups and group id must change while the process is still root, because
  // after setuid it may no longer do so. A failure ends the child with 126.
  if (AsRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(126);
  std::vector<char*> argv{const_cast<char*>(MORVANE_PATH), const_cast<char*>("--headless")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // execv finds the end of the arguments by this null pointer. The others point into the strings
  // of args, which stay alive until the program replaces the process.
  argv.push_back(nullptr);
  ::execv(MORVANE_PATH, argv.data());
  // Reached only when execv failed. _exit skips the exit handlers and the stream buffers inherited
  // from the test process, which exit would run and flush a second time.
  _exit(127);
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal has no exit code and yields -1, so a crash never passes for a 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

Sandbox::Sandbox() {
  static std::atomic<int> counter{0};
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "-" + test->name() : "run";
  // Parameterised tests have a slash in their names, which would otherwise add a folder level to
  // the path. The cast is needed because isalnum is undefined for negative char values.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  root_ = fs::temp_directory_path() /
          ("morvane-guard-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
  fs::remove_all(root_);
  fs::create_directories(root_);
}

Sandbox::~Sandbox() {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Files a test made read-only get their owner rights back, and so do folders, without which
    // their contents could not be deleted. Errors go to ec, since a destructor must not throw.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);  // undo read-only cases
  }
  fs::remove_all(root_, ec);
}

void Sandbox::HandOver() const {
  if (!AsRoot()) return;
  ::chown(root_.c_str(), kNobody, kNobody);
  // lchown changes a symbolic link itself and not its target, which may lie outside the sandbox.
  for (const auto& entry : fs::recursive_directory_iterator(root_)) ::lchown(entry.path().c_str(), kNobody, kNobody);
}

RunResult Sandbox::Run(const std::vector<std::string>& args) const {
  // Repeated before each run, because files the test wrote since the last one belong to root and
  // the child could not write to them.
  HandOver();
  const std::string outPath = File("stdout.txt"), errPath = File("stderr.txt");
  // Close-on-exec drops these descriptors in the program, while the copies that dup2 makes on 1
  // and 2 stay open.
  const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t pid = ::fork();
  if (pid == 0) ExecProgram(root_, args, out, err);
  ::close(out);
  ::close(err);
  RunResult r;
  // Waits for the child first; only then are both output files complete.
  r.code = ExitCode(pid);
  r.out = ReadFile(outPath);
  r.err = ReadFile(errPath);
  return r;
}

nlohmann::json Sandbox::RunAndDump(std::vector<std::string> args, const std::vector<std::string>& lines,
                                   double dumpAt, RunResult* result) const {
  const std::string dump = File("objects.json"), script = File("script.txt");
  // A dump left by an earlier run in the same sandbox would otherwise be taken for the result of
  // this one.
  fs::remove(dump);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // The dump request follows the caller's lines; a dumpAt of 1.0 becomes "at 1.000000 dump" and
  // the path.
  WriteFile(script, text + "at " + std::to_string(dumpAt) + " dump " + dump + "\n");
  args.insert(args.end(), {"--input-script", script});
  RunResult r = Run(args);
  if (result) *result = r;
  const std::string written = ReadFile(dump);
  if (written.empty()) {
    // Records the failure without ending the test; the empty array lets later lookups return null
    // or "" instead of failing in the parser.
    ADD_FAILURE() << "no object dump was written; log:\n" << r.err;
    return nlohmann::json::array();
  }
  return nlohmann::json::parse(written);
}

RunningProgram::RunningProgram(const Sandbox& box, const std::vector<std::string>& args) {
  box.HandOver();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  const int devnull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_ = ::fork();
  if (pid_ == 0) ExecProgram(box.File(""), args, devnull, fds[1]);
  ::close(fds[1]);
  ::close(devnull);
  // The parent's copy of the write end is closed by now. If it stayed open, reading would never
  // see the end of the log after the program exits.
  log_ = fds[0];
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie until the test process
    // ends.
    ExitCode(pid_);
  }
  if (log_ >= 0) ::close(log_);
}

bool RunningProgram::WaitForLogLine(const std::string& text) {
  char buffer[4096];
  // Searches everything read so far, so a text that arrived during an earlier wait or was split
  // between two reads is still found. The search restarts from the beginning and also matches old
  // lines.
  while (seen_.find(text) == std::string::npos) {
    const ssize_t n = ::read(log_, buffer, sizeof buffer);
    // Zero means the program closed its log, negative a read error. There is no time limit: while
    // the program runs silently, read blocks.
    if (n <= 0) return false;
    seen_.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void SeedStore(const std::string& path, const std::string& rows) {
  // Opening through PlayerPrefs creates the prefs table that the INSERT below relies on. A failed
  // ASSERT leaves this helper only; the calling test goes on.
  ASSERT_TRUE(engine::PlayerPrefs::Open(path)) << path;
  engine::PlayerPrefs::Close();
  if (rows.empty()) return;
  ASSERT_EQ(Sql(path, "PRAGMA ignore_check_constraints = ON; INSERT INTO prefs(key, kind, value) VALUES " + rows), "");
}

std::string Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) out = msg ? msg : "failed";
    sqlite3_free(msg);
  } else {
    out = sqlite3_errmsg(db);
  }
  // SQLite usually hands out a handle even when opening failed, so it is closed on both paths,
  // after the message has been copied.
  sqlite3_close(db);
  return out;
}

std::string Rows(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "error: cannot open " + path;
  }
  sqlite3_stmt* stmt = nullptr;
  std::string out;
  // quote() keeps types apart in the text: a string 7777 prints as '7777', the number as 7777 and
  // a null as NULL. The sorting makes two snapshots comparable as plain strings.
  if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs ORDER BY key", -1, &stmt, nullptr) != SQLITE_OK)
    out = std::string("error: ") + sqlite3_errmsg(db);
  // stmt is null when the prepare failed, for instance without a prefs table; the loop is then
  // skipped and the error text returned.
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < 3; ++c) {
      const unsigned char* t = sqlite3_column_text(stmt, c);
      out += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
    }
    out += "\n";
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return out;
}

nlohmann::json Object(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump) {
    if (o.value("name", "") == name) return o;
  }
  // Converts to a JSON null, which differs from any found object; with duplicate names the first
  // one wins.
  return nullptr;
}

std::string TextOf(const nlohmann::json& dump, const std::string& name) {
  const nlohmann::json o = Object(dump, name);
  // A missing object and one without a text both give "", so use Object to tell them apart.
  return o.is_object() ? o.value("text", "") : "";
}

}  // namespace storeguard_test
