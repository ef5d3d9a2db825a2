#pragma once
// What the tests of the printed documents read of a PDF: its text through
// poppler's pdftotext (the columns laid out as on the page). Empty when
// pdftotext is not installed: the test then says so and skips.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace report::teste {

inline std::string TextoDoPDF(const std::filesystem::path& pdf) {
  if (::access("/usr/bin/pdftotext", X_OK) != 0) return {};
  const std::string comando = "/usr/bin/pdftotext -layout '" + pdf.string() + "' -";
  std::string texto;
  if (FILE* p = ::popen(comando.c_str(), "r")) {
    std::array<char, 4096> b{};
    while (const std::size_t n = std::fread(b.data(), 1, b.size(), p)) texto.append(b.data(), n);
    ::pclose(p);
  }
  return texto;
}

inline constexpr const char* kSemPdftotext = "pdftotext (poppler-utils) não instalado: o texto do PDF não é conferido";

}  // namespace report::teste
