#include "nRuvDMVale_U.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <span>
#include <string>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosVale{.categoria = menu::kVales,
                                   .caption = "Vales",
                                   .ordem = 20,
                                   .tabela = "VALE",
                                   .sql =
                                       "SELECT T.* FROM VALE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
                                       "T.DATAVALE, T.SEQ"};

// An instalment's competence that another advance of the contract already
// uses, when one of the two is a payroll loan. The advance being checked is
// left out by its key.
constexpr const char* kTextoValeParcela06 =
    "SELECT DISTINCT P.COMPET FROM VALEPARCELA P "
    "JOIN VALE V ON V.CODIGOEMPRESA = P.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND "
    "V.DATAVALE = P.DATAVALE AND V.SEQ = P.SEQ "
    "JOIN TIPOVALE TV ON TV.CODIGOTIPOVALE = V.CODIGOTIPOVALE "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND NOT (P.DATAVALE = :DATAVALE AND P.SEQ = :SEQ) "
    "AND (TV.TPDESC = 1 OR EXISTS (SELECT 1 FROM TIPOVALE TA WHERE TA.CODIGOTIPOVALE = :CODIGOTIPOVALE AND "
    "TA.TPDESC = 1)) "
    "ORDER BY P.COMPET";

// ---- The advance's payroll debt, income tax and leave. The update and
// delete statements find the rows by the advance's date and sequence, which
// the inserts write (DATAVALE, SEQVALE). A settled debt (another situation
// than open, or a protocol) records a payment and is left as it is.

// (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR,
// TIPOMOVIMENTO, DATALCTO, DATAVENCIMENTO, DATAVALE, SEQVALE, VALORDEBITO,
// SITUACAODEBITO, CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO), then the
// columns an advance leaves null (kNulosDebitoFolhaIns).
constexpr const char* kTextoDebitoFolhaIns =
    "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, TIPOMOVIMENTO, "
    "DATALCTO, DATAVENCIMENTO, DATAVALE, SEQVALE, VALORDEBITO, SITUACAODEBITO, CODIGOUSUARIO, DATAHORADEBITO, "
    "ORIGEMDADO, CODIGOPERCALCULO, DATAINICIALPERAQUIS, DATAINICIALFERIAS, COMPLEMENTAR, RESILICAOSEQ, DATAADTO, "
    "OBSERVDEBITO, CODIGOTABCTBCTR, CHAVEORIGEM, CHAVEACUM, CODIGOPROTOCOLO) VALUES (:CHAVEDEBITOFOLHA, "
    ":CODIGOEMPRESA, :CODIGOESTAB, :CODIGOFUNCCONTR, :TIPOMOVIMENTO, :DATALCTO, :DATAVENCIMENTO, :DATAVALE, "
    ":SEQVALE, :VALORDEBITO, :SITUACAODEBITO, :CODIGOUSUARIO, :DATAHORADEBITO, :ORIGEMDADO, :CODIGOPERCALCULO, "
    ":DATAINICIALPERAQUIS, :DATAINICIALFERIAS, :COMPLEMENTAR, :RESILICAOSEQ, :DATAADTO, :OBSERVDEBITO, "
    ":CODIGOTABCTBCTR, :CHAVEORIGEM, :CHAVEACUM, :CODIGOPROTOCOLO)";
#define CONDICAO_DEBITO_DO_VALE                                                                          \
  " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAVALE = :DATAVALE " \
  "AND SEQVALE = :SEQVALE AND TIPOMOVIMENTO = 4 AND SITUACAODEBITO = 1 AND CODIGOPROTOCOLO IS NULL"
// (VALORDEBITO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQVALE)
constexpr const char* kTextoDebitoFolhaUpd = "UPDATE DEBITOFOLHA SET VALORDEBITO = :VALORDEBITO" CONDICAO_DEBITO_DO_VALE;
// (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQVALE)
constexpr const char* kTextoDebitoFolhaDel = "DELETE FROM DEBITOFOLHA" CONDICAO_DEBITO_DO_VALE;
#undef CONDICAO_DEBITO_DO_VALE

// (CODIGOEMPRESA, CODIGOFUNCCONTR, ORIGEMIRRF, SEQ, COMPET, TIPOIRRF,
// DATAPGTO, NUMERODEPEND, BASEIRRF, VALORIRRF, CODIGOIMPOSTO, DATAVALE,
// SEQVALE, VARIACAOIMPOSTO, ORIGEMDADO, CODIGOESTAB, CODIGOTIPOCALC), then
// the columns an advance leaves null (kNulosIRRFFolhaIns).
constexpr const char* kTextoIRRFFolhaIns =
    "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, ORIGEMIRRF, SEQ, COMPET, TIPOIRRF, DATAPGTO, "
    "NUMERODEPEND, BASEIRRF, VALORIRRF, CODIGOIMPOSTO, DATAVALE, SEQVALE, VARIACAOIMPOSTO, ORIGEMDADO, "
    "CODIGOESTAB, CODIGOTIPOCALC, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, COMPLEMENTAR, RESILICAOSEQ, "
    "DATAADTO, CODIGOCONVOCACAO, SEQRECIBOINTERMITENTE, SEQRECIBOFERIAS) VALUES (:CODIGOEMPRESA, "
    ":CODIGOFUNCCONTR, :ORIGEMIRRF, :SEQ, :COMPET, :TIPOIRRF, :DATAPGTO, :NUMERODEPEND, :BASEIRRF, :VALORIRRF, "
    ":CODIGOIMPOSTO, :DATAVALE, :SEQVALE, :VARIACAOIMPOSTO, :ORIGEMDADO, :CODIGOESTAB, :CODIGOTIPOCALC, "
    ":CODIGOPERCALCULO, :DATAINICIALPERAQUIS, :DATAINICIALFERIAS, :COMPLEMENTAR, :RESILICAOSEQ, :DATAADTO, "
    ":CODIGOCONVOCACAO, :SEQRECIBOINTERMITENTE, :SEQRECIBOFERIAS)";
#define CONDICAO_IRRF_DO_VALE                                                                   \
  " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND ORIGEMIRRF = 4 " \
  "AND DATAVALE = :DATAVALE AND SEQVALE = :SEQVALE"
