/*
 * Turns one month's payments into the XML of four EFD-Reinf events, one writer function per event.
 * A writer reads the key, runs its queries for the whole company and month, and gathers the
 * matching rows as TnPagamentoReinf values grouped by nature. It then checks the group sizes and
 * opens the event document down to ideEstab, writes one group per nature with one entry per
 * payment, and serialises the result. The rows are read and checked before the document is opened,
 * so a month with nothing to declare gives back an empty TnEventoGerado and builds no XML. The
 * writers share no mutable state: what they gather lives in locals passed by reference to the
 * helpers.
 */
#include "nEscritoresPagamentosReinf_U.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEscritorReinfBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// One payment of the month as the series 4000 declare it.
struct TnPagamentoReinf {
  const char* tabela = "";     // where it comes from, for the messages
  // Compared with the key's establishment and used in the refusal message; the ideEstab written
  // comes from the key, not from here.
  int codigoEstab = 0;
  TnData data;                 // dtFG
  // Becomes the map key in porNatureza, so payments with the same value end up under one natRend.
  int natureza = 0;
  // Gross amount. R-4040 doesn't write it as it is but subtracts ir to get vlrLiq, and R-4020 also
  // uses it as the base of PIS, COFINS and CSLL.
  TnDecimal bruto;
  TnDecimal baseIR;
  // Zero when the column is NULL. R-4010, R-4020 and R-4040 leave the IR element out when this is
  // not positive; R-4080 writes it as it comes, since its query already asks for VALORIRRF > 0.
  TnDecimal ir;
  // R-4020: PIS, COFINS and CSLL withheld, and whether one revenue code took the three.
  TnDecimal pis, cofins, csll;
  bool agregado = false;
  // R-4010 abroad.
  bool exterior = false;
  // Filled from PESSOAEXTERIOR when exterior is true and left empty otherwise, so code that writes
  // them must test exterior first.
  std::string pais, indNIF, nif, formaTributacao;
  std::string descricao;       // R-4040
};

// The beneficiary and its payments, by nature in code order.
struct TnPagamentosBeneficiarioReinf {
  // The first non-empty name met among the rows read; later rows with another spelling don't
  // replace it.
  std::string nome;
  std::string inscricao;  // digits: CPF or CNPJ; empty abroad
  // The map's ascending order is the order of the groups in the XML. An entry is created together
  // with its first payment, so a vector found here has at least one element and the writers may
  // call front() on it.
  std::map<int, std::vector<TnPagamentoReinf>> porNatureza;
  bool Vazio() const { return porNatureza.empty(); }
};

// Reads a NULL amount as zero, for columns where absence means nothing was withheld or no base was
// kept. Gross columns whose absence must be refused are tested with EhNulo by their readers
// instead of coming through here.
TnDecimal DecimalOuZeroReinf(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnDecimal() : f.ComoDecimal();
}

// The key's month, establishment and (when the event has it) beneficiary.
struct TnChavePagamentoReinf {
  TnData compet;
  int codigoEstab = 1;
  std::string inscricao;
};
// Reads the key of the event being written. comInscricao is false for R-4040, whose beneficiary is
// not identified; for the other three an empty INSCRFEDERAL is refused here, so the readers can
// rely on chave.inscricao having text. tabelaChave serves the message.
TnChavePagamentoReinf LerChavePagamentoReinf(const TnPedidoEvento& p, bool comInscricao, const char* tabelaChave) {
  TnChavePagamentoReinf c;
  c.compet = CompetenciaDaChaveReinf(p);
  c.codigoEstab = EstabelecimentoDaChaveReinf(p);
  if (comInscricao) {
    c.inscricao = TextoDaChaveReinf(p, "INSCRFEDERAL");
    if (c.inscricao.empty()) FalharCampo(p, tabelaChave, "INSCRFEDERAL", "não informado");
  }
  return c;
}

// Binds the three parameters that the queries here share. Both bounds are inclusive and come from
// the month of compet: a key of 2025-03-01 selects from 2025-03-01 to 2025-03-31. A query that
// renames :CODIGOEMPRESA, :INICIO or :FIM no longer matches this set.
TnParametros ParametrosDoMesReinf(const TnPedidoEvento& p, const TnData& compet) {
  return TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"INICIO", compet.InicioDoMes()}, {"FIM", compet.FimDoMes()}};
}

// A payment made by another establishment than the key's is refused: the
// event would declare it as the key's.
void ConferirEstabelecimentoReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave,
                                  const TnPagamentoReinf& pg) {
  // The queries don't filter by establishment. That is what lets a payment of another branch reach
  // this comparison and be refused by name instead of silently missing from the event.
  if (pg.codigoEstab == chave.codigoEstab) return;
  FalharCampo(p, pg.tabela, "CODIGOESTAB",
              "do pagamento de " + pg.data.ParaTextoBR() + " é o estabelecimento " + std::to_string(pg.codigoEstab) +
                  ", não o " + std::to_string(chave.codigoEstab) + " da chave do evento");
}

