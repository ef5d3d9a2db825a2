#include "nRuvDMCalculoIrrf_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCalculoIrrf_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RuvIrrfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"RESCISAOIRRF"});
  }
};

// The five IRRF details of the calculation kinds and their twins: under
// "02 Funcionários\" without a menu item, rights not checked, objects of
// kind 1, keyed by the calculation's key and the IRRF columns.
TEST_P(RuvIrrfTeste, FatosDaFamilia) {
  struct Caso {
    const char* modulo;
    const char* twin;
    const char* caption;
    const char* chave;
  };
  for (const Caso& c : std::vector<Caso>{
           {"TnRuvDMCalculoIrrf", "TnRuvDCCalculoIrrf", "Calculo Irrf",
            "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO;INDRRA;CPF;DATAPGTO;INCIDESOCIALIRRF"},
           {"TnRuvDMRescisaoIrrf", "TnRuvDCRescisaoIrrf", "Rescisão Irrf",
            "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;INDRRA;CPF;DATAPGTO;INCIDESOCIALIRRF"},
           {"TnRuvDMReciboFeriasIrrf", "TnRuvDCReciboFeriasIrrf", "Recibo Férias Irrf",
            "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;INDRRA;CPF;DATAPGTO;"
            "INCIDESOCIALIRRF"},
           {"TnRuvDMReciboIntermitenteIrrf", "TnRuvDCReciboIntermitenteIrrf", "Recibo Intermitente Irrf",
            "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET;CODIGOTIPOCALC;SEQRECIBOINTERMITENTE;INDRRA;CPF;"
            "DATAPGTO;INCIDESOCIALIRRF"},
           {"TnRuvDMSindDissidioCalculoParcIrrf", "TnRuvDCSindDissidioCalculoParcIrrf",
            "Sind. Dissidio Calculo Parc. Irrf",
            "CODIGOEMPRESA;CODIGOPERCALCULODISSIDIO;CODIGOFUNCCONTR;CODIGOSINDDISSIDIOEMP;NUMPARCELA;INDRRA;CPF;"
            "DATAPGTO;INCIDESOCIALIRRF"},
       }) {
    for (const char* classe : {c.modulo, c.twin}) {
      SCOPED_TRACE(classe);
      auto& dm = Abrir(classe);
      const TnFatosClasse* fatos = dm.FatosClasse();
      ASSERT_NE(fatos, nullptr);
      EXPECT_EQ(std::string(fatos->categoria.caminho), menu::kFuncionariosRaiz.caminho);
      EXPECT_EQ(fatos->caption, c.caption);
      EXPECT_EQ(fatos->ordem, 0);
      EXPECT_EQ(fatos->direito, TnDireitoClasse::NaoControlado);
      EXPECT_FALSE(fatos->criarMenu);
      EXPECT_EQ(dm.PegarTipoObjeto(), 1);
      EXPECT_EQ(dm.ChavePrimaria(), c.chave);
    }
  }
}

// A termination's detail without its sequence gets 1; rows differing only in
// an IRRF key column are distinct; the key of a saved row is fixed. The
// company is hidden and given by name, as the command line does.
TEST_P(RuvIrrfTeste, RescisaoComplementarEChave) {
  auto& dm = Abrir("TnRuvDMRescisaoIrrf");
  TnClientDataSet& ds = dm.nClientDataSet();
  const std::vector<TnParesCampo> linhas = {
      {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"INDRRA", "N"}, {"CPF", "11111111111"}, {"DATAPGTO", "05/05/2025"},
       {"INCIDESOCIALIRRF", "11"}, {"VALOR", "100,50"}},
      {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"INDRRA", "N"}, {"CPF", "11111111111"}, {"DATAPGTO", "05/05/2025"},
       {"INCIDESOCIALIRRF", "12"}, {"VALOR", "10"}},
      {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"INDRRA", "S"}, {"CPF", "11111111111"}, {"DATAPGTO", "05/05/2025"},
       {"INCIDESOCIALIRRF", "11"}, {"VALOR", "1"}},
      {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"INDRRA", "N"}, {"CPF", "22222222222"}, {"DATAPGTO", "05/05/2025"},
       {"INCIDESOCIALIRRF", "11"}, {"VALOR", "2"}},
      {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"INDRRA", "N"}, {"CPF", "11111111111"}, {"DATAPGTO", "06/05/2025"},
       {"INCIDESOCIALIRRF", "11"}, {"VALOR", "3"}},
  };
  ASSERT_EQ(Erro(dm,
                 [&] {
                   for (const TnParesCampo& l : linhas) Digitar(dm, l);
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(COMPLEMENTAR), MAX(COMPLEMENTAR) FROM RESCISAOIRRF WHERE CODIGOEMPRESA = 1"),
            "5,1,1;");
  // The same key again is refused and nothing of it is kept.
  EXPECT_NE(Erro(dm,
                 [&] {
                   Digitar(dm, linhas[0]);
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOIRRF"), "5;");
  // Editing a saved row: a key column refuses a new value, the amount takes it.
  ds.First();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOFUNCCONTR", "2"}, {"COMPLEMENTAR", "2"}, {"INDRRA", "X"},
                                                 {"CPF", "33333333333"}, {"DATAPGTO", "07/05/2025"},
                                                 {"INCIDESOCIALIRRF", "13"}}) {
    ds.Edit();
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, campo, texto); }).rfind(campo + ": ", 0), 0u) << campo;
    ds.Cancel();
  }
  ds.Edit();
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "VALOR", "7");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOIRRF WHERE VALOR = 7"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvIrrfTeste);

}  // namespace
}  // namespace nRuvDMCalculoIrrf_U_test
}  // namespace corvane
