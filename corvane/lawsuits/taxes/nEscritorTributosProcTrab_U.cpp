/*
 * Builds the S-2501 event XML for one lawsuit payment. EscreverS2501 finds the payment row from
 * the request's key, then writes for each worker the competences, the IRRF rows and the
 * complementary information. Each level is read by LerNivel with the key of the row above it, and
 * the nodes passed down by value all write into the one document serialised at the end. A payment
 * or employer that is not found gives an empty result, while a missing process number, a missing
 * date or a payment without workers ends in FalharEvento. The unit at the bottom registers the
 * writer at start and removes it at stop.
 */
#include "nEscritorTributosProcTrab_U.h"

#include <cstdio>
#include <memory>
#include <string>

#include "nRegrasTributosProcTrab_U.h"
#include "platform/bookkeeping/nDocumentoXMLEvento_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEscritorBase_U.h"
#include "platform/bookkeeping/nEscritoresTrabalhador_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// Named, so that its helpers never meet those of the units compiled beside it.
namespace s2501 {

using TnNo = TnDocumentoXMLEvento::TnNo;
using TnLinhas = std::unique_ptr<TnClientDataSet>;

constexpr const char* kTabelaPagamento = "FUNCPROCESSOTRABTRIB";

// The rows of a level below the parent row, by the parent's key, in key order.
TnLinhas LerNivel(const TnPedidoEvento& p, const char* tabela, const TnClientDataSet& pai, std::string_view chavePai,
                  std::string_view ordem) {
  std::string condicao;
  // Key columns A and B become "T.A = :A AND T.B = :B". The parameters carry the column names, so
  // the parent row must have those same columns, and the list may not be empty or WHERE would have
  // no condition.
  for (const std::string& c : SepararLista(chavePai)) condicao += (condicao.empty() ? "T." : " AND T.") + c + " = :" + c;
  // Table, key and order names are joined into the text and so must stay constants of the code;
  // the values of the parent row go in as parameters. The ORDER BY keeps the sequence of elements
  // the same each time the event is generated.
  return p.conexao->Abrir("SELECT T.* FROM " + std::string(tabela) + " T WHERE " + condicao + " ORDER BY T." +
                              std::string(ordem),
                          ParametrosDaChaveTrib(pai, chavePai));
}

// Pads with zeros on the left: 561 becomes "000561" and 188951 stays as it is. The width is a
// minimum, so a longer code is not cut, and 16 characters hold any int with its sign.
std::string SeisDigitos(int codigo) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%06d", codigo);
  return texto;
}

// An amount as an attribute, when the column holds one.
void ValorOpcional(TnNo& no, const char* atributo, const TnClientDataSet& ds, const char* campo) {
  // Null leaves the attribute out, but a stored zero is written. Callers that need the attribute
  // in every case use ValorOuZeroTrib instead.
  if (!ds.FieldByName(campo).EhNulo()) no.Atributo(atributo, ValorESocial(ds.FieldByName(campo).ComoDecimal()));
}
// A text that is empty after trimming is treated like a missing one, so no blank attribute is
// written.
void TextoOpcional(TnNo& no, const char* atributo, const TnClientDataSet& ds, const char* campo) {
  const std::string texto = TextoAparado(ds, campo);
  if (!texto.empty()) no.Atributo(atributo, texto);
}
// Looks for null and not for zero: a column holding 0 counts as filled and is enough to open the
// group that depends on it.
bool AlgumPreenchido(const TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  for (const char* c : campos)
    if (!ds.FieldByName(c).EhNulo()) return true;
  return false;
}

// ---------------------------------------------------------------- competences

