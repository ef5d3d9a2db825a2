#include "nRuvImpXMLPersistencia_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "nImpXMLTabelasTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvImpXMLPersistencia_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

constexpr const char* kMarcos = "54285716917";
constexpr const char* kPaulo = "37492651864";
constexpr const char* kRenata = "24681357928";

// The sample import of the demo company, its job titles, schedules and
// union related, the statuses recomputed, and a valid certificate: every
// admission whose category has a contract type is ready (2).
class ImpXMLPersistenciaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ApagarAdmissoesGravadasDaDemo(Conexao());
    for (const std::string& t : TabelasGravadasPelaImportacao()) Esvaziar({t});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '0', CERTIFDIGITAL = 'SERIAL DEMO', "
                       "CERTIFDIGITALVENC = :V WHERE CODIGOEMPRESA = 1",
                       {{"V", TnValor(TnDataHora(TnData::Hoje().SomarAnos(1)))}});
    Conexao().Executar("DELETE FROM TIPOCONTRATO WHERE CATEGESOCIAL = 721");
    ImportarAmostras();
  }
  void TearDown() override {
    TnRuvImpXMLPersistencia::AoTomarCodigos({});
    TnTesteModulo::TearDown();
  }

  void ImportarAmostras() {
    ASSERT_THAT(ImportarAmostrasDeTeste(Conexao(), 1), HasSubstr("Com erro: 0."));
    Conexao().Executar("UPDATE IMPXMLCARGORELAC SET CODIGOCARGO = 1, TIPORELACIONAMENTO = 2");
    Conexao().Executar("UPDATE IMPXMLESCALARELAC SET CODIGOESCALA = 1, TIPORELACIONAMENTO = 2");
    Conexao().Executar("UPDATE IMPXMLSINDICATORELAC SET CODIGOSIND = (SELECT MIN(CODIGOSIND) FROM SINDICATO), "
                       "TIPORELACIONAMENTO = 2");
    ExecutarAcaoModulo(Abrir("TnRuvDMImpXML"), "Atualizar");
  }

  std::string Status() {
    return Linhas("SELECT CPF, DATAADM, ADMISSAO FROM IMPXML WHERE CODIGOEMPRESA = 1 ORDER BY CPF, DATAADM");
  }
  // The worker's contracts as registration, person and admission date.
  std::string Contratos(const char* cpf) {
    return Linhas(std::string("SELECT C.MATRICULAESOCIAL, C.DATAADM, C.CODIGOTIPOCONTR, C.CATEGESOCIAL, C.ORIGEMDADO "
                              "FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
                              "WHERE C.CODIGOEMPRESA = 1 AND P.CPFFUNC = '") +
                  cpf + "' ORDER BY C.DATAADM");
  }
  std::string Pessoas(const char* cpf) {
    return Linhas(std::string("SELECT NOMEFUNC, SEXO, RACACOR, SIGLAESTADO, CEPFUNC, CODIGOMUNICNASC, "
                              "SIGLAESTADONASC, DEFAUDITIVA, DEFCOTA FROM FUNCPESSOA WHERE CPFFUNC = '") +
                  cpf + "'");
  }
  std::string Contrato(const char* matricula) {
    return Linhas(std::string("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND "
                              "MATRICULAESOCIAL = '") +
                  matricula + "'");
  }
  // The contract and every row the write gave it, as if never written.
  void ApagarContrato(const char* matricula) {
    const std::string codigo = Contrato(matricula);
    if (codigo.empty()) return;
    ApagarContratoGravado(Conexao(), 1, std::stoll(codigo.substr(0, codigo.size() - 1)));
  }
  void GravarTodas() { ExecutarAcaoModulo(Abrir("TnRuvDMImpXML"), "GravarAdmissaoGeral"); }
  // Selects the worker's row (its first, or the one of the date) and writes it.
  void GravarDe(const char* cpf, const char* dataAdm = nullptr) {
    auto& dm = Abrir("TnRuvDMImpXML");
    dm.Refresh();
    ASSERT_TRUE(dataAdm ? dm.nClientDataSet().Locate("CPF;DATAADM", {TnValor(std::string(cpf)),
                                                                     TnValor(*TnData::LerISO(dataAdm))})
                        : dm.nClientDataSet().Locate("CPF", {TnValor(std::string(cpf))}));
    ExecutarAcaoModulo(dm, "GravarAdmissao");
  }
};

