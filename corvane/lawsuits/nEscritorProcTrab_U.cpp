/*
 * Builds the S-2500 document of one lawsuit. EscreverS2500 takes the key from the request, reads
 * the header and the contracts, and hands nodes and rows down to nested writers that append their
 * elements in call order. The writers keep no state of their own: they work on the request, the
 * node they receive and the current row of a dataset. A missing mandatory value ends the
 * generation through FalharCampo or FalharEvento, while a missing header or employer gives an
 * empty result. The unit hooks at the end register the writer under its event code and remove it.
 */
#include "nEscritorProcTrab_U.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "nEscritorDetalhesProcTrab_U.h"
#include "nInscricoesProcTrab_U.h"
#include "platform/bookkeeping/nDocumentoXMLEvento_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEscritorBase_U.h"
#include "platform/bookkeeping/nEscritoresTrabalhador_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

constexpr const char* kTabelaCabecalho = "ESOCIALPROCTRAB";
// Both table names serve the failure messages, which tell the user where to fill in the value; the
// queries below spell the tables out themselves.
constexpr const char* kTabelaContrato = "PROCTRABINFOCONTRATO";
// The kinds of TPINSC of the direct responsible and their eSocial codes.
constexpr int kResponsavelCPF = 1;
constexpr int kResponsavelCNPJ = 2;
// The two numberings run opposite ways: a stored 2 (CNPJ) is written as tpInsc 1, and a stored 1
// (CPF) as tpInsc 2. Writing TPINSC unchanged would swap them.
constexpr int kTpInscCNPJ = 1;
constexpr int kTpInscCPF = 2;
// The origin selects which group goes into dadosCompl; EscreverProcesso refuses any other number.
constexpr int kOrigemJudicial = 1;
constexpr int kOrigemConciliacao = 2;

// The lawsuit's key without the company, which ParametrosChave adds from the request.
struct TnChaveProcesso {
  std::string numero;
  std::string cpf;  // masked, as the tables keep it
  int sequencia = 1;
};

// Only a trimmed "1" counts as yes; any other content becomes "N". Callers that must tell an
// unanswered column from a no test for null first.
std::string SimNao(const TnClientDataSet& ds, const char* campo) { return TextoAparado(ds, campo) == "1" ? "S" : "N"; }

// Turns a null date into an empty optional, so callers can read and test an optional date in one
// if.
std::optional<TnData> DataDe(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  if (f.EhNulo()) return std::nullopt;
  return f.ComoData();
}

// Number and CPF are mandatory, while a missing sequence counts as 1. The CPF is masked here
// because the tables store it that way; bare digits would match no row, and the event would come
// out empty instead of failing.
TnChaveProcesso LerChave(const TnPedidoEvento& p) {
  const TnValor numero = ChaveDoPedido(p, "NRPROCTRAB"), cpf = ChaveDoPedido(p, "CPFTRAB"),
                sequencia = ChaveDoPedido(p, "IDESEQTRAB");
  if (numero.EhNulo()) FalharEvento(p, "processo (ESOCIALDADOSS2500.NRPROCTRAB) não informado");
  if (cpf.EhNulo()) FalharEvento(p, "CPF do trabalhador (ESOCIALDADOSS2500.CPFTRAB) não informado");
  return {numero.ComoString(), CPFMascarado(cpf.ComoString()),
          sequencia.EhNulo() ? 1 : sequencia.ComoInteger()};
}

// Shared by the header and contract queries, whose placeholders must keep these four names.
TnParametros ParametrosChave(const TnPedidoEvento& p, const TnChaveProcesso& c) {
  return {{"CODIGOEMPRESA", TnValor(p.codigoEmpresa)},
          {"NRPROCTRAB", TnValor(c.numero)},
          {"CPFTRAB", TnValor(c.cpf)},
          {"IDESEQTRAB", TnValor(c.sequencia)}};
}

