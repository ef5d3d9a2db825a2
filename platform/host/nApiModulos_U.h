#pragma once
// The web host's module API below the HTTP routes: the server calls
// Executar(context, operation name, JSON body) for a signed-in user and
// answers the JSON text it returns (the states of nOperacaoWeb_U.h). Every
// operation runs on the context's worker, so it may ask questions, and
// checks the user's right to the action it touches.
// The operations, their bodies and answers: docs/api.md.
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnContextoHost;
struct TnArquivoOferecido;
}  // namespace fw

namespace host {

class TnOperacoesWeb;

class TnApiModulos {
 public:
  explicit TnApiModulos(TnOperacoesWeb& operacoes) : operacoes_(operacoes) {}

  // Malformed JSON or an unknown operation is answered at once (status 400/404).
  std::string Executar(fw::TnContextoHost& contexto, std::string_view operacao, std::string_view corpoJSON);
  // The operation names Executar knows, for the server's routes.
  static std::vector<std::string> Operacoes();

 private:
  TnOperacoesWeb& operacoes_;
};

// [{"id","name","type","size"}] of offered files (no contents): an operation's
// answer carries those it offered under "files".
std::string ArquivosOferecidosJSON(const std::vector<fw::TnArquivoOferecido>& arquivos);

}  // namespace host
