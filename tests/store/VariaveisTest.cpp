// Shared scene state: the paths of the money-in and money-out history files.
#include <gtest/gtest.h>

#include "platform/AppInfo.h"
#include "store/Variaveis.h"

namespace {

TEST(Variaveis, HistoryPathsEndInTheTwoFileNames) {
  Variaveis::SetHistoryPaths("/data/morvane");
  EXPECT_EQ(Variaveis::path, "/data/morvane/entrada.xml");
  EXPECT_EQ(Variaveis::path2, "/data/morvane/saidas.xml");
  Variaveis::SetHistoryPaths();
  EXPECT_EQ(Variaveis::path, engine::AppInfo::persistentDataPath() + "/entrada.xml");
  Variaveis::Reset();
  EXPECT_TRUE(Variaveis::path.empty());
}

}  // namespace
