#include "nRuvDMDependente_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nBeneficiariosTeste_U.h"
#include "nRuvDCDependente_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "corvane/registries/employee/nRuvDMFuncContratoCompleto_U.h"

namespace corvane {
namespace nRuvDMDependente_U_test {

using namespace fw;
namespace {

constexpr const char* kCPF1 = "529.982.247-25";
constexpr const char* kCPF2 = "111.444.777-35";
constexpr const char* kCPF3 = "246.813.579-28";

// The demo company: Ana (contract 1, admitted 01/02/2024, no dependants),
// Bruno (2, 03/06/2024, a parent counted for income tax, here his father)
// and Carla (3, 17/03/2025, two children). The mothers every demo worker has
// are left out, so that the registry's rules start from no mother.
class RuvDMDependenteTeste : public TnTesteBeneficiarios {
 protected:
  void SetUp() override {
    TnTesteBeneficiarios::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND PARENTESCO = '03' AND SEXO = 2 AND "
                       "CODIGOFUNCCONTR <> 2");
    Conexao().Executar("UPDATE DEPENDENTE SET SEXO = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                       "CODIGODEPEND = 1");
  }
  TnRuvDMDependente& Dependentes() { return Abrir<TnRuvDMDependente>("TnRuvDMDependente"); }
  // A child of the contract: the fields given follow the contract, the name,
  // the birth and the kinship.
  static TnParesCampo Dependente(const char* contrato, const std::string& nascimento, const char* parentesco,
                                 const TnParesCampo& outros = {}) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", contrato},
                        {"NOMEDEPEND", "Dependente de Teste"},
                        {"DATANASC", nascimento},
                        {"PARENTESCO", parentesco}};
    campos.insert(campos.end(), outros.begin(), outros.end());
    return campos;
  }
  std::string Gravar(const TnParesCampo& campos) {
    auto& dm = Dependentes();
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  static std::string Campo(const char* campo, const std::string& mensagem) { return std::string(campo) + ": " + mensagem; }
};

TEST(DependenteMensagens, IdadeDoCPFDaEmpresaNaMensagem) {
  EXPECT_EQ(MensagemCPFObrigatorioPelaIdade(10, 8),
            "O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( 10 ) é maior ou igual a 08 "
            "anos!");
  EXPECT_EQ(MensagemCPFObrigatorioPelaIdade(7, 0),
            "O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( 7 ) é maior ou igual a 00 "
            "anos!");
  EXPECT_EQ(MensagemCPFObrigatorioPelaIdade(15, 12),
            "O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( 15 ) é maior ou igual a 12 "
            "anos!");
}

TEST(DependenteMensagens, CPFInformado) {
  EXPECT_TRUE(CPFInformado(TnValor(std::string(kCPF1))));
  EXPECT_FALSE(CPFInformado(TnValor(std::string(kCPFNaoInformado))));
  EXPECT_FALSE(CPFInformado(TnValor(std::string("52998224725"))));
  EXPECT_FALSE(CPFInformado(TnValor()));
}

// A son of 10 without CPF in a company whose CPF age is 8: each of the
// three duties in turn, as what the row says of him changes; at 7 none.
TEST_P(RuvDMDependenteTeste, DeverDoCPFPelaIdade) {
  Leiaute("S_01_02_00");
  struct Caso {
    int idade;
    const char *limiteIR, *limiteSalFam;
    std::string erro;
  };
  const Caso casos[] = {
      {10, "21", "14", Campo("CPFDEPEND", kMsgCPFDependenteIR)},
      {10, "9", "14", Campo("CPFDEPEND", kMsgCPFDependenteSalarioFamilia)},
      {10, "9", "9", Campo("CPFDEPEND", MensagemCPFObrigatorioPelaIdade(10, 8))},
      {10, "0", "9", ""},
      {7, "21", "14", ""},
      {7, "9", "14", ""},
      {7, "9", "0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.idade) + " IR " + c.limiteIR + " SF " + c.limiteSalFam);
    EXPECT_EQ(Gravar(Dependente("1", NascidoHa(c.idade), "01",
                                {{"IDADELIMIR", c.limiteIR}, {"IDADELIMSALFAM", c.limiteSalFam}})),
              c.erro);
  }
  // From S-1.3 on a dependant counted for income tax has a CPF at any age.
  Leiaute("S_01_03_00");
  EXPECT_EQ(Gravar(Dependente("1", NascidoHa(2), "01")), Campo("CPFDEPEND", kMsgCPFDependenteIR));
  EXPECT_EQ(Gravar(Dependente("1", NascidoHa(2), "01", {{"CPFDEPEND", kCPF1}})), "");
}

// The placeholder is no CPF for the duty, yet it is compared with the
// establishments; a parent whom nothing asks a CPF of passes without one.
TEST_P(RuvDMDependenteTeste, CPFConferidoEDoEstabelecimento) {
  Leiaute("S_01_02_00");
  Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", "Produtor"}, {"TIPOINSCR", 1},
                   {"INSCRFEDERAL", kCPF2}});
  struct Caso {
    const char* parentesco;
    int idade;
    const char* cpf;
    std::string erro;
  };
  const Caso casos[] = {
      {"01", 10, kCPFNaoInformado, Campo("CPFDEPEND", kMsgCPFDependenteIR)},
      {"03", 60, kCPFNaoInformado, ""},
      {"03", 60, "", ""},
      {"03", 60, "123.456.789-00", Campo("CPFDEPEND", kMsgCPFInvalido)},
      {"03", 60, kCPF2, Campo("CPFDEPEND", kMsgCPFDoEstabelecimento)},
      {"03", 60, kCPF1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.parentesco) + " " + c.cpf);
    TnParesCampo outros;
    if (*c.cpf) outros.push_back({"CPFDEPEND", c.cpf});
    EXPECT_EQ(Gravar(Dependente("1", NascidoHa(c.idade), c.parentesco, outros)), c.erro);
  }
  ExecutarSQLDireto("UPDATE ESTAB SET INSCRFEDERAL = :I WHERE CODIGOESTAB = 2", {{"I", kCPFNaoInformado}});
  EXPECT_EQ(Gravar(Dependente("1", NascidoHa(60), "04", {{"CPFDEPEND", kCPFNaoInformado}})),
            Campo("CPFDEPEND", kMsgCPFDoEstabelecimento));
}