// The sample worker with two admission dates becomes one person with two
// contracts, each with its fourteen rows; Renata's category (721) has no
// contract type and stays ready.
TEST_P(ImpXMLPersistenciaTeste, EveryReadyAdmissionBecomesAContractOfOnePerson) {
  ASSERT_EQ(Status(), "24681357928,03/02/2025,2;37492651864,02/04/2025,2;54285716917,07/04/2025,2;"
                      "54285716917,01/07/2025,2;");
  GravarTodas();
  EXPECT_EQ(Status(), "24681357928,03/02/2025,2;37492651864,02/04/2025,4;54285716917,07/04/2025,4;"
                      "54285716917,01/07/2025,4;");
  EXPECT_EQ(Pessoas(kMarcos), "Marcos Pereira,1,2,SP,01.001-000,1,IM,1,1;");
  EXPECT_EQ(Contratos(kMarcos), "M0101,07/04/2025,1,101,3;M0102,01/07/2025,1,101,3;");
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM FUNCPESSOA WHERE CPFFUNC = '") + kRenata + "'"), "0;");
  for (const char* matricula : {"M0101", "M0102"}) {
    SCOPED_TRACE(matricula);
    const std::string contrato = Contrato(matricula);
    ASSERT_FALSE(contrato.empty());
    const std::string onde = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + contrato.substr(0, contrato.size() - 1);
    for (const char* tabela : {"FUNCLEGAIS", "PERIODOAQUIS", "FUNCSEGURO", "FUNCSEGUROPROP", "FUNCLOCALCTB",
                               "FUNCCARGO", "FUNCLOCAL", "FUNCESCALA", "FUNCSALARIO", "FUNCCTPS", "FUNCADICIONAL",
                               "FUNCSINDICATO"})
      EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + tabela + onde), "1;") << tabela;
    EXPECT_EQ(Linhas("SELECT CODIGOCARGO, CODIGOMOTIVO FROM FUNCCARGO" + onde), "1,1;");
    EXPECT_EQ(Linhas("SELECT CODIGOESCALA FROM FUNCESCALA" + onde), "1;");
    // undSalFixo 5 is a month's salary (TIPOSALARIO 1), not an hour's.
    EXPECT_EQ(Linhas("SELECT VALORSAL, TIPOSALARIO FROM FUNCSALARIO" + onde), "2500.00,1;");
    EXPECT_EQ(Linhas("SELECT CODIGOESTAB, CLASSIFORGAN FROM FUNCLOCAL" + onde), "1,1;");
  }
  // The first admission's dependants: no unnamed mother is made up; the
  // spouse (tpDep 01) is the spouse kinship and counts for income tax at any
  // age, the parent of tpDep 09 is a parent not declared for it.
  const std::string janeiro = Contrato("M0101");
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO, CPFDEPEND, DATAFIMIR, EHDEPENDENTEIR, IDADELIMIR "
                   "FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                   janeiro.substr(0, janeiro.size() - 1) + " ORDER BY CODIGODEPEND"),
            "1,Juliana Pereira,02,2,864.297.531-82,,1,200;2,Antonio Pereira,03,0,,,0,0;");
}

// The dates a contract's first rows take from the admission and the
// dependants' births, and the birth place the layout does not carry.
TEST_P(ImpXMLPersistenciaTeste, DatesOfTheFirstRows) {
  struct Caso {
    const char* nome;
    const char* admissao;
    const char* nascimentoDependente;
    const char* periodo;  // DATAINICIAL, DATAFINAL, DATALIMPGTO
    const char* fimIR;
  };
  const std::vector<Caso> casos{
      // A child counts for income tax up to 21 (Lei 9.250/1995 art. 35);
      // twelve months of service end the day before the anniversary; the
      // vacation must start 30 days before the concession period ends.
      {"an ordinary admission", "2024-03-10", "2005-03-10", "10/03/2024,09/03/2025,08/02/2026;", "10/03/2026;"},
      {"an admission on 29 February", "2024-02-29", "2004-02-29", "29/02/2024,28/02/2025,30/01/2026;", "28/02/2025;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ApagarContrato("M0103");
    Conexao().Executar(std::string("DELETE FROM FUNCPESSOA WHERE CPFFUNC = '") + kPaulo + "'");
    const TnValor admissao(*TnData::LerISO(c.admissao));
    Conexao().Executar("UPDATE XML2200INFOCELETISTA SET DTADM = :D WHERE IDEVENTO IN (SELECT IDEVENTO FROM "
                       "XML2200EVTADMISSAO WHERE CPFTRAB = :CPF)",
                       {{"D", admissao}, {"CPF", TnValor(kPaulo)}});
    Conexao().Executar("UPDATE IMPXML SET DATAADM = :D, ADMISSAO = 2 WHERE CPF = :CPF",
                       {{"D", admissao}, {"CPF", TnValor(kPaulo)}});
    Conexao().Executar("DELETE FROM XML2200DEPENDENTE WHERE IDEVENTO IN (SELECT IDEVENTO FROM XML2200EVTADMISSAO "
                       "WHERE CPFTRAB = :CPF)",
                       {{"CPF", TnValor(kPaulo)}});
    auto evento = Conexao().Abrir("SELECT IDEVENTO FROM XML2200EVTADMISSAO WHERE CPFTRAB = :CPF",
                                  {{"CPF", TnValor(kPaulo)}});
    Semear("XML2200DEPENDENTE", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                                 {"IDEVENTO", evento->FieldByName("IDEVENTO").Valor()},
                                 {"SEQ", TnValor(static_cast<std::int16_t>(1))},
                                 {"TPDEP", TnValor("03")},
                                 {"NMDEP", TnValor("Filha")},
                                 {"DTNASCTO", TnValor(*TnData::LerISO(c.nascimentoDependente))}});
    GravarDe(kPaulo);
    const std::string contrato = Contrato("M0103");
    ASSERT_FALSE(contrato.empty());
    const std::string onde = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + contrato.substr(0, contrato.size() - 1);
    EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL, DATALIMPGTO FROM PERIODOAQUIS" + onde), c.periodo);
    EXPECT_EQ(Linhas("SELECT DATAFIMIR FROM DEPENDENTE" + onde + " AND NOMEDEPEND = 'Filha'"), c.fimIR);
  }
}

