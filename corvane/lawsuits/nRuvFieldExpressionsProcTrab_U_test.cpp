/*
 * Checks the lawsuit expression functions by calling them by name with text arguments and
 * comparing the answers as text. The fixture's SetUp seeds lawsuit, contract, revenue code and
 * IRRF rows before each test, and the tests reach them by passing the same keys back as arguments.
 * Most tests are tables of cases handed to Conferir, which goes through Chamar; the phasing test
 * at the end calls the bookkeeping layer directly. The macro on the last line instantiates the
 * parameterised suite, so a new test only has to be a TEST_P on this fixture.
 */
#include "nRuvFieldExpressionsProcTrab_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nFuncaoExpressaoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFieldExpressionsProcTrab_U_test {

using namespace fw;
namespace {

// Both keys are seeded and passed back exactly as written here. The process number is text because
// its leading zeros are part of the key, and the CPF keeps its mask in the rows and in the
// arguments alike.
constexpr const char* kProcesso = "00099999920245020001";
constexpr const char* kCPF = "123.456.789-09";

// Each test starts from the rows SetUp seeds, so the expected values in the tables below are tied
// to them. Changing a seeded key, code or amount means revisiting the cases that use it.
class RuvFieldExpressionsProcTrabTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only returns from that function, so without this check the
    // seeding would go on for a test that is not going to run.
    if (IsSkipped()) return;
    // Headers of sequences 1 to 4, each with its direct responsible's inscription.
    const char* inscricoes[] = {"", "000.000.000-00", "00.000.000/0000-00", "11.222.333/0001-81"};
    // The loop number is the IDESEQTRAB and, less one, the index into the inscriptions: sequence 4
    // takes "11.222.333/0001-81", the only one that is neither missing nor all zeros.
    for (int seq = 1; seq <= 4; ++seq) {
      std::map<std::string, TnValor> c = {{"CODIGOEMPRESA", TnValor(1)},  {"NRPROCTRAB", TnValor(kProcesso)},
                                          {"CPFTRAB", TnValor(kCPF)},      {"IDESEQTRAB", TnValor(seq)},
                                          {"ORIGEMPROCTRAB", TnValor(1)},  {"DTSENT", TnValor(TnData::DeAnoMesDia(2025, 3, 10))},
                                          {"UFVARA", TnValor("SP")},       {"CODMUNIC", TnValor(1)},
                                          {"IDVARA", TnValor("1")}};
      // The test looks at the first character. Sequence 1 has an empty text, so its row is seeded
      // without NRINSC, while the zero inscriptions of 2 and 3 are really stored.
      if (*inscricoes[seq - 1]) c["NRINSC"] = TnValor(inscricoes[seq - 1]);
      Semear("ESOCIALPROCTRAB", c);
    }
    // Contract 1 paid directly ("0"), contract 2 with the switch null.
    for (int seq = 1; seq <= 2; ++seq) {
      // Both contracts hang from header sequence 1 and differ in SEQUENCIA, so a call ending in
      // "1", "2" means header 1, contract 2.
      std::map<std::string, TnValor> c = {
          {"CODIGOEMPRESA", TnValor(1)},     {"NRPROCTRAB", TnValor(kProcesso)},
          {"CPFTRAB", TnValor(kCPF)},        {"IDESEQTRAB", TnValor(1)},
          {"SEQUENCIA", TnValor(seq)},       {"ESTAB", TnValor(1)},
          {"TPCONTR", TnValor(1)},           {"INDCONTR", TnValor("1")},
          {"INDCATEG", TnValor("0")},        {"INDNATATIV", TnValor("0")},
          {"INDMOTDESLIG", TnValor("0")},    {"INDUNIC", TnValor("0")},
          {"COMPINI", TnValor(TnData::DeAnoMesDia(2024, 2, 1))},
          {"COMPFIM", TnValor(TnData::DeAnoMesDia(2025, 2, 1))},
          {"REPERCPROC", TnValor(1)},        {"VRAPI", TnValor(TnDecimal())},
          {"VR13API", TnValor(TnDecimal())}, {"VRINDEN", TnValor(TnDecimal())},
          {"ORIGEMDADO", TnValor(2)},        {"CODIGOUSUARIO", TnValor(0)},
          {"DATAHORALCTO", TnValor(TnDataHora(TnData::DeAnoMesDia(2025, 3, 11)))}};
      // The two rows separate a stored "0" from a null. The column is named in both, so contract 2
      // holds an explicit null and does not depend on a column default.
      if (seq == 1) c["PAGDIRETORESC"] = TnValor("0");
      else c["PAGDIRETORESC"] = TnValor();
      Semear("PROCTRABINFOCONTRATO", c);
    }
    // ALIQUOTA is free text. Only "20" and "27,5" are plain numbers, the second with a decimal
    // comma; the other three stand for rates that cannot be given as one figure.
    const std::pair<int, const char*> aliquotas[] = {
        {900001, "20"}, {900002, "Variável"}, {900003, "8 ou 9"}, {900004, "Tabela 1"}, {900005, "27,5"}};
    for (const auto& [codigo, aliquota] : aliquotas)
      Semear("ESOCIALCODRECEITARECLAMAT",
             {{"CODIGORECEITA", TnValor(codigo)}, {"DESCRICAO", TnValor("Teste")}, {"ALIQUOTA", TnValor(aliquota)}});
    // IRRF rows of payment 05/04/2025: sequence 1 on the RRA code with
    // lawyers' expenses, sequence 2 on the labour-court code without.
    const std::pair<int, int> irrf[] = {{1, 188951}, {2, 593656}};
    // SEQINFOCRIRRF is the last part of the key and the only one that differs between the two
    // rows, so a sequence of 3 or another payment date finds nothing.
    for (const auto& [seq, tpcr] : irrf) {
      std::map<std::string, TnValor> c = {
          {"CODIGOEMPRESA", TnValor(1)},      {"NRPROCTRAB", TnValor(kProcesso)},
          {"IDESEQTRAB", TnValor(1)},         {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 4, 5))},
          {"CPFTRAB", TnValor(kCPF)},         {"SEQINFOCRIRRF", TnValor(seq)},
          {"TPCR", TnValor(tpcr)},            {"VRCR", TnValor(TnDecimal(100))},
          {"ORIGEMDADO", TnValor(2)},         {"CODIGOUSUARIO", TnValor(0)},
          {"DATAHORALCTO", TnValor(TnDataHora(TnData::DeAnoMesDia(2025, 4, 5)))}};
      if (seq == 1) c["VLRDESPADVOGADOS"] = TnValor(TnDecimal(350));
      Semear("FUNCPROCESSOTRABINFOCRIRRF", c);
    }
  }

  // The function's answer as text ("(nada)" for no value).
  static std::string Chamar(const char* nome, const TnArgumentosExpressao& args) {
    return fw::teste::RespostaFuncaoExpressao(nome, args);
  }

  // One line of a test table: the function, its arguments in call order and the answer as text, so
  // booleans are written "true" or "false" and a missing value "(nada)".
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    const char* esperado;
  };
  // Uses EXPECT, not ASSERT, so one wrong case does not hide those after it. The message joins
  // name and bracketed arguments: HABILITARINDREINT with "1" and an empty text prints as
  // HABILITARINDREINT[1][].
  void Conferir(std::initializer_list<Caso> casos) {
    for (const Caso& c : casos) {
      std::string args;
      for (const auto& a : c.args) args += "[" + a + "]";
      EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado) << c.funcao << args;
    }
  }
};

