/*
 * Exercises the third-party payment module the way its users do: rows are typed field by field,
 * posted and applied, then read back with SQL. The fixture selects competence 05/2025 and seeds
 * four third parties whose differences in tax, category and monthly calculation steer the module
 * into different rules. Most cases share the same path: Basico gives the common fields, Novo types
 * them into an appended row, and Gravar returns the refusal text, or an empty string when the save
 * went through. The pure rules on origin and IRRF variation are checked without the fixture. Cloud
 * cases switch the host mode before the module is opened, because its expressions and lookups
 * differ there.
 */
#include "nRuvDMTerceiroPgto_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/registries/histories/health/nPeriodoFechadoTeste_U.h"
#include "nRuvDMTerceiroPgtoServicoVariavel_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTerceiroPgto_U_test {

using namespace fw;
namespace {

// Third parties 60 (rural producer, tax 2615/51), 61 (category 12),
// 62 (category 14) and 63 (category 15, not calculated monthly: days worked
// are typed), each with the bank data of company 1.
class RuvDMTerceiroPgtoTeste : public fw::teste::TnTesteModulo {
 protected:
  // Leaves the tables empty of payments and bank data, then seeds the third parties, so a case
  // that selects from TERCEIROPGTO without a filter sees only what it saved itself.
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip inside the base SetUp only returns from that function, so without this test the
    // seeding would still run after the base had given up.
    if (IsSkipped()) return;
    // The payments' competences.
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");
    Esvaziar({"TERCEIROPGTOSERVICO", "TERCEIROPGTO", "TERCEIROBANCO"});
    struct Terceiro {
      int codigo;
      const char* categoria;
      int imposto;
      int variacao;
    };
    // 60 carries the one tax pair that suggests origin 10. 61 and 62 differ only in category, so
    // the same origin can be refused for one and accepted for the other: origin 8 fails for
    // category 12 and passes for 14.
    const Terceiro terceiros[] = {{60, "0", 2615, 51}, {61, "12", 1007, 1}, {62, "14", 1007, 1}, {63, "15", 1007, 1}};
    for (const Terceiro& t : terceiros) {
      Semear("TERCEIRO", {{"CODIGOTERC", t.codigo},
                          {"NOMETERC", "Terceiro " + std::to_string(t.codigo)},
                          {"CATEGORIA", t.categoria},
                          {"CODIGOIMPOSTO", t.imposto},
                          {"VARIACAOIMPOSTO", t.variacao}});
      // CALCULOMENSAL is "0" for 63 alone; the cases on DIASTRABALHADOS use that third party for
      // this reason.
      Semear("TERCEIROBANCO", {{"CODIGOEMPRESA", 1},
                               {"CODIGOTERC", t.codigo},
                               {"MODOPGTO", 1},
                               {"TIPOCONTA", 1},
                               {"CALCULOMENSAL", t.codigo == 63 ? "0" : "1"}});
    }
  }
  TnRuvDMTerceiroPgto& Pagamentos() { return Abrir<TnRuvDMTerceiroPgto>("TnRuvDMTerceiroPgto"); }

