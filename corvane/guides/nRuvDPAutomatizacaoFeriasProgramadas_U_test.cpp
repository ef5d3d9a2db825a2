/*
 * Runs the vacation automation end to end against the demo data, with a fake PDF printer and,
 * where publishing matters, a local server in place of the portal. The fixture seeds a group of
 * two companies, one with scheduled vacations and one without, so a single run covers both
 * outcomes. Each run test calls Configurar to save the setting, then Rodar, and then looks at the
 * message lines, the files on disk and the requests received. The remaining tests check the saved
 * parameters, the folder name and the demo's own setting without a run.
 */
#include "nRuvDPAutomatizacaoFeriasProgramadas_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "corvane/thirdparties/automation/nParametrosReciboFeriasProg_U.h"
#include "corvane/guides/api/nRuvServicosGuiaTeste_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "nRuvAutomatizacaoFeriasProgramadasUtil_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"
#include "platform/report/nModeloRelatorio_U.h"
#include "platform/report/nRelatorioDocumento_U.h"
#include "platform/report/testsupport/nImpressoraPDFFalsa_U.h"

namespace corvane {
namespace nRuvDPAutomatizacaoFeriasProgramadas_U_test {

using namespace fw;
namespace {

// The graphic receipt as the automation finds it by name: one page per
// vacation receipt of the company starting in the configured range (March
// and April 2026) when it prints.
class TstRRReciboFeriasGraf : public report::TnRelatorioDocumento {
 protected:
  std::string TituloDocumento() const override { return "Recibo de Férias"; }
  std::string NomeArquivoDocumento() const override { return "recibo"; }
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override {
    const report::TnModeloRelatorio modelo("<section class=\"pagina\">Recibo de férias</section>");
    auto r = ExecutarSQL("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND DATAINICIALFERIAS BETWEEN :DE AND :ATE",
                         {{"E", Empresa()}, {"DE", TnData::DeAnoMesDia(2026, 3, 1)}, {"ATE", TnData::DeAnoMesDia(2026, 4, 30)}});
    // With no receipts the loop writes no page, and this is what leads the automation to its "no
    // scheduled vacations" branch.
    for (int i = r->Fields(0).ComoInteger(); i > 0; --i) escritor.Pagina(modelo, {});
  }
};
const TnMetaClasseDe<TstRRReciboFeriasGraf> kMetaReciboGraf("TnruvRRReciboFeriasGraf");

// Kept apart from the demo's own setting 1, which the last test reads.
constexpr int kConfig = 900;
constexpr int kGrupo = 900;
constexpr int kEmpresaSemFerias = 20;  // the demo's school: no schedule in March and April 2026

// Gives each test its own output folder, the fake printer and a processing group holding companies
// 1 and 20.
class AutomatizacaoFeriasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to check for it
    // and stop as well.
    if (IsSkipped()) return;
    nRegisterClass(kMetaReciboGraf);
    impressora_ = report::teste::UsarImpressoraFalsa(Contexto());
    // The process id and the connection type are part of the name, so parallel test processes and
    // the runs on different engines do not share files.
    pasta_ = std::filesystem::temp_directory_path() /
             ("tavirel-ferias-" + std::to_string(::getpid()) + "-" + std::to_string(TipoCon()));
    // Clears what an aborted run with the same name may have left, since the tests also assert
    // that some files and folders do not exist.
    std::filesystem::remove_all(pasta_);
    SelecionarDemo();
    // Carla's December notice is no case here.
    Conexao().Executar("DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
    Semear("GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", kGrupo}, {"DESCRGRUPOPROC", "Férias"}});
    // Company 1 comes before the school, number 20, in the run; the failure test relies on this
    // order.
    for (int empresa : {1, kEmpresaSemFerias})
      Semear("GRUPOEMPRESA", {{"CODIGOGRUPOPROC", kGrupo}, {"CODIGOEMPRESAPROC", empresa}});
  }
  void TearDown() override {
    nUnRegisterClass(kMetaReciboGraf);
    std::filesystem::remove_all(pasta_);
    TnTesteModulo::TearDown();
  }