// The left join keeps the lawsuit when its municipality is not found. EscreverProcesso can then
// report the missing code, and only for the origin that needs it; an inner join would make the
// lawsuit itself look absent.
std::unique_ptr<TnClientDataSet> LerCabecalho(const TnPedidoEvento& p, const TnChaveProcesso& c) {
  return p.conexao->Abrir(
      "SELECT T.*, M.CODIGOFEDERAL FROM ESOCIALPROCTRAB T LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = T.UFVARA AND "
      "M.CODIGOMUNIC = T.CODMUNIC WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.NRPROCTRAB = :NRPROCTRAB AND "
      "T.CPFTRAB = :CPFTRAB AND T.IDESEQTRAB = :IDESEQTRAB",
      ParametrosChave(p, c));
}

// Left joins keep contracts that have no job title or dismissal cause; their CBO or reason is
// simply null. SEQUENCIA sets the order of the infoContr groups.
std::unique_ptr<TnClientDataSet> LerContratos(const TnPedidoEvento& p, const TnChaveProcesso& c) {
  return p.conexao->Abrir(
      "SELECT C.*, G.CBO, D.CODIGOMOTIVODESLIG FROM PROCTRABINFOCONTRATO C LEFT JOIN CARGO G ON "
      "G.CODIGOCARGO = C.CODIGOCARGO LEFT JOIN CAUSADEMISSAO D ON D.CODIGOCAUSA = C.CODIGOCAUSA "
      "WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.NRPROCTRAB = :NRPROCTRAB AND C.CPFTRAB = :CPFTRAB AND "
      "C.IDESEQTRAB = :IDESEQTRAB ORDER BY C.SEQUENCIA",
      ParametrosChave(p, c));
}

// ---------------------------------------------------------------- the header

void EscreverResponsavel(TnNo ide, const TnPedidoEvento& p, const TnClientDataSet& cab) {
  // Without indirect responsibility nothing is written, and TPINSC and NRINSC are not checked
  // either.
  if (TextoAparado(cab, "RESPINDIRETA") != "1") return;
  const int tipo = InteiroOuZero(cab, "TPINSC");
  if (tipo != kResponsavelCPF && tipo != kResponsavelCNPJ)
    FalharCampo(p, kTabelaCabecalho, "TPINSC", "(inscrição do responsável direto) não informado");
  const std::string inscricao =
      tipo == kResponsavelCNPJ ? InscricaoSemMascara(TextoAparado(cab, "NRINSC")) : SoDigitos(TextoAparado(cab, "NRINSC"));
  // The length is tested after the mask is removed. A masked CPF has 14 characters, so testing it
  // earlier would refuse a valid number or confuse it with the length of a CNPJ.
  if (inscricao.size() != (tipo == kResponsavelCNPJ ? 14u : 11u))
    FalharCampo(p, kTabelaCabecalho, "NRINSC", "(inscrição do responsável direto) não informado ou inválido");
  auto resp = ide.Filho("ideResp");
  resp.Texto("tpInsc", std::to_string(tipo == kResponsavelCNPJ ? kTpInscCNPJ : kTpInscCPF)).Texto("nrInsc", inscricao);
  if (const auto admissao = DataDe(cab, "DTADMRESPDIR")) resp.Texto("dtAdmRespDir", DataESocial(*admissao));
  resp.TextoOpcional("matRespDir", TextoAparado(cab, "MATRESPDIR"));
}

