#include "nCursorMap_U.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace fw {
namespace nCursorMap_U_test {
namespace {

// AUSENTE names no column of the rows below.
struct TMapLinha {
  TnField* CODIGO = nullptr;
  TnField* NOME = nullptr;
  TnField* AUSENTE = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapLinha, CODIGO), FW_CAMPO_MAPEADO(TMapLinha, NOME),
                      FW_CAMPO_MAPEADO(TMapLinha, AUSENTE)};
  }
};

using TnCursor = TnCursorMap<TMapLinha>;

// Five rows, out of order: 3 C, 1 A, 2 B, 5 E, 4 D.
void Preencher(TnClientDataSet& ds, std::initializer_list<int> codigos = {3, 1, 2, 5, 4}) {
  ds.AdicionarCampo("Codigo", {TnTipoCampo::SmallInt});  // bound without regard to case
  ds.AdicionarCampo("NOME", {TnTipoCampo::String, 10});
  ds.CreateDataSet();
  for (int c : codigos) ds.AdicionarLinha({static_cast<std::int16_t>(c), std::string(1, static_cast<char>('A' + c - 1))});
  ds.First();
}

// The codes a range-for reads, "3;1;".
std::string Codigos(TnCursor& c) {
  std::string s;
  for (TMapLinha& l : c) s += l.CODIGO->ComoString() + ";";
  return s;
}

std::function<void(TMapLinha&)> Anotar(std::string& s) {
  return [&s](TMapLinha& l) { s += l.CODIGO->ComoString() + l.NOME->ComoString() + ";"; };
}

TEST(CursorMap, OsPassosDoCursorNumaTabelaDeCasos) {
  const struct {
    const char* nome;
    std::function<std::string(TnCursor&)> passos;
    std::string esperado;
  } kCasos[] = {
      {"for sem índice: a ordem das linhas", [](TnCursor& c) { return Codigos(c); }, "3;1;2;5;4;"},
      {"Indexar ordena e devolve o cursor", [](TnCursor& c) { return Codigos(c.Indexar("CODIGO")); }, "1;2;3;4;5;"},
      {"Indexar vazio volta à ordem de chegada",
       [](TnCursor& c) { return Codigos(c.Indexar("NOME").Indexar("")); }, "3;1;2;5;4;"},
      {"GetEnumerator: o primeiro MoveNext vai à primeira linha",
       [](TnCursor& c) {
         auto it = c.GetEnumerator();
         std::string s;
         while (it.MoveNext()) s += it.GetCurrent().NOME->ComoString();
         return s + (it.MoveNext() ? " e mais" : " e fim");
       },
       "CABED e fim"},
      {"Percorrer chama o procedimento em cada linha",
       [](TnCursor& c) {
         std::string s;
         const bool r = c.Percorrer(Anotar(s));
         return s + (r ? "true" : "false") + (c.Cursor().Eof() ? " eof" : "");
       },
       "3C;1A;2B;5E;4D;true eof"},
      {"Percorrer de uma faixa da chave e a faixa desfeita depois",
       [](TnCursor& c) {
         std::string s;
         c.Indexar("CODIGO").Percorrer(Anotar(s), {2}, {4});
         return s + " depois " + Codigos(c);
       },
       "2B;3C;4D; depois 1;2;3;4;5;"},
      {"Percorrer de uma faixa sem índice",
       [](TnCursor& c) {
         std::string s;
         c.Percorrer(Anotar(s), {2}, {4});
         return s;
       },
       "erro: Necessita um cursor indexado"},
      {"Percorrer de uma faixa desfeita também quando o procedimento falha",
       [](TnCursor& c) {
         try {
           c.Indexar("CODIGO").Percorrer([](TMapLinha&) { throw std::runtime_error("falhou"); }, {2}, {3});
         } catch (const std::runtime_error&) {
         }
         return std::to_string(c.Count()) + (c.Cursor().TemRange() ? " com faixa" : " sem faixa") +
                (c.Cursor().ControlsDisabled() ? " desligado" : "");
       },
       "5 sem faixa"},
      {"Find na chave do índice",
       [](TnCursor& c) {
         c.Indexar("CODIGO");
         const bool achou = c.Find({4});
         const std::string nome = c.Dados().NOME->ComoString();
         return std::string(achou ? "achou " : "não achou ") + nome + (c.Find({9}) ? " e 9" : " e não 9");
       },
       "achou D e não 9"},
      {"Find sem índice", [](TnCursor& c) { return std::string(c.Find({4}) ? "achou" : "não"); },
       "erro: Necessita um cursor indexado"},
      {"SetFilter pelo mapa",
       [](TnCursor& c) {
         c.SetFilter([](TMapLinha& l) { return l.CODIGO->ComoInteger() % 2 == 1; });
         return Codigos(c) + std::to_string(c.Count()) + (c.Filtered() ? " filtrado" : "");
       },
       "3;1;5;3 filtrado"},
      {"SetFilter com índice e faixa",
       [](TnCursor& c) {
         std::string s;
         c.SetFilter([](TMapLinha& l) { return l.CODIGO->ComoInteger() != 3; });
         c.Indexar("CODIGO").Percorrer(Anotar(s), {2}, {5});
         return s;
       },
       "2B;4D;5E;"},
      {"SetFilter vazio tira o filtro",
       [](TnCursor& c) {
         c.SetFilter([](TMapLinha& l) { return l.CODIGO->ComoInteger() > 3; });
         const std::string antes = Codigos(c);
         c.SetFilter({});
         return antes + " / " + Codigos(c) + (c.Filtered() ? " filtrado" : " sem filtro");
       },
       "5;4; / 3;1;2;5;4; sem filtro"},
      {"SetFiltered sem função aceita todas",
       [](TnCursor& c) {
         c.SetFiltered(true);
         return Codigos(c);
       },
       "3;1;2;5;4;"},
      {"SetFiltered desliga e religa a função guardada",
       [](TnCursor& c) {
         c.SetFilter([](TMapLinha& l) { return l.NOME->ComoString() == "B"; });
         c.SetFiltered(false);
         const std::string desligado = Codigos(c);
         c.SetFiltered(true);
         return desligado + " / " + Codigos(c);
       },
       "3;1;2;5;4; / 2;"},
  };
  for (const auto& caso : kCasos) {
    TnClientDataSet origem;
    Preencher(origem);
    TnCursor cursor(origem);
    std::string obtido;
    try {
      obtido = caso.passos(cursor);
    } catch (const std::exception& e) {
      obtido = std::string("erro: ") + e.what();
    }
    EXPECT_EQ(obtido, caso.esperado) << caso.nome;
  }
}

