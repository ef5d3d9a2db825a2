/*
 * Exercises the vacation pay item module and its lookup twin against the demo company. The fixture
 * selects the demo, then Itens swaps the table's pay items for a known list, and the tests read
 * the five totals back by three paths: the module's own Totais(), the typed call wrapped by
 * Totais, and the published cloud method reached through Chamar with JSON. The figures tie
 * together across tests, so a changed row in receipt A shifts the expected texts wherever that
 * receipt is used. Setup order matters: rows seeded after a module is opened reach its dataset by
 * a Refresh, and the cloud mode is switched on before the module is opened.
 */
#include "nRuvDMFeriasEvento_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nRuvDCFeriasEvento_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nReciboFerias_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMFeriasEvento_U_test {

using namespace fw;
using namespace fw::teste;
using namespace payroll;
namespace {

// ---------------------------------------------------------------- menu

TEST(FeriasEventoMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    bool controla;
    const char* direitoDe;
  };
  // The doubled backslash puts one real backslash between menu levels. Written singly, \050 would
  // be read by the compiler as an octal escape and become an opening parenthesis, so the category
  // text would no longer match.
  for (const Caso& c : {Caso{"TnRuvDMFeriasEvento", "02 Funcionários\\050 Férias", "Eventos", true,
                             "actTnRuvDMReciboFerias"},
                        Caso{"TnRuvDMFeriasEventoResc", "02 Funcionários\\050 Férias", "Eventos", true,
                             "actTnRuvDMReciboFeriasResc"},
                        Caso{"TnRuvDCFeriasEvento", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
                             "Eventos de Férias", false, ""}}) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    TnActionList lista, semFolha;
    // The same class generates its actions twice, once with the payroll module and once with the
    // fiscal one. The action has to turn up in the first list and be absent from the second, which
    // shows that the module set decides its presence.
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = lista.FindAction(std::string("act") + c.classe);
    // A missing action ends the test here, because the checks that follow dereference the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), 0);
    EXPECT_FALSE(a->SemMenu());
    EXPECT_EQ(a->ControlaDireito(), c.controla);
    // An empty direitoDe marks the lookup, which controls no right of its own, so there is no hash
    // to compare. The two pay item classes take their right from the receipt module's action
    // instead of from their own name.
    if (*c.direitoDe) {
      EXPECT_EQ(a->HashDireito(), GetHashComp(c.direitoDe));
    }
    EXPECT_EQ(semFolha.FindAction(std::string("act") + c.classe), nullptr);
  }
}

TEST(FeriasEventoTotais, TextosFormatadosNaOrdemDaBarra) {
  // The members are given in the order of the text: IRRF base, INSS base, earnings, deductions,
  // net. The figures agree with each other: 4.000,00 less 466,36 is 3.533,64. The second value is
  // written without decimals to show that the text pads to two places.
  TnTotaisFeriasEvento t{Dec("3247.41"), Dec("4000"), Dec("4000.00"), Dec("466.36"), Dec("3533.64")};
  EXPECT_EQ(t.TextoCloud(), "3.247,41;4.000,00;4.000,00;466,36;3.533,64");
  EXPECT_EQ(TnTotaisFeriasEvento{}.TextoCloud(), "0,00;0,00;0,00;0,00;0,00");
}

// ---------------------------------------------------------------- module

// Ana's receipt of the demo company (contract 1, period from 01/02/2024,
// 30 days from 01/07/2025), calculated by the demo: 3.000,00 without
// dependants.
const TnChaveReciboFerias kAna{1, 1, TnData::DeAnoMesDia(2024, 2, 1), TnData::DeAnoMesDia(2025, 7, 1), 1};

// Amounts stay as text until Itens passes them to Dec, so no binary floating point comes between
// the literal and the column. The base of code 5020 is a count and not money: the 2 in receipt A
// is its two dependants.
struct TnLinha {
  int evento;
  const char* base;
  const char* valor;
};