// (BASEIRRF, VALORIRRF, CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQVALE)
constexpr const char* kTextoIRRFFolhaUpd =
    "UPDATE IRRFFOLHA SET BASEIRRF = :BASEIRRF, VALORIRRF = :VALORIRRF" CONDICAO_IRRF_DO_VALE;
// (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQVALE)
constexpr const char* kTextoIRRFFolhaDel = "DELETE FROM IRRFFOLHA" CONDICAO_IRRF_DO_VALE;
#undef CONDICAO_IRRF_DO_VALE

// (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, ORIGEMDADO, CODIGOSIT)
constexpr const char* kTextoAfastamentoDel =
    "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND DATAAFAST = :DATAAFAST AND ORIGEMDADO = :ORIGEMDADO AND CODIGOSIT = :CODIGOSIT";

// The parameters of the inserts an advance has no value for: bound as nulls.
constexpr std::string_view kNulosDebitoFolhaIns[] = {
    "CODIGOPERCALCULO", "DATAINICIALPERAQUIS", "DATAINICIALFERIAS", "COMPLEMENTAR", "RESILICAOSEQ", "DATAADTO",
    "OBSERVDEBITO",     "CODIGOTABCTBCTR",     "CHAVEORIGEM",       "CHAVEACUM",    "CODIGOPROTOCOLO"};
constexpr std::string_view kNulosIRRFFolhaIns[] = {
    "CODIGOPERCALCULO", "DATAINICIALPERAQUIS", "DATAINICIALFERIAS", "COMPLEMENTAR", "RESILICAOSEQ", "DATAADTO",
    "CODIGOCONVOCACAO", "SEQRECIBOINTERMITENTE", "SEQRECIBOFERIAS"};

// The statement's parameters by name: the names listed as nulls get null,
// the others the values in the order they first appear.
TnParametros PrepararInsercao(std::string_view nomeSQL, const TnValores& valores,
                              std::span<const std::string_view> nulos) {
  const std::string* texto = PegarSQLNomeado(nomeSQL, TnContextoHost::Atual().Conexao().PegarTipoCon());
  if (!texto) throw EDatabaseError("Comando não registrado: " + std::string(nomeSQL));
  TnParametros parametros;
  std::size_t proximo = 0;
  for (const std::string& nome : AnalisarParametros(*texto).nomes) {
    const bool nulo = std::any_of(nulos.begin(), nulos.end(), [&nome](std::string_view n) { return IguaisSemCaixa(n, nome); });
    if (nulo) {
      parametros.Adicionar(nome, TnValor());
      continue;
    }
    if (proximo >= valores.size()) break;
    parametros.Adicionar(nome, valores[proximo++]);
  }
  if (proximo != valores.size() || parametros.Quantidade() != AnalisarParametros(*texto).nomes.size())
    throw EDatabaseError("O comando " + std::string(nomeSQL) + " não recebeu um valor por parâmetro");
  return parametros;
}

// The fields of a payroll loan, under their own page.
constexpr TnPaginaCampos kPaginasVale[] = {
    {"eConsignado",
     {"INSTFINANC", "NRDOC", "DATAINICIOCONTRAT", "DATAFIMCONTRATO", "COMPETENCIAINICIODESCONTO",
      "COMPETENCIAFIMDESCONTO", "TOTALPARCELAS", "VALORPARCELA", "VALOREMPRESTIMO", "VALORLIBERADO"}}};

constexpr std::string_view kFormatoDataCompleta = "dd/mm/yyyy";

int Inteiro(const TnValor& v) {
  if (v.EhNulo()) return 0;
  try {
    return v.ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}
int Inteiro(const TnField& f) { return Inteiro(f.Valor()); }
TnDecimal Decimal(const TnValor& v) { return v.EhNulo() ? TnDecimal() : v.ComoDecimal(); }
TnDecimal Decimal(const TnField& f) { return Decimal(f.Valor()); }
TnData Data(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }
TnData Data(const TnField& f) { return Data(f.Valor()); }
bool Preenchido(const TnField& f) {
  const TnValor v = f.Valor();
  if (v.EhNulo()) return false;
  if (v.Tipo() == TnTipoCampo::Date) return !v.ComoData().EhZero();
  return !ApararEspacos(v.ComoString()).empty();
}

// TIPOVALE: whether the type is an eConsignado type, and its POSSUIIRRF.
bool TipoEhEConsignado(int tipo) {
  if (tipo == 0) return false;
  const TnValor v = PegarValorCampo("TIPOVALE", "TPDESC", "CODIGOTIPOVALE = :T", {{"T", tipo}});
  return Inteiro(v) == 1;
}
TnValor PossuiIRRFDoTipo(int tipo) {
  if (tipo == 0) return {};
  return PegarValorCampo("TIPOVALE", "POSSUIIRRF", "CODIGOTIPOVALE = :T", {{"T", tipo}});
}

// ---- Field-expression functions.

// VERIFICATIPOVALEECONSIGNADO(type): 1 for an eConsignado type, else 0.
TnValor VerificaTipoValeEConsignado(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const int tipo = ArgTemValor(args, 0) ? static_cast<int>(ArgInteiro(args, 0)) : 0;
  return TnValor(static_cast<std::int32_t>(TipoEhEConsignado(tipo) ? 1 : 0));
}
// TIPOVALEPOSSUIIRRF(type): the type's POSSUIIRRF; none without a type.
TnValor TipoValePossuiIRRF(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return {};
  return PossuiIRRFDoTipo(static_cast<int>(ArgInteiro(args, 0)));
}
// INICIOMES(date): the first day of its month; none without a date.
TnValor InicioMes(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return {};
  const TnData d = ArgData(args, 0);
  if (d.EhZero()) return {};
  return TnValor(d.InicioDoMes());
}

void AoIniciar() {
  FieldExpressionFunctions().RegisterFunction(kFuncaoVerificaTipoValeEConsignado, VerificaTipoValeEConsignado);
  FieldExpressionFunctions().RegisterFunction(kFuncaoTipoValePossuiIRRF, TipoValePossuiIRRF);
  FieldExpressionFunctions().RegisterFunction(kFuncaoInicioMes, InicioMes);
}
void AoFinalizar() {
  FieldExpressionFunctions().UnregisterFunction(kFuncaoInicioMes);
  FieldExpressionFunctions().UnregisterFunction(kFuncaoTipoValePossuiIRRF);
  FieldExpressionFunctions().UnregisterFunction(kFuncaoVerificaTipoValeEConsignado);
}

// The service's parameters of one advance, read by column name (a row of
// the dataset, or of the delta being applied).
template <class Ler>
std::unique_ptr<TnRuvUtilValeParams> ParametrosDe(Ler&& ler, bool descontarValeEmFolha) {
  auto p = TnRuvUtilValeParams::New();
  p->CodigoEmpresa(Inteiro(ler("CODIGOEMPRESA")))
      .CodigoFuncContr(Inteiro(ler("CODIGOFUNCCONTR")))
      .CodigoTipoVale(Inteiro(ler("CODIGOTIPOVALE")))
      .DataVale(Data(ler("DATAVALE")))
      .Sequencia(Inteiro(ler("SEQ")))
      .OrigemDado(Inteiro(ler("ORIGEMDADO")))
      .DescontarValeEmFolha(descontarValeEmFolha)
      .CodigoUsuario(PegarCodigoUsuario())
      .DataHoraLcto(TnDataHora::Agora());
  if (Inteiro(ler("EHECONSIGNADO")) == 1) {
    const TnData inicio = Data(ler("COMPETENCIAINICIODESCONTO"));
    const TnData fim = Data(ler("COMPETENCIAFIMDESCONTO"));
    const int n = MesesDoEmprestimo(inicio, fim);
    p->CompetInicial(inicio)
        .CompetFinal(fim)
        .NumeroParcela(n)
        .ValorLiquido(TnDecimal::DeUnidades(n, 0) * Decimal(ler("VALORPARCELA")));
  } else {
    p->CompetInicial(Data(ler("COMPETINICIAL")))
        .NumeroParcela(Inteiro(ler("NUMEROPARCELA")))
        .ValorLiquido(Decimal(ler("VALORLIQUIDO")));
  }
  return p;
}

// A competence of the selection: "dd/mm/yyyy" or "mm/yyyy".
std::optional<TnData> LerCompetenciaSelecao(const std::string& texto) {
  const std::string t(ApararEspacos(texto));
  if (auto d = TnData::LerBR(t)) return d;
  if (auto d = TnData::LerMesAno(t)) return d;
  if (auto d = TnData::LerISO(t)) return d;
  return std::nullopt;
}

constexpr const char* kCompetMaiorIgual = "COMPET_MAIORIGUAL";
constexpr const char* kCompetMenorIgual = "COMPET_MENORIGUAL";

}  // namespace

