// Build tool: writes a C++ source holding a file's bytes as
//   extern const unsigned char SYMBOL[]; extern const unsigned long SYMBOL_size;
// in namespace vlm::embedded. Usage: velmora-embed INPUT SYMBOL OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: velmora-embed INPUT SYMBOL OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "velmora-embed: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  const std::string symbol = argv[2];
  const std::string tmp = std::string(argv[3]) + ".tmp";
  std::FILE* out = std::fopen(tmp.c_str(), "w");
  if (!out) {
    std::cerr << "velmora-embed: cannot write " << tmp << "\n";
    return 1;
  }
  std::fprintf(out, "// Generated from %s; do not edit.\nnamespace vlm::embedded {\n", argv[1]);
  std::fprintf(out, "extern const unsigned char %s[] = {", symbol.c_str());
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n" : "", bytes[i]);
  }
  std::fprintf(out, "\n};\nextern const unsigned long %s_size = %zu;\n}\n", symbol.c_str(),
               bytes.size());
  const bool ok = std::fclose(out) == 0;
  if (!ok || std::rename(tmp.c_str(), argv[3]) != 0) {
    std::cerr << "velmora-embed: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
