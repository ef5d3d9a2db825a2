#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "corvane/debts/clearing/nRuvDPLimparDebitoGPSTerc_U.h"
#include "corvane/debts/generators/nRuvDPGerarDebitoGPSFunc_U.h"
#include "corvane/debts/generators/nRuvDPGerarDebitoGPSTerc_U.h"
#include "nruvDPCalculoGPS_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nruvDPCalculoGPSFuncTerc_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace calculogps;

// What the fakes were asked, in order.
std::vector<std::string> gChamadas;
// "E/C dd/mm/yyyy": the worker's month that fails.
std::set<std::string> gFalhaMes;
// The month (start) whose clearing finds credits linked, per third party.
std::map<int, std::string> gCreditoMes;

class TnGeradorFuncFalso : public TnRuvDPGerarDebitoGPSFunc {
 public:
  void Executar() override {
    const std::string chave = GetControlValues("pCodigoEmpresa") + "/" + GetControlValues("pCodigoFuncContr") + " " +
                              GetControlValues("pDataInicial");
    gChamadas.push_back("func " + chave + " " + GetControlValues("pDataFinal"));
    if (gFalhaMes.contains(chave)) throw std::runtime_error("Falha do mês " + GetControlValues("pDataInicial"));
  }
};
class TnGeradorTercFalso : public TnRuvDPGerarDebitoGPSTerc {
 public:
  void Executar() override {
    gChamadas.push_back("gerar " + GetControlValues("pCodigoTerc") + " " + GetControlValues("pDataInicial") + " " +
                        GetControlValues("pDataFinal"));
  }
};
class TnLimpezaTercFalsa : public TnRuvDPLimparDebitoGPSTerc {
 public:
  void Executar() override {
    const int terc = std::stoi(GetControlValues("pCodigoTerc"));
    gChamadas.push_back("limpar " + std::to_string(terc) + " " + GetControlValues("pDataInicial"));
    const auto c = gCreditoMes.find(terc);
    SetResultado("rTemCredito", TnValor(c != gCreditoMes.end() && c->second == GetControlValues("pDataInicial")));
  }
};

const TnMetaClasseDe<TnGeradorFuncFalso> kMetaFunc("TnRuvDPGerarDebitoGPSFunc");
const TnMetaClasseDe<TnGeradorTercFalso> kMetaTerc("TnRuvDPGerarDebitoGPSTerc");
const TnMetaClasseDe<TnLimpezaTercFalsa> kMetaLimpeza("TnRuvDPLimparDebitoGPSTerc");