  // A new payment typed as a person does, not posted.
  static void Novo(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    // The fields are typed in the order given, so a later one replaces whatever an earlier one
    // suggested. The row stays in insertion, and the caller has to save or cancel it.
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  // The third party and competence come first because other values are derived from them.
  // GPSORIGEM and DATAPGTO are left out on purpose: a case either checks what the module suggests
  // or types its own value afterwards.
  static TnParesCampo Basico(const char* terceiro, const char* compet) {
    return {{"CODIGOTERC", terceiro}, {"COMPET", compet}, {"SEQ", "1"},          {"CODIGOESTAB", "1"},
            {"CLASSIFORGAN", "1"},    {"CODIGOLOCALCTB", "1"}, {"VALORORIGEMGPS", "1000,00"}};
  }
  // Post and the apply run inside one Erro call, since a refusal may come from either step. A
  // refusal tied to a field comes back as "FIELD: message"; the closed-period one is compared
  // without a field name.
  static std::string Gravar(TnDMClientDataSet& dm) {
    return Erro(dm, [&] {
      dm.nClientDataSet().Post();
      dm.Gravar();
    });
  }
};

// A plain TEST under its own suite name, because GoogleTest does not let TEST and TEST_P share a
// suite; these two functions need no database or module.
TEST(RuvDMTerceiroPgtoRegras, OrigemSugeridaEVariacaoDaCompetencia) {
  EXPECT_EQ(SugerirOrigemGPS(2615, 51, "01", "0"), 10);
  // Tax 2615 with variation 1 is not the 2615/51 pair, so the rule falls through to contract kind
  // "12" and gives 5. The line above needs both parts of the pair to reach 10.
  EXPECT_EQ(SugerirOrigemGPS(2615, 1, "12", "0"), 5);
  EXPECT_EQ(SugerirOrigemGPS(1007, 1, "01", "16"), 3);
  EXPECT_EQ(SugerirOrigemGPS(1007, 1, "01", "13"), 1);
  EXPECT_EQ(VariacaoIRRFDaCompetencia(2006, 12), 63);
  EXPECT_EQ(VariacaoIRRFDaCompetencia(2007, 12), 63);
  // The month and the year both count: November 2006 and December 2008 each miss one of them and
  // stay at 62.
  EXPECT_EQ(VariacaoIRRFDaCompetencia(2006, 11), 62);
  EXPECT_EQ(VariacaoIRRFDaCompetencia(2008, 12), 62);
}

// A rural producer's purchase: origin 10, no RPA number, the invoice's date,
// kind and option required, paid on the last day of the invoice's month.
TEST_P(RuvDMTerceiroPgtoTeste, CompraProdutorRural) {
  const TnParesCampo rurais = {{"DATAEMISSAO", "12/06/2025"}, {"TIPOPAGAMENTO", "1"}, {"INDOPCCP", "1"}};
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  auto& ds = dm.nClientDataSet();
  // Each pass leaves out exactly one of the three fields and types the other two, so the refusal
  // can only be about the missing one.
  for (const auto& [faltando, texto] : rurais) {
    SCOPED_TRACE(faltando);
    Novo(dm, Basico("60", "05/2025"));
    EXPECT_EQ(ds.FieldByName("GPSORIGEM").ComoInteger(), 10);
    EXPECT_TRUE(ds.FieldByName("NUMERORPA").EhNulo());
    for (const auto& [campo, valor] : rurais)
      if (campo != faltando) DigitarCampo(dm, campo, valor);
    const std::string erro = Gravar(dm);
    // Only the field name and its colon are compared, for example "INDOPCCP:", which leaves the
    // wording of the message free to change.
    EXPECT_EQ(erro.substr(0, faltando.size() + 1), faltando + ":") << erro;
    dm.Cancelar();
  }
  Novo(dm, Basico("60", "05/2025"));
  for (const auto& [campo, valor] : rurais) DigitarCampo(dm, campo, valor);
  // The invoice is dated 12/06/2025 while the competence is 05/2025, so 30/06/2025 proves that the
  // date follows the invoice's month; following the competence would have given 31/05/2025.
  EXPECT_EQ(ds.FieldByName("DATAPGTO").ComoString(), "30/06/2025");
  EXPECT_EQ(Gravar(dm), "");
  // Linhas joins the columns with commas and ends each row with a semicolon; the empty second
  // value is the null NUMERORPA.
  EXPECT_EQ(Linhas("SELECT GPSORIGEM, NUMERORPA, DATAPGTO, ORIGEMDADO FROM TERCEIROPGTO"), "10,,30/06/2025,2;");
}

TEST_P(RuvDMTerceiroPgtoTeste, VariacaoIRRFSegueACompetencia) {
  // The expected values change from 63 to 62 and back on the same open module, so a variation kept
  // from the previous row would show up.
  const std::pair<const char*, int> casos[] = {{"12/2006", 63}, {"11/2006", 62}, {"12/2008", 62}, {"12/2007", 63}};
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  for (const auto& [compet, variacao] : casos) {
    SCOPED_TRACE(compet);
    Novo(dm, Basico("62", compet));
    EXPECT_EQ(dm.nClientDataSet().FieldByName("VARIACAOIMPOSTOIRRF").ComoInteger(), variacao);
    dm.Cancelar();
  }
}

// The refusals of the save, each with its message on its field.
TEST_P(RuvDMTerceiroPgtoTeste, RecusasDaGravacao) {
  struct Caso {
    const char* terceiro;
    TnParesCampo campos;
    // Empty when the save is expected to succeed.
    std::string erro;
  };
  // The limits sit next to the accepted values: 30/04/2025 is one day before the competence
  // begins, and 32 is one above the largest number of days allowed.
  const Caso casos[] = {
      {"61", {{"GPSORIGEM", "8"}}, std::string("GPSORIGEM: ") + kMsgOrigemMultasCategoria},
      {"62", {{"GPSORIGEM", "8"}}, ""},
      {"62", {{"GPSORIGEM", "7"}}, std::string("GPSORIGEM: ") + kMsgMedicoResidente},
      {"62", {{"DATAPGTO", "30/04/2025"}}, std::string("DATAPGTO: ") + kMsgPagamentoAntesCompetencia},
      {"63", {{"DIASTRABALHADOS", "32"}}, std::string("DIASTRABALHADOS: ") + kMsgDiasTrabalhados},
      {"63", {{"DIASTRABALHADOS", "20"}}, ""},  // whatever the cost centre
  };
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  int seq = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    // Typing must raise nothing even for a refused value; the refusal belongs to the save that
    // follows.
    EXPECT_EQ(Erro(dm, [&] {
                Novo(dm, Basico(c.terceiro, "05/2025"));
                // Accepted cases leave their payment in the table, so each case gets its own SEQ
                // in place of the 1 from Basico. Third party 62 is saved with 2 and then tried
                // with 3 and 4 without meeting that row.
                DigitarCampo(dm, "SEQ", std::to_string(++seq));
                for (const auto& [campo, texto] : c.campos) DigitarCampo(dm, campo, texto);
              }),
              "");
    EXPECT_EQ(Gravar(dm), c.erro);
    dm.Cancelar();
  }
}

