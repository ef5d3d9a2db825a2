/*
 * Drives the configuration page of the automated payroll runs as a user and a wizard would, and
 * checks both what it stores and what it refuses. The fixture opens the data module on the demo
 * data; its helpers type values field by field, save, and return the error text, which is empty
 * when the save passes. Tests then compare that text, the stored rows, the field definitions or
 * the run settings the step pages read. Expected codes rest on the demo's two configurations, so
 * the next free code is 3. The last tests follow the page through a wizard and a duplication
 * request into the process that makes the copy.
 */
#include "nRuvDMCfgCalcAutoInicial_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nRuvDPDuplicarConfigCalcAuto_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {
namespace nRuvDMCfgCalcAutoInicial_U_test {

using namespace fw;
using namespace report;
namespace {

// A wizard run: its shared values and the save routine the page handed it.
class TnWizardCalcAutoTeste : public IWizardControl {
 public:
  void SetValor(std::string_view chave, std::string valor) override { valores_[std::string(chave)] = std::move(valor); }
  // Throws std::out_of_range for a key that was not set, so reading an empty value here shows that
  // the page wrote one, not that it wrote nothing.
  const std::string& GetValor(std::string_view chave) const override { return valores_.at(std::string(chave)); }
  bool TemValor(std::string_view chave) const override { return valores_.count(std::string(chave)) > 0; }
  const TnValoresWizard& GetParams() const override { return valores_; }
  void RegistrarProximo(IWizardItem&, std::function<void()>) override {}
  // Kept only so that TemGravacao can tell a routine was handed over. The double does not call it:
  // the tests leave the page through Hide themselves.
  void RegistrarGravacao(IWizardItem&, std::function<void()> gravacao) override { gravacao_ = std::move(gravacao); }
  bool TemGravacao() const { return static_cast<bool>(gravacao_); }

 private:
  TnValoresWizard valores_;
  std::function<void()> gravacao_;
};

class CfgCalcAutoInicialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this check the
    // demo would still be selected for a skipped test.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMCfgCalcAutoInicial& Configs() { return Abrir<TnRuvDMCfgCalcAutoInicial>("TnRuvDMCfgCalcAutoInicial"); }
  // A new configuration of the demo company, typed as a person does.
  static TnParesCampo Nova(const char* descricao, const char* perfil = "2") {
    // The order counts: PastaSoAbaixoDaBase replaces the folder by its position, index 2.
    return {{"DESCRICAOCONFIG", descricao}, {"CODIGOEMPRESACFG", "1"}, {"PASTAARQUIVOS", "mensal"},
            {"PERFILCALCULO", perfil}};
  }
  // Types the values on a new row, then sets the step list as a wizard hands it.
  static void DigitarComEtapas(TnRuvDMCfgCalcAutoInicial& dm, const TnParesCampo& campos, const char* etapas) {
    // The step list goes in last because typing the profile writes that profile's own list over
    // whatever was there. DefinirValor sets it straight on the field, without DigitarCampo.
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
    dm.nClientDataSet().FieldByName("PASSOSEXECUCAO").DefinirValor(std::string(etapas));
  }
  std::string Gravar(TnRuvDMCfgCalcAutoInicial& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  // The steps the list offers at this moment, in their order, as opposed to the steps ticked in
  // the field's value.
  static std::vector<std::string> ItensEtapas(TnRuvDMCfgCalcAutoInicial& dm) {
    std::vector<std::string> itens;
    for (const TnNomeValor& item : dm.GetDefinicao("PASSOSEXECUCAO").NomesValores().Itens()) itens.push_back(item.valor);
    return itens;
  }
};

// The demo holds "Folha Mensal" (1) and "Pró-Labore Diretoria" (2).
TEST_P(CfgCalcAutoInicialTeste, DescricaoUnicaSemCaixaNemAcentos) {
  struct Caso {
    const char* descricao;
    const char* erro;
  };
  // "Fólha Mensal" and "FOLHA MENSAL" both reduce to FOLHA MENSAL and clash with code 1. "Folha
  // Mensal " keeps its trailing blank, stays different and is the one case accepted.
  const Caso casos[] = {
      {"Folha Mensal", "DESCRICAOCONFIG: Já existe uma configuração com essa descrição"},
      {"FOLHA MENSAL", "DESCRICAOCONFIG: Já existe uma configuração com essa descrição"},
      {"Fólha Mensal", "DESCRICAOCONFIG: Já existe uma configuração com essa descrição"},
      {"PRO-LABORE DIRETORIA", "DESCRICAOCONFIG: Já existe uma configuração com essa descrição"},
      {"Folha Mensal ", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    auto& dm = Configs();
    EXPECT_EQ(Gravar(dm, Nova(c.descricao)), c.erro);
  }
  // Four refused saves left no row and used up no code: the only accepted one got 3.
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIG, DESCRICAOCONFIG FROM CFGCALCAUTOINICIAL ORDER BY CODIGOCONFIG"),
            "1,Folha Mensal;2,Pró-Labore Diretoria;3,Folha Mensal ;");
  // Saved again under its own code, the same description passes.
  auto& dm = Configs();
  // Row 1 now holds a text that clashes only with its own former description, and the comparison
  // leaves out the row's own code.
  dm.nClientDataSet().First();
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "DESCRICAOCONFIG", "FOLHA MENSAL");
              dm.Gravar();
            }),
            "");
}

