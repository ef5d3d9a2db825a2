#include "nRelatorioProcesso_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace report {
namespace nRelatorioProcesso_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

// One document per line of pLinhas (";"-joined), each naming the other
// parameters it received.
class nTesteRelatorioLinhas : public TnRelatorioProcesso {
 public:
  void CriarParametros() override {
    TnRelatorioProcesso::CriarParametros();
    Params().AddItem("pLinhas", "Linhas", {TnTipoCampo::String, 200});
    Params().AddItem("pModelo", "Modelo", {TnTipoCampo::String, 10});
    Params().AddItem("pImposto", "Imposto", {TnTipoCampo::String, 10});
  }

 protected:
  std::vector<TnDocumentoRelatorio> GerarDocumentos() override {
    std::vector<TnDocumentoRelatorio> docs;
    std::string linhas = GetControlValues("pLinhas");
    for (std::size_t inicio = 0; !linhas.empty() && inicio <= linhas.size();) {
      const std::size_t fim = std::min(linhas.find(';', inicio), linhas.size());
      docs.push_back({"linha" + linhas.substr(inicio, fim - inicio) + ".txt", "text/plain",
                      GetControlValues("pModelo") + "|" + GetControlValues("pImposto")});
      inicio = fim + 1;
    }
    return docs;
  }
};

// The process that prints: its panel holds what the report receives.
class TnDPTesteImprime : public TnDMPowerParam {
 public:
  void CriarParametros() override {
    TnDMPowerParam::CriarParametros();
    Params().AddItem("pImprimirRel", "Imprimir", {TnTipoCampo::String, 1});
    Params().AddItem("pChaves", "Chaves", {TnTipoCampo::String, 200});
  }
};

class RelatorioPorNomeTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    nRegisterClass(relatorio_);
    nRegisterClass(processo_);
  }
  void TearDown() override {
    TnTesteBanco::TearDown();
    if (nFindClass("nTesteRelatorioLinhas")) nUnRegisterClass(relatorio_);
    if (nFindClass("TnDPTesteImprime")) nUnRegisterClass(processo_);
  }
  TnDPTesteImprime& Processo() { return CriarDMDe<TnDPTesteImprime>("TnDPTesteImprime"); }
  std::vector<std::string> Oferecidos() {
    std::vector<std::string> nomes;
    for (const TnArquivoOferecido& a : ArquivosOferecidos(Contexto()).OferecidosApos(antes_))
      nomes.push_back(a.nome);
    return nomes;
  }
  std::string Conteudo(const std::string& nome) {
    for (const TnArquivoOferecido& a : ArquivosOferecidos(Contexto()).OferecidosApos(antes_)) {
      TnArquivoOferecido completo;
      if (a.nome == nome && ArquivosOferecidos(Contexto()).Buscar(a.id, completo)) return completo.conteudo;
    }
    return "(ausente)";
  }
  void MarcarInicio() { antes_ = ArquivosOferecidos(Contexto()).Contagem(); }

  TnMetaClasseDe<nTesteRelatorioLinhas> relatorio_{"nTesteRelatorioLinhas"};
  TnMetaClasseDe<TnDPTesteImprime> processo_{"TnDPTesteImprime"};
  std::uint64_t antes_ = 0;
};

TnActExecuteRelatorioDepoisProcesso AcaoDeTeste(std::string relatorio = "nTesteRelatorioLinhas") {
  return TnActExecuteRelatorioDepoisProcesso(std::move(relatorio),
                                             {DoPainel("pChaves"), DoPainel("pImprimirRel"), Constante("1.06")},
                                             {"pLinhas", "pModelo", "pImposto"});
}

TEST_P(RelatorioPorNomeTeste, ValoresDoPainelEConstantesPareadosPorPosicao) {
  TnDPTesteImprime& p = Processo();
  p.SetControlValues("pImprimirRel", "2");
  p.SetControlValues("pChaves", "7;9");
  EXPECT_THAT(AcaoDeTeste().Parametros(p),
              ElementsAre(Pair("pLinhas", "7;9"), Pair("pModelo", "2"), Pair("pImposto", "1.06")));
  // What the run resolved takes the place of the panel's value.
  EXPECT_THAT(AcaoDeTeste().Parametros(p, {{"PLINHAS", "3"}}),
              ElementsAre(Pair("pLinhas", "3"), Pair("pModelo", "2"), Pair("pImposto", "1.06")));
  EXPECT_THROW(TnActExecuteRelatorioDepoisProcesso("nTesteRelatorioLinhas", {Constante("1")}, {}),
               std::invalid_argument);
}

TEST_P(RelatorioPorNomeTeste, SoRodaHabilitadaEOfereceUmDocumentoPorLinha) {
  TnDPTesteImprime& p = Processo();
  p.SetControlValues("pImprimirRel", "1");
  p.SetControlValues("pChaves", "7;9");
  TnActExecuteRelatorioDepoisProcesso acao = AcaoDeTeste();
  MarcarInicio();
  EXPECT_FALSE(acao.Enabled());
  EXPECT_FALSE(acao.Executar(p));
  EXPECT_THAT(Oferecidos(), IsEmpty());
  acao.SetEnabled(true);
  EXPECT_TRUE(acao.Executar(p));
  EXPECT_THAT(Oferecidos(), ElementsAre("linha7.txt", "linha9.txt"));
  EXPECT_EQ(Conteudo("linha9.txt"), "1|1.06");
}

TEST_P(RelatorioPorNomeTeste, RelatorioAusenteNaoRodaNemFalha) {
  TnDPTesteImprime& p = Processo();
  TnActExecuteRelatorioDepoisProcesso acao = AcaoDeTeste("nRelatorioQueNaoExiste");
  acao.SetEnabled(true);
  MarcarInicio();
  EXPECT_FALSE(acao.Executar(p));
  EXPECT_FALSE(ExecutarRelatorioPorNome("", {}));
  EXPECT_THAT(Oferecidos(), IsEmpty());
  EXPECT_TRUE(p.Mensagens().Vazia());
}

TEST_P(RelatorioPorNomeTeste, SemNadaParaImprimirAvisaNaArvoreDoProcesso) {
  TnDPTesteImprime& p = Processo();
  TnActExecuteRelatorioDepoisProcesso acao = AcaoDeTeste();
  acao.SetEnabled(true);
  MarcarInicio();
  EXPECT_TRUE(acao.Executar(p));
  EXPECT_THAT(Oferecidos(), IsEmpty());
  EXPECT_THAT(p.Mensagens().EmTexto(), HasSubstr(kMsgRelatorioVazio));
}

TAVIREL_NOS_DOIS_MOTORES(RelatorioPorNomeTeste);

}  // namespace
}  // namespace nRelatorioProcesso_U_test
}  // namespace report