// Receipt A of the engine: 3.000,00 with two dependants, 30 days from
// 01/07/2025: 4.000,00 earned, INSS 373,41, IRRF 92,95.
const std::vector<TnLinha> kReciboA = {{kEventoFeriasDias, "3000", "3000.00"},
                                       {kEventoFeriasUmTerco, "1000", "1000.00"},
                                       {kEventoFeriasINSS, "4000", "373.41"},
                                       {kEventoFeriasIRRF, "3247.41", "92.95"},
                                       {kEventoFeriasBaseINSS, "4000", "4000.00"},
                                       {kEventoFeriasBaseIRRF, "4000", "4000.00"},
                                       {kEventoFeriasDeducaoIRRF, "0", "373.41"},
                                       {5020, "2", "3533.64"},
                                       {5021, "0", "4000.00"},
                                       {5023, "0", "466.36"}};

// Shared ground of the parameterised tests: a selected demo company, a way to replace the pay
// items, and shortcuts to the totals by typed call or by JSON. The receipt key defaults to Ana's
// in the helpers that take one, so a test names a key just when it wants another receipt.
class FeriasEventoTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    teste::TnTesteCadastrosGerais::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so this one has to stop by
    // itself before it touches the demo data.
    if (IsSkipped()) return;
    SelecionarDemo();
    // Company 1 becomes the active one. The cloud call compares its company argument with the
    // selected company, which is why Ana's key passes and company 2 is refused.
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  // The receipt's pay items become `linhas` (Ana's receipt unless told).
  void Itens(const std::vector<TnLinha>& linhas, const TnChaveReciboFerias& r = kAna) {
    // The delete has no condition: the calculated items of the whole demo go, not just those of
    // the receipt being filled. Afterwards the table holds exactly the given rows, and an empty
    // list leaves it empty.
    Contexto().Conexao().Executar("DELETE FROM FERIASEVENTO");
    for (const TnLinha& l : linhas)
      Semear("FERIASEVENTO", {{"CODIGOEMPRESA", r.codigoEmpresa},
                              {"CODIGOFUNCCONTR", r.codigoFuncContr},
                              {"DATAINICIAL", r.dataInicial},
                              {"DATAINICIALFERIAS", r.dataInicialFerias},
                              {"SEQRECIBOFERIAS", r.seqReciboFerias},
                              {"CODIGOEVENTO", l.evento},
                              {"BASEEVENTO", Dec(l.base)},
                              {"REFEREVENTO", Dec("0")},
                              {"VALOREVENTO", Dec(l.valor)},
                              {"ORIGEMDADO", 1}});
  }
  // Goes through the registry of published methods, by the module's class name, and so covers
  // argument parsing as well as the result. A method that is not published gives a marker text,
  // which then shows up in the failed comparison.
  static std::string Chamar(TnDM& dm, const char* metodo, const nlohmann::json& args) {
    auto m = MetodoCloud(dm.NomeClasse(), metodo);
    if (!m) return "(não publicado)";
    return (*m)(dm, args.dump());
  }
  // Dates travel as Brazilian text, 01/02/2024 for the first of February.
  // ChamadaDoClienteWebRecusa also sends the ISO form and expects it to be accepted.
  static nlohmann::json Args(const TnChaveReciboFerias& r = kAna) {
    return {{"ACodigoEmpresa", r.codigoEmpresa},
            {"ACodigoFuncContr", r.codigoFuncContr},
            {"ADataInicial", r.dataInicial.ParaTextoBR()},
            {"ADataInicialFerias", r.dataInicialFerias.ParaTextoBR()},
            {"ASeqReciboFerias", r.seqReciboFerias}};
  }
  // Calls the method with typed values, leaving out the JSON layer that Chamar exercises.
  static std::string Totais(TnRuvDMFeriasEvento& dm, const TnChaveReciboFerias& r = kAna) {
    return dm.GetValoresTotalizadoresCloudAjax(r.codigoEmpresa, r.codigoFuncContr, r.dataInicial,
                                               r.dataInicialFerias, r.seqReciboFerias);
  }
  // The condition names neither the period start nor the receipt sequence, so an instalment of the
  // same vacation would be changed too. Call it before seeding sequence 2, as
  // DataDePagamentoDoRecibo does. The date is given in ISO form, as the literals in the statement
  // are.
  void DataPgtoAna(const char* data) {
    Contexto().Conexao().Executar(
        std::string("UPDATE RECIBOFERIAS SET DATAPGTO = '") + data +
        "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAINICIALFERIAS = '2025-07-01'");
  }
};

