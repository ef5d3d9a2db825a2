#include "nRuvDMFuncContratoPreKiv_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nAdmissaoTeste_U.h"
#include "nRuvDMFuncContratoPre_U.h"
#include "platform/bookkeeping/nCodigoContratoAdmissao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMFuncContratoPreKiv_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

constexpr const char* kCPFPortal = "529.982.247-25";

class StagingPortalPreliminarTeste : public teste::TnAdmissaoTeste {
 protected:
  TnRuvDMFuncContratoPreKiv& Portal() {
    auto& dm = Abrir<TnRuvDMFuncContratoPreKiv>("TnRuvDMFuncContratoPreKiv");
    dm.SetSemForm(true);
    return dm;
  }
  static void Por(TnDMClientDataSet& dm, const char* campo, const TnValor& valor) {
    TnField& f = dm.nClientDataSet().FieldByName(campo);
    f.DefinirValor(valor.EhNulo() ? valor : valor.Converter(f.Tipo()));
  }
  // A staged row of the demo company with what the preliminary record asks,
  // not asking for its S-2190; `valores` replace the defaults.
  static void Linha(TnDMClientDataSet& dm, const std::vector<std::pair<const char*, TnValor>>& valores = {},
                    const char* cpf = kCPFPortal) {
    dm.nClientDataSet().Append();
    const std::pair<const char*, TnValor> padrao[] = {
        {"CODIGOEMPRESA", TnValor(1)},           {"CPFFUNC", TnValor(cpf)},
        {"NOMEFUNC", TnValor("Vinda do Portal")}, {"DATANASC", TnValor(Data("23/07/1999"))},
        {"DATAADM", TnValor(Data("01/04/2026"))}, {"CODIGOTIPOCONTR", TnValor(1)},
        {"CATEGORIA", TnValor("01")},            {"CODIGOSIND", TnValor(2)},
        {"DIACONTREXP", TnValor(45)},            {"DIAPRORROGCONTREXP", TnValor(45)},
        {"CODIGOCARGO", TnValor(2)},             {"VALORSAL", TnValor(2000)},
        {"GERARPRELIMINAR", TnValor("0")}};
    for (const auto& [campo, valor] : padrao) Por(dm, campo, valor);
    for (const auto& [campo, valor] : valores) Por(dm, campo, valor);
  }
  // "" saved, else the error as the faces show it.
  static std::string Gravar(TnDMClientDataSet& dm) { return Erro(dm, [&] { dm.Gravar(); }); }
  // The preliminary records of the CPF: "contract/registration/index;".
  std::string Preliminares(const char* cpf = kCPFPortal) {
    auto ds = ExecutarSQL("SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL, CODIGOFUNCCONTRIX FROM FUNCCONTRATOPRE "
                          "WHERE CODIGOEMPRESA = 1 AND CPFFUNC = '" + std::string(cpf) +
                          "' ORDER BY CODIGOFUNCCONTR");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0).ComoString() + "/" + ds->Fields(1).ComoString() + "/" +
           (ds->Fields(2).EhNulo() ? "-" : ds->Fields(2).ComoString()) + ";";
    return r;
  }
  void Leiaute(const char* versao) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1",
                      {{"V", std::string(versao)}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  int Proximo() { return bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(1); }
};

// A new row on S-1.0 takes the next free contract code (in its index too),
// its registration the code, the category its contract type's, and the
// staging's defaults.
TEST_P(StagingPortalPreliminarTeste, ValoresAutomaticosNoS10) {
  const int proximo = Proximo();
  auto& dm = Portal();
  Linha(dm);
  const auto& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), proximo);
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTRIX").ComoInteger(), proximo);
  EXPECT_EQ(ds.FieldByName("MATRICULAESOCIAL").ComoString(), std::to_string(proximo));
  EXPECT_EQ(ds.FieldByName("CATEGESOCIAL").ComoInteger(), 101);
  EXPECT_EQ(ds.FieldByName("TIPOSALARIO").ComoInteger(), 1);
  EXPECT_EQ(ds.FieldByName("INTEGRADOFUNCCONTRATO").ComoString(), "0");
  EXPECT_FALSE(dm.CampoEditavel("CATEGESOCIAL"));
  EXPECT_TRUE(dm.CampoEditavel("CODIGOFUNCCONTR"));
  EXPECT_EQ(dm.GetDefinicao("GERARPRELIMINAR").Hint(), "Gerar evento Preliminar S-2190");
  EXPECT_EQ(Gravar(dm), "");
  EXPECT_EQ(Preliminares(), std::to_string(proximo) + "/" + std::to_string(proximo) + "/" + std::to_string(proximo) + ";");
}

