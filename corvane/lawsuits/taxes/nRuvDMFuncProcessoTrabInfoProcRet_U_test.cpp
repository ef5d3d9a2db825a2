/*
 * Runs the four levels under an income tax row of a lawsuit payment: the process, its values, the
 * suspended deductions and their beneficiaries. Parent rows are seeded straight into the tables,
 * and the row under test is then saved through its module, so a refusal comes from that level's
 * own rules. Salvar returns an empty text for a saved row or the error, which starts with the
 * field name when the error is tied to a field. The cases sit on both sides of each limit, and the
 * last test repeats a save in import mode to show which checks remain.
 */
#include "nRuvDMFuncProcessoTrabInfoProcRet_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvDMFuncProcessoTrabBenefPen_U.h"
#include "nRuvDMFuncProcessoTrabDedSusp_U.h"
#include "nRuvDMFuncProcessoTrabInfoValores_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMFuncProcessoTrabInfoProcRet_U_test {

using namespace fw;
namespace {

constexpr const char* kCPFAna = "123.456.789-09";
constexpr const char* kProcessoDemo = "00012349520245020001";
// The demo company's S-1070 process 3 and its suspension indicator 1.
constexpr const char* kProcessoS1070 = "00012345420254036100";

// The helpers divide the work: SemearLinha and SemearProcessoS1070 prepare what a row depends on,
// and Salvar puts the row itself through its module.
class RuvDMFuncProcessoTrabInfoProcRetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // The base SetUp may have skipped the test, and its return does not end this function, so the
    // demo company must not be selected in that case.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // Inserts a row with the demo worker's key and bookkeeping columns filled in, so a caller gives
  // only what sets the row apart.
  void SemearLinha(const char* tabela, std::map<std::string, TnValor> colunas) {
    std::map<std::string, TnValor> c = {{"CODIGOEMPRESA", TnValor(1)},
                                        {"NRPROCTRAB", TnValor(kProcessoDemo)},
                                        {"IDESEQTRAB", TnValor(1)},
                                        {"DATAPGTO", TnValor(fw::teste::Data("01/03/2025"))},
                                        {"CPFTRAB", TnValor(kCPFAna)},
                                        {"ORIGEMDADO", TnValor(2)},
                                        {"CODIGOUSUARIO", TnValor(0)},
                                        {"DATAHORALCTO", TnValor(TnDataHora::Agora())}};
    // Assignment, not insert, lets the caller replace a default: a DATAPGTO of 01/04/2025 takes
    // the place of the 01/03/2025 above, where insert would keep the older value.
    for (auto& [k, v] : colunas) c[k] = v;
    Semear(tabela, c);
  }
  // A row of the level under the demo IRRF row `irrf`, set as an import
  // would (the enabled rules aside), then saved: "" or the error.
  std::string Salvar(const char* classe, int irrf, const TnParesCampo& campos) {
    auto& dm = Abrir(classe);
    // Setting the fields is inside the guarded call too, so a text the field itself refuses is
    // returned as an error like any other.
    return Erro(dm, [&] {
      auto& ds = dm.nClientDataSet();
      ds.Append();
      TnParesCampo todos = {{"CODIGOEMPRESA", "1"},     {"NRPROCTRAB", kProcessoDemo}, {"IDESEQTRAB", "1"},
                            {"DATAPGTO", "01/03/2025"}, {"CPFTRAB", kCPFAna},
                            {"SEQINFOCRIRRF", std::to_string(irrf)}};
      // The key comes first and the case's fields after, so a field repeated by the case ends with
      // the case's value.
      todos.insert(todos.end(), campos.begin(), campos.end());
      for (const auto& [campo, texto] : todos) ds.FieldByName(campo).DefinirTexto(texto);
      dm.Gravar();
    });
  }
  void SemearProcessoS1070(int codigo, const std::string& numero) {
    Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", TnValor(1)},
                              {"CODIGOPROCESSOJUDADM", TnValor(codigo)},
                              {"NUMEROPROC", TnValor(numero)}});
  }
};

