#include "nRuvDMFilProcAmbienteDistinto_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFilProcAmbienteDistinto_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

class FilProcAmbienteDistintoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FILPROCAMBIENTEDISTINTO"});
  }
  TnRuvDMFilProcAmbienteDistinto& AbrirFil() {
    return static_cast<TnRuvDMFilProcAmbienteDistinto&>(Abrir("TnRuvDMFilProcAmbienteDistinto"));
  }
  std::string Fechamentos() {
    return Linhas(
        "SELECT T.EVENTO, T.STATUS, D.COMPET, D.INDAPURACAO, D.INDEXCAPURS1250, D.TRANSDCTFWEB FROM ESOCIALTRANSACAO T "
        "JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND T.EVENTO = 'S-1299' AND D.COMPET = DATE '2025-03-01'");
  }
};

// The S-1250 exclusion is told from the S-1.2 layout's first competence on,
// and stored as "0" when left empty or not told; the immediate DCTFWeb
// transmission is told only where the company's rule applies, and set to
// what it says (else "0").
TEST_P(FilProcAmbienteDistintoTeste, IndicadoresDaCompetencia) {
  struct Caso {
    const char* compet;
    const char* exclusao;  // typed when told; nullptr leaves it as the row has it
    bool exclusaoEditavel;
    const char* gravada;
  };
  for (const Caso& c : std::vector<Caso>{{"03/2025", "", true, "0"},
                                         {"03/2025", "1", true, "1"},
                                         {"03/2025", nullptr, true, "0"},
                                         {"12/2023", nullptr, false, "0"}}) {
    SCOPED_TRACE(std::string(c.compet) + " " + (c.exclusao ? c.exclusao : "-"));
    Esvaziar({"FILPROCAMBIENTEDISTINTO"});
    auto& dm = AbrirFil();
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    DigitarCampo(dm, "DATAINICIAL", c.compet);
    EXPECT_EQ(dm.CampoEditavel("INDEXCAPURS1250"), c.exclusaoEditavel);
    const TTransDCTFWeb::TnResposta dctf = TTransDCTFWeb::New().Verificar("1", ds.FieldByName("DATAINICIAL").ComoData());
    EXPECT_EQ(dm.CampoEditavel("TRANSDCTFWEB"), dctf.aplica);
    if (c.exclusao) DigitarCampo(dm, "INDEXCAPURS1250", c.exclusao);
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, INDEXCAPURS1250, TRANSDCTFWEB FROM FILPROCAMBIENTEDISTINTO"),
              std::string("1,") + c.gravada + "," + (dctf.aplica && dctf.valor ? "1" : "0") + ";");
  }
  // Before the S-1.2 layout no company's DCTFWeb rule applies.
  EXPECT_FALSE(TTransDCTFWeb::New().Verificar("1", TnData::DeAnoMesDia(2023, 12, 1)).aplica);
  EXPECT_FALSE(TTransDCTFWeb::New().Verificar("x1", TnData::DeAnoMesDia(2025, 3, 1)).aplica);
}

// S-1210 and S-1250 are told only off the simplified layout: the company is
// the user's active one, read by a nested EXTERNO.
TEST_P(FilProcAmbienteDistintoTeste, EventosS1210ES1250ForaDoLeiauteSimplificado) {
  const bool simplificado = TneSocialUtil::EhLeiauteSimplicado01_00_00(1);
  TnLinhaExpressaoValores linha(&Contexto());
  for (const auto& [texto, esperado] : std::vector<std::pair<std::string, TnValor>>{
           {R"(EXTERNO("PEGAEXTERNALVAR", ['gCodigoEmpresa']))", TnValor(std::string("1"))},
           {R"(EXTERNO("EHLEIAUTESIMPLIFICADOESOCIAL", [EXTERNO("PEGAEXTERNALVAR", ['gCodigoEmpresa'])]))",
            TnValor(simplificado)},
           {R"(NOT(EXTERNO("EHLEIAUTESIMPLIFICADOESOCIAL", [EXTERNO("PEGAEXTERNALVAR", ['gCodigoEmpresa'])])))",
            TnValor(!simplificado)},
           {R"(EXTERNO("EHLEIAUTESIMPLIFICADOESOCIAL", [EXTERNO("PEGAEXTERNALVAR", ['gNaoExiste'])]))",
            TnValor(false)},
       }) {
    SCOPED_TRACE(texto);
    TnValor valor;
    ASSERT_EQ(Erro([&] { valor = TnExpressaoCompilada(texto).Avaliar(linha); }), "");
    EXPECT_TRUE(ValoresIguais(valor, esperado));
  }
  auto& dm = AbrirFil();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.CampoEditavel("GERAMANUALS1210"), !simplificado);
  EXPECT_EQ(dm.CampoEditavel("GERAMANUALS1250"), !simplificado);
  EXPECT_TRUE(dm.CampoEditavel("GERAMANUALS1200"));
  dm.Cancelar();
}

// "Gerar Transação": the competence is required; a saved row records its
// closing as a scheduled S-1299 with both indicators.
TEST_P(FilProcAmbienteDistintoTeste, GerarTransacao) {
  auto& dm = AbrirFil();
  dm.nClientDataSet().Append();
  EXPECT_EQ(Erro([&] { dm.GerarTransacaoS1299(); }), "DATAINICIAL: " + std::string(kMsgCompetenciaEmBranco));
  dm.nClientDataSet().Cancel();
  const std::string antes = Fechamentos();
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DATAINICIAL", "03/2025"}});
                   dm.Gravar();
                 }),
            "");
  ASSERT_EQ(Erro([&] { dm.GerarTransacaoS1299(); }), "");
  const std::string depois = Fechamentos();
  EXPECT_NE(depois, antes);
  EXPECT_NE(depois.find("S-1299,0,"), std::string::npos) << depois;
}

TAVIREL_NOS_DOIS_MOTORES(FilProcAmbienteDistintoTeste);

}  // namespace
}  // namespace nRuvDMFilProcAmbienteDistinto_U_test
}  // namespace corvane
