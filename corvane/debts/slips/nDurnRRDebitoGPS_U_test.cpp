#include "nDurnRRDebitoGPS_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "corvane/debts/slips/nDurnDPEmitirGPS_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace corvane::teste {
namespace nDurnRRDebitoGPS_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;

namespace {

using namespace debitogps;
using ::testing::HasSubstr;
using ::testing::Not;

// The demo company's GPS of 04/2025 worked by hand: INSS 2.010,90 (insured
// 558,59 + company 1.517,31 - family allowance 65,00), other entities 400,02,
// 2.410,92 to pay on 20/05/2025 under code 2100.
class DurnRRDebitoGPSTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOGPS"});
    DebitoGPS(701, "01/04/2025",
              {{"VALORSEGURADO", Dec("558.59")}, {"VALOREMPRESA", Dec("1517.31")}, {"VALORDEDUCAO", Dec("65.00")},
               {"VALORTERCEIRO", Dec("400.02")}, {"VALORDEBITO", Dec("2410.92")},
               {"DATAVENCIMENTO", Data("20/05/2025")}, {"VALORREMUNERACAO", Dec("6896.85")},
               {"PREVVALORMULTA", Dec("10.00")}, {"PREVVALORJUROS", Dec("2.50")}});
    DebitoGPS(702, "01/12/2025", {{"TIPOGPS", 2}, {"VALORDEBITO", Dec("900.00")}});               // 13th salary
    DebitoGPS(703, "01/04/2025", {{"VALORDEBITO", Dec("8.00")}, {"FORMADEBITO", 1}});             // below minimum
    DebitoGPS(704, "01/04/2025", {{"SITUACAODEBITO", 2}});                                        // settled
    DebitoGPS(705, "01/04/2025", {{"TIPOGPS", 7}, {"CODIGOTERC", 50}, {"CODIGOIMPOSTO", 1007},   // third party
                                  {"VALORDEBITO", Dec("220.00")}});
    DebitoGPS(706, "01/04/2025", {});  // not a key of the run
  }
  // The pairs the GPS calculation gives the emission, with changes.
  TnParametrosRelatorio Pares(std::map<std::string, std::string> mudar = {}) {
    TnParametrosRelatorio p = {{kDataInicial, "01/04/2025"},   {kDataFinal, "31/12/2025"},
                               {kCodigoEmpresa, "1"},          {kCodigoEstab, "1"},
                               {kClassifOrgan, ""},            {kCodigoOutEmp, ""},
                               {kCodigoTerc, ""},              {kChaveDebitoGPS, "701-705"},
                               {kImpCodEmp, "0"},              {kCalcularMultaJuros, "0"},
                               {kIgnorarOutrasEntidades, "0"}, {kDeclGFIP, "0"},
                               {kImpRemun, "0"},               {kImpGPSPaga, "0"},
                               {kImpInferior, "0"},            {kFiltroTipoGPS, ""},
                               {kCodigoGrupoProc, ""},         {kOmiteObs, "0"},
                               {kOrdenacao, "1"},              {kImpValorTotal, "1"}};
    for (auto& [alias, valor] : p)
      if (mudar.count(alias)) valor = mudar[alias];
    return p;
  }
  // The documents offered by one run: name -> text.
  std::vector<std::pair<std::string, std::string>> Guias(const char* relatorio, const TnParametrosRelatorio& p) {
    const std::uint64_t antes = ArquivosOferecidos(Contexto()).Contagem();
    EXPECT_TRUE(ExecutarRelatorioPorNome(relatorio, p, &arvore_));
    std::vector<std::pair<std::string, std::string>> guias;
    for (const TnArquivoOferecido& d : ArquivosOferecidos(Contexto()).OferecidosApos(antes)) {
      TnArquivoOferecido a;
      EXPECT_TRUE(ArquivosOferecidos(Contexto()).Buscar(d.id, a));
      guias.emplace_back(d.nome, a.conteudo);
    }
    return guias;
  }
  static std::string Nomes(const std::vector<std::pair<std::string, std::string>>& guias) {
    std::string t;
    for (const auto& g : guias) t += g.first + ";";
    return t;
  }
};

