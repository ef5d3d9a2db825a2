/*
 * Checks the actions of the initial-load items together with the caption, counting and chart
 * helpers of the neighbouring work area units. The builders are compared as plain values, while
 * the production test and the counts run against rows seeded into the test database. Cases that
 * count or take a minimum empty their table first, since other rows would change the result. The
 * macro at the end puts the whole fixture through both engines.
 */
#include "nRuvActionsEventosIniciaisAreaTrabalho_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nRuvControleAreaTrabalho_U.h"
#include "nRuvControleTela_U.h"
#include "nRuvAreaTrabalhoRepositorio_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvActionsEventosIniciaisAreaTrabalho_U_test {

using namespace fw;
namespace {

using TnPares = std::vector<std::pair<std::string, std::string>>;

class AcoesIniciaisTeste : public teste::TnTesteModulo {
 protected:
  // Seeds one configuration row. The text must be a date that LerBR can read, because its result
  // is dereferenced at once.
  void Configuracao(int empresa, const char* data, int ambiente) {
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(empresa)},
                          {"DATAINICIAL", TnValor(*TnData::LerBR(data))},
                          {"TIPOAMBIENTE", TnValor(ambiente)}});
  }
};

// What each handler opens, the company taken from gCodigoEmpresa.
TEST_P(AcoesIniciaisTeste, ParametrosDosProcessos) {
  // The blanks around 7 prove the trimming: the expected parameter is "7". It has to be set before
  // the table below, whose initializers already call the builders.
  Contexto().SetarValorExternalVar("gCodigoEmpresa", " 7 ");
  using A = TnRuvActionsEventosIniciaisAreaTrabalho;
  struct Caso {
    TnAberturaEventosIniciais abertura;
    const char* classe;
    TnPares parametros;
  };
  const Caso casos[] = {
      {A::GerarEventosIniciais(0), kClasseGerarEventosIniciais, {{"pCodigoEmpresa", "7"}, {"pTipoEvento", "0"}}},
      {A::GerarEventosIniciais(1), kClasseGerarEventosIniciais, {{"pCodigoEmpresa", "7"}, {"pTipoEvento", "1"}}},
      {A::GerarEventosIniciais(2), kClasseGerarEventosIniciais, {{"pCodigoEmpresa", "7"}, {"pTipoEvento", "2"}}},
      {A::GerarEventosPeriodicos("29/12/2026 10:00:00"), kClasseGerarEventosIniciaisPeriodicos,
       {{"pCodigoEmpresa", "7"}, {"pCompet", "29/12/2026 10:00:00"}}},
      {A::ExcluirEventosTransacao(), kClasseExclusaoESocialTransacao, {{"pCodigoEmpresa", "7"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    EXPECT_EQ(c.abertura.classe, c.classe);
    EXPECT_EQ(c.abertura.parametros, c.parametros);
  }
}

// Production when the smallest environment of the company's rows is 1; no
// row, or an active company that is no number (company 0), is not.
TEST_P(AcoesIniciaisTeste, ProducaoPeloMenorAmbiente) {
  Esvaziar({"ESOCIALCFG"});
  // Company 1 has environments 2 and 1, so its minimum is 1; company 2 has only 2. The dates
  // differ but play no part, as the query does not look at them.
  Configuracao(1, "01/01/2020", 2);
  Configuracao(1, "01/01/2024", 1);
  Configuracao(2, "01/01/2024", 2);
  struct Caso {
    const char* ativa;
    bool producao;
  };
  auto acoes = TnSingleton<TnRuvActionsEventosIniciaisAreaTrabalho>::GetInstance();
  EXPECT_TRUE(UtilitarioRegistrado(acoes.get()));
  // Without an active company of its own, the selected one.
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "");
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  EXPECT_TRUE(acoes->TemESocialCfgProducao());
  // Cleared so that the empty active company below cannot fall back to company 1 and answer true.
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "");
  // "3" is a valid company without rows, so it reaches the null minimum.
  for (const Caso& c : {Caso{"1", true}, Caso{"2", false}, Caso{"3", false}, Caso{"", false}, Caso{"x", false}}) {
    SCOPED_TRACE(c.ativa);
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", c.ativa);
    EXPECT_EQ(acoes->TemESocialCfgProducao(), c.producao);
  }
  // Only the address is kept, to look it up in the registry once the object is gone; it is not
  // dereferenced.
  const void* antes = acoes.get();
  TnSingleton<TnRuvActionsEventosIniciaisAreaTrabalho>::ReleaseInstance();
  // The local pointer has to go as well as the singleton's own, or the object would live on and
  // stay registered.
  acoes.reset();
  EXPECT_FALSE(UtilitarioRegistrado(antes));
}

// A tab's caption: after the first ":", trimmed; the whole caption without one.
TEST_P(AcoesIniciaisTeste, CaptionDaAba) {
  // Only the first ":" splits, so "A: B: C" keeps its second one; a dash does not split.
  for (const auto& [caption, aba] : std::vector<std::pair<const char*, const char*>>{
           {"eSocial: Transações Agendadas", "Transações Agendadas"},
           {"Transações Agendadas - eSocial", "Transações Agendadas - eSocial"},
           {"A: B: C", "B: C"}}) {
    EXPECT_EQ(TnRuvControleTela::CaptionDaAba(caption), aba);
  }
}

// The batch and status statements on both engines: a statement without
// rows counts "0"; per company or for all companies.
TEST_P(AcoesIniciaisTeste, ContagensDoRepositorio) {
  Esvaziar({"ESOCIALTRANSACAO"});
  TnRuvAreaTrabalhoRepositorio porEmpresa(true), todas(false);
  // Asked before anything is seeded, to cover the empty table.
  EXPECT_EQ(TnRuvControleAreaTrabalho::PegarQuantidadeSQL(porEmpresa.GetSQLErroServidor(1, 1)), "0");
  // One row for each of the companies 1 to 3, alike in status, event and operation: company 1
  // alone counts 1, all together 3.
  for (int i = 1; i <= 3; ++i)
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(i)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(i)},
                                {"ESCRITURACAO", TnValor(1)},
                                {"STATUS", TnValor(14)},
                                {"EVENTO", TnValor(std::string("S-1010"))},
                                {"OPERACAO", TnValor(1)},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  EXPECT_EQ(TnRuvControleAreaTrabalho::PegarQuantidadeSQL(porEmpresa.GetSQLErroServidor(1, 1)), "1");
  EXPECT_EQ(TnRuvControleAreaTrabalho::PegarQuantidadeSQL(todas.GetSQLErroServidor(1, 1)), "3");
  // Only the second argument changes from 1 to 2, and the count falls from 3 to 0.
  EXPECT_EQ(TnRuvControleAreaTrabalho::PegarQuantidadeSQL(todas.GetSQLErroServidor(1, 2)), "0");
  const auto s = porEmpresa.GetSQLTransacoesStatus(1, 1);
  auto contagem = Contexto().Conexao().Abrir(s.sql, s.parametros);
  EXPECT_EQ(TnRuvControleAreaTrabalho::PegarQuantidadeStatus(*contagem, 14), "1");
  // A status absent from the grouped rows answers "0" as text.
  EXPECT_EQ(TnRuvControleAreaTrabalho::PegarQuantidadeStatus(*contagem, 0), "0");
  const TnDataHora agora = TnDataHora::Agora();
  for (const TnGraficoAreaTrabalho& g : kGraficosAreaTrabalho) {
    SCOPED_TRACE(g.titulo);
    for (const TnRuvAreaTrabalhoRepositorio* r : {&porEmpresa, &todas}) {
      // A negative status in the chart table selects the statement over all statuses.
      const auto sql = g.status < 0 ? r->GetSQLTodos(1, 1, InicioDoMes(agora), FimDoMes(agora))
                                    : r->GetSQLTransacoesEvento(g.status, 1, 1, InicioDoMes(agora), FimDoMes(agora));
      // Only the absence of an exception is checked here, which shows that each statement runs on
      // the engine under test.
      EXPECT_NO_THROW(TnRuvControleAreaTrabalho::MontarGrafico(g.titulo, sql));
    }
  }
  const auto grafico = TnRuvControleAreaTrabalho::MontarGrafico(
      "t", todas.GetSQLTodos(1, 1, InicioDoMes(agora), FimDoMes(agora)));
  // ASSERT stops the case here if there is no slice, as the next line reads the first one. The
  // three rows share one event and so form a single slice of 3.
  ASSERT_EQ(grafico.fatias.size(), 1u);
  EXPECT_EQ(grafico.fatias[0].valor, 3);
}

// TEST_P cases run only once their fixture is instantiated, so without this line none of the above
// would be executed.
TAVIREL_NOS_DOIS_MOTORES(AcoesIniciaisTeste);

}  // namespace
}  // namespace nRuvActionsEventosIniciaisAreaTrabalho_U_test
}  // namespace ostrel
