#include "nRuvDPGerarDebitoIRRFOutRend_U.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGerarDebitoIRRFOutRend_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// A generator in whose run another connection takes a key first.
class TnGeradorOutRendConcorrente : public TnRuvDPGerarDebitoIRRFOutRend {
 public:
  void CarregarDados() override {
    TnRuvDPGerarDebitoIRRFOutRend::CarregarDados();
    Contexto().Conexao().Executar(
        "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, DATALCTOCTR, VALORDEBITO, "
        "FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM) VALUES (1, :K, 1, :D, 1, 0, 2, 'RUV-OUTRO')",
        TnParametros{{"K", tomada}, {"D", Data("01/01/2025")}});
  }
  std::int64_t tomada = 0;
};

// A row dump of Linhas without the separator after its last row.
std::string SemUltimo(std::string linhas) {
  if (!linhas.empty() && linhas.back() == ';') linhas.pop_back();
  return linhas;
}

class RuvDPGerarDebitoIRRFOutRendTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL", "INFORMERENDIMENTOOUTREND"});
    ExecutarSQLDireto("UPDATE TABELAIRRF SET VALORMINRECOL = 10");
  }
  // An other-income line; tipo 1 worker, 2 partner, 3 third party.
  void Linha(int seq, int pessoa, const char* pagamento, const char* irrf, int imposto = 561, int campo = 1,
             int tipo = 1) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"TIPO", tipo},
                                     {"CAMPOINFORME", campo}, {"DESCRICAORENDIMENTO", std::string("Rendimento")},
                                     {"DATAPGTO", Data(pagamento)}, {"VALORRENDIMENTO", Dec("1000.00")},
                                     {"VALORIRRF", Dec(irrf)}, {"CODIGOIMPOSTO", imposto},
                                     {"VARIACAOIMPOSTO", 1}};
    c[tipo == 1 ? "CODIGOFUNCCONTR" : tipo == 2 ? "CODIGOSOCIO" : "CODIGOTERC"] = pessoa;
    Semear("INFORMERENDIMENTOOUTREND", c);
  }
  template <class G = TnRuvDPGerarDebitoIRRFOutRend>
  G& Gerar(const char* inicio, const char* fim, int geraDarf, int forma = 1) {
    auto g = std::make_unique<G>();
    g->DataModuleCreate();
    g->SetControlValues(kParamCodigoEmpresa, "1");
    g->SetControlValues("pFiltroData", "2");
    g->SetControlValues(kParamDataInicial, inicio);
    g->SetControlValues(kParamDataFinal, fim);
    g->SetControlValues("pGeraDarf", std::to_string(geraDarf));
    g->SetControlValues("pFormaGeracaoDarf", std::to_string(forma));
    G& r = *g;
    gerador_ = std::move(g);
    return r;
  }
  void Executar(TnRuvDPGerarDebitoIRRFOutRend& g) { g.Executar(); }
  std::string Debitos() {
    return SemUltimo(Linhas("SELECT CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, DATALCTOCTR, DATAFINAL, VALORDEBITO, "
                  "FORMADEBITO, OBSERVDEBITO, CHAVEORIGEM FROM DEBITOFEDERAL "
                  "WHERE CHAVEORIGEM LIKE 'RUV-IRREND%' ORDER BY CHAVEDEBITOFED"));
  }
  std::string LinhasLigadas() {
    return SemUltimo(Linhas("SELECT SEQ, COALESCE(CHAVEDEBITOFED, 0) FROM INFORMERENDIMENTOOUTREND ORDER BY SEQ"));
  }
  std::string Nome(int contrato) {
    return SemUltimo(Linhas("SELECT P.NOMEFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
                  "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = " +
                  std::to_string(contrato)));
  }
  std::unique_ptr<TnRuvDPGerarDebitoIRRFOutRend> gerador_;
};

