#include "nRuvDMRefeicaoValorOutEmp_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRefeicaoValorOutEmp_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Meal types and their prices at the demo's other company 10.
class RuvDMRefeicaoValorTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCESCALAVALEREFEICAO", "REFEICAOESCALADET", "REFEICAOESCALA", "REFEICAOVALOROUTEMP", "REFEICAOTIPO"});
  }
  std::string Incluir(const char* classe, const TnParesCampo& campos) {
    auto& dm = Abrir(classe);
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

TEST_P(RuvDMRefeicaoValorTeste, TiposComCodigoDe1a9999) {
  EXPECT_EQ(Incluir("TnRuvDMRefeicaoTipo", {{"DESCRTIPOREFEICAO", "Almoço"}}), "");
  EXPECT_EQ(Incluir("TnRuvDMRefeicaoTipo", {{"DESCRTIPOREFEICAO", "Jantar"}}), "");
  EXPECT_EQ(Incluir("TnRuvDMRefeicaoTipo", {{"CODIGOTIPOREFEICAO", "9999"}, {"DESCRTIPOREFEICAO", "Ceia"}}), "");
  for (const char* codigo : {"0", "10000"})
    EXPECT_EQ(Incluir("TnRuvDMRefeicaoTipo", {{"CODIGOTIPOREFEICAO", codigo}, {"DESCRTIPOREFEICAO", "Lanche"}}),
              "CODIGOTIPOREFEICAO: Código do Tipo de refeição inválido!")
        << codigo;
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOREFEICAO, DESCRTIPOREFEICAO FROM REFEICAOTIPO ORDER BY 1"),
            "1,Almoço;2,Jantar;9999,Ceia;");
  auto& consulta = Abrir("TnRuvDCRefeicaoTipo");
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_NO_THROW(consulta.nClientDataSet().SetIndexName(kIndiceChave));
}

// A price from each date on; it is at least one cent, of a supplier of the
// company and of a registered type.
TEST_P(RuvDMRefeicaoValorTeste, PrecosPorFornecedorTipoEData) {
  Semear("REFEICAOTIPO", {{"CODIGOTIPOREFEICAO", 1}, {"DESCRTIPOREFEICAO", "Almoço"}});
  auto preco = [](const char* outra, const char* tipo, const char* data, const char* valor) {
    return TnParesCampo{{"CODIGOOUTEMP", outra}, {"CODIGOTIPOREFEICAO", tipo}, {"DATAINICIAL", data},
                        {"VALORREFEICAO", valor}};
  };
  struct Caso {
    TnParesCampo linha;
    std::string erro;
  };
  const Caso casos[] = {
      {preco("10", "1", "01/01/2024", "0,00"), "VALORREFEICAO: Valor da refeição inválido!"},
      {preco("10", "1", "01/01/2024", "-2,00"), "VALORREFEICAO: Valor da refeição inválido!"},
      {preco("10", "1", "01/01/2024", "0,01"), ""},
      {preco("10", "1", "01/01/2025", "27,90"), ""},
      {preco("99", "1", "01/01/2025", "27,90"), "CODIGOOUTEMP: Valor inválido para Fornecedor!"},
      {preco("10", "7", "01/01/2025", "27,90"), "CODIGOTIPOREFEICAO: Valor inválido para Tipo Refeição!"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Incluir("TnRuvDMRefeicaoValorOutEmp", c.linha), c.erro) << c.linha[3].second;
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP, CODIGOTIPOREFEICAO, DATAINICIAL, VALORREFEICAO FROM REFEICAOVALOROUTEMP "
                   "ORDER BY DATAINICIAL"),
            "10,1,01/01/2024,0.01;10,1,01/01/2025,27.90;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMRefeicaoValorTeste);

}  // namespace
}  // namespace nRuvDMRefeicaoValorOutEmp_U_test
}  // namespace corvane