// Single mode writes the selected worker's ready admissions only.
TEST_P(ImpXMLPersistenciaTeste, TheSelectedWorkerAlone) {
  GravarDe(kMarcos);
  EXPECT_EQ(Status(), "24681357928,03/02/2025,2;37492651864,02/04/2025,2;54285716917,07/04/2025,4;"
                      "54285716917,01/07/2025,4;");
  EXPECT_EQ(Contratos(kMarcos), "M0101,07/04/2025,1,101,3;M0102,01/07/2025,1,101,3;");
  EXPECT_EQ(Contratos(kPaulo), "");
  // A second write of a person already there makes a contract of the same person.
  ApagarContrato("M0102");
  Conexao().Executar("UPDATE IMPXML SET ADMISSAO = 2 WHERE DATAADM = :D", {{"D", TnValor(*TnData::LerISO("2025-07-01"))}});
  EXPECT_EQ(Erro([&] { GravarDe(kMarcos, "2025-04-07"); }), "Essa admissão já foi gravada.");
  GravarDe(kMarcos, "2025-07-01");
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM FUNCPESSOA WHERE CPFFUNC = '") + kMarcos + "'"), "1;");
  EXPECT_EQ(Contratos(kMarcos), "M0101,07/04/2025,1,101,3;M0102,01/07/2025,1,101,3;");
}

// The selected row's status decides whether the write starts.
TEST_P(ImpXMLPersistenciaTeste, TheSelectedRowMustBeReady) {
  struct Caso {
    int status;
    const char* erro;
  };
  const std::vector<Caso> casos{
      {1, "É necessário relacionar os dados do funcionário antes de gravar sua admissão."},
      {4, "Essa admissão já foi gravada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    Conexao().Executar("UPDATE IMPXML SET ADMISSAO = :S WHERE CPF = :CPF",
                       {{"S", TnValor(static_cast<std::int16_t>(c.status))}, {"CPF", TnValor(kPaulo)}});
    EXPECT_EQ(Erro([&] { GravarDe(kPaulo); }), c.erro);
    EXPECT_EQ(Contratos(kPaulo), "");
  }
}

