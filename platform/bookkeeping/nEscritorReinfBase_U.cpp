/*
 * Supplies what EFD-Reinf event writers share: the version name, the configuration, the event's
 * opening groups, the establishment and contact groups, and readers of key columns.
 * IniciarEventoReinf creates the event element and returns it, so that EscreverIdeEstabReinf,
 * EscreverRespInfReinf and a writer's own groups can be appended to it. Nodes are passed by value
 * but still write to the document they came from. Refusals go through FalharCampo with the table
 * and column at fault, and the code after those calls relies on them not returning.
 */
#include "nEscritorReinfBase_U.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "nCatalogoEventos_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

constexpr int kIndRetifOriginal = 1;
constexpr int kIndRetifRetificacao = 2;

// The table name serves refusal messages alone; an event without a data table in the catalogue is
// reported under ESOCIALDADOS.
std::string TabelaDaChaveReinf(const TnPedidoEvento& p) {
  const TnEventoCatalogo* e = PegarEventoCatalogo(p.evento);
  return e && !e->tabelaDados.empty() ? std::string(e->tabelaDados) : std::string("ESOCIALDADOS");
}

}  // namespace

// Collects runs of digits and lets any other character end a run, so v2_01_02 and 2.01.02 both
// give 2, 1, 2 and the leading zeros vanish.
std::vector<int> NumerosVersaoReinf(std::string_view configurada) {
  std::vector<int> partes;
  bool emNumero = false;
  for (char c : configurada) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (!emNumero) partes.push_back(0);
      partes.back() = partes.back() * 10 + (c - '0');
      emNumero = true;
    } else {
      emNumero = false;
    }
  }
  return partes;
}

std::string NomeVersaoReinf(std::string_view configurada) {
  // "v2_01_02" or "2.01.02"; an eSocial layout ("S_01_03_00") is not one.
  const bool formaReinf = !configurada.empty() && (configurada[0] == 'v' ||
                                                   std::isdigit(static_cast<unsigned char>(configurada[0])));
  if (!formaReinf) return TnControleXMLEFDReinf::kVersaoPadrao;
  const std::vector<int> partes = NumerosVersaoReinf(configurada);
  // The upper limits keep the name at one, two and two digits, eight characters in all, which fits
  // the buffer below; 2.1.2 is rebuilt as v2_01_02.
  if (partes.size() != 3 || partes[0] > 9 || partes[1] > 99 || partes[2] > 99) return TnControleXMLEFDReinf::kVersaoPadrao;
  char texto[16];
  std::snprintf(texto, sizeof texto, "v%d_%02d_%02d", partes[0], partes[1], partes[2]);
  return texto;
}

// Reads the Reinf columns from the ESOCIALCFG row whose start date is that of cfg, so both
// describe the same configuration period. If there is no such row, the defaults of TnCFGReinf
// stand. A blank indicator becomes 0. A contact's CPF, once given, needs 11 digits and a name,
// whereas a name without a CPF is accepted.
TnCFGReinf LerCFGReinf(const TnPedidoEvento& p, const TnCFGEmpresa& cfg) {
  auto ds = p.conexao->Abrir(
      "SELECT INDESCRITURACAO, INDACORDOISENMULTA, NOMECONTATOREINF, CPFCONTATOREINF, FONECONTATOREINF, "
      "EMAILCONTATOREINF FROM ESOCIALCFG WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND DATAINICIAL = :DATAINICIAL",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"DATAINICIAL", cfg.dataInicial}});
  TnCFGReinf r;
  if (ds->IsEmpty()) return r;
  const auto indicador = [&](const char* campo) {
    const std::string v = TextoAparado(*ds, campo);
    if (v.empty()) return std::string("0");
    if (v != "0" && v != "1") FalharCampo(p, "ESOCIALCFG", campo, "deve ser 0 ou 1");
    return v;
  };
  r.indEscrituracao = indicador("INDESCRITURACAO");
  r.indAcordoIsenMulta = indicador("INDACORDOISENMULTA");
  r.nomeContato = TextoAparado(*ds, "NOMECONTATOREINF");
  r.cpfContato = SoDigitos(TextoAparado(*ds, "CPFCONTATOREINF"));
  r.foneContato = SoDigitos(TextoAparado(*ds, "FONECONTATOREINF"));
  r.emailContato = TextoAparado(*ds, "EMAILCONTATOREINF");
  if (!r.cpfContato.empty() && r.cpfContato.size() != 11)
    FalharCampo(p, "ESOCIALCFG", "CPFCONTATOREINF", "não tem 11 dígitos");
  if (!r.cpfContato.empty() && r.nomeContato.empty())
    FalharCampo(p, "ESOCIALCFG", "NOMECONTATOREINF", "não informado para o CPF do contato");
  return r;
}

// Initial-load operations are turned into inclusions, both for the transaction and for the one it
// rectifies, so a comparison with kOperacaoInclusao covers the two.
TnTransacaoEvento LerTransacaoReinf(const TnPedidoEvento& p) {
  TnTransacaoEvento t = LerTransacaoEvento(p);
  if (t.operacao == kOperacaoIniciais) t.operacao = kOperacaoInclusao;
  if (t.operacaoRetificada == kOperacaoIniciais) t.operacaoRetificada = kOperacaoInclusao;
  return t;
}

