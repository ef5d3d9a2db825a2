#pragma once
// The named statements of what saving, changing and deleting a termination
// does to the contract, its leaves, acquisition periods, vacation receipts,
// provisions and debts. Each is bound by position, in the order its comment
// lists; the vacation units' own statements are reused where their values
// are these ("PeriodoAquisUpd", "PeriodoAquisUpd4", "PeriodoAquisDel1",
// "AfastamentoDelSeq"), as are the contract's "PeriodoAquisIns" and the
// contract types' "TipoContrato03"/"TipoContrato04".
#include <string>
#include "corvane/frame/nOrigemRegistro_U.h"

namespace corvane {

// The values the statements below bind for the termination's own rows: the
// leave a termination opens (sequence 10, situation 7) and the origin of
// what it calculates (ORIGEMDADO 1).
inline constexpr int kSeqAfastamentoRescisao = 10;
inline constexpr int kSitAfastamentoRescisao = 7;

// (company, contract, date) the military-service leaves (situations whose
// PERDEFERIAS is 3) starting on or after the date: DATAAFAST, DATATERMINO.
inline constexpr const char* kSQLAfastamento26 = "Afastamento26";
// (company, from, to, contract) the contract's monthly calculations whose
// competence lies in the span, one row a competence.
inline constexpr const char* kSQLImpostoCalculo06 = "ImpostoCalculo06";
// (company, contract, situation) the contract's periods in that situation,
// by start.
inline constexpr const char* kSQLPeriodoAquis06 = "PeriodoAquis06";
// (company, contract) the contract's latest period.
inline constexpr const char* kSQLPeriodoAquisUltimo = "PeriodoAquisUltimo";
// (DATADEM, TIPOALTERACAOESOCIAL, company, contract) the dismissal date.
inline constexpr const char* kSQLFuncContratoUpd1 = "FuncContratoUpd1";
// (company, contract, termination cause, termination date) that termination
// (a leave's own: a transfer's, a CPF change's).
inline constexpr const char* kSQLRescisaoDel = "RescisaoDel";
// (company, contract) the contract marked changed after a complementary
// termination is saved or deleted.
inline constexpr const char* kSQLFuncContratoUpd2 = "FuncContratoUpd2";
// (company, contract) the dismissal date taken away, alteration kind 2.
inline constexpr const char* kSQLFuncContratoDemissaoDel = "FuncContratoDemissaoDel";
// (company, contract, competence) the 13th-salary and vacation provisions of
// the competence and later. The contract's "Provisao13Del1" is the
// admission's (before a competence).
inline constexpr const char* kSQLProvisao13DelRescisao = "Provisao13DelRescisao";
inline constexpr const char* kSQLProvisaoFeriasDelRescisao = "ProvisaoFeriasDelRescisao";
// (company, contract, competence) the CAGED remuneration of the month.
inline constexpr const char* kSQLCagedRemunDel = "CagedRemunDel";
// (company, contract, competence) the month's open voucher instalments
// touched for the voucher module's recalculation.
inline constexpr const char* kSQLCalcUpValeParcela2 = "CalcUpValeParcela2";
// (company, contract, date) the exit transfer of that date.
inline constexpr const char* kSQLTransfFuncSaidaDelRescisao = "TransfFuncSaidaDelRescisao";
// (date, company, contract, date) the teacher contracts closed on that date
// open again / (date, company, contract) the open ones closed on it.
inline constexpr const char* kSQLFuncContratoProfReabrir = "FuncContratoProfReabrir";
inline constexpr const char* kSQLFuncContratoProfEncerrar = "FuncContratoProfEncerrar";
// (company, company, contract, contract) the IRRF rows of the contract's
// termination receipts (types 3 and 5); (company, contract) the receipts.
inline constexpr const char* kSQLIRRFFolhaDelRecibosRescisao = "IRRFFolhaDelRecibosRescisao";
inline constexpr const char* kSQLReciboFeriasDelRescisao = "ReciboFeriasDelRescisao";
// The income-tax details of the termination's vacation receipts, and the
// termination's own (its COMPLEMENTAR).
inline constexpr const char* kSQLReciboFeriasIRRFDelRescisao = "ReciboFeriasIRRFDelRescisao";
inline constexpr const char* kSQLRescisaoIRRFDel = "RescisaoIRRFDel";
// (user, now, company, contract) periods in situation 3 or 8 open again.
inline constexpr const char* kSQLPeriodoAquisReabrirRescisao = "PeriodoAquisReabrirRescisao";
// (user, now, company, contract, date, date) periods paid normally (2) that
// start after the date or contain it and hold a receipt starting on or
// before their end open again.
inline constexpr const char* kSQLPeriodoAquisReabrirQuitados = "PeriodoAquisReabrirQuitados";
// (company, contract, kind, sequence) the FGTS debts of the termination.
inline constexpr const char* kSQLDebitoFGTSDelRescisao = "DebitoFGTSDelRescisao";
// (company, contract, end) the periods starting after the end.
inline constexpr const char* kSQLPeriodoAquisDel = "PeriodoAquisDel";
// (company, contract, start) that period.
inline constexpr const char* kSQLPeriodoAquisDel3 = "PeriodoAquisDel3";
// (situation, end, user, now, origin, company, contract, start).
inline constexpr const char* kSQLPeriodoAquisUpd2 = "PeriodoAquisUpd2";
// (situation, user, now, origin, company, contract, situation replaced).
inline constexpr const char* kSQLPeriodoAquisUpd3 = "PeriodoAquisUpd3";
// (situation, user, now, origin, company, contract, start, situation replaced).
inline constexpr const char* kSQLPeriodoAquisUpd6 = "PeriodoAquisUpd6";
// (start, end, user, now, origin, company, contract, old start) a period re-dated.
inline constexpr const char* kSQLPeriodoAquisUpdDatas = "PeriodoAquisUpdDatas";
// (company, contract) the open periods without days paid or sold, by start.
inline constexpr const char* kSQLPeriodoAquisAbertosIntocados = "PeriodoAquisAbertosIntocados";
// The 28 values of a termination receipt (see the text).
inline constexpr const char* kSQLReciboFeriasIns = "ReciboFeriasIns";
// (AVOSFERIASPROP, REMUNULT6MESES, AVOSFERIASIND, company, contract, sequence).
inline constexpr const char* kSQLRescisaoUpd1 = "RescisaoUpd1";

// Reused by name from the units that keep them.
inline constexpr const char* kSQLPeriodoAquisInsContrato = "PeriodoAquisIns";
inline constexpr const char* kSQLPeriodoAquisUpdFerias = "PeriodoAquisUpd";
inline constexpr const char* kSQLPeriodoAquisUpd4Ferias = "PeriodoAquisUpd4";
inline constexpr const char* kSQLPeriodoAquisDel1Ferias = "PeriodoAquisDel1";
inline constexpr const char* kSQLAfastamentoDelSeqFerias = "AfastamentoDelSeq";
inline constexpr const char* kSQLAfastamentoInsLeaves = "AfastamentoIns";
inline constexpr const char* kSQLTipoContratoTodo = "TipoContrato03";
inline constexpr const char* kSQLTipoContratoFerias = "TipoContrato04";
inline constexpr const char* kSQLConvencaoEmVigor = "Convencao01";

// The military-service leaves of a contract with their days (DATAAFAST to
// DATATERMINO, both included) as "DIASSERVMILITAR", by start; parameters
// :CodigoEmpresa, :CodigoFuncContr. The day count is the engine's: tipoCon
// 3 PostgreSQL, else the driver's escapes.
std::string PegarSQLAfastServMilitar(int tipoCon);

}  // namespace corvane

namespace nSQLRescisaoEfeitos_U {
void Inicializar();
void Finalizar();
}  // namespace nSQLRescisaoEfeitos_U
