/*
 * Saves contract 1 of a demo lawsuit with chosen field values and compares the outcome, an empty
 * string or "FIELD: message", with the expected one. Each test goes through Gravar, which resets
 * the row by SQL, opens the lawsuit header and its contract detail, assigns the values, saves, and
 * destroys both modules so that the next call reads the table afresh. Gravar also leaves the
 * scripted answers in roteiro_, from which Lembretes reads the prompts shown, so Lembretes has to
 * come after a Gravar.
 */
#include "nChecagensContratoProcTrab_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvDMProcTrabInfoContrato_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nChecagensContratoProcTrab_U_test {

using namespace fw;
namespace {

constexpr const char* kProcessoDemo = "00012349520245020001";
constexpr const char* kCPFAna = "123.456.789-09";

class ChecagensContratoProcTrabTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns from that function only; without this test the demo
    // selection would still run.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The demo lawsuit's contracts, as its header opens them, on contract 1.
  TnRuvDMProcTrabInfoContrato& Contratos() {
    auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
    // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function returning void
    // and this one returns a reference.
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
    auto& dm = dynamic_cast<TnRuvDMProcTrabInfoContrato&>(cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato));
    EXPECT_TRUE(dm.nClientDataSet().Locate("SEQUENCIA", TnValores{TnValor(1)}));
    return dm;
  }
  // A second contract of Ana's in the demo lawsuit.
  void SemearSegundoContrato(const char* indContr) {
    // Same lawsuit, worker and IDESEQTRAB as contract 1; only SEQUENCIA sets the key apart.
    // INDCONTR is left to the caller because the check across contracts depends on it.
    Semear("PROCTRABINFOCONTRATO",
           {{"CODIGOEMPRESA", TnValor(1)}, {"NRPROCTRAB", TnValor(kProcessoDemo)}, {"CPFTRAB", TnValor(kCPFAna)},
            {"IDESEQTRAB", TnValor(1)}, {"SEQUENCIA", TnValor(2)}, {"ESTAB", TnValor(1)}, {"TPCONTR", TnValor(1)},
            {"INDCONTR", TnValor(indContr)}, {"CODCATEG", TnValor(101)}, {"INDREPERC", TnValor(2)},
            {"COMPINI", TnValor(fw::teste::Data("01/02/2024"))}, {"COMPFIM", TnValor(fw::teste::Data("01/03/2024"))},
            {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)},
            {"DATAHORALCTO", TnValor(TnDataHora(fw::teste::Data("11/03/2025")))}});
  }
  // Contract 1 back to the demo's values, then saved with the values given
  // set as an import sets them (the screen's rules close several of them,
  // the server checks them all the same): "" when accepted, else
  // "FIELD: message". The reminders are answered and kept.
  std::string Gravar(const std::map<std::string, TnValor>& valores) {
    // An accepted save stays in the table, so without this reset one case would start from the
    // values of the case before. Columns not listed here keep what they had: a new case that sets
    // another column must add it. Contract 2 is untouched by the WHERE.
    ExecutarSQLDireto(
        "UPDATE PROCTRABINFOCONTRATO SET PERCALIMENT = NULL, VRALIM = NULL, DTDESLIG = NULL, CODCATEG = 101, "
        "TMPPARC = 0, TPINSCSUCEDIDO = NULL, NRINSCSUCEDIDO = NULL, MATRICANT = NULL, DTTRANSF = NULL, TPCONTR = 1, "
        "COMPINI = '2024-02-01', COMPFIM = '2025-02-01', INDCONTR = '1', INDCATEG = '0', INDNATATIV = '0', "
        "TPREGPREV = 1, INDENABONO = '0', INDREINT = '0', CODIGOCAUSA = NULL, PENSALIM = NULL WHERE SEQUENCIA = 1");
    auto& dm = Contratos();
    // Eight answers are more than the six prompts of the longest test here. The pointer is kept so
    // that the prompts can be read once the save is over.
    roteiro_ = &Responder(std::vector<std::string>(8, "Ok"));
    const std::string erro = Erro(dm, [&] {
      dm.nClientDataSet().Edit();
      // A std::map runs in key order, so fields are assigned alphabetically, whatever order the
      // case lists them in: CODCATEG goes in before TMPPARC.
      for (const auto& [campo, valor] : valores) dm.nClientDataSet().FieldByName(campo).DefinirValor(valor);
      dm.Gravar();
    });
    // After a refusal the edit begun above is abandoned before the modules are destroyed.
    if (!erro.empty()) dm.Cancelar();
    // The detail goes before the header that created it.
    DestruirDMDefinitivo(kClasseProcTrabInfoContrato);
    DestruirDMDefinitivo(kClasseProcTrab);
    return erro;
  }
  // Needs an earlier Gravar in the same test, since roteiro_ is null until then. The texts keep
  // the order of the script's questions.
  std::vector<std::string> Lembretes() const {
    std::vector<std::string> textos;
    for (const auto& p : roteiro_->Perguntas()) textos.push_back(p.texto);
    return textos;
  }

  TnInterlocutorRoteiro* roteiro_ = nullptr;
};

