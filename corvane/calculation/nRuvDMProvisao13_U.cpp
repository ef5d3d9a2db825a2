#include "nRuvDMProvisao13_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;

namespace {

// The row of the latest competence before the given one.
const std::string kTextoProvisao1301 =
    "SELECT P.SALDO AS Saldo, P.SALDOINSS AS SaldoINSS, P.SALDOFGTS AS SaldoFGTS, P.SALDOPIS AS SaldoPIS "
    "FROM PROVISAO13 P WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA AND P.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "PROVISAO13",
                     .coluna = "COMPET",
                     .linha = "P",
                     .sub = "Q",
                     .chaves = ChavesContrato(":PCODIGOEMPRESA", ":PCODIGOFUNCCONTR"),
                     .data = ":PCOMPET",
                     .comparacao = "<"});

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosProvisao13{
    .categoria = menu::kAreaProvisoes,
    .caption = "Provisão 13º Salário",
    .ordem = 6,
    .tabela = "PROVISAO13",
    .sql = "SELECT T.* FROM PROVISAO13 T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET",
    .areaTrabalho = kClasseAreaTrabalhoProvisao};
constexpr TnFatosClasse kFatosConsultaProvisao13 = ConsultaDe(
    kFatosProvisao13,
    {.categoria = menu::kAreaProvisoes,
     .caption = "Consulta Provisão 13º Salário",
     .ordem = 7,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, F.NOMEFUNC, T.COMPET, T.AVOS FROM PROVISAO13 T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA F ON F.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET"});

const TnPerfilProvisao kPerfilProvisao13{
    .tabela = "PROVISAO13",
    .sqlSaldos = kSQLProvisao1301,
    .chaveSaldos = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPET"},
    .exibicao = {{"PROVISAOREMUN", "Provisão Remuneração"},
                 {"SALDOANTERIOR", "Saldo Anterior"},
                 {"SALDOANTERIORINSS", "Saldo Anterior INSS"},
                 {"SALDOANTERIORFGTS", "Saldo Anterior FGTS"},
                 {"SALDOANTERIORPIS", "Saldo Anterior PIS"},
                 {"SALDOTOTAL", "Saldo Total"},
                 {"SALDOTOTALINSS", "Saldo Total INSS"},
                 {"SALDOTOTALFGTS", "Saldo Total FGTS"},
                 {"SALDOTOTALPIS", "Saldo Total PIS"}},
    .classeRateio = kClasseProvisao13Rat,
    .ligacaoRateio = kCamposProvisao13DoRateio,
    .tituloRateio = "Provisão 13º Salário Rateio",
    .processo = {kNomeExecutarProcesso, kCaptionCalculoProv13, kClasseCalculoProv13, "", ""},
    .exigeDataInicial = false,
    .colunasGrade = {"Valor Provisão", "I.N.S.S", "F.G.T.S", "P.I.S"},
    // The row of the totals is "Saldo " (a trailing blank) to stay apart from the stored balance's.
    .linhasGrade = {{"Saldo Anterior", {"SALDOANTERIOR", "SALDOANTERIORINSS", "SALDOANTERIORFGTS", "SALDOANTERIORPIS"}},
                    {"Ajuste", {"AJUSTE", "AJUSTEINSS", "AJUSTEFGTS", "AJUSTEPIS"}},
                    {"Mês", {"MES", "MESINSS", "MESFGTS", "MESPIS"}},
                    {"Saldo ", {"SALDOTOTAL", "SALDOTOTALINSS", "SALDOTOTALFGTS", "SALDOTOTALPIS"}},
                    {"Pago", {"PAGO", "PAGOINSS", "PAGOFGTS", "PAGOPIS"}},
                    {"Indenização", {"INDENIZ", nullptr, "INDENIZFGTS", "INDENIZPIS"}},
                    {"Adiantamento", {"ADIANT", nullptr, "ADIANTFGTS", nullptr}},
                    {"Diferença Pagamento", {"DIFERPGTO", "DIFERPGTOINSS", "DIFERPGTOFGTS", "DIFERPGTOPIS"}},
                    {"Saldo", {"SALDO", "SALDOINSS", "SALDOFGTS", "SALDOPIS"}}}};

// The columns: the statement's balance, the month's and the adjustment's
// fields, and the shown previous balance and total.
struct TnColunaProvisao13 {
  const char* saldo;
  const char* mes;
  const char* ajuste;
  const char* anterior;
  const char* total;
};
constexpr TnColunaProvisao13 kColunas13[] = {
    {"Saldo", "MES", "AJUSTE", "SALDOANTERIOR", "SALDOTOTAL"},
    {"SaldoINSS", "MESINSS", "AJUSTEINSS", "SALDOANTERIORINSS", "SALDOTOTALINSS"},
    {"SaldoFGTS", "MESFGTS", "AJUSTEFGTS", "SALDOANTERIORFGTS", "SALDOTOTALFGTS"},
    {"SaldoPIS", "MESPIS", "AJUSTEPIS", "SALDOANTERIORPIS", "SALDOTOTALPIS"}};

}  // namespace

TnRuvDMProvisao13::TnRuvDMProvisao13() : TnRuvDMProvisaoBase(kPerfilProvisao13) {}

// Listed under the provisions work area, which owns it.
void TnRuvDMProvisao13::PreencherExibicao(TnClientDataSet& ds, const TnClientDataSet* saldos) {
  Exibir(ds, "PROVISAOREMUN",
         Valor(ds, "SALBASE") + Valor(ds, "ADICIONAL") + Valor(ds, "MEDIAHORAEXTRA") + Valor(ds, "MEDIAVALORVAR"));
  for (const TnColunaProvisao13& c : kColunas13) {
    const TnDecimal anterior = saldos ? SaldoAnterior(*saldos, c.saldo) : TnDecimal();
    Exibir(ds, c.anterior, anterior);
    Exibir(ds, c.total, Valor(ds, c.mes) + Valor(ds, c.ajuste) + anterior);
  }
}

void TnRuvDCProvisao13::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;NOMEFUNC;COMPET");
}

void TnRuvDCProvisao13::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  CorrigirDisplayLabel("AVOS");
}

}  // namespace corvane

namespace nRuvDMProvisao13_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLProvisao1301, corvane::kTextoProvisao1301.c_str()}}},
                                   fw::Classe<corvane::TnRuvDMProvisao13>(corvane::kFatosProvisao13),
                                   fw::Classe<corvane::TnRuvDCProvisao13>(corvane::kFatosConsultaProvisao13));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProvisao13_U
