/*
 * Checks how INI text is parsed, edited in memory and saved, using real files in a temporary
 * folder. A test either puts raw bytes on disk or writes keys through an IniFile, then judges the
 * result by the bytes in the file or by what a newly opened IniFile reads. Edits stay in memory
 * until close(), or until the same object opens something else, so the file is inspected after
 * that point. Two tests also call the atomic writer directly, to set up an unfinished save and to
 * see which leftover temporaries a write clears.
 */
#include "engine/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/atomic_file.h"
#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so folder_ is constructed anew every time
// and a test puts in place the files it needs.
class IniTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_ / "save"; }

  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before put() returns and an IniFile opens it. Binary mode keeps the bytes as
  // given.
  void put(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

  // Reads the raw bytes past the parser, so layout and order can be compared. A file that can't be
  // opened gives an empty string, the same as an empty file; tests that care about the difference
  // ask fs::exists().
  std::string contents() const {
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Goes through a new IniFile, so the value comes from disk and not from the memory of the object
  // that wrote it. The result of open() is dropped on purpose: a missing file simply yields the
  // fallback.
  double read_back(const std::string& key, double fallback) const {
    IniFile ini;
    ini.open(dir_, "save");
    return ini.read_number("save", key, fallback);
  }

  // Must stay above dir_: members are initialised in declaration order, and dir_ takes its path
  // from folder_.
  TempFolder folder_{"ini-test"};
  const fs::path dir_ = folder_.path();
};

TEST_F(IniTest, AwkwardNumbersReadBackExactly) {
  // Values that a fixed, small number of digits would lose: six significant digits turn
  // 123456789.123 into 1.23457e+08, and the two neighbours near 2^53 differ only in their
  // sixteenth digit. -1 is not among them, so the fallback used below can't pass for a stored
  // value.
  const double kCases[] = {0.1,
                           1e-7,
                           1e300,
                           -1e-300,
                           123456789.123,
                           1.0 / 3.0,
                           9007199254740992.0,  // 2^53
                           9007199254740994.0,  // 2^53 + 2, the next double up
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           25};
  IniFile ini;
  ini.open(dir_, "save");
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    ini.write_number("save", "k" + std::to_string(i), kCases[i]);
  }
  ASSERT_TRUE(ini.close());
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    // EXPECT_EQ compares doubles with ==, with no tolerance, so a value off by one unit in the
    // last place fails.
    EXPECT_EQ(read_back("k" + std::to_string(i), -1), kCases[i]) << "case " << i;
  }
}

TEST_F(IniTest, NegativeZeroKeepsItsSign) {
  IniFile ini;
  ini.open(dir_, "save");
  ini.write_number("save", "z", -0.0);
  ASSERT_TRUE(ini.close());
  double z = read_back("z", 1);
  EXPECT_EQ(z, 0.0);
  // -0.0 == 0.0 holds, so the comparison above can't tell the two apart; only the sign bit can.
  EXPECT_TRUE(std::signbit(z));
}

TEST_F(IniTest, FileHoldsShortNumbersInWriteOrderWithoutByteOrderMark) {
  IniFile ini;
  ini.open(dir_, "save");
  ini.write_number("save", "save", 2);
  ini.write_number("save", "save1", 0.1);
  ini.write_number("save", "save2", 1e-7);
  ini.write_number("save", "save3", 1e300);
  ASSERT_TRUE(ini.close());
  // Pins the whole layout: one blank on each side of '=', the fewest digits that read back (0.1,
  // not 0.10000000000000001), and an exponent of at least two digits, so 1e-7 becomes 1e-07.
  EXPECT_EQ(contents(), "[save]\nsave = 2\nsave1 = 0.1\nsave2 = 1e-07\nsave3 = 1e+300\n");
}

