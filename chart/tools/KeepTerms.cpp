// Usage: keep_terms OUTPUT.cpp
// Writes the solar terms of the calendar's years, as the Sun's theory gives them, as the C++
// table KeptTerms.h declares. The file is written whole or not at all, so that a failed run
// leaves no half table for the build to compile.
#include <cstdio>
#include <string>

#include "KeptTerms.h"
#include "SolarTheory.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: keep_terms OUTPUT.cpp\n");
    return 2;
  }
  using namespace loshu;
  std::string table =
      "// Made by keep_terms when the program was built, from the Sun's theory.\n"
      "#include \"KeptTerms.h\"\n\n"
      "namespace loshu {\n\n"
      "const std::array<std::array<UtcSeconds, kTermsPerYear>, kKeptYears> kKeptTerms{{\n";
  for (int year = kFirstSolarYear; year <= kLastSolarYear; ++year) {
    table += "    {";
    for (std::size_t term = 0; term < kTermsPerYear; ++term) {
      const UtcSeconds utc = TheoryLongitudeInstant(year, kDegreesPerTerm * term);
      table += (term == 0 ? "" : ", ") + std::to_string(utc);
    }
    table += "},  // " + std::to_string(year) + "\n";
  }
  table += "}};\n\n}  // namespace loshu\n";

  const std::string temporary = std::string(argv[1]) + ".part";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) {
    std::perror(temporary.c_str());
    return 1;
  }
  const bool written = std::fwrite(table.data(), 1, table.size(), out) == table.size();
  if (std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), argv[1]) != 0) {
    std::perror(argv[1]);
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