TEST(CursorMap, CursorVazio) {
  TnClientDataSet origem;
  Preencher(origem, {});
  TnCursor c(origem);
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_EQ(c.Count(), 0);
  int passos = 0;
  for ([[maybe_unused]] TMapLinha& l : c) ++passos;
  EXPECT_EQ(passos, 0);
  bool chamado = false;
  EXPECT_FALSE(c.Percorrer([&](TMapLinha&) { chamado = true; }));
  EXPECT_FALSE(chamado);
  EXPECT_FALSE(c.GetEnumerator().MoveNext());
}

TEST(CursorMap, OMesmoMapaEmCadaPassoSegueALinhaAtual) {
  TnClientDataSet origem;
  Preencher(origem);
  TnCursor c(origem);
  EXPECT_EQ(c.Dados().AUSENTE, nullptr);  // no such column: unbound
  std::vector<TMapLinha*> mapas;
  TnField* guardado = nullptr;
  for (TMapLinha& l : c) {
    mapas.push_back(&l);
    if (l.CODIGO->ComoInteger() == 1) guardado = l.NOME;
  }
  ASSERT_EQ(mapas.size(), 5u);
  for (TMapLinha* m : mapas) EXPECT_EQ(m, &c.Dados());
  // A reference kept in the loop reads the row the dataset stands on now.
  c.Cursor().First();
  EXPECT_EQ(guardado->ComoString(), "C");
  // A loop after Percorrer starts again at the first row.
  c.Percorrer([](TMapLinha&) {});
  EXPECT_EQ(Codigos(c), "3;1;2;5;4;");
}

TEST(CursorMap, OCloneFiltradoDaOrigem) {
  TnClientDataSet origem;
  Preencher(origem);
  origem.SetFilter("CODIGO >= 2");
  origem.SetFiltered(true);
  origem.Last();
  const int posicao = origem.RecNo();
  {
    TnCursor c(origem);
    EXPECT_EQ(Codigos(c), "3;2;5;4;");  // the origin's filter holds
    c.SetFilter([](TMapLinha& l) { return l.CODIGO->ComoInteger() != 5; });
    EXPECT_EQ(Codigos(c), "3;2;4;");  // both hold
    c.SetFilter({});
    EXPECT_EQ(Codigos(c), "3;2;5;4;");  // the origin's filter again
    EXPECT_NE(&c.Cursor(), &origem);
  }
  // The origin keeps its row, its filter and its rows after the cursor is gone.
  EXPECT_EQ(origem.RecNo(), posicao);
  EXPECT_TRUE(origem.Filtered());
  EXPECT_EQ(origem.RecordCount(), 4);
}

TEST(CursorMap, CopyDataSetDeixaSoAsLinhasDoCursor) {
  TnClientDataSet origem;
  Preencher(origem);
  TnCursor c(origem);
  c.SetFilter([](TMapLinha& l) { return l.CODIGO->ComoInteger() <= 2; });
  c.Indexar("CODIGO");

  TnClientDataSet alvo;
  Preencher(alvo, {7, 8, 9});
  c.CopyDataSet(alvo);
  EXPECT_EQ(alvo.RecordCount(), 2);
  EXPECT_EQ(alvo.FieldByName("NOME").ComoString(), "A");
  EXPECT_EQ(alvo.ChangeCount(), 0);

  TnClientDataSet novo;  // no fields: it takes the cursor's
  c.CopyDataSet(novo);
  ASSERT_EQ(novo.FieldCount(), 2);
  EXPECT_EQ(novo.Fields(0).Nome(), "Codigo");
  EXPECT_EQ(novo.RecordCount(), 2);
}

