#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "nAfastamentosTeste_U.h"
#include "nRuvDMAfastamento_U.h"
#include "nSituacoesTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"

namespace corvane {
namespace nEfeitosAfastamento_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::kEmpresaDemo;
namespace {

// Situations the cases seed: a paid leave of more than thirty days (type
// "09"), a sickness leave of more than six months ("03"), a leave that adds
// its time to the period ("05"), maternity ("14") and paternity ("18") with
// their extension situations ("26", "28"), and a short leave that lengthens
// the experience contract ("16"). The shipped 5 is the absence ("99").
constexpr int kSitTrintaDias = 861, kSitSeisMeses = 862, kSitAcrescimo = 863;
constexpr int kSitMaternidade = 864, kSitProrrogMaternidade = 865;
constexpr int kSitPaternidade = 866, kSitProrrogPaternidade = 867;
constexpr int kSitExperiencia = 868;
constexpr int kSitFaltas = 5;

// Demo contract 1, admitted on 01/01/2024 for the cases, with the periods
// 2024 and 2025 open, each limit one year after its end less 30 days.
class RuvDMAfastamentoEfeitosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"AFASTAMENTO", "FUNCESTABIL", "RESCISAO", "TRANSFFUNCSAIDA"});
    for (const char* tabela : {"RECIBOFERIAS", "PROVISAOFERIAS", "PERIODOAQUIS"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = 1",
                        {{"E", kEmpresaDemo}});
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = :D, DIACONTREXP = 0, DIAPRORROGCONTREXP = 0 WHERE "
                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = 1",
                      {{"D", Data("01/01/2024")}, {"E", kEmpresaDemo}});
    for (const char* inicio : {"01/01/2024", "01/01/2025"}) SemearPeriodo(Data(inicio), 1);
    const auto situacao = [&](int codigo, const char* tipo, int perde, const char* prorroga = "0") {
      auto c = ColunasSituacaoTeste(codigo, tipo, 0);
      c["PERDEFERIAS"] = TnValor(perde);
      c["PRORROGACONTRATOEXP"] = TnValor(prorroga);
      Semear("SITUACAO", c);
    };
    situacao(kSitTrintaDias, "09", 2);
    situacao(kSitSeisMeses, "03", 1);
    situacao(kSitAcrescimo, "05", 3);
    situacao(kSitMaternidade, "14", 4);
    situacao(kSitProrrogMaternidade, "26", 4);
    situacao(kSitPaternidade, "18", 4);
    situacao(kSitProrrogPaternidade, "28", 4);
    situacao(kSitExperiencia, "16", 4, "1");
    LiberarSingletonCursorSituacao();
    Contexto().SetarValorExternalVar("gCodigoEmpresa", std::to_string(kEmpresaDemo));
    Contexto().SetarValorExternalVar("gProrrogaLicMat", "1");
  }

  void SemearPeriodo(TnData inicio, int situacao, TnData fim = {}) {
    if (fim.EhZero()) fim = inicio.SomarAnos(1).SomarDias(-1);
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                            {"DATAINICIAL", TnValor(inicio)}, {"DATAFINAL", TnValor(fim)},
                            {"SITPERIODO", TnValor(situacao)}, {"DIASFALTAS", TnValor(0)}, {"DIASAFAST", TnValor(0)},
                            {"DIASLICREM", TnValor(0)}, {"DIASLICMATERN", TnValor(0)}, {"DIASSERVMILIT", TnValor(0)},
                            {"DATALIMPGTO", TnValor(fim.SomarAnos(1).SomarDias(-30))},
                            {"CODIGOUSUARIO", TnValor(0)}, {"DATAHORALCTO", TnValor(TnDataHora::Agora())},
                            {"ORIGEMDADO", TnValor(1)}});
  }
  void SemearRecibo(const char* periodo, const char* ferias, int tipo = 1) {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                            {"DATAINICIAL", TnValor(Data(periodo))}, {"DATAINICIALFERIAS", TnValor(Data(ferias))},
                            {"DATAFINALFERIAS", TnValor(Data(ferias).SomarDias(29))}, {"DATAPGTO", TnValor(Data(ferias))},
                            {"TIPORECIBO", TnValor(tipo)}, {"SEQRECIBOFERIAS", TnValor(1)}});
  }
  void SemearProvisao(const char* periodo, const char* compet) {
    Semear("PROVISAOFERIAS", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                              {"DATAINICIAL", TnValor(Data(periodo))}, {"COMPET", TnValor(Data(compet))}});
  }

  TnRuvDMAfastamento& Afastamentos() { return Abrir<TnRuvDMAfastamento>("TnRuvDMAfastamento"); }
  // Types a leave of contract 1 and saves it; "" when saved.
  // An absence over rest days asks whether to go on: "Sim".
  std::string Lancar(TnRuvDMAfastamento& dm, const char* inicio, int situacao, TnParesCampo mais = {}) {
    const std::string codigo = std::to_string(situacao);
    if (situacao == kSitFaltas) Responder(std::vector<std::string>(4, "Sim"));
    return Erro(dm, [&] {
      Digitar(dm, LicencaContrato1(inicio, codigo.c_str(), std::move(mais)));
      dm.Gravar();
    });
  }
  // The row of contract 1 starting on the date, changed field by field.
  std::string Alterar(TnRuvDMAfastamento& dm, const char* inicio, const TnParesCampo& campos) {
    Responder(std::vector<std::string>(4, "Sim"));
    return Erro(dm, [&] {
      auto& ds = dm.nClientDataSet();
      ds.Refresh();
      ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ",
                            TnValores{TnValor(kEmpresaDemo), TnValor(1), TnValor(Data(inicio)), TnValor(1)}));
      ds.Edit();
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      ds.Post();
      dm.Gravar();
    });
  }
  // The deletion's confirmations answered "Sim".
  std::string Excluir(TnRuvDMAfastamento& dm, const char* inicio) {
    Responder(std::vector<std::string>(3, "Sim"));
    return Erro(dm, [&] {
      auto& ds = dm.nClientDataSet();
      ds.Refresh();
      ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ",
                            TnValores{TnValor(kEmpresaDemo), TnValor(1), TnValor(Data(inicio)), TnValor(1)}));
      ds.Delete();
      dm.Gravar();
    });
  }

  // Start, end, situation, absences, leave days, paid-leave days, added days, limit.
  std::string Periodos() {
    return Linhas("SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DIASFALTAS, DIASAFAST, DIASLICREM, DIASSERVMILIT, "
                  "DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 ORDER BY DATAINICIAL");
  }
  std::string Recibos() {
    return Linhas("SELECT DATAINICIAL, TIPORECIBO, DATAINICIALFERIAS FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = 1 ORDER BY DATAINICIAL, TIPORECIBO");
  }
  // What a failed apply must leave as it was.
  std::string Estado() {
    return Periodos() + "|" + Recibos() + "|" +
           Linhas("SELECT DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, OBSERV, DIASPRORROGCONTREXP FROM AFASTAMENTO "
                  "ORDER BY DATAAFAST, SEQ") +
           "|" + Linhas("SELECT DIACONTREXP, DIAPRORROGCONTREXP, DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
                        "AND CODIGOFUNCCONTR = 1") +
           "|" + Linhas("SELECT DATAINICIAL, CODIGOESTABIL FROM FUNCESTABIL ORDER BY DATAINICIAL") + "|" +
           Linhas("SELECT DATAINICIAL, COMPET FROM PROVISAOFERIAS WHERE CODIGOFUNCCONTR = 1 ORDER BY COMPET");
  }
  static std::string Periodo(TnData inicio, TnData fim, int sit, int faltas, int afast, int licRem, int servMilit,
                             TnData limite) {
    return inicio.ParaTextoBR() + "," + fim.ParaTextoBR() + "," + std::to_string(sit) + "," + std::to_string(faltas) +
           "," + std::to_string(afast) + "," + std::to_string(licRem) + "," + std::to_string(servMilit) + "," +
           limite.ParaTextoBR() + ";";
  }
  static TnData Limite(TnData fim) { return fim.SomarAnos(1).SomarDias(-30); }
  static std::string Aberto(const char* inicio) {
    const TnData i = Data(inicio), f = i.SomarAnos(1).SomarDias(-1);
    return Periodo(i, f, 1, 0, 0, 0, 0, Limite(f));
  }
};