TEST_P(CfgCalcAutoInicialTeste, ProLaboreSemGuiasSindicais) {
  const char* kEtapas = "CALCULO;GPS;GUIASFED;SINDICAL;SEFIP;GERCONTABEIS;HOLERITE;EXPORTSAL";
  {
    // The union step is set by hand after profile 1 is typed, since that profile's own list does
    // not contain it. The refused row is not stored, so "Sócios" is still free for the second
    // save.
    auto& dm = Configs();
    EXPECT_EQ(Erro(dm, [&] {
                DigitarComEtapas(dm, Nova("Sócios", "1"), "CALCULO;SINDICAL");
                dm.Gravar();
              }),
              std::string("PASSOSEXECUCAO: ") + kMsgSindicalProLabore);
  }
  auto& dm = Configs();
  EXPECT_EQ(Gravar(dm, Nova("Sócios", "2")), "");
  // The steps were not typed here: choosing profile 2 filled the whole list, union guides
  // included.
  EXPECT_EQ(Linhas("SELECT PASSOSEXECUCAO FROM CFGCALCAUTOINICIAL WHERE DESCRICAOCONFIG = 'Sócios'"),
            std::string(kEtapas) + ";");
}

// A profile change writes its list and offers only the steps it allows.
TEST_P(CfgCalcAutoInicialTeste, PerfilDecideEtapas) {
  // What is ticked and what is offered are separate expectations. Profile 3, for instance, offers
  // EXPORTSAL but does not tick it.
  struct Caso {
    const char* perfil;
    const char* etapas;
    std::vector<std::string> itens;
  };
  const Caso casos[] = {
      {"1", "CALCULO;GERCONTABEIS;HOLERITE;EXPORTSAL", {"CALCULO", "GERCONTABEIS", "HOLERITE", "EXPORTSAL"}},
      {"2", "CALCULO;GPS;GUIASFED;SINDICAL;SEFIP;GERCONTABEIS;HOLERITE;EXPORTSAL",
       {"CALCULO", "GPS", "GUIASFED", "SINDICAL", "SEFIP", "GERCONTABEIS", "HOLERITE", "EXPORTSAL"}},
      {"3", "CALCULO;GERCONTABEIS;HOLERITE", {"CALCULO", "GERCONTABEIS", "HOLERITE", "EXPORTSAL"}},
      {"4", "CALCULO;GPS;SEFIP;GERCONTABEIS;HOLERITE", {"CALCULO", "GPS", "SEFIP", "GERCONTABEIS", "HOLERITE", "EXPORTSAL"}},
      {"5", "CALCULO;GERCONTABEIS;HOLERITE", {"CALCULO", "GERCONTABEIS", "HOLERITE"}},
  };
  auto& dm = Configs();
  dm.nClientDataSet().Append();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.perfil);
    // A list that equals none of the expected ones, so a match afterwards can only come from the
    // profile change. All cases share one unsaved row, which also covers going from one profile to
    // the next.
    DigitarCampo(dm, "PASSOSEXECUCAO", "CALCULO;HOLERITE");
    DigitarCampo(dm, "PERFILCALCULO", c.perfil);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("PASSOSEXECUCAO").ComoString(), c.etapas);
    EXPECT_EQ(ItensEtapas(dm), c.itens);
  }
  // The whole record's configuration keeps a hand-made list.
  DigitarCampo(dm, "PASSOSEXECUCAO", "CALCULO");
  // A null field stands for the whole record. Only a change of the profile itself may rewrite the
  // steps; otherwise reconfiguring the page would lose the person's choice.
  dm.ConfigurarCampo(nullptr);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("PASSOSEXECUCAO").ComoString(), "CALCULO");
  dm.Cancelar();
}

