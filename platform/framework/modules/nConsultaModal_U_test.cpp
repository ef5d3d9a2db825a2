/*
 * Runs ShowConsulta against a small real table and checks what the person is offered and what
 * comes back. The fixture creates the table, fills it and registers the lookup class before each
 * test, then undoes the registration afterwards. A scripted interlocutor stands in for the person:
 * it gives the prepared answers and records each question, so the tests can check both the
 * returned value and the listed captions.
 */
#include "nConsultaModal_U.h"

#include <gtest/gtest.h>

#include <memory>

#include "nDMClientDataSet_U.h"
#include "nInstanciasDM_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace fw {
namespace nConsultaModal_U_test {
namespace {

const TnRegistroDeclaracoes kTabelas("platform/framework", "tests/consultamodal.tbl", R"(
TABLE TSTCMTABELA "Tabelas de teste"
  CODIGOTABELA INTEGER NOT NULL "Código"
  NOMETABELA VARCHAR(40) "Nome"
  TIPO CHAR(1) "Tipo"
  KEY CODIGOTABELA
)");

class TstCMTabela : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTCMTABELA"; }
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTCMTABELA T ORDER BY T.CODIGOTABELA"; }
  // Hiding TIPO keeps it out of the row captions, yet the tests still filter on it, so visibility
  // affects only the listing.
  void DepoisConfigurar() override {
    TnDMClientDataSet::DepoisConfigurar();
    nClientDataSet().FieldByName("TIPO").Visible = false;
  }
};

constexpr TnFatosClasse kFatosTabela{.caption = "Tabelas de Teste", .tabela = "TSTCMTABELA"};
const TnMetaClasseDe<TstCMTabela> kMetaTabela("TstCMTabela", &kFatosTabela);

class ConsultaModalTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skipped base set-up leaves this one nothing to do; TearDown makes the same check so that
    // it undoes only what was done here.
    if (IsSkipped()) return;
    CriarTabelas({"TSTCMTABELA"});
    ExecutarSQLDireto("INSERT INTO TSTCMTABELA VALUES (1, 'Geral', 'A')");
    // NOMETABELA is left out, so row 2 has a null name and is listed as "2 - ".
    ExecutarSQLDireto("INSERT INTO TSTCMTABELA (CODIGOTABELA, TIPO) VALUES (2, 'B')");
    ExecutarSQLDireto("INSERT INTO TSTCMTABELA VALUES (3, 'Faixas', 'B')");
    nRegisterClass(kMetaTabela);
  }
  void TearDown() override {
    escopo_.reset();  // before the context goes
    if (!IsSkipped()) {
      // The instance goes before its class is unregistered, while the context that TnTesteBanco
      // provides still exists.
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TstCMTabela");
      nUnRegisterClass(kMetaTabela);
    }
    TnTesteBanco::TearDown();
  }
  // The reference is taken before ownership moves into the scope, and stays usable only while
  // escopo_ holds that interlocutor. Call this before ShowConsulta.
  TnInterlocutorRoteiro& Roteiro(std::vector<std::string> respostas) {
    auto roteiro = std::make_unique<TnInterlocutorRoteiro>(std::move(respostas));
    TnInterlocutorRoteiro& r = *roteiro;
    escopo_ = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    return r;
  }
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

TEST_P(ConsultaModalTeste, OfereceAsLinhasVisiveisEDevolveOCampoDaEscolhida) {
  // The answer is the full caption of a row, so it has to match the label built from the visible
  // columns.
  TnInterlocutorRoteiro& r = Roteiro({"3 - Faixas"});
  const std::optional<TnValor> codigo = ShowConsulta("TstCMTabela", "CODIGOTABELA");
  ASSERT_TRUE(codigo.has_value());
  EXPECT_EQ(codigo->ComoInteger(), 3);
  ASSERT_EQ(r.Perguntas().size(), 1u);
  const TnPergunta& p = r.Perguntas()[0];
  EXPECT_EQ(p.texto, "Tabelas de Teste");  // the class's caption when no title is given
  EXPECT_TRUE(p.lista);
  // Hidden columns stay out; a null name is an empty text; the cancel last.
  EXPECT_EQ(p.legendas, (std::vector<std::string>{"1 - Geral", "2 - ", "3 - Faixas", "Cancelar"}));
  // The lookup is closed again.
  EXPECT_EQ(InstanciasDM(Contexto()).FindGlobalDataModule("TstCMTabela"), nullptr);
}

TEST_P(ConsultaModalTeste, FiltroTituloECancelamento) {
  TnInterlocutorRoteiro& r = Roteiro({"Cancelar"});
  // TIPO = 'B' keeps rows 2 and 3, and the given title replaces the class's caption.
  EXPECT_FALSE(ShowConsulta("TstCMTabela", "CODIGOTABELA", "Escolha a tabela", "TIPO = 'B'").has_value());
  ASSERT_EQ(r.Perguntas().size(), 1u);
  EXPECT_EQ(r.Perguntas()[0].texto, "Escolha a tabela");
  EXPECT_EQ(r.Perguntas()[0].legendas, (std::vector<std::string>{"2 - ", "3 - Faixas", "Cancelar"}));
  // Nothing to list, or a class not registered: nothing is asked.
  EXPECT_FALSE(ShowConsulta("TstCMTabela", "CODIGOTABELA", {}, "TIPO = 'Z'").has_value());
  EXPECT_FALSE(ShowConsulta("TstCMNaoExiste", "CODIGOTABELA").has_value());
  // The count is still 1 from the cancelled call, which proves the two later calls returned before
  // asking.
  EXPECT_EQ(r.Perguntas().size(), 1u);
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaModalTeste);

}  // namespace
}  // namespace nConsultaModal_U_test
}  // namespace fw