// The demo's receipt as the clerk sees it: its ordinary pay items with a
// value only, and its totals on the module, the cloud call and the cards.
TEST_P(FeriasEventoTeste, ReciboDaAnaNaDemonstracao) {
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  EXPECT_EQ(dm.ChavePrimaria(), kChaveFeriasEvento);
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  TnClientDataSet& ds = dm.nClientDataSet();
  // An empty dataset would let the loop below pass without checking a single row.
  ASSERT_FALSE(ds.IsEmpty());
  for (ds.First(); !ds.Eof(); ds.Next()) {
    EXPECT_LT(ds.FieldByName("CODIGOEVENTO").ComoInteger(), 5000);
    EXPECT_GT(ds.FieldByName("VALOREVENTO").ComoDecimal(), TnDecimal());
  }
  // The 5020 row does exist in the table, so its absence from the loop above comes from the
  // module's filter and not from missing data.
  EXPECT_NE(Linhas("SELECT CODIGOEVENTO FROM FERIASEVENTO WHERE CODIGOEVENTO = 5020"), "");
  const std::string esperado = "3.392,80;4.000,00;4.000,00;488,17;3.511,83";
  // LoadValues works from the dataset it is given, so the cursor is first placed on Ana's
  // vacation, away from other receipts the demo may hold.
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATAINICIALFERIAS", {1, kAna.dataInicialFerias}));
  dm.LoadValues(ds);
  EXPECT_EQ(dm.Totais().TextoCloud(), esperado);
  // The method answers in JSON, so the plain text comes back quoted; dumping the expected string
  // adds the same quotes.
  EXPECT_EQ(Chamar(dm, kMetodoTotalizadoresFerias, Args()), nlohmann::json(esperado).dump());
  // The cards of the web client's detail and of the command line.
  const TnTotalizadoresCloud* cartoes = TotalizadoresCloud("TnRuvDMFeriasEvento");
  ASSERT_NE(cartoes, nullptr);
  // The cards take the receipt's key under its column names, unlike the cloud method, whose
  // arguments carry a leading A.
  nlohmann::json chave = {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", "01/02/2024"},
                          {"DATAINICIALFERIAS", "01/07/2025"}, {"SEQRECIBOFERIAS", 1}};
  std::string textos;
  for (const TnTextoCartao& t : TextosTotalizadores(dm, *cartoes, chave.dump()))
    textos += t.caption + " " + t.texto + ";";
  EXPECT_EQ(textos, "Base IRRF 3.392,80;Base INSS 4.000,00;Proventos 4.000,00;Descontos 488,17;Líquido 3.511,83;");
  // The initial texts need neither a module nor a key: five zeros, one per card, before a receipt
  // is read.
  std::string iniciais;
  for (const TnTextoCartao& t : TextosIniciaisTotalizadores(*cartoes)) iniciais += t.texto + ";";
  EXPECT_EQ(iniciais, "0,00;0,00;0,00;0,00;0,00;");
}

