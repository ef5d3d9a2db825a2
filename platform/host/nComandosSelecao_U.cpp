#include "nComandosSelecao_U.h"

#include <ostream>
#include <stdexcept>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nSelecaoUsuario_U.h"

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

// A field error of the selection names the option that gave it.
const char* OpcaoDoParametro(std::string_view parametro) {
  static const std::pair<const char*, const char*> opcoes[] = {{"CODIGOEMPRESA", fw::kOpcaoEmpresa},
                                                               {"CODIGOPERCALCULO", fw::kOpcaoPeriodo},
                                                               {"COMPET_MAIORIGUAL", fw::kOpcaoCompetDe},
                                                               {"COMPET_MENORIGUAL", fw::kOpcaoCompetAte}};
  for (const auto& [nome, opcao] : opcoes)
    if (fw::IguaisSemCaixa(nome, parametro)) return opcao;
  return nullptr;
}

}  // namespace

bool AplicarSelecao(fw::TnExecucao& execucao) {
  const fw::TnArgumentos& a = execucao.argumentos;
  bool algumaOpcao = false;
  for (const auto& opcao : OpcoesSelecao()) algumaOpcao = algumaOpcao || a.Tem(opcao);
  // Without options a user works on the selection it confirmed last.
  if (!algumaOpcao) return !RestaurarSelecao(execucao.contexto).empty();
  // A company or period that is no number is a mistyped argument, as for
  // every command that takes them.
  if (a.Tem(fw::kOpcaoEmpresa)) a.InteiroPositivo(fw::kOpcaoEmpresa, {}, fw::kEmpresaInvalida);
  if (a.Tem(fw::kOpcaoPeriodo)) a.InteiroPositivo(fw::kOpcaoPeriodo, {}, fw::kPeriodoInvalido);
  try {
    ConfirmarSelecao(execucao.contexto, {Membro(a, fw::kOpcaoEmpresa), Membro(a, fw::kOpcaoPeriodo),
                                         Membro(a, fw::kOpcaoCompetDe), Membro(a, fw::kOpcaoCompetAte)});
  } catch (const fw::EnField& e) {
    const char* opcao = OpcaoDoParametro(e.NomeCampo());
    if (!opcao) throw;
    throw fw::EnField(opcao, e.what());
  }
  return true;
}

void EscreverGlobais(const fw::TnContextoHost& contexto, std::ostream& saida) {
  for (const auto& [nome, valor] : contexto.ParametrosGlobais()) saida << nome << '=' << valor << '\n';
}

}  // namespace host
