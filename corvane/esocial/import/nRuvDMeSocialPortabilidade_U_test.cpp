#include "nRuvDMeSocialPortabilidade_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nImpXMLTabelasTeste_U.h"
#include "nRuvSQLeSocialPortabilidade_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialPortabilidade_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

constexpr int kEmpresa = 77;
constexpr int kComVinculo = 901;
constexpr int kSemVinculo = 902;
constexpr int kOutroVinculo = 903;

// Company 77's contracts, each of its own person: the admission dates around
// the layout change, the admission events in their statuses, a future
// admission.
class PortabilidadeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALPORTABILIDADE"});
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gCodigoEmpresa", std::to_string(kEmpresa));
    Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", kComVinculo}, {"VINCULO", 1}});
    Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", kSemVinculo}, {"VINCULO", 0}});
    Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", kOutroVinculo}, {"VINCULO", 2}});
    Contrato(1, "111.222.333-96", "24/05/2022", kComVinculo);
    Contrato(2, "222.333.444-05", "25/05/2022", kComVinculo);
    Contrato(3, "333.444.555-08", "01/03/2023", kComVinculo, "S2200", 1);   // scheduled
    Contrato(4, "444.555.666-19", "01/03/2023", kComVinculo, "S2200", 3);   // rejected
    Contrato(5, "555.666.777-20", "01/03/2023", kComVinculo, "S2200", 8);   // processed
    Contrato(6, "666.777.888-30", "01/03/2023", kComVinculo, "S2200", 15);  // processed with warnings
    Contrato(7, "777.888.999-41", "01/03/2023", kSemVinculo, "S2300", 8);
    Contrato(8, "888.999.111-93", "01/03/2023", kSemVinculo, "S2200", 8);   // not its kind of event
    Contrato(9, "529.982.247-25", "01/03/2023", kOutroVinculo, "S2200", 8);
    Contrato(10, "390.533.447-05", "01/01/2099", kComVinculo);
  }
  void Contrato(int codigo, const char* cpf, const char* admissao, int tipo, const char* evento = nullptr,
                int status = 0) {
    const int pessoa = 990000 + codigo;
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", pessoa}, {"CPFFUNC", cpf}, {"NOMEFUNC", "Pessoa " + std::to_string(codigo)}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", kEmpresa},
                            {"CODIGOFUNCCONTR", codigo},
                            {"CODIGOFUNCPESSOA", pessoa},
                            {"CODIGOTIPOCONTR", tipo},
                            {"DATAADM", *TnData::LerBR(admissao)},
                            {"CATEGESOCIAL", 101},
                            {"MATRICULAESOCIAL", "M" + std::to_string(codigo)}});
    if (!evento) return;
    const std::int64_t transacao = 880000 + codigo;
    const std::string nomeEvento = std::string("S-") + (evento + 1);
    InserirTransacaoTeste(Contexto().Conexao(), kEmpresa, transacao, nomeEvento.c_str(), status);
    Semear(std::string("ESOCIALDADOS") + evento,
           {{"CODIGOEMPRESA", kEmpresa}, {"CODIGOESOCIALTRANSACAO", transacao}, {"CODIGOFUNCCONTR", codigo}});
  }
  // Presses "Carregar Dados" and answers the question.
  void Carregar(const char* resposta) {
    auto& dm = Abrir("TnRuvDMeSocialPortabilidade");
    auto& roteiro = Responder({resposta});
    TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + kBotaoInserirContratos);
    ASSERT_NE(acao, nullptr);
    acao->Execute();
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaInserirContratos);
  }
  std::string Carregados() {
    return Linhas("SELECT CPF, DATAADM, VERSAOLEIAUTEESOCIAL, MATRICULAESOCIAL FROM ESOCIALPORTABILIDADE "
                  "ORDER BY CPF");
  }
};

