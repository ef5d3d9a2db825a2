#include "nRuvDMRescisaoMovim_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "nRuvDMRescisao_U.h"
#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvOMascEvento_U.h"

namespace corvane {
namespace nRuvDMRescisaoMovim_U_test {

using namespace fw;
using namespace fw::teste;
using namespace payroll;
namespace {

// ---------------------------------------------------------------- menu

// Reached from the termination screen only, on the termination's right.
TEST(RescisaoMovimMenu, AcaoSemMenuNoDireitoDaRescisao) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass("TnRuvDMRescisaoMovim");
  ASSERT_NE(meta, nullptr);
  TnActionList lista, semFolha;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
  const TnAction* a = lista.FindAction("actTnRuvDMRescisaoMovim");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "02 Funcionários\\060 Rescisões");
  EXPECT_EQ(a->Caption(), "Movimento Rescisão");
  EXPECT_FALSE(a->CriarMenu());
  EXPECT_TRUE(a->ControlaDireito());
  EXPECT_EQ(a->HashDireito(), GetHashComp("actTnRuvDMRescisao"));
  EXPECT_EQ(meta->PegarTipoObjeto(), 1);
  EXPECT_EQ(semFolha.FindAction("actTnRuvDMRescisaoMovim"), nullptr);
}

// ---------------------------------------------------------------- hours

TEST(RescisaoMovimHoras, MontarTipoData) {
  struct Caso {
    int tipo;
    const char* texto;
    std::optional<std::string> esperado;
  };
  const std::vector<Caso> casos{
      {kTipoDataHoraMinuto, "8:30", "8,30"},      {kTipoDataHoraMinuto, "08:3", "8,30"},
      {kTipoDataHoraMinuto, "8", "8,00"},         {kTipoDataHoraMinuto, ":45", "0,45"},
      {kTipoDataHoraMinuto, "8:75", std::nullopt}, {kTipoDataHoraMinuto, "8:305", std::nullopt},
      {kTipoDataHoraMinuto, "8:3:0", std::nullopt}, {kTipoDataHoraMinuto, "oito", std::nullopt},
      {kTipoDataHoraCentesimal, "8:75", "8,75"},  {kTipoDataHoraCentesimal, "-1:5", "-1,50"},
      {kTipoDataNumero, "1,234", "1,234"},
  };
  for (const Caso& c : casos) EXPECT_EQ(MontarTipoData(c.tipo, c.texto), c.esperado) << c.texto;
}

// ---------------------------------------------------------------- module

// Daniel's termination in the demo (contract 51, sequence 1), dismissed on
// 28/02/2025, with pay items seeded for the rules: 4990 by amount, 4991 by
// hours, the others by their procedure and entry kind.
constexpr int kContratoDaniel = 51;

class RescisaoMovimTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Contexto().SetarValorExternalVar("gHoraCent", "0");
    Esvaziar({"RESCISAOMOVIM"});
    Item(4990, "01.03", 2, 2);
    Item(4991, "01.03", 2, 1);
  }
  void Item(int codigo, const char* estrutura, int proced, int tipoReferencia) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Item"}, {"CODIGOPROCED", proced},
                      {"REFEREVENTO", tipoReferencia}, {"CODIGOESTRUT", std::string(estrutura)}});
  }
  // A complementary termination (sequence 2, type 3) paid 15/04/2025.
  void ComplementarDoDaniel() {
    Semear("RESCISAO", {{"CODIGOEMPRESA", 1},
                        {"CODIGOFUNCCONTR", kContratoDaniel},
                        {"COMPLEMENTAR", 2},
                        {"TIPORESCISAO", 3},
                        {"DATARESC", Data("28/02/2025")},
                        {"DATAPGTORESC", Data("15/04/2025")}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMRescisaoMovim"); }
  void Fechar() { InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMRescisaoMovim"); }
  // An entry of Daniel's termination, the fields given replacing the usual
  // ones (an empty text leaves the field untyped).
  static TnParesCampo Campos(const TnParesCampo& trocas) {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},
                        {"CODIGOEVENTO", "4990"}, {"VALOREVENTO", "10"}};
    for (const auto& [campo, valor] : trocas) {
      auto it = std::find_if(campos.begin(), campos.end(), [&](const auto& p) { return p.first == campo; });
      if (it != campos.end())
        it->second = valor;
      else
        campos.emplace_back(campo, valor);
    }
    std::erase_if(campos, [](const auto& p) { return p.second.empty(); });
    return campos;
  }
  std::string Incluir(const TnParesCampo& trocas = {}) {
    TnDMClientDataSet& dm = Modulo();
    return Erro(dm, [&] {
      Digitar(dm, Campos(trocas));
      dm.Gravar();
    });
  }
  std::string Gravadas() {
    return Linhas("SELECT COMPLEMENTAR, CODIGOEVENTO, SEQ, VALOREVENTO, REFEREVENTO, ORIGEMDADO, BUSCARULTVALORCALC "
                  "FROM RESCISAOMOVIM ORDER BY COMPLEMENTAR, CODIGOEVENTO, SEQ");
  }
};

// The reference not typed is 0, the origin "Digitado", the option "Incluir
// ou Alterar" and the sequences number the termination's entries.
TEST_P(RescisaoMovimTeste, GravaDigitadoComZerosESequencia) {
  EXPECT_EQ(Incluir(), "");
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "4991"}, {"VALOREVENTO", ""}, {"REFEREVENTO", "8,30"}}), "");
  EXPECT_EQ(Gravadas(), "1,4990,1,10.00,0.00,2,0;1,4991,2,0.00,510.00,2,0;");
}

