#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "nHostEmTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace host {
namespace nComandosLimparDebito_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

// The debt clearings through `tavirel` on the demo company, as a person at
// the command line runs them.
class LimparDebitoPelaLinhaDeComandoTeste : public teste::TnHostNoDemo {
 protected:
  void SetUp() override {
    TnHostNoDemo::SetUp();
    if (IsSkipped()) return;
    for (const char* t : {"DEBITOGPS", "CREDITOGPS", "DEBITOFGTS", "CREDITOFGTS"})
      Conexao().Executar(std::string("DELETE FROM ") + t);
  }
  int Rodar(const char* classe, const std::vector<std::string>& params) {
    std::vector<std::string> a = {"run", classe, "--company", "1", "--period", "1", "--compet-from", "03/2025", "--compet-to", "03/2025"};
    for (const std::string& p : params) a.insert(a.end(), {"--param", p});
    return Tavirel(a);
  }
  void DebitoFGTS(int chave) {
    ExecutarSQLDireto(Conexao(),
                      "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, "
                      "VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, DATAVENCIMENTO, VALORDEBITO, SITUACAODEBITO, CHAVEORIGEM) "
                      "VALUES (1, :K, 1, 115, 71, :L, :F, :V, 80, 1, 'RUV-FGTS')",
                      {{"K", chave},
                       {"L", *fw::TnData::LerBR("01/03/2025")},
                       {"F", *fw::TnData::LerBR("31/03/2025")},
                       {"V", *fw::TnData::LerBR("20/04/2025")}});
  }
  void DebitoGPS(int chave, int tipo) {
    ExecutarSQLDireto(Conexao(),
                      "INSERT INTO DEBITOGPS (CODIGOEMPRESA, CHAVEDEBITOGPS, CODIGOESTAB, TIPOGPS, CODIGOIMPOSTO, "
                      "VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, DATAVENCIMENTO, VALORDEBITO, VALORINDEVIDO, FORMADEBITO, "
                      "SITUACAODEBITO, FORMAPAGAMENTO, CHAVEORIGEM) "
                      "VALUES (1, :K, 1, :T, 2100, 1, :L, :F, :V, 100, 0, 0, 1, 1, 'RUV-GPS(EMP)')",
                      {{"K", chave},
                       {"T", tipo},
                       {"L", *fw::TnData::LerBR("01/03/2025")},
                       {"F", *fw::TnData::LerBR("31/03/2025")},
                       {"V", *fw::TnData::LerBR("20/04/2025")}});
  }
  std::string Quantos(const char* tabela) { return Linhas(std::string("SELECT COUNT(*) FROM ") + tabela); }
};

TEST_P(LimparDebitoPelaLinhaDeComandoTeste, ClassesEMenus) {
  // Neither command takes a database.
  const std::string banco = TnHostEmTeste::banco_;
  TnHostEmTeste::banco_.clear();
  ASSERT_EQ(Tavirel({"classes"}), kSaidaSucesso) << erros_.str();
  for (const char* classe : {"TnRuvDPLimparDebitoGPSEmpresa", "TnRuvDPLimparDebitoGPSFunc", "TnRuvDPLimparDebitoGPSTerc",
                             "TnRuvDPLimparDebitoFGTSInt", "TnRuvDPLimparDebitoFGTS", "TnRuvDPLimparDebitoSindical",
                             "TnRuvDPLimparDebitoGPS"})
    EXPECT_THAT(saida_.str(), HasSubstr(classe));
  ASSERT_EQ(Tavirel({"menu", "--search", "Limpar Déb"}), kSaidaSucesso) << erros_.str();
  for (const char* item : {"Impostos\\INSS\\Limpar Débito GPS Empresa [actTnRuvDPLimparDebitoGPSEmpresa]",
                           "Impostos\\INSS\\Limpar Débito GPS Funcionário [actTnRuvDPLimparDebitoGPSFunc]",
                           "Impostos\\INSS\\Limpar Débito GPS Terceiro [actTnRuvDPLimparDebitoGPSTerc]",
                           "Impostos\\INSS\\Limpar Débitos GPS [actTnRuvDPLimparDebitoGPS]",
                           "Impostos\\FGTS\\Limpar Débitos FGTS Interno [actTnRuvDPLimparDebitoFGTSInt]",
                           "Impostos\\FGTS\\Limpar Débitos FGTS [actTnRuvDPLimparDebitoFGTS]",
                           "Impostos\\Sindicais\\Limpar Débitos Sindicais [actTnRuvDPLimparDebitoSindical]"})
    EXPECT_THAT(saida_.str(), HasSubstr(item));
  TnHostEmTeste::banco_ = banco;
}

// A PIS code (8301/2, outside the FGTS group) stops the run on the tax code
// before anything is deleted; without a code the same run clears the debt.
TEST_P(LimparDebitoPelaLinhaDeComandoTeste, FGTSComImpostoDeOutroGrupoNaoExclui) {
  DebitoFGTS(30);
  const std::vector<std::string> periodo = {"pDataInicial=01/03/2025", "pDataFinal=31/03/2025", "pCodigoEmpresa=1"};
  std::vector<std::string> pis = periodo;
  pis.insert(pis.end(), {"pCodigoImposto=8301", "pVariacaoImposto=2"});
  EXPECT_EQ(Rodar("TnRuvDPLimparDebitoFGTS", pis), kSaidaFalha);
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("Imposto (código de recolhimento e variação) incorreto."));
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("pCodigoImposto"));
  EXPECT_EQ(Quantos("DEBITOFGTS"), "1;");

  ASSERT_EQ(Rodar("TnRuvDPLimparDebitoFGTS", periodo), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Débitos excluídos: 1"));
  EXPECT_EQ(Quantos("DEBITOFGTS"), "0;");
}

