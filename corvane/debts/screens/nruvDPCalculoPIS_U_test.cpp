#include "nruvDPCalculoPIS_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "corvane/debts/screens/nPISFolhaFiscal_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace corvane::teste {
namespace nruvDPCalculoPIS_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace calculopis;

// An automated payroll run over the companies given.
class TnCalcAutoDe : public ITnCalcAutoFolha {
 public:
  explicit TnCalcAutoDe(std::vector<int> empresas) : empresas_(std::move(empresas)) {}
  bool EhCalcAutoFolha() const override { return true; }
  int CodigoConfig() const override { return 1; }
  std::vector<int> Empresas() const override { return empresas_; }

 private:
  std::vector<int> empresas_;
};

TEST(CalculoPISFatias, DoDiaDigitadoAteOFimDeCadaMes) {
  struct Caso {
    const char *de, *ate;
    std::vector<std::string> fatias;
  };
  const Caso casos[] = {
      {"01/03/2025", "31/03/2025", {"01/03/2025-31/03/2025"}},
      {"15/03/2025", "31/05/2025", {"15/03/2025-31/03/2025", "01/04/2025-30/04/2025", "01/05/2025-31/05/2025"}},
      {"20/03/2025", "10/04/2025", {"20/03/2025-31/03/2025", "01/04/2025-10/04/2025"}},
      {"15/12/2024", "15/01/2025", {"15/12/2024-31/12/2024", "01/01/2025-15/01/2025"}},
      {"10/04/2025", "01/04/2025", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.de);
    std::vector<std::string> obtidas;
    for (const auto& [i, f] : FatiasMensais(*TnData::LerBR(c.de), *TnData::LerBR(c.ate)))
      obtidas.push_back(i.ParaTextoBR() + "-" + f.ParaTextoBR());
    EXPECT_EQ(obtidas, c.fatias);
  }
}

// Ana 3.000,00, Bruno 2.378,85 and Carla 900,00 of earnings: 30,00 + 23,79
// (23,7885) + 9,00.
constexpr const char* kPISDemo = "6278.85,62.79;";
// 1% of 6.278,85 is 62,7885: the debt is the sum the calculation wrote.
constexpr const char* kDebitoDemo = "8301,2,62.79;";
constexpr const char* kFiscalDemo = "6278.85,1.0000,62.79,1;";

// Company 1's period 03/2025 with one worker: base 6.896,85 at 1% is 68,97.
class RuvDPCalculoPISTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL", "CALCULORATEIO", "CALCULOEVENTO"});
    Imposto(8301, 2, TnControleImpostoConst::GrupoPIS);
    Imposto(2100, 51, TnControleImpostoConst::GrupoGPS);
    ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 960");
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 960}, {"CODIGOTIPOCALC", 1},
                              {"COMPET", Data("01/03/2025")}, {"DATAINICIALFOLHA", Data("01/03/2025")},
                              {"DATAFINALFOLHA", Data("31/03/2025")}, {"DATAPGTO", Data("05/04/2025")}});
    const int contrato =
        PegarValorCampo(Conexao(), "FUNCCONTRATO", "MIN(CODIGOFUNCCONTR)", "CODIGOEMPRESA = 1").ComoInteger();
    Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 960}, {"CODIGOFUNCCONTR", contrato},
                              {"SEQ", 1}, {"CODIGOESTAB", 1}, {"BASEPISNORM", Dec("6896.85")},
                              {"VALORPISNORM", Dec("68.97")}, {"BASEPIS13", Dec("0")}, {"VALORPIS13", Dec("0")},
                              {"COMPROCESSO", std::string("1")}});
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    if (!IsSkipped()) ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(nullptr);
    TnTesteLimpeza::TearDown();
  }
  TnruvDPCalculoPIS& Tela() { return dynamic_cast<TnruvDPCalculoPIS&>(Processo("TnruvDPCalculoPIS")); }
  std::string Rodar03(const char* imprimir = "0", const char* de = "01/03/2025") {
    return Rodar(Tela(), {{kDataInicial, de}, {kDataFinal, "31/03/2025"}, {kEmpresas, "1"}, {kImprimirRel, imprimir}});
  }
  std::string Debitos() {
    return Linhas("SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1");
  }
  bool NaArvore(const std::string& texto) const { return arvore_.EmTexto().find(texto) != std::string::npos; }
};

