#include "nRuvDMFuncOutroContr_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncOutroContr_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
namespace {

// The demo company's contracts, and contract 1 of company 2 (Ana again).
class RuvDMFuncOutroContrTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCOUTROCONTR"});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2},
                            {"CODIGOFUNCCONTR", 1},
                            {"CODIGOFUNCPESSOA", 1},
                            {"CODIGOTIPOCONTR", 1},
                            {"DATAADM", Data("01/03/2024")}});
  }
  std::string Gravar(TnDMClientDataSet& dm, TnParesCampo campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  // A row the calculation order adjustment gave an order to.
  void SemearOrdem(int contrato, int seq, int ordem) {
    Semear("FUNCOUTROCONTR", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"SEQ", seq},
                              {"TIPOOUTRO", kOutroContratoForaTavirel}, {"NOMEEMPRESA", "Outra"},
                              {"ORDEMCALCULO", ordem}});
  }
};

TEST_P(RuvDMFuncOutroContrTeste, ChecagensDoOutroContrato) {
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {{{"CODIGOFUNCCONTR", "1"}, {"TIPOOUTRO", "1"}, {"CODIGOEMPRESAOUTRO", "1"}, {"CODIGOFUNCCONTROUTRO", "1"}},
       "Não é possível relacionar o próprio contrato."},
      // The same number in another company is another contract.
      {{{"CODIGOFUNCCONTR", "1"}, {"TIPOOUTRO", "1"}, {"CODIGOEMPRESAOUTRO", "2"}, {"CODIGOFUNCCONTROUTRO", "1"}}, ""},
      {{{"CODIGOFUNCCONTR", "2"}, {"NOMEEMPRESA", "Loja"}, {"TIPOINSCR", "1"}, {"INSCRFEDERAL", "123.456.789-00"}},
       "INSCRFEDERAL: CPF inválido!"},
      {{{"CODIGOFUNCCONTR", "2"}, {"NOMEEMPRESA", "Loja"}, {"TIPOINSCR", "1"}}, "INSCRFEDERAL: CPF inválido!"},
      {{{"CODIGOFUNCCONTR", "2"}, {"NOMEEMPRESA", "Loja"}, {"TIPOINSCR", "2"}, {"INSCRFEDERAL", "11222333000180"}},
       "INSCRFEDERAL: CNPJ inválido!"},
      {{{"CODIGOFUNCCONTR", "2"}, {"NOMEEMPRESA", "Loja"}, {"TIPOINSCR", "2"}, {"INSCRFEDERAL", "11222333000181"}},
       ""},
      // Without a kind the inscription is kept as typed.
      {{{"CODIGOFUNCCONTR", "3"}, {"NOMEEMPRESA", "Exterior"}, {"INSCRFEDERAL", "XYZ-1"}}, ""},
  };
  auto& dm = Abrir("TnRuvDMFuncOutroContr");
  for (const Caso& c : casos) EXPECT_EQ(Gravar(dm, c.campos), c.erro) << c.erro;
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, TIPOOUTRO, CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO, INSCRFEDERAL "
                   "FROM FUNCOUTROCONTR ORDER BY 1"),
            "1,1,2,1,;2,2,,,11222333000181;3,2,,,XYZ-1;");
}

// The other contract of this system is typed only for kinds 1 and 3, and
// a contract outside it takes its inscription's mask by kind.
TEST_P(RuvDMFuncOutroContrTeste, CamposPeloTipo) {
  auto& dm = Abrir("TnRuvDMFuncOutroContr");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("TIPOOUTRO").ComoInteger(), kOutroContratoForaTavirel);
  EXPECT_FALSE(dm.CampoEditavel("CODIGOFUNCCONTROUTRO"));
  EXPECT_TRUE(dm.CampoEditavel("NOMEEMPRESA"));
  EXPECT_FALSE(dm.CampoEditavel("ORDEMCALCULO"));
  DigitarCampo(dm, "TIPOINSCR", "1");
  EXPECT_EQ(ds.FieldByName("INSCRFEDERAL").EditMask, "999.999.999-99");
  DigitarCampo(dm, "TIPOINSCR", "2");
  EXPECT_EQ(ds.FieldByName("INSCRFEDERAL").EditMask, "99.999.999/9999-99");
  DigitarCampo(dm, "TIPOOUTRO", "3");
  EXPECT_TRUE(dm.CampoEditavel("CODIGOEMPRESAOUTRO"));
  EXPECT_FALSE(dm.CampoEditavel("TIPOINSCR"));
  EXPECT_TRUE(ds.FieldByName("CODIGOFUNCCONTROUTRO").Required);
  DigitarCampo(dm, "CODIGOEMPRESAOUTRO", "2");
  DigitarCampo(dm, "CODIGOFUNCCONTROUTRO", "1");
  DigitarCampo(dm, "TIPOOUTRO", "2");
  EXPECT_TRUE(ds.FieldByName("CODIGOEMPRESAOUTRO").EhNulo());
  EXPECT_TRUE(ds.FieldByName("CODIGOFUNCCONTROUTRO").EhNulo());
  dm.Cancelar();
}

// One calculation order per contract; the row holding it keeps it. The
// order is not typed: the calculation order's adjustment writes it.
TEST_P(RuvDMFuncOutroContrTeste, OrdemDeCalculoUnicaNoContrato) {
  SemearOrdem(2, 1, 1);
  auto& dm = Abrir("TnRuvDMFuncOutroContr");
  TnClientDataSet& ds = dm.nClientDataSet();
  const auto comOrdem = [&](int contrato, int ordem) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOFUNCCONTR", std::to_string(contrato)}, {"NOMEEMPRESA", "Mercado"}});
      ds.Edit();
      DefinirValorProtegido(ds.FieldByName("ORDEMCALCULO"), TnValor(ordem));
      dm.Gravar();
    });
  };
  EXPECT_EQ(comOrdem(2, 1), "ORDEMCALCULO: Já existe cadastro com esta mesma Ordem de Cálculo");
  EXPECT_EQ(comOrdem(2, 2), "");
  EXPECT_EQ(comOrdem(3, 1), "");
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;SEQ", {TnValor(2), TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "NOMEEMPRESA", "Mercado Central");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, ORDEMCALCULO FROM FUNCOUTROCONTR ORDER BY 1, 2"),
            "2,1,1;2,2,2;3,3,1;");
}

TEST_P(RuvDMFuncOutroContrTeste, ConsultaComOsDoisNomes) {
  Semear("FUNCOUTROCONTR", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"SEQ", 1}, {"TIPOOUTRO", 1},
                            {"CODIGOEMPRESAOUTRO", 2}, {"CODIGOFUNCCONTROUTRO", 1}});
  SemearOrdem(2, 1, 1);
  auto& dc = Abrir("TnRuvDCFuncOutroContr");
  std::string nomes;
  const TnClientDataSet& ds = dc.nClientDataSet();
  for (dc.nClientDataSet().First(); !ds.Eof(); dc.nClientDataSet().Next())
    nomes += ds.FieldByName("NOMEFUNC").ComoString() + "/" + ds.FieldByName("NOMEFUNCOUTRO").ComoString() + ";";
  EXPECT_EQ(nomes, "Bruno Lima/;Carla Ferreira/Ana Souza;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncOutroContrTeste);

}  // namespace
}  // namespace nRuvDMFuncOutroContr_U_test
}  // namespace corvane