  // Saves a setting that names either the group or company 1 and leaves the other column null. The
  // envio text goes straight to ENVIOAUTOVANTA, where "1" asks for publication.
  void Configurar(const char* envio, bool grupo = true) {
    // The saved text has a section line and then name=value lines ending in CRLF. The company is
    // left empty because the automation fills it in for each company.
    const std::string parametros = "[actnruvRRReciboFeriasGraf]\r\npDataInicialFerias=01/03/2026\r\n"
                                   "pDataFinalFerias=30/04/2026\r\npCodigoEmpresa=\r\n";
    Semear("CFGAUTOMCALCPROGFERIAS", {{"CODIGOCONFIGFERIAS", kConfig},
                                      {"DESCRICAOCONFIG", "Teste"},
                                      {"CODIGOEMPRESA", grupo ? TnValor() : TnValor(1)},
                                      {"CODIGOGRUPOPROC", grupo ? TnValor(kGrupo) : TnValor()},
                                      {"PROCESSAR", 2},
                                      {"DIASANTECCALCULOPROGFERIAS", 10},
                                      {"DIRETORIO", pasta_.string()},
                                      {"ARQUIVOPARAMETROS", parametros},
                                      {"ENVIOAUTOVANTA", envio},
                                      {"TIPOENVIOVANTA", "7"}});
  }

  // Runs the automation; its message lines, and the failure that ended it
  // as the last one.
  std::vector<std::string> Rodar() {
    auto& dm = Abrir<TnRuvDPAutomatizacaoFeriasProgramadas>("TnRuvDPAutomatizacaoFeriasProgramadas");
    dm.SetMsgTreeExibir(false);
    dm.DefinirParametro(kParamCodigoConfigFerias, std::to_string(kConfig));
    std::string falha;
    // A failure is kept as text and not rethrown, so a test can check both the messages written
    // before it and the failure itself.
    try {
      dm.ExecutarProcesso();
    } catch (const std::exception& e) {
      falha = e.what();
    }
    std::vector<std::string> linhas;
    std::istringstream texto(dm.Mensagens().EmTexto());
    for (std::string l; std::getline(texto, l);) linhas.push_back(l);
    if (!falha.empty()) linhas.push_back(falha);
    return linhas;
  }

  std::filesystem::path Arquivo(const std::string& empresa) const {
    // Builds the path with the automation's own PastaEmpresa, so the tests follow its folder rule;
    // that rule is checked against fixed text in PastaDaEmpresaComNomeSeguro.
    return TnRuvDPAutomatizacaoFeriasProgramadas::PastaEmpresa(pasta_.string(), empresa, TnData::Hoje()) /
           kArquivoReciboFerias;
  }

