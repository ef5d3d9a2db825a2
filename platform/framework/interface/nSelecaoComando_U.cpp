/*
 * Turns a command's company, period and competence options into one selection and lets the active
 * selection fill in what was left out. EscolhaDoComando checks the numbers, reads the options as
 * nullable values, passes them to ProporEscolha to be completed in place, and compares before with
 * after to decide whether there is a line to say. A field error raised on the way is reworded to
 * name the option behind that field.
 */
#include "nSelecaoComando_U.h"

#include "nLinhaComando_U.h"
#include "nMensagem_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// An option not given becomes a null value rather than an empty text, because null is what later
// marks a member as open to a proposal.
TnValor Membro(const TnArgumentos& argumentos, const char* opcao) {
  return argumentos.Tem(opcao) ? TnValor(argumentos.Valor(opcao)) : TnValor();
}

// A competence as the line shows it: mm/aaaa of the date typed or proposed.
std::string MesAno(const TnValor& valor) {
  if (valor.EhNulo()) return {};
  // A full date is tried first, then a month and year; text that neither reads is returned as it
  // came instead of being refused.
  const std::string texto(ApararEspacos(valor.ComoString()));
  if (const auto data = TnData::Ler(texto)) return data->ParaTextoMesAno();
  if (const auto data = TnData::LerMesAno(texto)) return data->ParaTextoMesAno();
  return valor.ComoString();
}

std::string LinhaDaEscolha(const TnEscolhaSelecao& escolha, const std::string& competenciaPeriodo) {
  std::string linha = "Seleção: empresa " + escolha.empresa.ComoString();
  if (!escolha.periodo.EhNulo())
    linha += ", período " + escolha.periodo.ComoString() +
             (competenciaPeriodo.empty() ? std::string() : " (" + competenciaPeriodo + ")");
  // The range is written only when both ends are known; a single end is left out of the line.
  if (!escolha.competDe.EhNulo() && !escolha.competAte.EhNulo())
    linha += ", competências " + MesAno(escolha.competDe) + " a " + MesAno(escolha.competAte);
  return linha;
}

// Only a change from null to a value counts, so a typed value that the selection rewrites is not a
// proposal.
bool Proposto(const TnValor& antes, const TnValor& depois) { return antes.EhNulo() && !depois.EhNulo(); }

}  // namespace

const char* OpcaoDoParametroSelecao(std::string_view parametro) {
  static const std::pair<const char*, const char*> opcoes[] = {{"CODIGOEMPRESA", kOpcaoEmpresa},
                                                               {"CODIGOPERCALCULO", kOpcaoPeriodo},
                                                               {"COMPET_MAIORIGUAL", kOpcaoCompetDe},
                                                               {"COMPET_MENORIGUAL", kOpcaoCompetAte}};
  for (const auto& [nome, opcao] : opcoes)
    if (IguaisSemCaixa(nome, parametro)) return opcao;
  return nullptr;
}

std::runtime_error RecusaNaOpcao(std::string_view mensagem, std::string_view opcao) {
  // All closing full stops and spaces go, so "Competência inválida. " with --compet-from becomes
  // "Competência inválida: informe --compet-from". The error is returned, and the caller throws
  // it.
  std::string texto(mensagem);
  while (!texto.empty() && (texto.back() == '.' || texto.back() == ' ')) texto.pop_back();
  return std::runtime_error(texto + ": informe " + std::string(opcao));
}

void ExigirNumerosDaSelecao(const TnArgumentos& argumentos, TnPedidoSelecaoComando pedido) {
  // The numbers returned are dropped: the calls are made for the refusal they raise on a bad
  // value.
  if (argumentos.Tem(kOpcaoEmpresa)) argumentos.InteiroPositivo(kOpcaoEmpresa, {}, kEmpresaInvalida);
  if (pedido.periodo && argumentos.Tem(kOpcaoPeriodo))
    argumentos.InteiroPositivo(kOpcaoPeriodo, {}, kPeriodoInvalido);
}

TnEscolhaComando EscolhaDoComando(TnExecucao& execucao, TnPedidoSelecaoComando pedido) {
  const TnArgumentos& a = execucao.argumentos;
  ExigirNumerosDaSelecao(a, pedido);
  TnEscolhaSelecao escolha{Membro(a, kOpcaoEmpresa), pedido.periodo ? Membro(a, kOpcaoPeriodo) : TnValor(),
                           pedido.competencias ? Membro(a, kOpcaoCompetDe) : TnValor(),
                           pedido.competencias ? Membro(a, kOpcaoCompetAte) : TnValor()};
  // Competences given alone come back as typed, with no line, and the active selection is not
  // consulted.
  if (escolha.empresa.EhNulo() && escolha.periodo.EhNulo()) return {escolha, {}};
  TnDMSelecao* selecao = SelecaoAtiva(execucao.contexto);
  if (!selecao) return {escolha, {}};
  // Kept because ProporEscolha changes escolha itself, and the comparison below needs the values
  // as typed.
  const TnEscolhaSelecao dada = escolha;
  std::string competenciaPeriodo;
  try {
    competenciaPeriodo = selecao->ProporEscolha(escolha);
  } catch (const EnField& e) {
    // A field that no option feeds has its exception passed on unchanged, with its own type.
    if (const char* opcao = OpcaoDoParametroSelecao(e.NomeCampo())) throw RecusaNaOpcao(e.what(), opcao);
    throw;
  }
  // Only what the options asked for: a command without competences keeps none.
  if (!pedido.periodo) escolha.periodo = TnValor();
  if (!pedido.competencias) escolha.competDe = escolha.competAte = TnValor();
  // Compared after the clearing above, so a proposal the command did not ask for cannot produce
  // the line. With only period 3 typed, a company completed to 1 goes from null to a value and the
  // line is built.
  const bool proposto = Proposto(dada.empresa, escolha.empresa) || Proposto(dada.periodo, escolha.periodo) ||
                        Proposto(dada.competDe, escolha.competDe) || Proposto(dada.competAte, escolha.competAte);
  return {escolha, proposto ? LinhaDaEscolha(escolha, competenciaPeriodo) : std::string()};
}

}  // namespace fw
