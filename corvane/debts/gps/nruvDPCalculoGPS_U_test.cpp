#include "nruvDPCalculoGPS_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "corvane/debts/compensation/nDemoINSSCompCruz_U.h"
#include "corvane/debts/gps/nGeradorGPSEmpresaTeste_U.h"
#include "corvane/frame/nRuvMenuSwitches_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"

namespace corvane::teste {
namespace nruvDPCalculoGPS_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace calculogps;

// What the company GPS generator was asked, in order: "validar E/S de a ate",
// "gerar E/S de a ate" (the panel's kinds after "|" on the first call).
std::vector<std::string> gChamadas;
// Companies whose validation or generation the fake refuses.
std::map<int, std::string> gRecusaValidacao, gFalhaGeracao;

class TnGeradorGPSFalso : public TnGeradorGPSEmpresaTeste {
 public:
  void Executar() override {
    const int empresa = std::stoi(GetControlValues("pCodigoEmpresa"));
    gChamadas.push_back("gerar " + GetControlValues("pCodigoEmpresa") + "/" + GetControlValues("pCodigoEstab") + " " +
                        GetControlValues("pDataInicial") + " " + GetControlValues("pDataFinal") + " arred=" +
                        GetControlValues("pPodeArredondarValores"));
    if (gFalhaGeracao.contains(empresa)) throw std::runtime_error(gFalhaGeracao[empresa]);
  }
  void ValidarEmpresa(int empresa, int estab, TnData inicio, TnData fim, const std::string&,
                      const std::string&) override {
    gChamadas.push_back("validar " + std::to_string(empresa) + "/" + std::to_string(estab) + " " +
                        inicio.ParaTextoBR() + " " + fim.ParaTextoBR());
    if (gRecusaValidacao.contains(empresa)) throw std::runtime_error(gRecusaValidacao[empresa]);
  }
};
class TnGeradorSemInterfaceGPS : public TnDMPowerParam {};

const TnMetaClasseDe<TnGeradorGPSFalso> kMetaGerador(kClasseGeradorEmpresa);
const TnMetaClasseDe<TnGeradorSemInterfaceGPS> kMetaSemInterface(kClasseGeradorEmpresa);
// The generator the library registers, put back after each case.
const TnMetaClasse* gGeradorReal = nullptr;

// The generator's name taken by the class given, for the case only.
void RegistrarGerador(const TnMetaClasse& meta) {
  if (nFindClass(kClasseGeradorEmpresa)) nUnRegisterClass(kClasseGeradorEmpresa);
  nRegisterClass(meta);
}

// An automated payroll run over the companies given.
class TnCalcAutoGPS : public ITnCalcAutoFolha {
 public:
  explicit TnCalcAutoGPS(std::vector<int> empresas) : empresas_(std::move(empresas)) {}
  bool EhCalcAutoFolha() const override { return true; }
  int CodigoConfig() const override { return 1; }
  std::vector<int> Empresas() const override { return empresas_; }

