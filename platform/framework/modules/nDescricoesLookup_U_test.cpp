#include "nDescricoesLookup_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nInstanciasDM_U.h"
#include "nRegistroClasse_U.h"

namespace fw {
namespace nDescricoesLookup_U_test {
namespace {

const TnRegistroDeclaracoes kTabelas("platform/framework", "tests/descricoeslookup.tbl", R"(
TABLE TSTDLCARGO "Cargos de teste"
  CODIGOEMPRESA SMALLINT NOT NULL "Empresa"
  CODIGOCARGO INTEGER NOT NULL "Cargo"
  NOMECARGO VARCHAR(40) NOT NULL "Nome"
  ADMISSAO DATE "Criado em"
  KEY CODIGOEMPRESA, CODIGOCARGO
TABLE TSTDLFUNC "Funcionários de teste"
  CODIGOFUNC INTEGER NOT NULL "Código"
  CODIGOEMPRESA SMALLINT NOT NULL "Empresa"
  CODIGOCARGO INTEGER "Cargo"
  KEY CODIGOFUNC
)");

class TstDLCargo : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTDLCARGO"; }
};

// The employees with their job title's name and date beside the code.
class TstDLFunc : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTDLFUNC"; }
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTDLFUNC T ORDER BY T.CODIGOFUNC"; }
  void DataModuleCreate() override {
    TnDMClientDataSet::DataModuleCreate();
    TnFieldDefinicao& def = GetDefinicao("CODIGOCARGO");
    def.SetLinkLookupCadastro("TstDLCargo");
    def.SetLinkKeyFields("CODIGOEMPRESA;CODIGOCARGO");
    def.SetLinkLookupResultField("NOMECARGO;ADMISSAO");
  }
};

// The same rows read with the name already joined: nothing to add.
class TstDLFuncComNome : public TstDLFunc {
 public:
  std::string TextoSQL() const override {
    return "SELECT T.*, C.NOMECARGO FROM TSTDLFUNC T LEFT JOIN TSTDLCARGO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA "
           "AND C.CODIGOCARGO = T.CODIGOCARGO ORDER BY T.CODIGOFUNC";
  }
};

const TnMetaClasseDe<TstDLCargo> kMetaCargo("TstDLCargo");
const TnMetaClasseDe<TstDLFunc> kMetaFunc("TstDLFunc");
const TnMetaClasseDe<TstDLFuncComNome> kMetaFuncComNome("TstDLFuncComNome");

class DescricoesLookupTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TSTDLCARGO", "TSTDLFUNC"});
    ExecutarSQLDireto("INSERT INTO TSTDLCARGO VALUES (1, 1, 'Analista', '2025-03-15')");
    ExecutarSQLDireto("INSERT INTO TSTDLCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO) VALUES (1, 2, 'Auxiliar')");
    ExecutarSQLDireto("INSERT INTO TSTDLCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO) VALUES (2, 1, 'Outra')");
    // A code of another company, a code not registered, and none.
    for (const char* f : {"1, 1, 1", "2, 1, 2", "3, 1, 1", "4, 2, 1", "5, 1, 99", "6, 1, NULL"})
      ExecutarSQLDireto(std::string("INSERT INTO TSTDLFUNC (CODIGOFUNC, CODIGOEMPRESA, CODIGOCARGO) VALUES (") + f +
                        ")");
    nRegisterClass(kMetaCargo);
    nRegisterClass(kMetaFunc);
    nRegisterClass(kMetaFuncComNome);
  }
  void TearDown() override {
    if (!IsSkipped()) {
      for (const char* c : {"TstDLFunc", "TstDLFuncComNome", "TstDLCargo"}) InstanciasDM(Contexto()).DestruirDMDefinitivo(c);
      nUnRegisterClass(kMetaCargo);
      nUnRegisterClass(kMetaFunc);
      nUnRegisterClass(kMetaFuncComNome);
    }
    TnTesteBanco::TearDown();
  }
  TnDMClientDataSet& Modulo(const char* classe) {
    return dynamic_cast<TnDMClientDataSet&>(InstanciasDM(Contexto()).CriarDM(classe));
  }
};

