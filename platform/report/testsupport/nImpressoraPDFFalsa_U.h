#pragma once
// The tests' PDF printer: keeps each document it was given and writes it,
// after a PDF header line, into the file asked for, laid out on the pages
// its `paginas` answers (one unless told). Switched off, it is absent as the
// browser's printer is when chromium is not installed.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/nImpressoraPDF_U.h"

namespace report::teste {

class TnImpressoraPDFFalsa : public ITnImpressoraPDF {
 public:
  struct TnImpressao {
    std::string html;
    std::filesystem::path destino;  // empty: only counted
  };

  bool disponivel = true;
  std::function<int(std::string_view html)> paginas = [](std::string_view) { return 1; };
  std::vector<TnImpressao> impressoes;

  bool Disponivel() const override { return disponivel; }
  int Imprimir(std::string_view html, const std::filesystem::path& destino) override {
    if (!disponivel) throw EImpressoraPDFAusente(kMsgImpressoraPDFAusente);
    impressoes.push_back({std::string(html), destino});
    std::ofstream(destino, std::ios::binary) << "%PDF-1.4 falso\n" << html;
    return paginas(html);
  }
  int ContarPaginas(std::string_view html) override {
    if (!disponivel) throw EImpressoraPDFAusente(kMsgImpressoraPDFAusente);
    impressoes.push_back({std::string(html), {}});
    return paginas(html);
  }
};

// Puts a new fake printer in the context and hands it out.
inline std::shared_ptr<TnImpressoraPDFFalsa> UsarImpressoraFalsa(fw::TnContextoHost& contexto) {
  auto falsa = std::make_shared<TnImpressoraPDFFalsa>();
  DefinirImpressoraPDF(contexto, falsa);
  return falsa;
}

}  // namespace report::teste
