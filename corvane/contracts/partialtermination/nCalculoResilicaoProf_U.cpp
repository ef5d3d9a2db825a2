/*
 * Calculates the partial termination on a module's current row and brings the month's payroll and
 * the dependent data modules up to date. CalcularResilicaoProf reads the key and dates from the
 * row, runs the receipt through the engine, stores the vacation twelfths and then, outside a
 * simulation, runs the month again if the termination data prepared one. The order matters: the
 * month takes the receipt's effect, so a receipt that failed must stop the run before it.
 * RecalcularResilicao does the same for a stored row, by loading it into a temporary module first.
 * Cleanup hangs on local objects, so it also happens when a step throws.
 */
#include "nCalculoResilicaoProf_U.h"

#include <stdexcept>
#include <string>

#include "nAvosFeriasResilicao_U.h"
#include "nRuvDMResilicao_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nCalculoResilicao_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/engine/nUtilCalculo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;

namespace {

int InteiroDoCalculoProf(const TnClientDataSet& ds, const char* campo) {
  return InteiroOuZero(ds.FieldByName(campo));
}

// A null column becomes the zero date, which ExcedeLimiteDiasResilicao treats as no date.
TnData DataDoCalculoProf(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnData() : f.ComoData();
}

// The memory-calculation switches of the form on a request.
void CopiarMemoriaResilicao(const TnControleMemCalc* controle, payroll::TCalculoFolha& c) {
  // With no control the request's own defaults stand. A simulation sets both switches; another
  // state that is not Desligado sets only the calculation memory.
  if (!controle) return;
  c.GerarMemoriaCalculo = controle->Estado() != TnEstadoMemCalc::Desligado;
  c.Simulado = controle->Estado() == TnEstadoMemCalc::Simulacao;
}

// The engine's messages: one "Ok" dialog in the web host, listed otherwise.
void MostrarMensagensResilicao(const TnAviso& avisos) {
  // The web host gets all messages in a single dialog, and none at all when the joined text is
  // blank.
  if (EhHttpExe()) {
    const std::string texto(ApararEspacos(avisos.ObterMensagensEmString()));
    if (!texto.empty()) nMessageDlg(texto, TnTipoDialogo::Informacao, {"Ok"});
  } else {
    avisos.Listar();
  }
}

// The month's payroll run again with the receipt's effect on its class types.
void IntegrarMensalResilicao(payroll::TCalculoFolha& mensal, const payroll::TCalculoFolha& recibo,
                           const TnControleMemCalc* controle, int empresa) {
  // The receipt's timing text is added only when the monthly request already carries one of its
  // own.
  if (!mensal.MensagemTempo().empty()) mensal.AdicionarMensagemTempo(recibo.MensagemTempo() + "\r\n\r\n");
  mensal.IndicadorB = true;
  CopiarMemoriaResilicao(controle, mensal);
  mensal.Descricao = kDescricaoFolhaMensalResilicao;
  mensal.IndicadorC = false;
  mensal.ExecutarCalculo(payroll::TnIntegrando::inResilicaoNaFolha);
  if (!EhExecutorVorn() && !EhWebOrHttp()) mensal.Avisos().Listar();
  // These refreshes must follow the run, since they reload what it has just written for the month.
  AtualizarDM("TnRuvDPFichaFinancEvento", {}, 0);
  AtualizarDM("TnRuvDPFichaFinancRateio", {}, 0);
  AtualizarDM("TnRuvDMCalculoEvento", "_FichaFin", empresa);
  AtualizarDM("TnRuvDMCalculoRateio", "_FichaFin", empresa);
}

}  // namespace

bool ExcedeLimiteDiasResilicao(TnData inicial, TnData data) {
  // Both ends count, hence the + 1: 1 March to 1 April is 31 + 1 = 32 days and passes, while 1
  // March to 2 April is 33 and exceeds the limit. A zero date on either side never exceeds it.
  return !inicial.EhZero() && !data.EhZero() && data.Dias() - inicial.Dias() + 1 > kLimiteDiasResilicao;
}

bool RateioResilicaoPermitido() {
  // One switch at "1" is enough; the others are then not read.
  for (const char* nome : {"gUtilRateio", "gRateioGerencial", "gUtilCalcProf"})
    if (ApararEspacos(PegarValorExternalVar(nome)) == "1") return true;
  return false;
}

