#pragma once
// A file in the system's temporary folder under a random name, for writers
// that only write to a path (the .xlsx writer): removed when the object goes,
// whatever happened.
#include <filesystem>
#include <string>
#include <string_view>

namespace fw {

class TnArquivoTemporario {
 public:
  // "tavirel-<prefixo>-<random><extensao>"; nothing is created yet.
  TnArquivoTemporario(std::string_view prefixo, std::string_view extensao);
  ~TnArquivoTemporario();
  TnArquivoTemporario(const TnArquivoTemporario&) = delete;
  TnArquivoTemporario& operator=(const TnArquivoTemporario&) = delete;

  const std::filesystem::path& Caminho() const { return caminho_; }
  // The file's bytes; empty when it does not exist.
  std::string Ler() const;

 private:
  std::filesystem::path caminho_;
};

}  // namespace fw
