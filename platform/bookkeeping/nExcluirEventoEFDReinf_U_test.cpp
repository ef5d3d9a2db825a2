#include "nExcluirEventoEFDReinf_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nControleEventoS3000_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"

namespace bookkeeping {
namespace nExcluirEventoEFDReinf_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

constexpr const char* kReciboR4010 = "12345-01-4010-2404-12345";

class ExcluirEventoEFDReinfTeste : public teste::TnTesteExclusao {
 protected:
  void R4010Processado(std::int64_t codigo) {
    Transacao(codigo, "R-4010", kStatusProcessado, kReciboR4010);
    Conexao().Executar("INSERT INTO ESOCIALDADOSR4010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, "
                       "COMPETENCIA, INSCRFEDERAL) VALUES (1, :T, 1, :C, '12345678909')",
                       {{"T", codigo}, {"C", TnData::DeAnoMesDia(2024, 4, 1)}});
  }
  void EsperarExclusaoDoR4010(std::int64_t r9000) {
    EXPECT_EQ(Linhas("SELECT EVENTO, ESCRITURACAO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " +
                     std::to_string(r9000)),
              "R-9000,2,0;");
    const std::string xml = Gerar("R-9000", r9000);
    EXPECT_THAT(xml, HasSubstr("<infoExclusao><tpEvento>R-4010</tpEvento><nrRecEvt>" + std::string(kReciboR4010) +
                               "</nrRecEvt><perApur>2024-04</perApur></infoExclusao>"));
    EXPECT_THAT(xml, HasSubstr("<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"));
  }
};

TEST_P(ExcluirEventoEFDReinfTeste, ExclusaoDeR4010ProcessadoValida) {
  R4010Processado(10);
  TnHalmEFDReinfExcluirEvento excluir(eSocialRuv(Contexto()));
  EsperarExclusaoDoR4010(excluir.Executar(1, 10, "R-4010"));
}

TEST_P(ExcluirEventoEFDReinfTeste, PelaPseudoTabelaOMesmoR9000) {
  R4010Processado(10);
  const std::int64_t r9000 = GravarOperacao(
      eSocialRuv(Contexto()), kTabelaExclusaoReinf, {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAOEVENTO", "EVENTO", "COMPET"},
      TnValores{TnValor(1), TnValor(std::int64_t{10}), TnValor(std::string("R-4010")), TnValor(TnData::Hoje())},
      kOperacaoInclusao);
  EsperarExclusaoDoR4010(r9000);
}

TEST_P(ExcluirEventoEFDReinfTeste, RecusasNaoGravamNada) {
  R4010Processado(10);
  Transacao(11, "R-4010", kStatusEnviada);
  Transacao(12, "R-1000", kStatusProcessado, kReciboR4010);
  Transacao(13, "R-4020", kStatusProcessado);  // no receipt
  struct Caso {
    std::int64_t codigo;
    const char* evento;
    const char* mensagem;
  };
  const Caso casos[] = {{11, "R-4010", "não foi processado"},
                        {12, "R-1000", "não é um evento periódico"},
                        {13, "R-4020", "não foi processado"},
                        {10, "R-4020", "Não existe o evento R-4020"},
                        {99, "R-4010", "Não existe o evento R-4010"}};
  TnHalmEFDReinfExcluirEvento excluir(eSocialRuv(Contexto()));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    try {
      excluir.Executar(1, c.codigo, c.evento);
      ADD_FAILURE() << "não recusou";
    } catch (const EnExclusaoEvento& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.mensagem));
    }
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'R-9000'"), "0;");
}

TEST_P(ExcluirEventoEFDReinfTeste, ExcluidoSemCompetenciaNaoGera) {
  Transacao(10, "R-4010", kStatusProcessado, kReciboR4010);  // no key row
  TnHalmEFDReinfExcluirEvento excluir(eSocialRuv(Contexto()));
  const std::int64_t r9000 = excluir.Executar(1, 10, "R-4010");
  TnControleXMLEFDReinf controle;
  controle.SetCodigoEmpresa(1);
  EXPECT_THROW(controle.GerarXML(r9000, "R-9000", kOperacaoInclusao), EnGeracaoXML);
}

TAVIREL_NOS_DOIS_MOTORES(ExcluirEventoEFDReinfTeste);

}  // namespace
}  // namespace nExcluirEventoEFDReinf_U_test
}  // namespace bookkeeping
