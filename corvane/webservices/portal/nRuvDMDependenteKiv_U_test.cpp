/*
 * Checks how the staging modules choose a contract and a free code, and when their rows reach the
 * database. SetUp reshapes the demo contracts so that the CPF lookup has one answer per CPF; the
 * helpers then open a staging module without its form, begin or post a row and return the error
 * text, empty on success. Posting creates the target module that Destino() returns, and applying
 * or cancelling releases it. Two tests use the staging of dependants, one that of alimony, and one
 * a substitute pair of staging and target.
 */
#include "nRuvDMDependenteKiv_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nRuvDMPensaoJudKiv_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMDependenteKiv_U_test {

using namespace fw;
namespace {

// The two CPFs must differ, since each stands for another person and another expected contract: 2
// for the first, 0 for the second.
constexpr const char* kCPF = "529.982.247-25";
constexpr const char* kCPFDemitido = "987.654.321-00";

// Contracts 1 and 2 of the demo company belong to one person of CPF kCPF,
// both active (the person's other contracts dismissed); contract 3's person
// has kCPFDemitido and is dismissed. Contracts 1 and 2 have dependant 1,
// contract 3 the alimony beneficiary 1.
class StagingDependentesTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // A skip in the base's SetUp returns just from that call, so without this test the updates
    // below would still run.
    if (IsSkipped()) return;
    const std::string pessoa1 =
        "(SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1)";
    // Contract 2 is moved to the person of contract 1 and both lose their dismissal date, so one
    // CPF leads to two active contracts and the choice of the highest code can be seen.
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = " + pessoa1 +
                      ", DATADEM = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 2)");
    // Were a contract above 2 of this person still active, the highest code would no longer be the
    // 2 the tests expect.
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR > 2 AND "
                      "CODIGOFUNCPESSOA = " + pessoa1,
                      TnParametros{{"D", fw::teste::Data("31/01/2025")}});
    ExecutarSQLDireto(std::string("UPDATE FUNCPESSOA SET CPFFUNC = '") + kCPF + "' WHERE CODIGOFUNCPESSOA = " + pessoa1);
    const std::string pessoa3 =
        "(SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3)";
    ExecutarSQLDireto(std::string("UPDATE FUNCPESSOA SET CPFFUNC = '") + kCPFDemitido +
                      "' WHERE CODIGOFUNCPESSOA = " + pessoa3);
    // Dismisses the person's contracts in whatever company they are, as there is no company in the
    // condition; this CPF then has no active contract and gives 0.
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCPESSOA = " + pessoa3,
                      TnParametros{{"D", fw::teste::Data("31/01/2025")}});
    SelecionarDemo();
  }
  template <class T>
  T& Portal(const char* classe) {
    auto& dm = Abrir<T>(classe);
    dm.SetSemForm(true);
    return dm;
  }
  // A staged row begun with the values given (null: left empty).
  static void Comecar(TnDMClientDataSet& dm, const std::map<std::string, TnValor>& valores) {
    // The row is left open, not posted, so a caller can look at it before the hand-over. The map
    // is walked in the order of the field names, not in the order the caller wrote them:
    // CODIGOEMPRESA, then CODIGOFUNCCONTR, then CPFFUNC.
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    for (const auto& [campo, valor] : valores) {
      TnField& f = ds.FieldByName(campo);
      // A value is converted to the field's own type, which lets the tests write plain integers
      // and text; a null is passed on as it is.
      f.DefinirValor(valor.EhNulo() ? valor : valor.Converter(f.Tipo()));
    }
  }
  // A row complete enough to pass the dependants' own checks when posted. A null contrato leaves
  // the contract to the CPF; CODIGODEPEND is left out, so that the staging has to give it.
  static std::map<std::string, TnValor> Dependente(TnValor contrato, const char* cpf, const char* nome) {
    return {{"CODIGOEMPRESA", 1},         {"CODIGOFUNCCONTR", contrato},
            {"CPFFUNC", TnValor(cpf)},    {"NOMEDEPEND", TnValor(nome)},
            {"DATANASC", fw::teste::Data("01/02/2015")}, {"PARENTESCO", TnValor("11")},
            {"SEXO", 1},                  {"ESTADOCIVIL", 1},
            {"GRAUINSTR", 1},             {"FORMACONTROLEIR", 1},
            {"NACIONALIDADE", 10},        {"FUMANTE", TnValor("0")},
            {"CONSOMEALCOOL", TnValor("0")}, {"INCAPAZTRABALHAR", TnValor("0")},
            {"EHDEPENDENTEIR", TnValor("0")}, {"ENTREGACERT", fw::teste::Data("01/03/2025")}};
  }
  static std::string Postar(TnDMClientDataSet& dm, const std::map<std::string, TnValor>& valores) {
    return Erro([&] {
      Comecar(dm, valores);
      dm.nClientDataSet().Post();
    });
  }
};

