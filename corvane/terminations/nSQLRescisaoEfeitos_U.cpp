#include "nSQLRescisaoEfeitos_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kTextoAfastamento26 =
    "SELECT A.DATAAFAST, A.DATATERMINO FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE "
    "A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND A.DATAAFAST >= :DATAAFAST AND "
    "S.PERDEFERIAS = 3 ORDER BY A.DATAAFAST";
constexpr const char* kTextoImpostoCalculo06 =
    "SELECT P.COMPET FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOTIPOCALC = 1 AND "
    "P.COMPET BETWEEN :COMPETINICIAL AND :COMPETFINAL AND EXISTS (SELECT 1 FROM IMPOSTOCALCULO I WHERE "
    "I.CODIGOEMPRESA = P.CODIGOEMPRESA AND I.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND I.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR) GROUP BY P.COMPET ORDER BY P.COMPET";
constexpr const char* kTextoPeriodoAquis06 =
    "SELECT P.DATAINICIAL, P.DATAFINAL, P.SITPERIODO, P.DATALIMPGTO, P.DIASJAPAGOS, P.DIASFALTAS, P.DIASABONO, "
    "P.DIASAFAST, P.DIASLICREM, P.DIASLICMATERN, P.DIASSERVMILIT FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.SITPERIODO = :SITPERIODO ORDER BY P.DATAINICIAL";
const std::string kTextoPeriodoAquisUltimo =
    "SELECT P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.DATAINICIAL, P.DATAFINAL, P.DATALIMPGTO, P.SITPERIODO FROM "
    "PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "PERIODOAQUIS",
                     .coluna = "DATAINICIAL",
                     .linha = "P",
                     .chaves = ChavesContrato(":CODIGOEMPRESAX", ":CODIGOFUNCCONTRX")});
constexpr const char* kChaveContrato = " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
const std::string kTextoFuncContratoUpd1 =
    std::string("UPDATE FUNCCONTRATO SET DATADEM = :DATADEM, TIPOALTERACAOESOCIAL = :TIPOALTERACAOESOCIAL") +
    kChaveContrato;
const std::string kTextoRescisaoDel =
    std::string("DELETE FROM RESCISAO") + kChaveContrato + " AND CODIGOCAUSA = :CODIGOCAUSA AND DATARESC = :DATARESC";
// Written without escapes: it runs the same on every engine.
const std::string kTextoFuncContratoUpd2 =
    std::string("UPDATE FUNCCONTRATO SET DATAHORALCTO = CURRENT_TIMESTAMP") + kChaveContrato;
const std::string kTextoFuncContratoDemissaoDel =
    std::string("UPDATE FUNCCONTRATO SET DATADEM = NULL, TIPOALTERACAOESOCIAL = 2") + kChaveContrato;
const std::string kTextoProvisao13DelRescisao =
    std::string("DELETE FROM PROVISAO13") + kChaveContrato + " AND COMPET >= :COMPET";
const std::string kTextoProvisaoFeriasDelRescisao =
    std::string("DELETE FROM PROVISAOFERIAS") + kChaveContrato + " AND COMPET >= :COMPET";
const std::string kTextoCagedRemunDel = std::string("DELETE FROM CAGEDREMUN") + kChaveContrato + " AND COMPET = :COMPET";
const std::string kTextoCalcUpValeParcela2 = std::string("UPDATE VALEPARCELA SET DATAHORALCTO = CURRENT_TIMESTAMP") +
                                             kChaveContrato + " AND COMPET = :COMPET AND TIPODESCONTO = 1";
const std::string kTextoTransfFuncSaidaDelRescisao =
    std::string("DELETE FROM TRANSFFUNCSAIDA") + kChaveContrato + " AND DATATRANSF = :DATATRANSF";
constexpr const char* kTextoFuncContratoProfReabrir =
    "UPDATE FUNCCONTRATOPROF SET DATAFINAL = NULL, STATUS = 1 WHERE DATAFINAL = :DATAFINAL AND CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND STATUS = 4";
