/*
 * Exercises the company pay-item module against a real database, typing rows the way a person does
 * and then checking the error text, the grid and the stored rows. The main fixture empties the
 * table and seeds pay items that each trigger a different rule, while a second suite leaves the
 * demo data as it is. Published variables stand in for the user's session: the switches are read
 * when the module is configured, so tests set them before opening it and destroy it before opening
 * it with others. The overtime rule is replaced where a test needs to see or steer the question.
 */
#include "nRuvDMEventoEmpresa_U.h"

#include <gtest/gtest.h>

#include "nReferenciaHorasTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {
namespace nRuvDMEventoEmpresa_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

class EventoEmpresaTeste : public fw::teste::TnTesteModulo {
 protected:
  // Types the row as a person does and saves it.
  static void Salvar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    // Typing goes through the field events, so lookups, the item's configuration and the time
    // conversion take part, which a direct DefinirValor on the field may bypass.
    Digitar(dm, campos);
    dm.Gravar();
  }
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    // The demo company brings a fixed item of its own. Left in place, it would shift the SEQ
    // numbers that the tests expect to start at 1.
    Esvaziar({"EVENTOEMPRESA"});
    // 4999: by value; 4997: an apportioned procedure; 4996: a payroll loan;
    // 4998: private pension; 10 (the demo's): overtime, by the hour.
    Evento(4999, 3, "01.03");
    Evento(4997, 97, "01.03");
    Evento(4996, 3, "97.05.03");
    Evento(4998, 3, "97.10.20");
  }
  // The procedure and the structure code are what the rules look at, so they are the arguments.
  // The description is derived from the code and the reference type is the same for all seeded
  // items.
  void Evento(int codigo, int proced, const char* estrutura) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Evento " + std::to_string(codigo)},
                      {"CODIGOPROCED", proced}, {"REFEREVENTO", 2}, {"CODIGOESTRUT", std::string(estrutura)}});
  }
  // Writes straight to the table for company 1, past the module's checks and numbering, so it can
  // also play another user who saves at the same time. The value is 10 in every row, which lets a
  // later check prove that a refused change was not stored.
  void Guardado(int seq, int evento, const char* inicial, const char* final, const char* referencia = "0") {
    Semear("EVENTOEMPRESA", {{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"CODIGOEVENTO", evento},
                             {"REFEREVENTO", fw::teste::Dec(referencia)}, {"VALOREVENTO", fw::teste::Dec("10")},
                             {"COMPETINICIAL", fw::teste::Data(inicial)}, {"COMPETFINAL", fw::teste::Data(final)}});
  }
  // Call before Modulo(): the module copies the switches when it is configured.
  void Chaves(const char* rateio, const char* gerencial) {
    Contexto().SetarValorExternalVar("gUtilRateio", rateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", gerencial);
  }
  TnRuvDMEventoEmpresa& Modulo() { return Abrir<TnRuvDMEventoEmpresa>("TnRuvDMEventoEmpresa"); }
  static TnParesCampo Campos(const char* evento, TnParesCampo mais = {}) {
    // The item comes first because typing it decides which of the later fields are open. Extra
    // fields follow the defaults.
    TnParesCampo campos{{"CODIGOEVENTO", evento}, {"COMPETINICIAL", "01/2025"}, {"COMPETFINAL", "12/2025"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  static std::vector<int> Sequencias() {
    std::vector<int> seqs;
    // Asks the database instead of the grid, so it shows what was really saved.
    auto ds = TnContextoHost::Atual().Conexao().Abrir("SELECT SEQ FROM EVENTOEMPRESA WHERE CODIGOEMPRESA = 1 ORDER BY SEQ");
    for (ds->First(); !ds->Eof(); ds->Next()) seqs.push_back(ds->Fields(0).ComoInteger());
    return seqs;
  }
};

// The first row of a company is 1, later ones the highest plus 1, also after
// rows in between were deleted.
TEST_P(EventoEmpresaTeste, SequenciaDaEmpresa) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SEQ").ComoInteger(), 1);
  // The first row is dropped unsaved. Its number 1 was just a proposal, so the seeding below can
  // use it.
  dm.Cancelar();
  Guardado(1, 4999, "01/01/2024", "01/12/2024");
  // Leaves 2 free on purpose: the next number must be 3 + 1 = 4, not the gap.
  Guardado(3, 4999, "01/01/2023", "01/12/2023");
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SEQ").ComoInteger(), 4);
  dm.Cancelar();
  // Company 2 has no rows, which shows that the count is kept per company.
  EXPECT_EQ(TnRuvDMEventoEmpresa::ProximaSequencia(Contexto().Conexao(), 2), 1);
}

// Another user saved the proposed SEQ meanwhile: the row takes the next one.
TEST_P(EventoEmpresaTeste, SequenciaTomadaTentaAProxima) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  ASSERT_EQ(dm.nClientDataSet().FieldByName("SEQ").ComoInteger(), 1);
  // Seeded after the open row proposed 1. The first insert therefore fails on 1, and the next
  // attempt reads 2 as the highest and takes 3. Another item is used so that the competence check
  // cannot interfere.
  Guardado(1, 4997, "01/01/2024", "01/12/2024");
  Guardado(2, 4997, "01/01/2023", "01/12/2023");
  for (const auto& [campo, texto] : Campos("4999", {{"VALOREVENTO", "5"}})) DigitarCampo(dm, campo, texto);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Sequencias(), (std::vector<int>{1, 2, 3}));
  // The grid must show the number finally stored, not the one first proposed.
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SEQ").ComoInteger(), 3);
  EXPECT_EQ(PegarValorCampo("EVENTOEMPRESA", "CODIGOEVENTO", "SEQ = 3").ComoInteger(), 4999);
}