TEST_P(DescricoesLookupTeste, CadaLinhaComADescricaoDoSeuCodigo) {
  TnDMClientDataSet& dm = Modulo("TstDLFunc");
  TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<TnField*> campos;
  for (int i = 0; i < ds.FieldCount(); ++i) campos.push_back(&ds.Fields(i));
  const auto descricoes = DescricoesLookup(dm, campos, 0, ds.RecordCount());
  ASSERT_EQ(descricoes.size(), 1u);  // only the field with a lookup
  EXPECT_EQ(descricoes.at("CODIGOCARGO"),
            (std::vector<std::string>{"Analista - 15/03/2025", "Auxiliar", "Analista - 15/03/2025", "Outra", "", ""}));
  // A block of the grid, in the grid's order.
  EXPECT_EQ(DescricoesLookup(dm, campos, 4, 99).at("CODIGOCARGO"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(DescricoesLookup(dm, campos, 6, 6).empty());
  ds.First();
  EXPECT_EQ(DescricaoLookupAtual(dm, ds.FieldByName("CODIGOCARGO")), "Analista - 15/03/2025");
  EXPECT_EQ(DescricaoLookupAtual(dm, ds.FieldByName("CODIGOFUNC")), "");
}

// A title saved after the lookup was read shows at the next block: the
// lookup is read again, once.
TEST_P(DescricoesLookupTeste, CodigoGravadoDepoisDaLeituraAparece) {
  TnDMClientDataSet& dm = Modulo("TstDLFunc");
  TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<TnField*> campos = {&ds.FieldByName("CODIGOCARGO")};
  EXPECT_EQ(DescricoesLookup(dm, campos, 4, 5).at("CODIGOCARGO").front(), "");
  ExecutarSQLDireto("INSERT INTO TSTDLCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO) VALUES (1, 99, 'Gerente')");
  EXPECT_EQ(DescricoesLookup(dm, campos, 0, 6).at("CODIGOCARGO"),
            (std::vector<std::string>{"Analista - 15/03/2025", "Auxiliar", "Analista - 15/03/2025", "Outra", "Gerente", ""}));
  // As typed in the form, before it is saved.
  ds.Last();
  ds.Edit();
  ds.FieldByName("CODIGOCARGO").DefinirValor(2);
  EXPECT_EQ(DescricaoLookupAtual(dm, ds.FieldByName("CODIGOCARGO")), "Auxiliar");
  ds.Cancel();
}

TEST_P(DescricoesLookupTeste, SemDescricaoQuandoJaLidaOuSemAClasse) {
  TnDMClientDataSet& comNome = Modulo("TstDLFuncComNome");
  // ADMISSAO is still missing: a description only when every result field is there.
  EXPECT_TRUE(TemDescricaoLookup(comNome, comNome.nClientDataSet().FieldByName("CODIGOCARGO")));
  comNome.GetDefinicao("CODIGOCARGO").SetLinkLookupResultField("NOMECARGO");
  EXPECT_FALSE(TemDescricaoLookup(comNome, comNome.nClientDataSet().FieldByName("CODIGOCARGO")));
  TnDMClientDataSet& dm = Modulo("TstDLFunc");
  EXPECT_TRUE(TemDescricaoLookup(dm, dm.nClientDataSet().FieldByName("CODIGOCARGO")));
  nUnRegisterClass(kMetaCargo);
  EXPECT_FALSE(TemDescricaoLookup(dm, dm.nClientDataSet().FieldByName("CODIGOCARGO")));
  nRegisterClass(kMetaCargo);
}

TAVIREL_NOS_DOIS_MOTORES(DescricoesLookupTeste);

}  // namespace
}  // namespace nDescricoesLookup_U_test
}  // namespace fw
