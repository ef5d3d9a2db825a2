#include "nRuvDMCalculoRateio_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvDMCalculoEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCalculoRateio_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's March period (1): the cases type the shares of Ana's (contract
// 1) calculated pay items, under the company's apportionment switches.
class CalculoRateioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().DefinirUsuario(7, "bia");
  }
  void Chaves(const char* utilRateio, const char* gerencial, const char* calcProf) {
    Contexto().SetarValorExternalVar("gUtilRateio", utilRateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", gerencial);
    Contexto().SetarValorExternalVar("gUtilCalcProf", calcProf);
  }
  TnRuvDMCalculoRateio& AbrirRateio() { return Abrir<TnRuvDMCalculoRateio>("TnRuvDMCalculoRateio"); }
  // "origin user base reference value other-company;" of contract 1's shares of the item.
  std::string Rateios(int evento) {
    return Linhas("SELECT ORIGEMDADO, CODIGOUSUARIO, CAST(BASEEVENTO AS VARCHAR(30)), CAST(REFEREVENTO AS "
                  "VARCHAR(20)), CAST(VALOREVENTO AS VARCHAR(20)), COALESCE(CODIGOOUTEMP, 0) FROM CALCULORATEIO "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = " +
                  std::to_string(evento) + " ORDER BY SEQ");
  }
};

// Each class under its category and caption; the editing ones take the
// per-contract period record's right and have no menu item.
TEST_P(CalculoRateioTeste, ClassesEDireitos) {
  const struct {
    const char* classe;
    const char* categoria;
    const char* caption;
    const char* direitoDe;
  } casos[] = {
      {"TnRuvDMCalculoRateio", menu::kUtilitarios.caminho.data(), kCaptionCalculoRateio, kClasseFuncPerCalculo},
      {"TnRuvDMCalculoRateioCloud", menu::kUtilitarios.caminho.data(), kCaptionCalculoRateio,
       kClasseFuncPerCalculoCloud},
      {"TnRuvDCCalculoRateio", menu::kConsultaUtilitariosCalculo.caminho.data(), kCaptionConsultaCalculoRateio, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    const TnFatosClasse* fatos = dm.FatosClasse();
    ASSERT_NE(fatos, nullptr);
    EXPECT_EQ(fatos->categoria.caminho, c.categoria);
    EXPECT_EQ(fatos->caption, c.caption);
    EXPECT_EQ(fatos->direitoDe, c.direitoDe);
    EXPECT_EQ(fatos->EmprestaDireito(), std::string_view(c.direitoDe) != "");
    EXPECT_EQ(fatos->criarMenu, std::string_view(c.direitoDe) == "");
  }
  EXPECT_EQ(Abrir("TnRuvDCCalculoRateio").FatosClasse()->direito, TnDireitoClasse::NaoControlado);
}

// The columns follow the company's switches; with gUtilRateio on, a share
// without other company is refused as a required field.
TEST_P(CalculoRateioTeste, ColunasPelasChavesDaEmpresa) {
  const struct {
    const char* utilRateio;
    const char* gerencial;
    const char* calcProf;
    const char* erro;
  } casos[] = {
      {"1", "0", "0", "CODIGOOUTEMP: O campo Outra Empresa é obrigatório"},
      {"0", "1", "1", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.utilRateio);
    Chaves(c.utilRateio, c.gerencial, c.calcProf);
    auto& dm = AbrirRateio();
    const TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(ds.FieldByName("CODIGOOUTEMP").Visible, std::string(c.utilRateio) == "1");
    EXPECT_EQ(ds.FieldByName("CODIGOCENTROCUSTO").Visible, std::string(c.gerencial) == "1");
    EXPECT_EQ(ds.FieldByName("CODIGOPROFTIPOAULA").Visible, std::string(c.calcProf) == "1");
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "1"}, {"VALOREVENTO", "100,00"}});
                dm.Gravar();
              }),
              c.erro);
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
  EXPECT_EQ(Rateios(1), "2,7,0.000000000,0.00,100.00,0;");
}

// A share typed with only a value gets reference and base 0 and origin 2,
// or 3 while importing; the automatic values alone are no change.
TEST_P(CalculoRateioTeste, ValoresAutomaticos) {
  Chaves("0", "0", "0");
  auto& dm = AbrirRateio();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_FALSE(ds.HouveAlteracoes());
  ds.Cancel();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "1"}, {"VALOREVENTO", "1.500,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(TextoStatus(dm, kStatusOrigem).texto, kTextoOrigemDigitado);
  dm.SetImportacao(true);
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "1"}, {"VALOREVENTO", "1.500,00"}});
              dm.Gravar();
            }),
            "");
  dm.SetImportacao(false);
  EXPECT_EQ(Rateios(1), "2,7,0.000000000,0.00,1500.00,0;3,7,0.000000000,0.00,1500.00,0;");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"VALOREVENTO", "1,00"}}); dm.Gravar(); }),
            "CODIGOEVENTO: O campo Evento é obrigatório");
}

TAVIREL_NOS_DOIS_MOTORES(CalculoRateioTeste);

}  // namespace
}  // namespace nRuvDMCalculoRateio_U_test
}  // namespace corvane
