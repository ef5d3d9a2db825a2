/*
 * Checks the input and output auditors against seeded tables by comparing the keys of the findings
 * they return. SetUp leaves the tables with two CFOPs, one with retention; each database test then
 * adds entries and their payments or receipts, runs Auditar over March 2025 and reads the result
 * through Chaves. The last test works on a list held in memory, without the database fixture.
 */
#include "nRuvAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento_U_test {

using namespace fw;
namespace {

using Entrada = TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoEntrada;
using Saida = TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoSaida;

// Past 2^53: a floating-point key would name another entry.
constexpr std::int64_t kChaveGrande = 9007199254740993LL;

// The seeding helpers write company 1, the company Marco asks for, so a test varies just the key,
// date, CFOPs and establishment.
class AuditorRetencaoINSSTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    // The expected results are exact key lists, so a row left from another test would change them.
    // The CFOP line tables are emptied before the entry tables they belong to.
    Esvaziar({"LCTOFISENTCFOP", "LCTOFISSAICFOP", "LCTOFISENT", "LCTOFISSAI", "CFOP", "OUTRAEMPPGTO", "RECEBIMENTO"});
    // 1933 gets APURAINSSRET "1" and 1949 gets "0", both for establishment 1. An entry of
    // establishment 2 with 1933 therefore has no CFOP row of its own establishment to match.
    for (const char* cfop : {"1933", "1949"})
      Semear("CFOP", {{"CODIGOEMPRESA", TnValor(1)},
                      {"CODIGOESTAB", TnValor(1)},
                      {"CODIGOCFOP", TnValor(cfop)},
                      {"APURAINSSRET", TnValor(std::string(cfop) == "1933" ? "1" : "0")}});
  }
  // Writes one entry row and one line row per CFOP, under the same key column in both tables. The
  // line table's name is derived: "LCTOFISENT" gives "LCTOFISENTCFOP". An empty cfops leaves an
  // entry without lines.
  void Lancamento(const char* tabela, const char* chave, std::int64_t codigo, const char* data,
                  std::vector<const char*> cfops, int estab = 1) {
    Semear(tabela, {{"CODIGOEMPRESA", TnValor(1)},
                    {chave, TnValor(codigo)},
                    {"CODIGOESTAB", TnValor(estab)},
                    {"DATALCTOFIS", TnValor(teste::Data(data))}});
    for (const char* cfop : cfops)
      Semear(std::string(tabela) + "CFOP", {{"CODIGOEMPRESA", TnValor(1)},
                                            {chave, TnValor(codigo)},
                                            {"CODIGOESTAB", TnValor(estab)},
                                            {"CODIGOCFOP", TnValor(cfop)}});
  }
  // The trailing underscore matters: a member called Entrada would hide the auditor alias of that
  // name inside the tests.
  void Entrada_(std::int64_t codigo, const char* data, std::vector<const char*> cfops, int estab = 1) {
    Lancamento("LCTOFISENT", "CHAVELCTOFISENT", codigo, data, std::move(cfops), estab);
  }
  // The payment is tied to the entry by CHAVELCTOFISENT; seq tells apart payments that share the
  // other, fixed values.
  void Pagamento(std::int64_t chave, int seq) {
    Semear("OUTRAEMPPGTO", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOESTAB", TnValor(1)},
                            {"CODIGOOUTEMP", TnValor(1)},
                            {"COMPET", TnValor(teste::Data("01/03/2025"))},
                            {"SEQ", TnValor(seq)},
                            {"GPSORIGEM", TnValor(3)},
                            {"CHAVELCTOFISENT", TnValor(chave)}});
  }
  static TnFiltroAuditoriaReinf Marco(const char* estab = "") {
    return {.CodigoEmpresa = 1,
            .CodigoEstab = estab,
            .DataInicial = TnDataHora(teste::Data("01/03/2025")),
            .DataFinal = TnDataHora(teste::Data("31/03/2025"))};
  }
  // Sorts the keys as numbers before joining them, so a comparison does not depend on the order of
  // the findings: keys 10 and 2 give "2,10". An empty list gives "".
  static std::string Chaves(const TnListaItensAuditoria& lista) {
    std::vector<std::int64_t> chaves;
    for (const auto& item : lista) chaves.push_back(item->PegarChave());
    std::sort(chaves.begin(), chaves.end());
    std::string r;
    for (auto c : chaves) r += (r.empty() ? "" : ",") + std::to_string(c);
    return r;
  }
};

// The entries of the period with a retention CFOP and no payment: one
// finding per entry however many such lines it has; the first and last days
// included, a day outside not; the selected establishments only.
TEST_P(AuditorRetencaoINSSTeste, EntradasSemPagamento) {
  Entrada_(1, "01/03/2025", {"1933", "1949"});
  Entrada_(2, "31/03/2025", {"1933"});
  Entrada_(3, "01/04/2025", {"1933"});           // outside
  Entrada_(4, "15/03/2025", {"1949"});           // no retention CFOP
  Entrada_(5, "15/03/2025", {"1933"});           // paid
  // The key is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992 and the
  // text compared below would differ.
  Entrada_(kChaveGrande, "15/03/2025", {"1933"});
  Entrada_(7, "15/03/2025", {"1933"}, 2);        // establishment 2 has no such CFOP
  Pagamento(5, 1);
  auto auditor = std::make_shared<Entrada>(nullptr);
  EXPECT_EQ(auditor->PegarNome(), "Auditoria R-2010");
  auto lista = auditor->Auditar(Marco());
  // 1 and 2 stand on the two edge days and stay in; 3 falls in April, 4 lacks retention, 5 is paid
  // and 7 has no CFOP row in its establishment.
  EXPECT_EQ(Chaves(*lista), "1,2," + std::to_string(kChaveGrande));
  EXPECT_EQ(lista->Get(0)->PegarDescricao(),
            "Lançamento Fiscal Possui Natureza Configurada com Retenção de INSS - Sem Lançamento de Pagamento de "
            "Outras Empresas Referenciado!");
  // Entry 7 is the sole entry of establishment 2, and its CFOP is registered for establishment 1,
  // so nothing is left to find.
  EXPECT_EQ(Chaves(*auditor->Auditar(Marco("2"))), "");
}

