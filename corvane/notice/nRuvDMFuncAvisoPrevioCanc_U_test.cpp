#include "nRuvDMFuncAvisoPrevioCanc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDCAvisoPrevioTrabalhado_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncAvisoPrevioCanc_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping::teste;
namespace {

constexpr const char* kRescisoes = "02 Funcionários\\060 Rescisões";
constexpr const char* kConsultaRescisoes = "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões";

class CancelamentoAvisoPrevioTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    GarantirTabelasTransacao();
    for (const char* tabela : {"ORDEMHISTORICO", "ORDEMHISTORICOPREDADOS"})
      RegistrarDeclaracoesDoFonte("ostrel/transmission", tabela, "predados.tbl");
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCAVISOPREVIOCANC", "FUNCAVISOPREVIO", "AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET",
              "ESOCIALDADOSS2250", "ORDEMHISTORICOPREDADOS", "ORDEMHISTORICO"});
    ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2250'");
    // Daniel's worked notice of 10/02/2025.
    Aviso(51, 1, "10/02/2025", 1);
  }
  void Aviso(int contrato, int seq, const char* data, int tipo) {
    Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", kEmpresaDemo},
                               {"CODIGOFUNCCONTR", contrato},
                               {"COMPLEMENTAR", 1},
                               {"SEQ", seq},
                               {"DATAAVPREVIO", Data(data)},
                               {"AVISOPREVIO", tipo}});
  }
  // The company's non-periodic events are in force from `inicio`.
  void FaseDesde(const char* inicio) {
    ExecutarSQLDireto(
        "UPDATE ESOCIALFASEAMENTO SET DATA = :D WHERE TIPOAMBIENTE = 2 AND CODIGOFASEAMENTO = 1 AND TIPOEVENTO = 2",
        {{"D", Data(inicio)}});
  }
  void Transacao2250(int contrato, std::int64_t codigo, int status) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", kEmpresaDemo},
                                {"CODIGOESOCIALTRANSACAO", codigo},
                                {"EVENTO", "S-2250"},
                                {"STATUS", status}});
    Semear("ESOCIALDADOSS2250", {{"CODIGOEMPRESA", kEmpresaDemo},
                                 {"CODIGOESOCIALTRANSACAO", codigo},
                                 {"CODIGOFUNCCONTR", contrato},
                                 {"SEQ", 1},
                                 {"COMPLEMENTAR", 1}});
  }
  std::string Cancelar(const char* data, const char* seq = "1") {
    auto& dm = Abrir(kClasseFuncAvisoPrevioCanc);
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOFUNCCONTR", "51"}, {"SEQ", seq}, {"DATACANC", data}});
      dm.Gravar();
    });
  }
};

