#include "nSingletonCursorEvento_U.h"
#include "nVersaoEvento_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nSingletonCursorEvento_U_test {

using namespace fw;

namespace {

// The demo database's pay items (1 Salário Mensal, 60 Faltas (Dias), ...).
class SingletonCursorEventoTeste : public fw::teste::TnTesteBanco {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }

  // A copy of pay item 10 under a new code, kind and structure, written by
  // statement as an import would, behind the modules' back.
  void GravarPorFora(int codigo, int tipo, const char* estrutura) {
    std::string colunas, valores;
    for (const TnColunaDef& c : TnDicionario::Instancia()->PegarTabela("EVENTO").colunas) {
      colunas += (colunas.empty() ? "" : ", ") + c.nome;
      // Firebird types a parameter of the select list only through a cast.
      const std::string proprio = c.nome == "CODIGOESTRUT"                              ? "CAST(:CODIGOESTRUT AS VARCHAR(20))"
                                  : c.nome == "CODIGOEVENTO" || c.nome == "TIPOEVENTO" ? "CAST(:" + c.nome + " AS SMALLINT)"
                                                                                     : "E." + c.nome;
      valores += (valores.empty() ? "" : ", ") + proprio;
    }
    ExecutarSQLDireto("INSERT INTO EVENTO (" + colunas + ") SELECT " + valores +
                          " FROM EVENTO E WHERE E.CODIGOEVENTO = 10",
                      {{"CODIGOEVENTO", static_cast<std::int16_t>(codigo)},
                       {"TIPOEVENTO", static_cast<std::int16_t>(tipo)},
                       {"CODIGOESTRUT", estrutura}});
  }
};

TEST_P(SingletonCursorEventoTeste, KindAndStructureByCode) {
  struct Caso {
    int codigo;
    int tipo;
    const char* estrutura;
  };
  for (const Caso& c : {Caso{1, 1, "01.01.01.01"}, Caso{60, 3, "02.01.01.01"}, Caso{5020, 4, "99.01.01"}}) {
    SCOPED_TRACE(c.codigo);
    const auto evento = TnSingletonCursorEvento::Buscar(c.codigo);
    ASSERT_TRUE(evento.has_value());
    EXPECT_EQ(evento->codigo, c.codigo);
    EXPECT_EQ(evento->tipo, c.tipo);
    EXPECT_EQ(evento->estrutura, c.estrutura);
  }
}

// One copy per context, shared by its readers until pay items are saved.
TEST_P(SingletonCursorEventoTeste, OneCopyUntilReleased) {
  EXPECT_FALSE(TnSingletonCursorEvento::TemCursor());
  const auto primeiro = TnSingletonCursorEvento::PegarCursor();
  EXPECT_TRUE(TnSingletonCursorEvento::TemCursor());
  EXPECT_EQ(TnSingletonCursorEvento::PegarCursor(), primeiro);
  TnSingletonCursorEvento::Liberar();
  EXPECT_FALSE(TnSingletonCursorEvento::TemCursor());
  EXPECT_NE(TnSingletonCursorEvento::PegarCursor(), primeiro);
}

// A pay item written after the copy was read is found all the same; a code
// no pay item has is not, and leaves the copy as it was.
TEST_P(SingletonCursorEventoTeste, ItemMissingFromTheCopyIsReadAgain) {
  const auto antes = TnSingletonCursorEvento::PegarCursor();
  EXPECT_FALSE(TnSingletonCursorEvento::Buscar(901).has_value());
  EXPECT_EQ(TnSingletonCursorEvento::PegarCursor(), antes);

  GravarPorFora(901, 3, "02.01.30.01");
  const auto novo = TnSingletonCursorEvento::Buscar(901);
  ASSERT_TRUE(novo.has_value());
  EXPECT_EQ(novo->tipo, 3);
  EXPECT_EQ(novo->estrutura, "02.01.30.01");
  EXPECT_NE(TnSingletonCursorEvento::PegarCursor(), antes);
}

// A pay item saved by another process moves the catalogue's version: the
// copy read before is read again, which the in-process release alone could
// not tell.
TEST_P(SingletonCursorEventoTeste, VersaoMudadaPorOutroProcessoRelerACopia) {
  const auto antes = TnSingletonCursorEvento::PegarCursor();
  EXPECT_EQ(TnSingletonCursorEvento::PegarCursor(), antes);
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VERSAOEVENTO = COALESCE(VERSAOEVENTO, 0) + 1");
  EXPECT_NE(TnSingletonCursorEvento::PegarCursor(), antes);
  const auto depois = TnSingletonCursorEvento::PegarCursor();
  GravarVersaoEvento();
  EXPECT_NE(TnSingletonCursorEvento::PegarCursor(), depois);
}

TAVIREL_NOS_DOIS_MOTORES(SingletonCursorEventoTeste);

}  // namespace
}  // namespace nSingletonCursorEvento_U_test
}  // namespace payroll