TEST_P(RuvDMFuncProcessoTrabInfoProcRetTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  const TnFatosEsperados fatos[] = {
      {"TnRuvDMFuncProcessoTrabInfoProcRet", "01 Cadastros",
       "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais", 0, D::EmprestadoDe, 1,
       kChaveProcRetTrib},
      {"TnRuvDMFuncProcessoTrabInfoValores", "01 Cadastros",
       "Valores Relacionados a não Retenção de Tributos ou a Depósitos Judiciais", 0, D::EmprestadoDe, 1,
       kChaveValoresTrib},
      {"TnRuvDMFuncProcessoTrabDedSusp", "01 Cadastros", "Detalhamento Dedução com exig. Suspensa", 0, D::EmprestadoDe,
       1, kChaveDedSuspTrib},
      {"TnRuvDMFuncProcessoTrabBenefPen", "01 Cadastros",
       "Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia", 0, D::EmprestadoDe, 1,
       nullptr},
      {"TnRuvDCFuncProcessoTrabInfoProcRet", "01 Cadastros",
       "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais", 0, D::NaoControlado,
       2, kChaveProcRetTrib},
      {"TnRuvDCFuncProcessoTrabInfoValores", "01 Cadastros",
       "Valores Relacionados a não Retenção de Tributos ou a Depósitos Judiciais", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDCFuncProcessoTrabDedSusp", "01 Cadastros", "Detalhamento Dedução com exig. Suspensa", 0,
       D::NaoControlado, 2, nullptr},
      {"TnRuvDCFuncProcessoTrabBenefPen", "01 Cadastros",
       "Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia", 0, D::NaoControlado,
       2, nullptr},
  };
  // None of the eight classes, lookup twins included, may create a menu item.
  for (const auto& f : fatos) {
    auto& dm = ConferirFatos(f);
    EXPECT_FALSE(dm.FatosClasse()->criarMenu);
  }
}

// 17, 20 or 21 characters of a process the S-1070 registry holds; a given
// suspension code must be the process's.
TEST_P(RuvDMFuncProcessoTrabInfoProcRetTeste, ProcessoDeSuspensao) {
  const std::string digitos = std::string("NRPROCRET: ") + kMsgDigitosProcessoRet;
  // One number for each length from 16 to 21. All of them go into the registry, so when 16, 18 or
  // 19 characters are refused the length is the only possible reason.
  const std::vector<std::string> numeros = {std::string(16, '1'), std::string(17, '1'), std::string(18, '1'),
                                            std::string(19, '1'), std::string(20, '2'), std::string(21, '1')};
  int codigo = 900;
  // The counter rises before use, so the six processes get the codes 901 to 906.
  for (const std::string& n : numeros) SemearProcessoS1070(++codigo, n);
  struct Caso {
    std::string numero;
    const char* tipo;
    const char* suspensao;
    std::string erro;
  };
  // The number of twenty nines has a valid length but was never seeded, so it reaches the registry
  // check and fails there. The demo process passes with its indicator 1 and is refused on CODSUSP
  // with 7, which shows that the process was found first.
  const std::vector<Caso> casos = {
      {numeros[0], "1", "", digitos},
      {numeros[1], "1", "", ""},
      {numeros[2], "2", "", digitos},
      {numeros[3], "1", "", digitos},
      {numeros[4], "2", "", ""},
      {numeros[5], "2", "", ""},
      {std::string(20, '9'), "2", "", std::string("NRPROCRET: ") + kMsgProcessoRetSemS1070},
      {kProcessoS1070, "2", "1", ""},
      {kProcessoS1070, "2", "7", std::string("CODSUSP: ") + kMsgSuspensaoSemS1070},
  };
  // 22 characters do not fit the column: refused on the field before any check.
  EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoProcRet", 1, {{"TPPROCRET", "1"}, {"NRPROCRET", std::string(22, '1')}})
                .rfind("NRPROCRET: ", 0),
            0u);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero + " " + c.suspensao);
    TnParesCampo campos = {{"TPPROCRET", c.tipo}, {"NRPROCRET", c.numero}};
    // With an empty text the field is not set at all, which is the case of no suspension given.
    if (*c.suspensao) campos.push_back({"CODSUSP", c.suspensao});
    EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoProcRet", 1, campos), c.erro);
  }
}

