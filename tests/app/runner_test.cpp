// The runner's command line as scripts see it: the built binary, run as a
// child process, judged by its exit code, its stderr and its dump.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/engine/short_line.h"
#include "tests/engine/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---- a child process ---------------------------------------------------------

struct Outcome {
  int exit_code = -1;
  std::string err;
  std::string first_line() const { return err.substr(0, err.find('\n')); }
  int lines() const {
    int n = 0;
    for (char c : err) n += c == '\n' ? 1 : 0;
    return n;
  }
};

struct Child {
  std::vector<std::string> args;
  fs::path cwd;
  std::vector<std::pair<std::string, std::string>> env;  // replaces the inherited values
  std::optional<std::string> input;                       // its stdin, through a pipe
  std::optional<rlim_t> file_size_limit;                  // writes past it fail as on a full disk
};

std::vector<std::string> child_environment(const Child& c) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string_view entry(*e);
    bool replaced = false;
    for (const auto& kv : c.env) replaced = replaced || entry.starts_with(kv.first + "=");
    if (!replaced) out.emplace_back(entry);
  }
  for (const auto& [name, value] : c.env) out.push_back(name + "=" + value);
  return out;
}

std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> out;
  for (auto& w : words) out.push_back(w.data());
  out.push_back(nullptr);
  return out;
}

// Runs the binary with stdout discarded and stderr captured. Everything the
// child needs is built before fork, so that it only dups and execs.
Outcome run(Child c) {
  std::vector<std::string> argv{LASTLINE_BINARY};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::vector<std::string> envv = child_environment(c);
  std::vector<char*> argp = pointers(argv), envp = pointers(envv);
  std::string dir = c.cwd.string();

  int pipe_fds[2], in_fds[2] = {-1, -1};
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  if (c.input && pipe(in_fds) != 0) throw std::runtime_error("pipe failed");
  int null_fd = open("/dev/null", O_WRONLY);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(null_fd, STDOUT_FILENO);
    dup2(pipe_fds[1], STDERR_FILENO);
    close(pipe_fds[0]);
    if (c.input) {
      dup2(in_fds[0], STDIN_FILENO);
      close(in_fds[1]);
    }
    if (c.file_size_limit) {
      // Ignored, the limit fails the write instead of ending the process.
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit limit {*c.file_size_limit, *c.file_size_limit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
    }
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
  close(null_fd);
  close(pipe_fds[1]);
  if (c.input) {
    // A script well inside what a pipe holds, so this never waits on the child.
    close(in_fds[0]);
    if (write(in_fds[1], c.input->data(), c.input->size()) != static_cast<ssize_t>(c.input->size()))
      throw std::runtime_error("write failed");
    close(in_fds[1]);
  }
  Outcome out;
  char buf[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) out.err.append(buf, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  out.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return out;
}

// ---- just enough JSON to read a dump -------------------------------------------

struct Json {
  enum class Kind { null, boolean, number, string, array, object };
  Kind kind = Kind::null;
  double number = 0;
  bool flag = false;
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  const Json* find(std::string_view key) const {
    for (const auto& [k, v] : members)
      if (k == key) return &v;
    return nullptr;
  }
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  Json document() {
    Json v = value();
    skip_space();
    if (k_ != s_.size()) fail("text after the value");
    return v;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("bad JSON at " + std::to_string(k_) + ": " + what);
  }
  void skip_space() {
    while (k_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[k_]))) ++k_;
  }
  bool take(char c) {
    skip_space();
    if (k_ < s_.size() && s_[k_] == c) return ++k_, true;
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("expected '") + c + "'");
  }
  bool word(std::string_view w) {
    if (s_.substr(k_, w.size()) != w) return false;
    k_ += w.size();
    return true;
  }

  std::string string() {
    expect('"');
    std::string out;
    while (k_ < s_.size() && s_[k_] != '"') {
      char c = s_[k_++];
      if (c == '\\') {
        if (k_ >= s_.size()) fail("cut escape");
        c = s_[k_++];
        if (c == 'u') {
          // Dumps escape only control characters; their value does not matter here.
          k_ += 4;
          c = '?';
        }
      }
      out += c;
    }
    expect('"');
    return out;
  }

  Json value() {
    skip_space();
    Json v;
    if (k_ >= s_.size()) fail("missing value");
    char c = s_[k_];
    if (c == '{') {
      v.kind = Json::Kind::object;
      ++k_;
      if (take('}')) return v;
      do {
        skip_space();
        std::string key = string();
        expect(':');
        v.members.emplace_back(std::move(key), value());
      } while (take(','));
      expect('}');
    } else if (c == '[') {
      v.kind = Json::Kind::array;
      ++k_;
      if (take(']')) return v;
      do v.items.push_back(value());
      while (take(','));
      expect(']');
    } else if (c == '"') {
      v.kind = Json::Kind::string;
      v.text = string();
    } else if (word("true")) {
      v.kind = Json::Kind::boolean;
      v.flag = true;
    } else if (word("false")) {
      v.kind = Json::Kind::boolean;
    } else if (word("null")) {
      v.kind = Json::Kind::null;
    } else {
      v.kind = Json::Kind::number;
      std::size_t used = 0;
      std::string rest(s_.substr(k_, 32));
      try {
        v.number = std::stod(rest, &used);
      } catch (const std::exception&) {
        fail("not a value");
      }
      k_ += used;
    }
    return v;
  }

  std::string_view s_;
  std::size_t k_ = 0;
};