TEST_F(IniTest, ValuesThatAreNotFiniteNumbersReadAsTheFallback) {
  // A value has to be a number from end to end: "1.5x" and "5 5" don't count as 1.5 and 5.
  // Hexadecimal, a leading plus and a decimal comma are refused too, and "1e999" is well formed
  // but beyond the range of a double.
  const std::vector<std::string> kBad = {"abc", "1.5x", "",     "nan", "inf",   "-inf", "1e999",
                                         "0x1F", "+5",  "1,5", "--1", "5 5",   "."};
  std::string text = "[save]\ngood = 42\n";
  for (std::size_t i = 0; i < kBad.size(); ++i) {
    text += "bad" + std::to_string(i) + " = " + kBad[i] + "\n";
  }
  put(text);
  IniFile ini;
  ASSERT_TRUE(ini.open(dir_, "save"));
  // Shows that the section itself was parsed, so the fallbacks below come from the values and not
  // from a file that failed to open.
  EXPECT_EQ(ini.read_number("save", "good", -1), 42);
  for (std::size_t i = 0; i < kBad.size(); ++i) {
    EXPECT_EQ(ini.read_number("save", "bad" + std::to_string(i), -1), -1) << '"' << kBad[i] << '"';
  }
}

TEST_F(IniTest, GarbageFileReadsAsFallbacks) {
  const char kGarbage[] = "\xef\xbb\xbf\x01[[[save\n=\n]]] = = 3\n\x00\xff\xfe";
  // The explicit length keeps the NUL inside the literal and the two bytes after it; a plain C
  // string would end at the NUL. The -1 drops only the terminator.
  put(std::string(kGarbage, sizeof kGarbage - 1));
  IniFile ini;
  ini.open(dir_, "save");
  EXPECT_EQ(ini.read_number("save", "save", 7), 7);
  ini.write_number("save", "save", 8);
  EXPECT_TRUE(ini.close());
  EXPECT_EQ(read_back("save", 7), 8);
  EXPECT_NE(contents().substr(0, 3), "\xef\xbb\xbf") << "no byte-order mark is written";
}

// A NUL byte makes it no text file: it opens empty and says it was not read,
// though the parser would find keys before the byte.
TEST_F(IniTest, AFileWithANulByteIsNotRead) {
  // 7 bytes for the header line, 9 for the key line and 1 for the NUL make 17; a length of 16
  // would leave an ordinary text file.
  put(std::string("[save]\nsave = 4\n\0", 17));
  IniFile ini;
  EXPECT_FALSE(ini.open(dir_, "save"));
  EXPECT_EQ(ini.read_number("save", "save", 7), 7);
}

TEST_F(IniTest, NonFiniteWriteReadsBackAsTheFallback) {
  IniFile ini;
  ini.open(dir_, "save");
  ini.write_number("save", "n", std::nan(""));
  ini.write_number("save", "i", std::numeric_limits<double>::infinity());
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(read_back("n", 5), 5);
  EXPECT_EQ(read_back("i", 5), 5);
}

TEST_F(IniTest, MissingFileSectionOrKeyReadsTheFallback) {
  IniFile ini;
  EXPECT_FALSE(ini.open(dir_, "save"));
  // False from open() means that no file was read, not that the object is unusable: it is open,
  // empty, and would create the file on a close() after a change.
  EXPECT_TRUE(ini.is_open());
  EXPECT_EQ(ini.read_number("save", "save", 3), 3);
  EXPECT_TRUE(ini.close());
  EXPECT_FALSE(fs::exists(file())) << "nothing changed, so nothing is written";

  // Near misses on both sides: the right key in another section, and a longer key in the right
  // section. Neither may answer for [save] save.
  put("[other]\nsave = 9\n[save]\nsave1 = 9\n");
  EXPECT_EQ(read_back("save", 3), 3);
  EXPECT_EQ(read_back("save2", 0), 0);
}

TEST_F(IniTest, StringsReadAsTheFileHoldsThem) {
  // Only the first '=' splits a line, so the later ones in the link and in "a=b" belong to the
  // value. Blanks around the value are trimmed, those inside it stay.
  put("[s]\nunit = ca-app-pub-1/2\nlink=https://example.com/?id=a&b=c\nspaced =   a b  \nempty =\n"
      "pair = a=b\nnumber = 0.10\n");
  struct Case {
    const char* key;
    const char* value;
  };
  const Case kCases[] = {{"unit", "ca-app-pub-1/2"},
                         {"link", "https://example.com/?id=a&b=c"},
                         {"spaced", "a b"},
                         {"empty", ""},  // present but empty is not the fallback
                         {"pair", "a=b"},
                         {"number", "0.10"},  // the text, not the number it reads as
                         {"absent", "fallback"}};
  IniFile ini;
  ASSERT_TRUE(ini.open(dir_, "save"));
  for (const Case& c : kCases) EXPECT_EQ(ini.read_string("s", c.key, "fallback"), c.value) << c.key;
  EXPECT_EQ(ini.read_string("other", "unit", "fallback"), "fallback");

  ini.write_number("s", "written", 0.1);
  // Read before any close(): the object already holds the text that would go to the file.
  EXPECT_EQ(ini.read_string("s", "written", ""), "0.1");
}