TEST_P(RuvFieldExpressionsProcTrabTeste, TodasRegistradasNaOrdem) {
  const std::vector<std::string_view> esperadas = {
      "VERIFICAINSCRICAOFEDERAL", "GETALIQUOTARECEITARECLAMATORIA", "HABILITARINDREINT",
      "LIMPARINDREINT",           "VERIFICAPGTODIRETO",             "ANTERIORINICIOFGTSDIGITAL",
      "VALIDARDEPOSITOMONT",      "VALIDARTIPOPROCESSORET",
      "VALIDARVALORRENDASUSP",    "VALIDARCODSUSP",                 "VALIDARCODRECEITA",
      "VALIDARVALORDESPESASADVOGADO"};
  // Comparing vectors checks order and count as well as the names, so a function added, removed or
  // moved in the registration list must be changed here too.
  EXPECT_EQ(TnRuvFieldExpressionsProcTrab::Nomes(), esperadas);
  for (auto nome : esperadas) EXPECT_TRUE(FieldExpressionFunctions().TemFuncao(nome)) << nome;
  // The layout's coexistence function is the eSocial layer's, registered with the library's functions.
  EXPECT_TRUE(FieldExpressionFunctions().TemFuncao("VALIDARDATACONVIVENCIAPROCTRAB"));
}

