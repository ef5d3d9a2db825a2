#include "nRuvDMTipoVale_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTipoVale_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo's pay items 60 (rubric nature 9209) and 100 (none), and 906, a
// payroll-loan discount of nature 9253.
class TipoValeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"VALEPARCELA", "VALE", "TIPOVALE"});
    Semear("EVENTO", {{"CODIGOEVENTO", 906},
                      {"DESCREVENTO", "Desconto eConsignado"},
                      {"CODIGOESTRUT", "01.02.05"},
                      {"CODIGOEVENTOESOCIAL", kNaturezaRubricaEConsignado},
                      {"DATAINICIAL", fw::teste::Data("01/01/2020")}});
  }

  TnRuvDMTipoVale& Modulo() { return Abrir<TnRuvDMTipoVale>("TnRuvDMTipoVale"); }
};

TEST_P(TipoValeTeste, ClasseNoMenuDosVales) {
  auto& dm = Modulo();
  const TnFatosClasse* fatos = dm.FatosClasse();
  ASSERT_NE(fatos, nullptr);
  EXPECT_EQ(std::string(fatos->categoria.caminho), "04 Cálculo\\060 Vales");
  EXPECT_EQ(fatos->caption, "Tipos de Vales");
  EXPECT_EQ(fatos->ordem, 10);
  EXPECT_EQ(fatos->direito, TnDireitoClasse::Proprio);
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOTIPOVALE");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
}

// A type that is not "Outros Descontos" discounts only through pay items of
// the eConsignado rubric nature, in payroll and in vacations.
TEST_P(TipoValeTeste, EventosDoEConsignado) {
  struct Caso {
    const char* codigo;
    const char* tpDesc;
    const char* evento;
    const char* eventoFerias;  // "" none
    std::string erro;
  };
  const std::string normal = std::string("CODIGOEVENTO: ") + kMsgEventoNaoEConsignado;
  const std::string ferias = std::string("CODIGOEVENTOFERIAS: ") + kMsgEventoNaoEConsignado;
  const Caso casos[] = {
      {"1", "1", "60", "", normal}, {"2", "1", "906", "100", ferias}, {"3", "1", "906", "906", ""},
      {"4", "1", "906", "", ""},    {"5", "0", "60", "100", ""},      {"6", "0", "906", "", ""},
  };
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    TnParesCampo campos = {
        {"CODIGOTIPOVALE", c.codigo}, {"DESCRTIPOVALE", "Vale"}, {"TPDESC", c.tpDesc}, {"CODIGOEVENTO", c.evento}};
    if (*c.eventoFerias) campos.push_back({"CODIGOEVENTOFERIAS", c.eventoFerias});
    if (std::string(c.tpDesc) == "0") {
      campos.push_back({"DESCONTARESCISAO", "3"});
      campos.push_back({"POSSUIIRRF", "1"});
    }
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, campos);
                     dm.Gravar();
                   }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOVALE, TPDESC, DESCONTARESCISAO, POSSUIIRRF FROM TIPOVALE ORDER BY 1"),
            "3,1,5,0;4,1,5,0;5,0,3,1;6,0,3,1;");
}

// A type is saved with its discount kind chosen.
TEST_P(TipoValeTeste, TipoDeDescontoEscolhido) {
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOTIPOVALE", "7");
  DigitarCampo(dm, "DESCRTIPOVALE", "Vale");
  DigitarCampo(dm, "CODIGOEVENTO", "60");
  DigitarCampo(dm, "DESCONTARESCISAO", "2");
  DigitarCampo(dm, "POSSUIIRRF", "0");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }).rfind("TPDESC: ", 0), 0u);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TIPOVALE"), "0;");
}

// An eConsignado type discounts up to 35% of a termination and has no
// income tax: both are set and closed; back to another kind they open
// empty for the person's choice.
TEST_P(TipoValeTeste, EConsignadoFixaRescisaoEIRRF) {
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "TPDESC", "1");
  EXPECT_EQ(ds.FieldByName("DESCONTARESCISAO").ComoString(), "5");
  EXPECT_EQ(ds.FieldByName("POSSUIIRRF").ComoString(), "0");
  EXPECT_FALSE(dm.CampoEditavel("DESCONTARESCISAO"));
  EXPECT_FALSE(dm.CampoEditavel("POSSUIIRRF"));
  DigitarCampo(dm, "TPDESC", "0");
  EXPECT_TRUE(ds.FieldByName("DESCONTARESCISAO").EhNulo());
  EXPECT_TRUE(ds.FieldByName("POSSUIIRRF").EhNulo());
  EXPECT_TRUE(dm.CampoEditavel("DESCONTARESCISAO"));
  DigitarCampo(dm, "DESCONTARESCISAO", "4");
  DigitarCampo(dm, "POSSUIIRRF", "1");
  EXPECT_EQ(ds.FieldByName("DESCONTARESCISAO").ComoString(), "4");
  EXPECT_EQ(ds.FieldByName("POSSUIIRRF").ComoString(), "1");
  DigitarCampo(dm, "CODIGOTIPOVALE", "8");
  DigitarCampo(dm, "DESCRTIPOVALE", "Vale");
  DigitarCampo(dm, "CODIGOEVENTO", "906");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  // A saved type made eConsignado takes both at once.
  ds.Edit();
  DigitarCampo(dm, "TPDESC", "1");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT TPDESC, DESCONTARESCISAO, POSSUIIRRF FROM TIPOVALE WHERE CODIGOTIPOVALE = 8"), "1,5,0;");
}

TAVIREL_NOS_DOIS_MOTORES(TipoValeTeste);

}  // namespace
}  // namespace nRuvDMTipoVale_U_test
}  // namespace corvane
