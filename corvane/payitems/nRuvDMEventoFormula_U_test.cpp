#include "nRuvDMEventoFormula_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMEvento_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {
namespace nRuvDMEventoFormula_U_test {

using namespace fw;
using namespace payroll;
namespace {

// The demo's formula: the gratification (100) at 10% of the salary item.
constexpr int kEventoDemo = 100;
constexpr const char* kFormulaDemo = "EventoValor(1) * 10 / 100";
constexpr int kContratoAna = 1;
constexpr int kPeriodoAbril = 2;

class EventoFormulaTeste : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDMEventoFormula& Formulas() { return Abrir<TnRuvDMEventoFormula>(kClasseEventoFormula); }
  // The module again, as a new opening configures it (the user's mark read anew).
  TnRuvDMEventoFormula& Reabrir() {
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseEventoFormula);
    return Formulas();
  }
  void IrParaDemo(TnDMClientDataSet& dm) {
    LocalizarRegistroUnico(dm, {{"CODIGOEVENTO", std::to_string(kEventoDemo)}, {"TIPO", "01"}});
  }
  // The test as a person runs it: the contract typed, then "&Testar".
  std::string Testar(TnDMClientDataSet& dm, int contrato) {
    DigitarCampo(dm, kEntradaCodigoFuncContr, std::to_string(contrato));
    ExecutarAcaoModulo(dm, kAcaoTestar);
    return TextoStatus(dm, kStatusResultado).texto;
  }
  std::string Formula(TnDMClientDataSet& dm) { return dm.nClientDataSet().FieldByName("FORMULA").ComoString(); }
};

// ---------------------------------------------------------------- menu and detail

