#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "corvane/debts/gps/nGeradorGPSEmpresaTeste_U.h"
#include "nruvDPCalculoGPS_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"

namespace corvane::teste {
namespace nruvDPCalculoGPSDissidio_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace calculogps;

// The agreement run's calls of the company GPS generator (kinds "9"):
// "validar E/S de ate" and "gerar E/S de ate imposto/variacao per venc".
std::vector<std::string> gDissidio;

class TnGeradorGPSDissidio : public TnGeradorGPSEmpresaTeste {
 public:
  void Executar() override {
    if (V("pTipoGPS1") != "9") return;
    gDissidio.push_back("gerar " + V("pCodigoEmpresa") + "/" + V("pCodigoEstab") + " " + V("pDataInicial") + " " +
                        V("pDataFinal") + " " + V("pCodigoImpostoCompl") + "/" + V("pVariacaoImpostoCompl") + " per " +
                        V("pCodigoPerCalculo") + " venc " + V("pImpostoVenc"));
  }
  void ValidarEmpresa(int empresa, int estab, TnData inicio, TnData fim, const std::string&,
                      const std::string& tipos) override {
    if (tipos != "9") return;
    gDissidio.push_back("validar " + std::to_string(empresa) + "/" + std::to_string(estab) + " " +
                        inicio.ParaTextoBR() + " " + fim.ParaTextoBR());
  }

