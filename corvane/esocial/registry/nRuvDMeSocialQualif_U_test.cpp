#include "nRuvDMeSocialQualif_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMeSocialQualif_U_test {

using namespace fw;
namespace {

class QualificacaoCadastralTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALQUALIF", "ESOCIALQUALIFTERC"});
  }
  void SemearPessoa(int pessoa, std::initializer_list<int> empresas) {
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", TnValor(std::int32_t{pessoa})}, {"NOMEFUNC", TnValor("Pessoa")}});
    int contrato = 0;
    for (int empresa : empresas)
      Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                              {"CODIGOFUNCCONTR", TnValor(std::int32_t{pessoa * 10 + ++contrato})},
                              {"CODIGOFUNCPESSOA", TnValor(std::int32_t{pessoa})}});
  }
  void SemearResultado(const char* tabela, const char* chave, int codigo, int status, int codNis = 0) {
    Semear(tabela, {{chave, TnValor(std::int32_t{codigo})},
                    {"DATA", TnValor(fw::teste::Data("10/03/2025"))},
                    {"STATUS", TnValor(static_cast<std::int16_t>(status))},
                    {"CODNISINV", TnValor(std::int32_t{codNis})},
                    {"CODCPFINV", TnValor(std::int32_t{0})}});
  }
  bool Listada(const char* classe, int codigo, const char* chave = "CODIGOFUNCPESSOA") {
    TnClientDataSet& ds = Abrir(classe).nClientDataSet();
    return ds.Locate(chave, {TnValor(std::int32_t{codigo})});
  }
};

TEST_P(QualificacaoCadastralTeste, PessoaListadaPelasEmpresasDosSeusContratos) {
  SemearPessoa(990001, {1, 2});
  SemearPessoa(990002, {2});
  SemearResultado("ESOCIALQUALIF", "CODIGOFUNCPESSOA", 990001, 1);
  SemearResultado("ESOCIALQUALIF", "CODIGOFUNCPESSOA", 990002, 2);
  struct Caso {
    int empresa;
    int pessoa;
    bool listada;
  };
  SelecionarDemo();
  for (const Caso& c : {Caso{1, 990001, true}, Caso{1, 990002, false}}) {
    SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.pessoa));
    for (const char* classe : {"TnRuvDMeSocialQualif", "TnRuvDCeSocialQualif"}) {
      SCOPED_TRACE(classe);
      EXPECT_EQ(Listada(classe, c.pessoa), c.listada);
      InstanciasDM(Contexto()).DestruirDMDefinitivo(classe);
    }
  }
}

TEST_P(QualificacaoCadastralTeste, TerceirosListadosEmTodaEmpresa) {
  SemearResultado("ESOCIALQUALIFTERC", "CODIGOTERC", 990003, 1);
  for (int empresa : {1}) {
    SCOPED_TRACE(empresa);
    SelecionarDemo();
    for (const char* classe : {"TnRuvDMeSocialQualifTerc", "TnRuvDCeSocialQualifTerc"}) {
      EXPECT_TRUE(Listada(classe, 990003, "CODIGOTERC")) << classe;
      InstanciasDM(Contexto()).DestruirDMDefinitivo(classe);
    }
  }
}

TEST_P(QualificacaoCadastralTeste, CodigosVerdesSemDivergenciaVermelhosComDivergencia) {
  SemearResultado("ESOCIALQUALIFTERC", "CODIGOTERC", 990004, 1, 0);
  SemearResultado("ESOCIALQUALIFTERC", "CODIGOTERC", 990005, 2, 1);
  auto& dm = Abrir<TnRuvDMeSocialQualifTerc>("TnRuvDMeSocialQualifTerc");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTERC", {TnValor(std::int32_t{990004})}));
  EXPECT_EQ(CorCodigoQualif(dm, "CODNISINV", ds.FieldByName("CODNISINV").Valor()), "green");
  EXPECT_EQ(dm.CorDaLinha(ds.RecNo() - 1), "green");
  ASSERT_TRUE(ds.Locate("CODIGOTERC", {TnValor(std::int32_t{990005})}));
  EXPECT_EQ(CorCodigoQualif(dm, "CODNISINV", ds.FieldByName("CODNISINV").Valor()), "red");
  EXPECT_EQ(CorCodigoQualif(dm, "CODCPFINV", ds.FieldByName("CODCPFINV").Valor()), "green");
  EXPECT_EQ(dm.CorDaLinha(ds.RecNo() - 1), "red");
  EXPECT_EQ(CorCodigoQualif(dm, "CODNISINV", TnValor()), "");
  // The status is shown, not typed.
  EXPECT_FALSE(dm.CampoEditavel("STATUS"));
  EXPECT_EQ(ds.FieldByName("STATUS").DisplayLabel, "Status");
}

TEST_P(QualificacaoCadastralTeste, MenuDosResultadosSoComItensOcultosDoESocial) {
  for (bool ocultos : {false, true}) {
    SCOPED_TRACE(ocultos);
    if (ocultos)
      ::setenv("TAVIREL_ESOCIAL_OCULTOS", "sim", 1);
    else
      ::unsetenv("TAVIREL_ESOCIAL_OCULTOS");
    for (const char* classe : {"TnRuvDMeSocialQualif", "TnRuvDMeSocialQualifTerc"}) {
      TnActionList lista;
      nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
      const TnAction* a = lista.FindAction(std::string("act") + classe);
      ASSERT_NE(a, nullptr) << classe;
      EXPECT_EQ(a->CriarMenu(), ocultos) << classe;
    }
  }
  ::unsetenv("TAVIREL_ESOCIAL_OCULTOS");
  TnActionList lista, semFolha;
  ConferirAcoes({{"TnRuvDMeSocialQualif", "02 Funcionários\\010 Cadastros", "eSocial - Qualificação Cadastral", 75,
                  true, ""},
                 {"TnRuvDMeSocialQualifTerc", "03 Terceiros\\02 Terceiros",
                  "eSocial - Qualificação Cadastral - Terceiros", 20, true, ""}},
                lista, semFolha);
}

TAVIREL_NOS_DOIS_MOTORES(QualificacaoCadastralTeste);

}  // namespace
}  // namespace nRuvDMeSocialQualif_U_test
}  // namespace corvane