TEST(JanelaOutRend, DecendiosSemanasEMeses) {
  struct Caso {
    const char* pagamento;
    int imposto, periodo;
    const char *inicio, *fim;
  };
  // 24/03/2025 is a Monday; 26/12/2005 too.
  for (const Caso& c : std::vector<Caso>{{"15/12/2007", 561, 5, "11/12/2007", "20/12/2007"},
                                         {"03/12/2007", 561, 5, "01/12/2007", "10/12/2007"},
                                         {"28/12/2006", 561, 5, "21/12/2006", "31/12/2006"},
                                         {"15/12/2008", 561, 5, "01/12/2008", "31/12/2008"},
                                         {"28/12/2005", 561, 5, "26/12/2005", "01/01/2006"},
                                         {"31/12/2005", 561, 5, "01/12/2005", "31/12/2005"},
                                         {"25/03/2025", 5706, 3, "21/03/2025", "31/03/2025"},
                                         {"05/03/2025", 9453, 3, "01/03/2025", "10/03/2025"},
                                         {"15/03/2025", 8053, 3, "11/03/2025", "20/03/2025"},
                                         {"26/03/2025", 3426, 2, "24/03/2025", "30/03/2025"},
                                         {"25/03/2025", 561, 3, "01/03/2025", "31/03/2025"},
                                         {"25/03/2025", 5706, 5, "01/03/2025", "31/03/2025"}}) {
    const TnJanela j = JanelaOutRend(Data(c.pagamento), c.imposto, c.periodo);
    EXPECT_EQ(j.first.ParaTextoBR() + "-" + j.second.ParaTextoBR(), std::string(c.inicio) + "-" + c.fim)
        << c.pagamento << " " << c.imposto;
  }
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, AgrupaPorEmpresaFuncionarioOuFilial) {
  Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", std::string("Filial Sul")},
                   {"APELIDOESTAB", std::string("Sul")}});
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATATRANSF", Data("01/02/2025")},
                       {"CODIGOESTAB", 2}, {"CLASSIFORGAN", std::string("1")}, {"CODIGOMOTIVO", 1}});
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", Data("02/01/2025")},
                       {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("1")}, {"CODIGOMOTIVO", 1}});
  const std::string matriz =
      SemUltimo(Linhas("SELECT APELIDOESTAB FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1"));
  struct Caso {
    int geraDarf, forma;
    std::string debitos, linhas;
  };
  for (const Caso& c : std::vector<Caso>{
           {3, 1, "1,1,561,01/03/2025,31/03/2025,50.00,0,,RUV-IRREND(EMP)", "1,1;2,1"},
           {1, 1,
            "1,1,561,01/03/2025,31/03/2025,30.00,0," + Nome(1) + ",RUV-IRREND(EMP);2,1,561,01/03/2025,31/03/2025,"
            "20.00,0," + Nome(2) + ",RUV-IRREND(EMP)",
            "1,1;2,2"},
           {6, 6,
            "1,1,561,01/03/2025,31/03/2025,30.00,0," + matriz + ",RUV-IRREND(FIL);2,2,561,01/03/2025,31/03/2025,"
            "20.00,0,Sul,RUV-IRREND(FIL)",
            "1,1;2,2"}}) {
    Esvaziar({"DEBITOFEDERAL", "INFORMERENDIMENTOOUTREND"});
    Linha(1, 1, "05/03/2025", "30.00");
    Linha(2, 2, "06/03/2025", "20.00");
    Executar(Gerar("01/03/2025", "31/03/2025", c.geraDarf, c.forma));
    EXPECT_EQ(Debitos(), c.debitos) << c.geraDarf;
    EXPECT_EQ(LinhasLigadas(), c.linhas) << c.geraDarf;
  }
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, JanelasDasLinhasPelosImpostosEntregues) {
  Linha(1, 1, "15/12/2007", "30.00");
  Linha(2, 1, "15/12/2008", "30.00");
  Linha(3, 1, "25/03/2025", "40.00", 5706);
  Linha(4, 1, "02/03/2025", "6.00", 9453);
  Linha(5, 1, "08/03/2025", "7.00", 9453);
  Executar(Gerar("01/12/2007", "31/12/2007", 3));
  Executar(Gerar("01/12/2008", "31/12/2008", 3));
  Executar(Gerar("01/03/2025", "31/03/2025", 3));
  EXPECT_EQ(Debitos(),
            "1,1,561,11/12/2007,20/12/2007,30.00,0,,RUV-IRREND(EMP);"
            "2,1,561,01/12/2008,31/12/2008,30.00,0,,RUV-IRREND(EMP);"
            "3,1,5706,21/03/2025,31/03/2025,40.00,0,,RUV-IRREND(EMP);"
            "4,1,9453,01/03/2025,10/03/2025,13.00,0,,RUV-IRREND(EMP)");
  EXPECT_EQ(LinhasLigadas(), "1,1;2,2;3,3;4,4;5,4");
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, SemIRRFOuForaDosCamposDoInformeNaoEntra) {
  Linha(1, 1, "05/03/2025", "0.00");
  Linha(2, 1, "05/03/2025", "30.00", 561, 2);
  Linha(3, 1, "05/03/2025", "30.00", 561, 5);
  Linha(4, 1, "05/03/2025", "12.00", 561, 4);
  Linha(5, 1, "05/03/2025", "13.00", 561, 6);
  Executar(Gerar("01/03/2025", "31/03/2025", 3));
  EXPECT_EQ(Debitos(), "1,1,561,01/03/2025,31/03/2025,25.00,0,,RUV-IRREND(EMP)");
  EXPECT_EQ(LinhasLigadas(), "1,0;2,0;3,0;4,1;5,1");
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, RegerarRetomaAsLinhasDosAbertosEPreservaAsDosQuitados) {
  Linha(1, 1, "05/03/2025", "30.00");
  Linha(2, 2, "06/03/2025", "20.00");
  Executar(Gerar("01/03/2025", "31/03/2025", 3));
  Executar(Gerar("01/03/2025", "31/03/2025", 3));
  EXPECT_EQ(Debitos(), "1,1,561,01/03/2025,31/03/2025,50.00,0,,RUV-IRREND(EMP)");
  EXPECT_EQ(LinhasLigadas(), "1,1;2,1");
  ExecutarSQLDireto("UPDATE DEBITOFEDERAL SET SITUACAODEBITO = 2");
  Linha(3, 1, "20/03/2025", "15.00");
  Executar(Gerar("01/03/2025", "31/03/2025", 3));
  EXPECT_EQ(Debitos(),
            "1,1,561,01/03/2025,31/03/2025,50.00,0,,RUV-IRREND(EMP);"
            "2,1,561,01/03/2025,31/03/2025,15.00,0,,RUV-IRREND(EMP)");
  EXPECT_EQ(LinhasLigadas(), "1,1;2,1;3,2");
}