// A configuration the company lacks stops the run with its dialog before
// anything is written.
TEST_P(ImpXMLPersistenciaTeste, MissingConfigurationStopsWithItsDialog) {
  struct Caso {
    const char* nome;
    const char* sql;
    const char* texto;
  };
  const std::vector<Caso> casos{
      {"accounting location", "DELETE FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 1",
       "Existem Configurações Pendentes\r\n\r\nParece que o cadastro da sua empresa está pendente. Para seguir na "
       "rotina da Área de Importação do XML acesse a rotina do Cadastro da Empresa e finalize o cadastro.\r\n\r\n"
       "Cadastro: Local Contábil\r\n\r\nEmpresa Demonstração"},
      {"analytic unit of the establishment", "UPDATE ORGANOGRAMA SET TIPOCONTA = 1 WHERE CODIGOEMPRESA = 1",
       "Existem Configurações Pendentes\r\n\r\nParece que o cadastro da sua filial Empresa Demonstração está pendente. "
       "Para seguir na rotina da Área de Importação do XML acesse a rotina do Cadastro da Filial e finalize o mesmo."
       "\r\n\r\nEmpresa Demonstração"},
      {"establishment configuration", "DELETE FROM CFGESTABRUV WHERE CODIGOEMPRESA = 1",
       "Existem Configurações Pendentes\r\n\r\nParece que o cadastro da sua filial Empresa Demonstração está pendente. "
       "Para seguir na rotina da Área de Importação do XML acesse a rotina do Cadastro da Filial e finalize o mesmo."
       "\r\n\r\nEmpresa Demonstração"},
      {"expired certificate", "UPDATE ESOCIALCFG SET CERTIFDIGITALVENC = '2020-01-01 00:00:00'",
       "Certificado Digital Pendente\r\n\r\nParece que o seu Certificado Digital não está cadastrado ou está vencido. "
       "Para acessar a Área de Importação do XML é necessário cadastrar/atualizar o Certificado Digital.\r\n\r\n"
       "Empresa Demonstração"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().StartTransaction();
    Conexao().Executar(c.sql);
    auto& roteiro = Responder({"Cadastrar"});
    EXPECT_EQ(Erro([&] { GravarTodas(); }), kCancelado);  // a silent stop
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, c.texto);
    EXPECT_EQ(roteiro.Perguntas()[0].legendas, std::vector<std::string>{"Cadastrar"});
    EXPECT_EQ(Contratos(kMarcos), "");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE ADMISSAO = 4"), "0;");
    Conexao().RollBack();
  }
}

// Served over HTTP the stop is not silent: the person is told the operation
// was aborted.
TEST_P(ImpXMLPersistenciaTeste, OverHTTPTheStopSaysSo) {
  ModosHost(Contexto()).http = true;
  Conexao().Executar("DELETE FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 1");
  Responder({"Cadastrar"});
  EXPECT_EQ(Erro([&] { GravarTodas(); }), "Operação Abortada");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE ADMISSAO = 4"), "0;");
}

// In single mode a category of the worker without a contract type stops the
// run and offers the contract types.
TEST_P(ImpXMLPersistenciaTeste, ACategoryWithoutContractTypeStopsSingleMode) {
  auto& roteiro = Responder({"Cadastrar"});
  EXPECT_EQ(Erro([&] { GravarDe(kRenata); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "Tipo de Contrato não localizado\r\n\r\nPara continuar o processo de Gravação da Admissão, é necessário "
            "realizar o cadastro do Tipo de Contrato referente à categoria eSocial: 721\r\n\r\nEmpresa Demonstração");
  EXPECT_EQ(Contratos(kRenata), "");
}

// An admission without registration takes its contract code as the
// registration; a second row of it without one is the same contract.
TEST_P(ImpXMLPersistenciaTeste, AnAdmissionWithoutRegistrationIsOneContract) {
  constexpr const char* kCPF = "86429753182";
  const TnValor empresa(static_cast<std::int16_t>(1));
  const TnValor data(*TnData::LerISO("2025-08-04"));
  Semear("XML2200EVTADMISSAO", {{"CODIGOEMPRESA", empresa}, {"IDEVENTO", TnValor("IDSEM1")}, {"CPFTRAB", TnValor(kCPF)},
                                {"NMTRAB", TnValor("Sem Matricula")}});
  Semear("XML2200VINCULO", {{"CODIGOEMPRESA", empresa}, {"IDEVENTO", TnValor("IDSEM1")}});
  Semear("XML2200INFOCELETISTA", {{"CODIGOEMPRESA", empresa}, {"IDEVENTO", TnValor("IDSEM1")}, {"DTADM", data}});
  Semear("XML2200INFOCONTRATO", {{"CODIGOEMPRESA", empresa}, {"IDEVENTO", TnValor("IDSEM1")},
                                 {"CODCATEG", TnValor(static_cast<std::int16_t>(101))}});
  Semear("XML2300EVTTSVINICIO", {{"CODIGOEMPRESA", empresa}, {"IDEVENTO", TnValor("IDSEM2")}, {"CPFTRAB", TnValor(kCPF)},
                                 {"NMTRAB", TnValor("Sem Matricula")}});
  Semear("XML2300INFOTSVINICIO", {{"CODIGOEMPRESA", empresa}, {"IDEVENTO", TnValor("IDSEM2")}, {"DTINICIO", data},
                                  {"CODCATEG", TnValor(static_cast<std::int16_t>(101))}});
  Semear("IMPXML", {{"CODIGOEMPRESA", empresa}, {"CPF", TnValor(kCPF)}, {"COLABORADOR", TnValor("Sem Matricula")},
                    {"DATAADM", data}, {"ADMISSAO", TnValor(static_cast<std::int16_t>(2))}});
  GravarDe(kCPF);
  const std::string contratos =
      Linhas(std::string("SELECT C.CODIGOFUNCCONTR, C.MATRICULAESOCIAL FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON "
                         "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE P.CPFFUNC = '") +
             kCPF + "'");
  const std::string codigo = contratos.substr(0, contratos.find(','));
  EXPECT_EQ(contratos, codigo + "," + codigo + ";");
  EXPECT_EQ(Linhas(std::string("SELECT ADMISSAO FROM IMPXML WHERE CPF = '") + kCPF + "'"), "4;");
}

// A failure among the statements leaves no person, contract, history or
// status of the run; the default rows stay.
TEST_P(ImpXMLPersistenciaTeste, AFailureWritesNothingButTheDefaultRows) {
  // A history row already there under the code the first contract takes.
  const std::int64_t contrato = PegarProximoCodigoSomente(Conexao(), "FUNCCONTRATO", "CODIGOFUNCCONTR",
                                                          "CODIGOEMPRESA = 1");
  Conexao().Executar("INSERT INTO FUNCLEGAIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOMOTIVO) VALUES "
                     "(1, :C, :D, 1)",
                     {{"C", TnValor(static_cast<std::int32_t>(contrato))}, {"D", TnValor(*TnData::LerISO("2025-04-02"))}});
  EXPECT_NE(Erro([&] { GravarTodas(); }), "");
  EXPECT_EQ(Status(), "24681357928,03/02/2025,2;37492651864,02/04/2025,2;54285716917,07/04/2025,2;"
                      "54285716917,01/07/2025,2;");
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM FUNCPESSOA WHERE CPFFUNC IN ('") + kMarcos + "', '" + kPaulo +
                   "')"),
            "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE ORIGEMDADO = 3"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLEGAIS WHERE CODIGOFUNCCONTR = " + std::to_string(contrato)), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEPENDENTE WHERE CODIGOFUNCCONTR = " + std::to_string(contrato)), "0;");
  EXPECT_EQ(Linhas("SELECT SIGLAESTADO FROM ESTADO WHERE SIGLAESTADO = 'IM'"), "IM;");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA FROM ESCALA WHERE CODIGOESCALA = 0"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = 1 AND TIPOOUTEMP = 17"), "1;");
}