// Company 8 and its workers: 801 active, with a second contract 811 of the
// same person; 802 dismissed in January 2025; 803 dismissed in December 2024
// with two complementary terminations paid in March 2025; 804 dismissed in
// December 2024 whose normal termination (kind 1) was paid in March 2025;
// 805 dismissed in December 2024. Third party 900. The fakes stand for the
// generators and the clearing of third parties.
class RuvDPCalculoGPSFuncTercTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    gChamadas.clear();
    gFalhaMes.clear();
    gCreditoMes.clear();
    for (const TnMetaClasse* falso : {static_cast<const TnMetaClasse*>(&kMetaFunc), static_cast<const TnMetaClasse*>(&kMetaTerc),
                                      static_cast<const TnMetaClasse*>(&kMetaLimpeza)}) {
      const TnMetaClasse* real = nFindClass(falso->Nome());
      if (real) nUnRegisterClass(falso->Nome());
      reais_.push_back(real);
      nRegisterClass(*falso);
    }
    for (const char* t : {"RESCISAO", "CALCULOEVENTO", "PERIODOCALCULO", "FUNCCONTRATO", "CFGEMPRESARUV", "ESTAB",
                          "EMPRESA"})
      ExecutarSQLDireto(Conexao(), std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA = 8");
    ExecutarSQLDireto(Conexao(), "DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA BETWEEN 801 AND 805");
    ExecutarSQLDireto(Conexao(), "DELETE FROM TERCEIRO WHERE CODIGOTERC = 900");
    Semear("EMPRESA", {{"CODIGOEMPRESA", 8}, {"NOMEEMPRESA", std::string("Oito Ltda")}});
    Semear("ESTAB", {{"CODIGOEMPRESA", 8}, {"CODIGOESTAB", 1}, {"NOMEESTAB", std::string("Oito")}});
    Semear("CFGEMPRESARUV", {{"CODIGOEMPRESA", 8}});
    ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET COMPETCALCPATRONAL = NULL WHERE CODIGOEMPRESA = 8");
    const struct {
      int contrato, pessoa;
      const char* demissao;
    } contratos[] = {{801, 801, nullptr}, {811, 801, nullptr},     {802, 802, "15/01/2025"},
                     {803, 803, "10/12/2024"}, {804, 804, "10/12/2024"}, {805, 805, "15/12/2024"}};
    for (const auto& c : contratos) {
      if (c.contrato == c.pessoa)
        Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", c.pessoa}, {"NOMEFUNC", "Pessoa " + std::to_string(c.pessoa)}});
      std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 8},
                                           {"CODIGOFUNCCONTR", c.contrato},
                                           {"CODIGOFUNCPESSOA", c.pessoa},
                                           {"MATRICULAESOCIAL", "T8" + std::to_string(c.contrato)},
                                           {"DATAADM", Data("01/01/2020")}};
      if (c.demissao) linha["DATADEM"] = Data(c.demissao);
      Semear("FUNCCONTRATO", linha);
    }
    Rescisao(803, 1, 2);
    Rescisao(803, 2, 3);
    Rescisao(804, 0, 1);
    Semear("TERCEIRO", {{"CODIGOTERC", 900}, {"NOMETERC", std::string("Terceiro Teste")}});
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "8");
    Contexto().SetarValorExternalVar("gDataIniCalc", "");
    Contexto().SetarValorExternalVar("gDataFinCalc", "");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      const TnMetaClasse* falsos[] = {&kMetaFunc, &kMetaTerc, &kMetaLimpeza};
      for (std::size_t i = 0; i < reais_.size(); ++i) {
        nUnRegisterClass(falsos[i]->Nome());
        if (reais_[i]) nRegisterClass(*reais_[i]);
      }
      Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    }
    TnTesteLimpeza::TearDown();
  }
  void Rescisao(int contrato, int complementar, int tipo) {
    Semear("RESCISAO", {{"CODIGOEMPRESA", 8},
                        {"CODIGOFUNCCONTR", contrato},
                        {"COMPLEMENTAR", complementar},
                        {"TIPORESCISAO", tipo},
                        {"DATARESC", Data("10/12/2024")},
                        {"DATAPGTORESC", Data("05/03/2025")}});
  }
  std::string RodarGPS(const char* calcular, const char* tipos, const char* de, const char* ate,
                       std::vector<std::pair<const char*, std::string>> mais = {}) {
    std::vector<std::pair<const char*, std::string>> v{{kDataInicial, de},   {kDataFinal, ate},
                                                       {kCalcular, calcular}, {kTipoGPS1, tipos},
                                                       {kCodigoEmpresa, "8"}};
    v.insert(v.end(), mais.begin(), mais.end());
    return Rodar(dynamic_cast<TnruvDPCalculoGPS&>(Processo("TnruvDPCalculoGPS")), v);
  }
  std::string Chamadas() const {
    std::string t;
    for (const std::string& c : gChamadas) t += c + "\n";
    return t;
  }
  bool NaArvore(const std::string& texto) const { return arvore_.EmTexto().find(texto) != std::string::npos; }

  std::vector<const TnMetaClasse*> reais_;
};

