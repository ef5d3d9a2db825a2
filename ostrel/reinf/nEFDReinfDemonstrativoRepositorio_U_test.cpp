/*
 * Seeds transactions, runs the three statements and checks which transaction codes come back, with
 * a few checks on the SQL text itself. The fixture reduces each result to one sorted,
 * comma-separated string, so these tests compare sets of codes and not row order.
 * CompetenciaGenerica adds the rows that the statements built with the flag false read, which lets
 * one set of transactions serve both variants.
 */
#include "nEFDReinfDemonstrativoRepositorio_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nDemonstrativoReinfTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {
namespace nEFDReinfDemonstrativoRepositorio_U_test {

using namespace fw;
using namespace teste_demonstrativo;
using bookkeeping::TnReinfEventos;
using bookkeeping::TnReinfEventosReaberturaFechamento;
namespace {

class EFDReinfDemonstrativoRepositorioTeste : public TnTesteDemonstrativo {
 protected:
  // The transaction codes the statement lists, sorted.
  std::string Codigos(const std::string& sql) {
    // The values are bound by position: company 1, then the first and last day of the configured
    // period. A statement that named its parameters in another order would get them swapped.
    auto ds = ExecutarSQL(sql, TnParametros(TnValores{TnValor(1), TnValor(config_.FDataInicial), TnValor(config_.FDataFinal)}));
    std::vector<std::int64_t> codigos;
    for (ds->First(); !ds->Eof(); ds->Next()) codigos.push_back(ds->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64());
    // The generated and comparative statements have no ORDER BY, so the codes are sorted to make
    // the comparison stable.
    std::sort(codigos.begin(), codigos.end());
    std::string r;
    for (auto c : codigos) r += (r.empty() ? "" : ",") + std::to_string(c);
    return r;
  }
  // The competence in the generic ESOCIALDADOS, as the older generators wrote it.
  void CompetenciaGenerica(std::int64_t codigo, const char* valor, const char* tabela = "AGENDAR2010") {
    // The row carries the same TABELA and CAMPO pair that the generic join filters on; with
    // another tabela it belongs to another event and must not match R-2010.
    Semear("ESOCIALDADOS", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                            {"TABELA", TnValor(std::string(tabela))},
                            {"CAMPO", TnValor(std::string("COMPETENCIA"))},
                            {"VALOR", TnValor(std::string(valor))}});
  }
};

// Generated values: statuses 0, 1, 3, 4, 6 and 8 of the event, company,
// bookkeeping and month; from the key table or the generic one.
TEST_P(EFDReinfDemonstrativoRepositorioTeste, GeradosListaOsStatusDoMesNasDuasTabelas) {
  // Statuses 0 to 19 become codes 100 to 119, so the expected string reads as the status list plus
  // 100, and every status outside the list is shown to be left out.
  for (int status = 0; status <= 19; ++status) {
    Transacao({.codigo = 100 + status, .status = status});
    CompetenciaGenerica(100 + status, "2025-03-01");
  }
  // The next three rows each depart from the fixture's defaults in one respect (month, event,
  // company), so an unexpected code points to the condition that failed.
  Transacao({.codigo = 200, .competencia = "2025-04-01"});  // another month
  CompetenciaGenerica(200, "2025-04-01");
  Transacao({.codigo = 201, .evento = "R-2020"});           // another event
  CompetenciaGenerica(201, "2025-03-01", "AGENDAR2020");
  Transacao({.codigo = 202, .empresa = 2});                 // another company
  const char* esperado = "100,101,103,104,106,108";
  EXPECT_EQ(Codigos(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoGeradosTavirel(TnReinfEventos::R2010, TipoCon())),
            esperado);
  // The flag false forces the generic ESOCIALDADOS join whatever the layer would choose for the
  // event.
  EXPECT_EQ(Codigos(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoGeradosTavirel(TnReinfEventos::R2010, TipoCon(),
                                                                                      false)),
            esperado);
  const std::string sql = TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoGeradosTavirel(TnReinfEventos::R2010, TipoCon());
  EXPECT_NE(sql.find("T.STATUS IN (0,1,3,4,6,8)"), std::string::npos) << sql;
  EXPECT_EQ(sql.find("XMLRETORNO"), std::string::npos);
  EXPECT_NE(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoGeradosTavirel(TnReinfEventos::R2030, TipoCon())
                .find("X.XMLRETORNO"),
            std::string::npos);
}

// Comparative: processed only, and a processed transaction replaced by a
// processed rectification is listed through the rectification.
TEST_P(EFDReinfDemonstrativoRepositorioTeste, ComparativoListaAProcessadaNaoRetificada) {
  // 1 is hidden by its processed rectification 2, which is listed itself. 3 stays because its
  // rectification 4 has status 3, and 4 and 5 fail the status condition on their own.
  Transacao({.codigo = 1});                                    // rectified by 2, processed
  Transacao({.codigo = 2, .retifica = 1});
  Transacao({.codigo = 3});                                    // its rectification 4 is not processed
  Transacao({.codigo = 4, .status = 3, .retifica = 3});
  Transacao({.codigo = 5, .status = 7});
  for (std::int64_t c = 1; c <= 5; ++c) CompetenciaGenerica(c, "2025-03-01");
  EXPECT_EQ(Codigos(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoComparativo(TnReinfEventos::R2010, TipoCon())),
            "2,3");
  EXPECT_EQ(
      Codigos(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoComparativo(TnReinfEventos::R2010, TipoCon(), false)),
      "2,3");
}

// Consolidated: the latest processed closing of the month (DATAHORALCTO).
TEST_P(EFDReinfDemonstrativoRepositorioTeste, ConsolidadoEhOFechamentoProcessadoMaisRecente) {
  const std::string sql =
      TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoConsolidado(TnReinfEventosReaberturaFechamento::R2099, TipoCon());
  // Run before any seeding to cover the empty result. The same text is reused below, since it
  // depends only on the event and the connection type.
  EXPECT_EQ(Codigos(sql), "");
  // 12 is the expected one: 10 is earlier, 11 is another event, and 13 and 14 are later but fail
  // on status and month. Taking the latest row before filtering would wrongly give 14.
  Transacao({.codigo = 10, .evento = "R-2099", .hora = 9});
  Transacao({.codigo = 11, .evento = "R-2098", .hora = 10});
  Transacao({.codigo = 12, .evento = "R-2099", .hora = 11});
  Transacao({.codigo = 13, .evento = "R-2099", .status = 7, .hora = 12});
  Transacao({.codigo = 14, .evento = "R-2099", .competencia = "2025-04-01", .hora = 13});
  EXPECT_EQ(Codigos(sql), "12");
  EXPECT_NE(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoConsolidado(TnReinfEventosReaberturaFechamento::R4099,
                                                                          TipoCon())
                .find("ESOCIALDADOSR4099"),
            std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(EFDReinfDemonstrativoRepositorioTeste);

}  // namespace
}  // namespace nEFDReinfDemonstrativoRepositorio_U_test
}  // namespace ostrel