// ---------------------------------------------------------------- absences (CLT art. 130)

TEST(AfastamentoPeriodos, EscalaDoArtigo130) {
  const std::pair<int, int> casos[] = {{0, 30},  {5, 30},  {6, 24},  {14, 24}, {15, 18},
                                       {23, 18}, {24, 12}, {32, 12}, {33, 0},  {60, 0}};
  for (const auto& [faltas, dias] : casos) EXPECT_EQ(payroll::DiasDireitoFeriasCLT(faltas), dias) << faltas;
}

// One absence of N days inside 2024: the right stays up to 32 absences; 33
// settle the period by absences with its marker receipt; a contract type
// without a vacation table takes the same scale.
TEST_P(RuvDMAfastamentoEfeitosTeste, FaltasQuitamOPeriodoAcimaDe32) {
  struct Caso {
    int dias;
    bool semTabela;
    bool quita;
  };
  const Caso casos[] = {{5, false, false}, {6, false, false}, {32, false, false}, {33, false, true},
                        {1, true, false},  {32, true, false}, {33, true, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.dias) + (c.semTabela ? " sem tabela" : ""));
    Esvaziar({"AFASTAMENTO"});
    ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1");
    ExecutarSQLDireto("DELETE FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1");
    for (const char* inicio : {"01/01/2024", "01/01/2025"}) SemearPeriodo(Data(inicio), 1);
    ExecutarSQLDireto(std::string("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = ") + (c.semTabela ? "NULL" : "1") +
                      " WHERE CODIGOTIPOCONTR = (SELECT F.CODIGOTIPOCONTR FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = 1 "
                      "AND F.CODIGOFUNCCONTR = 1)");
    auto& dm = Afastamentos();
    const std::string fim = Data("01/03/2024").SomarDias(c.dias - 1).ParaTextoBR();
    ASSERT_EQ(Lancar(dm, "01/03/2024", kSitFaltas, {{"DATATERMINO", fim}, {"PERDEFERIAS", "1"}}), "");
    const TnData f24 = Data("31/12/2024");
    EXPECT_EQ(Periodos(), (c.quita ? Periodo(Data("01/01/2024"), f24, 4, c.dias, 0, 0, 0, Limite(f24))
                                   : Aberto("01/01/2024")) +
                              Aberto("01/01/2025"));
    EXPECT_EQ(Recibos(), c.quita ? "01/01/2024,4,01/03/2024;" : "");
  }
}

