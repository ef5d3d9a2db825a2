/*
 * Turns the provisional calculation of a raise into its payment. Executar drives the run: it reads
 * the panel and the raise, checks debts and closed months, makes or clears a payment period per
 * company, copies the provisional items into it as variable entries, calculates the periods, then
 * processes the payment, the IRRF instalments and the employer contributions. The steps hand
 * results on through member fields such as FcurEmpresa, FPeriodosEmpresa and FEmpresasRecusadas,
 * so their order matters. A company refused while the periods are made is skipped by the later
 * steps. The unit also registers the expression function that proposes the panel's payment date.
 */
#include "nRuvDPCalcDissidioEfetivacao_U.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <memory>
#include <stdexcept>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nCalculoPeriodosDissidio_U.h"
#include "nDebitosDissidio_U.h"
#include "nItensDissidio_U.h"
#include "nRescisoesDissidio_U.h"
#include "nRuvDMSindDissidio_U.h"
#include "nRuvDissidioUtilPgto_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nRuvTabelaSindDissidioCalculoParcIRRF_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalcDissidioEfetivacao{.categoria = menu::kAreaDissidioCalculo,
                                                     .caption = "Utilitário de Cálculo Dissídio - Efetivação",
                                                     .ordem = 1,
                                                     .areaTrabalho = "TnRuvDPAreaTrabalhoDissidio",
                                                     .areaTrabalhoNaNuvem = false};

constexpr const char* kParamTipoIntegracao = "pTipoIntegracao";
constexpr const char* kParamTipoRegraTribCompl = "pTipoRegraTribCompl";
constexpr const char* kParamDataPgto = "pDataPgto";

constexpr int kTipoCalcDiferencas = 5;  // the raise's monthly differences periods
constexpr int kLimiteItensEntradas = 5000;
constexpr const char* kClassePatronal = "TnRuvDPCalculoPatronaleSocial";
constexpr const char* kOrigemReabertura = "TnRuvDPCalcDissidioEfetivacao";
constexpr int kEventosZerados[] = {5041, 5042, 5043};


// The raise's payment date the panel proposes: its first instalment's limit
// date, else the last day of its homologation month.
std::optional<TnData> DataPagamentoDissidio(std::int64_t dissidio) {
  // Instalments without a limit date are filtered out, so the first dated one wins: with
  // instalment 1 undated and instalment 2 limited to 10/05, the answer is 10/05.
  auto parcela = ExecutarSQL(
      "SELECT DATALIMITEPGTO FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = :D AND DATALIMITEPGTO IS NOT NULL "
      "ORDER BY COMPET, NUMPARCELA",
      {{"D", TnValor(dissidio)}});
  if (!parcela->IsEmpty()) return parcela->FieldByName("DATALIMITEPGTO").ComoData();
  const TnValor homologacao =
      PegarValorCampo("SINDDISSIDIO", "DATAHOMOLOGACAO", "CODIGOSINDDISSIDIO = :D", {{"D", TnValor(dissidio)}});
  // Without a homologation date there is nothing to propose. With one of 12/03/2024 the answer is
  // 31/03/2024.
  if (homologacao.EhNulo()) return std::nullopt;
  return homologacao.ComoData().FimDoMes();
}

// Expression-engine side of DataPagamentoDissidio. A missing argument or a raise without dates
// gives a null value; a date goes out as Brazilian-format text, which CarregarParametros can read
// back from the panel.
TnValor FuncaoDataPagamentoDissidio(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return {};
  const auto data = DataPagamentoDissidio(ArgInteiro(args, 0));
  return data ? TnValor(data->ParaTextoBR()) : TnValor();
}

}  // namespace

// ---------------------------------------------------------------- the panel

void TnRuvDPCalcDissidioEfetivacao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Cálculo de Múltiplas Competências Efetivação");
  p.AddItemEntrada(kParamSelDissidio, "Dissídio", "SINDDISSIDIOEMPRESA_CODIGOSINDDISSIDIOEMP").SetRequired(true);
  // The values behind the two names, 5 and 3, are the ones CarregarParametros accepts; a new
  // choice here must be admitted there too.
  p.AddItem(kParamTipoIntegracao, "Forma Impressão Holerite", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Junto com o Cálculo Mensal=5;Separado=3")
      .SetHint("Informe como deseja imprimir o Holerit para o Pagamento das Diferenças.")
      .SetRequired(true);
  // Shown but disabled: CarregarParametros sets the rule to 1 and does not read this field.
  p.AddItemEntrada(kParamTipoRegraTribCompl, "Tipo Regra Tributação", "PERIODOCALCULO_TIPOREGRATRIBCOMPL")
      .SetEnabled(false);
  // The value is an expression over the raise's field, so the proposed date comes from the raise
  // chosen there. The function name must be the one AoIniciar registers.
  p.AddItem(kParamDataPgto, "Data Pagamento", {TnTipoCampo::Date}, TnControleParam::Edit)
      .SetRequired(true)
      .SetExpressao(TnSlotExpressao::Valor,
                    std::string("EXTERNO(\"") + kFuncaoDataPagamentoDissidio + "\",[" + kParamSelDissidio + "])");
  AdicionarFiltrosDissidio(p, true);
}

