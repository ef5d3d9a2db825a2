#include "nRuvDMFaixaValorAdicional_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFaixaValorAdicional_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

class FaixaValorAdicionalTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ANUIDADEITEM", "ANUIDADEHIST", "ANUIDADE", "FAIXAVALORADICIONALITEM", "FAIXAVALORADICIONALHIST",
              "FAIXAVALORADICIONAL"});
    for (int codigo : {1, 2}) {
      Semear("FAIXAVALORADICIONAL", {{"CODIGOFAIXASALARIO", codigo}, {"DESCRICAO", "Faixa " + std::to_string(codigo)},
                                     {"TIPO", 1}});
      Semear("FAIXAVALORADICIONALHIST",
             {{"CODIGOFAIXASALARIO", codigo}, {"DATAINICIAL", Data("01/01/2024")}, {"DATAEFEITO", Data("01/01/2024")}});
    }
  }
  // A seniority add-on whose item uses range set 1.
  void AnuidadeUsandoFaixa1(const std::string& descricao) {
    Semear("ANUIDADE", {{"CODIGOANUIDADE", 123456789}, {"DESCRANUIDADE", descricao}, {"CONSANUIDADE", "1"},
                        {"PAGARANUIDADE", "1"}, {"TEMPOSERVICO", "1"}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                        {"DATAHORALCTO", TnDataHora::Agora()}});
    Semear("ANUIDADEITEM", {{"CODIGOANUIDADE", 123456789}, {"DATAINICIAL", Data("01/01/2024")}, {"QTDEANOS", 1},
                            {"QTDMES", 0}, {"ANUIDADES", "1"}, {"CODIGOFAIXASALARIO", 1}});
  }
};

TEST_P(FaixaValorAdicionalTeste, NovaFaixaComCodigoETipoValor) {
  auto& dm = Abrir("TnRuvDMFaixaValorAdicional");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOFAIXASALARIO").ComoInteger(), 3);
  EXPECT_EQ(ds.FieldByName("TIPO").ComoInteger(), 1);
  ds.FieldByName("DESCRICAO").DefinirTexto("Meses de casa");
  ds.FieldByName("TIPO").DefinirTexto("2");
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"DESCRICAO", "Outra"}, {"TIPO", "3"}}); }).substr(0, 6), "TIPO: ");
  EXPECT_EQ(Linhas("SELECT CODIGOFAIXASALARIO, TIPO FROM FAIXAVALORADICIONAL ORDER BY 1"), "1,1;2,1;3,2;");
}

TEST_P(FaixaValorAdicionalTeste, ExclusaoDeFaixaUsadaPorAnuidadeNomeiaAAnuidade) {
  // The name is cut at 60 characters.
  const std::string descricao = "Anuênio dos comerciários da capital e região metro";
  AnuidadeUsandoFaixa1(descricao);
  auto& dm = Abrir("TnRuvDMFaixaValorAdicional");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFAIXASALARIO", {std::int16_t(1)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }),
            std::string(kMsgFaixaVinculadaAnuidade) + "123456789 - Anuênio dos comerciários da capital e região met" +
                "\r\n" + kMsgFavorVerificar);
  EXPECT_EQ(PegarQtdRegistro("FAIXAVALORADICIONAL", "*"), 2);
  // A set no add-on uses goes, with its validities.
  dm.CriarDetalhe("TnRuvDMFaixaValorAdicionalHist");
  ASSERT_TRUE(ds.Locate("CODIGOFAIXASALARIO", {std::int16_t(2)}));
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOFAIXASALARIO FROM FAIXAVALORADICIONAL UNION ALL "
                   "SELECT CODIGOFAIXASALARIO FROM FAIXAVALORADICIONALHIST"),
            "1;1;");
}

TAVIREL_NOS_DOIS_MOTORES(FaixaValorAdicionalTeste);

}  // namespace
}  // namespace nRuvDMFaixaValorAdicional_U_test
}  // namespace corvane
