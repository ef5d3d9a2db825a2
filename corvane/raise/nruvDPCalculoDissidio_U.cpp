/*
 * Runs the draft calculation of a raise over all its months, for the linked companies within the
 * selection. Executar loads the panel, the raise, the companies and their complementary
 * terminations into members, in that order, as each load needs the ones before it.
 * ProcessarCalculo then creates or clears the periods, lists them, deletes the terminations and
 * starts the calculation. When a period, a company and that company's configuration call for the
 * separate-competence mode, the creation and deletion steps are skipped and that one period is
 * calculated. The writing steps commit separately, so a late failure does not undo the earlier
 * ones.
 */
#include "nruvDPCalculoDissidio_U.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <utility>

#include "corvane/calculation/nExclusaoPeriodoCalculo_U.h"
#include "corvane/calculation/nPropostaPeriodoCalculo_U.h"
#include "corvane/calculation/nRuvDMPeriodoCalculoOutInf_U.h"
#include "corvane/calculation/nRuvDMPeriodoCalculo_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"
#include "nRuvDMSindDissidio_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nUtilCalculo_U.h"
#include "platform/payroll/rules/nCondicoesContratoPeriodo_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalculoDissidio{.categoria = menu::kAreaDissidioCalculo,
                                              .caption = "Utilitário de Cálculo de Dissídio - Rascunho",
                                              .areaTrabalho = "TnRuvDPAreaTrabalhoDissidio",
                                              .areaTrabalhoNaNuvem = false};

// The first six aliases repeat the kParamSel texts of nSelecaoDissidio_U.h.
// AdicionarFiltrosDissidio creates the items and LerSelecaoDissidio reads them under those names,
// so a change on one side must be made on the other too.
constexpr const char* kParamCalcDissidio = "pCodigoSindDissidio";
constexpr const char* kParamCalcEmpresa = "pCodigoEmpresa";
constexpr const char* kParamCalcEstabs = "pEstabs";
constexpr const char* kParamCalcOrgans = "pOrgans";
constexpr const char* kParamCalcFuncs = "pFuncs";
constexpr const char* kParamCalcTiposContrs = "pTiposContrs";
constexpr const char* kParamCalcPerCalculo = "pCodigoPerCalculo";
constexpr const char* kParamCalcCompetSeparada = "pCalcularCompetSeparada";

// Marks the scratch periods in three places that must agree: where they are created, where they
// are picked for the calculation and where they are deleted afterwards.
constexpr int kTipoCalcFolhaDissidio = 6;  // the scratch "Folha Dissídio Coletivo"
constexpr const char* kClasseRescisaoDissidio = "TnRuvDMRescisao";
constexpr const char* kSufixoRescisaoDissidio = "_Dissidio";



}  // namespace

// ---------------------------------------------------------------- the panel

void TnruvDPCalculoDissidio::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Cálculo de Múltiplas Compet Rascunho Díssidio");
  p.AddItemEntrada(kParamCalcDissidio, "Dissídio", "SINDDISSIDIOEMPRESA_CODIGOSINDDISSIDIOEMP").SetRequired(true);
  // The selections, interval texts ("1-5;7").
  AdicionarFiltrosDissidio(p, false);
  // The two hidden items work as a pair: the separate-competence mode needs a period code here and
  // the flag "1" in the next one.
  p.AddItem(kParamCalcPerCalculo, "", {TnTipoCampo::Integer}, TnControleParam::Oculto);
  p.AddItemEntrada(kParamCalcCompetSeparada, "", "DICSIMNAO").SetControle(TnControleParam::Oculto);
}

void TnruvDPCalculoDissidio::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

// The wizard hands the raise it registered; the person picks one only when
// the wizard has none.
void TnruvDPCalculoDissidio::Show() { MostrarDissidioDoAssistente(*this, wizard_); }

void TnruvDPCalculoDissidio::CarregarParametros() {
  // The module can run more than once, so both codes return to "none" before the panel is read.
  FCodigoPerCalculoAgrupador = -1;
  FCodigoPerCalculoIni = -1;
  const auto texto = [this](const char* alias) { return std::string(ApararEspacos(GetControlValues(alias))); };
  const TnSelecaoDissidio selecao = LerSelecaoDissidio(*this);
  FCodigoSindDissidio = selecao.dissidio;
  FEmpresas = selecao.empresas;
  FEstabs = selecao.estabs;
  FOrgans = selecao.organs;
  FFuncs = selecao.funcs;
  FTiposContrs = selecao.tiposContrs;
  // 0 stands for no period given, which rules out the separate-competence mode.
  FCodigoPerCalculo = Param(kParamCalcPerCalculo).EhNulo() ? 0 : Param(kParamCalcPerCalculo).AsInteger();
  FCalcularCompetSeparada = false;
  if (!Param(kParamCalcCompetSeparada).EhNulo())
    FCalcularCompetSeparada = texto(kParamCalcCompetSeparada) == "1";
}

