#pragma once
// A private temporary folder for the life of the object: made under the
// system's temporary folder with mode 0700 (mkdtemp), removed with all it
// holds on leaving the scope. The report engine writes a document there
// before converting it, where no other user can read or replace it.
#include <filesystem>
#include <string_view>

namespace report {

class TnPastaPrivada {
 public:
  // std::system_error when the folder cannot be made.
  explicit TnPastaPrivada(std::string_view prefixo = "tavirel-relatorio");
  ~TnPastaPrivada();
  TnPastaPrivada(const TnPastaPrivada&) = delete;
  TnPastaPrivada& operator=(const TnPastaPrivada&) = delete;

  const std::filesystem::path& Caminho() const { return caminho_; }

 private:
  std::filesystem::path caminho_;
};

}  // namespace report
