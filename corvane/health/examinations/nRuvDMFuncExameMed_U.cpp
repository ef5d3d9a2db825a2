/*
 * Runs the medical examination screen: it validates and saves an examination, generates its
 * eSocial events and keeps the dependent screens current. Saving goes through the row checks, then
 * the provider hook, which queues the default complementary examination for after the commit, and
 * the post hook, which refreshes other open examination screens. Several configuration and change
 * hooks converge on HabilitarAcaoeSocial, so the eSocial button follows the current row. Most
 * decisions depend on the examination's type, looked up from its code, and on its date. The unit
 * object at the end ties the module classes to their facts and publishes the cloud method.
 */
#include "nRuvDMFuncExameMed_U.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "nRegrasExameMedico_U.h"
#include "nRuvDMFuncExameMedComplem_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nExamesMedicosESocial_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nExameMedicoContrato_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kAreaTrabalhoSSTFuncExameMed = "TnRuvDPAreaTrabalhoLaudoMedicoSST";
constexpr const char* kSelecaoFuncExameMed = "CodigoEmpresa;DataExame_MAIORIGUAL";
// Compared with the resolved type, not with CODIGOEXAMEMED. The two can differ: the tests register
// code 59 with type 9.
constexpr int kTipoExamePeriodico = 2;

constexpr TnFatosClasse kFatosFuncExameMed{
    .categoria = menu::kAreaSST,
    .caption = "Exames/ASO's",
    .ordem = 60,
    .web = false,
    .tabela = "FUNCEXAMEMED",
    .sql = "SELECT T.* FROM FUNCEXAMEMED T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOEXAMEMED, T.DATAEXAME",
    .areaTrabalho = kAreaTrabalhoSSTFuncExameMed,
    .verificaSelecao = kSelecaoFuncExameMed};
// The entry among the workers' histories, the one the web client lists.
constexpr TnFatosClasse kFatosEntradaFuncExameMed{.categoria = menu::kHistoricos,
                                                  .caption = "Exames/ASO's",
                                                  .ordem = 60,
                                                  .direitoDe = kClasseFuncExameMed,
                                                  .verificaSelecao = kSelecaoFuncExameMed};
// Starts from the module's facts and passes only what differs. The joins are inner ones, so an
// examination without its contract or person does not appear in the consultation.
constexpr TnFatosClasse kFatosConsultaFuncExameMed = ConsultaDe(
    kFatosFuncExameMed,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Exame Médico do Funcionário",
     .ordem = 60,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T_T.CodigoEmpresa, T_T.CodigoFuncContr, FP.NomeFunc, T_T.DataExame, T_T.DataRealizado, "
            "T_T.CodigoOutEmpEmp, T_T.CodigoExameMed, T_T.CodigoExameToxicologico FROM FUNCEXAMEMED T_T "
            "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = T_T.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = T_T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
            "ORDER BY T_T.CodigoEmpresa, T_T.CodigoFuncContr, T_T.CodigoExameMed, T_T.DataExame",
     .verificaSelecao = "CodigoEmpresa;DataExame_MAIORIGUAL;DataDem_MAIORIGUAL"});

// A null field reads as 0, so callers look up or filter on code 0 and need no null test of their
// own. Dates are not covered and must be tested before they are read.
int InteiroFuncExameMed(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}
}  // namespace

// Adds two menu entries for one module. The second is listed under a class name of its own, so
// SetClasseDM has to point it at the real module. The returned pointer can be null, in which case
// there is no entry to redirect.
void TnRuvDMFuncExameMed::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDMFuncExameMed>(lista, kFatosFuncExameMed, executar, rodando);
  if (TnAction* entrada =
          AdicionarActionDaClasse(lista, "TnRuvDMFuncExameMedHistorico", kFatosEntradaFuncExameMed, executar, rodando))
    entrada->SetClasseDM(kClasseFuncExameMed);
}

// The option is read as of today, not as of the current row's date, so the client gets one value
// whichever examination is shown.
std::string TnRuvDMFuncExameMed::PegarJsonConfigExtra() const {
  return nlohmann::json{{"gUtilPPP", OpcaoPPPSSTNaData(PegarEmpresaAtiva(), TnData::Hoje())}}.dump();
}

// ---------------------------------------------------------------- row

// The type as the linked lookup reads it: a missing one counts as 1.
int TnRuvDMFuncExameMed::TipoDaLinha() const {
  return TipoDoExameMedicoOuAdmissional(InteiroFuncExameMed(nClientDataSet(), "CODIGOEXAMEMED"));
}

void TnRuvDMFuncExameMed::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

// The base validation runs first; if it throws, the row checks are not reached.
void TnRuvDMFuncExameMed::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  checagens_.ValidarLinha();
}

// ---------------------------------------------------------------- form

