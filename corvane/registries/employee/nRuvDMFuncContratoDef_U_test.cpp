#include "nRuvDMFuncContratoDef_U.h"

#include "nPessoasContratosTeste_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMFuncContratoDef_U_test {

using namespace fw;
namespace {

constexpr const char* kClasse = "TnRuvDMFuncContratoDef";

class RuvDMFuncContratoDefTeste : public teste::TnTestePessoasContratos {
 protected:
  void SetUp() override {
    TnTestePessoasContratos::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300"});
  }
  TnRuvDMFuncContratoDef& Correcao() { return Abrir<TnRuvDMFuncContratoDef>(kClasse); }
  // The contract's admission in a transaction of the given status.
  void AdmissaoESocial(int contrato, int status, const char* tabela = "ESOCIALDADOSS2200") {
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300"});
    Semear("ESOCIALTRANSACAO",
           {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 100}, {"EVENTO", "S2200"}, {"STATUS", status}});
    Semear(tabela, {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 100}, {"CODIGOFUNCCONTR", contrato}});
  }
  // The grid on the contract, its person typed.
  TnRuvDMFuncContratoDef& Digitar(int contrato, int pessoa) {
    auto& dm = Correcao();
    EXPECT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", std::to_string(contrato)}}));
    DigitarCampo(dm, "CODIGOFUNCPESSOA", std::to_string(pessoa));
    return dm;
  }
  std::string PessoaDoContrato(int contrato) {
    return Linhas("SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato));
  }
};

TEST(RuvDMFuncContratoDef, AcaoNoMenu) {
  ConferirAcoes({{kClasse, "05 Utilitários\\140 Correção", "Contratos de Empregados - Correção", 75, true, ""}});
}

// The selected company's running contracts only, with their person; the
// person is the one field typed.
TEST_P(RuvDMFuncContratoDefTeste, ContratosEmVigorDaEmpresaComAPessoa) {
  Pessoa(5, "Eva Encerrada");
  Contrato(1, 50, 5, "31/12/2024");
  Contrato(2, 51, 5);
  auto& dm = Correcao();
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  std::string linhas;
  auto& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas += ds.FieldByName("CODIGOEMPRESA").ComoString() + " " + ds.FieldByName("CODIGOFUNCCONTR").ComoString() +
              " " + ds.FieldByName("CODIGOFUNCPESSOA").ComoString() + ";";
  EXPECT_EQ(linhas, "1 1 1;1 2 2;1 3 3;1 4 4;");
  EXPECT_FALSE(dm.CampoEditavel("CODIGOEMPRESA"));
  EXPECT_FALSE(dm.CampoEditavel("CODIGOFUNCCONTR"));
  EXPECT_TRUE(dm.CampoEditavel("CODIGOFUNCPESSOA"));
  ds.First();
  EXPECT_NE(Erro(dm, [&] { DigitarCampo(dm, "CODIGOFUNCCONTR", "9"); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9"), "0;");
}

// No row comes or goes here: the buttons are off, every face refuses them,
// and so does the dataset itself.
TEST_P(RuvDMFuncContratoDefTeste, SemInclusaoNemExclusao) {
  auto& dm = Correcao();
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_THROW(IniciarInclusao(dm), EnAcaoDesabilitada);
  EXPECT_THROW(ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}}), EnAcaoDesabilitada);

  auto& ds = dm.nClientDataSet();
  EXPECT_EQ(Erro(dm, [&] { ds.Append(); }), kMsgCorrecaoSemInclusaoExclusao);
  ASSERT_TRUE(LocalizarPorChave(ds, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            kMsgCorrecaoSemInclusaoExclusao);
  EXPECT_EQ(ds.RecordCount(), 4);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1"), "4;");
}

// Contract 1 (Ana, person 1) moved to another person: the question comes
// when that person holds another running contract, in any company.
TEST_P(RuvDMFuncContratoDefTeste, OutroContratoAtivoDaPessoaPergunta) {
  Pessoa(5, "Eva Encerrada");
  Contrato(1, 50, 5, "31/12/2024");
  Pessoa(6, "Fábio Outra Empresa");
  Contrato(2, 60, 6);
  Pessoa(7, "Gil Sem Contrato");
  struct Caso {
    int pessoa;
    bool pergunta;
  };
  const Caso casos[] = {
      {2, true},   // Bruno's contract 2 runs
      {5, false},  // Eva's only other contract ended
      {6, true},   // Fábio's runs in company 2
      {7, false},  // Gil holds none
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pessoa);
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    auto& dm = Digitar(1, c.pessoa);
    EXPECT_EQ(dm.PossuiOutroContratoAtivo(), c.pergunta);
    TnInterlocutorRoteiro& roteiro = Responder(c.pergunta ? std::vector<std::string>{"Sim"} : std::vector<std::string>{});
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    ASSERT_EQ(roteiro.Perguntas().size(), c.pergunta ? 1u : 0u);
    if (c.pergunta) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaOutroContratoAtivo);
    }
    EXPECT_EQ(PessoaDoContrato(1), std::to_string(c.pessoa) + ";");
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasse);
  }
}

