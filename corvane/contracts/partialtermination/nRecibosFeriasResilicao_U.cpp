/*
 * Rebuilds the vacation receipts owed when a teacher's contract is partly terminated. Reconstruir
 * looks up the termination date, loads four lookup datasets through LerConsultas, deletes the
 * receipts already written for that date, and then calls GravarPeriodo for each row of
 * curPeriodoAquis. GravarPeriodo reads the lookups at their current rows, so it depends on
 * LerConsultas having run and on the loop's cursor. The free functions supply the date, the
 * deletions and the class absences, and return early on a zero date or a setting that is too low.
 * Removing a whole termination goes through DesfazerItensDaResilicao, which gets the date from its
 * caller.
 */
#include "nRecibosFeriasResilicao_U.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "corvane/frame/nOrigemRegistro_U.h"
#include "corvane/registries/company/nRuvDMTipoContrato_U.h"
#include "corvane/terminations/nSQLRescisaoEfeitos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasResilicao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kEstruturasFaltasAulaMovimento =
    "'02.07.01.01', '02.07.02.01', '02.07.01.04', '02.07.02.04', '02.07.01.05', '02.07.02.05', '02.07.01.06', "
    "'02.07.02.06'";
constexpr const char* kEstruturasFaltasAulaCalculadas =
    "'02.07.01.01', '02.07.02.01', '02.07.01.04', '02.07.02.04', '02.07.01.05', '02.07.02.05'";

// Compared with EVENTO.REFEREVENTO, the kind of reference, and not with the column of the same
// name in CALCULOPROF, which holds the quantity.
constexpr int kTipoReferenciaHoras = 1;

// Blank text, text that does not start with a number and a number too large for int all give
// padrao. std::stoi stops at the first non-digit, so "3x" reads as 3.
int InteiroGlobal(std::string_view nome, int padrao) {
  const std::string texto(ApararEspacos(PegarValorExternalVar(nome)));
  try {
    return texto.empty() ? padrao : std::stoi(texto);
  } catch (const std::exception&) {
    return padrao;
  }
}

// A null dataset, an empty one and a NULL field all give the zero date, so callers need no checks
// of their own.
TnData DataDe(const TnClientDataSet* ds, const char* campo) {
  if (!ds || ds->IsEmpty()) return {};
  const TnValor v = ds->FieldByName(campo).Valor();
  return v.EhNulo() ? TnData() : v.ComoData();
}

int InteiroDe(const TnClientDataSet* ds, const char* campo) {
  if (!ds || ds->IsEmpty()) return 0;
  return InteiroOuZero(ds->FieldByName(campo));
}

// Unlike DataDe and InteiroDe this does not test for an empty dataset: the caller must already
// stand on a row. Only a NULL field becomes zero.
TnDecimal DecimalDe(const TnClientDataSet& ds, const char* campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  return v.EhNulo() ? TnDecimal() : v.ComoDecimal();
}

TnDecimal Inteira(const TnDecimal& v) { return TnDecimal(v.ParaInt64()); }

}  // namespace

// tipoAula takes no part in the lookup, so all items of one termination share the same date.
TnData DataDaResilicao(const TnItemResilicao& item) {
  const TnValor v = PegarValorCampo("RESILICAO", "DATARESILICAO",
                                    "CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :C and SEQ  = :S",
                                    {{"E", item.empresa}, {"C", item.contrato}, {"S", item.seq}});
  return v.EhNulo() ? TnData() : v.ComoData();
}

// The receipts are found by date and not by SEQ, which works because GravarPeriodo writes the
// termination date as both start and end. The type condition keeps vacation receipts of other
// kinds that happen to cover the same single day.
void ExcluirRecibosFeriasResilicao(int empresa, int contrato, TnData data) {
  if (data.EhZero()) return;
  ExecutarSQLDireto(
      "DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND TIPORECIBO = :T AND "
      "DATAINICIALFERIAS = :D AND DATAFINALFERIAS = :D",
      {{"E", empresa}, {"C", contrato}, {"T", kTipoReciboResilicao}, {"D", data}});
}

