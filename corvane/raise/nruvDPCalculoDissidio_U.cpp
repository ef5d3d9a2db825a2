#include "nruvDPCalculoDissidio_U.h"

#include <stdexcept>
#include <utility>

#include "corvane/calculation/nPropostaPeriodoCalculo_U.h"
#include "corvane/calculation/nRuvDMPeriodoCalculoOutInf_U.h"
#include "corvane/calculation/nRuvDMPeriodoCalculo_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMSindDissidio_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nCondicoesContratoPeriodo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalculoDissidio{.categoria = menu::kAreaDissidioCalculo,
                                              .caption = "Utilitário de Cálculo de Dissídio - Rascunho",
                                              .areaTrabalho = "TnRuvDPAreaTrabalhoDissidio",
                                              .areaTrabalhoNaNuvem = false};

constexpr const char* kParamCalcDissidio = "pCodigoSindDissidio";
constexpr const char* kParamCalcEmpresa = "pCodigoEmpresa";
constexpr const char* kParamCalcEstabs = "pEstabs";
constexpr const char* kParamCalcOrgans = "pOrgans";
constexpr const char* kParamCalcFuncs = "pFuncs";
constexpr const char* kParamCalcTiposContrs = "pTiposContrs";
constexpr const char* kParamCalcPerCalculo = "pCodigoPerCalculo";
constexpr const char* kParamCalcCompetSeparada = "pCalcularCompetSeparada";

// "0007 - Nome": a company as the unlinked-companies warning lists it.
std::string LinhaEmpresaNaoVinculada(int empresa, const std::string& nome) {
  return PreencherEsquerda(std::to_string(empresa), 4) + " - " + nome;
}

constexpr const char* kTextoInsertComplementarDissidio =
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
    "DATAFINALFOLHA, TIPOINTEGRACAO, TIPODCTOCOMPL, TIPOAPURACAOANTERIOR, DATAPGTO, DATAPGTODIRET, SEQ, "
    "CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCULOAGRUPADOR, CODIGOEMPRESACOMPL, CODIGOPERCALCCOMPL, "
    "POSSUIPARCELAMENTO, TIPOREGRATRIBCOMPL, CODIGOSINDDISSIDIOEMP) VALUES (:E, :P, :T, :M, :M, :FimM, :TI, :TD, "
    ":TA, :DP, :DPD, 0, :E, :G, :E, :C, '0', :TR, :D)";

}  // namespace

// ---------------------------------------------------------------- the panel

void TnruvDPCalculoDissidio::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Cálculo de Múltiplas Compet Rascunho Díssidio");
  p.AddItemEntrada(kParamCalcDissidio, "Dissídio", "SINDDISSIDIOEMPRESA_CODIGOSINDDISSIDIOEMP").SetRequired(true);
  p.AddSeparador("Filtros");
  // The selections, interval texts ("1-5;7").
  const std::pair<const char*, const char*> selecoes[] = {{kParamCalcEmpresa, "Empresa Díssidio"},
                                                          {kParamCalcEstabs, "Filiais"},
                                                          {kParamCalcOrgans, "Organogramas"},
                                                          {kParamCalcFuncs, "Empregados"},
                                                          {kParamCalcTiposContrs, "Tipos Contratos"}};
  for (const auto& [alias, legenda] : selecoes)
    p.AddItem(alias, legenda, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamCalcPerCalculo, "", {TnTipoCampo::Integer}, TnControleParam::Oculto);
  p.AddItemEntrada(kParamCalcCompetSeparada, "", "DICSIMNAO").SetControle(TnControleParam::Oculto);
}

void TnruvDPCalculoDissidio::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

// The wizard hands the raise it registered; the person picks one only when
// the wizard has none.
void TnruvDPCalculoDissidio::Show() {
  const std::int64_t codigo = CodigoDissidioDoAssistente(wizard_);
  if (codigo > 0) SetControlValues(kParamCalcDissidio, std::to_string(codigo));
  Param(kParamCalcDissidio).SetEnabled(codigo == 0);
}

void TnruvDPCalculoDissidio::CarregarParametros() {
  FCodigoPerCalculoAgrupador = -1;
  FCodigoPerCalculoIni = -1;
  const auto texto = [this](const char* alias) { return std::string(ApararEspacos(GetControlValues(alias))); };
  FCodigoSindDissidio = Param(kParamCalcDissidio).EhNulo() ? 0 : Param(kParamCalcDissidio).AsInt64();
  FEmpresas = texto(kParamCalcEmpresa);
  FEstabs = texto(kParamCalcEstabs);
  FOrgans = texto(kParamCalcOrgans);
  FFuncs = texto(kParamCalcFuncs);
  FTiposContrs = texto(kParamCalcTiposContrs);
  FCodigoPerCalculo = Param(kParamCalcPerCalculo).EhNulo() ? 0 : Param(kParamCalcPerCalculo).AsInteger();
  if (!Param(kParamCalcCompetSeparada).EhNulo())
    FCalcularCompetSeparada = texto(kParamCalcCompetSeparada) == "1";
}

