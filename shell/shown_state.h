// What a page's own frame update may move without any input or timer (sprites sliding, a card
// flying, the row scrolling, the pointer at an edge), kept from frame to frame, so that a frame
// in which none of it changed is neither drawn nor presented.
#pragma once

#include <cstdint>
#include <vector>

namespace vlm {

class MainWindow;

class ShownState {
 public:
  // Takes the state as it is now; true when it differs from the state taken the time before.
  bool Changed(MainWindow& main);

 private:
  std::vector<uint64_t> last_;
  std::vector<uint64_t> now_;
};

}  // namespace vlm