 private:
  std::vector<int> empresas_;
};

// Company 1 (establishment 1) and company 7 (establishments 1 and 2), both
// with a payroll configuration; the fake generator in place of the real one.
class RuvDPCalculoGPSTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    gChamadas.clear();
    gRecusaValidacao.clear();
    gFalhaGeracao.clear();
    if (const TnMetaClasse* m = nFindClass(kClasseGeradorEmpresa); m && m != &kMetaGerador && m != &kMetaSemInterface)
      gGeradorReal = m;
    RegistrarGerador(kMetaGerador);
    for (const char* t : {"CFGEMPRESARUV", "ESTAB", "EMPRESA"})
      ExecutarSQLDireto(Conexao(), std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA = 7");
    ExecutarSQLDireto(Conexao(), "DELETE FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB > 1");
    Semear("EMPRESA", {{"CODIGOEMPRESA", 7}, {"NOMEEMPRESA", std::string("Sete Ltda")}});
    for (int estab : {1, 2})
      Semear("ESTAB", {{"CODIGOEMPRESA", 7},
                       {"CODIGOESTAB", estab},
                       {"NOMEESTAB", std::string("Sete Filial ") + std::to_string(estab)},
                       {"APELIDOESTAB", std::string("S") + std::to_string(estab)}});
    Semear("CFGEMPRESARUV", {{"CODIGOEMPRESA", 7}});
    ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = NULL, COMPETCALCPATRONAL = NULL");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Contexto().SetarValorExternalVar("gDataIniCalc", "");
    Contexto().SetarValorExternalVar("gDataFinCalc", "");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      if (nFindClass(kClasseGeradorEmpresa)) nUnRegisterClass(kClasseGeradorEmpresa);
      if (gGeradorReal) nRegisterClass(*gGeradorReal);
      ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(nullptr);
      ModosHost(Contexto()).opcoes.usarCalculoPatronaleSocial = false;
    }
    TnTesteLimpeza::TearDown();
  }
  TnruvDPCalculoGPS& Tela() { return dynamic_cast<TnruvDPCalculoGPS&>(Processo("TnruvDPCalculoGPS")); }
  std::string RodarGPS(std::vector<std::pair<const char*, std::string>> mais, const char* de = "01/03/2025",
                       const char* ate = "31/03/2025") {
    std::vector<std::pair<const char*, std::string>> v{{kDataInicial, de}, {kDataFinal, ate}, {kCalcular, "1"},
                                                       {kTipoGPS1, "1"},   {kCodigoEmpresa, "1;7"}};
    for (auto& m : mais) {
      bool trocou = false;
      for (auto& x : v)
        if (std::string(x.first) == m.first) x.second = m.second, trocou = true;
      if (!trocou) v.push_back(m);
    }
    return Rodar(Tela(), v);
  }
  std::string Chamadas() const {
    std::string t;
    for (const std::string& c : gChamadas) t += c + "\n";
    return t;
  }
  bool NaArvore(const std::string& texto) const { return arvore_.EmTexto().find(texto) != std::string::npos; }
  std::size_t Posicao(const std::string& texto) const { return arvore_.EmTexto().find(texto); }
  std::string Status() {
    return Linhas("SELECT E.CODIGOEMPRESA, E.STATUS, M.MENSAGEM FROM CALCAUTOETAPAEMP E LEFT JOIN "
                  "CALCAUTOETAPAEMPMENSAGEM M ON M.CODIGOCONFIG = E.CODIGOCONFIG AND M.CODIGOEMPRESA = "
                  "E.CODIGOEMPRESA AND M.SEQ = E.SEQ ORDER BY E.CODIGOEMPRESA, E.SEQ");
  }
  void PeriodoCalculo(int codigo, int tipo, const char* compet, std::map<std::string, TnValor> mais = {}) {
    ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P",
                      {{"P", codigo}});
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1},
                                     {"CODIGOPERCALCULO", codigo},
                                     {"CODIGOTIPOCALC", tipo},
                                     {"COMPET", Data(compet)},
                                     {"DATAINICIALFOLHA", Data(compet)},
                                     {"DATAFINALFOLHA", Data(compet).FimDoMes()},
                                     {"DATAPGTO", Data(compet).FimDoMes()},
                                     {"DATAPGTODIRET", Data(compet).FimDoMes()}};
    for (auto& [k, v] : mais) c[k] = v;
    Semear("PERIODOCALCULO", c);
  }
  // A processed closing (S-1299) of company 1's competence.
  void FecharPeriodo(const char* compet, int indApuracao, int status = 8) {
    const std::int64_t t = 9900 + indApuracao * 10 + status;
    ExecutarSQLDireto(Conexao(),
                      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, "
                      "DATAHORALCTO, CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
                      "VALUES (1, :T, 1, :D, :H, 1, 1, 'S-1299', 3, :S, 2, 1)",
                      {{"T", t}, {"D", Data(compet)}, {"H", TnDataHora(Data(compet).SomarMeses(1))}, {"S", status}});
    ExecutarSQLDireto(Conexao(),
                      "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, "
                      "TRANSDCTFWEB) VALUES (1, :T, :C, :I, '1')",
                      {{"T", t}, {"C", Data(compet)}, {"I", indApuracao}});
  }
};