// The GPS clearing screen: a monthly period with kind 10 is refused before
// any member runs; a heading or an entry of a kind not asked for is never
// checked; the three kinds' headings in their order.
TEST_P(LimparDebitoPelaLinhaDeComandoTeste, TelaGPSChecaAntesDosMembros) {
  DebitoGPS(30, 10);
  const std::string mensal =
      Linhas("SELECT MIN(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOTIPOCALC = 1");
  ASSERT_NE(mensal, ";");
  const std::vector<std::string> periodo = {"pDataInicial=01/03/2025", "pDataFinal=31/03/2025"};
  struct Caso {
    std::vector<std::string> params;
    const char* erro;
  };
  const Caso casos[] = {
      {{"pTipoGPS1=10", "pCodigoPerCalculo=" + mensal.substr(0, mensal.size() - 1)},
       "Período de Cálculo informado deve ser Folha Complementar ou Folha Complementar Agrupada."},
      {{"pTipoGPS1=1;-1"}, "O valor -1 não pode ser marcado em Tipo GPS: é um título da lista"},
      {{"pLimpar=2", "pTipoGPS1=1"}, "O valor 1 não pode ser marcado em Tipo GPS: está desabilitado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    std::vector<std::string> p = periodo;
    p.insert(p.end(), c.params.begin(), c.params.end());
    EXPECT_EQ(Rodar("TnRuvDPLimparDebitoGPS", p), kSaidaFalha);
    EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr(c.erro));
    EXPECT_THAT(saida_.str(), Not(HasSubstr("Débitos Empresa")));
    EXPECT_EQ(Quantos("DEBITOGPS"), "1;");
  }

  DebitoGPS(31, 1);
  std::vector<std::string> p = periodo;
  p.insert(p.end(), {"pTipoGPS1=;1;5;7", "pCodigoEmpresa=1"});
  ASSERT_EQ(Rodar("TnRuvDPLimparDebitoGPS", p), kSaidaSucesso) << erros_.str();
  const std::string s = saida_.str();
  const auto empresa = s.find("Débitos Empresa"), func = s.find("Débitos Funcionário"), terc = s.find("Débitos Terceiro");
  ASSERT_NE(terc, std::string::npos) << s;
  EXPECT_LT(empresa, func);
  EXPECT_LT(func, terc);
  EXPECT_NE(s.find("Débitos excluídos: 1", empresa), std::string::npos) << s;
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS"), "30;");  // kind 10 was not asked for
}

TAVIREL_NOS_DOIS_MOTORES(LimparDebitoPelaLinhaDeComandoTeste);

// The GPS clearing screen as the web client drives it: the kinds' list with
// its headings, the groups switched by "Limpar", the period rule.
class LimparDebitoGPSNaWebTeste : public teste::TnProcessoWebDemo {
 protected:
  // Per entry "h" heading, "+" may be checked, "-" switched off.
  std::string Estado(const json& params) {
    std::string e;
    const json tipos = Item(params, "pTipoGPS1");
    for (const json& o : tipos["options"]) e += o["heading"].get<bool>() ? 'h' : o["enabled"].get<bool>() ? '+' : '-';
    return e;
  }
};

TEST_F(LimparDebitoGPSNaWebTeste, ListaDeTiposComTitulosEGrupos) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPLimparDebitoGPS"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  instancia_ = aberto["result"]["instance"];
  const json& params = aberto["result"]["params"];
  EXPECT_EQ(Estado(params), "h+++++++h++h++");
  EXPECT_EQ(Item(params, "pTipoGPS1")["options"][8]["caption"], "Funcionário");
  EXPECT_EQ(Item(params, "pLimpar")["hint"], "Informe os débitos que deseja excluir");
  EXPECT_FALSE(Item(params, "pCodigoPerCalculo")["enabled"]);

  const json titulo = Digitar("pTipoGPS1", "1;-1");
  EXPECT_EQ(titulo["state"], "error");
  EXPECT_EQ(titulo["field"], "pTipoGPS1");
  json r = Digitar("pTipoGPS1", "10;5");
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_TRUE(Item(r["result"]["params"], "pCodigoPerCalculo")["enabled"]);
  EXPECT_TRUE(Item(r["result"]["params"], "pCodigoPerCalculo")["required"]);
  // Only employees: their two entries stay, the company's kind 10 goes.
  r = Digitar("pLimpar", "2");
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_EQ(Estado(r["result"]["params"]), "h-------h++h--");
  EXPECT_EQ(Item(r["result"]["params"], "pTipoGPS1")["value"], "5");
  EXPECT_FALSE(Item(r["result"]["params"], "pCodigoPerCalculo")["enabled"]);
  EXPECT_EQ(Digitar("pTipoGPS1", "5;9")["field"], "pTipoGPS1");
  EXPECT_EQ(Digitar("pTipoGPS1", ";5;6")["state"], "done");
  Operar("module.close", {});
}

}  // namespace
}  // namespace nComandosLimparDebito_U_test
}  // namespace host