// Every amount empty passes, each one of 0,00 is refused with its message;
// the income with suspended demand goes up to the row's own taxable income.
TEST_P(RuvDMFuncProcessoTrabInfoProcRetTeste, ValoresDoProcesso) {
  // Sets the limits for the cases below: 1000 for the monthly income and 200 for the thirteenth
  // salary. It must run before the next row is seeded, as it has no WHERE and would overwrite that
  // row's 9000 as well.
  ExecutarSQLDireto("UPDATE FUNCPROCESSOTRABINFOCRIRRF SET VRRENDTRIB = 1000, VRRENDTRIB13 = 200");
  // Another payment's row of the same sequence has a larger income: no say.
  SemearLinha("FUNCPROCESSOTRABINFOCRIRRF", {{"DATAPGTO", TnValor(fw::teste::Data("01/04/2025"))},
                                             {"SEQINFOCRIRRF", TnValor(1)},
                                             {"TPCR", TnValor(593656)},
                                             {"VRCR", TnValor(TnDecimal::DeTexto("1.00"))},
                                             {"VRRENDTRIB", TnValor(TnDecimal::DeTexto("9000.00"))}});
  // The parent process has to exist, because a value row without one is refused, as the last check
  // of this test shows.
  SemearLinha("FUNCPROCESSOTRABINFOPROCRET", {{"SEQINFOCRIRRF", TnValor(1)},
                                              {"SEQINFOPROCRET", TnValor(1)},
                                              {"TPPROCRET", TnValor(2)},
                                              {"NRPROCRET", TnValor(kProcessoS1070)}});
  // Builds the expected text from the field and its label, so a wrong label fails the test too.
  auto mensagem = [](const char* campo, const char* rotulo) {
    return std::string(campo) + ": " + MensagemMaiorQueZero(rotulo);
  };
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  // The limits are inclusive. Under INDAPURACAO 1 an amount of 1000,00 passes and 1000,01 is
  // refused; under 2 the same happens at 200,00 and 200,01. If the other payment's 9000 were used,
  // 1000,01 would pass. The -1,00 case shows that negative amounts are refused like zero.
  const std::vector<Caso> casos = {
      {{{"INDAPURACAO", "1"}}, ""},
      {{{"INDAPURACAO", "1"}, {"VLRNRETIDO", "0,00"}}, mensagem("VLRNRETIDO", "Ret. Não Efetuada por Proc. Adm./Jud.")},
      {{{"INDAPURACAO", "1"}, {"VLRDEPJUD", "0,00"}}, mensagem("VLRDEPJUD", "Valor Dep. Judicial Proc. Adm./Jud.")},
      {{{"INDAPURACAO", "1"}, {"VLRCMPANOCAL", "0,00"}}, mensagem("VLRCMPANOCAL", "Valor Comp. Ano Cal.")},
      {{{"INDAPURACAO", "1"}, {"VLRCMPANOANT", "-1,00"}}, mensagem("VLRCMPANOANT", "Valor Comp. Anos Ant.")},
      {{{"INDAPURACAO", "1"}, {"VLRRENDSUSP", "0,00"}}, mensagem("VLRRENDSUSP", "Valor c/ Exig. Suspensa")},
      {{{"INDAPURACAO", "1"}, {"VLRRENDSUSP", "1000,00"}}, ""},
      {{{"INDAPURACAO", "1"}, {"VLRRENDSUSP", "1000,01"}}, std::string("VLRRENDSUSP: ") + kMsgRendaSuspensaMensal},
      {{{"INDAPURACAO", "2"}, {"VLRRENDSUSP", "200,00"}}, ""},
      {{{"INDAPURACAO", "2"}, {"VLRRENDSUSP", "200,01"}}, std::string("VLRRENDSUSP: ") + kMsgRendaSuspensaAnual},
  };
  for (std::size_t i = 0; i < casos.size(); ++i) {
    // The cases have no name, so the index tells which one failed.
    SCOPED_TRACE(i);
    TnParesCampo campos = {{"SEQINFOPROCRET", "1"}};
    campos.insert(campos.end(), casos[i].campos.begin(), casos[i].campos.end());
    EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoValores", 1, campos), casos[i].erro);
  }
  // No parent sequence is given here, so the row finds no process; this message carries no field
  // prefix.
  EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoValores", 1, {{"INDAPURACAO", "1"}}), kMsgProcessoRetNaoCadastrado);
}

