#include "nFrmVincularRecibosTransacoes_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace ostrel {
namespace nFrmVincularRecibosTransacoes_U_test {

using namespace fw;
using namespace report;

namespace {

using namespace fw;

// A linking process as the payroll library publishes it: receipts, registry
// rows and linked pairs by name, three rows on each side. The hidden
// NOMETABELA of the receipts is left typed by the process itself.
class TnDPVincularTeste : public TnDMPowerParamcxGrid {
 public:
  bool semDireita = false;
  std::string GetFormClass() const override { return "TnFrmVincularRecibosTransacoes"; }
  void AntesConfigurar() override {
    TnDMPowerParamcxGrid::AntesConfigurar();
    TnClientDataSet& vinculados = AddTab("dataset", "Vinculados");
    vinculados.AdicionarCampo("RECIBO", {TnTipoCampo::String, 30});
    vinculados.CreateDataSet();
    TnClientDataSet& esquerda = AddTab("DadosEsquerda", "Recibos");
    for (const char* campo : {"Selecionado", "CODIGOEMPRESA", "EVENTO", "Recibo", "descricao", "COMPLEMENTO",
                              "CODIGOEVENTO", "NOMETABELA"})
      esquerda.AdicionarCampo(campo, {std::string(campo) == "Selecionado" ? TnTipoCampo::Integer : TnTipoCampo::String, 30});
    esquerda.FieldByName("NOMETABELA").Visible = false;
    esquerda.CreateDataSet();
    if (semDireita) return;
    TnClientDataSet& direita = AddTab("DadosDireita", "Cadastros");
    direita.AdicionarCampo("SELECIONADO", {TnTipoCampo::Integer});
    direita.AdicionarCampo("DESCRICAO", {TnTipoCampo::String, 30});
    direita.CreateDataSet();
  }
  void ConfigurarCxGrid() override {
    TnDMPowerParamcxGrid::ConfigurarCxGrid();
    for (const char* grade : {"dataset", "DadosEsquerda"})
      for (const TnColunaGrade& c : ColunasGrade(grade)) Coluna(grade, c.campo).somenteLeitura = false;
  }
  void Executar() override {
    TnDMPowerParamcxGrid::Executar();
    for (const char* recibo : {"R1", "R2", "R3"}) {
      Tab("DadosEsquerda").AdicionarLinha({0, "1", "ESTABELECIMENTOOBRA", recibo, "D", "NULL", "S-1005", "ESTAB"});
      Tab("DadosDireita").AdicionarLinha({0, std::string("C") + recibo});
      Tab("dataset").AdicionarLinha({recibo});
    }
  }
};

class FormVincularRecibos : public ::testing::Test {
 protected:
  TnContextoHost contexto;
  TnEscopoContexto escopo{contexto};
  TnEscopoRoteiro roteiro{contexto};
  TnDPVincularTeste p;
  void SetUp() override { nFrmVincularRecibosTransacoes_U::Inicializar(); }
  void TearDown() override { nFrmVincularRecibosTransacoes_U::Finalizar(); }
  void Abrir() {
    p.DataModuleCreate();
    ASSERT_TRUE(p.Processar());
  }
  TnColunaGrade Coluna(const char* grade, const char* campo) { return p.Coluna(grade, campo); }
};

TEST_F(FormVincularRecibos, TresGradesNaMesmaPaginaSoOsParesExcluiveis) {
  Abrir();
  ASSERT_NE(p.Formulario(), nullptr);
  const struct {
    const char* grade;
    const char* posicao;
    bool exclui;
  } casos[] = {{"DadosEsquerda", "left", false}, {"DadosDireita", "right", false}, {"dataset", "bottom", true}};
  for (const auto& c : casos) {
    EXPECT_EQ(p.PosicaoGrade(c.grade), c.posicao) << c.grade;
    EXPECT_EQ(p.GradeExcluiLinhas(c.grade), c.exclui) << c.grade;
  }
  p.FocarLinha("dataset", 2);
  p.ExcluirLinha("dataset", 1);
  EXPECT_EQ(p.Tab("dataset").RecordCount(), 2);
  EXPECT_EQ(p.LinhaFocada("dataset"), 1);  // the focus follows its row
  p.ExcluirLinha("dataset", 1);
  EXPECT_EQ(p.LinhaFocada("dataset"), -1);
  EXPECT_THROW(p.ExcluirLinha("DadosEsquerda", 0), std::logic_error);
  EXPECT_THROW(p.ExcluirLinha("dataset", 5), std::out_of_range);
  EXPECT_EQ(p.Tab("DadosEsquerda").RecordCount(), 3);
}

// Of the receipts only company, reference, receipt, description and event are
// typed, whatever the case of their names; a hidden field keeps what the
// process gave it; the registry rows are read only; Selecionado is a check box.
TEST_F(FormVincularRecibos, ColunasEditaveisECaixasDeMarcacao) {
  Abrir();
  const struct {
    const char* grade;
    const char* campo;
    bool editavel;
    bool caixa;
  } casos[] = {
      {"DadosEsquerda", "CODIGOEMPRESA", true, false}, {"DadosEsquerda", "EVENTO", true, false},
      {"DadosEsquerda", "Recibo", true, false},        {"DadosEsquerda", "descricao", true, false},
      {"DadosEsquerda", "CODIGOEVENTO", true, false},  {"DadosEsquerda", "COMPLEMENTO", false, false},
      {"DadosEsquerda", "Selecionado", false, true},   {"DadosEsquerda", "NOMETABELA", true, false},
      {"DadosDireita", "DESCRICAO", false, false},     {"DadosDireita", "SELECIONADO", false, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(!Coluna(c.grade, c.campo).somenteLeitura, c.editavel) << c.grade << "." << c.campo;
    EXPECT_EQ(Coluna(c.grade, c.campo).caixa, c.caixa) << c.grade << "." << c.campo;
  }
}

// The person adds receipts on the left only, typing its typed columns; the
// new row starts unselected.
TEST_F(FormVincularRecibos, ReciboNovoDigitadoComecaDesmarcado) {
  Abrir();
  TnClientDataSet& esquerda = p.Tab("DadosEsquerda");
  EXPECT_TRUE(p.GradeIncluiLinhas("DadosEsquerda"));
  p.IncluirLinha("DadosEsquerda", {{"EVENTO", "CARGO"}, {"recibo", "R9"}});
  ASSERT_EQ(esquerda.RecordCount(), 4);
  EXPECT_EQ(esquerda.FieldByName("Recibo").ComoString(), "R9");
  EXPECT_EQ(esquerda.FieldByName("Selecionado").ComoString(), "0");
  EXPECT_THROW(p.IncluirLinha("DadosEsquerda", {{"COMPLEMENTO", "x"}}), std::logic_error);
  EXPECT_THROW(p.IncluirLinha("DadosDireita", {{"DESCRICAO", "x"}}), std::logic_error);
  EXPECT_EQ(esquerda.RecordCount(), 4);
  EXPECT_EQ(p.Tab("DadosDireita").RecordCount(), 3);
}

TEST_F(FormVincularRecibos, SincronizarTornaAtuaisAsLinhasFocadas) {
  Abrir();
  auto* form = dynamic_cast<IVincularRecibosTransacoesInterface*>(p.Formulario());
  ASSERT_NE(form, nullptr);
  p.Tab("DadosEsquerda").SetRecNo(1);
  p.Tab("DadosDireita").SetRecNo(3);
  form->SincronizarRegistrosFocados();  // nothing focused: the current rows stay
  EXPECT_EQ(p.Tab("DadosEsquerda").RecNo(), 1);
  EXPECT_EQ(p.Tab("DadosDireita").RecNo(), 3);
  p.FocarLinha("DadosEsquerda", 2);
  p.FocarLinha("DadosDireita", 0);
  form->SincronizarRegistrosFocados();
  EXPECT_EQ(p.Tab("DadosEsquerda").FieldByName("Recibo").ComoString(), "R3");
  EXPECT_EQ(p.Tab("DadosDireita").FieldByName("DESCRICAO").ComoString(), "CR1");
  EXPECT_THROW(p.FocarLinha("DadosDireita", 3), std::out_of_range);
  EXPECT_EQ(p.LinhaFocada("DadosDireita"), 0);
  ASSERT_TRUE(p.Processar());  // a new run's rows are not the ones focused
  EXPECT_EQ(p.LinhaFocada("DadosDireita"), -1);
}

TEST_F(FormVincularRecibos, SemADireitaOFormularioNaoAbre) {
  p.semDireita = true;
  EXPECT_THROW(p.DataModuleCreate(), std::out_of_range);
}

// Without the library that has the form, the process keeps the default layout.
TEST_F(FormVincularRecibos, FormularioNaoRegistradoDeixaADisposicaoPadrao) {
  nFrmVincularRecibosTransacoes_U::Finalizar();
  Abrir();
  EXPECT_EQ(p.Formulario(), nullptr);
  EXPECT_EQ(p.PosicaoGrade("DadosEsquerda"), "");
  nFrmVincularRecibosTransacoes_U::Inicializar();
}

}  // namespace
}  // namespace nFrmVincularRecibosTransacoes_U_test
}  // namespace ostrel