TEST_F(IniTest, SectionsAndKeysListInFileOrder) {
  // Keys above the first header belong to the section named "". The second [b] continues the first
  // one, so c joins z and a, and b is listed once.
  put("top = 1\n[b]\nz = 1\na = 2\nz = 3\n[a]\nm = 1\n[b]\nc = 4\n");
  IniFile ini;
  ASSERT_TRUE(ini.open(dir_, "save"));
  using Names = std::vector<std::string>;
  EXPECT_EQ(ini.sections(), (Names{"", "b", "a"}));
  EXPECT_EQ(ini.keys(""), Names{"top"});
  EXPECT_EQ(ini.keys("b"), (Names{"z", "a", "c"})) << "a key given twice keeps its first place";
  EXPECT_EQ(ini.read_string("b", "z", ""), "3") << "and its last value";
  EXPECT_EQ(ini.times_given("b", "z"), 2u);
  EXPECT_EQ(ini.times_given("b", "a"), 1u);
  EXPECT_EQ(ini.times_given("b", "absent"), 0u);
  // The same number as the last value given, yet the count drops from 2 to 1: the duplicates
  // collapse even when the value doesn't change.
  ini.write_number("b", "z", 3);
  EXPECT_EQ(ini.times_given("b", "z"), 1u) << "a write replaces every value";
  EXPECT_EQ(ini.read_number("b", "z", 0), 3);

  ini.write_number("a", "n", 1);
  ini.delete_key("b", "a");
  EXPECT_EQ(ini.keys("a"), (Names{"m", "n"}));
  EXPECT_EQ(ini.keys("b"), (Names{"z", "c"}));
}

TEST_F(IniTest, MissingFileOrSectionListsNothing) {
  IniFile nothing_open;
  IniFile missing_file;
  EXPECT_FALSE(missing_file.open(dir_, "save"));
  for (const IniFile* ini : {&nothing_open, &missing_file}) {
    EXPECT_TRUE(ini->sections().empty());
    EXPECT_TRUE(ini->keys("").empty());
    EXPECT_TRUE(ini->keys("save").empty());
    EXPECT_EQ(ini->read_string("save", "save", "none"), "none");
  }

  put("[save]\nsave = 1\n");
  IniFile present;
  ASSERT_TRUE(present.open(dir_, "save"));
  EXPECT_EQ(present.sections(), std::vector<std::string>{"save"});
  EXPECT_TRUE(present.keys("other").empty());
  EXPECT_TRUE(present.keys("").empty());
}

TEST_F(IniTest, EmptyFileOpensAsRead) {
  put("");
  IniFile ini;
  EXPECT_TRUE(ini.open(dir_, "save")) << "an empty file is there and read, unlike a missing one";
  EXPECT_TRUE(ini.sections().empty());
}