void EscreverProcesso(TnNo evento, const TnPedidoEvento& p, const TnClientDataSet& cab) {
  const int origem = InteiroOuZero(cab, "ORIGEMPROCTRAB");
  auto info = evento.Filho("infoProcesso");
  info.Texto("origem", std::to_string(origem)).Texto("nrProcTrab", TextoAparado(cab, "NRPROCTRAB"));
  info.TextoOpcional("obsProcTrab", TextoAparado(cab, "OBSPROCTRAB").substr(0, 999));
  auto dados = info.Filho("dadosCompl");
  if (origem == kOrigemJudicial) {
    const auto sentenca = DataDe(cab, "DTSENT");
    // FalharCampo raises an error instead of returning, and the dereference of sentenca below
    // depends on that. The same pattern guards the other mandatory dates.
    if (!sentenca) FalharCampo(p, kTabelaCabecalho, "DTSENT", "(data da sentença) não informado");
    // CODIGOFEDERAL comes from the joined municipality, so 0 covers both a municipality not found
    // and one without a national code.
    const int municipio = InteiroOuZero(cab, "CODIGOFEDERAL");
    if (municipio == 0)
      FalharCampo(p, "MUNICIPIO", "CODIGOFEDERAL", "(código nacional do município da vara) não informado");
    // For idVara the non-digits go first and then the leading zeros, so "0012" is written as "12".
    dados.Filho("infoProcJud")
        .Texto("dtSent", DataESocial(*sentenca))
        .Texto("ufVara", TextoAparado(cab, "UFVARA"))
        .Texto("codMunic", std::to_string(municipio))
        .Texto("idVara", SemZerosEsquerda(SoDigitos(TextoAparado(cab, "IDVARA"))));
  } else if (origem == kOrigemConciliacao) {
    const auto conciliacao = DataDe(cab, "DTCCP");
    if (!conciliacao) FalharCampo(p, kTabelaCabecalho, "DTCCP", "(data da conciliação) não informado");
    auto ccp = dados.Filho("infoCCP");
    ccp.Texto("dtCCP", DataESocial(*conciliacao)).Texto("tpCCP", std::to_string(InteiroOuZero(cab, "TPCCP")));
    ccp.TextoOpcional("cnpjCCP", InscricaoSemMascara(TextoAparado(cab, "CNPJCCP")));
  } else {
    // An empty origin reads as 0 and also ends here. The nodes already created do not matter,
    // because the document is serialised only after every writer has succeeded.
    FalharCampo(p, kTabelaCabecalho, "ORIGEMPROCTRAB", std::to_string(origem) + " inválido");
  }
}

// ---------------------------------------------------------------- a contract

void EscreverDuracao(TnNo vinc, const TnClientDataSet& c) {
  // An empty TPCONT leaves out the whole duracao group.
  const int tipo = InteiroOuZero(c, "TPCONT");
  if (tipo == 0) return;
  auto duracao = vinc.Filho("duracao");
  duracao.Texto("tpContr", std::to_string(tipo));
  if (const auto termino = DataDe(c, "DTTERM")) duracao.Texto("dtTerm", DataESocial(*termino));
  // Kind 1 gets neither clauAssec nor objDet, kind 2 gets clauAssec, and kind 3 gets clauAssec and
  // possibly objDet.
  if (tipo != 1) duracao.Texto("clauAssec", SimNao(c, "CLAUASSEC"));
  if (tipo == 3) duracao.TextoOpcional("objDet", TextoAparado(c, "OBJDET"));
}

void EscreverSucessao(TnNo vinc, const TnPedidoEvento& p, const TnClientDataSet& c) {
  const int tipo = InteiroOuZero(c, "TPINSCSUCEDIDO");
  const std::string inscricao = InscricaoSemMascara(TextoAparado(c, "NRINSCSUCEDIDO"));
  // The succession needs both kind and inscription; with either one missing the group is skipped
  // without an error. Once both are there, the transfer date becomes mandatory.
  if (tipo == 0 || inscricao.empty()) return;
  const auto transferencia = DataDe(c, "DTTRANSF");
  if (!transferencia) FalharCampo(p, kTabelaContrato, "DTTRANSF", "(data da transferência) não informado");
  auto sucessao = vinc.Filho("sucessaoVinc");
  sucessao.Texto("tpInsc", std::to_string(tipo)).Texto("nrInsc", inscricao);
  sucessao.TextoOpcional("matricAnt", TextoAparado(c, "MATRICANT"));
  sucessao.Texto("dtTransf", DataESocial(*transferencia));
}