// No level takes a row under an IRRF row of 056152 or 188951; the
// beneficiary's CPF and value, and its reminder.
TEST_P(RuvDMFuncProcessoTrabInfoProcRetTeste, CadeiaSoSob593656) {
  // A registered number of 17 characters leaves the revenue code as the only thing wrong with the
  // process row below.
  SemearProcessoS1070(950, std::string(17, '5'));
  for (int receita : {56152, 188951}) {
    SCOPED_TRACE(receita);
    // Sequence 1 belongs to the demo row, so the two other revenue codes take 2 and 3.
    const int seq = receita == 56152 ? 2 : 3;
    SemearLinha("FUNCPROCESSOTRABINFOCRIRRF", {{"SEQINFOCRIRRF", TnValor(seq)},
                                               {"TPCR", TnValor(receita)},
                                               {"VRCR", TnValor(TnDecimal::DeTexto("1.00"))}});
    const std::string msg = kMsgSoReceitaDecisaoJT;
    EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoProcRet", seq,
                     {{"SEQINFOPROCRET", "1"}, {"TPPROCRET", "1"}, {"NRPROCRET", std::string(17, '5')}}),
              "SEQINFOPROCRET: " + msg);
    // The process above was refused, so this parent does not exist. The revenue message is still
    // the one expected, which means that check must come before the search for the parent; the two
    // levels below rely on the same order.
    EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoValores", seq, {{"SEQINFOPROCRET", "1"}, {"INDAPURACAO", "1"}}),
              "SEQINFOVALORES: " + msg);
    EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabDedSusp", seq,
                     {{"SEQINFOPROCRET", "1"}, {"SEQINFOVALORES", "1"}, {"INDTPDEDUCAO", "7"}}),
              "SEQDEDSUSP: " + msg);
    EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabBenefPen", seq,
                     {{"SEQINFOPROCRET", "1"}, {"SEQINFOVALORES", "1"}, {"SEQDEDSUSP", "1"},
                      {"CPFDEP", "529.982.247-25"}, {"VLRDEPENSUSP", "10,00"}}),
              "SEQBENEFPEN: " + msg);
  }
  // The chain under the demo IRRF row, down to a deduction.
  SemearLinha("FUNCPROCESSOTRABINFOPROCRET", {{"SEQINFOCRIRRF", TnValor(1)},
                                              {"SEQINFOPROCRET", TnValor(1)},
                                              {"TPPROCRET", TnValor(2)},
                                              {"NRPROCRET", TnValor(kProcessoS1070)}});
  SemearLinha("FUNCPROCESSOTRABINFOVALORES",
              {{"SEQINFOCRIRRF", TnValor(1)}, {"SEQINFOPROCRET", TnValor(1)}, {"SEQINFOVALORES", TnValor(1)},
               {"INDAPURACAO", TnValor(1)}});
  SemearLinha("FUNCPROCESSOTRABDEDSUSP", {{"SEQINFOCRIRRF", TnValor(1)},
                                          {"SEQINFOPROCRET", TnValor(1)},
                                          {"SEQINFOVALORES", TnValor(1)},
                                          {"SEQDEDSUSP", TnValor(1)},
                                          {"INDTPDEDUCAO", TnValor(7)}});
  // The sequences of the parents just seeded, shared by each beneficiary row.
  const TnParesCampo pais = {{"SEQINFOPROCRET", "1"}, {"SEQINFOVALORES", "1"}, {"SEQDEDSUSP", "1"}};
  auto beneficiario = [&](const char* cpf, const char* valor) {
    // Works on a copy, so the fields added for one call do not pile up in the next.
    TnParesCampo campos = pais;
    campos.push_back({"CPFDEP", cpf});
    campos.push_back({"VLRDEPENSUSP", valor});
    return Salvar("TnRuvDMFuncProcessoTrabBenefPen", 1, campos);
  };
  // Each refusal has one wrong field only: first the CPF with a good value, then a good CPF with a
  // value of zero.
  EXPECT_EQ(beneficiario("000.000.000-00", "10,00"), std::string("CPFDEP: ") + kMsgCPFInvalido);
  EXPECT_EQ(beneficiario("529.982.247-25", "0,00"), std::string("VLRDEPENSUSP: ") + kMsgValorBeneficiario);
  // The answer has to be in place before the save, because a beneficiary that is accepted brings
  // up a reminder.
  auto& roteiro = Responder({"OK"});
  EXPECT_EQ(beneficiario("529.982.247-25", "10,00"), "");
  // Ends the test unless exactly one message was shown, which also makes the index below valid.
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgBeneficiarioCadastrado);
  // The sequences of the values and of the deduction are left out, so no suspended deduction
  // matches and the row is refused as a whole, with no field prefix.
  EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabBenefPen", 1, {{"SEQINFOPROCRET", "1"}, {"CPFDEP", "529.982.247-25"}}),
            kMsgDeducoesSuspensasNaoCadastradas);
  // Uses sequence 2 because deduction 1 is already seeded, so the amount of zero is what gets
  // refused.
  EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabDedSusp", 1,
                   {{"SEQINFOPROCRET", "1"}, {"SEQINFOVALORES", "1"}, {"SEQDEDSUSP", "2"}, {"INDTPDEDUCAO", "7"},
                    {"VLRDEDSUSP", "0,00"}}),
            std::string("VLRDEDSUSP: ") + kMsgDeducaoSuspensa);
}