// Text from memory has no path behind it, so close() has nowhere to write and still reports
// success. The final directory count shows that no second file appeared.
TEST_F(IniTest, TextFromMemoryReadsLikeAFileButIsNeverWritten) {
  IniFile ini;
  ini.open(dir_, "save");
  ini.write_number("save", "save", 3);
  ASSERT_TRUE(ini.open_text("[save]\nsave = 4\nname = x\n"));  // closes, and so writes, the file first
  EXPECT_EQ(read_back("save", 0), 3);

  EXPECT_EQ(ini.read_number("save", "save", 0), 4);
  EXPECT_EQ(ini.read_string("save", "name", ""), "x");
  EXPECT_EQ(ini.keys("save"), (std::vector<std::string>{"save", "name"}));
  ini.write_number("save", "save", 5);
  EXPECT_EQ(ini.read_number("save", "save", 0), 5);
  EXPECT_TRUE(ini.close());
  EXPECT_FALSE(ini.is_open());
  EXPECT_EQ(contents(), "[save]\nsave = 3\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IniTest, DeleteRemovesOnlyThatKey) {
  put("[save]\nsave = 4\nsave1 = 2\nsave2 = 100\n");
  IniFile ini;
  ini.open(dir_, "save");
  // Four deletions, two with effect: "absent" is not in the section, and save2 is named under a
  // section that doesn't exist, so the save2 in [save] must survive.
  ini.delete_key("save", "save");
  ini.delete_key("save", "save1");
  ini.delete_key("save", "absent");
  ini.delete_key("nowhere", "save2");
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(contents(), "[save]\nsave2 = 100\n");
}

TEST_F(IniTest, DeletingAbsentKeysWritesNothing) {
  IniFile ini;
  ini.open(dir_, "save");
  ini.delete_key("save", "save");
  // A deletion that finds nothing doesn't count as a change, so close() has no reason to create
  // the file.
  EXPECT_TRUE(ini.close());
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(IniTest, KeysKeepTheOrderTheyFirstAppeared) {
  put("[save]\nb = 1\na = 2\n");
  IniFile ini;
  ini.open(dir_, "save");
  ini.write_number("save", "a", 20);
  ini.write_number("save", "c", 30);
  ini.write_number("save", "b", 10);
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(contents(), "[save]\nb = 10\na = 20\nc = 30\n");
}

TEST_F(IniTest, RewritingTheSameValuesLeavesTheFileAlone) {
  put("[save]\nsave = 1\n");
  // The contents would be equal with or without a rewrite, so the inode is compared instead: a
  // rename puts a new file, with its own inode, under the old name.
  struct stat before {};
  ASSERT_EQ(stat(file().c_str(), &before), 0);
  IniFile ini;
  ini.open(dir_, "save");
  ini.write_number("save", "save", 1);
  EXPECT_TRUE(ini.close());
  struct stat after {};
  ASSERT_EQ(stat(file().c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino) << "an atomic rewrite would have replaced the file";
}

TEST_F(IniTest, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  put("[save]\nsave = 4\nsave1 = 2\n");
  // The crash: a half-finished save reached its temporary but was never committed.
  std::optional<fs::path> crashed = write_temporary(file(), "[save]\nsave = 9");
  ASSERT_TRUE(crashed);
  EXPECT_EQ(read_back("save", -1), 4);
  EXPECT_EQ(read_back("save1", -1), 2);

  // The abandoned temporary is still in the folder here and must not hinder the next save, which
  // also has to keep save1 although only save was written.
  IniFile ini;
  ini.open(dir_, "save");
  ini.write_number("save", "save", 5);
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(contents(), "[save]\nsave = 5\nsave1 = 2\n");
}

// A write clears the temporaries of earlier writes of its file once they are
// old enough that no live game can still be writing them, whatever their mode.
TEST_F(IniTest, AWriteClearsOnlyStaleTemporariesOfItsOwnFile) {
  struct Case {
    const char* name;
    bool folder;
    std::chrono::minutes age;
    bool stays;
  };
  // One age on each side of the cut-off, so two names of the same shape can differ in outcome by
  // age alone.
  constexpr std::chrono::minutes kOld(11), kYoung(9);
  // The names to clear are exactly "save.tmp", or "save.tmp-" followed by sixteen lowercase hex
  // digits. The near misses each break one part of that: fifteen or seventeen digits, capitals, a
  // 'g', an underscore for the hyphen. A folder stays even when its name and age fit.
  const Case kCases[] = {{"save.tmp", false, kOld, false},  // an older build's
                         {"save.tmp-0123456789abcdef", false, kOld, false},
                         {"save.tmp-fedcba9876543210", false, kYoung, true},
                         {"save.tmp-00000000feedface", true, kOld, true},
                         {"settings.ini.tmp-0123456789abcdef", false, kOld, true},
                         // the player's own files, however alike
                         {"save.tmpl-mine", false, kOld, true},
                         {"save.tmp-", false, kOld, true},
                         {"save.tmp-0123456789abcde", false, kOld, true},
                         {"save.tmp-0123456789abcdef0", false, kOld, true},
                         {"save.tmp-0123456789ABCDEF", false, kOld, true},
                         {"save.tmp-0123456789abcdeg", false, kOld, true},
                         {"save.tmp_0123456789abcdef", false, kOld, true},
                         {"save.tmp.bak", false, kOld, true}};
  for (const Case& c : kCases) {
    fs::path path = dir_ / c.name;
    if (c.folder) fs::create_directory(path);
    else std::ofstream(path) << std::string(10000, 'x');
    // Both steps come after the file is filled: a read-only file might not open for writing, and
    // writing would set the time back to now.
    fs::permissions(path, fs::perms::owner_read);
    fs::last_write_time(path, fs::file_time_type::clock::now() - c.age);
  }
  ASSERT_TRUE(write_file_atomically(file(), "[save]\nsave = 1\n"));
  EXPECT_EQ(contents(), "[save]\nsave = 1\n");
  std::ptrdiff_t staying = 0;
  for (const Case& c : kCases) {
    EXPECT_EQ(fs::exists(dir_ / c.name), c.stays) << c.name;
    staying += c.stays ? 1 : 0;
  }
  // Two of the thirteen entries go and eleven stay, so with the save itself twelve are expected. A
  // temporary left over from this very write would make it thirteen.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1 + staying);
}

// Only a regular file of at most 64 KiB is read; a FIFO opens and fails at
// once rather than waiting for a writer, and a device is not drained.
TEST_F(IniTest, OnlyASmallRegularFileIsRead) {
  // 16 bytes, so 65520 newlines fill the file to exactly 65536 and one more takes it over the
  // limit. The padding is blank lines, which leaves size as the one difference between the two
  // cases.
  const std::string kKey = "[save]\nsave = 4\n";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool read;
  };
  const Case kCases[] = {
      {"64 KiB", [&](const fs::path& p) { std::ofstream(p) << kKey << std::string(65536 - kKey.size(), '\n'); }, true},
      {"64 KiB and one byte",
       [&](const fs::path& p) { std::ofstream(p) << kKey << std::string(65537 - kKey.size(), '\n'); }, false},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, false},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false},
  };
  for (const Case& c : kCases) {
    // Removes the entry of the previous round; for a symbolic link that is the link, not its
    // target. In the first round nothing is there, which is no error.
    fs::remove(file());
    c.make(file());
    IniFile ini;
    EXPECT_EQ(ini.open(dir_, "save"), c.read) << c.name;
    // The file that is one byte too long has its key at the very start and still gives 7: it is
    // refused whole, not cut off at the limit.
    EXPECT_EQ(ini.read_number("save", "save", 7), c.read ? 4 : 7) << c.name;
  }
}