TEST_P(DurnRRDebitoGPSTeste, AGPSCalculadaAMaoNosCamposDoModelo) {
  const auto guias = Guias(kRelatorio, Pares({{kFiltroTipoGPS, "1"}}));
  ASSERT_EQ(Nomes(guias), "GPS_1_701.txt;") << arvore_.EmTexto();
  const std::string& gps = guias[0].second;
  for (const char* campo :
       {"GUIA DA PREVIDÊNCIA SOCIAL - GPS\n",
        "1 NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO: Empresa Demonstração / (11) 32150000 - Avenida Paulista, 1578, "
        "Conjunto 101 - Bela Vista - CEP 01.310-200 - SP\n",
        "2 VENCIMENTO: 20/05/2025\n", "3 CÓDIGO DE PAGAMENTO: 2100\n", "4 COMPETÊNCIA: 04/2025\n",
        "5 IDENTIFICADOR: 12.345.678/0001-95\n", "6 VALOR DO INSS: 2.010,90\n",
        "9 VALOR DE OUTRAS ENTIDADES: 400,02\n", "10 ATM, MULTA E JUROS: 0,00\n", "11 TOTAL: 2.410,92\n",
        "ATENÇÃO: É vedada a utilização de GPS para recolhimento de receita de valor inferior"})
    EXPECT_THAT(gps, HasSubstr(campo));

  // The emission: the same guide with its bar code (value 00000241092 in
  // positions 5 to 15, general digit 1 by module 11) and typeable line.
  const auto emitidas = Guias(emitirgps::kProcesso, Pares({{kFiltroTipoGPS, "1"}}));
  ASSERT_EQ(Nomes(emitidas), "GPS_1_701.html;") << arvore_.EmTexto();
  const std::string& html = emitidas[0].second;
  EXPECT_THAT(html, HasSubstr("<td>6 VALOR DO INSS</td><td>2.010,90</td>"));
  EXPECT_THAT(html, HasSubstr("<td>11 TOTAL</td><td>2.410,92</td>"));
  EXPECT_THAT(html, HasSubstr("85810000024109202702100123456780001952025041"));
  EXPECT_THAT(html, HasSubstr("85810000024-2 10920270210-3 01234567800-5 01952025041-0"));
  EXPECT_THAT(html, HasSubstr("<svg "));
}

