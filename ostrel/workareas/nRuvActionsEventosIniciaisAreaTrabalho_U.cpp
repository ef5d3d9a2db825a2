/*
 * Builds and opens the eSocial processes behind the work area's buttons. Each click handler asks a
 * static builder for a class name and its parameters, then hands both to Abrir, which passes them
 * on to the face running the area. The builders read the selected company anew at each call, so
 * they open nothing and can be checked alone. The production test stands apart and queries
 * ESOCIALCFG for the active company.
 */
#include "nRuvActionsEventosIniciaisAreaTrabalho_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

namespace {

// Read at the moment of the click and kept as text: " 7 " becomes "7".
std::string EmpresaDoParametro() { return std::string(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa"))); }

}  // namespace

TnRuvActionsEventosIniciaisAreaTrabalho::TnRuvActionsEventosIniciaisAreaTrabalho() : registro_(this) {}

TnAberturaEventosIniciais TnRuvActionsEventosIniciaisAreaTrabalho::GerarEventosIniciais(int tipoEvento) {
  return {kClasseGerarEventosIniciais, {{"pCodigoEmpresa", EmpresaDoParametro()}, {"pTipoEvento", std::to_string(tipoEvento)}}};
}

TnAberturaEventosIniciais TnRuvActionsEventosIniciaisAreaTrabalho::GerarEventosPeriodicos(const std::string& agora) {
  return {kClasseGerarEventosIniciaisPeriodicos, {{"pCodigoEmpresa", EmpresaDoParametro()}, {"pCompet", agora}}};
}

TnAberturaEventosIniciais TnRuvActionsEventosIniciaisAreaTrabalho::ExcluirEventosTransacao() {
  return {kClasseExclusaoESocialTransacao, {{"pCodigoEmpresa", EmpresaDoParametro()}}};
}

void TnRuvActionsEventosIniciaisAreaTrabalho::Abrir(TnDM& area, const TnAberturaEventosIniciais& abertura) {
  PedirAberturaProcesso(area, abertura.classe, abertura.classe, abertura.parametros);
}

void TnRuvActionsEventosIniciaisAreaTrabalho::btnGerarEVentosIniciaisClick(TnDM& area) {
  Abrir(area, GerarEventosIniciais(0));
}

void TnRuvActionsEventosIniciaisAreaTrabalho::btnGerarEVentosIniciaisTabelaClick(TnDM& area) {
  Abrir(area, GerarEventosIniciais(1));
}

void TnRuvActionsEventosIniciaisAreaTrabalho::btnGerarEVentosIniciaisNaoPeriodicoClick(TnDM& area) {
  Abrir(area, GerarEventosIniciais(2));
}

void TnRuvActionsEventosIniciaisAreaTrabalho::btnGerarEventosPeriodicosClick(TnDM& area) {
  // The clock is read here and not in the builder, so GerarEventosPeriodicos gives the same result
  // for the same text.
  Abrir(area, GerarEventosPeriodicos(TnDataHora::Agora().ParaTextoBR()));
}

void TnRuvActionsEventosIniciaisAreaTrabalho::btnExcluirEventosTransacaoClick(TnDM& area) {
  Abrir(area, ExcluirEventosTransacao());
}

bool TnRuvActionsEventosIniciaisAreaTrabalho::TemESocialCfgProducao() const {
  const int empresa = PegarEmpresaAtiva();
  // An aggregate without group by returns one row even when the company has none, and its value is
  // then null.
  const auto linhas = TnContextoHost::Atual().Conexao().Abrir(
      "select min(C.TIPOAMBIENTE) as TIPOAMBIENTE from ESOCIALCFG C where C.CODIGOEMPRESA = :CODIGOEMPRESA",
      {{"CODIGOEMPRESA", empresa}});
  if (linhas->IsEmpty()) return false;
  linhas->First();
  const TnField& tipo = linhas->FieldByName("TIPOAMBIENTE");
  // The null test therefore covers the company without rows. Rows 2 and 1 give the minimum 1 and
  // true; a lone 2 gives false.
  return !tipo.EhNulo() && tipo.ComoInteger() == 1;
}

}  // namespace ostrel