// Procedures 0, 3, 16, 20, 23, 24, 93, 97 and 98 take both; hours, or entry
// kind 4 with procedure 1, 4 or 36, the reference; anything else the amount.
TEST_P(RescisaoMovimTeste, ReferenciaOuValorPeloEvento) {
  struct Caso {
    int proced, tipoReferencia;
    bool referencia, valor;
  };
  const std::vector<Caso> casos{{93, 2, true, true}, {3, 1, true, true},  {0, 4, true, true},
                                {36, 4, true, false}, {1, 4, true, false}, {2, 1, true, false},
                                {2, 4, false, true},  {1, 2, false, true}, {55, 3, false, true}};
  int codigo = 4970;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.proced) + "/" + std::to_string(c.tipoReferencia));
    Item(++codigo, "01.03", c.proced, c.tipoReferencia);
    TnDMClientDataSet& dm = Modulo();
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : Campos({{"CODIGOEVENTO", std::to_string(codigo)}}))
      if (std::string(campo) != "VALOREVENTO") DigitarCampo(dm, campo, texto);
    EXPECT_EQ(dm.EstadoCampo("REFEREVENTO").enabled, c.referencia);
    EXPECT_EQ(dm.EstadoCampo("VALOREVENTO").enabled, c.valor);
    dm.Cancelar();
    Fechar();
  }
}