// Only a descriptive change of a saved payment of a closed competence goes
// through; its gross value, or a new payment there, is refused.
TEST_P(RuvDMTerceiroPgtoTeste, PeriodoFechadoSoParaAlteracaoDescritiva) {
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  auto& ds = dm.nClientDataSet();
  Novo(dm, Basico("62", "05/2025"));
  ASSERT_EQ(Gravar(dm), "");
  // The period is closed only after the first payment is saved, since a new payment in a closed
  // competence is refused, as third party 63 shows below.
  FecharPeriodoESocial(1, fw::teste::Data("01/05/2025"));
  const std::string fechado = bookkeeping::MensagemPeriodoApuracaoFechado("05/2025");
  ds.First();
  ds.Edit();
  DigitarCampo(dm, "DESCRSERVICO", "Frete");
  EXPECT_TRUE(dm.AlteracaoSoDescritiva());
  EXPECT_EQ(Gravar(dm), "");
  // The same row again, now with a change to its value: a single field outside the descriptive set
  // is enough to bring the period check back.
  ds.Edit();
  DigitarCampo(dm, "VALORORIGEMGPS", "1500,00");
  EXPECT_FALSE(dm.AlteracaoSoDescritiva());
  EXPECT_EQ(Gravar(dm), fechado);
  // Drops the refused 1500,00, so the next Novo does not start over a pending edit.
  dm.Cancelar();
  Novo(dm, Basico("63", "05/2025"));
  EXPECT_EQ(Gravar(dm), fechado);
  dm.Cancelar();
  // One row with the new description and the old value shows that the descriptive change was
  // written while the value change and the second payment left nothing behind.
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, DESCRSERVICO, VALORORIGEMGPS FROM TERCEIROPGTO"), "62,Frete,1000.00;");
}

