// A virtual X display of a given size for window tests: an Xvfb server of its own, started on the
// first free display number and stopped with this object. Tests of several screen sizes use one
// each; a test skips when Xvfb is not installed.
#pragma once
#include <sys/types.h>

#include <string>

namespace testing_support {

class VirtualDisplay {
 public:
  // Starts Xvfb with one screen of width x height pixels at 24 bits; ready() tells whether it runs.
  VirtualDisplay(int width, int height);
  // Stops the server.
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // True once the server accepts clients.
  bool ready() const { return !name_.empty(); }
  // The DISPLAY value of the server, e.g. ":3" ("" when it did not start).
  const std::string& name() const { return name_; }
  // True when the Xvfb program is on the PATH.
  static bool Available();

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace testing_support