// ---------------------------------------------------------------- rules

TIRVale DecidirOperacaoIRVale(bool inserindo, const TnDecimal& descontoAntigo, const TnDecimal& descontoNovo) {
  const TnDecimal zero;
  if (inserindo) return descontoNovo > zero ? TIRVale::irIns : TIRVale::irNenhum;
  if (descontoAntigo == zero && descontoNovo > zero) return TIRVale::irIns;
  if (descontoAntigo > zero && descontoNovo == zero) return TIRVale::irDel;
  return TIRVale::irNenhum;
}

int MesesDoEmprestimo(TnData competInicio, TnData competFim) {
  return (competFim.Ano() - competInicio.Ano()) * 12 + competFim.Mes() - competInicio.Mes() + 1;
}

bool InstFinancValida(std::string_view codigo) {
  const std::string t(ApararEspacos(std::string(codigo)));
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return false;
  const auto primeiro = t.find_first_not_of('0');
  return primeiro == std::string::npos || t.size() - primeiro <= 3;
}

std::string TextoOrigemDado(int origem) {
  static const char* const kNomes[] = {"Nenhum", "Automático",        "Digitado", "Importado",
                                       "Ajuste Manual", "Lançamento Analítico", "CRM", "Ombra",
                                       "Analista Contábil", "Apuração", "VEX"};
  if (origem < 0 || origem >= static_cast<int>(std::size(kNomes))) return {};
  return kNomes[origem];
}

// ---------------------------------------------------------------- life cycle

TnRuvDMVale::TnRuvDMVale() = default;
TnRuvDMVale::~TnRuvDMVale() { *vivo_ = false; }

void TnRuvDMVale::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // The net value follows the gross value and the tax while the row is
  // typed. The loan flag follows the type from the type's change (its own
  // expression only proposes it): the rules of the loan's fields read it,
  // and a value set while the expressions run would not reach them.
  GetDefinicao("VALORLIQUIDO").SetForcarValor(true);
  if (nFindClass(kClasseValeParcela))
    AddInfoDetalhe({.classe = kClasseValeParcela,
                    .camposMestre = kCamposLigacaoValeParcela,
                    .camposDetalhe = kCamposLigacaoValeParcela,
                    .nome = {},
                    .titulo = kTituloValeParcela});
  CriarToolButton(ActionsDataSet(), kBotaoConferirParcelas, kCaptionConferirParcelas,
                  {.onExecute = [this](TnAction&) { ConferirParcelas(); }});
}

void TnRuvDMVale::DataModuleDestroy() {
  *vivo_ = false;
  curValeParcela.reset();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMVale::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  DistribuirPaginas(*this, kPaginasVale);
  DarPaginaAosDemais(*this, "Vale");
  MostrarStatus();
}

// ---------------------------------------------------------------- field rules

void TnRuvDMVale::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  RegrasDoCampo(campo);
}

// The framework's re-application of a field's definition would reset what
// its expressions decided, so a change runs the rules alone.
void TnRuvDMVale::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  const std::string& nome = campo.Nome();
  if (nome == "CODIGOFUNCCONTR" || nome == "DATAVALE") ProporSequencia();
  if (nome == "CODIGOTIPOVALE" && nClientDataSet().EmEdicao()) RecalcularEhEConsignado();
  if (nome == "CODIGOFUNCCONTR" || nome == "CODIGOTIPOVALE" || nome == "DATAVALE" || nome == "VALORBRUTO" ||
      nome == "DATAINICIAL" || nome == "EMPRESTIMOGARANTIAFGTS")
    RegrasDoCampo(&campo);
  if (nome == "ORIGEMDADO") MostrarStatus();
}

