/*
 * Checks the module against a database: a seeded service, a row typed as text and read back
 * through SQL, a refused row, and the registered facts of both classes. The cases are
 * parameterised, so the closing macro has to instantiate them for anything to run.
 */
#include "nRuvDMTerceiroServicoFixo_U.h"

#include <gtest/gtest.h>

#include "nFuncoesTerceiroPgto_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTerceiroServicoFixo_U_test {

using namespace fw;
namespace {

class RuvDMTerceiroServicoFixoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised inside the base's SetUp ends only that function, so it has to be tested here
    // before the demo is selected and rows are seeded.
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("SERVICOTERC", {{"CODIGOSERVICO", 13211}, {"DESCRSERVICO", "Manutenção mensal"}, {"TIPOEVENTO", 1},
                           {"ORIGEMGPS", 1}});
  }
};

// A fixed service typed field by field keeps every key field it was given,
// its range and value; the lookup offers only the user's services.
TEST_P(RuvDMTerceiroServicoFixoTeste, ServicoFixoDigitado) {
  TnDMClientDataSet& dm = Abrir("TnRuvDMTerceiroServicoFixo");
  // The lookup filter is asked for while a row is being inserted; that row is then dropped so the
  // typing below starts from nothing pending.
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.FiltroLookup("CODIGOSERVICO"), kFiltroServicoDoUsuario);
  dm.Cancelar();
  // An empty text from Erro stands for a run without error.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"},
                           {"CODIGOTERC", "51"},
                           {"CODIGOSERVICO", "13211"},
                           {"COMPETINICIAL", "06/2025"},
                           {"COMPETFINAL", "12/2025"},
                           {"VALOR", "250,00"}});
              dm.Gravar();
            }),
            "");
  // Both competences are stored as the first day of their month, the last one included: 12/2025
  // comes back as 01/12/2025, not as the 31st. The comma decimal 250,00 reads back as 250.00.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOTERC, CODIGOSERVICO, COMPETINICIAL, COMPETFINAL, VALOR "
                   "FROM TERCEIROSERVICOFIXO WHERE CODIGOSERVICO = 13211"),
            "1,51,13211,01/06/2025,01/12/2025,250.00;");
}

// The first competence is required.
TEST_P(RuvDMTerceiroServicoFixoTeste, CompetenciaInicialObrigatoria) {
  TnDMClientDataSet& dm = Abrir("TnRuvDMTerceiroServicoFixo");
  const std::string erro = Erro(dm, [&] {
    Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOTERC", "51"}, {"CODIGOSERVICO", "13211"}, {"VALOR", "10,00"}});
    dm.Gravar();
  });
  // With rfind, a start position of 0 allows a match only at the beginning, so the message has to
  // start with the field's name.
  EXPECT_EQ(erro.rfind("COMPETINICIAL", 0), 0u) << erro;
  dm.Cancelar();
}

// Both classes must report the same four-part key, while path, order, right and class type differ.
TEST_P(RuvDMTerceiroServicoFixoTeste, MenuETwin) {
  ConferirFatos({"TnRuvDMTerceiroServicoFixo", "03 Terceiros\\02 Terceiros", "Terceiro Serviço Fixo", 70,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOTERC;CODIGOSERVICO;COMPETINICIAL"});
  ConferirFatos({"TnRuvDCTerceiroServicoFixo", "01 Cadastros\\00 Consultas\\03 Terceiros\\10 Servicos",
                 "Terceiro Serviço Fixo", 120, TnDireitoClasse::NaoControlado, kTipoClasseConsulta,
                 "CODIGOEMPRESA;CODIGOTERC;CODIGOSERVICO;COMPETINICIAL"});
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTerceiroServicoFixoTeste);

}  // namespace
}  // namespace nRuvDMTerceiroServicoFixo_U_test
}  // namespace corvane
