#pragma once
// Files the system writes for its user (a process's files saved to a folder,
// the log): created anew, never through a symbolic link planted where the
// file goes, readable and writable by the owner alone (mode 0600). Reads the
// path and the bytes; answers the written file, or std::runtime_error naming
// the path and why (it already exists, it is a symbolic link, the system's
// own reason).
#include <filesystem>
#include <string_view>

namespace fw {

// A new file (O_CREAT|O_EXCL|O_NOFOLLOW): refused when anything, a link
// included, is already at the path.
void GravarArquivoNovo(const std::filesystem::path& caminho, std::string_view conteudo);

// The same, or in place of an existing regular file: the bytes go to a new
// file beside it, which then takes its name, so that a reader never sees half
// of it. A symbolic link at the path is refused, not followed nor replaced.
void SubstituirArquivo(const std::filesystem::path& caminho, std::string_view conteudo);

// A file written at its end (the log): opened without following a link,
// created with mode 0600, and an existing one brought to 0600.
class TnArquivoAnexado {
 public:
  explicit TnArquivoAnexado(const std::filesystem::path& caminho);
  ~TnArquivoAnexado();
  TnArquivoAnexado(const TnArquivoAnexado&) = delete;
  TnArquivoAnexado& operator=(const TnArquivoAnexado&) = delete;

  // Every byte, or false when the system refused some.
  bool Escrever(std::string_view texto);

 private:
  int descritor_ = -1;
};

}  // namespace fw
