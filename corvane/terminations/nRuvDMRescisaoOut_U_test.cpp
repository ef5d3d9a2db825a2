#include "nRuvDMRescisaoOut_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMRescisao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRescisaoOut_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Daniel's termination in the demo (contract 51, sequence 1), dismissed on
// 28/02/2025 with 9/12 of proportional vacations, 1/12 indemnified by the
// notice and 2/12 of the 13th.
constexpr int kContratoDaniel = 51;
constexpr const char* kDaniel = " WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1";
constexpr const char* kOndeDaniel = " FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1";

class RescisaoOutTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMRescisaoOut& AbrirNoDaniel() {
    auto& dm = Abrir<TnRuvDMRescisaoOut>("TnRuvDMRescisaoOut");
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 1}));
    return dm;
  }
  // Types the values into Daniel's row as a person does and saves it.
  static void Alterar(TnRuvDMRescisaoOut& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Edit();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
    dm.Gravar();
  }
};

// The demo's terminated worker with the twelfths his calculation found; the
// columns the termination screen keeps to itself show here, the stamp does not.
TEST_P(RescisaoOutTeste, AvosDoDanielNaTela) {
  auto& dm = AbrirNoDaniel();
  EXPECT_EQ(dm.ChavePrimaria(), kChaveRescisaoOut);
  const TnClientDataSet& ds = dm.nClientDataSet();
  std::string avos;
  for (const char* campo : {"AVOSFERIASPROP", "AVOSFERIASIND", "AVOS13PROP"})
    avos += std::string(campo) + "=" + ds.FieldByName(campo).ComoString() + ";";
  EXPECT_EQ(avos, "AVOSFERIASPROP=9;AVOSFERIASIND=1;AVOS13PROP=2;");
  for (const char* campo : {"AVOSFERIASPROP", "AVOSFERIASIND", "AVOS13PROP", "CODIGOFPAS", "CODIGOOUTEMP",
                            "REMUNRESCISAO", "REMUNULT6MESES", "CNPJSUCESSOR"})
    EXPECT_TRUE(dm.EstadoCampo(campo).visible) << campo;
  for (const char* campo : {"CODIGOUSUARIO", "DATAHORALCTO", "ORIGEMDADO"})
    EXPECT_FALSE(dm.GetDefinicao(campo).Visible()) << campo;
  EXPECT_EQ(ds.FieldByName("AVOSFERIASPROP").DisplayLabel, "Avos Férias Proporcionais");
  EXPECT_EQ(dm.GetDefinicao("AVOS13PROP").Hint(), "Quantidade de Avos de 13o. Proporcional Calculados na Rescisão");
  EXPECT_EQ(ds.FieldByName("CPFSUBSTITUTO").EditMask, "999.999.999-99");
}

// The successor's inscription takes the mask of its kind, also on the row
// the screen moves to.
TEST_P(RescisaoOutTeste, MascaraDaInscricaoDoSucessorPeloTipo) {
  struct Caso {
    const char* tipo;
    const char* mascara;
  };
  auto& dm = AbrirNoDaniel();
  TnClientDataSet& ds = dm.nClientDataSet();
  for (const Caso& c : {Caso{"1", "999.999.999-99"}, Caso{"2", "99.999.999/9999-99"}, Caso{"", ""}}) {
    SCOPED_TRACE(c.tipo);
    ds.Edit();
    DigitarCampo(dm, "TPINSCSUC", c.tipo);
    EXPECT_EQ(ds.FieldByName("CNPJSUCESSOR").EditMask, c.mascara);
    EXPECT_EQ(dm.GetDefinicao("CNPJSUCESSOR").EditMask(), c.mascara);
    ds.Cancel();
  }
  Conexao().Executar(std::string("UPDATE RESCISAO SET TPINSCSUC = 2") + kDaniel);
  dm.Refresh();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 1}));
  EXPECT_EQ(ds.FieldByName("CNPJSUCESSOR").EditMask, "99.999.999/9999-99");
}

