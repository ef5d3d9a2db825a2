#include "nRuvDMAnuidadeItem_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAnuidadeItem_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's table 1 (percentages) has three items in 01/2025. Table 5 pays
// by salary bands and has one item in 01/2025; table 6 is of values and has
// no item; table 7 pays by bands and has no item.
class RuvDMAnuidadeItemTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("FAIXAVALORADICIONAL", {{"CODIGOFAIXASALARIO", 1}, {"DESCRICAO", std::string("Faixa A")}, {"TIPO", 1}});
    Tabela(5, "Faixas", "1", "2");
    Tabela(6, "Valores", "0", "2");
    Tabela(7, "Faixas novas", "0", "2");
    Conexao().Executar("UPDATE ANUIDADE SET CONSIDERAFAIXASALARIAL = '1' WHERE CODIGOANUIDADE = 7");
    Semear("ANUIDADEITEM", {{"CODIGOANUIDADE", 5}, {"DATAINICIAL", fw::teste::Data("01/01/2025")}, {"QTDEANOS", 1},
                            {"QTDMES", 6}, {"ANUIDADES", std::string("2")}, {"CODIGOFAIXASALARIO", 1},
                            {"OPVLRFAIXASALANUIDADE", std::string("2")}, {"FATORMULTIPLICADOR", fw::teste::Dec("1.50")}});
  }
  void Tabela(int codigo, const char* descricao, const char* faixas, const char* tipo) {
    Semear("ANUIDADE", {{"CODIGOANUIDADE", codigo}, {"DESCRANUIDADE", std::string(descricao)},
                        {"CONSANUIDADE", std::string("1")}, {"PAGARANUIDADE", std::string("1")},
                        {"TEMPOSERVICO", std::string("0")}, {"CONSIDERAFAIXASALARIAL", std::string(faixas)},
                        {"TIPOANUIDADE", std::string(tipo)}, {"PGTOHORISTA", std::string("1")}});
    Semear("ANUIDADEHIST", {{"CODIGOANUIDADE", codigo}, {"DATAINICIAL", fw::teste::Data("01/01/2025")},
                            {"DATAEFEITO", fw::teste::Data("01/01/2025")}});
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  // The table's screen down to the items of a new competence.
  TnDMClientDataSet& ItensDeNovaCompetencia(int tabela, const char* competencia) {
    auto& tabelas = Abrir("TnRuvDMAnuidade");
    EXPECT_TRUE(tabelas.nClientDataSet().Locate("CODIGOANUIDADE", {TnValor(tabela)}));
    TnDMClientDataSet& competencias = tabelas.CriarDetalhe("TnRuvDMAnuidadeHist");
    EXPECT_EQ(Erro([&] { Digitar(competencias, {{"DATAINICIAL", competencia}, {"DATAEFEITO", competencia}}); }), "");
    return competencias.CriarDetalhe("TnRuvDMAnuidadeItem");
  }
  std::string Itens(int tabela, const char* competencia) {
    return Linhas("SELECT QTDEANOS, QTDMES, ANUIDADES, PERCVALOR, VALORMINIMO, VALORMAXIMO, CODIGOFAIXASALARIO, "
                  "OPVLRFAIXASALANUIDADE, FATORMULTIPLICADOR FROM ANUIDADEITEM WHERE CODIGOANUIDADE = " +
                  std::to_string(tabela) + " AND DATAINICIAL = '" + competencia + "' ORDER BY 1, 2, 3");
  }
};

// The minimum may not pass the maximum, but a maximum of 0 does not limit
// ("Valor ZERO não será limitado"); empty amounts are saved as 0.
TEST_P(RuvDMAnuidadeItemTeste, MinimoEMaximo) {
  auto& dm = Abrir("TnRuvDMAnuidadeItem");
  struct Caso {
    const char *anos, *minimo, *maximo;
    std::string erro;
  };
  const Caso casos[] = {
      {"4", "10,00", "5,00", std::string("VALORMINIMO: ") + kMsgMinimoMaiorMaximo},
      {"4", "10,00", "0,00", ""},
      {"5", "5,00", "10,00", ""},
      {"6", "10,00", "10,00", ""},
      {"7", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.anos) + " " + c.minimo + "/" + c.maximo);
    EXPECT_EQ(Gravar(dm, {{"CODIGOANUIDADE", "1"}, {"DATAINICIAL", "01/2025"}, {"QTDEANOS", c.anos}, {"QTDMES", "0"},
                          {"ANUIDADES", "1"}, {"PERCVALOR", "1"}, {"VALORMINIMO", c.minimo},
                          {"VALORMAXIMO", c.maximo}}),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT QTDEANOS, VALORMINIMO, VALORMAXIMO FROM ANUIDADEITEM WHERE CODIGOANUIDADE = 1 AND "
                   "QTDEANOS > 3 ORDER BY 1"),
            "4,10.00,0.00;5,5.00,10.00;6,10.00,10.00;7,0.00,0.00;");
  EXPECT_EQ(Gravar(dm, {{"CODIGOANUIDADE", "1"}, {"DATAINICIAL", "01/2025"}, {"QTDEANOS", "8"}, {"QTDMES", "12"},
                        {"ANUIDADES", "1"}}).rfind("QTDMES: ", 0),
            0u);
}