void TnRuvDPCalcDissidioEfetivacao::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPCalcDissidioEfetivacao::DataModuleDestroy() {
  // ProcessarPagamento obtains this shared payment object; it is released here, before the base
  // class tears the module down.
  TnSingleton<TnRuvDissidioUtilPgto>::ReleaseInstance();
  TnDMPowerParam::DataModuleDestroy();
}

void TnRuvDPCalcDissidioEfetivacao::Show() { MostrarDissidioDoAssistente(*this, wizard_); }

// Reads the panel into the run's fields and rejects bad input with an error tied to its parameter.
// It needs no raise data yet except for an empty payment date, which it looks up by the selected
// raise.
void TnRuvDPCalcDissidioEfetivacao::CarregarParametros() {
  // -1 stands for no period yet; CriarPeriodosComplementares sets both codes company by company.
  FCodigoPerCalculoAgrupador = -1;
  FCodigoPerCalculoIni = -1;
  const auto texto = [this](const char* alias) { return std::string(ApararEspacos(GetControlValues(alias))); };
  FSelecao = LerSelecaoDissidio(*this);
  // One default, the separate payslip; the panel offers only the two.
  const std::string integracao = texto(kParamTipoIntegracao);
  FTipoIntegracao = integracao.empty() ? 3 : std::atoi(integracao.c_str());
  // atoi stops at the first character that is not a digit, so "3x" would pass as 3. The search for
  // other characters catches it, while an empty text has none and keeps the default 3.
  if (integracao.find_first_not_of("0123456789") != std::string::npos || (FTipoIntegracao != 3 && FTipoIntegracao != 5))
    throw EnParam(kParamTipoIntegracao, kMsgTipoIntegracaoInvalido);
  FTipoRegraTribCompl = 1;
  FTipoDctoCompl = 3;
  FPgtoDissidioNaRescisao = true;
  const std::string data = texto(kParamDataPgto);
  std::optional<TnData> pagamento;
  if (!data.empty()) {
    // The Brazilian form is tried first and the ISO form second; text that fits neither stops the
    // run.
    pagamento = TnData::LerBR(data);
    if (!pagamento) pagamento = TnData::LerISO(data);
    if (!pagamento) throw EnParam(kParamDataPgto, "Data Pagamento inválida: " + data);
  } else {
    pagamento = DataPagamentoDissidio(FSelecao.dissidio);
  }
  // With no date typed and none proposed, this is the zero date, which CarregarDissidio tests for.
  FDataPgto = FDataPgtoDiret = pagamento.value_or(TnData());
}

void TnRuvDPCalcDissidioEfetivacao::CarregarDissidio() {
  auto d = ExecutarSQL(
      "SELECT COMPETINI, COMPETFIM, TIPOINSTRUMENTO, DATAHOMOLOGACAO, DATAALTERACAO, CODIGOSINDICATO FROM SINDDISSIDIO "
      "WHERE CODIGOSINDDISSIDIO = :D",
      {{"D", TnValor(FSelecao.dissidio)}});
  if (d->IsEmpty())
    throw EnParam(kParamSelDissidio, "Dissídio não encontrado: " + std::to_string(FSelecao.dissidio));
  // Null date columns become the zero date, so the fields hold a value even for a raise filled in
  // only partly.
  const auto data = [&](const char* c) { return d->FieldByName(c).EhNulo() ? TnData() : d->FieldByName(c).ComoData(); };
  FCompetIni = data("COMPETINI");
  FCompetFim = data("COMPETFIM");
  FDataHomolg = data("DATAHOMOLOGACAO");
  FDataAlteracaoSal = data("DATAALTERACAO");
  FTipoApuracaoAnterior = d->FieldByName("TIPOINSTRUMENTO").EhNulo() ? 0 : d->FieldByName("TIPOINSTRUMENTO").ComoInteger();
  FSinds = d->FieldByName("CODIGOSINDICATO").ComoString();
  if (FDataPgto.EhZero()) FDataPgto = FDataPgtoDiret = FDataHomolg.FimDoMes();
}

void TnRuvDPCalcDissidioEfetivacao::AvisarEmpresasNaoVinculadas() {
  MostrarProgresso("Preparando Empresas...");
  AvisarEmpresasNaoVinculadasDissidio(*this, FSelecao, kMsgEmpresaNaoVinculadaEfetivacao);
}