// A change that leaves the right reopens the period with no absences;
// deleting the only absence does the same; an absence saved with "Não"
// counts nothing.
TEST_P(RuvDMAfastamentoEfeitosTeste, FaltasAlteradasEExcluidasReabremOPeriodo) {
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "01/03/2024", kSitFaltas, {{"DATATERMINO", "02/04/2024"}, {"PERDEFERIAS", "1"}}), "");
  ASSERT_EQ(Linhas("SELECT SITPERIODO, DIASFALTAS FROM PERIODOAQUIS WHERE DATAINICIAL = '2024-01-01'"), "4,33;");
  EXPECT_EQ(Alterar(dm, "01/03/2024", {{"DATATERMINO", "10/03/2024"}}), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
  EXPECT_EQ(Recibos(), "");
  EXPECT_EQ(Alterar(dm, "01/03/2024", {{"DATATERMINO", "02/04/2024"}}), "");
  EXPECT_EQ(Recibos(), "01/01/2024,4,01/03/2024;");
  EXPECT_EQ(Excluir(dm, "01/03/2024"), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
  EXPECT_EQ(Recibos(), "");
  ASSERT_EQ(Lancar(dm, "01/03/2024", kSitFaltas, {{"DATATERMINO", "02/04/2024"}, {"PERDEFERIAS", "0"}}), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
}

// ---------------------------------------------------------------- six months (CLT art. 133 IV)

// The first 15 days are the employer's (Lei 8.213/91 art. 60) and not
// counted: 183 counted days leave the period open, 184 settle it with the
// leave's end, the later periods go and a new open period starts after the
// leave.
TEST_P(RuvDMAfastamentoEfeitosTeste, SeisMesesQuitamCom184Dias) {
  const TnData inicio = Data("01/02/2024"), contado = inicio.SomarDias(15);
  for (int dias : {183, 184}) {
    SCOPED_TRACE(dias);
    Esvaziar({"AFASTAMENTO"});
    ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1");
    ExecutarSQLDireto("DELETE FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1");
    for (const char* i : {"01/01/2024", "01/01/2025"}) SemearPeriodo(Data(i), 1);
    auto& dm = Afastamentos();
    const TnData fim = contado.SomarDias(dias - 1);
    ASSERT_EQ(Lancar(dm, "01/02/2024", kSitSeisMeses, {{"DATATERMINO", fim.ParaTextoBR()}, {"DIASLICMEDICA", "15"}}),
              "");
    if (dias == 183) {
      EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
      EXPECT_EQ(Recibos(), "");
      continue;
    }
    const TnData novo = fim.SomarDias(1);
    const std::string limiteNovo =
        Linhas("SELECT DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '" +
               novo.ParaTextoISO() + "'");
    EXPECT_EQ(Periodos(), Periodo(Data("01/01/2024"), fim, 5, 0, 184, 0, 0, Limite(fim)) + novo.ParaTextoBR() + "," +
                              fim.SomarAnos(1).ParaTextoBR() + ",1,0,0,0,0," + limiteNovo);
    EXPECT_EQ(Recibos(), "01/01/2024,6," + fim.ParaTextoBR() + ";");
    // 183 on a change: the period opens again at a year's length.
    EXPECT_EQ(Alterar(dm, "01/02/2024", {{"DATATERMINO", fim.SomarDias(-1).ParaTextoBR()}}), "");
    EXPECT_EQ(Linhas("SELECT DATAFINAL, SITPERIODO, DIASAFAST FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 AND "
                     "DATAINICIAL = '2024-01-01'"),
              "31/12/2024,1,183;");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2024-01-01'"),
              "0;");
  }
}

// Deleting a six-month leave that settled a period opens it again at a
// year's length without the periods after it; a vacation receipt in one of
// those stops the deletion and keeps everything.
TEST_P(RuvDMAfastamentoEfeitosTeste, SeisMesesExcluidoReabreOPeriodo) {
  auto& dm = Afastamentos();
  const TnData fim = Data("01/02/2024").SomarDias(15 + 184 - 1);
  ASSERT_EQ(Lancar(dm, "01/02/2024", kSitSeisMeses, {{"DATATERMINO", fim.ParaTextoBR()}, {"DIASLICMEDICA", "15"}}), "");
  const std::string novo = fim.SomarDias(1).ParaTextoBR();
  SemearRecibo(novo.c_str(), "01/03/2025");
  const std::string antes = Estado();
  EXPECT_EQ(Excluir(dm, "01/02/2024"),
            "TnRuvDMAfastamento.nDataSetProviderAfterUpdateRecord\r\nExiste recibo de férias para o período aquisitivo: " +
                novo + " impossível excluir afastamento");
  EXPECT_EQ(Estado(), antes);
  ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 AND TIPORECIBO = 1");
  EXPECT_EQ(Excluir(dm, "01/02/2024"), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
  EXPECT_EQ(Recibos(), "");
}

// Deleting the paid leave that settled a period opens it again.
TEST_P(RuvDMAfastamentoEfeitosTeste, LicencaRemuneradaExcluidaReabreOPeriodo) {
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "01/03/2024", kSitTrintaDias, {{"DATATERMINO", "31/03/2024"}}), "");
  ASSERT_EQ(Linhas("SELECT SITPERIODO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2024-01-01'"),
            "6;");
  EXPECT_EQ(Excluir(dm, "01/03/2024"), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
  EXPECT_EQ(Recibos(), "");
}

// A leave that starts near the period's end and runs 200 days past it turns
// the next period into the leave's settled stretch, with its marker receipt.
TEST_P(RuvDMAfastamentoEfeitosTeste, SeisMesesAlemDoFimDoPeriodo) {
  auto& dm = Afastamentos();
  const TnData fim = Data("31/12/2024").SomarDias(200);
  ASSERT_EQ(Lancar(dm, "01/12/2024", kSitSeisMeses, {{"DATATERMINO", fim.ParaTextoBR()}}), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Periodo(Data("01/01/2025"), fim, 5, 0, 200, 0, 0, Limite(fim)));
  EXPECT_EQ(Recibos(), "01/01/2025,6," + fim.ParaTextoBR() + ";");
}

// A vacation receipt in a later period stops the removal and the save; the
// provisions of later periods without receipts go, listed to the person.
TEST_P(RuvDMAfastamentoEfeitosTeste, RemocaoDePeriodosPosteriores) {
  auto& dm = Afastamentos();
  SemearRecibo("01/01/2025", "01/03/2025");
  const std::string antes = Estado();
  const TnData fim = Data("01/02/2024").SomarDias(15 + 184 - 1);
  EXPECT_EQ(Lancar(dm, "01/02/2024", kSitSeisMeses, {{"DATATERMINO", fim.ParaTextoBR()}, {"DIASLICMEDICA", "15"}}),
            "Existe recibo de férias para o período aquisitivo: 01/01/2025 impossível excluir afastamento");
  EXPECT_EQ(Estado(), antes);

  ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1");
  SemearProvisao("01/01/2025", "01/01/2025");
  SemearProvisao("01/01/2025", "01/02/2025");
  auto& roteiro = Responder();
  EXPECT_EQ(Lancar(dm, "01/02/2024", kSitSeisMeses, {{"DATATERMINO", fim.ParaTextoBR()}, {"DIASLICMEDICA", "15"}}), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROVISAOFERIAS WHERE CODIGOFUNCCONTR = 1"), "0;");
  std::string mostrado;
  for (const auto& m : roteiro.Mensagens()) mostrado += m.texto;
  for (const auto& p : roteiro.Perguntas()) mostrado += p.texto;
  EXPECT_NE(mostrado.find("Provisões de férias excluídas:\r\nCompetência: 01/2025\r\nCompetência: 02/2025\r\n"
                          "Haverá problema no fechamento da contabilização devido a exclusão das provisões"),
            std::string::npos)
      << mostrado;
}

// ---------------------------------------------------------------- thirty days (CLT art. 133 II)

TEST_P(RuvDMAfastamentoEfeitosTeste, LicencaRemuneradaQuitaCom31Dias) {
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "01/03/2024", kSitTrintaDias, {{"DATATERMINO", "30/03/2024"}}), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
  EXPECT_EQ(Alterar(dm, "01/03/2024", {{"DATATERMINO", "31/03/2024"}}), "");
  const TnData fim = Data("31/03/2024");
  const std::string periodos = Periodos();
  EXPECT_EQ(periodos.substr(0, Periodo(Data("01/01/2024"), fim, 6, 0, 0, 31, 0, Limite(fim)).size()),
            Periodo(Data("01/01/2024"), fim, 6, 0, 0, 31, 0, Limite(fim)));
  EXPECT_EQ(Recibos(), "01/01/2024,8,01/03/2024;");
  // 30 again: a year less a day after the start, the limit from that end.
  EXPECT_EQ(Alterar(dm, "01/03/2024", {{"DATATERMINO", "30/03/2024"}}), "");
  EXPECT_EQ(Linhas("SELECT DATAFINAL, SITPERIODO, DIASLICREM, DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 "
                   "AND DATAINICIAL = '2024-01-01'"),
            "31/12/2024,1,0," + Limite(Data("31/12/2024")).ParaTextoBR() + ";");
  EXPECT_EQ(Recibos(), "");
}

// ---------------------------------------------------------------- added time

// A 10-day leave lengthens the open period and its limit by 10 days and
// moves the next open period to the day after the new end; a change applies
// the new length, a deletion takes it off; flag "0" adds nothing.
TEST_P(RuvDMAfastamentoEfeitosTeste, AcrescimoAlongaOsPeriodosAbertos) {
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "01/03/2024", kSitAcrescimo, {{"DATATERMINO", "10/03/2024"}}), "");
  const TnData f1 = Data("31/12/2024").SomarDias(10), f2 = Data("31/12/2025").SomarDias(10);
  EXPECT_EQ(Periodos(), Periodo(Data("01/01/2024"), f1, 1, 0, 0, 0, 10, Limite(Data("31/12/2024")).SomarDias(10)) +
                            Periodo(f1.SomarDias(1), f2, 1, 0, 0, 0, 10, Limite(Data("31/12/2025")).SomarDias(10)));
  for (const char* limite : {"31/12/2024", "31/12/2025"})
    EXPECT_EQ(Limite(Data(limite)).SomarDias(10), Limite(Data(limite).SomarDias(10))) << limite;
  EXPECT_EQ(Alterar(dm, "01/03/2024", {{"DATATERMINO", "05/03/2024"}}), "");
  EXPECT_EQ(Linhas("SELECT DATAFINAL, DIASSERVMILIT FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 ORDER BY DATAINICIAL"),
            Data("31/12/2024").SomarDias(5).ParaTextoBR() + ",5;" + f2.SomarDias(-5).ParaTextoBR() + ",5;");
  EXPECT_EQ(Excluir(dm, "01/03/2024"), "");
  EXPECT_EQ(Linhas("SELECT DATAFINAL FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 ORDER BY DATAINICIAL"),
            "31/12/2024;" + f2.SomarDias(-10).ParaTextoBR() + ";");
}