 private:
  std::string V(const char* alias) const { return GetControlValues(alias); }
};

class TnCalcAutoDissidio : public ITnCalcAutoFolha {
 public:
  bool EhCalcAutoFolha() const override { return true; }
  int CodigoConfig() const override { return 1; }
  std::vector<int> Empresas() const override { return {4, 5, 6, 7}; }
};

// Companies 4 to 7, each with an agreement homologated in April 2025:
// 5 and 7 under agreement 771 (from January), 6 under 772 (from February),
// 4 under 771 but without a monthly period in April. Establishment 1 of
// company 5 has no holiday table.
class RuvDPCalculoGPSDissidioTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    gDissidio.clear();
    gerador_.emplace(kClasseGeradorEmpresa, fw::teste::TnSubstituicao::Sempre);
    for (const char* t : {"PERIODOCALCULO", "CFGEMPRESARUV", "ESTAB", "EMPRESA"})
      ExecutarSQLDireto(Conexao(), std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA BETWEEN 4 AND 7");
    ExecutarSQLDireto(Conexao(), "DELETE FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO IN (771, 772)");
    ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET COMPETCALCPATRONAL = NULL");
    Acordo(771, "Dissídio Comércio", "01/01/2025");
    Acordo(772, "Dissídio Indústria", "01/02/2025");
    Empresa(4, 771, false, 1);
    Empresa(5, 771, true, 0);
    Empresa(6, 772, true, 1);
    Empresa(7, 771, true, 1);
    for (auto [imposto, venc] : {std::pair{2100, 20}, std::pair{2950, 20}}) {
      ExecutarSQLDireto(Conexao(), "DELETE FROM IMPOSTO WHERE CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = 51",
                        {{"C", imposto}});
      Semear("IMPOSTO", {{"CODIGOIMPOSTO", imposto},
                         {"VARIACAOIMPOSTO", 51},
                         {"CODIGOGRUPOIMPOSTO", std::string("4.02")},
                         {"PERIODOAPURACAO", 5},
                         {"DIAVENCIMENTO", venc},
                         {"ANTECIPAVENCIMENTO", std::string("1")}});
    }
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "7");
    Contexto().SetarValorExternalVar("gDataIniCalc", "");
    Contexto().SetarValorExternalVar("gDataFinCalc", "");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      gerador_.reset();
      ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(nullptr);
    }
    TnTesteLimpeza::TearDown();
  }
  void Acordo(int codigo, const char* descricao, const char* competIni) {
    Semear("SINDDISSIDIO", {{"CODIGOSINDDISSIDIO", codigo},
                            {"DESCRICAO", std::string(descricao)},
                            {"CODIGOSINDICATO", 1},
                            {"TIPOINSTRUMENTO", 1},
                            {"DATAHOMOLOGACAO", Data("10/04/2025")},
                            {"DATAALTERACAO", Data("01/01/2025")},
                            {"DATABASECALC", Data("01/01/2025")},
                            {"OBSERVACAO", std::string("CCT")},
                            {"COMPETINI", Data(competIni)},
                            {"COMPETFIM", Data("01/03/2025")},
                            {"PERCAJUSTESAL", Dec("5")}});
  }
  // The company with its agreement period (code 30 + company) and the
  // complementary period of the agreement (40 + company).
  void Empresa(int codigo, int acordo, bool mensal, int tabelaFeriado) {
    Semear("EMPRESA", {{"CODIGOEMPRESA", codigo}, {"NOMEEMPRESA", std::string("Empresa ") + std::to_string(codigo)}});
    std::map<std::string, TnValor> estab{{"CODIGOEMPRESA", codigo},
                                         {"CODIGOESTAB", 1},
                                         {"NOMEESTAB", std::string("Matriz ") + std::to_string(codigo)},
                                         {"APELIDOESTAB", std::string("M") + std::to_string(codigo)},
                                         {"TIPOINSCR", 1}};
    if (tabelaFeriado) estab["CODIGOTABFERIADO"] = tabelaFeriado;
    Semear("ESTAB", estab);
    Semear("CFGEMPRESARUV", {{"CODIGOEMPRESA", codigo}, {"COMPENSACAOGPS", std::string("0")}});
    if (mensal) Periodo(codigo, 10 + codigo, 1, 0);
    Periodo(codigo, 30 + codigo, 9, acordo);
    Periodo(codigo, 40 + codigo, 7, acordo);
  }
  void Periodo(int empresa, int codigo, int tipo, int acordo) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", empresa},
                                     {"CODIGOPERCALCULO", codigo},
                                     {"CODIGOTIPOCALC", tipo},
                                     {"COMPET", Data("01/04/2025")},
                                     {"DATAINICIALFOLHA", Data("01/04/2025")},
                                     {"DATAFINALFOLHA", Data("30/04/2025")},
                                     {"DATAPGTO", Data("30/04/2025")},
                                     {"DATAPGTODIRET", Data("30/04/2025")},
                                     {"SEQ", 1}};
    if (acordo) c["CODIGOSINDDISSIDIOEMP"] = acordo;
    Semear("PERIODOCALCULO", c);
  }
  TnruvDPCalculoGPS& Tela() { return dynamic_cast<TnruvDPCalculoGPS&>(Processo("TnruvDPCalculoGPS")); }
  // April 2025's company GPS of the normal payroll, with the values given in
  // place of those.
  std::string RodarAbril(const char* empresas, const std::vector<std::pair<const char*, std::string>>& mais = {}) {
    std::vector<std::pair<const char*, std::string>> v{{kDataInicial, "01/04/2025"},
                                                       {kDataFinal, "30/04/2025"},
                                                       {kCalcular, "1"},
                                                       {kTipoGPS1, "1"},
                                                       {kCodigoEmpresa, empresas}};
    for (const auto& m : mais) {
      auto it = std::find_if(v.begin(), v.end(), [&](const auto& x) { return std::string(x.first) == m.first; });
      if (it != v.end())
        it->second = m.second;
      else
        v.push_back(m);
    }
    return Rodar(Tela(), v);
  }
  std::string Chamadas() const {
    std::string t;
    for (const std::string& c : gDissidio) t += c + "\n";
    return t;
  }
  std::string Status() {
    return Linhas(
        "SELECT E.CODIGOEMPRESA, E.STATUS, M.MENSAGEM FROM CALCAUTOETAPAEMP E LEFT JOIN "
        "CALCAUTOETAPAEMPMENSAGEM M ON M.CODIGOCONFIG = E.CODIGOCONFIG AND M.CODIGOEMPRESA = "
        "E.CODIGOEMPRESA AND M.SEQ = E.SEQ WHERE M.MENSAGEM LIKE 'Nenhuma Tabela%' ORDER BY "
        "E.CODIGOEMPRESA");
  }

  // The stand-in in place of the company generator, while the case lasts.
  std::optional<fw::teste::TnClasseSubstituta<TnGeradorGPSDissidio>> gerador_;
};

