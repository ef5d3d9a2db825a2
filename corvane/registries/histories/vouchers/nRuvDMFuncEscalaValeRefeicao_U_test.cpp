#include "nRuvDMFuncEscalaValeRefeicao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRuvUtilValidarDataHist_U.h"

namespace corvane {
namespace nRuvDMFuncEscalaValeRefeicao_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// Ana (contract 1) was admitted on 01/02/2024; meal scales 1 to 3 exist.
class RuvDMFuncEscalaValeRefeicaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCESCALAVALEREFEICAO", "REFEICAOESCALADET", "REFEICAOESCALA"});
    for (int escala : {1, 2, 3})
      Semear("REFEICAOESCALA", {{"CODIGOESCALAREFEICAO", escala}, {"DESCRESCALAREFEICAO", "Escala " + std::to_string(escala)}});
  }
  void Vinculo(const char* inicio, int escala, const char* fim = nullptr) {
    Semear("FUNCESCALAVALEREFEICAO", {{"CODIGOEMPRESA", 1},
                                      {"CODIGOFUNCCONTR", 1},
                                      {"DATAINICIAL", Data(inicio)},
                                      {"DATAFINAL", fim ? TnValor(Data(fim)) : TnValor()},
                                      {"CODIGOESCALAREFEICAO", escala},
                                      {"ORIGEMDADO", 2},
                                      {"CODIGOUSUARIO", 0},
                                      {"DATAHORALCTO", TnDataHora::Agora()}});
  }
  std::string Incluir(const TnParesCampo& campos) {
    auto& dm = Abrir("TnRuvDMFuncEscalaValeRefeicao");
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::string Vinculos() {
    return Linhas("SELECT DATAINICIAL, DATAFINAL, CODIGOESCALAREFEICAO, ORIGEMDADO FROM FUNCESCALAVALEREFEICAO "
                  "ORDER BY DATAINICIAL, CODIGOESCALAREFEICAO");
  }
};

// A new binding ends, the day before it starts, every open binding of the
// contract that started earlier, whatever its scale; one starting on that
// day itself, one already ended and another contract's stay as they are.
TEST_P(RuvDMFuncEscalaValeRefeicaoTeste, NovoVinculoEncerraOsAbertos) {
  Vinculo("01/01/2024", 1);
  Vinculo("01/02/2024", 2);
  Vinculo("29/02/2024", 3);
  Vinculo("01/12/2023", 3, "31/12/2023");
  Semear("FUNCESCALAVALEREFEICAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("03/06/2024")},
                                    {"CODIGOESCALAREFEICAO", 1}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                    {"DATAHORALCTO", TnDataHora::Agora()}});
  EXPECT_EQ(Incluir({{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/03/2024"}, {"CODIGOESCALAREFEICAO", "1"}}), "");
  EXPECT_EQ(Vinculos(),
            "01/12/2023,31/12/2023,3,2;01/01/2024,29/02/2024,1,2;01/02/2024,29/02/2024,2,2;29/02/2024,,3,2;"
            "01/03/2024,,1,2;03/06/2024,,1,2;");
}

// Changing or deleting a binding ends nothing; an insert that fails to be
// written takes the closing back with it.
TEST_P(RuvDMFuncEscalaValeRefeicaoTeste, SoAInclusaoEncerraENadaSePerde) {
  Vinculo("01/02/2024", 1);
  Vinculo("01/03/2024", 2, "31/03/2024");
  auto& dm = Abrir("TnRuvDMFuncEscalaValeRefeicao");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIAL;CODIGOESCALAREFEICAO", {TnValor(Data("01/03/2024")), TnValor(2)}));
  EXPECT_EQ(Erro(dm,
                 [&] {
                   ds.Edit();
                   ds.FieldByName("DATAFINAL").Clear();
                   dm.Gravar();
                 }),
            "");
  ASSERT_TRUE(ds.Locate("DATAINICIAL;CODIGOESCALAREFEICAO", {TnValor(Data("01/03/2024")), TnValor(2)}));
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Escala de Vale Refeição"); }), "");
  EXPECT_EQ(Vinculos(), "01/02/2024,,1,2;");
  // The same key again: the row is refused by the database after the open
  // binding was ended, and the binding is open again.
  Vinculo("01/04/2024", 3, "30/04/2024");
  EXPECT_NE(Incluir({{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/04/2024"}, {"CODIGOESCALAREFEICAO", "3"}}), "");
  EXPECT_EQ(Vinculos(), "01/02/2024,,1,2;01/04/2024,30/04/2024,3,2;");
}

TEST_P(RuvDMFuncEscalaValeRefeicaoTeste, DatasDoContrato) {
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCCONTR = 2",
                     {{"D", Data("15/06/2024")}});
  struct Caso {
    const char *contrato, *inicio, *fim;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", "01/02/2024", "", ""},
      {"1", "31/01/2024", "", std::string("DATAINICIAL: ") + kMsgHistoricoAntesAdmissao},
      {"1", "10/02/2024", "09/02/2024", std::string("DATAINICIAL: ") + kMsgHistoricoFimAntesInicio},
      {"2", "15/06/2024", "", ""},
      {"2", "16/06/2024", "", std::string("DATAINICIAL: ") + kMsgHistoricoAposRescisao},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.inicio + " " + c.fim);
    TnParesCampo campos{{"CODIGOFUNCCONTR", c.contrato}, {"DATAINICIAL", c.inicio}, {"CODIGOESCALAREFEICAO", "1"}};
    if (*c.fim) campos.push_back({"DATAFINAL", c.fim});
    EXPECT_EQ(Incluir(campos), c.erro);
  }
}

// As a tab of the contract the contract is the master's and rows are not
// deleted from there; the twin lists the worker's name.
TEST_P(RuvDMFuncEscalaValeRefeicaoTeste, ComoAbaDoContratoEConsulta) {
  Vinculo("01/02/2024", 1);
  auto& contratos = Abrir<TnDMClientDataSet>("TnRuvDMFuncContrato");
  ASSERT_TRUE(contratos.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  TnInfoDetalhe info;
  info.classe = "TnRuvDMFuncEscalaValeRefeicao";
  info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
  info.nome = "Contrato";
  TnDMClientDataSet& aba = contratos.CriarDetalhe(info);
  aba.DepoisConfigurar();
  EXPECT_FALSE(aba.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(aba.ActionHabilitada(TnDataSetAction::Delete));
  auto& sozinho = Abrir("TnRuvDMFuncEscalaValeRefeicao");
  EXPECT_TRUE(sozinho.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_TRUE(sozinho.ActionHabilitada(TnDataSetAction::Delete));

  auto& consulta = Abrir("TnRuvDCFuncEscalaValeRefeicao");
  const TnClientDataSet& ds = consulta.nClientDataSet();
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncEscalaValeRefeicaoTeste);

}  // namespace
}  // namespace nRuvDMFuncEscalaValeRefeicao_U_test
}  // namespace corvane