void CalcularResilicaoProf(TnRuvDMResilicao& modulo) {
  {
    payroll::TnOrdenarEventos ordem;
    ordem.Processar();
  }
  // Declared before aoFim and so destroyed after it: TerminarCalculo still runs with the
  // connection control off.
  const TnConexaoSemControle semControle;
  const TnClientDataSet& ds = modulo.nClientDataSet();
  const int empresa = InteiroDoCalculoProf(ds, "CODIGOEMPRESA"), contrato = InteiroDoCalculoProf(ds, "CODIGOFUNCCONTR"), seq = InteiroDoCalculoProf(ds, "SEQ");
  const TnData data = DataDoCalculoProf(ds, "DATARESILICAO");
  const TnControleMemCalc* controle = modulo.ControleMemCalc();
  const bool simulando = controle && controle->Estado() == TnEstadoMemCalc::Simulacao;
  modulo.FCalculando = true;
  modulo.DesabilitarAcoesCalculo(simulando);
  struct TnAoFim {
    TnRuvDMResilicao& modulo;
    ~TnAoFim() { modulo.TerminarCalculo(); }
  } aoFim{modulo};
  payroll::TDadosRescisao& dados = modulo.DadosRescisao();
  // A simulation leaves the termination data untouched, so whatever CalculoNormal() holds then
  // does not belong to this run. That is why the later uses of it test simulando as well.
  if (!simulando) {
    dados.simulado = false;
    dados.ConfigurarResilicao(empresa, contrato, data);
    dados.CriarCalculo();
  }
  const TnData admissao = payroll::PegarDataAdmFunc(empresa, contrato);
  const payroll::TnInicioRescisao inicio = payroll::CalcularDataInicialRescisao(empresa, contrato, data, admissao);
  // Checked before the request is built, so a span that is too long never reaches the engine.
  if (!simulando && ExcedeLimiteDiasResilicao(inicio.inicio, data)) throw std::runtime_error(kMsgResilicao32Dias);
  payroll::TCalculoFolha calculo;
  calculo.CodigoTipoCalc = static_cast<int>(payroll::TnTipoCalculoFolha::tcResilicao);
  calculo.TipoCalculo = payroll::kTipoCalculoMensal;
  calculo.IndicadorRescisao = true;  // the recalculation flag
  // The competence is the first day of the date's month: 17 May gives 1 May.
  calculo.Competencia = data.InicioDoMes();
  calculo.DataInicial = inicio.inicio;
  calculo.DataFinal = data;
  calculo.DataPgto = DataDoCalculoProf(ds, "DATAPGTO");
  calculo.DataPgtoCalculo = calculo.DataPgto;
  calculo.Empresas = std::to_string(empresa);
  calculo.Contratos = std::to_string(contrato);
  calculo.SeqRecibo = seq;
  calculo.IndicadorA = inicio.admitidoNoPeriodo;  // the initial-date flag
  CopiarMemoriaResilicao(controle, calculo);
  // Uses the same condition as the call to IntegrarMensalResilicao below; keep the two in step, so
  // that the request announces a monthly run exactly when one follows.
  calculo.IntegrarMensal = !simulando && dados.CalculoNormal() != nullptr;
  calculo.Descricao = kDescricaoCalculoResilicao;
  calculo.ControleBaixas = nullptr;
  calculo.ValorA = 0;  // the process group
  calculo.IndicadorB = true;
  calculo.IndicadorD = true;
  calculo.IndicadorC = false;
  calculo.ExecutarCalculo(payroll::TnIntegrando::inRecibo);
  // Shown before the result is checked, so the messages appear even when the run is then refused;
  // the exception carries the same text. An empty result counts as a failure even if no contract
  // was reported as failed.
  MostrarMensagensResilicao(calculo.Avisos());
  // A receipt the engine could not calculate fails on every face.
  if (calculo.Resultados().empty() || calculo.ContratosComFalha() > 0)
    throw std::runtime_error(calculo.Avisos().ObterMensagensEmString());
  AtualizarDM("TnRuvDCResilicaoItem", {}, empresa);
  AtualizarDM("TnRuvDMResilicaoItem", {}, empresa);
  // The row must already have its SEQ, as the twelfths are stored under company, contract and
  // sequence.
  payroll::GravarAvosFeriasResilicao(TnContextoHost::Atual().Conexao(), {empresa, contrato, seq},
                                     CalcularAvosFeriasResilicao(empresa, contrato, data));
  // Comes after the failure check because the month is calculated from this receipt, which is
  // passed along for its timing text.
  if (!simulando && dados.CalculoNormal()) IntegrarMensalResilicao(*dados.CalculoNormal(), calculo, controle, empresa);
  if (!simulando) {
    AtualizarDM("TnRuvDMResilicaoEvento", {}, empresa);
    if (RateioResilicaoPermitido()) {
      AtualizarDM("TnRuvDMResilicaoRateio", {}, empresa);
      AtualizarDM("TnRuvDCResilicaoRateio", {}, empresa);
    }
  }
}

void RecalcularResilicao(int empresa, int contrato, int seq) {
  TnInstanciasDM& instancias = InstanciasDM(TnContextoHost::Atual());
  // The reference cast throws std::bad_cast if the created module is of another class, so dm is
  // never null.
  auto& dm = dynamic_cast<TnRuvDMResilicao&>(instancias.CriarDM(kClasseResilicao));
  struct TnLiberar {
    TnInstanciasDM& instancias;
    TnRuvDMResilicao& dm;
    // The module is destroyed only after CalcularResilicaoProf has returned or thrown, when its
    // own TerminarCalculo call on the module is already done.
    ~TnLiberar() { instancias.DestruirDM(&dm); }
  } liberar{instancias, dm};
  // Must come before the calculation, which takes its key and dates from the module's current row.
  LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", std::to_string(empresa)},
                              {"CODIGOFUNCCONTR", std::to_string(contrato)},
                              {"SEQ", std::to_string(seq)}});
  CalcularResilicaoProf(dm);
}

}  // namespace corvane