void TnRuvDMVale::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  if (campo.Nome() == "DESCONTOIR") RegrasDoCampo(&campo);
}

void TnRuvDMVale::RegrasDoCampo(const TnField* campo) {
  if (!nClientDataSet().Active()) return;
  const std::string nome = campo ? campo->Nome() : std::string();
  const bool todos = campo == nullptr;
  if (todos || nome == "DATAINICIAL" || nome == "DATAVALE") ProporCompetInicial();
  if (todos || nome == "DATAINICIAL" || nome == "DATAVALE" || nome == "CODIGOTIPOVALE" || nome == "COMPETINICIAL")
    FormatarCompetInicial();
  if (todos || nome == "DESCONTOIR" || nome == "CODIGOTIPOVALE") ZerarDescontoIRSemIRRF();
  if (todos) MostrarStatus();
}

// While inserting: a vacation advance of type 98 with its acquisition period
// starts on the advance date, any other on its month.
void TnRuvDMVale::ProporCompetInicial() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || !Preenchido(ds.FieldByName("DATAVALE"))) return;
  const TnData dataVale = Data(ds.FieldByName("DATAVALE"));
  const bool ferias98 =
      Inteiro(ds.FieldByName("CODIGOTIPOVALE")) == kTipoValeFerias98 && Preenchido(ds.FieldByName("DATAINICIAL"));
  const TnData compet = ferias98 ? dataVale : dataVale.InicioDoMes();
  TnField& competInicial = ds.FieldByName("COMPETINICIAL");
  if (competInicial.EhNulo() || Data(competInicial) != compet) competInicial.DefinirValor(compet);
}

// The first competence as a full date for type 98 with its acquisition
// period, as month and year otherwise.
void TnRuvDMVale::FormatarCompetInicial() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return;
  const bool dataCompleta =
      Inteiro(ds.FieldByName("CODIGOTIPOVALE")) == kTipoValeFerias98 && Preenchido(ds.FieldByName("DATAINICIAL"));
  ds.FieldByName("COMPETINICIAL").DisplayFormat = std::string(dataCompleta ? kFormatoDataCompleta : kFormatoMesAno);
}

// A type without income tax leaves nothing withheld on a new advance.
void TnRuvDMVale::ZerarDescontoIRSemIRRF() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  const TnValor possui = PossuiIRRFDoTipo(Inteiro(ds.FieldByName("CODIGOTIPOVALE")));
  if (possui.EhNulo() || ApararEspacos(possui.ComoString()) != "0") return;
  TnField& desconto = ds.FieldByName("DESCONTOIR");
  if (desconto.EhNulo() || !Decimal(desconto).EhZero()) desconto.DefinirValor(TnDecimal());
}

// A new advance numbers itself among the contract's advances of its date:
// the number proposed before the contract and date were typed is proposed
// again (one the person typed stays).
void TnRuvDMVale::ProporSequencia() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  TnField& seq = ds.FieldByName("SEQ");
  if (!seq.EhNulo() && !(seq.Valor() == seqProposta_)) return;
  seq.Clear();
  ChecarConfigurarAutoValor(seq);
  seqProposta_ = seq.Valor();
}

// The row's origin beside SEQ and, for a saved advance, who last changed
// its instalments.
void TnRuvDMVale::MostrarStatus() {
  TnClientDataSet& ds = nClientDataSet();
  const bool temLinha = ds.Active() && (!ds.IsEmpty() || ds.EmEdicao());
  std::string origem;
  if (temLinha && !ds.FieldByName("ORIGEMDADO").EhNulo()) origem = TextoOrigemDado(Inteiro(ds.FieldByName("ORIGEMDADO")));
  DefinirTextoStatus(*this, kStatusOrigemDado, "SEQ", origem);

  std::string alteracao;
  if (temLinha && !Importacao() && ds.State() != TnDataSetState::dsInsert && TemContexto() &&
      Contexto().TemConexao()) {
    auto ultima = ExecutarSQL(TnRuvUtilValeSQL::SQLCarregarUltAlteracao(),
                              {{"pCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                               {"pCODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                               {"pDATAVALE", ds.FieldByName("DATAVALE").Valor()},
                               {"pSEQ", ds.FieldByName("SEQ").Valor()}},
                              1);
    if (!ultima->IsEmpty() && !ultima->FieldByName("DATAHORALCTO").EhNulo()) {
      const int usuario = Inteiro(ultima->FieldByName("CODIGOUSUARIO"));
      const TnValor nome =
          usuario > 0 ? PegarValorCampo("USUARIO", "NOMEUSUARIO", "CODIGOUSUARIO = :U", {{"U", usuario}}) : TnValor();
      alteracao = std::string("Última alteração") + (nome.EhNulo() ? "" : " por " + nome.ComoString()) + " em " +
                  ultima->FieldByName("DATAHORALCTO").ComoDataHora().ParaTextoBR();
    }
  }
  DefinirTextoStatus(*this, kStatusUltimaAlteracao, "NUMEROPARCELA", alteracao);
}

// ---------------------------------------------------------------- rows

void TnRuvDMVale::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("NUMEROPARCELA").DefinirValor(std::int16_t{1});
  ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{kOrigemDigitado});
  seqProposta_ = ds.FieldByName("SEQ").Valor();
  RecalcularEhEConsignado();
  FormatarCompetInicial();
  MostrarStatus();
}

void TnRuvDMVale::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  FormatarCompetInicial();
  MostrarStatus();
}

void TnRuvDMVale::nClientDataSetAfterPost() {
  TnDMClientDataSetRescisao::nClientDataSetAfterPost();
  MostrarStatus();
}

// ---------------------------------------------------------------- check before posting

void TnRuvDMVale::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  FOperacaoIRVale = TIRVale::irNenhum;
  RecalcularEhEConsignado();
  ValidarEmprestimo();
  DecidirIR();
  LimparDatasFerias();
  ValidarConflitoParcelas();
  PerguntarDescontoEmFolha();
  ValidarDemitido();
  ValidarGarantiaFGTS();
  MarcarAjusteManual();
}