// From 5000 up: cleared the moment it is typed and refused, outside an import.
TEST_P(EventoEmpresaTeste, EventoInterno) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "5000"); }),
            "CODIGOEVENTO: Os Eventos acima de 5000 não podem ser incluídos! São internos do Sistema.");
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("CODIGOEVENTO").EhNulo());
  // The refusal leaves the row usable: a user item typed next is accepted in the same insert.
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "4999"); }), "");
  dm.Cancelar();
  // During an import the same number neither raises an error nor is cleared. The row is cancelled,
  // so this covers the typing step and not the save.
  dm.SetImportacao(true);
  dm.nClientDataSet().Append();
  dm.nClientDataSet().FieldByName("CODIGOEVENTO").DefinirValor(5000);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 5000);
  dm.Cancelar();
}

// Neither reference nor value is typed here. Both must reach the table as 0 instead of null, which
// ZerarVazios sees to at the start of the save.
TEST_P(EventoEmpresaTeste, GravaComReferenciaEValorVaziosComoZero) {
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] { Salvar(dm, Campos("4999")); }), "");
  EXPECT_EQ(PegarValorCampo("EVENTOEMPRESA", "VALOREVENTO").ComoDecimal(), TnDecimal());
  EXPECT_EQ(PegarValorCampo("EVENTOEMPRESA", "REFEREVENTO").ComoDecimal(), TnDecimal());
  // A competence typed as month and year is stored as the first day of that month.
  EXPECT_EQ(PegarValorCampo("EVENTOEMPRESA", "COMPETFINAL").ComoData(), fw::teste::Data("01/12/2025"));
}