// Only the company, contract and SEQ of the argument are used; the class types come from the
// stored items. It must therefore run while the RESILICAOITEM rows still exist, or nothing is
// undone.
void DesfazerItensDaResilicao(const TnItemResilicao& resilicao, TnData data) {
  if (data.EhZero()) return;
  auto itens = ExecutarSQL(
      "SELECT CODIGOPROFTIPOAULA, DATAINICIAL FROM RESILICAOITEM WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
      "AND SEQ = :S ORDER BY CODIGOPROFTIPOAULA, DATAINICIAL",
      {{"E", resilicao.empresa}, {"C", resilicao.contrato}, {"S", resilicao.seq}});
  for (itens->First(); !itens->Eof(); itens->Next())
    payroll::DesfazerResilicao(resilicao.empresa, resilicao.contrato, InteiroOuZero(itens->FieldByName("CODIGOPROFTIPOAULA")),
                               data, itens->FieldByName("DATAINICIAL").ComoData());
  ExcluirRecibosFeriasResilicao(resilicao.empresa, resilicao.contrato, data);
}

// ---------------------------------------------------------------- class absences

TnDecimal FaltasAulaMovimento(const TnItemResilicao& item) {
  // An unset gCalculoFaltas reads as 0, so class absences stay out unless the setting asks for
  // them, and no query is run.
  if (InteiroGlobal("gCalculoFaltas", 0) <= 2) return {};
  auto ds = ExecutarSQL(std::string("SELECT M.REFEREVENTO FROM RESILICAOMOVIM M JOIN EVENTO E ON E.CODIGOEVENTO = "
                                    "M.CODIGOEVENTO WHERE M.CODIGOEMPRESA = :E AND M.CODIGOFUNCCONTR = :C AND "
                                    "M.CODIGOPROFTIPOAULA = :T AND M.SEQ = :S AND E.CODIGOESTRUT IN (") +
                            kEstruturasFaltasAulaMovimento + ")",
                        {{"E", item.empresa}, {"C", item.contrato}, {"T", item.tipoAula}, {"S", item.seq}});
  TnDecimal soma;
  // Each row loses its fraction before it is added: two rows of 1.5 give 2, not 3.
  for (ds->First(); !ds->Eof(); ds->Next()) soma = soma + Inteira(DecimalDe(*ds, "REFEREVENTO"));
  return soma;
}

TnDecimal FaltasAulaCalculadas(const TnItemResilicao& item, TnData data) {
  if (InteiroGlobal("gCalculoFaltas", 0) <= 2 || data.EhZero()) return {};
  // The connection type only selects the precision of the casts below; the scales, 9 and 2, are
  // the same in both cases.
  const bool postgres = TnContextoHost::Atual().Conexao().PegarTipoCon() == 3;
  const std::string base = postgres ? "NUMERIC(27,9)" : "NUMERIC(18,9)";
  const std::string referencia = postgres ? "NUMERIC(20,2)" : "NUMERIC(18,2)";
  // For a date of 20/06/2025 the COMPET range runs from 01/06/2025 to 20/06/2025. The NOT EXISTS
  // drops a whole payroll period when any termination of the contract falls between its first and
  // last payroll day. Grouping by the event's reference kind keeps hours apart from other units,
  // so the loop below can convert them separately.
  auto ds = ExecutarSQL(
      "SELECT E.REFEREVENTO TIPOREFERENCIA, CAST(SUM(C.BASEEVENTO) AS " + base + ") BASEEVENTO, CAST(SUM(C.REFEREVENTO) AS " +
          referencia +
          ") REFEREVENTO FROM PERIODOCALCULO P JOIN CALCULOPROF C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
          "C.CODIGOPERCALCULO = P.CODIGOPERCALCULO JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO WHERE "
          "P.CODIGOEMPRESA = :E AND P.CODIGOTIPOCALC = 1 AND P.COMPET BETWEEN :INICIO AND :FIM AND "
          "C.CODIGOFUNCCONTR = :C AND C.CODIGOPROFTIPOAULA = :T AND E.CODIGOESTRUT IN (" +
          kEstruturasFaltasAulaCalculadas +
          ") AND NOT EXISTS (SELECT 1 FROM RESILICAO R WHERE R.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
          "R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND R.DATARESILICAO BETWEEN P.DATAINICIALFOLHA AND "
          "P.DATAFINALFOLHA) GROUP BY E.REFEREVENTO",
      {{"E", item.empresa}, {"INICIO", data.InicioDoMes()}, {"FIM", data}, {"C", item.contrato}, {"T", item.tipoAula}});
  // The GROUP BY yields no row when nothing matches, so this also avoids the workload lookup when
  // there is nothing to convert.
  if (ds->IsEmpty()) return {};
  const TnDecimal carga = payroll::PegarCargaHoraDiaria(item.empresa, item.contrato, data);
  const int folhaHoraDia = InteiroGlobal("gFOLHAHORADIA", 1);
  TnDecimal soma;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Here the fraction is cut after the SUM, so two entries of 1.5 of one kind count as 3, unlike
    // in FaltasAulaMovimento.
    const TnDecimal ref = Inteira(DecimalDe(*ds, "REFEREVENTO"));
    // Hours become days: 9 hours over a daily workload of 4 give 2.25, and that fraction is kept
    // for the caller. With any other gFOLHAHORADIA the hours are added unconverted.
    if (InteiroOuZero(ds->FieldByName("TIPOREFERENCIA")) == kTipoReferenciaHoras && (folhaHoraDia == 1 || folhaHoraDia == 2))
      soma = soma + ref.Dividir(carga, 9);
    else
      soma = soma + ref;
  }
  return soma;
}

