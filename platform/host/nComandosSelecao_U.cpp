#include "nComandosSelecao_U.h"

#include <ostream>
#include <stdexcept>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nSelecaoComando_U.h"
#include "nSelecaoUsuario_U.h"

namespace host {

const std::vector<std::string>& OpcoesSelecao() {
  static const std::vector<std::string> opcoes = {fw::kOpcaoEmpresa, fw::kOpcaoPeriodo, fw::kOpcaoCompetDe,
                                                   fw::kOpcaoCompetAte};
  return opcoes;
}

void AdicionarOpcoesSelecao(fw::TnTabelaComandos& tabela) {
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoEmpresa,
                              .valor = "C",
                              .descricao = "A empresa ativa da seleção (sem ela, a empresa do período)"});
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoPeriodo,
                              .valor = "P",
                              .descricao = "O período de cálculo ativo da seleção (sem ele, o período atual da empresa)"});
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoCompetDe,
                              .valor = "DATE",
                              .descricao = "Competência inicial da seleção (dd/mm/aaaa ou mm/aaaa; sem as duas, "
                                           "o ano do período)"});
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoCompetAte,
                              .valor = "DATE",
                              .descricao = "Competência final da seleção (dd/mm/aaaa ou mm/aaaa; sem as duas, "
                                           "o ano do período)"});
}

bool AplicarSelecao(fw::TnExecucao& execucao) {
  const fw::TnArgumentos& a = execucao.argumentos;
  bool algumaOpcao = false;
  for (const auto& opcao : OpcoesSelecao()) algumaOpcao = algumaOpcao || a.Tem(opcao);
  // Without options a user works on the selection it confirmed last.
  if (!algumaOpcao) return !RestaurarSelecao(execucao.contexto).empty();
  const fw::TnEscolhaComando escolha = fw::EscolhaDoComando(execucao);
  try {
    ConfirmarSelecao(execucao.contexto, escolha.escolha);
  } catch (const fw::EnField& e) {
    const char* opcao = fw::OpcaoDoParametroSelecao(e.NomeCampo());
    if (!opcao) throw;
    throw fw::RecusaNaOpcao(e.what(), opcao);
  }
  if (!escolha.linha.empty()) execucao.erros << escolha.linha << '\n';
  return true;
}

void EscreverGlobais(const fw::TnContextoHost& contexto, std::ostream& saida) {
  for (const auto& [nome, valor] : contexto.ParametrosGlobais()) saida << nome << '=' << valor << '\n';
}

}  // namespace host