// The lookup lists each payment with its gross base line (0 without one).
TEST_P(RuvDMTerceiroPgtoTeste, ConsultaComValorBruto) {
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  Novo(dm, Basico("62", "05/2025"));
  ASSERT_EQ(Gravar(dm), "");
  Novo(dm, Basico("63", "05/2025"));
  ASSERT_EQ(Gravar(dm), "");
  // Saving wrote their base lines: the case is one payment with a base
  // line and one without.
  ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC IN (62, 63)");
  // Service 9001 lies within the 9000 to 9010 range that makes up the gross value, so 62 must list
  // 1000 and 63, left without lines, must list 0.
  Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 62}, {"COMPET", fw::teste::Data("01/05/2025")},
                                 {"SEQ", 1}, {"CODIGOSERVICO", 9001}, {"VALOR", TnDecimal::DeTexto("1000.00")},
                                 {"ORIGEMDADO", 2}});
  TnDMClientDataSet& dc = Abrir("TnRuvDCTerceiroPgto");
  auto& ds = dc.nClientDataSet();
  ds.First();
  std::string lista;
  for (; !ds.Eof(); ds.Next())
    lista += ds.FieldByName("CODIGOTERC").ComoString() + "=" + ds.FieldByName("VALORBRUTO").ComoString() + ";";
  // Searching for a fragment keeps the check independent of the order of the rows and of how many
  // decimals are shown.
  EXPECT_NE(lista.find("62=1000"), std::string::npos) << lista;
  EXPECT_NE(lista.find("63=0"), std::string::npos) << lista;
}

// The variable services need a third party that uses them and a saved
// payment; the recalculation writes the payment's lines again, asking nothing.
TEST_P(RuvDMTerceiroPgtoTeste, BotoesDaBarra) {
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  TnAction* variavel = dm.ActionsDataSet().FindAction("actTerceiroPgtoServicoVariavel");
  ASSERT_NE(variavel, nullptr);
  Novo(dm, Basico("62", "05/2025"));
  // The row is both unsaved and of a third party without variable services; getting this message
  // shows that the third party's switch is checked before the saved state.
  EXPECT_EQ(Erro([&] { variavel->Execute(); }), kMsgTerceiroSemServicoVariavel);
  // Changed directly in the database while the row is still being typed, so the next call passes
  // the first check only if the switch is read again when the action runs.
  ExecutarSQLDireto("UPDATE TERCEIRO SET UTILIZASERVICOVARIAVEL = 1 WHERE CODIGOTERC = 62");
  EXPECT_EQ(Erro([&] { variavel->Execute(); }), kMsgSalvePagamentoServicoVariavel);
  ASSERT_EQ(Gravar(dm), "");
  EXPECT_EQ(Erro([&] { variavel->Execute(); }), "");  // the detail is not installed: nothing opens
  // No answers are prepared, and the recorded questions are checked afterwards to show that the
  // recalculation asked nothing.
  auto& roteiro = Responder({});
  // Saving already wrote these lines. With them deleted, the ones found below can only come from
  // the recalculation.
  ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 62");
  dm.ActionsDataSet().FindAction("actRecalcular")->Execute();
  EXPECT_TRUE(roteiro.Perguntas().empty());
  // 9000 is the typed gross value of 1000.00, and 9057 is 110.00, which is 11% of it.
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 62 AND "
                   "CODIGOSERVICO IN (9000, 9057) ORDER BY CODIGOSERVICO"),
            "9000,1000.00;9057,110.00;");
}

// The web client's entry opens the same screen, in the same category and
// under the payment's right.
TEST_P(RuvDMTerceiroPgtoTeste, EntradaDaWeb) {
  TnActionList& lista = MontarActionsDoContexto(Contexto());
  const TnAction* principal = lista.FindAction("actTnRuvDMTerceiroPgto");
  // The entry is an action of its own that leads to the same module class. It borrows the main
  // action's right, so granting or removing that right affects both.
  const TnAction* web = lista.FindAction(kActTerceiroPgtoWeb);
  ASSERT_NE(principal, nullptr);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->Caption(), "Pagamento / Compras Prod. Rural-PF");
  EXPECT_EQ(web->Categoria(), principal->Categoria());
  EXPECT_EQ(web->Ordem(), 60);
  EXPECT_EQ(web->ClasseDM(), "TnRuvDMTerceiroPgto");
  EXPECT_TRUE(web->CriarHTTP());
  EXPECT_EQ(web->NomeDireitoEmprestado(), "actTnRuvDMTerceiroPgto");
}