// The loan flag is the type's, whatever a face sent.
void TnRuvDMVale::RecalcularEhEConsignado() {
  TnClientDataSet& ds = nClientDataSet();
  const std::int16_t valor = TipoEhEConsignado(Inteiro(ds.FieldByName("CODIGOTIPOVALE"))) ? 1 : 0;
  TnField& f = ds.FieldByName("EHECONSIGNADO");
  if (f.EhNulo() || Inteiro(f) != valor) f.DefinirValor(valor);
}

void TnRuvDMVale::ValidarEmprestimo() {
  TnClientDataSet& ds = nClientDataSet();
  if (Inteiro(ds.FieldByName("EHECONSIGNADO")) != 1) return;
  ds.FieldByName("VALORBRUTO").DefinirValor(TnDecimal());
  ds.FieldByName("VALORLIQUIDO").DefinirValor(TnDecimal());
  auto mes = [&ds](const char* campo) { return Data(ds.FieldByName(campo)).InicioDoMes(); };
  if (mes("COMPETENCIAINICIODESCONTO") > mes("COMPETENCIAFIMDESCONTO"))
    throw EnField("COMPETENCIAINICIODESCONTO", kMsgDataInvalidaRevise);
  if (mes("DATAINICIOCONTRAT") > mes("DATAFIMCONTRATO")) throw EnField("DATAINICIOCONTRAT", kMsgDataInvalidaRevise);
  const TnField& banco = ds.FieldByName("INSTFINANC");
  if (!banco.EhNulo() && !InstFinancValida(banco.ComoString())) throw EnField("INSTFINANC", kMsgInstFinancTresDigitos);
}

void TnRuvDMVale::DecidirIR() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& desconto = ds.FieldByName("DESCONTOIR");
  FOperacaoIRVale = DecidirOperacaoIRVale(ds.State() == TnDataSetState::dsInsert, Decimal(desconto.OldValue()),
                                          Decimal(desconto));
}

// Only the vacation types belong to an acquisition period.
void TnRuvDMVale::LimparDatasFerias() {
  TnClientDataSet& ds = nClientDataSet();
  const int tipo = Inteiro(ds.FieldByName("CODIGOTIPOVALE"));
  if (tipo == kTipoValeFerias98 || tipo == kTipoValeFerias99) return;
  for (const char* campo : {"DATAINICIAL", "DATAINICIALFERIAS"})
    if (!ds.FieldByName(campo).EhNulo()) ds.FieldByName(campo).Clear();
}

// No instalment of this advance may fall in a competence a payroll loan of
// the contract already takes (ValeParcela06).
void TnRuvDMVale::ValidarConflitoParcelas() {
  const TnClientDataSet& ds = nClientDataSet();
  const int parcelas = Inteiro(ds.FieldByName("NUMEROPARCELA"));
  const TnDecimal valorParcela =
      Decimal(ds.FieldByName("VALORLIQUIDO")).Dividir(TnDecimal::DeUnidades(parcelas, 0), 2);
  if (!(valorParcela > TnDecimal())) return;
  const TnParametros parametros{{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                {"CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                                {"DATAVALE", ds.FieldByName("DATAVALE").Valor()},
                                {"SEQ", ds.FieldByName("SEQ").Valor()},
                                {"CODIGOTIPOVALE", ds.FieldByName("CODIGOTIPOVALE").Valor()}};
  if (curValeParcela) RefreshSQL(*curValeParcela, parametros);
  else curValeParcela = ExecutarSQL(kSQLValeParcela06, parametros);
  const TnData competInicial = Data(ds.FieldByName("COMPETINICIAL"));
  for (int i = 0; i < parcelas; ++i)
    if (curValeParcela->Locate("COMPET", {TnValor(competInicial.SomarMeses(i))}))
      throw EnField("CODIGOTIPOVALE", kMsgConflitoParcelasConsignado);
}

// A new advance whose first competence a payroll already calculated: the
// person says whether that payroll discounted it.
void TnRuvDMVale::PerguntarDescontoEmFolha() {
  FDescontarValeEmFolha = true;
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || Importacao()) return;
  auto calculados = ExecutarSQL(TnRuvUtilValeSQL::SQLConfirmarDescontarValeEmFolha(),
                                {{"pCodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                 {"pCompetVale", ds.FieldByName("COMPETINICIAL").Valor()}},
                                1);
  if (calculados->IsEmpty()) return;
  FDescontarValeEmFolha = nMessageDlg(kPergValeJaDescontadoEmFolha, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

void TnRuvDMVale::ValidarDemitido() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || ds.FieldByName("CODIGOFUNCCONTR").EhNulo()) return;
  const TnValores demissao = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "DATADEM");
  if (demissao.empty() || demissao.front().EhNulo()) return;
  const TnData dataDem = Data(demissao.front());
  if (!dataDem.EhZero() && dataDem < Data(ds.FieldByName("DATAVALE")))
    throw EnField("DATAVALE", kMsgFuncionarioDemitido);
}

void TnRuvDMVale::ValidarGarantiaFGTS() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ApararEspacos(ds.FieldByName("EMPRESTIMOGARANTIAFGTS").ComoString()) != "1") return;
  if (!Preenchido(ds.FieldByName("MATRICULACONSIGNATARIAFGTS")))
    throw EnField("MATRICULACONSIGNATARIAFGTS", kMsgMatriculaConsignatariaFGTS);
  if (!Preenchido(ds.FieldByName("NUMEROCONTRATOEMPRESTIMOFGTS")))
    throw EnField("NUMEROCONTRATOEMPRESTIMOFGTS", kMsgNumeroContratoFGTS);
}

// An imported advance the person changed is an adjustment; the import's own
// writes keep their origin.
void TnRuvDMVale::MarcarAjusteManual() {
  TnField& origem = nClientDataSet().FieldByName("ORIGEMDADO");
  if (!Importacao() && Inteiro(origem) == kOrigemImportado) origem.DefinirValor(std::int16_t{kOrigemImportadoAlterado});
}

// ---------------------------------------------------------------- the service

std::unique_ptr<TnRuvUtilValeParams> TnRuvDMVale::ParametrosVale() const {
  const TnClientDataSet& ds = nClientDataSet();
  return ParametrosDe([&ds](std::string_view campo) { return ds.FieldByName(campo).Valor(); },
                      FDescontarValeEmFolha);
}