TEST_P(PortabilidadeTeste, LoadsTheContractsWithoutProcessedAdmissionOnce) {
  Carregar("Não");
  EXPECT_EQ(Carregados(), "");
  Carregar("Sim");
  const std::string esperado =
      "111.222.333-96,24/05/2022,6,M1;"
      "222.333.444-05,25/05/2022,7,M2;"
      "333.444.555-08,01/03/2023,7,M3;"
      "444.555.666-19,01/03/2023,7,M4;"
      "529.982.247-25,01/03/2023,7,M9;"
      "888.999.111-93,01/03/2023,7,M8;";
  EXPECT_EQ(Carregados(), esperado);
  Carregar("Sim");
  EXPECT_EQ(Carregados(), esperado);
}

// Only the active company's contracts; a company text that is no interval
// is refused through the web call, nothing inserted.
TEST_P(PortabilidadeTeste, CompanyConditionIsBoundAndChecked) {
  auto& dm = Abrir<TnRuvDMeSocialPortabilidade>("TnRuvDMeSocialPortabilidade");
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "77 OR 1=1");
  EXPECT_EQ(dm.InserirContratosAjax(), "erro");
  EXPECT_EQ(Carregados(), "");
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "76");
  EXPECT_EQ(dm.InserirContratosAjax(), "sucesso");
  EXPECT_EQ(Carregados(), "");
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "76-77");
  EXPECT_EQ(dm.InserirContratosAjax(), "sucesso");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALPORTABILIDADE WHERE CODIGOEMPRESA = 77"), "6;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALPORTABILIDADE WHERE CODIGOEMPRESA <> 77"), "0;");
}

TEST_P(PortabilidadeTeste, CPFIsReformattedAndChecked) {
  struct Caso {
    const char* digitado;
    const char* erro;
    const char* gravado;
  };
  for (const Caso& c : std::vector<Caso>{
           {"123.456.789-00", "CPF inválido!", ""},
           {"111.111.111-11", "CPF inválido!", ""},
           {"12345678909", "", "123.456.789-09;"},
       }) {
    SCOPED_TRACE(c.digitado);
    Esvaziar({"ESOCIALPORTABILIDADE"});
    auto& dm = Abrir("TnRuvDMeSocialPortabilidade");
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, {{"CODIGOEMPRESA", "77"},
                   {"CPF", c.digitado},
                   {"DATAADM", "01/02/2024"},
                   {"VERSAOLEIAUTEESOCIAL", "7"}});
      dm.Gravar();
    });
    if (*c.erro) {
      EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
    } else {
      EXPECT_EQ(erro, "");
    }
    EXPECT_EQ(Linhas("SELECT CPF FROM ESOCIALPORTABILIDADE"), c.gravado);
  }
}

// The listing joins each row to its contract and the contract's latest
// admission transaction.
TEST_P(PortabilidadeTeste, ListingReadsTheLatestAdmissionTransaction) {
  Carregar("Sim");
  ExecutarSQLDireto(Contexto().Conexao(),
                    "INSERT INTO ESOCIALPORTABILIDADE (CODIGOEMPRESA, CPF, DATAADM, VERSAOLEIAUTEESOCIAL, RECIBO) "
                    "VALUES (77, '555.666.777-20', DATE '2023-03-01', 7, 'R5')");
  TnParametros p;
  const std::string sql = ComCondicaoEmpresas(TnRuvSQLeSocialPortabilidade::SqlPadraoEsocialPortabilidade(),
                                              "EP.CODIGOEMPRESA", "77", p);
  auto ds = Contexto().Conexao().Abrir(sql, p);
  std::map<int, std::string> porContrato;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = ds->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    if (contrato != 1 && contrato != 3 && contrato != 5) continue;
    porContrato[contrato] = std::to_string(contrato) + "," + ds->FieldByName("CODIGOESOCIALTRANSACAO").ComoString() +
                            "," + ds->FieldByName("STATUS").ComoString() + "," +
                            ds->FieldByName("RECIBOPORT").ComoString() + ";";
  }
  std::string lidos;
  for (const auto& [contrato, linha] : porContrato) lidos += linha;
  EXPECT_EQ(lidos, "1,,,;3,880003,1,;5,880005,8,R5;");
}

TAVIREL_NOS_DOIS_MOTORES(PortabilidadeTeste);

}  // namespace
}  // namespace nRuvDMeSocialPortabilidade_U_test
}  // namespace corvane
