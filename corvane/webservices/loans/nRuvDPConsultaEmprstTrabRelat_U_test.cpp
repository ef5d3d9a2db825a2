/*
 * Seeds loans for company 1, runs the consultation screen in 03/2025 and compares its grids with
 * literal text. The parameterized cases go through the fixture: Rodar types the panel and
 * executes, and Grade turns a result grid into one string, so row order and content are checked
 * together. The plain TEST covers the two pure functions on their own, without a database. The
 * main case also opens the file the run offers and looks for pieces of the three grids in it.
 */
#include "nRuvDPConsultaEmprstTrabRelat_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/loans/nRuvRelatoriosConsignadoTeste_U.h"
#include "corvane/webservices/loans/nLayoutConsultaEmprstTrab_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {
namespace nRuvDPConsultaEmprstTrabRelat_U_test {

using namespace fw;

namespace {

class ConsultaEmprstTrabRelatTeste : public teste::TnTesteRelatoriosConsignado {
 protected:
  // The consultation of company 1 and 03/2025 with the panel's starting
  // values and these others (the screen keeps its panel between runs: every
  // value is typed again).
  TnRuvDPConsultaEmprstTrabRelat& Rodar(const std::vector<std::pair<const char*, const char*>>& outros = {}) {
    // Abrir gives back a reference, and so does this method. A case that runs twice must read the
    // first result before the second run replaces it.
    auto& tela = Abrir<TnRuvDPConsultaEmprstTrabRelat>("TnRuvDPConsultaEmprstTrabRelat");
    for (const auto& [alias, valor] : {std::pair{"pDataEmissao", "20/04/2025"}, std::pair{"pCompetencia", "03/2025"},
                                       std::pair{"pCodigoEmpresa", "1"}, std::pair{"pOrdenar", "1"},
                                       std::pair{"pOrg", "0"}, std::pair{"pTipoVale", ""}})
      tela.DefinirParametro(alias, valor);
    // These come after the starting values, so an alias given in both ends with the caller's
    // value: {"pOrg", "5"} overrides the "0" above.
    for (const auto& [alias, valor] : outros) tela.DefinirParametro(alias, valor);
    // A non-fatal check: if the run fails, the failure is recorded and the screen still returned,
    // so the grids are compared as well.
    EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
    return tela;
  }
  // Walks the grid from its first row and gives the named fields joined by commas, with a
  // semicolon closing the row. Two rows of one field read "A;B;", and a grid without rows reads
  // "", which is how the cases test for an empty result. An empty last field still shows its
  // comma, as in "1,;".
  static std::string Grade(TnRuvDPConsultaEmprstTrabRelat& tela, const char* grade,
                           std::initializer_list<const char*> campos) {
    TnClientDataSet& ds = tela.Tab(grade);
    std::string texto;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string linha;
      for (const char* campo : campos) linha += (linha.empty() ? "" : ",") + ds.FieldByName(campo).ComoString();
      texto += linha + ";";
    }
    return texto;
  }
};

TEST_P(ConsultaEmprstTrabRelatTeste, SituacaoValorADescontarEAcoes) {
  Semear("BANCO", {{"CODIGOBANCO", 341}, {"NOMEBANCO", "Banco Itaú"}});
  // Five instalments of 100, one per outcome. PAGO has 100 paid and falls in group 1. MAIS has 130
  // paid, group 2, and 100 - 130 is held at 0. PARCIAL has 40 paid, group 2, and leaves 60. APAGAR
  // and OUTRO have nothing paid, so they are group 3 with the full 100 although they are seeded
  // with different situations.
  Emprestimo(1, 1, "PAGO", "341", 100, 4, 100);
  Emprestimo(1, 2, "MAIS", "341", 100, 4, 130);
  Emprestimo(1, 3, "APAGAR", "341", 100, 1);
  // No BANCO row is seeded for this institution, so its text falls back to the generic name, and
  // the code "077" comes out as the number 77.
  Emprestimo(1, 4, "PARCIAL", "077", 100, 1, 40);
  Emprestimo(1, 5, "OUTRO", "341", 100, 3);
  auto& tela = Rodar();
  EXPECT_EQ(Grade(tela, kGradeConsultaParcelas, {"NRCONTRATO", "DESCINSTFINANC", "VALORPAGO", "TIPOAGRUPADOR",
                                                 "VALORAPAGAR", "SITUACAO"}),
            "PAGO,341 - Banco Itaú,100,1,0,Pago;"
            "MAIS,341 - Banco Itaú,130,2,0,Desct Parcial;"
            "APAGAR,341 - Banco Itaú,0,3,100,A Pagar;"
            "PARCIAL,77 - Instituição Financeira,40,2,60,Desct Parcial;"
            "OUTRO,341 - Banco Itaú,0,3,100,A Pagar;");
  // PAGO and MAIS are absent because their amount to discount is 0; the other three keep the order
  // of the instalments.
  EXPECT_EQ(Grade(tela, kGradeConsultaAcoes, {"CODCONTRATO", "NRCONTRATO", "INSTFINANC", "VALORAPAGAR"}),
            "1,APAGAR,341,100;1,PARCIAL,77,60;1,OUTRO,341,100;");
  EXPECT_EQ(Grade(tela, kGradeConsultaPrincipal,
                  {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "NOMEFUNC", "NOMEMUNIC", "COMPET", "DATAEMISSAO",
                   "ORDENAR", "CPF"}),
            "1,1,1,Ana Souza,São Paulo - SP,01/03/2025,20/04/2025,1,;");
  // The printed layout: the worker's header, the instalments and the actions.
  const auto arquivos = ArquivosOferecidos(Contexto()).OferecidosApos(0);
  // Fatal, because back() on an empty vector is undefined behaviour. The last file offered is
  // taken as the one of this run.
  ASSERT_FALSE(arquivos.empty());
  TnArquivoOferecido arquivo;
  ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(arquivos.back().id, arquivo));
  EXPECT_EQ(arquivo.nome, kArquivoConsultaEmprstTrab);
  // "60,00" is PARCIAL's 100 - 40 in the printed number format, so the text proves that the
  // computed amount reaches the layout.
  for (const char* texto : {"Empregado: 1 - Ana Souza", "Competência: 01/03/2025", "PARCIAL", "Desct Parcial",
                            "60,00", "Ações Recomendadas", "77 - Instituição Financeira"})
    EXPECT_NE(arquivo.conteudo.find(texto), std::string::npos) << texto << "\n" << arquivo.conteudo;
}