const std::string kTextoFuncContratoProfEncerrar =
    std::string("UPDATE FUNCCONTRATOPROF SET DATAFINAL = :DATAFINAL, STATUS = 4") + kChaveContrato +
    " AND DATAFINAL IS NULL AND STATUS = 1";
constexpr const char* kTextoIRRFFolhaDelRecibosRescisao =
    "DELETE FROM IRRFFOLHA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAINICIALFERIAS IN (SELECT R.DATAINICIALFERIAS FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :CODIGOEMPRESAR "
    "AND R.CODIGOFUNCCONTR = :CODIGOFUNCCONTRR AND R.TIPORECIBO IN (3, 5))";
constexpr const char* kTextoReciboFeriasIRRFDelRescisao =
    "DELETE FROM RECIBOFERIASIRRF WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = RECIBOFERIASIRRF.CODIGOEMPRESA AND "
    "R.CODIGOFUNCCONTR = RECIBOFERIASIRRF.CODIGOFUNCCONTR AND R.DATAINICIAL = RECIBOFERIASIRRF.DATAINICIAL AND "
    "R.DATAINICIALFERIAS = RECIBOFERIASIRRF.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = "
    "RECIBOFERIASIRRF.SEQRECIBOFERIAS AND R.TIPORECIBO IN (3, 5))";
const std::string kTextoRescisaoIRRFDel =
    std::string("DELETE FROM RESCISAOIRRF") + kChaveContrato + " AND COMPLEMENTAR = :COMPLEMENTAR";
const std::string kTextoReciboFeriasDelRescisao =
    std::string("DELETE FROM RECIBOFERIAS") + kChaveContrato + " AND TIPORECIBO IN (3, 5)";
constexpr const char* kTextoPeriodoAquisReabrirRescisao =
    "UPDATE PERIODOAQUIS SET SITPERIODO = 1, CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, "
    "ORIGEMDADO = 1 WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND SITPERIODO "
    "IN (3, 8)";
constexpr const char* kTextoPeriodoAquisReabrirQuitados =
    "UPDATE PERIODOAQUIS SET SITPERIODO = 1, CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, "
    "ORIGEMDADO = 1 WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND SITPERIODO = 2 "
    "AND (DATAINICIAL > :DATAREF OR DATAFINAL >= :DATAREF2) AND EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE "
    "R.CODIGOEMPRESA = PERIODOAQUIS.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = PERIODOAQUIS.CODIGOFUNCCONTR AND "
    "R.DATAINICIAL = PERIODOAQUIS.DATAINICIAL AND R.DATAINICIALFERIAS <= PERIODOAQUIS.DATAFINAL)";
constexpr const char* kTextoDebitoFGTSDelRescisao =
    "DELETE FROM DEBITOFGTS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND EXISTS (SELECT 1 FROM DEBITOFGTSFUNC F WHERE "
    "F.CODIGOEMPRESA = DEBITOFGTS.CODIGOEMPRESA AND F.CHAVEDEBITOFGTS = DEBITOFGTS.CHAVEDEBITOFGTS AND "
    "F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND F.TIPOFGTS = :TIPOFGTS AND F.SEQ = :SEQ)";
const std::string kTextoPeriodoAquisDel =
    std::string("DELETE FROM PERIODOAQUIS") + kChaveContrato + " AND DATAINICIAL > :DATAFINAL";
const std::string kTextoPeriodoAquisDel3 =
    std::string("DELETE FROM PERIODOAQUIS") + kChaveContrato + " AND DATAINICIAL = :DATAINICIAL";
const std::string kTextoPeriodoAquisUpd2 =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, DATAFINAL = :DATAFINAL, CODIGOUSUARIO = :CODIGOUSUARIO, "
    "DATAHORALCTO = :DATAHORALCTO, ORIGEMDADO = :ORIGEMDADO" +
    std::string(kChaveContrato) + " AND DATAINICIAL = :DATAINICIAL";
