/*
 * Checks the JX posting from a single JSON entry up to the whole round of consolidating, sending
 * and sending again. A plain test compares the built entry with a stored file. The fixture's tests
 * first replace the demo company's calculated data with three contracts of known amounts, so the
 * expected totals can be worked out by hand. The sending test talks to a loopback server with
 * canned replies and scripts the answers to the dialogs, counting requests to tell whether
 * anything was sent.
 */
#include "nRuvDPContabilizacaoJX_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "business/nRuvReqAPIPlanoFinanceiroJX_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "nRuvConsolidacaoMovimentoJX_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPContabilizacaoJX_U_test {

using namespace fw;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;
namespace {

// The lot of one row as JX reads it, written by hand beside the tests.
std::string MovimentoEsperado() {
  // Without the variable the path starts at the working directory. An unreadable file gives an
  // empty text, so the comparison fails and the missing file is noticed.
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  std::ifstream f(std::filesystem::path(raiz ? raiz : ".") / "corvane/accounting/testdata/movimento_esperado.json");
  std::stringstream s;
  s << f.rdbuf();
  // dump() ends without a line break, so those at the end of the file are cut before comparing.
  std::string texto = s.str();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

TEST(MovimentoJX, ChavesArredondamentoECortes) {
  // Longer than the 100 characters the complement keeps, so the cut shows, while Referente must
  // hold all 120.
  const std::string descricao(120, 'd');
  TnLinhaMovimentoJX linha{"12345678000195", TnData::DeAnoMesDia(2024, 5, 31), descricao,
                           *TnDecimal::Ler("12,3456"), "2101", "4101", "0"};
  nlohmann::ordered_json lote = nlohmann::ordered_json::array({MontarMovimentoJX(linha)});
  // ordered_json keeps the order of insertion, so comparing the text checks the order of the keys
  // as well as their values.
  EXPECT_EQ(lote.dump(), MovimentoEsperado());
  EXPECT_EQ(lote[0]["Referente"].get<std::string>().size(), std::string("Integração Folha - ").size() + 120);
  // A history above 0 goes in both accounts, before the complement.
  linha.historico = "7";
  // Half a cent: the entry must show 0.01, so the value is rounded to two places and not cut to
  // 0.00.
  linha.valorTotal = *TnDecimal::Ler("0,005");
  const auto m = MontarMovimentoJX(linha);
  EXPECT_EQ(m["ContasOrigem"][0].dump(),
            R"({"PlanoFinanceiroCodigo":2101,"Valor":0.01,"HistoricoContabilCodigo":7,"Complemento":")" +
                std::string(100, 'd') + "\"}");
}

// Period 1 of the demo company: contract 1 in location 0 with pay items of
// tables 10 and 2000, contract 2 in location 0 (its move to location 1 is
// after the period), contract 3 in location 1 with more subtracted than
// added; the employer's contribution of contract 1 in its rows of SEQ 1 and 2.
class ContabilizacaoJXTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // Rows left in these tables would add to the totals worked out below.
    Esvaziar({"TERCEIROPGTOSERVICO", "CALCULOEVENTO", "IMPOSTOCALCULO", "FUNCPERCALCULO"});
    // Seeded directly, because the item module refuses a link to table 2000 by hand. The 999.00 of
    // item 12 must not show in that table's total.
    Semear("TABELAFINANCEIRAEVENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOTABFINANC", TnValor(2000)},
                                      {"CODIGOEVENTO", TnValor(12)}, {"SINALEVENTO", TnValor("1")}});
    // Table 10 adds item 1 and subtracts item 60: 150.00 - 100.00 = 50.00.
    Calculado(1, "2024-02-01", {{1, "150.00"}, {60, "100.00"}, {12, "999.00"}});
    // These 30.00 are the whole total of table 20, the pair without configured accounts.
    Calculado(2, "2024-06-03", {{10, "30.00"}});
    // 10.00 - 200.00 = -190.00 for table 10. The expected lines have no row for it, and counted in
    // location 0 it would turn the 50.00 there into -140.00.
    Calculado(3, "2025-03-17", {{60, "200.00"}, {1, "10.00"}});
    Semear("FUNCLOCALCTB", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(2)},
                            {"DATAOPCAO", TnValor(*TnData::LerISO("2025-04-15"))}, {"CODIGOLOCALCTB", TnValor(1)},
                            {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)},
                            {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
    Semear("FUNCLOCALCTB", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(3)},
                            {"DATAOPCAO", TnValor(*TnData::LerISO("2025-03-20"))}, {"CODIGOLOCALCTB", TnValor(1)},
                            {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)},
                            {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
    // The contributions differ to show which row counts. SEQ 2 alone gives 200.00 + 10.00 - 5.00 =
    // 205.00, the total expected for table 2000; SEQ 1 would give 505.00 and both together 710.00.
    for (int seq : {1, 2})
      Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                                {"CODIGOPERCALCULO", TnValor(1)}, {"SEQ", TnValor(seq)}, {"CODIGOESTAB", TnValor(1)},
                                {"INSSPARTEEMP", TnValor(*TnDecimal::Ler(seq == 1 ? "500,00" : "200,00"))},
                                {"ACRESSAT", TnValor(*TnDecimal::Ler("10,00"))},
                                {"SALFAMILIA", TnValor(*TnDecimal::Ler("5,00"))}});
    // The process takes its company from here when it is configured, as Processo does not set that
    // parameter.
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // One contract's calculation: a header row, with dataLocal in four of its date columns, and a
  // row for each pay item. Amounts are written with a point for LerMaquina, unlike the comma that
  // Ler takes above.
  void Calculado(int contrato, const char* dataLocal, const std::vector<std::pair<int, const char*>>& eventos) {
    const TnData data = *TnData::LerISO(dataLocal);
    Semear("FUNCPERCALCULO",
           {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(contrato)},
            {"DATACARGO", TnValor(data)}, {"DATAESCALA", TnValor(data)}, {"DATALOCAL", TnValor(data)},
            {"DATASALARIO", TnValor(data)}, {"DATAPGTOFOLHA", TnValor(*TnData::LerISO("2025-04-04"))},
            {"EMITEENVEL", TnValor("1")}, {"SEQCALCULO", TnValor(1)}, {"CODIGOUSUARIO", TnValor(0)},
            {"DATAHORALCTO", TnValor(TnDataHora::Agora())}, {"ORIGEMDADO", TnValor(2)}, {"GERARESOCIAL", TnValor(0)},
            {"SEQFUNCSALARIO", TnValor(1)}});
    for (const auto& [evento, valor] : eventos)
      Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(1)},
                               {"CODIGOFUNCCONTR", TnValor(contrato)}, {"CODIGOEVENTO", TnValor(evento)},
                               {"VALOREVENTO", TnValor(*TnDecimal::LerMaquina(valor))}});
  }
  // Only sets the parameters; the caller has to run Processar before the grid has rows.
  TnruvDPContabilizacaoJX& Processo(const char* estab, const char* data, const char* tabelas = "") {
    auto& p = Abrir<TnruvDPContabilizacaoJX>("TnruvDPContabilizacaoJX");
    p.SetControlValues("pCodigoPerCalculo", "1");
    p.SetControlValues("pCodigoEstab", estab);
    p.SetControlValues("pDataLancamento", data);
    p.SetControlValues("pTabelaFinanceira", tabelas);
    return p;
  }
  // Rows are joined in grid order, so a comparison checks the order too. Totals are cut to two
  // places to give stable text from a double.
  static std::string LinhasGrade(TnruvDPContabilizacaoJX& p) {
    std::string r;
    auto& g = p.Grade();
    for (g.First(); !g.Eof(); g.Next())
      r += g.FieldByName("CODIGOESTAB").ComoString() + "," + g.FieldByName("CODIGOLOCALCTB").ComoString() + "," +
           g.FieldByName("CODIGOTABFINANC").ComoString() + "," +
           TnDecimal::DeDouble(g.FieldByName("VALORTOTAL").ComoDouble(), 2).ParaTexto() + "," +
           g.FieldByName("STATUSCONFIG").ComoString() + ";";
    return r;
  }
};