void TnRuvDPCalcDissidioEfetivacao::CarregarEmpresas() {
  FcurEmpresa = FSelecao.EmpresasVinculadas();
  // Refusals belong to one run: a company refused last time gets another chance once its grouping
  // period exists.
  FEmpresasRecusadas.clear();
  // The contracts' interval: every contract of the companies when none was given.
  if (FSelecao.funcs.empty()) {
    // The interval runs from 1 to the greatest contract code of the selected companies: a maximum
    // of 812 gives "1..812", and no contracts give "1..0", which holds none. It is written back to
    // the selection because the payment, the IRRF table and the employer calculation receive this
    // text too.
    TnParametros q;
    const std::string f = FSelecao.FiltrarEmpresas("CODIGOEMPRESA", q);
    auto maior = ExecutarSQL("SELECT MAX(CODIGOFUNCCONTR) AS M FROM FUNCCONTRATO WHERE 1 = 1" + f, q);
    const TnField& m = maior->FieldByName("M");
    FSelecao.funcs = "1.." + std::to_string(m.EhNulo() ? 0 : m.ComoInteger());
  }
}

// Loads the instalments in month order. Besides their data, whether the list is empty decides if
// months are reopened and payment periods made at all.
void TnRuvDPCalcDissidioEfetivacao::CarregarParcelas() {
  CurSindDissidioParcela.clear();
  auto ds = ExecutarSQL(
      "SELECT NUMPARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = :D "
      "ORDER BY COMPET, NUMPARCELA",
      {{"D", TnValor(FSelecao.dissidio)}});
  for (ds->First(); !ds->Eof(); ds->Next()) CurSindDissidioParcela.push_back(TnMapDissidioParcela::DaLinha(*ds));
}

void TnRuvDPCalcDissidioEfetivacao::MostrarProgresso(const std::string& texto) {
  // FProgresso is set only while Executar runs, so outside it the text is dropped.
  if (FProgresso) FProgresso->MostrarTexto(texto);
}

// ---------------------------------------------------------------- the run

void TnRuvDPCalcDissidioEfetivacao::Executar() {
  TnDMPowerParam::Executar();
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  // Clears the run's state on leaving Executar, also when a step throws. It is declared after the
  // progress window and so destroyed before it, which means FProgresso is reset while the window
  // still exists.
  struct TnFimRun {
    TnRuvDPCalcDissidioEfetivacao& p;
    ~TnFimRun() {
      p.FProgresso = nullptr;
      p.FCurPeriodoCalculo.clear();
      p.FListaEventoCalculado.clear();
      p.FPeriodosEmpresa.clear();
      p.FReabrir.clear();
      // This runs in a destructor, perhaps while another exception is passing; one escaping from
      // here would end the program, so a failed refresh is dropped.
      try {
        InstanciasDM(p.Contexto()).AtualizarDM("TnRuvDMPeriodoCalculo");
      } catch (...) {
      }
    }
  } fim{*this};
  FProgresso = &progresso;
  LimparMsgTreeLista();
  CarregarParametros();
  CarregarDissidio();
  AvisarEmpresasNaoVinculadas();
  CarregarEmpresas();
  CarregarParcelas();
  // Every check and question before the first write.
  VerificarDebitos();
  VerificarReabertura();
  // Takes the dates by the values the fields hold now, so it has to come after CarregarParametros
  // and CarregarDissidio.
  TnRescisoesDissidio rescisoes(*this, FSelecao, FCompetIni, FDataAlteracaoSal, FDataPgto);
  MostrarProgresso("Gerando Rescisões...");
  rescisoes.ProcessarRescisoes(FcurEmpresa);
  CriarPeriodosComplementares();
  // The transfer waits until the payment periods have been made and is skipped when no company got
  // one.
  if (!FPeriodosEmpresa.empty()) rescisoes.TransferirEventosRescisao();
  GravarEventosVariaveis();
  // Read back from the database after the entries are written, so the list includes the periods
  // this run has just inserted.
  CarregarPeriodosCalculo();
  CalcularPeriodos();
  ProcessarPagamento();
  GravarIRRFParcelas();
  CalcularPatronal();
  progresso.Fechar();
}

// The raise's periods of every linked company, each under its own grouping
// period; the GPS debts of the raise's periods only.
void TnRuvDPCalcDissidioEfetivacao::VerificarDebitos() {
  MostrarProgresso("Gerando débito...");
  // The receipts are checked from the raise's first month to the end of the homologation month,
  // the month in which the payment period lies.
  VerificarRecibosDissidio(FSelecao, FcurEmpresa, 0, FCompetIni, FDataHomolg.FimDoMes());
  MostrarProgresso("Gerando débito GPS...");
  const TnDebitosGPSDissidio debitos = PegarDebitosGPSDissidio(FSelecao);
  if (debitos.empty()) return;
  // A refusal leaves the run here, before the debts are cleared and before any payment period is
  // made.
  if (!ConfirmarLimpezaDebitosGPS(debitos)) Abort();
  LimparDebitosGPSDissidio(*this, FSelecao, debitos, FCompetIni, FCompetFim);
}

