/*
 * Drives the IRRF module and three of its details through real saves on the demo data and compares
 * the error text or the stored rows. The IRRF rows are typed field by field, so the change
 * handling and enabled rules take part, while detail rows are set directly to reach checks that
 * the screen rules might hide. Parent rows of other revenue codes are seeded beforehand. One last
 * test lowers the layout version and opens a fresh module. The suite is parameterised, so each
 * test runs once per parameter.
 */
#include "nRuvDMFuncProcessoTrabInfoCrIRRF_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvDMFuncProcessoTrabDedDepen_U.h"
#include "nRuvDMFuncProcessoTrabPenAlim_U.h"
#include "nruvDMFuncProcessoTrabIdeAdv_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMFuncProcessoTrabInfoCrIRRF_U_test {

using namespace fw;
namespace {

// The worker of every row here; the demo payment looked up by PreencherPagamento is under this
// CPF.
constexpr const char* kCPFAna = "123.456.789-09";
// A number whose check digits hold, so that only the rule under test can refuse. The weights 10 to
// 2 over 529982247 give 295, remainder 9 by 11, digit 2; the weights 11 to 2 with that digit give
// 347, remainder 6, digit 5.
constexpr const char* kCPFDependente = "529.982.247-25";
constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMFuncProcessoTrabInfoCrIRRFTeste : public fw::teste::TnTesteModulo {
 protected:
  // Each value typed as a person types it, on the row being edited.
  static void Digitando(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    // The order of the list matters: TPCR goes first in the cases because it decides which of the
    // later fields are enabled.
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp only leaves that function, so it has to be asked for here before
    // the demo data is used.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // An IRRF row of Ana's under the demo lawsuit.
  void SemearIRRF(const char* pagamento, int sequencia, int receita, std::map<std::string, TnValor> mais = {}) {
    // The defaults make a complete row of the demo lawsuit; date, sequence and revenue code are
    // the caller's. The module is not opened, so an RRA row can be seeded without its description
    // and months.
    std::map<std::string, TnValor> c = {{"CODIGOEMPRESA", TnValor(1)},
                                        {"NRPROCTRAB", TnValor(kProcessoDemo)},
                                        {"IDESEQTRAB", TnValor(1)},
                                        {"DATAPGTO", TnValor(fw::teste::Data(pagamento))},
                                        {"CPFTRAB", TnValor(kCPFAna)},
                                        {"SEQINFOCRIRRF", TnValor(sequencia)},
                                        {"TPCR", TnValor(receita)},
                                        {"VRCR", TnValor(TnDecimal::DeTexto("10.00"))},
                                        {"ORIGEMDADO", TnValor(2)},
                                        {"CODIGOUSUARIO", TnValor(0)},
                                        {"DATAHORALCTO", TnValor(TnDataHora::Agora())}};
    // Replaces a default of the same name or adds a new column, as the lawyers' test does with
    // VLRDESPADVOGADOS.
    for (auto& [k, v] : mais) c[k] = v;
    Semear("FUNCPROCESSOTRABINFOCRIRRF", c);
  }
  // A detail row of IRRF row `sequencia` of the 03/2025 payment, its values
  // set as an import would (the enabled rules aside), then saved: "" or the error.
  std::string SalvarDetalhe(const char* classe, int sequencia, const TnParesCampo& campos) {
    auto& dm = Abrir(classe);
    return Erro(dm, [&] {
      // The dataset is written inside the lambda, so an error raised by Append or by setting a
      // field is returned like one raised by Gravar.
      auto& ds = dm.nClientDataSet();
      ds.Append();
      // The six key columns of the parent come first and the caller's values after them, so on a
      // repeated name the caller's value is the one that stays.
      TnParesCampo todos = {{"CODIGOEMPRESA", "1"},     {"NRPROCTRAB", kProcessoDemo}, {"IDESEQTRAB", "1"},
                            {"DATAPGTO", "01/03/2025"}, {"CPFTRAB", kCPFAna},
                            {"SEQINFOCRIRRF", std::to_string(sequencia)}};
      todos.insert(todos.end(), campos.begin(), campos.end());
      for (const auto& [campo, texto] : todos) ds.FieldByName(campo).DefinirTexto(texto);
      dm.Gravar();
    });
  }
};

TEST_P(RuvDMFuncProcessoTrabInfoCrIRRFTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  // Each line gives the class, the facts expected of it and its key; nullptr stands where no key
  // is stated for comparison.
  const TnFatosEsperados fatos[] = {
      {kClasseIRRFProcTrab, "01 Cadastros", "Cadastro de Processo Trabalhista - Informações de IRRF", 0, D::Proprio, 1,
       kChaveIRRFTrib},
      {"TnRuvDCFuncProcessoTrabInfoCrIRRF", "01 Cadastros", "Informações de IRRF", 0, D::NaoControlado, 2,
       kChaveIRRFTrib},
      {"TnRuvDMFuncProcessoTrabDedDepen", "01 Cadastros", "Dedução do rendimento tributável relativa a dependentes", 0,
       D::EmprestadoDe, 1, "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF;SEQDEDDEPEN"},
      {"TnRuvDCFuncProcessoTrabDedDepen", "01 Cadastros", "", 0, D::NaoControlado, 2, nullptr},
      {"TnruvDMFuncProcessoTrabIdeAdv", "01 Cadastros", "Identificação dos advogados", 0, D::EmprestadoDe, 1, nullptr},
      {"TnruvDCFuncProcessoTrabIdeAdv", "01 Cadastros", "Identificação dos advogados", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDMFuncProcessoTrabPenAlim", "01 Cadastros", "Informação dos beneficiários da pensão alimentícia", 0,
       D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCFuncProcessoTrabPenAlim", "", "Informação dos beneficiários da pensão alimentícia", 0, D::NaoControlado,
       1, nullptr},
  };
  for (const auto& f : fatos) ConferirFatos(f);
  // ConferirFatos gets only the kind of right, so the class it is borrowed from is compared apart.
  EXPECT_EQ(Abrir("TnRuvDMFuncProcessoTrabDedDepen").FatosClasse()->direitoDe, kClasseIRRFProcTrab);
  EXPECT_EQ(Abrir("TnRuvDCFuncProcessoTrabInfoCrIRRF").GetDefinicao("VRCR").DisplayLabel(), "Valor CR");
}

// The checks of an IRRF row, in order, typed as a person types them.
TEST_P(RuvDMFuncProcessoTrabInfoCrIRRFTeste, ChecagensDaLinhaIRRF) {
  struct Caso {
    const char* descricao;
    TnParesCampo campos;
    std::string erro;  // "" saved; a text ending in ": " is a field's error of any text
  };
  // Zero is tried on VRCR13, which refuses it, and values below zero on the others. The negative
  // VLRDIARIAS is typed under 56152 because under another code the column would be emptied before
  // its sign is looked at. The incomplete RRA case fixes only the field at fault, not the wording.
  const std::vector<Caso> casos = {
      {"13º vazio", {{"TPCR", "593656"}}, ""},
      {"13º zero", {{"TPCR", "593656"}, {"VRCR13", "0,00"}}, std::string("VRCR13: ") + kMsgValorCR13},
      {"13º positivo", {{"TPCR", "593656"}, {"VRCR13", "5,00"}}, ""},
      {"rendimento negativo",
       {{"TPCR", "593656"}, {"VRRENDTRIB", "-0,01"}},
       "VRRENDTRIB: O valor preenchido no campo \"Rend. Tribut. Mensal do IR\"deve ser maior ou igual a 0 (zero)."},
      {"juros negativos",
       {{"TPCR", "593656"}, {"VRJUROSMORA", "-1,00"}},
       "VRJUROSMORA: O valor preenchido no campo \"Juros de Mora\"deve ser maior ou igual a 0 (zero)."},
      {"RRA sem meses", {{"TPCR", "188951"}, {"DESCRRA", "Diferenças salariais"}}, "QTDMESESRRA: "},
      {"RRA completo", {{"TPCR", "188951"}, {"DESCRRA", "Diferenças salariais"}, {"QTDMESESRRA", "12"}}, ""},
      {"CCP negativo", {{"TPCR", "56152"}, {"VLRDIARIAS", "-2,00"}},
       "VLRDIARIAS: O valor preenchido no campo \"Valor Diárias\"deve ser maior ou igual a 0 (zero)."},
  };
  auto& dm = Abrir<TnRuvDMFuncProcessoTrabInfoCrIRRF>(kClasseIRRFProcTrab);
  // Three cases are saved: the empty and the positive 13th-salary value and the complete RRA. With
  // the row the demo data already has under that payment, the count after the loop is 4.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    const std::string erro = Erro(dm, [&] {
      dm.nClientDataSet().Append();
      // Typed before the rest, with no lawsuit given: the payment's key has to come from the
      // worker's latest payment, or the save would lack it.
      DigitarCampo(dm, "CPFTRAB", kCPFAna);
      Digitando(dm, c.campos);
      DigitarCampo(dm, "VRCR", "100,00");
      dm.Gravar();
    });
    // A position of 0 from rfind means the error begins with the expected field name, whatever
    // text follows.
    if (!c.erro.empty() && c.erro.back() == ' ') EXPECT_EQ(erro.rfind(c.erro, 0), 0u) << erro;
    else EXPECT_EQ(erro, c.erro);
  }
  // The worker's choice brought the demo payment's key.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPROCESSOTRABINFOCRIRRF WHERE DATAPGTO = '2025-03-01' AND IDESEQTRAB = 1 "
                   "AND NRPROCTRAB = '00012349520245020001'"),
            "4;");
}