// Asks the configuration of the company for the competence of the raise's grouping period. Without
// a raise the question is put for 1 January 1900, and without a grouping period for an empty date,
// so the answer can change once CriarPeriodoAgrupador has run. Each call queries the database.
bool TnruvDPCalculoDissidio::UsaCalculoPatronal(int empresa) const {
  if (FCodigoSindDissidio <= 0) return payroll::TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(empresa, TnData::DeAnoMesDia(1900, 1, 1));
  const TnValor compet =
      PegarValorCampo("PERIODOCALCULO", "COMPET", "CODIGOEMPRESA = :E AND CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T",
                      {{"E", TnValor(empresa)}, {"D", TnValor(FCodigoSindDissidio)}, {"T", TnValor(kTipoCalcAgrupador)}});
  return payroll::TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(empresa,
                                                                            compet.EhNulo() ? TnData() : compet.ComoData());
}

// Needs CarregarParametros and CarregarEmpresas to have run. The first linked company, the one
// with the lowest code, decides for the whole run. The emptiness test must stay ahead of front(),
// which is undefined on an empty vector.
bool TnruvDPCalculoDissidio::CalcularCompetSeparada() const {
  return FCodigoPerCalculo != 0 && FCalcularCompetSeparada && !FcurEmpresa.empty() &&
         UsaCalculoPatronal(FcurEmpresa.front());
}

TnSelecaoDissidio TnruvDPCalculoDissidio::Selecao() const {
  // Filled by position: five of the six members are strings, so a swapped pair would compile and
  // filter the wrong column.
  return {FCodigoSindDissidio, FEmpresas, FEstabs, FOrgans, FFuncs, FTiposContrs};
}

// ---------------------------------------------------------------- the raise

void TnruvDPCalculoDissidio::CarregarDissidio() {
  auto d = ExecutarSQL(
      "SELECT CODIGOSINDDISSIDIO, CODIGOSINDICATO, TIPOINSTRUMENTO, PROCESSO, PROCESSOANO, VARAJCJ, "
      "DATAHOMOLOGACAO, OBSERVACAO, COMPETINI, COMPETFIM, DATAALTERACAO FROM SINDDISSIDIO "
      "WHERE CODIGOSINDDISSIDIO = :D",
      {{"D", TnValor(FCodigoSindDissidio)}});
  // An unknown code stops the run before anything is written and points at the raise item of the
  // panel.
  if (d->IsEmpty()) throw EnParam(kParamCalcDissidio, kMsgDissidioNaoEncontrado + std::to_string(FCodigoSindDissidio));
  // Null dates become empty ones; CarregarRescisoes tests FDataAlteracaoSal for that case.
  const auto data = [&](const char* coluna) { return d->FieldByName(coluna).EhNulo() ? TnData() : d->FieldByName(coluna).ComoData(); };
  FCompetIni = data("COMPETINI");
  FCompetFim = data("COMPETFIM");
  FDataHomolg = data("DATAHOMOLOGACAO");
  FDataAlteracaoSal = data("DATAALTERACAO");
  FTipoApuracaoAnterior = d->FieldByName("TIPOINSTRUMENTO").EhNulo() ? 0 : d->FieldByName("TIPOINSTRUMENTO").ComoInteger();
  FProcesso = d->FieldByName("PROCESSO").ComoString();
  FVara = d->FieldByName("VARAJCJ").ComoString();
  FProcessoAno = d->FieldByName("PROCESSOANO").EhNulo() ? 0 : d->FieldByName("PROCESSOANO").ComoInteger();
  FObservacao = d->FieldByName("OBSERVACAO").ComoString();
  FSinds = d->FieldByName("CODIGOSINDICATO").ComoString();
  // The raise is paid on the last day of its homologation month: homologated on 10 May, both
  // payment dates become 31 May.
  FDataPgto = FDataHomolg.FimDoMes();
  FDataPgtoDiret = FDataPgto;
}

// The selected companies the raise does not reach are listed and passed over.
void TnruvDPCalculoDissidio::AvisarEmpresasNaoVinculadas() {
  // Checked first so that the progress text appears only when there is something to list.
  if (Selecao().EmpresasNaoVinculadas().empty()) return;
  MostrarProgresso("Preparando Empresas...");
  AvisarEmpresasNaoVinculadasDissidio(*this, Selecao(), kMsgEmpresasNaoVinculadasDissidio);
}

void TnruvDPCalculoDissidio::CarregarEmpresas() { FcurEmpresa = Selecao().EmpresasVinculadas(); }

// ---------------------------------------------------------------- the run

