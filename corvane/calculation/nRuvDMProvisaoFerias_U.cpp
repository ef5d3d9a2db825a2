#include "nRuvDMProvisaoFerias_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;

namespace {

// The acquisition period's row of the latest competence before the given one.
const std::string kTextoProvisaoFerias01 =
    "SELECT P.SALDO AS Saldo, P.SALDO1TERC AS Saldo1Terc, P.SALDOINSS AS SaldoINSS, P.SALDOFGTS AS SaldoFGTS, "
    "P.SALDOPIS AS SaldoPIS FROM PROVISAOFERIAS P WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND P.DATAINICIAL = :PDATAINICIAL AND " +
    CondicaoVigente({.tabela = "PROVISAOFERIAS",
                     .coluna = "COMPET",
                     .linha = "P",
                     .sub = "Q",
                     .chaves = {{"CODIGOEMPRESA", ":PCODIGOEMPRESA"},
                                {"CODIGOFUNCCONTR", ":PCODIGOFUNCCONTR"},
                                {"DATAINICIAL", ":PDATAINICIAL"}},
                     .data = ":PCOMPET",
                     .comparacao = "<"});

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosProvisaoFerias{
    .categoria = menu::kFuncionariosProvisoes,
    .caption = "Provisões de Férias",
    .ordem = 20,
    .tabela = "PROVISAOFERIAS",
    .sql = "SELECT T.* FROM PROVISAOFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.COMPET"};
constexpr TnFatosClasse kFatosConsultaProvisaoFerias = ConsultaDe(
    kFatosProvisaoFerias,
    {.categoria = menu::kConsultaFuncionariosProvisoes,
     .caption = "Provisões de Férias",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, F.NOMEFUNC, T.DATAINICIAL, T.COMPET, T.AVOS "
            "FROM PROVISAOFERIAS T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA "
            "AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA F ON F.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.COMPET"});

const TnPerfilProvisao kPerfilProvisaoFerias{
    .tabela = "PROVISAOFERIAS",
    .sqlSaldos = kSQLProvisaoFerias01,
    .chaveSaldos = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "COMPET"},
    .exibicao = {{"PROVISAOREMUN", "Provisão Remuneração"},
                 {"SALDOANTERIOR", "Saldo Anterior"},
                 {"SALDOANTERIOR13", "Saldo Anterior 1/3 Férias"},
                 {"SALDOANTERIORINSS", "Saldo Anterior INSS"},
                 {"SALDOANTERIORFGTS", "Saldo Anterior FGTS"},
                 {"SALDOANTERIORPIS", "Saldo Anterior PIS"}},
    .classeRateio = kClasseProvisaoFerRat,
    .ligacaoRateio = kCamposProvisaoFeriasDoRateio,
    .tituloRateio = "Provisões Férias Rateio",
    .processo = {kNomeExecutarProcesso, kCaptionCalculoProvFerias, kClasseCalculoProvFerias, "", ""},
    .exigeDataInicial = true,
    .colunasGrade = {"Valor Provisão", "1/3 Férias", "I.N.S.S", "F.G.T.S", "P.I.S"},
    // No row of the totals: the vacation module computes none.
    .linhasGrade = {{"Saldo Anterior",
                     {"SALDOANTERIOR", "SALDOANTERIOR13", "SALDOANTERIORINSS", "SALDOANTERIORFGTS",
                      "SALDOANTERIORPIS"}},
                    {"Ajuste", {"AJUSTE", "AJUSTE1TERC", "AJUSTEINSS", "AJUSTEFGTS", "AJUSTEPIS"}},
                    {"Mês", {"MES", "MES1TERC", "MESINSS", "MESFGTS", "MESPIS"}},
                    {"Pago",
                     {"FERIASPAGAS", "FERIASPAGAS1TERC", "FERIASPAGASINSS", "FERIASPAGASFGTS", "FERIASPAGASPIS"}},
                    {"Diferença Pagamento", {"DIFERPGTO", nullptr, "DIFERPGTOINSS", "DIFERPGTOFGTS", "DIFERPGTOPIS"}},
                    {"Saldo", {"SALDO", "SALDO1TERC", "SALDOINSS", "SALDOFGTS", "SALDOPIS"}}}};

struct TnColunaProvisaoFerias {
  const char* saldo;
  const char* anterior;
};
constexpr TnColunaProvisaoFerias kColunasFerias[] = {{"Saldo", "SALDOANTERIOR"},
                                                     {"Saldo1Terc", "SALDOANTERIOR13"},
                                                     {"SaldoINSS", "SALDOANTERIORINSS"},
                                                     {"SaldoFGTS", "SALDOANTERIORFGTS"},
                                                     {"SaldoPIS", "SALDOANTERIORPIS"}};

bool UsarProvisaoFeriasAntiga() { return ModosHostAtual().opcoes.usarProvisaoFeriasAntiga; }

}  // namespace

TnRuvDMProvisaoFerias::TnRuvDMProvisaoFerias() : TnRuvDMProvisaoBase(kPerfilProvisaoFerias) {}

// A menu item only while the installation keeps the old vacation provision.
void TnRuvDMProvisaoFerias::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                             const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDMProvisaoFerias>(lista, kFatosProvisaoFerias, executar, rodando);
  if (acao && !UsarProvisaoFeriasAntiga()) acao->SetCriarMenu(false);
}

void TnRuvDMProvisaoFerias::PreencherExibicao(TnClientDataSet& ds, const TnClientDataSet* saldos) {
  Exibir(ds, "PROVISAOREMUN",
         Valor(ds, "SALBASE") + Valor(ds, "ADICIONAL") + Valor(ds, "MEDIAHORAEXTRA") + Valor(ds, "MEDIAVALORVAR"));
  for (const TnColunaProvisaoFerias& c : kColunasFerias)
    Exibir(ds, c.anterior, saldos ? SaldoAnterior(*saldos, c.saldo) : TnDecimal());
}

void TnRuvDCProvisaoFerias::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;NOMEFUNC;DATAINICIAL;COMPET");
}

void TnRuvDCProvisaoFerias::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  CorrigirDisplayLabel("AVOS");
}

}  // namespace corvane

namespace nRuvDMProvisaoFerias_U {
namespace {
constexpr const char* kTextoProvisaoFeriasUpd =
    "UPDATE PROVISAOFERIAS SET DATAHORALCTO = CURRENT_TIMESTAMP WHERE DATAINICIAL = :DATAINICIAL AND CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLProvisaoFerias01, corvane::kTextoProvisaoFerias01.c_str()},
                                             {corvane::kSQLProvisaoFeriasUpd, kTextoProvisaoFeriasUpd}}},
                                   fw::Classe<corvane::TnRuvDMProvisaoFerias>(corvane::kFatosProvisaoFerias),
                                   fw::Classe<corvane::TnRuvDCProvisaoFerias>(corvane::kFatosConsultaProvisaoFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProvisaoFerias_U
