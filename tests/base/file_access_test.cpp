// The whole-file replace and the bounded reading of regular files that every stored file uses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "base/file_replace.h"
#include "base/regular_file.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

class FileAccess : public ::testing::Test {
 protected:
  FileAccess() {
    std::string pattern = (fs::temp_directory_path() / "velmora-files-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~FileAccess() override { fs::remove_all(dir_); }

  fs::path At(const std::string& name) const { return dir_ / name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(At(name), std::ios::binary) << text;
  }
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(FileAccess, ALinkPlantedAtTheOldTemporaryNameIsNeverWrittenThrough) {
  Write("victim", "precious");
  Write("st.dat", "old");
  fs::create_symlink(At("victim"), At("st.dat.tmp"));
  ASSERT_EQ(ReplaceFileContent(At("st.dat"), "new"), 0);
  EXPECT_EQ(Read(At("victim")), "precious");
  EXPECT_FALSE(fs::is_symlink(At("st.dat")));
  EXPECT_EQ(Read(At("st.dat")), "new");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"st.dat", "st.dat.tmp", "victim"}));
}

TEST_F(FileAccess, AStoredFileThatIsALinkIsUpdatedWhereItPoints) {
  fs::create_directory(At("real"));
  Write("real/scores", "old");
  fs::create_symlink("real/scores", At("st.dat"));  // relative, as a user would make it
  fs::create_symlink(At("st.dat"), At("again"));    // and a link to the link
  ASSERT_EQ(ReplaceFileContent(At("again"), "new"), 0);
  EXPECT_TRUE(fs::is_symlink(At("st.dat")));
  EXPECT_TRUE(fs::is_symlink(At("again")));
  EXPECT_EQ(Read(At("real/scores")), "new");
  EXPECT_EQ(fs::directory_iterator(At("real"))->path().filename(), "scores");  // nothing left over

  fs::create_symlink("missing", At("dangling"));  // a link to a file not yet made creates it
  ASSERT_EQ(ReplaceFileContent(At("dangling"), "made"), 0);
  EXPECT_EQ(Read(At("missing")), "made");
  fs::create_symlink("loop", At("loop"));
  EXPECT_EQ(ReplaceFileContent(At("loop"), "x"), ELOOP);
}

TEST_F(FileAccess, AFileForItsOwnerOnlyIsNeverReadableByOthers) {
  const auto mode = [&](const char* name) {
    return fs::status(At(name)).permissions() & fs::perms::all;
  };
  using fs::perms;
  // A new file, and one that everyone could read before, are readable by their owner alone.
  ASSERT_EQ(ReplaceFileContent(At("new.ini"), "token", FileReaders::OwnerOnly), 0);
  EXPECT_EQ(mode("new.ini"), perms::owner_read | perms::owner_write);
  Write("VLM.ini", "old");
  fs::permissions(At("VLM.ini"), perms::owner_read | perms::owner_write | perms::group_read |
                                     perms::others_read | perms::group_write);
  ASSERT_EQ(ReplaceFileContent(At("VLM.ini"), "token", FileReaders::OwnerOnly), 0);
  EXPECT_EQ(mode("VLM.ini"), perms::owner_read | perms::owner_write);
  EXPECT_EQ(Read(At("VLM.ini")), "token");
  // A later ordinary write keeps the rights as they now are.
  ASSERT_EQ(ReplaceFileContent(At("VLM.ini"), "plain"), 0);
  EXPECT_EQ(mode("VLM.ini"), perms::owner_read | perms::owner_write);
}

TEST_F(FileAccess, FoldersAndSpecialFilesAreNeverReplaced) {
  fs::create_directory(At("folder"));
  ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0644), 0);
  EXPECT_EQ(ReplaceFileContent(At("folder"), "x"), EISDIR);
  EXPECT_EQ(ReplaceFileContent(At("pipe"), "x"), kNotRegularFile);
  EXPECT_TRUE(fs::is_fifo(At("pipe")));
  EXPECT_EQ(FileErrorText(EISDIR), "it is a folder");
  EXPECT_EQ(FileErrorText(kNotRegularFile), "it is not a regular file");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "pipe"}));
}

TEST_F(FileAccess, ReadsOnlyRegularFilesAndNeverBlocksOnAPipe) {
  ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0644), 0);  // no writer: a plain open would wait forever
  fs::create_directory(At("folder"));
  fs::create_symlink("/dev/zero", At("zero"));
  std::string out = "stale";
  EXPECT_EQ(ReadRegularFile(At("pipe"), 100, out), kNotRegularFile);
  EXPECT_EQ(out, "");
  EXPECT_EQ(ReadRegularFile(At("zero"), 100, out), kNotRegularFile);
  EXPECT_EQ(ReadRegularFile(At("folder"), 100, out), EISDIR);
  EXPECT_EQ(ReadRegularFile(At("none"), 100, out), ENOENT);
}

TEST_F(FileAccess, ReadsAtMostTheBoundAndTellsWhetherItCut) {
  Write("big", std::string(10000, 'a'));
  Write("small", "abc");
  Write("empty", "");
  std::string out;
  bool cut = false;
  ASSERT_EQ(ReadRegularFile(At("big"), 4096, out, &cut), 0);
  EXPECT_EQ(out.size(), 4096u);
  EXPECT_TRUE(cut);
  ASSERT_EQ(ReadRegularFile(At("big"), 10000, out, &cut), 0);
  EXPECT_EQ(out.size(), 10000u);
  EXPECT_FALSE(cut);
  ASSERT_EQ(ReadRegularFile(At("small"), 4096, out, &cut), 0);
  EXPECT_EQ(out, "abc");
  ASSERT_EQ(ReadRegularFile(At("empty"), 4096, out, &cut), 0);
  EXPECT_EQ(out, "");
  EXPECT_FALSE(cut);
}

}  // namespace
}  // namespace vlm