// The one way into porNatureza, so no payment is grouped without the establishment check. The
// caller must have set tabela, data, codigoEstab and natureza before the call, because the check's
// message and the grouping use them.
void AcrescentarPagamentoReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave, TnPagamentosBeneficiarioReinf& b,
                 TnPagamentoReinf pg) {
  ConferirEstabelecimentoReinf(p, chave, pg);
  // operator[] creates the group on its first payment, and push_back keeps the order in which the
  // rows were read.
  b.porNatureza[pg.natureza].push_back(std::move(pg));
}

// Checks the groups against what the layout takes; a larger month is
// refused naming it, never cut.
void ConferirLimitesReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave,
                          const TnPagamentosBeneficiarioReinf& b, int maxNaturezas, int maxPagamentos) {
  // Used in both messages below, as in "03/2025".
  const std::string mes = chave.compet.ParaTextoMesAno();
  // A count equal to the limit passes. With R-4040's limit of 3, natures 19001 to 19003 are
  // accepted and a fourth one is refused with the count 4 in the message.
  if (static_cast<int>(b.porNatureza.size()) > maxNaturezas)
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": a competência " +
                       mes + " tem " + std::to_string(b.porNatureza.size()) +
                       " naturezas de rendimento; o leiaute aceita " + std::to_string(maxNaturezas) + ".");
  // The payment limit applies to each nature separately, not to their sum, so the groups are
  // checked one by one and the first one over the limit in code order is the one named.
  for (const auto& [natureza, pagamentos] : b.porNatureza)
    if (static_cast<int>(pagamentos.size()) > maxPagamentos)
      throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                         ": a competência " + mes + " tem " + std::to_string(pagamentos.size()) +
                         " pagamentos da natureza " + std::to_string(natureza) + "; o leiaute aceita " +
                         std::to_string(maxPagamentos) + ".");
}

// Reads a row by column name, so it serves a query on another table that returns the same six
// columns, as the one on RENDIMENTOPAGORESIDEXT does. That caller must overwrite tabela
// afterwards, or refusals would name the wrong table.
TnPagamentoReinf PagamentoOutroRendimento(const TnClientDataSet& ds) {
  TnPagamentoReinf pg;
  pg.tabela = "OUTRORENDIMENTOPAGO";
  pg.codigoEstab = InteiroOuZero(ds, "CODIGOESTAB");
  pg.data = ds.FieldByName("DATALCTOFIS").ComoData();
  pg.natureza = InteiroOuZero(ds, "CODIGONATUREZARENDIMENTO");
  pg.bruto = DecimalOuZeroReinf(ds, "VALORRENDPAGO");
  pg.baseIR = DecimalOuZeroReinf(ds, "BASECALCIRRF");
  pg.ir = DecimalOuZeroReinf(ds, "VALORIMPOSTO");
  return pg;
}

// The alias O is fixed here, so a statement built with this list must name OUTRORENDIMENTOPAGO as
// O. The list ends without a comma: further columns are appended starting with one.
constexpr const char* kColunasOutroRendimento =
    "O.CODIGOESTAB, O.DATALCTOFIS, O.CODIGONATUREZARENDIMENTO, O.VALORRENDPAGO, O.BASECALCIRRF, O.VALORIMPOSTO";
// Already opens the WHERE, so extra conditions are appended with AND. The month is taken from
// COMPETENCIA, while the date declared in dtFG is DATALCTOFIS.
constexpr const char* kNoMesOutroRendimento =
    " WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA AND O.COMPETENCIA >= :INICIO AND O.COMPETENCIA <= :FIM";