// A step the profile does not allow is refused on save, however it came in.
TEST_P(CfgCalcAutoInicialTeste, EtapaNaoPermitidaRecusada) {
  auto& dm = Configs();
  EXPECT_EQ(Erro(dm, [&] {
              // Profile 5 offers CALCULO, GERCONTABEIS and HOLERITE, so EXPORTSAL is outside its
              // list. Setting the value directly leaves the check on saving as the one that must
              // catch it.
              DigitarComEtapas(dm, Nova("Simplificada", "5"), "CALCULO;EXPORTSAL");
              dm.Gravar();
            }),
            "PASSOSEXECUCAO: Etapa não permitida para o perfil do cálculo!");
}

TEST_P(CfgCalcAutoInicialTeste, EmpresaOuGrupoEDiaDePagamento) {
  Semear("GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", 7}, {"DESCRGRUPOPROC", "Grupo Sul"}});
  auto& dm = Configs();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  // One of the two at a time: the other is closed until the first is emptied.
  DigitarCampo(dm, "CODIGOGRUPOPROC", "7");
  EXPECT_TRUE(ds.FieldByName("CODIGOEMPRESACFG").EhNulo());
  EXPECT_NE(Erro([&] { DigitarCampo(dm, "CODIGOEMPRESACFG", "1"); }), "");
  // Emptying the group reopens the company, and then the same rule is checked the other way round.
  DigitarCampo(dm, "CODIGOGRUPOPROC", "");
  DigitarCampo(dm, "CODIGOEMPRESACFG", "1");
  EXPECT_TRUE(ds.FieldByName("CODIGOGRUPOPROC").EhNulo());
  EXPECT_NE(Erro([&] { DigitarCampo(dm, "CODIGOGRUPOPROC", "7"); }), "");
  // Profile 3 takes a payment day. Moving to profile 2 must clear it, or a day would stay behind
  // under a profile that does not use it.
  DigitarCampo(dm, "PERFILCALCULO", "3");
  DigitarCampo(dm, "DIAPAGAMENTO", "20");
  EXPECT_EQ(ds.FieldByName("DIAPAGAMENTO").ComoString(), "20");
  DigitarCampo(dm, "PERFILCALCULO", "2");
  EXPECT_TRUE(ds.FieldByName("DIAPAGAMENTO").EhNulo());
  dm.Cancelar();
}

