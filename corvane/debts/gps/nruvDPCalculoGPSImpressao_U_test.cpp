#include "nruvDPCalculoGPSImpressao_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "nruvDPCalculoGPS_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nruvDPCalculoGPSImpressao_U_test {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace fw::teste;

namespace {

using namespace calculogps;

// What each report was run with: its name, then "alias=value" of each of its
// parameters in order.
std::vector<std::string> gImpressoes;

constexpr const char* kAliasRelatorio[] = {"pDataInicial", "pDataFinal",    "pCodigoEmpresa", "pCodigoEstab",
                                           "pClassifOrgan", "pCodigoOutEmp", "pCodigoTerc",    "pChaveDebitoGPS"};
constexpr const char* kAliasEmissao[] = {
    "pDataInicial",  "pDataFinal",       "pCodigoEmpresa", "pCodigoEstab",        "pClassifOrgan",
    "pCodigoOutEmp", "pCodigoTerc",      "pChaveDebitoGPS", "pImpCodEmp",         "pCalcularMultaJuros",
    "pIgnorarOutrasEntidades", "pDeclGFIP", "pImpRemun",    "pImpGPSPaga",        "pImpInferior",
    "pFiltroTipoGPS", "pCodigoGrupoProc", "pOmiteObs",      "pOrdenacao",         "pImpValorTotal"};

// A report that writes down what it was given; a parameter it does not
// have fails the run.
template <const char* const* Aliases, std::size_t N, const char* Rotulo>
class TnImpressaoAnotada : public TnDMPowerParam {
 public:
  void CriarParametros() override {
    for (std::size_t i = 0; i < N; ++i) Params().AddItem(Aliases[i], Aliases[i], {TnTipoCampo::String, 250});
  }
  void Executar() override {
    std::string t = Rotulo;
    for (std::size_t i = 0; i < N; ++i) t += std::string(" ") + Aliases[i] + "=" + GetControlValues(Aliases[i]);
    gImpressoes.push_back(t);
  }
};
constexpr char kNomeRelatorio[] = "nDurnRRDebitoGPS";
constexpr char kNomeEmissao[] = "TnDurnDPEmitirGPS";
using TnRelatorioAnotado = TnImpressaoAnotada<kAliasRelatorio, std::size(kAliasRelatorio), kNomeRelatorio>;
using TnEmissaoAnotada = TnImpressaoAnotada<kAliasEmissao, std::size(kAliasEmissao), kNomeEmissao>;
const TnMetaClasseDe<TnRelatorioAnotado> kMetaRelatorio(kRelatorioGPS);
const TnMetaClasseDe<TnEmissaoAnotada> kMetaEmissao(kEmissaoGPS);

// The page's address of the cases.
constexpr const char* kPagina = "https://pagina.example/calculo-contribuicoes";

// The fake reports in place of those the system carries, the setting of the
// page's address, and companies 7 and 8 with their eSocial configuration.
class RuvDPCalculoGPSImpressaoTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    gImpressoes.clear();
    for (auto [nome, meta, real] : {std::tuple{kRelatorioGPS, static_cast<const TnMetaClasse*>(&kMetaRelatorio),
                                               &relatorioReal_},
                                    std::tuple{kEmissaoGPS, static_cast<const TnMetaClasse*>(&kMetaEmissao),
                                               &emissaoReal_}}) {
      if (const TnMetaClasse* m = nFindClass(nome); m && m != meta) *real = m;
      if (nFindClass(nome)) nUnRegisterClass(nome);
      nRegisterClass(*meta);
    }
    setenv(kVariavelPaginaContribuicoes, kPagina, 1);
    for (const char* t : {"ESOCIALCFG", "CFGEMPRESARUV", "ESTAB", "EMPRESA"})
      ExecutarSQLDireto(Conexao(), std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA IN (7, 8)");
    for (int e : {7, 8}) Semear("EMPRESA", {{"CODIGOEMPRESA", e}, {"NOMEEMPRESA", "Empresa " + std::to_string(e)}});
    eSocialRuv(Contexto()).Recarregar();
    antes_ = EnderecosOferecidos(Contexto()).Contagem();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      unsetenv(kVariavelPaginaContribuicoes);
      ModosHost(Contexto()).modoTeste = false;
      for (auto [nome, real] : {std::pair{kRelatorioGPS, relatorioReal_}, std::pair{kEmissaoGPS, emissaoReal_}}) {
        if (nFindClass(nome)) nUnRegisterClass(nome);
        if (real) nRegisterClass(*real);
      }
    }
    TnTesteLimpeza::TearDown();
  }
  void Configuracao(int empresa, int tipoInsc, int classifTrib) {
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", empresa},
                          {"DATAINICIAL", Data("01/01/2018")},
                          {"TIPOINSC", tipoInsc},
                          {"CLASSIFTRIB", classifTrib},
                          {"INSCRFEDERAL", std::string("12345678909")}});
  }
  // The pages offered since the case began.
  std::string Oferecidas() {
    std::string t;
    for (const TnEnderecoOferecido& e : EnderecosOferecidos(Contexto()).OferecidosApos(antes_))
      t += e.titulo + " " + e.endereco + ";";
    antes_ = EnderecosOferecidos(Contexto()).Contagem();
    return t;
  }
  std::string Impressoes() {
    std::string t;
    for (const std::string& i : gImpressoes) t += i + "\n";
    gImpressoes.clear();
    return t;
  }

  const TnMetaClasse* relatorioReal_ = nullptr;
  const TnMetaClasse* emissaoReal_ = nullptr;
  std::uint64_t antes_ = 0;
};

