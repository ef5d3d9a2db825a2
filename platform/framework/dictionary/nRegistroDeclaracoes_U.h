#pragma once
// The declaration files the libraries embed: each file's generated source
// registers it while its library is loaded.
//
// The process-wide dictionary (TnDicionario::Instancia) is parsed on first use
// from every registered file, and again after a library registers or removes
// files (dlopen/dlclose). A snapshot never changes: lookups are thread-safe.
#include <string_view>

namespace fw {

// One embedded declaration file. The texts live in the registering library.
struct TnFonteDeclaracoes {
  std::string_view dono;
  std::string_view arquivo;
  std::string_view texto;
};

// Registration of an embedded file; the generated source of each file holds
// one static TnRegistroDeclaracoes, so a library's files come and go with it.
void RegistrarDeclaracoes(const TnFonteDeclaracoes& fonte);
void RemoverDeclaracoes(const TnFonteDeclaracoes& fonte);

class TnRegistroDeclaracoes {
 public:
  TnRegistroDeclaracoes(std::string_view dono, std::string_view arquivo, std::string_view texto)
      : fonte_{dono, arquivo, texto} {
    RegistrarDeclaracoes(fonte_);
  }
  ~TnRegistroDeclaracoes() { RemoverDeclaracoes(fonte_); }
  TnRegistroDeclaracoes(const TnRegistroDeclaracoes&) = delete;
  TnRegistroDeclaracoes& operator=(const TnRegistroDeclaracoes&) = delete;

 private:
  TnFonteDeclaracoes fonte_;
};

}  // namespace fw