// The runs write on the server: only below the installation's base.
TEST_P(CfgCalcAutoInicialTeste, PastaSoAbaixoDaBase) {
  struct Caso {
    const char* pasta;
    bool aceita;
  };
  // "a/../../b" starts with a plain folder, yet its two upward steps end one level above the base,
  // so looking only at the start of the text would miss it. Drive and network share forms are
  // refused as well as the absolute path with a slash.
  const Caso casos[] = {{"../x", false}, {"/etc", false},      {"a/../../b", false}, {"C:\\dados", false},
                        {"\\\\srv\\x", false}, {"folha/2025", true}, {"mensal", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pasta);
    auto& dm = Configs();
    // The folder is part of the description so that the accepted cases do not clash with each
    // other on the unique description.
    TnParesCampo campos = Nova(("Pasta " + std::string(c.pasta)).c_str());
    campos[2].second = c.pasta;
    const std::string erro = Gravar(dm, campos);
    // rfind with position 0 tests for a prefix: the error must belong to the folder field,
    // whatever its wording.
    if (c.aceita)
      EXPECT_EQ(erro, "");
    else
      EXPECT_EQ(erro.rfind("PASTAARQUIVOS: ", 0), 0u) << erro;
  }
  // The helper that builds the path keeps the same limit on its own: it joins the folder to the
  // base and throws for one that climbs out.
  EXPECT_EQ(payroll::PastaArquivosCalcAuto("folha/2025"), (payroll::BasePastaArquivosCalcAuto() / "folha/2025"));
  EXPECT_THROW(payroll::PastaArquivosCalcAuto("../x"), std::invalid_argument);
}

// The web executable takes the folder and the steps as the wizard hands
// them: the folder neither required nor shown, the step list without its
// expressions.
TEST_P(CfgCalcAutoInicialTeste, ExecutavelWebSemPastaNemExpressoesDasEtapas) {
  // Set before the module is opened, because the definitions read below are those it has right
  // after opening.
  ModosHost(Contexto()).httpExe = true;
  auto& dm = Configs();
  EXPECT_FALSE(dm.GetDefinicao("PASTAARQUIVOS").Required());
  EXPECT_FALSE(dm.GetDefinicao("PASTAARQUIVOS").Visible());
  EXPECT_EQ(dm.GetDefinicao("PASSOSEXECUCAO").Expressao(TnSlotExpressao::Enabled), "");
  ModosHost(Contexto()).httpExe = false;
}

TEST_P(CfgCalcAutoInicialTeste, NovaLinhaComProximoCodigo) {
  auto& dm = Configs();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOCONFIG").ComoString(), "3");
  dm.Cancelar();
}

// Leaving the page saves the row, hands its code to the wizard and loads it
// for the step pages; showing it again forgets the code.
TEST_P(CfgCalcAutoInicialTeste, PaginaDoAssistenteGravaECarrega) {
  TnWizardCalcAutoTeste wizard;
  auto& dm = Configs();
  dm.SetWizardControl(&wizard);
  EXPECT_TRUE(wizard.TemGravacao());
  // First and then Next reach code 2, "Pró-Labore Diretoria", whose profile 1 explains the steps
  // expected below: Holerite yes, GPS no.
  dm.nClientDataSet().First();
  dm.nClientDataSet().Next();
  dm.Show();
  EXPECT_EQ(wizard.GetValor(kChaveWizardCodigoCFG), "");
  EXPECT_TRUE(dm.nClientDataSet().EmEdicao());
  dm.Hide();
  EXPECT_EQ(wizard.GetValor(kChaveWizardCodigoCFG), "2");
  // A reference to the context's settings, not a copy, so the check after the failed save reads
  // their state at that time.
  const payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  EXPECT_EQ(uteis.CodigoConfig(), 2);
  EXPECT_EQ(uteis.PerfilCalculo(), 1);
  EXPECT_TRUE(uteis.AtendeEtapa(payroll::TnPassoCalcAuto::Holerite));
  EXPECT_FALSE(uteis.AtendeEtapa(payroll::TnPassoCalcAuto::GPS));
  // A failed save keeps what the wizard and the run settings held.
  dm.Show();
  // Typed on row 2, this clashes with row 1. Show had already emptied the wizard's code, so it
  // must still be empty after the failed Hide, while the run settings keep configuration 2 from
  // the earlier success.
  DigitarCampo(dm, "DESCRICAOCONFIG", "folha mensal");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "DESCRICAOCONFIG: Já existe uma configuração com essa descrição");
  EXPECT_EQ(wizard.GetValor(kChaveWizardCodigoCFG), "");
  EXPECT_EQ(uteis.CodigoConfig(), 2);
  dm.Cancelar();
  // The wizard is a local object and the module holds a plain pointer to it, so it is detached
  // before it goes out of scope.
  dm.SetWizardControl(nullptr);
}