void TnRuvDMFuncExameMed::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  // These four columns are the examination's key and also the ones its complementary examinations
  // are linked on, so changing one on a saved row would part it from its details.
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOEXAMEMED", "DATAEXAME"})
    GetDefinicao(campo).SetPodeAlterarChave(false);
  statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "CODIGOEXAMEMED");
  AddInfoDetalhe({kClasseFuncExameMedComplem, kLigacaoExameComplem, kLigacaoExameComplem, "", "Exames Complementares"});
  // A report gets a button only if it is registered. The lambda copies the pointer because the
  // loop variable is gone by the time the button is pressed; the text it points to is a constant
  // and lives on.
  for (const char* relatorio : {kRelatorioFuncExameMed, kRelatorioFuncExameMedHist})
    if (report::RelatorioRegistrado(relatorio))
      CriarToolButton(ActionsDataSet(), relatorio, relatorio,
                      {.onExecute = [this, relatorio](TnAction&) { report::AbrirRelatorioPorNome(relatorio, *this); }});
  HabilitarAcaoeSocial();
}

void TnRuvDMFuncExameMed::ConfigurarTabela() {
  TnDMClientDataSeteSocial::ConfigurarTabela();
  HabilitarAcaoeSocial();
}

void TnRuvDMFuncExameMed::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarCampo(campo);
  // A null field means the call is not about a single column, so the action is refreshed then and
  // not once per column.
  if (!campo) HabilitarAcaoeSocial();
}

void TnRuvDMFuncExameMed::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSeteSocial::nClientDataSetChange(campo);
  // The date decides whether the company's phase covers the event and the code decides the type,
  // so the action is evaluated again while the row is still being edited.
  if (campo.Nome() == "CODIGOEXAMEMED" || campo.Nome() == "DATAEXAME") HabilitarAcaoeSocial();
}

// The complementary examinations are no part of a toxicological examination.
bool TnRuvDMFuncExameMed::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (!TnDMClientDataSeteSocial::DetalheVisivel(info)) return false;
  // A closed or empty dataset has no type to read, so the detail stays visible. So it does for a
  // code whose type is not found: only a known toxicological type hides it.
  if (info.classe != kClasseFuncExameMedComplem || !nClientDataSet().Active() || nClientDataSet().IsEmpty()) return true;
  const std::optional<int> tipo = TipoDoExameMedico(InteiroFuncExameMed(nClientDataSet(), "CODIGOEXAMEMED"));
  return !(tipo && EhExameToxicologico(*tipo));
}

void TnRuvDMFuncExameMed::AtualizarAcoesModulo() {
  TnDMClientDataSeteSocial::AtualizarAcoesModulo();
  HabilitarAcaoeSocial();
}

// On while the company's phase covers the SST events on the examination's
// date, for a certificate, or a toxicological examination under the
// technical note.
bool TnRuvDMFuncExameMed::AcaoeSocialHabilitada() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return false;
  const TnField& data = ds.FieldByName("DATAEXAME");
  const int empresa = InteiroFuncExameMed(ds, "CODIGOEMPRESA");
  // The null test comes first because the phase check reads the date.
  if (data.EhNulo() || !TneSocialUtil::EmpresaTemCFGeSocial(empresa) ||
      !EmpresaAtendeFaseamento(empresa, data.ComoData(), kTipoEventoSST))
    return false;
  const int exame = InteiroFuncExameMed(ds, "CODIGOEXAMEMED");
  const std::optional<int> tipo = TipoDoExameMedico(exame);
  // An unknown type is treated like a certificate and leaves the action on. The remaining types
  // are left to the technical note: in the tests code 4 is off on 31/07/2024 and on from
  // 01/08/2024, while code 59, of type 9, stays off even on 01/08/2025.
  if (!tipo || !EhExameToxicologicoOuNaoASO(*tipo)) return true;
  return ExameAtendeNotaTecnica(empresa, exame, data.ComoData());
}

void TnRuvDMFuncExameMed::HabilitarAcaoeSocial() {
  // Under the HTTP host no button is created, so actGerarTransacao_ stays null there.
  if (EhHttpExe()) return;
  // Several hooks reach this method, so the button is created on the first call and kept; creating
  // it without this test would add another at each refresh.
  if (!actGerarTransacao_)
    actGerarTransacao_ = &CriarToolButton(ActionsDataSet(), kAcaoGerarTransacaoeSocial, kCaptionGerarTransacaoeSocial,
                                          {.onExecute = [this](TnAction&) { actGerarTransacaoeSocial(); }});
  // Evaluated once and given to both the module's flag and the button, so the two cannot disagree.
  const bool habilitada = AcaoeSocialHabilitada();
  SetAcaoGerarTransacaoHabilitada(habilitada);
  actGerarTransacao_->SetEnabled(habilitada);
}

// ---------------------------------------------------------------- saving

// An admission or periodic examination is read again by every other open
// examination screen.
void TnRuvDMFuncExameMed::nClientDataSetAfterPost() {
  TnDMClientDataSeteSocial::nClientDataSetAfterPost();
  const int tipo = TipoDaLinha();
  // TipoDaLinha counts a missing type as 1, so such a row also refreshes the other screens.
  if (EhHttpExe() || (tipo != TnExameMedicoEnum::IntExameMedico(TnExameMedico::emAdmissional) && tipo != kTipoExamePeriodico))
    return;
  AtualizarExamesAbertos();
}