TEST_P(EventoFormulaTeste, MenusEDetalheDoCadastroDeEventos) {
  auto& acoes = MontarActionsDoContexto(Contexto());
  const TnAction* cadastro = acoes.FindAction("actTnRuvDMEventoFormula");
  ASSERT_NE(cadastro, nullptr);
  EXPECT_EQ(cadastro->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(cadastro->Caption(), "Fórmula do Evento");
  EXPECT_EQ(cadastro->Ordem(), 2);
  const TnAction* consulta = acoes.FindAction("actTnRuvDCEventoFormula");
  ASSERT_NE(consulta, nullptr);
  EXPECT_EQ(consulta->Categoria(), "01 Cadastros\\00 Consultas");
  EXPECT_EQ(consulta->Caption(), "Fórmula do Evento");
  EXPECT_EQ(consulta->Ordem(), 10);

  // On its own the screen shows the pay item of each formula; as the
  // registry's detail (an instance of its own) the pay item is the master's.
  auto& sozinho = Formulas();
  EXPECT_TRUE(sozinho.EstadoCampo("CODIGOEVENTO").visible);
  auto& eventos = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  ASSERT_TRUE(LocalizarPorChave(eventos.nClientDataSet(), {{"CODIGOEVENTO", std::to_string(kEventoDemo)}}));
  auto& detalhe = eventos.CriarDetalhe(kClasseEventoFormula);
  EXPECT_NE(&detalhe, &sozinho);
  EXPECT_EQ(detalhe.Sufixo(), kSufixoDetalheFormula);
  EXPECT_FALSE(detalhe.EstadoCampo("CODIGOEVENTO").visible);
  ASSERT_EQ(detalhe.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(Formula(detalhe), kFormulaDemo);
}

// ---------------------------------------------------------------- the "Fórmulas" menu

TEST_P(EventoFormulaTeste, MenuFormulasDoCatalogoComOsCamposPersonalizados) {
  Semear("EVENTOFORMULACAMPO", {{"NOME", TnValor("X1")}, {"DESCRICAO", TnValor("Campo X1")}});
  auto& dm = Formulas();
  const TnMenuInsercao* menu = MenuInsercao(dm, kMenuFormulas);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->campo, "FORMULA");
  EXPECT_EQ(menu->legenda, "Fórmulas");
  EXPECT_EQ(menu->dica, "Listagem das fórmulas");
  EXPECT_EQ(menu->atalho, "Ctrl+F");
  const std::vector<TnGrupoInsercao> grupos = menu->grupos();
  std::vector<std::string> legendas;
  for (const TnGrupoInsercao& g : grupos) legendas.push_back(g.legenda + " / " + g.dica);
  EXPECT_EQ(legendas, (std::vector<std::string>{"Condições / Condições para utilizar nas Fórmulas",
                                                "Eventos / Fórmulas que tratam de Eventos",
                                                "Cargas Horárias / Fórmulas que tratam de Carga Horária",
                                                "Dias / Fórmulas que tratam de Dias",
                                                "Horas / Fórmulas que tratam de Horas",
                                                "Avos de 13º / Fórmulas que tratam de Avos de 13º",
                                                "Colaborador / Idade",
                                                "Personalizados / Referências que trazem valores de campos"}));
  ASSERT_EQ(grupos.front().itens.front().nome, "condIF");
  EXPECT_EQ(grupos.front().itens.front().texto, "condIF(Condição; Valor 1; valor 2)");
  ASSERT_EQ(grupos.back().itens.size(), 1u);
  EXPECT_EQ(grupos.back().itens[0].legenda, "X1 (Campo X1)");
  EXPECT_EQ(grupos.back().itens[0].dica, "Campo X1");
  // The custom fields as the table stands each time the menu is shown.
  Semear("EVENTOFORMULACAMPO", {{"NOME", TnValor("X2")}, {"DESCRICAO", TnValor("Campo X2")}});
  EXPECT_EQ(menu->grupos().back().itens.size(), 2u);
}

TEST_P(EventoFormulaTeste, ItemDoMenuSubstituiASelecao) {
  Semear("EVENTOFORMULACAMPO", {{"NOME", TnValor("X1")}, {"DESCRICAO", TnValor("Campo X1")}});
  auto& dm = Formulas();
  struct Caso {
    const char* item;
    std::size_t inicio, fim;
    bool inserido;
    std::string formula;
  };
  const Caso casos[] = {
      {"condIF", 0, 14, true, "condIF(Condição; Valor 1; valor 2) * 10 / 100"},
      {"DiasFolga", 25, 25, true, "EventoValor(1) * 10 / 100vDiaFolga"},
      {"X1", 0, 0, true, "X1EventoValor(1) * 10 / 100"},
      // The button itself: nothing, also over a selection, the row left browsing.
      {kMenuFormulas, 0, 14, false, kFormulaDemo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    IrParaDemo(dm);
    const TnResultadoInsercao r = InserirItemMenu(dm, kMenuFormulas, c.item, c.inicio, c.fim);
    EXPECT_EQ(r.inserido, c.inserido);
    EXPECT_EQ(Formula(dm), c.formula);
    EXPECT_EQ(dm.nClientDataSet().EmEdicao(), c.inserido);
    dm.Cancelar();
  }
}

// ---------------------------------------------------------------- the description

TEST_P(EventoFormulaTeste, DescricaoSoDoUsuarioPrivilegiado) {
  const std::string recusa = std::string("DESCRICAOFORMULA: ") + kMsgDescricaoSoPrivilegiado;
  struct Caso {
    bool privilegiado;
    const char* operacao;  // insert with a description, change it, change only the formula
    std::string erro;
  };
  const Caso casos[] = {{true, "incluir", ""},   {true, "alterar", ""},        {true, "formula", ""},
                        {false, "incluir", recusa}, {false, "alterar", recusa}, {false, "formula", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.operacao) + (c.privilegiado ? " privilegiado" : " comum"));
    Esvaziar({"EVENTOFORMULA"});
    Semear("EVENTOFORMULA", {{"CODIGOEVENTO", kEventoDemo}, {"TIPO", TnValor("01")},
                             {"FORMULA", TnValor(kFormulaDemo)}, {"DESCRICAOFORMULA", TnValor("10%")}});
    Contexto().DefinirUsuario(1, "teste", c.privilegiado);
    auto& dm = Reabrir();
    EXPECT_EQ(dm.EstadoCampo("DESCRICAOFORMULA").enabled, c.privilegiado);
    TnClientDataSet& ds = dm.nClientDataSet();
    const std::string operacao = c.operacao;
    EXPECT_EQ(Erro(dm,
                   [&] {
                     if (operacao == "incluir") {
                       IniciarInclusao(dm);
                       DigitarCampo(dm, "CODIGOEVENTO", "100");
                       DigitarCampo(dm, "TIPO", "31");
                       DigitarCampo(dm, "FORMULA", "EventoBase(1)");
                     } else {
                       IrParaDemo(dm);
                       IniciarAlteracao(dm);
                       if (operacao == "formula") DigitarCampo(dm, "FORMULA", "EventoValor(1) * 20 / 100");
                     }
                     // What a face that passes the form's state by would send.
                     if (operacao != "formula") ds.FieldByName("DESCRICAOFORMULA").DefinirValor(TnValor("outra"));
                     dm.Gravar();
                   }),
              c.erro);
  }
  // The person's typing is refused by the form's state already.
  Contexto().DefinirUsuario(1, "teste", false);
  auto& dm = Reabrir();
  IrParaDemo(dm);
  EXPECT_NE(Erro(dm, [&] { DigitarCampo(dm, "DESCRICAOFORMULA", "outra"); }), "");
  EXPECT_EQ(Linhas("SELECT DESCRICAOFORMULA FROM EVENTOFORMULA"), "10%;");
}

// ---------------------------------------------------------------- after the write

TEST_P(EventoFormulaTeste, GravarMarcaAOrdemEAVersaoDosEventos) {
  const auto versao = LerVersaoEvento(Conexao());
  auto& dm = Formulas();
  IrParaDemo(dm);
  EXPECT_EQ(Erro(dm,
                 [&] {
                   DigitarCampo(dm, "FORMULA", "EventoValor(1) * 20 / 100");
                   dm.Gravar();
                 }),
            "");
  EXPECT_GT(LerVersaoEvento(Conexao()), versao);
  const payroll::TnMarcaOrdemEventos marca = payroll::LerMarcaOrdemEventos(Conexao());
  EXPECT_TRUE(marca.pendente);
  EXPECT_EQ(marca.usuario, Contexto().NomeUsuario());
  // The order is recomputed as the screen closes.
  InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseEventoFormula);
  EXPECT_FALSE(payroll::LerMarcaOrdemEventos(Conexao()).pendente);
}