// Ranges of the same item meet when a bound is shared; another item or a
// later range passes; a range that ends before it starts is refused.
TEST_P(EventoEmpresaTeste, CompetenciasDoMesmoEvento) {
  Guardado(1, 4999, "01/01/2025", "01/03/2025");
  const std::string vinculada = std::string("CODIGOEVENTO: ") + kMsgCompetenciaJaVinculada;
  const std::string invertida = std::string("CODIGOEVENTO: ") + kMsgCompetenciaFinalMenorInicial;
  struct Caso {
    const char* evento;
    const char* inicial;
    const char* final;
    std::string erro;
  };
  // The order matters. The inverted 06/2025 to 04/2025 misses the stored 01/2025 to 03/2025 and so
  // reaches the second check. Had the last case, 04/2025 to 06/2025, been saved before it, the
  // overlap test would match (04 <= 04 and 06 >= 06) and the other message would appear.
  for (const Caso& c : {Caso{"4999", "03/2025", "06/2025", vinculada}, Caso{"4999", "12/2024", "01/2025", vinculada},
                        Caso{"4997", "03/2025", "06/2025", ""}, Caso{"4999", "06/2025", "04/2025", invertida},
                        Caso{"4999", "04/2025", "06/2025", ""}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Erro(dm, [&] {
                Salvar(dm, {{"CODIGOEVENTO", c.evento}, {"COMPETINICIAL", c.inicial}, {"COMPETFINAL", c.final},
                             {"VALOREVENTO", "1"}});
              }),
              c.erro)
        << c.evento << " " << c.inicial << " " << c.final;
  }
  // The row's own range is no conflict when it is edited.
  auto& dm = Modulo();
  // Row 1 still covers 01/2025 to 03/2025. Its own SEQ is excluded from the search, and the saved
  // 04/2025 to 06/2025 starts after it ends.
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "VALOREVENTO", "20");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
}

// Procedure 97 apportioned to a cost centre needs a value.
TEST_P(EventoEmpresaTeste, RateadoComValorZero) {
  // With both switches off, a cost centre without an other company is accepted, so the value is
  // the one thing that can refuse the row.
  Chaves("0", "0");
  const std::string recusado = std::string("VALOREVENTO: ") + kMsgRateadoValorZero;
  // The refused 0 stores nothing, so the second case can use the same competences. The smallest
  // amount above zero in cents is enough.
  for (const auto& [valor, erro] : {std::pair{"0", recusado}, std::pair{"0,01", std::string()}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Erro(dm, [&] { Salvar(dm, Campos("4997", {{"CODIGOCENTROCUSTO", "7"}, {"VALOREVENTO", valor}})); }),
              erro)
        << valor;
  }
}

// With both switches, other company and cost centre go together.
TEST_P(EventoEmpresaTeste, OutraEmpresaECentroCustoJuntos) {
  Chaves("1", "1");
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 5}, {"NOMEOUTEMP", "Tomador"}, {"TIPOOUTEMP", 2}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 5}, {"TIPOOUTEMP", 2}});
  // The two cost centres differ in type: 71 may be charged, while 70 is refused by the analytic
  // check.
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", std::int64_t{71}}, {"TIPOCENTROCUSTO", 2}});
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", std::int64_t{70}}, {"TIPOCENTROCUSTO", 1}});
  const std::string juntos = std::string("CODIGOOUTEMP: ") + kMsgCentroCustoEOutraEmpresa;
  const std::string analitico = std::string("CODIGOCENTROCUSTO: ") + kMsgCentroCustoAnalitico;
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  // Each case gets a January of its own, from 2011 to 2015. The last two cases are saved with the
  // same item, so a shared month would make the fifth fail on the overlap check.
  int ano = 2010;
  // Either field alone is refused, both together pass and so do none. The third case has both
  // fields, so what stops it is the type of cost centre 70.
  for (const Caso& c : {Caso{{{"CODIGOOUTEMP", "5"}}, juntos}, Caso{{{"CODIGOCENTROCUSTO", "71"}}, juntos},
                        Caso{{{"CODIGOOUTEMP", "5"}, {"CODIGOCENTROCUSTO", "70"}}, analitico},
                        Caso{{{"CODIGOOUTEMP", "5"}, {"CODIGOCENTROCUSTO", "71"}}, ""}, Caso{{}, ""}}) {
    auto& dm = Modulo();
    const std::string competencia = "01/" + std::to_string(++ano);
    TnParesCampo campos{{"CODIGOEVENTO", "4999"}, {"COMPETINICIAL", competencia}, {"COMPETFINAL", competencia},
                        {"VALOREVENTO", "5"}};
    campos.insert(campos.end(), c.campos.begin(), c.campos.end());
    EXPECT_EQ(Erro(dm, [&] { Salvar(dm, campos); }), c.erro) << ano;
  }
}

