/*
 * Exercises the two imports of the clinical staff screen and its rule on the state. The fixture
 * seeds councils and a third party, changes two existing persons, and opens the screen through
 * Tela. Importar then drives one import from the list of choices to the new row and returns that
 * row as one comma-separated text, which each test compares whole. TAVIREL_NOS_DOIS_MOTORES at the
 * end instantiates the parameterised tests.
 */
#include "nRuvDMCorpoClinico_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCorpoClinico_U_test {

using namespace fw;
namespace {

// Councils 901 "crm" (lower case) and 905 "CRP"; third party 990 of council
// 901; person 3 (Carla, with a contract) of council 905, person 2 (Bruno)
// without council nor registration.
class RuvDMCorpoClinicoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised inside the base SetUp only returns from that function, so it is checked again
    // here before any row is seeded.
    if (IsSkipped()) return;
    Semear("CONSELHOPROFIS", {{"CODIGOCONSELHO", TnValor(901)}, {"SIGLACONSELHO", TnValor("crm")}});
    Semear("CONSELHOPROFIS", {{"CODIGOCONSELHO", TnValor(905)}, {"SIGLACONSELHO", TnValor("CRP")}});
    Semear("TERCEIRO", {{"CODIGOTERC", TnValor(990)}, {"NOMETERC", TnValor("Carlos Médico")},
                        {"CODIGOCONSELHO", TnValor(901)}, {"NUMEROREGIST", TnValor("5555")}});
    Conexao().Executar("UPDATE FUNCPESSOA SET CODIGOCONSELHO = 905, NUMEROREGIST = '0707' WHERE CODIGOFUNCPESSOA = 3");
    Conexao().Executar("UPDATE FUNCPESSOA SET CODIGOCONSELHO = NULL, NUMEROREGIST = NULL WHERE CODIGOFUNCPESSOA = 2");
    SelecionarDemo();
  }
  TnRuvDMCorpoClinico& Tela() { return Abrir<TnRuvDMCorpoClinico>("TnRuvDMCorpoClinico"); }
  // Runs the import choosing the listed row whose label starts with `inicio`
  // (empty: cancels); the new row's name, body and registration, or "(nenhuma)".
  std::string Importar(TnRuvDMCorpoClinico& dm, const char* acao, const std::string& inicio) {
    // The first pass exists to read the list: its answer matches no label looked for, and the
    // recorded question then supplies the labels for the real choice.
    auto& sonda = Responder({"(nenhuma)"});
    Erro([&] { ExecutarAcaoModulo(dm, acao); });
    // Drops whatever the first pass left open, so the second one starts from a dataset not in
    // insertion.
    dm.Cancelar();
    EXPECT_EQ(sonda.Perguntas().size(), 1u);
    if (sonda.Perguntas().empty()) return "(sem lista)";
    // Cancelling is the default, so an empty `inicio` and a prefix that no label has both end in
    // "(nenhuma)".
    std::string escolha = "Cancelar";
    for (const std::string& l : sonda.Perguntas()[0].legendas)
      if (!inicio.empty() && l.rfind(inicio, 0) == 0) escolha = l;
    Responder({escolha});
    const std::string erro = Erro([&] { ExecutarAcaoModulo(dm, acao); });
    if (!erro.empty()) return erro;
    TnClientDataSet& ds = dm.nClientDataSet();
    // Without a row in insertion the import added nothing, and there are no fields worth reading.
    if (ds.State() != TnDataSetState::dsInsert) return "(nenhuma)";
    const std::string linha = ds.FieldByName("NOME").ComoString() + "," + ds.FieldByName("ORGAOCLASSE").ComoString() +
                              "," + ds.FieldByName("INSCRICAOORGAOCLASSE").ComoString();
    dm.Cancelar();
    return linha;
  }
};

TEST_P(RuvDMCorpoClinicoTeste, ImportaDoTerceiroEDaPessoa) {
  auto& dm = Tela();
  // The seeded abbreviation is "crm", so the 1 shows that case is ignored.
  EXPECT_EQ(Importar(dm, kAcaoImportarTerceiroCorpoClinico, "990 - "), "Carlos Médico,1,5555");
  EXPECT_EQ(Importar(dm, kAcaoImportarFuncionarioCorpoClinico, "3 - "), "Carla Ferreira,0,0707");
  // Without a council the body stays empty, unlike person 3, whose "CRP" gives 0.
  EXPECT_EQ(Importar(dm, kAcaoImportarFuncionarioCorpoClinico, "2 - "), "Bruno Lima,,");
  EXPECT_EQ(Importar(dm, kAcaoImportarTerceiroCorpoClinico, ""), "(nenhuma)");
}

// The state is required of a CRM and a CRO.
TEST_P(RuvDMCorpoClinicoTeste, EstadoExigidoParaCRMeCRO) {
  auto& dm = Tela();
  for (const char* orgao : {"1", "2"})
    EXPECT_EQ(Erro(dm, [&] {
                IncluirRegistro(dm, {{"NOME", "Doutor"}, {"ORGAOCLASSE", orgao}, {"INSCRICAOORGAOCLASSE", "1"}});
              }),
              "UFORGAOCLASSE: O campo UF Órgão de Classe é obrigatório")
        << orgao;
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"NOME", "Doutor"}, {"ORGAOCLASSE", "3"}, {"INSCRICAOORGAOCLASSE", "1"}});
            }),
            "");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCorpoClinicoTeste);

}  // namespace
}  // namespace nRuvDMCorpoClinico_U_test
}  // namespace corvane