// The kinship proposes the ages (children: family allowance up to 14, Lei
// 8.213/1991 art. 65; income tax up to 21, Lei 9.250/1995 art. 35; a
// student child 24, one unable to work any age) and the monthly control.
TEST_P(RuvDMDependenteTeste, PadroesDoParentesco) {
  auto& dm = Dependentes();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  struct Caso {
    const char* parentesco;
    const char *salFam, *ir;
  };
  const Caso casos[] = {{"01", "14", "21"}, {"02", "0", "0"},   {"11", "14", "21"}, {"17", "14", "24"},
                        {"18", "200", "200"}, {"03", "0", "0"}, {"13", "14", "21"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parentesco);
    DigitarCampo(dm, "FORMACONTROLEIR", "2");
    DigitarCampo(dm, "PARENTESCO", c.parentesco);
    EXPECT_EQ(ds.FieldByName("IDADELIMSALFAM").ComoString(), c.salFam);
    EXPECT_EQ(ds.FieldByName("IDADELIMIR").ComoString(), c.ir);
    EXPECT_EQ(ds.FieldByName("FORMACONTROLEIR").ComoString(), "1");
    EXPECT_EQ(dm.EstadoCampo("IDADELIMSALFAM").enabled, std::string(c.salFam) != "0");
  }
  // The person may still change them.
  DigitarCampo(dm, "IDADELIMIR", "24");
  EXPECT_EQ(ds.FieldByName("IDADELIMIR").ComoString(), "24");
  dm.Cancelar();
  // An existing row in edit: 01 -> 02 -> 01.
  ASSERT_TRUE(LocalizarPorChave(ds, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", "1"}}));
  DigitarCampo(dm, "PARENTESCO", "02");
  EXPECT_EQ(ds.FieldByName("IDADELIMSALFAM").ComoString() + "/" + ds.FieldByName("IDADELIMIR").ComoString(), "0/0");
  DigitarCampo(dm, "PARENTESCO", "01");
  EXPECT_EQ(ds.FieldByName("IDADELIMSALFAM").ComoString() + "/" + ds.FieldByName("IDADELIMIR").ComoString(), "14/21");
  dm.Cancelar();
}

// Saving a kinship other than a child's clears what only a child has, and
// outside the kinships eSocial asks it of, the description.
TEST_P(RuvDMDependenteTeste, CamposDeFilhoLimpos) {
  auto& dm = Dependentes();
  auto& ds = dm.nClientDataSet();
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, Dependente("1", NascidoHa(40), "02", {{"CPFDEPEND", kCPF1}}));
                   ds.Edit();
                   for (const char* campo : {"CARTORIO", "LIVROREG", "FOLHALIVROREG", "NUMEROREG", "DESCRDEP"})
                     ds.FieldByName(campo).DefinirValor(std::string("X"));
                   ds.FieldByName("IDADELIMSALFAM").DefinirValor(std::int16_t{14});
                   ds.FieldByName("CONTROLEVACIN").DefinirValor(std::int16_t{1});
                   ds.FieldByName("DATAVACIN").DefinirValor(fw::teste::Data("01/01/2020"));
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT IDADELIMSALFAM, CARTORIO, LIVROREG, FOLHALIVROREG, NUMEROREG, CONTROLEVACIN, DATAVACIN, "
                   "DESCRDEP FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 1"),
            ",,,,,,,;");
  // An uncle keeps his description.
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, Dependente("1", NascidoHa(50), "07", {{"CPFDEPEND", kCPF2}, {"DESCRDEP", "Tio"}}));
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT DESCRDEP FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 1 AND PARENTESCO = '07'"), "Tio;");
}