// A leave of another writer with flag "0" (the screen refuses it) has no
// effective end: deleting it takes nothing off the open periods.
TEST_P(RuvDMAfastamentoEfeitosTeste, AcrescimoSemTerminoEnviadoNaoMexeNosPeriodos) {
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                         {"DATAAFAST", TnValor(Data("01/03/2024"))}, {"SEQ", TnValor(1)},
                         {"CODIGOSIT", TnValor(kSitAcrescimo)}, {"ENVIARDATATERMINOESOCIAL", TnValor("0")},
                         {"DATATERMINO", TnValor(Data("10/03/2024"))}, {"PERDEVALETRANSP", TnValor("0")},
                         {"PERDEDSR", TnValor("0")}, {"PERDEFERIAS", TnValor("0")}, {"EXAMERETORNO", TnValor("0")},
                         {"ORIGEMDADO", TnValor(3)}});
  auto& dm = Afastamentos();
  EXPECT_EQ(Excluir(dm, "01/03/2024"), "");
  EXPECT_EQ(Periodos(), Aberto("01/01/2024") + Aberto("01/01/2025"));
}

// ---------------------------------------------------------------- side effects

// The extended-leave programme: 60 days after a maternity leave (Lei
// 11.770/2008; its extension situation proposed), 15 after a paternity leave
// of kind 5 (Lei 13.257/2016), none without the switch, the kind or the
// extension situation.
TEST_P(RuvDMAfastamentoEfeitosTeste, ProrrogacaoDaLicenca) {
  struct Caso {
    int situacao, prorrogacao;
    const char* tipo;
    const char* chave;
    std::string linha;
  };
  const Caso casos[] = {
      {kSitMaternidade, 0, "1", "1", "11/03/2025,1,865,09/05/2025,0,1;"},
      {kSitPaternidade, kSitProrrogPaternidade, "5", "1", "11/03/2025,1,867,25/03/2025,0,5;"},
      {kSitPaternidade, 0, "5", "1", ""},
      {kSitMaternidade, 0, "1", "0", ""},
      {kSitMaternidade, 0, "0", "1", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.situacao) + " " + c.tipo + " " + c.chave);
    Esvaziar({"AFASTAMENTO"});
    Contexto().SetarValorExternalVar("gProrrogaLicMat", c.chave);
    auto& dm = Afastamentos();
    auto& ds = dm.nClientDataSet();
    const std::string situacao = std::to_string(c.situacao);
    const std::string erro = Erro(dm, [&] {
      ds.Append();
      for (const auto& [campo, texto] : LicencaContrato1("10/01/2025", situacao.c_str())) DigitarCampo(dm, campo, texto);
      if (std::string(c.chave) == "1") DigitarCampo(dm, "TIPOPRORROG", c.tipo);
      DigitarCampo(dm, "DATATERMINO", "10/03/2025");
      if (c.prorrogacao) ds.FieldByName("CODIGOSITPRORROGALICMAT").DefinirValor(TnValor(c.prorrogacao));
      ds.Post();
      dm.Gravar();
    });
    ASSERT_EQ(erro, "");
    EXPECT_EQ(Linhas("SELECT DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, ORIGEMDADO, TIPOPRORROG FROM AFASTAMENTO "
                     "WHERE DATAAFAST > '2025-01-10'"),
              c.linha);
  }
  // Changing only the observation removes the row and writes it again.
  Esvaziar({"AFASTAMENTO"});
  Contexto().SetarValorExternalVar("gProrrogaLicMat", "1");
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "10/01/2025", kSitMaternidade, {{"TIPOPRORROG", "1"}, {"DATATERMINO", "10/03/2025"}}), "");
  EXPECT_EQ(Alterar(dm, "10/01/2025", {{"OBSERV", "Nova observação"}}), "");
  EXPECT_EQ(Linhas("SELECT DATAAFAST, DATATERMINO, OBSERV FROM AFASTAMENTO WHERE DATAAFAST > '2025-01-10'"),
            "11/03/2025,09/05/2025,Nova observação;");
  // A deletion takes it with the leave.
  EXPECT_EQ(Excluir(dm, "10/01/2025"), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO"), "0;");
}