// ---- the fixture -----------------------------------------------------------------

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool empty_dir(const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }

// Every child runs in an empty folder of its own with HOME and TMPDIR inside
// the test's temporary folder, which goes away afterwards.
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* d : {"cwd", "home", "tmp"}) fs::create_directory(root_ / d);
  }

  fs::path path(const std::string& name) const { return root_ / name; }

  fs::path write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }

  Child child(std::vector<std::string> args) const {
    return {std::move(args), root_ / "cwd", {{"HOME", (root_ / "home").string()}, {"TMPDIR", (root_ / "tmp").string()}}};
  }

  Outcome lastline(std::vector<std::string> args) const { return run(child(std::move(args))); }

  // A headless run of `frames` frames with a dump; the extra arguments follow.
  std::string dump(int frames, std::vector<std::string> extra = {}) {
    fs::path out = path("dump" + std::to_string(dumps_++) + ".json");
    std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--dump", out.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome o = lastline(args);
    EXPECT_EQ(o.exit_code, 0) << o.err;
    return slurp(out);
  }

  TempFolder folder_{"lastline-runner-test"};
  const fs::path root_ = folder_.path();
  int dumps_ = 0;
};

// A script that touches every kind of line, comments and blank lines included.
const char* const kMixedScript =
    "# warm up, then press and let go\n"
    "\n"
    "2 key-down 37\n"
    "   \n"
    "5 key-up 37   # left arrow\n"
    "6 touch-down 0 400 240\n"
    "7 touch-move 0 410.5 250\n"
    "8 touch-down 1 10 10\n"
    "9 touch-up 0\n"
    "9 touch-up 1\n";

// ---- determinism ---------------------------------------------------------------

