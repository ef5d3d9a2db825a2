/*
 * Builds the S-1020 event that includes, alters or excludes a tax workplace. EscreverS1020 takes
 * the code from the key, LerLotacao merges the key, the registries and the row that places the
 * workplace into one TnLotacao, and the writing functions work from that merged record. Zero means
 * "not given" throughout, which lets each lookup fall through to the next source. A workplace or
 * employer that is not found gives an empty event, while a missing or out-of-range field is
 * refused with a message naming its table and column.
 */
#include "nEscritorLotacao_U.h"

#include <optional>
#include <string>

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

constexpr int kEstabMatrizLotacao = 1;
constexpr int kObraEmpreitadaParcial = 2;
constexpr int kOperadorPortuario = 8;

// The workplace as its registry holds it.
struct TnLotacao {
  int codigo = 0;
  int tipo = 0;                         // the key's, else LOTACAO's, else the row's
  std::optional<TnData> inicio;         // the registry's validity start
  std::optional<TnData> fim;
  std::optional<TnLinhaLotacao> linha;  // the unit or other company that places it
  int codigoOutEmp = 0;                 // the key's, else the row's
  int codigoTabGPS = 0;                 // the key's
};

// Reads a key field that may be stored as text: '03' gives 3. Null and text without digits both
// give 0, so a caller can't tell them from a typed zero.
int InteiroDaChave(const TnPedidoEvento& p, const char* campo) {
  const TnValor v = ChaveDoPedido(p, campo);
  if (v.EhNulo()) return 0;
  const std::string texto = SoDigitos(v.ComoString());
  return texto.empty() ? 0 : std::stoi(texto);
}

// The company's tax workplaces when it has any (the switch between the two
// registries), else its own workplaces. None when the workplace is gone.
std::optional<TnLotacao> LerLotacao(const TnPedidoEvento& p, int codigo, const std::optional<TnData>& validade) {
  TnLotacao l;
  l.codigo = codigo;
  // Read before the registries because both branches may need it: for the type in the first, for
  // the validity in the second.
  l.linha = LinhaDaLotacao(p, codigo, validade);
  const TnParametros empresa{{"CODIGOEMPRESA", p.codigoEmpresa}};
  const TnParametros chave{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOLOTACAO", codigo}};
  // Any row of the company here commits it to this registry, even when the workplace asked for is
  // not among them; there is no fall back to LOTACAO for a single code.
  if (!p.conexao->Abrir("SELECT CODIGOLOTACAO FROM LOTACAOEMPRESA WHERE CODIGOEMPRESA = :CODIGOEMPRESA", empresa, 1)
           ->IsEmpty()) {
    auto ds = p.conexao->Abrir(
        "SELECT DATAINICIAL FROM LOTACAOEMPRESA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOLOTACAO = :CODIGOLOTACAO",
        chave);
    if (ds->IsEmpty()) return std::nullopt;
    // This registry gives neither type nor end, so the type stays 0 for the steps below and the
    // validity stays open.
    l.inicio = ds->FieldByName("DATAINICIAL").ComoData();
  } else {
    auto ds = p.conexao->Abrir(
        "SELECT TIPOLOTACAO FROM LOTACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOLOTACAO = :CODIGOLOTACAO", chave);
    if (ds->IsEmpty()) return std::nullopt;
    l.tipo = InteiroOuZero(*ds, "TIPOLOTACAO");
    // Without a placing row the start stays empty, and ValidadeTabela gets no registry validity to
    // work with.
    if (l.linha) {
      l.inicio = l.linha->inicio;
      l.fim = l.linha->fim;
    }
  }
  // The key overrides a type already read, while the placing row only fills a gap. With LOTACAO at
  // 1 and a key of '03' the type becomes 3.
  if (const int tipo = InteiroDaChave(p, "TIPOLOTACAO")) l.tipo = tipo;
  if (l.tipo == 0 && l.linha) l.tipo = l.linha->tipoLotacao;
  l.codigoOutEmp = InteiroDaChave(p, "CODIGOOUTEMP");
  if (l.codigoOutEmp == 0 && l.linha) l.codigoOutEmp = l.linha->codigoOutEmp;
  l.codigoTabGPS = InteiroDaChave(p, "CODIGOTABGPS");
  return l;
}

// The first code a statement finds (0 for none or null).
int PrimeiroCodigo(const TnPedidoEvento& p, const char* sql, const TnParametros& parametros) {
  auto ds = p.conexao->Abrir(sql, parametros);
  return ds->IsEmpty() ? 0 : InteiroOuZero(*ds, "CODIGOTABGPS");
}

// The GPS table: the key's, else the other company's, else the unit's,
// else the establishment's (the head office's when no unit places it).
int TabelaGPSDaLotacao(const TnPedidoEvento& p, const TnLotacao& l) {
  // Each source that yields 0 hands over to the next. The last one may yield 0 too, which
  // EscreverGPS refuses.
  if (l.codigoTabGPS != 0) return l.codigoTabGPS;
  if (l.codigoOutEmp != 0)
    if (const int t = PrimeiroCodigo(
            p, "SELECT CODIGOTABGPS FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOOUTEMP = :CODIGOOUTEMP",
            TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOOUTEMP", l.codigoOutEmp}}))
      return t;
  // An establishment of 0 means the row places the workplace at no unit, as with one that serves
  // another company. The ORGANOGRAMA lookup is then skipped, since it needs both the establishment
  // and the unit's classification.
  const bool daUnidade = l.linha && l.linha->codigoEstab != 0;
  const int estab = daUnidade ? l.linha->codigoEstab : kEstabMatrizLotacao;
  if (daUnidade)
    if (const int t = PrimeiroCodigo(p,
                                     "SELECT CODIGOTABGPS FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
                                     "CODIGOESTAB = :CODIGOESTAB AND CLASSIFORGAN = :CLASSIFORGAN",
                                     TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa},
                                                  {"CODIGOESTAB", estab},
                                                  {"CLASSIFORGAN", l.linha->classifOrgan}}))
      return t;
  return PrimeiroCodigo(
      p, "SELECT CODIGOTABGPS FROM CFGESTABRUV WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESTAB", estab}});
}

