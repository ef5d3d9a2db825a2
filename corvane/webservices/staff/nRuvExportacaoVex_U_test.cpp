/*
 * Saves records through the employee registries against the demo database and checks which
 * admission tracking rows keep their send time, when the send button exists and is enabled, and
 * what request its action makes. The cases share one pattern: set the switch, prepare rows with
 * direct SQL, open the module, act on it, then read the tracking rows or the button back. The
 * switch and the extra rows are put in place before the module opens, so its first read already
 * meets them. The last case replaces the platform with a local test server and inspects the
 * request that server recorded.
 */
#include "nRuvExportacaoVex_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "corvane/leaves/nRuvDMAfastamento_U.h"
#include "corvane/registries/employee/nRuvDMFuncContrato_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncCargo_U.h"
#include "corvane/registries/employee/nRuvDMFuncPessoa_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "corvane/webservices/staff/nVexAPIToken_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvExportacaoVex_U_test {

using namespace fw;

namespace {

// Ana Souza (person 1) holds contract 1 (tracking row 5001 of the demo) and,
// in these cases, a copy of it as contract 9 (tracking row 5009).
class ExportacaoVexTeste : public fw::teste::TnTesteModulo {
 protected:
  // A skip raised in the base SetUp only returns from that function, so it is tested here before
  // the demo is selected.
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  void Ligar(bool ligado) { ModosHost(Contexto()).opcoes.usarExportacaoVex = ligado; }
  // Copies the rows a table holds for contract "de" of company 1 under the number "para". The
  // column list and the placeholders come from the result's own fields, so one routine serves
  // tables of different shapes: fields CODIGOEMPRESA and CODIGOFUNCCONTR give "(CODIGOEMPRESA,
  // CODIGOFUNCCONTR) VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR)".
  void CopiarContrato(const char* tabela, int de, int para) {
    auto ds = Conexao().Abrir(std::string("SELECT * FROM ") + tabela +
                                  " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C",
                              {{"C", de}});
    for (; !ds->Eof(); ds->Next()) {
      std::string colunas, valores;
      TnParametros p;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string nome = ds->Fields(i).Nome();
        colunas += (i ? ", " : "") + nome;
        valores += (i ? ", :" : ":") + nome;
        TnValor v = ds->Fields(i).Valor();
        if (nome == "CODIGOFUNCCONTR") v = TnValor(para);
        // The copy gets a registration of its own instead of repeating the source's; contract 9
        // becomes "DEMO0009".
        if (nome == "MATRICULAESOCIAL") v = TnValor(std::string("DEMO000") + std::to_string(para));
        // The type is taken from the source column rather than from the value, which matters when
        // the value is null.
        p.Tipado(nome, v, ds->Fields(i).DataType());
      }
      Conexao().Executar(std::string("INSERT INTO ") + tabela + " (" + colunas + ") VALUES (" + valores + ")", p);
    }
  }
  // Gives the person a second contract that already counts as sent. Its tracking row starts with a
  // send time, so a save that clears it shows up in Enviados().
  void SegundoContrato() {
    for (const char* t : {"FUNCCONTRATO", "FUNCLOCAL", "FUNCCARGO", "FUNCESCALA"}) CopiarContrato(t, 1, 9);
    Conexao().Executar(
        "INSERT INTO ADMISSAOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOVEX, ATIVO, DATAENVIO, "
        "DATAADM, CPFFUNC) VALUES (1, 1, 9, 5009, 1, TIMESTAMP '2026-11-30 10:00:00', DATE '2024-02-01', '1')");
  }
  // The tracking rows still sent.
  std::vector<int> Enviados() {
    // Reads admissions only, so a leave's tracking row never appears here. Sorting by the code
    // lets the cases compare with a fixed list such as {5001, 5009}.
    std::vector<int> r;
    auto ds = Conexao().Abrir("SELECT CODIGOVEX FROM ADMISSAOINTEGRACAOVEX WHERE DATAENVIO IS NOT NULL ORDER BY 1");
    for (; !ds->Eof(); ds->Next()) r.push_back(ds->FieldByName("CODIGOVEX").ComoInteger());
    return r;
  }
  TnRuvDMFuncContrato& Contrato(int codigo) {
    auto& dm = Abrir<TnRuvDMFuncContrato>("TnRuvDMFuncContrato");
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; a failed Locate is recorded and the module is still returned.
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(codigo)}));
    return dm;
  }
  // Tells only whether the action exists. Whether it is enabled is a separate check, since a
  // terminated contract keeps the button but has it off.
  static bool TemBotao(TnDMClientDataSet& dm) { return dm.ActionsDataSet().FindAction("actToolButtonAPIAVex"); }
};