TEST_F(RunnerTest, SameSeedAndInputGiveTheSameDumpByteForByte) {
  std::string script = write("input.txt", kMixedScript).string();
  std::string a = dump(150, {"--room", "level1", "--seed", "42", "--input", script});
  std::string b = dump(150, {"--room", "level1", "--seed", "42", "--input", script});
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST_F(RunnerTest, ADifferentSeedGivesADifferentDump) {
  // The rain's lightning strikes at a random frame.
  EXPECT_NE(dump(150, {"--room", "level1", "--seed", "1"}), dump(150, {"--room", "level1", "--seed", "2"}));
}

// ---- the dump ------------------------------------------------------------------

void expect_kind(const Json& parent, const char* key, Json::Kind kind) {
  const Json* v = parent.find(key);
  ASSERT_NE(v, nullptr) << "missing " << key;
  EXPECT_EQ(v->kind, kind) << key;
}

void expect_instance_fields(const Json& inst) {
  using K = Json::Kind;
  for (const char* key : {"id", "x", "y", "frame", "animation_speed", "speed", "direction", "hspeed", "vspeed",
                          "xscale", "yscale", "rotation", "tint", "alpha", "depth"})
    expect_kind(inst, key, K::number);
  for (const char* key : {"object", "sprite"}) expect_kind(inst, key, K::string);
  for (const char* key : {"visible", "active"}) expect_kind(inst, key, K::boolean);
  expect_kind(inst, "vars", K::object);
  const Json* timers = inst.find("timers");
  ASSERT_NE(timers, nullptr);
  ASSERT_EQ(timers->items.size(), 10u);
  for (const Json& t : timers->items) EXPECT_EQ(t.kind, K::number);
}

TEST_F(RunnerTest, DumpHoldsEveryFieldOfTheContract) {
  using K = Json::Kind;
  Json d = JsonReader(dump(130, {"--room", "level1"})).document();
  for (const char* key : {"frame", "fps"}) expect_kind(d, key, K::number);
  expect_kind(d, "room", K::string);
  expect_kind(d, "globals", K::object);
  const Json* view = d.find("view");
  ASSERT_NE(view, nullptr);
  expect_kind(*view, "x", K::number);
  expect_kind(*view, "y", K::number);
  const Json* requests = d.find("requests");
  ASSERT_NE(requests, nullptr);
  for (const char* key : {"ads", "sounds", "links"}) expect_kind(*requests, key, K::array);

  const Json* instances = d.find("instances");
  ASSERT_NE(instances, nullptr);
  ASSERT_FALSE(instances->items.empty());
  double last_id = 0;
  for (const Json& inst : instances->items) {
    expect_instance_fields(inst);
    const Json* id = inst.find("id");
    ASSERT_NE(id, nullptr);
    EXPECT_GT(id->number, last_id) << "instances out of creation order";
    last_id = id->number;
  }
}

TEST_F(RunnerTest, DumpNamesGlobalsAndDeclaredVariables) {
  Json d = JsonReader(dump(130, {"--room", "room2"})).document();
  const Json* globals = d.find("globals");
  ASSERT_NE(globals, nullptr);
  EXPECT_NE(globals->find("weapon"), nullptr);
  EXPECT_NE(globals->find("have_weapon25"), nullptr);
  const Json* instances = d.find("instances");
  ASSERT_NE(instances, nullptr);
  bool saw_sender = false;
  for (const Json& inst : instances->items) {
    const Json* object = inst.find("object");
    ASSERT_NE(object, nullptr);
    if (object->text != "object48") continue;
    saw_sender = true;
    const Json* vars = inst.find("vars");
    ASSERT_NE(vars, nullptr);
    EXPECT_NE(vars->find("glide"), nullptr);
    // The title demo's sender waits 170 frames for its first enemy; its
    // other timers are off.
    const Json* timers = inst.find("timers");
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->items[1].number, 40);
    EXPECT_EQ(timers->items[0].number, -1);
    EXPECT_EQ(timers->items[9].number, -1);
  }
  EXPECT_TRUE(saw_sender);
}

TEST_F(RunnerTest, FrameIsTheNumberOfFramesRun) {
  for (int n : {0, 1, 37}) {
    Json d = JsonReader(dump(n)).document();
    const Json* frame = d.find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->number, n);
  }
}

// ---- errors --------------------------------------------------------------------

struct UsageCase {
  std::vector<std::string> args;
  std::vector<std::string> named;  // each must appear in the message
};

TEST_F(RunnerTest, BadCommandLinesFailWithAMessageNamingTheOption) {
  const std::vector<UsageCase> cases = {
      {{"--headless", "--frames", "1", "--bogus"}, {"--bogus"}},
      {{"--headless", "--frames", "1", "--seed"}, {"--seed"}},
      {{"--headless", "--dump", "--frames", "3"}, {"--dump"}},
      {{"--headless", "--frames", "abc"}, {"--frames", "abc"}},
      {{"--headless", "--frames", "-3"}, {"--frames"}},
      {{"--headless", "--frames", "1", "--room", "level1", "--continue"}, {"--room", "--continue"}},
  };
  for (const auto& c : cases) {
    Outcome o = lastline(c.args);
    std::string line = o.first_line();
    EXPECT_NE(o.exit_code, 0) << line;
    EXPECT_EQ(o.lines(), 1) << o.err;
    EXPECT_TRUE(line.ends_with("; try --help")) << line;
    for (const auto& name : c.named) EXPECT_NE(line.find(name), std::string::npos) << "'" << line << "' lacks " << name;
  }
}