// A stand-in target and its staging, both with a second contract field
// (CODIGOFUNCCONTRIX); the target writes nothing.
constexpr const char* kSQLContratoIX =
    "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.CODIGOFUNCCONTR AS CODIGOFUNCCONTRIX, P.CPFFUNC FROM FUNCCONTRATO C "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE 1 = 0";
class TnAlvoKivTeste : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "FUNCCONTRATO"; }
  std::string TextoSQL() const override { return kSQLContratoIX; }
  // The row carries only contract fields and the CPF, so the base's validation is left out of this
  // test.
  void ValidarDado() override {}
};
class TnStagingKivTeste : public TnRuvDMBaseCadastroKiv {
 public:
  std::string TabelaPrincipal() const override { return "FUNCCONTRATO"; }
  std::string TextoSQL() const override { return kSQLContratoIX; }
  // Must equal the name the substitute target is registered under in the test.
  std::string PegarNomeClasseDestino() const override { return "TnAlvoKivTeste"; }
  void ConfigurarTabela() override {
    TnRuvDMBaseCadastroKiv::ConfigurarTabela();
    ConfigurarCamposTrabalhador();
  }
};

// Every target field whose name contains CODIGOFUNCCONTR takes the contract
// the CPF gives.
TEST_P(StagingDependentesTeste, CampoComCodigoFuncContrNoNomeRecebeOContrato) {
  // Both registrations come before the staging is opened and last until the test ends, because the
  // posting needs the target class by its name.
  const fw::teste::TnClasseSubstituta<TnAlvoKivTeste> alvo("TnAlvoKivTeste");
  const fw::teste::TnClasseSubstituta<TnStagingKivTeste> staging("TnStagingKivTeste");
  auto& dm = Portal<TnStagingKivTeste>("TnStagingKivTeste");
  EXPECT_EQ(Postar(dm, {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", TnValor()}, {"CODIGOFUNCCONTRIX", TnValor()},
                        {"CPFFUNC", TnValor(kCPF)}}),
            "");
  ASSERT_NE(dm.Destino(), nullptr);
  TnClientDataSet& destino = dm.Destino()->nClientDataSet();
  ASSERT_EQ(destino.RecordCount(), 1);
  destino.First();
  // The CPF has the active contracts 1 and 2, so the highest, 2, is expected in both fields
  // although both were staged as null.
  EXPECT_EQ(destino.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 2);
  EXPECT_EQ(destino.FieldByName("CODIGOFUNCCONTRIX").ComoInteger(), 2);
  dm.CancelUpdates();
  EXPECT_EQ(dm.Destino(), nullptr);
}