// The iterator walks the dataset it is given: its filter holds, its current
// row is the map's row, and the map is the dataset's own.
TEST(CursorIterator, PercorreOProprioConjuntoDeDados) {
  TnClientDataSet dados;
  Preencher(dados);
  dados.SetFilter("CODIGO <> 5");
  dados.SetFiltered(true);
  TnCursorIterator<TMapLinha> it(dados);
  std::string lidos;
  for (TMapLinha& l : it) {
    lidos += l.CODIGO->ComoString() + ";";
    EXPECT_EQ(dados.FieldByName("CODIGO").ComoString(), l.CODIGO->ComoString());
  }
  EXPECT_EQ(lidos, "3;1;2;4;");
  EXPECT_EQ(&it.Dados(), &MapaDoDataSet<TMapLinha>(dados));
  auto passos = it.GetEnumerator();
  ASSERT_TRUE(passos.MoveNext());
  EXPECT_EQ(dados.RecNo(), 1);
  ASSERT_TRUE(passos.MoveNext());
  EXPECT_EQ(passos.GetCurrent().NOME->ComoString(), "A");

  TnClientDataSet alvo;
  Preencher(alvo, {7, 8});
  it.CopyDataset(alvo);
  EXPECT_EQ(alvo.RecordCount(), 4);
  TnClientDataSet vazio;
  Preencher(vazio, {});
  TnCursorIterator<TMapLinha> nenhum(vazio);
  EXPECT_FALSE(nenhum.GetEnumerator().MoveNext());
}

// A cursor that names its own index.
class TnCursorPorNome : public TnCursor {
 public:
  explicit TnCursorPorNome(TnClientDataSet& origem) : TnCursor(origem) {}
  std::string GetIndexFieldNames() const override { return "NOME"; }
};

TEST(CursorMap, OIndiceDaClasseDerivada) {
  TnClientDataSet origem;
  Preencher(origem, {3, 1, 2});
  TnCursorPorNome c(origem);
  std::string s;
  EXPECT_TRUE(c.Percorrer(Anotar(s), {std::string("B")}, {std::string("C")}));
  EXPECT_EQ(s, "2B;3C;");
}

// The statement constructors on both engines.
class CursorMapSQL : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("CREATE TABLE TCURSORMAP (CODIGO SMALLINT NOT NULL PRIMARY KEY, NOME VARCHAR(10))");
    for (int c : {3, 1, 2})
      ExecutarSQLDireto("INSERT INTO TCURSORMAP (CODIGO, NOME) VALUES (:C, :N)",
                        {c, std::string(1, static_cast<char>('A' + c - 1))});
  }
};

TEST_P(CursorMapSQL, ConstrutoresRefreshEErro) {
  TnCursor todos("SELECT CODIGO, NOME FROM TCURSORMAP ORDER BY CODIGO", &Conexao());
  EXPECT_EQ(Codigos(todos), "1;2;3;");
  EXPECT_EQ(todos.Dados().AUSENTE, nullptr);

  // Values by position (on the current context's connection) and by name.
  TnCursor posicional("SELECT CODIGO, NOME FROM TCURSORMAP WHERE CODIGO >= :DE AND NOME <> :N ORDER BY CODIGO",
                      {2, "C"});
  EXPECT_EQ(Codigos(posicional), "2;");
  TnValores valores{1, "B"};
  TnCursor porVetor("SELECT CODIGO, NOME FROM TCURSORMAP WHERE CODIGO >= :DE AND NOME <> :N ORDER BY CODIGO",
                    valores, &Conexao());
  EXPECT_EQ(Codigos(porVetor), "1;3;");
  TnCursor nomeado("SELECT CODIGO, NOME FROM TCURSORMAP WHERE CODIGO = :C",
                   TnParametros{{"C", 3}}, &Conexao());
  ASSERT_FALSE(nomeado.IsEmpty());
  EXPECT_EQ(nomeado.Dados().NOME->ComoString(), "C");

  // Refresh: the same statement with new values, the same map object.
  TMapLinha* mapa = &posicional.Dados();
  posicional.Refresh({1, "Z"});
  EXPECT_EQ(Codigos(posicional), "1;2;3;");
  EXPECT_EQ(&posicional.Dados(), mapa);
  ExecutarSQLDireto("DELETE FROM TCURSORMAP WHERE CODIGO = 2");
  posicional.Refresh();  // the same values again: the table read anew
  EXPECT_EQ(Codigos(posicional), "1;3;");

  EXPECT_ANY_THROW(TnCursor("SELECT CODIGO FROM TABELA_QUE_NAO_EXISTE", &Conexao()));
  // A cursor over a dataset has no statement to run again.
  TnClientDataSet origem;
  Preencher(origem);
  TnCursor clone(origem);
  EXPECT_THROW(clone.Refresh(), EDatabaseError);
}

TAVIREL_NOS_DOIS_MOTORES(CursorMapSQL);

}  // namespace
}  // namespace nCursorMap_U_test
}  // namespace fw
