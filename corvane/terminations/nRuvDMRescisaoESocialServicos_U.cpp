// The termination module's eSocial and calculation services: the exclusions
// of the events a termination makes wrong (the month's S-1210 of a
// complementary collective-agreement termination, the S-2206 of an
// experience extension the termination at the first term's end undoes), the
// employer-contribution calculation, the integration into the month's
// payroll and the eSocial steps of an inserted termination.
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "nRuvDMRescisao_U.h"
#include "platform/bookkeeping/nControleEventoExclusao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialEventoS2206_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nGravarEventoS1210_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nLogDB_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nCalculoPatronalRescisao_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nDataExperienciaFuncionario_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"

namespace corvane {

namespace {

// The CPF is stored on the person, not on the contract, so the contract row has to be joined to
// its FUNCPESSOA row to reach it.
constexpr const char* kTextoCPFContrato =
    "select FP.CPFFUNC from FUNCCONTRATO FC join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "where FC.CODIGOEMPRESA = :CodigoEmpresa and FC.CODIGOFUNCCONTR = :CodigoFuncContr";
// One read brings the flag that decides whether there is anything to exclude, plus the admission
// date and the two term lengths from which the end of the first term is worked out.
constexpr const char* kTextoExperienciaContrato =
    "select FC.ENVIOUPRORROGESOCIAL, FC.DATAADM, FC.DIACONTREXP, FC.DIAPRORROGCONTREXP from FUNCCONTRATO FC "
    "where FC.CODIGOEMPRESA = :CodigoEmpresa and FC.CODIGOFUNCCONTR = :CodigoFuncContr";

// The eSocial monthly period indicator of the reopened month.
constexpr int kIndApuracaoMensalRescisao = 1;

}  // namespace

// Gives an empty string when the company and contract pair finds no row, so an empty result means
// "not found" rather than an error.
std::string TnRuvDMRescisao::CPFFuncionario() const {
  auto ds = ExecutarSQL(kTextoCPFContrato,
                        {{"CodigoEmpresa", Int("CODIGOEMPRESA")}, {"CodigoFuncContr", Int("CODIGOFUNCCONTR")}});
  return ds->IsEmpty() ? std::string() : ds->Fields(0).ComoString();
}

// Common last step of both exclusions: it describes the earlier transmission in one record, opens
// a new exclusion operation and hands both to the exclusion control. It does not test codigo, so
// callers must already have ruled out 0, their sign for "no such transmission".
void TnRuvDMRescisao::ExcluirTransacaoAnterior(std::int64_t codigo, const char* evento, const std::string& cpf) {
  const int empresa = Int("CODIGOEMPRESA");
  const TnData dataRescisao = Data("DATARESC");
  TnESocial& esocial = eSocialRuv(Contexto());
  TnTransacaoAnterior anterior;
  anterior.codigoESocialTransacao = codigo;
  anterior.status = kStatusProcessado;
  anterior.evento = evento;
  anterior.texto = "0";
  // This is the operation of the event being undone, an inclusion; the exclusion itself is the
  // separate operation created below.
  anterior.operacao = kOperacaoInclusao;
  // The period is the first day of the termination's month while the date stays exact: a
  // termination on 17 May gives 1 May here and 17 May in the next field.
  anterior.compet = dataRescisao.InicioDoMes();
  anterior.data = dataRescisao;
  anterior.cpf = cpf;
  // Without a configuration for the company the layout version keeps the record's initial value.
  if (esocial.TemCFGEmpresa(empresa))
    anterior.versaoLeiaute = EnumToValue(esocial.PegarCFGEmpresa(empresa).versaoLeiauteESocial);
  TnOperacaoESocial operacao =
      CriarOperacao(empresa, kTabelaOperacaoExclusao, kDescricaoExclusaoRescisao, nClientDataSet(), kOperacaoExclusao);
  operacao.modulo = NomeClasse();
  operacao.instancia = Nome();
  TnRuveSocialControleEventoExclusao::New(operacao, anterior)->Executar(esocial);
}

// Applies only to a complementary collective-agreement termination paid in the termination's own
// month. The transmission is looked up by CPF rather than by contract, and a code of 0 ends the
// work silently.
void TnRuvDMRescisao::GerarExclusaoS1210() {
  if (!EhComplementarDissidio() || !PagamentoNoMesDaRescisao()) return;
  const std::string cpf = CPFFuncionario();
  const std::int64_t codigo = TnRuveSocialGravarEventoS1210::PegarTransacao1210(
      Contexto().Conexao(), Int("CODIGOEMPRESA"), cpf, Data("DATARESC"));
  if (codigo == 0) return;
  ExcluirTransacaoAnterior(codigo, "S-1210", cpf);
  // Comes after the exclusion, so an exception there leaves the person without a notice about an
  // exclusion that did not complete.
  AvisarGerarS1210();
}

void TnRuvDMRescisao::GerarExclusaoS2206() {
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  auto ds = ExecutarSQL(kTextoExperienciaContrato, {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}});
  // Only the exact flag "1" continues; an empty flag counts as an extension that was not sent.
  if (ds->IsEmpty() || ds->FieldByName("ENVIOUPRORROGESOCIAL").ComoString() != "1") return;
  const TnDataExperienciaFuncionario experiencia(ds->FieldByName("DIACONTREXP").ComoInteger(),
                                                 ds->FieldByName("DIAPRORROGCONTREXP").ComoInteger(),
                                                 ds->FieldByName("DATAADM").ComoData());
  const TnData fimPrimeiro = experiencia.PegarDataExeperiencia1();
  // The match is to the exact day: with a first term ending on 30 June, a termination on 29 June
  // or 1 July excludes nothing. The zero test comes first so that a missing term end cannot match
  // a termination date that is also zero.
  if (fimPrimeiro.EhZero() || fimPrimeiro != Data("DATARESC")) return;
  // The extension takes effect from the first term's last day or the day after.
  const std::int64_t codigo = TnRuveSocialGravarEventoS2206::PegarTransacao2206(Contexto().Conexao(), empresa, contrato,
                                                                                 fimPrimeiro, fimPrimeiro.SomarDias(1));
  if (codigo == 0) return;
  // Only a result of 0 goes on, Sim being the first button in the list; any other answer leaves
  // the S-2206 as it is.
  if (nMessageDlg(kPerguntaExclusaoS2206, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) != 0) return;
  ExcluirTransacaoAnterior(codigo, "S-2206", CPFFuncionario());
}

