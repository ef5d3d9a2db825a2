#include "nRuvDMSindSelecao_U.h"

#include <gtest/gtest.h>

#include "nRuvAcoesCadastro_U.h"
#include "nSindicatosTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMSindSelecao_U_test {

using namespace fw;
namespace {

class SindSelecaoTeste : public teste::TnTesteSindicatos {
 protected:
  void SetUp() override {
    TnTesteSindicatos::SetUp();
    if (IsSkipped()) return;
    Sindicato(5);
    Sindicato(6);
    Selecao(2, kTipoSelecaoSindicato);
    Selecao(3, kTipoSelecaoSindicato);
    Selecao(4, 4);
  }
  std::string Incluir(TnDMClientDataSet& dm, const char* sindicato, const char* selecao, const char* de,
                      const char* ate) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOSIND", sindicato}, {"CODIGOSELECAO", selecao}, {"COMPETINICIAL", de},
                   {"COMPETFINAL", ate}});
      dm.Gravar();
    });
  }
};

// Union 5 with selection 2 from 01/2020 to 12/2020, then each row in turn.
TEST_P(SindSelecaoTeste, FaixasDaMesmaSelecaoNaoSeEncontram) {
  struct Caso {
    const char* sindicato;
    const char* selecao;
    const char* de;
    const char* ate;
    std::string erro;
  };
  const std::string sobreposta = std::string("CODIGOSIND: ") + kMsgCompetenciaJaVinculada;
  const Caso casos[] = {
      {"5", "2", "01/01/2020", "01/12/2020", ""},
      {"5", "2", "01/01/2021", "01/06/2021", ""},
      {"5", "2", "01/12/2020", "01/03/2021", sobreposta},
      {"5", "2", "01/01/2020", "01/12/2020", std::string("CODIGOSIND: ") + kMsgRegistroDuplicidade},
      {"5", "2", "01/06/2021", "01/08/2021", sobreposta},  // touches in June
      {"5", "2", "01/01/2019", "01/12/2021", sobreposta},  // covers both
      {"5", "3", "01/01/2020", "01/12/2020", ""},          // another selection
      {"6", "2", "01/01/2020", "01/12/2020", ""},          // another union
      {"5", "4", "01/01/2030", "01/12/2030", std::string("CODIGOSELECAO: ") + kMsgTipoSelecaoInvalido},
      {"5", "9", "01/01/2030", "01/12/2030", std::string("CODIGOSELECAO: ") + kMsgTipoSelecaoInvalido},
  };
  auto& dm = Abrir("TnRuvDMSindSelecao");
  for (const Caso& c : casos)
    EXPECT_EQ(Incluir(dm, c.sindicato, c.selecao, c.de, c.ate), c.erro)
        << c.sindicato << " " << c.selecao << " " << c.de << " " << c.ate;
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, CODIGOSELECAO, SEQ, COMPETINICIAL, COMPETFINAL FROM SINDSELECAO "
                   "ORDER BY 1, 2, 3"),
            "5,2,1,01/01/2020,01/12/2020;5,2,2,01/01/2021,01/06/2021;5,3,3,01/01/2020,01/12/2020;"
            "6,2,4,01/01/2020,01/12/2020;");
}

// A row changed keeps its own range without meeting itself.
TEST_P(SindSelecaoTeste, AlterarAFaixaNaoEncontraAPropriaLinha) {
  auto& dm = Abrir("TnRuvDMSindSelecao");
  ASSERT_EQ(Incluir(dm, "5", "2", "01/01/2020", "01/12/2020"), "");
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "COMPETFINAL", "01/10/2020");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COMPETFINAL FROM SINDSELECAO"), "01/10/2020;");
}

TEST_P(SindSelecaoTeste, LookupDaSelecaoSoDeSindicatos) {
  auto& dm = Abrir("TnRuvDMSindSelecao");
  TnClientDataSet& ds = dm.nClientDataSet();
  std::string filtro;
  dm.DepoisCriarFiltro(ds.FieldByName("CODIGOSELECAO"), filtro);
  EXPECT_EQ(filtro, " TipoSelecao = 3");
  filtro = "DESCRSELECAO = 'x'";
  dm.DepoisCriarFiltro(ds.FieldByName("CODIGOSELECAO"), filtro);
  EXPECT_EQ(filtro, "DESCRSELECAO = 'x' and TipoSelecao = 3");
  filtro = "";
  dm.DepoisCriarFiltro(ds.FieldByName("COMPETINICIAL"), filtro);
  EXPECT_EQ(filtro, "");
}

TEST_P(SindSelecaoTeste, ConsultaTrazNomesDoSindicatoEDaSelecao) {
  Semear("SINDSELECAO", {{"CODIGOSIND", 5}, {"CODIGOSELECAO", 2}, {"SEQ", 1},
                         {"COMPETINICIAL", fw::teste::Data("01/01/2020")}, {"COMPETFINAL", fw::teste::Data("01/12/2020")}});
  auto& dc = Abrir("TnRuvDCSindSelecao");
  EXPECT_EQ(dc.ChavePrimaria(), "CODIGOSIND;CODIGOSELECAO");
  const TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("NOMESIND").ComoString(), "Sindicato");
  EXPECT_EQ(ds.FieldByName("DESCRSELECAO").ComoString(), "Seleção 2");
}

// The notice days are numbered as they are typed, and their copy waits for its process.
TEST_P(SindSelecaoTeste, AvisoNumeraPorSindicatoEDuplicarEsperaOProcesso) {
  auto& dm = Abrir("TnRuvDMSindAviso");
  for (const char* sindicato : {"5", "5", "6"})
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOSIND", sindicato}, {"ANOSTRAB", "5"}, {"TIPOAVISO", "2"}, {"DIAS", "3"}});
                dm.Gravar();
              }),
              "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, SEQ, TIPOAVISO FROM SINDAVISO ORDER BY 1, 2"), "5,1,2;5,2,2;6,3,2;");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOSIND", "5"}, {"ANOSTRAB", "1"}, {"TIPOAVISO", "3"}, {"DIAS", "1"}}); })
                .rfind("TIPOAVISO: ", 0),
            0u);
  const TnAction& duplicar = AcaoDoModulo(dm, "DuplicarTabela");
  EXPECT_EQ(duplicar.Caption(), "Duplicar Tabela");
  EXPECT_FALSE(duplicar.Enabled());  // its process is not installed here
}

TAVIREL_NOS_DOIS_MOTORES(SindSelecaoTeste);

}  // namespace
}  // namespace nRuvDMSindSelecao_U_test
}  // namespace corvane