TEST_P(RuvDMDependenteTeste, UmaSoMaePorContrato) {
  const TnParesCampo mae{{"SEXO", "2"}, {"CPFDEPEND", kCPF1}};
  ASSERT_EQ(Gravar(Dependente("2", NascidoHa(60), "03", mae)), "");
  EXPECT_EQ(Gravar(Dependente("2", NascidoHa(61), "03", {{"SEXO", "2"}, {"CPFDEPEND", kCPF2}})), kMsgSegundaMae);
  // A father and another contract's mother pass.
  EXPECT_EQ(Gravar(Dependente("2", NascidoHa(62), "03", {{"SEXO", "1"}, {"CPFDEPEND", kCPF2}})), "");
  EXPECT_EQ(Gravar(Dependente("1", NascidoHa(62), "03", {{"SEXO", "2"}, {"CPFDEPEND", kCPF3}})), "");
  // The mother herself is edited.
  auto& dm = Dependentes();
  const std::string codigo =
      Linhas("SELECT CODIGODEPEND FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 2 AND SEXO = 2").substr(0, 1);
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"CODIGODEPEND", codigo}},
                              {{"NOMEDEPEND", "Mãe de Bruno"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT NOMEDEPEND FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 2 AND SEXO = 2"), "Mãe de Bruno;");
}

// Carla was admitted on 17/03/2025: the certificate's competence may be in
// March, not before; nor before the month of birth.
TEST_P(RuvDMDependenteTeste, CompetenciaDaCertidao) {
  struct Caso {
    const char *nascimento, *parentesco, *limiteIR, *certidao;
    std::string erro;
  };
  const Caso casos[] = {
      {"01/01/2019", "01", "21", "01/03/2025", ""},
      {"01/01/2019", "01", "21", "17/03/2025", ""},
      {"01/01/2019", "01", "21", "28/02/2025", Campo("ENTREGACERT", kMsgCertidaoAntesAdmissao)},
      {"10/05/2025", "01", "21", "01/05/2025", ""},
      {"10/05/2025", "01", "21", "30/04/2025", Campo("ENTREGACERT", kMsgCertidaoAntesNascimento)},
      {"01/01/2019", "01", "0", "", Campo("ENTREGACERT", kMsgCertidaoNula)},
      {"01/01/1980", "02", "0", "", ""},
      {"01/01/1980", "02", "200", "01/02/2025", Campo("ENTREGACERT", kMsgCertidaoAntesAdmissao)},
  };
  const char* cpfs[] = {kCPF1, kCPF2, kCPF3};
  int i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nascimento) + " " + c.parentesco + " " + c.certidao);
    TnParesCampo outros{{"CPFDEPEND", cpfs[i++ % 3]}, {"IDADELIMIR", c.limiteIR}};
    if (std::string(c.parentesco) == "01") outros.push_back({"IDADELIMSALFAM", "0"});
    outros.push_back({"ENTREGACERT", c.certidao});
    EXPECT_EQ(Gravar(Dependente("3", c.nascimento, c.parentesco, outros)), c.erro);
    Conexao().Executar("DELETE FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND > 2");
  }
  // Proposed: the later of the birth and the admission.
  auto& dm = Dependentes();
  Digitar(dm, Dependente("3", "01/01/2019", "01", {{"CPFDEPEND", kCPF1}}));
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENTREGACERT").ComoString(), "17/03/2025");
  dm.Cancelar();
}