// Other income of the month paid to the persons (PESSOA of the kind) and,
// for natural persons, the partners of the inscription.
void LerOutrosRendimentosReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave, bool pessoaFisica,
                               TnPagamentosBeneficiarioReinf& b) {
  struct TnFonte {
    std::string sql;
    const char* nome;
  };
  // Persons come first and partners second. Each statement sorts by date on its own, so within a
  // nature the person's payments precede the partner's even when they are later.
  std::vector<TnFonte> fontes;
  // The kind of inscription is decided in SQL: TIPOINSCR 1 for R-4010 and different from 1 for
  // R-4020. The second sort column makes the order of payments on the same day repeatable.
  fontes.push_back({std::string("SELECT ") + kColunasOutroRendimento +
                        ", P.INSCRFEDERAL, P.NOMEPESSOA AS NOME FROM OUTRORENDIMENTOPAGO O JOIN PESSOA P ON "
                        "P.CODIGOPESSOA = O.CODIGOPESSOA" +
                        kNoMesOutroRendimento + (pessoaFisica ? " AND P.TIPOINSCR = 1" : " AND P.TIPOINSCR <> 1") +
                        " ORDER BY O.DATALCTOFIS, O.CHAVEOUTRORENDIMENTOPAGO",
                    "PESSOA"});
  // Partners are read for R-4010 alone. The join on CODIGOSOCIO takes the rows tied to a partner,
  // which the join on CODIGOPESSOA above does not reach unless the row carries both codes.
  if (pessoaFisica)
    fontes.push_back({std::string("SELECT ") + kColunasOutroRendimento +
                          ", S.INSCRFEDERAL, S.NOMESOCIO AS NOME FROM OUTRORENDIMENTOPAGO O JOIN SOCIO S ON "
                          "S.CODIGOEMPRESA = O.CODIGOEMPRESA AND S.CODIGOSOCIO = O.CODIGOSOCIO" +
                          kNoMesOutroRendimento + " ORDER BY O.DATALCTOFIS, O.CHAVEOUTRORENDIMENTOPAGO",
                      "SOCIO"});
  for (const TnFonte& f : fontes) {
    // The statement brings the whole company's month and the beneficiary is picked in the loop,
    // because the inscription may be stored with or without its mask and a plain SQL comparison
    // would miss one of the forms.
    auto ds = p.conexao->Abrir(f.sql, ParametrosDoMesReinf(p, chave.compet));
    for (; !ds->Eof(); ds->Next()) {
      const std::string inscricao = TextoAparado(*ds, "INSCRFEDERAL");
      if (!MesmaInscricaoReinf(inscricao, chave.inscricao)) continue;
      if (b.nome.empty()) b.nome = TextoAparado(*ds, "NOME");
      // Digits alone go to the XML, and the writers later test their length: 11 for a CPF, 14 for
      // a CNPJ.
      b.inscricao = SoDigitos(inscricao);
      AcrescentarPagamentoReinf(p, chave, b, PagamentoOutroRendimento(*ds));
    }
  }
}

// Income of the month paid abroad to the inscription (the NIF).
void LerRendimentosExteriorReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave,
                                 TnPagamentosBeneficiarioReinf& b) {
  // The column names match those PagamentoOutroRendimento reads, which is why that function can be
  // reused below. b.inscricao is deliberately not set in this loop, since a NIF must not go out as
  // cpfBenef.
  auto ds = p.conexao->Abrir(
      "SELECT R.CODIGOESTAB, R.DATALCTOFIS, R.CODIGONATUREZARENDIMENTO, R.VALORRENDPAGO, R.BASECALCIRRF, "
      "R.VALORIMPOSTO, P.INSCRFEDERAL, P.NOMEPESSOA, P.CODIGOPAIS, P.INDNIF, P.FORMATRIBUTACAO FROM "
      "RENDIMENTOPAGORESIDEXT R JOIN PESSOAEXTERIOR P ON P.CODIGOPESSOAEXTERIOR = R.CODIGOPESSOAEXTERIOR WHERE "
      "R.CODIGOEMPRESA = :CODIGOEMPRESA AND R.COMPETENCIA >= :INICIO AND R.COMPETENCIA <= :FIM ORDER BY "
      "R.DATALCTOFIS, R.CHAVERENDIMENTOPAGORESIDEXT",
      ParametrosDoMesReinf(p, chave.compet));
  for (; !ds->Eof(); ds->Next()) {
    const std::string nif = TextoAparado(*ds, "INSCRFEDERAL");
    if (!MesmaInscricaoReinf(nif, chave.inscricao)) continue;
    if (b.nome.empty()) b.nome = TextoAparado(*ds, "NOMEPESSOA");
    TnPagamentoReinf pg = PagamentoOutroRendimento(*ds);
    // Set before AcrescentarPagamentoReinf, whose refusal names this table, and read again by the
    // writer when it asks for the nature's code.
    pg.tabela = "RENDIMENTOPAGORESIDEXT";
    pg.exterior = true;
    pg.nif = nif;
    pg.pais = TextoAparado(*ds, "CODIGOPAIS");
    pg.indNIF = TextoAparado(*ds, "INDNIF");
    pg.formaTributacao = TextoAparado(*ds, "FORMATRIBUTACAO");
    const std::string quem = "do beneficiário do exterior " + nif;
    // The two size tests together mean exactly three characters, all digits: "249" passes, "24"
    // fails both, and "2A49" has three digits but four characters and fails the second.
    if (SoDigitos(pg.pais).size() != 3 || pg.pais.size() != 3)
      FalharCampo(p, "PESSOAEXTERIOR", "CODIGOPAIS", quem + " não informado (três dígitos)");
    // Compared as text, since the column was read through TextoAparado; an empty value matches
    // none of the three and is refused too.
    if (pg.indNIF != "1" && pg.indNIF != "2" && pg.indNIF != "3")
      FalharCampo(p, "PESSOAEXTERIOR", "INDNIF", quem + " deve ser 1, 2 ou 3");
    if (pg.indNIF == "1" && nif.empty()) FalharCampo(p, "PESSOAEXTERIOR", "INSCRFEDERAL", quem + " sem o NIF");
    // Same double test as for the country: "10" passes, while "1" or "10A" is refused.
    if (SoDigitos(pg.formaTributacao).size() != 2 || pg.formaTributacao.size() != 2)
      FalharCampo(p, "PESSOAEXTERIOR", "FORMATRIBUTACAO", quem + " não informado (dois dígitos)");
    AcrescentarPagamentoReinf(p, chave, b, std::move(pg));
  }
}