// Makes the same name change as EditingAPersonsNameClearsEveryContractHeld, where both send times
// are lost; with the switch off both must survive.
TEST_P(ExportacaoVexTeste, WithTheSwitchOffNothingShowsAndNothingChanges) {
  Ligar(false);
  SegundoContrato();
  EXPECT_FALSE(TemBotao(Contrato(9)));
  auto& dm = Abrir<TnRuvDMFuncPessoa>("TnRuvDMFuncPessoa");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", {TnValor(1)}));
  ds.Edit();
  ds.FieldByName("NOMEFUNC").DefinirValor(TnValor(std::string("Ana Souza Lima")));
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Enviados(), (std::vector<int>{5001, 5009}));
}

// OPTANTEFGTS is not among the fields compared for the contract table (CODIGOFUNCCONTR and
// DATAADM), so saving it must leave both rows sent.
TEST_P(ExportacaoVexTeste, EditingAContractWithoutItsCodeOrAdmissionClearsNothing) {
  Ligar(true);
  SegundoContrato();
  auto& dm = Contrato(9);
  ASSERT_TRUE(TemBotao(dm));
  EXPECT_TRUE(dm.ActionsDataSet().FindAction("actToolButtonAPIAVex")->Enabled());
  auto& ds = dm.nClientDataSet();
  ds.Edit();
  ds.FieldByName("OPTANTEFGTS").DefinirValor(TnValor(std::string("1")));
  Responder({"Sim", "Sim", "Sim"});
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Enviados(), (std::vector<int>{5001, 5009}));
}

TEST_P(ExportacaoVexTeste, ATerminatedContractsButtonIsOff) {
  Ligar(true);
  // The termination date is written before the module opens, so the record it loads already
  // carries it.
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = DATE '2026-06-30' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  auto& dm = Contrato(1);
  ASSERT_TRUE(TemBotao(dm));
  EXPECT_FALSE(dm.ActionsDataSet().FindAction("actToolButtonAPIAVex")->Enabled());
}

// Runs one and the same leave through two situation types. The contract is terminated throughout,
// so the type alone decides the button: off for "01", on for "07".
TEST_P(ExportacaoVexTeste, ALeaveOfATerminatedContractIsSentOnlyForSituationType07) {
  Ligar(true);
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = DATE '2026-06-30' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  auto& dm = Abrir<TnRuvDMAfastamento>("TnRuvDMAfastamento");
  ASSERT_TRUE(TemBotao(dm));
  auto& ds = dm.nClientDataSet();
  for (const char* tipo : {"01", "07"}) {
    SCOPED_TRACE(tipo);
    Conexao().Executar("UPDATE SITUACAO SET TIPOSIT = :T WHERE CODIGOSIT = 8", {{"T", std::string(tipo)}});
    // On the second pass the cursor may already stand on this leave, and Locate then need not move
    // it. The scroll handler is therefore called directly to have the button worked out again.
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATAAFAST", {TnValor(1), TnValor(TnData::DeAnoMesDia(2025, 5, 12))}));
    dm.nClientDataSetAfterScroll();  // the row shown again
    EXPECT_EQ(dm.ActionsDataSet().FindAction("actToolButtonAPIAVex")->Enabled(), std::string(tipo) == "07");
  }
}