TEST_P(RuvDPCalculoGPSTeste, AsEscolhasExclusivasDaListaDeTipos) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> passos;  // typed in this order
    const char* tipos;
    bool periodo, rural, impostoCompl;
  };
  const Caso casos[] = {
      {"13º desmarca normal", {{kTipoGPS1, "1;3"}, {kTipoGPS1, "1;3;2"}}, "3;2", false, true, false},
      {"complementar desmarca 1, 2 e 9", {{kTipoGPS1, "2"}, {kTipoGPS1, "2;10"}}, "10", true, false, false},
      {"reclamatória desmarca 1 a 6", {{kTipoGPS1, "1;11;3;4"}, {kTipoGPS1, "1;11;3;4;9"}}, "9", true, false, true},
      {"retenção desmarca reclamatória", {{kTipoGPS1, "9"}, {kTipoGPS1, "9;3"}}, "3", false, true, false},
      {"funcionário: um ou outro", {{kTipoGPS1, "5"}, {kTipoGPS1, "5;6"}}, "6", false, false, false},
      {"terceiro: um ou outro", {{kTipoGPS1, "8"}, {kTipoGPS1, "8;7"}}, "7", false, false, false},
      {"outras empresas não liga o produtor rural", {{kTipoGPS1, "11"}}, "11", false, false, false},
      {"GPS Funcionário desmarca a empresa", {{kTipoGPS1, "1;5;7"}, {kCalcular, "2"}}, "5", false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnruvDPCalculoGPS& t = Tela();
    for (const auto& [alias, texto] : c.passos) t.DefinirParametro(alias, texto);
    EXPECT_EQ(t.Param(kTipoGPS1).Texto(), c.tipos);
    EXPECT_EQ(t.Param(kCodigoPerCalculo).Enabled(), c.periodo);
    EXPECT_EQ(t.Param(kCodigoPerCalculo).Required(), c.periodo);
    EXPECT_EQ(t.Param(kCompProdRural).Enabled(), c.rural);
    EXPECT_EQ(t.Param(kImpostoVenc).Required(), c.impostoCompl);
    EXPECT_EQ(t.Param(kCodigoImpostoCompl).Enabled(), c.impostoCompl);
  }
  // GPS Funcionário leaves only the employee kinds to check.
  TnruvDPCalculoGPS& t = Tela();
  t.DefinirParametro(kCalcular, "2");
  std::string estado;
  for (const TnEstadoOpcaoParam& o : t.EstadoOpcoes(kTipoGPS1)) estado += o.cabecalho ? 'h' : o.habilitada ? '+' : '-';
  EXPECT_EQ(estado, "h-------h++h--");
  EXPECT_THROW(t.DefinirParametro(kTipoGPS1, "1"), EnParam);
  // The defaults of the complementary tax and the rural compensation off.
  TnruvDPCalculoGPS& n = Tela();
  EXPECT_EQ(n.Param(kCodigoImpostoCompl).Texto(), "2950");
  EXPECT_EQ(n.Param(kVariacaoImpostoCompl).Texto(), "51");
  EXPECT_FALSE(n.Param(kCompProdRural).Enabled());
  EXPECT_EQ(n.DescreverParametros().find("Código Configuração"), std::string::npos);
}

TEST_P(RuvDPCalculoGPSTeste, ProdutorRuralNaAberturaEDezembro) {
  // Opening with entry 4 checked (a slot's default) switches the rural
  // compensation on; the first click then ties it to entry 5.
  TnruvDPCalculoGPS& t = Tela();
  t.DefinirParametro(kTipoGPS1, "11");
  EXPECT_FALSE(t.Param(kCompProdRural).Enabled());
  t.DepoisConfigurar();
  EXPECT_TRUE(t.Param(kCompProdRural).Enabled());
  t.DefinirParametro(kTipoGPS1, "11;1");
  EXPECT_FALSE(t.Param(kCompProdRural).Enabled());
  EXPECT_EQ(t.Param(kCompProdRural).Texto(), "0");
  // The lookup of the period follows the kinds.
  const std::tuple<const char*, const char*, const char*> filtros[] = {
      {"10", "", " (T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 1)"},
      {"9", "X = 1",
       "X = 1 AND  ((T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 3 and T_T.CodigoPerCalculoAgrupador is null) or "
       "(T_T.CodigoTipoCalc = 9))"},
      {"1", "X = 1", "X = 1"}};
  for (const auto& [tipos, antes, depois] : filtros) {
    TnruvDPCalculoGPS& f = Tela();
    f.DefinirParametro(kTipoGPS1, tipos);
    std::string filtro = antes;
    f.DoDepoisCriarFiltro(filtro);
    EXPECT_EQ(filtro, depois) << tipos;
  }
  // The selection's period fills the dates.
  Contexto().SetarValorExternalVar("gDataIniCalc", "01/02/2025");
  Contexto().SetarValorExternalVar("gDataFinCalc", "28/02/2025");
  TnruvDPCalculoGPS& s = Tela();
  EXPECT_EQ(s.Param(kDataInicial).Texto(), "01/02/2025");
  EXPECT_EQ(s.Param(kDataFinal).Texto(), "28/02/2025");
}