// An item by hours keeps the reference as the company counts hours; any
// other keeps the number as typed, shown with nine decimals.
TEST_P(RescisaoMovimTeste, FormatoDaReferencia) {
  struct Caso {
    int evento;
    const char* horaCent;
    const char* texto;
    std::string esperado;
    int tipoHora;
  };
  const std::vector<Caso> casos{
      {4991, "0", "8,30", "8,30", kTipoDataHoraMinuto}, {4991, "0", "8.30", "8,30", kTipoDataHoraMinuto},
      {4991, "0", "8,75", "REFEREVENTO: Referência inválida para um evento de horas: 8,75", kTipoDataHoraMinuto},
      {4991, "1", "8,75", "8,75", kTipoDataHoraCentesimal}, {4991, "1", "8.5", "8,50", kTipoDataHoraCentesimal},
      {4990, "0", "8,75", "8,75", kTipoDataNumero},     {4990, "1", "1.234,5", "1.234,5", kTipoDataNumero},
  };
  TnDMClientDataSet& dm = Modulo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " gHoraCent " + c.horaCent);
    Contexto().SetarValorExternalVar("gHoraCent", c.horaCent);
    std::string obtido;
    const std::string erro = Erro(dm, [&] { obtido = MontarReferenciaPelaMascara(
          ConfigurarReferenciaPelaMascara(dm.GetDefinicao("REFEREVENTO"), kContratoDaniel, c.evento), c.texto);
    });
    EXPECT_EQ(erro.empty() ? obtido : erro, c.esperado);
    EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").TipoHora(), c.tipoHora);
    EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").DisplayFormat(), c.tipoHora == 0 ? "#,##0.000000000" : "");
  }
  // Posted: 8 hours and 75 minutes is no hour.
  Contexto().SetarValorExternalVar("gHoraCent", "0");
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "4991"}, {"VALOREVENTO", ""}, {"REFEREVENTO", "8,75"}}),
            "REFEREVENTO: Referência inválida para um evento de horas: 8,75");
  EXPECT_EQ(Gravadas(), "");
}

// An hours item's reference is kept in minutes, as the engine prices it:
// "8:30" is eight hours thirty wherever hours are counted; "8,30" so too,
// or eight hours and thirty hundredths where the company counts centesimal
// hours; an hour past its minutes is refused on the field. The stored
// minutes read back as time.
TEST_P(RescisaoMovimTeste, ReferenciaDeHorasDigitadaComoHora) {
  struct Caso {
    const char *horaCent, *texto, *gravadas, *mostrada;
  };
  for (const Caso& c : {Caso{"0", "8:30", "1,4991,1,0.00,510.00,2,0;", "08:30"},
                        Caso{"1", "8:30", "1,4991,1,0.00,510.00,2,0;", "08,50"},
                        Caso{"0", "8,30", "1,4991,1,0.00,510.00,2,0;", "08:30"},
                        Caso{"1", "8,30", "1,4991,1,0.00,498.00,2,0;", "08,30"},
                        Caso{"0", "10", "1,4991,1,0.00,600.00,2,0;", "10:00"},
                        Caso{"0", "8:75", "", ""}}) {
    SCOPED_TRACE(std::string(c.texto) + " gHoraCent " + c.horaCent);
    Esvaziar({"RESCISAOMOVIM"});
    Contexto().SetarValorExternalVar("gHoraCent", c.horaCent);
    const std::string erro = Incluir({{"CODIGOEVENTO", "4991"}, {"VALOREVENTO", ""}, {"REFEREVENTO", c.texto}});
    EXPECT_EQ(erro, *c.gravadas ? "" : "REFEREVENTO: Referência inválida para um evento de horas: 8:75");
    EXPECT_EQ(Gravadas(), c.gravadas);
    if (*c.mostrada) EXPECT_EQ(Modulo().nClientDataSet().FieldByName("REFEREVENTO").DisplayText(), c.mostrada);
    Modulo().Cancelar();
    Fechar();
  }
}