// Only collects the pairs of company and month to reopen. The reopening itself is done in
// CriarPeriodosComplementares, together with the writing of the periods.
void TnRuvDPCalcDissidioEfetivacao::VerificarReabertura() {
  FReabrir.clear();
  // The same condition ends CriarPeriodosComplementares early, so without instalments there is
  // nothing to collect.
  if (CurSindDissidioParcela.empty()) return;
  const TnData mes = FDataHomolg.InicioDoMes();
  // S-1299 is the eSocial event that closes a month's periodic events; the search covers the
  // homologation month, from its first to its last day.
  for (const int empresa : FcurEmpresa)
    for (const auto& f : bookkeeping::TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
             Contexto().Conexao(), empresa, mes, mes.FimDoMes(), 1, "CODIGOESOCIALTRANSACAO"))
      FReabrir.emplace_back(empresa, f.compet);
}

// Finds the company's payment period by its month, calculation type, grouping period and raise,
// and returns 0 when there is none. CriarPeriodosComplementares uses the 0 to decide between
// inserting and clearing; the payment, IRRF and employer steps call it again to find the period
// made there.
int TnRuvDPCalcDissidioEfetivacao::PegarPeriodoPagamento(int empresa) const {
  const TnValor codigo = PegarValorCampo(
      "PERIODOCALCULO", "CODIGOPERCALCULO",
      "CODIGOEMPRESA = :E AND COMPET = :M AND CODIGOTIPOCALC = :T AND CODIGOPERCALCULOAGRUPADOR = :G AND "
      "CODIGOSINDDISSIDIOEMP = :D",
      TnParametros{{"E", TnValor(empresa)},
                   {"T", TnValor(FCodigoTipoCalcCompl)},
                   {"G", TnValor(FSelecao.PegarPeriodoAgrupador(empresa))},
                   {"D", TnValor(FSelecao.dissidio)}}
          .Tipado("M", TnValor(FDataHomolg.InicioDoMes()), TnTipoCampo::Date));
  return codigo.EhNulo() ? 0 : codigo.ComoInteger();
}

