#include "nRuvSQLImpXMLPersistencia_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "nImpXMLTabelasTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvSQLImpXMLPersistencia_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using S = TnRuvSQLImpXMLPersistencia;

constexpr const char* kMarcos = "54285716917";
constexpr const char* kPaulo = "37492651864";

TnValor Empresa(int codigo) { return TnValor(static_cast<std::int16_t>(codigo)); }
TnData Dia(int ano, int mes, int dia) { return TnData::DeAnoMesDia(ano, mes, dia); }

class ImpXMLPersistenciaSQLTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const std::string& t : TabelasGravadasPelaImportacao()) Esvaziar({t});
    Conexao().Executar("DELETE FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR IN (91, 92, 93) OR CATEGESOCIAL IN (701, 738, 739)");
  }

  // An S-2200 of the worker: its event, registration, CLT admission date and category.
  void Admissao2200(int empresa, const std::string& id, const std::string& cpf, TnData dtAdm, TnValor matricula,
                    int categoria) {
    Semear("XML2200EVTADMISSAO", {{"CODIGOEMPRESA", Empresa(empresa)}, {"IDEVENTO", TnValor(id)}, {"CPFTRAB", TnValor(cpf)}});
    Semear("XML2200VINCULO", {{"CODIGOEMPRESA", Empresa(empresa)}, {"IDEVENTO", TnValor(id)}, {"MATRICULA", matricula}});
    Semear("XML2200INFOCELETISTA", {{"CODIGOEMPRESA", Empresa(empresa)}, {"IDEVENTO", TnValor(id)}, {"DTADM", TnValor(dtAdm)}});
    Semear("XML2200INFOCONTRATO", {{"CODIGOEMPRESA", Empresa(empresa)},
                                   {"IDEVENTO", TnValor(id)},
                                   {"CODCATEG", TnValor(static_cast<std::int16_t>(categoria))}});
  }
  // An S-2300 of the worker: its event and its start with registration and category.
  void Inicio2300(int empresa, const std::string& id, const std::string& cpf, TnData inicio, TnValor matricula,
                  int categoria) {
    Semear("XML2300EVTTSVINICIO", {{"CODIGOEMPRESA", Empresa(empresa)}, {"IDEVENTO", TnValor(id)}, {"CPFTRAB", TnValor(cpf)}});
    Semear("XML2300INFOTSVINICIO", {{"CODIGOEMPRESA", Empresa(empresa)},
                                    {"IDEVENTO", TnValor(id)},
                                    {"MATRICULA", matricula},
                                    {"DTINICIO", TnValor(inicio)},
                                    {"CODCATEG", TnValor(static_cast<std::int16_t>(categoria))}});
  }
  void TipoContrato(int codigo, int categoria) {
    Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", TnValor(static_cast<std::int16_t>(codigo))},
                            {"CATEGESOCIAL", TnValor(static_cast<std::int16_t>(categoria))}});
  }
  // The statement's rows as "a,b;c;" with the parameters bound.
  std::string Rodar(const std::string& sql, const TnParametros& p) {
    std::string saida;
    auto ds = Conexao().Abrir(sql, p);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) saida += (i ? "," : "") + ds->Fields(i).ComoString();
      saida += ";";
    }
    return saida;
  }
  // A worker with two admissions: an S-2200 with its registration and a later
  // date on which the S-2200 has none and an S-2300 has one; another company
  // imported the same CPF.
  void SemearDuasAdmissoes() {
    Admissao2200(1, "ID1", kMarcos, Dia(2025, 1, 6), TnValor("M1"), 701);
    Admissao2200(1, "ID2", kMarcos, Dia(2025, 6, 2), TnValor(), 701);
    Inicio2300(1, "ID3", kMarcos, Dia(2025, 6, 2), TnValor("T1"), 738);
    Inicio2300(2, "ID4", kMarcos, Dia(2025, 1, 6), TnValor("OUTRA"), 739);
  }
};