// A person code another writer takes meanwhile makes the write run again
// with fresh codes; taken every time, the write gives up after ten tries.
TEST_P(ImpXMLPersistenciaTeste, ACodeTakenMeanwhileIsTriedAgain) {
  auto outra = Conexao().NovaConexao();
  int tomadas = 0;
  const auto tomar = [&](int) {
    const std::int64_t codigo = PegarProximoCodigoSomente(*outra, "FUNCPESSOA", "CODIGOFUNCPESSOA");
    outra->Executar("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SIGLAESTADONASC, CODIGOMUNICNASC, "
                    "SEXO, RACACOR, DEFFISICA, DEFVISUAL, DEFAUDITIVA, DEFMENTAL, DEFINTELECTUAL, DEFREABILITADO, "
                    "DEFCOTA, BRPDHPPP, ESTADOCIVIL, GRAUINSTR, NACIONALIDADE) VALUES (:C, 'Outro', '1990-01-01', "
                    "'SP', 1, 1, 2, '0', '0', '0', '0', '0', '0', '0', 0, 1, 1, 10)",
                    {{"C", TnValor(static_cast<std::int32_t>(codigo))}});
    ++tomadas;
  };
  TnRuvImpXMLPersistencia::AoTomarCodigos([&](int tentativa) {
    if (tentativa == 1) tomar(tentativa);
  });
  GravarDe(kMarcos);
  EXPECT_EQ(tomadas, 1);
  EXPECT_EQ(Contratos(kMarcos), "M0101,07/04/2025,1,101,3;M0102,01/07/2025,1,101,3;");

  TnRuvImpXMLPersistencia::AoTomarCodigos(tomar);
  EXPECT_EQ(Erro([&] { GravarDe(kPaulo); }),
            "Não foi possível gerar um código que não está sendo utilizado no Cadastro Geral.");
  EXPECT_EQ(Contratos(kPaulo), "");
  EXPECT_EQ(Linhas(std::string("SELECT ADMISSAO FROM IMPXML WHERE CPF = '") + kPaulo + "'"), "2;");
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLPersistenciaTeste);

}  // namespace
}  // namespace nRuvImpXMLPersistencia_U_test
}  // namespace corvane
