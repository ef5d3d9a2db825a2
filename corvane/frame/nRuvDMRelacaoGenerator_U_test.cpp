#include "nRuvDMRelacaoGenerator_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMRelacaoGenerator_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RelacaoGeneratorClasses : public ::testing::Test {
 protected:
  RelacaoGeneratorClasses() { nRuvDMRelacaoGenerator_U::Inicializar(); }
  ~RelacaoGeneratorClasses() override { nRuvDMRelacaoGenerator_U::Finalizar(); }
};

TEST_F(RelacaoGeneratorClasses, RegistradasComSuasActionsSoComAFolha) {
  struct Caso {
    const char* classe;
    int tipoObjeto;
    const char* caption;
  };
  const Caso casos[] = {
      {"TnRuvDMRelacaoGenerator", 1, "Cadastro da Relação de Generators"},
      {"TnRuvDCRelacaoGenerator", 2, "Consulta da Relação de Generators"},
  };
  TnActionList semFolha;
  TnActionList comFolha;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipoObjeto);
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    meta->GerarPrincAction(comFolha, {}, {kModuloFolha});
    const TnAction* a = comFolha.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), "08 Utilitários\\100 Correção");
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->ClasseDM(), c.classe);
    EXPECT_TRUE(a->ControlaDireito());  // a user needs its right, as for any registry
    EXPECT_FALSE(a->CriarHTTP());
  }
  EXPECT_EQ(semFolha.Count(), 0u);
  EXPECT_EQ(comFolha.Count(), 2u);
}

TEST(RelacaoGeneratorUnidade, FinalizarRemoveAsClasses) {
  nRuvDMRelacaoGenerator_U::Inicializar();
  nRuvDMRelacaoGenerator_U::Finalizar();
  EXPECT_EQ(nFindClass("TnRuvDMRelacaoGenerator"), nullptr);
  EXPECT_EQ(nFindClass("TnRuvDCRelacaoGenerator"), nullptr);
}

class RelacaoGeneratorBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto(SQLCriarTabela(TnDicionario::Instancia()->PegarTabela("RELACAOGENERATOR"), GetParam()));
    ExecutarSQLDireto("INSERT INTO RELACAOGENERATOR VALUES ('FUNCSALARIO', 'GEN_SEQ', 'SEQ')");
    ExecutarSQLDireto("INSERT INTO RELACAOGENERATOR VALUES ('DEBITOFOLHA', 'GEN_CHAVEDEBITOFOLHA', 'CHAVE')");
    nRuvDMRelacaoGenerator_U::Inicializar();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMRelacaoGenerator");
      nRuvDMRelacaoGenerator_U::Finalizar();
    }
    TnTesteBanco::TearDown();
  }

  // Its table and statement are the registered class's facts.
  TnRuvDMRelacaoGenerator& Abrir() {
    return CriarDMDe<TnRuvDMRelacaoGenerator>("TnRuvDMRelacaoGenerator");
  }

  static void Inserir(TnRuvDMRelacaoGenerator& dm, const char* tabela, const char* gerador, const char* campo) {
    auto& ds = dm.nClientDataSet();
    ds.Append();
    if (tabela) ds.FieldByName("NOMETABELA").DefinirValor(tabela);
    if (gerador) ds.FieldByName("NOMEGENERATOR").DefinirValor(gerador);
    if (campo) ds.FieldByName("NOMECAMPO").DefinirValor(campo);
    ds.Post();
  }
};

TEST_P(RelacaoGeneratorBanco, ListadaPelaTabelaEGravada) {
  TnRuvDMRelacaoGenerator& dm = Abrir();
  auto& ds = dm.nClientDataSet();
  ds.First();
  EXPECT_EQ(ds.FieldByName("NOMETABELA").ComoString(), "DEBITOFOLHA");
  Inserir(dm, "ESOCIALTRANSACAO", "GEN_CODIGOESOCIALTRANSACAO", "CODIGOESOCIALTRANSACAO");
  dm.Gravar();
  EXPECT_EQ(PegarValorCampo("RELACAOGENERATOR", "NOMECAMPO", "NOMETABELA = 'ESOCIALTRANSACAO'").ComoString(),
            "CODIGOESOCIALTRANSACAO");
}

TEST_P(RelacaoGeneratorBanco, CampoEChaveObrigatorios) {
  struct Caso {
    const char* tabela;
    const char* gerador;
    const char* campo;
    const char* campoErro;
  };
  const Caso casos[] = {
      {"FUNCPESSOA", "GEN_X", nullptr, "NOMECAMPO"},
      {nullptr, "GEN_X", "C", "NOMETABELA"},
      {"FUNCPESSOA", nullptr, "C", "NOMEGENERATOR"},
  };
  TnRuvDMRelacaoGenerator& dm = Abrir();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campoErro);
    try {
      Inserir(dm, c.tabela, c.gerador, c.campo);
      ADD_FAILURE() << "aceitou sem " << c.campoErro;
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campoErro);
    }
    dm.nClientDataSet().Cancel();
  }
  EXPECT_EQ(PegarQtdRegistro("RELACAOGENERATOR", "*"), 2);
}

TEST_P(RelacaoGeneratorBanco, MesmaTabelaEGeneratorNaoSeRepetem) {
  TnRuvDMRelacaoGenerator& dm = Abrir();
  Inserir(dm, "FUNCSALARIO", "GEN_OUTRO", "SEQ");  // another generator of the same table
  dm.Gravar();
  Inserir(dm, "FUNCSALARIO", "GEN_SEQ", "OUTRO");
  EXPECT_ANY_THROW(dm.Gravar());
  dm.Cancelar();
  EXPECT_EQ(PegarQtdRegistro("RELACAOGENERATOR", "*", "NOMETABELA = 'FUNCSALARIO'"), 2);
}

TAVIREL_NOS_DOIS_MOTORES(RelacaoGeneratorBanco);

}  // namespace
}  // namespace nRuvDMRelacaoGenerator_U_test
}  // namespace corvane
