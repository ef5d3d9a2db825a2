#include "nComandosCofre_U.h"

#include <cctype>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "nCofreLocal_U.h"
#include "platform/framework/interface/nEntradaTerminal_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

int ComandoCifrarConfiguracao(TnExecucao& execucao) {
  const std::string nome = execucao.argumentos.Posicionais().at(0);
  std::optional<std::string> segredo =
      LerSegredo(execucao.entrada, execucao.erros, execucao.entradaEhTerminal, "Valor de " + nome + ": ");
  if (!segredo) throw std::runtime_error("Informe o valor pela entrada padrão");
  try {
    execucao.saida << CifrarConfiguracao(nome, *segredo) << '\n';
  } catch (...) {
    segredo->assign(segredo->size(), '\0');
    throw;
  }
  segredo->assign(segredo->size(), '\0');
  return 0;
}

const TnRegistroComando kCifrar(
    {.caminho = {"vault", "encipher"},
     .resumo = "Mostra a forma cifrada (v1:...) de uma chave para a configuração SETTING, com a chave local "
               "desta instalação; o valor vem da entrada padrão",
     .argumentos = "SETTING",
     .minPosicionais = 1,
     .maxPosicionais = 1,
     .executar = ComandoCifrarConfiguracao});

}  // namespace

std::string CifrarConfiguracao(std::string_view nome, std::string_view segredo) {
  if (nome.empty()) throw std::invalid_argument("Informe o nome da configuração");
  for (char c : nome)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
      throw std::invalid_argument("Nome de configuração inválido: " + std::string(nome));
  if (segredo.empty()) throw std::invalid_argument("O valor a cifrar está vazio");
  return TnCofreLocal::Cifrar(segredo, nome);
}

}  // namespace bookkeeping
