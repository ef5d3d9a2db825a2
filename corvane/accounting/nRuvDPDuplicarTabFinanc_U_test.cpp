/*
 * Runs the copy through the screen's Processar against seeded rows and compares the destination as
 * text before and after. The fixture seeds two companies, scripts the dialog answers and turns a
 * thrown error into a string, so each test reads as input, questions asked and resulting rows. The
 * tests cover replacing tables, answering no, the order of the input checks and the refusal of
 * items held in another table.
 */
#include "nRuvDPDuplicarTabFinanc_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPDuplicarTabFinanc_U_test {

using namespace fw;
namespace {

// Origin 5 with tables 10 and 20, destination 7 (the active company) with
// 20 and 30, each with its items; 7's accounts of table 20 for location 0.
class DuplicarTabFinancTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base set-up may skip the test; seeding stops then, as the skip does not by itself leave
  // this method.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Tabela(5, 10, "Salários 5", {1, 60}, {13101});
    Tabela(5, 20, "Adicionais 5", {10}, {});
    Tabela(7, 20, "Adicionais 7", {11}, {13102});
    Tabela(7, 30, "Outros 7", {12}, {});
    // Only here to show that the copy leaves accounts alone: table 20 is replaced, yet this row
    // must survive.
    Semear("TABFINANCFG", {{"CODIGOEMPRESA", TnValor(7)}, {"CODIGOLOCALCTB", TnValor(0)},
                           {"CODIGOTABFINANC", TnValor(20)}, {"IDPLANOCONTAJXORIGEM", TnValor(1)},
                           {"IDPLANOCONTAJXDESTINO", TnValor(2)}});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "7");
  }
  // Events get sign "1" and services "0", so a service row in Destino ends in ",0".
  void Tabela(int empresa, int tabela, const char* descricao, const std::vector<int>& eventos,
              const std::vector<int>& servicos) {
    Semear("TABELAFINANCEIRA", {{"CODIGOEMPRESA", TnValor(empresa)}, {"CODIGOTABFINANC", TnValor(tabela)},
                                {"DESCTABELAFINANCEIRA", TnValor(descricao)}});
    for (int e : eventos)
      Semear("TABELAFINANCEIRAEVENTO", {{"CODIGOEMPRESA", TnValor(empresa)}, {"CODIGOTABFINANC", TnValor(tabela)},
                                        {"CODIGOEVENTO", TnValor(e)}, {"SINALEVENTO", TnValor("1")}});
    for (int s : servicos)
      Semear("TABELAFINANCEIRASERVICOTERC", {{"CODIGOEMPRESA", TnValor(empresa)}, {"CODIGOTABFINANC", TnValor(tabela)},
                                             {"CODIGOSERVICO", TnValor(s)}, {"SINALEVENTO", TnValor("0")}});
  }
  // Opens the screen, fills both parameters, runs it and returns the error text, or "" when
  // nothing was thrown. The answers are used in the order of the dialogs, the final "Ok" included.
  std::string Duplicar(const char* origem, const char* tabela, std::vector<std::string> respostas = {}) {
    auto& p = Abrir<TnruvDPDuplicarTabFinanc>("TnruvDPDuplicarTabFinanc");
    p.SetControlValues("pEmpresaOrigem", origem);
    p.SetControlValues("pCodTabFinancOrigem", tabela);
    roteiro_ = &Responder(std::move(respostas));
    return Erro([&] { p.Processar(); });
  }
  // One string for the three tables, parts split by "|", columns by commas and rows closed by ";".
  // The ORDER BY clauses make the text comparable; an empty table leaves its part empty.
  std::string Destino() {
    return Linhas("SELECT CODIGOTABFINANC, DESCTABELAFINANCEIRA FROM TABELAFINANCEIRA WHERE CODIGOEMPRESA = 7 "
                  "ORDER BY 1") +
           "|" +
           Linhas("SELECT CODIGOTABFINANC, CODIGOEVENTO FROM TABELAFINANCEIRAEVENTO WHERE CODIGOEMPRESA = 7 "
                  "ORDER BY 1, 2") +
           "|" +
           Linhas("SELECT CODIGOTABFINANC, CODIGOSERVICO, SINALEVENTO FROM TABELAFINANCEIRASERVICOTERC "
                  "WHERE CODIGOEMPRESA = 7 ORDER BY 1, 2");
  }
  std::vector<std::string> Perguntas() const {
    std::vector<std::string> r;
    for (const auto& p : roteiro_->Perguntas()) r.push_back(p.texto);
    return r;
  }
  // Belongs to the last Duplicar call, which must come before Perguntas: until then the pointer is
  // null.
  fw::TnInterlocutorRoteiro* roteiro_ = nullptr;
};

