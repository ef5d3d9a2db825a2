#include "nRegrasQuantidadeVale_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRegrasQuantidadeVale_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

std::string ErroDe(TnData compet, TnData data) {
  try {
    ChecarJanelaCompetencia(compet, data, "COMPET");
    return "";
  } catch (const EnField& e) {
    return e.NomeCampo() + ": " + e.what();
  }
}

TEST(RegrasQuantidadeVale, JanelaDaCompetencia) {
  const TnData marco = Data("01/03/2024");
  EXPECT_EQ(InicioJanelaCompetencia(marco), Data("01/02/2024"));
  EXPECT_EQ(FimJanelaCompetencia(marco), Data("30/04/2024"));
  EXPECT_EQ(FimJanelaCompetencia(Data("01/12/2024")), Data("31/01/2025"));  // across the year
  struct Caso {
    TnData data;
    std::string erro;
  };
  for (const Caso& c : {Caso{Data("31/01/2024"), "COMPET: Data inicial excedeu o limite de um mês antes da competência"},
                        Caso{Data("01/02/2024"), ""}, Caso{Data("30/04/2024"), ""},
                        Caso{Data("01/05/2024"), "COMPET: Data final excedeu o limite de um mês depois da competência"},
                        Caso{TnData(), ""}})
    EXPECT_EQ(ErroDe(marco, c.data), c.erro) << c.data.ParaTextoBR();
}

TEST(RegrasQuantidadeVale, PeriodoDeNoMaximo32Dias) {
  EXPECT_NO_THROW(ChecarLimite32Dias(Data("01/02/2024"), Data("03/03/2024"), "do Vale Transporte", "DATAINICIAL"));
  try {
    ChecarLimite32Dias(Data("01/02/2024"), Data("04/03/2024"), "do Vale Transporte", "DATAINICIAL");
    ADD_FAILURE() << "33 dias aceitos";
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "DATAINICIAL");
    EXPECT_STREQ(e.what(), "Data Inicial e Final do Vale Transporte não podem ter mais de 32 dias de diferença!");
  }
}

// On the demo: company 1's monthly period of 03/2025 (1), the quantity rows
// of contract 1 on scale 1 in 03/2024.
class RegrasQuantidadeValeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  static constexpr const char* kSQL =
      "SELECT SUM(QTDEPASSE) QTDEPASSE, SUM(QTDEPASSE*VALORPASSE) VALORPASSE FROM QTDEVTRANSPDET "
      "WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND CODIGOESCVT = :PCODIGOESCVT "
      "AND COMPET = :PCOMPET";
  TnTotaisQuantidade Totais() const {
    return {kSQL,
            {{"CODIGOEMPRESA", false}, {"CODIGOFUNCCONTR", false}, {"CODIGOESCVT", false}, {"COMPET", true}},
            "QTDEPASSE",
            "VALORPASSE"};
  }
  void Passes(const char* data, int qtde, const char* valor) {
    Semear("QTDEVTRANSPDET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOESCVT", 1},
                              {"COMPET", Data("01/03/2024")}, {"DATA", Data(data)}, {"CODIGOLINHAVT", 1},
                              {"QTDEPASSE", qtde}, {"VALORPASSE", TnDecimal::DeTexto(valor)}, {"ORIGEMDADO", 2}});
  }
};

TEST_P(RegrasQuantidadeValeTeste, UsuarioNaoAlteraCompetenciaFechada) {
  auto& dm = Abrir("TnRuvDMCargo");
  EXPECT_NO_THROW(ChecarUsuarioCompetencia(dm, 1, Data("01/03/2025")));
  Contexto().Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  EXPECT_EQ(Erro([&] { ChecarUsuarioCompetencia(dm, 1, Data("01/03/2025")); }),
            "A competência 03/2025 da empresa 1 está fechada no período de cálculo 1.");
  EXPECT_EQ(Erro([&] { ChecarUsuarioCompetencia(dm, 1, Data("01/04/2025")); }), "");  // period 2 is open
  EXPECT_EQ(Erro([&] { ChecarUsuarioCompetencia(dm, 99, Data("01/03/2025")); }), "Empresa 99 não cadastrada.");
}

TEST_P(RegrasQuantidadeValeTeste, TotaisDaLinhaMestre) {
  const std::string chave = R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":1,"CODIGOESCVT":1,"COMPET":"2024-03-01"})";
  EXPECT_EQ(nlohmann::json::parse(ValoresTotalizadoresQuantidade(Totais(), chave)),
            nlohmann::json::parse(R"({"QTDEPASSE":"","VALORPASSE":"0,00"})"));
  Passes("04/03/2024", 2, "4.40");
  Passes("05/03/2024", 2, "4.40");
  Passes("30/04/2024", 1, "1234.50");
  EXPECT_EQ(nlohmann::json::parse(ValoresTotalizadoresQuantidade(Totais(), chave)),
            nlohmann::json::parse(R"({"QTDEPASSE":"5","VALORPASSE":"1.252,10"})"));
  // Codes as texts and the competence as the form shows it; another contract has nothing.
  EXPECT_EQ(nlohmann::json::parse(ValoresTotalizadoresQuantidade(
                Totais(), R"({"CODIGOEMPRESA":"1","CODIGOFUNCCONTR":"2","CODIGOESCVT":1,"COMPET":"03/2024"})")),
            nlohmann::json::parse(R"({"QTDEPASSE":"","VALORPASSE":"0,00"})"));
  EXPECT_EQ(Erro([&] { ValoresTotalizadoresQuantidade(Totais(), R"({"CODIGOEMPRESA":2,"COMPET":"2024-03-01"})"); }),
            "Empresa 2 não é a empresa selecionada.");

  RegistrarTotaisQuantidade("TnRuvDMCargo", Totais(), "Qtde Passes", "Valor Passes");
  const TnTotalizadoresCloud* totais = TotalizadoresCloud("TnRuvDMCargo");
  ASSERT_NE(totais, nullptr);
  auto& dm = Abrir("TnRuvDMCargo");
  const auto textos = TextosTotalizadores(dm, *totais, chave);
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0].caption + "=" + textos[0].texto + ";" + textos[1].caption + "=" + textos[1].texto,
            "Qtde Passes=5;Valor Passes=1.252,10");
  RemoverTotaisQuantidade("TnRuvDMCargo");
  EXPECT_FALSE(MetodoCloudRegistrado("TnRuvDMCargo", kMetodoTotaisQuantidade));
  EXPECT_EQ(TotalizadoresCloud("TnRuvDMCargo"), nullptr);
}

TAVIREL_NOS_DOIS_MOTORES(RegrasQuantidadeValeTeste);

}  // namespace
}  // namespace nRegrasQuantidadeVale_U_test
}  // namespace corvane