// The screen and its lookup show the selected company's payments within
// the selected competences.
TEST_P(RuvDMTerceiroPgtoTeste, SelecaoDeCompetencias) {
  // The competences before and after the selected one are saved too: the selection limits what is
  // read, not what may be entered.
  for (const char* compet : {"04/2025", "05/2025", "06/2025"}) {
    TnRuvDMTerceiroPgto& dm = Pagamentos();
    Novo(dm, Basico("62", compet));
    // Typed explicitly so that the payment date falls in the row's own competence, for example
    // 28/04/2025 for 04/2025.
    DigitarCampo(dm, "DATAPGTO", std::string("28/") + compet);
    ASSERT_EQ(Gravar(dm), "") << compet;
  }
  for (const char* classe : {"TnRuvDMTerceiroPgto", "TnRuvDCTerceiroPgto"}) {
    SCOPED_TRACE(classe);
    TnDMClientDataSet& dm = Abrir(classe);
    EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL");
    // Reads the rows again under the selection, so rows that were only just entered in the open
    // screen do not count.
    dm.nClientDataSet().Refresh();
    std::string compets;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) compets += ds.FieldByName("COMPET").ComoData().ParaTextoMesAno() + ";";
    EXPECT_EQ(compets, "05/2025;");
  }
}

// The eSocial button follows the origin and the company's eSocial phase at
// the competence; the recalculation waits while the row is typed.
TEST_P(RuvDMTerceiroPgtoTeste, BotaoeSocialERecalculo) {
  struct Caso {
    const char* compet;
    const char* origem;
    bool habilitado;
  };
  // The last case repeats origin 1 from the first one but in 01/2015, so only the competence can
  // turn the button off there. The others keep 05/2025 and vary the origin.
  const Caso casos[] = {{"05/2025", "1", true},  {"05/2025", "3", true},  {"05/2025", "13", true},
                        {"05/2025", "2", false}, {"05/2025", "4", false}, {"05/2025", "10", false},
                        {"01/2015", "1", false}};
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  TnAction* esocial = dm.ActionsDataSet().FindAction("actGerarTransacaoeSocial");
  TnAction* recalcular = dm.ActionsDataSet().FindAction("actRecalcular");
  ASSERT_NE(esocial, nullptr);
  ASSERT_NE(recalcular, nullptr);
  EXPECT_TRUE(dm.PodeVisualizarBotaoeSocial());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.compet) + " origem " + c.origem);
    Novo(dm, Basico("62", c.compet));
    DigitarCampo(dm, "GPSORIGEM", c.origem);
    // The enabled states are worked out from the current row in this call, so it has to come after
    // the typing and before the checks.
    dm.AtualizarAcoesModulo();
    EXPECT_EQ(esocial->Enabled(), c.habilitado);
    EXPECT_EQ(dm.AcaoGerarTransacaoHabilitada(), c.habilitado);
    // Expected in every case, including those where the eSocial button is on: the two buttons
    // follow separate conditions, and an unsaved row rules out the recalculation.
    EXPECT_FALSE(recalcular->Enabled());
    dm.Cancelar();
  }
  Novo(dm, Basico("62", "05/2025"));
  ASSERT_EQ(Gravar(dm), "");
  dm.AtualizarAcoesModulo();
  EXPECT_TRUE(recalcular->Enabled());
  EXPECT_TRUE(esocial->Enabled());
}