// The five totals from the receipt's rows: the totalisers, the largest IRRF
// base less the deductions (never below zero) and the INSS base.
TEST_P(FeriasEventoTeste, TotaisDasLinhasDoRecibo) {
  struct Caso {
    const char* nome;
    std::vector<TnLinha> linhas;
    const char* totais;
  };
  // The IRRF base takes off the deduction row and 189,59 per dependant, the count coming from the
  // base of 5020. Receipt A: 4.000,00 - 373,41 - 2 x 189,59 = 3.247,41. Without the deduction row,
  // 4.000,00 - 379,18 = 3.620,82. With a base of 300,00 and 373,41 to deduct, the result would be
  // negative and is shown as 0,00. An ordinary item alone gives five zeros, since the totals come
  // from the totaliser rows and are not added up from the ordinary ones.
  const std::vector<Caso> casos = {
      {"recibo A", kReciboA, "3.247,41;4.000,00;4.000,00;466,36;3.533,64"},
      {"sem totalizadores", {{kEventoFeriasDias, "3000", "3000.00"}}, "0,00;0,00;0,00;0,00;0,00"},
      {"sem linhas", {}, "0,00;0,00;0,00;0,00;0,00"},
      {"5021 e 5022 somam", {{5021, "0", "3000.00"}, {5022, "0", "1000.00"}}, "0,00;0,00;4.000,00;0,00;0,00"},
      {"5020 e 5023 ficam", {{5020, "0", "10.00"}, {5023, "0", "5.00"}}, "0,00;0,00;0,00;5,00;10,00"},
      {"base menor que as deduções",
       {{kEventoFeriasBaseIRRF, "300", "300.00"}, {kEventoFeriasDeducaoIRRF, "0", "373.41"}},
       "0,00;0,00;0,00;0,00;0,00"},
      {"sem linha de dedução", {{kEventoFeriasBaseIRRF, "4000", "4000.00"}}, "4.000,00;0,00;0,00;0,00;0,00"},
      {"dependentes sem dedução", {{kEventoFeriasBaseIRRF, "4000", "4000.00"}, {5020, "2", "1.00"}},
       "3.620,82;0,00;0,00;0,00;1,00"},
  };
  // One opened module serves the whole list. The table changes beneath it on each pass and the
  // typed call still gives the new figures, so it does not depend on the rows the dataset loaded.
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Itens(c.linhas);
    EXPECT_EQ(Totais(dm), c.totais);
  }
  // The module's own rows give the same as the cloud call.
  Itens(kReciboA);
  // The dataset was opened before these rows were written; Totais() reads the module's own state
  // and needs the refresh to follow them.
  dm.Refresh();
  EXPECT_EQ(dm.Totais().TextoCloud(), "3.247,41;4.000,00;4.000,00;466,36;3.533,64");
  // The grid keeps the ordinary items with a value, on the same filter.
  EXPECT_EQ(dm.nClientDataSet().FiltroModulo(), kFiltroEventosCalculados);
}

// The payment date of the IRRF table: a main receipt whose payment went to
// its instalments takes the first instalment's; a receipt with no row or no
// date gives the failure.
TEST_P(FeriasEventoTeste, DataDePagamentoDoRecibo) {
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  Itens(kReciboA);
  // 1899-12-30 counts as no date at all. With no instalment stored yet there is nothing to fall
  // back on, so the totals fail, although the pay items themselves are complete.
  DataPgtoAna("1899-12-30");
  EXPECT_EQ(Erro([&] { Totais(dm); }), kMsgFalhaDataPagamentoRecibo);
  const TnChaveReciboFerias parcela{1, 1, kAna.dataInicial, kAna.dataInicialFerias, 2};
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 1},
                          {"DATAINICIAL", kAna.dataInicial},
                          {"DATAINICIALFERIAS", kAna.dataInicialFerias},
                          {"SEQRECIBOFERIAS", 2},
                          {"DATAFINALFERIAS", Data("30/07/2025")},
                          {"DATAPGTO", Data("27/06/2025")}});
  // Sequence 1 still has no date of its own; the answer is that of sequence 2, seeded just above.
  EXPECT_EQ(DataPagamentoReciboFerias(kAna), Data("27/06/2025"));
  EXPECT_EQ(Totais(dm), "3.247,41;4.000,00;4.000,00;466,36;3.533,64");
  // A receipt row that is not there.
  const TnChaveReciboFerias semRecibo{1, 1, kAna.dataInicial, kAna.dataInicialFerias, 3};
  // The pay items are moved to sequence 3, for which no receipt row exists. The failure can then
  // come just from the missing receipt and not from missing items.
  Itens(kReciboA, semRecibo);
  EXPECT_EQ(Erro([&] { Totais(dm, semRecibo); }), kMsgFalhaDataPagamentoRecibo);
  // An instalment asked for by its own key answers with its own date.
  EXPECT_EQ(DataPagamentoReciboFerias(parcela), Data("27/06/2025"));
}

