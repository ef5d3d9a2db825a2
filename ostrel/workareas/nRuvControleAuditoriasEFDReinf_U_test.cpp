/*
 * Tests the audits controller against seeded tables, with a scripted interlocutor answering the
 * dialog and the messages. The fixture seeds two fiscal entries that the R-2010 auditor reports,
 * and the tests follow them from the filter to the result rows and on to the review. Responder
 * must be called before each step that asks or tells something, because it replaces the whole
 * script. Rows are compared as one text built by Linhas, which moves the dataset's cursor.
 */
#include "nRuvControleAuditoriasEFDReinf_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nRuvAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvControleAuditoriasEFDReinf_U_test {

using namespace fw;
namespace {

class ControleAuditoriasReinfTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Esvaziar({"LCTOFISENTCFOP", "LCTOFISSAICFOP", "LCTOFISENT", "LCTOFISSAI", "CFOP", "OUTRAEMPPGTO", "RECEBIMENTO"});
    // The company and the competences must be set before a controller is built, since its
    // constructor reads them as the dialog's defaults.
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCompet_MAIORIGUAL", "01/03/2025");
    Contexto().SetarValorExternalVar("gCompet_MENORIGUAL", "01/03/2025");
    // Both entries below use this CFOP, which has APURAINSSRET at "1".
    Semear("CFOP", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(1)}, {"CODIGOCFOP", TnValor("1933")},
                    {"APURAINSSRET", TnValor("1")}});
    // Two entries that differ only in their key, dated inside March 2025, give two findings with
    // the same text. No output entry is seeded, so the R-2020 auditor has nothing to report.
    for (std::int64_t chave : {11, 12}) {
      Semear("LCTOFISENT", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CHAVELCTOFISENT", TnValor(chave)},
                            {"CODIGOESTAB", TnValor(1)},
                            {"DATALCTOFIS", TnValor(teste::Data("20/03/2025"))}});
      Semear("LCTOFISENTCFOP", {{"CODIGOEMPRESA", TnValor(1)},
                                {"CHAVELCTOFISENT", TnValor(chave)},
                                {"CODIGOESTAB", TnValor(1)},
                                {"CODIGOCFOP", TnValor("1933")}});
    }
  }
  // The dialog's four inputs (an empty answer keeps the value shown), then the buttons.
  TnInterlocutorRoteiroDigitado& Responder(std::vector<std::string> digitadas, std::vector<std::string> botoes = {}) {
    // The old scope ends before the new one begins; a plain assignment would build the new one
    // first and have both on the context at once.
    escopo_.reset();
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(digitadas));
    for (const std::string& b : botoes) roteiro->Responder(b);
    escopo_ = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    // The cast holds because the interlocutor just installed is of this type. The reference is
    // good only until the next Responder or TearDown, which destroy the script.
    return static_cast<TnInterlocutorRoteiroDigitado&>(escopo_->Interlocutor());
  }
  static std::string Linhas(TnRuvControleAuditoriasEFDReinf& c) {
    TnClientDataSet& ds = c.Frame().cdsResultado();
    std::string r;
    // Leaves the cursor past the last row, so a test that reads a single row afterwards calls
    // First again.
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("Validacao").ComoString() + "|" + ds.FieldByName("Nome").ComoString() + "|" +
           ds.FieldByName("Conferido").ComoString() + ";";
    return r;
  }
  void TearDown() override {
    // The scope was built on the test's context, so it goes before the base tears its own state
    // down.
    escopo_.reset();
    teste::TnTesteModulo::TearDown();
  }
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