// On the desktop the cost centre is typed only when the other company gives
// none; in the cloud the other company follows the apportionment and the
// cost centre the managerial apportionment too.
TEST_P(RuvDMTerceiroPgtoTeste, ExpressoesDoDesktop) {
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  EXPECT_EQ(dm.GetDefinicao("CODIGOCENTROCUSTO").Expressao(TnSlotExpressao::Enabled),
            "IGUAL(EXTERNO(\"PEGARCENTROCUSTOOUTRAEMPRESA\" ,[CODIGOEMPRESA,CODIGOOUTEMP]),\"\")");
  EXPECT_EQ(dm.GetDefinicao("CODIGOOUTEMP").Expressao(TnSlotExpressao::Enabled), "");
  Novo(dm, Basico("62", "05/2025"));
  // No other company was typed, so there is no cost centre to take from one, the comparison with
  // "" holds and the field accepts input.
  EXPECT_TRUE(dm.CampoEditavel("CODIGOCENTROCUSTO"));
}

TEST_P(RuvDMTerceiroPgtoTeste, ExpressoesDaNuvem) {
  // Set before the module is opened, because its field expressions are read from the definitions
  // as soon as it is open.
  ModosHost(Contexto()).cloud = true;
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  EXPECT_EQ(dm.GetDefinicao("CODIGOOUTEMP").Expressao(TnSlotExpressao::Enabled), "EXTERNO(\"UTILRATEIO\" , [])");
  EXPECT_EQ(dm.GetDefinicao("CODIGOCENTROCUSTO").Expressao(TnSlotExpressao::Enabled),
            "AND([EXTERNO(\"UTILIZRATEIOGERENCIAL\" , []),IGUAL(EXTERNO(\"PEGARCENTROCUSTOOUTRAEMPRESA\" ,"
            "[CODIGOEMPRESA,CODIGOOUTEMP]),\"\") ])");
  Novo(dm, Basico("62", "05/2025"));
  // Asking whether the field can be edited forces the expression to be evaluated; the check is
  // that this works without an error, whichever answer it gives.
  EXPECT_EQ(Erro([&] { dm.CampoEditavel("CODIGOOUTEMP"); }), "");
}

// In the cloud the GPS and IRRF codes are picked from the lookups of their
// tax groups, each listing only its groups' taxes.
TEST_P(RuvDMTerceiroPgtoTeste, ImpostosDaNuvemPorGrupo) {
  ModosHost(Contexto()).cloud = true;
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  const std::pair<const char*, const char*> ligacoes[] = {{"CODIGOIMPOSTOGPS", "nPellDCImpostoGrupoGPS"},
                                                          {"VARIACAOIMPOSTOGPS", "nPellDCImpostoGrupoGPS"},
                                                          {"CODIGOIMPOSTOIRRF", "nPellDCImpostoGrupo102"},
                                                          {"VARIACAOIMPOSTOIRRF", "nPellDCImpostoGrupo102"}};
  for (const auto& [campo, lookup] : ligacoes) {
    EXPECT_EQ(dm.GetDefinicao(campo).LinkLookupDataSetNome(), lookup) << campo;
    EXPECT_TRUE(dm.LookupDisponivel(campo)) << campo;
  }
  // Code and variation form one key, matched by position with the lookup's two fields, so picking
  // a tax from either field identifies the same pair.
  EXPECT_EQ(dm.GetDefinicao("CODIGOIMPOSTOGPS").LinkKeyFields(), "CODIGOIMPOSTOGPS;VARIACAOIMPOSTOGPS");
  EXPECT_EQ(dm.GetDefinicao("VARIACAOIMPOSTOIRRF").LinkLookupKeyFields(), "CODIGOIMPOSTO;VARIACAOIMPOSTO");
  struct Imposto {
    int codigo;
    const char* grupo;
  };
  // 9904 belongs to group 4.01, which neither lookup accepts, although 4.02 next to it is accepted
  // by the GPS one. It must therefore be missing from both lists.
  const Imposto impostos[] = {{9901, "4.02"}, {9902, "1.13"}, {9903, "1.02"}, {9904, "4.01"}};
  for (const Imposto& i : impostos)
    Semear("IMPOSTO", {{"CODIGOIMPOSTO", i.codigo}, {"VARIACAOIMPOSTO", 1}, {"CODIGOGRUPOIMPOSTO", i.grupo}});
  const auto listados = [&](const char* lookup) {
    TnDMClientDataSet& dc = Abrir(lookup);
    auto& ds = dc.nClientDataSet();
    std::string lista;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const std::string codigo = ds.FieldByName("CODIGOIMPOSTO").ComoString();
      // Keeps only four-digit codes starting with 99, so taxes already in the database do not
      // disturb the expected lists.
      if (codigo.size() == 4 && codigo.compare(0, 2, "99") == 0) lista += codigo + ";";
    }
    return lista;
  };
  EXPECT_EQ(listados("nPellDCImpostoGrupoGPS"), "9901;9902;");
  EXPECT_EQ(listados("nPellDCImpostoGrupo102"), "9903;");
}