// The fiscal entries of the month of the legal person with taxes withheld.
void LerEntradasRetidasReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave,
                             TnPagamentosBeneficiarioReinf& b) {
  // The withheld amounts come from LCTOFISENTRETIDO, while the gross and the person come from the
  // entry it belongs to, LCTOFISENT. Here the month is taken from DATALCTOFIS, not from a
  // COMPETENCIA column. Rows with no tax withheld don't enter the event.
  auto ds = p.conexao->Abrir(
      "SELECT LR.CHAVELCTOFISENT, LR.CODIGOESTAB, LR.DATALCTOFIS, LR.CODIGONATUREZARENDIMENTO, LE.VALORTOTAL, "
      "LR.BASECALCULOIRRF, LR.VALORIRRF, LR.VALORPIS, LR.VALORCOFINS, LR.VALORCSLL, LR.CODIGOIMPOSTOPIS, "
      "LR.CODIGOIMPOSTOCOFINS, LR.CODIGOIMPOSTOCSLL, P.INSCRFEDERAL, P.NOMEPESSOA FROM LCTOFISENTRETIDO LR JOIN "
      "LCTOFISENT LE ON LE.CODIGOEMPRESA = LR.CODIGOEMPRESA AND LE.CHAVELCTOFISENT = LR.CHAVELCTOFISENT JOIN PESSOA "
      "P ON P.CODIGOPESSOA = LE.CODIGOPESSOA WHERE LR.CODIGOEMPRESA = :CODIGOEMPRESA AND LR.DATALCTOFIS >= :INICIO "
      "AND LR.DATALCTOFIS <= :FIM AND P.TIPOINSCR <> 1 AND (LR.VALORIRPJ <> 0 OR LR.VALORIRRF <> 0 OR "
      "LR.VALORPIS <> 0 OR LR.VALORCOFINS <> 0 OR LR.VALORCSLL <> 0) ORDER BY LR.DATALCTOFIS, "
      "LR.CHAVELCTOFISENTRETIDO",
      ParametrosDoMesReinf(p, chave.compet));
  for (; !ds->Eof(); ds->Next()) {
    const std::string inscricao = TextoAparado(*ds, "INSCRFEDERAL");
    // Must stay ahead of the checks below: a missing VALORTOTAL or another establishment on
    // somebody else's entry must not stop this beneficiary's event.
    if (!MesmaInscricaoReinf(inscricao, chave.inscricao)) continue;
    if (b.nome.empty()) b.nome = TextoAparado(*ds, "NOMEPESSOA");
    b.inscricao = SoDigitos(inscricao);
    TnPagamentoReinf pg;
    pg.tabela = "LCTOFISENTRETIDO";
    pg.codigoEstab = InteiroOuZero(*ds, "CODIGOESTAB");
    pg.data = ds->FieldByName("DATALCTOFIS").ComoData();
    pg.natureza = InteiroOuZero(*ds, "CODIGONATUREZARENDIMENTO");
    // A NULL gross is refused instead of read as zero, because it goes to vlrBruto and is also the
    // base written for PIS, COFINS and CSLL.
    if (ds->FieldByName("VALORTOTAL").EhNulo())
      FalharCampo(p, "LCTOFISENT", "VALORTOTAL",
                  "do lançamento " + TextoAparado(*ds, "CHAVELCTOFISENT") + " (valor bruto) não informado");
    pg.bruto = ds->FieldByName("VALORTOTAL").ComoDecimal();
    pg.baseIR = DecimalOuZeroReinf(*ds, "BASECALCULOIRRF");
    pg.ir = DecimalOuZeroReinf(*ds, "VALORIRRF");
    pg.pis = DecimalOuZeroReinf(*ds, "VALORPIS");
    pg.cofins = DecimalOuZeroReinf(*ds, "VALORCOFINS");
    pg.csll = DecimalOuZeroReinf(*ds, "VALORCSLL");
    const int codigoPIS = InteiroOuZero(*ds, "CODIGOIMPOSTOPIS");
    // The test against 0 keeps three missing codes from passing as one shared code. Codes 5952,
    // 5952 and 5952 give true; 5952, 5952 and none give false, and the amounts then go out apart.
    pg.agregado = codigoPIS != 0 && codigoPIS == InteiroOuZero(*ds, "CODIGOIMPOSTOCOFINS") &&
                  codigoPIS == InteiroOuZero(*ds, "CODIGOIMPOSTOCSLL");
    AcrescentarPagamentoReinf(p, chave, b, std::move(pg));
  }
}