// A row moved from 188951 to 593656 is saved without its RRA columns.
TEST_P(RuvDMFuncProcessoTrabInfoCrIRRFTeste, ColunasDeOutraReceitaEsvaziadas) {
  // The row is filled under 188951 and then moved to another code before its first save, so the
  // stored row shows whether the old columns were left behind.
  auto& dm = Abrir<TnRuvDMFuncProcessoTrabInfoCrIRRF>(kClasseIRRFProcTrab);
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CPFTRAB", kCPFAna);
  // Fills all four columns that belong to 188951, so that each has something to lose. The VRCR of
  // 80,00 is what finds the row again in the query below.
  Digitando(dm, {{"TPCR", "188951"}, {"DESCRRA", "Diferenças"}, {"QTDMESESRRA", "3"}, {"VLRDESPCUSTAS", "10,00"},
               {"VLRDESPADVOGADOS", "20,00"}, {"VRCR", "80,00"}});
  // Under 188951 the CCP/NINTER incomes are closed to typing.
  EXPECT_FALSE(dm.EstadoCampo("VLRDIARIAS").enabled);
  DigitarCampo(dm, "TPCR", "593656");
  EXPECT_TRUE(dm.EstadoCampo("VRRENDISENNTRIB").enabled);
  dm.Gravar();
  // One row is expected, with the new code followed by four empty columns.
  EXPECT_EQ(Linhas("SELECT TPCR, DESCRRA, QTDMESESRRA, VLRDESPCUSTAS, VLRDESPADVOGADOS FROM FUNCPROCESSOTRABINFOCRIRRF "
                   "WHERE VRCR = 80"),
            "593656,,,,;");
}