// The loan's registration and contract are typed only for a loan guaranteed
// by the FGTS, and go when it is not.
TEST_P(RescisaoOutTeste, EmprestimoGarantiaFGTS) {
  Conexao().Executar(std::string("UPDATE RESCISAO SET EMPRESTIMOGARANTIAFGTS = '0'") + kDaniel);
  auto& dm = AbrirNoDaniel();
  dm.nClientDataSet().Edit();
  EXPECT_FALSE(dm.EstadoCampo("MATRICULACONSIGNATARIAFGTS").enabled);
  dm.nClientDataSet().Cancel();
  EXPECT_EQ(Erro(dm, [&] {
              Alterar(dm, {{"EMPRESTIMOGARANTIAFGTS", "1"},
                           {"MATRICULACONSIGNATARIAFGTS", "12345"},
                           {"NUMEROCONTRATOEMPRESTIMOFGTS", "CT-2025-0001"}});
            }),
            "");
  EXPECT_TRUE(dm.EstadoCampo("NUMEROCONTRATOEMPRESTIMOFGTS").enabled);
  EXPECT_EQ(Linhas(std::string("SELECT EMPRESTIMOGARANTIAFGTS, MATRICULACONSIGNATARIAFGTS, "
                               "NUMEROCONTRATOEMPRESTIMOFGTS") + kOndeDaniel),
            "1,12345,CT-2025-0001;");
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, {{"EMPRESTIMOGARANTIAFGTS", "0"}}); }), "");
  EXPECT_FALSE(dm.EstadoCampo("MATRICULACONSIGNATARIAFGTS").enabled);
  EXPECT_EQ(Linhas(std::string("SELECT EMPRESTIMOGARANTIAFGTS, MATRICULACONSIGNATARIAFGTS, "
                               "NUMEROCONTRATOEMPRESTIMOFGTS") + kOndeDaniel),
            "0,,;");
}

// Every save records who and when, and the row's origin: typed, or imported.
TEST_P(RescisaoOutTeste, UsuarioHoraEOrigemEmCadaGravacao) {
  Conexao().Executar(std::string("UPDATE RESCISAO SET CODIGOUSUARIO = 0, DATAHORALCTO = '2020-01-01 00:00:00', "
                                 "ORIGEMDADO = 1") + kDaniel);
  auto& dm = AbrirNoDaniel();
  const std::string usuario = std::to_string(Contexto().CodigoUsuario());
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, {{"CODIGOFPAS", "515"}}); }), "");
  EXPECT_EQ(Linhas(std::string("SELECT CODIGOFPAS, CODIGOUSUARIO, ORIGEMDADO") + kOndeDaniel), "515," + usuario + ",2;");
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*)") + kOndeDaniel + " AND DATAHORALCTO > '2020-01-02 00:00:00'"), "1;");
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, {{"CODIGOFPAS", "507"}}); }), "");
  dm.SetImportacao(false);
  EXPECT_EQ(Linhas(std::string("SELECT CODIGOFPAS, ORIGEMDADO") + kOndeDaniel), "507,3;");
}

// A termination is added and deleted on its own screen only.
TEST_P(RescisaoOutTeste, SemInclusaoNemExclusao) {
  auto& dm = AbrirNoDaniel();
  TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(Erro([&] { ds.Append(); }), kCancelado);
  EXPECT_EQ(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            kCancelado);
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*)") + kOndeDaniel), "1;");
}

// Once saved, the company's open termination screens show the new data; a
// save while importing leaves them.
TEST_P(RescisaoOutTeste, GravarAtualizaAsTelasDeRescisao) {
  auto& rescisao = Abrir<TnRuvDMRescisao>("TnRuvDMRescisao");
  auto avosNaRescisao = [&] {
    TnClientDataSet& ds = rescisao.nClientDataSet();
    if (!ds.Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 1})) return std::string("(sem a rescisão)");
    return ds.FieldByName("AVOSFERIASIND").ComoString();
  };
  EXPECT_EQ(avosNaRescisao(), "1");
  auto& dm = AbrirNoDaniel();
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, {{"AVOSFERIASIND", "3"}}); }), "");
  EXPECT_EQ(avosNaRescisao(), "3");
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, {{"AVOSFERIASIND", "4"}}); }), "");
  dm.SetImportacao(false);
  EXPECT_EQ(avosNaRescisao(), "3");
  EXPECT_EQ(Linhas(std::string("SELECT AVOSFERIASIND") + kOndeDaniel), "4;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoOutTeste);

}  // namespace
}  // namespace nRuvDMRescisaoOut_U_test
}  // namespace corvane
