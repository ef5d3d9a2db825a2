/*
 * Exercises the contract registry module TnRuvDMFuncContrato against a demo database, from typing
 * to the stored row. A typical case changes rows by SQL, scripts the answers to expected questions
 * with Responder, opens the module through the fixture, types fields in order, saves, and compares
 * stored rows, error texts, field states and the questions recorded. The fixture trims the demo to
 * contracts 1 to 4, which is why the first new contract is expected under code 5. Many
 * table-driven cases destroy the module instance after each entry, so that the next one starts
 * from a new instance and sees the changed rows or host settings. Host settings, scripted answers
 * and replaced classes are shared state, so they are set before the module is used.
 */
#include "nRuvDMFuncContrato_U.h"

#include "nRuvFuncionarioInsSQLContrato_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialValidarCampo_U.h"
#include "platform/payroll/rules/nValidacoesContratoVerdeAmarelo_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMFuncContrato_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
using json = nlohmann::json;
namespace {

// A stand-in for the complete employee registration of another part: its
// new-worker actions record that they ran.
class TnCadastroCompletoTeste : public TnDMClientDataSet {
 public:
  // Creates one button per listed name, and running a button appends its name to executadas. The
  // lambda copies the pointer nome, not the loop variable; as it points to a string literal it
  // stays valid after the loop and for as long as the action exists.
  void DepoisConfigurar() override {
    TnDMClientDataSet::DepoisConfigurar();
    for (const char* nome : {"NovoFuncDiretor", "NovoFuncNormalReplicada"})
      CriarToolButton(ActionsDataSet(), nome, nome, {.onExecute = [nome](TnAction&) { executadas.push_back(nome); }});
  }
  // Static, so a test reads it without holding the instance that ran the action, which the module
  // registry creates. It therefore also outlives that instance: a test must clear it before
  // counting.
  static inline std::vector<std::string> executadas;
};
constexpr TnFatosClasse kFatosCadastroCompletoTeste{.tabela = "FUNCCONTRATO"};

// The demo company (on the simplified layout S-1.3) and its four contracts.
class RuvDMFuncContratoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The order counts. The transaction tables are ensured before the base class prepares the test,
  // and the demo rows are trimmed only after the company is selected. Each test starts here, so a
  // case may leave contracts, leaves or locations behind without undoing them by hand.
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();  // the eSocial registration number reads them
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns from that function alone. Without this check the
    // statements below would go on to use a connection that the skipped test may not have.
    if (IsSkipped()) return;
    SelecionarDemo();
    // The cases count the demo's first four contracts: other demo contracts go.
    Conexao().Executar("DELETE FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR > 4");
    // The cases place the contracts whose establishment they check.
    Esvaziar({"FUNCLOCAL"});
  }
  // Hands out a reference to a module that the instance registry holds. After
  // DestruirDMDefinitivo("TnRuvDMFuncContrato") that reference is dead, so the loops call this
  // again at the top of each pass instead of keeping one from before.
  TnRuvDMFuncContrato& Contratos() { return Abrir<TnRuvDMFuncContrato>("TnRuvDMFuncContrato"); }
  // What a new contract needs besides the defaults, typed as a person types it.
  static TnParesCampo Novo(const char* matricula, TnParesCampo mais = {}) {
    // The order of the pairs is part of the data. CODIGOTIPOCONTR stands before the experience
    // terms because those fields are closed until the contract has a type, and before whatever the
    // caller adds because choosing a type fills in the category and other fields.
    TnParesCampo campos{{"MATRICULAESOCIAL", matricula}, {"CODIGOFUNCPESSOA", "1"},
                               {"CODIGOTIPOCONTR", "1"},        {"DATAADM", "01/04/2026"},
                               {"DIACONTREXP", "45"},           {"DIAPRORROGCONTREXP", "45"}};
    // Extras go to the end and duplicates are kept, so a caller can override a default: with
    // {"DATAADM", "01/10/2021"} the list holds 01/04/2026 first and 01/10/2021 later, and typing
    // in list order leaves the later date. Likewise a CATEGESOCIAL given here replaces the one the
    // type brought.
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  // Reads a contract of company 1 straight from the table, past the module's own dataset, so it
  // shows what was really saved. Linhas joins columns with "," and ends each row with ";", and a
  // null column comes out empty: two columns of one row read "a,b;". The column list goes into the
  // SQL as it is, so pass literals.
  std::string Contrato(int codigo, const char* colunas) {
    return Linhas(std::string("SELECT ") + colunas + " FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(codigo));
  }
};

TEST_P(RuvDMFuncContratoTeste, NovoContratoRecebeOsPadroesSoNosCamposVazios) {
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 1);  // the selection's
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 5);  // the next free one
  struct Caso {
    const char *campo, *valor;
  };
  // Appending alone must have filled these; nothing has been typed yet. The values are compared as
  // text, so the scale counts: the advance percentage is "0.00", not "0". RECEBEADTO 3 (no
  // advance) and MODOPGTO 1 are the starting point that later cases rely on when they expect
  // PERCADTO and CODIGOBANCO to be closed.
  for (const Caso& c : {Caso{"OPTANTEFGTS", "1"}, Caso{"TIPOVINCULO", "10"}, Caso{"CATEGORIA", "01"},
                        Caso{"RECEBEADTO", "3"}, Caso{"PERPGTO", "1"}, Caso{"FORMACALCULO", "1"}, Caso{"MODOPGTO", "1"},
                        Caso{"CODIGOSIT", "1"}, Caso{"CATEGESOCIAL", "101"}, Caso{"RECEBSEGURODESEMPREGO", "0"},
                        Caso{"DOCUMENTOSCOMPLETOS", "0"}, Caso{"TIPOALTERACAOESOCIAL", "2"}, Caso{"ORIGEMDADO", "2"},
                        Caso{"STATUSSINCKIV", "0"}, Caso{"TIPOINSCRSEFIP", "1"}, Caso{"PERCADTO", "0.00"}})
    EXPECT_EQ(ds.FieldByName(c.campo).ComoString(), c.valor) << c.campo;
  EXPECT_FALSE(ds.FieldByName("DATAHORALCTO").EhNulo());

  // A value already there stays; the whole-row run marks the row an alteration again.
  ds.FieldByName("OPTANTEFGTS").DefinirValor(std::string("0"));
  ds.FieldByName("CATEGESOCIAL").DefinirValor(std::int16_t{103});
  ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(std::int16_t{0});
  // A null field means the whole row. "0" and 103 are values, not empty fields, so they survive;
  // TIPOALTERACAOESOCIAL is the exception and goes from 0 back to 2 although it was filled.
  dm.ConfigurarAutoValor(nullptr);
  EXPECT_EQ(ds.FieldByName("OPTANTEFGTS").ComoString(), "0");
  EXPECT_EQ(ds.FieldByName("CATEGESOCIAL").ComoInteger(), 103);
  EXPECT_EQ(ds.FieldByName("TIPOALTERACAOESOCIAL").ComoInteger(), 2);
  // One field asking fills only itself.
  ds.FieldByName("TIPOVINCULO").Clear();
  ds.FieldByName("MODOPGTO").Clear();
  // Two fields were cleared and one is passed in. TIPOVINCULO returns to 10 while MODOPGTO stays
  // null, which shows that the single-field call does not fall back to the whole-row run.
  dm.ChecarConfigurarAutoValor(ds.FieldByName("TIPOVINCULO"));
  EXPECT_EQ(ds.FieldByName("TIPOVINCULO").ComoString(), "10");
  EXPECT_TRUE(ds.FieldByName("MODOPGTO").EhNulo());
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, OrigemDoDadoDigitadoOuImportado) {
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("9001")); }), "");
  dm.Gravar();
  // Stays in force for the two contracts that follow, until it is switched off further down. The
  // rows therefore carry ORIGEMDADO 2, 3 and 3 in code order, while TIPOALTERACAOESOCIAL is 2 for
  // the three of them.
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("9002")); }), "");
  dm.Gravar();
  // Imported without a registration, the contract is registered under its code.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("")); }), "");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL, ORIGEMDADO, TIPOALTERACAOESOCIAL FROM FUNCCONTRATO "
                   "WHERE CODIGOFUNCCONTR > 4 ORDER BY CODIGOFUNCCONTR"),
            "5,9001,2,2;6,9002,3,2;7,7,3,2;");
  // On the screen it is asked for.
  dm.SetImportacao(false);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("")); }), "MATRICULAESOCIAL: O campo Matrícula eSocial é obrigatório");
}

TEST_P(RuvDMFuncContratoTeste, InscricaoINSSMascaradaEConferidaComoPIS) {
  // The registration is kept for the kinds that pay their own guide: a domestic worker's here.
  ExecutarSQLDireto("UPDATE TIPOCONTRATO SET TIPOCONTR = '06' WHERE CODIGOTIPOCONTR = 1");
  struct Caso {
    const char* digitado;
    const char* gravado;
    bool aviso;
  };
  // The check digit is the PIS one. For 1208379645 the weights 3,2,9,8,7,6,5,4,3,2 give 225; 225
  // mod 11 is 5 and 11 - 5 = 6, so the number ending in 6 is valid and the one ending in 0 is not.
  // Whatever punctuation was typed, the stored mask groups the digits 3-5-2-1 with dots.
  const Caso casos[] = {
      {"12083796456", "120.83796.45.6", false},  // a valid PIS
      {"120.83796.45-6", "120.83796.45.6", false},
      {"12083796450", "120.83796.45.0", true},   // a wrong check digit is only reported
  };
  // Serves as the registration number typed and as the code the saved row is expected under, so it
  // must move with the saves. All three entries are saved, even the one with the wrong digit, and
  // the import after the loop is looked up under 8.
  int codigo = 5;
  for (const Caso& c : casos) {
    auto& roteiro = Responder({});
    auto& dm = Contratos();
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo(std::to_string(codigo).c_str(), {{"NUMEROINSCRINSS", c.digitado}})); }), "")
        << c.digitado;
    dm.Gravar();
    EXPECT_EQ(Contrato(codigo, "NUMEROINSCRINSS"), std::string(c.gravado) + ";") << c.digitado;
    // Messages are gathered apart from errors: for the wrong digit Erro returns an empty text and
    // the row is saved, yet exactly one message must have been shown. For the valid numbers the
    // list must be empty.
    std::vector<std::string> avisos;
    for (const auto& m : roteiro.Mensagens()) avisos.push_back(m.texto);
    EXPECT_EQ(avisos, c.aviso ? std::vector<std::string>{kMsgInscricaoINSSInvalida} : std::vector<std::string>{})
        << c.digitado;
    ++codigo;
  }
  // In import mode the number is kept as it came, without a word.
  auto& roteiro = Responder({});
  auto& dm = Contratos();
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("20", {{"NUMEROINSCRINSS", "12083796450"}})); }), "");
  dm.Gravar();
  EXPECT_EQ(Contrato(codigo, "NUMEROINSCRINSS"), "12083796450;");
  EXPECT_TRUE(roteiro.Mensagens().empty());
}

TEST_P(RuvDMFuncContratoTeste, ChaveEOQueOutrasTelasGravamNaoSeAlteramAqui) {
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  // Asserted, not expected: if contract 2 were not found, Edit would open some other row and the
  // refusals below would prove nothing.
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(2)}));
  ds.Edit();
  struct Caso {
    const char *campo, *texto, *erro;
  };
  // The three refusals name the field and its label. DATAADM is the control entry: it is accepted
  // on the same row in the same edit, so the refusals come from the fields themselves and not from
  // a row that is closed as a whole.
  for (const Caso& c : {Caso{"CODIGOFUNCCONTR", "50", "CODIGOFUNCCONTR: O campo Contrato não pode ser alterado"},
                        Caso{"DATADEM", "01/05/2026", "DATADEM: O campo Data de Demissão não pode ser alterado"},
                        Caso{"ENVIOUPRORROGESOCIAL", "1",
                             "ENVIOUPRORROGESOCIAL: O campo Enviou Prorrogação ao eSocial não pode ser alterado"},
                        Caso{"DATAADM", "05/06/2024", ""}})
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, c.campo, c.texto); }), c.erro) << c.campo;
  dm.Cancelar();
}