void TnRuvDMRescisao::ExecutarCalculoPatronaleSocial() {
  const int empresa = Int("CODIGOEMPRESA");
  if (!TnSingletonCursorCfgEmpresaRuv::EmpresasUsamCalcPatronaleSocial(std::to_string(empresa), Data("DATARESC")))
    return;
  // The calculation belongs to a later subsystem: not installed, nothing to run.
  if (!nFindClass(folha::kClasseCalculoPatronaleSocial)) return;
  // Warnings gathered so far are shown before the calculation, which receives the same list
  // further down and can work on it.
  if (!Cloud() && !EhCloud() && !FAvisos.empty()) {
    TnAviso avisos;
    for (const std::string& a : FAvisos) avisos.AddAviso(a);
    avisos.Listar();
  }
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  TnDM& dm = instancias.CriarDMNovo(folha::kClasseCalculoPatronaleSocial);
  // The name is kept because destruction needs both class and instance name to remove this module
  // and not another of the same class.
  const std::string instancia = dm.Nome();
  try {
    // The module was created from a class name, so its abilities are checked at run time: one
    // interface takes the parameters, the other runs the calculation. The throw sits inside the
    // try so that a wrong class is still destroyed.
    auto* processo = dynamic_cast<ITnProcessoExecutavel*>(&dm);
    auto* calculo = dynamic_cast<folha::ITnCalculoPatronalRescisao*>(&dm);
    if (!processo || !calculo)
      throw std::logic_error(std::string(folha::kClasseCalculoPatronaleSocial) +
                             " não é o cálculo patronal que a rescisão executa.");
    calculo->DefinirOrigemRescisao();
    processo->DefinirParametro("Empresas", std::to_string(empresa));
    // Parameters travel as text, and the period is sent as the first day of the termination's
    // month.
    processo->DefinirParametro("Compet", Data("DATARESC").InicioDoMes().ParaTextoBR());
    processo->DefinirParametro("Funcs", std::to_string(Int("CODIGOFUNCCONTR")));
    processo->DefinirParametro("CodigoGrupoProc", "");
    processo->DefinirParametro("FuncTerc", "3");
    processo->DefinirParametro("Complementar", std::to_string(Int("COMPLEMENTAR")));
    calculo->ExecutarCalculo(FAvisos);
  } catch (...) {
    // Whatever the failure, the module is destroyed before the exception continues to the caller.
    instancias.DestruirDMDefinitivo(folha::kClasseCalculoPatronaleSocial, instancia);
    throw;
  }
  instancias.DestruirDMDefinitivo(folha::kClasseCalculoPatronaleSocial, instancia);
}

