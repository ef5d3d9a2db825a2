#include "nruvDPCalculoGRCSFunc_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace corvane::teste {
namespace nruvDPCalculoGRCSFunc_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace calculogrcsfunc;
using namespace guiasindical;

// An automated payroll run over the companies given.
class TnCalcAutoGRCS : public ITnCalcAutoFolha {
 public:
  explicit TnCalcAutoGRCS(std::vector<int> empresas) : empresas_(std::move(empresas)) {}
  bool EhCalcAutoFolha() const override { return true; }
  int CodigoConfig() const override { return 1; }
  std::vector<int> Empresas() const override { return empresas_; }

 private:
  std::vector<int> empresas_;
};

TEST(CalculoGRCSFuncMeses, MesesInteirosDoIntervalo) {
  struct Caso {
    const char *de, *ate;
    std::vector<std::string> meses;
  };
  const Caso casos[] = {
      {"10/03/2025", "15/03/2025", {"01/03/2025-31/03/2025"}},
      {"20/02/2025", "05/04/2025", {"01/02/2025-28/02/2025", "01/03/2025-31/03/2025", "01/04/2025-30/04/2025"}},
      {"15/12/2024", "10/01/2025", {"01/12/2024-31/12/2024", "01/01/2025-31/01/2025"}},
      {"10/04/2025", "01/03/2025", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.de);
    std::vector<std::string> obtidos;
    for (const auto& [i, f] : MesesInteiros(*TnData::LerBR(c.de), *TnData::LerBR(c.ate)))
      obtidos.push_back(i.ParaTextoBR() + "-" + f.ParaTextoBR());
    EXPECT_EQ(obtidos, c.meses);
  }
}

// The demo's calculated 03/2025 period withheld the contributions of two
// workers of establishment 1 for union 1: 100,00 and 80,00.
class RuvDPCalculoGRCSFuncTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOSINDICAL", "CREDITOINDEVSINDICAL", "GRUPOEMPRESA", "CALCAUTOETAPAEMP",
              "CALCAUTOETAPAEMPMENSAGEM"});
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    if (!IsSkipped()) ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(nullptr);
    TnTesteLimpeza::TearDown();
  }
  TnruvDPCalculoGRCSFunc& Tela() { return dynamic_cast<TnruvDPCalculoGRCSFunc&>(Processo("TnruvDPCalculoGRCSFunc")); }
  std::string Debitos() {
    return Linhas("SELECT CODIGOSIND, CODIGOIMPOSTO, DATALCTOCTR, DATAFINAL, VALORDEBITO FROM DEBITOSINDICAL "
                  "ORDER BY CODIGOSIND, DATALCTOCTR, CODIGOIMPOSTO");
  }
  std::string Etapas() {
    return Linhas("SELECT ETAPA, STATUS FROM CALCAUTOETAPAEMP WHERE CODIGOEMPRESA = 1 ORDER BY SEQ");
  }
  bool NaArvore(const std::string& texto) const { return arvore_.EmTexto().find(texto) != std::string::npos; }
  void CalcAuto(std::vector<int> empresas) {
    ControleCalcAutoEtapaEmp(Contexto()).SetCalcAutoFolha(std::make_shared<TnCalcAutoGRCS>(std::move(empresas)));
  }
};