// Each GPS tax pair is picked from the tax registry by code and variation,
// and a pair not found is refused with the tax message.
TEST_P(RuvDMFuncContratoTeste, ImpostosDaGPSEscolhidosNoCadastroDeImpostos) {
  auto& dm = Contratos();
  for (const auto& [codigo, variacao] : {std::pair{"CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
                                         std::pair{"CODIGOIMPOSTO13", "VARIACAOIMPOSTO13"}}) {
    // The link is declared on the code field and covers the pair. Key fields and lookup fields are
    // matched by position, so CODIGOIMPOSTO13;VARIACAOIMPOSTO13 is looked up as
    // CODIGOIMPOSTO;VARIACAOIMPOSTO; swapping one list without the other would search codes among
    // variations.
    const TnFieldDefinicao& def = dm.GetDefinicao(codigo);
    EXPECT_FALSE(def.LinkLookupCadastro().empty()) << codigo;
    EXPECT_EQ(def.LinkKeyFields(), std::string(codigo) + ";" + variacao);
    EXPECT_EQ(def.LinkLookupKeyFields(), "CODIGOIMPOSTO;VARIACAOIMPOSTO");
    EXPECT_EQ(def.MensagemValorInvalido(), kMsgImpostoGPSIncorreto);
  }
}

TEST_P(RuvDMFuncContratoTeste, ImpostosDaGPSIndividualSaoDoGrupo402) {
  // The demo's type 1 is turned into kind 04 in place, so that Novo can keep typing type 1. This
  // kind pays its own guide, and without the guide the tax fields would be closed and the cases
  // would fail for another reason.
  ExecutarSQLDireto("UPDATE TIPOCONTRATO SET TIPOCONTR = '04' WHERE CODIGOTIPOCONTR = 1");
  // The GPS taxes may be delivered already.
  if (Linhas("SELECT 1 FROM IMPOSTOGRUPO WHERE CODIGOGRUPOIMPOSTO = '4.02'").empty())
    Semear("IMPOSTOGRUPO", {{"CODIGOGRUPOIMPOSTO", "4.02"}});
  // Deleted and seeded again so that tax 1406, variation 1, is in group 4.02 whatever the database
  // already held for it.
  ExecutarSQLDireto("DELETE FROM IMPOSTO WHERE CODIGOIMPOSTO = 1406 AND VARIACAOIMPOSTO = 1");
  Semear("IMPOSTO", {{"CODIGOIMPOSTO", 1406}, {"VARIACAOIMPOSTO", 1}, {"CODIGOGRUPOIMPOSTO", "4.02"}});
  struct Caso {
    TnParesCampo impostos;
    const char* erro;
  };
  // Code and variation are judged together: 1406 with variation 1 passes, also when given for the
  // 13th salary as well, while 1406 with variation 2 is refused. The error is reported on the code
  // field of the pair, even where the variation is what differs, and the 13th salary's pair
  // reports on its own code field.
  const Caso casos[] = {
      {{}, ""},
      {{{"CODIGOIMPOSTO", "1406"}, {"VARIACAOIMPOSTO", "1"}}, ""},
      {{{"CODIGOIMPOSTO", "1406"}, {"VARIACAOIMPOSTO", "1"}, {"CODIGOIMPOSTO13", "1406"}, {"VARIACAOIMPOSTO13", "1"}},
       ""},
      {{{"CODIGOIMPOSTO", "561"}, {"VARIACAOIMPOSTO", "1"}},
       "CODIGOIMPOSTO: Imposto (código de recolhimento e variação) incorreto."},
      {{{"CODIGOIMPOSTO", "1406"}, {"VARIACAOIMPOSTO", "2"}},
       "CODIGOIMPOSTO: Imposto (código de recolhimento e variação) incorreto."},
      {{{"CODIGOIMPOSTO13", "588"}, {"VARIACAOIMPOSTO13", "1"}},
       "CODIGOIMPOSTO13: Imposto (código de recolhimento e variação) incorreto."},
  };
  for (const Caso& c : casos) {
    auto& dm = Contratos();
    // EMITIRCARNE goes in ahead of the taxes because the tax fields open only once the guide is
    // emitted.
    TnParesCampo campos{{"EMITIRCARNE", "1"}};
    campos.insert(campos.end(), c.impostos.begin(), c.impostos.end());
    const std::string erro = Erro(dm, [&] { Digitar(dm, Novo("7", campos)); });
    EXPECT_EQ(erro, c.erro) << (c.impostos.empty() ? "" : c.impostos.front().second);
    // An accepted entry leaves a typed contract that has not been saved. It is dropped here, so
    // registration 7 can be typed again by the next entry without being in use.
    if (erro.empty()) {
      dm.nClientDataSet().Cancel();
      dm.Cancelar();
    }
  }
}

TEST_P(RuvDMFuncContratoTeste, ChecagensAoGravarComMensagensEPerguntas) {
  // Gives contract 2 a registration number that the last check of this test types for a new
  // contract, to meet the duplicate refusal.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = 'EM USO' WHERE CODIGOFUNCCONTR = 2");
  struct Caso {
    TnParesCampo campos;
    std::vector<std::string> respostas;
    std::string erro;
    std::vector<std::string> perguntas;
  };
  const std::string cedido = kMsgCategoria410Cedido;
  const std::string banco = kMsgBanco33TipoConta;
  const TnParesCampo conta{{"MODOPGTO", "3"}, {"CODIGOBANCO", "33"}, {"NUMEROAGENCIA", "1"}, {"NUMEROCONTA", "2"}};
  // Takes the first list by value and returns the enlarged copy, so conta and dirigente can be the
  // base of several entries without picking up each other's fields.
  auto mais = [](TnParesCampo a, const TnParesCampo& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const TnParesCampo dirigente{{"CATEGESOCIAL", "401"}, {"TPINSCR", "2"}, {"CNPJORIGEM", "11222333000181"},
                               {"DATAADMORIG", "01/01/2020"}};
  // A question's "Sim" does not mean "go on" everywhere: for account type 3 at bank 33 "Sim" ends
  // in the cancelled error and "Não" saves. The regime entries turn on the original category: for
  // category 401, regime 2 is refused with original category 101 and accepted with 201. TPINSCR 1
  // makes CNPJORIGEM a CPF, hence the CPF message for a field named after the CNPJ.
  const Caso casos[] = {
      {{{"CATEGESOCIAL", "410"}, {"CATEGORIGCEDIDO", "410"}}, {"OK"}, kCancelado, {cedido}},
      {{{"CATEGESOCIAL", "410"}, {"CNPJCEDNT", "11222333000180"}}, {}, "CNPJCEDNT: CNPJ inválido!", {}},
      {{{"CATEGESOCIAL", "410"}, {"CNPJCEDNT", "11222333000181"}}, {}, "", {}},
      {{{"REGIMEPREV", "2"}},
       {},
       "REGIMEPREV: Categoria do eSocial incompatível com o Regime de Previdência. Revise.",
       {}},
      {{{"CATEGESOCIAL", "104"}, {"REGIMEPREV", "2"}},
       {},
       "REGIMEPREV: Categoria do eSocial incompatível com o Regime de Previdência. Revise.",
       {}},
      {mais(dirigente, {{"CATEGORIG", "101"}, {"MATRICORIG", "9"}, {"REGIMEPREV", "2"}}),
       {},
       "REGIMEPREV: Tipo de Regime Previdenciário incompatível com a Categoria Original na Empresa Origem. Revise.",
       {}},
      {mais(dirigente, {{"CATEGORIG", "201"}, {"REGIMEPREV", "2"}}), {}, "", {}},
      {{{"CATEGESOCIAL", "401"}, {"CATEGORIG", "201"}, {"TPINSCR", "1"}, {"CNPJORIGEM", "12345678900"},
        {"DATAADMORIG", "01/01/2020"}},
       {},
       "CNPJORIGEM: CPF inválido!",
       {}},
      {mais(conta, {{"TIPOCONTA", "3"}}), {"Sim"}, "TIPOCONTA: Cancelado pelo Usuário", {banco}},
      {mais(conta, {{"TIPOCONTA", "3"}}), {"Não"}, "", {banco}},
      {mais(conta, {{"TIPOCONTA", "2"}}), {}, "", {}},
  };
  // Advances on success alone, because a refused contract uses up neither its code nor its
  // registration number. The accepted entries become M5, M6 and so on.
  int codigo = 5;
  for (const Caso& c : casos) {
    auto& roteiro = Responder(c.respostas);
    auto& dm = Contratos();
    const std::string matricula = "M" + std::to_string(codigo);
    // Typing and saving run inside the same Erro call, since some checks answer on leaving a field
    // and others at the save; the table does not distinguish the two.
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, Novo(matricula.c_str(), c.campos));
      dm.Gravar();
    });
    // Labels a failure with the last pair typed. It reads back(), so an entry added to this table
    // needs at least one field.
    const std::string nome = c.campos.back().first + "=" + c.campos.back().second;
    EXPECT_EQ(erro, c.erro) << nome;
    std::vector<std::string> perguntas;
    for (const auto& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
    EXPECT_EQ(perguntas, c.perguntas) << nome;
    if (erro.empty()) ++codigo;
    // A refused entry leaves its half-typed row in the module. Destroying the instance gives the
    // next entry a new one, with no pending row and no earlier answers in play.
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
  // Saved as typed after "Não": account type 3 at bank 33.
  EXPECT_EQ(Linhas("SELECT TIPOCONTA FROM FUNCCONTRATO WHERE CODIGOBANCO = 33 ORDER BY CODIGOFUNCCONTR"), "3;2;");
  // Another contract's eSocial registration.
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("EM USO")); }),
            "MATRICULAESOCIAL: A Matrícula do eSocial já está em uso.");
}

TEST_P(RuvDMFuncContratoTeste, AdiantamentoConferidoComODaFilial) {
  // The new contract (code 5) is in establishment 1, which pays 40%.
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 5}, {"DATATRANSF", fw::teste::Data("01/04/2026")},
                       {"CODIGOESTAB", 1}});
  const std::string divergencia = kMsgDivergenciaAdiantamento;
  const std::string percentual = PerguntaPercentualAdiantamento(fw::teste::Dec("40"));
  struct Caso {
    TnParesCampo campos;
    std::vector<std::string> respostas;
    std::string erro;
    std::vector<std::string> perguntas;
  };
  // Nothing typed about the advance means the defaults, RECEBEADTO 3 and 0%, against an
  // establishment that pays 40%. The checks run in sequence: the first question is about having an
  // advance at all, and the percentage is asked only after a "Sim" to it. Here "Não" is what
  // refuses, on the field the question was about. With 1 and 40 typed the contract agrees with the
  // establishment and nothing is asked.
  const Caso casos[] = {
      {{}, {"Não"}, "RECEBEADTO: Cancelado pelo Usuário", {divergencia}},
      {{}, {"Sim", "Não"}, "PERCADTO: Cancelado pelo Usuário", {divergencia, percentual}},
      {{{"RECEBEADTO", "1"}, {"PERCADTO", "40"}}, {}, "", {}},
      {{}, {"Sim", "Sim"}, "", {divergencia, percentual}},
  };
  for (const Caso& c : casos) {
    auto& roteiro = Responder(c.respostas);
    auto& dm = Contratos();
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("5", c.campos)); }), c.erro);
    std::vector<std::string> perguntas;
    for (const auto& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
    EXPECT_EQ(perguntas, c.perguntas);
    // No entry is saved, not even the accepted ones. The next contract is thus offered code 5
    // again, the code the location row was seeded for; after a save it would be 6, with no
    // establishment to compare with.
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
}

