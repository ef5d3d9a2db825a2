#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRescisaoDemoHostTeste_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"

namespace host {
namespace nComandosXMLTransacao_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The event XML of the demo company's transactions through `tavirel update`
// and `action`, and the EFD-Reinf receipt through `run`.
class ComandoXMLTransacaoTest : public teste::TnHostRescisaoDemo {
 protected:
  // The demo's transaction of the event in the status (the one sent, with its XML, when asked).
  std::string Codigo(const char* evento, int status, bool comXML = false) {
    std::string codigo = Linha(
        "SELECT MIN(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = 1 AND T.EVENTO = '" +
        std::string(evento) + "' AND T.STATUS = " + std::to_string(status) +
        (comXML ? " AND EXISTS (SELECT 1 FROM ESOCIALXML X WHERE X.CODIGOEMPRESA = 1 AND "
                  "X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO)"
                : ""));
    if (!codigo.empty()) codigo.pop_back();
    return codigo;
  }
  int Comando(std::vector<std::string> args) {
    for (const char* s : {"--company", "1", "--compet-from", "01/2026", "--compet-to", "12/2026"}) args.push_back(s);
    saida_.str("");
    erros_.str("");
    return Tavirel(args);
  }
  std::string Armazenado(const std::string& codigo) {
    std::string xml = Linha("SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " + codigo);
    if (!xml.empty()) xml.pop_back();
    return xml;
  }
};

TEST_F(ComandoXMLTransacaoTest, XMLSoDaTransacaoAgendadaEAcoesPelaSituacao) {
  const std::string processada = Codigo("S-1000", 8, true), agendada = Codigo("S-1000", 0);
  ASSERT_FALSE(processada.empty());
  ASSERT_FALSE(agendada.empty());
  const std::string enviado = Armazenado(processada);
  ASSERT_FALSE(enviado.empty());
  EXPECT_NE(Comando({"update", "TnRuvDMeSocialXML", "CODIGOEMPRESA=1", "CODIGOESOCIALTRANSACAO=" + processada, "--set",
                     "XML=<eSocial><evtInfoEmpregador/></eSocial>"}),
            kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Só é possível editar/excluir xml de transações agendadas."));
  EXPECT_EQ(Armazenado(processada), enviado);

  // The scheduled transaction's row, as the list's editing leaves it.
  Sql("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, " + agendada +
      ", '<eSocial><evtInfoEmpregador/></eSocial>')");
  const std::string editado = "<eSocial>\n  <evtInfoEmpregador>\n    <ideEmpregador/>\n  </evtInfoEmpregador>\n</eSocial>";
  ASSERT_EQ(Comando({"update", "TnRuvDMeSocialXML", "CODIGOEMPRESA=1", "CODIGOESOCIALTRANSACAO=" + agendada, "--set",
                     "XML=" + editado}),
            kSaidaSucesso)
      << erros_.str();
  const std::string guardado = Armazenado(agendada);
  EXPECT_THAT(guardado, Not(HasSubstr("<")));
  EXPECT_EQ(bookkeeping::DescompactarXML(guardado), editado);

  // Generating is for what still goes out; a scheduled transaction has nothing returned.
  EXPECT_EQ(Comando({"action", "TnRuvDMeSocialXML", "nActGerarXML", "CODIGOEMPRESA=1",
                     "CODIGOESOCIALTRANSACAO=" + processada}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("situação do evento diferente de: Agendada e Sob Demanda."));
  EXPECT_EQ(Comando({"action", "TnRuvDMeSocialXML", "nActExtrairXMLRetorno", "CODIGOEMPRESA=1",
                     "CODIGOESOCIALTRANSACAO=" + agendada}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("O XML não pode ser baixado"));
}

TEST_F(ComandoXMLTransacaoTest, ReciboReinfDigitadoEConsultaDaReinf) {
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) VALUES (1, 900001, 2, "
      "'2026-05-01', '2026-05-01 08:00:00', 1, 1, 'R-1000', 1, 3, 2, 1)");
  ASSERT_EQ(Comando({"run", "TnRuvDPEFDReinfIncluirReciboCloud", "--param", "pCodigoEmpresa=1", "--param",
                     "pCodigoTransacao=900001", "--param", "pVersaoLeiaute=0", "--param",
                     "pNumeroRecibo=12345-01-1234-1234-1", "--param", "pDataEnvio=03/06/2026"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Linha("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = 900001"),
            "12345-01-1234-1234-1;");
  ASSERT_EQ(Comando({"show", "TnRuvDCEFDReinfTransacao"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("R-1000"));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("S-1000")));
}

}  // namespace
}  // namespace nComandosXMLTransacao_U_test
}  // namespace host