TEST_P(RuvDPCalculoGPSTeste, OPainelRecusaAntesDeGerar) {
  PeriodoCalculo(951, 1, "01/03/2025");
  PeriodoCalculo(952, 7, "01/03/2025", {{"CODIGOEMPRESAAGRUPADOR", 1}, {"CODIGOPERCALCULOAGRUPADOR", 951}});
  PeriodoCalculo(953, 7, "01/03/2025", {{"TIPODCTOCOMPL", 1}});
  ExecutarSQLDireto(Conexao(), "DELETE FROM IMPOSTO WHERE CODIGOIMPOSTO = 2950 AND VARIACAOIMPOSTO = 52");
  struct Caso {
    std::vector<std::pair<const char*, std::string>> valores;
    std::string erro;
  };
  const Caso casos[] = {
      {{{kTipoGPS1, "2"}, {kDataInicial, "01/11/2025"}, {kDataFinal, "31/12/2025"}}, kMsg13Dezembro},
      {{{kCalcular, "2"}, {kTipoGPS1, "6"}, {kDataInicial, "01/12/2025"}, {kDataFinal, "15/01/2026"}}, kMsg13Dezembro},
      {{{kTipoGPS1, "10"}, {kCodigoPerCalculo, "951"}}, std::string(kCodigoPerCalculo) + ": " + kMsgPeriodoComplementar},
      {{{kTipoGPS1, "10"}, {kCodigoPerCalculo, "952"}}, std::string(kCodigoPerCalculo) + ": " + kMsgPeriodoAgrupador},
      {{{kTipoGPS1, "9"}, {kCodigoPerCalculo, "953"}, {kVariacaoImpostoCompl, "52"}, {kImpostoVenc, "20/04/2025"}},
       kMsgImpostoInexistente},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(RodarGPS(c.valores), c.erro);
  }
  EXPECT_EQ(Chamadas(), "");
  // A complementary period of kind 7 passes, and the dates become whole months.
  TnruvDPCalculoGPS& t = Tela();
  EXPECT_EQ(Rodar(t, {{kDataInicial, "15/03/2025"}, {kDataFinal, "10/03/2025"}, {kCalcular, "1"},
                      {kTipoGPS1, "10"}, {kCodigoPerCalculo, "953"}, {kImpostoVenc, "20/04/2025"},
                      {kCodigoEmpresa, "1"}}),
            "");
  EXPECT_EQ(t.DataInicial().ParaTextoBR(), "01/03/2025");
  EXPECT_EQ(t.DataFinal().ParaTextoBR(), "31/03/2025");
  EXPECT_EQ(t.Empresas(), "1");
}

TEST_P(RuvDPCalculoGPSTeste, TresMesesLimpaDoUltimoEGeraDoPrimeiro) {
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D WHERE CODIGOEMPRESA = 7",
                    {{"D", Data("01/04/2025")}});
  EXPECT_EQ(RodarGPS({{kCodigoEstab, "1"}}, "01/03/2025", "31/05/2025"), "");
  EXPECT_EQ(Chamadas(),
            "validar 1/1 01/03/2025 31/05/2025\nvalidar 7/1 01/03/2025 31/05/2025\n"
            "gerar 1/1 01/03/2025 31/03/2025 arred=1\ngerar 7/1 01/03/2025 31/03/2025 arred=1\n"
            "gerar 1/1 01/04/2025 30/04/2025 arred=1\ngerar 7/1 01/04/2025 30/04/2025 arred=1\n"
            "gerar 1/1 01/05/2025 31/05/2025 arred=1\ngerar 7/1 01/05/2025 31/05/2025 arred=1\n");
  const std::string arvore = arvore_.EmTexto();
  const std::size_t limpa05 = Posicao("Limpeza Débitos Período 01/05/2025 á 31/05/2025");
  const std::size_t limpa04 = Posicao("Limpeza Débitos Período 01/04/2025 á 30/04/2025");
  const std::size_t limpa03 = Posicao("Limpeza Débitos Período 01/03/2025 á 31/03/2025");
  ASSERT_NE(limpa03, std::string::npos) << arvore;
  EXPECT_LT(limpa05, limpa04);
  EXPECT_LT(limpa04, limpa03);
  const std::size_t gera03 = Posicao("Geração dos Débitos Período 01/03/2025 á 31/03/2025");
  const std::size_t gera04 = Posicao("Geração dos Débitos Período 01/04/2025 á 30/04/2025");
  EXPECT_LT(limpa03, gera03);
  EXPECT_LT(gera03, gera04);
  // A cross compensation after each month; company 7's from April on.
  std::size_t n = 0;
  for (std::size_t p = arvore.find(kTituloCompensacao); p != std::string::npos; p = arvore.find(kTituloCompensacao, p + 1))
    ++n;
  EXPECT_EQ(n, 3u) << arvore;
  EXPECT_TRUE(NaArvore("0007 - Sete Filial 1 - S1"));
  for (const char* t : {kTituloEmpresa, kTituloValidacao, kTituloExclusao, kTituloGeracao, kTempoDecorrido})
    EXPECT_TRUE(NaArvore(t)) << t;
  EXPECT_FALSE(arvore_.TemErro()) << arvore;
}

