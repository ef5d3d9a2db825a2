#include "nRuvDMAnuidade_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nRuvDMFaixaValorAdicionalHist_U.h"

namespace corvane {
namespace nRuvDMAnuidade_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RuvDMAnuidadeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  static TnParesCampo Tabela(const char* descricao) {
    return {{"DESCRANUIDADE", descricao}, {"CONSANUIDADE", "1"}, {"PAGARANUIDADE", "1"}, {"TEMPOSERVICO", "0"}};
  }
  void SemearTabela(int codigo) {
    Semear("ANUIDADE", {{"CODIGOANUIDADE", codigo}, {"DESCRANUIDADE", std::string("Outra")},
                        {"CONSANUIDADE", std::string("1")}, {"PAGARANUIDADE", std::string("1")},
                        {"TEMPOSERVICO", std::string("0")}});
  }
};

// A new table is proposed the code after the highest, 1 in an empty
// table, and starts without salary bands, as a table of percentages.
TEST_P(RuvDMAnuidadeTeste, NovaTabelaTomaOProximoCodigo) {
  {
    auto& dm = Abrir("TnRuvDMAnuidade");
    dm.nClientDataSet().Append();
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOANUIDADE").ComoInteger(), 2);  // after the demo's table 1
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CONSIDERAFAIXASALARIAL").ComoString(), "0");
    EXPECT_EQ(dm.nClientDataSet().FieldByName("TIPOANUIDADE").ComoString(), "1");
    dm.Cancelar();
  }
  Esvaziar({"ANUIDADEITEM", "ANUIDADEHIST", "ANUIDADE"});
  auto& dm = Abrir("TnRuvDMAnuidade");
  dm.Refresh();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Tabela("Primeira"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOANUIDADE, CONSIDERAFAIXASALARIAL, TIPOANUIDADE, ORIGEMDADO FROM ANUIDADE"),
            "1,0,1,2;");
}

// A table paid by salary bands pays a value: its kind is "2" whatever was
// typed, and follows the switch back.
TEST_P(RuvDMAnuidadeTeste, TabelaComFaixasEhSempreDeValor) {
  auto& dm = Abrir("TnRuvDMAnuidade");
  TnParesCampo campos = Tabela("Por faixas");
  campos.insert(campos.end(), {{"TIPOANUIDADE", "1"}, {"CONSIDERAFAIXASALARIAL", "1"}});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, campos);
              // Once by bands, the kind is no longer the person's to type.
              EXPECT_FALSE(dm.CampoEditavel("TIPOANUIDADE"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CONSIDERAFAIXASALARIAL, TIPOANUIDADE FROM ANUIDADE WHERE CODIGOANUIDADE = 2"), "1,2;");
  campos = Tabela("Lógico");
  campos.push_back({"CONSIDERAFAIXASALARIAL", "2"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), "CONSIDERAFAIXASALARIAL: Valor lógico inválido!");
}

// A code another user took since it was proposed: the table is saved under
// the next free one, and its competence and items typed under it go with it.
TEST_P(RuvDMAnuidadeTeste, CodigoTomadoPorOutroUsuarioLevaOsDetalhes) {
  auto& tabelas = Abrir("TnRuvDMAnuidade");
  tabelas.nClientDataSet().Append();
  ASSERT_EQ(tabelas.nClientDataSet().FieldByName("CODIGOANUIDADE").ComoInteger(), 2);
  for (const auto& [campo, texto] : Tabela("Minha")) DigitarCampo(tabelas, campo, texto);
  tabelas.nClientDataSet().Post();
  TnDMClientDataSet& competencias = tabelas.CriarDetalhe("TnRuvDMAnuidadeHist");
  ASSERT_EQ(Erro([&] { Digitar(competencias, {{"DATAINICIAL", "01/2025"}, {"DATAEFEITO", "01/2025"}}); }), "");
  TnDMClientDataSet& itens = competencias.CriarDetalhe("TnRuvDMAnuidadeItem");
  ASSERT_EQ(Erro([&] { Digitar(itens, {{"QTDEANOS", "1"}, {"QTDMES", "0"}, {"ANUIDADES", "1"}, {"PERCVALOR", "1,5"}}); }),
            "");
  SemearTabela(2);  // the other user's save
  EXPECT_EQ(Erro(tabelas, [&] { tabelas.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOANUIDADE, DESCRANUIDADE FROM ANUIDADE WHERE CODIGOANUIDADE > 1 ORDER BY 1"),
            "2,Outra;3,Minha;");
  EXPECT_EQ(Linhas("SELECT CODIGOANUIDADE, DATAINICIAL FROM ANUIDADEHIST WHERE CODIGOANUIDADE > 1"), "3,01/01/2025;");
  EXPECT_EQ(Linhas("SELECT CODIGOANUIDADE, QTDEANOS, PERCVALOR FROM ANUIDADEITEM WHERE CODIGOANUIDADE > 1"),
            "3,1,1.500;");
  EXPECT_EQ(tabelas.nClientDataSet().FieldByName("CODIGOANUIDADE").ComoInteger(), 3);
}

// The month of effect may equal the start month, never follow it.
TEST_P(RuvDMAnuidadeTeste, CompetenciaDeEfeitoNaoPassaDaInicial) {
  auto& dm = Abrir("TnRuvDMAnuidadeHist");
  struct Caso {
    const char *inicial, *efeito;
    std::string erro;
  };
  const Caso casos[] = {
      {"03/2025", "04/2025", std::string("DATAEFEITO: ") + kMsgDataEfeitoMaiorInicial},
      {"03/2025", "03/2025", ""},
      {"05/2025", "02/2025", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicial) + " " + c.efeito);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOANUIDADE", "1"}, {"DATAINICIAL", c.inicial}, {"DATAEFEITO", c.efeito}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAEFEITO, ORIGEMDADO FROM ANUIDADEHIST WHERE CODIGOANUIDADE = 1 ORDER BY 1"),
            "01/01/2025,01/01/2025,2;01/03/2025,01/03/2025,2;01/05/2025,01/02/2025,2;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMAnuidadeTeste);

}  // namespace
}  // namespace nRuvDMAnuidade_U_test
}  // namespace corvane