// A 20-day leave inside the first experience term adds its days beyond the
// first 15 (5) to DIACONTREXP and keeps them on the leave; deleting it
// takes them off; 15 days add nothing.
TEST_P(RuvDMAfastamentoEfeitosTeste, DiasDoContratoDeExperiencia) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 WHERE CODIGOFUNCCONTR = 1 AND "
                    "CODIGOEMPRESA = 1");
  const auto contrato = [&] {
    return Linhas("SELECT DIACONTREXP, DIAPRORROGCONTREXP FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = 1");
  };
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "10/01/2024", kSitExperiencia, {{"DATATERMINO", "29/01/2024"}}), "");
  EXPECT_EQ(contrato(), "50,45;");
  EXPECT_EQ(Linhas("SELECT DIASPRORROGCONTREXP FROM AFASTAMENTO"), "5;");
  EXPECT_EQ(Excluir(dm, "10/01/2024"), "");
  EXPECT_EQ(contrato(), "45,45;");
  // Inside the extension term (day 46 to 90): DIAPRORROGCONTREXP.
  ASSERT_EQ(Lancar(dm, "20/02/2024", kSitExperiencia, {{"DATATERMINO", "10/03/2024"}}), "");
  EXPECT_EQ(contrato(), "45,50;");
  EXPECT_EQ(Excluir(dm, "20/02/2024"), "");
  ASSERT_EQ(Lancar(dm, "10/01/2024", kSitExperiencia, {{"DATATERMINO", "24/01/2024"}}), "");
  EXPECT_EQ(contrato(), "45,45;");
  EXPECT_EQ(Linhas("SELECT DIASPRORROGCONTREXP FROM AFASTAMENTO"), "0;");
}

