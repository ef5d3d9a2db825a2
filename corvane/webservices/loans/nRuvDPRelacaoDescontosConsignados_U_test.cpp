/*
 * Runs the discount relation on a prepared database and compares its two grids, flattened to text,
 * with literal strings. A case inserts loans, transactions and return lines through the base
 * fixture's helpers, runs the screen through Rodar and reads the result with Contratos and
 * Parcelas. Other cases skip the screen and check the grouping SQL or the text and bound values of
 * the filter builder. The order of the inserts' keys matters, since the expected strings fix the
 * order of the rows too.
 */
#include "nRuvDPRelacaoDescontosConsignados_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/loans/nFiltrosParamseConsignadoRelatorios_U.h"
#include "corvane/webservices/loans/nRuvORelacaoDescontosConsignados_U.h"
#include "corvane/webservices/loans/nRuvRelatoriosConsignadoTeste_U.h"
#include "corvane/webservices/loans/nRuvSqlRelateConsignado_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {
namespace nRuvDPRelacaoDescontosConsignados_U_test {

using namespace fw;

namespace {

class RelacaoDescontosConsignadosTeste : public teste::TnTesteRelatoriosConsignado {
 protected:
  // The relation run for company 1 and 03/2025 with these other values (the
  // screen keeps its panel between runs: every value is typed again).
  TnRuvDPRelacaoDescontosConsignados& Rodar(const std::vector<std::pair<const char*, const char*>>& outros = {}) {
    auto& tela = Abrir<TnRuvDPRelacaoDescontosConsignados>("TnRuvDPRelacaoDescontosConsignados");
    // The defaults cover the parameters these cases change, so a value left by an earlier Rodar in
    // the same case, such as pListar 2, cannot leak into the next run.
    for (const auto& [alias, valor] : {std::pair{"pCompetencia", "03/2025"}, std::pair{"pListarDemitidos", "1"},
                                       std::pair{"pListar", "1"}, std::pair{"pCodigoEmpresa", "1"},
                                       std::pair{"pCodigoEstab", ""}, std::pair{"pOrg", ""},
                                       std::pair{"pCodigoFuncContr", ""}, std::pair{"pOrdenar", "0"}})
      tela.DefinirParametro(alias, valor);
    // Typed after the defaults, so a pair given here wins: {"pListar", "2"} replaces the "1" set
    // above.
    for (const auto& [alias, valor] : outros) tela.DefinirParametro(alias, valor);
    // The run must end without error text. A case that expects a failure therefore calls
    // ExecutarProcesso itself instead of Rodar.
    EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
    return tela;
  }
  // The workers' contracts, "1;3;".
  static std::string Contratos(TnRuvDPRelacaoDescontosConsignados& tela) {
    TnClientDataSet& ds = tela.Tab(kGradeRelacaoPrincipal);
    std::string texto;
    // Each code is closed by ";", so an empty grid gives "" and one worker gives "1;".
    for (ds.First(); !ds.Eof(); ds.Next()) texto += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + ";";
    return texto;
  }
  // The instalment rows: contract, loan, institution, S-5003 contract,
  // institution and amount, order and duplicate flag.
  static std::string Parcelas(TnRuvDPRelacaoDescontosConsignados& tela) {
    TnClientDataSet& ds = tela.Tab(kGradeRelacaoParcelas);
    std::string texto;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      // A field without a value leaves nothing between its commas: "1,,,CT9,341,80.00,1,;" is
      // contract 1 with no loan, no institution and no duplicate flag. DUPLICADO is last and takes
      // no comma; the string_view makes that test compare the text and not the pointers.
      for (const char* campo : {"CODIGOFUNCCONTR", "NRDOC", "INSTFINANC", "RET5003NRCONTRATO", "RET5003INSTFINANC",
                                "RET5003VRECONSIGNADO", "ORDEMESOCIAL", "DUPLICADO"})
        texto += ds.FieldByName(campo).ComoString() + (std::string_view(campo) == "DUPLICADO" ? "" : ",");
      texto += ";";
    }
    return texto;
  }
};

TEST_P(RelacaoDescontosConsignadosTeste, ParcelaAoLadoDoRetornoELinhaSemParcela) {
  Emprestimo(1, 1, "CT1", "001", 150, 1);
  Transacao(10, 8);
  Retorno(10);
  // The loan says "001" and the return "1", yet they are one institution: both columns come out as
  // 1 and the 150.00 lands beside the instalment.
  LinhaRetorno(10, 1, "CT1", "1", 150);
  // No instalment has CT9, so this line gets a row of its own after the instalments, with
  // ORDEMESOCIAL 1.
  LinhaRetorno(10, 2, "CT9", "341", 80);
  // A return of a worker without instalments is not listed.
  Transacao(11, 8);
  Retorno(11, "98765432100");
  // Dated May while the run asks for March, so contract 2 has nothing to list and its return stays
  // out with it.
  Emprestimo(2, 1, "", "", 0, 1, -1, "2025-05-01");
  auto& tela = Rodar();
  EXPECT_EQ(Contratos(tela), "1;");
  EXPECT_EQ(Parcelas(tela), "1,CT1,1,CT1,1,150.00,0,0;1,,,CT9,341,80.00,1,;");
  TnClientDataSet& w = tela.Tab(kGradeRelacaoPrincipal);
  w.First();
  EXPECT_EQ(w.FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  EXPECT_EQ(w.FieldByName("CATEGESOCIAL").ComoString(), "101");
  EXPECT_FALSE(w.FieldByName("CATEGESOCIALDESCRICAO").ComoString().empty());
  TnClientDataSet& p = tela.Tab(kGradeRelacaoParcelas);
  p.First();
  EXPECT_EQ(p.FieldByName("ORIGEMDADO").ComoString(), "Importado");
  // Nothing was paid, and that stays null instead of 0,00; the two fall in different groups in
  // AgrupadorDasParcelas.
  EXPECT_TRUE(p.FieldByName("VALORPAGO").EhNulo());
  EXPECT_EQ(p.FieldByName("VALORAPAGAR").ComoString(), "150.00");
}

TEST_P(RelacaoDescontosConsignadosTeste, ParcelasDoMesmoContratoSaoDuplicadasComOMesmoRetorno) {
  Emprestimo(1, 1, "CT1", "341", 100, 1);
  Emprestimo(1, 2, "CT1", "341", 100, 1);
  Emprestimo(1, 3, "CT2", "341", 40, 1);
  Transacao(10, 15);
  Retorno(10);
  // The two CT1 lines add up, 120 + 80 = 200.00, and both CT1 instalments show the whole sum with
  // flag 1. The amount is repeated, not shared out, so a total of the column would count it twice.
  // CT2 has no return line and keeps its return fields blank.
  LinhaRetorno(10, 1, "CT1", "341", 120);
  LinhaRetorno(10, 2, "CT1", "341", 80);
  EXPECT_EQ(Parcelas(Rodar()), "1,CT1,341,CT1,341,200.00,0,1;1,CT1,341,CT1,341,200.00,0,1;1,CT2,341,,,,0,0;");
}

TEST_P(RelacaoDescontosConsignadosTeste, SomenteComDiferencaDeixaDeForaAsParcelasPagas) {
  // What is left to pay decides under pListar 2: CT1 leaves 100 - 100 = 0 and drops out, CT2
  // leaves 100 - 40 = 60 and stays. CT3 leaves 0 and was the only instalment of contract 2, so
  // that worker goes as well.
  Emprestimo(1, 1, "CT1", "341", 100, 4, 100);
  Emprestimo(1, 2, "CT2", "341", 100, 1, 40);
  Emprestimo(2, 1, "CT3", "341", 50, 4, 50);
  EXPECT_EQ(Contratos(Rodar()), "1;2;");
  auto& tela = Rodar({{"pListar", "2"}});
  EXPECT_EQ(Contratos(tela), "1;");
  EXPECT_EQ(Parcelas(tela), "1,CT2,341,,,,0,0;");
}

TEST_P(RelacaoDescontosConsignadosTeste, DemitidosNaoListadosAteOPrimeiroDiaDoMesSeguinte) {
  struct Caso {
    int contrato;
    const char* demissao;
  };
  // For 03/2025 the limit is 2025-04-01 and a dismissal must be later than it: 03-31 and 04-01 are
  // left out, 04-02 is kept. Contract 1 has no dismissal date set here and is kept too.
  for (const Caso& c : {Caso{2, "2025-03-31"}, Caso{3, "2025-04-01"}, Caso{4, "2025-04-02"}}) {
    Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C",
                       TnParametros{{"D", *TnData::LerISO(c.demissao)}, {"C", c.contrato}});
    Emprestimo(c.contrato, 1, "CT", "341", 10, 1);
  }
  Emprestimo(1, 1, "CT", "341", 10, 1);
  EXPECT_EQ(Contratos(Rodar()), "1;2;3;4;");
  EXPECT_EQ(Contratos(Rodar({{"pListarDemitidos", "0"}})), "1;4;");
}

// The return's lines go to every contract of the person in the return's
// company, never to the person's contracts in another.
TEST_P(RelacaoDescontosConsignadosTeste, RetornoNosContratosDaPessoaNaEmpresaDoRetorno) {
  // Contracts 1 and 2 now belong to one person, so a return for that CPF reaches both.
  Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  Emprestimo(1, 1, "CT1", "341", 100, 1);
  Emprestimo(2, 1, "CT2", "341", 70, 1);
  Transacao(10, 8);
  Retorno(10);
  LinhaRetorno(10, 1, "CT1", "341", 100);
  // The final 2 puts this return in company 2; its CT7 line must not show up in a run for company
  // 1.
  Transacao(20, 8, 0, 2);
  Retorno(20, teste::kCPFAnaSouza, 2);
  LinhaRetorno(20, 1, "CT7", "341", 55, 2);
  // Matching is done contract by contract: the CT1 line is taken by the instalment of contract 1
  // and still appears as an untaken line under contract 2.
  EXPECT_EQ(Parcelas(Rodar()), "1,CT1,341,CT1,341,100.00,0,0;2,CT2,341,,,,0,0;2,,,CT1,341,100.00,1,;");
}

TEST_P(RelacaoDescontosConsignadosTeste, RetificacaoSubstituiORetornoSalvoSeRejeitada) {
  struct Caso {
    int status;
    const char* parcelas;
  };
  // With status 8 or 15 the second return replaces the first and 90.00 is shown; with 2, 5, 9 or
  // 13 the first one's 100.00 stands.
  const Caso casos[] = {
      {8, "1,CT1,341,CT1,341,90.00,0,0;"},  {15, "1,CT1,341,CT1,341,90.00,0,0;"},
      {2, "1,CT1,341,CT1,341,100.00,0,0;"}, {5, "1,CT1,341,CT1,341,100.00,0,0;"},
      {9, "1,CT1,341,CT1,341,100.00,0,0;"}, {13, "1,CT1,341,CT1,341,100.00,0,0;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    // Each pass inserts the same keys again, so the rows of the pass before must be gone first.
    Esvaziar({"VALEPARCELA", "VALE", "ESOCIALRET5003ECONSIGNADO", "ESOCIALEVENTORETORNO5003", "ESOCIALTRANSACAO"});
    Emprestimo(1, 1, "CT1", "341", 100, 1);
    Transacao(10, 8);
    Retorno(10);
    LinhaRetorno(10, 1, "CT1", "341", 100);
    // The third argument ties transaction 11 to transaction 10, the one it rectifies.
    Transacao(11, c.status, 10);
    Retorno(11);
    LinhaRetorno(11, 1, "CT1", "341", 90);
    EXPECT_EQ(Parcelas(Rodar()), c.parcelas);
  }
}

TEST_P(RelacaoDescontosConsignadosTeste, FilialZeroListaTodas) {
  Emprestimo(1, 1, "CT1", "341", 100, 1);
  // "0" restricts nothing, just like the blank default, while "2" is a real code and finds no one.
  EXPECT_EQ(Contratos(Rodar({{"pCodigoEstab", "0"}})), "1;");
  EXPECT_EQ(Contratos(Rodar({{"pCodigoEstab", "1"}})), "1;");
  EXPECT_EQ(Contratos(Rodar({{"pCodigoEstab", "2"}})), "");
  EXPECT_EQ(Contratos(Rodar({{"pOrg", "1"}})), "1;");
  EXPECT_EQ(Contratos(Rodar({{"pOrg", "7"}})), "");
}

// A selection that is no interval of codes ends the run with its error and
// leaves the grids empty; the next run works.
TEST_P(RelacaoDescontosConsignadosTeste, SelecaoInvalidaEncerraARodada) {
  Emprestimo(1, 1, "CT1", "341", 100, 1);
  // A good run first fills the grids, so the empty result below shows that the failed run cleared
  // them and not that they were never filled.
  auto& tela = Rodar();
  tela.DefinirParametro("pCodigoFuncContr", "1;x");
  EXPECT_NE(Erro([&] { tela.ExecutarProcesso(); }).find("Intervalo inválido"), std::string::npos);
  EXPECT_EQ(Contratos(tela), "");
  // Rodar types a blank pCodigoFuncContr again, which removes the bad selection.
  EXPECT_EQ(Contratos(Rodar()), "1;");
}

// Status 1 without a paid value is group 3; with 0,00 paid, group 2; paid
// in full with status 4, group 1.
TEST_P(RelacaoDescontosConsignadosTeste, AgrupadorDasParcelas) {
  Emprestimo(1, 1, "A", "341", 100, 1);
  Emprestimo(1, 2, "B", "341", 100, 1, 0);
  Emprestimo(1, 3, "C", "341", 100, 4, 100);
  // Status 4 alone is not enough for group 1: with 30 of 100 paid, D falls in group 2 beside B.
  Emprestimo(1, 4, "D", "341", 100, 4, 30);
  EXPECT_EQ(Linhas("SELECT X.NRDOC, X.TIPOAGRUPADOR FROM (" + TnRuvSqlRelateConsignado::GetSqlValeParcelas() +
                   ") X ORDER BY 1"),
            "A,3;B,2;C,1;D,2;");
}

TEST_P(RelacaoDescontosConsignadosTeste, CondicoesNaOrdemComValoresVinculados) {
  TFiltrosParamseConsignadoRelatorios f(Conexao());
  f.CodigoEmpresa(" 1 ").Compet(TnData::DeAnoMesDia(2025, 3, 1)).ListarDemitidos(0).Listar(2);
  struct Caso {
    TEnumFiltrosConsulta origem;
    const char* texto;
  };
  // One set of values gives a different WHERE for each origin: only fcConsultaDesconto limits the
  // dismissal, fcGeral also omits the difference, and the S-5003 query compares the competence
  // with ER.PERAPUR.
  const Caso casos[] = {
      {TEnumFiltrosConsulta::fcGeral, " WHERE ((V.CODIGOEMPRESA = 1)) AND (VP.COMPET = :COMPET)"},
      {TEnumFiltrosConsulta::fcConsultaDesconto,
       " WHERE ((V.CODIGOEMPRESA = 1)) AND (VP.COMPET = :COMPET) AND (FC.DATADEM IS NULL OR FC.DATADEM > :DATADEM) "
       "AND ((COALESCE(VP.VALORPARCELA,0) - COALESCE(VP.VALORPAGO, 0)) > 0)"},
      {TEnumFiltrosConsulta::fcConsultaDescontoParcelas,
       " WHERE ((V.CODIGOEMPRESA = 1)) AND (VP.COMPET = :COMPET) AND ((COALESCE(VP.VALORPARCELA,0) - "
       "COALESCE(VP.VALORPAGO, 0)) > 0)"},
      {TEnumFiltrosConsulta::fcConsultaRetornoS5003, " WHERE ((V.CODIGOEMPRESA = 1)) AND (ER.PERAPUR = :COMPET)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(f.OrigemFiltrosConsulta(c.origem).ConstruirFiltrosConsulta(), c.texto);
  // The loop ended on the S-5003 origin, whose text has no :DATADEM, so the text is built again
  // for an origin that has it before the value is looked up.
  f.OrigemFiltrosConsulta(TEnumFiltrosConsulta::fcConsultaDesconto);
  f.ConstruirFiltrosConsulta();
  // ASSERT stops the case here, because the next line dereferences the pointer.
  ASSERT_NE(f.ParametrosConsulta().Procurar("DATADEM"), nullptr);
  EXPECT_EQ(f.ParametrosConsulta().Procurar("DATADEM")->valor.ComoData(), TnData::DeAnoMesDia(2025, 4, 1));
  // Neutral values leave "1=1"; a quote in the classification stays a value.
  TFiltrosParamseConsignadoRelatorios neutro(Conexao());
  EXPECT_EQ(neutro.Filial("0").ClassiForgan("0").ConstruirFiltrosConsulta(), " WHERE 1=1");
  // The builder fixes the order of the conditions, not the caller: ClassiForgan is called first
  // but CODIGOTIPOVALE comes out first.
  EXPECT_EQ(neutro.ClassiForgan("1' OR '1'='1").TipoVale(2).ConstruirFiltrosConsulta(),
            " WHERE (TV.CODIGOTIPOVALE = :CODIGOTIPOVALE) AND (FL.CLASSIFORGAN = :CLASSIFORGAN)");
  EXPECT_THROW(neutro.CodigoFuncContr("1;x").ConstruirFiltrosConsulta(), std::invalid_argument);
}

// Plain TEST without the fixture, so it runs once and needs no database. Origins outside 1 to 10
// read "Nenhum"; an institution that is blank or not a whole number gives -1, while surrounding
// blanks are ignored.
TEST(RelacaoDescontosConsignadosTextos, OrigemDaParcelaEInstituicao) {
  EXPECT_EQ(TextoOrigemDadoParcela(1), "Automático");
  EXPECT_EQ(TextoOrigemDadoParcela(5), "Lançamento Analático");
  EXPECT_EQ(TextoOrigemDadoParcela(10), "VEX");
  EXPECT_EQ(TextoOrigemDadoParcela(0), "Nenhum");
  EXPECT_EQ(TextoOrigemDadoParcela(11), "Nenhum");
  EXPECT_EQ(InstituicaoComoInteiro("001"), 1);
  EXPECT_EQ(InstituicaoComoInteiro(" 341 "), 341);
  EXPECT_EQ(InstituicaoComoInteiro(""), -1);
  EXPECT_EQ(InstituicaoComoInteiro("3A"), -1);
}

// TEST_P bodies run only when the suite is instantiated, so without this line none of the
// fixture's cases would run.
TAVIREL_NOS_DOIS_MOTORES(RelacaoDescontosConsignadosTeste);

}  // namespace
}  // namespace nRuvDPRelacaoDescontosConsignados_U_test
}  // namespace corvane