// The checks of a staged row: the eSocial start of the row's own company
// (the active company may be another), the birth, and category 102.
TEST_P(StagingPortalPreliminarTeste, Checagens) {
  const TnData inicio = bookkeeping::eSocialRuv().PegarCFGEmpresa(1).dataInicial;
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, TnValor>> valores;
    std::string resultado;
  };
  const std::string antesInicio = std::string("DATAADM: ") + kMsgAdmissaoAntesInicioESocial;
  const std::vector<Caso> casos = {
      {"no início", {{"DATAADM", TnValor(inicio)}}, ""},
      {"um dia antes", {{"DATAADM", TnValor(inicio.SomarDias(-1))}}, antesInicio},
      {"admissão no nascimento", {{"DATANASC", TnValor(Data("01/04/2026"))}},
       std::string("DATAADM: ") + kMsgAdmissaoAntesNascimento},
      {"102 com 31 + 30", {{"CATEGESOCIAL", TnValor(102)}, {"DIACONTREXP", TnValor(31)},
                           {"DIAPRORROGCONTREXP", TnValor(30)}},
       std::string("DATAADM: ") + kMsgCategoria102SessentaDias},
      {"102 com 30 + 30", {{"CATEGESOCIAL", TnValor(102)}, {"DIACONTREXP", TnValor(30)},
                           {"DIAPRORROGCONTREXP", TnValor(30)}},
       ""},
  };
  // Another company active: the row's own configuration is read.
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "9876");
  int cpf = 0;
  const char* cpfs[] = {"111.444.777-35", "390.533.447-05", "613.278.904-96", "724.389.015-60", "258.369.147-37"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& dm = Portal();
    Linha(dm, {}, cpfs[cpf++]);
    for (const auto& [campo, valor] : c.valores) Por(dm, campo, valor);
    EXPECT_EQ(Gravar(dm), c.resultado);
    dm.Cancelar();
  }
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1"), 2);
}

// Before S-1.0 the row arrives with contract 0 and registration 0, whatever
// was typed.
TEST_P(StagingPortalPreliminarTeste, AntesDoS10ContratoEMatriculaZero) {
  Leiaute("02_05_00");
  auto& dm = Portal();
  Linha(dm, {{"CODIGOFUNCCONTR", TnValor(9440)}, {"MATRICULAESOCIAL", TnValor("X9440")}});
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), 9440);
  EXPECT_EQ(Gravar(dm), "");
  EXPECT_EQ(Preliminares(), "0/0/0;");  // the index takes the contract as it is handed on
}

// The registration on S-1.0: kept when no contract holds it, else the
// contract code, else the next free registration; a contract code already
// held is replaced by the next free one.
TEST_P(StagingPortalPreliminarTeste, MatriculaEContratoJaUsados) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = '9451' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  const std::string proxMatricula = std::to_string(bookkeeping::TneSocialUtil::PegarProximaMatriculaeSocial(1));
  struct Caso {
    int contrato;
    const char* matricula;
    const char* cpf;
    std::string esperado;
  };
  const Caso casos[] = {
      {9450, "LIVRE9450", "111.444.777-35", "9450/LIVRE9450/9450;"},
      {9452, "DEMO0001", "390.533.447-05", "9452/9452/9452;"},
      {9451, "DEMO0001", "613.278.904-96", "9451/" + proxMatricula + "/9451;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    auto& dm = Portal();
    Linha(dm, {{"CODIGOFUNCCONTR", TnValor(c.contrato)}, {"MATRICULAESOCIAL", TnValor(c.matricula)}}, c.cpf);
    EXPECT_EQ(Gravar(dm), "");
    EXPECT_EQ(Preliminares(c.cpf), c.esperado);
  }
  const int proximo = Proximo();
  auto& dm = Portal();
  Linha(dm, {{"CODIGOFUNCCONTR", TnValor(1)}, {"MATRICULAESOCIAL", TnValor("LIVRE1")}}, "724.389.015-60");
  EXPECT_EQ(Gravar(dm), "");
  EXPECT_EQ(Preliminares("724.389.015-60"), std::to_string(proximo) + "/LIVRE1/" + std::to_string(proximo) + ";");
}

// The same CPF admitted on the same date twice: one preliminary record, the
// second row passed over without a word.
TEST_P(StagingPortalPreliminarTeste, MesmoCPFEDataUmSoRegistro) {
  auto& dm = Portal();
  Linha(dm);
  EXPECT_EQ(Gravar(dm), "");
  Linha(dm, {{"NOMEFUNC", TnValor("Repetida")}});
  EXPECT_EQ(Gravar(dm), "");
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE CPFFUNC = '" + std::string(kCPFPortal) + "'"), 1);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);  // both stay staged
}

// Rows posted wait in the target until applied; a cancel discards them and
// the next post prepares a new target; in import mode each post is applied
// at once; the target's refusal reaches the staged post.
TEST_P(StagingPortalPreliminarTeste, AplicarCancelarEImportacao) {
  auto& dm = Portal();
  const char* cpfs[] = {"111.444.777-35", "390.533.447-05", "613.278.904-96"};
  for (const char* cpf : cpfs) {
    Linha(dm, {}, cpf);
    dm.nClientDataSet().Post();
  }
  ASSERT_NE(dm.Destino(), nullptr);
  EXPECT_EQ(dm.Destino()->nClientDataSet().ChangeCount(), 3);
  dm.CancelUpdates();
  EXPECT_EQ(dm.Destino(), nullptr);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 0);

  dm.SetImportacao(true);
  Linha(dm, {}, "724.389.015-60");
  dm.nClientDataSet().Post();
  EXPECT_EQ(dm.Destino(), nullptr);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE CPFFUNC = '724.389.015-60'"), 1);
  dm.SetImportacao(false);

  // The preliminary record's own checks run on the copy: a job the company
  // does not have is refused there, the staged row stays in edit and
  // nothing is written.
  Linha(dm, {{"CODIGOCARGO", TnValor(9999)}}, "258.369.147-37");
  const std::string erro = Erro([&] { dm.nClientDataSet().Post(); });
  EXPECT_NE(erro.find("CODIGOCARGO"), std::string::npos) << erro;
  EXPECT_TRUE(dm.nClientDataSet().EmEdicao());
  dm.Cancelar();
  dm.ApplyUpdates();
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE CPFFUNC = '258.369.147-37'"), 0);
}

TAVIREL_NOS_DOIS_MOTORES(StagingPortalPreliminarTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoPreKiv_U_test
}  // namespace corvane