// The refusals of the save, each with its text (and field), in the order
// of the save; nothing is written.
TEST_P(RescisaoMovimTeste, Recusas) {
  Item(4980, "01.03", 3, 2);
  Item(4981, "01.03", 55, 2);
  Item(4982, "97.05.03", 2, 2);
  Item(4983, "01.03", 2, 2);
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 4983}, {"DATAINICIAL", Data("01/01/2025")},
                       {"STATUS", 2}, {"IDETABRUBREXTERIOR", "N"}});
  struct Caso {
    const char* nome;
    TnParesCampo trocas;
    std::string erro;
    std::vector<std::pair<const char*, const char*>> chaves = {};
  };
  const std::vector<Caso> casos{
      {"rateado com valor zero", {{"CODIGOEVENTO", "4980"}, {"VALOREVENTO", "0"}, {"CODIGOCENTROCUSTO", "5"}},
       std::string("VALOREVENTO: ") + kMsgRateadoValorZero},
      {"pensão sem beneficiado", {{"CODIGOEVENTO", "4981"}},
       "CODIGOBENEF: Não é permitido lançamentos do evento de Pensão Judicial sem informar o beneficiado."},
      {"crédito do trabalhador", {{"CODIGOEVENTO", "4982"}}, std::string("CODIGOEVENTO: ") + kMsgEmprestimoCredito},
      {"centro de custo sem outra empresa",
       {{"CODIGOCENTROCUSTO", "5"}},
       std::string("CODIGOOUTEMP: ") + kMsgCentroCustoEOutraEmpresa,
       {{"gUtilRateio", "1"}, {"gRateioGerencial", "1"}}},
      {"outra empresa sem locação nem rateio",
       {{"CODIGOOUTEMP", "10"}},
       kMsgRateioOutraEmpresaRescisao,
       {{"gUtilRateio", "1"}, {"gHoraNormalCritRat", "0"}}},
      {"tipo de aula sem contrato", {{"CODIGOPROFTIPOAULA", "7"}},
       "CODIGOPROFTIPOAULA: Funcionário não possui Contrato configurado para este Tipo de Aula"},
      {"evento inativo", {{"CODIGOEVENTO", "4983"}}, std::string("CODIGOEVENTO: ") + payroll::kMensagemEventoInativo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* g : {"gUtilRateio", "gRateioGerencial", "gUtilCalcProf", "gHoraNormalCritRat"})
      Contexto().SetarValorExternalVar(g, "0");
    for (const auto& [g, v] : c.chaves) Contexto().SetarValorExternalVar(g, v);
    EXPECT_EQ(Incluir(c.trocas), c.erro);
    Fechar();
  }
  EXPECT_EQ(Gravadas(), "");
}

// With a location lasting to the termination, or an apportionment, or normal
// hours as the criterion, the other company is taken; its default cost
// centre, when another was typed, is refused.
TEST_P(RescisaoMovimTeste, OutraEmpresaECentroPadrao) {
  Contexto().SetarValorExternalVar("gUtilRateio", "1");
  Contexto().SetarValorExternalVar("gHoraNormalCritRat", "0");
  Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", kContratoDaniel},
                          {"DATAINICIAL", Data("01/01/2025")}, {"DATAFINAL", Data("28/02/2025")},
                          {"CODIGOOUTEMP", 10}, {"CODIGOMOTIVO", 1}});
  EXPECT_EQ(Incluir({{"CODIGOOUTEMP", "10"}}), "");
  ExecutarSQLDireto("UPDATE OUTRAEMPEMP SET CODIGOCENTROCUSTO = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOOUTEMP = 10");
  Fechar();
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "4991"}, {"VALOREVENTO", ""}, {"REFEREVENTO", "1"}, {"CODIGOOUTEMP", "10"},
                     {"CODIGOCENTROCUSTO", "8"}}),
            std::string("CODIGOOUTEMP: ") + kMsgCentroCustoPadrao);
  EXPECT_EQ(Gravadas(), "1,4990,1,10.00,0.00,2,0;");
}

// A stored null and a new 0 match anything: a stored entry without cost
// centre blocks a new one with any, a new one with 0 is blocked by any; two
// entries with different cost centres live side by side.
TEST_P(RescisaoMovimTeste, DuplicadoComCuringas) {
  const std::string duplicado = kMsgRescisaoMovimDuplicado;
  EXPECT_EQ(Incluir(), "");
  EXPECT_EQ(Incluir({{"CODIGOCENTROCUSTO", "5"}}), duplicado);
  Esvaziar({"RESCISAOMOVIM"});
  Fechar();
  EXPECT_EQ(Incluir({{"CODIGOCENTROCUSTO", "5"}}), "");
  EXPECT_EQ(Incluir({{"CODIGOCENTROCUSTO", "0"}}), duplicado);
  EXPECT_EQ(Incluir({{"CODIGOCENTROCUSTO", "5"}}), duplicado);
  EXPECT_EQ(Incluir({{"CODIGOCENTROCUSTO", "6"}}), "");
  EXPECT_EQ(Incluir({{"COMPLEMENTAR", "2"}, {"CODIGOCENTROCUSTO", "5"}}), "");
  EXPECT_EQ(Linhas("SELECT COMPLEMENTAR, CODIGOCENTROCUSTO FROM RESCISAOMOVIM ORDER BY COMPLEMENTAR, SEQ"),
            "1,5;1,6;2,5;");
}