void EscreverCompetencias(TnNo trab, const TnPedidoEvento& p, const TnClientDataSet& trabalhador) {
  auto competencias = LerNivel(p, "FUNCPROCESSOTRABTRIBCOMPET", trabalhador, kChaveTrabalhadorTrib, "COMPETENCIA");
  for (competencias->First(); !competencias->Eof(); competencias->Next()) {
    auto calc = trab.Filho("calcTrib");
    // Both bases are written for each competence, with zero for a null, unlike the optional
    // amounts of the IRRF rows.
    calc.Atributo("perRef", MesAno(competencias->FieldByName("COMPETENCIA").ComoData()))
        .Atributo("vrBcCpMensal", ValorESocial(ValorOuZeroTrib(*competencias, "VRBCCPMENSAL")))
        .Atributo("vrBcCp13", ValorESocial(ValorOuZeroTrib(*competencias, "VRBCCP13")));
    // Keyed by the competence the cursor stands on, so this read belongs inside the loop; taken
    // outside, it would bring the revenue codes of one competence only.
    auto receitas = LerNivel(p, "FUNCPROCESSOTRABTRIBCR", *competencias, kChaveCompetenciaTrib, "CODIGORECEITA");
    for (receitas->First(); !receitas->Eof(); receitas->Next())
      calc.Filho("infoCRContrib")
          .Atributo("tpCR", SeisDigitos(InteiroOuZero(*receitas, "CODIGORECEITA")))
          .Atributo("vrCR", ValorESocial(ValorOuZeroTrib(*receitas, "VALORCR")));
  }
}

// ---------------------------------------------------------------- an IRRF row

void EscreverInfoIR(TnNo irrf, const TnClientDataSet& r) {
  // The five exempt amounts count only under this revenue code. On a row with another code they
  // are ignored, even when filled.
  const bool ccp = InteiroOuZero(r, "TPCR") == kTPCRCCPNinter &&
                   AlgumPreenchido(r, {"VLRDIARIAS", "VLRAJUDACUSTO", "VLRINDRESCONTRATO", "VLRABONOPEC", "VLRAUXMORADIA"});
  const bool rendimentos =
      AlgumPreenchido(r, {"VRRENDTRIB", "VRRENDTRIB13", "VRRENDMOLEGRAVE", "VRRENDMOLEGRAVE13", "VRRENDISEN65",
                          "VRRENDISEN65DEC", "VRJUROSMORA", "VRJUROSMORA13", "VRRENDISENNTRIB", "VRPREVOFICIAL",
                          "VRPREVOFICIAL13"});
  // Filho adds the node at once, so the decision comes first; otherwise a row without income would
  // leave an empty infoIR behind.
  if (!ccp && !rendimentos) return;
  auto ir = irrf.Filho("infoIR");
  const std::pair<const char*, const char*> valores[] = {
      {"vrRendTrib", "VRRENDTRIB"},         {"vrRendTrib13", "VRRENDTRIB13"},       {"vrRendMoleGrave", "VRRENDMOLEGRAVE"},
      {"vrRendMoleGrave13", "VRRENDMOLEGRAVE13"}, {"vrRendIsen65", "VRRENDISEN65"}, {"vrRendIsen65Dec", "VRRENDISEN65DEC"},
      {"vrJurosMora", "VRJUROSMORA"},       {"vrJurosMora13", "VRJUROSMORA13"},     {"vrRendIsenNTrib", "VRRENDISENNTRIB"}};
  for (const auto& [atributo, campo] : valores) ValorOpcional(ir, atributo, r, campo);
  TextoOpcional(ir, "descIsenNTrib", r, "DESCISENNTRIB");
  ValorOpcional(ir, "vrPrevOficial", r, "VRPREVOFICIAL");
  ValorOpcional(ir, "vrPrevOficial13", r, "VRPREVOFICIAL13");
  // The exempt group sits inside infoIR. With this code and only VLRDIARIAS filled, rendimentos is
  // false and ccp true, so infoIR gets no amounts of its own and holds just rendIsen0561 with
  // vlrDiarias.
  if (!ccp) return;
  auto isentos = ir.Filho("rendIsen0561");
  const std::pair<const char*, const char*> ccpValores[] = {{"vlrDiarias", "VLRDIARIAS"},
                                                            {"vlrAjudaCusto", "VLRAJUDACUSTO"},
                                                            {"vlrIndResContrato", "VLRINDRESCONTRATO"},
                                                            {"vlrAbonoPec", "VLRABONOPEC"},
                                                            {"vlrAuxMoradia", "VLRAUXMORADIA"}};
  for (const auto& [atributo, campo] : ccpValores) ValorOpcional(isentos, atributo, r, campo);
}

