#include "nRuvDMIRRFFolhaInfoProcRet_U.h"

#include <gtest/gtest.h>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMIRRFFolhaInfoProcRet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kProcesso = "0001234-56.2024.4.03";

class IRRFFolhaInfoProcRetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IRRFFOLHAINFOPROCRETBENEFPEN", "IRRFFOLHAINFOPROCRETDEDUSP", "IRRFFOLHAINFOPROCRETINFVLR",
              "IRRFFOLHAINFOPROCRET", "PROCESSOJUDADMINDICSUSP", "PROCESSOJUDADM"});
    SelecionarDemo();
  }

  void SemearProcesso(const char* depositoMontante) {
    Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 1}, {"NUMEROPROC", kProcesso}});
    Semear("PROCESSOJUDADMINDICSUSP", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 1},
                                       {"CODIGOINDICSUSP", "5"}, {"DEPOSITOMONT", depositoMontante}});
  }

  // The key of the process row down to `nivel` columns, then `extra`.
  static TnParesCampo Chave(std::size_t nivel, const TnParesCampo& extra) {
    const TnParesCampo chave{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAPGTO", "05/03/2025"},
                             {"TPPROCRET", "2"},     {"NRPROCRET", kProcesso},  {"CODSUSP", "5"},
                             {"INDAPURACAO", "1"},   {"SEQDEDSUSP", "1"}};
    TnParesCampo campos(chave.begin(), chave.begin() + static_cast<std::ptrdiff_t>(nivel));
    campos.insert(campos.end(), extra.begin(), extra.end());
    return campos;
  }
};

// A number the process registry lacks: the web client refuses it, elsewhere
// "Não" refuses and "Sim" keeps the row (to register the process).
TEST_P(IRRFFolhaInfoProcRetTeste, ProcessoNaoCadastrado) {
  const std::string recusa = std::string("NRPROCRET: ") + kMsgProcessoNaoCadastrado;
  {
    ModosHost(Contexto()).httpExe = true;
    auto& dm = Abrir("TnRuvDMIRRFFolhaInfoProcRet");
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Chave(6, {}));
                   dm.Gravar(); }), recusa);
    ModosHost(Contexto()).httpExe = false;
  }
  auto& dm = Abrir("TnRuvDMIRRFFolhaInfoProcRet");
  TnInterlocutorRoteiro& roteiro = Responder({"Não", "Sim"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Chave(6, {}));
                   dm.Gravar(); }), recusa);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Chave(6, {}));
                   dm.Gravar(); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            std::string(kMsgProcessoNaoCadastrado) + " Deseja abrir um cadastro para este número de processo?");
  EXPECT_EQ(Linhas("SELECT NRPROCRET FROM IRRFFOLHAINFOPROCRET"), std::string(kProcesso) + ";");
}

// A registered number is taken without a question.
TEST_P(IRRFFolhaInfoProcRetTeste, ProcessoCadastradoSemPergunta) {
  SemearProcesso("N");
  ModosHost(Contexto()).httpExe = true;
  auto& dm = Abrir("TnRuvDMIRRFFolhaInfoProcRet");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Chave(6, {}));
                   dm.Gravar(); }), "");
}

// The values of a process: the amount not withheld above zero, the others
// above zero when filled.
TEST_P(IRRFFolhaInfoProcRetTeste, ValoresDoProcesso) {
  SemearProcesso("S");
  struct Caso {
    TnParesCampo valores;
    const char* erro;
  };
  const Caso casos[] = {
      {{{"VLRNRETIDO", "0"}}, "VLRNRETIDO: O valor informado no campo Ret. Não Efetuada por Proc. Adm./Jud. deve ser maior que zero."},
      {{{"VLRNRETIDO", "10,00"}, {"VLRDEPJUD", "0"}},
       "VLRDEPJUD: O valor informado no campo Valor Dep. Judicial Proc. Adm./Jud. deve ser maior que zero."},
      {{{"VLRNRETIDO", "10,00"}, {"VLRCMPANOCAL", "0"}},
       "VLRCMPANOCAL: O valor informado no campo Valor Comp. Ano Cal. deve ser maior que zero."},
      {{{"VLRNRETIDO", "10,00"}, {"VLRCMPANOANT", "-1"}},
       "VLRCMPANOANT: O valor informado no campo Valor Comp. Anos Ant. deve ser maior que zero."},
      {{{"VLRNRETIDO", "10,00"}, {"VLRRENDSUSP", "0"}},
       "VLRRENDSUSP: O valor informado no campo Valor c/ Exig. Suspensa deve ser maior que zero"},
      {{{"VLRNRETIDO", "10,00"}, {"VLRDEPJUD", "4,00"}}, ""},
  };
  auto& dm = Abrir("TnRuvDMIRRFFolhaInfoProcRetInfVlr");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Chave(7, c.valores));
                   dm.Gravar(); }), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT VLRNRETIDO, VLRDEPJUD, VLRCMPANOCAL FROM IRRFFOLHAINFOPROCRETINFVLR"), "10.00,4.00,;");
}

