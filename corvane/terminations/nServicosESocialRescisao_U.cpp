#include "nServicosESocialRescisao_U.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "nServicosRescisao_U.h"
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

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kTextoCPFContrato =
    "select FP.CPFFUNC from FUNCCONTRATO FC join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "where FC.CODIGOEMPRESA = :CodigoEmpresa and FC.CODIGOFUNCCONTR = :CodigoFuncContr";
constexpr const char* kTextoExperienciaContrato =
    "select FC.ENVIOUPRORROGESOCIAL, FC.DATAADM, FC.DIACONTREXP, FC.DIAPRORROGCONTREXP from FUNCCONTRATO FC "
    "where FC.CODIGOEMPRESA = :CodigoEmpresa and FC.CODIGOFUNCCONTR = :CodigoFuncContr";

// The eSocial monthly period indicator of the reopened month.
constexpr int kIndApuracaoMensalRescisao = 1;

}  // namespace

std::string TnServicosESocialRescisao::CPFFuncionario() const {
  auto ds = ExecutarSQL(kTextoCPFContrato,
                        {{"CodigoEmpresa", modulo_.Int("CODIGOEMPRESA")}, {"CodigoFuncContr", modulo_.Int("CODIGOFUNCCONTR")}});
  return ds->IsEmpty() ? std::string() : ds->Fields(0).ComoString();
}

void TnServicosESocialRescisao::ExcluirTransacaoAnterior(std::int64_t codigo, const char* evento, const std::string& cpf) {
  const int empresa = modulo_.Int("CODIGOEMPRESA");
  const TnData dataRescisao = modulo_.Data("DATARESC");
  TnESocial& esocial = eSocialRuv(modulo_.Contexto());
  TnTransacaoAnterior anterior;
  anterior.codigoESocialTransacao = codigo;
  anterior.status = kStatusProcessado;
  anterior.evento = evento;
  anterior.texto = "0";
  anterior.operacao = kOperacaoInclusao;
  anterior.compet = dataRescisao.InicioDoMes();
  anterior.data = dataRescisao;
  anterior.cpf = cpf;
  if (esocial.TemCFGEmpresa(empresa))
    anterior.versaoLeiaute = EnumToValue(esocial.PegarCFGEmpresa(empresa).versaoLeiauteESocial);
  TnOperacaoESocial operacao =
      CriarOperacao(empresa, modulo_.kTabelaOperacaoExclusao, modulo_.kDescricaoExclusaoRescisao, modulo_.nClientDataSet(), kOperacaoExclusao);
  operacao.modulo = modulo_.NomeClasse();
  operacao.instancia = modulo_.Nome();
  TnRuveSocialControleEventoExclusao::New(operacao, anterior)->Executar(esocial);
}

void TnServicosESocialRescisao::GerarExclusaoS1210() {
  if (!modulo_.Servicos().EhComplementarDissidio() || !modulo_.Servicos().PagamentoNoMesDaRescisao()) return;
  const std::string cpf = CPFFuncionario();
  const std::int64_t codigo = TnRuveSocialGravarEventoS1210::PegarTransacao1210(
      modulo_.Contexto().Conexao(), modulo_.Int("CODIGOEMPRESA"), cpf, modulo_.Data("DATARESC"));
  if (codigo == 0) return;
  ExcluirTransacaoAnterior(codigo, "S-1210", cpf);
  AvisarGerarS1210();
}

void TnServicosESocialRescisao::GerarExclusaoS2206() {
  const int empresa = modulo_.Int("CODIGOEMPRESA"), contrato = modulo_.Int("CODIGOFUNCCONTR");
  auto ds = ExecutarSQL(kTextoExperienciaContrato, {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}});
  if (ds->IsEmpty() || ds->FieldByName("ENVIOUPRORROGESOCIAL").ComoString() != "1") return;
  const TnDataExperienciaFuncionario experiencia(ds->FieldByName("DIACONTREXP").ComoInteger(),
                                                 ds->FieldByName("DIAPRORROGCONTREXP").ComoInteger(),
                                                 ds->FieldByName("DATAADM").ComoData());
  const TnData fimPrimeiro = experiencia.PegarDataExeperiencia1();
  if (fimPrimeiro.EhZero() || fimPrimeiro != modulo_.Data("DATARESC")) return;
  // The extension takes effect from the first term's last day or the day after.
  const std::int64_t codigo = TnRuveSocialGravarEventoS2206::PegarTransacao2206(modulo_.Contexto().Conexao(), empresa, contrato,
                                                                                 fimPrimeiro, fimPrimeiro.SomarDias(1));
  if (codigo == 0) return;
  if (nMessageDlg(modulo_.kPerguntaExclusaoS2206, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) != 0) return;
  ExcluirTransacaoAnterior(codigo, "S-2206", CPFFuncionario());
}