// One switch is on in each round, so a column tied to the wrong switch would fail in both.
TEST_P(EventoEmpresaTeste, ColunasDoRateioPelasChaves) {
  for (const auto& [rateio, gerencial] : {std::pair{"0", "1"}, std::pair{"1", "0"}}) {
    Chaves(rateio, gerencial);
    auto& dm = Modulo();
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOOUTEMP").Visible, *rateio == '1');
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOCENTROCUSTO").Visible, *gerencial == '1');
    // Removes the instance so that the next round opens a module configured with the new switches.
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoEmpresa");
  }
}

// The company's overtime item: its reference, kept in minutes, reads and is
// typed as time.
TEST_P(EventoEmpresaTeste, ReferenciaDoEventoDeHorasEmHoras) {
  // 630 minutes read as 10:30.
  Guardado(1, 10, "01/01/2025", "01/12/2025", "630");
  auto& dm = Modulo();
  // Accepts any overtime, so the default rule and its data have no part in this save.
  dm.DefinirValidacaoHoraExtra([](int, int, int, int, const TnDecimal&) { return true; });
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  dm.nClientDataSet().Edit();
  teste::ConferirReferenciaEmHoras(dm, 0);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  // The typed time goes back to minutes: 8:30 is 8 x 60 + 30 = 510.
  EXPECT_EQ(PegarValorCampo("EVENTOEMPRESA", "REFEREVENTO", "SEQ = 1").ComoDecimal(), TnDecimal(510));
}

// Editing 10 to 12 asks the overtime rule with the 2 the row adds (contract 0,
// the active period); a new row with all of it; no active period reads as 0;
// a refusal ends the save silently.
TEST_P(EventoEmpresaTeste, HoraExtraPerguntadaComADiferenca) {
  Guardado(1, 10, "01/01/2025", "01/12/2025", "10");
  auto& dm = Modulo();
  std::vector<std::string> chamadas;
  bool aceita = true;
  dm.DefinirValidacaoHoraExtra([&](int empresa, int contrato, int evento, int periodo, const TnDecimal& horas) {
    // Each call is recorded as one text in the order company, contract, item, period, hours, so a
    // single comparison covers all five arguments.
    chamadas.push_back(std::to_string(empresa) + " " + std::to_string(contrato) + " " + std::to_string(evento) + " " +
                       std::to_string(periodo) + " " + horas.ParaTextoBR(2, false));
    return aceita;
  });
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  dm.nClientDataSet().Edit();
  // Typed as time, 0:12 is 12 minutes. The stored 10 is taken off, hence the 2,00 expected below.
  DigitarCampo(dm, "REFEREVENTO", "0:12");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(chamadas, (std::vector<std::string>{"1 0 10 1 2,00"}));

  // Blank stands for no active period, and the recorded call must then show 0 in its fourth place.
  Contexto().SetarValorExternalVar("gCodigoPerCalculo", "");
  aceita = false;
  EXPECT_EQ(Erro(dm, [&] {
              Salvar(dm, {{"CODIGOEVENTO", "10"}, {"COMPETINICIAL", "01/2026"}, {"COMPETFINAL", "12/2026"},
                           {"REFEREVENTO", "0:07"}});
            }),
            kCancelado);
  // Stops the test if the question was not asked a second time, since reading chamadas[1] would
  // then be out of range.
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[1], "1 0 10 0 7,00");
  // Just the seeded row is left: the declined insert stored nothing.
  EXPECT_EQ(Sequencias(), (std::vector<int>{1}));
}