const std::string kTextoPeriodoAquisUpd3 =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = "
    ":DATAHORALCTO, ORIGEMDADO = :ORIGEMDADO" +
    std::string(kChaveContrato) + " AND SITPERIODO = :SITANTERIOR";
const std::string kTextoPeriodoAquisUpd6 =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = "
    ":DATAHORALCTO, ORIGEMDADO = :ORIGEMDADO" +
    std::string(kChaveContrato) + " AND DATAINICIAL = :DATAINICIAL AND SITPERIODO = :SITANTERIOR";
const std::string kTextoPeriodoAquisUpdDatas =
    "UPDATE PERIODOAQUIS SET DATAINICIAL = :DATAINICIALNOVA, DATAFINAL = :DATAFINAL, CODIGOUSUARIO = "
    ":CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, ORIGEMDADO = :ORIGEMDADO" +
    std::string(kChaveContrato) + " AND DATAINICIAL = :DATAINICIAL";
const std::string kTextoPeriodoAquisAbertosIntocados =
    "SELECT P.DATAINICIAL, P.DATAFINAL FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.SITPERIODO = 1 AND COALESCE(P.DIASJAPAGOS, 0) + "
    "COALESCE(P.DIASABONO, 0) = 0 AND P.DATAINICIAL > COALESCE((SELECT MAX(X.DATAINICIAL) FROM PERIODOAQUIS X "
    "WHERE X.CODIGOEMPRESA = :CODIGOEMPRESAX AND X.CODIGOFUNCCONTR = :CODIGOFUNCCONTRX AND (X.SITPERIODO <> 1 OR "
    "COALESCE(X.DIASJAPAGOS, 0) + COALESCE(X.DIASABONO, 0) > 0)), P.DATAINICIAL - 1) ORDER BY P.DATAINICIAL";
// The values in this order: company, contract, period start, vacation
// start, vacation end, vacation days, sold days, paid-leave days, sale
// date, 13th advance, one third, payment date, discount advances, discount
// in instalments, double days, double sold days, receipt type, notice
// date, sale request date, first competence, union discounts, prize days,
// stability days, instalments, user, now, origin, generation.
constexpr const char* kTextoReciboFeriasIns =
    "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, "
    "DIASFERIAS, DIASABONO, DIASREMUN, DATAABONO, PAGAADTO13, PAGAUMTERCO, DATAPGTO, DESCADTO, DESCONTPARCELA, "
    "DIASDOBROFERIAS, DIASDOBROABONO, TIPORECIBO, DATAAVISO, DATASOLICABONO, COMPETINICIAL, DESCTAXASIND, "
    "DIASPREMIO, DIASESTABILIDADE, NUMEROPARCELA, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, FORMAGERACAO) VALUES "
    "(:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAINICIAL, :DATAINICIALFERIAS, :DATAFINALFERIAS, :DIASFERIAS, "
    ":DIASABONO, :DIASREMUN, :DATAABONO, :PAGAADTO13, :PAGAUMTERCO, :DATAPGTO, :DESCADTO, :DESCONTPARCELA, "
    ":DIASDOBROFERIAS, :DIASDOBROABONO, :TIPORECIBO, :DATAAVISO, :DATASOLICABONO, :COMPETINICIAL, :DESCTAXASIND, "
    ":DIASPREMIO, :DIASESTABILIDADE, :NUMEROPARCELA, :CODIGOUSUARIO, :DATAHORALCTO, :ORIGEMDADO, :FORMAGERACAO)";
constexpr const char* kTextoRescisaoUpd1 =
    "UPDATE RESCISAO SET AVOSFERIASPROP = :AVOSFERIASPROP, REMUNULT6MESES = :REMUNULT6MESES, AVOSFERIASIND = "
    ":AVOSFERIASIND WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "COMPLEMENTAR = :COMPLEMENTAR";

}  // namespace