std::string TnruvDPCalculoDissidio::FiltrarEmpresas(const std::string& coluna, TnParametros& parametros) const {
  try {
    return CondicaoIntervalo(coluna, FEmpresas, kInclusaoInteiro, "pFiltroEmpresaDissidio", parametros);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamCalcEmpresa, e.what());
  }
}

// ---------------------------------------------------------------- the raise

void TnruvDPCalculoDissidio::CarregarDissidio() {
  auto d = ExecutarSQL(
      "SELECT CODIGOSINDDISSIDIO, CODIGOSINDICATO, TIPOINSTRUMENTO, PROCESSO, PROCESSOANO, VARAJCJ, "
      "DATAHOMOLOGACAO, OBSERVACAO, COMPETINI, COMPETFIM, DATAALTERACAO FROM SINDDISSIDIO "
      "WHERE CODIGOSINDDISSIDIO = :D",
      {{"D", TnValor(FCodigoSindDissidio)}});
  if (d->IsEmpty()) throw EnParam(kParamCalcDissidio, kMsgDissidioNaoEncontrado + std::to_string(FCodigoSindDissidio));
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
  FDataPgto = FDataHomolg.FimDoMes();
  FDataPgtoDiret = FDataPgto;
}

// The selected companies the raise does not reach are listed and passed over.
void TnruvDPCalculoDissidio::AvisarEmpresasNaoVinculadas() {
  TnParametros p{{"D", TnValor(FCodigoSindDissidio)}};
  const std::string filtro = FiltrarEmpresas("E.CODIGOEMPRESA", p);
  auto fora = ExecutarSQL("SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA FROM EMPRESA E WHERE NOT EXISTS (SELECT 1 FROM "
                          "SINDDISSIDIOEMPRESA SE WHERE SE.CODIGOEMPRESA = E.CODIGOEMPRESA AND "
                          "SE.CODIGOSINDDISSIDIOEMP = :D)" +
                              filtro + " ORDER BY E.CODIGOEMPRESA",
                          p);
  if (fora->IsEmpty()) return;
  MostrarProgresso("Preparando Empresas...");
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Aviso, kMsgEmpresasNaoVinculadasDissidio);
  for (fora->First(); !fora->Eof(); fora->Next())
    MsgTree(TnTipoMensagem::Aviso,
            LinhaEmpresaNaoVinculada(fora->FieldByName("CODIGOEMPRESA").ComoInteger(),
                                     fora->FieldByName("NOMEEMPRESA").ComoString()),
            titulo);
}

void TnruvDPCalculoDissidio::CarregarEmpresas() {
  TnParametros p{{"D", TnValor(FCodigoSindDissidio)}};
  const std::string filtro = FiltrarEmpresas("CODIGOEMPRESA", p);
  auto empresas = ExecutarSQL(
      "SELECT CODIGOEMPRESA FROM SINDDISSIDIOEMPRESA WHERE CODIGOSINDDISSIDIOEMP = :D" + filtro + " ORDER BY CODIGOEMPRESA", p);
  FcurEmpresa.clear();
  for (empresas->First(); !empresas->Eof(); empresas->Next())
    FcurEmpresa.push_back(empresas->FieldByName("CODIGOEMPRESA").ComoInteger());
}

// ---------------------------------------------------------------- the run

void TnruvDPCalculoDissidio::Executar() {
  TnDMPowerParam::Executar();
  TnFraProgresso progresso;
  progresso.MostrarSimples();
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
  if (!FCalcularCompetSeparada) {
    CriarPeriodoAgrupador();
    VerificarDebitos();
    CriarPeriodosComplementares();
  }
  progresso.Fechar();
  InstanciasDM(Contexto()).AtualizarDM("TnRuvDMPeriodoCalculo");
}

void TnruvDPCalculoDissidio::MostrarProgresso(const std::string& texto) {
  if (FProgresso) FProgresso->MostrarTexto(texto);
}

int TnruvDPCalculoDissidio::PegarPeriodoAgrupador(int empresa) const {
  const TnValor codigo = PegarValorCampo(
      "PERIODOCALCULO", "CODIGOPERCALCULO",
      "CODIGOEMPRESA = :E AND CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T",
      {{"E", TnValor(empresa)}, {"D", TnValor(FCodigoSindDissidio)}, {"T", TnValor(kTipoCalcAgrupador)}});
  return codigo.EhNulo() ? -1 : codigo.ComoInteger();
}