// The contracts chosen narrow the workers' lines; partners' and third
// parties' lines are taken with their names.
TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, ContratosEscolhidosSociosETerceiros) {
  Semear("SOCIO", {{"CODIGOEMPRESA", 1}, {"CODIGOSOCIO", 1}, {"NOMESOCIO", std::string("Carla Sócia")}});
  Semear("TERCEIRO", {{"CODIGOTERC", 1}, {"NOMETERC", std::string("Davi Terceiro")}});
  Linha(1, 1, "05/03/2025", "30.00");
  Linha(2, 2, "06/03/2025", "20.00");
  Linha(3, 1, "07/03/2025", "15.00", 561, 1, 2);
  Linha(4, 1, "08/03/2025", "12.00", 588, 1, 3);
  auto& g = Gerar("01/03/2025", "31/03/2025", 1);
  g.SetControlValues("pCodigoFuncContr", "2");
  Executar(g);
  EXPECT_EQ(Debitos(),
            "1,1,561,01/03/2025,31/03/2025,15.00,0,Carla Sócia,RUV-IRREND(EMP);"
            "2,1,588,01/03/2025,31/03/2025,12.00,0,Davi Terceiro,RUV-IRREND(EMP);"
            "3,1,561,01/03/2025,31/03/2025,20.00,0," + Nome(2) + ",RUV-IRREND(EMP)");
  EXPECT_EQ(LinhasLigadas(), "1,0;2,3;3,1;4,2");
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, ChavesSeguemAMaiorDaEmpresaNaOrdemDosGrupos) {
  ExecutarSQLDireto(
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, DATALCTOCTR, VALORDEBITO, FORMADEBITO, "
      "SITUACAODEBITO, CHAVEORIGEM) VALUES (1, 7, 1, '2025-01-01', 5, 0, 2, 'RUV-PIS')");
  Linha(1, 2, "05/03/2025", "20.00");
  Linha(2, 1, "06/03/2025", "30.00");
  Linha(3, 2, "07/03/2025", "5.00");
  Executar(Gerar("01/03/2025", "31/03/2025", 1));
  EXPECT_EQ(Debitos(),
            "8,1,561,01/03/2025,31/03/2025,30.00,0," + Nome(1) + ",RUV-IRREND(EMP);"
            "9,1,561,01/03/2025,31/03/2025,25.00,0," + Nome(2) + ",RUV-IRREND(EMP)");
  EXPECT_EQ(LinhasLigadas(), "1,9;2,8;3,9");
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, ChaveTomadaPorOutraConexaoLevaAsLinhasJunto) {
  Linha(1, 1, "05/03/2025", "30.00");
  Linha(2, 2, "06/03/2025", "20.00");
  auto& g = Gerar<TnGeradorOutRendConcorrente>("01/03/2025", "31/03/2025", 1);
  g.tomada = 1;
  Executar(g);
  EXPECT_EQ(Debitos(),
            "2,1,561,01/03/2025,31/03/2025,30.00,0," + Nome(1) + ",RUV-IRREND(EMP);"
            "3,1,561,01/03/2025,31/03/2025,20.00,0," + Nome(2) + ",RUV-IRREND(EMP)");
  EXPECT_EQ(LinhasLigadas(), "1,2;2,3");
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, PorFuncionarioUmaOrigemPorContrato) {
  Linha(1, 1, "05/03/2025", "30.00");
  Linha(2, 2, "06/03/2025", "4.00");
  Executar(Gerar("01/03/2025", "31/03/2025", 1, 2));
  EXPECT_EQ(Debitos(),
            "1,1,561,01/03/2025,31/03/2025,30.00,0," + Nome(1) + ",RUV-IRREND(FUNC)0000000001;"
            "2,1,561,01/03/2025,31/03/2025,4.00,1," + Nome(2) + ",RUV-IRREND(FUNC)0000000002");
  // Regenerating deletes both workers' open debts before taking the lines again.
  Executar(Gerar("01/03/2025", "31/03/2025", 1, 2));
  EXPECT_EQ(LinhasLigadas(), "1,1;2,2");
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, PeriodoAnteriorAoDeLinhasJaGeradasEhRecusado) {
  Linha(1, 1, "05/04/2025", "30.00");
  Executar(Gerar("01/04/2025", "30/04/2025", 3));
  TnRuvDPGerarDebitoIRRFOutRend& g = *gerador_;
  EXPECT_EQ(Erro([&] { g.ValidarPerido(1, 1, 2, Data("01/03/2025"), Data("31/03/2025")); }),
            "Existem cálculos superiores a data: 31/03/2025");
  EXPECT_EQ(Erro([&] { g.ValidarPerido(1, 1, 2, Data("01/04/2025"), Data("30/04/2025")); }), "");
}