void TnruvDPCalculoDissidio::Executar() {
  TnDMPowerParam::Executar();
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  // Clears FProgresso on every way out, exceptions included. The progress window is a local of
  // this function, and MostrarProgresso would otherwise follow a dangling pointer later. Being
  // declared after the window, the guard is destroyed before it.
  struct TnFimProgresso {
    TnFraProgresso*& p;
    ~TnFimProgresso() { p = nullptr; }
  } fim{FProgresso};
  FProgresso = &progresso;
  LimparMsgTreeLista();
  CarregarParametros();
  CarregarDissidio();
  AvisarEmpresasNaoVinculadas();
  CarregarEmpresas();
  // Needs the dates of the raise and the company list, hence its place after both loads.
  CarregarRescisoes();
  ProcessarCalculo();
  progresso.Fechar();
  InstanciasDM(Contexto()).AtualizarDM("TnRuvDMPeriodoCalculo");
}

void TnruvDPCalculoDissidio::ProcessarCalculo() {
  // A refused termination ends the run before any period is created or cleared; the reason is
  // already in the message tree, so no exception is raised.
  if (!PodeExcluirRescisoes()) return;
  if (!CalcularCompetSeparada()) {
    CriarPeriodoAgrupador();
    VerificarDebitos();
    CriarPeriodosComplementares();
  }
  // Loaded after the creation steps, so that the periods just inserted are part of the list.
  CarregarPeriodosCalculo();
  ExcluirRescisoesComplementares();
  CalcularPeriodos();
}

void TnruvDPCalculoDissidio::MostrarProgresso(const std::string& texto) {
  // Outside Executar the pointer is null and the text is dropped.
  if (FProgresso) FProgresso->MostrarTexto(texto);
}

// Each linked company without the raise's grouping period gets one, with
// its other information, in a transaction of its own; one that has it keeps it.
void TnruvDPCalculoDissidio::CriarPeriodoAgrupador() {
  MostrarProgresso("Criando Período de Cálculo agrupador...");
  for (const int empresa : FcurEmpresa) {
    FCodigoPerCalculoAgrupador = PegarPeriodoAgrupador(empresa);
    // A company served here stays served: if a later one fails, the next run finds the committed
    // period and goes past it.
    if (FCodigoPerCalculoAgrupador >= 1) continue;
    // With -1 the lookup starts from the grouping period; as the company has none, it ends at the
    // next code of the company.
    FCodigoPerCalculoAgrupador = PegarProximoCodigoPeriodo(empresa, -1);
    GravarPeriodoAgrupador(empresa, FCodigoPerCalculoAgrupador);
  }
}

// The period and its other information are written through two modules inside transaction 1, so
// one cannot remain without the other. The period is saved first, and the second row repeats its
// company and code. Both module instances are destroyed on success and on failure alike.
void TnruvDPCalculoDissidio::GravarPeriodoAgrupador(int empresa, int codigo) {
  TnDMConexao& conexao = Contexto().Conexao();
  const auto linhaAgrupador = [&] {
    TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo, kMsgCriadoPeriodoAgrupador);
    MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoAgrupador + std::to_string(codigo), titulo);
  };
  auto& periodo = CriarDMDe<TnRuvDMPeriodoCalculo>("TnRuvDMPeriodoCalculo", nullptr, kInstanciaPeriodoDissidioAgrupador);
  auto& outras =
      CriarDMDe<TnRuvDMPeriodoCalculoOutInf>(kClassePeriodoCalculoOutInf, nullptr, kInstanciaOutInfMultiCompet);
  conexao.StartTransaction(1);
  try {
    TnClientDataSet& p = periodo.nClientDataSet();
    p.Append();
    const auto valor = [&](const char* campo, const TnValor& v) { p.FieldByName(campo).DefinirValor(v); };
    valor("CODIGOEMPRESA", TnValor(empresa));
    valor("CODIGOPERCALCULO", TnValor(codigo));
    valor("CODIGOTIPOCALC", TnValor(kTipoCalcAgrupador));
    valor("TIPOINTEGRACAO", TnValor(FTipoIntegracao));
    valor("TIPODCTOCOMPL", TnValor(FTipoDctoCompl));
    valor("TIPOAPURACAOANTERIOR", TnValor(FTipoApuracaoAnterior));
    // COMPET keeps the day of the homologation date as it stands, and UsaCalculoPatronal later
    // reads this value back. The payroll dates below span the month instead: 10 May gives 1 May to
    // 31 May.
    valor("COMPET", TnValor(FDataHomolg));
    // Its payroll spans the homologation month: the period registry keeps a
    // period's end after its start.
    valor("DATAINICIALFOLHA", TnValor(FDataHomolg.InicioDoMes()));
    valor("DATAFINALFOLHA", TnValor(FDataHomolg.FimDoMes()));
    valor("DATAPGTO", TnValor(FDataPgto));
    valor("DATAPGTODIRET", TnValor(FDataPgtoDiret));
    valor("SEQ", TnValor(0));
    valor("CODIGOSINDDISSIDIOEMP", TnValor(FCodigoSindDissidio));
    valor("TIPOREGRATRIBCOMPL", TnValor(FTipoRegraTribCompl));
    periodo.Gravar();
    linhaAgrupador();
    TnClientDataSet& o = outras.nClientDataSet();
    o.Append();
    o.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(empresa));
    o.FieldByName("CODIGOPERCALCULO").DefinirValor(TnValor(codigo));
    o.FieldByName("PROCESSO").DefinirValor(TnValor(FProcesso));
    o.FieldByName("PROCESSOANO").DefinirValor(TnValor(FProcessoAno));
    o.FieldByName("VARAJCJ").DefinirValor(TnValor(FVara));
    o.FieldByName("PERIODOINICIAL").DefinirValor(TnValor(FCompetIni));
    o.FieldByName("PERIODOFINAL").DefinirValor(TnValor(FCompetFim));
    o.FieldByName("DATAHOMOLG").DefinirValor(TnValor(FDataHomolg));
    o.FieldByName("OBSERVACAO").DefinirValor(TnValor(FObservacao));
    outras.Gravar();
    linhaAgrupador();
    conexao.Commit(1);
  } catch (...) {
    // A failed save may have ended the transaction already, so it is rolled back only while still
    // open. The modules go after that, and the exception continues to the caller.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    DestruirDMDefinitivo("TnRuvDMPeriodoCalculo", kInstanciaPeriodoDissidioAgrupador);
    DestruirDMDefinitivo(kClassePeriodoCalculoOutInf, kInstanciaOutInfMultiCompet);
    throw;
  }
  DestruirDMDefinitivo("TnRuvDMPeriodoCalculo", kInstanciaPeriodoDissidioAgrupador);
  DestruirDMDefinitivo(kClassePeriodoCalculoOutInf, kInstanciaOutInfMultiCompet);
}