TEST_P(RuvDPCalculoGRCSFuncTeste, OPainelEARegraDoGrupoEDasEmpresas) {
  TnruvDPCalculoGRCSFunc& t = Tela();
  const std::vector<std::string> aliases = {kDataInicial, kDataFinal, kTipoGRCS,    kCodigoGrupoProc,
                                            kEmpresas,    kFuncs,     kSinds,       kImprimirRel, kCodigoConfig};
  for (std::size_t i = 0; i < aliases.size(); ++i) EXPECT_EQ(t.Param(aliases[i]).Posicao(), static_cast<int>(i));
  EXPECT_EQ(t.Param(kTipoGRCS).Controle(), TnControleParam::CheckList);
  EXPECT_EQ(t.Param(kTipoGRCS).NomesValores().Escrever(";"), "Contribuição Sindical=1;Taxa Assistencial=2;"
                                                       "Custeio Confederativo=3;Mensalidade Sindical=4;"
                                                       "Taxa de Reversão Salarial=5");
  EXPECT_EQ(t.Param(kCodigoConfig).Controle(), TnControleParam::Oculto);
  EXPECT_EQ(t.GetControlValues(kEmpresas), "1");
  EXPECT_TRUE(t.Param(kFuncs).Enabled());
  t.DefinirParametro(kFuncs, "1");
  t.DefinirParametro(kSinds, "1");
  // No company: contracts and unions are off and cleared.
  t.DefinirParametro(kEmpresas, "");
  for (const char* alias : {kFuncs, kSinds}) {
    SCOPED_TRACE(alias);
    EXPECT_FALSE(t.Param(alias).Enabled());
    EXPECT_EQ(t.GetControlValues(alias), "");
  }
  t.DefinirParametro(kEmpresas, "1");
  EXPECT_TRUE(t.Param(kSinds).Enabled());
  // A group: the companies too.
  t.DefinirParametro(kCodigoGrupoProc, "3");
  for (const char* alias : {kEmpresas, kFuncs, kSinds}) EXPECT_FALSE(t.Param(alias).Enabled()) << alias;
  EXPECT_EQ(t.GetControlValues(kEmpresas), "");
}

TEST_P(RuvDPCalculoGRCSFuncTeste, GeraMesesInteirosDoEscopo) {
  Semear("GRUPOEMPRESA", {{"CODIGOGRUPOPROC", 7}, {"CODIGOEMPRESAPROC", 1}});
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, std::string>> valores;
    std::string debitos;
    bool aviso;
  };
  const std::string marco = "1,9995,01/03/2025,31/03/2025,180.00;";
  const Caso casos[] = {
      {"final no meio do mês gera o mês todo", {{kDataInicial, "10/03/2025"}, {kDataFinal, "15/03/2025"}}, marco,
       false},
      {"o grupo ignora as empresas digitadas",
       {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kEmpresas, "999"}, {kCodigoGrupoProc, "7"}},
       marco, false},
      {"sem GRCS no escopo", {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kSinds, "3"}}, "", true},
      {"outro tipo de GRCS", {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kTipoGRCS, "2"}}, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOSINDICAL"});
    arvore_.Limpar();
    TnruvDPCalculoGRCSFunc& t = Tela();
    std::vector<std::pair<const char*, std::string>> valores = {{kTipoGRCS, "1"}};
    valores.insert(valores.end(), c.valores.begin(), c.valores.end());
    EXPECT_EQ(Rodar(t, valores), "");
    EXPECT_EQ(Debitos(), c.debitos);
    EXPECT_TRUE(NaArvore(kTitulo)) << arvore_.EmTexto();
    EXPECT_EQ(NaArvore(kMsgSemGRCS), c.aviso) << arvore_.EmTexto();
    EXPECT_EQ(NaArvore("0001 - Sindicato dos Empregados no Comércio"), !c.aviso) << arvore_.EmTexto();
    EXPECT_TRUE(NaArvore("Tempo decorrido: "));
  }
}

TEST_P(RuvDPCalculoGRCSFuncTeste, AEtapaSeteDoCalculoAutomatico) {
  struct Caso {
    const char* nome;
    std::vector<int> empresas;
    const char* sinds;
    std::string etapas;
    bool gera;
  };
  const Caso casos[] = {
      {"a empresa termina a etapa", {1}, "", "7,1;7,4;", true},
      {"sem GRCS todas recusadas", {1}, "3", "7,1;7,3;", false},
      {"empresa fora do cálculo não tem nó", {999}, "", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOSINDICAL", "CALCAUTOETAPAEMP", "CALCAUTOETAPAEMPMENSAGEM"});
    arvore_.Limpar();
    CalcAuto(c.empresas);
    EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kTipoGRCS, "1"},
                             {kSinds, c.sinds}}),
              "");
    EXPECT_EQ(Etapas(), c.etapas);
    EXPECT_EQ(Debitos().empty(), !c.gera);
    EXPECT_EQ(NaArvore("0001 - Sindicato dos Empregados no Comércio"), c.gera) << arvore_.EmTexto();
  }
}

