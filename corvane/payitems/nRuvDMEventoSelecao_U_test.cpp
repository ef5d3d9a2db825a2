#include "nRuvDMEventoSelecao_U.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {
namespace nRuvDMEventoSelecao_U_test {

using namespace fw;
using namespace payroll;
namespace {

// Selections of each kind the cases use.
constexpr int kFuncionarios = 11;   // kind 1
constexpr int kEmpresas = 12;       // kind 2
constexpr int kOutrasEmpresas = 13; // kind 2 too
constexpr int kSindicatos = 14;     // kind 3
constexpr int kOutrosFuncionarios = 15;  // kind 1 too

const std::string kCombinacao = std::string("CODIGOSELECAO: ") + kMsgSelecaoFuncionarioSemCombinacao;
const std::string kDuplicada = std::string("CODIGOSELECAO: ") + kMsgTipoSelecaoJaCadastrada;

class EventoSelecaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"EVENTOSELECAO"});
    for (auto [codigo, tipo] : std::vector<std::pair<int, int>>{
             {kFuncionarios, 1}, {kEmpresas, 2}, {kOutrasEmpresas, 2}, {kSindicatos, 3}, {kOutrosFuncionarios, 1}})
      Semear("SELECAO", {{"CODIGOSELECAO", codigo},
                         {"DESCRSELECAO", "Seleção " + std::to_string(codigo)},
                         {"TIPOSELECAO", tipo},
                         {"CONSIDERAR", 1}});
  }

  void Guardar(int evento, int selecao, int tipo) {
    Semear("EVENTOSELECAO", {{"CODIGOEVENTO", evento}, {"CODIGOSELECAO", selecao}, {"TIPOSELECAO", tipo}});
  }

  TnDMClientDataSet& AbrirNovo() {
    DestruirDMDefinitivo("TnRuvDMEventoSelecao");
    return Abrir("TnRuvDMEventoSelecao");
  }

  // Types a row and saves it: "" or what refused it.
  static std::string Incluir(TnDMClientDataSet& dm, int evento, int selecao) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOEVENTO", std::to_string(evento)}, {"CODIGOSELECAO", std::to_string(selecao)}});
      dm.Gravar();
    });
  }

  static void Excluir(TnDMClientDataSet& dm, int evento, int selecao) {
    TnClientDataSet& ds = dm.nClientDataSet();
    ASSERT_TRUE(ds.Locate("CODIGOEVENTO;CODIGOSELECAO", {TnValor(evento), TnValor(selecao)}));
    ds.Delete();
  }

  std::string Guardados() {
    return Linhas("SELECT CODIGOEVENTO, CODIGOSELECAO, TIPOSELECAO FROM EVENTOSELECAO "
                  "ORDER BY CODIGOEVENTO, CODIGOSELECAO");
  }
};

TEST(RecusaTipoSelecaoTest, RegrasDosTipos) {
  struct Caso {
    int tipo;
    std::multiset<int> usados;
    const char* esperado;
  } casos[] = {
      {2, {}, nullptr},
      {1, {}, nullptr},
      {2, {1}, kMsgSelecaoFuncionarioSemCombinacao},
      {1, {2}, kMsgSelecaoFuncionarioSemCombinacao},
      {1, {7}, kMsgSelecaoFuncionarioSemCombinacao},
      {1, {1}, kMsgTipoSelecaoJaCadastrada},
      {2, {2}, kMsgTipoSelecaoJaCadastrada},
      {3, {2}, nullptr},
      {7, {2, 3, 4, 5, 6}, nullptr},
  };
  for (const Caso& c : casos) {
    const char* r = RecusaTipoSelecao(c.tipo, c.usados);
    EXPECT_STREQ(r ? r : "", c.esperado ? c.esperado : "") << "tipo " << c.tipo;
  }
}