TEST_P(RuvDPCalculoPISTeste, OPainelEOImpostoDoGrupoPIS) {
  TnruvDPCalculoPIS& t = Tela();
  EXPECT_EQ(t.GetControlValues(kCodigoImposto), "8301");
  EXPECT_EQ(t.GetControlValues(kVariacaoImposto), "2");
  EXPECT_EQ(t.GetControlValues(kImprimirRel), "0");
  EXPECT_FALSE(t.Param(kImprimirRel).Enabled());
  EXPECT_EQ(t.GetControlValues(kEmpresas), "1");  // the active company while no group is typed
  t.DefinirParametro(kCodigoGrupoProc, "1");
  EXPECT_FALSE(t.Param(kEmpresas).Enabled());
  EXPECT_EQ(t.GetControlValues(kEmpresas), "");

  const std::vector<std::pair<const char*, const char*>> impostos = {{"2100", "51"}, {"8301", "9"}};
  for (const auto& [codigo, variacao] : impostos) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kCodigoImposto, codigo},
                             {kVariacaoImposto, variacao}}),
              std::string(kCodigoImposto) + ": " + kMsgImpostoIncorreto);
  }
  EXPECT_EQ(Debitos(), "");
}

TEST_P(RuvDPCalculoPISTeste, NaWebOCodigoEhEscolhidoEntreOsImpostosDoGrupoPIS) {
  EXPECT_TRUE(Tela().Param(kCodigoImposto).NomesValores().Vazia());
  ModosHost(Contexto()).httpExe = true;
  const std::string opcoes = Tela().Param(kCodigoImposto).NomesValores().Escrever(";");
  ModosHost(Contexto()).httpExe = false;
  EXPECT_EQ(opcoes, "8301=8301");
}

TEST_P(RuvDPCalculoPISTeste, GeraOMesEGuardaAsChaves) {
  struct Caso {
    const char* nome;
    const char* imprimir;
    std::string erro;
    bool linhaDCTFWeb;
  };
  const Caso casos[] = {
      {"sem modelo nada é impresso", "0", "", false},
      {"um modelo a partir de 01/2024 é recusado depois de gerar", "1", kMsgDCTFWeb, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    arvore_.Limpar();
    EXPECT_EQ(Rodar03(c.imprimir), c.erro);
    EXPECT_EQ(Debitos(), "8301,2,68.97;");
    EXPECT_TRUE(NaArvore(kTitulo)) << arvore_.EmTexto();
    EXPECT_TRUE(NaArvore("0001 - ")) << arvore_.EmTexto();
    EXPECT_TRUE(NaArvore("Tempo decorrido: "));
    EXPECT_EQ(NaArvore(kMsgDCTFWeb), c.linhaDCTFWeb) << arvore_.EmTexto();
    const std::string chave = Linhas("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1");
    EXPECT_EQ(TnruvDPCalculoPIS::PegarNumeroDebitoFederal() + ";", chave);
  }
}

TEST_P(RuvDPCalculoPISTeste, InicioNoMeioDoMesEEtapaDoCalculoAutomatico) {
  // A start on the 15th still generates the month (its slice from that day).
  EXPECT_EQ(Rodar03("0", "15/03/2025"), "");
  EXPECT_EQ(Debitos(), "8301,2,68.97;");
  // A company the automated run does not let into step 6 gets no node.
  Esvaziar({"DEBITOFEDERAL"});
  arvore_.Limpar();
  ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(std::make_shared<TnCalcAutoDe>(std::vector<int>{999}));
  EXPECT_EQ(Rodar03(), "");
  EXPECT_FALSE(NaArvore("0001 - ")) << arvore_.EmTexto();
  EXPECT_EQ(Debitos(), "");
}

TEST_P(RuvDPCalculoPISTeste, ODireitoDoUsuarioNoPeriodoEhChecadoPorEmpresa) {
  // A range that ends before it starts is refused for the company, under its node.
  EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "10/04/2025"}, {kDataFinal, "01/04/2025"}, {kEmpresas, "1"}}), "");
  EXPECT_TRUE(NaArvore("Período inválido: 10/04/2025 a 01/04/2025")) << arvore_.EmTexto();
  EXPECT_TRUE(arvore_.TemErro());
  EXPECT_EQ(Debitos(), "");
}

TEST_P(RuvDPCalculoPISTeste, UmPeriodoRecusadoEhErroDaEmpresa) {
  // A refused period check is an error under the company's node; the run ends normally.
  Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFED", 900}, {"CODIGOESTAB", 1},
                           {"CODIGOIMPOSTO", 8301}, {"VARIACAOIMPOSTO", 2}, {"DATALCTOCTR", Data("01/06/2025")},
                           {"DATAFINAL", Data("30/06/2025")}, {"VALORDEBITO", Dec("10.00")},
                           {"SITUACAODEBITO", 1}, {"FORMADEBITO", 0}, {"CHAVEORIGEM", std::string("RUV-PIS")}});
  EXPECT_EQ(Rodar03(), "");
  EXPECT_TRUE(NaArvore(kMsgCalculosSuperiores)) << arvore_.EmTexto();
}