// A review answers true once the payment exists, or once the entry is gone;
// an item of another kind answers false.
TEST_P(AuditorRetencaoINSSTeste, ConferenciaDoItem) {
  Entrada_(1, "10/03/2025", {"1933"});
  Entrada_(kChaveGrande, "10/03/2025", {"1933"});
  auto auditor = std::make_shared<Entrada>(nullptr);
  auto lista = auditor->Auditar(Marco());
  // Stops the test here on a wrong count, since the loops below would pass without checking
  // anything on an empty list.
  ASSERT_EQ(lista->Count(), 2);
  for (const auto& item : *lista) EXPECT_FALSE(item->Conferir());
  // One entry is settled by a payment and the other by deletion. The items were made before both
  // changes, so a true answer has to come from the present state of the tables.
  Pagamento(kChaveGrande, 1);
  Conexao().Executar("delete from LCTOFISENTCFOP where CHAVELCTOFISENT = 1");
  Conexao().Executar("delete from LCTOFISENT where CHAVELCTOFISENT = 1");
  for (const auto& item : *lista) EXPECT_TRUE(item->Conferir()) << item->PegarChave();
  // Built by hand with key 1, whose entry was deleted above, so its check answers true.
  TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento estranho(1, 1, "x");
  EXPECT_TRUE(auditor->ConferirItem(estranho));  // one of this unit's items: its check runs
  // Carries the same key 1 as the item above, so the different answers cannot come from the key.
  struct TnOutroItem : InItemAuditoria {
    std::string PegarDescricao() const override { return {}; }
    std::int64_t PegarChave() const override { return 1; }
    bool Conferir() override { return false; }
    void AtualizarCadastro() override {}
    void AbrirCadastro() override {}
  } outro;
  EXPECT_FALSE(auditor->ConferirItem(outro));
}

// The outputs: the receipt is the reference.
TEST_P(AuditorRetencaoINSSTeste, SaidasSemRecebimento) {
  // SetUp registers no output CFOP, so this test adds its own, with retention.
  Semear("CFOP", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(1)}, {"CODIGOCFOP", TnValor("5933")},
                  {"APURAINSSRET", TnValor("1")}});
  // The two outputs share date and CFOP; the receipt for 2 is the one thing that sets them apart,
  // which leaves 1 as the finding.
  Lancamento("LCTOFISSAI", "CHAVELCTOFISSAI", 1, "05/03/2025", {"5933"});
  Lancamento("LCTOFISSAI", "CHAVELCTOFISSAI", 2, "05/03/2025", {"5933"});
  Semear("RECEBIMENTO", {{"CODIGOEMPRESA", TnValor(1)},
                         {"CODIGOESTAB", TnValor(1)},
                         {"CODIGOOUTEMP", TnValor(1)},
                         {"COMPET", TnValor(teste::Data("01/03/2025"))},
                         {"SEQ", TnValor(1)},
                         {"GPSORIGEM", TnValor(3)},
                         {"CHAVELCTOFISSAI", TnValor(std::int64_t(2))}});
  auto auditor = std::make_shared<Saida>(nullptr);
  auto lista = auditor->Auditar(Marco());
  EXPECT_EQ(auditor->PegarNome(), "Auditoria R-2020");
  EXPECT_EQ(Chaves(*lista), "1");
  EXPECT_NE(lista->Get(0)->PegarDescricao().find("Notas Emitidas / Recebimentos"), std::string::npos);
}

// The list's enumerator starts before the first item and stops at the last.
TEST(ListaItensAuditoria, Enumerador) {
  TnListaItensAuditoria lista;
  for (int i = 0; i < 2; ++i)
    lista.Add(std::make_shared<TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento>(1, i, "x"));
  auto e = lista.GetEnumerator();
  // At -1 there is no current item yet; MoveNext has to be called before Current.
  EXPECT_EQ(e.Posicao(), -1);
  EXPECT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current()->PegarChave(), 0);
  EXPECT_TRUE(e.MoveNext());
  // With two items the third move has nowhere to go and answers false.
  EXPECT_FALSE(e.MoveNext());
  e.Reset();
  EXPECT_EQ(e.Posicao(), -1);
  lista.Remove(0);
  EXPECT_EQ(lista.Count(), 1);
}

// A TEST_P suite runs nothing until it is instantiated, so the fixture's tests depend on this
// line.
TAVIREL_NOS_DOIS_MOTORES(AuditorRetencaoINSSTeste);

}  // namespace
}  // namespace nRuvAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento_U_test
}  // namespace ostrel