// ---------------------------------------------------------------- debts of earlier runs

// Each company's periods are those under its own grouping period: a paid
// receipt of any linked company stops the run, not only of the last one.
void TnruvDPCalculoDissidio::VerificarDebitos() {
  // Runs after the grouping periods exist and before any monthly period is cleared. Receipts come
  // first, since they can stop the run without a question being asked; the GPS debts are then
  // removed only with the person's consent.
  MostrarProgresso("Gerando débito...");
  VerificarRecibosDissidio(Selecao(), FcurEmpresa, 0, FCompetIni, FCompetFim);
  MostrarProgresso("Gerando débito GPS...");
  const TnDebitosGPSDissidio debitos = PegarDebitosGPSDissidio(Selecao());
  if (debitos.empty()) return;
  // A refusal ends the run here. The grouping periods committed a step earlier remain and are
  // reused next time.
  if (!ConfirmarLimpezaDebitosGPS(debitos)) Abort();
  LimparDebitosGPSDissidio(*this, Selecao(), debitos, FCompetIni, FCompetFim);
}

// ---------------------------------------------------------------- complementary periods

std::string TnruvDPCalculoDissidio::MontarCondicaoFuncionarios(int empresa, TnData inicio, TnData fim,
                                                              TnParametros& parametros) const {
  // Gives a sub-select of contract codes and adds its values to `parametros` under the default
  // prefix "pContr". The caller must pass that same set to its statement and keep its own names
  // clear of the prefix.
  return Selecao().Contratos(inicio, fim, parametros, false, empresa);
}

// Only queues the deletes; nothing leaves the database until the block runs. Rows go for the
// selected contracts in force within [inicio, fim], so a run limited to a few contracts leaves the
// results of the others in the period.
void TnruvDPCalculoDissidio::LimparPeriodo(TBlockCommand& bloco, int empresa, int periodo, TnData inicio,
                                           TnData fim) const {
  for (const char* tabela : {"DEBITOFOLHA", "FUNCPERCALCULO"}) {
    // Built anew for each table, because the set is moved into the block at the end of the pass.
    TnParametros p{{"pLimpaEmpresa", TnValor(empresa)}, {"pLimpaPeriodo", TnValor(periodo)}};
    const std::string contratos = MontarCondicaoFuncionarios(empresa, inicio, fim, p);
    bloco.Adicionar(std::string("DELETE FROM ") + tabela +
                        " WHERE CODIGOEMPRESA = :pLimpaEmpresa AND CODIGOPERCALCULO = :pLimpaPeriodo AND "
                        "CODIGOFUNCCONTR IN (" + contratos + ")",
                    std::move(p));
  }
}