// Each linked company gets its payment period, or has the one it has
// cleared; then its grouping period loses the payment month's worker rows.
void TnRuvDPCalcDissidioEfetivacao::CriarPeriodosComplementares() {
  FPeriodosEmpresa.clear();
  // Leaving here keeps FPeriodosEmpresa empty, which in turn skips the transfer of termination
  // items and the variable entries.
  if (CurSindDissidioParcela.empty()) return;
  MostrarProgresso("Criando Período de Cálculo...");
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo, kMsgCriadoPeriodosComplementares);
  TnDMConexao& conexao = Contexto().Conexao();
  const TnData mes = FDataHomolg.InicioDoMes();
  // Restricts a delete to periods that carry this raise, whatever code is passed in. For "C" it
  // ties the period to C.CODIGOEMPRESA and C.CODIGOPERCALCULO; the caller must supply the
  // parameter D.
  const auto doDissidio = [&](const char* tabela) {
    return std::string(" AND EXISTS (SELECT 1 FROM PERIODOCALCULO PD WHERE PD.CODIGOEMPRESA = ") + tabela +
           ".CODIGOEMPRESA AND PD.CODIGOPERCALCULO = " + tabela + ".CODIGOPERCALCULO AND PD.CODIGOSINDDISSIDIOEMP = :D)";
  };
  // Deletes the period's rows of `tabela` of the workers in force in [inicio, fim].
  const auto limpar = [&](TBlockCommand& bloco, const char* tabela, int empresa, int periodo, TnData inicio,
                          TnData fim, const std::string& extra) {
    // Contratos receives the same parameter set for its own conditions, so the contract text is
    // built before the set is moved into the command.
    TnParametros p{{"E", TnValor(empresa)}, {"P", TnValor(periodo)}, {"D", TnValor(FSelecao.dissidio)}};
    const std::string contratos = FSelecao.Contratos(inicio, fim, p, true);
    bloco.Adicionar(std::string("DELETE FROM ") + tabela + " C WHERE C.CODIGOEMPRESA = :E AND C.CODIGOPERCALCULO = :P" +
                        extra + doDissidio("C") + " AND EXISTS (" + contratos + ")",
                    std::move(p));
  };
  GravarEmBlocoDissidio(conexao, [&](TBlockCommand& bloco) {
    for (const int empresa : FcurEmpresa) {
      FCodigoPerCalculoAgrupador = FSelecao.PegarPeriodoAgrupador(empresa);
      // A negative code means the company has no grouping period.
      if (FCodigoPerCalculoAgrupador < 0) {
        // The provisional calculation lays the grouping period out: without
        // it the payment period would hang under nothing.
        FEmpresasRecusadas.insert(empresa);
        MsgTree(TnTipoMensagem::Erro, "Empresa " + std::to_string(empresa) + kMsgSemPeriodoAgrupadorEfetivacao, titulo);
        Mensagens().SetarIconErro(titulo);
        continue;
      }
      FCodigoPerCalculoIni = PegarPeriodoPagamento(empresa);
      if (FCodigoPerCalculoIni == 0) {
        // The search for a free code is given the grouping code plus one: for grouping period 120
        // it is given 121.
        FCodigoPerCalculoIni = FSelecao.PegarProximoCodigoPeriodo(empresa, FCodigoPerCalculoAgrupador + 1);
        TnParametros p{{"E", TnValor(empresa)},
                       {"P", TnValor(FCodigoPerCalculoIni)},
                       {"T", TnValor(FCodigoTipoCalcCompl)},
                       {"TI", TnValor(FTipoIntegracao)},
                       {"TD", TnValor(FTipoDctoCompl)},
                       {"TA", TnValor(FTipoApuracaoAnterior)},
                       {"G", TnValor(FCodigoPerCalculoAgrupador)},
                       {"TR", TnValor(FTipoRegraTribCompl)},
                       {"D", TnValor(FSelecao.dissidio)}};
        // Dates and the null are given with their column type; a null has no type of its own to go
        // by.
        p.Tipado("M", TnValor(mes), TnTipoCampo::Date)
            .Tipado("FimM", TnValor(mes.FimDoMes()), TnTipoCampo::Date)
            .Tipado("C", TnValor(), TnTipoCampo::SmallInt)
            .Tipado("DP", TnValor(FDataPgto), TnTipoCampo::Date)
            .Tipado("DPD", TnValor(FDataPgtoDiret), TnTipoCampo::Date);
        bloco.Adicionar(kSQLInsertPeriodoDissidio, std::move(p));
      } else {
        // A second run reuses the period, so what the first one left for the selected workers goes
        // first. Variable entries with ORIGEMDADO 2 stay, and so do those where it is null, since
        // a comparison with null is not true. The entries GravarEventosVariaveis writes carry 1
        // and are therefore removed and made anew.
        const TnData fimCompet = FCompetFim.FimDoMes();
        limpar(bloco, "EVENTOVARIAVEL", empresa, FCodigoPerCalculoIni, FCompetIni, fimCompet, " AND C.ORIGEMDADO <> 2");
        limpar(bloco, "DEBITOFOLHA", empresa, FCodigoPerCalculoIni, FCompetIni, fimCompet, "");
        limpar(bloco, "FUNCPERCALCULO", empresa, FCodigoPerCalculoIni, FCompetIni, fimCompet, "");
      }
      MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoCompl + std::to_string(FCodigoPerCalculoIni), titulo);
      // The pair tells GravarEventosVariaveis which company's items go into which payment period.
      FPeriodosEmpresa.insert({FCodigoPerCalculoIni, empresa});
    }
    // The homologation month's closed periodic events are reopened.
    if (!FReabrir.empty()) {
      std::string competencias;
      // The months are joined as they are reopened and shown in one dialog afterwards, separated
      // by commas; a month closed in two companies appears twice.
      for (const auto& [empresa, compet] : FReabrir) {
        bookkeeping::TnRuveSocialGravarEventoS1298::ReabrirCompetencia(conexao, empresa, compet, 1, kOrigemReabertura);
        competencias += (competencias.empty() ? "" : ", ") + MesAnoDissidio(compet);
      }
      nMessageDlg(kMsgCompetenciasReabertas + competencias + kMsgCompetenciasReabertasFim, TnTipoDialogo::Informacao,
                  {"ok"});
    }
    for (const int empresa : FcurEmpresa) {
      // Refused companies have no grouping period to clear.
      if (FEmpresasRecusadas.count(empresa)) continue;
      FCodigoPerCalculoAgrupador = FSelecao.PegarPeriodoAgrupador(empresa);
      limpar(bloco, "DEBITOFOLHA", empresa, FCodigoPerCalculoAgrupador, mes, mes.FimDoMes(), "");
      limpar(bloco, "FUNCPERCALCULO", empresa, FCodigoPerCalculoAgrupador, mes, mes.FimDoMes(), "");
    }
  }, [&](const std::exception& e) {
    // The cause goes to the message tree under this step's title, while the exception that ends
    // the run carries the general text.
    MsgTree(TnTipoMensagem::Erro, e.what(), titulo);
    throw std::runtime_error(kMsgNaoCriouPeriodo);
  });
}

