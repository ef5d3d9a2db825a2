/*
 * Checks the status enumeration and the card counts with recording observers that write each
 * notification as text, such as "a:1,1,1,2". The fixture's shared list therefore shows who was
 * told, in what order and with which counts. The counting tests start from the demonstration rows,
 * or empty the table and seed their own.
 */
#include "nRuvControllerCards_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvControllerCards_U_test {

using namespace fw;
namespace {

// What each observer was told, in order, tagged with its name.
struct TnObservadorTeste : IObserver {
  // Keeps a reference to the caller's list, so the list must outlive the observer; sharing one
  // list is what makes the order between observers visible.
  TnObservadorTeste(std::string n, std::vector<std::string>& r) : nome(std::move(n)), recebidos(r) {}
  void AtualizarCards(const TValueCards& v) override {
    recebidos.push_back(nome + ":" + std::to_string(v.AAgendados) + "," + std::to_string(v.AProcessando) + "," +
                        std::to_string(v.AVerificar) + "," + std::to_string(v.AConcluido));
  }
  std::string nome;
  std::vector<std::string>& recebidos;
};

class ControllerCardsTeste : public fw::teste::TnTesteModulo {
 protected:
  // The status is the raw stored number, so a row can be seeded for any card.
  void Linha(const char* compet, int tipoGuia, int status) {
    Semear("LISTAGUIAAUTOMATIZADA", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                     {"COMPET", TnValor(fw::teste::Data(compet))},
                                     {"TIPOGUIA", TnValor(std::int16_t(tipoGuia))},
                                     {"TIPOAPURACAO", TnValor(std::int16_t(tipoGuia == 0 ? 40 : 42))},
                                     {"STATUS", TnValor(std::int16_t(status))}});
  }
  std::vector<std::string> recebidos_;
};

TEST(StatusGuiaAutomatizada, ValoresENomes) {
  using E = TnStatusGuiaAutomatizadaEnum;
  const std::vector<std::string> nomes = {"Agendado",  "Processando", "Verificar", "Concluído",
                                          "Concluído com Intervenção", "Todos"};
  ASSERT_EQ(E::Quantidade(), nomes.size());
  // The position in the list doubles as the stored value: 0 must read "Agendado" and 4 "Concluído
  // com Intervenção".
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    const auto s = E::ValueToEnum(static_cast<std::int32_t>(i));
    EXPECT_EQ(E::GetName(s), nomes[i]);
    EXPECT_EQ(E::GetDescription(s), E::Identificador(s));
  }
  EXPECT_EQ(E::Identificador(TnStatusGuiaAutomatizada::sConcluidoIntervencao), "sConcluidoIntervencao");
}

// The demonstration list reads 1, 1, 1 and 2; the observers hear it in the
// order they were added, and one removed hears nothing.
TEST_P(ControllerCardsTeste, DemoEObservadoresEmOrdem) {
  TnRuvControllerCards cards;
  auto a = std::make_shared<TnObservadorTeste>("a", recebidos_);
  auto b = std::make_shared<TnObservadorTeste>("b", recebidos_);
  auto c = std::make_shared<TnObservadorTeste>("c", recebidos_);
  cards.AdicionarObserver(a);
  cards.AdicionarObserver(b);
  cards.AdicionarObserver(c);
  // Removing the middle one shows that the order of the remaining two is kept.
  cards.RemoverObserver(b);
  cards.Executar();
  EXPECT_EQ(recebidos_, (std::vector<std::string>{"a:1,1,1,2", "c:1,1,1,2"}));
}

TEST_P(ControllerCardsTeste, ConcluidosSomamEListaVaziaDaZeros) {
  Esvaziar({"LISTAGUIAAUTOMATIZADA"});
  TnRuvControllerCards cards;
  cards.AdicionarObserver(std::make_shared<TnObservadorTeste>("a", recebidos_));
  cards.Executar();
  // Statuses 3, 4 and 4 add up to 3 on the fourth card and the single 0 gives 1 on the first,
  // hence "1,0,0,3". The same object ran before on the empty table, so a total carried over
  // between runs would show here.
  Linha("01/01/2025", 0, 3);
  Linha("01/01/2025", 1, 4);
  Linha("01/02/2025", 0, 4);
  Linha("01/02/2025", 1, 0);
  cards.Executar();
  EXPECT_EQ(recebidos_, (std::vector<std::string>{"a:0,0,0,0", "a:1,0,0,3"}));
}

// A failing statement: the fourth count is reset, the others stay, nobody
// is told.
TEST_P(ControllerCardsTeste, FalhaNaoNotifica) {
  TnRuvControllerCards cards;
  // This run, with no observer yet, leaves 1, 1, 1, 2 behind, so the failing run has something to
  // keep and something to reset.
  cards.Executar();
  ASSERT_EQ(cards.ValueCards(), (TValueCards{1, 1, 1, 2}));
  cards.AdicionarObserver(std::make_shared<TnObservadorTeste>("a", recebidos_));
  cards.SetSqlTotais("SELECT STATUS FROM TABELA_QUE_NAO_EXISTE");
  EXPECT_THROW(cards.Executar(), std::exception);
  EXPECT_EQ(cards.ValueCards(), (TValueCards{1, 1, 1, 0}));
  EXPECT_TRUE(recebidos_.empty());
}

TAVIREL_NOS_DOIS_MOTORES(ControllerCardsTeste);

}  // namespace
}  // namespace nRuvControllerCards_U_test
}  // namespace corvane