// The navigation: "Abrir Cadastro" and "Executar Todas", then one item per auditor.
TEST_P(ControleAuditoriasReinfTeste, NavegacaoEDialogo) {
  // The module is passed explicitly, so the test does not depend on which modules the host runs.
  TnRuvControleAuditoriasEFDReinf controle(nullptr, kModuloFolha);
  std::vector<std::string> itens;
  for (const auto& n : controle.Navegacao()) itens.push_back(n.grupo + "/" + n.caption);
  EXPECT_EQ(itens, (std::vector<std::string>{"Ações/Abrir Cadastro", "Ações/Executar Todas",
                                             "EFD-Reinf/Auditoria R-2010", "EFD-Reinf/Auditoria R-2020"}));
  // Nothing has been asked yet, so these are the defaults: both competences are 01/03/2025, and
  // only the final date moves to the month's end.
  const auto& d = controle.DialogoFiltro();
  EXPECT_EQ(d.titulo, "Filtrar Auditoria");
  ASSERT_EQ(d.entradas.size(), 4u);
  EXPECT_EQ(d.entradas[0].valor, "1");
  EXPECT_EQ(d.entradas[2].valor, "01/03/2025");
  EXPECT_EQ(d.entradas[3].valor, "31/03/2025");  // the last day of the last competence
  EXPECT_EQ(d.entradas[2].hint, "Informe a data para filtrar os lançamentos.");
}

// From the payroll: the findings are listed (the auditor of outputs finds
// nothing and adds no row; two findings of one text stay two rows), but a
// row is opened only in the fiscal module.
TEST_P(ControleAuditoriasReinfTeste, FolhaMostraMasNaoAbre) {
  // Declared before the controller, so it is destroyed after it and the controller's pointer stays
  // valid.
  TnFraProgresso progresso(nullptr);
  TnRuvControleAuditoriasEFDReinf controle(&progresso, kModuloFolha);
  // Four blank answers accept the company, the establishment and the dates 01/03/2025 to
  // 31/03/2025.
  Responder({"", "", "", ""}, {"OK"});
  controle.ExecutarTodas();
  // Each row ends in "0" because a run only lists findings and reviews none.
  EXPECT_EQ(Linhas(controle), "EFD-Reinf|Auditoria R-2010|0;EFD-Reinf|Auditoria R-2010|0;");
  TnClientDataSet& ds = controle.Frame().cdsResultado();
  ds.First();
  const int primeira = ds.FieldByName("HashCode").ComoInteger();
  ds.Next();
  // The numbers differ although the texts are equal, which is what lets each row find its own
  // finding.
  EXPECT_NE(ds.FieldByName("HashCode").ComoInteger(), primeira);
  EXPECT_EQ(progresso.Texto(), kTextoProgressoRetencaoINSS);
  // The payroll refusal comes before the row is looked at, so the message is the same wherever the
  // cursor stands.
  auto& roteiro = Responder({}, {"OK"});
  controle.AbrirCadastro();
  ASSERT_FALSE(roteiro.Perguntas().empty());
  EXPECT_EQ(roteiro.Perguntas().back().texto, kMsgAuditoriaSoFiscal);
}