// The registration of each admission date: the S-2200's, else the S-2300's;
// nothing for a date, worker or company without one.
TEST_P(ImpXMLPersistenciaSQLTeste, RegistrationOfEachAdmission) {
  SemearDuasAdmissoes();
  struct Caso {
    int empresa;
    const char* cpf;
    TnData data;
    const char* esperado;
  } casos[] = {
      {1, kMarcos, Dia(2025, 1, 6), "1,M1;"},
      {1, kMarcos, Dia(2025, 6, 2), "2,T1;"},
      {1, kMarcos, Dia(2025, 3, 1), ""},
      {1, kPaulo, Dia(2025, 1, 6), ""},
      {2, kMarcos, Dia(2025, 1, 6), "2,OUTRA;"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Rodar(S::SQLMatriculaAdmissao(), {{"E", Empresa(c.empresa)}, {"CPF", TnValor(c.cpf)}, {"D", TnValor(c.data)}}),
              c.esperado)
        << c.empresa << " " << c.cpf << " " << c.data.ParaTextoISO();
  }
}

// The categories of the company's admissions of the worker without a
// contract type, until each gets one.
TEST_P(ImpXMLPersistenciaSQLTeste, CategoriesWithoutContractType) {
  SemearDuasAdmissoes();
  const TnParametros marcos{{"E", Empresa(1)}, {"CPF", TnValor(kMarcos)}};
  EXPECT_EQ(Rodar(S::SQLCategoriasSemTipoContrato(), marcos), "701;738;");
  TipoContrato(91, 701);
  EXPECT_EQ(Rodar(S::SQLCategoriasSemTipoContrato(), marcos), "738;");
  TipoContrato(92, 738);
  EXPECT_EQ(Rodar(S::SQLCategoriasSemTipoContrato(), marcos), "");
  EXPECT_EQ(Rodar(S::SQLCategoriasSemTipoContrato(), {{"E", Empresa(2)}, {"CPF", TnValor(kMarcos)}}), "739;");
}

// The contract type of an admission by its registration: the category's
// lowest type, none when the category has no type; an empty registration
// finds the admission imported without one.
TEST_P(ImpXMLPersistenciaSQLTeste, ContractTypeOfTheAdmissionByRegistration) {
  SemearDuasAdmissoes();
  TipoContrato(93, 701);
  TipoContrato(92, 701);
  struct Caso {
    const char* matricula;
    const char* esperado;
  } casos[] = {{"M1", "701,92;"}, {"", "701,92;"}, {"T1", "738,;"}, {"X9", ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(Rodar(S::SQLTipoContratoAdmissao(),
                    {{"E", Empresa(1)}, {"CPF", TnValor(kMarcos)}, {"MAT", TnValor(c.matricula)}}),
              c.esperado)
        << c.matricula;
  }
}

// The issuing bodies by abbreviation and the persons known by CPF, those
// without a CPF left out.
TEST_P(ImpXMLPersistenciaSQLTeste, IssuingBodiesAndKnownPersons) {
  Esvaziar({"ORGAOEMISSOR"});
  Semear("ORGAOEMISSOR", {{"CODIGOORGAOEMISSOR", TnValor(7)}, {"SIGLAORGAOEMISSOR", TnValor("SSP")}});
  Semear("ORGAOEMISSOR", {{"CODIGOORGAOEMISSOR", TnValor(3)}, {"SIGLAORGAOEMISSOR", TnValor("DETRAN")}});
  EXPECT_EQ(Rodar(S::SQLOrgaoEmissor(), {}), "3,DETRAN;7,SSP;");
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", TnValor(9001)}, {"CPFFUNC", TnValor("542.857.169-17")}});
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", TnValor(9002)}});
  const std::string pessoas = Rodar(S::SQLFuncPessoa(), {});
  EXPECT_NE(pessoas.find("9001,542.857.169-17;"), std::string::npos) << pessoas;
  EXPECT_EQ(pessoas.find("9002,"), std::string::npos) << pessoas;
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLPersistenciaSQLTeste);

}  // namespace
}  // namespace nRuvSQLImpXMLPersistencia_U_test
}  // namespace corvane