// An item of a band table names its band and a factor above zero; the value
// option and the factor are proposed as 1 (an option left empty takes it
// again).
TEST_P(RuvDMAnuidadeItemTeste, TabelaPorFaixasExigeFaixaOpcaoEFator) {
  auto& dm = Abrir("TnRuvDMAnuidadeItem");
  struct Caso {
    const char *faixa, *opcao, *fator;
    std::string erro;
  };
  const Caso casos[] = {
      {"", "1", "1", std::string("CODIGOFAIXASALARIO: ") + kMsgFaixaSalarialObrigatoria},
      {"1", "1", "0", std::string("FATORMULTIPLICADOR: ") + kMsgFatorMultiplicadorZero},
      {"1", "1", "-1", std::string("FATORMULTIPLICADOR: ") + kMsgFatorMultiplicadorZero},
      {"1", "1", "2,5", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.faixa) + "/" + c.opcao + "/" + c.fator);
    EXPECT_EQ(Gravar(dm, {{"CODIGOANUIDADE", "5"}, {"DATAINICIAL", "01/2025"}, {"QTDEANOS", "2"}, {"QTDMES", "0"},
                          {"ANUIDADES", "2"}, {"CODIGOFAIXASALARIO", c.faixa}, {"OPVLRFAIXASALANUIDADE", c.opcao},
                          {"FATORMULTIPLICADOR", c.fator}}),
              c.erro);
  }
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CODIGOANUIDADE", "5");
  DigitarCampo(dm, "DATAINICIAL", "01/2025");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("OPVLRFAIXASALANUIDADE").ComoString(), "1");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("FATORMULTIPLICADOR").ComoDecimal(), fw::teste::Dec("1"));
  EXPECT_FALSE(dm.EstadoCampo("PERCVALOR").enabled);
  EXPECT_FALSE(dm.EstadoCampo("VALORMINIMO").enabled);
  EXPECT_TRUE(dm.EstadoCampo("CODIGOFAIXASALARIO").enabled);
  dm.Cancelar();
  EXPECT_EQ(Itens(5, "2025-01-01"), "1,6,2,0.000,0.00,0.00,1,2,1.50;2,0,2,0.000,0.00,0.00,1,1,2.50;");
}

// F6 on an empty competence copies the items of the table's latest
// competence with items; the button is off once the competence has one.
TEST_P(RuvDMAnuidadeItemTeste, DuplicaOsItensDaUltimaCompetencia) {
  TnDMClientDataSet& itens = ItensDeNovaCompetencia(1, "01/2026");
  TnAction& duplicar = AcaoDoModulo(itens, "DuplicarItens");
  EXPECT_TRUE(duplicar.Enabled());
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(itens, "DuplicarItens"); }), "");
  EXPECT_EQ(itens.nClientDataSet().RecordCount(), 3);
  EXPECT_FALSE(AcaoDoModulo(itens, "DuplicarItens").Enabled());
  EXPECT_EQ(Erro([&] { itens.DmMaster()->DmMaster()->Gravar(); }), "");
  EXPECT_EQ(Itens(1, "2026-01-01"), Itens(1, "2025-01-01"));
  EXPECT_EQ(Itens(1, "2026-01-01"),
            "1,0,1,1.000,0.00,0.00,,,;2,0,1,2.000,0.00,0.00,,,;3,0,1,3.000,50.00,300.00,,,;");
}