void TnServicosESocialRescisao::ExecutarCalculoPatronaleSocial() {
  const int empresa = modulo_.Int("CODIGOEMPRESA");
  if (!TnSingletonCursorCfgEmpresaRuv::EmpresasUsamCalcPatronaleSocial(std::to_string(empresa), modulo_.Data("DATARESC")))
    return;
  // The calculation belongs to a later subsystem: not installed, nothing to run.
  if (!nFindClass(payroll::kClasseCalculoPatronaleSocial)) return;
  if (!modulo_.Cloud() && !EhCloud() && !modulo_.FAvisos.empty()) {
    TnAviso avisos;
    for (const std::string& a : modulo_.FAvisos) avisos.AddAviso(a);
    avisos.Listar();
  }
  TnInstanciasDM& instancias = InstanciasDM(modulo_.Contexto());
  TnDM& dm = instancias.CriarDMNovo(payroll::kClasseCalculoPatronaleSocial);
  const std::string instancia = dm.Nome();
  try {
    auto* processo = dynamic_cast<ITnProcessoExecutavel*>(&dm);
    auto* calculo = dynamic_cast<payroll::ITnCalculoPatronalRescisao*>(&dm);
    if (!processo || !calculo)
      throw std::logic_error(std::string(payroll::kClasseCalculoPatronaleSocial) +
                             " não é o cálculo patronal que a rescisão executa.");
    calculo->DefinirOrigemRescisao();
    processo->DefinirParametro("Empresas", std::to_string(empresa));
    processo->DefinirParametro("Compet", modulo_.Data("DATARESC").InicioDoMes().ParaTextoBR());
    processo->DefinirParametro("Funcs", std::to_string(modulo_.Int("CODIGOFUNCCONTR")));
    processo->DefinirParametro("CodigoGrupoProc", "");
    processo->DefinirParametro("FuncTerc", "3");
    processo->DefinirParametro("Complementar", std::to_string(modulo_.Int("COMPLEMENTAR")));
    calculo->ExecutarCalculo(modulo_.FAvisos);
  } catch (...) {
    instancias.DestruirDMDefinitivo(payroll::kClasseCalculoPatronaleSocial, instancia);
    throw;
  }
  instancias.DestruirDMDefinitivo(payroll::kClasseCalculoPatronaleSocial, instancia);
}

void TnServicosESocialRescisao::IntegrarRescisaoCalculoMensal() {
  payroll::TCalculoFolha* calculo = modulo_.FDadosRescisao.CalculoNormal();
  if (!calculo) return;
  payroll::TnOrdenarEventos(modulo_.Contexto().Conexao()).Processar();
  TnContextoHost& contexto = modulo_.Contexto();
  const bool conexaoLigada = ControleConexaoLigado(contexto);
  ControleConexao(contexto, false);
  const bool logar = LogarDB(modulo_);
  if (logar) LogDB(modulo_, true, 0, modulo_.kTextoLogIntegracaoRescisao, kTipoLogDBCalculo);
  const bool dissidio = modulo_.Nome().find("_Dissidio") != std::string::npos;
  try {
    calculo->Descricao = modulo_.kDescricaoCalculoMensal;
    calculo->ExecutarCalculo(contexto.Conexao(), payroll::TnIntegrando::inRescisaoNaFolha);
    // The run's warnings reach the person; a collective-agreement run
    // collects them per termination itself.
    if (!modulo_.Cloud() && !EhCloud() && !dissidio && !modulo_.ModoTeste() && !fw::ModoTeste()) calculo->Avisos().Listar();
    if (logar) LogDB(modulo_, false, kResultadoLogDBConcluido, modulo_.kTextoLogIntegracaoRescisao, kTipoLogDBCalculo);
  } catch (const std::exception& e) {
    if (logar) LogDB(modulo_, false, kResultadoLogDBFalha, std::string(modulo_.kTextoLogIntegracaoRescisao) + ": " + e.what(),
                     kTipoLogDBCalculo);
    ControleConexao(contexto, conexaoLigada);
    throw;
  }
  ControleConexao(contexto, conexaoLigada);
  if (!modulo_.Cloud() && !EhCloud()) {
    AtualizarDM("TnRuvDPFichaFinancEvento", {}, modulo_.Int("CODIGOEMPRESA"));
    AtualizarDM("TnRuvDPFichaFinancRateio", {}, modulo_.Int("CODIGOEMPRESA"));
  }
}

void TnServicosESocialRescisao::AvisarCompetenciaReaberta() {
  nMessageDlg(modulo_.kMsgCompetenciaReaberta, TnTipoDialogo::Informacao, {modulo_.kBotaoOkAviso});
}

void TnServicosESocialRescisao::AvisarGerarS1210() {
  nMessageDlg(modulo_.kMsgGerarNovamenteS1210, TnTipoDialogo::Informacao, {modulo_.kBotaoOkAviso});
}

void TnServicosESocialRescisao::AplicarPassosESocialInclusao() {
  if (modulo_.Importacao() || modulo_.EhReintegracao() || modulo_.SemForm() || modulo_.ModoTeste() || fw::ModoTeste()) return;
  if (modulo_.Int("TIPORESCISAO") == 2) {
    AvisarGerarS1210();
    const int empresa = modulo_.Int("CODIGOEMPRESA");
    const TnData pagamento = modulo_.Data("DATAPGTORESC");
    TnDMConexao& conexao = modulo_.Contexto().Conexao();
    const auto fechamentos = TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
        conexao, empresa, pagamento, pagamento, kIndApuracaoMensalRescisao, kColunaCodigoTransacao);
    if (!fechamentos.empty()) AvisarCompetenciaReaberta();
    TnRuveSocialGravarEventoS1298::ReabrirCompetencia(conexao, empresa, pagamento.InicioDoMes(),
                                                      kIndApuracaoMensalRescisao, "RESCISAO");
  }
  if (modulo_.Int("CODIGOCAUSA") == 12) GerarExclusaoS2206();
}

}  // namespace corvane