// The selection reads the termination's date: a normal one by its date, a
// complementary one by its payment date.
TEST_P(RescisaoMovimTeste, SelecaoPelaDataDaRescisao) {
  ComplementarDoDaniel();
  EXPECT_EQ(Incluir(), "");
  EXPECT_EQ(Incluir({{"COMPLEMENTAR", "2"}}), "");
  const TnNomeSelecao nome{"DataResc_MAIORIGUAL", "DataResc", ">="};
  const std::string condicao = Modulo().CondicaoSelecao(nome, "T").value_or("");
  struct Caso {
    const char* data;
    const char* sequencias;
  };
  for (const Caso& c : {Caso{"01/02/2025", "1;2;"}, Caso{"01/03/2025", "2;"}, Caso{"16/04/2025", ""}}) {
    SCOPED_TRACE(c.data);
    auto ds = Conexao().Abrir("SELECT T.COMPLEMENTAR FROM RESCISAOMOVIM T WHERE T.CODIGOFUNCCONTR = 51 AND " +
                                  condicao + " ORDER BY T.COMPLEMENTAR",
                              {{"DataResc_MAIORIGUAL", Data(c.data)}});
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->FieldByName("COMPLEMENTAR").ComoString() + ";";
    EXPECT_EQ(r, c.sequencias);
  }
}

// A complementary termination (sequence 2) of Daniel: "Zerar ou não
// calcular diferença" takes neither reference nor amount; "Incluir ou
// Alterar" is not below the normal termination's movement of the item (an
// item the normal one lacks passes), and in a company that apportions it is
// asked instead, for any amount. The normal termination has no option.
TEST_P(RescisaoMovimTeste, ComplementarComESemRateio) {
  ComplementarDoDaniel();
  Item(4992, "01.03", 2, 2);
  struct Caso {
    const char* nome;
    TnParesCampo trocas;
    std::string erro;
    bool rateio = false;
    std::vector<std::string> respostas = {};
  };
  const std::vector<Caso> casos{
      {"normal com zerar", {{"CODIGOEVENTO", "4992"}, {"BUSCARULTVALORCALC", "1"}, {"VALOREVENTO", "50"}}, ""},
      {"zerar sem valores", {{"COMPLEMENTAR", "2"}, {"BUSCARULTVALORCALC", "1"}, {"VALOREVENTO", "0"}}, ""},
      {"zerar com valor", {{"COMPLEMENTAR", "2"}, {"BUSCARULTVALORCALC", "1"}},
       std::string("VALOREVENTO: ") + kMsgZerarValor},
      {"zerar com referência",
       {{"COMPLEMENTAR", "2"}, {"BUSCARULTVALORCALC", "1"}, {"CODIGOEVENTO", "4991"}, {"VALOREVENTO", ""},
        {"REFEREVENTO", "2"}},
       std::string("REFEREVENTO: ") + kMsgZerarReferencia},
      {"valor menor", {{"COMPLEMENTAR", "2"}, {"VALOREVENTO", "50"}}, std::string("VALOREVENTO: ") + kMsgValorMenorOriginal},
      {"valor maior", {{"COMPLEMENTAR", "2"}, {"VALOREVENTO", "150"}}, ""},
      {"horas: só a referência compara",
       {{"COMPLEMENTAR", "2"}, {"CODIGOEVENTO", "4991"}, {"VALOREVENTO", ""}, {"REFEREVENTO", "7"}},
       std::string("REFEREVENTO: ") + kMsgReferenciaMenorOriginal},
      {"evento fora da normal", {{"COMPLEMENTAR", "2"}, {"CODIGOEVENTO", "4992"}, {"VALOREVENTO", "1"}}, ""},
      {"com rateio: Não", {{"COMPLEMENTAR", "2"}, {"VALOREVENTO", "50"}}, kCancelado, true, {"Não"}},
      {"com rateio: Sim", {{"COMPLEMENTAR", "2"}, {"VALOREVENTO", "50"}}, "", true, {"Sim"}},
      {"com rateio, maior: perguntado", {{"COMPLEMENTAR", "2"}, {"VALOREVENTO", "500"}, {"CODIGOCENTROCUSTO", "3"}},
       "", true, {"Sim"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"RESCISAOMOVIM"});
    // The normal termination's movement: 100,00 of 4990, 8 hours (480 minutes) of 4991.
    for (const auto& [evento, referencia, valor] : {std::tuple{4990, "0", "100"}, std::tuple{4991, "480", "0"}})
      Semear("RESCISAOMOVIM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", kContratoDaniel}, {"COMPLEMENTAR", 1},
                               {"CODIGOEVENTO", evento}, {"SEQ", evento - 4989},
                               {"REFEREVENTO", TnDecimal::DeTexto(referencia)},
                               {"VALOREVENTO", TnDecimal::DeTexto(valor)}, {"ORIGEMDADO", 2},
                               {"BUSCARULTVALORCALC", "0"}});
    Contexto().SetarValorExternalVar("gRateioGerencial", c.rateio ? "1" : "0");
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Incluir(c.trocas), c.erro);
    EXPECT_EQ(roteiro.RespostasRestantes(), 0u);
    Fechar();
  }
}

