#include "nDemoRetornosESocial_U.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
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
#include "platform/payroll/engine/nDemoCalculo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
namespace {

// What the demo period calculated for one worker.
struct TnRemuneracaoDemo {
  int contrato = 0;
  std::string matricula;
  std::string cpf;  // digits only
  int categoria = 0;
  std::string remuneracao, baseINSS, inss, irrf;  // amounts as the layout writes them
  std::string baseFGTS, fgts;
};

// Bruno's return answers a FGTS base of 2.350,00 where the payroll has
// 2.378,85, so that the FGTS conference of the demo shows a difference.
constexpr const char kCpfBaseDivergente[] = "98765432100";
constexpr std::int64_t kBaseDivergente = 235000;  // cents

// "1234.56" -> 123456; "-1.5" -> -150.
std::int64_t Centavos(const std::string& valor) {
  const bool negativo = !valor.empty() && valor[0] == '-';
  std::int64_t inteiro = 0, fracao = 0;
  int casas = -1;
  for (char c : valor) {
    if (c == '.') casas = 0;
    else if (c >= '0' && c <= '9' && casas < 0) inteiro = inteiro * 10 + (c - '0');
    else if (c >= '0' && c <= '9' && casas < 2) fracao = fracao * 10 + (c - '0'), ++casas;
  }
  if (casas == 1) fracao *= 10;
  const std::int64_t total = inteiro * 100 + fracao;
  return negativo ? -total : total;
}

// 123456 -> "1234.56".
std::string Monetario(std::int64_t centavos) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%lld.%02lld", centavos < 0 ? "-" : "",
                static_cast<long long>((centavos < 0 ? -centavos : centavos) / 100),
                static_cast<long long>((centavos < 0 ? -centavos : centavos) % 100));
  return texto;
}

// The FGTS base and deposit the return answers for the worker: the
// payroll's, but the divergent worker's base at 8% (Lei 8.036/90, art. 15).
std::pair<std::int64_t, std::int64_t> FGTSDoRetorno(const TnRemuneracaoDemo& w) {
  if (w.cpf == kCpfBaseDivergente) return {kBaseDivergente, (kBaseDivergente * 8 + 50) / 100};
  return {Centavos(w.baseFGTS), Centavos(w.fgts)};
}

std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// The Id of a demo event of the employer: its root, the day of the answer
// and a sequence.
std::string IdEvento(const std::string& raiz, int sequencia) {
  char seq[8];
  std::snprintf(seq, sizeof seq, "%05d", sequencia);
  return "ID1" + raiz + "000000" + "20250404120000" + seq;
}

std::string Valor(const TnValor& v) { return v.EhNulo() ? "0.00" : v.ComoString(); }

std::vector<TnRemuneracaoDemo> Remuneracoes(TnDMConexao& conexao) {
  const TnParametros p{{"E", payroll::kEmpresaDemonstracao}, {"P", payroll::kPeriodoDemonstracao},
                       {"R", payroll::kProcIRRF}};
  auto ds = conexao.Abrir(
      "SELECT FC.CODIGOFUNCCONTR, FC.MATRICULAESOCIAL, P.CPFFUNC, FC.CATEGESOCIAL, "
      "SUM(I.REMUNERACAO), SUM(I.BASEINSSFUNC), SUM(I.VALORINSS), "
      "(SELECT SUM(C.VALOREVENTO) FROM CALCULOEVENTO C JOIN EVENTO V ON V.CODIGOEVENTO = C.CODIGOEVENTO "
      "WHERE C.CODIGOEMPRESA = FC.CODIGOEMPRESA AND C.CODIGOPERCALCULO = :P AND "
      "C.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND V.CODIGOPROCED = :R), "
      "SUM(I.BASEFGTSNORM), SUM(I.VALORFGTSNORM) "
      "FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN IMPOSTOCALCULO I ON I.CODIGOEMPRESA = FC.CODIGOEMPRESA AND I.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND I.CODIGOPERCALCULO = :P "
      "WHERE FC.CODIGOEMPRESA = :E "
      "GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.MATRICULAESOCIAL, P.CPFFUNC, FC.CATEGESOCIAL "
      "ORDER BY FC.CODIGOFUNCCONTR",
      p);
  std::vector<TnRemuneracaoDemo> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({static_cast<int>(ds->Fields(0).Valor().ComoInt64()), ds->Fields(1).ComoString(), Digitos(ds->Fields(2).ComoString()),
                 static_cast<int>(ds->Fields(3).Valor().ComoInt64()), Valor(ds->Fields(4).Valor()), Valor(ds->Fields(5).Valor()),
                 Valor(ds->Fields(6).Valor()), Valor(ds->Fields(7).Valor()), Valor(ds->Fields(8).Valor()),
                 Valor(ds->Fields(9).Valor())});
  return r;
}