// Leaving the advance fields asks before the save refuses; "Não" stops the
// typing, with a message on the web.
TEST_P(RuvDMFuncContratoTeste, AdiantamentoPerguntadoAoSairDoCampo) {
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 5}, {"DATATRANSF", fw::teste::Data("01/04/2026")},
                       {"CODIGOESTAB", 1}});  // establishment 1 pays 40%
  const std::string divergencia = kPerguntaDivergenciaAdiantamento;
  const std::string percentual = PerguntaPercentualAdiantamentoAoSair(fw::teste::Dec("40"));
  const std::string salvar = kMsgDivergenciaAdiantamento;
  const std::string salvarPercentual = PerguntaPercentualAdiantamento(fw::teste::Dec("40"));
  // Spells the question out once, so that the 40 passed as a decimal is seen to read "40%" without
  // decimal places.
  EXPECT_EQ(percentual, "O Percentual de Adiantamento está diferente do previsto nas Configurações da Filial, que é "
                        "de 40%. Continuar?");
  struct Caso {
    TnParesCampo campos;
    std::vector<std::string> respostas;
    bool web;
    std::string erro;
    std::vector<std::string> perguntas;
  };
  // Typing 3 asks about the divergence at once; after "Sim" the save asks its own two questions,
  // three in total. Typing 1 agrees with the establishment, so leaving that field asks nothing,
  // but the percentage is still 0 and the save asks about it. Typing 30 asks on leaving the
  // percentage and typing 40 asks nothing. "Não" ends in kCancelado on the desktop and in
  // kMsgOperacaoCancelada on the web.
  const Caso casos[] = {
      {{{"RECEBEADTO", "3"}}, {"Não"}, false, kCancelado, {divergencia}},
      {{{"RECEBEADTO", "3"}}, {"Não"}, true, kMsgOperacaoCancelada, {divergencia}},
      {{{"RECEBEADTO", "3"}}, {"Sim", "Sim", "Sim"}, false, "", {divergencia, salvar, salvarPercentual}},
      {{{"RECEBEADTO", "1"}}, {"Sim"}, false, "", {salvarPercentual}},
      {{{"RECEBEADTO", "1"}, {"PERCADTO", "30"}}, {"Não"}, false, kCancelado, {percentual}},
      {{{"RECEBEADTO", "1"}, {"PERCADTO", "30"}}, {"Não"}, true, kMsgOperacaoCancelada, {percentual}},
      {{{"RECEBEADTO", "1"}, {"PERCADTO", "40"}}, {}, false, "", {}},
  };
  // The percentage typed differs as long as it is not 40: the save asks as well.
  for (const Caso& c : casos) {
    // Set before the module is opened and for each entry, because the flag belongs to the host
    // context and would otherwise carry over from the entry before.
    ModosHost(Contexto()).http = c.web;
    auto& roteiro = Responder(c.respostas);
    auto& dm = Contratos();
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("5", c.campos)); }), c.erro) << c.campos.front().second;
    std::vector<std::string> perguntas;
    for (const auto& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
    EXPECT_EQ(perguntas, c.perguntas);
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
  ModosHost(Contexto()).http = false;
  // An establishment without advance and a contract without one: nothing asked.
  Esvaziar({"FUNCLOCAL"});
  // With no location row, contract 5 has no establishment to be compared with. The same RECEBEADTO
  // 3 that asked a question in the table now passes without one; the empty script and the empty
  // question list prove it.
  auto& roteiro = Responder({});
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("5", {{"RECEBEADTO", "3"}})); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, CNPJDoCedenteConferidoAoSairDoCampo) {
  struct Caso {
    const char* cnpj;
    std::string erro;
  };
  // The first check digit decides the first entry: twelve ones weigh 58, 58 mod 11 is 3, and 11 -
  // 3 = 8 where a 1 was typed. For 112223330001 the sum is 102, again 3 and 8, and the second
  // digit works out to 1, so the number ending in 81 is valid, masked or bare. "12345" fails for
  // its length.
  for (const Caso& c : {Caso{"11.111.111/1111-11", std::string("CNPJCEDNT: ") + kMsgCNPJInvalido},
                        Caso{"12345", std::string("CNPJCEDNT: ") + kMsgCNPJInvalido}, Caso{"11.222.333/0001-81", ""},
                        Caso{"11222333000181", ""},
                        // left empty: the save requires it for a ceded worker
                        Caso{"", std::string("CNPJCEDNT: ") + kMsgCNPJInvalido}}) {
    auto& dm = Contratos();
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("5", {{"CATEGESOCIAL", "410"}, {"CNPJCEDNT", c.cnpj}})); }), c.erro)
        << c.cnpj;
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
}

TEST_P(RuvDMFuncContratoTeste, FormaDeCalculoEValeTransporteSeguemOsParametrosDaEmpresa) {
  struct Caso {
    const char *calcProf, *valeTransp;
    bool formaVisivel, valeHabilitado;
  };
  // FORMACALCULO is visible for "1" and hidden for "0" and for an empty setting. The two transport
  // voucher fields stay enabled with each of the three values tried, "0" included. The settings
  // are written before the module opens, and the instance is destroyed at the end of the pass so
  // that the next one reads its own.
  for (const Caso& c : {Caso{"1", "0", true, true}, Caso{"0", "1", false, true}, Caso{"", "", false, true}}) {
    Contexto().SetarValorExternalVar("gUtilCalcProf", c.calcProf);
    Contexto().SetarValorExternalVar("gUtilValeTransp", c.valeTransp);
    auto& dm = Contratos();
    dm.nClientDataSet().Append();
    EXPECT_EQ(dm.EstadoCampo("FORMACALCULO").visible, c.formaVisivel) << c.calcProf;
    for (const char* nome : {"PREVTERMAFASTVT", "NUMEROCARTAOVT"})
      EXPECT_EQ(dm.EstadoCampo(nome).enabled, c.valeHabilitado) << nome << " " << c.valeTransp;
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
}

// Beside the form and in its status bar, on every face: the ends of the
// experience term and of its prorogation, the situation in force today,
// the last save and the origin of the row.
TEST_P(RuvDMFuncContratoTeste, DatasDeExperienciaSituacaoEBarraDeStatus) {
  const TnData hoje = TnData::Hoje();
  // A leave that began three days ago and has no end date, so it is in force on whatever day the
  // test runs.
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAAFAST", hoje.SomarDias(-3)}, {"SEQ", 1},
                         {"CODIGOSIT", 3}, {"PERDEVALETRANSP", "1"}, {"PERDEDSR", "0"}, {"PERDEFERIAS", "0"},
                         {"EXAMERETORNO", "0"}, {"ORIGEMDADO", 2}});
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DIACONTREXP = 45, DIAPRORROGCONTREXP = 45, ORIGEMDADO = 3 "
                    "WHERE CODIGOFUNCCONTR = 3");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DIACONTREXP = 0, DIAPRORROGCONTREXP = 30, ORIGEMDADO = 1 "
                    "WHERE CODIGOFUNCCONTR = 4");
  struct Caso {
    int contrato;
    const char *experiencia, *prorrogacao, *situacao, *origem;
  };
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  // The day of admission counts as the first. Contract 3 was admitted on 17/03/2025: 45 days end
  // on 30/04/2025 and 45 more on 14/06/2025. Contract 4, admitted on 01/03/2026, has no first
  // term, so that date stays empty and its 30 days of prorogation end on 30/03/2026. ORIGEMDADO 2,
  // 3 and 1 read as typed, imported and automatic.
  for (const Caso& c : {Caso{1, "", "", "Trabalhando", "Digitado"}, Caso{2, "", "", "Auxílio Doença", "Digitado"},
                        Caso{3, "30/04/2025", "14/06/2025", "Trabalhando", "Importado"},
                        Caso{4, "", "30/03/2026", "Trabalhando", "Automático"}}) {
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(c.contrato)}));
    // Brings the four fields to one comparable form: null becomes an empty text, dates take the
    // Brazilian format and the rest is read as a string.
    auto texto = [&](const char* campo) {
      const TnField& f = ds.FieldByName(campo);
      return f.EhNulo() ? std::string() : f.Tipo().tipo == TnTipoCampo::Date ? f.ComoData().ParaTextoBR() : f.ComoString();
    };
    EXPECT_EQ(texto("DATACONTREXP1"), c.experiencia) << c.contrato;
    EXPECT_EQ(texto("DATACONTREXP2"), c.prorrogacao) << c.contrato;
    EXPECT_EQ(texto("SITUACAOATUAL"), c.situacao) << c.contrato;
    EXPECT_EQ(texto("ORIGEMREGISTRO"), c.origem) << c.contrato;
  }
  // The last save names the user and the moment; nobody types these texts.
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(1)}));
  // Only the part from " - " on is compared, because the user's name in front of it is not what
  // this case fixes.
  const std::string gravacao = ds.FieldByName("ULTIMAGRAVACAO").ComoString();
  EXPECT_NE(gravacao.find(" - 01/02/2024 08:00:00"), std::string::npos) << gravacao;
  for (const char* campo : {"DATACONTREXP1", "DATACONTREXP2", "SITUACAOATUAL", "ULTIMAGRAVACAO", "ORIGEMREGISTRO"})
    EXPECT_NE(Erro(dm, [&] { DigitarCampo(dm, campo, "1"); }), "") << campo;
  dm.Cancelar();
  // An import shows none of them.
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  auto& importa = Contratos();
  importa.SetImportacao(true);
  // The rows were loaded before import mode was switched on, so they are read again. Contract 3 is
  // used because it did show both dates in the table above; a contract without terms would be null
  // anyway.
  importa.nClientDataSet().Refresh();
  ASSERT_TRUE(importa.nClientDataSet().Locate("CODIGOFUNCCONTR", TnValores{TnValor(3)}));
  EXPECT_TRUE(importa.nClientDataSet().FieldByName("DATACONTREXP1").EhNulo());
}

// Without the complete registration the registry takes new contracts itself
// and offers no new-worker buttons; with it, both go there.
TEST_P(RuvDMFuncContratoTeste, NovosContratosPeloCadastroCompleto) {
  // The registry starts the new row itself and offers no new-worker buttons.
  const auto FicaComOsContratos = [this] {
    // Opens, checks and destroys its own instance, so the step leaves no module that was
    // configured while the complete registration was absent. Append must leave the dataset
    // inserting here, with no error raised.
    auto& dm = Contratos();
    EXPECT_EQ(dm.ActionsDataSet().FindAction("actNovoDiretor"), nullptr);
    dm.nClientDataSet().Append();
    EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  };
  // The registration of the package makes way for one that counts what it
  // is asked to run, and comes back at the end, whatever happens.
  struct TnTrocaCadastro {
    // Initialised before the constructor body runs, so the class is remembered first and
    // unregistered next. It is null when no such class is registered, and then the constructor
    // does nothing.
    const TnMetaClasse* real = nFindClass("TnRuvDMFuncionarioINS");
    TnTrocaCadastro() {
      if (real) nUnRegisterClass(*real);
    }
    ~TnTrocaCadastro() {
      if (nFindClass("TnRuvDMFuncionarioINS")) nUnRegisterClass("TnRuvDMFuncionarioINS");
      if (real) nRegisterClass(*real);
    }
  } troca;
  FicaComOsContratos();
  // Registered under the name of the real registration, which is what the registry looks for. The
  // facts name its table, FUNCCONTRATO, the same as the registry's own.
  const TnMetaClasseDe<TnCadastroCompletoTeste> cadastro("TnRuvDMFuncionarioINS", &kFatosCadastroCompletoTeste);
  nRegisterClass(cadastro);
  // Headless (the command line), nothing could show the registration: the
  // registry keeps the new row.
  {
    auto& semTela = Contratos();
    semTela.nClientDataSet().Append();
    EXPECT_EQ(semTela.nClientDataSet().State(), TnDataSetState::dsInsert);
    semTela.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
  // On a desktop what the registry opens is shown: the Contracts work area
  // when it is installed.
  std::vector<std::string> mostrados;
  // Installs a presenter that notes the class of what would be shown, which makes the context
  // behave as a desktop. The destructor takes the presenter away again, because the lambda refers
  // to the local list mostrados; tela is declared after that list and so is destroyed before it.
  struct TnTela {
    TnInstanciasDM& i;
    TnTela(TnInstanciasDM& instancias, std::vector<std::string>& mostrados) : i(instancias) {
      i.DefinirApresentador([&mostrados](TnDM& dm, bool) { mostrados.push_back(dm.NomeClasse()); });
    }
    ~TnTela() { i.DefinirApresentador({}); }
  } tela{InstanciasDM(Contexto()), mostrados};
  {
    auto& comArea = Contratos();
    // The new row is handed over, and the Append that asked for it ends in kCancelado: for the
    // caller this is the normal outcome of the hand-over, not a failure. What was shown is checked
    // by class name.
    EXPECT_EQ(Erro(comArea, [&] { comArea.nClientDataSet().Append(); }), kCancelado);
    EXPECT_EQ(mostrados, std::vector<std::string>{"TnRuvDPAreaTrabalhoContratos"});
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDPAreaTrabalhoContratos");
  }
  // Without it, the complete registration takes the new row.
  struct TnSemArea {
    // Same arrangement as for the registration above: remember, unregister, and put back on
    // leaving the test. While it lives, the registry finds no work area and falls to its second
    // choice.
    const TnMetaClasse* area = nFindClass("TnRuvDPAreaTrabalhoContratos");
    TnSemArea() {
      if (area) nUnRegisterClass(*area);
    }
    ~TnSemArea() {
      if (area) nRegisterClass(*area);
    }
  } semArea;
  TnCadastroCompletoTeste::executadas.clear();
  auto& dm = Contratos();
  struct Botao {
    const char *acao, *caption, *hint, *atalho;
    int imagem;
  };
  // The caption, hint, shortcut and image index are what the user sees of each button, so the
  // table fixes them literally; a change in the module has to be repeated here.
  for (const Botao& b : {Botao{"actNovoDiretor", "Novo Diretor", "Inserir Novo Diretor", "Shift+F3", 103},
                         Botao{"actNovoFuncionario", "Novo Funcionário", "Inserir Funcionário Normal", "Ctrl+F3", 102}}) {
    const TnAction* a = dm.ActionsDataSet().FindAction(b.acao);
    ASSERT_NE(a, nullptr) << b.acao;
    EXPECT_EQ(a->Caption(), b.caption);
    EXPECT_EQ(a->Hint(), b.hint);
    EXPECT_EQ(a->ShortCut(), b.atalho);
    EXPECT_EQ(a->ImageIndex(), b.imagem);
  }
  // The registration's own action runs; one it does not have does nothing.
  dm.ActionsDataSet().FindAction("actNovoDiretor")->Execute();
  dm.ActionsDataSet().FindAction("actNovoFuncionario")->Execute();
  EXPECT_EQ(TnCadastroCompletoTeste::executadas, std::vector<std::string>{"NovoFuncDiretor"});
  // A new row goes there and none is left here.
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Append(); }), kCancelado);
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsBrowse);
  // Instances are found by instance name, written without the leading T of the class name. The
  // cast gives null for a module of another type as well as for none, and the ASSERT stops the
  // test before the pointer is used.
  auto* completo = dynamic_cast<TnDMClientDataSet*>(InstanciasDM(Contexto()).FindGlobalDataModule("nRuvDMFuncionarioINS"));
  ASSERT_NE(completo, nullptr);
  EXPECT_EQ(completo->nClientDataSet().State(), TnDataSetState::dsInsert);
  // Busy with that row, it runs no action.
  dm.ActionsDataSet().FindAction("actNovoDiretor")->Execute();
  // The size stays at 1: while the registration is inserting a row, the button runs nothing, so
  // the half-entered worker is not disturbed.
  EXPECT_EQ(TnCadastroCompletoTeste::executadas.size(), 1u);
  completo->Cancelar();
  // An import starts its rows here.
  dm.SetImportacao(true);
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  dm.Cancelar();
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
}