// ---------------------------------------------------------------- the formula test

// The demo's formula for Ana in April, where her gratification applies:
// 10% of her 3.000,00.
TEST_P(EventoFormulaTeste, TesteDaFormulaDoDemoParaAnaEmAbril) {
  Selecionar(fw::teste::kEmpresaDemo, kPeriodoAbril, "01/04/2025", "30/04/2025");
  auto& dm = Formulas();
  IrParaDemo(dm);
  EXPECT_EQ(Erro([&] { EXPECT_EQ(Testar(dm, kContratoAna), "Resultado: 300"); }), "");
  // The stored type "01" went to the engine as the number 1.
  EXPECT_EQ(dm.UltimoEventoSimulado(), kEventoDemo);
  EXPECT_EQ(dm.UltimoTipoSimulado(), 1);
  // A simulation writes nothing.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 2"), "0;");
}

TEST_P(EventoFormulaTeste, TesteSemLinhaNadaFazENovaLinhaSemTipoPedeOCampo) {
  Selecionar(fw::teste::kEmpresaDemo, kPeriodoAbril, "01/04/2025", "30/04/2025");
  Esvaziar({"EVENTOFORMULA"});
  auto& dm = Formulas();
  EXPECT_EQ(Erro([&] { EXPECT_EQ(Testar(dm, kContratoAna), ""); }), "");
  EXPECT_FALSE(dm.UltimoTipoSimulado().has_value());

  IniciarInclusao(dm);
  DigitarCampo(dm, "CODIGOEVENTO", "100");
  DigitarCampo(dm, "FORMULA", kFormulaDemo);
  EXPECT_EQ(Erro(dm, [&] { Testar(dm, kContratoAna); }), "TIPO: O campo Tipo Evento é obrigatório");
  EXPECT_FALSE(dm.UltimoTipoSimulado().has_value());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOFORMULA"), "0;");
}

// A row being typed is saved before the test; the engine's refusal reaches
// the person as it comes (here: no active period).
TEST_P(EventoFormulaTeste, TesteGravaAntesEOMotorFalaPorSi) {
  Selecionar(fw::teste::kEmpresaDemo, kPeriodoAbril, "01/04/2025", "30/04/2025");
  auto& dm = Formulas();
  IrParaDemo(dm);
  DigitarCampo(dm, "FORMULA", "EventoValor(1) * 20 / 100");
  EXPECT_EQ(Erro([&] { EXPECT_EQ(Testar(dm, kContratoAna), "Resultado: 600"); }), "");
  EXPECT_EQ(Linhas("SELECT FORMULA FROM EVENTOFORMULA"), "EventoValor(1) * 20 / 100;");

  // A missing tax table fails the contract: the engine's warning is shown.
  Esvaziar({"FAIXAINSS"});
  TnInterlocutorRoteiro& pessoa = Responder();
  EXPECT_EQ(Erro([&] { Testar(dm, kContratoAna); }), "");
  ASSERT_EQ(pessoa.ArvoresMostradas().size(), 1u);
  EXPECT_NE(pessoa.ArvoresMostradas()[0].find("Tabela de INSS não cadastrada"), std::string::npos)
      << pessoa.ArvoresMostradas()[0];

  Contexto().SetarValorExternalVar("gCodigoPerCalculo", "");
  DefinirTextoStatus(dm, kStatusResultado, "DESCRICAOFORMULA", "");
  EXPECT_EQ(Erro([&] { Testar(dm, kContratoAna); }),
            "Empresa 1: Nenhum período de cálculo do tipo 0 na competência 12/1899.");
  EXPECT_EQ(TextoStatus(dm, kStatusResultado).texto, "");  // nothing shown
}

TEST(EventoFormulaResultado, TextoDoValor) {
  EXPECT_EQ(TextoResultadoFormula(300), "300");
  EXPECT_EQ(TextoResultadoFormula(13.6363636364), "13,6363636364");
  EXPECT_EQ(TextoResultadoFormula(0), "0");
  EXPECT_EQ(TextoResultadoFormula(-2.5), "-2,5");
}

TAVIREL_NOS_DOIS_MOTORES(EventoFormulaTeste);

}  // namespace
}  // namespace nRuvDMEventoFormula_U_test
}  // namespace corvane