// A change of the competence still being typed is kept, not dropped, when
// its items are copied.
TEST_P(RuvDMAnuidadeItemTeste, CompetenciaEmEdicaoEhMantida) {
  Semear("ANUIDADEHIST", {{"CODIGOANUIDADE", 1}, {"DATAINICIAL", fw::teste::Data("01/02/2026")},
                          {"DATAEFEITO", fw::teste::Data("01/02/2026")}});
  auto& tabelas = Abrir("TnRuvDMAnuidade");
  ASSERT_TRUE(tabelas.nClientDataSet().Locate("CODIGOANUIDADE", {TnValor(1)}));
  TnDMClientDataSet& competencias = tabelas.CriarDetalhe("TnRuvDMAnuidadeHist");
  ASSERT_TRUE(competencias.nClientDataSet().Locate("DATAINICIAL", {TnValor(fw::teste::Data("01/02/2026"))}));
  TnDMClientDataSet& itens = competencias.CriarDetalhe("TnRuvDMAnuidadeItem");
  competencias.nClientDataSet().Edit();
  DigitarCampo(competencias, "DATAEFEITO", "12/2025");
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(itens, "DuplicarItens"); }), "");
  EXPECT_EQ(itens.nClientDataSet().RecordCount(), 3);
  EXPECT_EQ(Erro([&] { tabelas.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAEFEITO FROM ANUIDADEHIST WHERE CODIGOANUIDADE = 1 ORDER BY 1"),
            "01/01/2025,01/01/2025;01/02/2026,01/12/2025;");
  EXPECT_EQ(Itens(1, "2026-02-01"), Itens(1, "2025-01-01"));
}

// A table without items of its own copies another table's after "Sim" and
// the person's choice; a table of values (no minimum nor maximum) takes
// them as 0. "Não", or no choice, copies nothing.
TEST_P(RuvDMAnuidadeItemTeste, SemHistoricoCopiaDeOutraTabelaEscolhida) {
  TnDMClientDataSet& itens = ItensDeNovaCompetencia(6, "02/2025");
  TnInterlocutorRoteiro& r = Responder({"Não", "Sim", "Cancelar", "Sim", "1 - Anuênio Comércio"});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(itens, "DuplicarItens"); }), "");
  EXPECT_EQ(itens.nClientDataSet().RecordCount(), 0);
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(itens, "DuplicarItens"); }), "");
  EXPECT_EQ(itens.nClientDataSet().RecordCount(), 0);
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(itens, "DuplicarItens"); }), "");
  ASSERT_EQ(r.Perguntas().size(), 5u);
  EXPECT_EQ(r.Perguntas()[0].texto, kPerguntaImportarOutraTabela);
  EXPECT_EQ(r.Perguntas()[4].legendas,
            (std::vector<std::string>{"1 - Anuênio Comércio", "5 - Faixas", "6 - Valores", "7 - Faixas novas",
                                      "Cancelar"}));
  EXPECT_EQ(Erro([&] { itens.DmMaster()->DmMaster()->Gravar(); }), "");
  EXPECT_EQ(Itens(6, "2025-02-01"), "1,0,1,1.000,0.00,0.00,,,;2,0,1,2.000,0.00,0.00,,,;3,0,1,3.000,0.00,0.00,,,;");
}

// A band table's copy takes the bands with the items; an item the
// competence refuses takes back every item copied before it.
TEST_P(RuvDMAnuidadeItemTeste, CopiaDeFaixasCompletaOuNenhuma) {
  TnDMClientDataSet& itens = ItensDeNovaCompetencia(5, "03/2025");
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(itens, "DuplicarItens"); }), "");
  EXPECT_EQ(Erro([&] { itens.DmMaster()->DmMaster()->Gravar(); }), "");
  EXPECT_EQ(Itens(5, "2025-03-01"), "1,6,2,0.000,0.00,0.00,1,2,1.50;");

  TnDMClientDataSet& semFaixas = ItensDeNovaCompetencia(7, "03/2025");
  Responder({"Sim", "1 - Anuênio Comércio"});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(semFaixas, "DuplicarItens"); }),
            std::string("CODIGOFAIXASALARIO: ") + kMsgFaixaSalarialObrigatoria);
  EXPECT_EQ(semFaixas.nClientDataSet().RecordCount(), 0);
  EXPECT_TRUE(AcaoDoModulo(semFaixas, "DuplicarItens").Enabled());
  EXPECT_EQ(Erro([&] { semFaixas.DmMaster()->DmMaster()->Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ANUIDADEITEM WHERE CODIGOANUIDADE = 7"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMAnuidadeItemTeste);

}  // namespace
}  // namespace nRuvDMAnuidadeItem_U_test
}  // namespace corvane