TEST_P(RuvDMFuncContratoTeste, CamposQueOTipoEACategoriaNaoUsamNaoSaoGuardados) {
  struct Caso {
    const char* tipoContr;
    const char* inscricao;  // what is kept
    const char* carne;
  };
  int codigo = 5;
  // Kind 99 keeps the registration number and the guide, kind 02 loses both. The remaining columns
  // come out alike for the two kinds: the prorogation reason, the ceding registration and the
  // internship nature are emptied, and account type 0 is stored as 1.
  for (const Caso& c : {Caso{"99", "120.83796.45.6", "1"}, Caso{"02", "", "0"}}) {
    ExecutarSQLDireto(std::string("UPDATE TIPOCONTRATO SET TIPOCONTR = '") + c.tipoContr + "' WHERE CODIGOTIPOCONTR = 1");
    auto& dm = Contratos();
    auto& ds = dm.nClientDataSet();
    ds.Append();
    for (const auto& [campo, texto] : Novo(std::to_string(codigo).c_str())) DigitarCampo(dm, campo, texto);
    // What other screens or an import left in the row.
    ds.FieldByName("NUMEROINSCRINSS").DefinirValor(std::string("120.83796.45.6"));
    // Written straight into the field. Typing it would be refused for kind 02, where the field is
    // closed, and the point is what the save does with values that are already in the row.
    ds.FieldByName("EMITIRCARNE").DefinirValor(std::string("1"));
    ds.FieldByName("JUSTPRORROG").DefinirValor(std::string("prorrogado"));
    ds.FieldByName("MATRICCED").DefinirValor(std::string("77"));
    ds.FieldByName("NATUREZAESTAGIO").DefinirValor(std::string("1"));
    ds.FieldByName("TIPOCONTA").DefinirValor(std::int16_t{0});
    EXPECT_EQ(Erro(dm, [&] {
                ds.Post();
                dm.Gravar();
              }),
              "")
        << c.tipoContr;
    // The whole row is compared, so an emptied column shows as nothing between commas:
    // "120.83796.45.6,1,,,,1;" for kind 99 and ",0,,,,1;" for kind 02.
    EXPECT_EQ(Contrato(codigo, "NUMEROINSCRINSS, EMITIRCARNE, JUSTPRORROG, MATRICCED, NATUREZAESTAGIO, TIPOCONTA"),
              std::string(c.inscricao) + "," + c.carne + ",,,,1;")
        << c.tipoContr;
    ++codigo;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
}

// The contract type's kind and the eSocial category open or close the fields
// that only some contracts use.
TEST_P(RuvDMFuncContratoTeste, TipoECategoriaHabilitamOsCamposQueUsam) {
  struct Caso {
    const char* tipoContr;
    const char* categoria;
    const char* campo;
    const char* valor;
    bool habilitado;
  };
  // Each entry gives the kind, the category, the field typed, its value, and whether the field
  // must be open. Most conditions come as a pair that differs in one thing, such as 02/106 against
  // 02/101 for MOTIVOCONTRAT, so that a failure points at the kind or at the category. The entries
  // for PERCADTO and CODIGOBANCO rest on the defaults of a new contract: RECEBEADTO 3 and MODOPGTO
  // 1.
  const Caso casos[] = {
      {"01", "101", "CODIGOTIPOFATO", "1", true},
      {"02", "101", "CODIGOTIPOFATO", "1", false},
      {"01", "101", "CLAUSULAASSEGRESC", "1", true},
      {"01", "107", "CLAUSULAASSEGRESC", "1", false},  // Verde e Amarelo has no such clause
      {"02", "101", "CLAUSULAASSEGRESC", "1", false},
      {"02", "108", "ANTECIPDECIMOTERCEIROEFERIAS", "1", true},
      {"02", "101", "ANTECIPDECIMOTERCEIROEFERIAS", "1", false},
      {"02", "106", "MOTIVOCONTRAT", "2", true},
      {"02", "101", "MOTIVOCONTRAT", "2", false},
      {"02", "106", "JUSTPRORROG", "prorrogado", true},
      {"02", "101", "JUSTPRORROG", "prorrogado", false},
      {"02", "901", "NIVELESTAGIO", "4", true},
      {"02", "101", "NIVELESTAGIO", "4", false},
      {"06", "104", "TIPOINSCRSEFIP", "2", true},
      {"02", "101", "TIPOINSCRSEFIP", "2", false},
      {"99", "101", "EMITIRCARNE", "1", true},
      {"02", "101", "EMITIRCARNE", "1", false},
      {"02", "103", "CODIGOCURSOFORM", "1", true},
      {"02", "101", "CODIGOCURSOFORM", "1", false},
      {"02", "401", "CATEGORIG", "101", true},  // union officers
      {"02", "101", "CATEGORIG", "101", false},
      {"02", "401", "MATRICORIG", "9", true},
      {"02", "410", "MATRICORIG", "9", false},
      {"02", "410", "MATRICCED", "9", true},  // ceded workers
      {"02", "410", "INFONUS", "1", true},
      {"02", "401", "MATRICCED", "9", false},
      {"02", "101", "DTADMCED", "01/01/2020", false},
      {"04", "101", "NUMEROINSCRINSS", "12083796456", true},  // a director pays his own guide
      {"09", "101", "NUMEROINSCRINSS", "12083796456", true},
      {"04", "902", "NUMEROINSCRINSS", "12083796456", false},  // a resident doctor's is the PIS
      {"02", "101", "NUMEROINSCRINSS", "12083796456", false},
      {"04", "101", "EMITIRCARNE", "1", true},
      {"04", "101", "CODIGOIMPOSTO", "1406", false},  // only once the guide is emitted
      {"04", "101", "INSSFOLHA", "1", false},
      {"02", "101", "PERCADTO", "40", false},  // "Não Recebe"
      {"02", "101", "CODIGOBANCO", "1", false},  // paid in cash
      {"02", "101", "TIPOCONTA", "1", false},
      {"02", "101", "CODIGOPROCESSOJUDADM", "1", false},
      {"02", "101", "DATAOPCAOFGTS", "01/04/2026", true},
  };
  for (const Caso& c : casos) {
    // The kind is changed under the same type code before the module opens, so one list of typed
    // fields serves all kinds. The category is typed last, after the type has filled in its own.
    ExecutarSQLDireto(std::string("UPDATE TIPOCONTRATO SET TIPOCONTR = '") + c.tipoContr + "' WHERE CODIGOTIPOCONTR = 1");
    auto& dm = Contratos();
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : Novo("9", {{"CATEGESOCIAL", c.categoria}})) DigitarCampo(dm, campo, texto);
    const std::string erro = Erro([&] { DigitarCampo(dm, c.campo, c.valor); });
    // Only the "cannot be changed" refusal counts as closed. Another error, say for a code that
    // does not exist in the database, still means the field took the typing, so the values in the
    // table need not be valid ones.
    EXPECT_EQ(erro.find("não pode ser alterado") == std::string::npos, c.habilitado)
        << c.tipoContr << " " << c.categoria << " " << c.campo << ": " << erro;
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
}

TEST_P(RuvDMFuncContratoTeste, SituacaoESocialCompletaNaoMudaMais) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET ESOCIALSITUACAO = 1 WHERE CODIGOFUNCCONTR = 1");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET ESOCIALSITUACAO = 0 WHERE CODIGOFUNCCONTR = 2");
  struct Caso {
    int contrato;
    const char* erro;
  };
  // Situation 1 is the complete one: moving it to 2 is refused, while the same change from 0
  // passes. The stored value decides, not the new one.
  for (const Caso& c : {Caso{1, "ESOCIALSITUACAO: A situação cadastral do eSocial, quando Completa, não pode ser mais "
                                "alterada."},
                        Caso{2, ""}}) {
    auto& dm = Contratos();
    auto& ds = dm.nClientDataSet();
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(c.contrato)}));
    ds.Edit();
    // The experience terms are mandatory for a contract that has a type. They are filled in so
    // that the Post below can be stopped only by the situation, which is what the case is about.
    for (const char* dias : {"DIACONTREXP", "DIAPRORROGCONTREXP"}) DigitarCampo(dm, dias, "45");
    ds.FieldByName("ESOCIALSITUACAO").DefinirValor(std::int16_t{2});
    EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), c.erro) << c.contrato;
    dm.Cancelar();
  }
}