TEST_P(DuplicarTabFinancTeste, TodasAsTabelasSubstituemAsDeMesmoCodigo) {
  EXPECT_EQ(Duplicar("5", "", {"Sim", "Ok"}), "");
  EXPECT_EQ(Perguntas(), (std::vector<std::string>{kPerguntaSubstituirTabelas, kMsgConfiguracaoDuplicada}));
  // Table 20 now holds event 10 in place of 11, and its service 13102 is gone because the origin's
  // table 20 has none. Table 30 is outside the copy and stays.
  EXPECT_EQ(Destino(), "10,Salários 5;20,Adicionais 5;30,Outros 7;|10,1;10,60;20,10;30,12;|10,13101,0;");
  // The accounts per location are not copied.
  EXPECT_EQ(Linhas("SELECT CODIGOTABFINANC, IDPLANOCONTAJXORIGEM FROM TABFINANCFG WHERE CODIGOEMPRESA = 7"), "20,1;");
}

TEST_P(DuplicarTabFinancTeste, UmaTabelaSemPerguntaENaoNaoMuda) {
  const std::string antes = Destino();
  // Answering no is not an error: the result is "", with the question asked and no success message
  // after it.
  EXPECT_EQ(Duplicar("5", "", {"Não"}), "");
  EXPECT_EQ(Perguntas(), (std::vector<std::string>{kPerguntaSubstituirTabelas}));
  EXPECT_EQ(Destino(), antes);
  // Company 7 has no table 10, so nothing is replaced and only the closing message appears. Its
  // table 20 keeps event 11 and service 13102.
  EXPECT_EQ(Duplicar("5", "10", {"Ok"}), "");
  EXPECT_EQ(Perguntas(), (std::vector<std::string>{kMsgConfiguracaoDuplicada}));
  EXPECT_EQ(Destino(), "10,Salários 5;20,Adicionais 7;30,Outros 7;|10,1;10,60;20,11;30,12;|10,13101,0;20,13102,0;");
}

TEST_P(DuplicarTabFinancTeste, ChecagensAntesDeQualquerMudanca) {
  const std::string antes = Destino();
  struct Caso {
    const char* origem;
    const char* tabela;
    const char* destino;
    std::string erro;
  };
  // Listed in the order ValidarDado checks them; each case passes the checks before its own.
  // Company 6 has no tables, and company 5 has no table 40.
  const std::vector<Caso> casos = {
      {"0", "", "7", kMsgInformeEmpresaOrigem},
      {"5", "", "", kMsgEmpresaDestinoNaoIdentificada},
      {"7", "", "7", kMsgOrigemIgualDestino},
      {"6", "", "7", kMsgOrigemSemTabelas},
      {"5", "40", "7", kMsgOrigemSemTabelaInformada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    // Set for each case, since the destination comes from the host variable and one case needs it
    // empty.
    Contexto().SetarValorExternalVar("gCodigoEmpresa", c.destino);
    const std::string erro = Duplicar(c.origem, c.tabela);
    EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
  }
  EXPECT_EQ(Destino(), antes);
}

// A pay item or service the destination keeps in a table outside the copied
// ones refuses the copy: it would end in two financial tables.
TEST_P(DuplicarTabFinancTeste, ItemDoDestinoEmOutraTabelaRecusaACopia) {
  // Puts event 60 and service 13101, both in table 10 of company 5, into table 30 of company 7, so
  // that copying table 10 meets a conflict of each kind.
  Semear("TABELAFINANCEIRAEVENTO", {{"CODIGOEMPRESA", TnValor(7)}, {"CODIGOTABFINANC", TnValor(30)},
                                    {"CODIGOEVENTO", TnValor(60)}, {"SINALEVENTO", TnValor("0")}});
  Semear("TABELAFINANCEIRASERVICOTERC", {{"CODIGOEMPRESA", TnValor(7)}, {"CODIGOTABFINANC", TnValor(30)},
                                         {"CODIGOSERVICO", TnValor(13101)}, {"SINALEVENTO", TnValor("1")}});
  const std::string antes = Destino();
  // No answers are scripted because the refusal comes before the first dialog.
  EXPECT_EQ(Duplicar("5", "10"),
            "A Empresa de Destino já possui em outra Tabela Financeira itens das tabelas copiadas (Eventos 60; "
            "Serviços 13101). Regra: Um mesmo item não pode pertencer a mais de uma classificação.");
  EXPECT_EQ(Destino(), antes);
  // Table 20 of the destination is replaced: its own items do not count.
  EXPECT_EQ(Duplicar("5", "20", {"Sim", "Ok"}), "");
}

// TEST_P bodies run only once the suite is instantiated, which is left to this macro; the tests
// themselves read no parameter.
TAVIREL_NOS_DOIS_MOTORES(DuplicarTabFinancTeste);

}  // namespace
}  // namespace nRuvDPDuplicarTabFinanc_U_test
}  // namespace corvane