void TnRuvDMFuncExameMed::AtualizarExamesAbertos() {
  const TnClientDataSet& ds = nClientDataSet();
  // DATAEXAME is left out, so the filter covers all dates of the same examination code. For
  // company 1, contract 3 and code 2 it reads "CodigoEmpresa = 1 and CodigoFuncContr = 3 and
  // CodigoExameMed = 2".
  const std::string filtro = "CodigoEmpresa = " + std::to_string(InteiroFuncExameMed(ds, "CODIGOEMPRESA")) +
                             " and CodigoFuncContr = " + std::to_string(InteiroFuncExameMed(ds, "CODIGOFUNCCONTR")) +
                             " and CodigoExameMed = " + std::to_string(InteiroFuncExameMed(ds, "CODIGOEXAMEMED"));
  for (const char* classe : payroll::kClassesExameMedico) {
    TnDM* aberto = FindGlobalDataModule(classe);
    // A null result means that screen is not open. This module is skipped because it has just
    // posted the row itself.
    if (aberto && aberto != this) AtualizarDMRecord(classe, filtro);
  }
}

// A new examination gets its default complementary examination once its
// insert is committed: a failure there leaves the examination saved.
void TnRuvDMFuncExameMed::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSeteSocial::nDataSetProviderAfterUpdateRecord(delta, kind);
  // Updates and deletes never create the default row, and imported examinations do not get one
  // here either.
  if (kind != TnUpdateKind::ukInsert || Importacao()) return;
  // The key is taken out now and captured by value, because the delta is only a reference and may
  // be gone when the commit callback runs.
  const TnChaveExameMedico chave = ChaveExameMedicoDoDelta(delta);
  Contexto().Conexao().AoConfirmar([chave] {
    try {
      // The detail screen is refreshed only when a row was really created; a toxicological
      // examination, for instance, gets none.
      if (CriarExameComplementarPadrao(chave)) AtualizarDM(kClasseFuncExameMedComplem);
    } catch (const std::exception& e) {
      nShowMessage(e.what());
    }
  });
}

bool TnRuvDMFuncExameMed::EventoHabilitado(int codigoEmpresa) {
  // The date comes from the operation being recorded, not from the dataset's current row. Without
  // a date the event counts as disabled.
  const TnOperacaoESocial op = MontarOperacao(codigoEmpresa);
  const TnValor* data = ValorCampoOperacao(op.campos, "DATAEXAME");
  if (!data || data->EhNulo()) return false;
  return CamadaESocial(Contexto()).EventoHabilitadoNaData(codigoEmpresa, PegarNomeTabela(), data->ComoData());
}

// Type 9 is no certificate and records nothing.
bool TnRuvDMFuncExameMed::GerarTransacaoParaRegistro(const TnDelta& delta, TnUpdateKind kind) {
  if (!TnDMClientDataSeteSocial::GerarTransacaoParaRegistro(delta, kind)) return false;
  // A null code is looked up as 0. An empty event name means there is nothing to record: in the
  // tests code 2 gives S-2220, code 4 gives S-2221 and code 59 gives none.
  const TnValor exame = PegarValorDelta(delta, "CODIGOEXAMEMED");
  return !EventoDoExameSalvo(exame.EhNulo() ? 0 : exame.ComoInteger()).empty();
}

void TnRuvDMFuncExameMed::GerarTransacaoeSocial(int codigoEmpresa) {
  // One call can record more than one event: for a worker whose S-2200 is still missing, that one
  // is written before the examination's own.
  GravarEventosExameMedico(Contexto(), MontarOperacao(codigoEmpresa));
}

}  // namespace corvane

namespace nRuvDMFuncExameMed_U {
namespace {
using namespace corvane;

void PublicarFuncExameMed() {
  // Registered as a read. The arguments are ignored, and the reference cast throws if the method
  // is called on a module of another class.
  fw::RegistrarMetodoCloud(kClasseFuncExameMed, "PegarJsonConfigExtra", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM& dm, std::string_view) {
                             return dynamic_cast<TnRuvDMFuncExameMed&>(dm).PegarJsonConfigExtra();
                           });
}
// Must name the same class and method as the registration, or the entry would outlive the unit.
void RetirarFuncExameMed() { fw::DesregistrarMetodoCloud(kClasseFuncExameMed, "PegarJsonConfigExtra"); }

// Pairs publishing with withdrawal, so a method added to one routine needs its counterpart in the
// other.
const fw::TnUnidadeModulo kUnidade({.sqls = {{payroll::kSQLCfgEmpresaRuv01, payroll::kTextoCfgEmpresaRuv01}},
                                    .aoIniciar = PublicarFuncExameMed,
                                    .aoFinalizar = RetirarFuncExameMed},
                                   fw::Classe<TnRuvDMFuncExameMed>(kFatosFuncExameMed),
                                   fw::Classe<TnRuvDCFuncExameMed>(kFatosConsultaFuncExameMed));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncExameMed_U