// One pay item with the pairs stored before the screen opens; the row typed
// and what it gives.
TEST_P(EventoSelecaoTeste, TiposDeSelecaoDeUmEvento) {
  struct Caso {
    std::vector<std::pair<int, int>> guardados;  // (pay item, selection)
    int evento;
    int selecao;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {{{10, kFuncionarios}}, 10, kEmpresas, kCombinacao},
      {{{10, kEmpresas}}, 10, kFuncionarios, kCombinacao},
      {{{10, kEmpresas}}, 10, kOutrasEmpresas, kDuplicada},
      {{{10, kEmpresas}}, 10, kSindicatos, ""},
      {{{10, kFuncionarios}}, 10, kOutrosFuncionarios, kDuplicada},
      {{{11, kFuncionarios}}, 10, kOutrosFuncionarios, ""},
      {{{11, kEmpresas}}, 10, kFuncionarios, ""},
      {{}, 10, kFuncionarios, ""},
  };
  const std::map<int, int> tipos = {
      {kFuncionarios, 1}, {kEmpresas, 2}, {kOutrasEmpresas, 2}, {kSindicatos, 3}, {kOutrosFuncionarios, 1}};
  for (const Caso& c : casos) {
    Esvaziar({"EVENTOSELECAO"});
    for (auto [evento, selecao] : c.guardados) Guardar(evento, selecao, tipos.at(selecao));
    auto& dm = AbrirNovo();
    EXPECT_EQ(Incluir(dm, c.evento, c.selecao), c.esperado) << c.evento << "/" << c.selecao;
    const std::string linha = std::to_string(c.evento) + "," + std::to_string(c.selecao) + ",";
    EXPECT_EQ(Guardados().find(linha) != std::string::npos, c.esperado.empty()) << Guardados();
  }
}

// The kind is the selection's, written by the module and never typed.
TEST_P(EventoSelecaoTeste, TipoVemDaSelecao) {
  auto& dm = AbrirNovo();
  EXPECT_EQ(Incluir(dm, 10, kSindicatos), "");
  EXPECT_EQ(Guardados(), "10,14,3;");
  EXPECT_NE(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEVENTO", "10"}, {"CODIGOSELECAO", std::to_string(kEmpresas)}, {"TIPOSELECAO", "5"}});
            }),
            "");
  EXPECT_EQ(Guardados(), "10,14,3;");
}

// The rows a screen holds unsaved count as the stored ones do: a second
// company selection typed before the first is saved is refused; a deleted
// one, saved or not, no longer counts.
TEST_P(EventoSelecaoTeste, LinhasPendentesDaMesmaTela) {
  auto& dm = AbrirNovo();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOEVENTO", "10"}, {"CODIGOSELECAO", std::to_string(kEmpresas)}}); }), "");
  EXPECT_EQ(Erro([&] { Digitar(dm, {{"CODIGOEVENTO", "10"}, {"CODIGOSELECAO", std::to_string(kOutrasEmpresas)}}); }),
            kDuplicada);
  dm.nClientDataSet().Cancel();
  dm.Gravar();
  EXPECT_EQ(Guardados(), "10,12,2;");

  // Deleted and saved, then another company selection in the same screen.
  Excluir(dm, 10, kEmpresas);
  dm.Gravar();
  EXPECT_EQ(Incluir(dm, 10, kOutrasEmpresas), "");
  EXPECT_EQ(Guardados(), "10,13,2;");

  // Deleted but not saved yet: the new row and the delete save together.
  Excluir(dm, 10, kOutrasEmpresas);
  EXPECT_EQ(Incluir(dm, 10, kEmpresas), "");
  EXPECT_EQ(Guardados(), "10,12,2;");
}

// A pair stored by someone else after the screen opened is refused when the
// row is saved, in the save's transaction; once it is gone, the same row
// saves: a failed save leaves no pair behind.
TEST_P(EventoSelecaoTeste, ParGuardadoPorOutroRecusadoNaGravacao) {
  auto& dm = AbrirNovo();
  Guardar(10, kEmpresas, 2);
  EXPECT_EQ(Erro([&] {
              Digitar(dm, {{"CODIGOEVENTO", "10"}, {"CODIGOSELECAO", std::to_string(kOutrasEmpresas)}});
              dm.Gravar();
            }),
            kDuplicada);
  EXPECT_EQ(Guardados(), "10,12,2;");

  // The row is still the screen's, unsaved: the save is tried again.
  ExecutarSQLDireto("DELETE FROM EVENTOSELECAO WHERE CODIGOSELECAO = :S", {{"S", kEmpresas}});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Guardados(), "10,13,2;");
}