// The termination screen's "Movimento": the form shows the termination's
// movements (modally, on the termination's date); a movement saved there is
// taken into the calculated termination when the form closes, and a form
// closed without a change calculates nothing.
TEST_P(RescisaoMovimTeste, MovimentoDaTelaEntraNoCalculoAoFechar) {
  const std::string item4990 =
      "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1 AND CODIGOEVENTO = 4990";
  ASSERT_NE(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 51"), "0;");
  Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
  auto& rescisao = dynamic_cast<TnRuvDMRescisao&>(Abrir("TnRuvDMRescisao"));
  ASSERT_TRUE(LocalizarPorChave(rescisao.nClientDataSet(),
                                {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}}));
  bool digitar = true;
  int mostrado = 0;
  InstanciasDM(Contexto()).DefinirApresentador([&](TnDM& dm, bool modal) {
    ++mostrado;
    EXPECT_TRUE(modal);
    auto& movimento = dynamic_cast<TnRuvDMRescisaoMovim&>(dm);
    EXPECT_EQ(movimento.FDataRescisao, Data("28/02/2025"));
    if (!digitar) return;
    Digitar(movimento, {{"CODIGOEVENTO", "4990"}, {"VALOREVENTO", "100"}});
    movimento.Gravar();
  });
  Responder({});
  EXPECT_EQ(Erro(rescisao, [&] { ExecutarAcaoModulo(rescisao, kActMovimentoRescisao); }), "");
  EXPECT_EQ(Gravadas(), "1,4990,1,100.00,0.00,2,0;");
  EXPECT_EQ(Linhas(item4990), "100.00;");
  // Closed without a change: the item the engine wrote, taken away here,
  // stays away.
  ExecutarSQLDireto("DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 51 AND CODIGOEVENTO = 4990");
  digitar = false;
  EXPECT_EQ(Erro(rescisao, [&] { ExecutarAcaoModulo(rescisao, kActMovimentoRescisao); }), "");
  EXPECT_EQ(Linhas(item4990), "");
  EXPECT_EQ(mostrado, 2);
  InstanciasDM(Contexto()).DefinirApresentador({});
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RescisaoMovimTeste);

}  // namespace nRuvDMRescisaoMovim_U_test
}  // namespace corvane