TEST_P(RuvDPGerarDebitoIRRFOutRendTeste, AcaoNoMenuDosImpostosFederaisComDireitoProprio) {
  const TnMetaClasse* meta = nFindClass("TnRuvDPGerarDebitoIRRFOutRend");
  ASSERT_NE(meta, nullptr);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPGerarDebitoIRRFOutRend");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "06 Impostos\\030 Federais");
  EXPECT_EQ(a->Caption(), "Gerar Débito IRRF");
  EXPECT_TRUE(a->ControlaDireito());
  EXPECT_TRUE(a->CriarMenu());
  // The base is registered for the front ends only.
  const TnMetaClasse* base = nFindClass("TnRuvDPGerarDebitoIRRF");
  ASSERT_NE(base, nullptr);
  TnActionList nenhuma;
  base->GerarPrincAction(nenhuma, {}, {kModuloFolha});
  EXPECT_EQ(nenhuma.FindAction("actTnRuvDPGerarDebitoIRRF"), nullptr);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPGerarDebitoIRRFOutRendTeste);

// The demo database as delivered, only the federal debts emptied.
class RuvDPGerarDebitoIRRFOutRendDemoTeste : public RuvDPGerarDebitoIRRFOutRendTeste {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL"});
  }
};

// The demo company's March 2025 freight: one debt of its IRRF, due on the
// 20th of April moved back to the business day before.
TEST_P(RuvDPGerarDebitoIRRFOutRendDemoTeste, DebitoDoFreteDeMarcoDe2025) {
  // As `tavirel run` and the web client run it: by class name, from its panel.
  ASSERT_TRUE(ExecutarProcesso(Abrir<TnDM>("TnRuvDPGerarDebitoIRRFOutRend"),
                               {{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/03/2025"},
                                {"pDataFinal", "31/03/2025"}, {"pFiltroData", "2"}, {"pGeraDarf", "3"}}));
  EXPECT_EQ(Linhas("SELECT D.CODIGOESTAB, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, D.DATALCTOCTR, D.DATAFINAL, "
                   "D.DATAVENCIMENTO, D.VALORDEBITO, D.FORMADEBITO, D.SITUACAODEBITO, D.CHAVEORIGEM "
                   "FROM INFORMERENDIMENTOOUTREND I JOIN DEBITOFEDERAL D ON D.CODIGOEMPRESA = I.CODIGOEMPRESA "
                   "AND D.CHAVEDEBITOFED = I.CHAVEDEBITOFED WHERE I.CODIGOEMPRESA = 1 AND I.SEQ = 1"),
            "1,588,1,01/03/2025,31/03/2025,17/04/2025,13.20,0,1,RUV-IRREND(EMP);");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPGerarDebitoIRRFOutRendDemoTeste);

}  // namespace
}  // namespace nRuvDPGerarDebitoIRRFOutRend_U_test
}  // namespace corvane
