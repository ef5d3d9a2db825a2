#include "nRuvDMEstabAgencia_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "nRuvDMCedula_U.h"
#include "nRuvDMOutraEmpresaAgenciaBanco_U.h"

namespace corvane {
namespace nRuvDMEstabAgencia_U_test {

using namespace fw;
namespace {

class RuvDMEstabAgenciaTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESTABAGENCIA", "OUTRAEMPRESAAGENCIABANCO", "CEDULA"});
  }
  TnDMClientDataSet& Agencias() { return Abrir("TnRuvDMEstabAgencia"); }
  static TnParesCampo Conta(const char* banco, const char* conta) {
    return {{"CODIGOESTAB", "1"}, {"CODIGOBANCO", banco}, {"NUMEROAGENCIA", "1234"}, {"NUMEROCONTA", conta}};
  }
};

TEST_P(RuvDMEstabAgenciaTeste, BancoPreencheOServicoHabitual) {
  struct Caso {
    std::vector<const char*> bancos;  // chosen in this order
    const char* identificacao;        // "" empty
    const char* descricao;
  };
  const Caso casos[] = {
      {{"104"}, "", "FOLHA PAGAMENTO"},
      {{"237"}, "3", ""},
      {{"275"}, "3", ""},
      {{"409"}, "8", "CONTAS A PAGAR"},
      {{"1"}, "", ""},
      {{"409", "104"}, "8", "FOLHA PAGAMENTO"},  // what the new bank leaves alone stays
      {{"237", "409"}, "8", "CONTAS A PAGAR"},   // the bank's values overwrite the row's
  };
  TnDMClientDataSet& dm = Agencias();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bancos.back());
    ds.Append();
    for (const char* banco : c.bancos) DigitarCampo(dm, "CODIGOBANCO", banco);
    EXPECT_EQ(ds.FieldByName("IDENTIFSERVICO").ComoString(), c.identificacao);
    EXPECT_EQ(ds.FieldByName("DESCRTIPOSERV").ComoString(), c.descricao);
    ds.Cancel();
  }
}

TEST_P(RuvDMEstabAgenciaTeste, NovaContaComPadroesEContaComZerosELetras) {
  TnDMClientDataSet& dm = Agencias();
  Digitar(dm, Conta("1", "000123-X"));
  auto& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 1);
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, NUMEROCONTA, TIPOCONTA, CARTAOSALARIO, HISTORICOPARACREDITO, "
                   "NUMEROSEQARQ, NUMEROSEQHOLERIT, VALIDACPFFUNCIONARIO, DISPONIBILIZACAOHOLERITE FROM ESTABAGENCIA"),
            "1,000123-X,1,1,0,1,1,0,0;");
  // Another company's accounts are not this company's.
  Semear("ESTABAGENCIA", {{"CODIGOEMPRESA", 2}, {"CODIGOESTAB", 1}, {"CODIGOBANCO", 1}, {"NUMEROAGENCIA", 1},
                          {"NUMEROCONTA", "9"}});
  dm.Refresh();
  EXPECT_EQ(ds.RecordCount(), 1);
}

TEST_P(RuvDMEstabAgenciaTeste, ValoresRecusadosComSuaMensagem) {
  struct Caso {
    const char* campo;
    const char* texto;
    const char* erro;
  };
  const Caso casos[] = {
      {"VALIDACPFFUNCIONARIO", "2", "VALIDACPFFUNCIONARIO: Valor lógico inválido!"},
      {"VALIDACPFFUNCIONARIO", "1", ""},
      {"TIPOCONTA", "3", "TIPOCONTA: Tipo da conta inválido!"},
      {"TIPOCONTA", "2", ""},
  };
  TnDMClientDataSet& dm = Agencias();
  int conta = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + "=" + c.texto);
    TnParesCampo campos = Conta("1", std::to_string(conta++).c_str());
    campos.emplace_back(c.campo, c.texto);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), c.erro);
  }
}

TEST_P(RuvDMEstabAgenciaTeste, DisponibilizacaoSoNoBanco341EHistoricoSoNo33) {
  struct Caso {
    const char* banco;
    bool disponibilizacao, historico;
  };
  const Caso casos[] = {{"341", true, false}, {"33", false, true}, {"1", false, false}};
  TnDMClientDataSet& dm = Agencias();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    ds.Append();
    DigitarCampo(dm, "CODIGOBANCO", c.banco);
    EXPECT_EQ(dm.CampoEditavel("DISPONIBILIZACAOHOLERITE"), c.disponibilizacao);
    EXPECT_EQ(dm.CampoEditavel("HISTORICOPARACREDITO"), c.historico);
    ds.Cancel();
  }
}

TEST_P(RuvDMEstabAgenciaTeste, ContaDeOutraEmpresaGuardaZerosAEsquerda) {
  auto& dm = Abrir("TnRuvDMOutraEmpresaAgenciaBanco");
  Digitar(dm, {{"CODIGOOUTEMP", "7"},
               {"CODIGOBANCO", "1"},
               {"NUMEROAGENCIA", "10"},
               {"NUMEROCONTA", "0000123456789012"},
               {"TIPOCONTA", "1"},
               {"CARTAOSALARIO", "0"},
               {"VALORTARIFA", "0"}});
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOOUTEMP, NUMEROCONTA FROM OUTRAEMPRESAAGENCIABANCO"),
            "1,7,0000123456789012;");
}

TEST_P(RuvDMEstabAgenciaTeste, CedulaMaiorQueZero) {
  auto& dm = Abrir<TnRuvDMCedula>("TnRuvDMCedula");
  const std::string recusa = std::string("VALORCEDULA: ") + kMsgValorCedulaInvalido;
  for (const char* valor : {"0", "-5"}) EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"VALORCEDULA", valor}}); }), recusa);
  for (const char* valor : {"0,01", "100"}) EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"VALORCEDULA", valor}}); }), "");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT VALORCEDULA FROM CEDULA ORDER BY 1"), "0.01;100.00;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMEstabAgenciaTeste);

}  // namespace
}  // namespace nRuvDMEstabAgencia_U_test
}  // namespace corvane
