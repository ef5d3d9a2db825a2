#include "nRuvDMSelecao_U.h"

#include <gtest/gtest.h>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMSelecao_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The selections start empty, and so do their members of every kind; the
// demo company is selected.
class SelecaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"EVENTOSELECAO", "EMPRESASELECAO", "FUNCSELECAO", "SINDSELECAO", "SELECAO"});
    ExecutarSQLDireto("UPDATE CARGO SET CODIGOSELECAO = NULL");
    ExecutarSQLDireto("UPDATE ESCALA SET CODIGOSELECAO = NULL");
  }
  void Selecao(int codigo, int tipo) {
    Semear("SELECAO", {{"CODIGOSELECAO", codigo},
                       {"DESCRSELECAO", "Seleção " + std::to_string(codigo)},
                       {"TIPOSELECAO", tipo},
                       {"CONSIDERAR", 1}});
  }
  // A member of the kind that refers to the selection.
  void Membro(int tipo, int selecao) {
    switch (tipo) {
      case 1:
        Semear("FUNCSELECAO", {{"CODIGOEMPRESA", 1},
                               {"CODIGOFUNCCONTR", 1},
                               {"CODIGOSELECAO", selecao},
                               {"SEQ", 1},
                               {"COMPETINICIAL", fw::teste::Data("01/01/2025")},
                               {"COMPETFINAL", fw::teste::Data("01/12/2025")}});
        break;
      case 2:
        Semear("EMPRESASELECAO", {{"CODIGOEMPRESA", 1},
                                  {"CODIGOSELECAO", selecao},
                                  {"SEQ", 1},
                                  {"COMPETINICIAL", fw::teste::Data("01/01/2025")},
                                  {"COMPETFINAL", fw::teste::Data("01/12/2025")}});
        break;
      case 3:
        Semear("SINDSELECAO", {{"CODIGOSIND", 1},
                               {"CODIGOSELECAO", selecao},
                               {"SEQ", 1},
                               {"COMPETINICIAL", fw::teste::Data("01/01/2025")},
                               {"COMPETFINAL", fw::teste::Data("01/12/2025")}});
        break;
      case 4:
        Semear("CARGO", {{"CODIGOCARGO", 900},
                         {"DATAINICIAL", fw::teste::Data("01/01/2025")},
                         {"DESCRCARGO", "Cargo"},
                         {"CBO", "252105"},
                         {"CODIGOSELECAO", selecao}});
        break;
      case 7:
        Semear("ESCALA", {{"CODIGOESCALA", 900},
                          {"DESCRESCALA", "Escala"},
                          {"TURNO", 1},
                          {"CARGAHORMENSAL", 13200},
                          {"CARGAHORSEMANAL", 2640},
                          {"CODIGOSELECAO", selecao}});
        break;
      default:
        break;
    }
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMSelecao"); }
  // Types the kind (or the description) of the saved selection and saves it.
  static std::string Alterar(TnDMClientDataSet& dm, int selecao, const char* campo, const char* valor) {
    return Erro(dm, [&] {
      if (!dm.nClientDataSet().Locate("CODIGOSELECAO", {TnValor(selecao)})) throw std::runtime_error("sem a seleção");
      dm.nClientDataSet().Edit();
      DigitarCampo(dm, campo, valor);
      dm.Gravar();
    });
  }
  static std::string Excluir(TnDMClientDataSet& dm, int selecao) {
    return Erro(dm, [&] {
      if (!dm.nClientDataSet().Locate("CODIGOSELECAO", {TnValor(selecao)})) throw std::runtime_error("sem a seleção");
      dm.nClientDataSet().Delete();
      dm.Gravar();
    });
  }
};

// A new selection is numbered, considers the selected members and saves.
TEST_P(SelecaoTeste, NovaSelecaoNumeradaEGravada) {
  Selecao(7, 3);
  auto& dm = Modulo();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CONSIDERAR").Rotulo(), "Considerar");
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DESCRSELECAO", "Vale Transporte"}, {"TIPOSELECAO", "1"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSELECAO, DESCRSELECAO, TIPOSELECAO, CONSIDERAR FROM SELECAO ORDER BY 1"),
            "7,Seleção 7,3,1;8,Vale Transporte,1,1;");
  // A kind outside the seven is refused.
  EXPECT_NE(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DESCRSELECAO", "Outra"}, {"TIPOSELECAO", "8"}});
                   dm.Gravar();
                 }),
            "");
}

// Changing the kind of a selection that members of its kind use names them;
// the organisation chart and the other companies keep no selection here.
TEST_P(SelecaoTeste, TipoNaoMudaComMembrosDoTipoAnterior) {
  struct Caso {
    int tipo;
    const char* novo;
    std::string erro;
  };
  const Caso casos[] = {
      {1, "3", "Existem Funcionário(s) que Utilizam esta Seleção, favor Verificar!"},
      {2, "1", "Existem Empresa(s) que Utilizam esta Seleção, favor Verificar!"},
      {3, "2", "Existem Sindicato(s) que Utilizam esta Seleção, favor Verificar!"},
      {4, "1", "Existem Cargo(s) que Utilizam esta Seleção, favor Verificar!"},
      {7, "1", "Existem Escala(s) que Utilizam esta Seleção, favor Verificar!"},
      {5, "1", ""},
      {6, "1", ""},
  };
  int selecao = 0;
  for (const Caso& c : casos) {
    Selecao(++selecao, c.tipo);
    Membro(c.tipo, selecao);
  }
  auto& dm = Modulo();
  selecao = 0;
  for (const Caso& c : casos) {
    ++selecao;
    EXPECT_EQ(Alterar(dm, selecao, "TIPOSELECAO", c.novo), c.erro) << c.tipo;
    EXPECT_EQ(PegarValorCampo("SELECAO", "TIPOSELECAO", "CODIGOSELECAO = :S", {{"S", selecao}}).ComoInteger(),
              c.erro.empty() ? std::stoi(c.novo) : c.tipo)
        << c.tipo;
  }
}