// Without a contract the CPF decides: the person's active contract with the
// highest code, or 0 when the person's contracts are all dismissed.
TEST_P(StagingDependentesTeste, ContratoPeloCPF) {
  auto& dm = Portal<TnRuvDMDependenteKiv>("TnRuvDMDependenteKiv");
  struct Caso {
    TnValor contrato;
    const char* cpf;
    int esperado;
  };
  // In order: no contract takes the highest active one, 2; a CPF with dismissed contracts only
  // gives 0; a staged contract 1 wins over the 2 its CPF would give; an empty CPF gives 0.
  for (const Caso& c : {Caso{TnValor(), kCPF, 2}, Caso{TnValor(), kCPFDemitido, 0}, Caso{TnValor(1), kCPF, 1},
                        Caso{TnValor(), "", 0}}) {
    SCOPED_TRACE(c.cpf);
    Comecar(dm, {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", c.contrato}, {"CPFFUNC", TnValor(c.cpf)}});
    EXPECT_EQ(dm.PegarContratoPorCPF(), c.esperado);
    // Drops the open row, so that the next case starts with a fresh one and nothing is handed on.
    dm.nClientDataSet().Cancel();
  }
}

// A dependant staged by CPF goes to contract 2 with the first free code
// (1 is taken); nothing is written before the apply; a cancel discards.
TEST_P(StagingDependentesTeste, DependenteComCodigoLivreGravaAoAplicar) {
  auto& dm = Portal<TnRuvDMDependenteKiv>("TnRuvDMDependenteKiv");
  const std::string antes = Linhas("SELECT CODIGOFUNCCONTR, CODIGODEPEND FROM DEPENDENTE ORDER BY 1, 2");
  for (const char* nome : {"Ana", "Bia", "Caio"}) EXPECT_EQ(Postar(dm, Dependente(TnValor(), kCPF, nome)), "");
  // Discards three rows that were posted without error; the table must then read as it did in
  // antes.
  dm.CancelUpdates();
  EXPECT_EQ(dm.Destino(), nullptr);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGODEPEND FROM DEPENDENTE ORDER BY 1, 2"), antes);
  EXPECT_EQ(Postar(dm, Dependente(TnValor(), kCPF, "Davi")), "");
  EXPECT_NE(dm.Destino(), nullptr);
  // The row is posted and the target exists, yet the table has no such name: posting alone stores
  // nothing.
  EXPECT_EQ(Linhas("SELECT NOMEDEPEND FROM DEPENDENTE WHERE NOMEDEPEND = 'Davi'"), "");
  dm.ApplyUpdates();
  // Contract 2, code 2: code 1 was taken and the three cancelled rows hold no code.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGODEPEND FROM DEPENDENTE WHERE NOMEDEPEND = 'Davi'"), "2,2;");
  EXPECT_EQ(dm.Destino(), nullptr);
}

// An alimony row with beneficiary code 1 searches from 2.
TEST_P(StagingDependentesTeste, PensaoComCodigoDoBeneficiario) {
  auto& dm = Portal<TnRuvDMPensaoJudKiv>("TnRuvDMPensaoJudKiv");
  // The row names contract 3 and carries no CPFFUNC, so the staged contract is used even though it
  // is dismissed.
  std::map<std::string, TnValor> linha{
      {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOBENEF", 1}, {"NOMEBENEF", TnValor("Carla Ferreira")},
      {"CPFBENEF", TnValor("123.456.789-09")}, {"DATANASC", fw::teste::Data("15/07/1991")},
      {"PARENTESCO", TnValor("22")}, {"PERPGTO", 1}, {"MODOPGTO", 3}, {"TIPOCONTA", 1}, {"CODIGOBANCO", 1},
      {"NUMEROAGENCIA", 1234}, {"NUMEROCONTA", TnValor("0054321")}, {"DIGITOCONTA", TnValor("1")}, {"TIPOPGTO", 1},
      {"QUOTASSALFAM", 0}, {"IMPRIMIRCAMPO27RESC", TnValor("0")}, {"PERCVALOR", 10},
      {"DESCONTAIRRF", TnValor("1")}, {"DATAINICIAL", fw::teste::Data("01/04/2025")},
      {"DATAFINAL", fw::teste::Data("31/12/2030")}, {"DESCNORMAL", TnValor("1")}, {"DESC13ADTO", TnValor("0")},
      {"DESC13", TnValor("0")}, {"DESC13INDENIZADO", TnValor("0")}, {"DESCFERIAS", TnValor("0")}};
  EXPECT_EQ(Postar(dm, linha), "");
  // Read before the apply: the code found is written back into the staged row at the post. The
  // staged 1 makes the search begin at 2, which is free.
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOBENEF").ComoInteger(), 2);
  dm.ApplyUpdates();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOBENEF FROM PENSAOJUD WHERE NOMEBENEF = 'Carla Ferreira'"), "3,2;");
}

}  // namespace

// The TEST_P cases are parameterised and need this instantiation to run.
TAVIREL_NOS_DOIS_MOTORES(StagingDependentesTeste);

}  // namespace nRuvDMDependenteKiv_U_test
}  // namespace corvane