// The company's provisional items, aggregated per key: the greatest
// reference, the summed value.
void TnRuvDPCalcDissidioEfetivacao::CarregarEventosConferidos(int empresa) {
  MostrarProgresso("Gerando lista eventos conferidos...");
  FListaEventoCalculado.clear();
  TnParametros p{{"pItensEmpresa", TnValor(empresa)},
                 {"pItensDissidio", TnValor(FSelecao.dissidio)},
                 {"pItensTipo", TnValor(kTipoCalcDiferencas)},
                 {"pItensLimite", TnValor(kLimiteItensEntradas)}};
  // Adds the contract conditions' parameters to p, so it must run before the query that uses them.
  const std::string contratos = ListaFuncionarios(FCompetIni, FCompetFim.FimDoMes(), p);
  auto ds = ExecutarSQL(SQLItensDissidio({.contratos = contratos}), p);
  // The contracts with provisional items, each with the key of its first item.
  std::map<std::pair<int, int>, TRecChaveLisEv> comItens;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnMapCalculoConf l = TnMapCalculoConf::DaLinha(*ds);
    // The provisional period is part of the key, so the same item in two months stays as two
    // entries instead of being summed.
    const TRecChaveLisEv chave{l.CodigoEmpresa, l.CodigoPerCalculo, l.CodigoFuncContr, l.CodigoEvento,
                               l.CodigoOutEmp,  l.CodigoCentroCusto, l.CodigoProfTipoAula};
    TRecValorLisEv& v = FListaEventoCalculado[chave];
    if (v.ReferEvento < l.ReferEvento) v.ReferEvento = l.ReferEvento;
    v.Valor = v.Valor + l.ValorEvento;
    // try_emplace keeps the first key met for a contract and ignores later ones.
    comItens.try_emplace({l.CodigoEmpresa, l.CodigoFuncContr}, chave);
  }
  // The system's items 5041 to 5043 enter every contract with items at
  // zero, when the catalogue holds them.
  for (const int evento : kEventosZerados) {
    // An item the catalogue lacks is passed over.
    if (!PegarTemRegistro("EVENTO", "CODIGOEVENTO", "CODIGOEVENTO = :V", {{"V", TnValor(evento)}})) continue;
    for (const auto& [contrato, primeira] : comItens) {
      const auto mesmoContrato = [&](const auto& par) {
        return par.first.CodigoEmpresa == primeira.CodigoEmpresa && par.first.CodigoFuncContr == primeira.CodigoFuncContr &&
               par.first.CodigoEvento == evento;
      };
      // A contract that already has this item, in whatever period or cost centre, keeps its real
      // values and gets no extra zero line.
      if (std::any_of(FListaEventoCalculado.begin(), FListaEventoCalculado.end(), mesmoContrato)) continue;
      // The zero line borrows the period, cost centre and other details of the contract's first
      // item; only the item code changes. It goes in without a value of its own, so reference and
      // value keep their defaults.
      TRecChaveLisEv chave = primeira;
      chave.CodigoEvento = evento;
      FListaEventoCalculado.try_emplace(chave);
    }
  }
}