// The death date is refused while a health plan of the dependant runs past
// it or an alimony to the same CPF in the contract ends after it.
TEST_P(RuvDMDependenteTeste, ObitoComPlanoDeSaudeOuPensaoAtivos) {
  ASSERT_EQ(Gravar(Dependente("1", "01/01/2015", "01", {{"CPFDEPEND", kCPF1}})), "");
  const std::string codigo = Linhas("SELECT CODIGODEPEND FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 1").substr(0, 1);
  const TnData inicio = fw::teste::Data("01/01/2025");
  auto plano = [&](const TnValor& fim) {
    Esvaziar({"FUNCPLANOSAUDEDEPEND", "FUNCPLANOSAUDE"});
    Semear("FUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOOUTEMP", 10},
                              {"DATAINICIAL", inicio}, {"DATAFINAL", fim}});
    Semear("FUNCPLANOSAUDEDEPEND", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOOUTEMP", 10},
                                    {"DATAINICIAL", inicio}, {"CODIGODEPEND", TnValor(codigo).ComoInteger()}});
  };
  auto pensao = [&](const char* cpf, const char* fim) {
    Esvaziar({"PENSAOJUDEV", "PENSAOJUD"});
    Semear("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1}, {"NOMEBENEF", "Filho"},
                         {"CPFBENEF", cpf}, {"DATAINICIAL", inicio}, {"DATAFINAL", fw::teste::Data(fim)}});
  };
  auto nenhum = [&] { Esvaziar({"FUNCPLANOSAUDEDEPEND", "FUNCPLANOSAUDE", "PENSAOJUDEV", "PENSAOJUD"}); };
  const std::string recusa = Campo("DATABAIXA", kMsgObitoComCadastrosAtivos);
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::string erro;
  };
  const Caso casos[] = {
      {"plano sem fim", [&] { plano(TnValor()); }, recusa},
      {"plano até depois", [&] { plano(fw::teste::Data("30/06/2025")); }, recusa},
      {"plano até o óbito", [&] { plano(fw::teste::Data("10/06/2025")); }, ""},
      {"pensão até depois", [&] { nenhum(); pensao(kCPF1, "31/12/2025"); }, recusa},
      {"pensão até o óbito", [&] { pensao(kCPF1, "10/06/2025"); }, ""},
      {"pensão de outro CPF", [&] { pensao(kCPF2, "31/12/2025"); }, ""},
      {"nada ativo", nenhum, ""},
  };
  auto& dm = Dependentes();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.preparar();
    EXPECT_EQ(Erro(dm, [&] {
                AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"CODIGODEPEND", codigo}},
                                {{"DATABAIXA", "10/06/2025"}});
              }),
              c.erro);
    Conexao().Executar("UPDATE DEPENDENTE SET DATABAIXA = NULL WHERE CODIGOFUNCCONTR = 1");
    dm.Refresh();
  }
  // Every save of a row with a death date is checked, not only its entry.
  Conexao().Executar("UPDATE DEPENDENTE SET DATABAIXA = '2025-06-10' WHERE CODIGOFUNCCONTR = 1");
  plano(TnValor());
  dm.Refresh();
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"CODIGODEPEND", codigo}},
                              {{"NOMEDEPEND", "Outro nome"}});
            }),
            recusa);
}

