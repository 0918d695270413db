#include <iostream>

#include "bench/floor/Floor.h"

// The floor as a program of its own, for `bench` to compare start-up and memory with.
// It draws one frame, or with any argument a second's worth, and then prints its peak memory.
int main(int argc, char** /*argv*/) {
  astrion::bench::Floor floor;
  for (int frames = argc > 1 ? 60 : 1; frames > 0; --frames) floor.Frame();
  std::cout << astrion::bench::PeakMegabytes() << std::endl;
}