// Each payment period gets its contracts' provisional items as variable
// entries, numbered after the entries the contract has there.
void TnRuvDPCalcDissidioEfetivacao::GravarEventosVariaveis() {
  if (FPeriodosEmpresa.empty()) return;
  GravarEmBlocoDissidio(Contexto().Conexao(), [&](TBlockCommand& bloco) {
    for (const auto& [periodo, empresa] : FPeriodosEmpresa) {
      CarregarEventosConferidos(empresa);
      try {
        // Declared inside the loop because the numbering starts afresh for each payment period.
        std::map<int, int> sequencia;  // contract -> last SEQ in the payment period
        for (const auto& [chave, valor] : FListaEventoCalculado) {
          if (chave.CodigoEmpresa <= 0) continue;
          auto [it, novo] = sequencia.try_emplace(chave.CodigoFuncContr, 0);
          // The greatest number is read once per contract and then counted on in memory. If the
          // entries that were kept end at 3, the new ones get 4, 5 and so on; with none there,
          // they start at 1.
          if (novo) {
            auto maior = ExecutarSQL(
                "SELECT MAX(SEQ) AS M FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
                "CODIGOFUNCCONTR = :F",
                {{"E", TnValor(chave.CodigoEmpresa)}, {"P", TnValor(periodo)}, {"F", TnValor(chave.CodigoFuncContr)}});
            const TnField& m = maior->FieldByName("M");
            it->second = m.EhNulo() ? 0 : m.ComoInteger();
          }
          // Codes that are zero or negative mean no other employer, cost centre or class type, and
          // are stored as null.
          const auto nulo = [](std::int64_t v) { return v > 0 ? TnValor(v) : TnValor(); };
          TnParametros p{{"E", TnValor(chave.CodigoEmpresa)}, {"P", TnValor(periodo)},
                         {"S", TnValor(++it->second)},        {"F", TnValor(chave.CodigoFuncContr)},
                         {"V", TnValor(chave.CodigoEvento)},  {"R", TnValor(valor.ReferEvento)},
                         {"VL", TnValor(valor.Valor)}};
          p.Tipado("OE", nulo(chave.CodigoOutEmp), TnTipoCampo::Integer)
              .Tipado("CC", nulo(chave.CodigoCentroCusto), TnTipoCampo::LargeInt)
              .Tipado("TA", nulo(chave.CodigoProfTipoAula), TnTipoCampo::Integer);
          // The row goes under the payment period, not the provisional period in the key.
          // ORIGEMDADO 1 marks it as one the next run may delete and write again.
          bloco.Adicionar(
              "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOPERCALCULO, SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, "
              "CODIGOOUTEMP, CODIGOCENTROCUSTO, CODIGOPROFTIPOAULA, REFEREVENTO, VALOREVENTO, ORIGEMDADO, "
              "BUSCARULTVALORCALC) VALUES (:E, :P, :S, :F, :V, :OE, :CC, :TA, :R, :VL, 1, '0')",
              std::move(p));
        }
      } catch (const std::exception& e) {
        // Adds the step's name to the cause; the block's handler below then puts the full text in
        // the tree and throws a shorter one.
        throw std::runtime_error(std::string(kMsgFalhaGerarEventosVariaveis) + ": " + e.what());
      }
    }
  }, [&](const std::exception& e) {
    MsgTree(TnTipoMensagem::Erro, e.what());
    throw std::runtime_error(kMsgNaoGravouEventosVariaveis);
  });
}

// Loads the raise's payment periods for the calculation. It goes by raise and calculation type
// rather than by FPeriodosEmpresa, so it also picks up such periods when this run made none.
void TnRuvDPCalcDissidioEfetivacao::CarregarPeriodosCalculo() {
  TnParametros p{{"D", TnValor(FSelecao.dissidio)}, {"T", TnValor(FCodigoTipoCalcCompl)}};
  auto ds = ExecutarSQL(std::string(kSQLPeriodosDissidio) + " AND P.CODIGOTIPOCALC = :T" +
                            FSelecao.FiltrarEmpresas("P.CODIGOEMPRESA", p) +
                            " ORDER BY P.CODIGOEMPRESA, P.COMPET, P.CODIGOPERCALCULO",
                        p);
  FCurPeriodoCalculo.clear();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnMapPeriodoCalculo m = TnMapPeriodoCalculo::DaLinha(*ds);
    if (!FEmpresasRecusadas.count(m.CODIGOEMPRESA)) FCurPeriodoCalculo.push_back(m);
  }
}

// The raise is paid in the terminations of the contracts it reached there:
// those contracts are left out of the payment.
void TnRuvDPCalcDissidioEfetivacao::CalcularPeriodos() {
  MostrarProgresso("Calculando...");
  // Supplies the shared period calculation with what is particular to this run: how to clear a
  // period's workers, and the flag that the raise is paid in the termination. There is no step
  // afterwards, so that slot stays empty.
  TnCalculoPeriodosDissidio calculo{
      .selecao = FSelecao,
      .sindicatos = FSinds,
      .limpar =
          [this](TBlockCommand& bloco, const TnMapPeriodoCalculo& p) {
            TnParametros par{{"E", TnValor(p.CODIGOEMPRESA)}, {"P", TnValor(p.CODIGOPERCALCULO)}};
            // The workers are those selected by the period's own month, not by the whole span of
            // the raise.
            const std::string contratos = FSelecao.Contratos(p.COMPET, p.COMPET.FimDoMes(), par, true);
            bloco.Adicionar("DELETE FROM FUNCPERCALCULO C WHERE C.CODIGOEMPRESA = :E AND C.CODIGOPERCALCULO = :P AND "
                            "EXISTS (" + contratos + ")",
                            std::move(par));
          },
      .ajustar = [this](payroll::TCalculoFolha& c,
                        const TnMapPeriodoCalculo&) { c.PgtoDissidioNaRescisao = FPgtoDissidioNaRescisao; },
      .depois = {}};
  calculo.Executar(*this, FCurPeriodoCalculo);
}