TEST_P(RuvDMFuncContratoTeste, OTipoEACategoriaPreenchemONovoContrato) {
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = '120.83796.45.6' WHERE CODIGOFUNCPESSOA = 1");
  // A company with its own list of contract types is limited to those. With the list empty, types
  // 3, 6 and 9 can be typed as well as 1.
  Esvaziar({"TIPOCONTRATOEMPRESA"});
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 9}, {"DESCRTIPOCONTR", "Cooperado"}, {"TIPOCONTR", "09"},
                          {"CATEGORIA", "13"}, {"CATEGESOCIAL", 731}});
  struct Caso {
    const char *tipo, *categESocial, *categoria, *recebe13, *sefip, *inscricao;
  };
  // What a type brings: type 1 gives category 101 and inscription kind 1; type 3 gives 722, no
  // 13th salary and inscription kind 2; type 6 gives 104, also with 2; type 9, seeded above with
  // kind 09, gives 731 and takes over the person's PIS as the registration number. An empty last
  // column means the number is not filled.
  for (const Caso& c : {Caso{"1", "101", "01", "1", "1", ""}, Caso{"3", "722", "11", "0", "2", ""},
                        Caso{"6", "104", "06", "1", "2", ""}, Caso{"9", "731", "13", "1", "1", "120.83796.45.6"}}) {
    auto& dm = Contratos();
    auto& ds = dm.nClientDataSet();
    ds.Append();
    // The person goes in before the type, because for type 9 the registration number is copied
    // from that person's PIS.
    DigitarCampo(dm, "CODIGOFUNCPESSOA", "1");
    DigitarCampo(dm, "CODIGOTIPOCONTR", c.tipo);
    for (const auto& [campo, valor] : {std::pair{"CATEGESOCIAL", c.categESocial}, std::pair{"CATEGORIA", c.categoria},
                                       std::pair{"RECEBE13SAL", c.recebe13}, std::pair{"TIPOINSCRSEFIP", c.sefip},
                                       std::pair{"NUMEROINSCRINSS", c.inscricao}})
      EXPECT_EQ(ds.FieldByName(campo).ComoString(), valor) << c.tipo << " " << campo;
    dm.Cancelar();
  }
  // A type that cannot be read fills nothing: the category stays what it was.
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CATEGESOCIAL", "103");
  ds.FieldByName("CODIGOTIPOCONTR").DefinirValor(std::int16_t{77});
  EXPECT_EQ(ds.FieldByName("CATEGESOCIAL").ComoString(), "103");
  // The clause follows the category; a resident doctor's registration is the PIS.
  struct Categoria {
    const char *categoria, *clausula, *inscricao;
  };
  DigitarCampo(dm, "CODIGOFUNCPESSOA", "1");
  // Walks through the categories on one row, so each entry also proves that the one before is
  // undone: 108 sets the clause to 1 and 101 takes it back to 0. The registration number appears
  // with 902 and comes from the PIS stored for person 1 at the start.
  for (const Categoria& c : {Categoria{"107", "1", ""}, Categoria{"108", "1", ""}, Categoria{"101", "0", ""},
                             Categoria{"902", "0", "120.83796.45.6"}}) {
    // Set on the field without going through typing, so the clause and the number must follow from
    // the change of value itself.
    ds.FieldByName("CATEGESOCIAL").DefinirValor(static_cast<std::int16_t>(std::stoi(c.categoria)));
    EXPECT_EQ(ds.FieldByName("CLAUSULAASSEGRESC").ComoString(), c.clausula) << c.categoria;
    EXPECT_EQ(ds.FieldByName("NUMEROINSCRINSS").ComoString(), c.inscricao) << c.categoria;
  }
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, DataDeOpcaoDoFGTSAcompanhaAAdmissao) {
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "DATAADM", "01/04/2026");
  EXPECT_EQ(ds.FieldByName("DATAOPCAOFGTS").ComoString(), "01/04/2026");
  dm.Cancelar();
  // The two starting points differ on purpose: contract 1 has the option on the day of its
  // admission and contract 2 has another date.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAOPCAOFGTS = DATAADM WHERE CODIGOFUNCCONTR = 1");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAOPCAOFGTS = '2020-01-01' WHERE CODIGOFUNCCONTR = 2");
  // The updates went straight to the database; without reading the rows again, the module would
  // compare the new admission with the old option dates.
  dm.Refresh();
  struct Caso {
    int contrato;
    const char* opcao;
  };
  // Contract 1's option equalled its admission, 01/02/2024, and moves along to 15/01/2024.
  // Contract 2's option, 01/01/2020, was a date of its own, as the admission was 03/06/2024, and
  // stays.
  for (const Caso& c : {Caso{1, "15/01/2024"}, Caso{2, "01/01/2020"}}) {
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(c.contrato)}));
    ds.Edit();
    DigitarCampo(dm, "DATAADM", "15/01/2024");
    EXPECT_EQ(ds.FieldByName("DATAOPCAOFGTS").ComoString(), c.opcao) << c.contrato;
    dm.Cancelar();
  }
}

TEST_P(RuvDMFuncContratoTeste, CodigoTomadoPorOutroUsuarioPassaAoProximoLivre) {
  struct Caso {
    const char* matricula;  // "" : the code's
    const char* gravada;
  };
  // The code this pass expects to be offered. It grows by two because each pass leaves two
  // contracts, the other user's and this one: 5 and 6 after the first, so the second begins at 7
  // and ends at 8.
  int tomado = 5;
  // With the code as its registration number, the contract typed as "5" is saved as "6": the
  // number follows the code when the code has to move. "OUTRA" is a number of its own and is kept
  // although the code moves from 7 to 8.
  for (const Caso& c : {Caso{"", "6"}, Caso{"OUTRA", "OUTRA"}}) {
    auto& dm = Contratos();
    auto& ds = dm.nClientDataSet();
    ds.Append();
    ASSERT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), tomado);
    const std::string matricula = *c.matricula ? c.matricula : std::to_string(tomado);
    for (const auto& [campo, texto] : Novo(matricula.c_str())) DigitarCampo(dm, campo, texto);
    // Another user saves a contract under the same code meanwhile.
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", tomado}, {"MATRICULAESOCIAL", "X" + std::to_string(tomado)},
                            {"CODIGOFUNCPESSOA", 2}, {"CODIGOTIPOCONTR", 1}, {"DATAADM", fw::teste::Data("01/01/2026")}});
    // The row was given its code at Append, and in the meantime the same code was saved by someone
    // else. The collision is thus met by Post and Gravar, which must take the next free code
    // without raising an error.
    ds.Post();
    dm.Gravar();
    EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), tomado + 1);
    EXPECT_EQ(Contrato(tomado + 1, "MATRICULAESOCIAL, CODIGOFUNCPESSOA"), std::string(*c.matricula ? c.gravada : std::to_string(tomado + 1).c_str()) + ",1;");
    // The other user's contract keeps its person, 2: moving on to another code must not overwrite
    // the row that came first.
    EXPECT_EQ(Contrato(tomado, "CODIGOFUNCPESSOA"), "2;");
    tomado += 2;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
}

TEST_P(RuvDMFuncContratoTeste, DoisUsuariosIncluindoAoMesmoTempoTemCodigosDistintos) {
  // The second user: a context of its own on its own connection to the same database.
  TnContextoHost outro;
  // A connection of its own, so the second user does not share the first one's transaction or
  // unsaved rows.
  outro.DefinirConexao(Conexao().NovaConexao());
  auto& primeiro = Contratos();
  auto& ds1 = primeiro.nClientDataSet();
  ds1.Append();
  TnRuvDMFuncContrato* segundo = nullptr;
  {
    // Makes the second context the current one until the end of the block. Whatever the second
    // user does, creating, typing or saving, has to happen inside such a block; the statements
    // outside run for the first user.
    TnEscopoContexto escopo(outro);
    for (const char* nome : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) outro.SetarValorExternalVar(nome, "1");
    // The instance registry of the second context holds the module, so the plain pointer remains
    // usable after the block. The reference cast throws if another class was created, in place of
    // giving a null pointer.
    segundo = &dynamic_cast<TnRuvDMFuncContrato&>(InstanciasDM(outro).CriarDM("TnRuvDMFuncContrato"));
    segundo->nClientDataSet().Append();
  }
  // Both were offered the same free code.
  EXPECT_EQ(ds1.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 5);
  EXPECT_EQ(segundo->nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), 5);
  {
    TnEscopoContexto escopo(outro);
    for (const auto& [campo, texto] : Novo("5")) DigitarCampo(*segundo, campo, texto);
    segundo->nClientDataSet().Post();
    segundo->Gravar();
  }
  // The second user saved first and holds code 5. The first user's typed registration number was
  // the code, "5", so both code and number become 6 when this row is saved.
  for (const auto& [campo, texto] : Novo("5")) DigitarCampo(primeiro, campo, texto);
  ds1.Post();
  primeiro.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR > 4 "
                   "ORDER BY CODIGOFUNCCONTR"),
            "5,5;6,6;");
}

TEST_P(RuvDMFuncContratoTeste, UltimoContratoDoFuncionario) {
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 12}, {"MATRICULAESOCIAL", "12"},
                          {"CODIGOFUNCPESSOA", 2}, {"CODIGOTIPOCONTR", 1}, {"DATAADM", fw::teste::Data("01/01/2026")}});
  struct Caso {
    int empresa, contrato;
    const char* json;
  };
  // Contract 3 and contract 12 each return themselves. Contract 7 does not exist, and the answer
  // falls back to the highest code of the company, 12; company 2 has no contracts and gives 0. The
  // JSON is compared as text, so key order and spacing are part of what callers get.
  for (const Caso& c : {Caso{1, 3, R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":3})"},
                        Caso{1, 12, R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":12})"},
                        Caso{1, 7, R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":12})"},  // none: the company's highest
                        Caso{2, 3, R"({"CODIGOEMPRESA":2,"CODIGOFUNCCONTR":0})"}})   // no contracts at all
    EXPECT_EQ(PegarUltimoContratoFuncionario(c.empresa, c.contrato), c.json) << c.empresa << "/" << c.contrato;
}

TEST_P(RuvDMFuncContratoTeste, SituacaoDoFuncionarioComAdmissaoECor) {
  const TnData hoje = TnData::Hoje();
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                    {{"D", hoje.SomarDias(-10)}});
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4",
                    {{"D", hoje.SomarDias(20)}});
  // Emptied so that the leaves below are the only ones; a leave from the demo could change a
  // contract's text and colour.
  Esvaziar({"AFASTAMENTO"});
  Semear("SITUACAO", {{"CODIGOSIT", 801}, {"DESCRSIT", "Licença Médica"}, {"TIPOSIT", "03"}});
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATAAFAST", hoje.SomarDias(-5)},
                         {"SEQ", 1}, {"CODIGOSIT", 801}, {"DATATERMINO", hoje.SomarDias(5)}});
  // A leave that ended does not count.
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", hoje.SomarDias(-30)},
                         {"SEQ", 1}, {"CODIGOSIT", 801}, {"DATATERMINO", hoje.SomarDias(-20)}});
  struct Caso {
    int contrato;
    std::string texto;
  };
  // The result has three parts separated by ";": admission, situation and colour. Ten days after
  // the termination the text is "Demitido em" in red; with the termination still 20 days ahead it
  // is "Demissão em" in teal. A leave in force gives its description in maroon, and an ended leave
  // or none gives an empty text in blue. The dates are built from the current day, so the case
  // holds whenever it is run.
  for (const Caso& c : {Caso{1, "[Adm:01/02/2024];;blue"},
                        Caso{2, "[Adm:03/06/2024];Demitido em " + hoje.SomarDias(-10).ParaTextoBR() + ";red"},
                        Caso{3, "[Adm:17/03/2025];Licença Médica;maroon"},
                        Caso{4, "[Adm:01/03/2026];Demissão em " + hoje.SomarDias(20).ParaTextoBR() + ";teal"},
                        // No such contract: no admission date, a blank before the first ";".
                        Caso{99, " ;;blue"}})
    EXPECT_EQ(PegarSituacaoFuncionario(1, c.contrato), c.texto) << c.contrato;
}

// A demo contract changed as the command line changes it records its
// alteration event, keyed by the day the change takes effect: today, or the
// admission while that is still ahead.
TEST_P(RuvDMFuncContratoTeste, AlteracaoGravadaRegistraOEventoNaDataEmQueVale) {
  // Installed for this case because the save has to write the real transaction rows that are read
  // back below.
  InstalarCamadaESocialReal(Contexto());
  const TnData hoje = TnData::Hoje();
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4",
                    {{"D", hoje.SomarDias(15)}});
  struct Caso {
    const char* contrato;
    TnParesCampo valores;
    TnData vale;
  };
  // Contracts 1 and 3 were admitted in the past, so the event takes today's date. Contract 4 has
  // just been given an admission 15 days ahead, and the event takes that day, because the change
  // cannot take effect before the work begins.
  const Caso casos[] = {{"1", {{"DIACONTREXP", "30"}}, hoje},
                        {"3", {{"DIACONTREXP", "40"}, {"DIAPRORROGCONTREXP", "40"}}, hoje},
                        {"4", {{"DIACONTREXP", "45"}, {"DIAPRORROGCONTREXP", "45"}}, hoje.SomarDias(15)}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    auto& dm = Contratos();
    EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", c.contrato}}, c.valores); }),
              "");
    // Reads the event through its transaction. Rows are joined into one text, so a second S-2206
    // event for the same contract would fail the comparison just as a missing one would.
    EXPECT_EQ(Linhas("SELECT T.OPERACAO, D.CODIGOFUNCCONTR, D.DATAINICIAL FROM ESOCIALTRANSACAO T JOIN "
                     "ESOCIALDADOSS2206 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                     "T.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-2206' AND D.CODIGOFUNCCONTR = " +
                     std::string(c.contrato)),
              "2," + std::string(c.contrato) + "," + c.vale.ParaTextoBR() + ";");
  }
}

