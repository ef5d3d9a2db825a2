/*
 * Builds the list of processes and reports the user may run and lets the person pick one. The
 * context's actions are screened, the class of each one left is instantiated to learn its kind,
 * and the matches become dataset rows so that the caller's filter can be applied to them. The
 * picker turns the rows into captions and maps the chosen position back to a class name.
 */
#include "nProcessoRelatorio_U.h"

#include <memory>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nAction_U.h"
#include "nMensagem_U.h"
#include "nMenu_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace fw {

namespace {

// The class's kind, from a bare instance (constructors stay cheap; nothing
// is opened): nullopt when it is not a process.
std::optional<std::string> TipoDaClasse(std::string_view classe) {
  const TnMetaClasse* meta = nFindClass(classe);
  if (!meta) return std::nullopt;
  std::unique_ptr<TnDM> bare;
  try {
    bare = meta->Criar();
  } catch (const ERegistroClasse&) {
    return std::nullopt;
  }
  // A null instance also casts to null, so it counts as not being a process.
  const auto* processo = dynamic_cast<const ITnProcessoExecutavel*>(bare.get());
  if (!processo) return std::nullopt;
  return processo->EhRelatorio() ? kTipoRelatorio : kTipoProcesso;
}

}  // namespace

std::vector<TnProcessoRelatorio> ProcessosERelatorios(TnContextoHost& contexto, std::string_view filtro) {
  TnClientDataSet ds;
  ds.AdicionarCampo("NOME", {TnTipoCampo::String, 100});
  ds.AdicionarCampo("CAPTION", {TnTipoCampo::String, 200});
  ds.AdicionarCampo("TIPO", {TnTipoCampo::String, 20});
  ds.CreateDataSet();
  for (const TnAction& action : MontarActionsDoContexto(contexto)) {
    // The screening comes first because TipoDaClasse constructs an instance of each class it finds
    // registered.
    if (action.ClasseDM().empty() || !action.Visible() || !action.Enabled() || !PodeExecutar(action)) continue;
    // Two actions with the same class give two rows; duplicates are not merged.
    if (const auto tipo = TipoDaClasse(action.ClasseDM()))
      ds.AdicionarLinha({TnValor(action.ClasseDM()), TnValor(action.Caption()), TnValor(*tipo)});
  }
  if (!filtro.empty()) {
    ds.SetFilter(std::string(filtro));
    ds.SetFiltered(true);
  }
  std::vector<TnProcessoRelatorio> itens;
  // Reading back through the dataset is what applies the filter: the rows it rejects are skipped,
  // the others keep the order they were added in.
  for (ds.First(); !ds.Eof(); ds.Next())
    itens.push_back({ds.FieldByName("NOME").ComoString(), ds.FieldByName("CAPTION").ComoString(),
                     ds.FieldByName("TIPO").ComoString()});
  return itens;
}

// The class in brackets tells apart items that share a caption. With an empty caption the class
// appears twice, as in "TnRuvDPCalculo (TnRuvDPCalculo)".
std::string LegendaProcessoRelatorio(const TnProcessoRelatorio& item) {
  return (item.caption.empty() ? item.nome : item.caption) + " (" + item.nome + ")";
}

std::optional<std::string> EscolherProcessoRelatorio(TnContextoHost& contexto, std::string_view filtro) {
  const std::vector<TnProcessoRelatorio> itens = ProcessosERelatorios(contexto, filtro);
  if (itens.empty()) throw std::runtime_error("Nenhum processo ou relatório disponível para escolher");
  std::vector<std::string> legendas;
  for (const TnProcessoRelatorio& item : itens) legendas.push_back(LegendaProcessoRelatorio(item));
  const int escolha = nEscolherDaLista("Selecione o processo ou relatório", std::move(legendas));
  // A negative choice is a cancel. Any other is a position in legendas, which was filled in the
  // order of itens, so it indexes both.
  if (escolha < 0) return std::nullopt;
  return itens[static_cast<std::size_t>(escolha)].nome;
}

}  // namespace fw