TnImpressaoGPS Impressao(int imprimir, const char* calcular, const char* chaves = "3;1;2") {
  return {.imprimir = imprimir,
          .calcular = calcular,
          .dataInicial = TnData::DeAnoMesDia(2025, 3, 1),
          .dataFinal = TnData::DeAnoMesDia(2025, 4, 30),
          .codigoEmpresa = "1;7",
          .codigoEstab = "1",
          .codigoTerc = "12",
          .tipoGPS1 = "1;3",
          .chaves = chaves,
          .empresas = ""};
}

TEST_P(RuvDPCalculoGPSImpressaoTeste, ORelatorioOuAEmissaoComOsParesDoPainel) {
  const std::string datas = "nDurnRRDebitoGPS pDataInicial=01/03/2025 pDataFinal=30/04/2025";
  const struct {
    const char* nome;
    TnImpressaoGPS impressao;
    std::string impressoes;
  } casos[] = {
      {"GPS das empresas", Impressao(1, "1"),
       datas + " pCodigoEmpresa=1;7 pCodigoEstab=1 pClassifOrgan= pCodigoOutEmp= pCodigoTerc= pChaveDebitoGPS=1-3\n"},
      {"GPS dos funcionários: o filtro das empresas", Impressao(1, "2", "9;5"),
       datas + " pCodigoEmpresa=1;7 pCodigoEstab=1 pClassifOrgan= pCodigoOutEmp= pCodigoTerc= pChaveDebitoGPS=5;9\n"},
      {"GPS dos terceiros: só o filtro do terceiro", Impressao(1, "3"),
       datas + " pCodigoEmpresa= pCodigoEstab= pClassifOrgan= pCodigoOutEmp= pCodigoTerc=12 pChaveDebitoGPS=1-3\n"},
      {"nada a calcular escolhido: nenhum relatório", Impressao(1, ""), ""},
      {"código de barras: as chaves como vieram",
       Impressao(2, "3"),
       "TnDurnDPEmitirGPS pDataInicial=01/03/2025 pDataFinal=30/04/2025 pCodigoEmpresa=1;7 pCodigoEstab=1 "
       "pClassifOrgan= pCodigoOutEmp= pCodigoTerc= pChaveDebitoGPS=3;1;2 pImpCodEmp=1 pCalcularMultaJuros=0 "
       "pIgnorarOutrasEntidades=0 pDeclGFIP=1 pImpRemun=0 pImpGPSPaga=0 pImpInferior=0 pFiltroTipoGPS=1;3 "
       "pCodigoGrupoProc= pOmiteObs=0 pOrdenacao=1 pImpValorTotal=1\n"},
      {"não imprimir", Impressao(0, "1"), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    arvore_.Limpar();
    ImprimirGPS(Contexto(), c.impressao, arvore_);
    EXPECT_EQ(Impressoes(), c.impressoes);
    EXPECT_FALSE(arvore_.TemErro()) << arvore_.EmTexto();
    // No GPS of the page's codes: nothing offered.
    EXPECT_EQ(Oferecidas(), "");
  }
}

TEST_P(RuvDPCalculoGPSImpressaoTeste, APaginaDeCalculoDasContribuicoes) {
  const std::string oferecida = std::string(kTituloPaginaContribuicoes) + " " + kPagina + ";";
  const struct {
    const char* nome;
    std::function<void()> preparar;
    const char *de, *ate;
    std::string chaves, empresas;
    std::string esperado;
  } casos[] = {
      {"CPF e classificação 7", [&] { Configuracao(7, 2, 7); }, "01/03/2025", "31/03/2025", "70;80", "", oferecida},
      {"CPF e classificação 21: a segunda empresa basta",
       [&] { Configuracao(7, 1, 21), Configuracao(8, 2, 21); }, "01/03/2025", "31/03/2025", "70;80", "", oferecida},
      {"CNPJ e classificação 7", [&] { Configuracao(7, 1, 7); }, "01/03/2025", "31/03/2025", "70;80", "", ""},
      {"CPF e outra classificação", [&] { Configuracao(7, 2, 99); }, "01/03/2025", "31/03/2025", "70;80", "", ""},
      {"sem configuração do eSocial", [] {}, "01/03/2025", "31/03/2025", "70;80", "", ""},
      {"período todo antes de 2019", [&] { Configuracao(7, 2, 7); }, "01/11/2018", "31/12/2018", "70;80", "", ""},
      {"período que chega a 2019", [&] { Configuracao(7, 2, 7); }, "01/12/2018", "31/01/2019", "70;80", "", oferecida},
      {"débito de outro código", [&] { Configuracao(7, 2, 7); }, "01/03/2025", "31/03/2025", "71", "", ""},
      {"débito que a execução não gerou", [&] { Configuracao(7, 2, 7); }, "01/03/2025", "31/03/2025", "1", "", ""},
      {"empresa fora das da execução", [&] { Configuracao(7, 2, 7); }, "01/03/2025", "31/03/2025", "70;80", "1;8", ""},
      {"endereço que não é https",
       [&] {
         Configuracao(7, 2, 7);
         setenv(kVariavelPaginaContribuicoes, "http://pagina.example/calculo", 1);
       },
       "01/03/2025", "31/03/2025", "70;80", "", ""},
      {"endereço que é um comando",
       [&] {
         Configuracao(7, 2, 7);
         setenv(kVariavelPaginaContribuicoes, "https://x.example/ & rm -rf ~", 1);
       },
       "01/03/2025", "31/03/2025", "70;80", "", ""},
      {"sem endereço configurado",
       [&] {
         Configuracao(7, 2, 7);
         unsetenv(kVariavelPaginaContribuicoes);
       },
       "01/03/2025", "31/03/2025", "70;80", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ExecutarSQLDireto(Conexao(), "DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA IN (7, 8)");
    Esvaziar({"DEBITOGPS"});
    setenv(kVariavelPaginaContribuicoes, kPagina, 1);
    // Company 7's employer contribution and company 8's individual one;
    // company 7's of code 2100 beside them.
    DebitoGPS(70, "01/03/2025", {{"CODIGOEMPRESA", 7}, {"CODIGOIMPOSTO", 2615}});
    DebitoGPS(80, "01/03/2025", {{"CODIGOEMPRESA", 8}, {"CODIGOIMPOSTO", 2712}});
    DebitoGPS(71, "01/03/2025", {{"CODIGOEMPRESA", 7}, {"CODIGOIMPOSTO", 2100}});
    c.preparar();
    eSocialRuv(Contexto()).Recarregar();
    TnImpressaoGPS impressao = Impressao(0, "1", c.chaves.c_str());
    impressao.dataInicial = Data(c.de);
    impressao.dataFinal = Data(c.ate);
    impressao.empresas = c.empresas;
    ImprimirGPS(Contexto(), impressao, arvore_);
    EXPECT_EQ(Oferecidas(), c.esperado);
    EXPECT_EQ(Impressoes(), "");
  }
}

// The run itself, with the company GPS generator the system ships over the
// demo company's March: the debt it generated printed, unless the run is a
// test run or generated nothing.
TEST_P(RuvDPCalculoGPSImpressaoTeste, DepoisDaExecucao) {
  ExecutarSQLDireto(Conexao(), "UPDATE TABELAIRRF SET VALORMINRECOL = 10");
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = NULL, COMPETCALCPATRONAL = NULL");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  const struct {
    const char* nome;
    bool modoTeste, comBases;
    const char* imprimir;
    bool imprime;
  } casos[] = {
      {"o débito do mês no relatório", false, true, "1", true},
      {"modo de teste: nada", true, true, "1", false},
      {"nenhum débito gerado: nada", false, false, "1", false},
      {"não imprimir", false, true, "0", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOGPS", "IMPOSTOCALCULO"});
    if (c.comBases)
      Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1}, {"SEQ", 1},
                                {"CODIGOESTAB", 1}, {"CODIGOOUTEMP", 0}, {"BASEINSSEMP", Dec("3000.00")},
                                {"VALORINSS", Dec("253.41")}, {"SALFAMILIA", Dec("0")}});
    ModosHost(Contexto()).modoTeste = c.modoTeste;
    arvore_.Limpar();
    auto& tela = dynamic_cast<TnruvDPCalculoGPS&>(Processo("TnruvDPCalculoGPS"));
    EXPECT_EQ(Rodar(tela, {{kDataInicial, "01/03/2025"},
                           {kDataFinal, "31/03/2025"},
                           {kCalcular, "1"},
                           {kTipoGPS1, "1"},
                           {kCodigoEmpresa, "1"},
                           {kCodigoEstab, "1"},
                           {kImprimir, c.imprimir}}),
              "");
    EXPECT_EQ(tela.ChaveDebitos().empty(), !c.comBases) << arvore_.EmTexto();
    const std::string esperado =
        c.imprime ? "nDurnRRDebitoGPS pDataInicial=01/03/2025 pDataFinal=31/03/2025 pCodigoEmpresa=1 pCodigoEstab=1 "
                    "pClassifOrgan= pCodigoOutEmp= pCodigoTerc= pChaveDebitoGPS=" +
                        MontarInclusion(tela.ChaveDebitos()) + "\n"
                  : "";
    EXPECT_EQ(Impressoes(), esperado);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGPSImpressaoTeste);

}  // namespace
}  // namespace nruvDPCalculoGPSImpressao_U_test
}  // namespace corvane::teste