constexpr const char kAssinatura[] =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
    "<Reference URI=\"\"><DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
    "<DigestValue>AAAA</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue></Signature>";

std::string Empregador(const std::string& raiz) {
  return "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + raiz + "</nrInsc></ideEmpregador>";
}

// The contribution return of the worker's month.
std::string S5001(const TnRemuneracaoDemo& w, const std::string& raiz, const std::string& estab,
                  const std::string& recibo) {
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

// The income-tax return of the worker's March pay: the payment statement
// with its income and the tax withheld, and the totals of the month it was
// paid in (04/04/2025): its period of apuration is April, where the
// payment date lies, as the IRRF conference pairs them.
std::string S5002(const TnRemuneracaoDemo& w, const std::string& raiz, const std::string& recibo) {
  std::string totais = "<CRMen>056107</CRMen><vlrRendTrib>" + w.remuneracao +
                       "</vlrRendTrib><vlrRendTrib13>0</vlrRendTrib13><vlrPrevOficial>" + w.inss +
                       "</vlrPrevOficial><vlrPrevOficial13>0</vlrPrevOficial13><vlrCRMen>" + w.irrf + "</vlrCRMen>";
  for (const char* v : {"vlrCR13Men", "vlrParcIsenta65", "vlrParcIsenta65Dec", "vlrDiarias", "vlrAjudaCusto",
                        "vlrIndResContrato", "vlrAbonoPec", "vlrRendMoleGrave", "vlrRendMoleGrave13", "vlrAuxMoradia",
                        "vlrBolsaMedico", "vlrBolsaMedico13", "vlrJurosMora", "vlrIsenOutros"})
    totais += std::string("<") + v + ">0</" + v + ">";
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
         "<evtIrrfBenef Id=\"" + IdEvento(raiz, 2 * w.contrato + 1) + "\">"
         "<ideEvento><nrRecArqBase>" + recibo + "</nrRecArqBase><perApur>2025-04</perApur></ideEvento>" +
         Empregador(raiz) + "<ideTrabalhador><cpfBenef>" + w.cpf + "</cpfBenef>"
         "<dmDev><perRef>2025-03</perRef><ideDmDev>FP202503-" + w.matricula + "</ideDmDev><tpPgto>1</tpPgto>"
         "<dtPgto>2025-04-04</dtPgto><codCateg>" + std::to_string(w.categoria) + "</codCateg>"
         "<infoIR><tpInfoIR>11</tpInfoIR><valor>" + w.remuneracao + "</valor></infoIR>"
         "<infoIR><tpInfoIR>31</tpInfoIR><valor>" + w.irrf + "</valor></infoIR>"
         "<totApurMen>" + totais + "</totApurMen></dmDev>"
         "<totInfoIR><consolidApurMen>" + totais + "</consolidApurMen></totInfoIR>"
         "</ideTrabalhador></evtIrrfBenef>" + kAssinatura + "</eSocial>";
}

// The FGTS return of the worker's month.
std::string S5003(const TnRemuneracaoDemo& w, const std::string& raiz, const std::string& estab,
                  const std::string& recibo) {
  const auto [base, deposito] = FGTSDoRetorno(w);
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesFGTS/v_S_01_03_00\">"
         "<evtBasesFGTS Id=\"" + IdEvento(raiz, 1000 + w.contrato) + "\">"
         "<ideEvento><nrRecArqBase>" + recibo + "</nrRecArqBase><indApuracao>1</indApuracao>"
         "<perApur>2025-03</perApur></ideEvento>" + Empregador(raiz) +
         "<ideTrabalhador><cpfTrab>" + w.cpf + "</cpfTrab></ideTrabalhador>"
         "<infoFGTS><dtVenc>2025-04-20</dtVenc><ideEstab><tpInsc>1</tpInsc><nrInsc>" + estab + "</nrInsc>"
         "<ideLotacao><codLotacao>1</codLotacao><tpLotacao>01</tpLotacao>"
         "<infoTrabFGTS><matricula>" + w.matricula + "</matricula><codCateg>" + std::to_string(w.categoria) +
         "</codCateg><infoBaseFGTS><basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><remFGTS>" +
         Monetario(base) + "</remFGTS><dpsFGTS>" + Monetario(deposito) + "</dpsFGTS></basePerApur></infoBaseFGTS>"
         "</infoTrabFGTS></ideLotacao></ideEstab></infoFGTS></evtBasesFGTS>" + kAssinatura + "</eSocial>";
}

// The month's totals of the workers, in cents.
struct TnTotaisDemo {
  std::int64_t baseINSS = 0, inss = 0, baseFGTS = 0, fgts = 0;
};

TnTotaisDemo Totais(const std::vector<TnRemuneracaoDemo>& trabalhadores) {
  TnTotaisDemo t;
  for (const TnRemuneracaoDemo& w : trabalhadores) {
    const auto [base, deposito] = FGTSDoRetorno(w);
    t.baseINSS += Centavos(w.baseINSS);
    t.inss += Centavos(w.inss);
    t.baseFGTS += base;
    t.fgts += deposito;
  }
  return t;
}

// The employer's contributions of the month: the workers' bases in the
// establishment's one allocation, the insured's contribution on its code.
std::string S5011(const TnTotaisDemo& t, const std::string& raiz, const std::string& estab,
                  const std::string& recibo) {
  std::string basesCp = "<vrBcCp00>" + Monetario(t.baseINSS) + "</vrBcCp00>";
  for (const char* v : {"vrBcCp15", "vrBcCp20", "vrBcCp25", "vrSuspBcCp00", "vrSuspBcCp15", "vrSuspBcCp20",
                        "vrSuspBcCp25", "vrDescSest", "vrCalcSest", "vrDescSenat", "vrCalcSenat", "vrSalFam",
                        "vrSalMat"})
    basesCp += std::string("<") + v + ">0.00</" + v + ">";
  const std::string inss = Monetario(t.inss);
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCS/v_S_01_03_00\">"
         "<evtCS Id=\"" + IdEvento(raiz, 901) + "\">"
         "<ideEvento><indApuracao>1</indApuracao><perApur>2025-03</perApur></ideEvento>" + Empregador(raiz) +
         "<infoCS><nrRecArqBase>" + recibo + "</nrRecArqBase><indExistInfo>1</indExistInfo>"
         "<infoCPSeg><vrDescCP>" + inss + "</vrDescCP><vrCpSeg>" + inss + "</vrCpSeg></infoCPSeg>"
         "<infoContrib><classTrib>99</classTrib></infoContrib>"
         "<ideEstab><tpInsc>1</tpInsc><nrInsc>" + estab + "</nrInsc>"
         "<ideLotacao><codLotacao>1</codLotacao><fpas>515</fpas><codTercs>0115</codTercs>"
         "<basesRemun><indIncid>1</indIncid><codCateg>101</codCateg><basesCp>" + basesCp + "</basesCp></basesRemun>"
         "</ideLotacao><infoCREstab><tpCR>108201</tpCR><vrCR>" + inss + "</vrCR></infoCREstab></ideEstab>"
         "<infoCRContrib><tpCR>108201</tpCR><vrCR>" + inss + "</vrCR></infoCRContrib>"
         "</infoCS></evtCS>" + kAssinatura + "</eSocial>";
}

// The employer's FGTS of the month: the returned bases and deposits.
std::string S5013(const TnTotaisDemo& t, const std::string& raiz, const std::string& estab,
                  const std::string& recibo) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtFGTS/v_S_01_03_00\">"
         "<evtFGTS Id=\"" + IdEvento(raiz, 902) + "\">"
         "<ideEvento><indApuracao>1</indApuracao><perApur>2025-03</perApur></ideEvento>" + Empregador(raiz) +
         "<infoFGTS><nrRecArqBase>" + recibo + "</nrRecArqBase><indExistInfo>1</indExistInfo>"
         "<ideEstab><tpInsc>1</tpInsc><nrInsc>" + estab + "</nrInsc>"
         "<ideLotacao><codLotacao>1</codLotacao><tpLotacao>01</tpLotacao><infoBaseFGTS><basePerApur>"
         "<tpValor>11</tpValor><indIncid>1</indIncid><baseFGTS>" + Monetario(t.baseFGTS) + "</baseFGTS><vrFGTS>" +
         Monetario(t.fgts) + "</vrFGTS></basePerApur></infoBaseFGTS></ideLotacao></ideEstab>"
         "</infoFGTS></evtFGTS>" + kAssinatura + "</eSocial>";
}