  static bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
    // Looks for a part of a line, so a test need not know what else the line holds.
    for (const std::string& l : linhas)
      if (l.find(texto) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<report::teste::TnImpressoraPDFFalsa> impressora_;
  std::filesystem::path pasta_;
};

TEST_P(AutomatizacaoFeriasTeste, GrupoImprimeUmArquivoPorEmpresaSemPublicar) {
  Configurar("0");
  const auto linhas = Rodar();
  // The calculation made the receipts before the print.
  EXPECT_NE(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1"), "0;");
  EXPECT_TRUE(std::filesystem::exists(Arquivo("Empresa Demonstração")));
  EXPECT_FALSE(std::filesystem::exists(Arquivo("Escola Demonstração")));
  // The folder is made before the print, so it is there even though the school has no file.
  EXPECT_TRUE(std::filesystem::is_directory(Arquivo("Escola Demonstração").parent_path()));
  // The full stop matters: the message for a company without receipts goes on with a comma after
  // "sucesso", so this text matches only the successful outcome.
  EXPECT_TRUE(Contem(linhas, "Empresa: Empresa Demonstração - Executado com sucesso."));
  EXPECT_TRUE(Contem(linhas, std::string("Empresa: Escola Demonstração - ") + kMsgSemFeriasProgramadas));
  ASSERT_FALSE(impressora_->impressoes.empty());
  EXPECT_NE(impressora_->impressoes[0].html.find("Recibo de férias"), std::string::npos);
}

TEST_P(AutomatizacaoFeriasTeste, PublicaSoOArquivoComRecibos) {
  corvane::teste::TnAmbienteRestTeste rest("ferias-programadas");
  corvane::teste::PortalVantaNoLoopback(rest);
  // One reply is enough, because only company 1 has a file to publish.
  rest.servidor.Enfileirar({200, "{}", "application/json"});
  Configurar("1");
  const auto linhas = Rodar();
  const auto pedidos = rest.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u) << "a escola, sem recibos, não é publicada";
  EXPECT_EQ(pedidos[0].caminho, "/portal/documentos");
  EXPECT_EQ(pedidos[0].cabecalhos.at("authorization"), "Bearer token-do-portal");
  EXPECT_NE(pedidos[0].corpo.find(R"("tipoDocumento":"RECIBO DE FÉRIAS GRÁFICO")"), std::string::npos);
  // The "7" is the TIPOENVIOVANTA saved by Configurar, so the setting's send type reaches the
  // portal.
  EXPECT_NE(pedidos[0].corpo.find(R"("tipoEnvio":"7")"), std::string::npos);
  EXPECT_NE(pedidos[0].corpo.find(R"("nomeArquivo":"Recibo de Férias.pdf")"), std::string::npos);
  EXPECT_TRUE(Contem(linhas, std::string("Empresa: Escola Demonstração - ") + kMsgSemFeriasProgramadas));
}

TEST_P(AutomatizacaoFeriasTeste, SemOPortalNadaEEnviadoEARodadaDiz) {
  // Takes the portal address away while the setting still asks for publication, so the sending
  // reports that it is not configured instead of failing.
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = NULL");
  Configurar("1");
  const auto linhas = Rodar();
  EXPECT_TRUE(std::filesystem::exists(Arquivo("Empresa Demonstração")));
  EXPECT_TRUE(Contem(linhas, kMsgVantaNaoConfiguradoFerias)) << ::testing::PrintToString(linhas);
  // The school comes after the company that got the warning, so its line proves that the run went
  // on.
  EXPECT_TRUE(Contem(linhas, std::string("Empresa: Escola Demonstração - ") + kMsgSemFeriasProgramadas));
}

TEST_P(AutomatizacaoFeriasTeste, PublicacaoQueFalhaParaComAsEmpresasAnterioresFeitas) {
  corvane::teste::TnAmbienteRestTeste rest("ferias-programadas-falha");
  corvane::teste::PortalVantaNoLoopback(rest);
  // The error reply goes to company 1, the first to publish, so the run ends before the school's
  // turn.
  rest.servidor.Enfileirar({500, "{}", "application/json"});
  Configurar("1");
  const auto linhas = Rodar();
  EXPECT_TRUE(Contem(linhas, "O Vanta respondeu HTTP 500.")) << ::testing::PrintToString(linhas);
  EXPECT_TRUE(std::filesystem::exists(Arquivo("Empresa Demonstração")));
  // The receipts outlast the failure because the run has no transaction around it that would roll
  // them back.
  EXPECT_NE(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1"), "0;");
  // The check is on the folder and not the file: a missing file would also fit a school that was
  // handled but had no receipts.
  EXPECT_FALSE(std::filesystem::exists(Arquivo("Escola Demonstração").parent_path()));
}

TEST_P(AutomatizacaoFeriasTeste, ParametrosSalvosPorNome) {
  auto p = TnRuvAutomatizacaoFeriasProgramadasUtil::New()->CarregarParametros(
      "[actnruvRRReciboFeriasGraf]\r\npDataInicialFerias=01/03/2026\r\npFiltro=A=B\r\n");
  // Names are found whatever their case, and the value starts after the first "=", so
  // "pFiltro=A=B" gives "A=B". An unknown name gives empty text.
  EXPECT_EQ(p->Valor("PDATAINICIALFERIAS"), "01/03/2026");
  EXPECT_EQ(p->Valor("pFiltro"), "A=B");
  EXPECT_EQ(p->Valor("pNenhum"), "");
  p->DefinirValor("pFiltro", "C");
  p->DefinirValor("pCodigoEmpresa", "1");
  // Lista alternates names and values. Setting pFiltro replaced its value in place, while
  // pCodigoEmpresa, not in the text, was added at the end.
  EXPECT_EQ(p->Lista(), (std::vector<std::string>{"pDataInicialFerias", "01/03/2026", "pFiltro", "C",
                                                  "pCodigoEmpresa", "1"}));
}

TEST_P(AutomatizacaoFeriasTeste, PastaDaEmpresaComNomeSeguro) {
  // The slash and the colon are dropped, while the space and the accent stay.
  EXPECT_EQ(TnRuvDPAutomatizacaoFeriasProgramadas::PastaEmpresa("/dados", "A/B: Comércio", TnData::DeAnoMesDia(2026, 12, 9)),
            std::filesystem::path("/dados") / "Automação Férias Programadas" / "AB Comércio" / "2026_12_09");
}

TEST_P(AutomatizacaoFeriasTeste, DemonstracaoTemUmaConfiguracaoSemPublicacao) {
  // Reads as setting 1, company 1, publication "0": running the demo's setting sends nothing.
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIGFERIAS, CODIGOEMPRESA, ENVIOAUTOVANTA FROM CFGAUTOMCALCPROGFERIAS "
                   "WHERE CODIGOCONFIGFERIAS = 1"),
            "1,1,0;");
}

// Cases written with TEST_P run only once their suite is instantiated, so this line must stay for
// the tests above to take effect.
TAVIREL_NOS_DOIS_MOTORES(AutomatizacaoFeriasTeste);

}  // namespace
}  // namespace nRuvDPAutomatizacaoFeriasProgramadas_U_test
}  // namespace corvane