// A legal person abroad: the layout asks the relation with the paying
// source (relFontPg), which is not kept.
void RecusarPessoaJuridicaExteriorReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave) {
  // Called by EscreverR4020 when no domestic payment was found. It looks for the key's inscription
  // among the month's payments abroad and refuses on the first match; with no match it returns,
  // and the writer ends with an empty result.
  auto ds = p.conexao->Abrir(
      "SELECT P.INSCRFEDERAL FROM RENDIMENTOPAGORESIDEXT R JOIN PESSOAEXTERIOR P ON P.CODIGOPESSOAEXTERIOR = "
      "R.CODIGOPESSOAEXTERIOR WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND R.COMPETENCIA >= :INICIO AND "
      "R.COMPETENCIA <= :FIM",
      ParametrosDoMesReinf(p, chave.compet));
  for (; !ds->Eof(); ds->Next())
    if (MesmaInscricaoReinf(TextoAparado(*ds, "INSCRFEDERAL"), chave.inscricao))
      FalharCampo(p, "RENDIMENTOPAGORESIDEXT", "CODIGOPESSOAEXTERIOR",
                  "pagamento a pessoa jurídica do exterior " + chave.inscricao +
                      ": a relação com a fonte pagadora (relFontPg) não é mantida");
}

// The event element of a series 4000 event with its ideEstab; none when
// the head office is gone.
struct TnEventoPagamentoReinf {
  // Owned through a pointer, so returning or moving this struct leaves the document itself where
  // it is while estab still refers to a node of it.
  std::unique_ptr<TnDocumentoXMLEvento> doc;
  // Set in the same path as doc, after it. A writer therefore tests doc before it dereferences
  // estab.
  std::optional<TnNo> estab;
  // Passed to IniciarEventoReinf when the event opens and completed with the XML by
  // ConcluirPagamentoReinf.
  TnEventoGerado gerado;
};
// Opens the document in the order the layout shows it: the event header and the taxpayer from
// IniciarEventoReinf, then ideEstab. leiaute goes into the namespace and elemento names the event
// element. Returns with doc null when LerEmpregador finds no employer, and the writers then give
// back an empty result.
TnEventoPagamentoReinf IniciarPagamentoReinf(const TnPedidoEvento& p, const TnChavePagamentoReinf& chave,
                                             std::string_view leiaute, std::string_view elemento) {
  TnEventoPagamentoReinf e;
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return e;
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  e.doc = std::make_unique<TnDocumentoXMLEvento>("Reinf", EspacoNomesDoPedidoReinf(p, leiaute));
  auto evento = IniciarEventoReinf(*e.doc, {elemento, TnIdeEventoReinf::Periodico, chave.compet}, p, *empregador,
                                   cfg, e.gerado);
  e.estab = EscreverIdeEstabReinf(evento, p, chave.codigoEstab);
  return e;
}

// To be called once, last: it serialises what has been written so far and moves gerado out, so
// nodes added afterwards would not reach the XML and e.gerado is no longer usable.
TnEventoGerado ConcluirPagamentoReinf(TnEventoPagamentoReinf& e) {
  e.gerado.xml = e.doc->Serializar();
  return std::move(e.gerado);
}

// Leaves the element out for zero and for negative amounts, so the XML has no "0,00" in an element
// that is written through here.
void TextoPositivoReinf(TnNo no, const char* nome, const TnDecimal& valor) {
  if (valor.Sinal() > 0) no.Texto(nome, ValorReinf(valor));
}

// Writes the retencoes group of one R-4020 payment. The group is created after it is known that
// something was withheld, so a payment with no positive tax gets no empty element. The order of
// the writes is the order in the XML: IR, then either the aggregate or CSLL, COFINS and PIS apart.
void EscreverRetencoesR4020(TnNo info, const TnPagamentoReinf& pg) {
  const bool temPCC = pg.pis.Sinal() > 0 || pg.cofins.Sinal() > 0 || pg.csll.Sinal() > 0;
  if (pg.ir.Sinal() <= 0 && !temPCC) return;
  auto r = info.Filho("retencoes");
  // The base goes with the tax: without a positive IR, vlrBaseIR is left out even if a base is
  // kept.
  if (pg.ir.Sinal() > 0) r.Texto("vlrBaseIR", ValorReinf(pg.baseIR)).Texto("vlrIR", ValorReinf(pg.ir));
  if (!temPCC) return;
  // The gross is the base of PIS, COFINS and CSLL: no base of their own is kept.
  if (pg.agregado && pg.pis.Sinal() > 0 && pg.cofins.Sinal() > 0 && pg.csll.Sinal() > 0) {
    // One base and one sum replace the three pairs: PIS 65.00, COFINS 300.00 and CSLL 100.00 on a
    // gross of 10000.00 give vlrAgreg 465,00. The return keeps the same amounts from being written
    // again below.
    r.Texto("vlrBaseAgreg", ValorReinf(pg.bruto)).Texto("vlrAgreg", ValorReinf(pg.pis + pg.cofins + pg.csll));
    return;
  }
  // Reached when the revenue codes differ or one of the three amounts is not positive; whichever
  // remain are written, each with the gross as its base.
  if (pg.csll.Sinal() > 0) r.Texto("vlrBaseCSLL", ValorReinf(pg.bruto)).Texto("vlrCSLL", ValorReinf(pg.csll));
  if (pg.cofins.Sinal() > 0) r.Texto("vlrBaseCofins", ValorReinf(pg.bruto)).Texto("vlrCofins", ValorReinf(pg.cofins));
  if (pg.pis.Sinal() > 0) r.Texto("vlrBasePP", ValorReinf(pg.bruto)).Texto("vlrPP", ValorReinf(pg.pis));
}

}  // namespace