TEST_P(RuvDMFuncContratoTeste, ContratoVizinhoNoPeriodoDeCalculo) {
  Esvaziar({"FUNCPERCALCULO", "FUNCLOCAL"});
  const TnData local = fw::teste::Data("01/03/2025");
  // Contracts 1, 2 and 4 get a location and a place in period 1 with the same date. The two must
  // agree for a contract to count as a neighbour.
  for (int contrato : {1, 2, 4}) {
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATATRANSF", local},
                         {"CODIGOESTAB", 1}});
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", contrato},
                              {"DATALOCAL", local}});
  }
  // Contract 3 is in the period, but not where its location history says.
  Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 3},
                            {"DATALOCAL", local}});
  struct Caso {
    const char* argumentos;
    int contrato;
  };
  // With ORIGEM left out the search goes backwards, as with "anterior". From 4 it lands on 2, and
  // from 2 "proximo" lands on 4: contract 3 is passed over both ways, because it has no location
  // row. At either end the answer is 0, and so it is when the company is missing. Numbers may come
  // as JSON numbers or as text.
  for (const Caso& c : {Caso{R"({"CODIGOEMPRESA":1,"CODIGOPERCALCULO":1,"CODIGOFUNCCONTR":4})", 2},
                        Caso{R"({"ORIGEM":"anterior","CODIGOEMPRESA":1,"CODIGOPERCALCULO":1,"CODIGOFUNCCONTR":2})", 1},
                        Caso{R"({"ORIGEM":"proximo","CODIGOEMPRESA":1,"CODIGOPERCALCULO":1,"CODIGOFUNCCONTR":2})", 4},
                        Caso{R"({"ORIGEM":"proximo","CODIGOEMPRESA":"1","CODIGOPERCALCULO":"1","CODIGOFUNCCONTR":"1"})", 2},
                        Caso{R"({"CODIGOEMPRESA":1,"CODIGOPERCALCULO":1,"CODIGOFUNCCONTR":1})", 0},
                        Caso{R"({"ORIGEM":"proximo","CODIGOEMPRESA":1,"CODIGOPERCALCULO":1,"CODIGOFUNCCONTR":4})", 0},
                        Caso{R"({"CODIGOPERCALCULO":1,"CODIGOFUNCCONTR":4})", 0}})
    EXPECT_EQ(json::parse(DadosContratoAjax(c.argumentos))["CODIGOFUNCCONTR"].get<int>(), c.contrato) << c.argumentos;
}

TEST_P(RuvDMFuncContratoTeste, FuncoesPublicadasPelaClasse) {
  auto& dm = Contratos();
  struct Caso {
    const char *metodo, *argumentos, *resposta;
  };
  // The same functions as above, reached by class and method name with the arguments as JSON text.
  // The answer is JSON too, so the situation text comes back inside quotes. Contract 9 does not
  // exist and the company's highest, 4, is returned; period 77 has no contracts and gives 0.
  for (const Caso& c : {Caso{"PegarUltimoContratoFuncionario", R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":9})",
                             R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":4})"},
                        Caso{"PegarSituacaoFuncionario", R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":1})",
                             R"("[Adm:01/02/2024];;blue")"},
                        Caso{"DadosContratoAjax", R"({"CODIGOEMPRESA":1,"CODIGOPERCALCULO":77,"CODIGOFUNCCONTR":1})",
                             R"({"CODIGOFUNCCONTR":0})"}}) {
    auto metodo = MetodoCloud("TnRuvDMFuncContrato", c.metodo);
    ASSERT_TRUE(metodo.has_value()) << c.metodo;
    EXPECT_EQ((*metodo)(dm, c.argumentos), c.resposta) << c.metodo;
  }
  // Another company's workers are not told to whoever selected this one.
  Semear("EMPRESA", {{"CODIGOEMPRESA", 2}, {"NOMEEMPRESA", "Outra"}});
  // Company 2 really has a contract 1, so the refusal below cannot be mistaken for a lack of data.
  // The check belongs to the published methods: PegarUltimoContratoFuncionario called directly for
  // company 2 answers without it.
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 1}, {"MATRICULAESOCIAL", "1"},
                          {"CODIGOFUNCPESSOA", 1}, {"CODIGOTIPOCONTR", 1}, {"DATAADM", fw::teste::Data("01/01/2026")}});
  for (const char* nome : {"PegarUltimoContratoFuncionario", "PegarSituacaoFuncionario", "DadosContratoAjax"}) {
    auto metodo = MetodoCloud("TnRuvDMFuncContrato", nome);
    ASSERT_TRUE(metodo.has_value()) << nome;
    EXPECT_EQ(Erro([&] { (*metodo)(dm, R"({"CODIGOEMPRESA":2,"CODIGOPERCALCULO":1,"CODIGOFUNCCONTR":1})"); }),
              "Empresa 2 não é a empresa selecionada.")
        << nome;
  }
  Contexto().SetarValorExternalVar("gUtilCalcProf", "1");
  Contexto().SetarValorExternalVar("gUtilValeTransp", "0");
  // Both sides are parsed before comparing, so the order of the keys does not matter, unlike in
  // the literal comparisons above. The two settings are passed on as text.
  EXPECT_EQ(json::parse(dm.PegarJsonConfigExtra()),
            json::parse(R"({"gUtilCalcProf":"1","gUtilValeTransp":"0","eSocialLigado":true})"));
  auto config = MetodoCloud("TnRuvDMFuncContrato", "PegarJsonConfigExtra");
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(json::parse((*config)(dm, "{}")), json::parse(dm.PegarJsonConfigExtra()));
}

TEST_P(RuvDMFuncContratoTeste, DadoDoContratoAtualParaOsGravadoresDaAdmissao) {
  // Person 0 stands for "no such contract": the query for contract 9 must return no row. For
  // contract 3 it must return a single one, and the row count is asserted before a field is read.
  for (const auto& [contrato, pessoa] : {std::pair{3, 3}, std::pair{9, 0}}) {
    const auto atual = nRuvFuncionarioInsSQL::GetDadoContratoAtual(1, contrato);
    auto ds = ExecutarSQL(atual.sql, atual.parametros);
    ASSERT_EQ(ds->RecordCount(), pessoa ? 1 : 0) << contrato;
    if (pessoa) {
      EXPECT_EQ(ds->FieldByName("CODIGOFUNCPESSOA").ComoInteger(), pessoa);
    }
  }
}

TEST_P(RuvDMFuncContratoTeste, CamposQueDependemDaCategoriaEDoTipo) {
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  // These three helpers read the state anew at each call, so they reflect the fields typed so far.
  // Enabled and visible come from the module, while the mandatory mark sits on the dataset's
  // field.
  auto habilitado = [&](const char* campo) { return dm.EstadoCampo(campo).enabled; };
  auto visivel = [&](const char* campo) { return dm.EstadoCampo(campo).visible; };
  auto obrigatorio = [&](const char* campo) { return ds.FieldByName(campo).Required; };
  // The experience term is asked once the contract type is.
  EXPECT_FALSE(habilitado("DIACONTREXP"));
  DigitarCampo(dm, "CODIGOTIPOCONTR", "1");
  EXPECT_TRUE(habilitado("DIACONTREXP") && obrigatorio("DIACONTREXP"));
  EXPECT_TRUE(habilitado("DIAPRORROGCONTREXP") && obrigatorio("DIAPRORROGCONTREXP"));
  // The first-employment flag belongs to the layouts before the simplified one.
  EXPECT_FALSE(habilitado("INDICATPRIMEMP"));
  // Apprentices: the modality on S-1.2 and later, its entity for a direct contract.
  EXPECT_TRUE(visivel("INDAPREND") && visivel("CNPJENTQUAL") && visivel("CNPJPRAT"));
  EXPECT_FALSE(habilitado("INDAPREND"));
  DigitarCampo(dm, "CATEGESOCIAL", "103");
  EXPECT_TRUE(habilitado("INDAPREND") && obrigatorio("INDAPREND") && habilitado("CNPJPRAT"));
  EXPECT_FALSE(habilitado("CNPJENTQUAL"));
  // Modality 1, the direct contract, is what opens the entity's CNPJ and makes it mandatory;
  // category 103 alone had opened the modality and left the entity closed.
  DigitarCampo(dm, "INDAPREND", "1");
  EXPECT_TRUE(habilitado("CNPJENTQUAL") && obrigatorio("CNPJENTQUAL"));
  DigitarCampo(dm, "CNPJENTQUAL", "12345678000195");
  EXPECT_EQ(ds.FieldByName("CNPJENTQUAL").DisplayText(), "12.345.678/0001-95");
  // Another category clears what only apprentices have.
  DigitarCampo(dm, "CATEGESOCIAL", "101");
  EXPECT_TRUE(ds.FieldByName("INDAPREND").EhNulo());
  EXPECT_TRUE(ds.FieldByName("CNPJENTQUAL").EhNulo());
  EXPECT_FALSE(habilitado("INDAPREND"));
  // Union officers: the origin's inscription, required by the original category.
  EXPECT_FALSE(habilitado("TPINSCR"));
  DigitarCampo(dm, "CATEGESOCIAL", "401");
  EXPECT_TRUE(habilitado("TPINSCR"));
  EXPECT_FALSE(obrigatorio("TPINSCR") || obrigatorio("CNPJORIGEM") || obrigatorio("MATRICORIG"));
  // The original category decides what is mandatory: 201 asks for the origin's inscription and
  // admission date but not for the registration number there, and 101 adds that number. With 401
  // alone, and no original category, none of them is required.
  DigitarCampo(dm, "CATEGORIG", "201");
  EXPECT_TRUE(obrigatorio("TPINSCR") && obrigatorio("CNPJORIGEM") && obrigatorio("DATAADMORIG"));
  EXPECT_FALSE(obrigatorio("MATRICORIG"));
  DigitarCampo(dm, "CATEGORIG", "101");
  EXPECT_TRUE(obrigatorio("MATRICORIG"));
  // Kind 1 turns the origin's number into a CPF, so it is shown in the 3-3-3-2 grouping and not
  // with the CNPJ mask.
  DigitarCampo(dm, "TPINSCR", "1");
  DigitarCampo(dm, "CNPJORIGEM", "12345678909");
  EXPECT_EQ(ds.FieldByName("CNPJORIGEM").DisplayText(), "123.456.789-09");
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, FormaDeTributacaoSoParaQuemMoraNoExterior) {
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET SIGLAESTADO = 'EX' WHERE CODIGOFUNCPESSOA = 2");
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET SIGLAESTADO = 'SP' WHERE CODIGOFUNCPESSOA = 1");
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  struct Caso {
    const char* pessoa;
    bool habilitado;
  };
  // The three persons are typed on one row: the field opens for person 2, whose state is EX, and
  // must close again for person 3. Open and mandatory go together here.
  for (const Caso& c : {Caso{"1", false}, Caso{"2", true}, Caso{"3", false}}) {
    DigitarCampo(dm, "CODIGOFUNCPESSOA", c.pessoa);
    EXPECT_EQ(dm.EstadoCampo("FRMTRIBUT").enabled, c.habilitado) << c.pessoa;
    EXPECT_EQ(ds.FieldByName("FRMTRIBUT").Required, c.habilitado) << c.pessoa;
  }
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, PessoaDigitadaPeloCodigoCPFOuNome) {
  // A second Bruno Lima beside the demo's person, so the name alone no longer tells who is meant.
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 7}, {"NOMEFUNC", "Bruno Lima"}, {"DATANASC", fw::teste::Data("01/01/1990")}});
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 8}, {"NOMEFUNC", "Sem Contrato"}, {"CPFFUNC", "52998224725"},
                        {"DATANASC", fw::teste::Data("01/01/1990")}});
  struct Caso {
    const char* digitado;
    const char* codigo;  // nullptr: refused
    const char* erro;
  };
  // The same field takes a code, a CPF or a name. A CPF is found with or without its mask, and
  // whichever way it is stored: 529.982.247-25 finds the bare 52998224725. Names are compared
  // without regard to case or outer blanks. An unknown person and an ambiguous name are refused
  // with the typed text in the message.
  const Caso casos[] = {
      {"3", "3", ""},
      {"123.456.789-09", "1", ""},   // Ana's CPF, masked
      {"11144477735", "3", ""},      // Carla's, bare
      {"529.982.247-25", "8", ""},   // a person kept without its mask, with no contract yet
      {"  diego MARTINS ", "4", ""},
      {"Ninguém", nullptr, "CODIGOFUNCPESSOA: Pessoa não encontrada: Ninguém"},
      {"390.533.447-05", nullptr, "CODIGOFUNCPESSOA: Pessoa não encontrada: 390.533.447-05"},
      {"Bruno Lima", nullptr,
       "CODIGOFUNCPESSOA: Há mais de uma pessoa com este nome; informe o código ou o CPF: Bruno Lima"},
  };
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const Caso& c : casos) {
    // Cleared before each entry, since a refused one must leave the field empty; otherwise the
    // code of the entry before would still be there and fail the comparison.
    ds.FieldByName("CODIGOFUNCPESSOA").Clear();
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOFUNCPESSOA", c.digitado); }), c.erro) << c.digitado;
    EXPECT_EQ(ds.FieldByName("CODIGOFUNCPESSOA").ComoString(), c.codigo ? c.codigo : "") << c.digitado;
  }
  // The person is shown by name beside the code.
  DigitarCampo(dm, "CODIGOFUNCPESSOA", "8");
  const TnValores pessoa = dm.EdFindValueDataSetLookup("CODIGOFUNCPESSOA");
  ASSERT_EQ(pessoa.size(), 1u);
  EXPECT_EQ(pessoa[0].ComoString(), "Sem Contrato");
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, ConsultaListaOsContratosDaEmpresaComONome) {
  auto& twin = Abrir("TnRuvDCFuncContrato");
  EXPECT_EQ(twin.PegarTipoObjeto(), 2);
  std::string nomes;
  auto& ds = twin.nClientDataSet();
  // Builds one text from the whole list, so a missing contract, an extra one, a wrong order or a
  // wrong name all show in a single comparison.
  for (ds.First(); !ds.Eof(); ds.Next())
    nomes += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " + ds.FieldByName("NOMEFUNC").ComoString() + ";";
  EXPECT_EQ(nomes, "1 Ana Souza;2 Bruno Lima;3 Carla Ferreira;4 Diego Martins;");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome");
  // The supervisor of an intern is a contract of the company, shown by name;
  // there is one once the intern has an agent or a school.
  auto& dm = Contratos();
  dm.nClientDataSet().Append();
  EXPECT_FALSE(dm.EstadoCampo("CODIGOSUPERVISORESTAGIO").enabled);
  dm.nClientDataSet().FieldByName("AGENTEINTEGRACAO").DefinirValor(7);
  DigitarCampo(dm, "CODIGOSUPERVISORESTAGIO", "2");
  const TnValores achados = dm.EdFindValueDataSetLookup("CODIGOSUPERVISORESTAGIO");
  ASSERT_EQ(achados.size(), 1u);
  EXPECT_EQ(achados[0].ComoString(), "Bruno Lima");
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, TiposDeContratoDaEmpresaNaConsulta) {
  Esvaziar({"TIPOCONTRATOEMPRESA"});
  auto& dm = Contratos();
  std::string filtro;
  // The hook receives the filter by reference and may extend it. With no types listed for the
  // company it must leave the text as it was, here empty.
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOTIPOCONTR"), filtro);
  EXPECT_EQ(filtro, "");  // the company keeps no copies: every type
  Semear("TIPOCONTRATOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOTIPOCONTR", 1}});
  Semear("TIPOCONTRATOEMPRESA", {{"CODIGOEMPRESA", 2}, {"CODIGOTIPOCONTR", 3}});
  std::string outro = "VINCULO = 1";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOTIPOCONTR"), outro);
  // The earlier filter is put in parentheses, so a condition with OR inside would keep its meaning
  // when the types are added with "and". Type 3 belongs to company 2 and must not appear in the
  // list.
  EXPECT_EQ(outro, "(VINCULO = 1) and CODIGOTIPOCONTR IN (1)");
}