// Under 593656 only, between 0,01 and the deduction per dependant (189,59).
// The same sequence of another payment (04/2025, revenue code 188951) has no
// say: the parent is the row's own.
TEST_P(RuvDMFuncProcessoTrabInfoCrIRRFTeste, DeducoesPorDependente) {
  // Shares sequence 1 with the demo's 03/2025 row. If the parent were read without its payment
  // date, this 188951 row could be found and the valid cases of sequence 1 refused.
  SemearIRRF("01/04/2025", 1, 188951);
  // Sequences 2 and 3 give the two kinds of wrong parent, RRA and CCP/NINTER, which are refused on
  // different fields.
  SemearIRRF("01/03/2025", 2, 188951);
  SemearIRRF("01/03/2025", 3, 56152);
  const std::string limite = std::string("VLRDEDUCAO: ") + kMsgLimiteDeducaoDependente;
  struct Caso {
    int sequencia;
    const char* cpf;
    const char* valor;
    std::string erro;
  };
  // Both ends of the range are tried on each side: 0,00 and 189,60 fail, 0,01 and 189,59 pass. The
  // CPFs fail once by repeated digits and once by a missing one. Sequence 2 is refused on
  // SEQDEDDEPEN by the early RRA check, sequence 3 on SEQINFOCRIRRF by the later one.
  const Caso casos[] = {
      {1, kCPFDependente, "189,59", ""},
      {1, kCPFDependente, "189,60", limite},
      {1, kCPFDependente, "0,00", limite},
      {1, kCPFDependente, "0,01", ""},
      {1, "000.000.000-00", "10,00", std::string("CPFDEP: ") + kMsgCPFInvalido},
      {1, "529.982.247-2", "10,00", std::string("CPFDEP: ") + kMsgCPFInvalido},
      {2, kCPFDependente, "10,00", std::string("SEQDEDDEPEN: ") + kMsgSoReceitaDecisaoJT},
      {3, kCPFDependente, "10,00", std::string("SEQINFOCRIRRF: ") + kMsgSoReceitaDecisaoJT},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.sequencia) + " " + c.cpf + " " + c.valor);
    // Only a row that passes shows the reminder, so an answer is prepared for it; a refused case
    // has none ready.
    auto& roteiro = Responder(c.erro.empty() ? std::vector<std::string>{"Ok"} : std::vector<std::string>{});
    EXPECT_EQ(SalvarDetalhe("TnRuvDMFuncProcessoTrabDedDepen", c.sequencia,
                            {{"TPREND", "11"}, {"CPFDEP", c.cpf}, {"VLRDEDUCAO", c.valor}}),
              c.erro);
    if (c.erro.empty()) {
      // ASSERT rather than EXPECT, since the next line reads element 0 and an empty list must stop
      // the test first.
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgCPFDependenteCadastrado);
    }
  }
}

