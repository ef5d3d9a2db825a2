#include "nRuvDMPensaoJud_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "nBeneficiariosTeste_U.h"
#include "nRuvDMDependente_U.h"
#include "nRuvDMPensaoJudEv_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/testsupport/nServicosCadastroTeste_U.h"
#include "platform/payroll/rules/nServicosCadastro_U.h"

namespace corvane {
namespace nRuvDMPensaoJud_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
namespace {

// Contract 3 (Carla) pays the demo alimony 1.
class RuvDMPensaoJudTeste : public TnTesteBeneficiarios {
 protected:
  TnRuvDMPensaoJud& Pensoes() { return Abrir<TnRuvDMPensaoJud>("TnRuvDMPensaoJud"); }
  static TnParesCampo Pensao(const TnParesCampo& outros) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"NOMEBENEF", "Beneficiária de Teste"},
                        {"CPFBENEF", "529.982.247-25"}, {"DATANASC", "10/05/1990"},
                        {"PARENTESCO", "01"},       {"PERCVALOR", "10"},
                        {"DESCONTAIRRF", "1"},      {"DATAINICIAL", "01/04/2025"},
                        {"DATAFINAL", "31/12/2026"}};
    for (const auto& [campo, valor] : outros) {
      bool trocado = false;
      for (auto& [c, v] : campos)
        if (c == campo) v = valor, trocado = true;
      if (!trocado) campos.emplace_back(campo, valor);
    }
    return campos;
  }
  // The base row with campos, then depois typed in its order (a field the
  // payment mode disables is typed while the mode still enables it).
  std::string Gravar(const TnParesCampo& campos, const TnParesCampo& depois = {}) {
    auto& dm = Pensoes();
    return Erro(dm, [&] {
      Digitar(dm, Pensao(campos));
      for (const auto& [campo, valor] : depois) DigitarCampo(dm, campo, valor);
      dm.Gravar();
    });
  }
  std::string Banco(const char* campos) {
    return Linhas(std::string("SELECT ") + campos +
                  " FROM PENSAOJUD WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 ORDER BY CODIGOBENEF");
  }
  std::string Marca() { return Linhas("SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA"); }
};

TEST(PensaoJudConta, PreenchidaENaoSoZeros) {
  EXPECT_TRUE(NumeroContaInformado("0012345"));
  EXPECT_TRUE(NumeroContaInformado("00X"));
  EXPECT_FALSE(NumeroContaInformado("0000"));
  EXPECT_FALSE(NumeroContaInformado(""));
}

// What each payment mode asks and clears: the account is typed under the
// bank mode, then the mode of the case is chosen.
TEST_P(RuvDMPensaoJudTeste, ModoDePagamento) {
  struct Caso {
    const char* modo;
    TnParesCampo trocas;
    std::string erro;
    std::string linha;  // MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA
  };
  const Caso casos[] = {
      {"1", {}, "", "1,,,,,;"},
      {"2", {}, "", "2,1,,,,;"},
      {"2", {{"CODIGOBANCO", ""}}, "CODIGOBANCO: Código do Banco Inválido!", ""},
      {"3", {}, "", "3,1,12,00123X,5,2;"},
      {"3", {{"CODIGOBANCO", "0"}}, "CODIGOBANCO: Código do Banco Inválido!", ""},
      {"3", {{"NUMEROAGENCIA", "0"}}, "NUMEROAGENCIA: Número da Agência Inválido!", ""},
      {"3", {{"NUMEROCONTA", "0000"}}, "NUMEROCONTA: Número da Conta deve ser maior que Zero!", ""},
      {"3", {{"NUMEROCONTA", ""}}, "NUMEROCONTA: Número da Conta deve ser maior que Zero!", ""},
      {"3", {{"TIPOCONTA", ""}}, "TIPOCONTA: Tipo de Conta Inválido!", ""},
  };
  for (const Caso& c : casos) {
    TnParesCampo digitados{{"MODOPGTO", "3"},        {"CODIGOBANCO", "1"}, {"NUMEROAGENCIA", "12"},
                           {"NUMEROCONTA", "00123X"}, {"DIGITOCONTA", "5"}, {"TIPOCONTA", "2"}};
    for (const auto& [campo, valor] : c.trocas)
      for (auto& [n, v] : digitados)
        if (n == campo) v = valor;
    digitados.emplace_back("MODOPGTO", c.modo);
    Esvaziar({"PENSAOJUD"});
    EXPECT_EQ(Gravar({}, digitados), c.erro) << c.modo << " " << c.linha;
    if (c.erro.empty()) {
      EXPECT_EQ(Banco("MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA"), c.linha);
    }
  }
}

