#include "nRuvDMFuncProcesso_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nLeiauteOpcaoSistema_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMFuncProcesso_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// The demo's process 3 is valid through 2025 and binds Ana (contract 1) for
// the income tax; process 8 is seeded here without validity. The demo
// company is on the simplified eSocial layout.
class RuvDMFuncProcessoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 8}, {"NUMEROPROC", "00099990020254036100"},
                              {"DESCRICAOJUDADM", "Contribuições sem prazo"}});
  }
  std::string Gravar(const TnParesCampo& campos) {
    auto& dm = Abrir("TnRuvDMFuncProcesso");
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  static TnParesCampo Vinculo(const char* processo, const char* inicio, const char* fim, const char* abrangencia) {
    return {{"CODIGOFUNCCONTR", "2"},
            {"DATAINICIAL", inicio},
            {"DATAFINAL", fim},
            {"ABRANGENCIADECISAO", abrangencia},
            {"CODIGOPROCESSOJUDADM", processo}};
  }
  void LeiauteAnterior() {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = '2.5'");
    eSocialRuv(Contexto()).Recarregar();
  }
};

// A process's validity fixes the binding's period; one without validity
// takes any; the simplified layout keeps the scopes 1 and 2.
TEST_P(RuvDMFuncProcessoTeste, ValidadeDoProcessoEAbrangencia) {
  struct Caso {
    const char *processo, *inicio, *fim, *abrangencia, *erro;
  };
  const std::string forcaDoLeiaute = kMsgAbrangenciaLeiauteSimplificado;
  const Caso casos[] = {
      {"3", "01/02/2025", "31/12/2025", "2", "DATAINICIAL: A data inicial deve ser igual a data inicial de validade do "
                                             "processo informado."},
      {"3", "01/01/2025", "30/06/2025", "2", "DATAFINAL: A data final deve ser igual a data final de validade do "
                                             "processo informado."},
      {"3", "01/01/2025", "31/12/2025", "3", forcaDoLeiaute.c_str()},
      {"8", "15/03/2024", "01/01/2030", "4", forcaDoLeiaute.c_str()},
      {"3", "01/01/2025", "31/12/2025", "2", ""},
      {"8", "15/03/2024", "01/01/2030", "1", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.processo) + " " + c.inicio + " " + c.fim + " " + c.abrangencia);
    EXPECT_EQ(Gravar(Vinculo(c.processo, c.inicio, c.fim, c.abrangencia)), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, ABRANGENCIADECISAO, CODIGOPROCESSOJUDADM, DATAINICIAL, DATAFINAL, "
                   "ORIGEMDADO FROM FUNCPROCESSO ORDER BY 1, 2, 3"),
            "1,1,3,01/01/2025,31/12/2025,2;2,1,8,15/03/2024,01/01/2030,2;2,2,3,01/01/2025,31/12/2025,2;");
  EXPECT_EQ(Gravar(Vinculo("9", "01/01/2025", "31/12/2025", "1")).rfind("CODIGOPROCESSOJUDADM: ", 0), 0u);
}

// The installation is on the simplified layout while any company is: a
// company back on the earlier layout alone lets the scopes 3 and 4 through.
TEST_P(RuvDMFuncProcessoTeste, AbrangenciasDoLeiauteAnterior) {
  EXPECT_TRUE(EhLeiauteSimplicadoOpcaoSistema());
  LeiauteAnterior();
  EXPECT_FALSE(EhLeiauteSimplicadoOpcaoSistema());
  EXPECT_EQ(Gravar(Vinculo("8", "01/01/2025", "31/12/2025", "3")), "");
  EXPECT_EQ(Gravar(Vinculo("3", "01/01/2025", "31/12/2025", "4")), "");
  Semear("ESOCIALCFG", {{"CODIGOEMPRESA", 2}, {"DATAINICIAL", Data("01/01/2024")}, {"VERSAOLEIAUTEESOCIAL", "S_01_03_00"}});
  eSocialRuv(Contexto()).Recarregar();
  EXPECT_TRUE(EhLeiauteSimplicadoOpcaoSistema());
  Esvaziar({"ESOCIALCFG"});
  eSocialRuv(Contexto()).Recarregar();
  EXPECT_FALSE(EhLeiauteSimplicadoOpcaoSistema());
}

// Who typed the binding and when, also when it changes.
TEST_P(RuvDMFuncProcessoTeste, CarimboDeQuemDigitou) {
  ExecutarSQLDireto("UPDATE FUNCPROCESSO SET CODIGOPROCESSOJUDADM = 8, ORIGEMDADO = 3, CODIGOUSUARIO = 9");
  auto& dm = Abrir("TnRuvDMFuncProcesso");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  ds.Edit();
  DigitarCampo(dm, "DATAFINAL", "30/06/2025");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAFINAL, ORIGEMDADO, CODIGOUSUARIO FROM FUNCPROCESSO"),
            "30/06/2025,2," + std::to_string(PegarCodigoUsuario()) + ";");
}

TEST_P(RuvDMFuncProcessoTeste, ConsultasESuasAcoes) {
  auto& consulta = Abrir("TnRuvDCFuncProcesso");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().FieldCount(), 6);
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_EQ(Abrir("TnRuvDMFuncProcesso").PegarVerificaSelecao(), "CODIGOEMPRESA");
  auto& processos = Abrir("TnRuvDCProcessoJudAdm");
  EXPECT_EQ(processos.nClientDataSet().RecordCount(), 2);
  EXPECT_FALSE(processos.nClientDataSet().FieldByName("CODIGOEMPRESA").Visible);
  // None is offered to the web client; the process lookup has no action.
  TnActionList lista;
  for (const char* classe : {"TnRuvDMFuncProcesso", "TnRuvDCFuncProcesso", "TnRuvDPLancFuncProcesso",
                             "TnRuvDCProcessoJudAdm"})
    nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  EXPECT_EQ(lista.FindAction("actTnRuvDCProcessoJudAdm"), nullptr);
  EXPECT_FALSE(lista.FindAction("actTnRuvDCFuncProcesso")->CriarMenu());
  for (const char* acao : {"actTnRuvDMFuncProcesso", "actTnRuvDCFuncProcesso", "actTnRuvDPLancFuncProcesso"})
    EXPECT_FALSE(lista.FindAction(acao)->CriarHTTP()) << acao;
}

TEST(FuncProcessoMenu, AcoesDosProcessos) {
  ConferirAcoes({
      {"TnRuvDMFuncProcesso", "02 Funcionários\\030 Históricos\\260 Processos Judiciais", "Processos Judiciais", 10,
       true, ""},
      {"TnRuvDCFuncProcesso", "01 Cadastros\\00 Consultas\\02 Funcionários", "Processos Judiciais", 0, false, ""},
      {"TnRuvDPLancFuncProcesso", "02 Funcionários\\030 Históricos\\260 Processos Judiciais",
       "Lançamentos Processos Judiciais", 20, true, ""},
  });
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncProcessoTeste);

}  // namespace
}  // namespace nRuvDMFuncProcesso_U_test
}  // namespace corvane
