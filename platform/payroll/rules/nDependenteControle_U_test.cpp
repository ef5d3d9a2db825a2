#include "nDependenteControle_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nDependenteControle_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class DependenteControleTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    for (const char* tabela : {"DEPENDENTE", "DEPENDPERIR"})
      ExecutarSQLDireto(SQLCriarTabela(TnDicionario::Instancia()->PegarTabela(tabela), GetParam()));
  }

  void Dependente(int contrato, int codigo, const char* nome, const char* parentesco, int sexo,
                  TnValor livro = {}, TnValor folha = {}) {
    ExecutarSQLDireto(
        "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
        "SEXO, LIVROREG, FOLHALIVROREG, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
        "VALUES (1, :C, :D, :N, :NASC, :P, :S, :L, :F, 2, 0, :AGORA)",
        TnParametros{{"C", contrato}, {"D", codigo}, {"N", nome}, {"NASC", TnData::DeAnoMesDia(1960, 1, 1)},
                     {"P", parentesco}, {"S", sexo}, {"L", livro}, {"F", folha},
                     {"AGORA", TnDataHora::Agora()}});
  }
};

// Only kinship 03 counts; a second row of the same parent loses to the first
// by code; the register book is the mother's.
TEST_P(DependenteControleTeste, PaisDoContrato) {
  Dependente(7, 1, "Filho", "01", 1);
  Dependente(7, 2, "Pedro Pai", "03", 1, "9", "9");
  Dependente(7, 3, "Ana Mae", "03", 2, "12", "34");
  Dependente(7, 4, "Outro Pai", "03", 1);
  const TnPaisDependentes pais = TnRuvDependenteControle::PegarPais(1, 7);
  EXPECT_EQ(pais.pai.ComoString(), "Pedro Pai");
  EXPECT_EQ(pais.mae.ComoString(), "Ana Mae");
  EXPECT_EQ(pais.livroRegMae.ComoString(), "12");
  EXPECT_EQ(pais.folhaLivroRegMae.ComoString(), "34");
  const TnPaisDependentes nenhum = TnRuvDependenteControle::PegarPais(1, 8);
  EXPECT_TRUE(nenhum.pai.EhNulo());
  EXPECT_TRUE(nenhum.mae.EhNulo());
  EXPECT_TRUE(nenhum.livroRegMae.EhNulo());
}

// Loading a contract without parents over one with them leaves no parent behind.
TEST_P(DependenteControleTeste, LinhaSemPaisFicaVazia) {
  Dependente(7, 1, "Ana Mae", "03", 2);
  TnClientDataSet ds;
  ds.AdicionarCampo("PAI", {TnTipoCampo::String, 70});
  ds.AdicionarCampo("MAE", {TnTipoCampo::String, 70});
  ds.CreateDataSet();
  TnRuvDependenteControle controle;
  controle.BuscarDadosDependentesPais(ds, 1, 7);
  EXPECT_TRUE(ds.FieldByName("PAI").EhNulo());
  EXPECT_EQ(ds.FieldByName("MAE").ComoString(), "Ana Mae");
  controle.BuscarDadosDependentesPais(ds, 1, 8);
  EXPECT_TRUE(ds.FieldByName("MAE").EhNulo());
}

// The stored income-tax flag follows the dependants' rule: a child within
// the age limit counts unless an exclusion period covers this month; one
// past the limit, or without a limit, never. Only the dependant given is
// written.
TEST_P(DependenteControleTeste, FlagDoIRRecalculado) {
  const TnData hoje = TnData::Hoje();
  auto dependente = [&](int codigo, int anos, TnValor limite, const char* flag) {
    ExecutarSQLDireto(
        "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
        "IDADELIMIR, FORMACONTROLEIR, EHDEPENDENTEIR, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
        "VALUES (1, 7, :D, 'Filho', :NASC, '01', :L, 1, :F, 2, 0, :AGORA)",
        TnParametros{{"D", codigo}, {"NASC", hoje.SomarAnos(-anos)}, {"L", limite}, {"F", flag},
                     {"AGORA", TnDataHora::Agora()}});
  };
  dependente(1, 5, 21, "0");
  dependente(2, 5, 21, "1");
  dependente(3, 30, 21, "1");
  dependente(4, 5, TnValor(), "1");
  dependente(5, 5, 21, "0");
  ExecutarSQLDireto("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) "
                    "VALUES (1, 7, 2, :I, :F)",
                    TnParametros{{"I", hoje.InicioDoMes().SomarMeses(-1)}, {"F", hoje.InicioDoMes()}});
  for (int codigo = 1; codigo <= 4; ++codigo)
    EXPECT_TRUE(TnRuvDependenteControle::AtualizarDependenteIR(1, 7, codigo)) << codigo;
  EXPECT_FALSE(TnRuvDependenteControle::AtualizarDependenteIR(1, 7, 9));
  auto flags = ExecutarSQL("SELECT CODIGODEPEND, EHDEPENDENTEIR FROM DEPENDENTE ORDER BY CODIGODEPEND");
  std::string lidos;
  for (flags->First(); !flags->Eof(); flags->Next())
    lidos += flags->Fields(0).ComoString() + "=" + flags->Fields(1).ComoString() + ";";
  EXPECT_EQ(lidos, "1=1;2=0;3=0;4=0;5=0;");
}

TAVIREL_NOS_DOIS_MOTORES(DependenteControleTeste);

}  // namespace
}  // namespace nDependenteControle_U_test
}  // namespace payroll
