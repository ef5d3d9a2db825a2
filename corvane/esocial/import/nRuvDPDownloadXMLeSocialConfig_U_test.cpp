#include "nRuvDPDownloadXMLeSocialConfig_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nPeriodosDownload_U.h"
#include "nStatusDownloadXMLeSocial_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPDownloadXMLeSocialConfig_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

TnData D(const char* texto) { return *TnData::LerBR(texto); }

// A range is cut at every month's end and never gives a period over the length.
TEST(ListaPeriodosDownload, CortaNoFimDeCadaMesENoComprimento) {
  struct Caso {
    const char* inicio;
    const char* fim;
    int duracao;
    std::vector<std::string> periodos;
  };
  const Caso casos[] = {
      {"08/01/2018", "31/01/2018", 31, {"08/01/2018 - 31/01/2018"}},
      {"01/01/2023", "31/03/2023", 31, {"01/01/2023 - 31/01/2023", "01/02/2023 - 28/02/2023", "01/03/2023 - 31/03/2023"}},
      {"15/01/2024", "10/02/2024", 31, {"15/01/2024 - 31/01/2024", "01/02/2024 - 10/02/2024"}},
      {"05/05/2020", "05/05/2020", 31, {"05/05/2020 - 05/05/2020"}},
      {"01/03/2020", "25/03/2020", 10, {"01/03/2020 - 10/03/2020", "11/03/2020 - 20/03/2020", "21/03/2020 - 25/03/2020"}},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> obtidos;
    const TListaPeriodos lista(TPeriodo(D(c.inicio), D(c.fim)), c.duracao);
    for (const TPeriodo& p : lista.Periodos())
      obtidos.push_back(p.Display("%s - %s", "dd/mm/yyyy"));
    EXPECT_EQ(obtidos, c.periodos) << c.inicio << " " << c.fim;
  }
  EXPECT_THROW(TListaPeriodos(TPeriodo(D("02/01/2020"), D("01/01/2020")), 31), std::invalid_argument);
  EXPECT_THROW(TListaPeriodos(TPeriodo(), 31), std::invalid_argument);
}

TEST(ListaPeriodosDownload, TextoEParametrosDoPeriodo) {
  const TPeriodo p(D("01/02/2023"), D("28/02/2023"));
  EXPECT_EQ(p.Display("%s--%s", "dd-mm-yyyy"), "01-02-2023--28-02-2023");
  TnParametros parametros;
  EXPECT_EQ(p.ParaSql("DXML.DATAFINAL >= %s AND DXML.DATAINICIAL <= %s", parametros),
            "DXML.DATAFINAL >= :PDATAINICIAL AND DXML.DATAINICIAL <= :PDATAFINAL");
  EXPECT_EQ(p.ParaSql("DATAFINAL >= %s AND DATAINICIAL <= %s"),
            "DATAFINAL >= '2023-02-01' AND DATAINICIAL <= '2023-02-28'");
}

TEST(StatusDownloadXMLeSocial, ValorEhOOrdinal) {
  EXPECT_EQ(ValorStatusDownload(TnStatusDownloadXMLeSocial::sAgendado), 0);
  EXPECT_EQ(ValorStatusDownload(TnStatusDownloadXMLeSocial::sConcluido), 3);
  EXPECT_EQ(ValorStatusDownload(TnStatusDownloadXMLeSocial::sTodos), 4);
  EXPECT_EQ(TnStatusDownloadXMLeSocialEnum::GetName(TnStatusDownloadXMLeSocial::sVerificar), "Verificar");
}

class DPDownloadXMLeSocialConfigTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DOWNLOADXMLESOCIAL"});
  }
  // The run's messages, or its refusal.
  std::string Rodar(int empresa, const std::string& inicio, const std::string& fim) {
    auto& processo = Abrir<TnRuvDPDownloadXMLeSocialConfig>("TnRuvDPDownloadXMLeSocialConfig");
    processo.DefinirParametro("pCodigoEmpresa", std::to_string(empresa));
    processo.DefinirParametro("pDataInicial", inicio);
    processo.DefinirParametro("pDataFinal", fim);
    const std::string erro = Erro([&] { processo.ExecutarProcesso(); });
    return processo.Mensagens().EmTexto() + (erro.empty() ? "" : "Recusado: " + erro);
  }
  std::string Periodos() {
    return Linhas(
        "SELECT CODIGOEMPRESA, CODIGO, STATUS, DATAINICIAL, DATAFINAL, IMPORTADO FROM DOWNLOADXMLESOCIAL "
        "ORDER BY CODIGOEMPRESA, CODIGO");
  }
};