int TnruvDPCalculoDissidio::PegarProximoCodigoPeriodo(int empresa, int inicio) const {
  if (inicio < 0) inicio = PegarPeriodoAgrupador(empresa);
  if (inicio < 0)
    return static_cast<int>(PegarProximoCodigo("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E",
                                               {{"E", TnValor(empresa)}}));
  int codigo = inicio;
  while (PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                          {{"E", TnValor(empresa)}, {"P", TnValor(codigo)}}))
    ++codigo;
  return codigo;
}

// Each linked company without the raise's grouping period gets one, with
// its other information, in a transaction of its own; one that has it keeps it.
void TnruvDPCalculoDissidio::CriarPeriodoAgrupador() {
  MostrarProgresso("Criando Período de Cálculo agrupador...");
  for (const int empresa : FcurEmpresa) {
    FCodigoPerCalculoAgrupador = PegarPeriodoAgrupador(empresa);
    if (FCodigoPerCalculoAgrupador >= 1) continue;
    FCodigoPerCalculoAgrupador = PegarProximoCodigoPeriodo(empresa, -1);
    GravarPeriodoAgrupador(empresa, FCodigoPerCalculoAgrupador);
  }
}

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
  MostrarProgresso("Gerando débito...");
  for (const int empresa : FcurEmpresa) {
    TnParametros p{{"E", TnValor(empresa)},
                   {"D", TnValor(FCodigoSindDissidio)},
                   {"G", TnValor(PegarPeriodoAgrupador(empresa))},
                   {"S", TnValor(1)}};
    p.Tipado("I", TnValor(FCompetIni), TnTipoCampo::Date).Tipado("F", TnValor(FCompetFim), TnTipoCampo::Date);
    auto n = ExecutarSQL(
        "SELECT COUNT(*) AS N FROM DEBITOFOLHA DF WHERE DF.CODIGOEMPRESA = :E AND "
        "(COALESCE(DF.SITUACAODEBITO, 0) <> :S OR DF.CODIGOPROTOCOLO IS NOT NULL) AND DF.CODIGOPERCALCULO IN "
        "(SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOSINDDISSIDIOEMP = :D "
        "AND P.CODIGOPERCALCULOAGRUPADOR = :G AND P.COMPET BETWEEN :I AND :F)",
        p);
    const bool baixado = n->FieldByName("N").Valor().ComoInt64() > 0;
    if (baixado) throw std::runtime_error(kMsgRecibosBaixadosDissidio);
  }
}

// ---------------------------------------------------------------- complementary periods

std::string TnruvDPCalculoDissidio::MontarCondicaoFuncionarios(int empresa, TnData inicio, TnData fim,
                                                              TnParametros& parametros) const {
  std::string sql = "SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F";
  std::string onde = " WHERE F.CODIGOEMPRESA = :pContrEmpresa AND " +
                     payroll::SQLDemFunc("F", inicio, fim, parametros) + " AND " +
                     payroll::SQLAdmFunc("F", fim, parametros);
  parametros.Adicionar("pContrEmpresa", TnValor(empresa));
  const auto selecao = [&](const char* alias, const std::string& coluna, const std::string& texto, int tipo,
                           const char* prefixo) {
    try {
      onde += CondicaoIntervalo(coluna, texto, tipo, prefixo, parametros);
    } catch (const std::invalid_argument& e) {
      throw EnParam(alias, e.what());
    }
  };
  selecao(kParamCalcFuncs, "F.CODIGOFUNCCONTR", FFuncs, kInclusaoInteiro, "pContrFunc");
  selecao(kParamCalcTiposContrs, "F.CODIGOTIPOCONTR", FTiposContrs, kInclusaoInteiro, "pContrTipo");
  if (!FEstabs.empty() || !FOrgans.empty()) {
    // The location in force just before the span's end.
    sql += " JOIN FUNCLOCAL T ON T.CODIGOEMPRESA = F.CODIGOEMPRESA AND T.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
           "AND T.DATATRANSF = (SELECT MAX(T2.DATATRANSF) FROM FUNCLOCAL T2 WHERE T2.CODIGOEMPRESA = "
           "F.CODIGOEMPRESA AND T2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND T2.DATATRANSF < :pContrLocal)";
    parametros.Tipado("pContrLocal", TnValor(fim), TnTipoCampo::Date);
    selecao(kParamCalcEstabs, "T.CODIGOESTAB", FEstabs, kInclusaoInteiro, "pContrEstab");
    selecao(kParamCalcOrgans, "T.CLASSIFORGAN", FOrgans, kInclusaoTexto, "pContrOrgan");
  }
  return sql + onde;
}