// The cancellation has its menu item in the terminations (its work area
// outside the web build); its lookup and the worked notices' lookup sit in
// the terminations' lookups, not controlled.
TEST_P(CancelamentoAvisoPrevioTeste, FatosDasClasses) {
  const TnFatosEsperados casos[] = {
      {"TnRuvDMFuncAvisoPrevioCanc", kRescisoes, "Cancelamento Aviso Prévio", 30, TnDireitoClasse::Proprio, 1,
       "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;SEQ"},
      {"TnRuvDCFuncAvisoPrevioCanc", kConsultaRescisoes, "Cancelamento Aviso Prévio", 8,
       TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;SEQ"},
      {"TnRuvDCAvisoPrevioTrabalhado", kConsultaRescisoes, "Aviso Prévio Trabalhado", 5,
       TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;SEQ"},
  };
  for (const TnFatosEsperados& c : casos) {
    SCOPED_TRACE(c.classe);
    EXPECT_EQ(ConferirFatos(c).PegarVerificaSelecao(), "CodigoEmpresa");
  }
  TnActionList lista;
  for (const TnFatosEsperados& c : casos) nFindClass(c.classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* canc = lista.FindAction("actTnRuvDMFuncAvisoPrevioCanc");
  ASSERT_NE(canc, nullptr);
  EXPECT_EQ(canc->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoRescisao");
}

// The form: the sequence of the termination hidden and 1 on a new row, the
// notice's date brought from the notice and read only, the reasons.
TEST_P(CancelamentoAvisoPrevioTeste, FormularioETextos) {
  auto& dm = Abrir(kClasseFuncAvisoPrevioCanc);
  EXPECT_FALSE(dm.GetDefinicao("COMPLEMENTAR").Visible());
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("COMPLEMENTAR").Visible);
  EXPECT_TRUE(dm.GetDefinicao("DATAAVPREVIO").ReadOnly());
  EXPECT_EQ(dm.GetDefinicao("DATAAVPREVIO").DisplayFormat(), "dd/mm/yyyy - dddd");
  EXPECT_EQ(dm.GetDefinicao("MOTIVOCANC").NomesValores(),
            TnNomesValores::Ler("Nenhum=0\nReconsideração prevista no artigo 489 da CLT=1\nDeterminação Judicial=2\n"
                                "Cumprimento de norma legal=3\nOutros=9"));
  for (const char* campo : {"DATAAVPREVIO", "DATACANC", "MOTIVOCANC", "OBSERVACAO", "COMPLEMENTAR"})
    EXPECT_NE(dm.nClientDataSet().FieldByName(campo).Rotulo(), campo) << campo;
  FaseDesde("01/01/2030");
  EXPECT_EQ(Cancelar("11/02/2025"), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, MOTIVOCANC FROM FUNCAVISOPREVIOCANC"), "51,1,1,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCAVISOPREVIOCANC WHERE DATAAVPREVIO = '2025-02-10' AND "
                   "DATACANC = '2025-02-11'"),
            "1;");
}

// A cancellation names a notice of the contract.
TEST_P(CancelamentoAvisoPrevioTeste, AvisoInexistenteRecusado) {
  EXPECT_EQ(Cancelar("11/02/2025", "2"), std::string("SEQ: ") + kMensagemAvisoNaoCadastrado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCAVISOPREVIOCANC"), "0;");
}

// The checks in their order: the date always; within the eSocial phase of
// the notice date, the notice's own event (with the optional fields on) and
// its pending changes.
TEST_P(CancelamentoAvisoPrevioTeste, DatasEFasesDoeSocial) {
  struct Caso {
    const char* descricao;
    const char* cancelamento;
    const char* fase;   // first date of the non-periodic events
    int facultativo;    // GERARCAMPOFACULTATIVOESOCIAL
    int status2250;     // -1: no S-2250 transaction
    bool preDados;      // the notice history holds a pending change
    std::string erro;
  };
  const std::string data = std::string("DATACANC: ") + kMensagemDataCancelamentoAviso;
  const Caso casos[] = {
      {"on the notice date", "10/02/2025", "01/01/2030", 0, -1, false, data},
      {"before the notice date", "09/02/2025", "01/03/2018", 0, 8, false, data},
      {"one day later, outside the phase", "11/02/2025", "01/01/2030", 1, -1, true, ""},
      {"phase begins the day after the notice", "11/02/2025", "11/02/2025", 1, 0, true, ""},
      {"in phase, optional fields off, nothing sent", "11/02/2025", "10/02/2025", 0, -1, false, ""},
      {"in phase, optional fields on, nothing sent", "11/02/2025", "01/03/2018", 1, -1, false,
       kMensagemAguardeEnvioAviso},
      {"in phase, optional fields on, only an excluded event", "11/02/2025", "01/03/2018", 1, 9, false,
       kMensagemAguardeEnvioAviso},
      {"in phase, optional fields on, processed", "11/02/2025", "01/03/2018", 1, 8, false, ""},
      {"in phase, optional fields off, generated and waiting", "11/02/2025", "01/03/2018", 0, 0, false,
       kMensagemAlteracaoAvisoPendente},
      {"in phase, optional fields on, sent and waiting", "11/02/2025", "01/03/2018", 1, 7, false,
       kMensagemAlteracaoAvisoPendente},
      {"in phase, optional fields off, pending history", "11/02/2025", "01/03/2018", 0, -1, true,
       kMensagemAlteracaoAvisoPendente},
      {"in phase, optional fields on, processed but pending history", "11/02/2025", "01/03/2018", 1, 15, true,
       kMensagemAlteracaoAvisoPendente},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    Esvaziar({"FUNCAVISOPREVIOCANC", "ESOCIALDADOSS2250", "ORDEMHISTORICOPREDADOS"});
    ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2250'");
    FaseDesde(c.fase);
    ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET GERARCAMPOFACULTATIVOESOCIAL = :F", {{"F", c.facultativo}});
    if (c.status2250 >= 0) Transacao2250(51, 900001, c.status2250);
    if (c.preDados)
      Semear("ORDEMHISTORICOPREDADOS",
             {{"SEQHISTORICO", 1}, {"CODIGOEMPRESA", kEmpresaDemo}, {"TABELAHISTORICO", kHistoricoAvisoPrevio}});
    EXPECT_EQ(Cancelar(c.cancelamento), c.erro);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCAVISOPREVIOCANC"), c.erro.empty() ? "1;" : "0;");
  }
}

// A change of the notice not yet copied to the companies counts as well,
// and one of every company too; another company's does not.
TEST_P(CancelamentoAvisoPrevioTeste, HistoricoAindaNaoCopiado) {
  FaseDesde("01/03/2018");
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET GERARCAMPOFACULTATIVOESOCIAL = 0");
  struct Caso {
    TnValor empresa;
    const char* tabela;
    std::string erro;
  };
  const Caso casos[] = {{TnValor(2), kHistoricoAvisoPrevio, ""},
                        {TnValor(kEmpresaDemo), "FUNCCONTRATOHS", ""},
                        {TnValor(), "funcavisoprevioHS", kMensagemAlteracaoAvisoPendente},
                        {TnValor(kEmpresaDemo), kHistoricoAvisoPrevio, kMensagemAlteracaoAvisoPendente}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    Esvaziar({"FUNCAVISOPREVIOCANC", "ORDEMHISTORICO"});
    Semear("ORDEMHISTORICO", {{"SEQHISTORICO", 7}, {"CODIGOEMPRESA", c.empresa}, {"TABELAHISTORICO", c.tabela}});
    EXPECT_EQ(Cancelar("11/02/2025"), c.erro);
  }
}

// The worked notices (kinds 1 and 4), once per batch of the contract and
// once without a batch when it is in none; indemnified and absence notices
// are left out.
TEST_P(CancelamentoAvisoPrevioTeste, AvisosTrabalhadosPorLote) {
  Aviso(1, 1, "03/03/2025", 2);
  Aviso(2, 1, "04/03/2025", 3);
  Aviso(3, 1, "05/03/2025", 4);
  for (int lote : {1, 2}) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                  {"LOTEAVPREVRESCCOLET", lote},
                                  {"DATACADASTRO", Data("10/02/2025")},
                                  {"ORIGEM", lote - 1},
                                  {"ESTADO", lote - 1},
                                  {"DATARESC", Data("28/02/2025")},
                                  {"DATAPGTORESC", Data("07/03/2025")}});
    Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", kEmpresaDemo},
                                      {"LOTEAVPREVRESCCOLET", lote},
                                      {"CODIGOFUNCCONTR", 51},
                                      {"CALCULADO", "0"}});
  }
  auto& dm = Abrir(kClasseConsultaAvisoPrevioTrabalhado);
  TnClientDataSet& ds = dm.nClientDataSet();
  std::string linhas;
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "," + ds.FieldByName("LOTEAVPREVRESCCOLET").ComoString() +
              ";";
  EXPECT_EQ(linhas, "3,;51,1;51,2;");
  EXPECT_FALSE(ds.FieldByName("LOTEAVPREVRESCCOLET").Visible);
  ds.First();
  EXPECT_EQ(ds.FieldByName("DATAAVPREVIO").DisplayText(), "05/03/2025 - quarta-feira");
  EXPECT_EQ(ds.FieldByName("DATAAVPREVIO").Rotulo(), "Data do Aviso Prévio");
  EXPECT_EQ(ds.FieldByName("COMPLEMENTAR").Rotulo(), "Rescisão Complementar");
}

TAVIREL_NOS_DOIS_MOTORES(CancelamentoAvisoPrevioTeste);

}  // namespace
}  // namespace nRuvDMFuncAvisoPrevioCanc_U_test
}  // namespace corvane