TEST_P(CfgCalcAutoInicialTeste, EtapasSemConfiguracao) {
  // Configuration 1 lacks nothing, configuration 2 lacks every step of profile 1's list, and code
  // 0, which names no configuration, gives an empty list instead of an error.
  EXPECT_EQ(payroll::TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(1), std::vector<std::string>{});
  EXPECT_EQ(payroll::TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(2),
            (std::vector<std::string>{"CALCULO", "GERCONTABEIS", "HOLERITE", "EXPORTSAL"}));
  EXPECT_EQ(payroll::TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(0), std::vector<std::string>{});
}

// The button proposes the copy; the process makes it with every step row.
TEST_P(CfgCalcAutoInicialTeste, DuplicarPropoeCopiaEProcessoCopia) {
  auto& dm = Configs();
  dm.nClientDataSet().First();
  TnAction* botao = dm.ActionsDataSet().FindAction("actDuplicarConfig");
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->Caption(), "Duplicar Configuração");
  // The button writes no copy itself; it leaves a request, which the next line takes from the
  // module.
  EXPECT_EQ(Erro([&] { botao->Execute(); }), "");
  const auto pedido = RetirarPedidoProcesso(dm);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->action, std::string("act") + kClasseDuplicarConfigCalcAuto);
  std::string parametros;
  // Joined in the order sent, so the comparison covers names, values and order at once.
  for (const auto& [nome, valor] : pedido->parametros) parametros += nome + "=" + valor + "|";
  EXPECT_EQ(parametros,
            "pCodigoConfig=3|pCodigoOrigem=1|pDescricaoConfig=Folha Mensal - Cópia|pCodigoGrupoProc=|"
            "pPastaArquivos=folha-mensal|pPerfilCalculo=2|"
            "pPassosExecucao=CALCULO;GPS;GUIASFED;SINDICAL;SEFIP;GERCONTABEIS;HOLERITE;EXPORTSAL|");

  auto& processo = Abrir<TnruvDPDuplicarConfigCalcAuto>(kClasseDuplicarConfigCalcAuto);
  for (const auto& [nome, valor] : pedido->parametros) processo.SetControlValues(nome, valor);
  EXPECT_EQ(Erro([&] { processo.Processar(); }), "");
  // The copy has company 1 although no parameter carries the company; only the empty group was
  // sent.
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIG, DESCRICAOCONFIG, CODIGOEMPRESACFG, PERFILCALCULO FROM CFGCALCAUTOINICIAL "
                   "WHERE CODIGOCONFIG = 3"),
            "3,Folha Mensal - Cópia,1,2;");
  // No step is missing, so the settings rows of the steps were copied along with the main row.
  EXPECT_EQ(payroll::TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(3), std::vector<std::string>{});
  EXPECT_EQ(Linhas("SELECT QTDCOPIAS, MODELOIMP FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 3"), "2,1;");
  // The same copy again: the code is taken, nothing more is written.
  EXPECT_EQ(Erro([&] { processo.Processar(); }), std::string("pCodigoConfig: ") + kMsgCodigoConfigExistente);
  // Code 4 is free, so the process gets past the code check and stops at the description, which
  // the first copy now holds.
  processo.SetControlValues("pCodigoConfig", "4");
  EXPECT_EQ(Erro([&] { processo.Processar(); }),
            std::string("pDescricaoConfig: ") + kMsgDescricaoConfigExistente);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGCALCAUTOINICIAL"), "3;");
}

// Value-parameterized tests run only once instantiated, so every TEST_P above depends on this
// line.
TAVIREL_NOS_DOIS_MOTORES(CfgCalcAutoInicialTeste);

}  // namespace
}  // namespace nRuvDMCfgCalcAutoInicial_U_test
}  // namespace corvane