// Two saves of the same job record separate the field that matters from one that does not:
// CODIGOMOTIVO leaves 5001 sent, CODIGOCARGO clears it. The leave row 7001 starts as sent and must
// stay so, because the job table has no compared fields for leaves.
TEST_P(ExportacaoVexTeste, AJobChangeMakesTheAdmissionPendingAndNeverALeave) {
  Ligar(true);
  Conexao().Executar(
      "INSERT INTO AFASTAMENTOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOVEX, "
      "ATIVO, DATAENVIO) VALUES (1, 1, 1, DATE '2025-05-12', 1, 7001, 1, TIMESTAMP '2026-11-30 10:00:00')");
  auto leavePendente = [this] {
    return Conexao().Abrir("SELECT DATAENVIO FROM AFASTAMENTOINTEGRACAOVEX WHERE CODIGOVEX = 7001")
        ->FieldByName("DATAENVIO")
        .EhNulo();
  };
  auto& dm = Abrir<TnRuvDMFuncCargo>("TnRuvDMFuncCargo");
  auto& ds = dm.nClientDataSet();
  ds.First();
  // The expectations below name tracking row 5001, which belongs to contract 1, so the first job
  // record has to be that contract's.
  ASSERT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 1);
  ASSERT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "CODIGOMOTIVO", "4");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Enviados(), (std::vector<int>{5001}));
  ASSERT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "CODIGOCARGO", "5");
              dm.Gravar();
            }),
            "");
  EXPECT_TRUE(Enviados().empty());
  EXPECT_FALSE(leavePendente());
}

// The person's filter holds the person's code and no contract, so one save reaches contracts 1 and
// 9 alike.
TEST_P(ExportacaoVexTeste, EditingAPersonsNameClearsEveryContractHeld) {
  Ligar(true);
  SegundoContrato();
  // Fixes the starting point: the empty list at the end then proves that the save cleared both
  // rows.
  EXPECT_EQ(Enviados(), (std::vector<int>{5001, 5009}));
  auto& dm = Abrir<TnRuvDMFuncPessoa>("TnRuvDMFuncPessoa");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", {TnValor(1)}));
  ds.Edit();
  ds.FieldByName("NOMEFUNC").DefinirValor(TnValor(std::string("Ana Souza Lima")));
  Responder({"Sim", "Sim", "Sim"});
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_TRUE(Enviados().empty());
}

// Contract 1 already has platform code 5001, so the send has to be a PUT to that code's path and
// not a POST of a new record.
TEST_P(ExportacaoVexTeste, F8OnAHeldContractSendsAPutAndShowsOneMessage) {
  Ligar(true);
  teste::TnAmbienteRestTeste rest("vexf8");
  const std::string ca = rest.pasta + "/ca.pem";
  // The test server's own certificate becomes the configured authority, so the client can verify
  // the connection. The temporary stream closes at the end of this statement, which leaves the
  // file complete before it is read.
  std::ofstream(ca) << rest.servidor.CertificadoPEM();
  rest.variaveis.Definir(kConfigApiVexUrl, rest.servidor.Endereco(""));
  rest.variaveis.Definir(kConfigApiVexCA, ca);
  // The address, the authority file and the token must all be stored before the action runs,
  // because the request object reads them in its constructor.
  TnVexAPIToken::GravarToken("tk-f8");
  rest.servidor.Enfileirar({200, R"({"success":true,"message":[]})", "application/json"});
  auto& roteiro = Responder();
  auto& dm = Contrato(1);
  ASSERT_EQ(Erro(dm, [&] { ExecutarAcaoModulo(dm, "ToolButtonAPIAVex"); }), "");
  const auto pedidos = rest.servidor.Pedidos();
  // Fatal on purpose: the lines below index the first request, which must exist.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "PUT");
  EXPECT_EQ(pedidos[0].caminho, "/api/v2/Admissao/5001");
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  // rfind with position 0 is a prefix test, so the rest of the message may vary.
  EXPECT_EQ(roteiro.Mensagens()[0].texto.rfind("Admissão Alterada Com Sucesso Empresa 1 - Admissão", 0), 0u)
      << roteiro.Mensagens()[0].texto;
}

}  // namespace

// TEST_P bodies run only once they are instantiated with parameters, so the cases above depend on
// this line.
TAVIREL_NOS_DOIS_MOTORES(ExportacaoVexTeste);

}  // namespace nRuvExportacaoVex_U_test
}  // namespace corvane
