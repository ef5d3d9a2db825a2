#include "nRuvDPDuplicaConfigXML_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvSqlDuplicaXML_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPDuplicaConfigXML_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

constexpr int kOrigem = 1;
constexpr int kDestino = 2;

class DPDuplicaConfigXMLTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IMPXMLCARGORELAC", "IMPXMLESCALARELAC", "IMPXMLSINDICATORELAC", "IMPXMLSITUACAORELAC",
              "IMPXMLRUBRICARELAC", "IMPXMLCAUSADEMISSAORELAC"});
  }
  void Cargo(int empresa, int seq, const char* codigo, const char* cbo, TnValor cargo, TnValor tipo = {}) {
    Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", empresa},
                                {"SEQ", seq},
                                {"CODCARGOXML", codigo ? TnValor(codigo) : TnValor()},
                                {"CODIGOCBO", cbo ? TnValor(cbo) : TnValor()},
                                {"CODIGOCARGO", cargo},
                                {"TIPORELACIONAMENTO", tipo}});
  }
  void Causa(int empresa, const char* motivo, TnValor causa, TnValor tipo = {}) {
    Semear("IMPXMLCAUSADEMISSAORELAC",
           {{"CODIGOEMPRESA", empresa}, {"MTVDESLIG", motivo}, {"CODIGOCAUSA", causa}, {"TIPORELACIONAMENTO", tipo}});
  }
  // The run's refusal, empty when it ended.
  std::string Rodar(const std::string& tabelas, const std::string& alterar) {
    auto& processo = Abrir<TnRuvDPDuplicaConfigXML>("TnRuvDPDuplicaConfigXML");
    processo.DefinirParametro("pCodigoEmpresaOrigem", std::to_string(kOrigem));
    processo.DefinirParametro("pCodigoEmpresaDestino", std::to_string(kDestino));
    processo.DefinirParametro("pTabelasDuplicar", tabelas);
    processo.DefinirParametro("pAlterarRegistrosExistentes", alterar);
    mensagens_.clear();
    const std::string erro = Erro([&] { processo.ExecutarProcesso(); });
    mensagens_ = processo.Mensagens().EmTexto();
    return erro;
  }
  std::string CargosDestino() {
    return Linhas("SELECT SEQ, CODIGOCARGO, TIPORELACIONAMENTO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = 2 ORDER BY SEQ");
  }
  std::string CausasDestino() {
    return Linhas(
        "SELECT MTVDESLIG, CODIGOCAUSA, TIPORELACIONAMENTO FROM IMPXMLCAUSADEMISSAORELAC WHERE CODIGOEMPRESA = 2"
        " ORDER BY MTVDESLIG");
  }
  std::string mensagens_;
};

// The screen starts with every table ticked, the panel items as the person sees them.
TEST_P(DPDuplicaConfigXMLTeste, PainelComTodasAsTabelas) {
  auto& processo = Abrir<TnRuvDPDuplicaConfigXML>("TnRuvDPDuplicaConfigXML");
  EXPECT_EQ(processo.GetControlValues("pTabelasDuplicar"), "1;2;3;4;5;6");
  EXPECT_EQ(processo.Param("pCodigoEmpresaOrigem").Caption(), "Empresa Origem");
  EXPECT_EQ(processo.Param("pCodigoEmpresaOrigem").Hint(), "Informe o código da empresa de origem");
  EXPECT_EQ(processo.Param("pCodigoEmpresaDestino").Caption(), "Empresa Destino");
  EXPECT_EQ(processo.Param("pAlterarRegistrosExistentes").Caption(), "Deseja Alterar Existentes");
}

// A table outside the six is refused by the panel, nothing written.
TEST_P(DPDuplicaConfigXMLTeste, TabelaForaDaListaRecusada) {
  Causa(kOrigem, "02", 4);
  Causa(kDestino, "02", TnValor());
  EXPECT_NE(Rodar("6;7", "1"), "");
  EXPECT_EQ(CausasDestino(), "02,,;");
}