// Members of another selection, or of the new kind, do not hold the change;
// neither does changing the description alone.
TEST_P(SelecaoTeste, TipoMudaSemMembrosDoTipoAnterior) {
  Selecao(1, 1);
  Selecao(2, 1);
  Membro(1, 2);  // a worker of the other selection
  Membro(3, 1);  // a union of the kind the selection takes
  auto& dm = Modulo();
  EXPECT_EQ(Alterar(dm, 2, "DESCRSELECAO", "Com funcionário"), "");
  EXPECT_EQ(Alterar(dm, 1, "TIPOSELECAO", "3"), "");
  EXPECT_EQ(Linhas("SELECT CODIGOSELECAO, DESCRSELECAO, TIPOSELECAO FROM SELECAO ORDER BY 1"),
            "1,Seleção 1,3;2,Com funcionário,1;");
}

// A selection a pay item considers keeps its kind and stays; its
// description may change, and a selection no pay item considers goes.
TEST_P(SelecaoTeste, SelecaoUsadaPorEventoNaoMudaDeTipoNemSai) {
  Selecao(1, 6);
  Selecao(2, 6);
  Semear("EVENTOSELECAO", {{"CODIGOEVENTO", 100}, {"CODIGOSELECAO", 1}, {"TIPOSELECAO", 6}});
  EXPECT_TRUE(SelecaoUsadaNoEvento(1));
  EXPECT_FALSE(SelecaoUsadaNoEvento(2));
  auto& dm = Modulo();
  EXPECT_EQ(Alterar(dm, 1, "TIPOSELECAO", "2"), kMsgEventosUtilizamSelecao);
  EXPECT_EQ(Excluir(dm, 1), kMsgEventosUtilizamSelecao);
  EXPECT_EQ(Alterar(dm, 1, "DESCRSELECAO", "Só a descrição"), "");
  EXPECT_EQ(Excluir(dm, 2), "");
  EXPECT_EQ(Linhas("SELECT CODIGOSELECAO, DESCRSELECAO, TIPOSELECAO FROM SELECAO ORDER BY 1"), "1,Só a descrição,6;");
}

// Each member statement finds the members of its kind that refer to the
// selection, and no other selection's.
TEST_P(SelecaoTeste, StatementsDosMembros) {
  for (int tipo : {1, 2, 3, 4, 7}) Membro(tipo, 5);
  for (TnTipoSelecao tipo : TnTipoSelecaoEnum::GetEnums()) {
    const int valor = TnTipoSelecaoEnum::EnumToValue(tipo);
    const bool temMembro = valor != 5 && valor != 6;
    EXPECT_EQ(ExecutarSQL(SQLMembrosSelecao(tipo), {{"CODIGOSELECAO", 5}})->RecordCount() > 0, temMembro) << valor;
    EXPECT_EQ(ExecutarSQL(SQLMembrosSelecao(tipo), {{"CODIGOSELECAO", 6}})->RecordCount(), 0) << valor;
  }
  EXPECT_EQ(SQLMembrosSelecao(TnTipoSelecaoEnum::ValueToEnum(0)), "");
  Semear("EVENTOSELECAO", {{"CODIGOEVENTO", 100}, {"CODIGOSELECAO", 5}, {"TIPOSELECAO", 2}});
  Semear("EVENTOSELECAO", {{"CODIGOEVENTO", 12}, {"CODIGOSELECAO", 6}, {"TIPOSELECAO", 1}});
  const auto pares = ExecutarSQL(kSQLEventoSelecao01);
  std::string lidos;
  for (pares->First(); !pares->Eof(); pares->Next())
    lidos +=
        pares->FieldByName("CODIGOEVENTO").ComoString() + "|" + pares->FieldByName("TIPOSELECAO").ComoString() + ";";
  EXPECT_EQ(lidos, "12|1;100|2;");
}

TEST_P(SelecaoTeste, TipoDaSelecaoNaExpressao) {
  Selecao(3, 4);
  auto funcao = FieldExpressionFunctions().PegarFuncao(kFuncaoPegaTipoSelecao);
  ASSERT_NE(funcao, nullptr);
  struct Caso {
    TnArgumentosExpressao args;
    std::string tipo;
  };
  for (const Caso& c : {Caso{{"3"}, "4"}, Caso{{"9"}, ""}, Caso{{""}, ""}}) {
    TnLinhaExpressaoValores linha(&Contexto());
    const TnValor v = (*funcao)(c.args, linha);
    EXPECT_EQ(v.EhNulo() ? std::string() : v.ComoString(), c.tipo) << c.args.front();
  }
}

TEST_P(SelecaoTeste, MenusDasSelecoes) {
  auto& acoes = MontarActionsDoContexto(Contexto());
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
  };
  for (const Caso& c :
       {Caso{"TnRuvDMSelecao", "01 Cadastros\\060 Outros", "Seleções"},
        Caso{"TnRuvDMEmpresaSelecao", "10 Configurações", "Seleções Empresa"},
        Caso{"TnRuvDCEmpresaSelecao", "01 Cadastros\\00 Consultas\\10 Configurações", "Seleções Empresa"}}) {
    const TnAction* a = acoes.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr) << c.classe;
    EXPECT_EQ(a->Categoria(), c.categoria) << c.classe;
    EXPECT_EQ(a->Caption(), c.caption) << c.classe;
  }
}

TAVIREL_NOS_DOIS_MOTORES(SelecaoTeste);

}  // namespace
}  // namespace nRuvDMSelecao_U_test
}  // namespace corvane