void TnRuvDMVale::ConferirParcelas() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return;
  if (Inteiro(ds.FieldByName("EHECONSIGNADO")) == 1) return;
  auto servico = TnRuvUtilValeBase::New();
  servico->SetarParametros(ParametrosVale());
  if (!servico->ValorDetalhamentoIgualMaster()) throw EnField("VALORLIQUIDO", kMsgDiferencaParcelasValorLiquido);
}

TnDMClientDataSet* TnRuvDMVale::DetalheParcelas() const {
  for (TnDMClientDataSet* d : Detalhes())
    if (IguaisSemCaixa(d->NomeClasse(), kClasseValeParcela)) return d;
  return nullptr;
}

// A normal advance's instalments follow each save once it is committed: a
// refusal of the service then leaves the advance saved and is shown. Only a
// new advance's answer marks instalments of calculated payrolls as paid; an
// edit keeps the paid ones (the service never removes them) and writes the
// others as to be paid, so that changing an advance never settles an
// instalment nobody said was discounted.
void TnRuvDMVale::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukModify) ExecutarModify(delta);
  if (kind == TnUpdateKind::ukInsert) ExecutarInsert(delta);
  if (kind == TnUpdateKind::ukDelete || Importacao()) return;
  auto parametros = ParametrosDe([&delta](std::string_view campo) { return PegarValorDelta(delta, campo); },
                                 kind == TnUpdateKind::ukInsert && FDescontarValeEmFolha);
  if (Inteiro(PegarValorDelta(delta, "EHECONSIGNADO")) == 1) return;
  RegerarParcelasAoConfirmar(std::move(parametros));
}

void TnRuvDMVale::RegerarParcelasAoConfirmar(std::unique_ptr<TnRuvUtilValeParams> parametros) {
  std::shared_ptr<TnRuvUtilValeParams> guardados(std::move(parametros));
  Contexto().Conexao().AoConfirmar([this, vivo = vivo_, guardados] {
    try {
      TnRuvUtilValeBase::New()->EhValeNormal().SetarParametros(std::make_unique<TnRuvUtilValeParams>(*guardados)).RegerarParcelas();
    } catch (const std::exception& e) {
      nShowMessage(e.what());
    }
    // Every open instalment module shows the instalments written.
    AtualizarDM(kClasseValeParcela);
    if (!*vivo) return;
    MostrarStatus();
  });
}

// ---------------------------------------------------------------- deletion

// Refused while a calculation discounted the advance; the payroll debts it
// generated go with it, in the delete's own transaction.
void TnRuvDMVale::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  FEhExclusao = true;
  try {
    auto servico = TnRuvUtilValeBase::New();
    servico->SetarParametros(ParametrosVale());
    servico->VerificarValeParcelasCalculadas().ValidarCalculoCompetInicial();
  } catch (...) {
    FEhExclusao = false;
    throw;
  }
  // An open instalment detail deletes the advance's instalments itself.
  if (!DetalheParcelas()) {
    const TnClientDataSet& ds = nClientDataSet();
    excluirParcelas_.push_back({ds.FieldByName("CODIGOEMPRESA").Valor(), ds.FieldByName("CODIGOFUNCCONTR").Valor(),
                                ds.FieldByName("DATAVALE").Valor(), ds.FieldByName("SEQ").Valor()});
  }
}

void TnRuvDMVale::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukModify) ExcluirAfastamentoAnterior(delta);
  if (kind != TnUpdateKind::ukDelete) return;
  ExcluirEfeitosDoVale(delta);
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  const TnValor contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR");
  const TnValor dataVale = PegarValorDelta(delta, "DATAVALE");
  const TnValor seq = PegarValorDelta(delta, "SEQ");
  payroll::TnFiltroDebitoFolha filtro;
  filtro.empresa = Inteiro(empresa);
  filtro.contrato = Inteiro(contrato);
  filtro.dataVale = Data(dataVale);
  filtro.seqVale = Inteiro(seq);
  payroll::LimparDebitoFolha(filtro);
  const TnValores chave{empresa, contrato, dataVale, seq};
  auto it = std::find(excluirParcelas_.begin(), excluirParcelas_.end(), chave);
  if (it == excluirParcelas_.end()) return;
  excluirParcelas_.erase(it);
  const TnParametros p{{"E", empresa}, {"C", contrato}, {"D", dataVale}, {"S", seq}};
  const char* const kCondicao = " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAVALE = :D AND SEQ = :S";
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.Executar(std::string("DELETE FROM PARCELARATEIO") + kCondicao, p);
  conexao.Executar(std::string("DELETE FROM VALEPARCELA") + kCondicao, p);
}

void TnRuvDMVale::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetAfterApplyUpdates();
  FEhExclusao = false;
  FOperacaoIRVale = TIRVale::irNenhum;
  excluirParcelas_.clear();
}

// ---------------------------------------------------------------- payroll debt, income tax and leave

namespace {

TnValor Antigo(const TnDelta& delta, std::string_view campo) {
  const int i = delta.IndiceCampo(campo);
  return i < 0 ? TnValor() : delta.OldValue(i);
}
// The applied row's value; a zero date counts as none.
TnValor Valor(const TnDelta& delta, std::string_view campo) {
  TnValor v = PegarValorDelta(delta, campo);
  if (!v.EhNulo() && v.Tipo() == TnTipoCampo::Date && v.ComoData().EhZero()) return {};
  return v;
}
TnParametros ChaveDoVale(const TnValor& empresa, const TnValor& contrato, const TnValor& dataVale,
                         const TnValor& seq) {
  return TnParametros(TnValores{empresa, contrato, dataVale, seq});
}

}  // namespace

int PegarEstabelecimentoFuncionario(int codigoEmpresa, int codigoFuncContr, TnData data) {
  const TnValor estab = PegarValorCampo(
      "FUNCLOCAL L", "L.CODIGOESTAB",
      "L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCLOCAL",
                           .coluna = "DATATRANSF",
                           .linha = "L",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":D"}),
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", data}});
  return Inteiro(estab);
}

