#include "nEntradaTerminal_U.h"

#include <termios.h>
#include <unistd.h>

#include <istream>
#include <ostream>

namespace fw {

namespace {

// Echo off on standard input for the scope's life.
class TnSemEco {
 public:
  TnSemEco() : ativo_(tcgetattr(STDIN_FILENO, &anterior_) == 0) {
    if (!ativo_) return;
    termios semEco = anterior_;
    semEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &semEco);
  }
  ~TnSemEco() {
    if (ativo_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &anterior_);
  }
  TnSemEco(const TnSemEco&) = delete;
  TnSemEco& operator=(const TnSemEco&) = delete;

 private:
  termios anterior_{};
  bool ativo_;
};

}  // namespace

std::optional<std::string> LerLinhaEntrada(std::istream& entrada) {
  std::string linha;
  if (!std::getline(entrada, linha)) return std::nullopt;
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return linha;
}

std::optional<std::string> LerLinhaSemEco(std::istream& entrada, std::ostream& eco, std::string_view pergunta) {
  eco << pergunta << std::flush;
  std::optional<std::string> linha;
  {
    TnSemEco semEco;
    linha = LerLinhaEntrada(entrada);
  }
  eco << '\n';
  return linha;
}

std::optional<std::string> LerSegredo(std::istream& entrada, std::ostream& eco, bool ehTerminal,
                                      std::string_view pergunta) {
  return ehTerminal ? LerLinhaSemEco(entrada, eco, pergunta) : LerLinhaEntrada(entrada);
}

}  // namespace fw
