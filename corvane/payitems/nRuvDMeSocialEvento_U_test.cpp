#include "nRuvDMeSocialEvento_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialEvento_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class ESocialEventoTeste : public TnTesteModulo {};

TEST_P(ESocialEventoTeste, ClassesNoMenuComTipoEChave) {
  ConferirFatos({"TnRuvDMeSocialEvento", "01 Cadastros\\030 Eventos", "Evento eSocial", 50, TnDireitoClasse::Proprio, 1,
                 "CODIGOEVENTOESOCIAL"});
  auto& consulta = Abrir("TnRuvDCeSocialEvento");
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_FALSE(consulta.FatosClasse()->TemAction());
  EXPECT_EQ(consulta.ChavePrimaria(), "CODIGOEVENTOESOCIAL");
  ASSERT_TRUE(consulta.nClientDataSet().Locate("CODIGOEVENTOESOCIAL", {TnValor(1003)}));
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("NATUREZA").ComoString(), "Horas extraordinárias");
}

// The validity and the incidence switch are the official table's: the
// nature and its description are typed, they are not.
TEST_P(ESocialEventoTeste, ValidadeEIncidenciaNaoSeDigitam) {
  auto& dm = Abrir("TnRuvDMeSocialEvento");
  const struct {
    const char* campo;
    const char* texto;
    bool editavel;
  } casos[] = {
      {"NATUREZA", "Outras verbas", true},   {"DESCRICAO", "Verbas diversas", true},
      {"DATAINICIAL", "01/01/2024", false},  {"DATAFINAL", "31/12/2024", false},
      {"CODINCCP", "1", false},
  };
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEVENTOESOCIAL", {TnValor(1003)}));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    ds.Edit();
    EXPECT_EQ(dm.CampoEditavel(c.campo), c.editavel);
    const std::string erro = Erro([&] { DigitarCampo(dm, c.campo, c.texto); });
    EXPECT_EQ(erro.empty(), c.editavel) << erro;
    dm.Cancelar();
  }
  EXPECT_EQ(Linhas("SELECT NATUREZA, DATAINICIAL, CODINCCP FROM ESOCIALEVENTO WHERE CODIGOEVENTOESOCIAL = 1003"),
            "Horas extraordinárias,,;");
}

// A nature saved with its name; one without a name is refused.
TEST_P(ESocialEventoTeste, NovaNaturezaPrecisaDoNome) {
  auto& dm = Abrir("TnRuvDMeSocialEvento");
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, {{"CODIGOEVENTOESOCIAL", "1099"}}); }), "");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOEVENTOESOCIAL", "1099"}, {"NATUREZA", "Outras verbas salariais"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT NATUREZA FROM ESOCIALEVENTO WHERE CODIGOEVENTOESOCIAL = 1099"), "Outras verbas salariais;");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(ESocialEventoTeste);

}  // namespace nRuvDMeSocialEvento_U_test
}  // namespace corvane
