#include "nComandosSelecao_U.h"

#include <ostream>
#include <stdexcept>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"

namespace host {

const std::vector<std::string>& OpcoesSelecao() {
  static const std::vector<std::string> opcoes = {fw::kOpcaoEmpresa, fw::kOpcaoPeriodo, fw::kOpcaoCompetDe,
                                                   fw::kOpcaoCompetAte};
  return opcoes;
}

void AdicionarOpcoesSelecao(fw::TnTabelaComandos& tabela) {
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoEmpresa, .valor = "C", .descricao = "A empresa ativa da seleção"});
  tabela.AdicionarOpcaoComum(
      {.nome = fw::kOpcaoPeriodo, .valor = "P", .descricao = "O período de cálculo ativo da seleção"});
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoCompetDe,
                              .valor = "DATE",
                              .descricao = "Competência inicial da seleção (dd/mm/aaaa ou mm/aaaa)"});
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoCompetAte,
                              .valor = "DATE",
                              .descricao = "Competência final da seleção (dd/mm/aaaa ou mm/aaaa)"});
}

namespace {

// An option not given is a null member, as the web client leaves it out.
fw::TnValor Membro(const fw::TnArgumentos& argumentos, const char* opcao) {
  return argumentos.Tem(opcao) ? fw::TnValor(argumentos.Valor(opcao)) : fw::TnValor();
}

}  // namespace

bool AplicarSelecao(fw::TnExecucao& execucao) {
  const fw::TnArgumentos& a = execucao.argumentos;
  bool algumaOpcao = false;
  for (const auto& opcao : OpcoesSelecao()) algumaOpcao = algumaOpcao || a.Tem(opcao);
  if (!algumaOpcao) return false;
  // A company or period that is no number is a mistyped argument, as for
  // every command that takes them.
  if (a.Tem(fw::kOpcaoEmpresa)) a.InteiroPositivo(fw::kOpcaoEmpresa, {}, fw::kEmpresaInvalida);
  if (a.Tem(fw::kOpcaoPeriodo)) a.InteiroPositivo(fw::kOpcaoPeriodo, {}, fw::kPeriodoInvalido);
  fw::TnDMSelecao* selecao = fw::SelecaoAtiva(execucao.contexto);
  if (!selecao) throw std::runtime_error("Nenhuma biblioteca carregada oferece a seleção de empresa e período");
  fw::TnObjetoParametros parametros{{"CODIGOEMPRESA", Membro(a, fw::kOpcaoEmpresa)},
                                    {"CODIGOPERCALCULO", Membro(a, fw::kOpcaoPeriodo)},
                                    {"COMPET_MAIORIGUAL", Membro(a, fw::kOpcaoCompetDe)},
                                    {"COMPET_MENORIGUAL", Membro(a, fw::kOpcaoCompetAte)}};
  std::string texto;
  selecao->ValidarParametros(parametros, texto, &fw::ActionsDoContexto(execucao.contexto));
  selecao->SetarParametros(&parametros);
  return true;
}

void EscreverGlobais(const fw::TnContextoHost& contexto, std::ostream& saida) {
  for (const auto& [nome, valor] : contexto.ParametrosGlobais()) saida << nome << '=' << valor << '\n';
}

}  // namespace host