// The judicial deposit is open only when the suspension deposits the full amount.
TEST_P(IRRFFolhaInfoProcRetTeste, DepositoJudicialSoComMontanteIntegral) {
  for (const char* montante : {"S", "N"}) {
    SCOPED_TRACE(montante);
    Esvaziar({"PROCESSOJUDADMINDICSUSP", "PROCESSOJUDADM"});
    SemearProcesso(montante);
    auto& dm = Abrir("TnRuvDMIRRFFolhaInfoProcRetInfVlr");
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : Chave(7, {})) DigitarCampo(dm, campo, texto);
    EXPECT_EQ(dm.EstadoCampo("VLRDEPJUD").enabled, std::string(montante) == "S");
    dm.Cancelar();
  }
}

// A private pension or FAPI deduction names a valid CNPJ; the others need none.
TEST_P(IRRFFolhaInfoProcRetTeste, DeducoesSuspensas) {
  struct Caso {
    TnParesCampo valores;
    std::string erro;
  };
  const std::string cnpj = std::string("CNPJENTIDPC: ") + kMsgCNPJInvalido;
  // The deduction's value is open once the process holds an amount with suspended exigibility.
  Semear("IRRFFOLHAINFOPROCRETINFVLR", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                                        {"DATAPGTO", fw::teste::Data("05/03/2025")}, {"TPPROCRET", 2},
                                        {"NRPROCRET", kProcesso}, {"CODSUSP", 5}, {"INDAPURACAO", 1},
                                        {"VLRNRETIDO", fw::teste::Dec("80.00")}, {"VLRRENDSUSP", fw::teste::Dec("50.00")}});
  const Caso casos[] = {
      {{{"INDTPDEDUCAO", "2"}, {"CNPJENTIDPC", "00.000.000/0000-00"}}, cnpj},
      {{{"INDTPDEDUCAO", "2"}, {"CNPJENTIDPC", "11.222.333/0001-80"}}, cnpj},
      {{{"INDTPDEDUCAO", "5"}, {"VLRDEDSUSP", "0"}},
       std::string("VLRDEDSUSP: ") + kMsgValorDeducaoSuspensa},
      {{{"INDTPDEDUCAO", "5"}}, ""},
      {{{"INDTPDEDUCAO", "2"}, {"CNPJENTIDPC", "11.222.333/0001-81"}}, ""},
  };
  auto& dm = Abrir("TnRuvDMIRRFFolhaInfoProcRetDedSusp");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Chave(7, c.valores));
                   dm.Gravar(); }), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT SEQDEDSUSP, INDTPDEDUCAO, CNPJENTIDPC FROM IRRFFOLHAINFOPROCRETDEDUSP ORDER BY SEQDEDSUSP"),
            "1,5,;2,2,11.222.333/0001-81;");
}

// A beneficiary needs a valid CPF and a value above zero; each accepted one
// is reminded that the CPF must be known to eSocial.
TEST_P(IRRFFolhaInfoProcRetTeste, BeneficiariosDaDeducao) {
  struct Caso {
    TnParesCampo valores;
    std::string erro;
  };
  const std::string cpf = std::string("CPFDEPEND: ") + kMsgCPFInvalido;
  const Caso casos[] = {
      {{{"CPFDEPEND", "000.000.000-00"}, {"VLRDEPENSUSP", "10,00"}}, cpf},
      {{{"CPFDEPEND", "529.982.247-24"}, {"VLRDEPENSUSP", "10,00"}}, cpf},
      {{{"CPFDEPEND", "529.982.247-25"}}, std::string("VLRDEPENSUSP: ") + kMsgValorDeducaoBeneficiario},
      {{{"CPFDEPEND", "529.982.247-25"}, {"VLRDEPENSUSP", "10,00"}}, ""},
  };
  TnInterlocutorRoteiro& roteiro = Responder();
  auto& dm = Abrir("TnRuvDMIRRFFolhaInfoProcRetBenefPen");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Chave(8, c.valores));
                   dm.Gravar(); }), c.erro);
  }
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgCPFDependenteESocial);
  EXPECT_EQ(Linhas("SELECT CPFDEPEND, VLRDEPENSUSP FROM IRRFFOLHAINFOPROCRETBENEFPEN"), "529.982.247-25,10.00;");
}

TAVIREL_NOS_DOIS_MOTORES(IRRFFolhaInfoProcRetTeste);

}  // namespace
}  // namespace nRuvDMIRRFFolhaInfoProcRet_U_test
}  // namespace corvane