TEST_P(RuvDMFuncContratoTeste, AcaoDoMenuComAtalho) {
  TnActionList lista;
  nFindClass("TnRuvDMFuncContrato")->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* action = lista.FindAction("actTnRuvDMFuncContrato");
  ASSERT_NE(action, nullptr);
  // The double backslash is a single backslash followed by "010", not an octal escape; it
  // separates the two menu levels.
  EXPECT_EQ(action->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(action->Caption(), "Contratos de Empregados");
  EXPECT_EQ(action->ShortCut(), "Ctrl+Shift+U");
  EXPECT_EQ(action->Ordem(), 15);
  EXPECT_EQ(action->ImageIndex(), 19);

  // The retification's detail: the same shortcut, no menu item, the retification's right.
  TnActionList detalhe;
  nFindClass("TnRuvDMFuncContratoDet")->GerarPrincAction(detalhe, {}, ModulosRodando());
  const TnAction* det = detalhe.FindAction("actTnRuvDMFuncContratoDet");
  ASSERT_NE(det, nullptr);
  EXPECT_EQ(det->ShortCut(), "Ctrl+Shift+U");
  EXPECT_EQ(det->Ordem(), 10);
  EXPECT_TRUE(det->SemMenu());
  // The right is taken from another action's name, so whoever may use the retification may use
  // this detail, and no separate permission exists for it under its own name.
  EXPECT_EQ(det->HashDireito(), GetHashComp("actTnRuvDMFuncContratoRetificacao"));
}

// A field that only some values of another field use opens with them.
TEST_P(RuvDMFuncContratoTeste, CamposQueOutroCampoAbre) {
  ExecutarSQLDireto("UPDATE TIPOCONTRATO SET TIPOCONTR = '04' WHERE CODIGOTIPOCONTR = 1");
  struct Caso {
    const char *campo, *valor;  // what the person types first
    const char* abre;
    bool habilitado, obrigatorio;
  };
  // The field typed, its value, the field watched and its expected state. Payment mode 2 opens the
  // bank but not the account type, while 3 opens the account type and demands it. Open and
  // mandatory are independent: without an advance the percentage is closed and still required.
  const Caso casos[] = {
      {"EMITIRCARNE", "1", "CODIGOIMPOSTO", true, false},  {"EMITIRCARNE", "1", "VARIACAOIMPOSTO13", true, false},
      {"EMITIRCARNE", "1", "INSSFOLHA", true, false},      {"EMITIRCARNE", "0", "CODIGOIMPOSTO", false, false},
      {"MODOPGTO", "2", "CODIGOBANCO", true, false},       {"MODOPGTO", "2", "TIPOCONTA", false, false},
      {"MODOPGTO", "3", "TIPOCONTA", true, true},          {"MODOPGTO", "3", "DIGITOCONTA", true, false},
      {"RECEBEADTO", "1", "PERCADTO", true, true},         {"RECEBEADTO", "4", "PERCADTO", true, true},
      {"RECEBEADTO", "3", "PERCADTO", false, true},  // never empty: 0 without an advance
      {"POSSUIALVARA", "1", "CODIGOPROCESSOJUDADM", true, false},
      {"OPTANTEFGTS", "0", "DATAOPCAOFGTS", false, false}, {"OPTANTEFGTS", "0", "CONTAFGTS", false, false},
  };
  for (const Caso& c : casos) {
    auto& dm = Contratos();
    auto& ds = dm.nClientDataSet();
    ds.Append();
    for (const auto& [campo, texto] : Novo("9")) DigitarCampo(dm, campo, texto);
    // Given after the common fields and before the one under test, so the "Sim" is there for the
    // question the advance may raise. The entries that ask nothing leave it unused.
    Responder({"Sim"});  // an advance where the establishment pays none is asked
    DigitarCampo(dm, c.campo, c.valor);
    EXPECT_EQ(dm.EstadoCampo(c.abre).enabled, c.habilitado) << c.campo << "=" << c.valor << " " << c.abre;
    EXPECT_EQ(ds.FieldByName(c.abre).Required, c.obrigatorio) << c.campo << "=" << c.valor << " " << c.abre;
    dm.Cancelar();
  }
}

// What a kind does not use goes as soon as the type changes, not only at the save.
TEST_P(RuvDMFuncContratoTeste, OutroTipoLimpaOQueSoOTipoAnteriorUsa) {
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : Novo("9")) DigitarCampo(dm, campo, texto);
  DigitarCampo(dm, "CODIGOTIPOCONTR", "3");  // director: his own guide
  EXPECT_EQ(ds.FieldByName("TIPOINSCRSEFIP").ComoString(), "2");
  // EMITIRCARNE is typed before the taxes and INSSFOLHA, which it opens; in another order they
  // would be refused.
  for (const auto& [campo, texto] : TnParesCampo{{"NUMEROINSCRINSS", "12083796456"}, {"EMITIRCARNE", "1"},
                                                  {"CODIGOIMPOSTO", "1406"}, {"VARIACAOIMPOSTO", "1"},
                                                  {"INSSFOLHA", "1"}})
    DigitarCampo(dm, campo, texto);
  // Without the guide its taxes go; the registration stays.
  DigitarCampo(dm, "EMITIRCARNE", "0");
  EXPECT_TRUE(ds.FieldByName("CODIGOIMPOSTO").EhNulo() && ds.FieldByName("VARIACAOIMPOSTO").EhNulo());
  EXPECT_EQ(ds.FieldByName("INSSFOLHA").ComoString(), "0");
  EXPECT_EQ(ds.FieldByName("NUMEROINSCRINSS").ComoString(), "120.83796.45.6");
  // Switched on again so that the type change has something to clear: the guide must go from 1 to
  // 0 because of the type, not because it was already 0.
  DigitarCampo(dm, "EMITIRCARNE", "1");
  DigitarCampo(dm, "CODIGOTIPOCONTR", "1");  // an employee pays through the payroll
  EXPECT_TRUE(ds.FieldByName("NUMEROINSCRINSS").EhNulo());
  EXPECT_EQ(ds.FieldByName("EMITIRCARNE").ComoString(), "0");
  EXPECT_EQ(ds.FieldByName("TIPOINSCRSEFIP").ComoString(), "1");
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoTeste, NumeroFiscalSoDeQuemMoraNoExterior) {
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET SIGLAESTADO = 'EX' WHERE CODIGOFUNCPESSOA = 2");
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET SIGLAESTADO = 'SP' WHERE CODIGOFUNCPESSOA = 1");
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCPESSOA", "2");
  EXPECT_TRUE(dm.EstadoCampo("INDNUMEROIDENTFISCAL").enabled);
  // The second field waits for the first: living abroad opens the indicator, and the number opens
  // once the indicator is 1. Moving to a person who lives here clears both values and closes both
  // fields.
  EXPECT_FALSE(dm.EstadoCampo("NUMEROIDENTFISCAL").enabled);
  DigitarCampo(dm, "INDNUMEROIDENTFISCAL", "1");
  DigitarCampo(dm, "NUMEROIDENTFISCAL", "PT123456");
  // Someone living here has neither.
  DigitarCampo(dm, "CODIGOFUNCPESSOA", "1");
  EXPECT_TRUE(ds.FieldByName("INDNUMEROIDENTFISCAL").EhNulo() && ds.FieldByName("NUMEROIDENTFISCAL").EhNulo());
  EXPECT_FALSE(dm.EstadoCampo("INDNUMEROIDENTFISCAL").enabled || dm.EstadoCampo("NUMEROIDENTFISCAL").enabled);
  dm.Cancelar();
}

// Once the government holds the admission, its registration number is the
// worker's key there and stays; a refused or cancelled one does not count.
TEST_P(RuvDMFuncContratoTeste, MatriculaESocialFixaDepoisDaAdmissaoEnviada) {
  struct Caso {
    const char* evento;  // which admission data the transaction carries
    int status;
    int contrato;
    bool editavel;
  };
  // Data of either admission event fixes the number, as statuses 0 and 8 show. With status 2 or 13
  // the transaction does not hold it, and neither does a transaction of contract 4 while contract
  // 3 is being edited.
  const Caso casos[] = {{"ESOCIALDADOSS2200", 0, 3, false}, {"ESOCIALDADOSS2300", 8, 3, false},
                        {"ESOCIALDADOSS2200", 2, 3, true},  {"ESOCIALDADOSS2200", 13, 3, true},
                        {"ESOCIALDADOSS2200", 0, 4, true}};
  for (const Caso& c : casos) {
    // The admission rows use the same transaction code, 100, in each pass, so the earlier ones
    // have to go; one left behind could also lock the number in an entry that expects it open.
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300"});
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 100}, {"EVENTO", "S2200"},
                                {"STATUS", c.status}});
    Semear(c.evento, {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 100}, {"CODIGOFUNCCONTR", c.contrato}});
    auto& dm = Contratos();
    auto& ds = dm.nClientDataSet();
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(3)}));
    ds.Edit();
    const std::string erro = Erro([&] { DigitarCampo(dm, "MATRICULAESOCIAL", "NOVA"); });
    EXPECT_EQ(erro.find("não pode ser alterado") == std::string::npos, c.editavel)
        << c.evento << " " << c.status << " " << c.contrato << ": " << erro;
    dm.Cancelar();
    // A new contract is always given its number.
    ds.Append();
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, "MATRICULAESOCIAL", "NOVA"); }), "");
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
  // The same rule for the field expressions.
  Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300"});
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 100}, {"EVENTO", "S2200"}, {"STATUS", 0}});
  Semear("ESOCIALDADOSS2200", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 100}, {"CODIGOFUNCCONTR", 3}});
  auto funcao = FieldExpressionFunctions().PegarFuncao("TRANSACAOCONTRATOVAZIO");
  ASSERT_TRUE(funcao);
  struct Chamada {
    std::vector<std::string> args;
    bool esperado;
  };
  // Answers whether there is no transaction holding the number, for the company and contract in
  // the second and third arguments. "True" in the first argument gives 1 even for contract 3,
  // which has one. An argument that is not a number, or is empty, gives 0, the same answer as an
  // existing transaction.
  for (const Chamada& c : {Chamada{{"False", "1", "3"}, false}, Chamada{{"True", "1", "3"}, true},
                           Chamada{{"False", "1", "4"}, true}, Chamada{{"False", "2", "3"}, true},
                           Chamada{{"False", "x", "3"}, false}, Chamada{{"False", "1", ""}, false}}) {
    TnLinhaExpressaoValores linha;
    EXPECT_EQ(TextoArgumento((*funcao)(c.args, linha)), c.esperado ? "1" : "0")
        << c.args[0] << "," << c.args[1] << "," << c.args[2];
  }
}