std::string PegarSQLAfastServMilitar(int tipoCon) {
  constexpr int kPostgreSQL = 3;
  const std::string dias = tipoCon == kPostgreSQL
                               ? "(A.DATATERMINO - (A.DATAAFAST - 1))"
                               : "{TIMESTAMPDIFF('DAY', A.DATAAFAST, {TIMESTAMPADD('DAY', 1, A.DATATERMINO)})}";
  return "SELECT A.DATAAFAST, " + dias +
         " AS DIASSERVMILITAR FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE "
         "A.CODIGOEMPRESA = :CodigoEmpresa AND A.CODIGOFUNCCONTR = :CodigoFuncContr AND S.PERDEFERIAS = 3 AND "
         "A.DATATERMINO IS NOT NULL ORDER BY A.DATAAFAST";
}

}  // namespace corvane

namespace nSQLRescisaoEfeitos_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({.sqls = {
                                        {kSQLAfastamento26, kTextoAfastamento26},
                                        {kSQLImpostoCalculo06, kTextoImpostoCalculo06},
                                        {kSQLPeriodoAquis06, kTextoPeriodoAquis06},
                                        {kSQLPeriodoAquisUltimo, kTextoPeriodoAquisUltimo.c_str()},
                                        {kSQLFuncContratoUpd1, kTextoFuncContratoUpd1.c_str()},
                                        {kSQLFuncContratoUpd2, kTextoFuncContratoUpd2.c_str()},
                                        {kSQLRescisaoDel, kTextoRescisaoDel.c_str()},
                                        {kSQLFuncContratoDemissaoDel, kTextoFuncContratoDemissaoDel.c_str()},
                                        {kSQLProvisao13DelRescisao, kTextoProvisao13DelRescisao.c_str()},
                                        {kSQLProvisaoFeriasDelRescisao, kTextoProvisaoFeriasDelRescisao.c_str()},
                                        {kSQLCagedRemunDel, kTextoCagedRemunDel.c_str()},
                                        {kSQLCalcUpValeParcela2, kTextoCalcUpValeParcela2.c_str()},
                                        {kSQLTransfFuncSaidaDelRescisao, kTextoTransfFuncSaidaDelRescisao.c_str()},
                                        {kSQLFuncContratoProfReabrir, kTextoFuncContratoProfReabrir},
                                        {kSQLFuncContratoProfEncerrar, kTextoFuncContratoProfEncerrar.c_str()},
                                        {kSQLIRRFFolhaDelRecibosRescisao, kTextoIRRFFolhaDelRecibosRescisao},
                                        {kSQLReciboFeriasIRRFDelRescisao, kTextoReciboFeriasIRRFDelRescisao},
                                        {kSQLRescisaoIRRFDel, kTextoRescisaoIRRFDel.c_str()},
                                        {kSQLReciboFeriasDelRescisao, kTextoReciboFeriasDelRescisao.c_str()},
                                        {kSQLPeriodoAquisReabrirRescisao, kTextoPeriodoAquisReabrirRescisao},
                                        {kSQLPeriodoAquisReabrirQuitados, kTextoPeriodoAquisReabrirQuitados},
                                        {kSQLDebitoFGTSDelRescisao, kTextoDebitoFGTSDelRescisao},
                                        {kSQLPeriodoAquisDel, kTextoPeriodoAquisDel.c_str()},
                                        {kSQLPeriodoAquisDel3, kTextoPeriodoAquisDel3.c_str()},
                                        {kSQLPeriodoAquisUpd2, kTextoPeriodoAquisUpd2.c_str()},
                                        {kSQLPeriodoAquisUpd3, kTextoPeriodoAquisUpd3.c_str()},
                                        {kSQLPeriodoAquisUpd6, kTextoPeriodoAquisUpd6.c_str()},
                                        {kSQLPeriodoAquisUpdDatas, kTextoPeriodoAquisUpdDatas.c_str()},
                                        {kSQLPeriodoAquisAbertosIntocados, kTextoPeriodoAquisAbertosIntocados.c_str()},
                                        {kSQLReciboFeriasIns, kTextoReciboFeriasIns},
                                        {kSQLRescisaoUpd1, kTextoRescisaoUpd1},
                                    }});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nSQLRescisaoEfeitos_U
