/*
 * Tests the structure screen at two levels. Two of the parameterised cases open the module by its
 * class name and look at the screen trees it returns; the third calls MontarEstrutura directly on
 * a small catalogue of its own, so its expected results don't depend on the real one. The plain
 * test at the end pins down which table names count as scheduling tables.
 */
#include "nRuvDPeSocialEstrutura_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDPeSocialEstrutura_U_test {

using namespace fw;
namespace {

class EstruturaTeste : public teste::TnTesteModulo {
 protected:
  TnRuvDPeSocialEstrutura& Tela() { return Abrir<TnRuvDPeSocialEstrutura>("TnRuvDPeSocialEstrutura"); }
  static std::vector<std::string> Nomes(const std::vector<TnNoArvoreTela>& nos) {
    std::vector<std::string> n;
    for (const auto& no : nos) n.push_back(no.nome);
    return n;
  }
};

// The left tree: the root, the tables, their fields as "caption (NAME)";
// no scheduling table anywhere.
TEST_P(EstruturaTeste, ArvoreDasTabelas) {
  auto& tela = Tela();
  const auto arvores = tela.ArvoresTela();
  ASSERT_EQ(arvores.size(), 2u);
  ASSERT_EQ(arvores[0].raizes.size(), 1u);
  const TnNoArvoreTela& raiz = arvores[0].raizes[0];
  EXPECT_EQ(raiz.caption, "Estrutura");
  EXPECT_EQ(raiz.imagem, 26);
  // Nothing has been picked yet, so the events tree is there but has no roots.
  EXPECT_TRUE(arvores[1].raizes.empty());
  const TnNoArvoreTela* evento = nullptr;
  // A std::function, because the lambda has to call itself for the children. It keeps the address
  // of a node inside arvores, which stays valid as that local copy is not changed.
  std::function<void(const TnNoArvoreTela&)> olhar = [&](const TnNoArvoreTela& no) {
    EXPECT_FALSE(TabelaDeAgendamento(no.nome)) << no.nome;
    if (no.nome == "EVENTOHISTORICO") evento = &no;
    for (const auto& f : no.filhos) olhar(f);
  };
  olhar(raiz);
  // An ASSERT and not an EXPECT: the lines below dereference the pointer.
  ASSERT_NE(evento, nullptr);
  EXPECT_EQ(evento->imagem, 44);
  EXPECT_NE(evento->caption.find(" (EVENTOHISTORICO)"), std::string::npos);
  const auto campos = Nomes(evento->filhos);
  EXPECT_NE(std::find(campos.begin(), campos.end(), "DESCREVENTO"), campos.end());
  EXPECT_EQ(evento->filhos[0].imagem, 8);
}

// Picking a field lists every event that tracks it, with its subtree;
// picking a table lists none.
TEST_P(EstruturaTeste, EscolherCampoListaSeusEventos) {
  auto& tela = Tela();
  // This path starts with the root's name and the later ones leave it out, so both forms are
  // covered.
  tela.SelecionarNoArvore(kArvoreTabelas, {"Estrutura", "EVENTOHISTORICO", "DESCREVENTO"});
  // Copied out of the temporary that ArvoresTela returns, so the nodes can still be read in the
  // lines below.
  auto eventos = tela.ArvoresTela()[1].raizes;
  ASSERT_FALSE(eventos.empty());
  EXPECT_EQ(Nomes(eventos), std::vector<std::string>{"S-1010"});
  EXPECT_EQ(eventos[0].imagem, 2);
  EXPECT_NE(eventos[0].caption.find("(S-1010)"), std::string::npos);
  EXPECT_EQ(Nomes(eventos[0].filhos)[0], "EVENTOHISTORICO");
  // A table has no event codes of its own, so picking it is valid and empties the list left by the
  // field.
  tela.SelecionarNoArvore(kArvoreTabelas, {"EVENTOHISTORICO"});
  EXPECT_TRUE(tela.ArvoresTela()[1].raizes.empty());
  EXPECT_THROW(tela.SelecionarNoArvore(kArvoreTabelas, {"NAOEXISTE"}), std::out_of_range);
}

// A field two events track lists both; a scheduling table never shows.
TEST_P(EstruturaTeste, CampoDeDoisEventosESemAgendamento) {
  using bookkeeping::TnEscrituracao;
  using bookkeeping::TnTipoEvento;
  // Two eSocial events share one field and each also names a scheduling table; the EFD-Reinf event
  // names the same field and must not appear in either tree.
  const std::vector<bookkeeping::TnEventoCatalogo> catalogo = {
      {.codigo = "S-1010", .descricao = "Rubricas", .escrituracao = TnEscrituracao::eSocial, .tipo = TnTipoEvento::Tabela,
       .camposVerificaAlteracao = {{"EVENTOHISTORICO", "DESCREVENTO"}, {"AGENDARS1010", "CODIGO"}}},
      {.codigo = "S-1200", .descricao = "Remuneração", .escrituracao = TnEscrituracao::eSocial,
       .tipo = TnTipoEvento::Periodico, .camposVerificaAlteracao = {{"EVENTOHISTORICO", "DESCREVENTO"}, {"AGENDA9000", "X"}}},
      {.codigo = "R-1000", .descricao = "Reinf", .escrituracao = TnEscrituracao::EFDReinf, .tipo = TnTipoEvento::Tabela,
       .camposVerificaAlteracao = {{"EVENTOHISTORICO", "DESCREVENTO"}}},
  };
  const auto tabelas = MontarEstrutura(false, catalogo);
  // The eSocial events name EVENTOHISTORICO, AGENDARS1010 and AGENDA9000; with the two scheduling
  // tables left out, one table remains.
  ASSERT_EQ(tabelas->Filhos().size(), 1u);
  const TnObjEstrutura* campo = tabelas->Filho("EVENTOHISTORICO")->Filho("DESCREVENTO");
  ASSERT_NE(campo, nullptr);
  EXPECT_EQ(campo->Eventos(), (std::vector<std::string>{"S-1010", "S-1200"}));
  EXPECT_TRUE(tabelas->Filho("EVENTOHISTORICO")->Eventos().empty());  // only fields carry events
  const auto eventos = MontarEstrutura(true, catalogo);
  // Three events go in and R-1000 is left out, which gives two.
  ASSERT_EQ(eventos->Filhos().size(), 2u);
  EXPECT_EQ(eventos->Filhos()[0]->TextoNo(), "Rubricas (S-1010)");
  EXPECT_EQ(eventos->Filhos()[0]->Filhos().size(), 1u);
}

TEST(EstruturaAgendamento, TabelasDeAgendamento) {
  // Lower case counts too, and AGENDA followed by four digits is accepted, while the bare word and
  // the five-digit form below are not.
  for (const char* t : {"AGENDARS2200", "agendar", "AGENDA9000"}) EXPECT_TRUE(TabelaDeAgendamento(t)) << t;
  for (const char* t : {"AGENDA", "EVENTOHISTORICO", "AGENDA90001"}) EXPECT_FALSE(TabelaDeAgendamento(t)) << t;
}

// TEST_P cases run only once their suite is instantiated, so the three cases above depend on this
// line.
TAVIREL_NOS_DOIS_MOTORES(EstruturaTeste);

}  // namespace
}  // namespace nRuvDPeSocialEstrutura_U_test
}  // namespace ostrel