// The job titles on two companies: the target's codes as each run leaves
// them ("SEQ,CODIGOCARGO,TIPORELACIONAMENTO;").
TEST_P(DPDuplicaConfigXMLTeste, CargosCopiadosPorCodigoECBO) {
  struct Caso {
    const char* nome;
    std::vector<std::vector<TnValor>> origem;   // seq, code, cbo, payroll code
    std::vector<std::vector<TnValor>> destino;  // seq, code, cbo, payroll code, kind
    const char* alterar;
    const char* esperado;
  };
  const TnValor n;
  const std::vector<Caso> casos{
      {"sem sobrescrever: o preenchido fica, o vazio recebe",
       {{1, "10", "111111", 50}, {2, "20", "222222", 60}},
       {{1, "10", "111111", 7, 2}, {2, "20", "222222", n, n}},
       "0",
       "1,7,2;2,60,3;"},
      {"sobrescrevendo: o código e o tipo da origem",
       {{1, "10", "111111", 50}},
       {{1, "10", "111111", 7, 2}},
       "1",
       "1,50,3;"},
      {"sem CBO no destino basta o código, com CBO é preciso o mesmo",
       {{1, "10", "999999", 50}, {2, "20", "999999", 60}},
       {{1, "10", n, n, n}, {2, "20", "222222", n, n}, {3, "10", "333333", n, n}},
       "0",
       "1,50,3;2,,;3,,;"},
      {"códigos comparados como números", {{1, "01", "111111", 50}}, {{1, "1", n, n, n}}, "0", "1,50,3;"},
      {"duas origens para um destino, sobrescrevendo: a posterior prevalece",
       {{1, "1", "222222", 60}, {2, "1", "111111", 50}},
       {{1, "1", n, n, n}},
       "1",
       "1,60,3;"},
      {"origem sem código de folha não muda nada",
       {{1, "10", "111111", n}},
       {{1, "10", "111111", 7, 2}, {2, "10", n, n, n}},
       "1",
       "1,7,2;2,,;"},
      {"destino sem código importado não é relacionado", {{1, "10", n, 50}}, {{1, n, n, n, n}}, "1", "1,,;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"IMPXMLCARGORELAC"});
    for (const auto& o : c.origem)
      Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", kOrigem},
                                  {"SEQ", o[0]},
                                  {"CODCARGOXML", o[1]},
                                  {"CODIGOCBO", o[2]},
                                  {"CODIGOCARGO", o[3]},
                                  {"TIPORELACIONAMENTO", 2}});
    for (const auto& d : c.destino)
      Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", kDestino},
                                  {"SEQ", d[0]},
                                  {"CODCARGOXML", d[1]},
                                  {"CODIGOCBO", d[2]},
                                  {"CODIGOCARGO", d[3]},
                                  {"TIPORELACIONAMENTO", d[4]}});
    ASSERT_EQ(Rodar("1", c.alterar), "");
    EXPECT_EQ(CargosDestino(), c.esperado);
  }
}