TEST_F(IniTest, FolderThatDoesNotExistFailsQuietly) {
  IniFile ini;
  EXPECT_FALSE(ini.open(dir_ / "missing", "save"));
  EXPECT_EQ(ini.read_number("save", "save", 1), 1);
  ini.write_number("save", "save", 2);
  // The save fails because the folder isn't created on demand. The object closes all the same, so
  // the unsaved change is dropped and not kept for a retry.
  EXPECT_FALSE(ini.close());
  EXPECT_FALSE(ini.is_open());
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(IniTest, UnreadablePathOpensEmptyAndFailsToWrite) {
  fs::create_directory(file());  // a folder where the file should be
  IniFile ini;
  EXPECT_FALSE(ini.open(dir_, "save"));
  EXPECT_EQ(ini.read_number("save", "save", 1), 1);
  ini.write_number("save", "save", 2);
  EXPECT_FALSE(ini.close());
  EXPECT_TRUE(fs::is_directory(file()));
  // The one entry is the folder standing at the file's path.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary is left";
}

TEST_F(IniTest, NothingOpenReadsFallbacksAndIgnoresWrites) {
  IniFile ini;
  EXPECT_FALSE(ini.is_open());
  EXPECT_EQ(ini.read_number("save", "save", 6), 6);
  ini.write_number("save", "save", 2);
  ini.delete_key("save", "save");
  // With nothing open there is nothing to save, which counts as success, unlike a save that was
  // tried and failed.
  EXPECT_TRUE(ini.close());
}

TEST_F(IniTest, OnlyCloseWrites) {
  {
    // The inner scope destroys the object with a change pending: the destructor must drop it, not
    // save it.
    IniFile ini;
    ini.open(dir_, "save");
    ini.write_number("save", "save", 2);
  }
  EXPECT_FALSE(fs::exists(file()));

  IniFile first;
  first.open(dir_, "save");
  first.write_number("save", "save", 3);
  first.open(dir_, "other");  // closes, and so writes, "save" first
  EXPECT_EQ(read_back("save", 1), 3);
}

}  // namespace
}  // namespace engine