TEST_P(RuvFieldExpressionsProcTrabTeste, ReintegracaoPeloTipoEIndicativo) {
  // For the same arguments the two functions give opposite answers: type 6 with indicator 1 is
  // false to enable and true to clear, and type 1 with 1 is true and false. The incomplete call
  // follows suit, leaving the field enabled and not cleared.
  Conferir({{"HABILITARINDREINT", {"6", "1"}, "false"},
            {"HABILITARINDREINT", {"1", "0"}, "false"},
            {"HABILITARINDREINT", {"1", "1"}, "true"},
            {"HABILITARINDREINT", {"1", ""}, "true"},
            {"HABILITARINDREINT", {"x", "1"}, "true"},  // no number counts as 0
            {"LIMPARINDREINT", {"1", ""}, "false"},
            {"LIMPARINDREINT", {"6", "1"}, "true"},
            {"LIMPARINDREINT", {"1", "0"}, "true"},
            {"LIMPARINDREINT", {"1", "1"}, "false"}});
}

TEST_P(RuvFieldExpressionsProcTrabTeste, InscricaoFederalDoResponsavel) {
  // The answers are the texts "1" and "0", with "1" when the inscription is missing or all zeros.
  // Sequence 1 answers "1" on a complete call but "0" when the last argument is empty, which shows
  // the default is given without looking at the row.
  Conferir({{"VERIFICAINSCRICAOFEDERAL", {"1", kProcesso, kCPF, "1", "1"}, "1"},  // empty
            {"VERIFICAINSCRICAOFEDERAL", {"1", kProcesso, kCPF, "2", "1"}, "1"},  // zero CPF
            {"VERIFICAINSCRICAOFEDERAL", {"1", kProcesso, kCPF, "3", "1"}, "1"},  // zero CNPJ
            {"VERIFICAINSCRICAOFEDERAL", {"1", kProcesso, kCPF, "4", "1"}, "0"},
            {"VERIFICAINSCRICAOFEDERAL", {"1", kProcesso, kCPF, "9", "1"}, "1"},  // no header
            {"VERIFICAINSCRICAOFEDERAL", {"1", kProcesso, kCPF, "1", ""}, "0"},   // incomplete
            {"VERIFICAINSCRICAOFEDERAL", {"1", kProcesso, kCPF, "4", " "}, "0"}});
}

TEST_P(RuvFieldExpressionsProcTrabTeste, InicioFGTSDigital) {
  // The comparison is strict and ignores the time: 29/02/2024 23:59 is still before the start, and
  // 01/03/2024 itself is not. Text that is no date counts as earlier, whereas an empty text takes
  // the incomplete default, false.
  Conferir({{"ANTERIORINICIOFGTSDIGITAL", {"29/02/2024"}, "true"},
            {"ANTERIORINICIOFGTSDIGITAL", {"29/02/2024 23:59"}, "true"},
            {"ANTERIORINICIOFGTSDIGITAL", {"01/03/2024"}, "false"},
            {"ANTERIORINICIOFGTSDIGITAL", {"15/06/2025"}, "false"},
            {"ANTERIORINICIOFGTSDIGITAL", {"não é data"}, "true"},
            {"ANTERIORINICIOFGTSDIGITAL", {""}, "false"}});
}

TEST_P(RuvFieldExpressionsProcTrabTeste, CodigoDeReceitaEDespesasDeAdvogado) {
  // The two functions take the same six keys in different orders: VALIDARCODRECEITA has the
  // process second and the CPF fifth, VALIDARVALORDESPESASADVOGADO the CPF second and the process
  // third. Swapped keys would simply find no row, so mind the order when adding cases.
  Conferir({{"VALIDARCODRECEITA", {"1", kProcesso, "1", "05/04/2025", kCPF, "1"}, "false"},
            {"VALIDARCODRECEITA", {"1", kProcesso, "1", "05/04/2025", kCPF, "2"}, "true"},
            {"VALIDARCODRECEITA", {"1", kProcesso, "1", "05/04/2025", kCPF, "3"}, "true"},  // no row yet
            {"VALIDARCODRECEITA", {"1", kProcesso, "1", "", kCPF, "1"}, "false"},           // incomplete
            {"VALIDARVALORDESPESASADVOGADO", {"1", kCPF, kProcesso, "1", "05/04/2025", "1"}, "true"},
            {"VALIDARVALORDESPESASADVOGADO", {"1", kCPF, kProcesso, "1", "05/04/2025", "2"}, "false"},
            {"VALIDARVALORDESPESASADVOGADO", {"1", kCPF, kProcesso, "1", "06/04/2025", "1"}, "false"}});
}