// Every month of the raise gets, per linked company, its complementary
// period and then (where the company does not calculate its employer
// contributions for eSocial) its scratch period under the company's
// grouping period, or has the one it has cleared; all in one transaction,
// the statements queued and run at its end (each company's advancing
// candidate keeps the new codes apart meanwhile: it advances in every
// month, whether the month needs a new period or not).
void TnruvDPCalculoDissidio::CriarPeriodosComplementares() {
  MostrarProgresso("Criando Período de Cálculo...");
  TnDMConexao& conexao = Contexto().Conexao();
  TBlockCommand bloco(conexao);
  TnNoMensagem* titulo = nullptr;
  // Only the first call creates the title; later calls keep it whatever their text, and all the
  // lines of this method hang below it.
  const auto cabecalho = [&](const char* texto) {
    if (!titulo) titulo = MsgTree(TnTipoMensagem::Titulo, texto);
  };
  std::map<int, int> candidato;  // company -> its advancing code
  // The codes start from the grouping period, which CriarPeriodoAgrupador has made sure of.
  for (const int empresa : FcurEmpresa) candidato[empresa] = PegarPeriodoAgrupador(empresa);
  // One walk over the companies and months for a calculation type.
  const auto percorrer = [&](int tipo) {
    // One walk serves both types; the flag chooses the messages, the payment dates and whether the
    // employer contribution setting matters.
    const bool folhaDissidio = tipo == kTipoCalcFolhaDissidio;
    for (const int empresa : FcurEmpresa) {
      const int agrupador = PegarPeriodoAgrupador(empresa);
      FCodigoPerCalculoAgrupador = agrupador;
      // True for every company in the complementary walk; in the scratch walk, true only for
      // companies that do not calculate their employer contributions.
      const bool criaFolhaDissidio = !folhaDissidio || !UsaCalculoPatronal(empresa);
      // Both ends are included: from 1 March to 1 May the loop makes three passes.
      for (TnData mes = FCompetIni; !(FCompetFim < mes); mes = mes.SomarMeses(1)) {
        // With the grouping period at 40 and nothing above it, March gets 41, April 42 and May 43.
        // The inserts are only queued, so the database would still offer 41 in April; the map is
        // what moves on. A second walk continues from 43.
        FCodigoPerCalculoIni = candidato[empresa] = PegarProximoCodigoPeriodo(empresa, candidato[empresa] + 1);
        const TnValor existente = PegarValorCampo(
            "PERIODOCALCULO", "CODIGOPERCALCULO",
            "CODIGOEMPRESA = :E AND COMPET = :M AND CODIGOTIPOCALC = :T AND CODIGOPERCALCULOAGRUPADOR = :G",
            TnParametros{{"E", TnValor(empresa)}, {"T", TnValor(tipo)}, {"G", TnValor(agrupador)}}
                .Tipado("M", TnValor(mes), TnTipoCampo::Date));
        // Tested before criaFolhaDissidio, so an existing scratch period is cleared even where a
        // new one would not be created.
        if (!existente.EhNulo()) {
          cabecalho(folhaDissidio ? kMsgExcluidoDadosFolhaDissidio : kMsgExcluidoDadosComplementares);
          LimparPeriodo(bloco, empresa, existente.ComoInteger(), mes, mes.FimDoMes());
          MsgTree(TnTipoMensagem::Informacao,
                  (folhaDissidio ? kMsgPeriodoFolhaDissidio : kMsgPeriodoCompl) + existente.ComoString(), titulo);
          continue;
        }
        if (!criaFolhaDissidio) continue;
        cabecalho(folhaDissidio ? kMsgCriadoPeriodosFolhaDissidio : kMsgCriadoPeriodosComplementares);
        auto mensal = ExecutarSQL(
            "SELECT CODIGOPERCALCULO, DATAPGTO, DATAPGTODIRET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
            "COMPET = :M AND CODIGOTIPOCALC = :T ORDER BY CODIGOPERCALCULO",
            TnParametros{{"E", TnValor(empresa)}, {"T", TnValor(kTipoCalcMensal)}}.Tipado("M", TnValor(mes),
                                                                                          TnTipoCampo::Date));
        // A raise month without a regular monthly period cannot be completed. The exception leaves
        // through the handler below, so nothing queued for the other months or companies is
        // written.
        if (mensal->IsEmpty()) {
          LimparMsgTreeLista();
          throw std::runtime_error(SubstituirSemCaixa(kFmtCompetenciaSemPeriodo, "%0:s", mes.ParaTextoBR()));
        }
        // The scratch period is paid when its month was; the complementary
        // one when the raise is.
        const auto pagamento = [&](const char* coluna) {
          const TnField& f = mensal->FieldByName(coluna);
          // A monthly period without this date falls back on the payment date of the raise.
          return folhaDissidio && !f.EhNulo() ? f.ComoData() : FDataPgto;
        };
        TnParametros p{{"E", TnValor(empresa)},
                       {"P", TnValor(FCodigoPerCalculoIni)},
                       {"T", TnValor(tipo)},
                       {"TI", TnValor(FTipoIntegracao)},
                       {"TD", TnValor(FTipoDctoCompl)},
                       {"TA", TnValor(FTipoApuracaoAnterior)},
                       {"G", TnValor(agrupador)},
                       {"C", mensal->FieldByName("CODIGOPERCALCULO").Valor()},
                       {"TR", TnValor(FTipoRegraTribCompl)},
                       {"D", TnValor(FCodigoSindDissidio)}};
        p.Tipado("M", TnValor(mes), TnTipoCampo::Date)
            .Tipado("FimM", TnValor(mes.FimDoMes()), TnTipoCampo::Date)
            .Tipado("DP", TnValor(pagamento("DATAPGTO")), TnTipoCampo::Date)
            .Tipado("DPD", TnValor(pagamento("DATAPGTODIRET")), TnTipoCampo::Date);
        bloco.Adicionar(kSQLInsertPeriodoDissidio, std::move(p));
        if (folhaDissidio)
          MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoFolhaDissidioCriado + std::to_string(FCodigoPerCalculoIni),
                  titulo);
      }
    }
  };
  conexao.StartTransaction(1);
  try {
    // The complementary walk comes first, so new scratch periods take the codes after it.
    percorrer(kTipoCalcDifSalariais);
    // The raise's discount type (3) also lays out the scratch periods.
    if (FTipoDctoCompl == 3) percorrer(kTipoCalcFolhaDissidio);
    // The grouping periods lose what the homologation month's contracts had there.
    for (const int empresa : FcurEmpresa) {
      const int agrupador = PegarPeriodoAgrupador(empresa);
      LimparPeriodo(bloco, empresa, agrupador, FDataHomolg.InicioDoMes(), FDataHomolg.FimDoMes());
      cabecalho(kMsgExcluidoDadosComplementares);
      MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoAgrupador + std::to_string(agrupador), titulo);
    }
    // Up to here the statements were only collected. An error while they run rolls back all
    // companies and months together.
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