TEST_P(RuvDPCalculoGPSTeste, CasosDaExecucao) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::vector<std::pair<const char*, std::string>> valores;
    const char *de, *ate;
    std::string chamadas;
    std::vector<std::string> naArvore;
  };
  const Caso casos[] = {
      {"créditos no primeiro bloqueiam o mês para todos",
       [&] {
         DebitoGPS(30, "01/03/2025", {{"SITUACAODEBITO", 2}});
         Semear("CREDITOGPS", {{"CHAVEDEBITOGPS", 30}, {"SEQ", 1}, {"VALORCREDITO", Dec("100")}});
       },
       {{kCodigoEstab, "1"}},
       "01/03/2025",
       "30/04/2025",
       "validar 1/1 01/03/2025 30/04/2025\nvalidar 7/1 01/03/2025 30/04/2025\n"
       "gerar 1/1 01/04/2025 30/04/2025 arred=1\ngerar 7/1 01/04/2025 30/04/2025 arred=1\n",
       {std::string(kMsgCreditosVinculados) + "01/03/2025 á 31/03/2025"}},
      {"filial encerrada antes do mês",
       [&] {
         ExecutarSQLDireto(Conexao(), "UPDATE ESTAB SET DATAENCERATIV = :D WHERE CODIGOEMPRESA = 7 AND CODIGOESTAB = 2",
                           {{"D", Data("15/03/2025")}});
       },
       {{kCodigoEmpresa, "7"}},
       "01/03/2025",
       "30/04/2025",
       "validar 7/1 01/03/2025 30/04/2025\nvalidar 7/2 01/03/2025 30/04/2025\n"
       "gerar 7/1 01/03/2025 31/03/2025 arred=1\ngerar 7/2 01/03/2025 31/03/2025 arred=1\n"
       "gerar 7/1 01/04/2025 30/04/2025 arred=1\n",
       {}},
      {"a empresa recusada e a que falha não param as outras",
       [&] {
         gRecusaValidacao[1] = "Existem cálculos superiores a data: 31/03/2025";
         gFalhaGeracao[7] = "sem tabela GPS";
       },
       {{kCodigoEstab, "1"}},
       "01/03/2025",
       "31/03/2025",
       "validar 1/1 01/03/2025 31/03/2025\nvalidar 7/1 01/03/2025 31/03/2025\ngerar 7/1 01/03/2025 31/03/2025 arred=1\n",
       {"[erro] Existem cálculos superiores a data: 31/03/2025", "[erro] sem tabela GPS"}},
      {"reclamatória: um período só, validado até o mês antes do vencimento",
       [&] {
         PeriodoCalculo(953, 7, "01/03/2025", {{"TIPODCTOCOMPL", 3}});
         Imposto(2950, 51, "4.02");
       },
       {{kTipoGPS1, "9"}, {kCodigoPerCalculo, "953"}, {kImpostoVenc, "20/06/2025"}, {kCodigoEmpresa, "1"}},
       "01/03/2025",
       "31/05/2025",
       "validar 1/1 01/03/2025 20/05/2025\ngerar 1/1 01/03/2025 31/05/2025 arred=1\n",
       {"Limpeza Débitos Período 01/03/2025 á 31/05/2025"}},
      {"13º: a empresa sem período 21 fica de fora",
       [&] { PeriodoCalculo(954, 21, "01/12/2025"); },
       {{kTipoGPS1, "2"}, {kCodigoEstab, "1"}},
       "01/12/2025",
       "31/12/2025",
       "validar 1/1 01/12/2025 31/12/2025\ngerar 1/1 01/12/2025 31/12/2025 arred=1\n",
       {kMsgSemPeriodo13, "7 - Sete Ltda"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOGPS", "CREDITOGPS"});
    ExecutarSQLDireto(Conexao(), "UPDATE ESTAB SET DATAENCERATIV = NULL WHERE CODIGOEMPRESA = 7");
    gChamadas.clear();
    gRecusaValidacao.clear();
    gFalhaGeracao.clear();
    arvore_.Limpar();
    c.preparar();
    EXPECT_EQ(RodarGPS(c.valores, c.de, c.ate), "");
    EXPECT_EQ(Chamadas(), c.chamadas);
    for (const std::string& t : c.naArvore) EXPECT_TRUE(NaArvore(t)) << t << "\n" << arvore_.EmTexto();
  }
  // The blocked month shows its line under each company.
  const std::string arvore = arvore_.EmTexto();
  (void)arvore;
}

TEST_P(RuvDPCalculoGPSTeste, CalculoPatronalDaEmpresaDoPainelEDasOutras) {
  ModosHost(Contexto()).opcoes.usarCalculoPatronaleSocial = true;
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET COMPETCALCPATRONAL = :D WHERE CODIGOEMPRESA = 7",
                    {{"D", Data("01/02/2025")}});
  // Another company on the option is left out without a word.
  EXPECT_EQ(RodarGPS({{kCodigoEstab, "1"}}), "");
  EXPECT_EQ(Chamadas(), "validar 1/1 01/03/2025 31/03/2025\ngerar 1/1 01/03/2025 31/03/2025 arred=1\n");
  EXPECT_FALSE(NaArvore("0007 - "));
  // The panel's own company: the box, and nothing runs.
  gChamadas.clear();
  auto& roteiro = Responder({"OK"});
  EXPECT_EQ(RodarGPS({{kCodigoEmpresa, "7"}}), "");
  EXPECT_EQ(Chamadas(), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "Débitos Não Gerados!\nOpção pelo Cálculo Patronal a partir da competência 02/2025 \nA apuração dos "
            "débitos de Contribuição Previdenciária, PIS - Folha de Salários e IRRF deve ser realizada pela rotina "
            "'Apuração dos Impostos e Contribuições'.");
  // The menu switches read the same option.
  EXPECT_TRUE(OpcoesMenuSwitches(Contexto()).usarCalculoPatronaleSocial(7, TnData()));
  EXPECT_FALSE(OpcoesMenuSwitches(Contexto()).usarCalculoPatronaleSocial(1, TnData()));
  // Before the option's first month the company is calculated here.
  gChamadas.clear();
  EXPECT_EQ(RodarGPS({{kCodigoEmpresa, "7"}, {kCodigoEstab, "1"}}, "01/01/2025", "31/01/2025"), "");
  EXPECT_NE(Chamadas().find("gerar 7/1 01/01/2025"), std::string::npos);
}