TEST_P(RuvDMPensaoJudTeste, ValorCPFENascimento) {
  Leiaute("S_01_02_00");
  ASSERT_EQ(TneSocialUtil::IdadeObrigatoriaCPFDependente(1), 8);
  struct Caso {
    TnParesCampo campos;
    std::string erro;
    std::string cpf = "";  // as kept, when saved
  };
  const Caso casos[] = {
      {{{"PERCVALOR", "0"}}, "PERCVALOR: Percentual/Valor do Benefício deve ser maior que Zero!"},
      {{{"PERCVALOR", "-1"}}, "PERCVALOR: Percentual/Valor do Benefício deve ser maior que Zero!"},
      {{{"CPFBENEF", "000.000.000-00"}, {"DATANASC", NascidoHa(8)}}, "CPFBENEF: O Preenchimento do Campo CPF é Obrigatório!"},
      {{{"CPFBENEF", "000.000.000-00"}, {"DATANASC", NascidoHa(7)}}, "", "000.000.000-00;"},
      {{{"CPFBENEF", "52998224725"}}, "", "529.982.247-25;"},
      // Refused as the field is left, before any row check.
      {{{"CPFBENEF", "529.982.247-26"}}, "CPF inválido!"},
      {{{"CPFBENEF", "000.000.000-00"}, {"DATANASC", ""}},
       "DATANASC: O preenchimento do campo Data Nascimento é obrigatório quando o CPF não é informado!"},
      {{{"DATANASC", TnData::Hoje().SomarDias(1).ParaTextoBR()}},
       "DATANASC: Data de Nascimento não pode ser maior que a data atual!"},
  };
  for (const Caso& c : casos) {
    Esvaziar({"PENSAOJUD"});
    const std::string rotulo = c.campos.front().second;
    EXPECT_EQ(Gravar(c.campos), c.erro) << rotulo;
    if (c.erro.empty()) {
      EXPECT_EQ(Banco("CPFBENEF"), c.cpf) << rotulo;
    }
  }
}

// The date order is told in a dialog, then the save is dropped silently.
TEST_P(RuvDMPensaoJudTeste, DataFinalAntesDaInicial) {
  Esvaziar({"PENSAOJUD"});
  Responder({"OK"});
  EXPECT_EQ(Gravar({{"DATAFINAL", "31/03/2025"}}), kCancelado);
  EXPECT_EQ(Banco("CODIGOBENEF"), "");
}