// The row's eSocial operation is offered while the contract runs; a
// terminated contract refuses it at every face.
TEST_P(RuvDMFuncContratoTeste, AcaoESocialSoComContratoEmVigor) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                    {{"D", TnData::Hoje().SomarDias(-10)}});
  auto& dm = Contratos();
  struct Caso {
    const char* contrato;
    bool habilitada;
  };
  // Contract 1 comes twice, before and after the terminated one, so the action must be judged
  // again at each move between rows and not just once when the module opens.
  for (const Caso& c : {Caso{"1", true}, Caso{"2", false}, Caso{"1", true}}) {
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", c.contrato}}));
    EXPECT_EQ(AcaoDoModulo(dm, kAcaoGerarTransacaoContrato).Enabled(), c.habilitada) << c.contrato;
    EXPECT_EQ(dm.AcaoGerarTransacaoHabilitada(), c.habilitada) << c.contrato;
  }
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}}));
  // Asking for the action by name meets the same condition as the button: it throws before
  // anything is generated.
  EXPECT_THROW(ExecutarAcaoModulo(dm, kAcaoGerarTransacaoContrato), EAcaoModuloDesabilitada);
}

// The contract's and the person's codes stay at the top of the registry's
// form; the retification's contract tab, where they are the master's, pins nothing.
TEST_P(RuvDMFuncContratoTeste, CodigosDoContratoFixadosNoTopoDoFormulario) {
  struct Caso {
    const char *classe, *campo;
    bool fixado;
  };
  // The same field is pinned or not depending on the class: the contract code is pinned in the
  // registry and in TnRuvDMFuncContratoDet, but not in TnRuvDMFuncContratoCompleto.
  for (const Caso& c : {Caso{"TnRuvDMFuncContrato", "CODIGOFUNCCONTR", true},
                        Caso{"TnRuvDMFuncContrato", "CODIGOFUNCPESSOA", true},
                        Caso{"TnRuvDMFuncContrato", "DATAADM", false},
                        Caso{"TnRuvDMFuncContratoDet", "CODIGOFUNCCONTR", true},
                        Caso{"TnRuvDMFuncContratoCompleto", "CODIGOFUNCCONTR", false},
                        Caso{"TnRuvDMFuncContratoCompleto", "CODIGOFUNCPESSOA", false}})
    EXPECT_EQ(Abrir(c.classe).GetDefinicao(c.campo).Fixado(), c.fixado) << c.classe << " " << c.campo;
}

// A stand-in for the teacher page of another part, when it is not installed.
class TnProfessorTeste : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "FUNCCONTRATO"; }
};

// The teacher page of the contract ("Vigentes") shows only where the company
// calculates teachers, for a contract calculated as a teacher's.
TEST_P(RuvDMFuncContratoTeste, PaginaDoProfessorSoParaQuemCalculaComoProfessor) {
  const fw::teste::TnClasseSubstituta<TnProfessorTeste> professor(kClasseFuncContratoProf);
  struct Caso {
    const char* calcProf;
    int forma;
    bool visivel;
  };
  // Both conditions are needed. With the company setting at "1" or "2" and form 2 the page shows;
  // "0", an empty text and a text that is not a number hide it, and so does form 1 under a setting
  // that would allow it.
  for (const Caso& c : {Caso{"1", 2, true}, Caso{"2", 2, true}, Caso{"0", 2, false}, Caso{"", 2, false},
                        Caso{"x", 2, false}, Caso{"1", 1, false}}) {
    Contexto().SetarValorExternalVar("gUTILCALCPROF", c.calcProf);
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = :F WHERE CODIGOFUNCCONTR = 3", {{"F", c.forma}});
    auto& dm = Contratos();
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}));
    // Asserted first, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
    const TnInfoDetalhe& pagina = dm.InfoDetalhes().front();
    EXPECT_EQ(pagina.classe + " " + pagina.camposMestre + " " + pagina.titulo,
              std::string(kClasseFuncContratoProf) + " CODIGOEMPRESA;CODIGOFUNCCONTR Vigentes");
    EXPECT_EQ(dm.DetalheVisivel(pagina), c.visivel) << c.calcProf << " " << c.forma;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
  // The retification's contract tab has no teacher page.
  EXPECT_TRUE(Abrir("TnRuvDMFuncContratoCompleto").InfoDetalhes().empty());
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContratoCompleto");
}

TEST_P(RuvDMFuncContratoTeste, RetificarAlteracaoContratualValeUmSalvamento) {
  auto& dm = Contratos();
  const TnParesCampo chave{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}};
  // Reads the column from the database at each call, so it tells what the last save stored and not
  // what the module holds in memory.
  auto tipo = [&] { return Contrato(3, "TIPOALTERACAOESOCIAL"); };
  ExecutarAcaoModulo(dm, "RetificarFuncNormal");
  EXPECT_TRUE(dm.RetificarAlteracao());
  // The save made while the option is on stores 3 and turns the option off, so the correction
  // applies to one save; the same kind of change afterwards stores 2 again.
  AlterarRegistro(dm, chave, {{"DIACONTREXP", "40"}, {"DIAPRORROGCONTREXP", "40"}});
  EXPECT_EQ(tipo(), "3;");
  EXPECT_FALSE(dm.RetificarAlteracao());
  // The next change is an alteration again.
  AlterarRegistro(dm, chave, {{"DIACONTREXP", "45"}, {"DIAPRORROGCONTREXP", "45"}});
  EXPECT_EQ(tipo(), "2;");
  // Cancelling, or starting a new contract, spends the option unused.
  ExecutarAcaoModulo(dm, "RetificarFuncNormal");
  // The option must not outlive the edit it was chosen for. If it survived a cancel or the start
  // of a new contract, a later unrelated save would be recorded as a correction.
  dm.nClientDataSet().Edit();
  dm.Cancelar();
  EXPECT_FALSE(dm.RetificarAlteracao());
  ExecutarAcaoModulo(dm, "RetificarFuncNormal");
  dm.nClientDataSet().Append();
  EXPECT_FALSE(dm.RetificarAlteracao());
  dm.Cancelar();
}

// Person 1, born on 15/01/2000, holds a Verde e Amarelo contract (code 2 here)
// that ended on 01/03/2021.
TEST_P(RuvDMFuncContratoTeste, ContratoVerdeEAmareloConferidoAoGravar) {
  // The worker's other demo contracts would be earlier jobs.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 2 WHERE CODIGOFUNCPESSOA = 1");
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET DATANASC = :D WHERE CODIGOFUNCPESSOA = 1", {{"D", fw::teste::Data("15/01/2000")}});
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 1, CATEGESOCIAL = 107, DATADEM = :D "
                    "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                    {{"D", fw::teste::Data("01/03/2021")}});
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  // The category is put in front and DATAADM second; the failure label in the loop below reads the
  // list by these positions. The date and the terms repeat fields of Novo and, being later in the
  // list, replace them.
  auto va = [](const char* admissao, const char* dias, const char* prorrogacao, const char* categoria = "107") {
    return TnParesCampo{{"CATEGESOCIAL", categoria}, {"DATAADM", admissao}, {"DIACONTREXP", dias},
                        {"DIAPRORROGCONTREXP", prorrogacao}};
  };
  // The earlier contract ended on 01/03/2021. An admission on 01/06/2021 is 92 days later and is
  // refused, while 01/10/2021, 214 days later, is accepted. The terms are judged as well: 400 +
  // 400 days are too long and 0 + 0 means no term at all. The last entry has the same date as the
  // refused first one, and passes because of its category.
  const Caso casos[] = {
      {va("01/04/2026", "45", "45"), std::string("DATAADM: ") + kMsgVerdeAmareloPeriodo},
      {va("01/10/2021", "400", "400"), std::string("DIACONTREXP: ") + kMsgVerdeAmareloPrazo},
      {va("01/10/2021", "0", "0"), std::string("DIACONTREXP: ") + kMsgVerdeAmareloSemPrazo},
      {va("01/06/2021", "45", "45"), std::string("DATAADM: ") + kMsgVerdeAmareloRecontratacao},  // 92 days after
      {va("01/10/2021", "45", "45", "108"), ""},
      {va("01/04/2026", "45", "45", "101"), ""},  // another category is not checked
  };
  int codigo = 5;
  for (const Caso& c : casos) {
    auto& dm = Contratos();
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, Novo(std::to_string(codigo).c_str(), c.campos));
      dm.Gravar();
    });
    EXPECT_EQ(erro, c.erro) << c.campos.front().second << " " << c.campos[1].second;
    if (erro.empty()) ++codigo;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
  // Thirty years old at the admission.
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET DATANASC = :D WHERE CODIGOFUNCPESSOA = 1", {{"D", fw::teste::Data("01/10/1991")}});
  auto& dm = Contratos();
  // Born on 01/10/1991 and admitted on 01/10/2021, the person turns thirty on that very day and is
  // already refused, so the limit excludes thirty itself. The error is reported on the contract
  // type, not on a date.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Novo("V9", va("01/10/2021", "45", "45"))); }),
            std::string("CODIGOTIPOCONTR: ") + kMsgVerdeAmareloIdade);
}

// The demo company is on S-1.3: an apprentice's modality is checked at the save.
TEST_P(RuvDMFuncContratoTeste, ModalidadeDoAprendizConferidaAoGravar) {
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  // For modality 1 the entity's CNPJ is verified by its check digits: 123456780001 calls for 95,
  // so the one ending in 00 is refused. Modality 2 is saved without an entity, and category 101
  // without a modality.
  const Caso casos[] = {
      {{{"CATEGESOCIAL", "103"}, {"INDAPREND", "1"}, {"CNPJENTQUAL", "12345678000100"}},
       std::string("CNPJENTQUAL: ") + kMsgEntidadeQualificadoraInvalida},
      {{{"CATEGESOCIAL", "103"}, {"INDAPREND", "1"}, {"CNPJENTQUAL", "12345678000195"}}, ""},
      {{{"CATEGESOCIAL", "103"}, {"INDAPREND", "2"}}, ""},
      {{{"CATEGESOCIAL", "101"}}, ""},
  };
  int codigo = 5;
  for (const Caso& c : casos) {
    auto& dm = Contratos();
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, Novo(("AP" + std::to_string(codigo)).c_str(), c.campos));
      dm.Gravar();
    });
    EXPECT_EQ(erro, c.erro) << c.campos.back().first << "=" << c.campos.back().second;
    if (erro.empty()) ++codigo;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncContrato");
  }
  // Three of the four entries were saved. The third has no modality, so its row is empty and the
  // text ends in two semicolons.
  EXPECT_EQ(Linhas("SELECT INDAPREND FROM FUNCCONTRATO WHERE MATRICULAESOCIAL LIKE 'AP%' ORDER BY CODIGOFUNCCONTR"), "1;2;;");
}

}  // namespace

// GoogleTest runs TEST_P cases only for an instantiated suite. This line supplies the
// instantiation for the fixture, so it has to stay in place for the cases above to run.
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoTeste);

}  // namespace nRuvDMFuncContrato_U_test
}  // namespace corvane