// (A birth before 1890 does not get this far: the framework takes dates from 1900 on.)
TEST_P(RuvDMDependenteTeste, RecusasDoCadastro) {
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const std::string futuro = TnData::Hoje().SomarDias(1).ParaTextoBR();
  const Caso casos[] = {
      {Dependente("1", futuro, "02"), Campo("DATANASC", kMsgNascimentoFuturo)},
      {Dependente("1", NascidoHa(40), "23"), Campo("PARENTESCO", kMsgParentescoInvalido)},
      {Dependente("1", NascidoHa(40), "02", {{"SEXO", "3"}}), Campo("SEXO", kMsgSexoInvalido)},
      {Dependente("1", NascidoHa(40), "02", {{"ESTADOCIVIL", "10"}}), Campo("ESTADOCIVIL", kMsgEstadoCivilInvalido)},
      {Dependente("1", NascidoHa(40), "02", {{"GRAUINSTR", "14"}}), Campo("GRAUINSTR", kMsgGrauInstrucaoInvalido)},
      {Dependente("1", NascidoHa(40), "02", {{"NOMEDEPEND", "   "}}), Campo("NOMEDEPEND", kMsgNomeDependenteNulo)},
      {Dependente("1", NascidoHa(40), "02", {{"GRAUINSTR", "9"}, {"ESTADOCIVIL", "9"}}), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Gravar(c.campos), c.erro);
  }
}

// Import mode runs none of the registry's checks: the framework's own stay.
TEST_P(RuvDMDependenteTeste, ImportacaoSemAsRegrasDoCadastro) {
  auto& dm = Dependentes();
  dm.SetImportacao(true);
  const std::string futuro = TnData::Hoje().SomarDias(1).ParaTextoBR();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Dependente("1", futuro, "01", {{"CPFDEPEND", "123.456.789-00"}}));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CPFDEPEND FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 1"), "123.456.789-00;");
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, Dependente("1", futuro, "01", {{"IDADELIMIR", "201"}})); }), "");
  dm.Cancelar();
}