// Deleting a transfer leave (code 12) removes the termination of cause 99
// and the transfer-out row of its date, a CPF-change leave (type "46") the
// termination of the CPF-change cause (motive 36); another leave's deletion
// keeps them.
TEST_P(RuvDMAfastamentoEfeitosTeste, TransferenciaExcluidaLevaRescisaoESaida) {
  constexpr int kSitMudancaCPF = 869, kCausaMudancaCPF = 96;
  auto c46 = ColunasSituacaoTeste(kSitMudancaCPF, "46", 0);
  Semear("SITUACAO", c46);
  LiberarSingletonCursorSituacao();
  Semear("CAUSADEMISSAO", {{"CODIGOCAUSA", TnValor(kCausaMudancaCPF)}, {"DESCRCAUSA", TnValor("Mudança de CPF")},
                           {"CODIGOMOTIVODESLIG", TnValor(36)}, {"TIPOAFASTSEFIP", TnValor("N2")},
                           {"CAUSAAFASTHOMOLOGNET", TnValor("000")}});
  const auto semear = [&](int situacao, int causa) {
    Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                           {"DATAAFAST", TnValor(Data("01/06/2025"))}, {"SEQ", TnValor(1)},
                           {"CODIGOSIT", TnValor(situacao)}, {"ENVIARDATATERMINOESOCIAL", TnValor("1")},
                           {"DATATERMINO", TnValor(Data("02/06/2025"))}, {"PERDEVALETRANSP", TnValor("0")},
                           {"PERDEDSR", TnValor("0")}, {"PERDEFERIAS", TnValor("0")}, {"EXAMERETORNO", TnValor("0")},
                           {"ORIGEMDADO", TnValor(2)}});
    Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                        {"COMPLEMENTAR", TnValor(0)}, {"CODIGOCAUSA", TnValor(causa)},
                        {"DATARESC", TnValor(Data("01/06/2025"))}});
    Semear("TRANSFFUNCSAIDA", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                               {"DATATRANSF", TnValor(Data("01/06/2025"))}, {"CODIGOESTAB", TnValor(1)},
                               {"TIPOAFASTSEFIP", TnValor("N2")}});
  };
  struct Caso {
    int situacao, causa;
    bool removidas;
  };
  const Caso casos[] = {
      {12, 99, true}, {8, 99, false}, {kSitMudancaCPF, kCausaMudancaCPF, true}, {8, kCausaMudancaCPF, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.situacao) + " " + std::to_string(c.causa));
    Esvaziar({"AFASTAMENTO", "RESCISAO", "TRANSFFUNCSAIDA"});
    semear(c.situacao, c.causa);
    auto& dm = Afastamentos();
    EXPECT_EQ(Excluir(dm, "01/06/2025"), "");
    const std::string restante = c.removidas ? "0;" : "1;";
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 1"), restante);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA WHERE CODIGOFUNCCONTR = 1"), restante);
  }
}