void EscreverInfoRRA(TnNo irrf, const TnPedidoEvento& p, const TnClientDataSet& r) {
  // A row with any other revenue code stops here, before the lawyers are read, even if it has RRA
  // columns filled.
  if (InteiroOuZero(r, "TPCR") != kTPCRRRA) return;
  // Read before the decision below because a lawyer row alone is enough to open infoRRA.
  auto advogados = LerNivel(p, "FUNCPROCESSOTRABIDEADV", r, kChaveIRRFTrib, "SEQIDEADV");
  const bool despesas = AlgumPreenchido(r, {"VLRDESPCUSTAS", "VLRDESPADVOGADOS"});
  if (!AlgumPreenchido(r, {"DESCRRA", "QTDMESESRRA"}) && !despesas && advogados->IsEmpty()) return;
  auto rra = irrf.Filho("infoRRA");
  TextoOpcional(rra, "descRRA", r, "DESCRRA");
  if (!r.FieldByName("QTDMESESRRA").EhNulo()) rra.Atributo("qtdMesesRRA", std::to_string(InteiroOuZero(r, "QTDMESESRRA")));
  // One filled expense writes both: costs null and lawyers 350 give vlrDespCustas as zero and
  // vlrDespAdvogados as 350. With both null the element is left out.
  if (despesas) {
    auto desp = rra.Filho("despProcJud");
    desp.Atributo("vlrDespCustas", ValorESocial(ValorOuZeroTrib(r, "VLRDESPCUSTAS")))
        .Atributo("vlrDespAdvogados", ValorESocial(ValorOuZeroTrib(r, "VLRDESPADVOGADOS")));
  }
  for (advogados->First(); !advogados->Eof(); advogados->Next()) {
    auto adv = rra.Filho("ideAdv");
    // The inscription loses its mask, so "11.222.333/0001-81" goes out as 11222333000181. The
    // lawyer's own amount is optional and is left out when null.
    adv.Atributo("tpInsc", std::to_string(InteiroOuZero(*advogados, "TPINSC")))
        .Atributo("nrInsc", SomenteDigitos(TextoAparado(*advogados, "NRINSC")));
    ValorOpcional(adv, "vlrAdv", *advogados, "VLRADV");
  }
}

// Dependants' deductions and alimony are both children of the same IRRF row, read by its key. They
// are written as two separate runs, all dedDepen first and then all penAlim, with zero for a null
// amount.
void EscreverDeducoes(TnNo irrf, const TnPedidoEvento& p, const TnClientDataSet& r) {
  auto deducoes = LerNivel(p, "FUNCPROCESSOTRABDEDDEPEN", r, kChaveIRRFTrib, "SEQDEDDEPEN");
  for (deducoes->First(); !deducoes->Eof(); deducoes->Next())
    irrf.Filho("dedDepen")
        .Atributo("tpRend", std::to_string(InteiroOuZero(*deducoes, "TPREND")))
        .Atributo("cpfDep", SomenteDigitos(TextoAparado(*deducoes, "CPFDEP")))
        .Atributo("vlrDeducao", ValorESocial(ValorOuZeroTrib(*deducoes, "VLRDEDUCAO")));
  auto pensoes = LerNivel(p, "FUNCPROCESSOTRABPENALIM", r, kChaveIRRFTrib, "SEQPENALIM");
  for (pensoes->First(); !pensoes->Eof(); pensoes->Next())
    irrf.Filho("penAlim")
        .Atributo("tpRend", std::to_string(InteiroOuZero(*pensoes, "TPREND")))
        .Atributo("cpfDep", SomenteDigitos(TextoAparado(*pensoes, "CPFDEP")))
        .Atributo("vlrPensao", ValorESocial(ValorOuZeroTrib(*pensoes, "VLRPENSAO")));
}

// Walks four levels: withholding process, values, suspended deductions and pension beneficiaries.
// Each inner read takes its key from the row the outer cursor stands on, so the outer cursor may
// move only after its inner levels are written. That is one query for each parent row.
void EscreverProcessosRetencao(TnNo irrf, const TnPedidoEvento& p, const TnClientDataSet& r) {
  auto processos = LerNivel(p, "FUNCPROCESSOTRABINFOPROCRET", r, kChaveIRRFTrib, "SEQINFOPROCRET");
  for (processos->First(); !processos->Eof(); processos->Next()) {
    auto proc = irrf.Filho("infoProcRet");
    // The process number is only trimmed and keeps any punctuation, unlike the CPFs and
    // inscriptions, which are reduced to digits.
    proc.Atributo("tpProcRet", std::to_string(InteiroOuZero(*processos, "TPPROCRET")))
        .Atributo("nrProcRet", TextoAparado(*processos, "NRPROCRET"));
    // Read as a 64-bit number, since a suspension code may not fit the int that InteiroOuZero
    // gives. Null leaves the attribute out instead of writing 0.
    if (!processos->FieldByName("CODSUSP").EhNulo())
      proc.Atributo("codSusp", std::to_string(processos->FieldByName("CODSUSP").ComoInt64()));
    auto valores = LerNivel(p, "FUNCPROCESSOTRABINFOVALORES", *processos, kChaveProcRetTrib, "SEQINFOVALORES");
    for (valores->First(); !valores->Eof(); valores->Next()) {
      auto vlr = proc.Filho("infoValores");
      vlr.Atributo("indApuracao", std::to_string(InteiroOuZero(*valores, "INDAPURACAO")));
      const std::pair<const char*, const char*> montantes[] = {{"vlrNRetido", "VLRNRETIDO"},
                                                               {"vlrDepJud", "VLRDEPJUD"},
                                                               {"vlrCmpAnoCal", "VLRCMPANOCAL"},
                                                               {"vlrCmpAnoAnt", "VLRCMPANOANT"},
                                                               {"vlrRendSusp", "VLRRENDSUSP"}};
      // A null amount is omitted here, so infoValores may carry indApuracao alone, and a stored
      // zero still goes out.
      for (const auto& [atributo, campo] : montantes) ValorOpcional(vlr, atributo, *valores, campo);
      auto deducoes = LerNivel(p, "FUNCPROCESSOTRABDEDSUSP", *valores, kChaveValoresTrib, "SEQDEDSUSP");
      for (deducoes->First(); !deducoes->Eof(); deducoes->Next()) {
        auto ded = vlr.Filho("dedSusp");
        ded.Atributo("indTpDeducao", std::to_string(InteiroOuZero(*deducoes, "INDTPDEDUCAO")));
        ValorOpcional(ded, "vlrDedSusp", *deducoes, "VLRDEDSUSP");
        auto beneficiarios = LerNivel(p, "FUNCPROCESSOTRABBENEFPEN", *deducoes, kChaveDedSuspTrib, "SEQBENEFPEN");
        for (beneficiarios->First(); !beneficiarios->Eof(); beneficiarios->Next())
          ded.Filho("benefPen")
              .Atributo("cpfDep", SomenteDigitos(TextoAparado(*beneficiarios, "CPFDEP")))
              .Atributo("vlrDepenSusp", ValorESocial(ValorOuZeroTrib(*beneficiarios, "VLRDEPENSUSP")));
      }
    }
  }
}

void EscreverIRRF(TnNo trab, const TnPedidoEvento& p, const TnClientDataSet& trabalhador) {
  auto linhas = LerNivel(p, kTabelaIRRFProcTrab, trabalhador, kChaveTrabalhadorTrib, "SEQINFOCRIRRF");
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    // A reference to the open dataset, not a copy of the row: the helpers read whatever row the
    // cursor is on and must not move it.
    const TnClientDataSet& r = *linhas;
    auto irrf = trab.Filho("infoCRIRRF");
    irrf.Atributo("tpCR", SeisDigitos(InteiroOuZero(r, "TPCR"))).Atributo("vrCR", ValorESocial(ValorOuZeroTrib(r, "VRCR")));
    ValorOpcional(irrf, "vrCR13", r, "VRCR13");
    // The order of these four calls is the order of the children under infoCRIRRF: infoIR,
    // infoRRA, the deductions and alimony, then infoProcRet. The event's layout is a fixed
    // sequence, so do not rearrange them.
    EscreverInfoIR(irrf, r);
    EscreverInfoRRA(irrf, p, r);
    EscreverDeducoes(irrf, p, r);
    EscreverProcessosRetencao(irrf, p, r);
  }
}

// ---------------------------------------------------------------- complementary IRRF information

void EscreverComplemento(TnNo trab, const TnPedidoEvento& p, const TnClientDataSet& trabalhador) {
  auto laudos = LerNivel(p, "FUNCPROCESSOTRABINFOIRCOMPL", trabalhador, kChaveTrabalhadorTrib, "SEQINFOIRCOMPL");
  auto dependentes = LerNivel(p, "FUNCPROCESSOTRABINFODEP", trabalhador, kChaveTrabalhadorTrib, "SEQINFODEP");
  // Both sets are read before the node is created, because either of them justifies it and a
  // worker with neither must get no infoIRComplem.
  if (laudos->IsEmpty() && dependentes->IsEmpty()) return;
  auto compl_ = trab.Filho("infoIRComplem");
  // dtLaudo is a single attribute of the group, so the first report in sequence order that has a
  // date supplies it and the loop ends. Reports without a date before it are passed over.
  for (laudos->First(); !laudos->Eof(); laudos->Next())
    if (!laudos->FieldByName("DTLAUDO").EhNulo()) {
      compl_.Atributo("dtLaudo", DataESocial(laudos->FieldByName("DTLAUDO").ComoData()));
      break;
    }
  for (dependentes->First(); !dependentes->Eof(); dependentes->Next()) {
    const TnClientDataSet& d = *dependentes;
    auto dep = compl_.Filho("infoDep");
    dep.Atributo("cpfDep", SomenteDigitos(TextoAparado(d, "CPFDEP")));
    if (!d.FieldByName("DTNASCTO").EhNulo()) dep.Atributo("dtNascto", DataESocial(d.FieldByName("DTNASCTO").ComoData()));
    TextoOpcional(dep, "nome", d, "NOME");
    // The column's "1" becomes "S". Any other content writes no attribute, not an "N".
    if (TextoAparado(d, "DEPIRRF") == "1") dep.Atributo("depIRRF", "S");
    TextoOpcional(dep, "tpDep", d, "TPDEP");
    TextoOpcional(dep, "descrDep", d, "DESCRDEP");
  }
}

// ---------------------------------------------------------------- the payment

TnLinhas LerPagamento(const TnPedidoEvento& p) {
  const TnValor numero = ChaveDoPedido(p, "NRPROCTRAB"), sequencia = ChaveDoPedido(p, "IDESEQTRAB"),
                data = ChaveDoPedido(p, "DATAPGTO");
  // Both checks come before the values are converted for the query. The sequence is not demanded:
  // when it is null, the query looks for sequence 1.
  if (numero.EhNulo()) FalharEvento(p, "processo (ESOCIALDADOSS2501.NRPROCTRAB) não informado");
  if (data.EhNulo()) FalharEvento(p, "data do pagamento (ESOCIALDADOSS2501.DATAPGTO) não informada");
  return p.conexao->Abrir(
      "SELECT T.* FROM FUNCPROCESSOTRABTRIB T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.NRPROCTRAB = :NRPROCTRAB "
      "AND T.IDESEQTRAB = :IDESEQTRAB AND T.DATAPGTO = :DATAPGTO",
      {{"CODIGOEMPRESA", TnValor(p.codigoEmpresa)},
       {"NRPROCTRAB", TnValor(numero.ComoString())},
       {"IDESEQTRAB", TnValor(sequencia.EhNulo() ? 1 : static_cast<int>(sequencia.ComoInteger()))},
       {"DATAPGTO", TnValor(data.ComoData())}});
}

}  // namespace s2501

TnEventoGerado EscreverS2501(const TnPedidoEvento& p) {
  // Runs before anything is read, so a request whose operation has no XML goes no further.
  ExigirOperacaoComXML(p);
  auto pagamento = s2501::LerPagamento(p);
  // No payment row means there is nothing to send and yields an empty result, as a missing
  // employer does below. A payment that exists without workers is instead reported as a failure.
  if (pagamento->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  auto trabalhadores = s2501::LerNivel(p, "FUNCPROCESSOTRABTRIBCPF", *pagamento, kChavePagamentoTrib, "CPFTRAB");
  if (trabalhadores->IsEmpty()) FalharEvento(p, "o pagamento não tem trabalhador (FUNCPROCESSOTRABTRIBCPF)");
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtContProc", p.versaoLeiaute));
  // The common header is written here and also receives gerado, so that object must exist before
  // this call; only its xml is left to be filled at the end.
  s2501::TnNo evento = IniciarEventoTrabalhador(doc, "evtContProc", p, *empregador, cfg, gerado);
  s2501::TnNo proc = evento.Filho("ideProc");
  proc.Texto("nrProcTrab", TextoAparado(*pagamento, "NRPROCTRAB"))
      .Texto("perApurPgto", MesAno(pagamento->FieldByName("DATAPGTO").ComoData()))
      .Texto("ideSeqProc", std::to_string(InteiroOuZero(*pagamento, "IDESEQTRAB")));
  // The text is trimmed first and then limited to 999. Starting at 0, substr accepts shorter and
  // empty texts and returns them whole.
  proc.TextoOpcional("obs", TextoAparado(*pagamento, "OBS").substr(0, 999));
  for (trabalhadores->First(); !trabalhadores->Eof(); trabalhadores->Next()) {
    s2501::TnNo trab = evento.Filho("ideTrab");
    // Created before the three groups, which attach their children to this worker's node. The
    // groups go out in the order of the calls: competences, IRRF rows, complement.
    trab.Atributo("cpfTrab", SomenteDigitos(TextoAparado(*trabalhadores, "CPFTRAB")));
    s2501::EscreverCompetencias(trab, p, *trabalhadores);
    s2501::EscreverIRRF(trab, p, *trabalhadores);
    s2501::EscreverComplemento(trab, p, *trabalhadores);
  }
  // Must stay after the loop, as only what is already in the document reaches the text.
  gerado.xml = doc.Serializar();
  return gerado;
}

}  // namespace corvane

namespace nEscritorTributosProcTrab_U {
namespace {
// Start and stop use the same event constant, so the stop routine removes exactly the entry made
// here.
void RegistrarEscritor() {
  bookkeeping::TnRegistroEscritoresEvento::Instancia().Registrar(corvane::kEventoTributosProcessoTrabalhista,
                                                                 corvane::EscreverS2501);
}
void RemoverEscritor() {
  bookkeeping::TnRegistroEscritoresEvento::Instancia().Remover(corvane::kEventoTributosProcessoTrabalhista);
}
// A static object that holds the two routines. It has to be declared before the macro below, which
// takes it by name.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarEscritor, .aoFinalizar = RemoverEscritor});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nEscritorTributosProcTrab_U