const std::string kAgreementTree =
    "[ok] Geração GPS Empresa Dissídio 771 - Dissídio Comércio\n"
    "  [ok] Geração dos Débitos Período Dissídio01/01/2025 á 30/04/2025\n";

TEST_P(RuvDPCalculoGPSDissidioTeste, QuandoORunDoDissidioSeAplica) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, std::string>> valores;
    bool aplica;
  };
  const Caso casos[] = {
      {"folha normal da empresa", {{kCalcular, "1"}, {kTipoGPS1, "1"}}, true},
      {"folha normal com retenção", {{kCalcular, "1"}, {kTipoGPS1, "1;3"}}, true},
      {"sem a folha normal", {{kCalcular, "1"}, {kTipoGPS1, "3"}}, false},
      {"reclamatória ou dissídio escolhido",
       {{kCalcular, "1"}, {kTipoGPS1, "9"}, {kCodigoPerCalculo, "37"}, {kImpostoVenc, "20/05/2025"}},
       false},
      {"GPS Funcionário", {{kCalcular, "2"}, {kTipoGPS1, "5"}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    gDissidio.clear();
    arvore_.Limpar();
    EXPECT_EQ(RodarAbril("4;5;6;7", c.valores), "");
    for (const char* titulo : {"Geração do Cálculo GPS Dissídio", "Geração GPS Empresa Dissídio"})
      EXPECT_EQ(arvore_.EmTexto().find(titulo) != std::string::npos, c.aplica) << titulo << "\n" << arvore_.EmTexto();
  }
}

// Company 4 is left out; the headings follow the agreement codes in the
// cursor's order (771, 772, then 771 again); the generator starts at the
// range's first month with each row's tax and period, and the due date of
// the first row is kept for the others.
TEST_P(RuvDPCalculoGPSDissidioTeste, AcordosEmOrdemComOVencimentoDaPrimeiraLinha) {
  ExecutarSQLDireto(Conexao(), "UPDATE ESTAB SET CODIGOTABFERIADO = 1 WHERE CODIGOEMPRESA = 5");
  ExecutarSQLDireto(Conexao(), "UPDATE ESTAB SET CODIGOTABFERIADO = NULL WHERE CODIGOEMPRESA = 7");
  EXPECT_EQ(RodarAbril("4;5;6;7"), "");
  EXPECT_EQ(Chamadas(),
            "validar 5/1 01/04/2025 20/04/2025\n"
            "validar 6/1 01/04/2025 20/04/2025\n"
            "validar 7/1 01/04/2025 20/04/2025\n"
            "gerar 5/1 01/04/2025 30/04/2025 2950/51 per 35 venc 20/05/2025\n"
            "gerar 6/1 01/04/2025 30/04/2025 2950/51 per 36 venc 20/05/2025\n"
            "gerar 7/1 01/04/2025 30/04/2025 2950/51 per 37 venc 20/05/2025\n");
  const std::string arvore = arvore_.EmTexto();
  EXPECT_EQ(arvore.find("Nenhuma Tabela de Feriado"), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("Empresa 4"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Limpeza Débitos Período 01/01/2025 á 30/04/2025"), std::string::npos) << arvore;
  const auto a771 = arvore.find(kAgreementTree);
  const auto a772 = arvore.find(
      "[ok] Geração GPS Empresa Dissídio 772 - Dissídio Indústria\n"
      "  [ok] Geração dos Débitos Período Dissídio01/01/2025 á 30/04/2025\n");
  ASSERT_NE(a771, std::string::npos) << arvore;
  ASSERT_NE(a772, std::string::npos) << arvore;
  EXPECT_LT(a771, a772);
  EXPECT_NE(arvore.find(kAgreementTree, a772), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Tempo decorrido: ", a772), std::string::npos) << arvore;
  EXPECT_FALSE(arvore_.TemErro()) << arvore;
  // A due date on the panel is the one every row takes.
  gDissidio.clear();
  EXPECT_EQ(RodarAbril("6;7", {{kImpostoVenc, "25/05/2025"}}), "");
  EXPECT_EQ(Chamadas(),
            "validar 6/1 01/04/2025 25/04/2025\n"
            "validar 7/1 01/04/2025 25/04/2025\n"
            "gerar 6/1 01/04/2025 30/04/2025 2950/51 per 36 venc 25/05/2025\n"
            "gerar 7/1 01/04/2025 30/04/2025 2950/51 per 37 venc 25/05/2025\n");
}

// The first row's establishment without a holiday table: the due date is
// still set, and every company of the automated run is told.
TEST_P(RuvDPCalculoGPSDissidioTeste, SemTabelaDeFeriadoNaPrimeiraLinha) {
  ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(std::make_shared<TnCalcAutoDissidio>());
  EXPECT_EQ(RodarAbril("4;5;6;7"), "");
  const std::string texto = "Nenhuma Tabela de Feriado encontrada para a Filial: 1 - Matriz 5";
  EXPECT_NE(arvore_.EmTexto().find("[erro] " + texto), std::string::npos) << arvore_.EmTexto();
  EXPECT_EQ(Status(), "4,3," + texto + ";5,3," + texto + ";6,3," + texto + ";7,3," + texto + ";");
  // The step's refusal keeps the companies out of the validation.
  EXPECT_EQ(Chamadas(), "");
}

// With the company GPS generator the system ships, over the demo company's
// head office: one worker's contribution in its agreement period (91) gives
// the complementary GPS of the range's first month, due on the computed
// date; a second run writes it again in place of the first.
TEST_P(RuvDPCalculoGPSDissidioTeste, OGeradorDoSistemaGeraAGPSComplementar) {
  gerador_.reset();  // the generator the library registers
  ASSERT_NE(nFindClass(kClasseGeradorEmpresa), nullptr);
  ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO IN (91, 92)");
  ExecutarSQLDireto(Conexao(), "UPDATE TABELAIRRF SET VALORMINRECOL = 10");
  Periodo(1, 91, 9, 771);
  Periodo(1, 92, 7, 771);
  Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1},
                            {"CODIGOPERCALCULO", 91},
                            {"CODIGOFUNCCONTR", 1},
                            {"SEQ", 1},
                            {"CODIGOESTAB", 1},
                            {"CODIGOOUTEMP", 0},
                            {"BASEINSSEMP", Dec("1000.00")},
                            {"VALORINSS", Dec("75.00")},
                            {"SALFAMILIA", Dec("0")}});
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    arvore_.Limpar();
    EXPECT_EQ(RodarAbril("1", {{kCodigoEstab, "1"}}), "");
    EXPECT_NE(arvore_.EmTexto().find("Geração GPS Empresa Dissídio 771 - Dissídio Comércio"), std::string::npos)
        << arvore_.EmTexto();
    EXPECT_EQ(Linhas("SELECT DATALCTOCTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, TIPOGPS, DATAVENCIMENTO FROM DEBITOGPS "
                     "WHERE CODIGOIMPOSTO = 2950"),
              "01/04/2025,2950,51,9,20/05/2025;")
        << arvore_.EmTexto();
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGPSDissidioTeste);

}  // namespace
}  // namespace nruvDPCalculoGPSDissidio_U_test
}  // namespace corvane::teste