// Changing a leave's end removes the return-to-work exam dated at the old
// end; changing its observation keeps it.
TEST_P(RuvDMAfastamentoEfeitosTeste, ExameDeRetornoDoTerminoAntigo) {
  Semear("EXAMEMEDICO", {{"CODIGOEXAMEMED", TnValor(93)}, {"DESCREXAMEMED", TnValor("Retorno")},
                         {"MESESRENOV", TnValor(12)}, {"TIPOEXAMEMED", TnValor(3)}});
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "05/05/2025", 8, {{"DATATERMINO", "07/05/2025"}}), "");
  Semear("FUNCEXAMEMED", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                          {"CODIGOEXAMEMED", TnValor(93)}, {"DATAEXAME", TnValor(Data("07/05/2025"))}});
  const auto exames = [&] { return Linhas("SELECT COUNT(*) FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 1 AND CODIGOEXAMEMED = 93"); };
  EXPECT_EQ(Alterar(dm, "05/05/2025", {{"OBSERV", "Casamento"}}), "");
  EXPECT_EQ(exames(), "1;");
  EXPECT_EQ(Alterar(dm, "05/05/2025", {{"DATATERMINO", "08/05/2025"}}), "");
  EXPECT_EQ(exames(), "0;");
}

// A stability typed on the leave becomes a stability row; a code typed as
// text writes none.
TEST_P(RuvDMAfastamentoEfeitosTeste, EstabilidadeDigitadaNaLicenca) {
  for (const char* codigo : {"abc", "1"}) {
    SCOPED_TRACE(codigo);
    Esvaziar({"AFASTAMENTO", "FUNCESTABIL"});
    auto& dm = Afastamentos();
    auto& ds = dm.nClientDataSet();
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, LicencaContrato1("05/05/2025", "8", {{"DATATERMINO", "07/05/2025"}}));
      ds.Edit();
      ds.FieldByName("DATAINICIALESTABIL").DefinirValor(TnValor(Data("08/05/2025")));
      ds.FieldByName("DATAFINALESTABIL").DefinirValor(TnValor(Data("08/06/2025")));
      ds.FieldByName("CODIGOESTABIL").DefinirTexto(codigo);
      ds.FieldByName("CODIGOMOTIVO").DefinirTexto("1");
      ds.Post();
      dm.Gravar();
    });
    if (std::string(codigo) == "abc" && !erro.empty()) continue;  // refused as a number: no row either
    ASSERT_EQ(erro, "");
    EXPECT_EQ(Linhas("SELECT DATAINICIAL, CODIGOESTABIL, DATAAFAST, SEQAFAST, ORIGEMDADO FROM FUNCESTABIL"),
              std::string(codigo) == "1" ? "08/05/2025,1,05/05/2025,1,2;" : "");
  }
}

// ---------------------------------------------------------------- all or nothing