void EscreverDesligamento(TnNo vinc, const TnPedidoEvento& p, const TnClientDataSet& c) {
  const auto desligamento = DataDe(c, "DTDESLIG");
  // A contract still open has no date, so it gets no infoDeslig and needs no reason.
  if (!desligamento) return;
  const int motivo = InteiroOuZero(c, "CODIGOMOTIVODESLIG");
  // The reason comes from the joined cause, so a contract without a cause reads as 0 and is
  // refused. The upper limit fits the two-digit output, where 2 becomes "02".
  if (motivo < 1 || motivo > 99)
    FalharCampo(p, "CAUSADEMISSAO", "CODIGOMOTIVODESLIG",
                "(motivo de desligamento do eSocial) da causa " + TextoAparado(c, "CODIGOCAUSA") + " não informado");
  auto deslig = vinc.Filho("infoDeslig");
  deslig.Texto("dtDeslig", DataESocial(*desligamento)).Texto("mtvDeslig", DoisDigitos(motivo));
  if (const auto api = DataDe(c, "DTPROJFIMAPI")) deslig.Texto("dtProjFimAPI", DataESocial(*api));
  // Null and zero differ here: null ends the group without pensAlim, while 0 is written with
  // neither percentage nor amount.
  if (c.FieldByName("PENSALIM").EhNulo()) return;
  const int pensao = InteiroOuZero(c, "PENSALIM");
  deslig.Texto("pensAlim", std::to_string(pensao));
  // The alimony kind chooses the values: 1 writes the percentage, 2 the amount, and 3 both,
  // percentage first.
  if (pensao == 1 || pensao == 3)
    deslig.Texto("percAliment", ValorESocial(c.FieldByName("PERCALIMENT").ComoDecimal()));
  if (pensao == 2 || pensao == 3) deslig.Texto("vrAlim", ValorESocial(c.FieldByName("VRALIM").ComoDecimal()));
}

// Without an admission date there is no infoVinc. EscreverComplemento tests the same date before
// calling, so that it does not open infoCompl for nothing.
void EscreverVinculo(TnNo compl_, const TnPedidoEvento& p, const TnClientDataSet& c) {
  const auto admissao = DataDe(c, "DTADM");
  if (!admissao) return;
  auto vinc = compl_.Filho("infoVinc");
  // An empty or zero regime is written as 1, for both labour and social security.
  vinc.Texto("tpRegTrab", std::to_string(InteiroOuZero(c, "TPREGTRAB") == 0 ? 1 : InteiroOuZero(c, "TPREGTRAB")))
      .Texto("tpRegPrev", std::to_string(InteiroOuZero(c, "TPREGPREV") == 0 ? 1 : InteiroOuZero(c, "TPREGPREV")))
      .Texto("dtAdm", DataESocial(*admissao));
  if (!c.FieldByName("TMPPARC").EhNulo()) vinc.Texto("tmpParc", std::to_string(InteiroOuZero(c, "TMPPARC")));
  // The eSocial schemas expect elements in a fixed sequence, and these calls append in that order:
  // duration, notes, succession, termination. Moving a call moves its group in the XML.
  EscreverDuracao(vinc, c);
  EscreverObservacoesProcTrab(vinc, p, c);
  EscreverSucessao(vinc, p, c);
  EscreverDesligamento(vinc, p, c);
}

// A worker without employment link ends by infoTerm.
void EscreverTermino(TnNo compl_, const TnClientDataSet& c) {
  // Uses the same DTDESLIG column as EscreverDesligamento, but takes the reason from the
  // contract's own MTVDESLIGTSV instead of the dismissal cause.
  const auto termino = DataDe(c, "DTDESLIG");
  if (!termino) return;
  auto term = compl_.Filho("infoTerm");
  term.Texto("dtTerm", DataESocial(*termino));
  term.TextoOpcional("mtvDesligTSV", TextoAparado(c, "MTVDESLIGTSV"));
}