// Records a processed transaction of the demo company.
void GravarTransacaoDemo(TnDMConexao& conexao, const char* evento, const std::string& id, const std::string& recibo,
                         const std::function<void(TnESocialTransacao&)>& dados) {
  EmTransacao(conexao, [&] {
    TnESocialTransacao t(conexao, payroll::kEmpresaDemonstracao);
    t.evento = evento;
    t.idEvento = id;
    t.status = kStatusProcessado;
    t.recibo = recibo;
    t.descricao = "Demonstração";
    dados(t);
    t.Gravar();
  });
}

bool TransacaoGravada(TnDMConexao& conexao, const std::string& id) {
  return !conexao.Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND IDEVENTO = :I",
                        {{"E", payroll::kEmpresaDemonstracao}, {"I", id}}, 1)
              ->IsEmpty();
}

// One line of what the processing of an answered event did.
std::string Relato(const std::string& evento, const TnResultadoEventoRetorno& r) {
  std::string linha = evento + ": " + std::to_string(r.gravados) + " retornos gravados";
  for (const std::string& e : r.erros) linha += "; " + e;
  return linha + ".";
}

}  // namespace

std::string GravarRetornosDemonstracao(TnDMConexao& conexao) {
  const int empresa = payroll::kEmpresaDemonstracao;
  auto estab = conexao.Abrir("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB",
                             {{"E", empresa}}, 1);
  if (estab->IsEmpty()) return {};
  const std::string cnpj = Digitos(estab->Fields(0).ComoString());
  if (cnpj.size() != 14) return {};
  const std::string raiz = cnpj.substr(0, 8);
  std::string feito;
  const std::vector<TnRemuneracaoDemo> trabalhadores = Remuneracoes(conexao);
  for (const TnRemuneracaoDemo& w : trabalhadores) {
    const std::string id = IdEvento(raiz, 2 * w.contrato - 1);
    if (TransacaoGravada(conexao, id)) continue;
    char sequencia[24];
    std::snprintf(sequencia, sizeof sequencia, "%019d", w.contrato);
    const std::string recibo = std::string("1.1.") + sequencia;
    GravarTransacaoDemo(conexao, "S-1200", id, recibo, [&](TnESocialTransacao& t) {
      t.AdicionarDado("COMPET", TnData::DeAnoMesDia(2025, 3, 1));
      t.AdicionarDado("CPFFUNC", w.cpf);
      t.AdicionarDado("INDAPURACAO", 1);
    });
    const std::string retorno = MontarRetornoEventoESocial({1, raiz}, 201, recibo, {}, "2025-04-04T12:00:00");
    const TnResultadoEventoRetorno r = TControleEventoRetorno(conexao, empresa).Executar(MontarRetornoProcessamentoLoteESocial(
        201, {{id, retorno, {{"S5001", S5001(w, raiz, cnpj, recibo)}, {"S5002", S5002(w, raiz, recibo)},
                             {"S5003", S5003(w, raiz, cnpj, recibo)}}}}, {}));
    feito += (feito.empty() ? "" : "\n") + Relato("S-1200 de 03/2025 da matrícula " + w.matricula, r);
  }
  // The employer's closing of the month, answered with its contributions and
  // FGTS. It keeps no closing data (ESOCIALDADOSS1299), so that the demo's
  // March stays open to the changes the demo invites.
  const std::string idFechamento = IdEvento(raiz, 900);
  if (!trabalhadores.empty() && !TransacaoGravada(conexao, idFechamento)) {
    const std::string recibo = "1.1.0000000000000000900";
    GravarTransacaoDemo(conexao, "S-1299", idFechamento, recibo, [](TnESocialTransacao&) {});
    const TnTotaisDemo totais = Totais(trabalhadores);
    const std::string retorno = MontarRetornoEventoESocial({1, raiz}, 201, recibo, {}, "2025-04-04T12:00:00");
    const TnResultadoEventoRetorno r = TControleEventoRetorno(conexao, empresa).Executar(MontarRetornoProcessamentoLoteESocial(
        201, {{idFechamento, retorno, {{"S5011", S5011(totais, raiz, cnpj, recibo)},
                                       {"S5013", S5013(totais, raiz, cnpj, recibo)}}}}, {}));
    feito += (feito.empty() ? "" : "\n") + Relato("S-1299 de 03/2025", r);
  }
  return feito;
}

namespace {

// After the demo period's calculation.
const TnRegistroPassoDemo kPassoDemoRetornosESocial({.nome = "Retornos do eSocial da empresa de demonstração",
                                  .ordem = 310,
                                  .executar = GravarRetornosDemonstracao});

}  // namespace

}  // namespace corvane