TEST_P(RuvFieldExpressionsProcTrabTeste, AliquotaFixaDaReceita) {
  // "0" and "(nada)" are different answers: a whole number without a single fixed rate, or with no
  // row, gives "0", while text that is no number gives no value. The stored "27,5" comes back as
  // "27.5".
  Conferir({{"GETALIQUOTARECEITARECLAMATORIA", {"900001"}, "20"},
            {"GETALIQUOTARECEITARECLAMATORIA", {"900005"}, "27.5"},
            {"GETALIQUOTARECEITARECLAMATORIA", {"900002"}, "0"},
            {"GETALIQUOTARECEITARECLAMATORIA", {"900003"}, "0"},
            {"GETALIQUOTARECEITARECLAMATORIA", {"900004"}, "0"},
            {"GETALIQUOTARECEITARECLAMATORIA", {"188951"}, "0"},  // the official progressive table
            {"GETALIQUOTARECEITARECLAMATORIA", {"777777"}, "0"},
            {"GETALIQUOTARECEITARECLAMATORIA", {"abc"}, "(nada)"},
            {"GETALIQUOTARECEITARECLAMATORIA", {""}, "(nada)"}});
}

TEST_P(RuvFieldExpressionsProcTrabTeste, PagamentoDiretoDoContrato) {
  // Only a stored "0" answers "0". A null, a missing contract and an incomplete call all fall on
  // "1".
  Conferir({{"VERIFICAPGTODIRETO", {"1", kProcesso, kCPF, "1", "1"}, "0"},
            {"VERIFICAPGTODIRETO", {"1", kProcesso, kCPF, "1", "2"}, "1"},  // null
            {"VERIFICAPGTODIRETO", {"1", kProcesso, kCPF, "1", "3"}, "1"},  // no row
            {"VERIFICAPGTODIRETO", {"1", kProcesso, kCPF, "1", ""}, "1"}});
}

// The suspension processes of the suite: the demo's process 00012345420254036100
// has indicator 1 without deposit.
TEST_P(RuvFieldExpressionsProcTrabTeste, ProcessosDeSuspensao) {
  // VALIDARDEPOSITOMONT shows both kinds of negative: a complete call that finds no process is
  // "false", an empty argument is no value. VALIDARTIPOPROCESSORET is also called with two
  // arguments instead of seven and must still answer false.
  Conferir({{"VALIDARCODSUSP", {"1", "00012345420254036100"}, "true"},
            {"VALIDARCODSUSP", {"1", "99999999999999999999"}, "false"},
            {"VALIDARCODSUSP", {"1", ""}, "false"},
            {"VALIDARDEPOSITOMONT", {"1", "1"}, "false"},  // no process row
            {"VALIDARDEPOSITOMONT", {"1", ""}, "(nada)"},
            {"VALIDARTIPOPROCESSORET", {"1", kProcesso, "1", "05/04/2025", kCPF, "1", "1"}, "false"},
            {"VALIDARTIPOPROCESSORET", {"1", "1"}, "false"},
            {"VALIDARVALORRENDASUSP", {"1", kProcesso, "1", "1", "1"}, "false"}});
}

// The columns of the layouts before S-1.2 show while the company is on one;
// a company without configuration is on none.
TEST_P(RuvFieldExpressionsProcTrabTeste, ConvivenciaDosLeiautes) {
  const std::pair<const char*, const char*> casos[] = {
      {"S_01_01_00", "true"}, {"S_01_02_00", "false"}, {"S_01_03_00", "false"}};
  for (const auto& [versao, esperado] : casos) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1",
                      {{"V", TnValor(versao)}});
    // The UPDATE goes straight to the table, so the eSocial configuration has to be reloaded
    // before the call can be expected to see the new version.
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
    EXPECT_EQ(Chamar("VALIDARDATACONVIVENCIAPROCTRAB", {"1"}), esperado) << versao;
  }
  // The loop leaves company 1 on S_01_03_00, where the answer is "false", so the "true" for the
  // empty text is the default for an incomplete call and not that company's layout.
  Conferir({{"VALIDARDATACONVIVENCIAPROCTRAB", {""}, "true"}, {"VALIDARDATACONVIVENCIAPROCTRAB", {"999"}, "true"}});
}