TEST_P(RuvDPCalculoPISTeste, ODARFAntesDaDCTFWebEAsFigurasDoFiscal) {
  // 03/2023, before the DCTFWeb: the DARF chosen is offered after the run.
  ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 961");
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 961}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/03/2023")}, {"DATAINICIALFOLHA", Data("01/03/2023")},
                            {"DATAFINALFOLHA", Data("31/03/2023")}, {"DATAPGTO", Data("05/04/2023")}});
  ExecutarSQLDireto(Conexao(), "UPDATE IMPOSTOCALCULO SET CODIGOPERCALCULO = 961 WHERE CODIGOEMPRESA = 1 AND "
                               "CODIGOPERCALCULO = 960");
  // The company on presumed profit with its establishment configured, at 1%.
  Esvaziar({"CFGEMPRESAFIS", "CFGESTABFIS", "LUCROPRESUMIDOPISPASEPFOLHA"});
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET PERCPIS = 1 WHERE CODIGOEMPRESA = 1");
  Semear("CFGEMPRESAFIS", {{"CODIGOEMPRESA", 1}, {"FORMAAPUPISCOFINSCSLLRETIDO", 1}, {"FORMATRIBUTACAO", 2}});
  Semear("CFGESTABFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}});
  const std::uint64_t antes = ArquivosOferecidos(Contexto()).Contagem();
  EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "01/03/2023"}, {kDataFinal, "31/03/2023"}, {kEmpresas, "1"},
                           {kImprimirRel, "1"}}),
            "");
  EXPECT_FALSE(NaArvore(kMsgDCTFWeb));
  EXPECT_TRUE(NaArvore("Geração PIS\\Folha para o Fiscal")) << arvore_.EmTexto();
  const auto docs = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
  ASSERT_EQ(docs.size(), 1u) << arvore_.EmTexto();
  TnArquivoOferecido darf;
  ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(docs[0].id, darf));
  EXPECT_NE(darf.conteudo.find("04 CÓDIGO DA RECEITA: 8301\n"), std::string::npos) << darf.conteudo;
  EXPECT_NE(darf.conteudo.find("07 VALOR DO PRINCIPAL: 68,97\n"), std::string::npos) << darf.conteudo;
  EXPECT_NE(darf.conteudo.find("02 PERÍODO DE APURAÇÃO: 31/03/2023\n"), std::string::npos) << darf.conteudo;
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoPISTeste);

// The demo company as a clerk finds it: its March 2025 payroll calculated
// with the PIS at its rate of 1%, so that a PIS run of the month generates
// the 8301 debt of what the calculation wrote, and its figures for the
// fiscal module. The demo's calculated taxes are kept.
class CalculoPISDemoTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ocorrencias_ = std::make_shared<TnOcorrenciasAnotadas>();
    InstalarServicoOcorrencias(ocorrencias_);
    Esvaziar({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL", "LUCROPRESUMIDOPISPASEPFOLHA"});
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    InstalarServicoOcorrencias(nullptr);
    TnTesteModulo::TearDown();
  }
  // The PIS of March 2025 run as the command line does; "" or its error.
  std::string RodarMarco() {
    auto& p = dynamic_cast<TnDMPowerParam&>(InstanciasDM(Contexto()).CriarDMNovo("TnruvDPCalculoPIS"));
    p.SetMsgTreeLista(&arvore_);
    try {
      for (const auto& [alias, texto] : std::vector<std::pair<const char*, std::string>>{
               {kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kEmpresas, "1"}})
        p.DefinirParametro(alias, texto);
      p.ExecutarProcesso();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
  TnControleMensagem arvore_;
  std::shared_ptr<TnOcorrenciasAnotadas> ocorrencias_;
};

TEST_P(CalculoPISDemoTeste, OMesCalculadoTemOPISEGeraODebito) {
  // Each contract whose type pays PIS: 1% of its remuneration, in cents.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPOSTOCALCULO I JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = I.CODIGOEMPRESA "
                   "AND C.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = "
                   "C.CODIGOTIPOCONTR WHERE I.CODIGOEMPRESA = 1 AND I.CODIGOPERCALCULO = 1 AND T.CALCULAPIS = '1' "
                   "AND I.REMUNERACAO > 0 AND (I.BASEPISNORM <> I.REMUNERACAO OR I.BASEPIS13 <> 0 OR "
                   "ABS(I.VALORPISNORM * 100 - I.REMUNERACAO) > 0.5)"),
            "0;");
  const std::string pis = Linhas(
      "SELECT SUM(BASEPISNORM), SUM(VALORPISNORM) FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  ASSERT_EQ(pis, kPISDemo);
  EXPECT_EQ(RodarMarco(), "");
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1"),
            kDebitoDemo);
  EXPECT_EQ(Linhas("SELECT BASECALCULO, ALIQUOTA, VALORPISPASEP, ORIGEMDADO FROM LUCROPRESUMIDOPISPASEPFOLHA "
                   "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND PERIODO = '2025-03-01'"),
            kFiscalDemo);
  EXPECT_NE(arvore_.EmTexto().find(pisfiscal::kMsgSucesso), std::string::npos) << arvore_.EmTexto();
}

TAVIREL_NOS_DOIS_MOTORES(CalculoPISDemoTeste);

}  // namespace
}  // namespace nruvDPCalculoPIS_U_test
}  // namespace corvane::teste
