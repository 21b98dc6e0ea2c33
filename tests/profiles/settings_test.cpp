#include "profiles/settings.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "testkit/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

TEST(Settings, FirstRunTakesTheDefaults) {
  TempFolder dir;
  const auto loaded = LoadSettings(dir.path());
  EXPECT_TRUE(loaded.settings.Sound);
  EXPECT_FALSE(loaded.settings.FullScreen);
  EXPECT_TRUE(loaded.settings.ShowHelp);
  EXPECT_TRUE(loaded.settings.ShowTips);
  EXPECT_TRUE(loaded.settings.ISS);
  EXPECT_FALSE(loaded.settings.Expert);
  EXPECT_EQ(loaded.EngineX, 0);
  EXPECT_EQ(loaded.EngineY, 0);
  EXPECT_EQ(InitialHelpPage(loaded.settings), 0);
  EXPECT_FALSE(std::filesystem::exists(SettingsPath(dir.path())));  // reading creates nothing
}

TEST(Settings, ReadsStoredValuesAndFallsBackOnNonNumbers) {
  TempFolder dir;
  dir.Write("VLM.ini",
            "[General]\nSound=yes\nFullScreen=0x1\nShowHelp=0\nShowTips=0\nISS=2\n"
            "EngineX=-15\nEngineY=0x20\nExpert=1\n");
  const auto loaded = LoadSettings(dir.path());
  EXPECT_TRUE(loaded.settings.Sound);
  EXPECT_TRUE(loaded.settings.FullScreen);
  EXPECT_FALSE(loaded.settings.ShowHelp);
  EXPECT_FALSE(loaded.settings.ShowTips);
  EXPECT_TRUE(loaded.settings.ISS);
  EXPECT_EQ(loaded.EngineX, -15);
  EXPECT_EQ(loaded.EngineY, 32);
  EXPECT_TRUE(loaded.settings.Expert);
  EXPECT_EQ(InitialHelpPage(loaded.settings), -1);
}

TEST(Settings, ShutdownWritesHelpOffAndThePositionInOrder) {
  TempFolder dir;
  dir.Write("VLM.ini", "[General]\nSound=0\n");
  ASSERT_TRUE(SaveSettingsAtShutdown(dir.path(), -40, 12));
  EXPECT_EQ(dir.Read("VLM.ini"), "[General]\nSound=0\nShowHelp=0\nEngineX=-40\nEngineY=12\n");
  const auto loaded = LoadSettings(dir.path());
  EXPECT_EQ(loaded.EngineX, -40);
  EXPECT_FALSE(loaded.settings.Sound);
  EXPECT_FALSE(loaded.settings.ShowHelp);
}

TEST(Settings, OptionWritesTouchOneKey) {
  TempFolder dir;
  for (auto key : {SettingKey::Sound, SettingKey::FullScreen, SettingKey::ShowTips, SettingKey::ISS,
                   SettingKey::Expert}) {
    ASSERT_TRUE(WriteSetting(dir.path(), key, false));
  }
  ASSERT_TRUE(WriteSetting(dir.path(), SettingKey::FullScreen, true));
  EXPECT_EQ(dir.Read("VLM.ini"), "[General]\nSound=0\nFullScreen=1\nShowTips=0\nISS=0\nExpert=0\n");
}

TEST(Settings, FailedWriteReportsItsReasonAndKeepsTheFile) {
  TempFolder dir;
  dir.Write("VLM.ini", "[General]\nSound=1\n");
  std::filesystem::permissions(dir.path() / "VLM.ini", std::filesystem::perms::owner_read);
  EXPECT_EQ(WriteSetting(dir.path(), SettingKey::Sound, false).error, EACCES);
  EXPECT_EQ(SaveSettingsAtShutdown(dir.path(), 1, 2).error, EACCES);
  EXPECT_EQ(dir.Read("VLM.ini"), "[General]\nSound=1\n");
}

}  // namespace
}  // namespace vlm