TEST_P(ContabilizacaoJXTeste, ConsolidacaoPorEstabelecimentoLocalETabela) {
  struct Caso {
    const char* estab;
    const char* tabelas;
    std::string linhas;
  };
  // The totals all fall in establishment 1, so asking for 0 (all) or for 1 gives these same lines
  // and asking for 2 gives none.
  const std::string todas = "1,0,10,50.00,Integrado;1,0,20,30.00,Não Integrado;1,0,2000,205.00,Não Integrado;";
  const std::vector<Caso> casos = {
      {"0", "", todas},
      {"1", "", todas},
      {"2", "", ""},
      {"0", "10;20", "1,0,10,50.00,Integrado;1,0,20,30.00,Não Integrado;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.estab) + "/" + c.tabelas);
    auto& p = Processo(c.estab, "31/03/2025", c.tabelas);
    EXPECT_EQ(Erro([&] { p.Processar(); }), "");
    EXPECT_EQ(LinhasGrade(p), c.linhas);
  }
}

TEST_P(ContabilizacaoJXTeste, PeriodoEDataDeLancamento) {
  // One day before period 1 starts.
  auto& p = Processo("0", "28/02/2025");
  EXPECT_EQ(Erro([&] { p.Processar(); }),
            "A Data de Lançamento informada (28/02/2025) não pode ser anterior ao início do Período de Cálculo.\r\n"
            "O período 1 inicia em 01/03/2025.");
  // The date is still the early one, yet the missing period is what gets reported, because it is
  // looked up before the dates are compared.
  p.SetControlValues("pCodigoPerCalculo", "99");
  EXPECT_EQ(Erro([&] { p.Processar(); }), "Período de Cálculo não encontrado no banco de dados.");
  // Left unprocessed, so its grid has no rows.
  auto& vazio = Processo("2", "31/03/2025");
  EXPECT_EQ(Erro([&] { vazio.nActEnviarJXExecute(); }),
            "Não há dados consolidados para enviar. Execute o processo primeiro.");
  auto& so20 = Processo("0", "31/03/2025", "20");
  ASSERT_EQ(Erro([&] { so20.Processar(); }), "");
  // Table 20 yields one row and it has no accounts, hence the count of 1.
  EXPECT_EQ(Erro([&] { so20.nActEnviarJXExecute(); }), "Nenhum registro apto. Existem 1 registros \"Não Integrados\".");
}

// The lot goes to JX (the loopback server) once; the same lot again asks
// first, and "Não" sends nothing.
TEST_P(ContabilizacaoJXTeste, EnvioEDuplicidade) {
  teste::TnAmbienteRestTeste a("contabilizacao");
  const std::string ca = a.pasta + "/ca.pem";
  // The temporary stream closes at the end of this statement, so the certificate is on disk before
  // the client needs it.
  std::ofstream(ca) << a.servidor.CertificadoPEM();
  a.variaveis.Definir(kConfigApiJXCA, ca);
  // The authentication path gets a token; any other path gets a success with one accepted item,
  // matching the lot of one row.
  a.servidor.Responder([](const TnPedidoRecebidoTeste& r) -> TnRespostaTeste {
    if (r.caminho.find("Autenticar") != std::string::npos) return {200, R"({"Dados":"tk"})", "application/json"};
    return {200, R"({"Sucesso":true,"Dados":[{"Sucesso":true}]})", "application/json"};
  });
  // The address and key come from the company's settings. The key is stored encrypted under the
  // context of company 1, so that number and the one in the WHERE must agree.
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET APIURLJX = :U, APIKEYJX = :K WHERE CODIGOEMPRESA = 1",
                    {{"U", TnValor(a.servidor.Endereco(""))},
                     {"K", TnValor(bookkeeping::TnCofreLocal::Cifrar("k", ContextoChaveJXEmpresa(1)))}});
  auto& p = Processo("0", "31/03/2025", "10");
  ASSERT_EQ(Erro([&] { p.Processar(); }), "");
  // Answers in the order asked: "Ok" closes the first send's message, "Não" declines the repeat,
  // "Sim" accepts it on the third call and "Ok" closes that send.
  auto& roteiro = Responder({"Ok", "Não", "Sim", "Ok"});
  EXPECT_EQ(Erro([&] { p.nActEnviarJXExecute(); }), "");
  const auto pedidos = a.servidor.Pedidos();
  // One send makes two requests, the authentication and then the lot, which is why the body is
  // read from index 1.
  ASSERT_EQ(pedidos.size(), 2u);
  const auto lote = nlohmann::ordered_json::parse(pedidos[1].corpo);
  ASSERT_EQ(lote.size(), 1u);
  EXPECT_EQ(lote[0]["Data"], "2025-03-31T00:00:00.000Z");
  EXPECT_EQ(lote[0]["ValorTotal"], 50.0);
  EXPECT_EQ(lote[0]["ContasOrigem"][0]["PlanoFinanceiroCodigo"], 2101);
  EXPECT_EQ(lote[0]["ContasDestino"][0]["PlanoFinanceiroCodigo"], 4101);
  EXPECT_EQ(lote[0]["ContasOrigem"][0]["HistoricoContabilCodigo"], 1);
  EXPECT_EQ(Linhas("SELECT CODIGOTABFINANC, STATUSSISTEMA FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1"),
            "10,Concluído;");
  EXPECT_EQ(Erro([&] { p.nActEnviarJXExecute(); }), "");
  // Declining adds no request, not even an authentication. The third call adds two, which makes
  // the 4 below.
  EXPECT_EQ(a.servidor.Pedidos().size(), 2u);
  EXPECT_EQ(Erro([&] { p.nActEnviarJXExecute(); }), "");
  EXPECT_EQ(a.servidor.Pedidos().size(), 4u);
  ASSERT_EQ(roteiro.Perguntas().size(), 4u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Lote enviado com sucesso!");
  // rfind from position 0 is a test of the beginning only, as the date and time that follow change
  // with each run.
  EXPECT_EQ(roteiro.Perguntas()[1].texto.rfind("ATENÇÃO: Estes mesmos dados já foram enviados com sucesso em ", 0), 0u);
  EXPECT_NE(roteiro.Perguntas()[1].texto.find(".O Tavirel Negócio duplicará os lançamentos contábeis.Deseja realmente "
                                               "enviar novamente?"),
            std::string::npos);
  // Two tables chosen: the send is recorded under table 0, and the same lot
  // sent for table 10 counts there as a duplicate too.
  auto& duas = Processo("0", "31/03/2025", "10;20");
  // The row of table 20 has no accounts and is skipped, so this lot has the same content as the
  // one sent for table 10.
  ASSERT_EQ(Erro([&] { duas.Processar(); }), "");
  auto& outro = Responder({"Sim", "Ok"});
  EXPECT_EQ(Erro([&] { duas.nActEnviarJXExecute(); }), "");
  // Two questions show that the repeat was noticed; a first send would have used only one.
  EXPECT_EQ(outro.Perguntas().size(), 2u);
  EXPECT_EQ(Linhas("SELECT CODIGOTABFINANC, STATUSSISTEMA FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1 "
                   "ORDER BY 1"),
            "0,Concluído;10,Concluído;");
}

// TEST_P tests run only for an instantiated suite, so a new fixture needs a line like this too.
TAVIREL_NOS_DOIS_MOTORES(ContabilizacaoJXTeste);

}  // namespace
}  // namespace nRuvDPContabilizacaoJX_U_test
}  // namespace corvane