// ---------------------------------------------------------------- the rebuild

TnRecibosFeriasResilicao::TnRecibosFeriasResilicao() = default;

TnRecibosFeriasResilicao::~TnRecibosFeriasResilicao() {
  // The list holds pointers to the members because unique_ptr cannot be copied into it. Lookups
  // that were never opened are skipped.
  for (auto* c : {&curFuncionario, &curSindicato, &curTipoContrato, &curPeriodoAquis})
    if (*c) DestruirSQL(*c);
}

void TnRecibosFeriasResilicao::Reconstruir(const TnItemResilicao& item, bool exclusao) {
  const TnData data = DataDaResilicao(item);
  // Without a stored termination there is no date to match receipts by, so nothing is deleted or
  // written.
  if (data.EhZero()) return;
  LerConsultas(item, data);
  // Deleting before writing makes the rebuild repeatable: a second run replaces the receipts
  // instead of adding to them. It also runs for a deletion, where exclusao only prevents the new
  // receipts.
  ExcluirRecibosFeriasResilicao(item.empresa, item.contrato, data);
  if (exclusao || !curPeriodoAquis) return;
  for (curPeriodoAquis->First(); !curPeriodoAquis->Eof(); curPeriodoAquis->Next()) GravarPeriodo(item, data);
}

// The worker with the class type's row and the union in force at the date,
// the union's agreement, the contract type and the open periods.
void TnRecibosFeriasResilicao::LerConsultas(const TnItemResilicao& item, TnData data) {
  // The descending order puts the latest class type row started by the date first, and the later
  // reads use that row. The LEFT JOIN keeps a worker who has no union; CODIGOSIND then reads as 0.
  curFuncionario = ExecutarSQL(
      "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOTIPOCONTR, F.DATAADM, F.DATADEM, F.CATEGORIA, "
      "F.DIACONTREXP, F.DIAPRORROGCONTREXP, F.FORMACALCULO, T.TIPOCONTR, P.DATAINICIAL, S.CODIGOSIND FROM "
      "FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR JOIN FUNCCONTRATOPROF P ON "
      "P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND P.CODIGOPROFTIPOAULA = :T "
      "AND P.DATAINICIAL <= :D LEFT JOIN FUNCSINDICATO S ON S.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "S.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND S.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSINDICATO S2 "
      "WHERE S2.CODIGOEMPRESA = F.CODIGOEMPRESA AND S2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND S2.DATAINICIAL <= "
      ":D) WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, "
      "P.DATAINICIAL DESC",
      {{"D", data}, {"E", item.empresa}, {"C", item.contrato}, {"T", item.tipoAula}});
  curFuncionario->First();
  const TnData sindicatoEm = data.EhZero() ? TnData::Hoje() : data;
  // Takes the agreement with the latest start not after the date: of two starting 01/03/2024 and
  // 01/03/2025, a date of 20/06/2025 uses the second. If none is found, GravarPeriodo passes 0 for
  // its fields.
  curSindicato = ExecutarSQL(
      "SELECT C.CONTRPERAQUIS, C.DIASAVOFERIAS, C.SOMARREAVFERIAS13, C.DESCONSDIA31INDENFERIAS, "
      "C.RESCISAOFIMANTECIPADO, C.MESESHOMOLOGRESC FROM SINDCONVENCAO C WHERE C.CODIGOSIND = :S AND C.DATAINICIAL = "
      "(SELECT MAX(C2.DATAINICIAL) FROM SINDCONVENCAO C2 WHERE C2.CODIGOSIND = :S AND C2.DATAINICIAL <= :D)",
      {{"S", InteiroDe(curFuncionario.get(), "CODIGOSIND")}, {"D", sindicatoEm}});
  // Needs curFuncionario loaded first, since the contract type code comes from its current row.
  AbrirOuRefrescarSQLNomeado(curTipoContrato, kSQLTipoContrato04,
                             TnParametros{InteiroDe(curFuncionario.get(), "CODIGOTIPOCONTR")});
  AbrirOuRefrescarSQLNomeado(curPeriodoAquis, kSQLPeriodoAquis06, TnParametros{item.empresa, item.contrato, 1});
}