TEST_P(RuvDPCalculoGRCSFuncTeste, UmPeriodoRecusadoMarcaAEmpresa) {
  CalcAuto({1});
  Semear("DEBITOSINDICAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOSIND", 900}, {"CODIGOESTAB", 1}, {"TIPODEBITO", 2},
                            {"CODIGOIMPOSTO", 9995}, {"VARIACAOIMPOSTO", 0}, {"CODIGOSIND", 1},
                            {"DATALCTOCTR", Data("01/06/2025")}, {"DATAFINAL", Data("30/06/2025")},
                            {"VALORDEBITO", Dec("10.00")}, {"SITUACAODEBITO", 1}, {"FORMADEBITO", 0},
                            {"CHAVEORIGEM", std::string("RUV-GRCS(FUNC)")}});
  EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kTipoGRCS, "1"}}), "");
  EXPECT_TRUE(NaArvore(std::string(kMsgCalculosSuperiores) + "31/03/2025")) << arvore_.EmTexto();
  EXPECT_EQ(Etapas(), "7,1;7,3;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOSINDICAL"), "1;");
}

TEST_P(RuvDPCalculoGRCSFuncTeste, OGuiaEscolhidoDepoisDaGeracao) {
  struct Caso {
    const char* escolha;
    bool documento;
    const char* contribuicao = nullptr;  // each worker's, when not the demo's
  };
  // GRCSU and the regional federation's guide are not carried: nothing, no
  // error. A debt still below the minimum waits for the next month: no guide.
  const Caso casos[] = {{"0", false}, {"1", false}, {"2", true}, {"3", false}, {"2", false, "2.00"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escolha);
    Esvaziar({"DEBITOSINDICAL"});
    if (c.contribuicao) {
      // February's 1,00 still waits: with March's it stays below the minimum.
      ExecutarSQLDireto(Conexao(), std::string("UPDATE GRCS SET VALORCONTRIB = ") + c.contribuicao +
                                       " WHERE CODIGOEMPRESA = 1");
      Semear("DEBITOSINDICAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOSIND", 900}, {"CODIGOESTAB", 1},
                                {"TIPODEBITO", 2}, {"CODIGOIMPOSTO", 9995}, {"VARIACAOIMPOSTO", 0},
                                {"CODIGOSIND", 1}, {"DATALCTOCTR", Data("01/02/2025")},
                                {"DATAFINAL", Data("28/02/2025")}, {"VALORDEBITO", Dec("1.00")},
                                {"SITUACAODEBITO", 1}, {"FORMADEBITO", 1},
                                {"CHAVEORIGEM", std::string("RUV-GRCS(FUNC)")}});
    }
    const auto antes = ArquivosOferecidos(Contexto()).Contagem();
    EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kTipoGRCS, "1"},
                             {kImprimirRel, c.escolha}}),
              "");
    const auto docs = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
    ASSERT_EQ(docs.size(), c.documento ? 1u : 0u);
    if (c.contribuicao)
      EXPECT_EQ(Linhas("SELECT FORMADEBITO FROM DEBITOSINDICAL WHERE DATALCTOCTR = '2025-03-01'"), "1;");
    if (!c.documento) continue;
    TnArquivoOferecido doc;
    ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(docs[0].id, doc));
    EXPECT_NE(doc.conteudo.find("Sindicato 0001 - Sindicato dos Empregados no Comércio"), std::string::npos)
        << doc.conteudo;
    EXPECT_NE(doc.conteudo.find("Total: 180,00"), std::string::npos) << doc.conteudo;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoGRCSFuncTeste);

}  // namespace
}  // namespace nruvDPCalculoGRCSFunc_U_test
}  // namespace corvane::teste