// Deleting an alimony takes its pay items of every kind, pages open or not.
TEST_P(RuvDMPensaoJudTeste, ExclusaoLevaOsEventos) {
  Semear("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOBENEF", 1}, {"DESCONTAR", 2},
                         {"SEQ", 1}, {"SINALEVENTO", 1}, {"CODIGOEVENTO", 40}});
  auto& dm = Pensoes();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOBENEF", {TnValor(3), TnValor(1)}));
  Responder({"Não"});
  EXPECT_EQ(Erro([&] { dm.ExcluirPerguntando("Pensão Judicial"); }), kCancelado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PENSAOJUDEV WHERE CODIGOFUNCCONTR = 3"), "2;");
  Responder({"Sim"});
  EXPECT_EQ(Erro([&] { dm.ExcluirPerguntando("Pensão Judicial"); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PENSAOJUD WHERE CODIGOFUNCCONTR = 3"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PENSAOJUDEV WHERE CODIGOFUNCCONTR = 3"), "0;");
}

// Only the payment type decides the order; another user's marker refuses it.
TEST_P(RuvDMPensaoJudTeste, MarcaDaOrdemDosEventos) {
  Conexao().Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
  const std::string livre = Marca();
  auto& dm = Pensoes();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOBENEF", {TnValor(3), TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "ENDERBENEF", "Rua Nova");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Marca(), livre);
  EXPECT_FALSE(dm.OrdenarEventosPendente());

  Conexao().Executar("UPDATE OPCAOSISTEMA SET NOMEUSUARIOORDEMEVENTO = 'outro'");
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "TIPOPGTO", "2");
              dm.Gravar();
            }),
            MensagemOrdemEventosOcupada("outro"));
  EXPECT_EQ(Linhas("SELECT TIPOPGTO FROM PENSAOJUD WHERE CODIGOFUNCCONTR = 3"), "1;");

  Conexao().Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "TIPOPGTO", "2");
              dm.Gravar();
            }),
            "");
  EXPECT_TRUE(dm.OrdenarEventosPendente());
  EXPECT_EQ(Linhas("SELECT ORDEMEVENTO FROM OPCAOSISTEMA"), "0;");
  dm.OrdenarEventos();
  EXPECT_FALSE(dm.OrdenarEventosPendente());
  EXPECT_EQ(Marca(), "1,;");
}

// A re-ordering this user left pending runs when the module closes.
TEST_P(RuvDMPensaoJudTeste, PendenteDoUsuarioRodaAoFechar) {
  Conexao().Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = :U",
                     TnParametros{{"U", std::string(Contexto().NomeUsuario())}});
  auto& dm = Pensoes();
  EXPECT_EQ(dm.OrdenarEventosPendente(), !Contexto().NomeUsuario().empty());
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMPensaoJud");
  if (!Contexto().NomeUsuario().empty()) {
    EXPECT_EQ(Marca(), "1,;");
  }
}

// The beneficiary's address comes from the server's postal-code service; the
// web client's configuration carries no key of it.
TEST_P(RuvDMPensaoJudTeste, EnderecoPeloCEPNoServidor) {
  auto& dm = Pensoes();
  const auto config = nlohmann::json::parse(dm.PegarJsonConfigExtra());
  EXPECT_TRUE(config.contains("gUtilPPP"));
  EXPECT_EQ(config.value("eSocialLigado", false), true);
  EXPECT_FALSE(config.contains("BearerTokenCEP"));

  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOBENEF", {TnValor(3), TnValor(1)}));
  ds.Edit();
  DigitarCampo(dm, "CEPBENEF", "01310100");
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ConsultarCEP"); }), kMsgServicoCEPIndisponivel);
  InstalarServicoCEP(std::make_unique<payroll::teste::TnServicoCEPPaulista>());
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ConsultarCEP"); }), "");
  EXPECT_EQ(ds.FieldByName("ENDERBENEF").ComoString(), "Avenida Paulista");
  EXPECT_EQ(ds.FieldByName("BAIRROBENEF").ComoString(), "Bela Vista");
  EXPECT_EQ(ds.FieldByName("SIGLAESTADO").ComoString(), "SP");
  DigitarCampo(dm, "CEPBENEF", "99999999");
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ConsultarCEP"); }), std::string("CEPBENEF: ") + kMsgCEPNaoEncontrado);
  InstalarServicoCEP(nullptr);
  ds.Cancel();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMPensaoJudTeste);

}  // namespace
}  // namespace nRuvDMPensaoJud_U_test
}  // namespace corvane