// Earnings and deductions by the pay item's type; the lookup twin the same.
TEST_P(FeriasEventoTeste, ProventosEDescontosPeloTipo) {
  // The rows are in place before either class is opened, so no refresh is needed in the loop.
  Itens(kReciboA);
  struct Caso {
    int evento;
    const char* proventos;
    const char* descontos;
  };
  // Both classes are handled through their common base, which holds them to the same labels,
  // formats and values.
  for (const char* classe : {"TnRuvDMFeriasEvento", "TnRuvDCFeriasEvento"}) {
    SCOPED_TRACE(classe);
    auto& dm = Abrir<TnDMClientDataSet>(classe);
    TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(ds.FieldByName(kCampoProventos).DisplayLabel, "Proventos");
    EXPECT_EQ(ds.FieldByName(kCampoDescontos).DisplayFormat, "#,##0.00");
    // The IRRF base is neither an earning nor a deduction, so both columns must be null for it.
    // Null is turned into an empty text below, which keeps it distinct from a stored zero: that
    // would read 0.00 and fail.
    for (const Caso& c : {Caso{kEventoFeriasDias, "3000.00", ""}, Caso{kEventoFeriasUmTerco, "1000.00", ""},
                          Caso{kEventoFeriasINSS, "", "373.41"}, Caso{kEventoFeriasIRRF, "", "92.95"},
                          Caso{kEventoFeriasBaseIRRF, "", ""}}) {
      SCOPED_TRACE(c.evento);
      ASSERT_TRUE(ds.Locate("CODIGOEVENTO", {c.evento}));
      const TnField& p = ds.FieldByName(kCampoProventos);
      const TnField& d = ds.FieldByName(kCampoDescontos);
      EXPECT_EQ(p.EhNulo() ? std::string() : p.ComoDecimal().ParaTexto(), c.proventos);
      EXPECT_EQ(d.EhNulo() ? std::string() : d.ComoDecimal().ParaTexto(), c.descontos);
    }
    // The totaliser row was seeded with the others, yet neither class offers it.
    EXPECT_FALSE(ds.Locate("CODIGOEVENTO", {5020}));
  }
  auto& dc = Abrir<TnRuvDCFeriasEvento>("TnRuvDCFeriasEvento");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_EQ(dc.ChavePrimaria(), kChaveConsultaFeriasEvento);
  const auto indices = dc.nClientDataSet().IndexNames();
  EXPECT_NE(std::find(indices.begin(), indices.end(), kIndiceNomeFeriasEvento), indices.end());
}

