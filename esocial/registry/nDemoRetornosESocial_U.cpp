/*
 * Fills the demo company with eSocial returns for its calculated month. GravarRetornosDemonstracao
 * takes each worker's sums from the payroll calculation, records a processed S-1200 transaction,
 * builds the S-5001 and S-5002 returns as XML and passes them in a batch answer to
 * TControleEventoRetorno. The receipt links the three documents, so the same one must go into all
 * of them. The month 03/2025 and the answer's date are written out in the texts and must agree
 * with the demo period the amounts are read from.
 */
#include "nDemoRetornosESocial_U.h"

#include <cstdio>
#include <vector>

#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/nDemoCalculo_U.h"
#include "platform/payroll/nEventosPadrao_U.h"

namespace corvane {

using namespace fw;
namespace {

// What the demo period calculated for one worker.
struct TnRemuneracaoDemo {
  int contrato = 0;
  std::string matricula;
  std::string cpf;  // digits only
  int categoria = 0;
  std::string remuneracao, baseINSS, inss, irrf;  // amounts as the layout writes them
};

// Strips punctuation from the CPF and CNPJ: "12.345.678/0001-95" becomes the 14 digits that
// GravarRetornosDemonstracao requires.
std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// The Id of a demo event of the employer: its root, the day of the answer
// and a sequence.
std::string IdEvento(const std::string& raiz, int sequencia) {
  // The sequence is padded to five digits, so with an eight-digit root the Id has 3 + 8 + 6 + 14 +
  // 5 = 36 characters. A sequence above 99999 would make it longer.
  char seq[8];
  std::snprintf(seq, sizeof seq, "%05d", sequencia);
  return "ID1" + raiz + "000000" + "20250404120000" + seq;
}

// A sum over no rows is null, as for a worker with no income tax in the month. The zero keeps the
// XML element from being empty.
std::string Valor(const TnValor& v) { return v.EhNulo() ? "0.00" : v.ComoString(); }

// Reads one row per contract that has calculated taxes in the demo period; the inner join leaves
// out the others. The income tax comes from a subquery instead of another join, because joining
// would repeat rows: two tax rows and three events would give six, and the sums would be too high.
// The company is in the GROUP BY because the subquery refers to it.
std::vector<TnRemuneracaoDemo> Remuneracoes(TnDMConexao& conexao) {
  const TnParametros p{{"E", folha::kEmpresaDemonstracao}, {"P", folha::kPeriodoDemonstracao},
                       {"R", folha::kProcIRRF}};
  auto ds = conexao.Abrir(
      "SELECT FC.CODIGOFUNCCONTR, FC.MATRICULAESOCIAL, P.CPFFUNC, FC.CATEGESOCIAL, "
      "SUM(I.REMUNERACAO), SUM(I.BASEINSSFUNC), SUM(I.VALORINSS), "
      "(SELECT SUM(C.VALOREVENTO) FROM CALCULOEVENTO C JOIN EVENTO V ON V.CODIGOEVENTO = C.CODIGOEVENTO "
      "WHERE C.CODIGOEMPRESA = FC.CODIGOEMPRESA AND C.CODIGOPERCALCULO = :P AND "
      "C.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND V.CODIGOPROCED = :R) "
      "FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN IMPOSTOCALCULO I ON I.CODIGOEMPRESA = FC.CODIGOEMPRESA AND I.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND I.CODIGOPERCALCULO = :P "
      "WHERE FC.CODIGOEMPRESA = :E "
      "GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.MATRICULAESOCIAL, P.CPFFUNC, FC.CATEGESOCIAL "
      "ORDER BY FC.CODIGOFUNCCONTR",
      p);
  std::vector<TnRemuneracaoDemo> r;
  // Fields are read by position, since the sums have no alias. The order of the SELECT list, these
  // reads and the members of TnRemuneracaoDemo must change together.
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({static_cast<int>(ds->Fields(0).Valor().ComoInt64()), ds->Fields(1).ComoString(), Digitos(ds->Fields(2).ComoString()),
                 static_cast<int>(ds->Fields(3).Valor().ComoInt64()), Valor(ds->Fields(4).Valor()), Valor(ds->Fields(5).Valor()),
                 Valor(ds->Fields(6).Valor()), Valor(ds->Fields(7).Valor())});
  return r;
}

// Constant text shared by both returns. Its digest and signature values are not computed from the
// event, so changing the XML does not require changing them.
constexpr const char kAssinatura[] =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
    "<Reference URI=\"\"><DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
    "<DigestValue>AAAA</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue></Signature>";

// Takes the eight-digit root, not the full CNPJ, which goes only into the establishment part of
// S5001.
std::string Empregador(const std::string& raiz) {
  return "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + raiz + "</nrInsc></ideEmpregador>";
}

// The contribution return of the worker's month.
std::string S5001(const TnRemuneracaoDemo& w, const std::string& raiz, const std::string& estab,
                  const std::string& recibo) {
  // The same INSS amount fills vrCpSeg and vrDescSeg, so the contribution calculated and the one
  // withheld agree in the demo data. The receipt in nrRecArqBase points back to the S-1200 the
  // return is based on.
  const std::string categoria = std::to_string(w.categoria);
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_03_00\">"
         "<evtBasesTrab Id=\"" + IdEvento(raiz, 2 * w.contrato) + "\">"
         "<ideEvento><nrRecArqBase>" + recibo + "</nrRecArqBase><indApuracao>1</indApuracao>"
         "<perApur>2025-03</perApur></ideEvento>" + Empregador(raiz) +
         "<ideTrabalhador><cpfTrab>" + w.cpf + "</cpfTrab></ideTrabalhador>"
         "<infoCpCalc><tpCR>108201</tpCR><vrCpSeg>" + w.inss + "</vrCpSeg><vrDescSeg>" + w.inss +
         "</vrDescSeg></infoCpCalc>"
         "<infoCp><classTrib>99</classTrib>"
         "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>" + estab + "</nrInsc><codLotacao>1</codLotacao>"
         "<infoCategIncid><matricula>" + w.matricula + "</matricula><codCateg>" + categoria + "</codCateg>"
         "<infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>" + w.baseINSS + "</valor></infoBaseCS>"
         "</infoCategIncid></ideEstabLot></infoCp></evtBasesTrab>" + kAssinatura + "</eSocial>";
}

// The income-tax return of the worker's month: the payment statement with
// its income and the tax withheld, and the month's totals.
std::string S5002(const TnRemuneracaoDemo& w, const std::string& raiz, const std::string& recibo) {
  // Built once and used twice below, for the payment statement and for the month's consolidated
  // totals. The worker has a single statement here, so the two are equal.
  std::string totais = "<CRMen>056107</CRMen><vlrRendTrib>" + w.remuneracao +
                       "</vlrRendTrib><vlrRendTrib13>0</vlrRendTrib13><vlrPrevOficial>" + w.inss +
                       "</vlrPrevOficial><vlrPrevOficial13>0</vlrPrevOficial13><vlrCRMen>" + w.irrf + "</vlrCRMen>";
  // The remaining amounts are written as zero, in this order, after vlrCRMen. An amount that the
  // demo should show must leave this list, or its element would appear twice.
  for (const char* v : {"vlrCR13Men", "vlrParcIsenta65", "vlrParcIsenta65Dec", "vlrDiarias", "vlrAjudaCusto",
                        "vlrIndResContrato", "vlrAbonoPec", "vlrRendMoleGrave", "vlrRendMoleGrave13", "vlrAuxMoradia",
                        "vlrBolsaMedico", "vlrBolsaMedico13", "vlrJurosMora", "vlrIsenOutros"})
    totais += std::string("<") + v + ">0</" + v + ">";
  // The remuneration goes out under tpInfoIR 11 and the tax under 31, with the same values as
  // vlrRendTrib and vlrCRMen in the totals.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
         "<evtIrrfBenef Id=\"" + IdEvento(raiz, 2 * w.contrato + 1) + "\">"
         "<ideEvento><nrRecArqBase>" + recibo + "</nrRecArqBase><perApur>2025-03</perApur></ideEvento>" +
         Empregador(raiz) + "<ideTrabalhador><cpfBenef>" + w.cpf + "</cpfBenef>"
         "<dmDev><perRef>2025-03</perRef><ideDmDev>FP202503-" + w.matricula + "</ideDmDev><tpPgto>1</tpPgto>"
         "<dtPgto>2025-04-04</dtPgto><codCateg>" + std::to_string(w.categoria) + "</codCateg>"
         "<infoIR><tpInfoIR>11</tpInfoIR><valor>" + w.remuneracao + "</valor></infoIR>"
         "<infoIR><tpInfoIR>31</tpInfoIR><valor>" + w.irrf + "</valor></infoIR>"
         "<totApurMen>" + totais + "</totApurMen></dmDev>"
         "<totInfoIR><consolidApurMen>" + totais + "</consolidApurMen></totInfoIR>"
         "</ideTrabalhador></evtIrrfBenef>" + kAssinatura + "</eSocial>";
}

}  // namespace

std::string GravarRetornosDemonstracao(TnDMConexao& conexao) {
  const int empresa = folha::kEmpresaDemonstracao;
  // The company's first establishment by code supplies the CNPJ for all workers. Without an
  // establishment, or with a CNPJ that does not have 14 digits, nothing is recorded and the result
  // is empty.
  auto estab = conexao.Abrir("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB",
                             {{"E", empresa}}, 1);
  if (estab->IsEmpty()) return {};
  const std::string cnpj = Digitos(estab->Fields(0).ComoString());
  if (cnpj.size() != 14) return {};
  const std::string raiz = cnpj.substr(0, 8);
  std::string feito;
  for (const TnRemuneracaoDemo& w : Remuneracoes(conexao)) {
    // The Id depends only on the employer's root and the contract: contract 4 gives sequence
    // 00007. Running the step again therefore finds the stored transaction and skips that worker,
    // so no second set is recorded.
    const std::string id = IdEvento(raiz, 2 * w.contrato - 1);
    if (!conexao.Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND IDEVENTO = :I",
                       {{"E", empresa}, {"I", id}}, 1)
             ->IsEmpty())
      continue;
    char sequencia[24];
    // The contract is padded to 19 digits, so contract 7 has the receipt 1.1.0000000000000000007.
    // The buffer of 24 holds the digits and the terminator.
    std::snprintf(sequencia, sizeof sequencia, "%019d", w.contrato);
    const std::string recibo = std::string("1.1.") + sequencia;
    // The transaction is recorded in its own block before the answer is processed, because the
    // answer refers to it by this Id and receipt, as a real one follows an event already sent.
    EmTransacao(conexao, [&] {
      TnESocialTransacao t(conexao, empresa);
      t.evento = "S-1200";
      t.idEvento = id;
      t.status = kStatusProcessado;
      t.recibo = recibo;
      t.descricao = "Demonstração";
      t.AdicionarDado("COMPET", TnData::DeAnoMesDia(2025, 3, 1));
      t.AdicionarDado("CPFFUNC", w.cpf);
      t.AdicionarDado("INDAPURACAO", 1);
      t.Gravar();
    });
    const std::string retorno = MontarRetornoEventoESocial({1, raiz}, 201, recibo, {}, "2025-04-04T12:00:00");
    // The batch holds one event per worker: its own return plus the two totalizers. A problem with
    // one worker is thus reported in that worker's line.
    const TnResultadoEventoRetorno r = TControleEventoRetorno(conexao, empresa).Executar(MontarRetornoProcessamentoLoteESocial(
        201, {{id, retorno, {{"S5001", S5001(w, raiz, cnpj, recibo)}, {"S5002", S5002(w, raiz, recibo)}}}}, {}));
    // The line gives the number of returns stored, followed by any errors after semicolons, so a
    // partial result shows up in the step's text.
    std::string linha = "S-1200 de 03/2025 da matrícula " + w.matricula + ": " + std::to_string(r.gravados) +
                        " retornos gravados";
    for (const std::string& e : r.erros) linha += "; " + e;
    feito += (feito.empty() ? "" : "\n") + linha + ".";
  }
  // Empty as well when each worker already had a transaction.
  return feito;
}

namespace {

// After the demo period's calculation.
const TnRegistroPassoDemo kPasso({.nome = "Retornos do eSocial da empresa de demonstração",
                                  .ordem = 310,
                                  .executar = GravarRetornosDemonstracao});

}  // namespace

}  // namespace corvane