TEST_P(DPDownloadXMLeSocialConfigTeste, DatasRecusadasNaOrdemDasChecagens) {
  const std::string hoje = TnData::Hoje().ParaTextoBR();
  const std::string ontem = TnData::Hoje().SomarDias(-1).ParaTextoBR();
  struct Caso {
    std::string inicio, fim, recusa;
  };
  const Caso casos[] = {
      {"07/01/2018", "31/01/2018", "A data inicial deve ser maior que 08/01/2018"},
      {"01/02/2018", "31/01/2018", "Período inválido"},
      {"01/02/2017", "31/01/2017", "Período inválido"},  // before the other checks
      {"08/01/2018", hoje, "A data final deve ser menor que (" + hoje + ")."},
      {"01/01/2020", TnData::Hoje().SomarDias(5).ParaTextoBR(), "A data final deve ser menor que (" + hoje + ")."},
  };
  for (const Caso& c : casos) {
    EXPECT_THAT(Rodar(1, c.inicio, c.fim), HasSubstr("Recusado: " + c.recusa)) << c.inicio << " " << c.fim;
    EXPECT_EQ(Periodos(), "");
  }
  EXPECT_THAT(Rodar(1, ontem, ontem), HasSubstr("Geração concluída com sucesso"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DOWNLOADXMLESOCIAL"), "1;");
}

TEST_P(DPDownloadXMLeSocialConfigTeste, AgendaUmPeriodoPorMesEPulaOsJaAgendados) {
  const std::string primeira = Rodar(1, "08/01/2018", "31/01/2018");
  EXPECT_THAT(primeira, HasSubstr("Período 08/01/2018 - 31/01/2018 inserido com sucesso "));
  EXPECT_THAT(primeira, HasSubstr("Geração concluída com sucesso"));
  EXPECT_EQ(Periodos(), "1,1,0,08/01/2018,31/01/2018,0;");

  const std::string segunda = Rodar(1, "08/01/2018", "31/01/2018");
  EXPECT_THAT(segunda, HasSubstr("Período 08/01/2018 - 31/01/2018 já cadastrado anteriormente "));
  EXPECT_THAT(segunda, ::testing::Not(HasSubstr("inserido com sucesso")));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DOWNLOADXMLESOCIAL"), "1;");

  // A quarter from the same day: its first month is reported, the two others scheduled.
  const std::string trimestre = Rodar(1, "08/01/2018", "31/03/2018");
  EXPECT_THAT(trimestre, HasSubstr("Período 08/01/2018 - 31/01/2018 já cadastrado anteriormente "));
  EXPECT_THAT(trimestre, HasSubstr("Período 01/02/2018 - 28/02/2018 inserido com sucesso "));
  EXPECT_THAT(trimestre, HasSubstr("Período 01/03/2018 - 31/03/2018 inserido com sucesso "));
  EXPECT_EQ(Linhas("SELECT CODIGO, DATAINICIAL FROM DOWNLOADXMLESOCIAL WHERE CODIGOEMPRESA = 1 ORDER BY CODIGO"),
            "1,08/01/2018;2,01/02/2018;3,01/03/2018;");
}

// Codes grow within each company; a company without eSocial configuration is
// scheduled all the same, with the warning once per period.
TEST_P(DPDownloadXMLeSocialConfigTeste, CodigosPorEmpresaEAvisoSemConfiguracao) {
  Esvaziar({"ESOCIALCFG"});
  Rodar(1, "01/01/2023", "28/02/2023");
  const std::string semConfig = Rodar(2, "01/01/2023", "31/03/2023");
  const std::string aviso = "A Empresa 2 Não Possui Configuração na Tabela ESOCIALCFG. Revise.";
  std::size_t vezes = 0;
  for (std::size_t p = semConfig.find(aviso); p != std::string::npos; p = semConfig.find(aviso, p + 1)) ++vezes;
  EXPECT_EQ(vezes, 3u);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGO FROM DOWNLOADXMLESOCIAL ORDER BY CODIGOEMPRESA, CODIGO"),
            "1,1;1,2;2,1;2,2;2,3;");
}

TEST_P(DPDownloadXMLeSocialConfigTeste, PainelEAvisoDaTela) {
  auto& processo = Abrir<TnRuvDPDownloadXMLeSocialConfig>("TnRuvDPDownloadXMLeSocialConfig");
  EXPECT_TRUE(processo.Param("pCodigoEmpresa").Required());
  EXPECT_EQ(processo.Param("pDataInicial").Hint(), "Informe o Período de Apuração Inicial");
  EXPECT_EQ(processo.Param("pDataFinal").Hint(), "Informe o Período de Apuração Final");
  EXPECT_FALSE(processo.Param("pAreaTrabalhoImportacao").Visible());
  EXPECT_EQ(processo.GetControlValues("pAreaTrabalhoImportacao"), "0");
  const TnCartoesTela* cartoes = CartoesDaTela(&processo);
  ASSERT_NE(cartoes, nullptr);
  ASSERT_EQ(cartoes->Alertas().size(), 1u);
  EXPECT_EQ(cartoes->Alertas()[0].tamanhoDesktop, 8);
  EXPECT_EQ(cartoes->Alertas()[0].tamanhoCloud, 18);
  EXPECT_THAT(cartoes->Alertas()[0].texto, HasSubstr("pela Origem de Importação por \"Arquivos XML Local\""));
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(DPDownloadXMLeSocialConfigTeste);

}  // namespace nRuvDPDownloadXMLeSocialConfig_U_test
}  // namespace corvane