void TnRecibosFeriasResilicao::GravarPeriodo(const TnItemResilicao& item, TnData data) {
  const TnData inicio = DataDe(curPeriodoAquis.get(), "DATAINICIAL");
  const TnData fim = DataDe(curPeriodoAquis.get(), "DATAFINAL");
  // A missing contract type counts as not proportional per day.
  const bool porDia = curTipoContrato && !curTipoContrato->IsEmpty() &&
                      ApararEspacos(curTipoContrato->FieldByName("PROPORCCALCULOFERIASDIA").ComoString()) == "1";
  const payroll::TnDiasAfastamento dias =
      payroll::DiasAfastamento(item.empresa, item.contrato, inicio, fim, porDia, data);
  int faltas = dias.faltas;
  // Both ends of the period are included. The two sums are added before the fraction is cut, so 2
  // typed and 2.25 calculated add 4 absences. Periods that do not contain the date keep only the
  // count from DiasAfastamento.
  if (data >= inicio && data <= fim)
    faltas += static_cast<int>((FaltasAulaMovimento(item) + FaltasAulaCalculadas(item, data)).ParaInt64());
  const payroll::TnDireitoFerias direito = payroll::DiasDirFerias(item.empresa, item.contrato, faltas, inicio);
  // For a period starting 10/02/2025, a class type row from 01/03/2025 and a date of 20/06/2025,
  // the count runs from 01/03/2025 to 20/06/2025.
  const TnData desde = std::max(inicio, DataDe(curFuncionario.get(), "DATAINICIAL"));
  const TnData ate = std::min(fim, data);
  const int avos = payroll::CalcularAvosFerias(desde, ate, InteiroDe(curSindicato.get(), "CONTRPERAQUIS"),
                                               InteiroDe(curSindicato.get(), "DIASAVOFERIAS"), item.empresa,
                                               item.contrato, porDia, faltas, dias.servicoMilitar, true, 0);
  const TnDecimal avosEfetivos = payroll::AvosFeriasDaContagem(avos, porDia);
  const TnDecimal v = payroll::PegarDiasDireitoFerias(direito.diasDireito, direito.base, avosEfetivos, direito.diasPorAvo);
  const TnDecimal g = v - DecimalDe(*curPeriodoAquis, "DIASJAPAGOS") - DecimalDe(*curPeriodoAquis, "DIASABONO");
  // Days paid and sold may already use up the right, and then the period gets no receipt.
  if (g.Sinal() <= 0) return;
  const int n = static_cast<int>(g.ParaInt64());
  const TnData limite = fim.SomarAnos(1);
  const TnData gozo = data.SomarDias(n);
  // With g 12.5, n is 12; from 20/06/2025 the leave reaches 02/07/2025. If the period ended
  // 25/06/2024 the limit is 25/06/2025 and 7 days are double. Had the limit passed long before,
  // the cap would hold the result at 12. A g of 0.5 gives n 0 and no double days, yet the receipt
  // is still written.
  const int dobro = gozo > limite ? std::min(gozo.Dias() - limite.Dias(), n) : 0;
  // The values are positional and must keep the order kSQLReciboFeriasIns expects. The days go in
  // with two decimals, while the double days are whole. The repeated data and kTipoReciboResilicao
  // are what ExcluirRecibosFeriasResilicao later matches.
  ExecutarSQLDireto(kSQLReciboFeriasIns,
                    TnParametros{item.empresa, item.contrato, TnValor(inicio), TnValor(data), TnValor(data),
                                 TnValor(g.Arredondar(2)), 0, 0, TnValor(), TnValor("0"), TnValor("1"), TnValor(data),
                                 TnValor("0"), TnValor("0"), dobro, 0, kTipoReciboResilicao, TnValor(), TnValor(),
                                 TnValor(), TnValor("0"), 0, TnValor(), 0, PegarCodigoUsuario(),
                                 TnValor(TnDataHora::Agora()), kOrigemCalculado, 1});
}

}  // namespace corvane