// ---------------------------------------------------------------- periods to calculate

// Every period of the raise but the grouping ones, within the selection (the
// one given in the separate-competence mode), in order of company,
// competence and type descending; a company calculating its employer
// contributions for eSocial has no scratch period calculated.
void TnruvDPCalculoDissidio::CarregarPeriodosCalculo() {
  // The grouping type is excluded in the SQL, and FiltrarEmpresas adds its own values to the same
  // set.
  TnParametros p{{"D", TnValor(FCodigoSindDissidio)}, {"G", TnValor(kTipoCalcAgrupador)}};
  std::string sql = std::string(kSQLPeriodosDissidio) + " AND P.CODIGOTIPOCALC <> :G" + FiltrarEmpresas("P.CODIGOEMPRESA", p);
  if (CalcularCompetSeparada()) {
    sql += " AND P.CODIGOPERCALCULO = :PC";
    p.Adicionar("PC", TnValor(FCodigoPerCalculo));
  }
  auto ds = ExecutarSQL(sql + " ORDER BY P.CODIGOEMPRESA, P.COMPET, P.CODIGOTIPOCALC DESC", p);
  std::map<int, bool> patronal;  // company -> calculates its employer contributions for eSocial
  // A second run of the module would otherwise calculate the periods of the first one again.
  FCurPeriodoCalculo.clear();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnMapPeriodoCalculo r = TnMapPeriodoCalculo::DaLinha(*ds);
    if (r.CODIGOTIPOCALC == kTipoCalcFolhaDissidio) {
      // try_emplace inserts only on the first scratch period of a company, so the configuration is
      // asked once: a company with twelve scratch months costs one lookup, not twelve.
      auto [it, novo] = patronal.try_emplace(r.CODIGOEMPRESA, false);
      if (novo) it->second = UsaCalculoPatronal(r.CODIGOEMPRESA);
      if (it->second) continue;
    }
    FCurPeriodoCalculo.push_back(r);
  }
}

// ---------------------------------------------------------------- complementary terminations