// Runs the monthly calculation with the termination integrated into it, with the connection
// control switched off meanwhile and put back to its earlier state afterwards. With no normal
// calculation present it does nothing.
void TnRuvDMRescisao::IntegrarRescisaoCalculoMensal() {
  folha::TCalculoFolha* calculo = FDadosRescisao.CalculoNormal();
  if (!calculo) return;
  folha::TnOrdenarEventos(Contexto().Conexao()).Processar();
  TnContextoHost& contexto = Contexto();
  const bool conexaoLigada = ControleConexaoLigado(contexto);
  ControleConexao(contexto, false);
  // Decided once, so that the opening log entry and the closing one, success or failure, are
  // written together or not at all.
  const bool logar = LogarDB(*this);
  if (logar) LogDB(*this, true, 0, kTextoLogIntegracaoRescisao, kTipoLogDBCalculo);
  // A collective-agreement run is recognised by the instance name alone, so renaming those
  // instances would change which runs list their warnings.
  const bool dissidio = Nome().find("_Dissidio") != std::string::npos;
  try {
    calculo->Descricao = kDescricaoCalculoMensal;
    calculo->ExecutarCalculo(contexto.Conexao(), folha::TnIntegrando::inRescisaoNaFolha);
    // The run's warnings reach the person; a collective-agreement run
    // collects them per termination itself.
    if (!Cloud() && !EhCloud() && !dissidio && !ModoTeste() && !fw::ModoTeste()) calculo->Avisos().Listar();
    if (logar) LogDB(*this, false, kResultadoLogDBConcluido, kTextoLogIntegracaoRescisao, kTipoLogDBCalculo);
  } catch (const std::exception& e) {
    if (logar) LogDB(*this, false, kResultadoLogDBFalha, std::string(kTextoLogIntegracaoRescisao) + ": " + e.what(),
                     kTipoLogDBCalculo);
    // The earlier state is restored here as well, since the rethrow skips the restore after the
    // block.
    ControleConexao(contexto, conexaoLigada);
    throw;
  }
  ControleConexao(contexto, conexaoLigada);
  // Reached only after a successful run, to refresh the two financial record modules for this
  // company.
  if (!Cloud() && !EhCloud()) {
    AtualizarDM("TnRuvDPFichaFinancEvento", {}, Int("CODIGOEMPRESA"));
    AtualizarDM("TnRuvDPFichaFinancRateio", {}, Int("CODIGOEMPRESA"));
  }
}

void TnRuvDMRescisao::AvisarCompetenciaReaberta() {
  nMessageDlg(kMsgCompetenciaReaberta, TnTipoDialogo::Informacao, {kBotaoOkAviso});
}

void TnRuvDMRescisao::AvisarGerarS1210() {
  nMessageDlg(kMsgGerarNovamenteS1210, TnTipoDialogo::Informacao, {kBotaoOkAviso});
}

void TnRuvDMRescisao::AplicarPassosESocialInclusao() {
  // The steps below open dialogs, so they are skipped for imports, reinstatements, runs without a
  // form and test modes.
  if (Importacao() || FEhReintegracao || SemForm() || ModoTeste() || fw::ModoTeste()) return;
  if (Int("TIPORESCISAO") == 2) {
    AvisarGerarS1210();
    const int empresa = Int("CODIGOEMPRESA");
    // The payment date chooses the month to reopen, not the termination date: a termination on 30
    // May paid on 5 June reopens June.
    const TnData pagamento = Data("DATAPGTORESC");
    TnDMConexao& conexao = Contexto().Conexao();
    // Closings are read before the reopening so that the notice reflects the month as it was
    // found. The reopening call itself is made either way.
    const auto fechamentos = TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
        conexao, empresa, pagamento, pagamento, kIndApuracaoMensalRescisao, kColunaCodigoTransacao);
    if (!fechamentos.empty()) AvisarCompetenciaReaberta();
    TnRuveSocialGravarEventoS1298::ReabrirCompetencia(conexao, empresa, pagamento.InicioDoMes(),
                                                      kIndApuracaoMensalRescisao, "RESCISAO");
  }
  // Independent of the termination type above; the cause only opens the way, and the called method
  // still checks the flag, the dates and the person's answer.
  if (Int("CODIGOCAUSA") == 12) GerarExclusaoS2206();
}

}  // namespace corvane