std::string EspacoNomesDoPedidoReinf(const TnPedidoEvento& p, std::string_view leiaute) {
  return EspacoNomesReinf(leiaute, NomeVersaoReinf(p.versaoLeiaute));
}

// ideEvento varies with the kind of event: a periodic one has indRetif and perApur, a table event
// has neither, and any other kind has perApur without indRetif.
TnNo IniciarEventoReinf(TnDocumentoXMLEvento& doc, const TnAberturaReinf& a, const TnPedidoEvento& p,
                        const TnEmpregador& empregador, const TnCFGEmpresa& cfg, TnEventoGerado& gerado) {
  gerado.idEvento = ProximoIdEvento(empregador.tpInsc, empregador.nrInsc);
  auto evento = doc.Raiz().Filho(a.elemento);
  evento.Atributo("id", gerado.idEvento);
  auto ide = evento.Filho("ideEvento");
  if (a.ide == TnIdeEventoReinf::Periodico) {
    const TnTransacaoEvento t = LerTransacaoReinf(p);
    if (t.operacao == kOperacaoRetificacao) {
      // A rectification has to name the receipt of the event it replaces, so an empty one is
      // refused before indRetif is written.
      if (t.reciboRetificada.empty())
        FalharCampo(p, "ESOCIALTRANSACAO", "RECIBO",
                    "da transação retificada " + std::to_string(t.retificada) + " não informado");
      ide.Texto("indRetif", std::to_string(kIndRetifRetificacao)).Texto("nrRecibo", t.reciboRetificada);
    } else {
      ide.Texto("indRetif", std::to_string(kIndRetifOriginal));
    }
  }
  if (a.ide != TnIdeEventoReinf::Tabela) {
    // perApur is optional in the opening data, so this check has to come before it is
    // dereferenced.
    if (!a.perApur) FalharCampo(p, TabelaDaChaveReinf(p), "COMPETENCIA", "não informado");
    ide.Texto("perApur", PeriodoApuracao(*a.perApur, false));
  }
  ide.Texto("tpAmb", std::to_string(cfg.tipoAmbiente))
      .Texto("procEmi", std::to_string(kProcEmiAplicativo))
      .Texto("verProc", kVersaoProcessoEvento);
  evento.Filho("ideContri").Texto("tpInsc", std::to_string(empregador.tpInsc)).Texto("nrInsc", empregador.nrInsc);
  return evento;
}

TnNo EscreverIdeEstabReinf(TnNo evento, const TnPedidoEvento& p, int codigoEstab) {
  auto ds = p.conexao->Abrir(
      "SELECT TIPOINSCR, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESTAB", codigoEstab}});
  const std::string estab = "do estabelecimento " + std::to_string(codigoEstab);
  if (ds->IsEmpty()) FalharCampo(p, "ESTAB", "CODIGOESTAB", std::to_string(codigoEstab) + " não cadastrado");
  // ESTAB and the layout code the CNPJ differently: 2 in TIPOINSCR, 1 in tpInscEstab.
  if (InteiroOuZero(*ds, "TIPOINSCR") != 2) FalharCampo(p, "ESTAB", "TIPOINSCR", estab + " não é CNPJ");
  const std::string cnpj = SoDigitos(TextoAparado(*ds, "INSCRFEDERAL"));
  if (cnpj.size() != 14) FalharCampo(p, "ESTAB", "INSCRFEDERAL", estab + " não tem 14 dígitos");
  // The group is created once the checks have passed, and returned so that the caller can go on
  // filling it.
  auto ide = evento.Filho("ideEstab");
  ide.Texto("tpInscEstab", "1").Texto("nrInscEstab", cnpj);
  return ide;
}

void EscreverRespInfReinf(TnNo evento, const TnCFGReinf& r) {
  if (!r.ComContato()) return;
  evento.Filho("ideRespInf")
      .Texto("nmResp", r.nomeContato.substr(0, 70))
      .Texto("cpfResp", r.cpfContato)
      .TextoOpcional("telefone", r.foneContato.substr(0, 13))
      .TextoOpcional("email", r.emailContato.substr(0, 60));
}

TnData CompetenciaDaChaveReinf(const TnPedidoEvento& p) {
  const TnValor v = ChaveDoPedido(p, "COMPETENCIA");
  if (v.EhNulo()) FalharCampo(p, TabelaDaChaveReinf(p), "COMPETENCIA", "não informado");
  return v.ComoData();
}

std::string TextoDaChaveReinf(const TnPedidoEvento& p, std::string_view campo) {
  const TnValor v = ChaveDoPedido(p, campo);
  return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
}

// With no establishment in the key, number 1 is assumed.
int EstabelecimentoDaChaveReinf(const TnPedidoEvento& p) {
  const TnValor v = ChaveDoPedido(p, "CODIGOESTAB");
  return v.EhNulo() ? 1 : v.ComoInteger();
}

// The range test also catches 0 and negative codes: 0 is reported as not informed, 1234 as lacking
// five digits, and 13002 comes back as text.
std::string NaturezaRendimentoReinf(const TnPedidoEvento& p, const char* tabela, int natureza) {
  if (natureza < 10000 || natureza > 99999)
    FalharCampo(p, tabela, "CODIGONATUREZARENDIMENTO",
                (natureza == 0 ? std::string("não informado") : std::to_string(natureza) + " não tem cinco dígitos"));
  return std::to_string(natureza);
}

}  // namespace bookkeeping