// Used by the readers to decide which rows belong to the key, so a change here changes who is
// declared in R-4010, R-4020 and R-4080.
bool MesmaInscricaoReinf(std::string_view a, std::string_view b) {
  const std::string da = SoDigitos(a);
  const std::string db = SoDigitos(b);
  if (da.size() >= 11 && db.size() >= 11) return da == db;  // a CPF or CNPJ, with or without its mask
  // Taken when either side has fewer than 11 digits, such as "AB123456" with six. The text is
  // compared whole, letters and punctuation included, apart from outer spaces. Two empty
  // inscriptions don't match, so a row without one is never attributed to a beneficiary.
  return !ApararEspacos(a).empty() && ApararEspacos(a) == ApararEspacos(b);
}

// Domestic and foreign payments don't mix in one event: income abroad is looked up when neither
// persons nor partners gave a payment, and doPais then decides which identification is written.
TnEventoGerado EscreverR4010(const TnPedidoEvento& p) {
  const TnChavePagamentoReinf chave = LerChavePagamentoReinf(p, true, "ESOCIALDADOSR4010");
  TnPagamentosBeneficiarioReinf b;
  LerOutrosRendimentosReinf(p, chave, true, b);
  const bool doPais = !b.Vazio();
  if (!doPais) LerRendimentosExteriorReinf(p, chave, b);
  if (b.Vazio()) return {};
  ConferirLimitesReinf(p, chave, b, kMaxNaturezasReinf, kMaxPagamentosReinf);
  // Checked for domestic beneficiaries alone, as b.inscricao stays empty for the others. It
  // rejects a person marked as natural whose inscription doesn't have 11 digits.
  if (doPais && b.inscricao.size() != 11)
    FalharCampo(p, "ESOCIALDADOSR4010", "INSCRFEDERAL", chave.inscricao + " não é um CPF");
  TnEventoPagamentoReinf e = IniciarPagamentoReinf(p, chave, "evt4010PagtoBeneficiarioPF", "evtRetPF");
  if (!e.doc) return {};
  auto benef = e.estab->Filho("ideBenef");
  if (doPais) benef.Texto("cpfBenef", b.inscricao);
  // The name is required here, unlike in R-4020, where it is written with TextoOpcional. The table
  // named in the message follows the source of the payments.
  if (b.nome.empty()) FalharCampo(p, doPais ? "PESSOA" : "PESSOAEXTERIOR", "NOMEPESSOA", "do beneficiário não informado");
  benef.Texto("nmBenef", b.nome.substr(0, 70));
  for (const auto& [natureza, pagamentos] : b.porNatureza) {
    auto pgto = benef.Filho("idePgto");
    // The payments of a group may come from different rows, so the first one supplies the table
    // that goes with the nature.
    pgto.Texto("natRend", NaturezaRendimentoReinf(p, pagamentos.front().tabela, natureza));
    for (const TnPagamentoReinf& pg : pagamentos) {
      auto info = pgto.Filho("infoPgto");
      info.Texto("dtFG", DataESocial(pg.data))
          .Texto("vlrRendBruto", ValorReinf(pg.bruto))
          .Texto("vlrRendTrib", ValorReinf(pg.baseIR));
      // Stays between vlrRendTrib and paisResidExt, because elements appear in the XML in the
      // order they are written.
      TextoPositivoReinf(info, "vlrIR", pg.ir);
      if (!pg.exterior) continue;
      info.Texto("paisResidExt", pg.pais);
      // The NIF is handed over when indNIF is 1; for 2 and 3 an empty text is passed, whatever the
      // register holds.
      info.Filho("infoPgtoExt")
          .Texto("indNIF", pg.indNIF)
          .TextoOpcional("nifBenef", pg.indNIF == "1" ? pg.nif.substr(0, 30) : std::string())
          .Texto("frmTribut", pg.formaTributacao);
    }
  }
  return ConcluirPagamentoReinf(e);
}