void TnruvDPCalculoDissidio::LimparPeriodo(TBlockCommand& bloco, int empresa, int periodo, TnData inicio,
                                           TnData fim) const {
  for (const char* tabela : {"DEBITOFOLHA", "FUNCPERCALCULO"}) {
    TnParametros p{{"pLimpaEmpresa", TnValor(empresa)}, {"pLimpaPeriodo", TnValor(periodo)}};
    const std::string contratos = MontarCondicaoFuncionarios(empresa, inicio, fim, p);
    bloco.Adicionar(std::string("DELETE FROM ") + tabela +
                        " WHERE CODIGOEMPRESA = :pLimpaEmpresa AND CODIGOPERCALCULO = :pLimpaPeriodo AND "
                        "CODIGOFUNCCONTR IN (" + contratos + ")",
                    std::move(p));
  }
}

// Every month of the raise gets, per linked company, its complementary
// period under the company's grouping period, or has the one it has
// cleared; all in one transaction, the statements queued and run at its end
// (the advancing candidate keeps the new codes apart meanwhile).
void TnruvDPCalculoDissidio::CriarPeriodosComplementares() {
  MostrarProgresso("Criando Período de Cálculo...");
  TnDMConexao& conexao = Contexto().Conexao();
  TBlockCommand bloco(conexao);
  TnNoMensagem* titulo = nullptr;
  const auto cabecalho = [&](const char* texto) {
    if (!titulo) titulo = MsgTree(TnTipoMensagem::Titulo, texto);
  };
  conexao.StartTransaction(1);
  try {
    for (const int empresa : FcurEmpresa) {
      const int agrupador = PegarPeriodoAgrupador(empresa);
      FCodigoPerCalculoIni = agrupador;
      for (TnData mes = FCompetIni; !(FCompetFim < mes); mes = mes.SomarMeses(1)) {
        FCodigoPerCalculoIni = PegarProximoCodigoPeriodo(empresa, FCodigoPerCalculoIni + 1);
        const TnValor existente = PegarValorCampo(
            "PERIODOCALCULO", "CODIGOPERCALCULO",
            "CODIGOEMPRESA = :E AND COMPET = :M AND CODIGOTIPOCALC = :T AND CODIGOPERCALCULOAGRUPADOR = :G",
            TnParametros{{"E", TnValor(empresa)}, {"T", TnValor(kTipoCalcDifSalariais)}, {"G", TnValor(agrupador)}}
                .Tipado("M", TnValor(mes), TnTipoCampo::Date));
        if (!existente.EhNulo()) {
          cabecalho(kMsgExcluidoDadosComplementares);
          LimparPeriodo(bloco, empresa, existente.ComoInteger(), mes, mes.FimDoMes());
          MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoCompl + existente.ComoString(), titulo);
          continue;
        }
        cabecalho(kMsgCriadoPeriodosComplementares);
        const TnValor mensal = PegarValorCampo(
            "PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND COMPET = :M AND CODIGOTIPOCALC = :T",
            TnParametros{{"E", TnValor(empresa)}, {"T", TnValor(kTipoCalcMensal)}}.Tipado("M", TnValor(mes),
                                                                                          TnTipoCampo::Date));
        if (mensal.EhNulo()) {
          LimparMsgTreeLista();
          throw std::runtime_error(SubstituirSemCaixa(kFmtCompetenciaSemPeriodo, "%0:s", mes.ParaTextoBR()));
        }
        TnParametros p{{"E", TnValor(empresa)},
                       {"P", TnValor(FCodigoPerCalculoIni)},
                       {"T", TnValor(kTipoCalcDifSalariais)},
                       {"TI", TnValor(FTipoIntegracao)},
                       {"TD", TnValor(FTipoDctoCompl)},
                       {"TA", TnValor(FTipoApuracaoAnterior)},
                       {"G", TnValor(agrupador)},
                       {"C", mensal},
                       {"TR", TnValor(FTipoRegraTribCompl)},
                       {"D", TnValor(FCodigoSindDissidio)}};
        p.Tipado("M", TnValor(mes), TnTipoCampo::Date)
            .Tipado("FimM", TnValor(mes.FimDoMes()), TnTipoCampo::Date)
            .Tipado("DP", TnValor(FDataPgto), TnTipoCampo::Date)
            .Tipado("DPD", TnValor(FDataPgtoDiret), TnTipoCampo::Date);
        bloco.Adicionar(kTextoInsertComplementarDissidio, std::move(p));
      }
    }
    // The grouping periods lose what the homologation month's contracts had there.
    for (const int empresa : FcurEmpresa) {
      const int agrupador = PegarPeriodoAgrupador(empresa);
      LimparPeriodo(bloco, empresa, agrupador, FDataHomolg.InicioDoMes(), FDataHomolg.FimDoMes());
      cabecalho(kMsgExcluidoDadosComplementares);
      MsgTree(TnTipoMensagem::Informacao, kMsgPeriodoAgrupador + std::to_string(agrupador), titulo);
    }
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
