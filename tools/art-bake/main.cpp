// morvane-bake-art ASSETS BAKED: rasterizes the SVG pictures under ASSETS into BAKED, the build
// step that spares the program rasterizing its art at start. Exits 1 when a picture cannot be
// baked (each is named on stderr).
#include <cstdio>

#include "ArtBaker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: morvane-bake-art ASSETS BAKED\n");
    return 2;
  }
  const art_bake::BakeReport report = art_bake::BakeArt(argv[1], argv[2]);
  for (const std::string& line : report.failed) std::fprintf(stderr, "morvane-bake-art: %s\n", line.c_str());
  std::printf("morvane-bake-art: %d pictures baked, %d already fresh, %zu failed\n", report.baked, report.fresh,
              report.failed.size());
  return report.failed.empty() ? 0 : 1;
}