TnEventoGerado EscreverR4020(const TnPedidoEvento& p) {
  const TnChavePagamentoReinf chave = LerChavePagamentoReinf(p, true, "ESOCIALDADOSR4020");
  TnPagamentosBeneficiarioReinf b;
  // Fiscal entries are read before other income, so within a nature they come first and their
  // person's name is the one kept. Both readers add to the same b, and one idePgto can hold
  // payments from the two tables.
  LerEntradasRetidasReinf(p, chave, b);
  LerOutrosRendimentosReinf(p, chave, false, b);
  // The emptiness is tested twice because the call in between either refuses the event or returns
  // without adding anything; the second test then ends the normal case of nothing to declare.
  if (b.Vazio()) RecusarPessoaJuridicaExteriorReinf(p, chave);
  if (b.Vazio()) return {};
  ConferirLimitesReinf(p, chave, b, kMaxNaturezasReinf, kMaxPagamentosReinf);
  // b.inscricao comes from the last matching row, reduced to digits, while the message shows the
  // key as it was given.
  if (b.inscricao.size() != 14) FalharCampo(p, "ESOCIALDADOSR4020", "INSCRFEDERAL", chave.inscricao + " não é um CNPJ");
  TnEventoPagamentoReinf e = IniciarPagamentoReinf(p, chave, "evt4020PagtoBeneficiarioPJ", "evtRetPJ");
  if (!e.doc) return {};
  auto benef = e.estab->Filho("ideBenef");
  benef.Texto("cnpjBenef", b.inscricao).TextoOpcional("nmBenef", b.nome.substr(0, 70));
  for (const auto& [natureza, pagamentos] : b.porNatureza) {
    auto pgto = benef.Filho("idePgto");
    pgto.Texto("natRend", NaturezaRendimentoReinf(p, pagamentos.front().tabela, natureza));
    for (const TnPagamentoReinf& pg : pagamentos) {
      auto info = pgto.Filho("infoPgto");
      info.Texto("dtFG", DataESocial(pg.data)).Texto("vlrBruto", ValorReinf(pg.bruto));
      EscreverRetencoesR4020(info, pg);
    }
  }
  return ConcluirPagamentoReinf(e);
}

// The one writer without a beneficiary: b is used just to group by nature, its name and
// inscription stay empty, and ideNat hangs directly from ideEstab.
TnEventoGerado EscreverR4040(const TnPedidoEvento& p) {
  const TnChavePagamentoReinf chave = LerChavePagamentoReinf(p, false, "ESOCIALDADOSR4040");
  TnPagamentosBeneficiarioReinf b;
  // A row counts as unidentified when it has neither a person nor a partner code, which also keeps
  // it apart from the rows R-4010 and R-4020 reach through those codes.
  auto ds = p.conexao->Abrir(std::string("SELECT ") + kColunasOutroRendimento +
                                 ", O.DESCRICAO, O.CHAVEOUTRORENDIMENTOPAGO FROM OUTRORENDIMENTOPAGO O" +
                                 kNoMesOutroRendimento +
                                 " AND O.CODIGOPESSOA IS NULL AND O.CODIGOSOCIO IS NULL ORDER BY O.DATALCTOFIS, "
                                 "O.CHAVEOUTRORENDIMENTOPAGO",
                             ParametrosDoMesReinf(p, chave.compet));
  for (; !ds->Eof(); ds->Next()) {
    TnPagamentoReinf pg = PagamentoOutroRendimento(*ds);
    pg.descricao = TextoAparado(*ds, "DESCRICAO");
    const std::string qual = "do rendimento " + TextoAparado(*ds, "CHAVEOUTRORENDIMENTOPAGO");
    if (pg.descricao.empty()) FalharCampo(p, "OUTRORENDIMENTOPAGO", "DESCRICAO", qual + " não informado");
    // vlrLiq is the gross minus the tax, so a tax above the gross would make it negative. A tax
    // equal to the gross is accepted and gives a net of zero.
    if ((pg.bruto - pg.ir).Sinal() < 0)
      FalharCampo(p, "OUTRORENDIMENTOPAGO", "VALORIMPOSTO", qual + " maior que o rendimento pago");
    AcrescentarPagamentoReinf(p, chave, b, std::move(pg));
  }
  if (b.Vazio()) return {};
  // R-4040 has its own, much smaller limits: 3 natures and 31 payments in each, against 100 and
  // 999 in the other writers.
  ConferirLimitesReinf(p, chave, b, kMaxNaturezasR4040, kMaxPagamentosR4040);
  TnEventoPagamentoReinf e = IniciarPagamentoReinf(p, chave, "evt4040PagtoBenefNaoIdentificado", "evtBenefNId");
  if (!e.doc) return {};
  for (const auto& [natureza, pagamentos] : b.porNatureza) {
    auto nat = e.estab->Filho("ideNat");
    nat.Texto("natRend", NaturezaRendimentoReinf(p, "OUTRORENDIMENTOPAGO", natureza));
    for (const TnPagamentoReinf& pg : pagamentos) {
      auto info = nat.Filho("infoPgto");
      // With a gross of 1538.46 and a tax of 538.46, vlrLiq is 1000,00. The gross itself is not
      // written.
      info.Texto("dtFG", DataESocial(pg.data)).Texto("vlrLiq", ValorReinf(pg.bruto - pg.ir));
      info.Texto("vlrBaseIR", ValorReinf(pg.baseIR));
      TextoPositivoReinf(info, "vlrIR", pg.ir);
      info.Texto("descr", pg.descricao.substr(0, 200));
    }
  }
  return ConcluirPagamentoReinf(e);
}

