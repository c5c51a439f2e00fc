// A real SDL window for a test: skipped without a display (DISPLAY set, for example under Xvfb),
// with a screenshot file of its own per process, since several test runs may share the temporary
// folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/Backend.h"
#include "platform/ImageFile.h"

namespace testing_support {

class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(std::string shotName) : shotName_(std::move(shotName)) {}
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (set DISPLAY, e.g. under Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    backend_ = engine::MakeSdlBackend();
    ASSERT_TRUE(backend_->Open({}));
    shot_ = std::filesystem::temp_directory_path() / (shotName_ + "-" + std::to_string(::getpid()) + ".png");
  }
  void TearDown() override {
    if (backend_) backend_->Close();
    std::error_code ec;
    std::filesystem::remove(shot_, ec);
  }
  // The window's picture as it stands (empty when the screenshot could not be read).
  engine::Image Screenshot() {
    EXPECT_TRUE(backend_->SaveScreenshot(shot_.string()));
    auto img = engine::ReadImageFile(shot_.string());
    EXPECT_TRUE(img.has_value());
    return img.value_or(engine::Image{});
  }

  std::unique_ptr<engine::Backend> backend_;
  std::filesystem::path shot_;

 private:
  std::string shotName_;
};

}  // namespace testing_support
