#include "nRuvDPReagendarLoteeSocial_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPReagendarLoteeSocial_U_test {
namespace {

constexpr const char* kSucesso = "Reagendando eventos para reenvio com o mesmo conteúdo concluído com sucesso.";

class ReagendarLoteTeste : public fw::teste::TnTesteModulo {
 protected:
  void Linha(int escrituracao, std::int64_t codigo, int operacao, int status, std::int64_t lote = 0, int empresa = 1) {
    std::map<std::string, fw::TnValor> colunas = {
        {"CODIGOEMPRESA", fw::TnValor(empresa)},        {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
        {"ESCRITURACAO", fw::TnValor(escrituracao)},    {"STATUS", fw::TnValor(status)},
        {"EVENTO", fw::TnValor(std::string("S-1010"))}, {"OPERACAO", fw::TnValor(operacao)}};
    if (lote) colunas["CODIGOESOCIALTRANSACAOLOTE"] = fw::TnValor(lote);
    Semear("ESOCIALTRANSACAO", colunas);
  }
  // The messages of the run.
  std::string Reagendar(const char* classe, const std::string& empresa = "") {
    report::TnSubProcesso p(classe);
    p->SetMsgTreeExibir(false);
    if (!empresa.empty()) p->DefinirParametro("pEmpresa", empresa);
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
  std::string Situacao(std::int64_t codigo) {
    return Linhas("SELECT STATUS, CODIGOESOCIALTRANSACAOLOTE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " +
                  std::to_string(codigo));
  }
  static int Ocorrencias(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + 1)) ++n;
    return n;
  }
};

// A sent lot keeps its status and its sent events go back to the queue
// without a lot; a rejected lot becomes "Excluída Não Processada"; an event
// outside any lot and the other bookkeeping's rows stay; both steps report
// their success. The EFD-Reinf run then takes only its own rows.
TEST_P(ReagendarLoteTeste, EventosVoltamSemLoteELotesForaDoFluxoSaem) {
  Linha(1, 700001, 6, 7);
  Linha(1, 700002, 1, 7, 700001);
  Linha(1, 700003, 6, 3);
  Linha(1, 700004, 1, 7, 700003);
  Linha(1, 700005, 1, 4);  // no lot
  Linha(2, 700011, 6, 3);
  Linha(2, 700012, 1, 4, 700011);

  const std::string mensagens = Reagendar("TnRuvDPReagendarLoteeSocial");
  EXPECT_EQ(Ocorrencias(mensagens, kSucesso), 2) << mensagens;
  EXPECT_EQ(Situacao(700001), "7,;");
  EXPECT_EQ(Situacao(700002), "0,;");
  EXPECT_EQ(Situacao(700003), "13,;");
  EXPECT_EQ(Situacao(700004), "0,;");
  EXPECT_EQ(Situacao(700005), "4,;");
  EXPECT_EQ(Situacao(700011), "3,;");
  EXPECT_EQ(Situacao(700012), "4,700011;");

  EXPECT_EQ(Ocorrencias(Reagendar("TnRuvDPReagendarLoteEFDReinf"), kSucesso), 2);
  EXPECT_EQ(Situacao(700011), "13,;");
  EXPECT_EQ(Situacao(700012), "0,;");
}

// With a company given only its lots are touched.
// A failing first step (the lots) reports its error and leaves the lots as
// they were; the second step still puts the events back in the queue.
TEST_P(ReagendarLoteTeste, PrimeiroPassoFalhaSegundoRoda) {
  Linha(1, 700021, 6, 3);
  Linha(1, 700022, 1, 7, 700021);
  Conexao().Executar("ALTER TABLE ESOCIALTRANSACAO ADD CONSTRAINT CKTESTELOTE CHECK (OPERACAO <> 6 OR STATUS <> 13)");
  const std::string mensagens = Reagendar("TnRuvDPReagendarLoteeSocial");
  EXPECT_EQ(Ocorrencias(mensagens, "Ocorreu um erro ao reagendar eventos para reenvio com o mesmo conteúdo. Erro: "), 1);
  EXPECT_EQ(Ocorrencias(mensagens, kSucesso), 1);
  EXPECT_LT(mensagens.find("Ocorreu um erro"), mensagens.find(kSucesso));
  EXPECT_EQ(Situacao(700021), "3,;");
  EXPECT_EQ(Situacao(700022), "0,;");
}

TEST_P(ReagendarLoteTeste, SoAEmpresaInformada) {
  Linha(1, 700021, 6, 3, 0, 1);
  Linha(1, 700022, 1, 7, 700021, 1);
  Linha(1, 700031, 6, 3, 0, 2);
  Linha(1, 700032, 1, 7, 700031, 2);
  Reagendar("TnRuvDPReagendarLoteeSocial", "2");
  EXPECT_EQ(Situacao(700021), "3,;");
  EXPECT_EQ(Situacao(700022), "7,700021;");
  EXPECT_EQ(Situacao(700031), "13,;");
  EXPECT_EQ(Situacao(700032), "0,;");
}

// The menu: "08 Utilitários\100 Correção", at 241, the EFD-Reinf action
// without rights control.
TEST_P(ReagendarLoteTeste, FatosDasClasses) {
  for (const auto& [classe, direito] :
       {std::pair{"TnRuvDPReagendarLoteeSocial", fw::TnDireitoClasse::Proprio},
        std::pair{"TnRuvDPReagendarLoteEFDReinf", fw::TnDireitoClasse::NaoControlado}}) {
    SCOPED_TRACE(classe);
    const fw::TnMetaClasse* meta = fw::nFindClass(classe);
    ASSERT_NE(meta, nullptr);
    const fw::TnFatosClasse& f = *meta->Fatos();
    EXPECT_EQ(f.categoria.caminho, "08 Utilitários\\100 Correção");
    EXPECT_EQ(f.caption, "Reagendar Lotes eSocial");
    EXPECT_EQ(f.ordem, 241);
    EXPECT_EQ(f.direito, direito);
  }
}

TAVIREL_NOS_DOIS_MOTORES(ReagendarLoteTeste);

}  // namespace
}  // namespace nRuvDPReagendarLoteeSocial_U_test
}  // namespace ostrel