// The variable services open over the saved payment; closed without a save
// they leave it, closed after one they run its recalculation, which puts the
// variable service on the payment's lines.
TEST_P(RuvDMTerceiroPgtoTeste, ServicoVariavelSalvoRecalculaAoFechar) {
  Semear("SERVICOTERC", {{"CODIGOSERVICO", 13001}, {"DESCRSERVICO", "Reembolso"}, {"TIPOEVENTO", 3}});
  TnRuvDMTerceiroPgto& dm = Pagamentos();
  Novo(dm, Basico("62", "05/2025"));
  ASSERT_EQ(Gravar(dm), "");
  ExecutarSQLDireto("UPDATE TERCEIRO SET UTILIZASERVICOVARIAVEL = 1 WHERE CODIGOTERC = 62");
  TnAction& variavel = *dm.ActionsDataSet().FindAction("actTerceiroPgtoServicoVariavel");
  // Execute returns no instance, so the opened module is looked for among the open ones by its
  // type. Throwing when there is none stops the case before it uses a missing reference.
  auto abrirVariaveis = [&]() -> TnDMClientDataSet& {
    EXPECT_EQ(Erro([&] { variavel.Execute(); }), "");
    for (TnDM* aberta : InstanciasDM(Contexto()).InstanciasAbertas())
      if (auto* v = dynamic_cast<TnRuvDMTerceiroPgtoServicoVariavel*>(aberta)) return *v;
    throw std::runtime_error("os serviços variáveis não abriram");
  };
  const char* kLinhaVariavel =
      "SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 62 AND CODIGOSERVICO = 13001";
  auto& roteiro = Responder({});
  TnDMClientDataSet& semGravar = abrirVariaveis();
  // Closed with nothing applied, so the payment must not be recalculated and the variable service
  // must not appear on its lines.
  semGravar.nClientDataSet().Close();
  EXPECT_EQ(Linhas(kLinhaVariavel), "");
  semGravar.nClientDataSet().Open();
  TnDMClientDataSet& variaveis = abrirVariaveis();
  TnClientDataSet& ds = variaveis.nClientDataSet();
  ds.Append();
  // The first four values repeat the key of the payment saved above (company 1, third party 62,
  // 05/2025, SEQ 1), which ties the variable service to it.
  const std::pair<const char*, TnValor> linha[] = {
      {"CODIGOEMPRESA", TnValor(1)},         {"CODIGOTERC", TnValor(62)},
      {"COMPET", TnValor(fw::teste::Data("01/05/2025"))}, {"SEQ", TnValor(1)},
      {"CODIGOSERVICO", TnValor(13001)},     {"VALOR", TnValor(TnDecimal::DeTexto("50.00"))}};
  for (const auto& [campo, valor] : linha) ds.FieldByName(campo).DefinirValor(valor);
  ASSERT_EQ(Erro(variaveis, [&] { variaveis.Gravar(); }), "");
  // Still empty after the save: applying only marks that something changed, and the recalculation
  // waits for the close.
  EXPECT_EQ(Linhas(kLinhaVariavel), "");
  // This close follows an apply, so it runs the recalculation, which copies service 13001 with its
  // 50.00 to the payment's lines.
  ds.Close();
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Linhas(kLinhaVariavel), "13001,50.00;");
}

// TEST_P cases run only for the parameters their suite is instantiated with, so this line has to
// name the fixture for the cases above to run.
TAVIREL_NOS_DOIS_MOTORES(RuvDMTerceiroPgtoTeste);

}  // namespace
}  // namespace nRuvDMTerceiroPgto_U_test
}  // namespace corvane
