#include "nRuvDMFuncEscalaValeTransp_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncEscalaValeTransp_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Ana (contract 1, admitted 01/02/2024) bound to scale 3 for March 2024,
// whose quantities for that month were calculated; scale 4 is another one.
class FuncEscalaValeTranspTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCESCALAVALETRANSP", "QTDEVTRANSPDET", "QTDEVTRANSP"});
    for (int escala : {3, 4}) Semear("ESCALAVT", {{"CODIGOESCVT", escala}, {"DESCRESCVT", "Escala"}});
    Semear("FUNCESCALAVALETRANSP", Vinculo("01/03/2024", "31/03/2024"));
    Semear("FUNCESCALAVALETRANSP", Vinculo("01/04/2024", nullptr));
    Semear("QTDEVTRANSP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOESCVT", 3},
                           {"COMPET", fw::teste::Data("01/03/2024")}, {"DATAINICIAL", fw::teste::Data("01/03/2024")},
                           {"DATAFINAL", fw::teste::Data("31/03/2024")}, {"SALDOCARTAO", fw::teste::Dec("0")},
                           {"DIASFALTA", 0}});
  }
  static std::map<std::string, TnValor> Vinculo(const char* inicio, const char* fim) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1},  {"CODIGOFUNCCONTR", 1},
                                         {"DATAINICIAL", fw::teste::Data(inicio)}, {"CODIGOESCVT", 3},
                                         {"ORIGEMDADO", 2},    {"CODIGOUSUARIO", 0},
                                         {"DATAHORALCTO", TnDataHora::Agora()}};
    if (fim) linha["DATAFINAL"] = fw::teste::Data(fim);
    return linha;
  }
  static TnClientDataSet& NaLinha(TnDMClientDataSet& dm, const char* inicio) {
    TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_TRUE(ds.Locate("DATAINICIAL", {TnValor(fw::teste::Data(inicio))}));
    return ds;
  }
  static std::string MudarEscala(TnDMClientDataSet& dm, const char* inicio) {
    return Erro(dm, [&] {
      NaLinha(dm, inicio).Edit();
      DigitarCampo(dm, "CODIGOESCVT", "4");
      dm.Gravar();
    });
  }
  static std::string Excluir(TnDMClientDataSet& dm, const char* inicio) {
    return Erro(dm, [&] {
      NaLinha(dm, inicio).Delete();
      dm.Gravar();
    });
  }
};

TEST_P(FuncEscalaValeTranspTeste, VinculoCalculadoNaoMuda) {
  auto& dm = Abrir("TnRuvDMFuncEscalaValeTransp");
  EXPECT_EQ(MudarEscala(dm, "01/03/2024"), kMsgHistoricoVTCalculado);
  EXPECT_EQ(Excluir(dm, "01/03/2024"), kMsgHistoricoVTCalculado);
  // Without an end the binding is not held.
  EXPECT_EQ(MudarEscala(dm, "01/04/2024"), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL, CODIGOESCVT FROM FUNCESCALAVALETRANSP ORDER BY 1"),
            "01/03/2024,31/03/2024,3;01/04/2024,,4;");
  // Emptying the end of a calculated binding does not set it free.
  EXPECT_EQ(Erro(dm, [&] {
              NaLinha(dm, "01/03/2024").Edit();
              DigitarCampo(dm, "DATAFINAL", "");
              DigitarCampo(dm, "CODIGOESCVT", "4");
              dm.Gravar();
            }),
            kMsgHistoricoVTCalculado);
}

TEST_P(FuncEscalaValeTranspTeste, ConsultaTambemGuarda) {
  auto& dc = Abrir("TnRuvDCFuncEscalaValeTransp");
  EXPECT_EQ(dc.nClientDataSet().FieldByName("NOMEFUNC").DisplayLabel, "Nome Funcionário");
  // The twin is read only; a host that lets rows be deleted through it
  // meets the same guard.
  dc.nClientDataSet().ReadOnly = false;
  EXPECT_EQ(Erro(dc, [&] { NaLinha(dc, "01/03/2024").Delete(); }), kMsgHistoricoVTCalculado);
  // Once the quantities are gone the binding may go.
  Esvaziar({"QTDEVTRANSP"});
  auto& dm = Abrir("TnRuvDMFuncEscalaValeTransp");
  EXPECT_EQ(Excluir(dm, "01/03/2024"), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCESCALAVALETRANSP ORDER BY 1"), "01/04/2024;");
}

// The admission day and the termination day themselves are accepted.
TEST_P(FuncEscalaValeTranspTeste, EntreAdmissaoERescisao) {
  Esvaziar({"FUNCESCALAVALETRANSP"});
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = '2024-06-15' WHERE CODIGOFUNCCONTR = 1");
  struct Caso {
    const char* inicio;
    std::string erro;
  };
  const Caso casos[] = {{"31/01/2024", std::string("DATAINICIAL: ") + kMsgHistoricoVTAntesAdmissao},
                        {"01/02/2024", ""},
                        {"16/06/2024", std::string("DATAINICIAL: ") + kMsgHistoricoVTAposRescisao},
                        {"15/06/2024", ""}};
  auto& dm = Abrir("TnRuvDMFuncEscalaValeTransp");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", c.inicio}, {"CODIGOESCVT", "4"}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, CODIGOESCVT, ORIGEMDADO FROM FUNCESCALAVALETRANSP ORDER BY 1"),
            "01/02/2024,4,2;15/06/2024,4,2;");
}

// As a tab of a contract neither the contract nor the deletion is offered.
TEST_P(FuncEscalaValeTranspTeste, ComoDetalheDoContrato) {
  auto& contratos = Abrir("TnRuvDMFuncContrato");
  ASSERT_TRUE(contratos.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  TnInfoDetalhe info;
  info.classe = "TnRuvDMFuncEscalaValeTransp";
  info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
  info.nome = "Contrato";
  TnDMClientDataSet& dm = contratos.CriarDetalhe(info);
  dm.DepoisConfigurar();  // as the form configures the tab
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  auto& sozinho = Abrir("TnRuvDMFuncEscalaValeTransp");
  EXPECT_TRUE(sozinho.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_TRUE(sozinho.ActionHabilitada(TnDataSetAction::Delete));
}

TAVIREL_NOS_DOIS_MOTORES(FuncEscalaValeTranspTeste);

}  // namespace
}  // namespace nRuvDMFuncEscalaValeTransp_U_test
}  // namespace corvane