// Every table is matched on its own imported code; a table not chosen is left alone.
TEST_P(DPDuplicaConfigXMLTeste, CadaTabelaPeloSeuCodigo) {
  Cargo(kOrigem, 1, "10", nullptr, 50);
  Cargo(kDestino, 1, "10", nullptr, TnValor());
  Causa(kOrigem, "02", 4);
  Causa(kOrigem, "07", 9);
  Causa(kDestino, "02", TnValor());
  Causa(kDestino, "11", TnValor());
  Semear("IMPXMLESCALARELAC", {{"CODIGOEMPRESA", kOrigem}, {"SEQ", 1}, {"DSCJORN", "SEG A SEX"}, {"CODIGOESCALA", 3}});
  Semear("IMPXMLESCALARELAC", {{"CODIGOEMPRESA", kDestino}, {"SEQ", 5}, {"DSCJORN", "SEG A SEX"}});
  Semear("IMPXMLSINDICATORELAC",
         {{"CODIGOEMPRESA", kOrigem}, {"SEQ", 1}, {"CNPJSINDCATEGPROF", "11.222.333/0001-81"}, {"CODIGOSIND", 8}});
  Semear("IMPXMLSINDICATORELAC", {{"CODIGOEMPRESA", kDestino}, {"SEQ", 1}, {"CNPJSINDCATEGPROF", "11.222.333/0001-81"}});
  Semear("IMPXMLSITUACAORELAC", {{"CODIGOEMPRESA", kOrigem}, {"CODMOTAFAST", "01"}, {"CODSITUACAO", 12}});
  Semear("IMPXMLSITUACAORELAC", {{"CODIGOEMPRESA", kDestino}, {"CODMOTAFAST", "01"}});
  Semear("IMPXMLRUBRICARELAC",
         {{"CODIGOEMPRESA", kOrigem}, {"IDETABRUBR", "T1"}, {"CODRUBR", "R100"}, {"CODIGOEVENTO", 101}});
  Semear("IMPXMLRUBRICARELAC", {{"CODIGOEMPRESA", kDestino}, {"IDETABRUBR", "T2"}, {"CODRUBR", "R100"}});

  ASSERT_EQ(Rodar("6", "0"), "");
  EXPECT_EQ(CausasDestino(), "02,4,3;11,,;");
  EXPECT_EQ(CargosDestino(), "1,,;");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 2"), ";");

  ASSERT_EQ(Rodar("1;2;3;4;5", "0"), "");
  EXPECT_EQ(CargosDestino(), "1,50,3;");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, TIPORELACIONAMENTO FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 2"), "3,3;");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, TIPORELACIONAMENTO FROM IMPXMLSINDICATORELAC WHERE CODIGOEMPRESA = 2"), "8,3;");
  EXPECT_EQ(Linhas("SELECT CODSITUACAO, TIPORELACIONAMENTO FROM IMPXMLSITUACAORELAC WHERE CODIGOEMPRESA = 2"), "12,3;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, TIPORELACIONAMENTO FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = 2"),
            "101,3;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLCAUSADEMISSAORELAC WHERE CODIGOEMPRESA = 2"), "2;");
}

TEST_P(DPDuplicaConfigXMLTeste, SucessoInformado) {
  Causa(kOrigem, "02", 4);
  Causa(kDestino, "02", TnValor());
  auto& roteiro = Responder();
  ASSERT_EQ(Rodar("6", "0"), "");
  ASSERT_FALSE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Mensagens().back().texto, "Relacionamentos duplicados com sucesso.");
}

// A job code that is not a whole number ends the copy: the tables copied
// before it are rolled back too, and the failure is listed and raised.
TEST_P(DPDuplicaConfigXMLTeste, FalhaDesfazTudo) {
  Causa(kOrigem, "02", 4);
  Causa(kDestino, "02", TnValor());
  Cargo(kOrigem, 1, "ABC", nullptr, 50);
  Cargo(kDestino, 1, "10", nullptr, TnValor());
  const std::string erro = Rodar("6;1", "1");
  EXPECT_THAT(erro, HasSubstr("Falha ao duplicar registros: \n"));
  EXPECT_THAT(erro, HasSubstr("ABC"));
  EXPECT_THAT(mensagens_, HasSubstr("Falha ao duplicar registros: "));
  EXPECT_EQ(CausasDestino(), "02,,;");
  EXPECT_EQ(CargosDestino(), "1,,;");
}

// An operation outside the six is refused before anything is queued.
TEST_P(DPDuplicaConfigXMLTeste, OperacaoInvalidaRecusada) {
  Causa(kOrigem, "02", 4);
  Causa(kDestino, "02", TnValor());
  TBlockCommand bloco(Conexao());
  auto copia = TnRuvSqlDuplicaXML::New(Conexao());
  copia->SetParametrosDuplicacao({.pCodigoEmpresaOrigem = kOrigem, .pCodigoEmpresaDestino = kDestino})
      .SetBlockCommand(bloco);
  EXPECT_EQ(Erro([&] { copia->SetOperacaoDuplicacao(static_cast<TOperacoesDuplicacao>(7)).Executar(); }),
            "Operação duplicação inválida: 7");
  EXPECT_TRUE(bloco.Vazio());
  EXPECT_EQ(CausasDestino(), "02,,;");
}

TAVIREL_NOS_DOIS_MOTORES(DPDuplicaConfigXMLTeste);

}  // namespace
}  // namespace nRuvDPDuplicaConfigXML_U_test
}  // namespace corvane