// Pads to the four digits of the third parties' code: 115 gives "0115" and 0 gives "0000". Longer
// numbers pass unchanged.
std::string QuatroDigitos(int valor) {
  const std::string texto = std::to_string(valor);
  return texto.size() >= 4 ? texto : std::string(4 - texto.size(), '0') + texto;
}

// fpasLotacao (and, for a port operator, dadosOpPort) from the GPS table in force at the validity.
void EscreverGPS(TnNo dados, const TnPedidoEvento& p, const TnCFGEmpresa& cfg, const TnLotacao& l,
                 const TnData& validade) {
  const int tabela = TabelaGPSDaLotacao(p, l);
  const std::string item = "da lotação " + std::to_string(l.codigo);
  // FalharCampo throws, and the code after each such check relies on it; nothing below tests the
  // table number again.
  if (tabela == 0) FalharCampo(p, "CFGESTABRUV", "CODIGOTABGPS", item + " não informado");
  // Newest start first, so the first row is the table version in force: the latest one that begins
  // on or before the validity.
  auto gps = p.conexao->Abrir(
      "SELECT CODIGOFPAS, TERCEIROS, PERCPARTESAT, PERCACRESCFAP, CODIGOPROCESSOJUDADMTER FROM GPS WHERE "
      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOTABGPS = :CODIGOTABGPS AND DATAINICIAL <= :DATA ORDER BY DATAINICIAL DESC",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOTABGPS", tabela}, {"DATA", validade}});
  if (gps->IsEmpty())
    FalharCampo(p, "GPS", "CODIGOTABGPS",
                std::to_string(tabela) + " " + item + " sem vigência em " + MesAno(validade));
  // The placing row's FPAS only fills in for a table that has none; the range check then covers
  // both sources.
  int fpas = InteiroOuZero(*gps, "CODIGOFPAS");
  if (fpas == 0 && l.linha) fpas = l.linha->fpas;
  if (fpas <= 0 || fpas > 999) FalharCampo(p, "GPS", "CODIGOFPAS", item + " não informado");
  // Companies of tax classification 01 to 04 (Simples Nacional) pay no third parties on the payroll.
  const bool simples = cfg.classifTrib >= 1 && cfg.classifTrib <= 4;
  const std::string terceiros = simples ? "0000" : QuatroDigitos(InteiroOuZero(*gps, "TERCEIROS"));
  auto fpasLotacao = dados.Filho("fpasLotacao");
  fpasLotacao.Texto("fpas", std::to_string(fpas)).Texto("codTercs", terceiros);
  // The suspended code repeats codTercs in full, so for a Simples Nacional company it would be
  // "0000" as well. Only a process of type 2, judicial, is accepted.
  if (const int processo = InteiroOuZero(*gps, "CODIGOPROCESSOJUDADMTER")) {
    // The table's process suspends the third parties' share as a whole.
    const TnReferenciaProcesso r = LerReferenciaProcesso(p, processo, true);
    if (r.tpProc != "2") FalharCampo(p, "GPS", "CODIGOPROCESSOJUDADMTER", item + " não é um processo judicial");
    fpasLotacao.Texto("codTercsSusp", terceiros);
    fpasLotacao.Filho("infoProcJudTerceiros")
        .Filho("procJudTerceiro")
        .Texto("codTerc", terceiros)
        .Texto("nrProcJud", r.nrProc)
        .Texto("codSusp", r.codSusp);
  }
  // The rate is rounded to a whole number before the check, so 2.00 is written as "2". The FAP
  // range is checked inside TextoFAP.
  if (l.tipo == kOperadorPortuario) {
    const int rat = static_cast<int>(gps->FieldByName("PERCPARTESAT").ComoDecimal().Arredondar(0).ParaInt64());
    if (rat < 1 || rat > 3) FalharCampo(p, "GPS", "PERCPARTESAT", item + " deve ser 1, 2 ou 3");
    dados.Filho("dadosOpPort")
        .Texto("aliqRat", std::to_string(rat))
        .Texto("fap", TextoFAP(p, gps->FieldByName("PERCACRESCFAP").ComoDecimal(), "GPS", "PERCACRESCFAP"));
  }
}