bool TnRuvDMVale::VariavelIsNotNull(const TnValores& valores) {
  return std::none_of(valores.begin(), valores.end(), [](const TnValor& v) { return v.EhNulo(); });
}

// A deleted advance takes its open debt, its income tax and its type-98
// leave with it.
void TnRuvDMVale::ExcluirEfeitosDoVale(const TnDelta& delta) {
  const TnValor empresa = Valor(delta, "CODIGOEMPRESA"), contrato = Valor(delta, "CODIGOFUNCCONTR"),
                dataVale = Valor(delta, "DATAVALE"), seq = Valor(delta, "SEQ");
  ExecutarSQLDireto(kSQLDebitoFolhaDel, ChaveDoVale(empresa, contrato, dataVale, seq));
  if (!VariavelIsNotNull({empresa, contrato, dataVale, seq})) return;
  ExecutarSQLDireto(kSQLIRRFFolhaDel, ChaveDoVale(empresa, contrato, dataVale, seq));
  if (Inteiro(Antigo(delta, "CODIGOTIPOVALE")) == kTipoValeFerias98)
    ExecutarSQLDireto(kSQLAfastamentoDel, TnValores{empresa, contrato, dataVale, TnValor(kOrigemAfastamentoVale),
                                                    TnValor(kCodigoSitAfastamentoVale)});
}

// A stored type-98 advance's leave goes before the update: the new values
// write it again afterwards (or none, for another type). Every edit so
// leaves one leave, whatever the acquisition dates hold.
void TnRuvDMVale::ExcluirAfastamentoAnterior(const TnDelta& delta) {
  const TnValor tipo = Antigo(delta, "CODIGOTIPOVALE"), empresa = Valor(delta, "CODIGOEMPRESA"),
                contrato = Valor(delta, "CODIGOFUNCCONTR"), dataVale = Valor(delta, "DATAVALE");
  if (!VariavelIsNotNull({tipo, empresa, contrato, dataVale}) || Inteiro(tipo) != kTipoValeFerias98) return;
  ExecutarSQLDireto(kSQLAfastamentoDel, TnValores{empresa, contrato, dataVale, TnValor(kOrigemAfastamentoVale),
                                                  TnValor(kCodigoSitAfastamentoVale)});
}

void TnRuvDMVale::ExecutarInsert(const TnDelta& delta) {
  const int empresa = Inteiro(Valor(delta, "CODIGOEMPRESA"));
  const int contrato = Inteiro(Valor(delta, "CODIGOFUNCCONTR"));
  const TnData dataVale = Data(Valor(delta, "DATAVALE"));
  const int estab = PegarEstabelecimentoFuncionario(empresa, contrato, dataVale);
  if (Decimal(Valor(delta, "DESCONTOIR")) > TnDecimal()) InserirIRRF(delta, estab);

  const TnValores debito{TnValor(PegarProximaSequence(kGeradorDebitoFolha)),
                         TnValor(empresa),
                         TnValor(estab),
                         TnValor(contrato),
                         TnValor(kTipoMovimentoDebitoVale),
                         TnValor(TnData::Hoje()),
                         TnValor(dataVale),
                         TnValor(dataVale),
                         Valor(delta, "SEQ"),
                         TnValor(Decimal(Valor(delta, "VALORBRUTO"))),
                         TnValor(1),
                         TnValor(PegarCodigoUsuario()),
                         TnValor(TnDataHora::Agora()),
                         TnValor(kOrigemCalculado)};
  ExecutarSQLDireto(kSQLDebitoFolhaIns, PrepararInsercao(kSQLDebitoFolhaIns, debito, kNulosDebitoFolhaIns));
  InserirAfastamento(delta);
}

// The income-tax operation is the row's own (stored against applied
// discount), so that several rows applied together each get theirs; for
// the row the last check saw it is the check's FOperacaoIRVale.
void TnRuvDMVale::ExecutarModify(const TnDelta& delta) {
  const TnValor empresa = Valor(delta, "CODIGOEMPRESA"), contrato = Valor(delta, "CODIGOFUNCCONTR"),
                dataVale = Valor(delta, "DATAVALE"), seq = Valor(delta, "SEQ");
  const TnValor bruto = Valor(delta, "VALORBRUTO"), desconto = Valor(delta, "DESCONTOIR");
  const int estab = PegarEstabelecimentoFuncionario(Inteiro(empresa), Inteiro(contrato), Data(dataVale));
  ExecutarSQLDireto(kSQLDebitoFolhaUpd, TnValores{TnValor(Decimal(bruto)), empresa, contrato, dataVale, seq});
  switch (DecidirOperacaoIRVale(false, Decimal(Antigo(delta, "DESCONTOIR")), Decimal(desconto))) {
    case TIRVale::irIns:
      InserirIRRF(delta, estab);
      break;
    case TIRVale::irDel:
      // The debt row stays: it records the gross value, not the tax.
      if (VariavelIsNotNull({empresa, contrato, dataVale, seq}))
        ExecutarSQLDireto(kSQLIRRFFolhaDel, ChaveDoVale(empresa, contrato, dataVale, seq));
      break;
    case TIRVale::irNenhum:
      ExecutarSQLDireto(kSQLIRRFFolhaUpd, TnValores{TnValor(Decimal(bruto)), TnValor(Decimal(desconto)), empresa,
                                                    contrato, dataVale, seq});
      break;
  }
  InserirAfastamento(delta);
}

void TnRuvDMVale::InserirIRRF(const TnDelta& delta, int codigoEstab) {
  const TnValor empresa = Valor(delta, "CODIGOEMPRESA"), contrato = Valor(delta, "CODIGOFUNCCONTR"),
                dataVale = Valor(delta, "DATAVALE"), desconto = Valor(delta, "DESCONTOIR"),
                bruto = Valor(delta, "VALORBRUTO"), seqVale = Valor(delta, "SEQ");
  if (!VariavelIsNotNull({empresa, contrato, dataVale, desconto, bruto, seqVale})) return;
  const auto seq = PegarProximoCodigo("IRRFFOLHA", "SEQ",
                                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND ORIGEMIRRF = :O",
                                      {{"E", empresa}, {"C", contrato}, {"O", kOrigemIRRFVale}}, 1, 9999);
  InsetIRRFFolhaIns(Inteiro(empresa), Inteiro(contrato), codigoEstab, static_cast<int>(seq), kTipoCalculoIRRFVale,
                    Data(dataVale), Decimal(bruto), Decimal(desconto), Inteiro(seqVale));
}