void EscreverComplemento(TnNo contr, const TnPedidoEvento& p, const TnClientDataSet& c) {
  const std::string cbo = SoDigitos(TextoAparado(c, "CBO"));
  const int natureza = InteiroOuZero(c, "NATATIVIDADE");
  // The category decides between the two endings, so temVinculo and temTermino can never both be
  // true. A worker without employment link gets no infoVinc even when DTADM is filled.
  const bool semVinculo = EhCategoriaSemVinculo(InteiroOuZero(c, "CODCATEG"));
  const bool temVinculo = !semVinculo && DataDe(c, "DTADM");
  const bool temTermino = semVinculo && DataDe(c, "DTDESLIG");
  const bool temRemuneracao = TemRemuneracaoProcTrab(p, c);
  // Everything that could fill infoCompl is worked out before the node is created, so a contract
  // with none of it leaves no empty element.
  if (cbo.empty() && natureza == 0 && !temRemuneracao && !temVinculo && !temTermino) return;
  auto compl_ = contr.Filho("infoCompl");
  if (!cbo.empty()) {
    // Counted on the digits alone, so "5143-20" passes as "514320". An empty CBO is accepted and
    // just leaves codCBO out.
    if (cbo.size() != 6) FalharCampo(p, "CARGO", "CBO", "do cargo " + TextoAparado(c, "CODIGOCARGO") + " sem os 6 dígitos");
    compl_.Texto("codCBO", cbo);
  }
  if (natureza == 1 || natureza == 2) compl_.Texto("natAtividade", std::to_string(natureza));
  if (temRemuneracao) EscreverRemuneracaoProcTrab(compl_, p, c);
  if (temVinculo) EscreverVinculo(compl_, p, c);
  if (temTermino) EscreverTermino(compl_, c);
}

void EscreverEstabelecimento(TnNo contr, const TnPedidoEvento& p, const TnClientDataSet& c) {
  // An empty ESTAB is looked up as 0; if no such establishment exists, the check below stops the
  // event.
  auto estab = p.conexao->Abrir("SELECT E.* FROM ESTAB E WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.CODIGOESTAB = :CODIGOESTAB",
                                {{"CODIGOEMPRESA", TnValor(p.codigoEmpresa)}, {"CODIGOESTAB", TnValor(InteiroOuZero(c, "ESTAB"))}});
  if (estab->IsEmpty()) FalharCampo(p, kTabelaContrato, "ESTAB", TextoAparado(c, "ESTAB") + " não cadastrado");
  const auto [tipo, inscricao] = InscricaoEstabelecimento(p, *estab);
  auto ide = contr.Filho("ideEstab");
  ide.Texto("tpInsc", std::to_string(tipo)).Texto("nrInsc", inscricao);
  const auto inicio = DataDe(c, "COMPINI"), fim = DataDe(c, "COMPFIM");
  if (!inicio) FalharCampo(p, kTabelaContrato, "COMPINI", "(competência inicial) não informado");
  if (!fim) FalharCampo(p, kTabelaContrato, "COMPFIM", "(competência final) não informado");
  auto valores = ide.Filho("infoVlr");
  valores.Texto("compIni", MesAno(*inicio)).Texto("compFim", MesAno(*fim));
  // An empty or zero INDREPERC is written as 1.
  valores.Texto("indReperc", std::to_string(InteiroOuZero(c, "INDREPERC") == 0 ? 1 : InteiroOuZero(c, "INDREPERC")));
  // These two indicators appear only when they are yes; a no is left out instead of being written
  // as "N" through SimNao.
  if (TextoAparado(c, "INDENSD") == "1") valores.Texto("indenSD", "S");
  if (TextoAparado(c, "INDENABONO") == "1") valores.Texto("indenAbono", "S");
  EscreverAbonoEPeriodosProcTrab(valores, p, c);
}