// The income-tax flag and its end date follow the row: a child counts up to
// the month before his 21st birthday, a spouse without an age limit never,
// a death ends it, an exclusion period of today's month suspends it.
TEST_P(RuvDMDependenteTeste, DependenteDoIRESuaDataFinal) {
  auto& dm = Dependentes();
  auto& ds = dm.nClientDataSet();
  Digitar(dm, Dependente("1", "15/06/2015", "01", {{"CPFDEPEND", kCPF1}}));
  EXPECT_EQ(ds.FieldByName("EHDEPENDENTEIR").ComoString(), "1");
  EXPECT_EQ(ds.FieldByName("DATAFIMIR").ComoString(), "31/05/2036");
  DigitarCampo(dm, "FORMACONTROLEIR", "2");
  EXPECT_EQ(ds.FieldByName("DATAFIMIR").ComoString(), "31/12/2036");
  DigitarCampo(dm, "DATABAIXA", "10/06/2025");
  EXPECT_EQ(ds.FieldByName("DATAFIMIR").ComoString(), "10/06/2025");
  DigitarCampo(dm, "DATABAIXA", "");
  DigitarCampo(dm, "PARENTESCO", "02");
  EXPECT_EQ(ds.FieldByName("EHDEPENDENTEIR").ComoString(), "0");
  EXPECT_TRUE(ds.FieldByName("DATAFIMIR").EhNulo());
  DigitarCampo(dm, "PARENTESCO", "01");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT EHDEPENDENTEIR, DATAFIMIR, ORIGEMDADO, TIPOALTERACAOESOCIAL FROM DEPENDENTE WHERE "
                   "CODIGOFUNCCONTR = 1"),
            "1,31/05/2036,2,1;");
  // Read only: the person types neither.
  EXPECT_FALSE(dm.CampoEditavel("DATAFIMIR"));
  EXPECT_FALSE(dm.CampoEditavel("EHDEPENDENTEIR"));
  // Excluded this month: an edit of the birth date gives "0"; the edit is an alteration.
  const TnData mes = TnData::Hoje().InicioDoMes();
  Semear("DEPENDPERIR", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGODEPEND", ds.FieldByName("CODIGODEPEND").Valor()},
                         {"DATAINICIAL", mes}, {"DATAFINAL", mes}});
  AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"CODIGODEPEND", ds.FieldByName("CODIGODEPEND").ComoString()}},
                  {{"DATANASC", "16/06/2015"}});
  EXPECT_EQ(Linhas("SELECT EHDEPENDENTEIR, TIPOALTERACAOESOCIAL FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 1"), "0,2;");
}

// A child whose flag the expressions set lowers his parent's IRRF base by
// one dependant deduction: Bruno's March 2025, 2.378,85 less INSS 191,33
// and his father's 189,59 (1.997,93), less his son's 189,59: 1.808,34.
TEST_P(RuvDMDependenteTeste, FilhoNovoDeduzNaBaseDoIRRF) {
  auto base = [&] {
    payroll::TCalculoFolha calculo;
    calculo.Empresas = "1";
    calculo.CodigoPerCalculo = fw::teste::kPeriodoDemo;
    calculo.Contratos = "2";
    calculo.Simulado = true;
    calculo.ExecutarCalculo(Conexao());
    const auto& r = calculo.Resultados();
    if (r.size() != 1 || !r[0].Item(payroll::kEventoIRRF)) return std::string("sem cálculo");
    return r[0].Item(payroll::kEventoIRRF)->base.ParaTextoBR(2, false);
  };
  EXPECT_EQ(base(), "1997,93");
  ASSERT_EQ(Gravar(Dependente("2", "01/01/2015", "01", {{"CPFDEPEND", kCPF1}})), "");
  EXPECT_EQ(Linhas("SELECT EHDEPENDENTEIR FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 2 AND PARENTESCO = '01'"), "1;");
  EXPECT_EQ(base(), "1808,34");
}