// A pair stored twice (data written by other means) does not keep the
// screen from opening; the pay item's rules still apply to it.
TEST_P(EventoSelecaoTeste, ParRepetidoNaoImpedeAbrir) {
  Guardar(10, kEmpresas, 2);
  Guardar(10, kOutrasEmpresas, 2);
  TnDMClientDataSet* dm = nullptr;
  EXPECT_EQ(Erro([&] { dm = &AbrirNovo(); }), "");
  ASSERT_NE(dm, nullptr);
  EXPECT_EQ(Incluir(*dm, 10, kSindicatos), "");
  EXPECT_EQ(Incluir(*dm, 10, kFuncionarios), kCombinacao);
  // One of the two deleted, the other still holds the kind.
  Excluir(*dm, 10, kEmpresas);
  dm->Gravar();
  EXPECT_EQ(Incluir(*dm, 10, kEmpresas), kDuplicada);
}

// As the pay-item registry's detail the pay item is the master's row; the
// rules are the same.
TEST_P(EventoSelecaoTeste, ComoDetalheDoEvento) {
  Guardar(100, kEmpresas, 2);
  auto& eventos = Abrir("TnRuvDMEvento");
  ASSERT_TRUE(eventos.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(100)}));
  auto& detalhe = eventos.CriarDetalhe("TnRuvDMEventoSelecao");
  ASSERT_EQ(detalhe.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(Erro(detalhe, [&] { Digitar(detalhe, {{"CODIGOSELECAO", std::to_string(kFuncionarios)}}); }),
            kCombinacao);
  EXPECT_EQ(Erro(detalhe, [&] {
              Digitar(detalhe, {{"CODIGOSELECAO", std::to_string(kSindicatos)}});
              detalhe.Gravar();
            }),
            "");
  EXPECT_EQ(Guardados(), "100,12,2;100,14,3;");
}

// Every row written moves the pay-item catalogue's version on.
TEST_P(EventoSelecaoTeste, GravarMudaVersaoDoCatalogo) {
  auto& dm = AbrirNovo();
  const std::int64_t antes = LerVersaoEvento(Conexao());
  EXPECT_EQ(Incluir(dm, 10, kEmpresas), "");
  const std::int64_t depois = LerVersaoEvento(Conexao());
  EXPECT_GT(depois, antes);
  Excluir(dm, 10, kEmpresas);
  dm.Gravar();
  EXPECT_GT(LerVersaoEvento(Conexao()), depois);
}

// The menu items: the screen under the pay items with the registry's right,
// its lookup twin under the consultations.
TEST_P(EventoSelecaoTeste, ItensDeMenu) {
  auto& dm = AbrirNovo();
  ASSERT_NE(dm.FatosClasse(), nullptr);
  EXPECT_EQ(dm.FatosClasse()->categoria.caminho, "01 Cadastros\\030 Eventos");
  EXPECT_EQ(dm.FatosClasse()->caption, "Tipos de Seleção");
  EXPECT_EQ(dm.FatosClasse()->direitoDe, "TnRuvDMEvento");
  Guardar(10, kEmpresas, 2);
  Guardar(11, kFuncionarios, 1);
  auto& dc = Abrir("TnRuvDCEventoSelecao");
  ASSERT_NE(dc.FatosClasse(), nullptr);
  EXPECT_EQ(dc.FatosClasse()->categoria.caminho, "01 Cadastros\\00 Consultas\\030 Eventos");
  EXPECT_EQ(dc.FatosClasse()->caption, "Evento/Seleção");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  TnClientDataSet& ds = dc.nClientDataSet();
  ds.SetIndexName("EventoSelecao");
  std::string r;
  for (ds.First(); !ds.Eof(); ds.Next())
    r += ds.FieldByName("CODIGOEVENTO").ComoString() + "," + ds.FieldByName("CODIGOSELECAO").ComoString() + ";";
  EXPECT_EQ(r, "10,12;11,11;");
}

TAVIREL_NOS_DOIS_MOTORES(EventoSelecaoTeste);

}  // namespace
}  // namespace nRuvDMEventoSelecao_U_test
}  // namespace corvane
