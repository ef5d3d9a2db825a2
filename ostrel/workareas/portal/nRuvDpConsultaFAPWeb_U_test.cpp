#include "nRuvDpConsultaFAPWeb_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace ostrel {
namespace nRuvDpConsultaFAPWeb_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

constexpr const char* kFap = "https://fap.teste";
constexpr const char* kSenha = "s3nha\"');x()//";

// The FAP portal as the fake answers it: the login leads to the results
// page, and each reading script answers the value of the establishment it
// names (by its inscription without leading zeros).
struct TnPortalFAP {
  std::map<std::string, std::string> valores;  // inscription -> the text the page shows
  void operator()(report::teste::TnNavegadorFalso& n) {
    n.aoScript = [this](const std::string& script, report::teste::TnNavegadorFalso& nav) {
      if (script.find("form:senha") != std::string::npos)
        nav.Carregar(std::string(kFap) + "/FapWeb/pages/consulta/resultadoConsultaFap.xhtml");
      if (script.find("form:estabelecimento") == std::string::npos) return;
      for (const auto& [inscricao, valor] : valores)
        if (script.find("\"" + inscricao + "\"") != std::string::npos)
          nav.Notificar(std::string(kNotificacaoValorFAP) + "|" + valor);
    };
  }
};

class ConsultaFAPWebTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The demo's establishment 1 (12.345.678/0001-95) and a second one whose
    // inscription begins with a zero, with its RAT of 2024.
    Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", "Filial"}, {"TIPOINSCR", 2},
                     {"INSCRFEDERAL", "01.234.567/0002-76"}});
    Semear("INTEGRACAOFAP", {{"CODIGOEMPRESA", 1}, {"COMPET", TnData::DeAnoMesDia(2024, 1, 1)}});
    Semear("INTEGRACAOFAPESTAB", {{"CODIGOEMPRESA", 1},
                                  {"COMPET", TnData::DeAnoMesDia(2024, 1, 1)},
                                  {"CODIGOESTAB", 2},
                                  {"PERCENTUALFAP", TnDecimal::DeTexto("1.0000")},
                                  {"PERCENTUALRAT", TnDecimal::DeTexto("3.0000")},
                                  {"CODIGOPROCESSOJUDADMRAT", 55}});
  }
  TnRuvDpConsultaFAPWeb& Tela(const std::string& empresa, const std::string& ano) {
    auto& t = Abrir<TnRuvDpConsultaFAPWeb>(kClasseConsultaFAPWeb);
    t.SetEnderecoPortal(kFap);
    t.SetMsgTreeExibir(false);
    t.DefinirParametro("pCodigoEmpresa", empresa);
    t.DefinirParametro("pAnoBase", ano);
    t.DefinirParametro("pCnpjRaiz", "12345678");
    t.DefinirParametro("pSenha", kSenha);
    return t;
  }
  // "estab fap rat processo" of the company's rows of a competence.
  std::vector<std::string> Filiais(int ano) {
    std::vector<std::string> linhas;
    auto ds = Contexto().Conexao().Abrir(
        "SELECT CODIGOESTAB, PERCENTUALFAP, PERCENTUALRAT, CODIGOPROCESSOJUDADMRAT FROM INTEGRACAOFAPESTAB "
        "WHERE CODIGOEMPRESA = 1 AND COMPET = :C ORDER BY CODIGOESTAB",
        {{"C", TnData::DeAnoMesDia(ano, 1, 1)}});
    for (ds->First(); !ds->Eof(); ds->Next())
      linhas.push_back(ds->FieldByName("CODIGOESTAB").ComoString() + " " +
                       TnDecimal::DeDouble(ds->FieldByName("PERCENTUALFAP").ComoDouble(), -1).ParaTexto() + " " +
                       TnDecimal::DeDouble(ds->FieldByName("PERCENTUALRAT").ComoDouble(), -1).ParaTexto() + " " +
                       (ds->FieldByName("CODIGOPROCESSOJUDADMRAT").EhNulo()
                            ? std::string("-")
                            : ds->FieldByName("CODIGOPROCESSOJUDADMRAT").ComoString()));
    return linhas;
  }
  std::int64_t Empresas(int ano) {
    auto ds = Contexto().Conexao().Abrir("SELECT COUNT(*) AS N FROM INTEGRACAOFAP WHERE CODIGOEMPRESA = 1 AND COMPET = :C",
                                         {{"C", TnData::DeAnoMesDia(ano, 1, 1)}});
    return ds->Fields(0).ComoInt64();
  }
};

TEST(ConsultaFAPWebValor, ValorLidoDoPortal) {
  const struct {
    const char* texto;
    const char* valor;
  } casos[] = {{"0,9876", "0.9876"}, {" 1.2345 ", "1.2345"}, {"2", "2"}, {"-1", "-1"}, {"", "-1"}, {"Bloqueado", "-1"}};
  for (const auto& c : casos) EXPECT_EQ(TnRuvDpConsultaFAPWeb::LerDecimalFAP(c.texto).ParaTexto(), c.valor) << c.texto;
}

// Without a browser nothing is sent and nothing is written.
TEST_P(ConsultaFAPWebTeste, SemNavegadorNadaGravado) {
  auto& tela = Tela("1", "2025");
  EXPECT_EQ(Erro([&] { tela.Processar(); }), report::kMsgNavegadorPortalIndisponivel);
  EXPECT_EQ(Empresas(2026), 0);
  EXPECT_EQ(Filiais(2025), std::vector<std::string>{"1 0.95 2 -"});
}