// The retification screen's tab: the contract's dependants, the contract
// not shown, no deletion; a new one is the contract's and numbered in it.
TEST_P(RuvDMDependenteTeste, AbaDaRetificacaoDoContrato) {
  auto& retificacao = Abrir("TnRuvDMFuncContratoRetificacao");
  ASSERT_TRUE(LocalizarPorChave(retificacao.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}));
  TnDMClientDataSet& aba = retificacao.CriarDetalhe("TnRuvDMDependenteDet");
  EXPECT_EQ(aba.Nome(), "nRuvDMDependenteDetDependente");
  EXPECT_EQ(aba.nClientDataSet().RecordCount(), 2);
  EXPECT_FALSE(aba.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(aba.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_EQ(Erro(aba, [&] {
              Digitar(aba, {{"NOMEDEPEND", "Fábio Ferreira"}, {"DATANASC", "01/01/2021"}, {"PARENTESCO", "01"},
                            {"CPFDEPEND", kCPF1}});
              aba.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGODEPEND FROM DEPENDENTE WHERE NOMEDEPEND = 'Fábio Ferreira'"),
            "3,3;");
}

// The portal staging posts each staged dependant through an instance named
// with "_Ins", without a form.
TEST_P(RuvDMDependenteTeste, InstanciaDaImportacaoDoPortal) {
  auto& dm = dynamic_cast<TnRuvDMDependente&>(InstanciasDM(Contexto()).CriarDM("TnRuvDMDependente", nullptr, "_Ins"));
  EXPECT_EQ(dm.Nome(), "nRuvDMDependente_Ins");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(1);
  ds.FieldByName("NOMEDEPEND").DefinirValor(std::string("Gabriel Souza"));
  ds.FieldByName("DATANASC").DefinirValor(fw::teste::Data("05/05/2020"));
  ds.FieldByName("PARENTESCO").DefinirValor(std::string("01"));
  ds.FieldByName("CPFDEPEND").DefinirValor(std::string(kCPF3));
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, IDADELIMIR, IDADELIMSALFAM, ENTREGACERT, EHDEPENDENTEIR FROM DEPENDENTE "
                   "WHERE CODIGOFUNCCONTR = 1"),
            "1,21,14,01/02/2024,1;");
}

// The lookup twin: each dependant with the worker's name, in the orders offered.
TEST_P(RuvDMDependenteTeste, ConsultaDosDependentes) {
  auto& dc = Abrir("TnRuvDCDependente");
  auto& ds = dc.nClientDataSet();
  EXPECT_EQ(std::to_string(ds.RecordCount()) + ";", Linhas("SELECT COUNT(*) FROM DEPENDENTE WHERE CODIGOEMPRESA = 1"));
  ASSERT_TRUE(LocalizarPorChave(ds, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", "2"}}));
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Carla Ferreira");
  EXPECT_EQ(ds.FieldByName("NOMEDEPEND").ComoString(), "Elisa Ferreira");
  EXPECT_EQ(ds.IndexNames().size(), 6u);
  EXPECT_FALSE(dc.ActionHabilitada(TnDataSetAction::Insert));
}

// The tabs are the school-attendance and exclusion-period registries.
class RuvDMDependenteAbasTeste : public RuvDMDependenteTeste {};

// The tabs, made with the instance's suffix; the school attendance only for
// a child, with the company's vaccination control on; the web client reads
// the control afresh.
TEST_P(RuvDMDependenteAbasTeste, AbasDoDependente) {
  auto& dm = Dependentes();
  ASSERT_EQ(dm.InfoDetalhes().size(), 2u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, kClasseEducacaoDependente);
  EXPECT_EQ(dm.InfoDetalhes()[1].titulo, "Períodos Exclusão IR Dependentes");
  EXPECT_EQ(dm.InfoDetalhes()[1].camposMestre, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND");
  EXPECT_EQ(dm.PegarJsonConfigExtra(), R"({"FVacinFreq":false})");
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", "1"}}));
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes()[0]));
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes()[1]));
  EXPECT_FALSE(dm.EstadoCampo("CONTROLEVACIN").enabled);
  Conexao().Executar("UPDATE CFGEMPRESARUV SET VACINFREQ = '1' WHERE CODIGOEMPRESA = 1");
  for (const char* classe : {"TnRuvDMDependente", "TnRuvDMDependenteDet"}) {
    const auto metodo = MetodoCloud(classe, "PegarJsonConfigExtra");
    ASSERT_TRUE(metodo) << classe;
    EXPECT_EQ((*metodo)(dm, "{}"), R"({"FVacinFreq":true})");
  }
  EXPECT_TRUE(dm.VacinFreq());
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes()[0]));
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"CODIGODEPEND", "1"}}));
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes()[0]));  // a parent
  EXPECT_FALSE(dm.EstadoCampo("CONTROLEVACIN").enabled);
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", "1"}}));
  EXPECT_TRUE(dm.EstadoCampo("CONTROLEVACIN").enabled);
  TnDMClientDataSet& periodos = dm.CriarDetalhe(kClassePeriodoIRDependente);
  EXPECT_EQ(periodos.Nome(), "nRuvDMDependPerIR");
  EXPECT_EQ(periodos.nClientDataSet().RecordCount(), 0);
}

