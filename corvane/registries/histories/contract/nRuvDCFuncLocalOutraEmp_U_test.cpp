#include "nRuvDCFuncLocalOutraEmp_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncLocalOutraEmp_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDCFuncLocalOutraEmp_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's rows: Ana (1) in the head office from 01/02/2024, Bruno (2)
// from 03/06/2024 serving taker 10 (CNPJ 98.765.432/0001-98) from that
// day, Carla (3) from 17/03/2025. Ana gets an allocation of her own here,
// on a day without a workplace row.
class RuvDCFuncLocalOutraEmpTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gUtilRateio", "1");
    Alocar(1, "2025-01-10", "2100-12-31");
  }
  void Alocar(int contrato, const char* inicio, const char* fim) {
    Conexao().Executar(std::string("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "
                                   "CODIGOOUTEMP, CODIGOMOTIVO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (1, ") +
                       std::to_string(contrato) + ", '" + inicio + "', '" + fim + "', 10, 1, 2, 0, '2025-01-10 08:00:00')");
  }
  TnRuvDCFuncLocalOutraEmp& Consulta() { return Abrir<TnRuvDCFuncLocalOutraEmp>("TnRuvDCFuncLocalOutraEmp"); }
  // "contract date: establishment/organisational unit/taker/inscription;"
  // of the three workers.
  static std::string Grade(TnDMClientDataSet& dm) {
    std::string s;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() <= 3)
        s += ds.FieldByName("CODIGOFUNCCONTR").Text() + " " + ds.FieldByName("DATATRANSF").Text() + ":" +
           ds.FieldByName("CODIGOESTAB").Text() + "/" + ds.FieldByName("CLASSIFORGAN").Text() + "/" +
           ds.FieldByName("CODIGOOUTEMP").Text() + "/" + ds.FieldByName("INSCRFEDERAL").Text() + ";";
    return s;
  }
};

TEST_P(RuvDCFuncLocalOutraEmpTeste, UmaLinhaPorDataDeCadaHistorico) {
  auto& dm = Consulta();
  EXPECT_EQ(Grade(dm),
            "1 01/02/2024:1/1//;1 10/01/2025://10/;2 03/06/2024:1/1/10/98.765.432/0001-98;3 17/03/2025:1/1//;");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATATRANSF", {TnValor(1), TnValor(fw::teste::Data("10/01/2025"))}));
  EXPECT_TRUE(ds.FieldByName("CODIGOESTAB").EhNulo());
  EXPECT_EQ(ds.FieldByName("INSCRFEDERAL").Valor().ComoString(), "");
  EXPECT_EQ(ds.FieldByName("CODIGOMOTIVO").ComoInteger(), 1);
}

// The date selection keeps the workplace row in force on it and the later
// ones, and the allocations still running on it.
TEST_P(RuvDCFuncLocalOutraEmpTeste, SelecaoPorData) {
  Alocar(1, "2024-03-01", "2024-12-31");
  Conexao().Executar("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
                     "CODIGOMOTIVO, DATAHORACADAST, TIPOADMRAIS, TIPOADMCAGED, TIPOTRANSF, ORIGEMDADO, CODIGOUSUARIO, "
                     "DATAHORALCTO) VALUES (1, 1, '2024-09-01', 1, '2', 1, '2024-09-01 08:00:00', 1, '10', 2, 2, 0, "
                     "'2024-09-01 08:00:00')");
  Contexto().SetarValorExternalVar("pDataTransf_MAIORIGUAL", "01/01/2025");
  EXPECT_EQ(Grade(Consulta()),
            "1 01/09/2024:1/2//;1 10/01/2025://10/;2 03/06/2024:1/1/10/98.765.432/0001-98;3 17/03/2025:1/1//;");
}

// Pressing one button releases the other; pressing it again shows all.
TEST_P(RuvDCFuncLocalOutraEmpTeste, BotoesLocaisETomadores) {
  auto& dm = Consulta();
  ExecutarAcaoModulo(dm, "Localis");
  EXPECT_EQ(Grade(dm), "1 01/02/2024:1/1//;2 03/06/2024:1/1/10/98.765.432/0001-98;3 17/03/2025:1/1//;");
  ExecutarAcaoModulo(dm, "Tomadores");
  EXPECT_FALSE(AcaoDoModulo(dm, "Localis").Checked());
  EXPECT_TRUE(AcaoDoModulo(dm, "Tomadores").Checked());
  EXPECT_EQ(Grade(dm), "1 10/01/2025://10/;2 03/06/2024:1/1/10/98.765.432/0001-98;");
  ExecutarAcaoModulo(dm, "Tomadores");
  EXPECT_FALSE(AcaoDoModulo(dm, "Tomadores").Checked());
  EXPECT_EQ(Grade(dm),
            "1 01/02/2024:1/1//;1 10/01/2025://10/;2 03/06/2024:1/1/10/98.765.432/0001-98;3 17/03/2025:1/1//;");
}

TEST_P(RuvDCFuncLocalOutraEmpTeste, SemTomadoresSemBotoes) {
  Contexto().SetarValorExternalVar("gUtilRateio", "0");
  auto& dm = Consulta();
  EXPECT_FALSE(dm.EstadoCampo("CODIGOOUTEMP").visible);
  EXPECT_TRUE(AcoesDoModulo(dm).empty());
}

// The combined screen keeps the open lookup in step with its saves and
// deletions, without the lookup reading the database again.
TEST_P(RuvDCFuncLocalOutraEmpTeste, TelaMantemAConsultaEmDia) {
  auto& consulta = Consulta();
  ExecutarAcaoModulo(consulta, "Tomadores");
  const auto versao = consulta.VersaoSincro();
  auto& tela = Abrir<TnRuvDMFuncLocalOutraEmp>("TnRuvDMFuncLocalOutraEmp");
  EXPECT_EQ(Erro([&] {
              IncluirRegistro(tela, {{"CODIGOFUNCCONTR", "3"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOOUTEMP", "10"},
                                     {"CODIGOMOTIVOOUTRAEMP", "1"}});
            }),
            "");
  EXPECT_GT(consulta.VersaoSincro(), versao);
  EXPECT_EQ(Grade(consulta),
            "1 10/01/2025://10/;2 03/06/2024:1/1/10/98.765.432/0001-98;3 01/04/2025://10/98.765.432/0001-98;");
  EXPECT_TRUE(AcaoDoModulo(consulta, "Tomadores").Checked());
  Responder({"Sim Todos"});
  EXPECT_EQ(Erro([&] {
              ExcluirRegistroPerguntando(tela, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"DATATRANSF", "01/04/2025"}},
                                         kCaptionLocaisTomadores);
            }),
            "");
  EXPECT_EQ(Grade(consulta), "1 10/01/2025://10/;2 03/06/2024:1/1/10/98.765.432/0001-98;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCFuncLocalOutraEmpTeste);

}  // namespace
}  // namespace nRuvDCFuncLocalOutraEmp_U_test
}  // namespace corvane