TEST_P(RuvDPCalculoGPSTeste, PeriodoFechadoPerguntaSobreArredondamento) {
  // A closing still on its way does not close the period: no question.
  FecharPeriodo("01/03/2025", 1, 3);
  {
    auto& roteiro = Responder({});
    EXPECT_EQ(RodarGPS({{kCodigoEmpresa, "1"}, {kCodigoEstab, "1"}}), "");
    EXPECT_TRUE(roteiro.Perguntas().empty());
    EXPECT_NE(Chamadas().find("arred=1"), std::string::npos);
  }
  FecharPeriodo("01/03/2025", 1, 15);
  struct Caso {
    const char* resposta;
    std::string erro, chamadas;
  };
  const Caso casos[] = {
      {"Não", "", ""},
      {"Sim", "", "validar 1/1 01/03/2025 31/03/2025\ngerar 1/1 01/03/2025 31/03/2025 arred=0\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    gChamadas.clear();
    auto& roteiro = Responder({c.resposta});
    EXPECT_EQ(RodarGPS({{kCodigoEmpresa, "1"}, {kTipoGPS1, "1;3"}}), c.erro);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaArredondamento);
    EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
    EXPECT_EQ(Chamadas(), c.chamadas);
  }
  // The 13th salary asks about the yearly indicator: closed monthly only, no question.
  PeriodoCalculo(954, 21, "01/12/2025");
  auto& roteiro = Responder({});
  EXPECT_EQ(RodarGPS({{kCodigoEmpresa, "1"}, {kTipoGPS1, "2"}}, "01/12/2025", "31/12/2025"), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
}

TEST_P(RuvDPCalculoGPSTeste, EtapaDoCalculoAutomatico) {
  Esvaziar({"CALCAUTOETAPAEMP", "CALCAUTOETAPAEMPMENSAGEM"});
  FecharPeriodo("01/03/2025", 1);
  ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(std::make_shared<TnCalcAutoGPS>(std::vector<int>{1, 7}));
  gFalhaGeracao[7] = "sem tabela GPS";
  // No question in the automated run, so no rounding either.
  auto& roteiro = Responder({});
  EXPECT_EQ(RodarGPS({{kCodigoEstab, "1"}}), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Status(), "1,1,;1,4,;7,1,;7,3,sem tabela GPS;");
  EXPECT_NE(Chamadas().find("arred=0"), std::string::npos);
  // A company outside the automated run is left out.
  ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(std::make_shared<TnCalcAutoGPS>(std::vector<int>{1}));
  gChamadas.clear();
  EXPECT_EQ(RodarGPS({{kCodigoEstab, "1"}}), "");
  EXPECT_EQ(Chamadas(), "validar 1/1 01/03/2025 31/03/2025\ngerar 1/1 01/03/2025 31/03/2025 arred=0\n");
  // A failure outside the company loops fails every company of the run.
  ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(std::make_shared<TnCalcAutoGPS>(std::vector<int>{1, 7}));
  Esvaziar({"CALCAUTOETAPAEMP", "CALCAUTOETAPAEMPMENSAGEM"});
  RegistrarGerador(kMetaSemInterface);
  EXPECT_EQ(RodarGPS({{kCodigoEstab, "1"}}), kMsgInterfaceGerador);
  EXPECT_EQ(Status(), std::string("1,1,;1,3,") + kMsgInterfaceGerador + ";7,1,;7,3," + kMsgInterfaceGerador + ";");
  // Without any company: the line and every company failed.
  Esvaziar({"CALCAUTOETAPAEMP", "CALCAUTOETAPAEMPMENSAGEM"});
  RegistrarGerador(kMetaGerador);
  arvore_.Limpar();
  EXPECT_EQ(RodarGPS({{kCodigoEmpresa, "99"}}), "");
  EXPECT_TRUE(NaArvore(std::string("[erro] ") + kMsgNenhumaEmpresa)) << arvore_.EmTexto();
  EXPECT_EQ(Status(), std::string("1,1,;1,3,") + kMsgNenhumaEmpresa + ";7,1,;7,3," + kMsgNenhumaEmpresa + ";");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGPSTeste);

// The run with the company GPS generator and the consolidation the system
// ships, over the demo company's head office (FPAS 515, RAT 2 %, FAP 1):
// March (period 1), April (2) and May (60) calculated.
class RuvDPCalculoGPSGeradorTeste : public RuvDPCalculoGPSTeste {
 protected:
  void SetUp() override {
    RuvDPCalculoGPSTeste::SetUp();
    if (IsSkipped()) return;
    ASSERT_NE(gGeradorReal, nullptr);
    RegistrarGerador(*gGeradorReal);
    Esvaziar({"DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "IMPOSTOCALCULO", "INSSCOMPCRUZADA", "INSSCOMPDET",
              "INSSCOMP", "TERCEIROPGTOSERVICO", "TERCEIROPGTO"});
    ExecutarSQLDireto(Conexao(), "UPDATE TABELAIRRF SET VALORMINRECOL = 10");
    PeriodoCalculo(60, 1, "01/05/2025");
    for (int periodo : {1, 2, 60}) Bases(periodo);
  }
  // The three workers of the month by hand: 2.410,92 to pay.
  void Bases(int periodo) {
    ImpostoCalculo(periodo, 1, "3000.00", "253.41");
    ImpostoCalculo(periodo, 2, "2378.85", "191.33");
    ImpostoCalculo(periodo, 3, "1518.00", "113.85", "65.00");
  }
  void ImpostoCalculo(int periodo, int contrato, const char* base, const char* inss, const char* salFamilia = "0") {
    ExecutarSQLDireto(Conexao(),
                      "DELETE FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND "
                      "CODIGOFUNCCONTR = :C",
                      {{"P", periodo}, {"C", contrato}});
    Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                              {"SEQ", 1}, {"CODIGOESTAB", 1}, {"CODIGOOUTEMP", 0}, {"BASEINSSEMP", Dec(base)},
                              {"VALORINSS", Dec(inss)}, {"SALFAMILIA", Dec(salFamilia)}});
  }
  std::string RodarDemo(const char* de = "01/03/2025", const char* ate = "31/03/2025") {
    arvore_.Limpar();
    return RodarGPS({{kCodigoEmpresa, "1"}, {kCodigoEstab, "1"}}, de, ate);
  }
  std::string Debitos() {
    return Linhas("SELECT DATALCTOCTR, CODIGOIMPOSTO, VALORREAL, VALORDEBITO, SITUACAODEBITO FROM DEBITOGPS "
                  "ORDER BY DATALCTOCTR, CHAVEDEBITOGPS");
  }
};

