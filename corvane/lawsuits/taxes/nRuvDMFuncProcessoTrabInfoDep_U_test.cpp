/*
 * Runs the dependant module and the illness date module against the demo company, through the same
 * steps a user takes: append a row, type its fields, save. The fixture selects the demo company,
 * builds the worker key for a given payment month and turns a save into a text, empty when it
 * passed and "FIELD: message" when a field was refused. The tests work from tables of cases whose
 * expected texts reuse the message constants of the two headers. The illness date test also
 * rewrites the company's eSocial layout between saves, since the rules it checks depend on that
 * version.
 */
#include "nRuvDMFuncProcessoTrabInfoDep_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMFuncProcessoTrabInfoIrCompl_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMFuncProcessoTrabInfoDep_U_test {

using namespace fw;
namespace {

// Both CPFs need right check digits, or every save would stop at the CPF check. For 529982247 the
// weights 10 to 2 sum to 295, remainder 9 by 11, digit 11 - 9 = 2; with that 2 added the next sum
// is 347, remainder 6, digit 5.
constexpr const char* kCPFAna = "123.456.789-09";
constexpr const char* kCPFDependente = "529.982.247-25";
constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMFuncProcessoTrabInfoDepTeste : public fw::teste::TnTesteModulo {
 protected:
  // Each value typed as a person types it, on the row being edited.
  static void Digitando(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    // The order of the list is the order of typing, so a field that depends on another must come
    // after it.
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns from that function only, so it has to be tested here
    // before the demo data is touched.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The worker key of Ana's payment of the month given, then the fields.
  static TnParesCampo Linha(const char* pagamento, const TnParesCampo& campos) {
    TnParesCampo todos = {{"CODIGOEMPRESA", "1"},    {"NRPROCTRAB", kProcessoDemo}, {"IDESEQTRAB", "1"},
                          {"DATAPGTO", pagamento}, {"CPFTRAB", kCPFAna}};
    // The key goes in first, so the case's own fields are typed on a row that already names its
    // worker and payment.
    todos.insert(todos.end(), campos.begin(), campos.end());
    return todos;
  }
  std::string Salvar(const char* classe, const char* pagamento, const TnParesCampo& campos) {
    auto& dm = Abrir(classe);
    // Typing and saving run inside the same guarded call, so a field refused while being typed is
    // reported like one refused by the save.
    return Erro(dm, [&] {
      dm.nClientDataSet().Append();
      Digitando(dm, Linha(pagamento, campos));
      dm.Gravar();
    });
  }
  void Leiaute(const char* versao) {
    // The UPDATE goes straight to the table, so the configuration has to be reloaded for the next
    // validation to see the new version.
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1", {{"V", TnValor(versao)}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
};

TEST_P(RuvDMFuncProcessoTrabInfoDepTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  const TnFatosEsperados fatos[] = {
      {"TnRuvDMFuncProcessoTrabInfoIrCompl", "01 Cadastros", "Data da Moléstia", 0, D::EmprestadoDe, 1,
       "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOIRCOMPL"},
      {"TnRuvDCFuncProcessoTrabInfoIrCompl", "01 Cadastros", "Data da Moléstia", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDMFuncProcessoTrabInfoDep", "01 Cadastros",
       "Informações de dependentes não cadastrados pelo S-2200/S-2205/S-2300", 0, D::EmprestadoDe, 1,
       "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFODEP"},
      {"TnRuvDCFuncProcessoTrabInfoDep", "01 Cadastros",
       "Informações de dependentes não cadastrados pelo S-2200/S-2205/S-2300", 0, D::NaoControlado, 2, nullptr},
  };
  for (const auto& f : fatos) ConferirFatos(f);
  auto& gemeo = Abrir("TnRuvDCFuncProcessoTrabInfoDep");
  const auto& itens = gemeo.GetDefinicao("TPDEP").NomesValores().Itens();
  // Stops the test here on an empty list, since back() on one is undefined.
  ASSERT_FALSE(itens.empty());
  EXPECT_EQ(itens.back().legenda, "Não Informado");
  EXPECT_EQ(itens.back().valor, "99");
  EXPECT_EQ(gemeo.GetDefinicao("DEPIRRF").ValorPadrao(), "1");
}

// The dependant's checks, in order.
TEST_P(RuvDMFuncProcessoTrabInfoDepTeste, ChecagensDoDependente) {
  // Both limits come from the clock, so the pair today and tomorrow always sits on the two sides
  // of the upper bound.
  const std::string hoje = TnData::Hoje().ParaTextoBR(), amanha = TnData::Hoje().SomarDias(1).ParaTextoBR();
  const std::string nascimento = std::string("DTNASCTO: ") + kMsgNascimentoDependente;
  struct Caso {
    const char* descricao;
    TnParesCampo campos;
    std::string erro;
  };
  // An empty error means the row is saved. The CPF of zeros would pass the digit arithmetic (sum
  // 0, remainder 0, digit 0), so it has to be refused on its own account. The last two cases
  // differ by relationship: 06 takes a description, 01 does not.
  const std::vector<Caso> casos = {
      {"CPF zerado", {{"CPFDEP", "000.000.000-00"}}, std::string("CPFDEP: ") + kMsgCPFInvalido},
      {"nascido hoje", {{"CPFDEP", kCPFDependente}, {"DTNASCTO", hoje}}, ""},
      {"nascido amanhã", {{"CPFDEP", kCPFDependente}, {"DTNASCTO", amanha}}, nascimento},
      {"nascido em 01/1900", {{"CPFDEP", kCPFDependente}, {"DTNASCTO", "01/01/1900"}}, ""},
      {"nome de 1", {{"CPFDEP", kCPFDependente}, {"NOME", "A"}}, std::string("NOME: ") + kMsgNomeDependente},
      {"nome de 2", {{"CPFDEP", kCPFDependente}, {"NOME", "Al"}}, ""},
      {"sobrinho descrito", {{"CPFDEP", kCPFDependente}, {"DEPIRRF", "1"}, {"TPDEP", "06"}, {"DESCRDEP", "Sobrinho"}}, ""},
      {"filho descrito",
       {{"CPFDEP", kCPFDependente}, {"DEPIRRF", "1"}, {"TPDEP", "01"}, {"DESCRDEP", "Filho"}},
       std::string("DESCRDEP: ") + kMsgDescricaoVazia},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    EXPECT_EQ(Salvar("TnRuvDMFuncProcessoTrabInfoDep", "03/2025", c.campos), c.erro);
  }
}

// A dependant not for IRRF loses its relationship and is refused once; the
// second save goes through with both fields empty.
TEST_P(RuvDMFuncProcessoTrabInfoDepTeste, ParentescoEsvaziadoNaPrimeiraGravacao) {
  // Salvar would append a new row on each call; here the same row has to be saved twice, so the
  // test holds the dataset itself.
  auto& dm = Abrir<TnRuvDMFuncProcessoTrabInfoDep>("TnRuvDMFuncProcessoTrabInfoDep");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  Digitando(dm, Linha("03/2025", {{"CPFDEP", kCPFDependente}, {"DEPIRRF", "0"}, {"TPDEP", "01"}}));
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), std::string("TPDEP: ") + kMsgParentescoVazio);
  EXPECT_TRUE(ds.FieldByName("TPDEP").EhNulo());
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  // One row in the result shows that the refused save stored nothing; the two empty places before
  // the semicolon are the null relationship and description.
  EXPECT_EQ(Linhas("SELECT CPFDEP, DEPIRRF, TPDEP, DESCRDEP FROM FUNCPROCESSOTRABINFODEP"),
            std::string(kCPFDependente) + ",0,,;");
}

// The illness date: the payment from the first valid competence of S-1.2
// (01/2024) on, the company on S-1.2 or later, the date from 1900 and, from
// S-1.3, not in a month after the payment.
TEST_P(RuvDMFuncProcessoTrabInfoDepTeste, DataDaMolestia) {
  const char* classe = "TnRuvDMFuncProcessoTrabInfoIrCompl";
  struct Caso {
    const char* versao;
    const char* pagamento;
    const char* laudo;
    std::string erro;
  };
  // Each case has its own payment month, which keeps the rows apart. Under S-1.3 a report of
  // 01/07/2025 is after the payment of 06/2025 and is refused, while under S-1.2 one of 01/08/2025
  // passes for a payment of 07/2025.
  const Caso casos[] = {
      {"S_01_03_00", "03/2025", "20/03/2025", ""},
      {"S_01_03_00", "04/2025", "", std::string("DTLAUDO: ") + kMsgLaudoAntes1900},
      {"S_01_03_00", "05/2025", "01/01/1900", ""},
      {"S_01_03_00", "06/2025", "01/07/2025", std::string("DTLAUDO: ") + kMsgLaudoAposPagamento},
      {"S_01_03_00", "12/2023", "01/12/2023", std::string("SEQINFOIRCOMPL: ") + kMsgPagamentoAposLeiaute},
      {"S_01_02_00", "07/2025", "01/08/2025", ""},
      {"S_01_01_00", "08/2025", "01/08/2025", std::string("SEQINFOIRCOMPL: ") + kMsgSoLeiaute12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + c.pagamento + " " + c.laudo);
    Leiaute(c.versao);
    TnParesCampo campos;
    // An empty text leaves the field untouched, so that case saves a null date.
    if (*c.laudo) campos.push_back({"DTLAUDO", c.laudo});
    EXPECT_EQ(Salvar(classe, c.pagamento, campos), c.erro);
  }
}

// TEST_P only declares the tests; without an instantiation of the suite none of them would run.
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncProcessoTrabInfoDepTeste);

}  // namespace
}  // namespace nRuvDMFuncProcessoTrabInfoDep_U_test
}  // namespace corvane
