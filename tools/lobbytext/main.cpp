// velmora-lobbytext encode TEXT | decode TEXT: prints the stored form of a plain text, or the
// plain form of a stored text, on one line.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "net/hidden_text.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "encode") != 0 && std::strcmp(argv[1], "decode") != 0)) {
    std::fprintf(stderr, "usage: velmora-lobbytext encode TEXT | decode TEXT\n");
    return 2;
  }
  const bool encode = std::strcmp(argv[1], "encode") == 0;
  std::cout << (encode ? vlm::HiddenTextEncoder(argv[2]) : vlm::HiddenTextDecoder(argv[2])) << '\n';
  return std::cout ? 0 : 1;
}