TEST_P(RuvDPCalculoGPSFuncTercTeste, ListaDeContratosComDemitidosDoTrimestreERescisoesPagas) {
  struct Caso {
    const char* nome;
    const char *de, *ate, *contratos;
    const char* chamadas;
  };
  const Caso casos[] = {
      {"março soma os demitidos desde janeiro; rescisão paga no mês conta uma vez, a de tipo 1 não",
       "01/03/2025", "31/03/2025", "",
       "func 8/801 01/03/2025 31/03/2025\nfunc 8/802 01/03/2025 31/03/2025\nfunc 8/803 01/03/2025 31/03/2025\n"
       "func 8/811 01/03/2025 31/03/2025\n"},
      {"abril não soma o trimestre", "01/04/2025", "30/04/2025", "",
       "func 8/801 01/04/2025 30/04/2025\nfunc 8/811 01/04/2025 30/04/2025\n"},
      {"o filtro de contratos vale nas duas partes", "01/03/2025", "31/03/2025", "802-804",
       "func 8/802 01/03/2025 31/03/2025\nfunc 8/803 01/03/2025 31/03/2025\n"},
      {"um mês por período, do mais antigo", "01/01/2025", "28/02/2025", "801",
       "func 8/801 01/01/2025 31/01/2025\nfunc 8/801 01/02/2025 28/02/2025\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    gChamadas.clear();
    arvore_.Limpar();
    ASSERT_EQ(RodarGPS("2", "5", c.de, c.ate, {{kCodigoFuncContr, c.contratos}}), "");
    EXPECT_EQ(Chamadas(), c.chamadas);
    EXPECT_TRUE(NaArvore("Geração GPS Funcionário"));
    EXPECT_TRUE(NaArvore("Tempo decorrido: "));
    EXPECT_FALSE(NaArvore("Geração GPS Empresa"));
    EXPECT_FALSE(NaArvore("Geração GPS Terceiro"));
  }
}

TEST_P(RuvDPCalculoGPSFuncTercTeste, MesQueFalhaEContadoEOSeguinteGerado) {
  gFalhaMes.insert("8/801 01/02/2025");
  ASSERT_EQ(RodarGPS("2", "5", "01/01/2025", "31/03/2025", {{kCodigoFuncContr, "801"}}), "");
  EXPECT_EQ(Chamadas(),
            "func 8/801 01/01/2025 31/01/2025\nfunc 8/801 01/02/2025 28/02/2025\nfunc 8/801 01/03/2025 31/03/2025\n");
  const std::string arvore = arvore_.EmTexto();
  const auto item = arvore.find("0008 - Oito Ltda - Pessoa 801");
  ASSERT_NE(item, std::string::npos);
  EXPECT_NE(arvore.find("Falha do mês 01/02/2025", item), std::string::npos);
}

TEST_P(RuvDPCalculoGPSFuncTercTeste, CriticaDoOutroContratoSemCalculoNoMes) {
  // 801 was calculated in March; 811, the same person's other link, was not.
  ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 8");
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 8}, {"CODIGOPERCALCULO", 981}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/03/2025")}, {"DATAINICIALFOLHA", Data("01/03/2025")},
                            {"DATAFINALFOLHA", Data("31/03/2025")}, {"DATAPGTO", Data("31/03/2025")},
                            {"DATAPGTODIRET", Data("31/03/2025")}});
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 8}, {"CODIGOPERCALCULO", 981}, {"CODIGOFUNCCONTR", 801},
                           {"CODIGOEVENTO", 1}, {"VALOREVENTO", Dec("100.00")}});
  ASSERT_EQ(RodarGPS("2", "5", "01/03/2025", "31/03/2025"), "");
  const std::string arvore = arvore_.EmTexto();
  const std::string critica =
      "Funcionário possui outro contrato sem cálculo na competência: Empresa 0008 - Contrato 811 (03/2025)";
  const auto p = arvore.find(critica);
  ASSERT_NE(p, std::string::npos) << arvore;
  EXPECT_NE(arvore.find("0008 - Oito Ltda - Pessoa 801", p + critica.size()), std::string::npos);
  EXPECT_EQ(arvore.find("Contrato 801 ("), std::string::npos);
  // In April neither link was calculated: both get a critique.
  arvore_.Limpar();
  ASSERT_EQ(RodarGPS("2", "5", "01/04/2025", "30/04/2025"), "");
  EXPECT_TRUE(NaArvore("Empresa 0008 - Contrato 811 (04/2025)"));
  EXPECT_TRUE(NaArvore("Empresa 0008 - Contrato 801 (04/2025)"));
}