// A person never inserts a pay item; an import does, through the row checks.
TEST_P(FeriasEventoTeste, InclusaoSoNaImportacaoComAsVerificacoes) {
  Itens(kReciboA);
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  TnClientDataSet& ds = dm.nClientDataSet();
  // The refused insert has to leave the dataset browsing; a half-begun row would disturb the steps
  // that follow.
  EXPECT_EQ(Erro([&] { ds.Append(); }), kCancelado);
  EXPECT_EQ(ds.State(), TnDataSetState::dsBrowse);
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  // Import mode is what opens the insert. From here on, refusals come from the row checks.
  dm.SetImportacao(true);
  struct Caso {
    const char* campo;
    TnValor valor;
    std::string erro;
  };
  // Each case spoils a single column of an otherwise good row and names the message expected. The
  // last one has an empty column name, spoils nothing and must post; it stays last because the
  // checks after the loop read the row it leaves behind.
  const std::vector<Caso> casos = {
      {"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(0)), kMsgEmpresaInvalida},
      {"CODIGOFUNCCONTR", TnValor(0), kMsgContratoInvalidoFerias},
      {"CODIGOEVENTO", TnValor(static_cast<std::int16_t>(0)), kMsgEventoInvalidoFerias},
      {"DATAINICIAL", TnValor(), kMsgDataInicialVazia},
      {"DATAINICIALFERIAS", TnValor(), kMsgDataInicialFeriasVazia},
      {"ORIGEMDADO", TnValor(static_cast<std::int16_t>(4)), kMsgOrigemDadoInvalidaFerias},
      {"", TnValor(), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    EXPECT_EQ(Erro(dm, [&] {
                ds.Append();
                ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(static_cast<std::int16_t>(1)));
                ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(1);
                ds.FieldByName("DATAINICIAL").DefinirValor(kAna.dataInicial);
                ds.FieldByName("DATAINICIALFERIAS").DefinirValor(kAna.dataInicialFerias);
                ds.FieldByName("SEQRECIBOFERIAS").DefinirValor(1);
                // Receipt A has no row of this pay item, so the good row of the last case does not
                // meet a seeded one.
                ds.FieldByName("CODIGOEVENTO").DefinirValor(TnValor(static_cast<std::int16_t>(kEventoFeriasDobro)));
                ds.FieldByName("BASEEVENTO").DefinirValor(Dec("1"));
                ds.FieldByName("REFEREVENTO").DefinirValor(Dec("1"));
                ds.FieldByName("VALOREVENTO").DefinirValor(Dec("1"));
                // The override comes after all the good values, otherwise one of them would
                // overwrite the bad value and the case would post without error.
                if (*c.campo) ds.FieldByName(c.campo).DefinirValor(c.valor);
                ds.Post();
              }),
              c.erro);
  }
  // The row typed is stamped as typed, by the user.
  EXPECT_EQ(ds.FieldByName("ORIGEMDADO").ComoInteger(), 2);
  EXPECT_FALSE(ds.FieldByName("DATAHORALCTO").EhNulo());
}

// The breakdown per class type is the teachers' module, made by name on
// the first press: pressed, it is on and the grid stays open; pressed again,
// it is off.
TEST_P(FeriasEventoTeste, DetalharProfessoresAbreODetalhamento) {
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  ASSERT_NE(dm.ActionDetProf(), nullptr);
  EXPECT_EQ(dm.ActionDetProf()->Caption(), kCaptionDetalharProf);
  EXPECT_EQ(dm.ActionDetProf()->Hint(), kHintDetalharProf);
  // The button creates the module from its class name, so the class has to be registered for the
  // press to work.
  ASSERT_NE(nFindClass(kClasseFeriasEventoProf), nullptr);
  // The loop value is the state expected after that press: the first turns the breakdown on, the
  // second turns it off.
  for (bool ligado : {true, false}) {
    SCOPED_TRACE(ligado);
    ExecutarAcaoModulo(dm, kNomeBotaoDetalharProf);
    EXPECT_EQ(dm.ActionDetProf()->Checked(), ligado);
    EXPECT_TRUE(dm.nClientDataSet().Active());
  }
}

// The cloud call reads typed values of the selected company only.
TEST_P(FeriasEventoTeste, ChamadaDoClienteWebRecusa) {
  Itens(kReciboA);
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  struct Caso {
    const char* membro;
    nlohmann::json valor;
    bool recusa;
  };
  // Refused are texts that do not read as a whole number or a date in full, and company 2, which
  // is a valid number but not the selected company. A number sent as text and an ISO date are
  // accepted and give the usual totals.
  for (const Caso& c : {Caso{"ACodigoEmpresa", "1 OR 1=1", true}, Caso{"ACodigoFuncContr", "1; DELETE", true},
                        Caso{"ADataInicial", "2024-02-01' OR '1'='1", true}, Caso{"ASeqReciboFerias", "x", true},
                        Caso{"ACodigoEmpresa", 2, true}, Caso{"ADataInicial", "2024-02-01", false},
                        Caso{"ACodigoEmpresa", "1", false}}) {
    SCOPED_TRACE(std::string(c.membro) + "=" + c.valor.dump());
    // The arguments start valid and one member is replaced, so a refusal can be put down to that
    // member.
    nlohmann::json args = Args();
    args[c.membro] = c.valor;
    std::string resposta;
    const std::string erro = Erro([&] { resposta = Chamar(dm, kMetodoTotalizadoresFerias, args); });
    EXPECT_EQ(!erro.empty(), c.recusa) << erro;
    if (!c.recusa) {
      EXPECT_EQ(resposta, nlohmann::json("3.247,41;4.000,00;4.000,00;466,36;3.533,64").dump());
    }
  }
  // With the other arguments absent, the answer is still the company message, so that check does
  // not wait for them.
  EXPECT_EQ(Erro([&] { Chamar(dm, kMetodoTotalizadoresFerias, {{"ACodigoEmpresa", 2}}); }),
            "Empresa 2 não é a empresa selecionada.");
  // Nothing the refused calls carried reached the rows.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO FROM FERIASEVENTO WHERE CODIGOEVENTO = 5020"), "5020;");
}

// The cloud lookup of a pay item's column on any dataset; a column the
// pay items do not have is a configuration problem, told in a dialog.
TEST_P(FeriasEventoTeste, BuscaDoEventoNaNuvem) {
  Itens(kReciboA);
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  // The dataset comes from a plain statement and not from the module: the lookup needs just its
  // current CODIGOEVENTO value. Code 168 has to be one of receipt A's items, as Itens removed the
  // others.
  auto ds = ExecutarSQL("SELECT CODIGOEVENTO FROM FERIASEVENTO WHERE CODIGOEVENTO = 168");
  ASSERT_FALSE(ds->IsEmpty());
  EXPECT_EQ(dm.EdFindValueDataSetLookupCloud(*ds, "CODIGOEVENTO", "CODIGOESTRUT").ComoString(), "98.03.02");
  // The answer is queued before the call that raises the dialog, and the script records the
  // question so that its text can be examined afterwards.
  auto& roteiro = Responder({"Ok"});
  EXPECT_TRUE(dm.EdFindValueDataSetLookupCloud(*ds, "CODIGOEVENTO", "NAOEXISTE").EhNulo());
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  const std::string& texto = roteiro.Perguntas().front().texto;
  // Finding the text at position 0 amounts to a starts-with test. What follows "Msg Original: " is
  // left open, as it carries the wording of the underlying error.
  EXPECT_EQ(texto.rfind("Há problema de configuração no módulo: TnRuvDMFeriasEvento: Eventos\r\n"
                        "Não é recomendável utilizar o módulo, consulte o suporte.\r\n"
                        "TnDMClientDataSet.EdFindValueDataSetLookup(CODIGOEVENTO, NAOEXISTE)Msg Original: ",
                        0),
            0u)
      << texto;
}

// In cloud mode the statement itself keeps the ordinary pay items with a
// value; the totals come from the cloud call.
TEST_P(FeriasEventoTeste, NaNuvemOComandoJaFiltra) {
  // The mode is set before the module opens, so that its statement is composed for the cloud.
  ModosHost(Contexto()).cloud = true;
  auto& dm = Abrir<TnRuvDMFeriasEvento>("TnRuvDMFeriasEvento");
  EXPECT_NE(dm.TextoSQL().find("WHERE t_t.CODIGOEVENTO < 5000 and t_t.VALOREVENTO > 0"), std::string::npos);
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_FALSE(ds.IsEmpty());
  for (ds.First(); !ds.Eof(); ds.Next()) EXPECT_LT(ds.FieldByName("CODIGOEVENTO").ComoInteger(), 5000);
  // The JSON library keeps object keys in alphabetical order, so comparing dumps does not depend
  // on the order written here. The figures are those of ReciboDaAnaNaDemonstracao, this time as
  // one member per card.
  const nlohmann::json cartoes{{"BASEINSS", "4.000,00"}, {"BASEIRRF", "3.392,80"}, {"DESCONTOS", "488,17"},
                               {"LIQUIDO", "3.511,83"}, {"PROVENTOS", "4.000,00"}};
  EXPECT_EQ(Chamar(dm, kMetodoCartoesFerias, Args()), cartoes.dump());
}

// TEST_P bodies run just for the parameters the fixture is instantiated with. The two plain TEST
// cases above need no parameter and stand outside this.
TAVIREL_NOS_DOIS_MOTORES(FeriasEventoTeste);

}  // namespace
}  // namespace nRuvDMFeriasEvento_U_test
}  // namespace corvane