TEST(ConsultaEmprstTrabRelatTextos, SituacoesPorGrupo) {
  EXPECT_EQ(SituacaoParcelaConsignado(1), "Pago");
  EXPECT_EQ(SituacaoParcelaConsignado(2), "Desct Parcial");
  EXPECT_EQ(SituacaoParcelaConsignado(3), "A Pagar");
  EXPECT_EQ(SituacaoParcelaConsignado(0), "Sit. Indef");
  // The group decides before the arithmetic does: with nothing paid, group 1 still gives 0, and so
  // does the unknown group 7 below.
  EXPECT_EQ(ValorADescontarConsignado(1, 100, 0), 0);
  // 100 - 130 would be -30; the result stops at 0.
  EXPECT_EQ(ValorADescontarConsignado(2, 100, 130), 0);
  EXPECT_EQ(ValorADescontarConsignado(3, 100, 0), 100);
  EXPECT_EQ(ValorADescontarConsignado(7, 100, 0), 0);
}

// The competence on any day of its month reads as its first day.
TEST_P(ConsultaEmprstTrabRelatTeste, CompetenciaNoPrimeiroDiaDoMes) {
  Emprestimo(1, 1, "CT1", "341", 100, 1);
  auto& tela = Abrir<TnRuvDPConsultaEmprstTrabRelat>("TnRuvDPConsultaEmprstTrabRelat");
  tela.DefinirParametro("pDataEmissao", "20/04/2025");
  // Set as a date and not as the text "03/2025", because the text has no day. The 17th must come
  // out as 01/03/2025 in COMPET and still find the March instalment.
  tela.Param("pCompetencia").SetAsDate(TnData::DeAnoMesDia(2025, 3, 17));
  tela.DefinirParametro("pCodigoEmpresa", "1");
  tela.DefinirParametro("pOrdenar", "0");
  EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
  EXPECT_EQ(Grade(tela, kGradeConsultaPrincipal, {"CODIGOFUNCCONTR", "COMPET"}), "1,01/03/2025;");
  EXPECT_EQ(Grade(tela, kGradeConsultaParcelas, {"NRCONTRATO"}), "CT1;");
}

// The classification starts at "0", every classification; another one
// restricts; an empty instalment result leaves the workers listed.
TEST_P(ConsultaEmprstTrabRelatTeste, OrganogramaZeroListaTodosETipoDeVale) {
  Emprestimo(1, 1, "CT1", "341", 100, 1);
  auto& tela = Rodar();
  EXPECT_EQ(tela.Param("pOrg").AsString(), "0");
  EXPECT_EQ(Grade(tela, kGradeConsultaPrincipal, {"CODIGOFUNCCONTR"}), "1;");
  // The seeded worker belongs to classification 1, so "1" gives the same row as "0", while "5"
  // matches no worker and the grid stays empty.
  EXPECT_EQ(Grade(Rodar({{"pOrg", "1"}}), kGradeConsultaPrincipal, {"CODIGOFUNCCONTR"}), "1;");
  EXPECT_EQ(Grade(Rodar({{"pOrg", "5"}}), kGradeConsultaPrincipal, {"CODIGOFUNCCONTR"}), "");
  // The seeded loan is of type 2; asking for type 1 filters its instalment out.
  EXPECT_EQ(Grade(Rodar({{"pTipoVale", "2"}}), kGradeConsultaParcelas, {"NRCONTRATO"}), "CT1;");
  EXPECT_EQ(Grade(Rodar({{"pTipoVale", "1"}}), kGradeConsultaParcelas, {"NRCONTRATO"}), "");
}

TEST_P(ConsultaEmprstTrabRelatTeste, GrupoOuEmpresasExclusivos) {
  auto& tela = Abrir<TnRuvDPConsultaEmprstTrabRelat>("TnRuvDPConsultaEmprstTrabRelat");
  tela.DefinirParametro("pDataEmissao", "20/04/2025");
  tela.DefinirParametro("pCompetencia", "03/2025");
  tela.DefinirParametro("pOrdenar", "0");
  // With neither a company nor a processing group filled in, the run must be refused. Typing the
  // company then disables the group field, and the same screen runs without error.
  EXPECT_NE(Erro([&] { tela.ExecutarProcesso(); }), "");
  tela.DefinirParametro("pCodigoEmpresa", "1");
  EXPECT_FALSE(tela.Param("pGrupoProcessamento").Enabled());
  EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaEmprstTrabRelatTeste);

}  // namespace
}  // namespace nRuvDPConsultaEmprstTrabRelat_U_test
}  // namespace corvane