// In the framework's import mode a process number of any length and out of
// the registry is taken; the framework's own checks still run.
TEST_P(RuvDMFuncProcessoTrabInfoProcRetTeste, ImportacaoSemChecagensProprias) {
  // Salvar opens the class again by name, so the test relies on Abrir giving back the same module
  // with the flag still set.
  Abrir("TnRuvDMFuncProcessoTrabInfoProcRet").SetImportacao(true);
  // The number breaks two rules at once, with 16 characters and no registry entry, and is saved
  // all the same.
  EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoProcRet", 1,
                   {{"SEQINFOPROCRET", "5"}, {"TPPROCRET", "1"}, {"NRPROCRET", std::string(16, '4')}}),
            "");
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // error begins with the field name and leaves the framework's wording open. The sequence changes
  // to 6 because 5 is now taken.
  EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoProcRet", 1, {{"SEQINFOPROCRET", "6"}, {"TPPROCRET", "3"},
                                                               {"NRPROCRET", std::string(16, '4')}})
                .rfind("TPPROCRET: ", 0),
            0u);
}

// Instantiates the suite; the TEST_P bodies above do not run without it.
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncProcessoTrabInfoProcRetTeste);

}  // namespace
}  // namespace nRuvDMFuncProcessoTrabInfoProcRet_U_test
}  // namespace corvane