void TnRuvDMVale::InsetIRRFFolhaIns(int codigoEmpresa, int codigoFuncContr, int codigoEstab, int seq,
                                    int codigoTipoCalc, TnData dataVale, const TnDecimal& vlBruto,
                                    const TnDecimal& vlDesconto, int seqVale) {
  const TnValores valores{TnValor(codigoEmpresa),
                          TnValor(codigoFuncContr),
                          TnValor(kOrigemIRRFVale),
                          TnValor(seq),
                          TnValor(dataVale.InicioDoMes()),
                          TnValor(1),  // TIPOIRRF Normal
                          TnValor(dataVale),
                          TnValor(0),  // no dependants
                          TnValor(vlBruto),
                          TnValor(vlDesconto),
                          TnValor(kCodigoImpostoIRRFVale),
                          TnValor(dataVale),
                          TnValor(seqVale),
                          TnValor(kVariacaoImpostoIRRFVale),
                          TnValor(kOrigemCalculado),
                          TnValor(codigoEstab),
                          TnValor(codigoTipoCalc)};
  ExecutarSQLDireto(kSQLIRRFFolhaIns, PrepararInsercao(kSQLIRRFFolhaIns, valores, kNulosIRRFFolhaIns));
}

// A type-98 advance with its acquisition period is a leave of the
// vacation-prize situation from the advance date for NUMEROPARCELA days.
void TnRuvDMVale::InserirAfastamento(const TnDelta& delta) {
  const TnValor tipo = Valor(delta, "CODIGOTIPOVALE"), dataInicial = Valor(delta, "DATAINICIAL"),
                empresa = Valor(delta, "CODIGOEMPRESA"), contrato = Valor(delta, "CODIGOFUNCCONTR"),
                dataVale = Valor(delta, "DATAVALE"), dias = Valor(delta, "NUMEROPARCELA");
  if (!VariavelIsNotNull({tipo, dataInicial, empresa, contrato, dataVale, dias})) return;
  if (Inteiro(tipo) != kTipoValeFerias98 || Inteiro(dias) <= 0) return;
  const TnData inicio = Data(dataVale);
  const TnData termino = inicio.SomarDias(Inteiro(dias) - 1);
  const auto seq = PegarProximoCodigo("AFASTAMENTO", "SEQ",
                                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAAFAST = :D",
                                      {{"E", empresa}, {"C", contrato}, {"D", inicio}}, 1, 9999);
  const TnValores valores =
      ValoresAfastamentoAutomatico({.empresa = Inteiro(empresa),
                                    .contrato = Inteiro(contrato),
                                    .inicio = inicio,
                                    .seq = static_cast<int>(seq),
                                    .situacao = kCodigoSitAfastamentoVale,
                                    .termino = termino,
                                    .origem = kOrigemAfastamentoVale,
                                    .motivo = TneSocialUtil::PegarAfastamentoeSocial(kCodigoSitAfastamentoVale),
                                    .enviarDataTerminoeSocial = "0"});
  ExecutarSQLDireto(kSQLAfastamentoIns, TnParametros(valores));
}

// ---------------------------------------------------------------- selection

// VALE has no competence: the selection's range applies to the advance's
// instalments, one of which must lie in it.
std::optional<std::string> TnRuvDMVale::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (!IguaisSemCaixa(nome.campo, "COMPET") || nome.operador == "=")
    return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
  const bool temDe = !ValorSelecao(kCompetMaiorIgual).empty();
  const bool temAte = !ValorSelecao(kCompetMenorIgual).empty();
  // With both bounds one condition holds them (the second name adds none).
  if (nome.operador == "<=" && temDe) return std::string();
  const std::string t = alias.empty() ? std::string("VALE") : alias;
  std::string faixa;
  if (temDe) faixa += " AND V.COMPET >= :" + std::string(kCompetMaiorIgual);
  if (temAte) faixa += " AND V.COMPET <= :" + std::string(kCompetMenorIgual);
  return "EXISTS (SELECT 1 FROM VALEPARCELA V WHERE V.CODIGOEMPRESA = " + t + ".CODIGOEMPRESA AND V.CODIGOFUNCCONTR = " +
         t + ".CODIGOFUNCCONTR AND V.DATAVALE = " + t + ".DATAVALE AND V.SEQ = " + t + ".SEQ" + faixa + ")";
}

// The competences are bound as dates, also the one whose own condition the
// other holds.
void TnRuvDMVale::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSetRescisao::PrepararSQL(sql, parametros);
  if (parametros.PorPosicao()) return;
  for (const char* nome : {kCompetMaiorIgual, kCompetMenorIgual}) {
    if (sql.find(std::string(":") + nome) == std::string::npos) continue;
    const std::string texto = ValorSelecao(nome);
    const auto compet = LerCompetenciaSelecao(texto);
    if (!compet) throw EDatabaseError("Data inválida na seleção " + std::string(nome) + ": " + texto);
    parametros.Adicionar(nome, *compet);
  }
}

}  // namespace corvane

namespace nRuvDMVale_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLValeParcela06, corvane::kTextoValeParcela06},
                                             {corvane::kSQLDebitoFolhaIns, corvane::kTextoDebitoFolhaIns},
                                             {corvane::kSQLDebitoFolhaUpd, corvane::kTextoDebitoFolhaUpd},
                                             {corvane::kSQLDebitoFolhaDel, corvane::kTextoDebitoFolhaDel},
                                             {corvane::kSQLIRRFFolhaIns, corvane::kTextoIRRFFolhaIns},
                                             {corvane::kSQLIRRFFolhaUpd, corvane::kTextoIRRFFolhaUpd},
                                             {corvane::kSQLIRRFFolhaDel, corvane::kTextoIRRFFolhaDel},
                                             {corvane::kSQLAfastamentoDel, corvane::kTextoAfastamentoDel}},
                                    .aoIniciar = corvane::AoIniciar,
                                    .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMVale>(corvane::kFatosVale));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMVale_U