TEST_F(RunnerTest, BadInputLineFailsNamingItsLineNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"# fine\n\n0 key-down 10\n3 jump 10\n", "line 4"},                // unknown event
      {"0 key-down 10\n1 key-down left\n", "line 2"},                   // not a number
      {"0 key-down 99999\n", "line 1"},                                 // no such key
      {"0 touch-down 0 10\n", "line 1"},                                // a value short
      {"\n\n\n0 key-up 10 11\n", "line 4"},                             // one too many
      {"0 touch-up 0\nlater touch-up 0\n", "line 2"},                   // bad frame
  };
  for (const auto& [text, where] : cases) {
    std::string file = write("bad.txt", text).string();
    Outcome o = lastline({"--headless", "--frames", "5", "--input", file});
    EXPECT_NE(o.exit_code, 0) << text;
    EXPECT_EQ(o.lines(), 1) << o.err;
    EXPECT_NE(o.err.find(where), std::string::npos) << "'" << o.err << "' lacks " << where;
  }
}

TEST_F(RunnerTest, HugeOrBinaryArgumentsAreQuotedShortAndPrintable) {
  // One argument may hold up to 128 KiB.
  const std::string huge(100'000, 'r');
  const std::vector<UsageCase> cases = {
      {{"--headless", "--frames", "1", "--room", huge}, {"unknown room rrrr"}},
      {{"--headless", "--frames", "1", "--room", "\x1b[2J\x1b]0;owned\x07"}, {"unknown room \\x1B[2J"}},
      {{"--headless", "--frames", huge + "x"}, {"--frames", "'rrrr"}},
      {{"--headless", "--frames", "1", "--" + huge}, {"unknown option --rrrr"}},
      {{"--headless", "--frames", "1", "--scale", "\xff\xfe"}, {"--scale", "'\\xFF\\xFE'"}},
  };
  for (const auto& c : cases) {
    Outcome o = lastline(c.args);
    std::string line = o.first_line();
    EXPECT_NE(o.exit_code, 0) << line;
    EXPECT_TRUE(is_short_printable_line(line)) << line.substr(0, 200);
    for (const auto& name : c.named) EXPECT_NE(line.find(name), std::string::npos) << "'" << line << "' lacks " << name;
  }
}

TEST_F(RunnerTest, AHugeOrBinaryInputLineIsQuotedShortAndPrintable) {
  const std::vector<std::string> scripts = {"0 key-down 37\n" + std::string(10'000'000, 'k') + " key-up 37\n",
                                            "0 key-down 37\n1 key-up \x1b[2J\x1b]0;owned\x07\n"};
  for (const auto& text : scripts) {
    std::string file = write("bad.txt", text).string();
    Outcome o = lastline({"--headless", "--frames", "5", "--input", file});
    EXPECT_NE(o.exit_code, 0);
    EXPECT_EQ(o.lines(), 1);
    EXPECT_TRUE(is_short_printable_line(o.err, 200 + file.size())) << o.err.substr(0, 200);
    EXPECT_NE(o.err.find("line 2"), std::string::npos) << o.err.substr(0, 200);
  }
}

TEST_F(RunnerTest, MissingInputFileIsNamed) {
  Outcome o = lastline({"--headless", "--frames", "1", "--input", path("absent.txt").string()});
  EXPECT_NE(o.exit_code, 0);
  EXPECT_NE(o.err.find("absent.txt"), std::string::npos) << o.err;
}

// Whatever stands at the path, a script that cannot be read is refused at
// once, before a frame runs, in one line saying why: a device is never
// drained, nor a file past the cap read.
TEST_F(RunnerTest, AnInputThatIsNoScriptFailsAtOnceSayingWhy) {
  fs::create_directory(path("scripts"));
  const fs::path huge = write("huge.txt", "");
  fs::resize_file(huge, (std::uintmax_t{64} << 20) + 1);  // sparse: nothing is written
  const std::pair<std::string, std::string> kCases[] = {
      {path("absent.txt").string(), "no such file"},
      {path("scripts").string(), "a folder, not a file"},
      {"/dev/zero", "neither a file nor a pipe"},
      {huge.string(), "longer than 64 MiB"},
  };
  for (const auto& [file, why] : kCases) {
    Outcome o = lastline({"--headless", "--frames", "1", "--input", file});
    EXPECT_EQ(o.exit_code, 1) << file;
    EXPECT_EQ(o.err, "lastline: cannot read input file " + file + ": " + why + "\n");
  }
}

// The run a script drives is the same whether it comes from a file, a pipe
// on stdin or a FIFO whose writer is there first.
TEST_F(RunnerTest, AnInputScriptThroughAPipeRunsAsFromAFile) {
  // The hero walks right once the banner lets him go.
  const std::string script = "100 key-down 39\n140 key-up 39\n";
  const std::vector<std::string> room = {"--room", "level1", "--seed", "3"};
  auto with_input = [&](const std::string& input) {
    std::vector<std::string> args = room;
    args.insert(args.end(), {"--input", input});
    return args;
  };
  const std::string from_file = dump(150, with_input(write("input.txt", script).string()));
  ASSERT_NE(from_file, dump(150, room)) << "the script must tell in the dump";

  fs::path out = path("stdin.json");
  std::vector<std::string> args{"--headless", "--frames", "150", "--dump", out.string()};
  for (const std::string& a : with_input("/dev/stdin")) args.push_back(a);
  Child c = child(args);
  c.input = script;
  Outcome o = run(c);
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(slurp(out), from_file) << "/dev/stdin on a pipe";

  const fs::path fifo = path("script.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << script; });
  std::string from_fifo = dump(150, with_input(fifo.string()));
  // Should the run not open the FIFO, a reader of its own lets the writer go.
  int release = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  writer.join();
  close(release);
  EXPECT_EQ(from_fifo, from_file) << "a FIFO";
}

// The bouncing balls that drove the runner before the game's rooms stood
// are gone too.
TEST_F(RunnerTest, UnknownRoomFailsNamingTheRoom) {
  for (const char* room : {"nosuchroom", "demo"}) {
    Outcome o = lastline({"--headless", "--frames", "1", "--room", room});
    EXPECT_NE(o.exit_code, 0) << room;
    EXPECT_EQ(o.lines(), 1) << o.err;
    EXPECT_NE(o.err.find(std::string("unknown room ") + room), std::string::npos) << o.err;
  }
}

// A full disk, like a missing folder, fails the run in one line naming the
// file, for the screenshot as for the dump.
TEST_F(RunnerTest, AnOutputThatCannotBeWrittenFailsInOneLine) {
  const std::string missing = path("no/such/folder/x").string();
  const std::pair<std::string, std::string> kCases[] = {
      {"--screenshot", missing}, {"--screenshot", "/dev/full"}, {"--dump", missing}, {"--dump", "/dev/full"}};
  for (const auto& [option, file] : kCases) {
    Outcome o = lastline({"--headless", "--frames", "1", option, file});
    EXPECT_NE(o.exit_code, 0) << option << " " << file;
    EXPECT_EQ(o.lines(), 1) << o.err;
    EXPECT_NE(o.err.find("cannot write " + file), std::string::npos) << o.err;
  }
  EXPECT_FALSE(fs::exists(path("no")));
}

// A disk that fills during the write (here a limit on the size of any file
// the run writes) fails the run and leaves the old file whole, with no
// temporary beside it.
TEST_F(RunnerTest, AnOutputCutShortLeavesTheOldFileWhole) {
  for (const char* option : {"--dump", "--screenshot"}) {
    fs::remove_all(path("out"));
    fs::create_directory(path("out"));
    const fs::path file = write("out/old", "the old file");
    Child c = child({"--headless", "--frames", "1", option, file.string()});
    c.file_size_limit = 1024;
    Outcome o = run(c);
    EXPECT_EQ(o.exit_code, 1) << option;
    EXPECT_EQ(o.lines(), 1) << o.err;
    EXPECT_TRUE(o.err.ends_with("cannot write " + file.string() + "\n")) << o.err;
    EXPECT_EQ(slurp(file), "the old file") << option;
    EXPECT_EQ(std::distance(fs::directory_iterator(path("out")), fs::directory_iterator()), 1) << option;
  }
}

// Outputs are written as the save is, stale temporaries of the file's own
// cleared, and nothing else of the folder's touched.
TEST_F(RunnerTest, AnOutputClearsOnlyItsOwnStaleTemporaries) {
  for (const char* option : {"--dump", "--screenshot"}) {
    fs::remove_all(path("out"));
    fs::create_directory(path("out"));
    const fs::path file = write("out/file", "");
    for (const char* name : {"file.tmp-0123456789abcdef", "file.tmpl-mine"}) {
      write(std::string("out/") + name, "an hour old");
      fs::last_write_time(path("out") / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    Outcome o = lastline({"--headless", "--frames", "1", option, file.string()});
    EXPECT_EQ(o.exit_code, 0) << o.err;
    EXPECT_GT(fs::file_size(file), 0u) << option;
    EXPECT_FALSE(fs::exists(path("out/file.tmp-0123456789abcdef"))) << option;
    EXPECT_EQ(slurp(path("out/file.tmpl-mine")), "an hour old") << option;
  }
}

// ---- good runs -----------------------------------------------------------------

TEST_F(RunnerTest, ARoomOutsideTheOrderStartsThere) {
  Json d = JsonReader(dump(3, {"--room", "showcase"})).document();
  const Json* room = d.find("room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->text, "showcase");
}

// ---- the road into the game -------------------------------------------------

std::string room_of(const std::string& dump) {
  Json d = JsonReader(dump).document();
  const Json* room = d.find("room");
  return room ? room->text : "";
}

TEST_F(RunnerTest, WithNeitherRoomNorContinueARunOpensAtTheSplashAndReachesTheTitle) {
  EXPECT_EQ(room_of(dump(1)), "room4");
  EXPECT_EQ(room_of(dump(900)), "room2");
  EXPECT_EQ(room_of(dump(1, {"--room", "level1"})), "level1");
}

// The exit slides in to (86, 444) by frame 177; a touch lifted in frame 201
// ends the run after that frame, and the run still writes what it was asked:
// the screenshot is of that last frame, as when the run was to stop there.
TEST_F(RunnerTest, TheTitlesExitEndsTheRunWhichStillWritesItsDumpAndScreenshot) {
  std::string script = write("exit.txt", "200 touch-down 0 86 444\n201 touch-up 0\n").string();
  fs::path out = path("exit.json"), png = path("exit.png");
  Outcome o = lastline({"--headless", "--frames", "1000", "--room", "room2", "--input", script, "--dump",
                        out.string(), "--screenshot", png.string()});
  EXPECT_EQ(o.exit_code, 0) << o.err;
  Json d = JsonReader(slurp(out)).document();
  const Json* frame = d.find("frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->number, 202);
  EXPECT_GT(fs::file_size(png), 0u);
  fs::path planned = path("planned.png");
  Outcome p = lastline({"--headless", "--frames", "202", "--room", "room2", "--input", script, "--screenshot",
                        planned.string()});
  EXPECT_EQ(p.exit_code, 0) << p.err;
  EXPECT_EQ(slurp(png), slurp(planned));
}

TEST_F(RunnerTest, TheStoreButtonOpensTheConfiguredLinkRecordedInTheDump) {
  std::string script = write("store.txt", "300 touch-down 0 400 387\n301 touch-up 0\n").string();
  Json d = JsonReader(dump(310, {"--room", "room2", "--input", script, "--store-link", "https://example.com/dev"}))
               .document();
  const Json* requests = d.find("requests");
  ASSERT_NE(requests, nullptr);
  const Json* links = requests->find("links");
  ASSERT_NE(links, nullptr);
  ASSERT_EQ(links->items.size(), 1u);
  EXPECT_EQ(links->items[0].text, "https://example.com/dev");
}

TEST_F(RunnerTest, InputScriptWithKeysTouchesAndCommentsRuns) {
  std::string script = write("input.txt", kMixedScript).string();
  Outcome o = lastline({"--headless", "--frames", "12", "--input", script});
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(o.err, "");
}

TEST_F(RunnerTest, WithoutSaveDirNothingIsWrittenInTheCurrentFolderOrHome) {
  dump(70);
  EXPECT_TRUE(empty_dir(path("cwd")));
  EXPECT_TRUE(empty_dir(path("home")));
  EXPECT_TRUE(empty_dir(path("tmp")));  // the temporary save folder goes with the run
}

TEST_F(RunnerTest, SaveDirIsCreatedWhenAsked) {
  fs::path saves = path("saves/deep");
  dump(1, {"--save-dir", saves.string()});
  EXPECT_TRUE(fs::is_directory(saves));
  EXPECT_TRUE(empty_dir(path("cwd")));
  EXPECT_TRUE(empty_dir(path("home")));
}

// ---- bad files in the save folder ---------------------------------------------

// What a user or a crash may leave in the save folder. Each costs at most one
// short warning line, the run goes on, and the file is left as it was: a
// continue's first start writes nothing.
struct BadFile {
  const char* name;
  const char* file;  // "save" or "settings.ini"
  std::string text;  // empty with folder: a folder stands there instead
  bool folder = false;
  double level = 1;  // the hero's level after a continue
};

std::string bytes_0_to_255() {
  std::string s;
  for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
  return s;
}

TEST_F(RunnerTest, BadFilesCostAtMostOneShortLineEachAndChangeNothing) {
  const std::string good = "[save]\nsave = 6\nsave1 = 2\nsave2 = 480\nsave3 = 1\nsave4 = 1\nsave5 = 2\n";
  std::string crlf;
  for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::vector<BadFile> cases = {
      {"truncated save", "save", "[save]\nsave = 6\nsave1 = 2\nsav", false, 6},
      {"binary save", "save", bytes_0_to_255()},
      {"huge save", "save", "[save]\nsave = 6\n" + std::string(20'000'000, 'x') + "\n"},  // unread past 64 KiB
      {"NaN and infinities", "save", "[save]\nsave = nan\nsave1 = inf\nsave2 = -inf\n"},
      {"a byte-order mark", "save", "\xEF\xBB\xBF" + good, false, 6},
      {"CRLF line ends", "save", crlf, false, 6},
      {"a folder for the save", "save", "", true},
      {"truncated settings", "settings.ini", "window_scale = 2\nstore_li"},
      {"binary settings", "settings.ini", bytes_0_to_255()},
      {"huge settings", "settings.ini", "ad_unit_id = " + std::string(20'000'000, 'u') + "\n"},
      {"NaN settings", "settings.ini", "window_scale = nan\n"},
      {"settings with a byte-order mark and CRLF", "settings.ini", "\xEF\xBB\xBFwindow_scale = 2\r\nfullscreen = 0\r\n"},
      {"a folder for the settings", "settings.ini", "", true},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path saves = path("saves");
    fs::remove_all(saves);
    fs::create_directories(saves);
    if (c.folder) fs::create_directory(saves / c.file);
    else std::ofstream(saves / c.file, std::ios::binary) << c.text;

    fs::path out = path("bad.json");
    Outcome o = lastline({"--headless", "--frames", "3", "--continue", "--save-dir", saves.string(), "--dump", out.string()});
    EXPECT_EQ(o.exit_code, 0) << o.err.substr(0, 300);
    EXPECT_LE(o.lines(), 1) << o.err.substr(0, 300);
    if (o.lines() == 1) {
      EXPECT_TRUE(is_short_printable_line(o.first_line(), 200 + saves.string().size()));
    }
    if (c.folder) {
      EXPECT_TRUE(fs::is_directory(saves / c.file));
    } else {
      EXPECT_EQ(slurp(saves / c.file), c.text);
    }

    Json d = JsonReader(slurp(out)).document();
    const Json* level = nullptr;
    for (const Json& i : d.find("instances")->items)
      if (i.find("object")->text == "person") level = i.find("vars")->find("level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->number, c.level);
  }
}

}  // namespace
