#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosReciboManual_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

// The receipt typed by hand and the change of operation and validity through
// `tavirel run`, on the demo company's scheduled S-1000 and rejected S-1005.
class ComandoReciboManualTest : public teste::TnHostRescisaoDemo {
 protected:
  std::string Codigo(const char* evento, int status) {
    std::string codigo = Linha("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                               "EVENTO = '" + std::string(evento) + "' AND STATUS = " + std::to_string(status));
    if (!codigo.empty()) codigo.pop_back();
    return codigo;
  }
  int Run(const char* classe, const std::vector<std::string>& params) {
    std::vector<std::string> args{"run", classe, "--company", "1", "--compet-from", "01/2026", "--compet-to", "12/2026"};
    for (const std::string& p : params) {
      args.push_back("--param");
      args.push_back(p);
    }
    saida_.str("");
    erros_.str("");
    return Tavirel(args);
  }
  std::string Transacao(const std::string& codigo) {
    return Linha("SELECT STATUS, RECIBO, OPERACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                 "CODIGOESOCIALTRANSACAO = " + codigo);
  }
};

TEST_F(ComandoReciboManualTest, ValidacaoManualGravaOReciboDigitadoEProcessa) {
  const std::string rejeitada = Codigo("S-1005", 3);
  ASSERT_FALSE(rejeitada.empty());
  // The work area names the key in upper case.
  const auto validar = [&](const char* recibo) {
    return Run("TnRuvDPeSocialValidarManualmente", {"PCODIGOEMPRESA=1", "PCODIGOESOCIALTRANSACAO=" + rejeitada,
                                                    std::string("pNumeroRecibo=") + recibo, "pDataEnvio=03/06/2026"});
  };
  EXPECT_NE(validar("12345"), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Recibo inválido: 12345."));
  EXPECT_EQ(Transacao(rejeitada), "3;;2;");

  ASSERT_EQ(validar("1.1.0000000000000000001"), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Transação " + rejeitada + " validada com o recibo 1.1.0000000000000000001."));
  EXPECT_EQ(Transacao(rejeitada), "8;1.1.0000000000000000001;2;");

  EXPECT_NE(validar("1.1.0000000000000000002"), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("não pode ser validada manualmente"));
  EXPECT_EQ(Transacao(rejeitada), "8;1.1.0000000000000000001;2;");
}

TEST_F(ComandoReciboManualTest, OperacaoEValidadeSoDoEventoDeTabelaAgendado) {
  const std::string agendada = Codigo("S-1000", 0), rejeitada = Codigo("S-1005", 3);
  ASSERT_FALSE(agendada.empty());
  ASSERT_EQ(Run("TnRuvDPeSocialGerarOperacaoValidadeEventoTabela",
                {"pCodigoEmpresa=1", "pCodigoeSocialTransacao=" + agendada + ";" + rejeitada, "pOperacao=Exclusão",
                 "pDataInicioValidade=01/07/2026"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("As transações " + rejeitada + " não foram alteradas"));
  EXPECT_EQ(Linha("SELECT OPERACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " +
                  agendada),
            "3;");
  EXPECT_EQ(Linha("SELECT DATAINICIOVALIDADE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOESOCIALTRANSACAO = " + agendada),
            "01/07/2026;");
  EXPECT_EQ(Transacao(rejeitada), "3;;2;");
}

}  // namespace
}  // namespace nComandosReciboManual_U_test
}  // namespace host
