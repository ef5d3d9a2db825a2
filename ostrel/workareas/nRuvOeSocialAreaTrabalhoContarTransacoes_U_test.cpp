/*
 * Checks the status counter against seeded transactions, through the default filter, the search
 * filter and the state before any count. Each test seeds what it needs, builds the counter over a
 * parameter map it can change, and compares sums per status list. The rows are chosen so that a
 * wrong company, date or status condition would change a total.
 */
#include "nRuvOeSocialAreaTrabalhoContarTransacoes_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nStatusAreaTrabalhoeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvOeSocialAreaTrabalhoContarTransacoes_U_test {

using namespace fw;
namespace {

class ContadorTeste : public teste::TnTesteModulo {
 protected:
  // The table is emptied so that the totals come from the test's own rows, and company 1 becomes
  // the one the default filter reads.
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALTRANSACAO"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // ESCRITURACAO is 1, the value Contar binds, and the date goes to DATAHORALCTO, the column the
  // default window tests.
  void Transacao(std::int64_t codigo, int status, const TnDataHora& geracao, int empresa = 1) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(empresa)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", TnValor(1)},
                                {"STATUS", TnValor(status)},
                                {"EVENTO", TnValor(std::string("S-1010"))},
                                {"OPERACAO", TnValor(1)},
                                {"DATAHORALCTO", TnValor(geracao)}});
  }
  std::map<std::string, std::string> parametros_;
  // The map is looked up at call time, so a parameter changed after New takes effect at the next
  // Contar.
  TnLeitorParametro Leitor() {
    return [this](std::string_view a) {
      auto it = parametros_.find(std::string(a));
      return it == parametros_.end() ? std::string() : it->second;
    };
  }
};

// The default count: a processed transaction two months old is left out, a
// pending one of any age counted, statuses 16 to 99 never, another
// company's rows never; a status without a row answers 0.
TEST_P(ContadorTeste, PadraoContaOQueAVisaoMostra) {
  const TnDataHora agora = TnDataHora::Agora();
  // Two months back lies outside the one-month window whatever the day of the month.
  const TnDataHora velho(agora.Data().SomarMeses(-2));
  Transacao(1, 8, velho);
  Transacao(2, 8, agora);
  Transacao(3, 6, velho);
  Transacao(4, 12, agora);
  Transacao(5, 14, velho);
  Transacao(6, 11, agora);
  for (int s : {16, 17, 18, 99}) Transacao(100 + s, s, agora);
  // A pending row of company 2: were the company condition lost, the pending total would be 2 and
  // not 1.
  Transacao(7, 6, agora, 2);
  auto contador = TnRuvOeSocialAreaTrabalhoContarTransacoes::New(Leitor());
  int chamadas = 0;
  contador->SetDisplay([&](IContador&) { ++chamadas; }).Contar();
  EXPECT_EQ(chamadas, 1);
  EXPECT_EQ(contador->PegarQuantidade(kStatusProcessadas), 1);
  EXPECT_EQ(contador->PegarQuantidade(kStatusPendentes), 1);
  // Statuses 12 and 14 make the 2, and the row with 14 is two months old, so rejected rows are
  // shown to ignore the window.
  EXPECT_EQ(contador->PegarQuantidade(kStatusRejeitadas), 2);
  EXPECT_EQ(contador->PegarQuantidade(kStatusOutros), 1);
  const int invalidos[] = {16, 17, 18, 99};
  EXPECT_EQ(contador->PegarQuantidade(invalidos), 0);
  EXPECT_EQ(contador->PegarQuantidade({}), 0);
}

// The search count: the searched companies in every bucket, whatever their age.
TEST_P(ContadorTeste, BuscaContaAsEmpresasEmTodosOsBaldes) {
  const TnDataHora velho(TnDataHora::Agora().Data().SomarMeses(-6));
  Transacao(1, 8, velho);
  Transacao(2, 8, velho, 2);
  Transacao(3, 17, velho, 2);
  parametros_["pCodigoEmpresa"] = "1;2";
  auto contador = TnRuvOeSocialAreaTrabalhoContarTransacoes::New(Leitor());
  contador->SetTipoFiltro(1).Contar();
  // Rows 1 and 2, one from each company and both six months old, would be missed by the default
  // filter.
  EXPECT_EQ(contador->PegarQuantidade(kStatusProcessadas), 2);
  const int invalido[] = {17};
  EXPECT_EQ(contador->PegarQuantidade(invalido), 0);
  // Checks that the query with the group subquery runs on the database; its totals are not
  // compared.
  parametros_["pCODIGOGRUPOPROC"] = "1";
  EXPECT_NO_THROW(contador->Contar());
}

// Nothing counted yet answers 0.
TEST_P(ContadorTeste, SemContagemResponde0) {
  auto contador = TnRuvOeSocialAreaTrabalhoContarTransacoes::New(Leitor());
  EXPECT_EQ(contador->PegarQuantidade(kStatusEmAndamento), 0);
}

TAVIREL_NOS_DOIS_MOTORES(ContadorTeste);

}  // namespace
}  // namespace nRuvOeSocialAreaTrabalhoContarTransacoes_U_test
}  // namespace ostrel