// "Não" keeps the row as typed, in edit, and writes nothing.
TEST_P(RuvDMFuncContratoDefTeste, NaoCancelaEmSilencio) {
  auto& dm = Digitar(1, 2);
  TnInterlocutorRoteiro& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), kCancelado);
  EXPECT_TRUE(roteiro.Mensagens().empty());
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsEdit);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOFUNCPESSOA").ComoInteger(), 2);
  EXPECT_EQ(PessoaDoContrato(1), "1;");
}

// A row saved with its person as it was asks nothing, even when that
// person holds a second running contract.
TEST_P(RuvDMFuncContratoDefTeste, MesmaPessoaNaoPergunta) {
  Contrato(2, 70, 2);
  auto& dm = Digitar(2, 2);
  Responder();  // a question would fail the case
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(PessoaDoContrato(2), "2;");
  // Typed away and back before the save: the same.
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(LocalizarPorChave(ds, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}}));
  DigitarCampo(dm, "CODIGOFUNCPESSOA", "3");
  DigitarCampo(dm, "CODIGOFUNCPESSOA", "2");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
}

// Once the contract's admission is in an eSocial transaction that still
// counts, its person stays; a rescheduled, replaced or excluded one does
// not hold it, nor another contract's.
TEST_P(RuvDMFuncContratoDefTeste, AdmissaoNoESocialPrendeAPessoa) {
  struct Caso {
    const char* tabela;
    int status;
    int contrato;  // whose admission the transaction carries
    bool recusa;
  };
  const Caso casos[] = {
      {"ESOCIALDADOSS2200", 0, 4, true},    // scheduled
      {"ESOCIALDADOSS2200", 8, 4, true},    // processed
      {"ESOCIALDADOSS2300", 7, 4, true},    // a worker without employment bond, sent
      {"ESOCIALDADOSS2200", 2, 4, false},   // rescheduled
      {"ESOCIALDADOSS2200", 9, 4, false},   // excluded
      {"ESOCIALDADOSS2200", 8, 3, false},   // another contract's
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tabela) + " " + std::to_string(c.status) + " " + std::to_string(c.contrato));
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 4 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
    AdmissaoESocial(c.contrato, c.status, c.tabela);
    auto& dm = Digitar(4, 1);
    Responder({"Sim"});
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), c.recusa ? std::string("CODIGOFUNCPESSOA: ") + kMsgPessoaComAdmissaoESocial
                                                       : std::string());
    EXPECT_EQ(PessoaDoContrato(4), c.recusa ? "4;" : "1;");
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasse);
  }
  // Nothing recorded for eSocial by the move itself.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoDefTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoDef_U_test
}  // namespace corvane