// In the fiscal module: without a row the person is told to pick one; the
// registry of another module answers as a class the host lacks, and the
// review still runs: once the payment exists the row turns to "1".
TEST_P(ControleAuditoriasReinfTeste, FiscalRevisaARow) {
  TnRuvControleAuditoriasEFDReinf controle(nullptr, kModuloFiscal);
  auto& vazio = Responder({}, {"OK"});
  // No run has happened yet, so the row's number is 0 and the message asks for a selection.
  controle.AbrirCadastro();
  ASSERT_FALSE(vazio.Perguntas().empty());
  EXPECT_EQ(vazio.Perguntas().back().texto, kMsgSelecioneItemAuditoria);
  // The dates are typed because the fiscal module takes its defaults from gDataLctoFis, while the
  // fixture sets only the competences.
  Responder({"1", "", "01/03/2025", "31/03/2025"});
  // Index 0 is the R-2010 auditor, the first of the set as the navigation test shows.
  controle.ExecutarAuditor(0);
  EXPECT_EQ(Linhas(controle), "EFD-Reinf|Auditoria R-2010|0;EFD-Reinf|Auditoria R-2010|0;");
  // A payment is seeded for each of the keys 11 and 12, so the review succeeds whichever entry
  // comes first in the results.
  Semear("OUTRAEMPPGTO", {{"CODIGOEMPRESA", TnValor(1)},
                          {"CODIGOESTAB", TnValor(1)},
                          {"CODIGOOUTEMP", TnValor(1)},
                          {"COMPET", TnValor(teste::Data("01/03/2025"))},
                          {"SEQ", TnValor(1)},
                          {"GPSORIGEM", TnValor(3)},
                          {"CHAVELCTOFISENT", TnValor(std::int64_t(11))}});
  Semear("OUTRAEMPPGTO", {{"CODIGOEMPRESA", TnValor(1)},
                          {"CODIGOESTAB", TnValor(1)},
                          {"CODIGOOUTEMP", TnValor(1)},
                          {"COMPET", TnValor(teste::Data("01/03/2025"))},
                          {"SEQ", TnValor(2)},
                          {"GPSORIGEM", TnValor(3)},
                          {"CHAVELCTOFISENT", TnValor(std::int64_t(12))}});
  // The script is needed again for the error message that AbrirCadastro shows when the class is
  // not registered.
  auto& roteiro = Responder({}, {"OK"});
  // Linhas left the cursor at the end, and AbrirCadastro works on the current row.
  controle.Frame().cdsResultado().First();
  controle.AbrirCadastro();
  ASSERT_FALSE(roteiro.Perguntas().empty());
  // The message names the missing class, which shows that the opening was tried and not refused
  // earlier.
  EXPECT_NE(roteiro.Perguntas().back().texto.find("TnHalmDMLctoFisEnt"), std::string::npos)
      << roteiro.Perguntas().back().texto;
  // Read without moving the cursor, so it is the reviewed row that is checked.
  EXPECT_EQ(controle.Frame().cdsResultado().FieldByName("Conferido").ComoString(), "1");
  EXPECT_EQ(TnRuvFrmAuditoriaEFDReinf::TextoConferido("1"), "Sim");
  EXPECT_EQ(TnRuvFrmAuditoriaEFDReinf::TextoConferido("0"), "Não");
  EXPECT_EQ(TnRuvFrmAuditoriaEFDReinf::CorDaLinha("1"), "green");
  EXPECT_EQ(TnRuvFrmAuditoriaEFDReinf::CorDaLinha("0"), "red");
  EXPECT_EQ(TnRuvFrmAuditoriaEFDReinf::TextoGrupo(2), "2 Registros");
}

// Cancelling the dialog runs nothing; a date that is no date is asked again.
TEST_P(ControleAuditoriasReinfTeste, DialogoCanceladoOuDataInvalida) {
  TnRuvControleAuditoriasEFDReinf controle(nullptr, kModuloFolha);
  // Given as the first answer, this closes the dialog, so the auditors do not run and no row is
  // added.
  Responder({"Cancelar"});
  controle.ExecutarTodas();
  EXPECT_EQ(Linhas(controle), "");
  // Five answers for four inputs: the third is refused and the initial date is asked again, so the
  // fourth corrects it and the last blank keeps 31/03/2025.
  auto& roteiro = Responder({"", "", "32/03/2025", "01/03/2025", ""});
  controle.ExecutarTodas();
  ASSERT_FALSE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Mensagens().front().texto, "Data inválida: 32/03/2025");
  // The corrected date was the one used: the run finds the same two entries as with the defaults.
  EXPECT_EQ(Linhas(controle), "EFD-Reinf|Auditoria R-2010|0;EFD-Reinf|Auditoria R-2010|0;");
}

// A TEST_P body runs only once its suite is instantiated, which this macro does for the fixture.
TAVIREL_NOS_DOIS_MOTORES(ControleAuditoriasReinfTeste);

}  // namespace
}  // namespace nRuvControleAuditoriasEFDReinf_U_test
}  // namespace ostrel