// The user's action on the company and period, on insert, change and delete.
TEST_P(EventoEmpresaTeste, AcaoDoUsuarioEmCadaOperacao) {
  Guardado(1, 4999, "01/01/2024", "01/12/2024");
  auto& dm = Modulo();
  // A period that starts after it ends makes the user's action fail whatever the row holds. It is
  // published after the module was opened, and the message must still show these dates.
  Contexto().SetarValorExternalVar("gDataIniCalc", "31/03/2025");
  Contexto().SetarValorExternalVar("gDataFinCalc", "01/03/2025");
  const std::string erro = "Período inválido: 31/03/2025 a 01/03/2025";
  EXPECT_EQ(Erro(dm, [&] { Salvar(dm, Campos("4997", {{"VALOREVENTO", "5"}})); }), erro);
  // Each refusal is followed by a new Locate, so the change and the delete both act on the stored
  // row and not on what the failed step left behind.
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "VALOREVENTO", "7");
              dm.Gravar();
            }),
            erro);
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Delete(); }), erro);
  EXPECT_EQ(Sequencias(), (std::vector<int>{1}));
  // Still the 10 that Guardado seeded, so the refused 7 did not reach the table.
  EXPECT_EQ(PegarValorCampo("EVENTOEMPRESA", "VALOREVENTO").ComoDecimal(), TnDecimal(10));
}

TEST_P(EventoEmpresaTeste, EventosDeOutrasRotinas) {
  struct Caso {
    const char* evento;
    std::string erro;
  };
  // Both items are valid user items and pass the typing, so the refusal comes from the save. 4996
  // is stopped early by its structure code, 4998 by the last check of all.
  for (const Caso& c : {Caso{"4996", std::string("CODIGOEVENTO: ") + kMsgEmprestimoCredito},
                        Caso{"4998", std::string("CODIGOEVENTO: ") + kMsgPrevidenciaPorFuncionario}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Erro(dm, [&] { Salvar(dm, Campos(c.evento, {{"VALOREVENTO", "5"}})); }), c.erro) << c.evento;
  }
}

// An item inactive in the company: the lookup no longer offers it, and a row
// that names it anyway (an import) is refused at the save.
TEST_P(EventoEmpresaTeste, EventoInativoNaEmpresa) {
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 4997}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                       {"STATUS", 2}, {"IDETABRUBREXTERIOR", std::string("N")}});
  // An active counterpart to the inactive item above. It shows that the status refuses the item,
  // not the mere presence of a company record.
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 4999}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                       {"STATUS", 1}, {"IDETABRUBREXTERIOR", std::string("N")}});
  auto& dm = Modulo();
  // Typing consults the lookup, so the row fails there and the inactive message of the save is not
  // reached.
  EXPECT_EQ(Erro(dm, [&] { Salvar(dm, Campos("4997", {{"VALOREVENTO", "5"}})); }),
            "CODIGOEVENTO: Valor inválido para Evento!");
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Append();
              // Sets the value on the field directly, as an import would, to get past the lookup.
              // The loop then skips CODIGOEVENTO, because typing it would consult the lookup
              // again.
              dm.nClientDataSet().FieldByName("CODIGOEVENTO").DefinirValor(4997);
              for (const auto& [campo, texto] : Campos("4997", {{"VALOREVENTO", "5"}}))
                if (campo != "CODIGOEVENTO") DigitarCampo(dm, campo, texto);
              dm.Gravar();
            }),
            std::string("CODIGOEVENTO: ") + payroll::kMensagemEventoInativo);
  // Back to normal entry, so the active item is typed and saved under the same rules as in the
  // first attempt.
  dm.SetImportacao(false);
  EXPECT_EQ(Erro(dm, [&] { Salvar(dm, Campos("4999", {{"VALOREVENTO", "5"}})); }), "");
}

// The other-company lookup leaves out labour hire; the pay-item lookup the
// system's items.
TEST_P(EventoEmpresaTeste, FiltrosDosLookups) {
  auto& dm = Modulo();
  std::string filtro;
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOOUTEMP"), filtro);
  // The texts are compared exactly, spaces included. An empty filter takes the condition alone,
  // while an existing one is kept and joined with "and".
  EXPECT_EQ(filtro, " TIPOOUTEMP <> 1");
  filtro = "NOMEOUTEMP = 'x'";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOOUTEMP"), filtro);
  EXPECT_EQ(filtro, "NOMEOUTEMP = 'x' and  TIPOOUTEMP <> 1");
  // The filter is passed by reference and added to, so it is emptied before the next field.
  filtro.clear();
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOEVENTO"), filtro);
  EXPECT_EQ(filtro, "CODIGOEVENTO < 5000");
}

