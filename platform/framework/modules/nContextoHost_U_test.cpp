/*
 * Checks the per-user context: its global parameters, the thread's current context and the
 * lifetime of its services. The free functions act on whichever context the innermost
 * TnEscopoContexto has set, while the service tests call the context directly. Destruction is
 * observed through objects that report from their own destructors into variables declared outside
 * the context's block.
 */
#include "nContextoHost_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace fw {
namespace nContextoHost_U_test {
namespace {

TEST(ContextoHostTest, GlobalParametersAreTextsByNameWithoutRegardToCase) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);

  EXPECT_EQ(PegarValorExternalVar("gCodigoEmpresa"), "");
  SetarValorExternalVar("gCodigoEmpresa", "1");
  EXPECT_EQ(PegarValorExternalVar("GCODIGOEMPRESA"), "1");
  EXPECT_EQ(PegarValorExternalVar("gCodigoempresa"), "1");

  SetarValorExternalVar("GCODIGOEMPRESA", "2");
  // The new spelling found the existing entry and replaced its value, so there is one parameter
  // and not two.
  EXPECT_EQ(contexto.ParametrosGlobais().size(), 1U);
  EXPECT_EQ(PegarValorExternalVar("gCodigoEmpresa"), "2");

  // Writing an empty value removes the name.
  SetarValorExternalVar("gcodigoempresa", "");
  EXPECT_TRUE(contexto.ParametrosGlobais().empty());
  EXPECT_EQ(PegarValorExternalVar("gCodigoEmpresa"), "");
}

TEST(ContextoHostTest, EachUserContextKeepsItsOwnParameters) {
  TnContextoHost ana;
  TnContextoHost bruno;
  {
    TnEscopoContexto escopo(ana);
    SetarValorExternalVar("gCodigoPerCalculo", "7");
    {
      // The inner scope remembers ana as the previous context and puts it back when it closes, so
      // 7 and 9 never mix.
      TnEscopoContexto interno(bruno);
      EXPECT_EQ(PegarValorExternalVar("gCodigoPerCalculo"), "");
      SetarValorExternalVar("gCodigoPerCalculo", "9");
    }
    // The enclosing scope's context comes back.
    EXPECT_EQ(PegarValorExternalVar("gCodigoPerCalculo"), "7");
  }
  EXPECT_EQ(bruno.PegarValorExternalVar("gCodigoPerCalculo"), "9");

  // Another thread sees no context until one is set for it.
  std::thread outra([&] {
    // The current context is thread_local, so the new thread starts with none even though its
    // creator had one earlier.
    EXPECT_EQ(TnContextoHost::AtualOuNulo(), nullptr);
    TnEscopoContexto escopo(bruno);
    EXPECT_EQ(PegarValorExternalVar("gCodigoPerCalculo"), "9");
  });
  // The thread uses bruno by reference, so it must finish before the locals go away.
  outra.join();
}

TEST(ContextoHostTest, WithoutContextOrConnectionTheCallFailsClearly) {
  // Relies on no scope being open on this thread.
  EXPECT_THROW(PegarValorExternalVar("gCodigoEmpresa"), std::logic_error);
  TnContextoHost contexto;
  EXPECT_FALSE(contexto.TemConexao());
  EXPECT_THROW(contexto.Conexao(), std::logic_error);
}

}  // namespace
}  // namespace nContextoHost_U_test
}  // namespace fw

namespace {
struct TnContadorServico {
  int usos = 0;
};
// Writes its name to the shared list when destroyed; with no list set it stays silent.
struct TnMarcaDestruicao {
  std::vector<std::string>* ordem = nullptr;
  std::string nome;
  ~TnMarcaDestruicao() {
    if (ordem) ordem->push_back(nome);
  }
};
// Services are keyed by type, so a second mark in the same context needs a type of its own.
struct TnOutraMarca : TnMarcaDestruicao {};
}  // namespace

TEST(TnContextoHostServico, UmObjetoPorTipoPorContextoDestruidosDoMaisNovo) {
  std::vector<std::string> ordem;
  {
    fw::TnContextoHost a, b;
    a.Servico<TnContadorServico>().usos++;
    a.Servico<TnContadorServico>().usos++;
    EXPECT_EQ(a.Servico<TnContadorServico>().usos, 2);
    // Asking with ServicoSeExiste creates nothing, and what a holds is not visible from b.
    EXPECT_EQ(b.ServicoSeExiste<TnContadorServico>(), nullptr);
    EXPECT_EQ(b.Servico<TnContadorServico>().usos, 0);
    auto& m1 = a.Servico<TnMarcaDestruicao>();
    m1.ordem = &ordem;
    m1.nome = "primeiro";
    auto& m2 = a.Servico<TnOutraMarca>();
    m2.ordem = &ordem;
    m2.nome = "segundo";
  }
  // "primeiro" was created first and is destroyed last.
  EXPECT_EQ(ordem, (std::vector<std::string>{"segundo", "primeiro"}));
}

namespace {
// A service that, while it closes, looks for one made after it (a module
// list whose modules release a singleton kept in the context).
struct TnServicoMaisNovo {
  int valor = 7;
};
struct TnServicoQueOlhaOMaisNovo {
  fw::TnContextoHost* contexto = nullptr;
  bool* achouAoFechar = nullptr;
  // Runs inside the context's destructor, where looking up a service must still work and must not
  // return one already destroyed.
  ~TnServicoQueOlhaOMaisNovo() {
    if (contexto && achouAoFechar) *achouAoFechar = contexto->ServicoSeExiste<TnServicoMaisNovo>() != nullptr;
  }
};
}  // namespace

TEST(TnContextoHostServico, UmServicoJaDestruidoNaoEAchadoPorUmMaisVelho) {
  // Starts as true, so a false at the end can only have been written by the older service's
  // destructor.
  bool achouAoFechar = true;
  {
    fw::TnContextoHost contexto;
    // Has to be created before TnServicoMaisNovo, since the reverse order of destruction is what
    // makes it close second.
    auto& velho = contexto.Servico<TnServicoQueOlhaOMaisNovo>();
    velho.contexto = &contexto;
    velho.achouAoFechar = &achouAoFechar;
    EXPECT_EQ(contexto.Servico<TnServicoMaisNovo>().valor, 7);
    EXPECT_NE(contexto.ServicoSeExiste<TnServicoMaisNovo>(), nullptr);
    contexto.Servico<TnContadorServico>().usos++;
  }
  EXPECT_FALSE(achouAoFechar);
}