void EscreverContrato(TnNo trab, const TnPedidoEvento& p, const TnClientDataSet& c) {
  auto contr = trab.Filho("infoContr");
  contr.Texto("tpContr", std::to_string(InteiroOuZero(c, "TPCONTR"))).Texto("indContr", SimNao(c, "INDCONTR"));
  if (const auto original = DataDe(c, "DTADMORIG")) contr.Texto("dtAdmOrig", DataESocial(*original));
  // INDREINT is the one yes/no column that is omitted when null; the others here come out as "N".
  if (!c.FieldByName("INDREINT").EhNulo()) contr.Texto("indReint", SimNao(c, "INDREINT"));
  contr.Texto("indCateg", SimNao(c, "INDCATEG"))
      .Texto("indNatAtiv", SimNao(c, "INDNATATIV"))
      .Texto("indMotDeslig", SimNao(c, "INDMOTDESLIG"));
  contr.TextoOpcional("matricula", TextoAparado(c, "MATRICULA"));
  if (InteiroOuZero(c, "CODCATEG") != 0) contr.Texto("codCateg", std::to_string(InteiroOuZero(c, "CODCATEG")));
  if (const auto inicio = DataDe(c, "DTINICIO")) contr.Texto("dtInicio", DataESocial(*inicio));
  // These three append infoCompl, then the category changes and unified contracts, then ideEstab,
  // so they must stay after the simple elements and in this order.
  EscreverComplemento(contr, p, c);
  EscreverMudancasEUnicidadeProcTrab(contr, p, c);
  EscreverEstabelecimento(contr, p, c);
}

// The contracts are passed without const because the loop moves their cursor. Each
// EscreverContrato call sees the same dataset, positioned on its own row, and must not move it.
void EscreverIdeTrab(TnNo evento, const TnPedidoEvento& p, const TnClientDataSet& cab, TnClientDataSet& contratos) {
  auto trab = evento.Filho("ideTrab");
  trab.Texto("cpfTrab", SoDigitos(TextoAparado(cab, "CPFTRAB")));
  trab.TextoOpcional("nmTrab", TextoAparado(cab, "NOMETRAB"));
  if (const auto nascimento = DataDe(cab, "DTNASCTO")) trab.Texto("dtNascto", DataESocial(*nascimento));
  trab.Texto("ideSeqTrab", std::to_string(InteiroOuZero(cab, "IDESEQTRAB")));
  // A lawsuit without contracts is an error, unlike a missing header, which only gives an empty
  // result in EscreverS2500.
  if (contratos.IsEmpty()) FalharEvento(p, "o processo não tem contrato (PROCTRABINFOCONTRATO)");
  for (contratos.First(); !contratos.Eof(); contratos.Next()) EscreverContrato(trab, p, contratos);
}

}  // namespace

TnEventoGerado EscreverS2500(const TnPedidoEvento& p) {
  ExigirOperacaoComXML(p);
  const TnChaveProcesso chave = LerChave(p);
  auto cab = LerCabecalho(p, chave);
  // A key that matches no lawsuit returns a default result with no XML, and so does a missing
  // employer below.
  if (cab->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  auto contratos = LerContratos(p, chave);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtProcTrab", p.versaoLeiaute));
  // The callback adds the direct responsible inside the employer's identification while the start
  // of the event is being built. It captures by reference, which holds because p and cab outlive
  // the call.
  auto evento = IniciarEventoTrabalhador(doc, "evtProcTrab", p, *empregador, cfg, gerado,
                                         [&](TnNo ide) { EscreverResponsavel(ide, p, *cab); });
  EscreverProcesso(evento, p, *cab);
  EscreverIdeTrab(evento, p, *cab, *contratos);
  // Serialised last, once the process and all contracts are in the tree; gerado was already handed
  // to IniciarEventoTrabalhador above.
  gerado.xml = doc.Serializar();
  return gerado;
}

}  // namespace corvane

namespace nEscritorProcTrab_U {
namespace {
// From here on, requests for this event code can be routed to EscreverS2500 through the registry.
// RemoverEscritor must use the same code, or the entry would stay behind at shut-down.
void RegistrarEscritor() {
  bookkeeping::TnRegistroEscritoresEvento::Instancia().Registrar(corvane::kEventoProcessoTrabalhista,
                                                                 corvane::EscreverS2500);
}
void RemoverEscritor() {
  bookkeeping::TnRegistroEscritoresEvento::Instancia().Remover(corvane::kEventoProcessoTrabalhista);
}
// Ties registration and removal to the unit's start and end, so no other code has to call
// EscreverS2500 by name.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarEscritor, .aoFinalizar = RemoverEscritor});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nEscritorProcTrab_U