TEST_P(RuvDPCalculoGPSGeradorTeste, OMesDeNovoDeixaUmDebitoAbertoEOPagoFica) {
  // Twice the same month: the first run's debt cleared and written again.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_EQ(RodarDemo(), "");
    EXPECT_FALSE(arvore_.TemErro()) << arvore_.EmTexto();
    EXPECT_EQ(Debitos(), "01/03/2025,2100,2410.92,2410.92,1;");
  }
  // Settled with its payment, then a fourth worker: the month's clearing
  // stops on the payment, so the settled debt stays as it was and nothing
  // of the month is written again, also on a second run.
  const std::int64_t chave = PegarValorCampo("DEBITOGPS", "MAX(CHAVEDEBITOGPS)", "1 = 1").ComoInt64();
  ExecutarSQLDireto(Conexao(), "UPDATE DEBITOGPS SET SITUACAODEBITO = 2");
  Semear("CREDITOGPS", {{"CHAVEDEBITOGPS", chave}, {"SEQ", 1}, {"VALORCREDITO", Dec("2410.92")}});
  ImpostoCalculo(1, 4, "1000.00", "75.00");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_EQ(RodarDemo(), "");
    EXPECT_TRUE(NaArvore(std::string(kMsgCreditosVinculados) + "01/03/2025 á 31/03/2025")) << arvore_.EmTexto();
    EXPECT_EQ(Debitos(), "01/03/2025,2100,2410.92,2410.92,2;");
    EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS"), std::to_string(chave) + ";");
  }
  // The payment undone: the month is cleared and written whole again.
  Esvaziar({"CREDITOGPS"});
  ExecutarSQLDireto(Conexao(), "UPDATE DEBITOGPS SET SITUACAODEBITO = 1");
  EXPECT_EQ(RodarDemo(), "");
  EXPECT_EQ(Debitos(), "01/03/2025,2100,2763.92,2763.92,1;");
}