TEST_P(RuvDPCalculoGPSFuncTercTeste, TerceiroLimpaDoUltimoMesEGeraOsMesesLimpos) {
  struct Caso {
    const char* nome;
    const char* credito;  // the month whose clearing finds credits
    const char* chamadas;
  };
  const Caso casos[] = {
      {"sem créditos: limpa do último, gera do primeiro", nullptr,
       "limpar 900 01/03/2025\nlimpar 900 01/02/2025\nlimpar 900 01/01/2025\ngerar 900 01/01/2025 31/01/2025\n"
       "gerar 900 01/02/2025 28/02/2025\ngerar 900 01/03/2025 31/03/2025\n"},
      {"créditos no último mês: nada gerado", "01/03/2025", "limpar 900 01/03/2025\n"},
      {"créditos no primeiro mês: os dois seguintes gerados", "01/01/2025",
       "limpar 900 01/03/2025\nlimpar 900 01/02/2025\nlimpar 900 01/01/2025\ngerar 900 01/02/2025 28/02/2025\n"
       "gerar 900 01/03/2025 31/03/2025\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    gChamadas.clear();
    gCreditoMes.clear();
    if (c.credito) gCreditoMes[900] = c.credito;
    arvore_.Limpar();
    ASSERT_EQ(RodarGPS("3", "7", "01/01/2025", "31/03/2025", {{kCodigoTerc, "900"}}), "");
    EXPECT_EQ(Chamadas(), c.chamadas);
    EXPECT_TRUE(NaArvore("Geração GPS Terceiro"));
    EXPECT_TRUE(NaArvore("0900 - Terceiro Teste"));
    EXPECT_TRUE(NaArvore("Limpeza Débitos Terceiro."));
    EXPECT_EQ(NaArvore("Existem créditos vinculados no período de limpeza"), c.credito != nullptr);
    EXPECT_FALSE(NaArvore("Geração GPS Funcionário"));
  }
}

TEST_P(RuvDPCalculoGPSFuncTercTeste, SemSelecaoTodosOsTerceiros) {
  ASSERT_EQ(RodarGPS("3", "7", "01/03/2025", "31/03/2025"), "");
  std::set<int> limpos;
  for (const std::string& c : gChamadas)
    if (c.starts_with("limpar ")) limpos.insert(std::stoi(c.substr(7)));
  std::string todos;
  for (int t : limpos) todos += std::to_string(t) + ";";
  EXPECT_EQ(todos, Linhas("SELECT CODIGOTERC FROM TERCEIRO ORDER BY 1"));
  EXPECT_TRUE(limpos.contains(900));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGPSFuncTercTeste);

// The real generators and clearing on the demo's own contributors: Jorge,
// third party 50, paid for a freight in March 2025, and Eduardo, contract 50
// of company 1, a director since April 2025.
class RuvDPCalculoGPSContribuintesDemoTeste : public TnTesteLimpeza {
 protected:
  std::string RodarGPS(TnruvDPCalculoGPS& tela, const char* calcular, const char* tipos, const char* de,
                       const char* ate, std::pair<const char*, std::string> sujeito) {
    return Rodar(tela, {{kDataInicial, de},
                        {kDataFinal, ate},
                        {kCalcular, calcular},
                        {kTipoGPS1, tipos},
                        {kCodigoEmpresa, "1"},
                        sujeito});
  }
  TnruvDPCalculoGPS& Tela() { return dynamic_cast<TnruvDPCalculoGPS&>(Processo("TnruvDPCalculoGPS")); }
};

TEST_P(RuvDPCalculoGPSContribuintesDemoTeste, GeraEGuardaAsChavesParaAImpressao) {
  const char* sql =
      "SELECT CODIGOTERC, CODIGOFUNCCONTR, TIPOGPS, CODIGOIMPOSTO, VALORDEBITO FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS";
  // Run twice: the second clears what the first generated and writes it again.
  for (int vez = 0; vez < 2; ++vez) {
    TnruvDPCalculoGPS& t = Tela();
    ASSERT_EQ(RodarGPS(t, "3", "7", "01/03/2025", "31/03/2025", {kCodigoTerc, "50"}), "");
    EXPECT_EQ(Linhas(sql), "50,,7,1007,40.00;");
    // The key of the debt written, for the printing after the run.
    EXPECT_EQ(t.ChaveDebitos() + ";", Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS"));
  }
  Esvaziar({"DEBITOGPS"});
  TnruvDPCalculoGPS& f = Tela();
  ASSERT_EQ(RodarGPS(f, "2", "5", "01/04/2025", "30/04/2025", {kCodigoFuncContr, "50"}), "");
  EXPECT_EQ(Linhas(sql), ",50,5,1120,220.00;");
  EXPECT_EQ(f.ChaveDebitos() + ";", Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS"));
  // Eduardo's first month is April: March generates nothing for him.
  Esvaziar({"DEBITOGPS"});
  ASSERT_EQ(RodarGPS(Tela(), "2", "5", "01/03/2025", "31/03/2025", {kCodigoFuncContr, "50"}), "");
  EXPECT_EQ(Linhas(sql), "");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGPSContribuintesDemoTeste);

}  // namespace
}  // namespace nruvDPCalculoGPSFuncTerc_U_test
}  // namespace corvane::teste