// Each linked company whose selected contracts were in force from the
// raise's first competence to its salary change gives its complementary
// terminations of the raise.
void TnruvDPCalculoDissidio::CarregarRescisoes() {
  FCurRescisao.clear();
  try {
    for (const int empresa : FcurEmpresa) {
      // The comparison is COMPLEMENTAR > 1, so terminations numbered 0 and 1 are never collected
      // for deletion.
      TnParametros p{{"E", TnValor(empresa)}, {"D", TnValor(FCodigoSindDissidio)}, {"C", TnValor(1)}};
      // Without a salary change date the window runs to the last day of the final competence:
      // FCompetFim of 1 May gives 31 May.
      const TnData fim = FDataAlteracaoSal.EhZero() ? FCompetFim.FimDoMes() : FDataAlteracaoSal;
      const std::string contratos = MontarCondicaoFuncionarios(empresa, FCompetIni, fim, p);
      std::string filtro;
      try {
        // Uses its own name, pRescFunc, because the contract condition above has already bound the
        // same selection under its own prefix.
        filtro = CondicaoIntervalo("R.CODIGOFUNCCONTR", FFuncs, kInclusaoInteiro, "pRescFunc", p);
      } catch (const std::invalid_argument& e) {
        throw EnParam(kParamCalcFuncs, e.what());
      }
      // The EXISTS part is not tied to R: it lets the terminations of the company through as a
      // whole when at least one selected contract was in force. Narrowing to single contracts is
      // done by `filtro`.
      auto ds = ExecutarSQL(
          "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC FROM RESCISAO R WHERE "
          "R.CODIGOEMPRESA = :E AND R.CODIGOSINDDISSIDIOEMP = :D AND R.COMPLEMENTAR > :C" + filtro +
              " AND EXISTS (" + contratos + ") ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR",
          p);
      for (ds->First(); !ds->Eof(); ds->Next())
        FCurRescisao.push_back({ds->FieldByName("CODIGOEMPRESA").ComoInteger(), ds->FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                                ds->FieldByName("COMPLEMENTAR").ComoInteger(), ds->FieldByName("DATARESC").ComoData()});
    }
  } catch (const EnParam&) {
    // Passed on untouched so that the panel item at fault stays named; other errors are listed and
    // replaced by one general message.
    throw;
  } catch (const std::exception& e) {
    MsgTree(TnTipoMensagem::Erro, e.what());
    throw std::runtime_error(kMsgFalhaCursorRescisao);
  }
}

// Stops at the first termination whose date may not be changed and lists its reason. An empty list
// passes.
bool TnruvDPCalculoDissidio::PodeExcluirRescisoes() {
  const payroll::TnruvUtilCalculo& util = payroll::TnruvUtilCalculo::Compartilhado();
  for (const TnRescisaoDissidio& r : FCurRescisao) {
    if (util.PodeExcluirRegistro(Contexto().Conexao(), r.empresa, r.dataResc)) continue;
    MsgTree(TnTipoMensagem::Erro, util.MotivoExclusaoRecusada(Contexto().Conexao(), r.empresa, r.dataResc));
    return false;
  }
  return true;
}

// Through the termination module in every mode, so that its own deletion
// undoes each termination's items, apportionment, debts and effects on the
// contract; the guard has checked the dates already. A failure rolls the
// deletion back, is listed and the calculation goes on.
void TnruvDPCalculoDissidio::ExcluirRescisoesComplementares() {
  // The separate-competence mode recalculates one period and leaves the terminations as they are.
  if (CalcularCompetSeparada() || FCurRescisao.empty()) return;
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo, kMsgExcluindoRescisoes);
  MostrarProgresso("Calculando Rescisão...");
  TnDMConexao& conexao = Contexto().Conexao();
  constexpr const char* kPonto = "pExclusaoRescDissidio";
  TnDM* dm = nullptr;
  conexao.StartTransaction(1);
  try {
    // The savepoint allows the deletions to be undone while transaction 1 stays usable, which is
    // what lets the calculation go on after a failure.
    conexao.CriarPontoSalvamento(kPonto);
    try {
      dm = &PrepararDM(kClasseRescisaoDissidio, kSufixoRescisaoDissidio);
      // Casting the reference throws if the module has another class, and the handler below treats
      // that like any other failed deletion.
      auto& rescisoes = dynamic_cast<TnRuvDMRescisao&>(*dm);
      rescisoes.SetValidarExclusao(false);
      for (const TnRescisaoDissidio& r : FCurRescisao) {
        // Opened by its full key, so each pass deletes and saves a single termination with its
        // effects.
        rescisoes.AbrirComSQL(
            "SELECT T.* FROM RESCISAO T WHERE T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :F AND T.COMPLEMENTAR = :C",
            {{"E", TnValor(r.empresa)}, {"F", TnValor(r.contrato)}, {"C", TnValor(r.complementar)}});
        TnClientDataSet& ds = rescisoes.nClientDataSet();
        // Already gone, for instance through an earlier deletion in this loop; there is nothing to
        // undo.
        if (ds.IsEmpty()) continue;
        ds.Delete();
        rescisoes.Gravar();
      }
    } catch (const std::exception& e) {
      // A cancel is listed with the text of the step instead of its own message.
      const std::string motivo = dynamic_cast<const EAbort*>(&e) ? std::string(kMsgExcluindoRescisoes) : e.what();
      MsgTree(TnTipoMensagem::Erro, motivo, titulo);
      // The deletions are undone and the calculation goes on; a deletion
      // that undid the run's own transaction stops the run with its reason.
      try {
        conexao.DesfazerAtePonto(kPonto);
      } catch (const EnTransacaoDesfeita&) {
        throw std::runtime_error(motivo);
      }
    }
    // Reached after success and after an undone failure alike; in the second case the commit
    // closes a transaction without deletions.
    conexao.LiberarPonto(kPonto);
    conexao.Commit(1);
  } catch (...) {
    // `dm` is still null when the module could not be prepared. The list is emptied on this path
    // too, so CarregarRescisoes must run before another deletion.
    if (dm) DestruirDM(dm);
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    FCurRescisao.clear();
    throw;
  }
  if (dm) DestruirDM(dm);
  FCurRescisao.clear();
}

