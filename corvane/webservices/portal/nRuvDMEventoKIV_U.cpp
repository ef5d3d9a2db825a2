/*
 * Keeps the pay items a company offers in the portal, checks each row before it is saved and opens
 * their export to other companies; a read-only lookup on the same table is registered beside it.
 * ValidarDado runs the base's checks, then the duplicate check, then the loan check, and the first
 * to fail stops the save with an exception. The export is a tool button that creates the process
 * module, presets the company, shows its form and destroys it again.
 */
#include "nRuvDMEventoKIV_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoKIV{
    .categoria = menu::kCadastrosKiv,
    .caption = "Eventos por Empresa Kiv",
    .ordem = 10,
    .tabela = "EVENTOKIV",
    .sql = "SELECT T.* FROM EVENTOKIV T ORDER BY T.CODIGOEMPRESA, T.CODIGOEVENTO, T.SEQ, T.CODIGOESTAB",
    .verificaSelecao = "CodigoEmpresa"};
// Built from the screen's facts, so the lookup shares their table and statement; a change to that
// statement reaches both classes.
constexpr TnFatosClasse kFatosConsultaEventoKIV = ConsultaDe(kFatosEventoKIV, {.categoria = menu::kConsultaEventos,
                                                                               .caption = "Eventos por Empresa - Kiv",
                                                                               .ordem = 10,
                                                                               .direito = TnDireitoClasse::NaoControlado,
                                                                               .verificaSelecao = "CodigoEmpresa"});
constexpr const char* kOrdemNomeEventoKIV = "Nome";
constexpr int kImagemExportar = 124;
}  // namespace

// ---------------------------------------------------------------- life cycle

// The export runs under this screen's right: it copies the company's
// portal pay items into other companies.
void TnRuvDMEventoKIV::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The handler keeps this, so the action must not outlive the module. Its right is borrowed from
  // the screen's own action, so there is no separate right to grant.
  CriarToolButton(ActionsDataSet(), kAcaoExportarEventoKIV, kCaptionExportarEventoKIV,
                  {.imageIndex = kImagemExportar,
                   .shortCut = "Ctrl+E",
                   .onExecute = [this](TnAction&) { ExportarParaOutrasEmpresas(); }})
      .SetControlaDireito(true)
      .EmprestarDireitoDe(NomeActionDaClasse(NomeClasse()));
}

void TnRuvDMEventoKIV::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  EdVisibleField("SEQ", false);
}

void TnRuvDMEventoKIV::ExportarParaOutrasEmpresas() {
  // Returns silently without a context or when the export class is not registered; from here on
  // the module created must be destroyed on each way out.
  if (!TemContexto() || !nFindClass(kClasseExportaEventoKiv)) return;
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  TnDM& dp = instancias.CriarDM(kClasseExportaEventoKiv);
  try {
    if (auto* p = dynamic_cast<report::TnDMPowerParam*>(&dp)) {
      // The company is set before the parameters are loaded for display. A module that is not a
      // TnDMPowerParam is shown without a preset.
      p->Param("pCodigoEmpresa").SetValor(TnValor(InteiroPublicado("gCodigoEmpresa")));
      p->Params().DisplayParamsLoad();
    }
    instancias.ShowForm(kClasseExportaEventoKiv, "modal");
  } catch (...) {
    // Destroys the module before the error goes on to the caller; the normal way out does the same
    // below.
    instancias.DestruirDM(&dp);
    throw;
  }
  instancias.DestruirDM(&dp);
}

// ---------------------------------------------------------------- checks

void TnRuvDMEventoKIV::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDuplicidade();
  ChecarEmprestimoCredito();
}

// Another row of the company, pay item and establishment (a stored row
// saved again is not counted against itself).
void TnRuvDMEventoKIV::ChecarDuplicidade() {
  // The sequence is part of the table's key, so two rows with the same company, pay item and
  // establishment do not clash there; this query is what finds them.
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& estab = ds.FieldByName("CODIGOESTAB");
  std::string condicao = "CODIGOEMPRESA = :E AND CODIGOEVENTO = :V";
  TnParametros p{{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                 {"V", InteiroOuZero(ds.FieldByName("CODIGOEVENTO"))}};
  // In SQL an equality with NULL matches no row, so an empty establishment needs IS NULL. A row
  // for every establishment and one for establishment 1 are therefore different and may stand side
  // by side.
  if (estab.EhNulo()) {
    condicao += " AND CODIGOESTAB IS NULL";
  } else {
    condicao += " AND CODIGOESTAB = :F";
    p.Adicionar("F", estab.ComoInteger());
  }
  const TnField& seq = ds.FieldByName("SEQ");
  // A row without a sequence yet is compared with all stored ones. With sequence 2 at
  // establishment 1 and 3 at establishment 2, saving 2 again passes, while moving 3 to
  // establishment 1 finds 2 and is refused.
  if (!seq.EhNulo()) {
    condicao += " AND SEQ <> :Q";
    p.Adicionar("Q", seq.ComoInteger());
  }
  if (PegarTemRegistro("EVENTOKIV", "CODIGOEMPRESA", condicao, p))
    throw std::runtime_error(kMsgChaveDuplicadaEventoKIV);
}

void TnRuvDMEventoKIV::ChecarEmprestimoCredito() {
  const TnField& evento = nClientDataSet().FieldByName("CODIGOEVENTO");
  if (evento.EhNulo()) return;
  const TnValor estrutura =
      PegarValorCampo("EVENTO", "CODIGOESTRUT", "CODIGOEVENTO = :V", {{"V", evento.ComoInteger()}});
  // A pay item without a structure, or not found, passes. The text is trimmed first, so padding
  // around 97.05.03 does not hide a loan item. The error names the field.
  if (!estrutura.EhNulo() && payroll::EhEstruturaEmprestimoCredito(ApararEspacos(estrutura.ComoString())))
    throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCEventoKIV::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  // Sorts by the establishment directly after the pay item, whereas the statement puts SEQ between
  // them.
  nClientDataSet().AddIndex(kOrdemNomeEventoKIV, "CODIGOEMPRESA;CODIGOEVENTO;CODIGOESTAB");
}

void TnRuvDCEventoKIV::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  // Done after the base's own configuration, so that the disabled state is the one that stays.
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Delete}, false);
}

}  // namespace corvane

namespace nRuvDMEventoKIV_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoKIV>(corvane::kFatosEventoKIV),
                                   fw::Classe<corvane::TnRuvDCEventoKIV>(corvane::kFatosConsultaEventoKIV));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoKIV_U