// The layer's and the person registry's functions the lawsuit screens name.
TEST_P(RuvFieldExpressionsProcTrabTeste, LeiauteCategoriaMascarasEPessoa) {
  // The category cases mark the edge of the range: 401 and 410 are accepted and 411 is not,
  // although it also starts with 4.
  Conferir({{"CONFERIRVERSAOLEIAUTE", {"1", "-1", "11"}, "true"},   // the demo is on S-1.3
            {"CONFERIRVERSAOLEIAUTE", {"1", "-1", "12"}, "true"},
            {"CONFERIRVERSAOLEIAUTE", {"1", "-1", "99"}, "false"},  // no such version
            {"CONFERIRVERSAOLEIAUTE", {"999", "-1", "11"}, "false"},
            {"PEGARCATEGESOCIAL4XX", {"401"}, "true"},
            {"PEGARCATEGESOCIAL4XX", {"410"}, "true"},
            {"PEGARCATEGESOCIAL4XX", {"411"}, "false"},
            {"PEGARCATEGESOCIAL4XX", {"101"}, "false"},
            {"PEGARMASCARAESPECIAIS", {"ntInsFedCPF"}, "999.999.999-99"},
            {"PEGARMASCARAESPECIAIS", {"ntInsFedCNPJ"}, "99.999.999/9999-99"},
            {"PEGARMASCARANRINSCSUCEDIDO", {"1"}, "99.999.999/9999-99"},
            {"PEGARMASCARANRINSCSUCEDIDO", {"2"}, "999.999.999-99"},
            {"PEGARMASCARANRINSCSUCEDIDO", {"6"}, "99.999.99999/99"},
            {"PEGARMASCARANRINSCSUCEDIDO", {""}, ""}});
  const std::string cpf = Linhas("SELECT P.CPFFUNC FROM FUNCPESSOA P WHERE P.CODIGOFUNCPESSOA = 1");
  const std::string nome = Linhas("SELECT P.NOMEFUNC FROM FUNCPESSOA P WHERE P.CODIGOFUNCPESSOA = 1");
  // Linhas closes the row with a separator, so a size of 1 would mean an empty CPF. The test stops
  // there, since the lookups below would have nothing to search for.
  ASSERT_GT(cpf.size(), 1u);
  const std::string mascarado = cpf.substr(0, cpf.size() - 1);
  std::string digitos;
  for (char c : mascarado)
    if (c >= '0' && c <= '9') digitos += c;
  // The separator is added to the answer to match what Linhas returned. The CPF must be found both
  // with its mask and as bare digits.
  EXPECT_EQ(Chamar("PEGARNOMEPELOCPF", {mascarado}) + ";", nome);
  EXPECT_EQ(Chamar("PEGARNOMEPELOCPF", {digitos}) + ";", nome);
  EXPECT_NE(Chamar("PEGARDTNASCPELOCPF", {digitos}), "");
  // An unknown CPF answers an empty text, not "(nada)".
  EXPECT_EQ(Chamar("PEGARNOMEPELOCPF", {"000.000.001-91"}), "");
  EXPECT_EQ(Chamar("PEGARDTNASCPELOCPF", {"000.000.001-91"}), "");
}

// The lawsuit events go out for sentences from 01/10/2023 in both
// environments, whatever the employer group; S-1.2 rules follow the layout.
TEST_P(RuvFieldExpressionsProcTrabTeste, FaseamentoDosProcessosTrabalhistas) {
  for (int ambiente : {1, 2}) {
    const auto data = bookkeeping::GetDataFaseamentoeSocialDataSentenca(ambiente);
    // ASSERT is needed because the optional is dereferenced on the next line.
    ASSERT_TRUE(data.has_value()) << ambiente;
    EXPECT_EQ(data->ParaTextoBR(), "01/10/2023");
    for (int grupo = 1; grupo <= 4; ++grupo) {
      // The two dates are the last day outside and the first day inside, so a change from "on or
      // after" to "after" would show in each group.
      EXPECT_FALSE(bookkeeping::TnUtilDataFaseamentoeSocial::AtendeFaseamento(
          ambiente, grupo, TnData::DeAnoMesDia(2023, 9, 30), bookkeeping::kTipoEventoProcessoTrabalhista));
      EXPECT_TRUE(bookkeeping::TnUtilDataFaseamentoeSocial::AtendeFaseamento(
          ambiente, grupo, TnData::DeAnoMesDia(2023, 10, 1), bookkeeping::kTipoEventoProcessoTrabalhista));
    }
  }
  EXPECT_FALSE(bookkeeping::GetDataFaseamentoeSocialDataSentenca(3).has_value());
  // The process, worker and sequence are the same in both calls; only the company differs, and 999
  // must answer false.
  EXPECT_TRUE(bookkeeping::TneSocialUtil::ValidarLeiaute0102ComSentencaLeiaute0101(1, kProcesso, kCPF, 1));
  EXPECT_FALSE(bookkeeping::TneSocialUtil::ValidarLeiaute0102ComSentencaLeiaute0101(999, kProcesso, kCPF, 1));
}

TAVIREL_NOS_DOIS_MOTORES(RuvFieldExpressionsProcTrabTeste);

}  // namespace
}  // namespace nRuvFieldExpressionsProcTrab_U_test
}  // namespace corvane