// A failure in any phase of the apply leaves the leave, the periods,
// receipts, provisions, contract, stability and exam rows as they were: the
// sickness leave here settles the period, lengthens the experience contract
// and carries a stability row and a return exam at its end.
TEST_P(RuvDMAfastamentoEfeitosTeste, FalhaEmQualquerFaseDesfazTudo) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 WHERE CODIGOFUNCCONTR = 1 AND "
                    "CODIGOEMPRESA = 1");
  ExecutarSQLDireto("UPDATE SITUACAO SET PRORROGACONTRATOEXP = '1' WHERE CODIGOSIT = :S", {{"S", kSitSeisMeses}});
  LiberarSingletonCursorSituacao();
  Semear("EXAMEMEDICO", {{"CODIGOEXAMEMED", TnValor(93)}, {"DESCREXAMEMED", TnValor("Retorno")},
                         {"MESESRENOV", TnValor(12)}, {"TIPOEXAMEMED", TnValor(3)}});
  SemearProvisao("01/01/2025", "01/01/2025");
  const TnData fim = Data("10/01/2024").SomarDias(15 + 184 - 1);
  struct Caso {
    const char* operacao;
    const char* fase;
  };
  const Caso casos[] = {{"insert", "contrato"},    {"insert", "estabilidade"}, {"insert", "periodos"},
                        {"insert", "validacao"},   {"update", "contrato"},     {"update", "restauracao"},
                        {"update", "estabilidade"}, {"update", "periodos"},    {"update", "exame"},
                        {"update", "validacao"},   {"delete", "contrato"},     {"delete", "transferencia"},
                        {"delete", "periodos"},    {"delete", "exame"}};
  auto& dm = Afastamentos();
  const auto lancar = [&] {
    return Lancar(dm, "10/01/2024", kSitSeisMeses, {{"DATATERMINO", fim.ParaTextoBR()}, {"DIASLICMEDICA", "15"}});
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.operacao) + " " + c.fase);
    dm.Efeitos().DefinirVerificacaoFase({});
    Esvaziar({"AFASTAMENTO"});
    ExecutarSQLDireto("DELETE FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1");
    ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1");
    ExecutarSQLDireto("DELETE FROM PROVISAOFERIAS WHERE CODIGOFUNCCONTR = 1");
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DIACONTREXP = 45 WHERE CODIGOFUNCCONTR = 1 AND CODIGOEMPRESA = 1");
    for (const char* i : {"01/01/2024", "01/01/2025"}) SemearPeriodo(Data(i), 1);
    SemearProvisao("01/01/2025", "01/01/2025");
    Esvaziar({"FUNCESTABIL"});
    ExecutarSQLDireto("DELETE FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 1 AND CODIGOEXAMEMED = 93");
    if (std::string(c.operacao) != "insert") {
      ASSERT_EQ(lancar(), "");
      Semear("FUNCESTABIL", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                             {"DATAINICIAL", TnValor(fim.SomarDias(1))}, {"CODIGOESTABIL", TnValor(1)},
                             {"DATAFINAL", TnValor(fim.SomarDias(60))}, {"CODIGOMOTIVO", TnValor(1)},
                             {"DATAAFAST", TnValor(Data("10/01/2024"))}, {"SEQAFAST", TnValor(1)},
                             {"ORIGEMDADO", TnValor(2)}});
      Semear("FUNCEXAMEMED", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                              {"CODIGOEXAMEMED", TnValor(93)}, {"DATAEXAME", TnValor(fim)}});
    }
    const std::string antes =
        Estado() + "|" + Linhas("SELECT DATAEXAME FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 1 AND CODIGOEXAMEMED = 93");
    if (std::string(c.operacao) != "insert") EXPECT_NE(antes.find("|229,45,"), std::string::npos) << antes;
    dm.Efeitos().DefinirVerificacaoFase([&](std::string_view fase) {
      if (fase == c.fase) throw std::runtime_error("falha injetada");
    });
    Responder({"Sim", "Sim", "Sim"});
    std::string erro;
    if (std::string(c.operacao) == "insert")
      erro = lancar();
    else if (std::string(c.operacao) == "update")
      erro = Alterar(dm, "10/01/2024", {{"DATATERMINO", fim.SomarDias(-1).ParaTextoBR()}, {"OBSERV", "x"}});
    else
      erro = Excluir(dm, "10/01/2024");
    EXPECT_NE(erro.find("falha injetada"), std::string::npos) << erro;
    dm.Efeitos().DefinirVerificacaoFase({});
    EXPECT_EQ(Estado() + "|" +
                  Linhas("SELECT DATAEXAME FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 1 AND CODIGOEXAMEMED = 93"),
              antes);
  }
}

// The deletion recount's failures name the step.
TEST_P(RuvDMAfastamentoEfeitosTeste, FalhaNaRecontagemLevaONomeDoPasso) {
  auto& dm = Afastamentos();
  ASSERT_EQ(Lancar(dm, "01/03/2024", kSitFaltas, {{"DATATERMINO", "02/04/2024"}, {"PERDEFERIAS", "1"}}), "");
  dm.Efeitos().DefinirVerificacaoFase([](std::string_view fase) {
    if (fase == "periodos") throw std::runtime_error("falha injetada");
  });
  EXPECT_EQ(Excluir(dm, "01/03/2024"), "TnRuvDMAfastamento.nDataSetProviderAfterUpdateRecord\r\nfalha injetada");
  dm.Efeitos().DefinirVerificacaoFase({});
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMAfastamentoEfeitosTeste);

}  // namespace
}  // namespace nEfeitosAfastamento_U_test
}  // namespace corvane