TnValor Dt(const std::string& texto) { return TnValor(fw::teste::Data(texto.c_str())); }
// Built from text, so edges such as 0.01 and 100.01 do not pass through a binary floating point
// value.
TnValor Dec(const char* texto) { return TnValor(TnDecimal::DeTexto(texto)); }
TnValor Txt(const char* texto) { return TnValor(std::string(texto)); }
TnValor Int(int n) { return TnValor(static_cast<std::int16_t>(n)); }

// Builds the same form that Gravar returns, so one comparison checks both the field and the
// message.
std::string NoCampo(const char* campo, const char* mensagem) { return std::string(campo) + ": " + mensagem; }

// The refusals, each on its field, and their edges.
TEST_P(ChecagensContratoProcTrabTeste, RecusasEBordas) {
  // The dismissal limit moves with the current day, so its two edges are computed at run time
  // instead of being written as fixed dates.
  const std::string hojeMais10 = TnData::Hoje().SomarDias(10).ParaTextoBR();
  const std::string hojeMais11 = TnData::Hoje().SomarDias(11).ParaTextoBR();
  // Holds everything but DTTRANSF, so that the two cases built on it differ in the transfer date
  // alone: 30/06/1999 is refused and 01/07/1999 accepted.
  const std::map<std::string, TnValor> sucedido = {{"TPINSCSUCEDIDO", Int(5)},
                                                   {"NRINSCSUCEDIDO", Txt("12.345.678/0001-95")},
                                                   {"MATRICANT", Txt("A1")}};
  // Both maps are taken by value: the shared base stays as it was, and a key present in both takes
  // the value from the second.
  const auto com = [](std::map<std::string, TnValor> base, std::map<std::string, TnValor> mais) {
    for (auto& [k, v] : mais) base[k] = v;
    return base;
  };
  struct Caso {
    const char* descricao;
    std::map<std::string, TnValor> valores;
    std::string esperado;
  };
  // Each case changes only the fields it names; the others come from the reset in Gravar. A
  // dismissal on 31/01/2025 is thus refused because the reset COMPFIM is 01/02/2025, one day
  // later. Limits come in pairs around the edge: 0.01 and 100 pass as a percentage, 0 and 100.01
  // do not.
  const std::vector<Caso> casos = {
      {"o contrato do demo", {}, ""},
      {"percentual 0,01", {{"PERCALIMENT", Dec("0.01")}}, ""},
      {"percentual 100", {{"PERCALIMENT", Dec("100")}}, ""},
      {"percentual 0", {{"PERCALIMENT", Dec("0")}}, NoCampo("PERCALIMENT", kMsgPercentualPensao)},
      {"percentual 100,01", {{"PERCALIMENT", Dec("100.01")}}, NoCampo("PERCALIMENT", kMsgPercentualPensao)},
      {"pensão -5", {{"VRALIM", Dec("-5")}}, ""},
      {"pensão 0", {{"VRALIM", Dec("0")}}, NoCampo("VRALIM", kMsgValorPensaoContrato)},
      {"desligamento em hoje + 10", {{"DTDESLIG", Dt(hojeMais10)}}, ""},
      {"desligamento em hoje + 11", {{"DTDESLIG", Dt(hojeMais11)}}, NoCampo("DTDESLIG", kMsgDataRescisaoInvalida)},
      {"desligamento antes da admissão", {{"DTDESLIG", Dt("31/01/2024")}}, NoCampo("DTDESLIG", kMsgDesligAntesAdmissao)},
      {"competência final após o desligamento", {{"DTDESLIG", Dt("31/01/2025")}},
       NoCampo("DTDESLIG", kMsgCompFimAposDeslig)},
      {"104 com tempo parcial 2", {{"CODCATEG", Int(104)}, {"TMPPARC", Int(2)}},
       NoCampo("TMPPARC", kMsgTempoParcialInvalido)},
      {"104 com tempo parcial 1", {{"CODCATEG", Int(104)}, {"TMPPARC", Int(1)}}, ""},
      {"101 com tempo parcial 1", {{"TMPPARC", Int(1)}}, NoCampo("TMPPARC", kMsgTempoParcialInvalido)},
      {"104 em regime próprio", {{"CODCATEG", Int(104)}, {"TMPPARC", Int(1)}, {"TPREGPREV", Int(2)}}, ""},
      {"101 em regime próprio", {{"TPREGPREV", Int(2)}}, NoCampo("TPREGPREV", kMsgRegimePrevInvalido)},
      {"sucedido CGC até 30/06/1999", com(sucedido, {{"DTTRANSF", Dt("30/06/1999")}}),
       NoCampo("TPINSCSUCEDIDO", kMsgTipoInscSucedidoInvalido)},
      {"sucedido CGC em 01/07/1999", com(sucedido, {{"DTTRANSF", Dt("01/07/1999")}}), ""},
      {"responsabilidade indireta sem responsável", {{"TPCONTR", Int(8)}}, NoCampo("TPCONTR", kMsgRespIndireta)},
      {"competência final no mês da sentença", {{"COMPFIM", Dt("01/03/2025")}}, ""},
      {"competência final no mês seguinte", {{"COMPFIM", Dt("01/04/2025")}}, NoCampo("COMPFIM", kMsgCompFimSentenca)},
      {"competência inicial antes da admissão", {{"COMPINI", Dt("01/01/2024")}},
       NoCampo("COMPINI", kMsgCompIniTipos13789)},
  };
  for (const Caso& c : casos) {
    // Adds the case's description to a failure message; EXPECT lets the remaining cases run.
    SCOPED_TRACE(c.descricao);
    EXPECT_EQ(Gravar(c.valores), c.esperado);
  }
}