// Calls the rule directly, without a row. Type 1 is refused when linked to the company, while 0
// (none chosen) and 99 (not registered) pass, so an unknown code is not reported here.
TEST_P(EventoEmpresaTeste, TipoOutraEmpresaDeLocacao) {
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 6}, {"NOMEOUTEMP", "Locadora"}, {"TIPOOUTEMP", 1}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 6}, {"TIPOOUTEMP", 1}});
  EXPECT_EQ(Erro([&] { ChecarTipoOutraEmpresa(Contexto().Conexao(), 1, 6); }),
            std::string("CODIGOOUTEMP: ") + kMsgTipoOutraEmpresa);
  EXPECT_EQ(Erro([&] { ChecarTipoOutraEmpresa(Contexto().Conexao(), 1, 0); }), "");
  EXPECT_EQ(Erro([&] { ChecarTipoOutraEmpresa(Contexto().Conexao(), 1, 99); }), "");
}

// A new normal-hours item takes the company's apportionment (contract 0)
// when normal hours are the apportionment criterion.
TEST_P(EventoEmpresaTeste, RateioDaEmpresaPropostoNaInclusao) {
  // A seeded item on the normal-hours procedure, since none of the fixture's own items has it and
  // ProporRateio would ignore them.
  Evento(4995, 1, "01.01");
  // Contract 0 marks the line as the company's own. It carries both an other company and a cost
  // centre, so one line is enough to check both columns.
  Semear("FUNCRATEIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 0}, {"COMPETINICIAL", fw::teste::Data("01/01/2025")},
                        {"SEQ", 1}, {"CODIGOOUTEMP", 5}, {"CODIGOCENTROCUSTO", std::int64_t{71}},
                        {"PERCENTUAL", fw::teste::Dec("100")}});
  // The round with the criterion off comes first and must leave both fields null, though the other
  // switches are on and the line exists.
  for (const char* criterio : {"0", "1"}) {
    Chaves("1", "1");
    Contexto().SetarValorExternalVar("gHoraNormalCritRat", criterio);
    auto& dm = Modulo();
    dm.nClientDataSet().Append();
    // Typing the item is what sets off the proposal, through the change event and the field's
    // configuration.
    DigitarCampo(dm, "CODIGOEVENTO", "4995");
    const TnField& outra = dm.nClientDataSet().FieldByName("CODIGOOUTEMP");
    const TnField& centro = dm.nClientDataSet().FieldByName("CODIGOCENTROCUSTO");
    if (*criterio == '1') {
      EXPECT_EQ(outra.ComoInteger(), 5);
      EXPECT_EQ(centro.ComoInt64(), 71);
    } else {
      EXPECT_TRUE(outra.EhNulo());
      EXPECT_TRUE(centro.EhNulo());
    }
    dm.Cancelar();
    // The criterion is read at configuration, so the next round needs a new instance.
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoEmpresa");
  }
}

// TEST_P cases run only once they are instantiated, so a new suite needs this line too.
TAVIREL_NOS_DOIS_MOTORES(EventoEmpresaTeste);

// The demo company's fixed pay item.
class EventoEmpresaDemoTeste : public fw::teste::TnTesteModulo {};

TEST_P(EventoEmpresaDemoTeste, DemoTemUmEventoFixoDaEmpresa) {
  // This suite has no SetUp of its own, so the company is selected here. The table is not emptied,
  // because the demo's own row is what is being checked.
  SelecionarDemo();
  auto& dm = Abrir("TnRuvDMEventoEmpresa");
  // Stops here if the count is wrong, as the field checks below would otherwise read some other
  // row or none.
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 100);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALOREVENTO").ComoDecimal(), TnDecimal(50));
}

TAVIREL_NOS_DOIS_MOTORES(EventoEmpresaDemoTeste);

}  // namespace
}  // namespace nRuvDMEventoEmpresa_U_test
}  // namespace corvane
