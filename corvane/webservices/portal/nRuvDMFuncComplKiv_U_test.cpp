#include "nRuvDMFuncComplKiv_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncComplKiv_U_test {

using namespace fw;
namespace {

constexpr const char* kCPF = "714.602.380-01";

// Contracts 1 and 2 of the demo company belong to one person of CPF kCPF,
// both active, its higher contracts dismissed; no complementary data is stored yet.
class StagingComplementarTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCCOMPL"});
    ExecutarSQLDireto(
        "UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = (SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE "
        "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1), DATADEM = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2)");
    ExecutarSQLDireto(std::string("UPDATE FUNCPESSOA SET CPFFUNC = '") + kCPF +
                      "' WHERE CODIGOFUNCPESSOA = (SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE "
                      "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1)");
    // The person's other contracts, dismissed, do not count.
    ExecutarSQLDireto(
        "UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR > 2 AND CODIGOFUNCPESSOA = "
        "(SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1)",
        fw::TnParametros{{"D", fw::teste::Data("31/01/2025")}});
    SelecionarDemo();
  }
  TnRuvDMFuncComplKiv& Portal() {
    auto& dm = Abrir<TnRuvDMFuncComplKiv>("TnRuvDMFuncComplKiv");
    dm.SetSemForm(true);
    return dm;
  }
  // Posts a staged row: "" when posted, else the error.
  static std::string Postar(TnRuvDMFuncComplKiv& dm, const TnValor& contrato, const char* cpf, const char* fone) {
    return Erro([&] {
      TnClientDataSet& ds = dm.nClientDataSet();
      ds.Append();
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(1).Converter(ds.FieldByName("CODIGOEMPRESA").Tipo()));
      TnField& c = ds.FieldByName("CODIGOFUNCCONTR");
      c.DefinirValor(contrato.EhNulo() ? contrato : contrato.Converter(c.Tipo()));
      ds.FieldByName("CPFFUNC").DefinirValor(TnValor(cpf));
      ds.FieldByName("FONECELULAR").DefinirValor(TnValor(fone));
      for (const char* valor : {"SALARIOCONJUGE", "VALORALUGUEL"}) {
        TnField& f = ds.FieldByName(valor);
        f.DefinirValor(TnValor(0).Converter(f.Tipo()));
      }
      for (const char* sn : {"CONJUGETRABALHA", "CASAPROPRIA", "FUMANTE", "CONSOMEALCOOL"})
        if (ds.FieldByName(sn).EhNulo()) ds.FieldByName(sn).DefinirValor(TnValor("0"));
      ds.Post();
    });
  }
  std::string Gravados() { return Linhas("SELECT CODIGOFUNCCONTR, FONECELULAR FROM FUNCCOMPL ORDER BY 1"); }
};

// A row with the CPF only goes to the person's active contract with the
// highest code; a staged contract is kept. Nothing is written before the
// apply.
TEST_P(StagingComplementarTeste, ContratoPeloCPFOuOInformadoEGravaAoAplicar) {
  auto& dm = Portal();
  EXPECT_EQ(Postar(dm, TnValor(), kCPF, "11 99999-0001"), "");
  EXPECT_EQ(Postar(dm, TnValor(1), "", "11 99999-0002"), "");
  EXPECT_EQ(Gravados(), "");
  dm.ApplyUpdates();
  EXPECT_EQ(Gravados(), "1,11 99999-0002;2,11 99999-0001;");
  EXPECT_EQ(dm.Destino(), nullptr);
}

// Cancelling discards what was posted; the next post prepares a new target.
TEST_P(StagingComplementarTeste, CancelarDescartaEOProximoPostPreparaOutroDestino) {
  auto& dm = Portal();
  EXPECT_EQ(Postar(dm, TnValor(1), "", "1"), "");
  EXPECT_NE(dm.Destino(), nullptr);
  dm.CancelUpdates();
  EXPECT_EQ(dm.Destino(), nullptr);
  EXPECT_EQ(Postar(dm, TnValor(2), "", "2"), "");
  EXPECT_NE(dm.Destino(), nullptr);
  dm.ApplyUpdates();
  EXPECT_EQ(Gravados(), "2,2;");
}

// The same contract twice: the apply fails as a whole with the database's
// message and leaves nothing.
TEST_P(StagingComplementarTeste, AplicarQueFalhaNaoDeixaNada) {
  auto& dm = Portal();
  EXPECT_EQ(Postar(dm, TnValor(1), "", "1"), "");
  EXPECT_EQ(Postar(dm, TnValor(2), "", "2"), "");
  EXPECT_EQ(Postar(dm, TnValor(1), "", "3"), "");
  EXPECT_NE(Erro([&] { dm.ApplyUpdates(); }), "");
  EXPECT_EQ(Gravados(), "");
  EXPECT_EQ(dm.Destino(), nullptr);
}

TEST_P(StagingComplementarTeste, ClasseNoMenuDoPortal) {
  auto& dm = Portal();
  EXPECT_EQ(dm.PegarNomeClasseDestino(), "TnRuvDMFuncCompl");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_NE(dm.nClientDataSet().FindField("CPFFUNC"), nullptr);
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(StagingComplementarTeste);

}  // namespace nRuvDMFuncComplKiv_U_test
}  // namespace corvane