// One contract without its admission event per lawsuit; both
// announcements off while another contract keeps its changes.
TEST_P(ChecagensContratoProcTrabTeste, OutrosContratosDoProcesso) {
  SemearSegundoContrato("0");
  // The dismissal of 28/02/2025 falls after the reset COMPFIM of 01/02/2025, so the rule on
  // competences past the dismissal does not answer in place of the one under test.
  const std::map<std::string, TnValor> semAdmissao = {{"INDCONTR", Txt("0")}, {"DTDESLIG", Dt("28/02/2025")}, {"CODIGOCAUSA", Int(1)}, {"PENSALIM", Int(0)}};
  EXPECT_EQ(Gravar(semAdmissao), NoCampo("INDCONTR", kMsgUmContratoSemAdmissao));
  // Only the other contract changes between the two saves, which shows that the refusal came from
  // it.
  ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDCONTR = '1' WHERE SEQUENCIA = 2");
  EXPECT_EQ(Gravar(semAdmissao), "");
  // The category change hangs from contract 2, yet it makes the save of contract 1 refuse INDCATEG
  // 0, the reset value; INDCATEG 1 is accepted.
  Semear("PROCTRABMUDCATEG", {{"CODIGOEMPRESA", TnValor(1)}, {"NRPROCTRAB", TnValor(kProcessoDemo)},
                              {"CPFTRAB", TnValor(kCPFAna)}, {"IDESEQTRAB", TnValor(1)}, {"SEQUENCIA", TnValor(2)},
                              {"SEQMUDCATEG", TnValor(1)}, {"CODCATEG", TnValor(103)}, {"ORIGEMDADO", TnValor(2)},
                              {"CODIGOUSUARIO", TnValor(0)},
                              {"DATAHORALCTO", TnValor(TnDataHora(fw::teste::Data("11/03/2025")))}});
  EXPECT_EQ(Gravar({}), NoCampo("INDCATEG", kMsgExcluirMudancaCategoria));
  EXPECT_EQ(Gravar({{"INDCATEG", Txt("1")}}), "");
}

// The reminders follow one another in the checks' order and never stop the save.
TEST_P(ChecagensContratoProcTrabTeste, LembretesNaOrdem) {
  // Leaves the lawsuit without calculation bases, so the reminder to fill them is due.
  ExecutarSQLDireto("DELETE FROM PROCTRABBASESCALCULO");
  EXPECT_EQ(Gravar({{"TPCONTR", Int(9)}, {"INDENABONO", Txt("1")}, {"CODCATEG", Int(111)}, {"INDCATEG", Txt("1")},
                    {"INDNATATIV", Txt("1")}}),
            "");
  // Compares the whole list, so a missing, extra or swapped reminder fails.
  EXPECT_EQ(Lembretes(), (std::vector<std::string>{kMsgPreencherUnificacao, kMsgPreencherBasesReperc1,
                                                   kMsgPreencherAbono, kMsgPreencherMudancaCategoria,
                                                   kMsgPreencherMudancaNatureza, kMsgPreencherIntermitentes}));
}

TAVIREL_NOS_DOIS_MOTORES(ChecagensContratoProcTrabTeste);

}  // namespace
}  // namespace nChecagensContratoProcTrab_U_test
}  // namespace corvane