// Day care: with the company's control the limit of a child proposes 72
// months and keeps what is typed; without it, or for another kinship, 0.
TEST_P(RuvDMDependenteTeste, IdadeDaCreche) {
  auto& dm = Dependentes();
  auto& ds = dm.nClientDataSet();
  Digitar(dm, Dependente("1", NascidoHa(2), "01", {{"CPFDEPEND", kCPF1}}));
  EXPECT_FALSE(dm.EstadoCampo("IDADELIMCRECHE").enabled);
  dm.Cancelar();
  Conexao().Executar("UPDATE CFGEMPRESARUV SET CONTROLECRECHE = '1' WHERE CODIGOEMPRESA = 1");
  Digitar(dm, Dependente("1", NascidoHa(2), "01", {{"CPFDEPEND", kCPF1}}));
  EXPECT_TRUE(dm.EstadoCampo("IDADELIMCRECHE").enabled);
  EXPECT_TRUE(dm.EstadoCampo("IDADEMINCRECHE").enabled);
  EXPECT_EQ(ds.FieldByName("IDADELIMCRECHE").ComoString(), "72");
  DigitarCampo(dm, "IDADELIMCRECHE", "60");
  EXPECT_EQ(ds.FieldByName("IDADELIMCRECHE").ComoString(), "60");
  DigitarCampo(dm, "PARENTESCO", "02");
  EXPECT_EQ(ds.FieldByName("IDADELIMCRECHE").ComoString(), "0");
  EXPECT_FALSE(dm.EstadoCampo("IDADELIMCRECHE").enabled);
  dm.Cancelar();
}

// In the cloud client the kinship's ages are forced by the expressions and
// the person may still type them; the derived ones stay the expressions'.
TEST_P(RuvDMDependenteTeste, IdadesNaNuvem) {
  ModosHost(Contexto()).cloud = true;
  auto& dm = Dependentes();
  EXPECT_TRUE(dm.GetDefinicao("IDADELIMIR").ForcarValor());
  EXPECT_TRUE(dm.GetDefinicao("IDADELIMSALFAM").ForcarValor());
  EXPECT_FALSE(dm.ValorSoDaExpressao("IDADELIMIR"));
  EXPECT_FALSE(dm.ValorSoDaExpressao("IDADELIMSALFAM"));
  EXPECT_TRUE(dm.ValorSoDaExpressao("DATAFIMIR"));
  EXPECT_TRUE(dm.ValorSoDaExpressao("EHDEPENDENTEIR"));
  EXPECT_FALSE(dm.ValorSoDaExpressao("IDADELIMCRECHE"));
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "PARENTESCO", "17");
  EXPECT_EQ(ds.FieldByName("IDADELIMIR").ComoString(), "24");
  DigitarCampo(dm, "IDADELIMIR", "22");
  EXPECT_EQ(ds.FieldByName("IDADELIMIR").ComoString(), "22");
  dm.Cancelar();
  ModosHost(Contexto()).cloud = false;
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMDependenteTeste);
TAVIREL_NOS_DOIS_MOTORES(RuvDMDependenteAbasTeste);

}  // namespace
}  // namespace nRuvDMDependente_U_test
}  // namespace corvane