void EscreverDadosLotacao(TnNo operacao, const TnPedidoEvento& p, const TnCFGEmpresa& cfg, const TnLotacao& l,
                          const TnData& validade) {
  const std::string item = "da lotação " + std::to_string(l.codigo);
  // DoisDigitos writes the type as two digits, hence the upper limit of 99.
  if (l.tipo <= 0 || l.tipo > 99) FalharCampo(p, "LOTACAO", "TIPOLOTACAO", item + " não informado");
  auto dados = operacao.Filho("dadosLotacao");
  dados.Texto("tpLotacao", DoisDigitos(l.tipo));
  std::optional<std::pair<int, std::string>> outra;
  // Looked up for any type with a company code, but types without an inscription leave it unused;
  // a client given for type 01 does not reach the XML.
  if (l.codigoOutEmp != 0) outra = InscricaoOutraEmpresa(p, l.codigoOutEmp);
  if (LotacaoTemInscricao(l.tipo)) {
    if (!outra)
      FalharCampo(p, "ESOCIALDADOSS1020", "CODIGOOUTEMP",
                  item + " (tipo " + DoisDigitos(l.tipo) + ") sem a outra empresa cadastrada (OUTRAEMPRESA)");
    dados.Texto("tpInsc", std::to_string(outra->first)).Texto("nrInsc", outra->second);
  }
  // Elements appear in the order they are written, so this call must stay between the inscription
  // and infoEmprParcial.
  EscreverGPS(dados, p, cfg, l, validade);
  // outra is certain to hold a value here: LotacaoTemInscricao is true for type 2, so a missing
  // company was refused above. Exempting type 2 there would make these dereferences invalid.
  if (l.tipo == kObraEmpreitadaParcial) {
    // The contractor is the other company; the work's owner is not kept.
    if (outra->first != 1 && outra->first != 2)
      FalharCampo(p, "OUTRAEMPRESA", "TIPOINSCR", item + ": a contratante deve ter CNPJ ou CPF");
    dados.Filho("infoEmprParcial").Texto("tpInscContrat", std::to_string(outra->first)).Texto("nrInscContrat", outra->second);
  }
}

}  // namespace

// Types not listed count as carrying an inscription, so a new type demands another company until
// it is added here.
bool LotacaoTemInscricao(int tipoLotacao) {
  switch (tipoLotacao) {
    case 1:
    case 10:
    case 21:
    case 24:
    case 90:
    case 91:
    case 92: return false;
  }
  return true;
}

TnEventoGerado EscreverS1020(const TnPedidoEvento& p) {
  const int codigo = InteiroDaChave(p, "CODIGOLOTACAO");
  if (codigo == 0)
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                       ": lotação (CODIGOLOTACAO) não informada.");
  // The transaction comes before the workplace because its validity start selects which placing
  // row is read.
  const TnTransacaoEvento transacao = LerTransacaoEvento(p);
  const std::optional<TnLotacao> lotacao = LerLotacao(p, codigo, transacao.inicioValidade);
  if (!lotacao) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const TnValidadeTabela validade = ValidadeTabela(p, transacao, cfg, lotacao->inicio, lotacao->fim);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTabLotacao", p.versaoLeiaute));
  auto operacao = IniciarEventoTabela(doc, "evtTabLotacao", "infoLotacao", p, *empregador, cfg, validade, gerado);
  auto ide = operacao.Filho("ideLotacao");
  ide.Texto("codLotacao", CodigoLotacao(p, codigo));
  EscreverIniFimValid(ide, validade);
  // An exclusion names only the workplace and its validity, so its data and GPS table are neither
  // read nor checked.
  if (validade.operacao != kOperacaoExclusao) {
    // iniValid holds year and month, so "2024-01" becomes 2024-01-01, the date the GPS table must
    // cover. The configuration's start serves when that text is no valid date.
    const TnData inicio = TnData::LerISO(validade.iniValid + "-01").value_or(cfg.dataInicial);
    EscreverDadosLotacao(operacao, p, cfg, *lotacao, inicio);
  }
  // Called for every operation, after the data, because novaValidade follows dadosLotacao in the
  // event.
  EscreverNovaValidade(operacao, validade);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// Links the event name to its writer during static initialisation, before any request can ask for
// it.
const TnRegistroEscritor kS1020("S-1020", EscreverS1020);
}  // namespace

}  // namespace bookkeeping