void TnRuvDPCalcDissidioEfetivacao::ProcessarPagamento() {
  MostrarProgresso("Processando Pagamento...");
  FListaEventoCalculado.clear();
  try {
    // The same object serves each company in turn, so its fields are set again on every pass
    // before InserirPagamento.
    const std::shared_ptr<TnRuvDissidioUtilPgto> pgto = TnSingleton<TnRuvDissidioUtilPgto>::GetInstance();
    for (const int empresa : FcurEmpresa) {
      if (FEmpresasRecusadas.count(empresa)) continue;
      pgto->FCodigoEmpresa = empresa;
      pgto->FCodigoSindDissidio = static_cast<int>(FSelecao.dissidio);
      pgto->FCodigoPerCalculoDissidio = PegarPeriodoPagamento(empresa);
      pgto->FDataPagamento = FDataPgto;
      // Emptied first, because Contratos fills in the parameters for the text it returns, and
      // those of the previous company must not remain. Text and parameters belong together; the
      // prefix gives the parameters names of their own.
      pgto->FParametrosFuncionario = {};
      pgto->FListaFuncionario =
          FSelecao.Contratos(FCompetIni, FDataHomolg.FimDoMes(), pgto->FParametrosFuncionario, true, 0, "pPgtoContr");
      pgto->FEmpresas = FSelecao.empresas;
      pgto->FFuncs = FSelecao.funcs;
      pgto->InserirPagamento();
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error(kMsgNaoProcessouPagamento + std::string(e.what()));
  }
}

void TnRuvDPCalcDissidioEfetivacao::GravarIRRFParcelas() {
  try {
    for (const int empresa : FcurEmpresa) {
      if (FEmpresasRecusadas.count(empresa)) continue;
      // A new object per company, so no setting carries over from one to the next.
      payroll::TnRuvTabelaSindDissidioCalculoParcIRRF tabela(Contexto().Conexao());
      tabela.CodigoEmpresa = empresa;
      tabela.Funcs = FSelecao.funcs;
      tabela.CodigoPerCalculoDissidio = PegarPeriodoPagamento(empresa);
      tabela.GravarTabelaIRRFEsocial();
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(kMsgFalhaGravarIRRFParcelas + std::string(e.what()));
  }
}

// Where the company calculates its employer contributions for eSocial, that
// process calculates the payment period; without it installed, a line says so.
void TnRuvDPCalcDissidioEfetivacao::CalcularPatronal() {
  const TnData mes = FDataHomolg.InicioDoMes();
  for (const int empresa : FcurEmpresa) {
    if (FEmpresasRecusadas.count(empresa)) continue;
    // The setting is asked for the homologation month, so a company that takes up this calculation
    // in a later month is not included.
    if (!payroll::TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(empresa, mes)) continue;
    // Tested only once a company needs the process, so the warning does not appear for nothing.
    // The loop then ends, since the class is just as absent for the remaining companies.
    if (!TnRegistroClasse::Processo().Registrada(kClassePatronal)) {
      MsgTree(TnTipoMensagem::Aviso, kMsgCalculoPatronalIndisponivel);
      return;
    }
    TnSubProcesso patronal(kClassePatronal);
    patronal->SetMsgTreeExibir(false);
    // The process writes its messages into this run's tree. Its pointer to that list is taken back
    // after Processar.
    patronal->SetMsgTreeLista(&Mensagens());
    patronal->SetControlValues("Empresas", std::to_string(empresa));
    patronal->SetControlValues("Compet", mes.ParaTextoBR());
    patronal->SetControlValues("CodigoPerCalculo", std::to_string(PegarPeriodoPagamento(empresa)));
    patronal->SetControlValues("Funcs", FSelecao.funcs);
    patronal->SetControlValues("CodigoGrupoProc", "");
    patronal->SetControlValues("FuncTerc", "1;2");
    patronal->Processar();
    patronal->SetMsgTreeLista(nullptr);
  }
}

}  // namespace corvane

namespace nRuvDPCalcDissidioEfetivacao_U {
namespace {
// The function is registered when the unit starts, since the panel's expression looks it up by
// name, and removed under the same name when the unit ends.
void AoIniciar() {
  fw::FieldExpressionFunctions().RegisterFunction(corvane::kFuncaoDataPagamentoDissidio, corvane::FuncaoDataPagamentoDissidio);
}
void AoFinalizar() { fw::FieldExpressionFunctions().UnregisterFunction(corvane::kFuncaoDataPagamentoDissidio); }
// Besides the class, the unit contributes the insert statement for terminations, registered under
// its name.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLInsRescisaoDissidio, corvane::kTextoInsRescisaoDissidio}},
                                    .aoIniciar = AoIniciar,
                                    .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDPCalcDissidioEfetivacao>(
                                       corvane::kFatosCalcDissidioEfetivacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPCalcDissidioEfetivacao_U
