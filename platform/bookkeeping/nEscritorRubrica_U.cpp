/*
 * Builds the S-1010 rubric table XML for a payroll item or a third-party service and registers the
 * writer during static initialization. Both sources are read into one TnDadosRubrica, so the
 * checks and the output don't depend on where the data came from. EscreverS1010 picks the source
 * from the key, settles the validity and operation, and writes the identification; unless the
 * operation is an exclusion, EscreverDadosRubrica adds the data. There the processes in force
 * first replace the item's own incidence codes, then the result is checked, and the process groups
 * are written last.
 */
#include "nEscritorRubrica_U.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// A version with this date carries no real start of its own, so LerEventoRubrica leaves inicio
// empty for it.
const TnData kVersaoInicial = TnData::DeAnoMesDia(1900, 1, 1);
constexpr int kNaturezaSempreDesconto = 9253;

// What the rubric's data says, from a pay item's version or a service.
struct TnDadosRubrica {
  // Set to EVENTO, EVENTOHISTORICO or SERVICOTERC, so an error names the table whose row has to be
  // corrected.
  std::string tabela;  // where the data came from, for the messages
  std::string descricao;
  int tipoEvento = 0;
  // Must end up between 1 and 9999; the 0 of a missing value is refused when the data is written.
  int natureza = 0;
  // From 90 on the code means suspended and needs a process of kind 1 or 2.
  int cp = 0;
  int irrf = 0;
  int fgts = 0;
  std::string pis;   // empty: not sent
  std::string teto;  // empty: not sent
  // Stays true for a service; a payroll item turns it off with GERARESOCIAL "0".
  bool gerar = true;
  std::optional<TnData> inicio;  // the registry's validity start
};

// What a pay item and a service both say.
void LerNaturezaEIncidencias(TnDadosRubrica& d, const TnClientDataSet& ds) {
  // Serves both sources because the service query renames DESCRSERVICO to DESCREVENTO and keeps
  // the other column names equal.
  d.descricao = TextoAparado(ds, "DESCREVENTO");
  d.tipoEvento = InteiroOuZero(ds, "TIPOEVENTO");
  d.natureza = InteiroOuZero(ds, "CODIGOEVENTOESOCIAL");
  d.cp = InteiroOuZero(ds, "INCIDESOCIALCP");
  d.irrf = InteiroOuZero(ds, "INCIDESOCIALIRRF");
  d.fgts = InteiroOuZero(ds, "INCIDESOCIALFGTS");
}

// A pay item's, with PIS/PASEP and the ceiling.
void LerIncidencias(TnDadosRubrica& d, const TnClientDataSet& ds) {
  LerNaturezaEIncidencias(d, ds);
  d.pis = TextoAparado(ds, "CODINCPISPASEP");
  // A payroll item sends codIncPisPasep even when the column is blank. A service never passes
  // here, so its pis and teto stay empty and the two elements are left out.
  if (d.pis.empty()) d.pis = "00";
  d.teto = TextoAparado(ds, "TETOREMUN") == "1" ? "S" : "N";
}

// The pay item's version in force at the transaction's validity (else the
// latest); the pay item's own row when it has no version. None when the pay
// item is gone.
std::optional<TnDadosRubrica> LerEventoRubrica(const TnPedidoEvento& p, int codigoEvento,
                                               const std::optional<TnData>& validade) {
  // Read even when a version will supply the data: a missing row here means the item is gone, and
  // GERARESOCIAL is taken from this table alone.
  auto evento = p.conexao->Abrir(
      "SELECT DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, "
      "CODINCPISPASEP, TETOREMUN, GERARESOCIAL FROM EVENTO WHERE CODIGOEVENTO = :CODIGOEVENTO",
      TnParametros{{"CODIGOEVENTO", codigoEvento}});
  if (evento->IsEmpty()) return std::nullopt;
  TnDadosRubrica d;
  // Only the text "0" stops the sending; other content leaves it on.
  d.gerar = TextoAparado(*evento, "GERARESOCIAL") != "0";
  std::string sql =
      "SELECT DATAINICIAL, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, "
      "INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN FROM EVENTOHISTORICO WHERE CODIGOEVENTO = :CODIGOEVENTO";
  TnParametros parametros{{"CODIGOEVENTO", codigoEvento}};
  if (validade) {
    // The condition and its parameter are added together, so the statement never names a :DATA
    // that was not supplied.
    sql += " AND DATAINICIAL <= :DATA";
    parametros.Adicionar("DATA", *validade);
  }
  // Only the first row is used, hence the descending order; SEQUENCIA breaks ties within a date.
  // With versions of 01/01/1900 and 01/03/2025, a validity of 01/06/2024 picks the first and no
  // validity picks the second.
  auto versao = p.conexao->Abrir(sql + " ORDER BY DATAINICIAL DESC, SEQUENCIA DESC", parametros);
  // With every version dated after the validity, the search is repeated without the date. Without
  // a validity the first query already covered them all.
  if (versao->IsEmpty() && validade)
    versao = p.conexao->Abrir(
        "SELECT DATAINICIAL, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, "
        "INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN FROM EVENTOHISTORICO WHERE CODIGOEVENTO = :CODIGOEVENTO "
        "ORDER BY DATAINICIAL DESC, SEQUENCIA DESC",
        TnParametros{{"CODIGOEVENTO", codigoEvento}});
  // No version at all: the data comes from EVENTO and inicio stays empty, as that row brings no
  // date.
  if (versao->IsEmpty()) {
    d.tabela = "EVENTO";
    LerIncidencias(d, *evento);
    return d;
  }
  d.tabela = "EVENTOHISTORICO";
  LerIncidencias(d, *versao);
  // The first version (01/01/1900) is the pay item as it was when the company joined eSocial.
  const TnData inicio = versao->FieldByName("DATAINICIAL").ComoData();
  if (inicio != kVersaoInicial) d.inicio = inicio;
  return d;
}

// A third-party service of the company; none when it is gone.
std::optional<TnDadosRubrica> LerServicoRubrica(const TnPedidoEvento& p, int codigoServico) {
  // The company test sits in the ON clause, so a service the company has no row for still comes
  // back, with a null DATAINICIAL. In the WHERE clause it would drop such a service.
  auto ds = p.conexao->Abrir(
      "SELECT S.DESCRSERVICO AS DESCREVENTO, S.TIPOEVENTO, S.CODIGOEVENTOESOCIAL, S.INCIDESOCIALCP, "
      "S.INCIDESOCIALIRRF, S.INCIDESOCIALFGTS, E.DATAINICIAL FROM SERVICOTERC S LEFT JOIN SERVICOTERCEMPRESA E ON "
      "E.CODIGOSERVICO = S.CODIGOSERVICO AND E.CODIGOEMPRESA = :CODIGOEMPRESA WHERE S.CODIGOSERVICO = :CODIGOSERVICO",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOSERVICO", codigoServico}});
  if (ds->IsEmpty()) return std::nullopt;
  TnDadosRubrica d;
  d.tabela = "SERVICOTERC";
  LerNaturezaEIncidencias(d, *ds);
  if (!ds->FieldByName("DATAINICIAL").EhNulo()) d.inicio = ds->FieldByName("DATAINICIAL").ComoData();
  return d;
}

// ---------------------------------------------------------------- suspended incidences

// The kinds of EVENTOPROCESSO.TIPOINCIDENCIA the simplified layout still sends.
enum TnTipoIncidencia { kINSS = 1, kINSSEmpresa = 2, kFGTS = 3, kIRRF = 4, kPisPasep = 5 };

// One process acting on the item: incidencia is the code that replaces the item's own for that
// kind.
struct TnProcessoRubrica {
  int tipo = 0;
  int processo = 0;
  int incidencia = 0;
};

// The company's processes in force at the validity, with a row of the pay item.
std::vector<TnProcessoRubrica> LerProcessosRubrica(const TnPedidoEvento& p, int codigoEvento, const TnData& validade) {
  // The limit of 5 keeps the rows to the kinds the switches below handle. The order matters too:
  // kinds 1 and 2 both set the same code, so when both exist kind 2 is applied last and prevails.
  auto ds = p.conexao->Abrir(
      "SELECT P.TIPOINCIDENCIA, P.CODIGOPROCESSOJUDADM, D.INCIDESOCIAL FROM EVENTOPROCESSO P JOIN EVENTOPROCESSODET D "
      "ON D.CODIGOEMPRESA = P.CODIGOEMPRESA AND D.TIPOINCIDENCIA = P.TIPOINCIDENCIA AND "
      "D.CODIGOPROCESSOJUDADM = P.CODIGOPROCESSOJUDADM WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "D.CODIGOEVENTO = :CODIGOEVENTO AND P.DATAINICIAL <= :DATA AND P.TIPOINCIDENCIA <= 5 "
      "ORDER BY P.TIPOINCIDENCIA, P.CODIGOPROCESSOJUDADM",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOEVENTO", codigoEvento}, {"DATA", validade}});
  std::vector<TnProcessoRubrica> processos;
  for (; !ds->Eof(); ds->Next())
    processos.push_back({ds->FieldByName("TIPOINCIDENCIA").ComoInteger(),
                         ds->FieldByName("CODIGOPROCESSOJUDADM").ComoInteger(),
                         ds->FieldByName("INCIDESOCIAL").ComoInteger()});
  return processos;
}

// Overwrites the code of the process's kind. PIS/PASEP is kept as text, so its number is converted
// here, while the others are formatted on output.
void AplicarIncidencia(TnDadosRubrica& d, const TnProcessoRubrica& pr) {
  switch (pr.tipo) {
    case kINSS:
    case kINSSEmpresa: d.cp = pr.incidencia; break;
    case kFGTS: d.fgts = pr.incidencia; break;
    case kIRRF: d.irrf = pr.incidencia; break;
    case kPisPasep: d.pis = DoisDigitos(pr.incidencia); break;
  }
}

bool TemProcessoDoTipo(const std::vector<TnProcessoRubrica>& processos, std::initializer_list<int> tipos) {
  return std::any_of(processos.begin(), processos.end(), [&](const TnProcessoRubrica& pr) {
    return std::find(tipos.begin(), tipos.end(), pr.tipo) != tipos.end();
  });
}

// A suspended incidence (9X; 9XXX for the IRRF) goes only with its process.
void ExigirProcessoDaSuspensao(const TnPedidoEvento& p, const TnDadosRubrica& d,
                               const std::vector<TnProcessoRubrica>& processos, int codigoEvento) {
  // One rule per incidence: whether it is suspended, the kinds of process that justify it, and the
  // column to name if none is found.
  struct Regra {
    bool suspensa;
    std::initializer_list<int> tipos;
    const char* campo;
  };
  // An empty pis converts to 0, so a rubric that doesn't send the code never breaks the PIS/PASEP
  // rule.
  const int pis = std::atoi(d.pis.c_str());
  for (const Regra& r : {Regra{d.cp >= 90, {kINSS, kINSSEmpresa}, "INCIDESOCIALCP"},
                         Regra{d.irrf >= 9000, {kIRRF}, "INCIDESOCIALIRRF"},
                         Regra{d.fgts >= 90, {kFGTS}, "INCIDESOCIALFGTS"},
                         Regra{pis >= 90, {kPisPasep}, "CODINCPISPASEP"}})
    if (r.suspensa && !TemProcessoDoTipo(processos, r.tipos))
      FalharCampo(p, d.tabela, r.campo,
                  "do evento " + std::to_string(codigoEvento) + " é suspensa sem processo (EVENTOPROCESSO) em vigor");
}

// The process groups, one per process and kind, after the incidences.
void EscreverProcessosRubrica(TnNo dados, const TnPedidoEvento& p, const std::vector<TnProcessoRubrica>& processos) {
  for (const TnProcessoRubrica& pr : processos) {
    // The flag is false just for the FGTS, whose group carries no codSusp; the other kinds write
    // it.
    const TnReferenciaProcesso r = LerReferenciaProcesso(p, pr.processo, pr.tipo != kFGTS);
    switch (pr.tipo) {
      case kINSS:
      case kINSSEmpresa:
        // Kind 1 ("INSS", the insured's share with the employer's) is extDecisao 2; kind 2 ("INSS Empresa") 1.
        dados.Filho("ideProcessoCP")
            .Texto("tpProc", r.tpProc)
            .Texto("nrProc", r.nrProc)
            .Texto("extDecisao", pr.tipo == kINSS ? "2" : "1")
            .Texto("codSusp", r.codSusp);
        break;
      case kIRRF: dados.Filho("ideProcessoIRRF").Texto("nrProc", r.nrProc).Texto("codSusp", r.codSusp); break;
      case kFGTS: dados.Filho("ideProcessoFGTS").Texto("nrProc", r.nrProc); break;
      case kPisPasep: dados.Filho("ideProcessoPisPasep").Texto("nrProc", r.nrProc).Texto("codSusp", r.codSusp); break;
    }
  }
}

// Takes the data by value because the processes change its codes; the caller's copy keeps what the
// registry said.
void EscreverDadosRubrica(TnNo operacao, const TnPedidoEvento& p, TnDadosRubrica d, int codigoEvento,
                          int codigoServico, const TnData& validade) {
  // The process rows are keyed by payroll item, so a service gets an empty list.
  const std::vector<TnProcessoRubrica> processos =
      codigoServico != 0 ? std::vector<TnProcessoRubrica>{} : LerProcessosRubrica(p, codigoEvento, validade);
  // Has to come before the suspension check and the output. An item registered with 11 and a
  // process of kind 1 with 91 is checked and sent as 91.
  for (const TnProcessoRubrica& pr : processos) AplicarIncidencia(d, pr);
  const std::string item = codigoServico != 0 ? "do serviço " + std::to_string(codigoServico)
                                              : "do evento " + std::to_string(codigoEvento);
  if (d.natureza <= 0 || d.natureza > 9999) FalharCampo(p, d.tabela, "CODIGOEVENTOESOCIAL", item + " não informado");
  const int tipo = TipoRubrica(d.tipoEvento, d.natureza);
  if (tipo == 0) FalharCampo(p, d.tabela, "TIPOEVENTO", item + " desconhecido");
  if (d.descricao.empty()) FalharCampo(p, d.tabela, "DESCREVENTO", item + " não informado");
  ExigirProcessoDaSuspensao(p, d, processos, codigoEvento);
  char natureza[8];
  // The range check above leaves at most four digits, which fit the buffer with the terminator: 7
  // becomes "0007".
  std::snprintf(natureza, sizeof natureza, "%04d", d.natureza);
  auto dados = operacao.Filho("dadosRubrica");
  dados.Texto("dscRubr", d.descricao.substr(0, 100))
      .Texto("natRubr", natureza)
      .Texto("tpRubr", std::to_string(tipo))
      .Texto("codIncCP", DoisDigitos(d.cp))
      .Texto("codIncIRRF", IncidenciaIRRF(d.irrf))
      .Texto("codIncFGTS", DoisDigitos(d.fgts))
      .TextoOpcional("codIncPisPasep", d.pis)
      .TextoOpcional("tetoRemun", d.teto);
  EscreverProcessosRubrica(dados, p, processos);
}

}  // namespace

int TipoRubrica(int tipoEvento, int naturezaRubrica) {
  // Tested before the type, so type 4 with this nature gives 2 and not 3, and even an unknown type
  // is accepted.
  if (naturezaRubrica == kNaturezaSempreDesconto) return 2;
  switch (tipoEvento) {
    case 1:
    case 2:
    case 5: return 1;
    case 3:
    case 6: return 2;
    case 4:
    case 7: return 3;
  }
  return 0;
}

std::string IncidenciaIRRF(int codigo) { return codigo < 10 ? DoisDigitos(codigo) : std::to_string(codigo); }

// The result is empty when the item, the service or the employer is not found, or when the item is
// not meant for eSocial; a key with neither code throws.
TnEventoGerado EscreverS1010(const TnPedidoEvento& p) {
  const TnValor evento = ChaveDoPedido(p, "CODIGOEVENTO");
  const TnValor servico = ChaveDoPedido(p, "CODIGOSERVICO");
  // Null and 0 both mean absent. If the key brings both codes the service decides, here and in
  // EscreverDadosRubrica.
  const int codigoServico = servico.EhNulo() ? 0 : servico.ComoInteger();
  const int codigoEvento = evento.EhNulo() ? 0 : evento.ComoInteger();
  if (codigoEvento == 0 && codigoServico == 0)
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                       ": evento da folha (CODIGOEVENTO) ou serviço (CODIGOSERVICO) não informado.");
  const TnValor exterior = ChaveDoPedido(p, "IDETABRUBREXTERIOR");
  const TnTransacaoEvento transacao = LerTransacaoEvento(p);
  const std::optional<TnDadosRubrica> dados = codigoServico != 0
                                                  ? LerServicoRubrica(p, codigoServico)
                                                  : LerEventoRubrica(p, codigoEvento, transacao.inicioValidade);
  if (!dados) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  // Settled before the next test, which depends on the operation it returns. The registry's start
  // goes in as one of its sources.
  const TnValidadeTabela validade = ValidadeTabela(p, transacao, cfg, dados->inicio);
  // A pay item not sent to eSocial has nothing to include or change; its exclusion still goes.
  if (!dados->gerar && validade.operacao != kOperacaoExclusao) return {};
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTabRubrica", p.versaoLeiaute));
  auto operacao = IniciarEventoTabela(doc, "evtTabRubrica", "infoRubrica", p, *empregador, cfg, validade, gerado);
  auto ide = operacao.Filho("ideRubrica");
  ide.Texto("codRubr", CodigoRubrica(codigoEvento, codigoServico))
      .Texto("ideTabRubr", TabelaRubrica(p, cfg, exterior.EhNulo() ? std::string() : exterior.ComoString()));
  EscreverIniFimValid(ide, validade);
  // An exclusion identifies the rubric and its validity and carries no data, so an item with
  // incomplete data can still be excluded.
  if (validade.operacao != kOperacaoExclusao) {
    // iniValid is a year and month, so the first day is added: "2025-03" becomes 01/03/2025, and
    // processes starting up to that day count. Text that can't be read as a date falls back to the
    // company's initial date.
    const TnData inicio = TnData::LerISO(validade.iniValid + "-01").value_or(cfg.dataInicial);
    EscreverDadosRubrica(operacao, p, *dados, codigoEvento, codigoServico, inicio);
  }
  EscreverNovaValidade(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS1010("S-1010", EscreverS1010);
}  // namespace

}  // namespace bookkeeping