TnEventoGerado EscreverR4080(const TnPedidoEvento& p) {
  const TnChavePagamentoReinf chave = LerChavePagamentoReinf(p, true, "ESOCIALDADOSR4080");
  TnPagamentosBeneficiarioReinf b;
  // Reads the exit side, where the company is the one that received and the person of the entry is
  // the source that withheld. Rows without a positive VALORIRRF are left out, so an event written
  // here has tax in each infoRec.
  auto ds = p.conexao->Abrir(
      "SELECT LR.CHAVELCTOFISSAI, LR.CODIGOESTAB, LR.DATALCTOFIS, LR.CODIGONATUREZARENDIMENTO, LR.VALORBRUTO, "
      "LR.BASECALCULOIRRF, LR.VALORIRRF, P.INSCRFEDERAL FROM LCTOFISSAIRETIDO LR JOIN LCTOFISSAI LS ON "
      "LS.CODIGOEMPRESA = LR.CODIGOEMPRESA AND LS.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI JOIN PESSOA P ON "
      "P.CODIGOPESSOA = LS.CODIGOPESSOA WHERE LR.CODIGOEMPRESA = :CODIGOEMPRESA AND LR.DATALCTOFIS >= :INICIO AND "
      "LR.DATALCTOFIS <= :FIM AND LR.VALORIRRF > 0 ORDER BY LR.DATALCTOFIS, LR.CHAVELCTOFISSAI",
      ParametrosDoMesReinf(p, chave.compet));
  for (; !ds->Eof(); ds->Next()) {
    const std::string inscricao = TextoAparado(*ds, "INSCRFEDERAL");
    if (!MesmaInscricaoReinf(inscricao, chave.inscricao)) continue;
    b.inscricao = SoDigitos(inscricao);
    TnPagamentoReinf pg;
    pg.tabela = "LCTOFISSAIRETIDO";
    pg.codigoEstab = InteiroOuZero(*ds, "CODIGOESTAB");
    pg.data = ds->FieldByName("DATALCTOFIS").ComoData();
    pg.natureza = InteiroOuZero(*ds, "CODIGONATUREZARENDIMENTO");
    // As in the fiscal entries, a missing gross is refused and not declared as zero; a missing
    // base is read as zero.
    if (ds->FieldByName("VALORBRUTO").EhNulo())
      FalharCampo(p, "LCTOFISSAIRETIDO", "VALORBRUTO",
                  "do lançamento " + TextoAparado(*ds, "CHAVELCTOFISSAI") + " não informado");
    pg.bruto = ds->FieldByName("VALORBRUTO").ComoDecimal();
    pg.baseIR = DecimalOuZeroReinf(*ds, "BASECALCULOIRRF");
    pg.ir = DecimalOuZeroReinf(*ds, "VALORIRRF");
    AcrescentarPagamentoReinf(p, chave, b, std::move(pg));
  }
  if (b.Vazio()) return {};
  ConferirLimitesReinf(p, chave, b, kMaxNaturezasReinf, kMaxPagamentosReinf);
  if (b.inscricao.size() != 14)
    FalharCampo(p, "ESOCIALDADOSR4080", "INSCRFEDERAL", chave.inscricao + " não é o CNPJ de uma fonte pagadora");
  TnEventoPagamentoReinf e = IniciarPagamentoReinf(p, chave, "evt4080RetencaoRecebimento", "evtRetRec");
  if (!e.doc) return {};
  // No name is read or written for the paying source: the CNPJ alone identifies it.
  auto fonte = e.estab->Filho("ideFont");
  fonte.Texto("cnpjFont", b.inscricao);
  for (const auto& [natureza, pagamentos] : b.porNatureza) {
    auto rend = fonte.Filho("ideRend");
    rend.Texto("natRend", NaturezaRendimentoReinf(p, "LCTOFISSAIRETIDO", natureza));
    for (const TnPagamentoReinf& pg : pagamentos)
      rend.Filho("infoRec")
          .Texto("dtFG", DataESocial(pg.data))
          .Texto("vlrBruto", ValorReinf(pg.bruto))
          .Texto("vlrBaseIR", ValorReinf(pg.baseIR))
          .Texto("vlrIR", ValorReinf(pg.ir));
  }
  return ConcluirPagamentoReinf(e);
}

namespace {
// These objects are not used by name: constructing them ties each event code to its writer. They
// stand after the four functions and run before main or when the library is loaded.
const TnRegistroEscritor kR4010("R-4010", EscreverR4010);
const TnRegistroEscritor kR4020("R-4020", EscreverR4020);
const TnRegistroEscritor kR4040("R-4040", EscreverR4040);
const TnRegistroEscritor kR4080("R-4080", EscreverR4080);
}  // namespace

}  // namespace bookkeeping