// A lawyer under an IRRF row with lawyer expenses, by CNPJ (1) or CPF (2).
TEST_P(RuvDMFuncProcessoTrabInfoCrIRRFTeste, Advogados) {
  // Two RRA parents that differ only in the lawyer expenses: a lawyer is accepted under sequence 2
  // and refused under 3.
  SemearIRRF("01/03/2025", 2, 188951, {{"VLRDESPADVOGADOS", TnValor(TnDecimal::DeTexto("500.00"))}});
  SemearIRRF("01/03/2025", 3, 188951);
  struct Caso {
    int sequencia;
    const char* tipo;
    const char* inscricao;
    std::string erro;
  };
  // The same two numbers are tried under both kinds, so a refusal comes from the kind and not from
  // a bad number: the CPF fails as 1 and passes as 2, the CNPJ the other way round.
  const Caso casos[] = {
      {2, "1", kCPFAna, std::string("NRINSC: ") + kMsgCNPJInvalido},
      {2, "2", kCPFAna, ""},
      {2, "1", "11.222.333/0001-81", ""},
      {2, "2", "11.222.333/0001-81", std::string("NRINSC: ") + kMsgCPFInvalido},
      {2, "", kCPFAna, std::string("NRINSC: ") + kMsgTipoInscricaoAdvogado},
      {3, "1", "11.222.333/0001-81", std::string("SEQINFOCRIRRF: ") + kMsgDespesasAdvogado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.sequencia) + " " + c.tipo + " " + c.inscricao);
    TnParesCampo campos = {{"NRINSC", c.inscricao}, {"VLRADV", "100,00"}};
    // An empty kind is left out of the list, so the field stays untouched instead of being set to
    // an empty text.
    if (*c.tipo) campos.push_back({"TPINSC", c.tipo});
    const std::string erro = SalvarDetalhe("TnruvDMFuncProcessoTrabIdeAdv", c.sequencia, campos);
    // An empty kind is the framework's required field first.
    if (!*c.tipo) EXPECT_EQ(erro.rfind("TPINSC: ", 0) == 0 || erro == c.erro, true) << erro;
    else EXPECT_EQ(erro, c.erro);
  }
}