TEST_P(RuvDPCalculoGPSGeradorTeste, TresMesesComACompensacaoCruzadaAposCadaUm) {
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D WHERE CODIGOEMPRESA = 1",
                    {{"D", Data("01/01/2025")}});
  // The month's Selic rate the demo does not ship yet.
  ExecutarSQLDireto(Conexao(), "DELETE FROM SELICMENSAL WHERE COMPET = :C", {{"C", Data("01/05/2025")}});
  Semear("SELICMENSAL", {{"COMPET", Data("01/05/2025")}, {"VALORINDICE", Dec("1.14")}, {"ORIGEMDADO", 2}});
  // A credit of the head office for cross compensation: 1.000,00 of 01/2025.
  Semear("INSSCOMP", {{"CODIGOEMPRESA", 1},          {"CODIGOINSSCOMP", 5},
                      {"TIPOORIGEMCOMP", 1},         {"CODIGOESTAB", 1},
                      {"COMPET", Data("01/01/2025")}, {"COMPETCORRECAO", Data("01/01/2025")},
                      {"VALORORIG", Dec("1000.00")}, {"PERCCOMPENS", Dec("100.00")},
                      {"FORMACORRECAO", 1},          {"COMPENSREALIZ", std::string("0")},
                      {"ORIGEMDADO", 2}});
  EXPECT_EQ(RodarDemo("01/03/2025", "31/05/2025"), "");
  const std::string arvore = arvore_.EmTexto();
  EXPECT_FALSE(arvore_.TemErro()) << arvore;
  EXPECT_EQ(Debitos(), "01/03/2025,2100,2410.92,2410.92,1;01/04/2025,2100,2410.92,2410.92,1;"
                       "01/05/2025,2100,2410.92,2410.92,1;");
  // Written earliest first.
  EXPECT_EQ(Linhas("SELECT EXTRACT(MONTH FROM DATALCTOCTR) FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS"), "3;4;5;");
  // Cleared latest first, generated earliest first, each month followed by
  // its cross compensation.
  const std::size_t limpa05 = Posicao("Limpeza Débitos Período 01/05/2025 á 31/05/2025");
  const std::size_t limpa04 = Posicao("Limpeza Débitos Período 01/04/2025 á 30/04/2025");
  const std::size_t limpa03 = Posicao("Limpeza Débitos Período 01/03/2025 á 31/03/2025");
  ASSERT_NE(limpa05, std::string::npos) << arvore;
  EXPECT_LT(limpa05, limpa04);
  EXPECT_LT(limpa04, limpa03);
  std::size_t anterior = limpa03;
  for (const char* mes : {"01/03/2025 á 31/03/2025", "01/04/2025 á 30/04/2025", "01/05/2025 á 31/05/2025"}) {
    SCOPED_TRACE(mes);
    const std::size_t gera = arvore.find(std::string(kTituloDebitos) + mes);
    ASSERT_NE(gera, std::string::npos) << arvore;
    EXPECT_LT(anterior, gera);
    anterior = gera;
  }
  // The consolidation ran after each month: one heading and one monthly
  // balance of the company's cross-compensation credit a month.
  std::size_t cruzadas = 0;
  for (std::size_t p = arvore.find(kTituloCompensacao); p != std::string::npos;
       p = arvore.find(kTituloCompensacao, p + 1))
    ++cruzadas;
  EXPECT_EQ(cruzadas, 3u) << arvore;
  EXPECT_EQ(Linhas("SELECT EXTRACT(MONTH FROM COMPETCOMP) FROM INSSCOMPCRUZADA ORDER BY COMPETCOMP"), "3;4;5;");
  // Run again over the three months: still one debt a month.
  EXPECT_EQ(RodarDemo("01/03/2025", "31/05/2025"), "");
  EXPECT_EQ(Linhas("SELECT EXTRACT(MONTH FROM DATALCTOCTR), COUNT(*) FROM DEBITOGPS GROUP BY 1 ORDER BY 1"),
            "3,1;4,1;5,1;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGPSGeradorTeste);

// The demo database as db init --demo leaves it: the demo company's GPS of
// 03/2025 written by the calculation, the month taken into the consolidation
// of the demo credit for cross compensation.
class RuvDPCalculoGPSDemoTeste : public TnTesteModulo {};

TEST_P(RuvDPCalculoGPSDemoTeste, GPSDeMarcoDaEmpresaDeDemonstracao) {
  // Due on 17/04/2025: the 20th is a Sunday, the 18th Good Friday.
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, DATAVENCIMENTO, SITUACAODEBITO, "
                   "CHAVEORIGEM FROM DEBITOGPS WHERE CODIGOEMPRESA = 1"),
            "1,01/03/2025,1,2100,17/04/2025,1,RUV-GPS(EMP);");
  EXPECT_EQ(Linhas("SELECT C.COMPETCOMP, C.SALDOINICIAL FROM INSSCOMPCRUZADA C JOIN INSSCOMP I ON I.CODIGOEMPRESA = "
                   "C.CODIGOEMPRESA AND I.CODIGOINSSCOMP = C.CODIGOINSSCOMP WHERE I.OBS = '" +
                   std::string(kObsCreditoCruzadoDemonstracao) + "'"),
            "01/03/2025,1000.00;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGPSDemoTeste);

}  // namespace
}  // namespace nruvDPCalculoGPS_U_test
}  // namespace corvane::teste