// ---------------------------------------------------------------- the calculation

void TnruvDPCalculoDissidio::CalcularPeriodos() {
  // Hands the periods to the shared calculation together with three hooks that hold what is
  // particular to this run: what to clear, how to adjust the engine and what to do afterwards.
  MostrarProgresso("Calculando...");
  const TnSelecaoDissidio selecao = Selecao();
  TnCalculoPeriodosDissidio calculo{
      .selecao = selecao,
      .sindicatos = FSinds,
      .limpar =
          [this](TBlockCommand& bloco, const TnMapPeriodoCalculo& p) {
            // Only periods that carry this raise's code are cleared, for the contracts in force in
            // the month of the period.
            if (p.CodigoSindDissidioEmp == FCodigoSindDissidio)
              LimparPeriodo(bloco, p.CODIGOEMPRESA, p.CODIGOPERCALCULO, p.COMPET, p.COMPET.FimDoMes());
          },
      // The raise's payment date, whose tables the differences follow.
      .ajustar =
          [this](payroll::TCalculoFolha& c, const TnMapPeriodoCalculo&) {
            // In the separate-competence mode the engine works under the period given by the
            // panel; the payment date is replaced in both modes.
            if (CalcularCompetSeparada()) c.CodigoPerCalculo = FCodigoPerCalculo;
            c.DataPgto = FDataPgto;
          },
      .depois = [this](TnNoMensagem*, payroll::TnRuvGerenteNotificacao&) { ExcluirFolhaDissidio(); }};
  calculo.Executar(*this, FCurPeriodoCalculo);
}

// Per linked company within the selection, under its own grouping period:
// a company's scratch periods are never left for the next run to pile up.
// Each goes as a deleted period goes (its debts, worker rows and results
// with it), in one transaction.
void TnruvDPCalculoDissidio::ExcluirFolhaDissidio() {
  // With this option on, the scratch periods stay in the database after the run.
  if (ModosHost(Contexto()).opcoes.usoInterno) return;
  TnDMConexao& conexao = Contexto().Conexao();
  std::vector<TnPeriodoExcluido> folhas;
  for (const int empresa : FcurEmpresa) {
    const int agrupador = PegarPeriodoAgrupador(empresa);
    // Without a grouping period the company has no scratch period of this raise to look for.
    if (agrupador < 0) continue;
    auto ds = ExecutarSQL(
        "SELECT P.* FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOEMPRESAAGRUPADOR = :E AND "
        "P.CODIGOPERCALCULOAGRUPADOR = :G AND P.CODIGOTIPOCALC = :T AND P.CODIGOSINDDISSIDIOEMP = :D "
        "ORDER BY P.CODIGOPERCALCULO",
        {{"E", TnValor(empresa)},
         {"G", TnValor(agrupador)},
         {"T", TnValor(kTipoCalcFolhaDissidio)},
         {"D", TnValor(FCodigoSindDissidio)}});
    // All companies are read before the transaction opens, so a run without scratch periods never
    // starts one.
    for (ds->First(); !ds->Eof(); ds->Next()) folhas.push_back(TnPeriodoExcluido::DaLinha(*ds));
  }
  if (folhas.empty()) return;
  TBlockCommand bloco(conexao);
  conexao.StartTransaction(1);
  try {
    TnAviso avisos;
    // Two ways of deleting meet here. LimparPeriodoExcluido works on the connection at once, while
    // the deletes in the block wait for ExecutarTodos. The period row is therefore still there
    // while its dependants are cleaned.
    for (const TnPeriodoExcluido& f : folhas) {
      for (const char* tabela : {"DEBITOFOLHA", "FUNCPERCALCULO"})
        bloco.Adicionar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                        {{"E", TnValor(f.empresa)}, {"P", TnValor(f.periodo)}});
      LimparPeriodoExcluido(conexao, f, avisos);
      bloco.Adicionar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                      {{"E", TnValor(f.empresa)}, {"P", TnValor(f.periodo)}});
    }
    // Within the block each period has its debts and worker rows queued ahead of its own row. A
    // failure rolls back the whole set, including what LimparPeriodoExcluido has done.
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

}  // namespace corvane

namespace nruvDPCalculoDissidio_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPCalculoDissidio>(corvane::kFatosCalculoDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCalculoDissidio_U