// Rent type 18 belongs to the RRA rows (188951), and an RRA row takes no other.
TEST_P(RuvDMFuncProcessoTrabInfoCrIRRFTeste, PensaoAlimenticia) {
  // Sequence 1 is the demo's own row of 593656, sequence 2 an RRA row; the cases cross both with
  // types 11 and 18.
  SemearIRRF("01/03/2025", 2, 188951);
  struct Caso {
    int sequencia;
    const char* tipo;
    const char* valor;
    std::string erro;
  };
  // The rule is tried in both directions, each with its own message: type 11 under the RRA row,
  // and type 18 under the other. The zero alimony fails on its value with a type that fits.
  const Caso casos[] = {
      {1, "11", "300,00", ""},
      {1, "11", "0,00", std::string("VLRPENSAO: ") + kMsgValorPensao},
      {2, "11", "300,00", std::string("TPREND: ") + kMsgSoCodigoRRA},
      {2, "18", "300,00", ""},
      {1, "18", "300,00", std::string("TPREND: ") + kMsgCodigoRRASoReceitaRRA},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.sequencia) + " " + c.tipo + " " + c.valor);
    // As with the dependants, the reminder appears only after a successful check and needs an
    // answer.
    auto& roteiro = Responder(c.erro.empty() ? std::vector<std::string>{"Ok"} : std::vector<std::string>{});
    EXPECT_EQ(SalvarDetalhe("TnRuvDMFuncProcessoTrabPenAlim", c.sequencia,
                            {{"TPREND", c.tipo}, {"CPFDEP", kCPFDependente}, {"VLRPENSAO", c.valor}}),
              c.erro);
    if (c.erro.empty()) {
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgCPFBeneficiarioCadastrado);
    }
  }
}

// Below S-1.3 of the active company, as the module is made: "Valor CR", the
// ten 13th-salary and CCP/NINTER fields hidden, the other exempt incomes
// editable under any code.
TEST_P(RuvDMFuncProcessoTrabInfoCrIRRFTeste, AjustesAbaixoDoLeiauteS13) {
  // Changes the table behind the program's back, so the configuration is reloaded on the next line
  // before the module asks for the version.
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = 'S_01_02_00' WHERE CODIGOEMPRESA = 1");
  bookkeeping::eSocialRuv(Contexto()).Recarregar();
  // A new instance is needed because the layout is looked at while the module is configured; one
  // made earlier would keep the S-1.3 fields. The cast to a reference throws if the class is
  // another.
  auto& dm = dynamic_cast<TnRuvDMFuncProcessoTrabInfoCrIRRF&>(InstanciasDM(Contexto()).CriarDMNovo(kClasseIRRFProcTrab));
  EXPECT_EQ(dm.GetDefinicao("VRCR").DisplayLabel(), "Valor CR");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const char* campo : {"VRCR13", "VRRENDMOLEGRAVE13", "VRRENDISEN65DEC", "VRJUROSMORA13", "VRPREVOFICIAL13",
                            "VLRDIARIAS", "VLRAJUDACUSTO", "VLRINDRESCONTRATO", "VLRABONOPEC", "VLRAUXMORADIA"})
    EXPECT_FALSE(dm.EstadoCampo(campo).visible) << campo;
  DigitarCampo(dm, "TPCR", "188951");
  // Shows the effect of the removed expression, while VRRENDTRIB13 on the next line is still ruled
  // by the revenue code.
  EXPECT_TRUE(dm.EstadoCampo("VRRENDISENNTRIB").enabled);
  EXPECT_FALSE(dm.EstadoCampo("VRRENDTRIB13").enabled);
  // Drops the appended row, which was never meant to be saved.
  dm.Cancelar();
}

// TEST_P bodies run only when the suite is instantiated with parameters, which is what this line
// is for.
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncProcessoTrabInfoCrIRRFTeste);

}  // namespace
}  // namespace nRuvDMFuncProcessoTrabInfoCrIRRF_U_test
}  // namespace corvane