// Two establishments of a new base year: the company's row for 1 January and
// one row per establishment, each with the RAT and lawsuit code of its latest
// earlier competence; the form is then closed by the screen. The inscription
// with a leading zero is matched without it; the password goes in as a
// script string and never into the log.
TEST_P(ConsultaFAPWebTeste, DoisEstabelecimentosGravadosEFechado) {
  TnPortalFAP portal;
  portal.valores = {{"12345678000195", "0,9876"}, {"1234567000276", "1,1000"}};
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela("1", "2026");
  ASSERT_TRUE(tela.Processar());
  EXPECT_TRUE(tela.FinalizouProcesso());
  EXPECT_TRUE(instalacao.Navegador().fechadoPeloProcesso);
  EXPECT_EQ(Empresas(2026), 1);
  EXPECT_EQ(Filiais(2026), (std::vector<std::string>{"1 0.9876 2 -", "2 1.1 3 55"}));
  const auto& scripts = instalacao.Navegador().scripts;
  ASSERT_FALSE(scripts.empty());
  EXPECT_THAT(scripts[0], HasSubstr("= \"s3nha\\\"\\u0027);x()//\";"));
  EXPECT_THAT(scripts[0], HasSubstr("= \"12345678\";"));
  for (const std::string& linha : tela.LinhasLog()) EXPECT_EQ(linha.find("s3nha"), std::string::npos) << linha;
  // The reading script takes a blocked factor from the current table, any other from the history.
  EXPECT_THAT(scripts[1], HasSubstr("#tableValorFap .negrito"));
  EXPECT_THAT(scripts[1], HasSubstr("'Bloqueado'"));
  EXPECT_THAT(scripts[1], HasSubstr("#tableHistoricoFap .negrito"));
  EXPECT_THAT(scripts[1], HasSubstr("'form:anoVigencia', \"2026\""));
  EXPECT_THAT(scripts[1], HasSubstr("\"VALOR_FAP_ORIGINAL|-1\""));
}

// A year already there: the rows get the new FAP, their RAT kept.
TEST_P(ConsultaFAPWebTeste, CompetenciaExistenteSoTrocaOFAP) {
  TnPortalFAP portal;
  portal.valores = {{"12345678000195", "1,0500"}, {"1234567000276", "0,7000"}};
  Semear("INTEGRACAOFAPESTAB", {{"CODIGOEMPRESA", 1},
                                {"COMPET", TnData::DeAnoMesDia(2025, 1, 1)},
                                {"CODIGOESTAB", 2},
                                {"PERCENTUALFAP", TnDecimal::DeTexto("1.0000")},
                                {"PERCENTUALRAT", TnDecimal::DeTexto("1.0000")}});
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela("1", "2025");
  ASSERT_TRUE(tela.Processar());
  EXPECT_EQ(Empresas(2025), 1);
  EXPECT_EQ(Filiais(2025), (std::vector<std::string>{"1 1.05 2 -", "2 0.7 1 -"}));
}

// A value that is not a number, a year the portal does not offer, or an
// establishment without an earlier RAT: that establishment is not written;
// the others are.
TEST_P(ConsultaFAPWebTeste, EstabelecimentosSemValorNaoGravados) {
  Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 3}, {"NOMEESTAB", "Nova"}, {"TIPOINSCR", 2},
                   {"INSCRFEDERAL", "12.345.678/0003-57"}});
  const struct {
    std::string valor2;
    std::vector<std::string> filiais;
  } casos[] = {{"Sem valor", {"1 0.9 2 -"}}, {"-1", {"1 0.9 2 -"}}, {"1,2000", {"1 0.9 2 -", "2 1.2 3 55"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor2);
    Esvaziar({"INTEGRACAOFAP"});
    TnPortalFAP portal;
    portal.valores = {{"12345678000195", "0,9000"}, {"1234567000276", c.valor2}, {"12345678000357", "1,0000"}};
    report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
    auto& tela = Tela("1", "2027");
    ASSERT_TRUE(tela.Processar());
    EXPECT_EQ(Empresas(2027), 1);
    EXPECT_EQ(Filiais(2027), c.filiais);
    EXPECT_EQ(tela.Estabelecimentos().Count(), 3);
    EXPECT_EQ(tela.Estabelecimentos()[2].PercentualFap(), 1.0);
    EXPECT_THAT(tela.Mensagens().EmTexto(), HasSubstr("Estabelecimento 3 sem RAT de competência anterior"));
    Contexto().Conexao().Executar("DELETE FROM INTEGRACAOFAPESTAB WHERE COMPET = :C", {{"C", TnData::DeAnoMesDia(2027, 1, 1)}});
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseConsultaFAPWeb);
  }
}

// A company without establishments: the page stays open and nothing is written.
TEST_P(ConsultaFAPWebTeste, SemEstabelecimentoNadaGravado) {
  TnPortalFAP portal;
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela("77", "2026");
  ASSERT_TRUE(tela.Processar());
  EXPECT_EQ(tela.Estabelecimentos().Count(), 0);
  EXPECT_FALSE(tela.FinalizouProcesso());
  EXPECT_FALSE(instalacao.Navegador().fechadoPeloProcesso);
  EXPECT_EQ(Empresas(2026), 0);
}

// A write that fails is raised to the caller with its message, everything rolled back.
TEST_P(ConsultaFAPWebTeste, FalhaNaGravacaoDesfazTudo) {
  TnPortalFAP portal;
  portal.valores = {{"12345678000195", "0,9000"}, {"1234567000276", "123456789012345678"}};
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela("1", "2026");
  EXPECT_THAT(Erro([&] { tela.Processar(); }), ::testing::StartsWith(kMsgErroPersistirFAP));
  EXPECT_EQ(Empresas(2026), 0);
  EXPECT_TRUE(Filiais(2026).empty());
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaFAPWebTeste);

}  // namespace
}  // namespace nRuvDpConsultaFAPWeb_U_test
}  // namespace ostrel