TEST_P(DurnRRDebitoGPSTeste, AsOpcoesSelecionamEArrumamAsGuias) {
  struct Caso {
    const char* nome;
    std::map<std::string, std::string> pares;
    const char* guias;
    std::vector<const char*> tem;
    std::vector<const char*> naoTem;
  };
  const Caso casos[] = {
      {"settled and below-minimum debts left out", {}, "GPS_1_701.txt;GPS_1_705.txt;GPS_1_702.txt;", {}, {}},
      {"settled ones printed", {{kImpGPSPaga, "1"}}, "GPS_1_701.txt;GPS_1_704.txt;GPS_1_705.txt;GPS_1_702.txt;",
       {}, {}},
      {"below the minimum printed and marked",
       {{kImpInferior, "1"}, {kChaveDebitoGPS, "703"}},
       "GPS_1_703.txt;",
       {"Valor inferior ao mínimo: a recolher com a competência seguinte.\n"},
       {}},
      {"third parties only",
       {{kCodigoEmpresa, ""}, {kCodigoEstab, ""}, {kCodigoTerc, "50"}},
       "GPS_1_705.txt;",
       {"1 NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO: Jorge Carreteiro\n", "3 CÓDIGO DE PAGAMENTO: 1007\n",
        "5 IDENTIFICADOR: 123.45678.91.2\n"},
       {}},
      {"kinds filtered", {{kFiltroTipoGPS, "2;7"}}, "GPS_1_705.txt;GPS_1_702.txt;", {}, {}},
      {"the 13th salary's competence", {{kChaveDebitoGPS, "702"}}, "GPS_1_702.txt;", {"4 COMPETÊNCIA: 13/2025\n"},
       {}},
      {"by payment code", {{kOrdenacao, "3"}}, "GPS_1_705.txt;GPS_1_701.txt;GPS_1_702.txt;", {}, {}},
      {"by competence", {{kOrdenacao, "2"}, {kChaveDebitoGPS, "701;702"}}, "GPS_1_701.txt;GPS_1_702.txt;", {}, {}},
      {"company code, fine and interest, remuneration, declaration",
       {{kChaveDebitoGPS, "701"}, {kImpCodEmp, "1"}, {kCalcularMultaJuros, "1"}, {kImpRemun, "1"}, {kDeclGFIP, "1"}},
       "GPS_1_701.txt;",
       {"ENDEREÇO: 0001 - Empresa Demonstração / (11)", "10 ATM, MULTA E JUROS: 12,50\n", "11 TOTAL: 2.423,42\n",
        "Remuneração: 6.896,85\n", "Valores declarados da competência 04/2025.\n"},
       {}},
      {"observations omitted",
       {{kChaveDebitoGPS, "701"}, {kImpRemun, "1"}, {kDeclGFIP, "1"}, {kOmiteObs, "1"}},
       "GPS_1_701.txt;",
       {"ATENÇÃO: É vedada"},
       {"Remuneração:", "Valores declarados"}},
      {"other entities in field 6",
       {{kChaveDebitoGPS, "701"}, {kIgnorarOutrasEntidades, "1"}},
       "GPS_1_701.txt;",
       {"6 VALOR DO INSS: 2.410,92\n",
        "9 VALOR DE OUTRAS ENTIDADES: 0,00\n", "11 TOTAL: 2.410,92\n"},
       {}},
      {"total left blank", {{kChaveDebitoGPS, "701"}, {kImpValorTotal, "0"}}, "GPS_1_701.txt;", {"11 TOTAL: \n"}, {}},
      {"another company", {{kCodigoEmpresa, "2"}}, "", {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto guias = Guias(kRelatorio, Pares(c.pares));
    EXPECT_EQ(Nomes(guias), c.guias) << arvore_.EmTexto();
    if (guias.empty()) continue;
    for (const char* t : c.tem) EXPECT_THAT(guias[0].second, HasSubstr(t));
    for (const char* t : c.naoTem) EXPECT_THAT(guias[0].second, Not(HasSubstr(t)));
  }
  EXPECT_THAT(arvore_.EmTexto(), HasSubstr(kMsgRelatorioVazio));
}

TEST_P(DurnRRDebitoGPSTeste, SemTotalNaoHaCodigoDeBarrasEDataInvalidaERecusada) {
  const auto emitidas = Guias(emitirgps::kProcesso, Pares({{kChaveDebitoGPS, "701"}, {kImpValorTotal, "0"}}));
  ASSERT_EQ(Nomes(emitidas), "GPS_1_701.html;");
  EXPECT_THAT(emitidas[0].second, Not(HasSubstr("<svg ")));
  // A third party without NIT: the guide, without bar code, and why.
  Conexao().Executar("UPDATE TERCEIRO SET NUMEROINSCRINSS = NULL, PISTERC = NULL WHERE CODIGOTERC = 50");
  const auto semNIT = Guias(emitirgps::kProcesso, Pares({{kChaveDebitoGPS, "701;705"}}));
  ASSERT_EQ(Nomes(semNIT), "GPS_1_701.html;GPS_1_705.html;");
  EXPECT_THAT(semNIT[0].second, HasSubstr("<svg "));
  EXPECT_THAT(semNIT[1].second, Not(HasSubstr("<svg ")));
  EXPECT_THAT(semNIT[1].second, HasSubstr("Código de barras não emitido: GPS: identificador inválido: "));
  EXPECT_THROW(ExecutarRelatorioPorNome(kRelatorio, Pares({{kDataInicial, "31/02/2025"}}), &arvore_), EnParam);
  EXPECT_THROW(ExecutarRelatorioPorNome(kRelatorio, Pares({{kChaveDebitoGPS, "1 OR 1=1"}}), &arvore_),
               std::exception);
}

TAVIREL_NOS_DOIS_MOTORES(DurnRRDebitoGPSTeste);

}  // namespace
}  // namespace nDurnRRDebitoGPS_U_test
}  // namespace corvane::teste
