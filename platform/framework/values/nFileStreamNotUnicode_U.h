#pragma once
// Single-byte text files: the government layouts (GRRF, SEFIP...) are read
// by programs that take one byte per character in the Latin-1 set. The
// system's texts are UTF-8; what goes into such a file is converted first,
// a character outside Latin-1 becoming "?".
#include <fstream>
#include <string>
#include <string_view>

namespace fw {

// The UTF-8 text in Latin-1, one byte per character ("?" for a character
// Latin-1 lacks or a malformed sequence).
std::string Utf8ParaLatin1(std::string_view texto);

// A file created anew (an existing one is replaced) that takes UTF-8 text and
// writes it one byte per character. Throws std::runtime_error naming the file
// when it cannot be created or written.
class TnFileStreamNotUnicode {
 public:
  explicit TnFileStreamNotUnicode(std::string caminho);
  ~TnFileStreamNotUnicode();
  TnFileStreamNotUnicode(const TnFileStreamNotUnicode&) = delete;
  TnFileStreamNotUnicode& operator=(const TnFileStreamNotUnicode&) = delete;

  void Escrever(std::string_view texto);
  // Flushed and closed; later writes throw.
  void Fechar();
  const std::string& Caminho() const { return caminho_; }

 private:
  std::string caminho_;
  std::ofstream saida_;
};

}  // namespace fw
